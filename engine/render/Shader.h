// engine/render/Shader.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/PropertySheet.h"

namespace engine {

/// Render queues: lower draws first; above Transparent-500 a queue sorts back to front.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int GeometryLast = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

/// One program of a shader with its fixed-function state.
struct ShaderPass {
    std::string vertex;  ///< GLSL ES 3.0 compatible bodies, without the version line.
    std::string fragment;
    RenderState state;
};

/// A named set of passes; materials refer to one. Shaders are registered by name (our
/// built-ins, or any a module or test adds) and found with Find.
class Shader {
public:
    Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue = RenderQueue::Geometry);

    /// The registered shader of that name; null (and a warning) when there is none.
    static Shader* Find(std::string_view name);
    /// Registers a shader (replacing one of the same name, whose materials keep the old one).
    static Shader* Register(std::unique_ptr<Shader> shader);

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    int passCount() const { return static_cast<int>(passes_.size()); }
    const ShaderPass& pass(int i) const { return passes_[static_cast<size_t>(i)]; }
    /// Values a new material of this shader starts with.
    PropertySheet defaults;

    /// The device program of a pass, compiled on first use; 0 when it does not compile
    /// (logged once) or there is no device.
    ProgramId Program(int pass);

private:
    struct Compiled {
        ProgramId program = 0;
        unsigned generation = 0;
        bool failed = false;
    };
    std::string name_;
    std::vector<ShaderPass> passes_;
    std::vector<Compiled> compiled_;
    int renderQueue_;
};

}  // namespace engine
