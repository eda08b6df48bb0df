// A runtime driven at a fixed step, and a float property to tween.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

class TweenTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.1f) {
        realtime_ += dt;
        rt.Step(dt, realtime_);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    /// A tween of `value` to `end`.
    Tween Float(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    Runtime rt;
    double realtime_ = 0;
    float value = 0;
};

}  // namespace engine::test
