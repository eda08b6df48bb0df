// game/framework/PlayableDirectorEventController.cpp
#include "game/framework/PlayableDirectorEventController.h"

#include <limits>

namespace game {

GP_REGISTER(PlayableDirectorEventNode, "PlayableDirectorEventNode", "Vx.PlayableDirectorEventNode") {
    t.Field("name", &PlayableDirectorEventNode::name)
        .Field("progress", &PlayableDirectorEventNode::progress)
        .Field("isDo", &PlayableDirectorEventNode::isDo)
        .Field("mEvent", &PlayableDirectorEventNode::mEvent);
}

GP_REGISTER(PlayableDirectorEventController, "PlayableDirectorEventController",
            "Vx.PlayableDirectorEventController") {
    t.Field("events", &PlayableDirectorEventController::events)
        .Field("director", &PlayableDirectorEventController::director)
        .Field("percent", &PlayableDirectorEventController::percent)
        .Field("time", &PlayableDirectorEventController::time)
        .Field("status", &PlayableDirectorEventController::status);
    t.Method("OnPlay", &PlayableDirectorEventController::OnPlay)
        .Method("OnPause", &PlayableDirectorEventController::OnPause)
        .Method("OnEnd", &PlayableDirectorEventController::OnEnd)
        .Method("Clear", &PlayableDirectorEventController::Clear);
}

void PlayableDirectorEventController::SetDirector(engine::PlayableDirector* value, bool fixEnable) {
    // With `fixEnable` false nothing is subscribed afterwards until the component is next enabled.
    // `status` is left as it was.
    Unsubscribe();
    director = engine::Ref<engine::PlayableDirector>(value);
    if (fixEnable) FixEnable();
}

void PlayableDirectorEventController::FixEnable() {
    engine::PlayableDirector* d = director.get();
    if (!d) return;
    Unsubscribe();  // enabled again, or SetDirector after OnEnable: never two subscriptions
    // Kept apart from the public `director`, which can be reassigned at any time: the ids stored
    // below are only valid on the director they came from.
    followed_ = director;
    // The handlers hold a weak handle: the director may outlive this component.
    engine::Ref<PlayableDirectorEventController> self(this);
    // Such a director may have begun before this component subscribes, so following starts here
    // without waiting for a played notice. Only the stopped notice is subscribed in this case;
    // playedId_ and pausedId_ stay 0.
    if (d->playOnAwake) {
        ResetNodes();
        status = 1;
    } else {
        playedId_ = d->played.Add([self](engine::PlayableDirector&) {
            if (auto* c = self.get()) c->OnPlay();
        });
        pausedId_ = d->paused.Add([self](engine::PlayableDirector&) {
            if (auto* c = self.get()) c->OnPause();
        });
    }
    stoppedId_ = d->stopped.Add([self](engine::PlayableDirector&) {
        if (auto* c = self.get()) c->OnEnd();
    });
}

void PlayableDirectorEventController::OnDisable() {
    // Must come before Unsubscribe, which empties followed_. For other directors `status` is kept,
    // so a play still under way is followed again once the component is enabled.
    if (engine::PlayableDirector* d = followed_.get(); d && d->playOnAwake) status = 0;
    Unsubscribe();
}

void PlayableDirectorEventController::Unsubscribe() {
    // If the director is already destroyed there is nothing to remove from, and only the ids are
    // reset. A second call, as when OnDestroy follows OnDisable, finds followed_ empty and does
    // nothing.
    if (engine::PlayableDirector* d = followed_.get()) {
        d->played.Remove(playedId_);
        d->paused.Remove(pausedId_);
        d->stopped.Remove(stoppedId_);
    }
    followed_ = {};
    playedId_ = pausedId_ = stoppedId_ = 0;
}

void PlayableDirectorEventController::AddEventByTime(std::string_view name, float seconds,
                                                     std::function<void()> action) {
    const engine::PlayableDirector* d = director.get();
    // The share is worked out once, with the director set now: 3 seconds of 12 give 0.25, and a
    // later director of another length keeps 0.25. Set the director before adding nodes by time.
    const double duration = d ? d->duration() : 0.0;
    AddEventByPercent(name, duration > 0 ? static_cast<float>(seconds / duration) : 0, std::move(action));
}

void PlayableDirectorEventController::AddEventByPercent(std::string_view name, float progress,
                                                        std::function<void()> action) {
    PlayableDirectorEventNode node;
    node.name.assign(name);
    node.progress = progress;
    // An empty function adds a node without calls; one could not be invoked later.
    if (action) node.mEvent.AddListener(std::move(action));
    events.push_back(std::move(node));
}

void PlayableDirectorEventController::OnPlay() {
    status = 1;
    ResetNodes();
}

void PlayableDirectorEventController::OnPause() {
    status = 0;
}

void PlayableDirectorEventController::OnEnd() {
    // Cleared before firing, so that a call which restarts the timeline keeps the 1 set by OnPlay.
    status = 0;
    // No progress is above infinity, so even a node at 1.5, which Update cannot reach because it
    // stops at 1, fires here. Nodes already done are skipped.
    Fire(std::numeric_limits<float>::infinity());
}

void PlayableDirectorEventController::Update() {
    if (status != 1) return;
    const engine::PlayableDirector* d = director.get();
    if (!d) return;
    // A timeline without length is at its end at once (time / 0 would never reach 1).
    const double duration = d->duration();
    percent = duration > 0 ? static_cast<float>(d->time() / duration) : 1;
    if (percent >= 1) {
        percent = 1;
        // As in OnEnd, set before Fire so that a restart made by a call is not undone.
        status = 0;
    }
    // One long frame can pass several nodes: going from 0.1 to 0.6 fires those at 0.5 and 0.2
    // together, in list order and not by progress.
    Fire(percent);
}

void PlayableDirectorEventController::ResetNodes() {
    for (PlayableDirectorEventNode& node : events) node.isDo = false;
}

void PlayableDirectorEventController::Fire(float p) {
    // By index, on copies: a call may edit the list or restart the timeline.
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].isDo || events[i].progress > p) continue;
        // Marked before the call: a nested Fire then skips this node, and a reset made by the call
        // is not overwritten afterwards.
        events[i].isDo = true;
        const engine::UIEvent calls = events[i].mEvent;
        calls.Invoke();
    }
}

}  // namespace game
