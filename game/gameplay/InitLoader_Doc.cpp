/*
 * Loads the boot's shared data from a single Begin call: a progress object for the global cache
 * group, then the tables, then localization, whose callback ends the step. loadTimes and
 * loadDocCount carry the progress from Begin through OnDocComplete to GetPercent.
 */
#include "game/gameplay/InitLoader_Doc.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/data/DataTables.h"
#include "game/data/Daily_Reward.h"
#include "game/foundation/DataProgress.h"
#include "game/foundation/LocalizationManager.h"
#include "game/framework/CacheManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/DocDefine.h"

namespace game {

void InitLoader_Doc::Begin() {
    CommpentTextPath = "Data/CommpentText/" + LocalizationManager::GetInstance()->GetLanagues();
    if (!CacheManager::instance) {
        Fail("there is no cache manager for the \"GlobalData\" group");
        return;
    }
    CacheGroup* group = CacheManager::instance->CreateGroup(DocDefine::GlobalData);
    auto progress = std::make_shared<DataProgress>();
    progress->Init(0, 4, DocDefine::BossProgress);
    group->SetObject(DocDefine::BossProgress, std::move(progress));

    data::DataTables* tables = data::DataTables::Create();
    engine::Log::Info(data::Daily_Reward::StaticType().fullName + "[]");
    // The tables load at once through the resources; what failed is kept with its file.
    const bool ok = tables->Load();
    loadDocCount = static_cast<int>(tables->DataMap.size() + tables->DataArrayMap.size());
    if (!ok) {
        Fail(tables->HasErrors() ? tables->ErrorText() : std::string("the data tables did not load"));
        return;
    }
    if (loadDocCount == 0) {
        Fail(std::string("the table index ") + std::string(data::DataTables::kIndexPath) + " lists no tables");
        return;
    }
    // All tables are loaded by now, so the count starts one short and the single OnDocComplete
    // call completes it. With 12 tables it goes from 11 to 12, and localization makes it 13, so
    // GetPercent gives 13 / 13 = 1.
    loadTimes = loadDocCount - 1;
    OnDocComplete();
}

void InitLoader_Doc::OnDocComplete() {
    VxDebug::Info("OnDocComplete");
    ++loadTimes;
    if (loadTimes < loadDocCount) return;
    // The callback captures this step, so the step must live until localization has loaded.
    LocalizationManager::GetInstance()->Load([this] {
        ++loadTimes;
        End();
    });
}

float InitLoader_Doc::GetPercent() const {
    if (loadDocCount == 0) return 0;
    return static_cast<float>(loadTimes) / static_cast<float>(loadDocCount + 1);
}

}  // namespace game
