// engine/core/Transform.h
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Position, rotation and scale of a GameObject, relative to its parent, and the
/// hierarchy itself: the parent, and the children in sibling order (their draw order in UI).
class Transform : public Component {
    GP_OBJECT(Transform, Component)

public:
    Transform() = default;
    ~Transform() override;

    bool WantsUpdate() const override { return false; }

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& v);
    const Quaternion& localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& v);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void set_localEulerAngles(const Vector3& degrees) { set_localRotation(Quaternion::Euler(degrees)); }

    // World pose.
    Vector3 position() const;
    void set_position(const Vector3& v);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_eulerAngles(const Vector3& degrees) { set_rotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().Inverse() * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Re-parents (null: to the scene root). With worldPositionStays the world pose is kept,
    /// otherwise the local pose is kept. Refuses to parent under itself or a descendant.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when the index is out of range.
    Transform* GetChild(int index) const;
    /// Finds a descendant by a "/"-separated path of names ("Bg/Btn_Start_Ad"); null if none.
    Transform* Find(std::string_view path) const;
    /// Depth-first search for a descendant with this name.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }

protected:
    /// Called when the pose of this transform (or an ancestor's) changed.
    virtual void OnTransformChanged() {}
    /// Called after the parent changed.
    virtual void OnTransformParentChanged() {}
    /// Called on a parent after a child was added or removed, or the children's order changed.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class ObjectTree;
    friend class Runtime;
    void MarkDirty();
    void AttachTo(Transform* parent, int index);
    void Detach();
    /// Takes the pose and the place in the hierarchy of the transform it replaces.
    void TakeOverFrom(Transform& old);

    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_ = Matrix4x4::Identity();
    mutable bool worldDirty_ = true;
};

}  // namespace engine
