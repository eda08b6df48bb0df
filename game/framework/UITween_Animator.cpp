/*
 * Plays the "Open" or "Close" animator state and leaves it to events in the clips to report
 * progress through the four registered methods, which forward to the window root. A missing state
 * opens or closes the window at once. A clip without its end event has the end handler called
 * directly, so the transition still finishes.
 */
#include "game/framework/UITween_Animator.h"

#include "engine/core/GameObject.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UITween_Animator, "UITween_Animator", "VxFramework.Core.UITween_Animator") {
    t.Field("animator", &UITween_Animator::animator);
    // Clip events refer to these methods by name, and ClipHasEvent compares the same text, so a
    // rename has to reach the clips and the literals below.
    t.Method("OnOpenStart", &UITween_Animator::OnOpenStart);
    t.Method("OnOpenEnd", &UITween_Animator::OnOpenEnd);
    t.Method("OnCloseStart", &UITween_Animator::OnCloseStart);
    t.Method("OnCloseEnd", &UITween_Animator::OnCloseEnd);
}

namespace {

// A state without a clip counts as having no event.
bool ClipHasEvent(const engine::Animator& animator, std::string_view state, std::string_view function) {
    for (const engine::AnimatorState& s : animator.states)
        if (s.name == state && s.clip)
            for (const engine::AnimationEvent& e : s.clip->events())
                if (e.functionName == function) return true;
    return false;
}

}  // namespace

// Returns false with nothing changed when there is no animator or no such state, which tells the
// caller to fall back.
bool UITween_Animator::PlayState(const char* state) {
    if (!animator || !animator->HasState(state)) return false;
    animator->set_enabled(true);
    animator->Play(state);
    return true;
}

void UITween_Animator::Open() {
    if (!PlayState("Open")) {
        OpenAtOnce();
        return;
    }
    // PlayState returned true, so animator is not null here.
    if (!ClipHasEvent(*animator, "Open", "OnOpenEnd")) {
        // Nothing would ever end the opening: the animation plays, the window is usable now.
        VxDebug::Warnning("UITween_Animator: the \"Open\" clip of " + gameObject()->name() +
                          " has no OnOpenEnd event; the window opens at once");
        OnOpenEnd();
    }
}

void UITween_Animator::Close() {
    if (!PlayState("Close")) {
        CloseAtOnce();
        return;
    }
    if (!ClipHasEvent(*animator, "Close", "OnCloseEnd")) {
        VxDebug::Warnning("UITween_Animator: the \"Close\" clip of " + gameObject()->name() +
                          " has no OnCloseEnd event; the window closes at once");
        OnCloseEnd();
    }
}

void UITween_Animator::OnOpenStart() {
    if (root) root->OnOpenAnimation();
}

void UITween_Animator::OnOpenEnd() {
    if (root) root->OpenAnimationFinished();
}

void UITween_Animator::OnCloseStart() {
    if (root) root->OnCloseAnimation();
}

void UITween_Animator::OnCloseEnd() {
    if (root) root->OnCloseAnimationEnd();
}

}  // namespace game
