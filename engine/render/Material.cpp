/*
 * Pairs a shader with its own property values, named instance buffers and an optional queue
 * override.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(Shader* shader) : shader_(shader) {
    if (shader_) {
        // The defaults are copied, so setting a value here does not alter the shader or its other
        // materials.
        properties = shader_->defaults;
        name = shader_->name();
    }
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    Shader* shader = Shader::Find(shaderName);
    return shader ? std::make_shared<Material>(shader) : nullptr;
}

int Material::renderQueue() const {
    // A negative override means unset; the shader's queue then applies.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

void Material::SetBuffer(std::string_view bufferName, std::shared_ptr<GraphicsBuffer> buffer) {
    // Names stay unique: an existing entry has its buffer replaced.
    for (auto& [n, b] : buffers_)
        if (n == bufferName) {
            b = std::move(buffer);
            return;
        }
    buffers_.emplace_back(std::string(bufferName), std::move(buffer));
}

GraphicsBuffer* Material::GetBuffer(std::string_view bufferName) const {
    for (const auto& [n, b] : buffers_)
        if (n == bufferName) return b.get();
    return nullptr;
}

int Material::MainTexId() {
    // Looked up once and cached, so repeated calls skip the string lookup.
    static const int id = ShaderProperty::ToId("_MainTex");
    return id;
}

int Material::ColorId() {
    static const int id = ShaderProperty::ToId("_Color");
    return id;
}

}  // namespace engine
