// game/data/GameDataHelper.h
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/GameDataNode.h"
#include "game/data/GameDataPkgId.h"

namespace game {

/// The game data package: a list of typed values addressed by position (GameDataPkgId).
/// The object that carries it becomes `I` and survives scene loads. The game ships no
/// package, so the list stays empty unless Parse fills it.
class GameDataHelper : public engine::Component {
    GP_OBJECT(GameDataHelper, engine::Component)

public:
    static inline engine::Ref<GameDataHelper> I;

    std::vector<GameDataNode> Data;

    void Awake() override;
    void OnDestroy() override;

    /// Reads a JSON array of {"Data": text, "Type": text} objects, one node each, in place
    /// of the list. False, with an error and the list unchanged, when the text is no such
    /// array; an entry whose value does not parse is kept (zero, Ok() false) and logged.
    bool Parse(std::string_view json);

    /// The value at the position; null when it lies outside the list.
    const GameDataNode* GetValue(int index) const;
    const GameDataNode* GetValue(GameDataPkgId id) const { return GetValue(static_cast<int>(id)); }

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
