// sdk/native/JavaInterop.h
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// One instance of a Java class of the app package, as the game's scripts reach it through
/// Java interop. On a desktop the class is a C++ stand-in registered under its Java class
/// name; it answers the instance methods the app's Java code would have.
class SimulatedJavaObject {
public:
    virtual ~SimulatedJavaObject() = default;
    /// A void method with text arguments; false when the class has no such method.
    virtual bool Call(std::string_view method, const std::vector<std::string>& args) = 0;
    /// A method returning a boolean; nothing when the class has no such method.
    virtual std::optional<bool> CallBool(std::string_view method, const std::vector<std::string>& args) = 0;
};

/// The Java classes the desktop can stand in for, by fully qualified class name.
class JavaClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<SimulatedJavaObject>()>;

    /// Registers (or replaces) the stand-in of a class.
    static void Register(std::string className, Factory factory);
    static void Unregister(std::string_view className);
    static bool Has(std::string_view className);
    /// A new instance; null when no stand-in is registered under the name.
    static std::unique_ptr<SimulatedJavaObject> Create(std::string_view className);
};

/// A handle on one Java object made by class name with no constructor arguments, with
/// void and bool calls taking text arguments. A class without a stand-in gives a null
/// handle (logged once, at construction); calls on it do nothing and bool calls answer false.
class JavaObject {
public:
    explicit JavaObject(std::string className);

    bool IsNull() const { return !object_; }
    const std::string& className() const { return className_; }

    /// A void method; an unknown method is logged and does nothing.
    template <class... Args>
    void Call(std::string_view method, Args&&... args) {
        CallWith(method, {std::string(std::forward<Args>(args))...});
    }
    /// A boolean method; false for a null handle or an unknown method (logged).
    template <class... Args>
    bool CallBool(std::string_view method, Args&&... args) {
        return CallBoolWith(method, {std::string(std::forward<Args>(args))...});
    }

    void CallWith(std::string_view method, const std::vector<std::string>& args);
    bool CallBoolWith(std::string_view method, const std::vector<std::string>& args);

    /// The stand-in behind the handle; null for a null handle.
    SimulatedJavaObject* instance() const { return object_.get(); }

private:
    std::string className_;
    std::unique_ptr<SimulatedJavaObject> object_;
};

}  // namespace sdk
