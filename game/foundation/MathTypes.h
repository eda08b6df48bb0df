// game/foundation/MathTypes.h
#pragma once
#include <span>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// The clamped range remap with stored bounds.
class FloatLerpConvert {
public:
    FloatLerpConvert(float in_min, float in_max, float out_min, float out_max)
        : input_min(in_min), input_max(in_max), output_min(out_min), output_max(out_max) {}
    void SetInput(float min, float max) {
        input_min = min;
        input_max = max;
    }
    void SetOutput(float min, float max) {
        output_min = min;
        output_max = max;
    }
    float Lerp(float v) const;

    float input_min, input_max, output_min, output_max;
};

/// An oriented rectangle in 3D: top is +Forward, left is -Right.
class Rect3D {
public:
    Rect3D() = default;
    Rect3D(const engine::Vector3& center, const engine::Quaternion& rotation, float width, float height) {
        Set(center, rotation, width, height);
    }
    Rect3D(const engine::Vector3& center, float width, float height)
        : Rect3D(center, engine::Quaternion::Identity(), width, height) {}
    Rect3D(const engine::Vector3& center, const engine::Vector3& normal, const engine::Vector3& forward,
           float width, float height) {
        Set(center, normal, forward, width, height);
    }
    void Set(const engine::Vector3& center, const engine::Quaternion& rotation, float width, float height);
    /// Looks along forward with normal as up.
    void Set(const engine::Vector3& center, const engine::Vector3& normal, const engine::Vector3& forward,
             float width, float height);

    engine::Vector3 TopLeft() const { return Center - Right * (Width / 2) + Forward * (Height / 2); }
    engine::Vector3 TopRight() const { return Center + Right * (Width / 2) + Forward * (Height / 2); }
    engine::Vector3 BottomLeft() const { return Center - Right * (Width / 2) - Forward * (Height / 2); }
    engine::Vector3 BottomRight() const { return Center + Right * (Width / 2) - Forward * (Height / 2); }

    engine::Vector3 Normal, Forward, Right, Center;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    engine::Matrix4x4 local2World;
    float Width = 1, Height = 1, DiagonalSize = 0;
};

/// A range of floats from `left` to `right`; templates set it as {"left": a, "right": b}.
class FloatRange {
    GP_RECORD(FloatRange)

public:
    FloatRange& Init(float left_, float right_) {
        left = left_;
        right = right_;
        return *this;
    }
    FloatRange& InitHalf(float len) { return Init(-len / 2, len / 2); }
    FloatRange& Init(float len) { return Init(-len, len); }
    float Lerp(float t) const;
    float InverseLerp(float v) const;
    float SmoomStemp(float s) const;
    float LerpUnclamped(float t) const { return left + (right - left) * t; }
    float Clamp(float t) const;
    /// A uniform draw over [left, right], both ends possible, from the engine's shared
    /// generator. Nothing calls it and the spread it was meant to have was never settled; a
    /// uniform draw over the range is the reading that matches the range's other operations.
    float Random() const;

    float left = 0, right = 1;
};

struct InterpolationFloat {
    float left = 0, right = 1;
    float GetValue(float w) const;
};
struct InterpolationInt {
    int left = 0, right = 1;
    /// The float lerp truncated toward zero (clamped to the int range).
    int GetValue(float w) const;
};
struct InterpolationVector2 {
    engine::Vector2 left = engine::Vector2::Zero(), right = engine::Vector2::One();
    engine::Vector2 GetValue(float w) const;
};
struct InterpolationVector3 {
    engine::Vector3 left = engine::Vector3::Zero(), right = engine::Vector3::One();
    engine::Vector3 GetValue(float w) const;
};

struct FloatGradient {
    float min = 0, max = 0;
    float Random() const;
    float Lerp(float t) const;
};
struct IntGradient {
    int min = 0, max = 0;
    /// A draw in [min, max).
    int Random() const;
    /// The float lerp rounded to the nearest int, halves to even.
    int Lerp(float t) const;
};

/// A weighted table: index i fills weights[i] of its slots, so it comes out with probability
/// weights[i] / len.
class ProbabilityRandom {
public:
    /// Weights past `max` slots in total are cut off there (and logged), never written past
    /// the table; negative weights count as 0.
    ProbabilityRandom(std::span<const int> weights, int max);
    /// A random entry; 0 for an empty table.
    int Random() const;

    std::vector<int> ProbabilityData;
    int len = 0;
};

enum class GridDrawType { thick = 0, thin = 1, fill = 2 };

class IGridDrawCircle {
public:
    virtual ~IGridDrawCircle() = default;
    virtual void Draw(int x, int y) = 0;
};

class GridTools {
public:
    /// Rasterises an ellipse of the size around (startX, startY).
    static void DrawCircleGrids(IGridDrawCircle& drawer, const engine::Vector2& size, GridDrawType type,
                                int startX, int startY);

private:
    static bool filled(float x, float y, float radius, float ratio);
};

}  // namespace game
