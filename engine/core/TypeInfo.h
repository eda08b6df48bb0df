// engine/core/TypeInfo.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class GameObject;
class Component;
class FieldReadContext;
class FieldWriteContext;

/// The one argument a message sent by name can carry.
using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;

/// One serialisable member of a registered type, read from and written to JSON.
struct FieldInfo {
    std::string name;
    /// Reads the member from JSON; reports problems through the context and returns false.
    std::function<bool(void* object, const nlohmann::json& value, FieldReadContext& ctx)> read;
    /// Writes the member as JSON.
    std::function<void(const void* object, nlohmann::json& out, FieldWriteContext& ctx)> write;
    /// For a float member only (null otherwise): sets it at run time, through the type's
    /// setter when it registered one, so the change takes effect as a code write would.
    std::function<void(void* object, float value)> setFloat;
};

/// A method that can be called by name (messages, delayed invokes, content-wired events).
struct MethodInfo {
    std::string name;
    std::function<void(void* object, const MessageArg& arg)> call;
};

/// What the engine knows of a registered type: its literal names, how to make one,
/// and its fields and callable methods (its base type's ones included).
struct TypeInfo {
    std::string name;      ///< Short name, e.g. "Transform".
    std::string fullName;  ///< Namespaced name, e.g. "Engine.Transform".
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> factory;  ///< Null for abstract types.
    /// Makes a default plain record (GP_RECORD types); null for scene objects.
    std::function<std::shared_ptr<void>()> recordFactory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool isComponent = false;

    /// True when this is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// Looks in this type, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Every field, base type's first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
};

/// Every registered type by name and by full name.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    void Add(TypeInfo* type);
    /// Looks up by short name first, then by full name; null when unknown.
    const TypeInfo* Find(std::string_view name) const;
    const std::vector<TypeInfo*>& All() const { return types_; }

private:
    std::vector<TypeInfo*> types_;
};

}  // namespace engine
