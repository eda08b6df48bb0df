#include "game/framework/FrameworkMain.h"

#include <exception>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/framework/AudioKit.h"
#include "game/framework/CacheKit.h"
#include "game/framework/EventKit.h"
#include "game/framework/PoolKit.h"
#include "game/framework/ResourceKit.h"
#include "game/framework/TaskKit.h"
#include "game/framework/UIKit.h"
#include "game/framework/UpdaterKit.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(FrameworkMain, "FrameworkMain", "VxFramework.Core.FrameworkMain") {
    t.Field("screenSize", &FrameworkMain::screenSize);
    t.Field("task_tick", &FrameworkMain::task_tick);
    t.Field("sound_pool_max", &FrameworkMain::sound_pool_max);
    t.Field("updater_max", &FrameworkMain::updater_max);
    t.Field("isDev", &FrameworkMain::isDev);
}

FrameworkMain::FrameworkMain() = default;
FrameworkMain::~FrameworkMain() = default;

template <class K>
K* FrameworkMain::AddKit() {
    auto kit = std::make_unique<K>();
    K* raw = kit.get();
    raw->OnInit();  // finishes before the next kit is made
    kitArr.push_back(std::move(kit));
    return raw;
}

void FrameworkMain::Awake() {
    // One main object per run: a second one (a launch scene loaded again, or listing the
    // root twice) would build a second set of kits and managers that replace and free the
    // ones the first set still uses. It is refused and stays inert.
    if (instance && instance.get() != this) {
        VxDebug::Error("A second FrameworkMain on '" + gameObject()->name() +
                       "' is refused: the framework main object of this run is '" +
                       instance->gameObject()->name() + "'");
        refused_ = true;
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    VxDebug::Init(isDev);
    uiKit = AddKit<UIKit>();
    dataKit = AddKit<CacheKit>();
    audioKit = AddKit<AudioKit>();
    poolKit = AddKit<PoolKit>();
    eventKit = AddKit<EventKit>();
    taskKit = AddKit<TaskKit>();
    resourceKit = AddKit<ResourceKit>();
    updaterKit = AddKit<UpdaterKit>();
}

void FrameworkMain::Update() {
    if (refused_) return;
    const float dt = engine::Time::unscaledDeltaTime;
    // A failing kit is reported and the kits after it still get their tick.
    for (const auto& kit : kitArr) {
        try {
            kit->OnUpdate(dt);
        } catch (const std::exception& e) {
            VxDebug::Error(std::string("Framework kit tick failed: ") + e.what());
        }
    }
}

void FrameworkMain::OnApplicationPause(bool paused) {
    OnPause.Raise("OnPause", paused);
}

void FrameworkMain::OnApplicationFocus(bool focused) {
    OnFocus.Raise("OnFocus", focused);
}

void FrameworkMain::OnApplicationQuit() {
    OnQuit.Raise("OnQuit");
}

void FrameworkMain::OnDestroy() {
    OnPause.RemoveAll();
    OnFocus.RemoveAll();
    OnQuit.RemoveAll();
    if (instance.get() == this) {
        instance.reset();
        // The run is over: lines go back to the platform log, which outlives this object.
        VxDebug::Shutdown();
    }
}

}  // namespace game
