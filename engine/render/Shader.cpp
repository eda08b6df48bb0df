/*
 * Keeps the registry of shaders by name and compiles their passes on demand. The first use of the
 * registry, through Find or Register, adds the built-in shaders, so a later registration under a
 * built-in name replaces it. Program caches one result per pass, success or failure, for the
 * current graphics generation.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/EffectShaders.h"
#include "engine/render/GridShader.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct ShaderRegistry {
    // The transparent std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::vector<std::unique_ptr<Shader>> replaced;  ///< Kept alive for materials still using them.
    bool builtinsAdded = false;
};
ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    if (!registry.builtinsAdded) {
        registry.builtinsAdded = true;  // first, since registering comes back here
        RegisterBuiltinShaders();
        RegisterEffectShaders();
        RegisterGridShader();
    }
    return registry;
}
}  // namespace

Shader::Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue)
    : name_(std::move(name)),
      passes_(std::move(passes)),
      compiled_(passes_.size()),
      renderQueue_(renderQueue) {}

Shader* Shader::Register(std::unique_ptr<Shader> shader) {
    auto& r = Registry();
    Shader* raw = shader.get();
    auto it = r.shaders.find(shader->name());
    if (it != r.shaders.end()) {
        // Moved aside, not destroyed, so raw pointers to the old shader stay valid; only later
        // lookups get the new one.
        r.replaced.push_back(std::move(it->second));
        it->second = std::move(shader);
    } else {
        // The name is read through raw, which stays usable whatever happens to the moved
        // unique_ptr.
        r.shaders.emplace(raw->name(), std::move(shader));
    }
    return raw;
}

Shader* Shader::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.shaders.find(name);
    if (it != r.shaders.end()) return it->second.get();
    Log::Warning("Shader: no shader named \"" + std::string(name) + "\"");
    return nullptr;
}

ProgramId Shader::Program(int pass) {
    Device* device = Graphics::device();
    if (!device || pass < 0 || pass >= passCount()) return 0;
    Compiled& c = compiled_[static_cast<size_t>(pass)];
    // A new generation discards both the old program id and an old failure, so each pass gets one
    // fresh attempt.
    if (c.generation != Graphics::generation()) c = Compiled{0, Graphics::generation(), false};
    // Remembering the failure stops a broken shader from being compiled and logged again on every
    // draw.
    if (c.program || c.failed) return c.program;
    std::string error;
    c.program = device->CreateProgram(passes_[static_cast<size_t>(pass)].vertex,
                                      passes_[static_cast<size_t>(pass)].fragment, error);
    if (!c.program) {
        c.failed = true;
        Log::Error("Shader \"" + name_ + "\" pass " + std::to_string(pass) + ": " + error);
    }
    return c.program;
}

}  // namespace engine
