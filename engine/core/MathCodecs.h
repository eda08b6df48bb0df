// engine/core/MathCodecs.h
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace detail {
/// Reads float members from {"x": 1, "y": 2} (missing keys stay) or [1, 2].
template <size_t N>
bool ReadFloats(float* (&slots)[N], const char* const (&keys)[N], const nlohmann::json& j, FieldReadContext& ctx) {
    if (j.is_array()) {
        if (j.size() != N) {
            ctx.Error("expected an array of " + std::to_string(N) + " numbers");
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers");
                return false;
            }
            *slots[i] = j[i].template get<float>();
        }
        return true;
    }
    if (!j.is_object()) {
        ctx.Error("expected an object or an array of numbers");
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        auto it = j.find(keys[i]);
        if (it == j.end()) continue;
        if (!it->is_number()) {
            FieldPathScope scope(ctx, keys[i]);
            ctx.Error("expected a number");
            return false;
        }
        *slots[i] = it->template get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static bool Read(Vector2& v, const nlohmann::json& j, FieldReadContext& ctx) {
        float* s[2] = {&v.x, &v.y};
        static const char* const k[2] = {"x", "y"};
        return detail::ReadFloats(s, k, j, ctx);
    }
    static void Write(const Vector2& v, nlohmann::json& out, FieldWriteContext&) { out = {{"x", v.x}, {"y", v.y}}; }
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(Vector3& v, const nlohmann::json& j, FieldReadContext& ctx) {
        float* s[3] = {&v.x, &v.y, &v.z};
        static const char* const k[3] = {"x", "y", "z"};
        return detail::ReadFloats(s, k, j, ctx);
    }
    static void Write(const Vector3& v, nlohmann::json& out, FieldWriteContext&) {
        out = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
    }
};

template <>
struct FieldCodec<Vector4> {
    static bool Read(Vector4& v, const nlohmann::json& j, FieldReadContext& ctx) {
        float* s[4] = {&v.x, &v.y, &v.z, &v.w};
        static const char* const k[4] = {"x", "y", "z", "w"};
        return detail::ReadFloats(s, k, j, ctx);
    }
    static void Write(const Vector4& v, nlohmann::json& out, FieldWriteContext&) {
        out = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
    }
};

/// Rotations read as Euler degrees {"x","y","z"} or [x,y,z], or as {"x","y","z","w"}.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(Quaternion& q, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_object() && j.contains("w")) {
            float* s[4] = {&q.x, &q.y, &q.z, &q.w};
            static const char* const k[4] = {"x", "y", "z", "w"};
            if (!detail::ReadFloats(s, k, j, ctx)) return false;
            q = q.Normalized();
            return true;
        }
        Vector3 e = Vector3::Zero();
        if (!FieldCodec<Vector3>::Read(e, j, ctx)) return false;
        q = Quaternion::Euler(e);
        return true;
    }
    static void Write(const Quaternion& q, nlohmann::json& out, FieldWriteContext&) {
        out = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
    }
};

/// Colours read as "#RRGGBB[AA]", [r,g,b(,a)] or {"r","g","b","a"} with 0..1 channels.
template <>
struct FieldCodec<Color> {
    static bool Read(Color& c, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_string()) {
            if (Color::TryParseHtmlString(j.get<std::string>(), c)) return true;
            ctx.Error("bad colour text");
            return false;
        }
        if (j.is_array() && j.size() == 3) {
            float* s[3] = {&c.r, &c.g, &c.b};
            static const char* const k[3] = {"r", "g", "b"};
            c.a = 1;
            return detail::ReadFloats(s, k, j, ctx);
        }
        float* s[4] = {&c.r, &c.g, &c.b, &c.a};
        static const char* const k[4] = {"r", "g", "b", "a"};
        return detail::ReadFloats(s, k, j, ctx);
    }
    static void Write(const Color& c, nlohmann::json& out, FieldWriteContext&) {
        out = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
    }
};

template <>
struct FieldCodec<Rect> {
    static bool Read(Rect& r, const nlohmann::json& j, FieldReadContext& ctx) {
        float* s[4] = {&r.x, &r.y, &r.width, &r.height};
        static const char* const k[4] = {"x", "y", "width", "height"};
        return detail::ReadFloats(s, k, j, ctx);
    }
    static void Write(const Rect& r, nlohmann::json& out, FieldWriteContext&) {
        out = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    }
};

/// Curves read as {"keys": [{"time","value","inTangent","outTangent"}...],
/// "preWrapMode": 0, "postWrapMode": 0} (wrap modes: 0 clamp, 1 loop, 2 ping-pong).
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(AnimationCurve& curve, const nlohmann::json& j, FieldReadContext& ctx) {
        if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array()) {
            ctx.Error("expected a curve {\"keys\": [...]}");
            return false;
        }
        std::vector<Keyframe> keys;
        for (size_t i = 0; i < j["keys"].size(); ++i) {
            const auto& k = j["keys"][i];
            FieldPathScope scope(ctx, i);
            if (!k.is_object()) {
                ctx.Error("expected a key object");
                return false;
            }
            Keyframe key{};
            float* s[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            static const char* const names[4] = {"time", "value", "inTangent", "outTangent"};
            if (!detail::ReadFloats(s, names, k, ctx)) return false;
            keys.push_back(key);
        }
        curve = AnimationCurve(keys);
        auto wrap = [&](const char* key) {
            auto it = j.find(key);
            int v = it != j.end() && it->is_number_integer() ? it->template get<int>() : 0;
            return static_cast<WrapMode>(std::clamp(v, 0, 2));
        };
        curve.preWrapMode = wrap("preWrapMode");
        curve.postWrapMode = wrap("postWrapMode");
        return true;
    }
    static void Write(const AnimationCurve& curve, nlohmann::json& out, FieldWriteContext&) {
        out = nlohmann::json::object();
        auto& keys = out["keys"] = nlohmann::json::array();
        for (const Keyframe& k : curve.keys())
            keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
        out["preWrapMode"] = static_cast<int>(curve.preWrapMode);
        out["postWrapMode"] = static_cast<int>(curve.postWrapMode);
    }
};

}  // namespace engine
