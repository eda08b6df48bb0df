// engine/core/FieldCodec.h
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// How one C++ type reads from and writes to JSON. Specialise for new value types.
/// Read reports a wrong type through the context (file and JSON path) and returns false,
/// leaving the value as it was (its default).
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
template <class T>
bool ReadNumber(T& out, const nlohmann::json& j, FieldReadContext& ctx) {
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {  // 0 .. 2^64-1: compare unsigned, never wrap
            auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                ctx.Error("number out of range");
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_integer()) {  // negative here
            auto v = j.get<int64_t>();
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min())) {
                ctx.Error("number out of range");
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_float()) {
            // Range first: casting a double outside T's range is undefined. max()+1 is a
            // power of two, so it is exact even where max() itself would round up.
            const double d = j.get<double>();
            const double lo = static_cast<double>(std::numeric_limits<T>::min());
            const double hiExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            if (!(d >= lo && d < hiExclusive)) {  // also false for NaN
                ctx.Error(std::trunc(d) == d ? "number out of range" : "expected an integer");
                return false;
            }
            if (std::trunc(d) != d) {
                ctx.Error("expected an integer");
                return false;
            }
            out = static_cast<T>(d);
            return true;
        }
        ctx.Error("expected an integer");
        return false;
    } else {
        if (!j.is_number()) {
            ctx.Error("expected a number");
            return false;
        }
        out = static_cast<T>(j.get<double>());
        return true;
    }
}

template <class T, class = void>
struct HasStaticType : std::false_type {};
template <class T>
struct HasStaticType<T, std::void_t<decltype(T::StaticType())>> : std::true_type {};
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(bool& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_boolean()) {
            out = j.get<bool>();
            return true;
        }
        if (j.is_number_integer()) {  // 0 / 1 as written by spreadsheet converters
            out = j.get<int64_t>() != 0;
            return true;
        }
        ctx.Error("expected true or false");
        return false;
    }
    static void Write(const bool& v, nlohmann::json& out, FieldWriteContext&) { out = v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(T& out, const nlohmann::json& j, FieldReadContext& ctx) { return detail::ReadNumber(out, j, ctx); }
    static void Write(const T& v, nlohmann::json& out, FieldWriteContext&) { out = v; }
};

/// Enums are stored as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static bool Read(T& out, const nlohmann::json& j, FieldReadContext& ctx) {
        U v{};
        if (!detail::ReadNumber(v, j, ctx)) return false;
        out = static_cast<T>(v);
        return true;
    }
    static void Write(const T& v, nlohmann::json& out, FieldWriteContext&) { out = static_cast<U>(v); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_string()) {
            out = j.get<std::string>();
            return true;
        }
        if (j.is_null()) {
            out.clear();
            return true;
        }
        ctx.Error("expected a string");
        return false;
    }
    static void Write(const std::string& v, nlohmann::json& out, FieldWriteContext&) { out = v; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) {
            ctx.Error("expected an array");
            return false;
        }
        std::vector<T> result(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            FieldPathScope scope(ctx, i);
            ok = FieldCodec<T>::Read(result[i], j[i], ctx) && ok;
        }
        out = std::move(result);
        return ok;
    }
    static void Write(const std::vector<T>& v, nlohmann::json& out, FieldWriteContext& ctx) {
        out = nlohmann::json::array();
        for (const auto& item : v) {
            nlohmann::json element;
            FieldCodec<T>::Write(item, element, ctx);
            out.push_back(std::move(element));
        }
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static bool Read(std::map<std::string, T>& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_object()) {
            ctx.Error("expected an object");
            return false;
        }
        std::map<std::string, T> result;
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldPathScope scope(ctx, it.key());
            ok = FieldCodec<T>::Read(result[it.key()], it.value(), ctx) && ok;
        }
        out = std::move(result);
        return ok;
    }
    static void Write(const std::map<std::string, T>& v, nlohmann::json& out, FieldWriteContext& ctx) {
        out = nlohmann::json::object();
        for (const auto& [k, item] : v) FieldCodec<T>::Write(item, out[k], ctx);
    }
};

/// Reads the registered fields of `object` from a JSON object: unknown members are
/// ignored, missing members keep their defaults, a wrong type is reported.
bool ReadFields(const TypeInfo& type, void* object, const nlohmann::json& j, FieldReadContext& ctx);
void WriteFields(const TypeInfo& type, const void* object, nlohmann::json& out, FieldWriteContext& ctx);

/// Plain records with a field list (types with StaticType() that are not scene objects).
template <class T>
struct FieldCodec<T, std::enable_if_t<detail::HasStaticType<T>::value && !std::is_base_of_v<Object, T>>> {
    static bool Read(T& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected an object");
            return false;
        }
        return ReadFields(T::StaticType(), &out, j, ctx);
    }
    static void Write(const T& v, nlohmann::json& out, FieldWriteContext& ctx) {
        out = nlohmann::json::object();
        WriteFields(T::StaticType(), &v, out, ctx);
    }
};

/// Writes a reference to a scene object: {"ref": "relative/path"} inside the tree,
/// {"ext": n} outside it, null for none.
void WriteObjectRef(const Object* target, nlohmann::json& out, FieldWriteContext& ctx);
/// Reads a reference written by WriteObjectRef and asks for it to be wired later.
bool ReadObjectRef(const TypeInfo& wanted, const nlohmann::json& j, FieldReadContext& ctx,
                   std::function<void(Object*)> assign);

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const nlohmann::json& j, FieldReadContext& ctx) {
        Ref<T>* slot = &out;
        return ReadObjectRef(T::StaticType(), j, ctx,
                             [slot](Object* o) { *slot = Ref<T>(dynamic_cast<T*>(o)); });
    }
    static void Write(const Ref<T>& v, nlohmann::json& out, FieldWriteContext& ctx) {
        WriteObjectRef(v.get(), out, ctx);
    }
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static bool Read(T*& out, const nlohmann::json& j, FieldReadContext& ctx) {
        T** slot = &out;
        return ReadObjectRef(T::StaticType(), j, ctx, [slot](Object* o) { *slot = dynamic_cast<T*>(o); });
    }
    static void Write(T* const& v, nlohmann::json& out, FieldWriteContext& ctx) { WriteObjectRef(v, out, ctx); }
};

}  // namespace engine
