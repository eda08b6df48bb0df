// game/framework/PlayableDirectorEventController.h
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

/// Calls made when a timeline reaches `progress` (0..1 of its duration).
struct PlayableDirectorEventNode {
    GP_RECORD(PlayableDirectorEventNode)
    std::string name;
    float progress = 0;
    bool isDo = false;  ///< Fired in this play.
    engine::UIEvent mEvent;
};

/// Fires template-wired calls as a timeline player passes given shares of its duration; a
/// stop fires the nodes not reached yet. A director that plays when woken is followed from
/// the moment this component is enabled; any other from each of its plays.
class PlayableDirectorEventController : public engine::Component {
    GP_OBJECT(PlayableDirectorEventController, engine::Component)

public:
    std::vector<PlayableDirectorEventNode> events;
    engine::Ref<engine::PlayableDirector> director;
    float percent = 0;
    float time = 0;
    int status = 0;  ///< 1 while following the timeline.

    /// Follows another director (leaving the one followed so far); with `fixEnable` it starts
    /// following at once, as when enabled.
    void SetDirector(engine::PlayableDirector* value, bool fixEnable);
    /// A node at `seconds` into the timeline (a share of its duration; 0 without one).
    void AddEventByTime(std::string_view name, float seconds, std::function<void()> action);
    void AddEventByPercent(std::string_view name, float progress, std::function<void()> action);
    /// The director's notices: played (nodes reset, following), paused (not following), stopped
    /// (not following; every node not yet done fires, as at the end).
    void OnPlay();
    void OnPause();
    void OnEnd();
    /// Forgets every node.
    void Clear() { events.clear(); }

    void Awake() override { time = 0; }
    void OnEnable() override { FixEnable(); }
    void OnDisable() override;
    void OnDestroy() override { Unsubscribe(); }
    void Update() override;

private:
    void FixEnable();
    void Unsubscribe();
    void ResetNodes();
    /// Fires, in list order, every node at or below `p` not yet done.
    void Fire(float p);

    engine::Ref<engine::PlayableDirector> followed_;  ///< The director subscribed to.
    int playedId_ = 0, pausedId_ = 0, stoppedId_ = 0;
};

}  // namespace game
