// engine/core/Reflect.h
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// Declares a type's fields and named methods, inside its static Reflect function.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A serialised member (also one declared in a base class).
    template <class C, class M>
    TypeBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of another type");
        FieldInfo f;
        f.name = name;
        f.read = [member, key = std::string(name)](void* object, const nlohmann::json& j, FieldReadContext& ctx) {
            FieldPathScope scope(ctx, key);
            return FieldCodec<M>::Read(static_cast<T*>(object)->*member, j, ctx);
        };
        f.write = [member](const void* object, nlohmann::json& out, FieldWriteContext& ctx) {
            FieldCodec<M>::Write(static_cast<const T*>(object)->*member, out, ctx);
        };
        if constexpr (std::is_same_v<M, float>)
            f.setFloat = [member](void* object, float value) { static_cast<T*>(object)->*member = value; };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A float member whose run-time writes go through a setter (content still reads the
    /// member directly, before the object wakes).
    template <class C, class S>
    TypeBuilder& Field(const char* name, float C::*member, void (S::*setter)(float)) {
        static_assert(std::is_base_of_v<S, T>, "setter of another type");
        Field(name, member);
        info_.fields.back().setFloat = [setter](void* object, float value) { (static_cast<T*>(object)->*setter)(value); };
        return *this;
    }

    /// A method callable by name with no argument.
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)()) {
        return AddMethod(name, [fn](void* o, const MessageArg&) { (static_cast<T*>(o)->*fn)(); });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)(int)) {
        return AddMethod(name, [fn](void* o, const MessageArg& a) {
            (static_cast<T*>(o)->*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
        });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)(float)) {
        return AddMethod(name, [fn](void* o, const MessageArg& a) {
            float v = std::holds_alternative<float>(a) ? std::get<float>(a)
                      : std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a))
                                                       : 0.0f;
            (static_cast<T*>(o)->*fn)(v);
        });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)(const std::string&)) {
        return AddMethod(name, [fn](void* o, const MessageArg& a) {
            static const std::string empty;
            (static_cast<T*>(o)->*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
        });
    }
    template <class C>
    TypeBuilder& Method(const char* name, void (C::*fn)(Object*)) {
        return AddMethod(name, [fn](void* o, const MessageArg& a) {
            (static_cast<T*>(o)->*fn)(std::holds_alternative<Object*>(a) ? std::get<Object*>(a) : nullptr);
        });
    }

private:
    TypeBuilder& AddMethod(const char* name, std::function<void(void*, const MessageArg&)> call) {
        info_.methods.push_back({name, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

namespace detail {
template <class T, class = void>
struct HasSuper : std::false_type {};
template <class T>
struct HasSuper<T, std::void_t<typename T::Super>> : std::true_type {};

template <class T>
TypeInfo* MakeType(const char* name, const char* fullName) {
    auto* info = new TypeInfo();  // lives for the whole program, like the type itself
    info->name = name;
    info->fullName = fullName;
    if constexpr (HasSuper<T>::value) info->base = &T::Super::StaticType();
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->factory = [] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        info->recordFactory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    TypeBuilder<T> builder(*info);
    T::Reflect(builder);
    for (const TypeInfo* t = info; t; t = t->base)
        if (t->fullName == "Engine.Component") info->isComponent = true;
    TypeRegistry::Instance().Add(info);
    return info;
}
}  // namespace detail

}  // namespace engine

/// Inside a class derived from engine::Object: gives it a registered type with its base.
#define GP_OBJECT(Type, Base)                                        \
public:                                                              \
    using Super = Base;                                              \
    static const ::engine::TypeInfo& StaticType();                   \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
    static void Reflect(::engine::TypeBuilder<Type>& t);

/// Inside a plain record struct: gives it a registered type with a field list.
#define GP_RECORD(Type)                            \
public:                                            \
    static const ::engine::TypeInfo& StaticType(); \
    static void Reflect(::engine::TypeBuilder<Type>& t);

#define GP_CONCAT_INNER(a, b) a##b
#define GP_CONCAT(a, b) GP_CONCAT_INNER(a, b)

/// In the type's source file: registers it under its short and full names. Follow with
/// the body of Reflect, e.g. GP_REGISTER(Mover, "Mover", "Game.Mover") { t.Field("speed", &Mover::speed); }
#define GP_REGISTER(Type, Name, FullName)                                                      \
    const ::engine::TypeInfo& Type::StaticType() {                                             \
        static ::engine::TypeInfo* info = ::engine::detail::MakeType<Type>(Name, FullName);    \
        return *info;                                                                          \
    }                                                                                          \
    [[maybe_unused]] static const ::engine::TypeInfo& GP_CONCAT(gp_registered_, __COUNTER__) = \
        Type::StaticType();                                                                    \
    void Type::Reflect([[maybe_unused]] ::engine::TypeBuilder<Type>& t)
