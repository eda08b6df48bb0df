/*
 * Checks that asynchronous loads finish in a later frame's pass and never inside the call that
 * starts them. Tests write content files, start requests, attach callbacks and then step frames by
 * hand. That delay is what makes it possible to set the callback after the request has been
 * returned. Finished requests share the cache with synchronous loads, and errors too are reported
 * only during the pass.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace engine::test {

/// Starts one load from its first Update, as game code does.
class LoadRequester : public Component {
    GP_OBJECT(LoadRequester, Component)
public:
    std::shared_ptr<ResourceRequest> request;
    // -1 stands for not yet, so a missing callback cannot pass for frame 0.
    int64_t requestFrame = -1;
    int64_t doneFrame = -1;
    void Update() override {
        // Update runs every frame; the held request keeps a second load from starting and
        // overwriting the recorded frame.
        if (request) return;
        requestFrame = Time::frameCount;
        request = Resources::LoadAsync<TextAsset>("A");
        // The callback captures this, so the component has to outlive the pending request.
        request->completed = [this](ResourceRequest&) { doneFrame = Time::frameCount; };
    }
};

GP_REGISTER(LoadRequester, "LoadRequester", "Test.LoadRequester") {}

namespace {

class AsyncLoadTest : public ContentTest {};

// Follows one request from pending to done. The checks before the first Frame show that neither
// the file nor the cache has been touched yet.
TEST_F(AsyncLoadTest, CompletesOnALaterFrameAndCallsBackOnce) {
    content.Write("Data/_Index.json", "[]");
    auto request = Resources::LoadAsync<TextAsset>("Data/_Index");
    ASSERT_TRUE(request);
    int calls = 0;
    request->completed = [&](ResourceRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
        EXPECT_TRUE(r.asset());
    };
    EXPECT_FALSE(request->isDone()) << "never inside the call";
    EXPECT_FALSE(request->asset());
    EXPECT_FLOAT_EQ(request->progress(), 0);
    EXPECT_FALSE(Resources::IsCached("TextAsset", "Data/_Index")) << "nothing is read inside the call";
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1);
    ASSERT_TRUE(request->assetAs<TextAsset>());
    EXPECT_EQ(request->assetAs<TextAsset>()->text(), "[]");
    EXPECT_EQ(request->assetAs<TextAsset>(), Resources::Load<TextAsset>("Data/_Index")) << "shares the cache";
    // Two further frames would raise the count above 1 if a finished request were kept and called
    // again.
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
}

// The request is made in the middle of a frame, not between frames as in the other tests. It must
// wait for the next frame even so, which gives a difference of exactly 1.
TEST_F(AsyncLoadTest, ARequestFromUpdateCompletesInTheNextFrame) {
    content.Write("A.txt", "a");
    auto* requester = GameObject::Create("Requester")->AddComponent<LoadRequester>();
    Frame();
    ASSERT_TRUE(requester->request);
    EXPECT_FALSE(requester->request->isDone()) << "not in the frame of the request";
    Frame();
    EXPECT_TRUE(requester->request->isDone());
    EXPECT_EQ(requester->doneFrame, requester->requestFrame + 1);
}

// A missing file and a refused path both end as done with a null asset, so a caller must check the
// asset and not only isDone().
TEST_F(AsyncLoadTest, MissingPathCompletesWithNullAssetAndAnError) {
    CapturingLogSink log;
    bool called = false;
    auto missing = Resources::LoadAsync<Template>("UI/UINowhere");
    auto refused = Resources::LoadAsync("../outside");
    // Becomes true only if the callback runs and finds no asset, so one flag covers both.
    missing->completed = [&](ResourceRequest& r) { called = !r.asset(); };
    // Even the refused path logs nothing until the pass reaches it.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Frame();
    EXPECT_TRUE(called);
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(refused->isDone());
    EXPECT_FALSE(refused->asset());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'UI/UINowhere'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'../outside'"));
}

// Three requests finish in one pass, in the order they were made. The first callback adds a
// request and then throws; neither may disturb the other two, and the exception ends up as a
// logged error.
TEST_F(AsyncLoadTest, RequestsFromCallbacksWaitAFrameAndAFailingCallbackIsIsolated) {
    content.Write("A.txt", "a");
    content.Write("B.txt", "b");
    content.Write("UI/Panel.json", R"({"name": "Panel"})");
    std::vector<std::string> order;
    std::shared_ptr<ResourceRequest> chained;
    auto first = Resources::LoadAsync<TextAsset>("A");
    auto second = Resources::LoadAsync("UI/Panel");
    auto third = Resources::LoadAsync<TextAsset>("B");
    first->completed = [&](ResourceRequest&) {
        order.push_back("A");
        // Asks for the same path as the second request but as another kind. Even if that file has
        // been read in this pass, the new request stays pending.
        chained = Resources::LoadAsync<Template>("UI/Panel");
        throw std::runtime_error("boom");
    };
    // The untyped load of a .json file gives its text, hence "TextAsset" in the expected order.
    second->completed = [&](ResourceRequest& r) { order.push_back(r.asset() ? r.asset()->kind() : "null"); };
    third->completed = [&](ResourceRequest&) { order.push_back("B"); };
    CapturingLogSink log;
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "TextAsset", "B"})) << "in request order, past the throw";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->isDone()) << "a request made during the pass waits for the next frame";
    Frame();
    ASSERT_TRUE(chained->assetAs<Template>());
    GameObject* panel = chained->assetAs<Template>()->Instantiate();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
}

}  // namespace
}  // namespace engine::test
