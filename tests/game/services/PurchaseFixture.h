// tests/game/services/PurchaseFixture.h
// The purchase manager on its own object, with a small settings asset in a temporary
// content folder, a key-value store in a temporary file, the simulated store scripted by
// the test, and a listener that records every purchase result.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "game/data/IIAPResult.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/services/IAPSendMessage.h"
#include "game/services/IAPTools.h"
#include "sdk/native/NativeMessageQueue.h"
#include "sdk/store/SimulatedStore.h"

namespace game::test {

/// Keeps every call a purchase-result listener gets, one text each ("success Coins").
struct RecordingListener : IIAPResult {
    void OnInit(bool ok, const IAPProductInfoData*) override { calls.push_back(ok ? "init ok" : "init fail"); }
    void OnSuccess(const std::string& key) override { calls.push_back("success " + key); }
    void OnFail(const std::string& key, const std::string& error) override { calls.push_back("fail " + key + " " + error); }
    void OnCancel(const std::string& key) override { calls.push_back("cancel " + key); }
    void OnRestore(const std::vector<std::string>&) override { calls.push_back("restore list"); }
    void OnRestore(const std::string& key, bool tip) override {
        calls.push_back("restore " + key + (tip ? " tip" : ""));
    }
    void OnRestoredTip(const std::string& key) override { calls.push_back("tip " + key); }
    std::vector<std::string> calls;
};

/// Products: "Coins" (consumable), "NoAds" and "Pass" (lasting); prices for the first two only.
inline const char* kPurchaseSettings = R"({"infos": [
    {"key": "Coins", "android": "com.test.coins", "ios": "ios.coins", "isConsumable": true},
    {"key": "NoAds", "android": "com.test.noads", "ios": "ios.noads", "isConsumable": false},
    {"key": "Pass", "android": "com.test.pass", "ios": "ios.pass", "isConsumable": false}]})";

struct PurchaseFixture : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gp-purchase-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path previousContent = engine::Application::contentPath;
    std::unique_ptr<engine::Runtime> rt;
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    RecordingListener listener;
    IAPTools* tools = nullptr;
    double realtime = 0;
    std::vector<std::string> gameCmds;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "content" / "Settings");
        std::ofstream(dir / "content" / "Settings" / "IAPSetting.json") << kPurchaseSettings;
        engine::Resources::SetContentRoot(dir / "content");
        engine::KeyValueStore::OpenMain(dir / "prefs.json");
        store.Reset();
        listener.calls.clear();
        gameCmds.clear();
        store.script.prices = {"0.99", "4.99"};
        store.script.answerDelayMs = 1000;
        sdk::NativeMessageQueue::Clear();
        rt = std::make_unique<engine::Runtime>();
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &PurchaseFixture::OnGameCmd});
    }
    void TearDown() override {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &PurchaseFixture::OnGameCmd});
        rt.reset();
        store.SetSheet(nullptr);
        store.Reset();
        IAPSendMessage::DropInstance();
        engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
        engine::KeyValueStore::CloseMain();
        engine::Resources::SetContentRoot(previousContent);
        std::filesystem::remove_all(dir);
    }
    void OnGameCmd(NotifyEvent& e) { gameCmds.push_back(e.Cmd); }

    /// Makes the purchase manager and runs its first frame (its start).
    void Start() {
        tools = engine::GameObject::Create("IAPTools")->AddComponent<IAPTools>();
        tools->AddListener(&listener);
        Frame();
    }
    /// The app killed and started again: the store read again from its file.
    void Restart() {
        StoreTools::Save();
        rt.reset();
        engine::KeyValueStore::OpenMain(dir / "prefs.json");
        sdk::NativeMessageQueue::Clear();
        store.SetSheet(nullptr);
        rt = std::make_unique<engine::Runtime>();
        listener.calls.clear();
        Start();
    }
    void Frame(double step = 0.1) {
        realtime += step;
        rt->Step(static_cast<float>(step), realtime);
    }
    void Seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.1) Frame();
    }
    static void PostInitLoadOver() { NotifacitionManager::Post(NotifyType::Msg_System, "InitLoadOver"); }
    /// A purchase through the wrapper, as the wait screen starts it, confirmed on the sheet.
    void Buy(const std::string& key, bool confirm = true) {
        tools->CallWrapBuy(tools->GetInfo(key));
        if (confirm && store.IsSheetOpen()) store.PressConfirm();
        Seconds(1.2);
    }
    size_t Count(const std::string& call) const { return std::count(listener.calls.begin(), listener.calls.end(), call); }
};

}  // namespace game::test
