// engine/physics/Shapes.cpp
#include "engine/physics/Shapes.h"

#include <cmath>

namespace engine::shapes {

namespace {

// Applied to a direction component in RayAabb, but to a squared length in RayCylinderSide, where
// it matches a length of about 1e-6.
constexpr float kParallel = 1e-12f;
constexpr float kInf = Mathf::Infinity;

// Only rotates, so callers subtract the box center from points first and pass directions as they
// are. With perpendicular unit axes lengths survive, and a distance found in box space is also the
// world distance.
Vector3 ToLocal(const WorldBox& box, const Vector3& v) {
    return {Vector3::Dot(v, box.axis[0]), Vector3::Dot(v, box.axis[1]), Vector3::Dot(v, box.axis[2])};
}

Vector3 ToWorld(const WorldBox& box, const Vector3& v) {
    return box.axis[0] * v.x + box.axis[1] * v.y + box.axis[2] * v.z;
}

// A point inside comes back unchanged, so the difference between a point and its clamped copy is
// its gap to the box.
Vector3 ClampToBox(const Vector3& p, const Vector3& e) {
    return {Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
}

/// Slab test against the box from -e to e; the axis whose slab the ray entered last is the face hit.
/// Fails when the ray starts inside.
bool RayAabb(const Vector3& o, const Vector3& d, const Vector3& e, float& tHit, int& faceAxis) {
    // The ray is inside every slab tested so far between tNear and tFar. With o.x = -5, d.x = 1
    // and e.x = 1 the x slab gives 4 to 6.
    float tNear = -kInf, tFar = kInf;
    int nearAxis = -1;
    for (int a = 0; a < 3; ++a) {
        // A parallel ray stays inside or outside this slab for good, and dividing by its component
        // would blow up.
        if (Mathf::Abs(d[a]) < kParallel) {
            if (o[a] < -e[a] || o[a] > e[a]) return false;
            continue;
        }
        float t0 = (-e[a] - o[a]) / d[a], t1 = (e[a] - o[a]) / d[a];
        // A ray heading the negative way meets the +e plane first.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = a;
        }
        tFar = Mathf::Min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // A negative tNear means the ray starts inside or the box lies behind it; nearAxis stays -1
    // when no axis had a usable direction.
    if (nearAxis < 0 || tNear < 0.0f) return false;
    tHit = tNear;
    faceAxis = nearAxis;
    return true;
}

/// First time a ray from outside reaches the sphere; fails from inside.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius, float& tHit) {
    // Solves t*t + 2bt + c = 0, which holds only for a unit d. From 5 away, heading at the center
    // of a radius 1 sphere: b = -5, c = 24, disc = 1, so t = 4.
    Vector3 m = o - center;
    float b = Vector3::Dot(m, d);
    float c = m.SqrMagnitude() - radius * radius;
    if (c < 0.0f) return false;
    // Outside and moving away from the center, the ray can't reach the sphere.
    if (b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    tHit = Mathf::Max(-b - std::sqrt(disc), 0.0f);
    return true;
}

/// The side of a finite cylinder (axis from `a` along unit `u`, `length` long); caps are not tested.
bool RayCylinderSide(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& u, float length,
                     float radius, float& tHit) {
    // Removing the parts along u leaves a ray against a circle. dp is usually shorter than 1, so
    // the quadratic keeps its leading factor qa.
    Vector3 m = o - a;
    Vector3 dp = d - u * Vector3::Dot(d, u);
    Vector3 mp = m - u * Vector3::Dot(m, u);
    float qa = dp.SqrMagnitude();
    if (qa < kParallel) return false;  // along the axis: the ends are reached through other parts
    float qb = 2.0f * Vector3::Dot(mp, dp);
    float qc = mp.SqrMagnitude() - radius * radius;
    if (qc < 0.0f) return false;
    float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f) return false;
    float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
    if (t < 0.0f) return false;
    // The circle test ignores the ends; s is how far along the axis the hit lies.
    float s = Vector3::Dot(m + d * t, u);
    if (s < 0.0f || s > length) return false;
    tHit = t;
    return true;
}

/// A sphere of radius r swept against the box from -e to e: a ray against the box grown by r, that is
/// the union of three boxes each grown along one axis, twelve edge cylinders and eight corner spheres.
bool SweepAabb(const Vector3& o, const Vector3& d, const Vector3& e, float r, float& tBest) {
    // Keeps the earliest hit among the parts. Each part refuses a start inside it, so the caller
    // must first rule out a sphere that already overlaps the box.
    bool found = false;
    tBest = kInf;
    int unusedAxis = 0;
    for (int a = 0; a < 3; ++a) {
        Vector3 grown = e;
        grown[a] += r;
        float t;
        if (RayAabb(o, d, grown, t, unusedAxis) && t < tBest) {
            tBest = t;
            found = true;
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks the sign on one axis: corner 5 is (+x, -y, +z).
        Vector3 c((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y, (corner & 4) ? e.z : -e.z);
        float t;
        if (RaySphere(o, d, c, r, t) && t < tBest) {
            tBest = t;
            found = true;
        }
    }
    for (int a = 0; a < 3; ++a) {
        int b = (a + 1) % 3, c = (a + 2) % 3;
        Vector3 u = Vector3::Zero();
        u[a] = 1.0f;
        // Four edges run parallel to axis a; the two bits choose their sides on b and c, and each
        // starts at -e[a].
        for (int signs = 0; signs < 4; ++signs) {
            Vector3 start = Vector3::Zero();
            start[a] = -e[a];
            start[b] = (signs & 1) ? e[b] : -e[b];
            start[c] = (signs & 2) ? e[c] : -e[c];
            float t;
            if (RayCylinderSide(o, d, start, u, 2.0f * e[a], r, t) && t < tBest) {
                tBest = t;
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

// A point inside the box is its own closest point, as clamping leaves it alone.
Vector3 ClosestPoint(const WorldBox& box, const Vector3& p) {
    return box.center + ToWorld(box, ClampToBox(ToLocal(box, p - box.center), box.extents));
}

Vector3 ClosestPoint(const WorldSphere& sphere, const Vector3& p) {
    Vector3 d = p - sphere.center;
    float m = d.Magnitude();
    // Returning here also keeps a point at the center from dividing by zero.
    if (m <= sphere.radius) return p;
    return sphere.center + d * (sphere.radius / m);
}

bool Cast(const WorldBox& box, const Vector3& origin, const Vector3& dir, float radius, float maxDistance,
          ShapeHit& hit) {
    Vector3 o = ToLocal(box, origin - box.center);
    Vector3 d = ToLocal(box, dir);
    const Vector3& e = box.extents;
    float t = 0.0f;
    Vector3 localNormal, localPoint;
    if (radius <= 0.0f) {
        int axis = 0;
        if (!RayAabb(o, d, e, t, axis) || t > maxDistance) return false;
        localNormal = Vector3::Zero();
        // The face hit looks against the travel along its axis.
        localNormal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
        // Clamping removes rounding that would put the point slightly off the box.
        localPoint = ClampToBox(o + d * t, e);
    } else {
        Vector3 gap = o - ClampToBox(o, e);
        if (gap.SqrMagnitude() <= radius * radius) return false;  // overlapping at the start
        if (!SweepAabb(o, d, e, radius, t) || t > maxDistance) return false;
        // c is the sphere's center at contact, and the nearest box point is where they touch. With
        // extents 1, radius 0.5 and a start at x = -5 moving along +x: t = 3.5, c.x = -1.5,
        // point.x = -1, normal -x.
        Vector3 c = o + d * t;
        localPoint = ClampToBox(c, e);
        localNormal = (c - localPoint).Normalized();
        if (localNormal.SqrMagnitude() == 0.0f) localNormal = -d;
    }
    hit.distance = t;
    hit.point = box.center + ToWorld(box, localPoint);
    hit.normal = ToWorld(box, localNormal);
    return true;
}

bool Cast(const WorldSphere& sphere, const Vector3& origin, const Vector3& dir, float radius,
          float maxDistance, ShapeHit& hit) {
    float t = 0.0f;
    // Sweeping a sphere equals casting a ray at a target grown by its radius; a negative radius
    // counts as 0.
    if (!RaySphere(origin, dir, sphere.center, sphere.radius + Mathf::Max(radius, 0.0f), t) ||
        t > maxDistance)
        return false;
    Vector3 c = origin + dir * t;
    Vector3 n = (c - sphere.center).Normalized();
    if (n.SqrMagnitude() == 0.0f) n = -dir;
    hit.distance = t;
    hit.normal = n;
    // Uses the original radius, not the grown one, so the point lies on the target's own surface.
    hit.point = sphere.center + n * sphere.radius;
    return true;
}

bool Overlap(const WorldSphere& a, const WorldSphere& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= r * r;
}

bool Overlap(const WorldBox& a, const WorldSphere& b) {
    // Squared distances avoid a root, and a center inside the box gives 0, which overlaps.
    return (ClosestPoint(a, b.center) - b.center).SqrMagnitude() <= b.radius * b.radius;
}

bool Overlap(const WorldBox& a, const WorldBox& b) {
    // Separating axis test: the three face axes of each box and the nine cross products.
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // R holds b's axes in a's frame, so the tests below need no further world vectors.
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            AbsR[i][j] = Mathf::Abs(R[i][j]) + 1e-6f;  // keeps near-parallel edge axes from false separation
        }
    Vector3 tw = b.center - a.center;
    float t[3] = {Vector3::Dot(tw, a.axis[0]), Vector3::Dot(tw, a.axis[1]), Vector3::Dot(tw, a.axis[2])};
    const Vector3& ea = a.extents;
    const Vector3& eb = b.extents;
    for (int i = 0; i < 3; ++i) {
        // rb is half the length of b's shadow on a's axis i. A box with extents 1 turned by 45
        // degrees casts about 0.707 + 0.707 = 1.414.
        float rb = eb.x * AbsR[i][0] + eb.y * AbsR[i][1] + eb.z * AbsR[i][2];
        if (Mathf::Abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea.x * AbsR[0][j] + ea.y * AbsR[1][j] + ea.z * AbsR[2][j];
        if (Mathf::Abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a.axis[i] x b.axis[j]. It has no part along a's axis i or b's axis j, so
            // only the other two extents of each box count.
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (Mathf::Abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    // No axis separates the boxes; the strict comparisons let touching ones through as
    // overlapping.
    return true;
}

}  // namespace engine::shapes
