// sdk/native/JavaInterop.cpp
#include "sdk/native/JavaInterop.h"

#include <map>

#include "engine/core/Log.h"

namespace sdk {

namespace {
// Built on first use, so a class may be registered from another file's static initialiser. The
// transparent std::less<> lets find take a string_view without making a string.
std::map<std::string, JavaClassRegistry::Factory, std::less<>>& Classes() {
    static std::map<std::string, JavaClassRegistry::Factory, std::less<>> classes;
    return classes;
}
}  // namespace

void JavaClassRegistry::Register(std::string className, Factory factory) {
    Classes()[std::move(className)] = std::move(factory);
}

void JavaClassRegistry::Unregister(std::string_view className) {
    auto it = Classes().find(className);
    if (it != Classes().end()) Classes().erase(it);
}

bool JavaClassRegistry::Has(std::string_view className) { return Classes().find(className) != Classes().end(); }

std::unique_ptr<SimulatedJavaObject> JavaClassRegistry::Create(std::string_view className) {
    auto it = Classes().find(className);
    // An empty factory counts as no class, since calling an empty std::function would throw.
    if (it == Classes().end() || !it->second) return nullptr;
    return it->second();
}

// className_ is declared before object_, so it is already filled when Create reads it; the
// parameter has been moved from by then.
JavaObject::JavaObject(std::string className)
    : className_(std::move(className)), object_(JavaClassRegistry::Create(className_)) {
    if (!object_) engine::Log::Error("JavaObject: no class " + className_);
}

void JavaObject::CallWith(std::string_view method, const std::vector<std::string>& args) {
    // Silent, because the constructor has already logged the missing class.
    if (!object_) return;
    if (!object_->Call(method, args))
        engine::Log::Error("JavaObject: " + className_ + " has no void method " + std::string(method));
}

bool JavaObject::CallBoolWith(std::string_view method, const std::vector<std::string>& args) {
    if (!object_) return false;
    // The optional keeps a missing method apart from a real false: both return false, but only the
    // missing one is logged.
    std::optional<bool> answer = object_->CallBool(method, args);
    if (!answer) engine::Log::Error("JavaObject: " + className_ + " has no boolean method " + std::string(method));
    return answer.value_or(false);
}

}  // namespace sdk
