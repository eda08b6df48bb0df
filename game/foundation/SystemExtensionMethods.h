// game/foundation/SystemExtensionMethods.h
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// Array and list helpers. Random draws and shuffles use the engine's shared generator.
/// Index helpers throw std::out_of_range outside their collection rather than read past it.
namespace SystemExtensionMethods {

inline int64_t Sum(std::span<const int> a) {
    int64_t s = 0;
    for (int v : a) s += v;
    return s;
}
inline float Sum(std::span<const float> a) {
    float s = 0;
    for (float v : a) s += v;
    return s;
}

/// Element i = start + i.
inline void FillByIndex(std::span<int> a, int start = 0) {
    for (size_t i = 0; i < a.size(); ++i) a[i] = start + static_cast<int>(i);
}
/// len below 0 means the list's count; without isAdd element i = start + i for i < len, with
/// isAdd len values start, start + 1, ... are appended.
inline void FillByIndex(std::vector<int>& list, bool isAdd = true, int start = 0, int len = -1) {
    int n = len < 0 ? static_cast<int>(list.size()) : len;
    if (isAdd) {
        for (int i = 0; i < n; ++i) list.push_back(start + i);
    } else {
        for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i)
            list[static_cast<size_t>(i)] = start + i;
    }
}
/// Element i = the format filled with i.
inline void FillByIndex(std::span<std::string> a, std::string_view format) {
    for (size_t i = 0; i < a.size(); ++i) a[i] = engine::Format(format, static_cast<int>(i));
}

inline engine::Vector3 GetVector3(std::span<const float> a, size_t start) {
    if (start + 3 > a.size()) throw std::out_of_range("GetVector3");
    return {a[start], a[start + 1], a[start + 2]};
}
inline engine::Vector2 GetVector2(std::span<const float> a, size_t start) {
    if (start + 2 > a.size()) throw std::out_of_range("GetVector2");
    return {a[start], a[start + 1]};
}

inline void SortBySiblingIndex(std::vector<engine::Transform*>& list) {
    std::stable_sort(list.begin(), list.end(), [](engine::Transform* a, engine::Transform* b) {
        return a->GetSiblingIndex() < b->GetSiblingIndex();
    });
}

template <class T>
void Clean(std::span<T> a, const T& value = T{}) {
    std::fill(a.begin(), a.end(), value);
}

template <class T>
const T& First(std::span<const T> a) {
    if (a.empty()) throw std::out_of_range("First of an empty collection");
    return a.front();
}
template <class T>
const T& Last(std::span<const T> a) {
    if (a.empty()) throw std::out_of_range("Last of an empty collection");
    return a.back();
}
template <class T>
T& Last(std::vector<T>& a) {
    if (a.empty()) throw std::out_of_range("Last of an empty collection");
    return a.back();
}

template <class T>
bool IsInArray(std::span<const T> a, int id) {
    return id >= 0 && static_cast<size_t>(id) < a.size();
}

/// The element at id clamped into the collection.
template <class T>
const T& SafeGet(std::span<const T> a, int id) {
    if (a.empty()) throw std::out_of_range("SafeGet of an empty collection");
    return a[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(a.size()) - 1))];
}

/// A random element; T{} for an empty collection; no draw for a single element.
template <class T>
T Random(std::span<const T> a) {
    if (a.empty()) return T{};
    if (a.size() == 1) return a[0];
    return a[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(a.size())))];
}
/// As Random, the index drawn from [0, len) (clamped to the collection).
template <class T>
T RandomByLen(std::span<const T> a, int len) {
    if (a.empty()) return T{};
    if (a.size() == 1) return a[0];
    int n = std::clamp(len, 1, static_cast<int>(a.size()));
    return a[static_cast<size_t>(engine::Random::Range(0, n))];
}

template <class T>
void Reverse(std::span<T> a) {
    std::reverse(a.begin(), a.end());
}

/// Descending Fisher-Yates: for i = 0 .. n-2 swap a random index of [0, n-i) with n-i-1.
template <class T>
void Shuffle(std::span<T> a) {
    int n = static_cast<int>(a.size());
    for (int i = 0; i < n - 1; ++i) {
        int j = engine::Random::Range(0, n - i);
        std::swap(a[static_cast<size_t>(j)], a[static_cast<size_t>(n - i - 1)]);
    }
}
/// Re-seeds the engine's shared generator (every later draw follows from it), then shuffles.
template <class T>
void Shuffle(std::span<T> a, uint64_t seed) {
    engine::Random::InitState(seed);
    Shuffle(a);
}

template <class T>
void Swap(std::span<T> a, size_t i, size_t j) {
    if (i == j) return;
    if (i >= a.size() || j >= a.size()) throw std::out_of_range("Swap");
    std::swap(a[i], a[j]);
}

template <class T, class F>
void ForEach(std::span<T> a, F&& callback, size_t start = 0) {
    for (size_t i = start; i < a.size(); ++i) callback(a[i], static_cast<int>(i));
}
/// Calls back (x, y), or (x, y, index) for a callback that takes the index, for every index
/// below the shorter length.
template <class T, class U, class F>
void ForEach(std::span<T> a, std::span<U> b, F&& callback) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if constexpr (std::is_invocable_v<F&, T&, U&, int>)
            callback(a[i], b[i], static_cast<int>(i));
        else
            callback(a[i], b[i]);
    }
}

}  // namespace SystemExtensionMethods
}  // namespace game
