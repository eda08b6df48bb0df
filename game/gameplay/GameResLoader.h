// game/gameplay/GameResLoader.h
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/IResFlowLoaderCallback.h"
#include "game/framework/ResFlowLoader.h"
#include "game/gameplay/LevelConfigData.h"

namespace game {

namespace data {
struct Level;
}

/// Turns the player's level type and id into one level record through the level order of
/// the "Level" table, hands it to the board and, the first time in a scene, pre-pools the
/// board's effects before it reports that loading is over.
///
/// A record refused when its set was read is never handed out: the choice goes on to the
/// next level id whose record is valid, logs the refusal naming the level, and moves the
/// player's level id there, so that the game carries on instead of building a broken board.
class GameResLoader : public engine::Component, public IResFlowLoaderCallback {
    GP_OBJECT(GameResLoader, engine::Component)

public:
    // Level types, as the level state numbers them.
    static constexpr int Normal = 0, Calendar = 1, Challenge = 2, Boss = 3, Mutistory = 4, Country = 5;

    /// The player's level state (LevelSetting unless set before Awake) and the level flow
    /// this loader reports to (set by the flow controller).
    struct Controller {
        std::function<void()> LevelLoad;         ///< the level state counts a load
        std::function<int()> CurrentType;        ///< the level type being played
        std::function<int()> CurrentLevelId;     ///< its level id
        std::function<void(int)> SetCurrentLevelId;  ///< moves past refused levels
        std::function<void(std::shared_ptr<const LevelJsonData>)> SetLevelData;  ///< the board's record
        std::function<void()> OnLoadOver;        ///< the flow controller's load-over
    };

    Controller controller;
    std::unique_ptr<ResFlowLoader> loader;
    engine::Ref<engine::Transform> effectRoot;
    const data::Level* dTLevel = nullptr;
    bool isLoadEffect = false;

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    void Begin();
    /// The level set of the type from the object cache group; null when it was not loaded.
    std::shared_ptr<LevelConfigData> GetTypeFile(int type) const;
    /// The record of a level. With `playedId` the level id actually chosen (a later one when
    /// the record of `id` was refused); null when no record can be built.
    std::shared_ptr<const LevelJsonData> GetIdFromOrder(int type, int id, const std::shared_ptr<LevelConfigData>& set,
                                                        int* playedId = nullptr) const;
    /// The rule alone, for one id: the record it names (valid or not), or null.
    static const LevelJsonData* ChooseFromOrder(int type, int id, const LevelConfigData& set, const data::Level& order);
    /// The level-set name of a type ("All_Level_Config" for Normal and any unknown value).
    static std::string_view GetFileName(int type);

    void OnObjectLoad(const ResObject&, const std::string&, int, const std::any&) override {}
    void OnStepComplete(const std::string&) override {}
    void OnAllComplete() override;
    /// Empties the level-scene pool group.
    void Clear();

private:
    void QueueEffects();
    mutable std::string chooseError_;  ///< Why the last choice found no record.
};

}  // namespace game
