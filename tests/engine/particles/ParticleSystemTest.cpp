/*
 * Drives particle systems through a Runtime in fixed steps of 0.125 s and compares particle counts
 * and particle state with values worked out by hand. The fixture owns the Runtime and offers
 * helpers that create a system with a rate and a lifetime, advance frames and record the count
 * after each one. Tests set the remaining fields before the first frame, because the system starts
 * playing as soon as it is added. Others call Emit directly and read the particle array, and the
 * last one builds its system from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace engine::test {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so emission counts come out exact

class ParticleSystemTest : public ::testing::Test {
protected:
    // The fields are set after the component has begun to play, which works because nothing is
    // emitted until a frame runs. The fixed seed keeps random draws repeatable.
    ParticleSystem* MakeSystem(float rate, float lifetime) {
        auto* go = GameObject::Create("Fx");
        auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
        ps->rateOverTime = rate;
        ps->startLifetime = lifetime;
        ps->randomSeed = 7;
        return ps;
    }
    void Frames(int n) {
        // The second argument is an absolute clock reading, so it is built from the current one
        // and advances by the same amount as the frame.
        for (int i = 0; i < n; ++i) rt.Step(kFrame, Time::realtimeSinceStartup + kFrame);
    }
    /// The particle count after each of n frames.
    std::vector<int> Counts(const ParticleSystem* ps, int n) {
        std::vector<int> counts;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            counts.push_back(ps->particleCount());
        }
        return counts;
    }
    // GoogleTest builds a new fixture for each test, so every test starts with its own runtime.
    Runtime rt;
};

TEST_F(ParticleSystemTest, RateFillsUpToLifetimeTimesRate) {
    ParticleSystem* ps = MakeSystem(8, 1.0f);  // one particle a frame, each living eight frames
    // 8 a second * 0.125 s is one birth a frame. From the ninth frame on, one particle dies for
    // each one born, which holds the count at 8.
    EXPECT_EQ(Counts(ps, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}));
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeInEveryCycle) {
    // With no steady rate and a lifetime far beyond the test, only bursts change the count and it
    // can only grow.
    ParticleSystem* ps = MakeSystem(0, 100.0f);
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 5}, {0.5f, 3}};
    // Frame n reaches n / 8 s: the 0.5 s burst lands in frame 4, the next cycle's 0 s burst in frame 8.
    EXPECT_EQ(Counts(ps, 12), (std::vector<int>{5, 5, 5, 8, 8, 8, 8, 13, 13, 13, 13, 16}));
}

TEST_F(ParticleSystemTest, OneShotSystemStopsEmittingAndEndsWhenTheLastParticleDies) {
    ParticleSystem* ps = MakeSystem(8, 0.5f);
    ps->looping = false;
    ps->duration = 1.0f;
    // Emission lasts 8 frames and a particle lives 4, so the count levels off at 4 and then falls
    // by one a frame, reaching 0 in frame 12.
    EXPECT_EQ(Counts(ps, 12), (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(ps->isEmitting());
    // isPlaying stays true while particles are alive, so it turns false only now that the count is
    // 0, later than isEmitting.
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieClearRemovesThemPlayStartsAgain) {
    ParticleSystem* ps = MakeSystem(8, 0.5f);
    Frames(6);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying()) << "live particles play out";
    EXPECT_EQ(Counts(ps, 4), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    Frames(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_FLOAT_EQ(ps->time(), 3 * kFrame) << "a new cycle";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting()) << "clearing does not stop emission";
    // Passing true also removes the live particles, so the system is no longer playing at once,
    // with no frame in between.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionWithoutGrowingTheArray) {
    ParticleSystem* ps = MakeSystem(0, 100.0f);
    ps->maxParticles = 10;
    // The burst asks for 25 but only 10 fit, and a direct Emit obeys the same cap.
    ps->bursts = {{0.0f, 25}};
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 10);

    ParticleSystem* steady = MakeSystem(8, 1.0f);
    // Ten frames go past the eight needed to fill up, so births and deaths already balance when
    // the pointer is taken. A reallocation in the next 20 frames would most likely move the data.
    Frames(10);
    const Particle* storage = steady->particles().data();
    Frames(20);
    EXPECT_EQ(steady->particles().data(), storage) << "steady state reuses the array";
}

TEST_F(ParticleSystemTest, ScaledOrUnscaledTime) {
    ParticleSystem* scaled = MakeSystem(8, 100.0f);
    ParticleSystem* unscaled = MakeSystem(8, 100.0f);
    unscaled->useUnscaledTime = true;
    Time::timeScale = 0.0f;
    Frames(4);
    // timeScale is static and not part of the fixture, so it is put back here rather than left at
    // 0 for later tests.
    Time::timeScale = 1.0f;
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 4);
}

TEST_F(ParticleSystemTest, SpeedGravityColourAndSizeOverLifetime) {
    ParticleSystem* ps = MakeSystem(0, 1.0f);
    ps->shape.type = ParticleShapeType::Point;
    ps->startSpeed = 2.0f;
    ps->startSize = 4.0f;
    ps->gravityModifier = 1.0f;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->transform()->set_position({1, 0, 0});
    ps->startColor.color = Color(1, 0, 0, 1);
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.keys = {{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    // The particle has to be born before the emitter moves on, or its x would not show that world
    // space keeps it at 1.
    ps->Emit(1);
    ps->transform()->set_position({5, 0, 0});  // world particles stay where they were born
    // Four frames are 0.5 s, half of the lifetime, so both curves are read at their midpoint:
    // alpha 0.5 and size 4 * 0.5 = 2.
    Frames(4);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.position.z, 1.0f, 1e-5f) << "2 units a second along +z for half a second";
    // The fall is only bounded because its exact value depends on the integration order: about
    // 0.92 if position is updated before velocity, 1.53 if after.
    EXPECT_LT(p.position.y, -0.9f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p.color.g, 0.0f) << "the gradient multiplies the start colour";
    EXPECT_NEAR(p.size, 2.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesWithinTheirVolume) {
    ParticleSystem* ps = MakeSystem(0, 100.0f);
    ps->startSpeed = 1.0f;
    ps->shape = {ParticleShapeType::Sphere, 2.0f, 0.0f};
    ps->Emit(50);
    ps->shape = {ParticleShapeType::Cone, 0.5f, 30.0f};
    ps->Emit(50);
    ASSERT_EQ(ps->particleCount(), 100);
    // No frame has run, so particles are still as they were born, and the first 50 entries come
    // from the sphere because Emit appends.
    for (int i = 0; i < 50; ++i) {
        const Particle& p = ps->particles()[i];
        EXPECT_LE(p.position.Magnitude(), 2.0f + 1e-5f);
        EXPECT_NEAR(p.velocity.Magnitude(), 1.0f, 1e-4f);
    }
    for (int i = 50; i < 100; ++i) {
        const Particle& p = ps->particles()[i];
        EXPECT_FLOAT_EQ(p.position.z, 0.0f);
        EXPECT_LE(Vector2(p.position.x, p.position.y).Magnitude(), 0.5f + 1e-5f);
        // The cone's 30 degrees are measured from its axis, not across the whole opening.
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::Forward()), 30.0f + 1e-3f);
    }
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysOnAwake) {
    ParticleSystem* ps = MakeSystem(8, 1.0f);
    Frames(4);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(2);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isEmitting());
    // Counting starts at 1 again, so neither the earlier particles nor the frames spent inactive
    // carry over.
    EXPECT_EQ(Counts(ps, 2), (std::vector<int>{1, 2}));
}

TEST_F(ParticleSystemTest, ReadFromATemplate) {
    // In nlohmann initialiser lists, pairs that start with a string form an object, so the extra
    // braces make arrays holding one object. {1, 2} stays an array and is read as a range from
    // minimum to maximum.
    nlohmann::json node = {{"name", "Fx_Smoke"},
                           {"components",
                            {{{"$type", "ParticleSystem"},
                              {"looping", false},
                              {"duration", 0.5},
                              {"rateOverTime", 0},
                              {"startLifetime", {1, 2}},
                              {"startSize", {0.5, 1}},
                              {"startColor", {{"mode", 1}, {"colorMin", "#FF0000"}, {"colorMax", "#0000FF"}}},
                              {"bursts", {{{"time", 0}, {"count", 12}}}},
                              {"shape", {{"type", 1}, {"radius", 0.3}}}}}}};
    FieldReadContext ctx("Effect/Fx_Smoke.json");
    GameObject* fx = ObjectTree::Build(node, nullptr, ctx);
    ASSERT_TRUE(fx);
    // Errors().front() is evaluated only if the assertion fails, so an empty error list is never
    // accessed.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors().front();
    Frames(1);
    auto* ps = fx->GetComponent<ParticleSystem>();
    ASSERT_EQ(ps->particleCount(), 12);
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 2.0f);
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.0f);
        EXPECT_FLOAT_EQ(p.color.g, 0.0f);
        // One random factor blends red into blue, so the two channels add up to 1. Separate draws
        // for each channel would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
    }
    // Together with the first frame this makes 2.625 s, beyond the longest lifetime of 2 s.
    Frames(20);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace engine::test
