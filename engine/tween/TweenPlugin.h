// engine/tween/TweenPlugin.h
#pragma once
#include <cmath>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The value side of a tween: reads the start when the tween starts, writes the value for
/// a point of the loop. The timeline (delay, loops, eases, callbacks) lives in TweenManager.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    /// Takes the start value from the target; with `relative` the end is an offset from it.
    virtual void Startup(bool relative) = 0;
    /// Swaps start and end now, before starting: jumps to the given value and tweens back
    /// to the current one. Shapes without a meaningful reverse (shake, jump...) ignore it.
    virtual void From(bool /*relative*/) {}
    /// Writes the value for linear progress `t` and eased progress `e` (both exactly 0 or 1 at
    /// the loop's ends) of loop number `loop` (counted only for incremental loops, else 0).
    virtual void Apply(float t, float e, int loop) = 0;
};

/// Arithmetic on the tweenable value types.
template <class T>
struct TweenMath {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
    static T Lerp(const T& a, const T& b, float e) { return a + (b - a) * e; }
};
template <>
struct TweenMath<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float s) { return static_cast<int>(std::lround(static_cast<double>(a) * s)); }
    static int Lerp(int a, int b, float e) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(e)));
    }
};
template <>
struct TweenMath<Color> {
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float s) { return a * s; }
    static Color Lerp(const Color& a, const Color& b, float e) { return Color::LerpUnclamped(a, b, e); }
};
template <>
struct TweenMath<Quaternion> {
    // Relative means "then turn by": the offset composes after the start rotation.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Sub(const Quaternion& a, const Quaternion& b) { return b.Inverse() * a; }
    static Quaternion Scale(const Quaternion& a, float s) {
        return Quaternion::SlerpUnclamped(Quaternion::Identity(), a, s);
    }
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float e) {
        return Quaternion::SlerpUnclamped(a, b, e);
    }
};

/// A value of type T through a getter and a setter. At e = 1 it writes the end value itself,
/// not start + (end − start) × 1, so the last step leaves no float residue.
template <class T, class Getter, class Setter>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(Getter getter, Setter setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {}

    void Startup(bool relative) override {
        if (fromApplied_) return;
        start_ = getter_();
        end_ = relative ? TweenMath<T>::Add(start_, given_) : given_;
        change_ = TweenMath<T>::Sub(end_, start_);
    }
    void From(bool relative) override {
        const T current = getter_();
        start_ = relative ? TweenMath<T>::Add(current, given_) : given_;
        end_ = current;
        change_ = TweenMath<T>::Sub(end_, start_);
        fromApplied_ = true;
        setter_(start_);
    }
    void Apply(float, float e, int loop) override {
        T base = e == 1.0f ? end_ : e == 0.0f ? start_ : TweenMath<T>::Lerp(start_, end_, e);
        if (loop > 0) base = TweenMath<T>::Add(base, TweenMath<T>::Scale(change_, static_cast<float>(loop)));
        setter_(base);
    }

private:
    Getter getter_;
    Setter setter_;
    T given_;
    T start_{}, end_{}, change_{};
    bool fromApplied_ = false;
};

}  // namespace engine
