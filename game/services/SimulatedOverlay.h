// game/services/SimulatedOverlay.h
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The building blocks of the desktop's pictures of phone services (the simulated ad, the
/// simulated store's sheet): a screen-space canvas of its own above the game, laid out
/// against the design resolution and kept across scenes, and plain laid-out labels.
struct SimulatedOverlay {
    /// A root object with its canvas at `sortingOrder` and a scaler for 1080 × 1920.
    static engine::GameObject* MakeCanvas(const char* name, int sortingOrder);
    /// Adds the object's rect transform.
    static engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 min, engine::Vector2 max,
                                        engine::Vector2 pos, engine::Vector2 size,
                                        engine::Vector2 pivot = {0.5f, 0.5f});
    /// A centred, wrapping label placed as Place does, that takes no presses and shows its
    /// text as it is (no rich text: ids and names from outside are shown literally).
    static engine::Text* Label(engine::Transform* parent, const char* name, float fontSize, engine::Color color,
                               engine::Vector2 min, engine::Vector2 max, engine::Vector2 pos, engine::Vector2 size,
                               engine::Vector2 pivot = {0.5f, 0.5f});
};

}  // namespace game
