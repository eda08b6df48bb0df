// game/foundation/TimerCountdown.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/foundation/TimerCountdownCallback.h"
#include "game/foundation/TimerCountdownNode.h"

namespace game {

/// The one ticker of the persistent countdowns: holds every node by key, steps the running
/// ones once a second of game time (a time scale of 0 stops it), tells listeners about
/// begin, step and end, and writes the nodes to the key-value store every DumpRate ticks,
/// on any tick after a change, and when the app pauses or quits.
///
/// It runs by itself as a scene component (Update feeds Tick with the scaled frame time);
/// code that drives frames another way can call Tick directly.
class TimerCountdown : public engine::Component {
    GP_OBJECT(TimerCountdown, engine::Component)

public:
    static constexpr int kDefaultDumpRate = 5;
    static inline TimerCountdown* I = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Feeds game time; runs one Step per whole second, the first at the first call.
    void Tick(float deltaTime);

    /// Takes the node, reads its stored values and runs its OnInit. A key registered before
    /// is an error: the first node stays and null is returned.
    TimerCountdownNode* RegisterNode(std::unique_ptr<TimerCountdownNode> node);
    /// The node of the key as T; null, with an error, for an unknown key or another type.
    template <class T = TimerCountdownNode>
    T* GetNode(std::string_view key) const;
    /// Starts the node of the key; false, with an error, for an unknown key.
    bool Begin(std::string_view key, int seconds);
    /// Adds the node to the running list unless it is already there.
    void AddToUpdate(TimerCountdownNode* node);
    /// Tells the end listeners, then OnNodeStop.
    void OnNodeEnd(TimerCountdownNode* node);
    /// Takes the node off the running list; marks a change.
    void OnNodeStop(TimerCountdownNode* node);
    /// Writes every node and saves the store.
    void Dump();
    /// One tick.
    void Step();
    /// The app came back: every running node gets OnResume once.
    void ResumeAll();

    /// Sets the dump rate; a rate of 0 or less is refused (false, logged, unchanged).
    bool SetDumpRate(int rate);
    bool IsRunning(const TimerCountdownNode* node) const;

    std::unordered_map<std::string, size_t> IdMap;
    std::vector<std::unique_ptr<TimerCountdownNode>> NodeList;
    std::vector<TimerCountdownNode*> UpdateNodeList;
    TimerCountdownEvent OnBegin, OnStep, OnEnd;
    int DumpRate = kDefaultDumpRate;
    int Snd = 0;
    bool isDirty = false;

private:
    friend class TimerCountdownNode;
    TimerCountdownNode* FindNode(std::string_view key, const char* caller) const;
    /// Step 4 of the end sequence: off the list, and back at its end when a hook restarted it.
    void OnNodeEnded(TimerCountdownNode* node);
    void StepNode(TimerCountdownNode* node);
    /// The running list as a pass begins; a reused buffer, a local one when passes nest.
    template <class F>
    void ForEachRunning(F&& visit);

    float elapsed_ = 1.0f;  ///< Game time since the last tick; starts full so the first Tick steps.
    std::vector<TimerCountdownNode*> pass_;
    int passDepth_ = 0;
};

template <class T>
T* TimerCountdown::GetNode(std::string_view key) const {
    TimerCountdownNode* node = FindNode(key, "GetNode");
    if (!node) return nullptr;
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
        engine::Log::Error("TimerCountdown.GetNode: \"" + std::string(key) +
                           "\" is a countdown of another type");
    return typed;
}

}  // namespace game
