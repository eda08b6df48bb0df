// game/foundation/FrameworkTools.h
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// Static helpers shared by every subsystem: the int-array text form of the key-value
/// store, random draws from the engine's shared generator, byte packing and parsing.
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

    // --- Vectors ---

    static engine::Vector3 V3RotateAround(const engine::Vector3& source, const engine::Vector3& axis,
                                          float angle);
    static engine::Vector2 Vector3To2(const engine::Vector3& v) { return {v.x, v.z}; }
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);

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
};

template <class T>
T* FrameworkTools::FindChildComponentByName(engine::Transform* transform, std::string_view name,
                                            bool isChild) {
    engine::Transform* child = GetChild(transform, name);
    if (!child) return nullptr;
    engine::GameObject* object = child->gameObject();
    return isChild ? object->GetComponentInChildren<T>(true) : object->GetComponent<T>();
}

}  // namespace game
