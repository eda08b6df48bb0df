// game/framework/FrameworkMain.h
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/framework/DelegateEvent.h"
#include "game/framework/FrameworkKit.h"

namespace game {

class UIKit;
class CacheKit;
class AudioKit;
class PoolKit;
class EventKit;
class TaskKit;
class ResourceKit;
class UpdaterKit;

using OnFrameworkPause = Delegate<void(bool)>;
using OnFrameworkFocus = Delegate<void(bool)>;
using OnFrameworkQuit = Delegate<void()>;

/// The framework main object of the launch scene, kept across scene loads. When it wakes
/// it installs the log sink and builds the eight kits in order (UI, Cache, Audio, Pool,
/// Event, Task, Resource, Updater), each making its manager before the next kit is made;
/// every frame it ticks them in that order with the unscaled frame time, so framework
/// timers run on while the game's time scale is 0. It also raises the app's pause, focus
/// and quit signals.
class FrameworkMain : public engine::Component {
    GP_OBJECT(FrameworkMain, engine::Component)

public:
    static inline engine::Ref<FrameworkMain> instance;

    DelegateEvent<bool> OnPause;  ///< true when the app goes to the background, false on return
    DelegateEvent<bool> OnFocus;  ///< true when the app gains focus
    DelegateEvent<> OnQuit;

    engine::Vector2 screenSize{1080, 1920};  ///< Design resolution.
    float task_tick = 0.15f;                 ///< Timer check interval of the task kit, seconds.
    int sound_pool_max = 50;                 ///< Bound of the sound-node pool.
    int updater_max = 500;                   ///< Initial capacity of the updater list.
    bool isDev = true;                       ///< Development log sink, else release.

    UIKit* uiKit = nullptr;
    CacheKit* dataKit = nullptr;
    AudioKit* audioKit = nullptr;
    PoolKit* poolKit = nullptr;
    EventKit* eventKit = nullptr;
    TaskKit* taskKit = nullptr;
    ResourceKit* resourceKit = nullptr;
    UpdaterKit* updaterKit = nullptr;
    /// The kits in tick order; owns them.
    std::vector<std::unique_ptr<FrameworkKit>> kitArr;

    FrameworkMain();
    ~FrameworkMain() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// True for a second main object of the run, which builds and ticks nothing.
    bool refused() const { return refused_; }

private:
    template <class K>
    K* AddKit();
    bool refused_ = false;
};

}  // namespace game
