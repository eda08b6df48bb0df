// engine/physics/LayerMask.h
#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

/// A set of object layers (0..31) as a bit mask: bit n stands for layer n.
struct LayerMask {
    int value = -1;  ///< Every layer.

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    /// The mask of one layer; empty for a number outside 0..31.
    static constexpr LayerMask Layer(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(static_cast<int>(1u << layer)) : Nothing();
    }
    /// True when the layer is in the mask; a layer outside 0..31 is in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }
};

/// Layer masks are stored as their integer value.
template <>
struct FieldCodec<LayerMask> {
    static bool Read(LayerMask& out, const nlohmann::json& j, FieldReadContext& ctx) {
        return FieldCodec<int>::Read(out.value, j, ctx);
    }
    static void Write(const LayerMask& v, nlohmann::json& out, FieldWriteContext&) { out = v.value; }
};

}  // namespace engine
