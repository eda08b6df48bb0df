// game/foundation/PeekTool.h
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/foundation/Singleton.h"

namespace game {

/// Picks scene objects under a screen point: the camera's ray against one physics layer, up to
/// 100 world units. Every query first makes sure it has a live camera (else the main camera);
/// without any camera it throws. A miss returns false with the out-value cleared.
class PeekTool : public Singleton<PeekTool> {
public:
    engine::Ref<engine::Camera> camera;

    void CameraCheck();
    bool PeekByScreen(const engine::Vector3& screen, engine::Collider*& out, int layer = 0);
    template <class T>
    bool PeekByScreen(const engine::Vector3& screen, T*& out, int layer = 0) {
        out = nullptr;
        engine::Collider* hit = nullptr;
        if (!PeekByScreen(screen, hit, layer)) return false;
        out = hit->gameObject()->GetComponent<T>();
        return out != nullptr;
    }
    /// With radius > 0 a sphere is swept; T is looked for on the hit object and its ancestors.
    template <class T>
    bool PeekByScreenByParent(const engine::Vector3& screen, T*& out, int layer = 0, float radius = 0) {
        out = nullptr;
        engine::Collider* hit = Cast(screen, layer, radius);
        if (!hit) return false;
        out = hit->gameObject()->GetComponentInParent<T>();
        return out != nullptr;
    }

private:
    engine::Collider* Cast(const engine::Vector3& screen, int layer, float radius);
};

}  // namespace game
