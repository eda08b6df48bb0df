// game/gameplay/InitLoader_GlobalRes.h
#pragma once
#include <any>
#include <memory>
#include <string>

#include "game/framework/IResFlowLoaderCallback.h"
#include "game/framework/IResLoadCallback.h"
#include "game/framework/ResFlowLoader.h"
#include "game/gameplay/InitLoader.h"

namespace game {

class CacheGroup;

/// Boot step 3: pre-pools the board pieces and every car of the car table into the kept
/// pool group (a bounded number per frame), loads the atlases into the texture group, the
/// UI fly effects, and the normal level set, checked, into the object group.
class InitLoader_GlobalRes : public InitLoader, public IResFlowLoaderCallback, public IResLoadCallback {
public:
    static constexpr const char* kLevelSetPath = "Levels/All_Level_Config";

    CacheGroup* textureGroup = nullptr;

    void Begin() override;
    float GetPercent() const override;
    std::string_view Name() const override { return "InitLoader_GlobalRes"; }
    float TimeoutSeconds() const override { return 60; }

    void OnObjectLoad(const ResObject& target, const std::string& path, int left, const std::any& data) override;
    void OnStepComplete(const std::string&) override {}
    void OnAllComplete() override;
    /// The level set's arrival.
    void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) override;

private:
    void TryEnd();

    std::unique_ptr<ResFlowLoader> loader_;
    int objectsLoaded_ = 0;
    int objectsTotal_ = 0;
    bool flowDone_ = false;
    bool levelSetDone_ = false;
};

}  // namespace game
