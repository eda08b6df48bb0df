// engine/render/Material.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"
#include "engine/resources/Asset.h"

namespace engine {

class GraphicsBuffer;

/// Per-renderer overrides of material values, applied without copying the material.
using MaterialPropertyBlock = PropertySheet;

/// A shader with its named values (floats, ints, colours, vectors, textures) and a render
/// queue. Renderers share materials; copy one to change it for one renderer only.
class Material : public Asset {
public:
    /// Loaded from content as "<path>.json" (RenderContent: a shader name and values).
    static constexpr std::string_view kAssetKind = "Material";

    explicit Material(Shader* shader);
    /// A material of the named shader; null (and a warning) when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    Material(const Material&) = default;

    std::string name;
    Shader* shader() const { return shader_; }
    /// Changes the shader, keeping the values set so far.
    void set_shader(Shader* shader) { shader_ = shader; }
    int passCount() const { return shader_ ? shader_->passCount() : 0; }
    /// The material's queue, else its shader's.
    int renderQueue() const;
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(std::string_view name, float v) { properties.SetFloat(ShaderProperty::ToId(name), v); }
    void SetInt(std::string_view name, int v) { properties.SetInt(ShaderProperty::ToId(name), v); }
    void SetColor(std::string_view name, const Color& c) {
        properties.SetColor(ShaderProperty::ToId(name), c);
    }
    void SetVector(std::string_view name, const Vector4& v) {
        properties.SetVector(ShaderProperty::ToId(name), v);
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        properties.SetTexture(ShaderProperty::ToId(name), std::move(t));
    }
    void SetTexture(std::string_view name, Texture* t) {
        properties.SetTexture(ShaderProperty::ToId(name), t);
    }
    /// Binds a per-instance buffer for instanced draws: "positionBuffer", "colorBuffer",
    /// "scaleBuffer" or "rotationBuffer" (other names are kept but no shader reads them).
    void SetBuffer(std::string_view name, std::shared_ptr<GraphicsBuffer> buffer);
    GraphicsBuffer* GetBuffer(std::string_view name) const;
    void SetTextureScale(std::string_view name, float x, float y) {
        properties.SetTextureScale(ShaderProperty::ToId(name), x, y);
    }
    void SetTextureOffset(std::string_view name, float x, float y) {
        properties.SetTextureOffset(ShaderProperty::ToId(name), x, y);
    }
    float GetFloat(std::string_view name) const { return properties.GetFloat(ShaderProperty::ToId(name)); }
    int GetInt(std::string_view name) const { return properties.GetInt(ShaderProperty::ToId(name)); }
    Color GetColor(std::string_view name) const { return properties.GetColor(ShaderProperty::ToId(name)); }
    Vector4 GetVector(std::string_view name) const {
        return properties.GetVector(ShaderProperty::ToId(name));
    }
    Texture* GetTexture(std::string_view name) const {
        return properties.GetTexture(ShaderProperty::ToId(name));
    }
    bool HasProperty(std::string_view name) const { return properties.Has(ShaderProperty::ToId(name)); }
    /// Sets every float, colour and vector value of this material to the blend of `a` and
    /// `b` at t (clamped to 0..1), as PropertySheet::Lerp does; its shader and textures stay.
    void Lerp(const Material& a, const Material& b, float t) { properties.Lerp(a.properties, b.properties, t); }

    /// "_MainTex" and "_Color", the properties most shaders read.
    Texture* mainTexture() const { return properties.GetTexture(MainTexId()); }
    void set_mainTexture(std::shared_ptr<Texture> t) { properties.SetTexture(MainTexId(), std::move(t)); }
    Color color() const { return properties.GetColor(ColorId()); }
    void set_color(const Color& c) { properties.SetColor(ColorId(), c); }

    static int MainTexId();
    static int ColorId();

    PropertySheet properties;

private:
    Shader* shader_ = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<GraphicsBuffer>>> buffers_;
    int renderQueue_ = -1;
};

}  // namespace engine
