// game/foundation/MathTypes.cpp
#include "game/foundation/MathTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/foundation/MathTools.h"

namespace game {

GP_REGISTER(FloatRange, "FloatRange", "FloatRange") {
    t.Field("left", &FloatRange::left);
    t.Field("right", &FloatRange::right);
}


using engine::Mathf;

float FloatLerpConvert::Lerp(float v) const {
    return MathTools::Lerp(input_min, input_max, output_min, output_max, v);
}

// The matrix, axes and diagonal are derived here, so a change to the public Center, Rotation,
// Width or Height has to go through Set to keep them in step.
void Rect3D::Set(const engine::Vector3& center, const engine::Quaternion& rotation, float width,
                 float height) {
    Center = center;
    Rotation = rotation;
    Width = width;
    Height = height;
    // Unit scale: the matrix carries position and rotation only, not Width and Height.
    local2World = engine::Matrix4x4::TRS(Center, Rotation, engine::Vector3::One());
    Normal = Rotation * engine::Vector3::Up();
    Forward = Rotation * engine::Vector3::Forward();
    Right = Rotation * engine::Vector3::Right();
    // Must stay last, because the corners are computed from the centre, axes and sizes assigned
    // above.
    DiagonalSize = engine::Vector3::Distance(TopLeft(), BottomRight());
}

void Rect3D::Set(const engine::Vector3& center, const engine::Vector3& normal, const engine::Vector3& forward,
                 float width, float height) {
    Set(center, engine::Quaternion::LookRotation(forward, normal), width, height);
}

float FloatRange::Lerp(float t) const {
    return left + Mathf::Clamp01(t) * (right - left);
}
float FloatRange::InverseLerp(float v) const {
    // Works for a descending range as well: from 4 to 2, v = 3 gives 0.5. Equal ends give 0
    // instead of a division by zero.
    return left == right ? 0.0f : Mathf::Clamp01((v - left) / (right - left));
}
float FloatRange::SmoomStemp(float s) const {
    s = Mathf::Clamp01(s);
    // Eases in and out with zero slope at both ends: s = 0.25 gives 0.1875 - 0.03125 = 0.15625, so
    // a range of 0 to 10 returns 1.5625.
    float e = 3 * s * s - 2 * s * s * s;
    return (1 - e) * left + e * right;
}
float FloatRange::Clamp(float t) const {
    // Left may be greater than right, so the bounds are sorted first.
    return Mathf::Clamp(t, std::min(left, right), std::max(left, right));
}
float FloatRange::Random() const {
    return engine::Random::Range(left, right);
}

float InterpolationFloat::GetValue(float w) const {
    return Mathf::Lerp(left, right, w);
}
int InterpolationInt::GetValue(float w) const {
    // From 0 to 3 at w = 0.9 the lerp is 2.7 and the result 2, where IntGradient::Lerp would round
    // to 3.
    return Mathf::ToIntClamped(Mathf::Lerp(static_cast<float>(left), static_cast<float>(right), w));
}
engine::Vector2 InterpolationVector2::GetValue(float w) const {
    return engine::Vector2::Lerp(left, right, w);
}
engine::Vector3 InterpolationVector3::GetValue(float w) const {
    return engine::Vector3::Lerp(left, right, w);
}

float FloatGradient::Random() const {
    return engine::Random::Range(min, max);
}
float FloatGradient::Lerp(float t) const {
    return min + Mathf::Clamp01(t) * (max - min);
}
int IntGradient::Random() const {
    return engine::Random::Range(min, max);
}
int IntGradient::Lerp(float t) const {
    return Mathf::RoundToInt(static_cast<float>(min) + Mathf::Clamp01(t) * static_cast<float>(max - min));
}

// The table gets its full size up front and len counts the slots filled. Weights {1, 3} with max
// 10 give 0, 1, 1, 1 and len 4, so index 1 comes out three times in four. A negative max makes an
// empty table.
ProbabilityRandom::ProbabilityRandom(std::span<const int> weights, int max)
    : ProbabilityData(static_cast<size_t>(std::max(max, 0)), 0) {
    for (size_t i = 0; i < weights.size(); ++i) {
        for (int n = 0; n < weights[i]; ++n) {
            if (len >= static_cast<int>(ProbabilityData.size())) {
                engine::Log::Error(
                    engine::Format("ProbabilityRandom: the weights sum to more than {0}; cut off", max));
                return;
            }
            ProbabilityData[static_cast<size_t>(len++)] = static_cast<int>(i);
        }
    }
}

int ProbabilityRandom::Random() const {
    if (len <= 0) return 0;
    // The draw stops at len, not at the table size, so the unfilled zeros at the end do not add to
    // index 0.
    return ProbabilityData[static_cast<size_t>(engine::Random::Range(0, len))];
}

bool GridTools::filled(float x, float y, float radius, float ratio) {
    // Scaling y by the ratio turns the ellipse into a circle of the x radius. For a size of 4 by 2
    // the ratio is 2, and (0, 2) lies at distance 4, just inside.
    return radius >= std::sqrt(x * x + (y * ratio) * (y * ratio));
}

void GridTools::DrawCircleGrids(IGridDrawCircle& drawer, const engine::Vector2& size, GridDrawType type,
                                int startX, int startY) {
    const float sx = size.x, sy = size.y;
    // Written as negated comparisons so that NaN is refused too.
    if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return;
    const float ratio = sx / sy;
    auto count = [](float s) {
        return s != std::floor(s) ? 2 * Mathf::CeilToInt(s) : 2 * Mathf::CeilToInt(s - 0.5f) + 1;
    };
    // Both halves come to the size rounded up: 4 gives 9 / 2 = 4, and 2.5 gives 6 / 2 = 3. The
    // loops stay one short of that, so they visit -3 to 3 and -2 to 2.
    const int hx = count(sx) / 2, hy = count(sy) / 2;
    auto inside = [&](int j, int i) {
        return filled(static_cast<float>(j), static_cast<float>(i), sx, ratio);
    };
    // A border cell: inside itself, with at least one of its eight neighbours outside.
    auto thick = [&](int j, int i) {
        if (!inside(j, i)) return false;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di)
                if ((dj || di) && !inside(j + dj, i + di)) return true;
        return false;
    };
    for (int i = -hy + 1; i <= hy - 1; ++i) {
        for (int j = -hx + 1; j <= hx - 1; ++j) {
            bool draw = false;
            switch (type) {
                case GridDrawType::fill:
                    draw = inside(j, i);
                    break;
                case GridDrawType::thick:
                    draw = thick(j, i);
                    break;
                case GridDrawType::thin: {
                    int outJ = j > 0 ? j + 1 : j - 1;  // a zero coordinate counts as the negative side
                    int outI = i > 0 ? i + 1 : i - 1;
                    // Drops a border cell whose outward neighbours in x and in y are both border
                    // cells, which removes the doubled cells at the steps of the ring.
                    draw = thick(j, i) && (!thick(outJ, i) || !thick(j, outI));
                    break;
                }
            }
            // The shape is tested around zero; the start offset is added only on output.
            if (draw) drawer.Draw(startX + j, startY + i);
        }
    }
}

}  // namespace game
