// engine/render/PropertySheet.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

/// Shader property names interned to small ids, so draws look values up without strings.
struct ShaderProperty {
    static int ToId(std::string_view name);
    static const std::string& Name(int id);
};

enum class PropertyType { Float, Int, Color, Vector, Texture };

/// Named shader values: what a material holds and what a renderer's property block overrides.
class PropertySheet {
public:
    /// Values every shader sees when neither the block nor the material sets them ("_Time").
    static PropertySheet& Globals();

    struct Entry {
        int id = -1;
        PropertyType type = PropertyType::Float;
        Vector4 value;  ///< x for floats and ints; rgba for colours.
        std::shared_ptr<Texture> texture;
        Vector4 textureST{1, 1, 0, 0};  ///< Texture scale (xy) and offset (zw).
    };

    void SetFloat(int id, float v);
    void SetInt(int id, int v);
    void SetColor(int id, const Color& c);
    void SetVector(int id, const Vector4& v);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    /// Keeps the texture alive when it is shared-owned (every loaded and pooled one is);
    /// otherwise the caller must.
    void SetTexture(int id, Texture* texture);
    void SetTextureScale(int id, float x, float y);
    void SetTextureOffset(int id, float x, float y);

    const Entry* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    float GetFloat(int id, float fallback = 0) const;
    int GetInt(int id, int fallback = 0) const;
    Color GetColor(int id, const Color& fallback = Color::White()) const;
    Vector4 GetVector(int id, const Vector4& fallback = {}) const;
    Texture* GetTexture(int id) const;

    /// Blends two sheets into this one: every float, colour and vector value that both set
    /// becomes a + (b - a) × t (t clamped to 0..1); a value only one of them sets is taken
    /// from it. Ints and textures stay as they are.
    void Lerp(const PropertySheet& a, const PropertySheet& b, float t);

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    /// Bumped on every change; batching compares it.
    unsigned version() const { return version_; }

private:
    Entry& Slot(int id, PropertyType type);
    std::vector<Entry> entries_;
    unsigned version_ = 0;
};

}  // namespace engine
