// tests/e2e/GameBoot.h
// The game booted headless in-process on a data folder of its own, as the executable boots
// it, with helpers to reach the "Game" scene's board and flow.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/AppBoot.h"
#include "app/ConsentAnswer.h"
#include "game/services/SDKGlobalData.h"
#include "app/AppOptions.h"
#include "app/LobbyAnswers.h"
#include "app/TapButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/core/Application.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/gameplay/GameController.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameManager.h"
#include "game/meta/MainMenu.h"
#include "game/meta/UILoading.h"
#include "sdk/ads/SimulatedAdNetwork.h"

namespace gridpark::e2e {

namespace fs = std::filesystem;

inline fs::path TempFolder(const std::string& what) {
    fs::path path = fs::temp_directory_path() /
                    ("gp-e2e-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + what);
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

/// A copy of the shipped content in a folder of the test's own, to change before a boot.
inline fs::path CopyShippedContent(const std::string& what = "content") {
    const fs::path content = TempFolder(what);
    fs::copy(GRIDPARK_CONTENT_DIR, content, fs::copy_options::recursive);
    return content;
}

/// Replaces the first `from` in the file by `to`; a failure when the file lacks it.
inline void ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// One run of the game; Stop() ends it so that the same data folder can boot again. With a
/// screenshot path in the options it renders as `--headless --screenshot` does, through a
/// window-less OpenGL context of the options' size, so tests can read the pixels.
class GameBoot {
public:
    explicit GameBoot(AppOptions options) : options_(std::move(options)) {}
    ~GameBoot() { Stop(); }

    /// False (with a gtest failure) when the boot could not start. The boot starts as a new
    /// process does: the game's state of an earlier run in this process is forgotten.
    bool Start() {
        ForgetProcessState();
        runtime_ = std::make_unique<engine::Runtime>();
        options_.headless = true;
        if (!PrepareApplication(options_)) return false;
        platform_ = MakePlatform(options_);
        engine::PlatformConfig config;
        config.headless = true;
        config.width = options_.width;
        config.height = options_.height;
        // With a screenshot asked for, frames render through a window-less OpenGL context.
        config.offscreen = !options_.screenshot.empty();
        if (!platform_->Init(config)) return false;
        if (!LoadLaunchScene()) return false;
        if (answerConsent) AnswerConsent();
        return true;
    }
    /// Taps Yes on the consent dialog when it asks within the first frames, as a player at
    /// a first start does (a later start asks nothing).
    void AnswerConsent() {
        game::SDKGlobalData* consent = game::SDKGlobalData::instance.get();
        if (!consent || consent->IsAleadyAgree()) return;  // nothing to ask: no frame run here
        if (!RunUntil([] { return gridpark::ConsentAsked(); }, 5)) return;
        if (const TapResult tap = gridpark::TapConsentYes(); !tap) {
            ADD_FAILURE() << "the consent dialog could not be answered: " << tap.error;
            return;
        }
        RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        Frame();
    }
    /// Start() answers the consent dialog with Yes; tests of the dialog itself turn it off.
    bool answerConsent = true;
    /// The player quits the game, as the executable's frame loop ends it (what the app does
    /// on quit runs); Stop() afterwards. Stop() alone is a kill.
    void Quit() {
        if (runtime_) runtime_->SendQuit();
    }
    void Stop() {
        if (platform_) platform_->Shutdown();
        if (!options_.screenshot.empty()) engine::ScreenCapture::KeepLastFrame(false);
        platform_.reset();
        runtime_.reset();
    }
    void Frame() {
        platform_->PumpEvents(*runtime_);
        runtime_->Step(platform_->NextDelta(), platform_->Realtime());
    }
    /// Shows the frame just drawn, as the frame loop does after each step.
    void Present() { platform_->Present(); }
    template <class F>
    bool RunUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    /// Presses a control of the open windows by its path ("Bg/Btn_Start_Ad") as a finger does:
    /// waits, up to `maxFrames`, until it can be tapped (its window open, the touch cover
    /// released), taps its centre and runs the frames of the tap. False, with a failure that
    /// names the path and why, when it never could be tapped.
    bool TapButton(std::string_view path, int maxFrames = 180) {
        TapResult tap;
        for (int i = 0; i <= maxFrames; ++i) {
            if (engine::ScriptedInput::Get().idle() && (tap = gridpark::TapButton(path))) break;
            Frame();
        }
        if (!tap) {
            ADD_FAILURE() << "TapButton(\"" << path << "\"): " << tap.error;
            return false;
        }
        RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        Frame();  // the release and the click land in this frame
        return true;
    }

    /// Presses a control of the lobby by its name ("Btn_Play") as a finger does, once the lobby
    /// takes clicks (its entrance over, a win-streak window that opened by itself closed by
    /// its buttons) and the control can be tapped. False, with a failure
    /// naming it and why, when it never could be.
    bool TapLobby(std::string_view name, int maxFrames = 600) {
        TapResult tap;
        tap.error = "the lobby is not shown";
        for (int i = 0; i <= maxFrames; ++i) {
            game::MainMenu* lobby = Lobby();
            // What opens by itself over the lobby (a win-streak box) is closed by its buttons first.
            if (lobby && lobby->CanClickBtn && gridpark::AnswerStreakWindows(*lobby).standing) {
                tap.error = "a win-streak window stands over the lobby";
                Frame();
                continue;
            }
            engine::Transform* control = lobby ? lobby->transform()->FindDeep(name) : nullptr;
            if (lobby && lobby->Active() && lobby->CanClickBtn && control && engine::ScriptedInput::Get().idle() &&
                (tap = gridpark::TapObject(control->gameObject(), name)))
                break;
            if (lobby && !lobby->CanClickBtn) tap.error = "the lobby takes no clicks";
            Frame();
        }
        if (!tap) {
            ADD_FAILURE() << "TapLobby(\"" << name << "\"): " << tap.error;
            return false;
        }
        RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        Frame();
        return true;
    }
    /// Starts the level that waits behind the lobby by a tap on its play button and runs until
    /// the board shows; true at once when the board shows without the lobby (the tutorial).
    bool PlayFromLobby(int maxFrames = 600) {
        game::MainMenu* lobby = Lobby();
        if (!lobby || !lobby->Active()) return true;
        if (!TapLobby("Btn_Play", maxFrames)) return false;
        const bool shown = RunUntil([] { return Lobby() && !Lobby()->Active(); }, 120);
        if (!shown) ADD_FAILURE() << "the board never showed after the tap on Btn_Play";
        return shown;
    }

    /// Writes the last rendered frame as PNG (the run must have a screenshot path).
    bool Screenshot(const fs::path& file) const { return engine::ScreenCapture::WriteLastFrame(file); }
    /// The RGBA pixel of the last rendered frame at (x, y), y up from the bottom as the
    /// screen's points are; {0,0,0,0} outside it or without a frame.
    static std::array<int, 4> Pixel(int x, int y) {
        int w = 0, h = 0;
        const auto& rgba = engine::ScreenCapture::LastFramePixels(w, h);
        if (x < 0 || y < 0 || x >= w || y >= h || rgba.empty()) return {0, 0, 0, 0};
        const size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    static std::string ActiveScene() {
        engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
        return scene ? scene->name() : std::string();
    }
    /// A component on the "Game" scene's level root, by the path below that root.
    template <class T>
    static T* Find(std::string_view path) {
        engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
        if (!scene || scene->name() != "Game") return nullptr;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == "Level")
                if (engine::GameObject* go = engine::ObjectTree::Resolve(root, path)) return go->GetComponent<T>();
        return nullptr;
    }
    static game::GameManager* Board() { return Find<game::GameManager>("Board"); }
    static game::GameController* Controller() { return Find<game::GameController>("Controller"); }
    /// The lobby of the "Game" scene, null before it stands.
    static game::MainMenu* Lobby() {
        game::GameManager* board = Board();
        return board ? dynamic_cast<game::MainMenu*>(board->MainMenuUI.get()) : nullptr;
    }
    /// The lobby stands and takes taps (its entrance is over).
    static bool LobbyTakesTaps() { return Lobby() && Lobby()->Active() && Lobby()->CanClickBtn; }
    /// The lobby takes taps and no window (loading, dialog, pop-up) stands over it.
    static bool LobbyClear() { return LobbyTakesTaps() && game::UIManager::instance->uiList.empty(); }
    /// True while the start-up loading window covers the screen (and takes every tap).
    static bool LoadingOpen() {
        if (!game::UIManager::instance) return false;
        for (const auto& window : game::UIManager::instance->uiList)
            if (dynamic_cast<game::UILoading*>(window.get())) return true;
        return false;
    }

private:
    static void ForgetProcessState() {
        engine::Application::quitRequested = false;
        game::GlobalSetting::PlayerSetting = nullptr;
        game::GlobalSetting::I.reset();
        game::LevelSetting::I.reset();
        game::GameDefine::ResetToStart();
        // The ad network of the process: a run of its own initialises it and loads its ads.
        if (auto* ads = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current())) ads->Reset();
    }

    AppOptions options_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Platform> platform_;
};

}  // namespace gridpark::e2e
