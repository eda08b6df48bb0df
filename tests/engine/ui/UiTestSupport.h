// Shared fixture of the UI tests: a runtime, a 1080 × 1920 screen and a root canvas.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::uitest {

// Sets up a fresh runtime with a root canvas for each UI test, along with helpers to place rects
// and move time on. The screen size and input state are set before the canvas is created and
// settled, so every test starts from the same layout. After a change, Settle updates the UI alone,
// while Frame steps the whole runtime by 1/60 s. Near compares two vectors axis by axis within
// eps.
inline ::testing::AssertionResult Near(const Vector2& a, const Vector2& b, float eps = 1e-3f) {
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") != (" << b.x << ", " << b.y << ")";
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::width = 1080;
        Screen::height = 1920;
        Input::Reset();
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        canvas = go->AddComponent<Canvas>();
        scaler = go->AddComponent<CanvasScaler>();
        Settle();
    }
    ~UiTest() override { Input::Reset(); }

    /// A child rect with the given placement.
    RectTransform* Rect(const char* name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos,
                        Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        // A null parent means the root canvas.
        auto* go = GameObject::Create(name, parent ? parent : canvas->transform());
        // This local hides the fixture's runtime of the same name.
        auto* rt = go->AddComponent<RectTransform>();
        rt->Set(aMin, aMax, pos, size, pivot);
        return rt;
    }
    void Settle() { UISystem::Get()->Update(); }
    void Frame() { rt.Step(1.0f / 60, 0); }

    Runtime rt;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace engine::uitest
