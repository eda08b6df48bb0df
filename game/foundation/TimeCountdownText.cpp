// game/foundation/TimeCountdownText.cpp
#include "game/foundation/TimeCountdownText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"

namespace game {

// Keeps a label in step with one countdown of the shared ticker. Start settles the text target and
// the key, shows the present state, then subscribes to the ticker's three notices, whose handlers
// ignore other keys. After that the text changes only when a notice arrives, and OnDestroy removes
// the subscriptions by the ids kept from Start.
GP_REGISTER(TimeCountdownText, "TimeCountdownText", "Game.TimeCountdownText") {
    t.Field("content", &TimeCountdownText::content);
    t.Field("item", &TimeCountdownText::item);
    t.Field("tailKey", &TimeCountdownText::tailKey);
    t.Field("defaultContent", &TimeCountdownText::defaultContent);
}

void TimeCountdownText::Start() {
    if (!content) content = gameObject()->GetComponent<engine::Text>();
    const std::string_view name = TCDItemName(item);
    if (name.empty()) {
        // An item number from content that names no countdown: show the default, listen to nothing.
        engine::Log::Error(engine::Format("TimeCountdownText on '{0}': {1} is not a countdown item",
                                          gameObject()->name(), static_cast<int>(item)));
        Show(defaultContent);
        return;
    }
    // With tailKey "2" the key is the item's name followed by _2, so one item can serve several
    // countdowns.
    key_ = tailKey.empty() ? std::string(name) : engine::Format("{0}_{1}", name, tailKey);

    // The ticker has to be awake before this runs. Nothing retries later, so a label that finds
    // none stays on its default text.
    TimerCountdown* ticker = TimerCountdown::I;
    if (!ticker) {
        engine::Log::Error("TimeCountdownText on '" + gameObject()->name() + "': no countdown ticker");
        Show(defaultContent);
        return;
    }
    // A missing node does not stop the setup: the subscriptions below still pick up a countdown
    // that begins under this key later.
    const TimerCountdownNode* node = ticker->GetNode(key_);  // an unknown key is logged there
    if (node && node->status == TimerCountdownStatus::Loop)
        ShowNode(*node);
    else
        Show(defaultContent);

    ticker_ = ticker;
    engine::Ref<engine::Object> owner(this);
    beginId_ = ticker->OnBegin.Add(
        [this](const std::string& key, TimerCountdownNode& n) {
            if (key == key_) ShowNode(n);
        },
        owner);
    stepId_ = ticker->OnStep.Add(
        [this](const std::string& key, TimerCountdownNode& n) {
            // The ticker sends this notice after the node has stepped, so a node that ended in
            // that step may arrive here out of Loop. Without the check its time would overwrite
            // the default text.
            if (key == key_ && n.status == TimerCountdownStatus::Loop) ShowNode(n);
        },
        owner);
    endId_ = ticker->OnEnd.Add(
        [this](const std::string& key, TimerCountdownNode&) {
            if (key == key_) Show(defaultContent);
        },
        owner);
}

void TimeCountdownText::OnDestroy() {
    // Null when Start returned early, so ids that were never handed out are not removed.
    if (TimerCountdown* ticker = ticker_.get()) {
        ticker->OnBegin.Remove(beginId_);
        ticker->OnStep.Remove(stepId_);
        ticker->OnEnd.Remove(endId_);
    }
    ticker_ = nullptr;
}

void TimeCountdownText::Show(const std::string& s) {
    if (engine::Text* text = content.get()) text->set_text(s);
}

void TimeCountdownText::ShowNode(const TimerCountdownNode& node) {
    Show(TimeTools::Time2MS(node.countdown));
}

}  // namespace game
