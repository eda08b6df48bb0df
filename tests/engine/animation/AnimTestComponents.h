// Small components shared by the animation tests.
#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Component.h"

namespace engine::test {

/// Receives clip events by name and writes them into a journal: "Mark", "Hit <int>", "Say <text>".
class EventReceiver : public Component {
    GP_OBJECT(EventReceiver, Component)
public:
    std::vector<std::string> journal;
    std::function<void(const std::string&)> onEvent;

    void Note(std::string line) {
        journal.push_back(line);
        if (onEvent) onEvent(line);
    }
    void Mark() { Note("Mark"); }
    void Hit(int n) { Note("Hit " + std::to_string(n)); }
    void Say(const std::string& s) { Note("Say " + s); }
};

/// A colour and named floats that clips can drive, standing in for a graphic or a renderer.
class Tinted : public Component, public AnimatedProperties {
    GP_OBJECT(Tinted, Component)
public:
    Color color = Color::White();
    float height = 0.0f;

    bool GetAnimatedColor(Color& out) const override {
        out = color;
        return true;
    }
    void SetAnimatedColor(const Color& value) override { color = value; }
    bool HasAnimatedFloat(std::string_view name) const override { return name == "_Height"; }
    void SetAnimatedFloat(std::string_view name, float value) override {
        if (name == "_Height") height = value;
    }
};

}  // namespace engine::test
