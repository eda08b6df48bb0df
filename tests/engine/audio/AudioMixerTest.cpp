/*
 * Checks the mixer's tree of groups, the named parameters that set levels in it, and the loading
 * of both from JSON. A group is created or found by a slash-separated path and from then on known
 * by an integer index, with -1 for none. A parameter ties a name to one group, and a level set
 * through that name in decibels comes out as a linear gain for the group and those beneath it.
 * Each test builds its own mixer, so no levels carry over between them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioMixerTest, GroupsFormATreeUnderMaster) {
    AudioMixer mixer;
    // Only the deepest path is added; the index returned belongs to its last segment.
    const int sfx = mixer.AddGroup("Master/Sound/Ui");
    ASSERT_GE(sfx, 0);
    const int sound = mixer.FindGroup("Master/Sound");
    ASSERT_GE(sound, 0) << "missing groups above are made";
    EXPECT_EQ(mixer.group(sfx)->parent, sound);
    EXPECT_EQ(mixer.group(sfx)->name, "Ui");
    EXPECT_EQ(mixer.group(sound)->parent, mixer.FindGroup("Master"));
    EXPECT_EQ(mixer.AddGroup("Master/Sound"), sound) << "adding twice finds the same group";
    const int music = mixer.AddGroup("Master/Music");
    EXPECT_EQ(mixer.FindGroup("Music"), music) << "a trailing part of the path finds the group";
    EXPECT_EQ(mixer.FindGroup("usic"), -1) << "only whole path segments match";
    EXPECT_EQ(mixer.FindGroup("Master/Nope"), -1);
    EXPECT_EQ(mixer.FindMatchingGroups("Sound"), std::vector<int>{sound});
    // An index outside the range gives null, so callers can test the result instead of the index.
    EXPECT_EQ(mixer.group(99), nullptr);
    EXPECT_EQ(mixer.group(-1), nullptr);

    CapturingLogSink log;
    // Adding needs the full path from Master, so "Music" is refused here although FindGroup
    // accepts it. The trailing and the doubled slash each leave an empty segment.
    for (const char* bad : {"", "Music", "Master/", "Master//Music", "Other/Music"})
        EXPECT_EQ(mixer.AddGroup(bad), -1) << bad;
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST(AudioMixerTest, ExposedParametersSetGroupLevelsInDecibels) {
    AudioMixer mixer;
    const int music = mixer.AddGroup("Master/Music");
    const int sound = mixer.AddGroup("Master/Sound");
    ASSERT_TRUE(mixer.ExposeParameter("Music", "Master/Music"));
    ASSERT_TRUE(mixer.ExposeParameter("Sound", "Master/Sound"));
    ASSERT_TRUE(mixer.ExposeParameter("MasterVolume", "Master"));

    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("Sound", db));
    EXPECT_EQ(db, 0.0f) << "groups start at 0 dB";
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(sound), 1.0f);

    EXPECT_TRUE(mixer.SetFloat("Sound", -80.0f));
    // By the formula 10^(dB/20), -80 dB would still be 0.0001. The exact 0 shows that the bottom
    // of the range counts as silence.
    EXPECT_EQ(mixer.EffectiveGain(sound), 0.0f);
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(music), 1.0f) << "only the parameter's group changes";
    EXPECT_TRUE(mixer.SetFloat("Sound", 0.0f));
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(sound), 1.0f);

    // -6.0206 dB is a gain of 0.5. Music gets 0.5 of its own times 0.5 from Master, while Sound
    // stays at 0 dB and gets only Master's 0.5.
    mixer.SetFloat("MasterVolume", -6.0206f);
    mixer.SetFloat("Music", -6.0206f);
    EXPECT_NEAR(mixer.EffectiveGain(music), 0.25f, 1e-5f) << "gains multiply down the path";
    EXPECT_NEAR(mixer.EffectiveGain(sound), 0.5f, 1e-5f);

    mixer.SetFloat("Music", -200.0f);
    mixer.GetFloat("Music", db);
    EXPECT_EQ(db, -80.0f) << "levels are kept within [-80, 20] dB";

    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume", db));
    CapturingLogSink log;
    EXPECT_FALSE(mixer.ExposeParameter("Music", "Master/Sound")) << "names are unique";
    EXPECT_FALSE(mixer.ExposeParameter("Fx", "Master/Fx"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(AudioMixerTest, LoadsItsSetUpFromJson) {
    AudioMixer mixer;
    mixer.AddGroup("Master/Old");
    // Taken after AddGroup, so the rise checked below comes from Load alone.
    const int before = mixer.structureVersion();
    // The "Sound" parameter names its group by the trailing part of the path, which resolves to
    // Master/Sound.
    const auto setup = nlohmann::json::parse(R"({
        "groups": ["Master/Music", "Master/Sound"],
        "parameters": {"Music": "Master/Music", "Sound": "Sound"}
    })");
    ASSERT_TRUE(mixer.Load(setup, "Sound/Mixer.json"));
    EXPECT_GT(mixer.structureVersion(), before) << "holders of group indices must look again";
    EXPECT_EQ(mixer.FindGroup("Master/Old"), -1) << "the set-up replaces the groups";
    // Master counts too, although the set-up does not list it.
    EXPECT_EQ(mixer.groupCount(), 3);
    EXPECT_TRUE(mixer.SetFloat("Sound", -80.0f));
    EXPECT_EQ(mixer.EffectiveGain(mixer.FindGroup("Master/Sound")), 0.0f);
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(mixer.FindGroup("Master/Music")), 1.0f);
}

TEST(AudioMixerTest, BadSetUpIsReportedAndChangesNothing) {
    // The cases fail at ever later points. The last three have valid groups and go wrong only in
    // the parameters, so a loader that applied the groups as it read them would already have lost
    // "Keep".
    const char* cases[] = {
        R"([])",
        R"({"groups": "Master/Music"})",
        R"({"groups": [3]})",
        R"({"groups": ["Music"]})",
        R"({"groups": ["Master/Music"], "parameters": ["Music"]})",
        R"({"groups": ["Master/Music"], "parameters": {"Music": 1}})",
        R"({"groups": ["Master/Music"], "parameters": {"Sound": "Master/Sound"}})",
    };
    for (const char* text : cases) {
        AudioMixer mixer;
        mixer.AddGroup("Master/Keep");
        mixer.ExposeParameter("Keep", "Master/Keep");
        CapturingLogSink log;
        EXPECT_FALSE(mixer.Load(nlohmann::json::parse(text), "Sound/Bad.json")) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound/Bad.json")) << text;
        float db;
        EXPECT_TRUE(mixer.GetFloat("Keep", db)) << text;
        // Master and Keep.
        EXPECT_EQ(mixer.groupCount(), 2) << text;
    }
}

}  // namespace
}  // namespace engine
