// game/foundation/TimerCountdown.cpp
#include "game/foundation/TimerCountdown.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/format/Format.h"
#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"

namespace game {

// Runs the registered countdowns from a single ticker. Update feeds frame time to Tick, which
// calls Step once per whole second; Step advances the running nodes, sends their notices and saves
// when due. NodeList owns the nodes, IdMap maps a key to its index there, and UpdateNodeList
// points at those now running. A node must be registered before Begin can find it.
GP_REGISTER(TimerCountdown, "TimerCountdown", "Game.TimerCountdown") {
    t.Field("DumpRate", &TimerCountdown::DumpRate);
}

void TimerCountdown::Awake() {
    if (I && I != this) {
        engine::Destroy(gameObject());  // one ticker for the whole run
        return;
    }
    I = this;
    // Only a root object is marked to survive scene loads; a child depends on its parent for that.
    if (gameObject()->transform()->parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
    if (DumpRate <= 0) {
        engine::Log::Error(engine::Format("TimerCountdown: a DumpRate of {0} is not supported; using {1}",
                                          DumpRate, kDefaultDumpRate));
        DumpRate = kDefaultDumpRate;
    }
}

void TimerCountdown::Update() {
    if (I == this) Tick(engine::Time::deltaTime);
}

void TimerCountdown::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the pointer to the
    // live ticker.
    if (I == this) I = nullptr;
}

void TimerCountdown::OnApplicationPause(bool paused) {
    if (I != this) return;
    // A paused app may be ended by the platform with no quit notice, so progress is saved now.
    if (paused)
        Dump();
    else
        ResumeAll();
}

void TimerCountdown::OnApplicationQuit() {
    if (I == this) Dump();
}

void TimerCountdown::Tick(float deltaTime) {
    if (!(deltaTime > 0)) return;  // also a time scale of 0, and NaN
    elapsed_ += deltaTime;
    // A long frame makes several steps and the remainder carries over: 0.4 left plus 2.7 makes
    // three steps and keeps about 0.1.
    while (elapsed_ >= 1.0f) {
        elapsed_ -= 1.0f;
        Step();
    }
}

TimerCountdownNode* TimerCountdown::RegisterNode(std::unique_ptr<TimerCountdownNode> node) {
    if (!node) return nullptr;
    // On a repeated key the first node stays, and the new one is destroyed with its unique_ptr on
    // return.
    if (IdMap.contains(node->key)) {
        engine::Log::Error("RegisterNode Repetition " + node->key);
        return nullptr;
    }
    TimerCountdownNode* raw = node.get();
    // The size before the push is the new node's index. These indices hold only while NodeList is
    // never reordered or shortened.
    IdMap.emplace(raw->key, NodeList.size());
    NodeList.push_back(std::move(node));
    // Init comes after the node is stored, so a call back into the ticker from there can already
    // find the key.
    raw->Init(this);
    if (raw->status == TimerCountdownStatus::Loop && !IsRunning(raw)) {
        // A node left running but off the list would never tick or end (nor would the resume
        // pass see it): run it, so a period that is up ends at the next tick.
        raw->countdown = std::max(0, raw->RemainingAt(TimeTools::TimeStampSnd()));
        AddToUpdate(raw);
    }
    return raw;
}

TimerCountdownNode* TimerCountdown::FindNode(std::string_view key, const char* caller) const {
    auto it = IdMap.find(std::string(key));
    if (it == IdMap.end() || it->second >= NodeList.size()) {
        engine::Log::Error(
            engine::Format("TimerCountdown.{0}: no countdown is registered under \"{1}\"", caller, key));
        return nullptr;
    }
    return NodeList[it->second].get();
}

bool TimerCountdown::Begin(std::string_view key, int seconds) {
    TimerCountdownNode* node = FindNode(key, "Begin");
    if (!node) return false;
    // Joining the list comes first and the notice last, so listeners see the node after its own
    // Begin has run. Beginning a running node adds no second entry.
    AddToUpdate(node);
    node->Begin(seconds);
    OnBegin.Invoke(node->key, *node);
    return true;
}

bool TimerCountdown::IsRunning(const TimerCountdownNode* node) const {
    return std::find(UpdateNodeList.begin(), UpdateNodeList.end(), node) != UpdateNodeList.end();
}

void TimerCountdown::AddToUpdate(TimerCountdownNode* node) {
    if (node && !IsRunning(node)) UpdateNodeList.push_back(node);
}

void TimerCountdown::OnNodeEnd(TimerCountdownNode* node) {
    OnEnd.Invoke(node->key, *node);
    OnNodeStop(node);
}

void TimerCountdown::OnNodeStop(TimerCountdownNode* node) {
    auto it = std::find(UpdateNodeList.begin(), UpdateNodeList.end(), node);
    if (it != UpdateNodeList.end()) UpdateNodeList.erase(it);
    // Makes the Step under way, or else the next one, save at once instead of waiting for the dump
    // rate.
    isDirty = true;
}

void TimerCountdown::OnNodeEnded(TimerCountdownNode* node) {
    OnNodeStop(node);
    // A node in Loop at this point, such as one begun again by an end listener, rejoins at the
    // tail. OnNodeStop has just taken it off, so it is listed once.
    if (node->status == TimerCountdownStatus::Loop) UpdateNodeList.push_back(node);
}

void TimerCountdown::Dump() {
    if (!I) return;
    // Covers every registered node, running or not, and a single Save then writes them together.
    for (const auto& node : NodeList) node->Dump();
    StoreTools::Save();
    isDirty = false;
}

template <class F>
void TimerCountdown::ForEachRunning(F&& visit) {
    std::vector<TimerCountdownNode*> nested;
    // Visits may begin or stop countdowns and so change UpdateNodeList, hence the walk over a
    // copy. The outermost pass reuses pass_ to spare an allocation; a nested pass needs its own
    // list, or it would overwrite the one still being walked.
    std::vector<TimerCountdownNode*>& snapshot = passDepth_ == 0 ? pass_ : nested;
    snapshot.assign(UpdateNodeList.begin(), UpdateNodeList.end());
    ++passDepth_;
    for (TimerCountdownNode* node : snapshot)
        if (IsRunning(node)) visit(node);  // one that left the list before its turn is skipped
    --passDepth_;
}

void TimerCountdown::StepNode(TimerCountdownNode* node) {
    // One failing countdown must not keep the others from ticking. Listeners of OnStep run inside
    // the try as well, so an exception from one of them stops this countdown too.
    try {
        node->Step();
        OnStep.Invoke(node->key, *node);
    } catch (const std::exception& ex) {
        engine::Log::Error("TimerCountdown: the countdown \"" + node->key +
                           "\" failed at a tick and was stopped: " + ex.what());
        node->Stop();
    } catch (...) {
        engine::Log::Error("TimerCountdown: the countdown \"" + node->key +
                           "\" failed at a tick and was stopped");
        node->Stop();
    }
}

void TimerCountdown::Step() {
    ForEachRunning([this](TimerCountdownNode* node) { StepNode(node); });
    // Signed overflow is undefined, so the wrap is done by hand; the last line of this method then
    // turns the negative value into 0.
    Snd = Snd == std::numeric_limits<int>::max() ? std::numeric_limits<int>::min() : Snd + 1;
    // Checked again at the point of use, since a rate of 0 would make the modulo below divide by
    // zero.
    int rate = DumpRate > 0 ? DumpRate : kDefaultDumpRate;
    if (Snd % rate == 0 || isDirty) Dump();
    if (Snd < 0) Snd = 0;
}

void TimerCountdown::ResumeAll() {
    // Uses the same copied pass as Step, so a node may leave the running list while it resumes.
    ForEachRunning([](TimerCountdownNode* node) { node->OnResume(); });
}

bool TimerCountdown::SetDumpRate(int rate) {
    // A bad rate leaves the current one in force, whereas Awake replaces it with the default.
    if (rate <= 0) {
        engine::Log::Error(
            engine::Format("TimerCountdown: a DumpRate of {0} is refused; keeping {1}", rate, DumpRate));
        return false;
    }
    DumpRate = rate;
    return true;
}

}  // namespace game
