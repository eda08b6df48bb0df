/*
 * Queues the boot's pooled objects and textures in one preloader and requests the level set from
 * the resource manager separately. The two run independently and report through different
 * callbacks: `OnObjectLoad` and `OnAllComplete` for the queue, `OnLoad` for the level set. Each
 * side sets its own flag, and `TryEnd` ends the step when both are set, so either may finish
 * first. The same callbacks feed the counters behind the progress value. The resource, pool and
 * cache managers must exist before `Begin`; a missing one fails the step at once.
 */
#include "game/gameplay/InitLoader_GlobalRes.h"

#include <algorithm>

#include "game/data/CarAssets.h"
#include "game/data/DataTables.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/LevelConfigData.h"

namespace game {

namespace {
struct Pooled {
    const char* path;
    int count;
    int perFrame;
};
constexpr Pooled kPieces[] = {
    {"Game/MoveAgent", 50, 15}, {"Game/Block_Text", 30, 15}, {"Game/Ground_Parking", 50, 15},
    {"Game/Bomb", 15, 15},      {"Game/Key", 15, 15},        {"Game/Obstacle", 36, 15},
};
constexpr int kCarCount = 50, kCarPerFrame = 15;
constexpr Pooled kHammer = {"Game/Hammer", 60, 25};
constexpr const char* kTextures[] = {"Texture/HeadTexture", "Texture/PropItem", "Texture/BoxTexture"};
struct Effect {
    const char* path;
    int count;
};
constexpr Effect kEffects[] = {{"UIEffect/UIImageFly", 3}, {"UIEffect/UILabelFly", 7}, {"UIEffect/UISpriteFly", 3},
                               {"UIEffect/UISpriteSingle", 3}, {"UIEffect/UICoinFly", 3}};
}  // namespace

void InitLoader_GlobalRes::Begin() {
    VxDebug::Info("LoadGlobalRes");
    if (!ResManager::instance || !PoolManager::instance || !CacheManager::instance) {
        Fail("the resource loader, pool manager or cache manager is missing");
        return;
    }
    textureGroup = CacheManager::Texture();
    engine::Transform* poolRoot = PoolManager::instance->transform();
    loader_ = std::make_unique<ResFlowLoader>(this);
    // Counts instances, not paths, towards the progress total: the hammer alone adds 60.
    // `perFrame` spreads the work and leaves the total unchanged.
    auto pooled = [&](const std::string& path, int count, int perFrame) {
        loader_->Add(path, count, perFrame, true, poolRoot, false, true);
        objectsTotal_ += count;
    };
    for (const Pooled& p : kPieces) pooled(p.path, p.count, p.perFrame);
    // Without the tables no car is pooled and the step still goes on; a row with an empty car path
    // is skipped.
    if (data::DataTables::I)
        for (const data::CarAssets& row : data::DataTables::I->GetArray<data::CarAssets>())
            if (!row.car.empty()) pooled(row.car, kCarCount, kCarPerFrame);
    pooled(kHammer.path, kHammer.count, kHammer.perFrame);
    for (const char* texture : kTextures) {
        loader_->AddTexture(texture);
        ++objectsTotal_;
    }

    // The level set loads as its own type so that the cache holds a checked set.
    LevelConfigData::RegisterLoader();
    // Needs the registration above. `this` receives the reply in `OnLoad`, outside the preloader's
    // queue.
    ResManager::instance->LoadRes<LevelConfigData>(kLevelSetPath, 1, this, false);

    // The preloader starts once every UI effect is cached.
    if (UIEffectManager* effects = UIEffectManager::I.get()) {
        for (const Effect& e : kEffects) effects->CacheUIEffect(e.path, e.count);
        effects->Wait([this] { loader_->Begin(); });
    } else {
        loader_->Begin();
    }
}

// Counts before the null check, so that an asset that failed to load still moves the progress. The
// first matching path fragment picks the cache group; a path such as "Game/Hammer" matches none
// and is not cached here.
void InitLoader_GlobalRes::OnObjectLoad(const ResObject& target, const std::string& path, int, const std::any&) {
    ++objectsLoaded_;
    if (!target.asset()) return;
    CacheGroup* group = nullptr;
    if (path.find("Texture") != std::string::npos)
        group = textureGroup;
    else if (path.find("Material") != std::string::npos)
        group = CacheManager::Material();
    else if (path.find("Level_Config") != std::string::npos)
        group = CacheManager::Object();
    if (group) group->SetObject(path, target.asset());
}

void InitLoader_GlobalRes::OnAllComplete() {
    flowDone_ = true;
    TryEnd();
    VxDebug::Info("OnAllComplete");
}

void InitLoader_GlobalRes::OnLoad(const std::string& path, const ResObject& _obj, const std::any&) {
    auto set = std::dynamic_pointer_cast<LevelConfigData>(_obj.asset());
    if (!set) {
        Fail("the level set \"" + path + "\" did not load");
        return;
    }
    if (set->ValidCount() == 0) {
        Fail("the level set \"" + path + "\" holds no playable level");
        return;
    }
    CacheGroup* objects = CacheManager::Object();
    if (!objects) {
        Fail("there is no object cache group for the level set");
        return;
    }
    objects->SetObject(path, std::static_pointer_cast<engine::Asset>(set));
    // Set only after the set is in the cache, so the step cannot end without it; the failures
    // above return with the flag still false.
    levelSetDone_ = true;
    TryEnd();
}

void InitLoader_GlobalRes::TryEnd() {
    if (flowDone_ && levelSetDone_) End();
}

float InitLoader_GlobalRes::GetPercent() const {
    if (Ended()) return 1;
    // The extra 1 stands for the level set and keeps the divisor above zero before `Begin`. With
    // no car rows the total is 196 pieces + 60 hammers + 3 textures + 1 = 260.
    const int total = objectsTotal_ + 1;
    return std::min(1.0f, static_cast<float>(objectsLoaded_ + (levelSetDone_ ? 1 : 0)) / static_cast<float>(total));
}

}  // namespace game
