// Small components shared by the core tests: they log their lifecycle into one journal.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::test {

// A static inside an inline function is one object for the whole program, so all test sources
// write to the same vector. Nothing here empties it: entries stay until a caller clears them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public Component {
    GP_OBJECT(Probe, Component)
public:
    std::string label = "probe";
    int counter = 0;
    Ref<GameObject> target;
    Ref<Probe> buddy;
    Ref<Component> any;  ///< Any component; content names its type.
    // Runs inside Update, after "Update" is in the journal; an empty function is skipped.
    std::function<void(Probe&)> onUpdate;

    // Builds entries such as "probe.Awake". The label is read at call time, so changing it affects
    // later entries only.
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Bump() { ++counter; }
    void Add(int n) { counter += n; }
};

}  // namespace engine::test
