// What a scene designer builds from a template alone: the bus, event-line, delay-chain and
// show/hide components and a group of sound mixers, wired to each other by their content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/SoundMixer.h"
#include "game/framework/SoundMixerGroup.h"

namespace game::template_wired_test {

std::vector<std::string> g_heard;

/// Content-wired calls land here: each notes its text and the time of its frame.
class Probe : public engine::Component {
    GP_OBJECT(Probe, engine::Component)
public:
    void Note(const std::string& what) { g_heard.push_back(what + "@" + std::to_string(engine::Time::time)); }
    bool WantsUpdate() const override { return false; }
};
GP_REGISTER(Probe, "TemplateWiredProbe", "Test.TemplateWired.Probe") {
    t.Method("Note", &Probe::Note);
}

struct TemplateWiredComponentsTest : ::testing::Test {
    engine::Runtime rt;

    TemplateWiredComponentsTest() {
        engine::Time::Reset();
        g_heard.clear();
        NotifacitionManager::getInstance()->ClearObserver();
    }
    ~TemplateWiredComponentsTest() override { NotifacitionManager::getInstance()->ClearObserver(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25);
    }
    static engine::GameObject* Build(const char* text) {
        engine::FieldReadContext ctx("Prefab/Stage.json");
        engine::GameObject* root = engine::ObjectTree::Build(nlohmann::json::parse(text), nullptr, ctx);
        EXPECT_TRUE(ctx.Ok()) << (ctx.Ok() ? "" : ctx.Errors()[0]);
        return root;
    }
};

/// A call of the probe's Note with `what` (the text is the call's argument).
#define NOTE(what) R"({"target": {"ref": "Probe"}, "method": "Note", "argument": ")" what R"("})"

// The line posts "Go" at its start; the trigger hears it and begins the delay chain; the
// line's end shows the auto-hidden panel by message. Message numbers: 5 show, 8 game command.
TEST_F(TemplateWiredComponentsTest, EventLineTriggerDelayChainAndPanelWorkFromTheirContent) {
    engine::GameObject* stage = Build(R"({"name": "Stage", "children": [
        {"name": "Probe", "components": [{"$type": "TemplateWiredProbe"}]},
        {"name": "Line", "components": [{"$type": "NotifyMsgEventLine", "duration": 1, "events": [
            {"name": "go", "progress": 0, "cmd": 8, "SubCmd": "Go", "sender": {"ref": "Line"}},
            {"name": "show", "progress": 1, "cmd": 5, "SubCmd": "Panel",
             "mEvent": {"persistentCalls": [)" NOTE("line end") R"(]}}]}]},
        {"name": "Listener", "components": [{"$type": "NotifyMsgTrigger", "type": 8,
            "startEvent": [)" NOTE("listening") R"(],
            "eventArr": [{"key": "Other", "callback": [)" NOTE("other") R"(]},
                         {"key": "Go", "callback": [)" NOTE("go") R"(,
                             {"target": {"ref": "Chain"}, "component": "TimeLineEvent", "method": "Begin"}]}]}]},
        {"name": "Chain", "components": [{"$type": "TimeLineEvent", "events": [
            {"time": 0.5, "mEvent": [)" NOTE("chain 1") R"(]},
            {"time": 0, "mEvent": [)" NOTE("chain 2") R"(]},
            {"time": 0.25, "mEvent": [)" NOTE("chain 3") R"(]}]}]},
        {"name": "Panel", "components": [{"$type": "NotifyMsgTrigger_SetActive", "autoHide": true,
            "showEvent": [)" NOTE("shown") R"(]}]}]})");
    ASSERT_TRUE(stage);
    engine::GameObject* panel = engine::ObjectTree::Resolve(stage, "Panel");
    ASSERT_TRUE(panel);

    Frames(5);
    // The listener starts before the line's first frame posts; chain 2 follows chain 1 at once;
    // delayed calls run after the frame's updates, so chain 3 comes after the line's end.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"listening@0.250000", "go@0.250000", "chain 1@0.750000",
                                                 "chain 2@0.750000", "line end@1.000000", "shown@1.000000",
                                                 "chain 3@1.000000"}));
    EXPECT_TRUE(panel->activeSelf());
}

// Two mixers of one layer each under a group: from content alone the group hears only its
// first mixer, and a call wired to Select moves that to the second.
TEST_F(TemplateWiredComponentsTest, MixerGroupHearsTheSelectedMixerOfItsContent) {
    engine::GameObject* stage = Build(R"({"name": "Stage", "components": [
        {"$type": "SoundMixerGroup", "mixers": [{"ref": "Calm"}, {"ref": "Busy"}]}], "children": [
        {"name": "Calm", "components": [{"$type": "SoundMixer", "groupNode": [{"lerp": {"ref": "Calm/Layer"}}]}],
         "children": [{"name": "Layer", "components": [
            {"$type": "AudioSource", "clip": "Sound/ui_win", "loop": true, "playOnAwake": false},
            {"$type": "SoundMixerNode", "baseVolume": 0.5}]}]},
        {"name": "Busy", "components": [{"$type": "SoundMixer", "groupNode": [{"lerp": {"ref": "Busy/Layer"}}]}],
         "children": [{"name": "Layer", "components": [
            {"$type": "AudioSource", "clip": "Sound/ui_win", "loop": true, "playOnAwake": false},
            {"$type": "SoundMixerNode", "baseVolume": 0.5}]}]}]})");
    ASSERT_TRUE(stage);
    auto* group = stage->GetComponent<SoundMixerGroup>();
    ASSERT_TRUE(group);
    auto source = [&](const char* path) {
        return engine::ObjectTree::Resolve(stage, path)->GetComponent<engine::AudioSource>();
    };
    Frames(1);
    // Each node took the source of its own object and its mixer from the mixer's set-up.
    auto* calm = engine::ObjectTree::Resolve(stage, "Calm")->GetComponent<SoundMixer>();
    ASSERT_EQ(calm->Length(), 1);
    ASSERT_TRUE((*calm)[0]);
    EXPECT_EQ((*calm)[0]->player.get(), source("Calm/Layer"));
    EXPECT_EQ((*calm)[0]->mixer.get(), calm);
    EXPECT_FALSE(source("Calm/Layer")->mute);
    EXPECT_TRUE(source("Busy/Layer")->mute);

    engine::PersistentCall select;
    select.target = engine::Ref<engine::GameObject>(stage);
    select.method = "Select";
    select.argument = 1;
    EXPECT_TRUE(select.Invoke());
    EXPECT_TRUE(source("Calm/Layer")->mute);
    EXPECT_FALSE(source("Busy/Layer")->mute);
    EXPECT_EQ(group->SelectId, 1);
}

#undef NOTE

}  // namespace game::template_wired_test
