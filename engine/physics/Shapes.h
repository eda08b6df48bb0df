// engine/physics/Shapes.h
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

/// A sphere in world space.
struct WorldSphere {
    Vector3 center;
    float radius = 0.0f;
};

/// An oriented box in world space: unit axes and the half size along each.
struct WorldBox {
    Vector3 center;
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 extents;
};

/// Where a cast first touched a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;   ///< On the shape's surface.
    Vector3 normal;  ///< The surface normal there, facing the caster.
};

/// The geometry behind colliders and casts. Casts take a unit direction and report only shapes
/// they reach from outside: a cast that starts inside (or, for a swept sphere, overlapping) a shape
/// does not hit it.
namespace shapes {

Vector3 ClosestPoint(const WorldBox& box, const Vector3& p);
Vector3 ClosestPoint(const WorldSphere& sphere, const Vector3& p);

/// A sphere of `radius` (0: a thin ray) swept from origin along dir up to maxDistance.
bool Cast(const WorldBox& box, const Vector3& origin, const Vector3& dir, float radius, float maxDistance,
          ShapeHit& hit);
bool Cast(const WorldSphere& sphere, const Vector3& origin, const Vector3& dir, float radius,
          float maxDistance, ShapeHit& hit);

/// True when the shapes overlap or touch.
bool Overlap(const WorldSphere& a, const WorldSphere& b);
bool Overlap(const WorldBox& a, const WorldSphere& b);
bool Overlap(const WorldBox& a, const WorldBox& b);

}  // namespace shapes

}  // namespace engine
