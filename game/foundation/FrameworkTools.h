// game/foundation/FrameworkTools.h
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Text;
class TextMesh;
}  // namespace engine

namespace game {

/// A type with a field list in the engine's registry: a scene object or a plain record.
template <class T>
concept RegisteredType = requires {
    T::StaticType();
};

/// Static helpers shared by every subsystem: the int-array text form of the key-value
/// store, random draws from the engine's shared generator, byte packing and parsing, and
/// access to fields and methods by name through the registry of known types.
class FrameworkTools {
public:
    // --- The int-array text form ("3,0,12") ---

    /// Splits at every character of `flag`; empty items stay ("1,,2" gives three items).
    static std::vector<std::string_view> Split(std::string_view text, std::string_view flag);
    /// One int per item; an empty item gives 0. Nullopt when an item is not a signed 32-bit
    /// decimal (white space around and a sign allowed).
    static std::optional<std::vector<int>> stringToIntArray(std::string_view text, std::string_view flag);
    /// Fills the first min(array size, item count) entries; an empty item leaves its entry
    /// alone, items past the array are ignored. False, with the array untouched, when an item
    /// that would be used is not a decimal.
    static bool stringToIntArray(std::string_view text, std::span<int> array, std::string_view flag);
    /// One bool per item ("true"/"false" in any case); an empty item gives false. Nullopt when
    /// an item is neither.
    static std::optional<std::vector<bool>> stringToBoolArray(std::string_view text, std::string_view flag);
    /// The values in decimal joined by ","; an empty array gives the empty text.
    static std::string IntArrayToString(std::span<const int> array);

    // --- Random draws from the engine's shared generator ---

    /// Uniform in [0, max], both ends possible.
    static float Random(float max);
    static float Random(float min, float max);
    /// Uniform in [0, max), max excluded; 0 when max <= 0.
    static int Random(int max);
    static int Random(int min, int max);
    /// The first index at which the running sum of prob reaches random; 0 when it never does.
    static int GetRandomId(std::span<const int> prob, int random);
    /// zeroDirection scaled to radius (zero when it has no length), turned about normal by a
    /// random angle in [0, 360].
    static engine::Vector3 RanomdInCircle(float radius, const engine::Vector3& zeroDirection,
                                          const engine::Vector3& normal);

    /// A random element from Random(count); T{} for an empty collection, no draw for one element.
    template <class T>
    static T RandomValueWithArray(std::span<const T> items);

    // --- Collections ---

    /// True when the collection holds the value (objects by identity).
    template <class T>
    static bool IndexOf(std::span<const T> items, const T& value);
    /// Every element = value.
    template <class T>
    static void ArrayClean(std::span<T> items, const T& value = T{}) {
        std::fill(items.begin(), items.end(), value);
    }
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    template <class T>
    static std::vector<T> listToArray(const std::vector<T>& list) {
        return list;
    }

    // --- Vectors ---

    static engine::Vector3 V3RotateAround(const engine::Vector3& source, const engine::Vector3& axis,
                                          float angle);
    static engine::Vector2 Vector3To2(const engine::Vector3& v) { return {v.x, v.z}; }
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);

    // --- Screen and world ---

    /// The camera's screen-to-world conversion of the screen point (pixels from the bottom
    /// left) at the camera-space depth of the transform's world position: the world point under
    /// the finger at the distance of that object.
    static engine::Vector3 ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                const engine::Transform& transform,
                                                const engine::Camera& camera);
    /// The same at the depth of a world point.
    static engine::Vector3 ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                const engine::Vector3& worldPoint,
                                                const engine::Camera& camera);
    /// The same at the depth of the world origin.
    static engine::Vector3 ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                const engine::Camera& camera);
    /// The current pointer position, converted at the transform's depth.
    static engine::Vector3 ConvertMouseToWorld(const engine::Transform& transform,
                                               const engine::Camera& camera);

    // --- Text metrics ---

    /// The summed advances of the message's glyphs in the text's font (the default font when it
    /// has none) at its font size, in the text's units; no kerning. 0 without a font.
    static float CalculateLengthOfText(std::string_view message, const engine::TextMesh& text);
    /// The text's font size.
    static float CalculateHeightOfText(std::string_view message, const engine::TextMesh& text);
    /// The same for a UI text: the message measured in its font and font size, whatever it shows.
    static float CalculateLengthOfText(std::string_view message, const engine::Text& text);
    static float CalculateHeightOfText(std::string_view message, const engine::Text& text);

    // --- Scene objects ---

    /// A direct child by name or path, else the same search depth first in each child; null
    /// when nothing matches.
    static engine::Transform* GetChild(engine::Transform* transform, std::string_view name);
    static engine::Transform* GetChild(engine::GameObject* object, std::string_view name);
    /// GetChild, then the component T on the found object (or, with isChild, on it or below).
    template <class T>
    static T* FindChildComponentByName(engine::Transform* transform, std::string_view name,
                                       bool isChild = false);
    /// Destroys every child's object at the end of the frame; nothing for a null parent.
    static void ClearChild(engine::Transform* parent);
    /// Destroys every child's object at once.
    static void ClearChildNow(engine::Transform* parent);

    // --- Packing ---

    /// Two bytes in one int: ((left * 256) & 0xFF00) | (right & 0xFF).
    static int MergeInt(int left, int right) { return ((left * 256) & 0xFF00) | (right & 0xFF); }
    static void DetachInt(int src, int& left, int& right) {
        left = (src >> 8) & 0xFF;
        right = src & 0xFF;
    }
    static int64_t MergeLong(int left, int right) {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) |
                                    static_cast<uint32_t>(right));
    }
    static void DetachLong(int64_t src, int& left, int& right) {
        left = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(src) >> 32));
        right = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(src)));
    }

    // --- Numbers and texts ---

    /// Rounded to len decimals, halves to even.
    static double FixFloat(double value, int len);
    /// The process's resident memory in mebibytes; 0 when it cannot be read.
    static double GetProcessUsedMemory();
    static std::string StringArrayToString(std::span<const std::string> array);
    static std::string FloatArrayToString(std::span<const float> array);
    /// The three floats inside the first pair of round brackets ("(1,2,3)"); false when the
    /// text holds no such triple.
    static bool stringToVector3(std::string_view text, engine::Vector3& out);
    /// Split at the flag characters; empty items 0. False when an item is not a number.
    static bool stringToFloatArray(std::string_view text, std::vector<float>& out,
                                   std::string_view flag = ",");
    /// The text between the last "(" and the last ")" after it; the text itself without such a pair.
    static std::string GetStringInBrackets(std::string_view text);
    /// The shortest text between the first `start` and the next `end`; empty when none.
    static std::string GetValue(std::string_view text, std::string_view start, std::string_view end);

    // --- The packaged data folder ---

    /// The packaged data folder as the platform reads it: Android "jar:file://" + content +
    /// "!/assets/", iPhone content + "/Raw/", the desktop the content folder + "/".
    static std::string GetCurrentDataPath();
    /// The same folder as a web-request address: Android the content path as is, iPhone
    /// "file://" + content + "/Raw/", the desktop "file://" + content + "/".
    static std::string GetCurrentDataPathInWebRequset();

    // --- Fields and methods by name ---
    // Only the engine's registry is consulted: a name reaches nothing but the fields and
    // methods a type registered. An unknown type, field or method, or a value that does not
    // convert, is logged and reported as a failure.
    // DeepCopyByBinary is not built: a raw-bytes object reader is unsafe, and nothing needs it.

    /// The registered field `field` of the object, converted to T; nullopt when the object's
    /// type has no such field or its value does not read as T.
    template <class T, RegisteredType S>
    static std::optional<T> GetClassValueByName(const S& object, std::string_view field);
    template <RegisteredType S>
    static std::optional<int> GetClassValueByNameInt(const S& object, std::string_view field) {
        return GetClassValueByName<int>(object, field);
    }
    template <RegisteredType S>
    static std::optional<float> GetClassValueByNameFloat(const S& object, std::string_view field) {
        return GetClassValueByName<float>(object, field);
    }
    template <RegisteredType S>
    static std::optional<std::string> GetClassValueByNameString(const S& object, std::string_view field) {
        return GetClassValueByName<std::string>(object, field);
    }

    /// Calls the method `methodName` registered by the type `className` (short or full name) on
    /// `object`, which must be alive and of that type or one derived from it. Registered methods
    /// return nothing; the result says whether the call was made.
    static bool CallReflection(std::string_view className, std::string_view methodName,
                               engine::Object* object, const engine::MessageArg& arg = {});

    /// Copies every field of source into the field of the same name of destination (fields
    /// without a namesake are left alone). All or nothing: false, with destination unchanged,
    /// when a value does not read into its namesake.
    template <RegisteredType T, RegisteredType S>
    requires std::is_copy_assignable_v<T>
    static bool MapperToModel(T& destination, const S& source);
    /// A default T with the fields of source copied as MapperToModel does; nullopt on failure.
    template <RegisteredType T, RegisteredType S>
    requires std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>
    static std::optional<T> Mapper(const S& source);
    template <RegisteredType T>
    requires std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>
    static std::optional<T> Mapper(const T& source) { return Mapper<T, T>(source); }

private:
    template <class S>
    static const engine::TypeInfo& TypeOf(const S& object) {
        if constexpr (std::is_base_of_v<engine::Object, S>)
            return object.GetType();
        else
            return S::StaticType();
    }
    template <class S>
    static const void* Address(const S& object) {
        // Field accessors expect the address the engine hands them: the object itself.
        if constexpr (std::is_base_of_v<engine::Object, S>)
            return static_cast<const engine::Object*>(&object);
        else
            return &object;
    }
    /// The named field of the object as JSON, with the outside objects it references; false
    /// (logged) when the type has no such field.
    static bool WriteFieldByName(const engine::TypeInfo& type, const void* object, std::string_view field,
                                 nlohmann::json& out, engine::FieldWriteContext& ctx);
    /// Copies the fields of source into their namesakes in destination; false when one fails.
    static bool CopyFieldsByName(const engine::TypeInfo& destinationType, void* destination,
                                 const engine::TypeInfo& sourceType, const void* source);
};

template <class T>
T FrameworkTools::RandomValueWithArray(std::span<const T> items) {
    if (items.empty()) return T{};
    if (items.size() == 1) return items[0];
    return items[static_cast<size_t>(Random(static_cast<int>(items.size())))];
}

template <class T>
bool FrameworkTools::IndexOf(std::span<const T> items, const T& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

template <class T, RegisteredType S>
std::optional<T> FrameworkTools::GetClassValueByName(const S& object, std::string_view field) {
    nlohmann::json value;
    engine::FieldWriteContext write;
    if (!WriteFieldByName(TypeOf(object), Address(object), field, value, write)) return std::nullopt;
    engine::FieldReadContext read(TypeOf(object).name + "." + std::string(field));
    read.externals = write.externals;
    T out{};
    if (!engine::FieldCodec<T>::Read(out, value, read)) return std::nullopt;
    return out;
}

template <RegisteredType T, RegisteredType S>
requires std::is_copy_assignable_v<T>
bool FrameworkTools::MapperToModel(T& destination, const S& source) {
    T copy = destination;  // filled first, so a failure leaves destination as it was
    if (!CopyFieldsByName(TypeOf(copy), const_cast<void*>(Address(copy)), TypeOf(source), Address(source)))
        return false;
    destination = std::move(copy);
    return true;
}

template <RegisteredType T, RegisteredType S>
requires std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> std::optional<T>
FrameworkTools::Mapper(const S& source) {
    T out{};
    if (!MapperToModel(out, source)) return std::nullopt;
    return out;
}

template <class T>
T* FrameworkTools::FindChildComponentByName(engine::Transform* transform, std::string_view name,
                                            bool isChild) {
    engine::Transform* child = GetChild(transform, name);
    if (!child) return nullptr;
    engine::GameObject* object = child->gameObject();
    return isChild ? object->GetComponentInChildren<T>(true) : object->GetComponent<T>();
}

}  // namespace game
