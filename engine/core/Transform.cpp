/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Setters change the local values and call MarkDirty, which flags the subtree; localToWorldMatrix
 * recomputes a flagged matrix from the parent's when next asked. World setters convert into the
 * parent's space and then use the local ones. The hierarchy is kept on both sides, parent_ and
 * children_, while a root is listed by its Scene instead, so changes of parent go through Detach
 * and AttachTo to keep these in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"

namespace engine {

GP_REGISTER(Transform, "Transform", "Engine.Transform") {
    t.Field("localPosition", &Transform::localPosition_);
    t.Field("localRotation", &Transform::localRotation_);
    t.Field("localScale", &Transform::localScale_);
}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    // The walk stops at a node that is already dirty, relying on its descendants being dirty too;
    // that follows from localToWorldMatrix cleaning a parent before its child. The notification is
    // still sent for this node.
    if (!worldDirty_) {
        worldDirty_ = true;
        for (Transform* c : children_) c->MarkDirty();
    }
    OnTransformChanged();
}

void Transform::set_localPosition(const Vector3& v) {
    localPosition_ = v;
    MarkDirty();
}

void Transform::set_localRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

void Transform::set_localScale(const Vector3& v) {
    localScale_ = v;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Recursion brings the ancestors up to date first. With no rotation or scaling, a parent
        // at x = 10 and a local x of 1 give a world x of 11.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    // The translation sits in the fourth column of the matrix.
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

void Transform::set_position(const Vector3& v) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(v) : v);
}

// Multiplied up the parent chain on each call, not taken from the cached matrix, so scale does not
// enter into it.
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::set_rotation(const Quaternion& q) {
    // Removes the parent's rotation: under a parent turned 90 degrees about Y, asking for a world
    // turn of 90 stores a local turn of 0.
    set_localRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

// Multiplies scales axis by axis up the chain, so 2 under 3 gives 6. Rotations between the levels
// are ignored.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // The side of the multiplication picks the axes: on the left, r turns about the world axes; on
    // the right, about the object's own.
    if (worldSpace)
        set_rotation(r * rotation());
    else
        set_localRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // unchanged.
    if (dir.SqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes the first child that matches each part and does not go back to try a later sibling of the
// same name. Empty parts and "." are skipped, so "a//b" equals "a/b", and an empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Checks all direct children before going deeper, then searches each child's subtree in turn. The
// transform's own name is not tested.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject()->name() == name) return c;
    for (Transform* c : children_)
        if (Transform* found = c->FindDeep(name)) return found;
    return nullptr;
}

// A transform counts as a child of itself, which SetParent relies on to refuse both itself and its
// descendants.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* s = gameObject() ? gameObject()->scene_ : nullptr;
    if (!s) return 0;
    auto it = std::find(s->roots_.begin(), s->roots_.end(), gameObject());
    return it == s->roots_.end() ? 0 : static_cast<int>(it - s->roots_.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        if (it == list->end()) return;
        list->erase(it);
        // Clamped after the removal, so the index is the final position: moving A to 2 in [A, B,
        // C] leaves [B, C] and then gives [B, C, A]. The root case below works the same way.
        index = std::clamp(index, 0, static_cast<int>(list->size()));
        list->insert(list->begin() + index, this);
        parent_->OnTransformChildrenChanged();
        return;
    }
    if (Scene* s = gameObject()->scene_) {
        s->RemoveRoot(gameObject());
        s->AddRoot(gameObject(), std::clamp(index, 0, s->rootCount()));
    }
}

// Leaves the object with neither parent nor scene. parent_ is cleared before the old parent is
// notified, so its handler sees the finished state.
void Transform::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        Transform* old = parent_;
        parent_ = nullptr;
        old->OnTransformChildrenChanged();
    } else if (gameObject() && gameObject()->scene_) {
        gameObject()->scene_->RemoveRoot(gameObject());
        gameObject()->scene_ = nullptr;
    }
}

// A negative index appends and one that is too large is cut to the end. The caller must have
// detached the transform first, as the old parent's list is not touched here.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& siblings = parent->children_;
        index = index < 0 ? static_cast<int>(siblings.size()) : std::min(index, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
        parent->OnTransformChildrenChanged();
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + gameObject()->name() + "' cannot become a child of itself or its descendant");
        return;
    }
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // World values must be read before Detach, since they depend on the old parent.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    // Also read early, because Detach clears a root's scene_.
    Scene* oldScene = gameObject()->scene();
    Detach();
    AttachTo(parent, -1);
    if (!parent) {
        Scene* target = oldScene ? oldScene : SceneManager::Get().TargetSceneForNewObjects();
        // An object not yet adopted is kept out of the scene list; Adopt adds it later.
        if (target && gameObject()->adopted_) {
            target->AddRoot(gameObject());
            gameObject()->scene_ = target;
        }
    }
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = (parent->rotation().Inverse() * worldRot).Normalized();
            Vector3 ps = parent->lossyScale();
            // Recovers the local scale: 6 in the world under a parent of 2 becomes 3. Where the
            // parent's scale is practically 0 the world value is kept, which avoids dividing by
            // zero.
            auto div = [](float a, float b) { return Mathf::Abs(b) < 1e-12f ? a : a / b; };
            localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Cleared on purpose so that MarkDirty does not stop at this node but goes on to the children,
    // whose world values changed as well.
    worldDirty_ = false;
    MarkDirty();
    OnTransformParentChanged();
    GameObject* go = gameObject();
    // Without a parent, only an adopted object can be active.
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : go->adopted_;
    go->UpdateActiveInHierarchy(parentActive);
}

void Transform::DetachChildren() {
    // A copy, since each SetParent removes an entry from children_.
    for (Transform* c : std::vector<Transform*>(children_)) c->SetParent(nullptr, true);
}

void Transform::TakeOverFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    // Replaced in place, so the sibling order is kept. The children must then point here, because
    // they still refer to the old transform.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    for (Transform* c : children_) c->parent_ = this;
    old.parent_ = nullptr;
    worldDirty_ = true;
}

}  // namespace engine
