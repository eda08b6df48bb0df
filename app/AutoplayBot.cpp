// app/AutoplayBot.cpp
#include "app/AutoplayBot.h"

#include "app/ConsentAnswer.h"
#include "app/LevelPlan.h"
#include "app/LobbyAnswers.h"
#include "app/TapButton.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/data/LevelSetting.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameManager.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/PropManager.h"
#include "game/gameplay/UIPropButton.h"
#include "game/meta/MainMenu.h"
#include "game/gameplay/StringDefine.h"
#include "game/services/SimulatedAdView.h"
#include "game/services/SimulatedStoreView.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/store/SimulatedStore.h"

namespace gridpark {

GP_REGISTER(AutoplayBot, "AutoplayBot", "App.AutoplayBot") {}

namespace {

/// A component of the "Game" scene's level root, by its path below that root.
template <class T>
T* FindInGame(std::string_view path) {
    engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
    if (!scene || scene->name() != "Game") return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (root->name() == "Level")
            if (engine::GameObject* go = engine::ObjectTree::Resolve(root, path))
                return go->GetComponent<T>();
    return nullptr;
}

bool AnyMoving(const game::GameManager& board) {
    for (const auto& a : board.MoveAgents)
        if (a && a->status == 1) return true;
    return false;
}

void TapCell(const game::GameManager& board, game::Vector2Int cell) {
    const engine::Vector3 p = board.camera->WorldToScreenPoint(board.CalcPosWorld(cell));
    engine::ScriptedInput::Get().Tap({p.x, p.y});
}

constexpr const char* kVideoButton = "Panel/MoneyMuti/Btn_MutiReward";

/// The open window of a type, or null.
game::UIRoot* OpenWindow(std::string_view type) {
    game::UIManager* ui = game::UIManager::instance.get();
    if (!ui) return nullptr;
    for (const auto& w : ui->uiList)
        if (w && w->GetType().name == type) return w.get();
    return nullptr;
}

/// The shop's close button, inside its window.
constexpr const char* kShopClose = "Bg/Btn_Close";

std::string Cell(game::Vector2Int p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

/// The level was lost to its countdown.
bool TimedOut(const game::GameController& flow) {
    return flow.status == game::GameController::kStatusFailed && flow.reason == game::StringDefine::GameOver_TimeOut;
}

const char* StatusName(int status) {
    switch (status) {
        case game::GameController::kStatusPlaying:
            return "playing";
        case game::GameController::kStatusWon:
            return "won";
        case game::GameController::kStatusFailed:
            return "failed";
        default:
            return "idle";
    }
}

}  // namespace

AutoplayBot* AutoplayBot::Create(int levels, std::FILE* out) {
    engine::GameObject* go = engine::GameObject::Create("AutoplayBot");
    engine::DontDestroyOnLoad(go);
    auto* bot = go->AddComponent<AutoplayBot>();
    bot->levels = levels;
    bot->out = out;
    return bot;
}

AutoplayBot::~AutoplayBot() = default;

void AutoplayBot::Update() {
    if (played >= levels || failed) return;
    if (AnswerConsent()) return;
    if (CancelStoreSheet()) return;
    game::GameController* flow = FindInGame<game::GameController>("Controller");
    game::GameManager* board = FindInGame<game::GameManager>("Board");
    // An ad on screen first, then a shop over the level: each is answered before anything else.
    const bool busy = AnswerAd() || CloseShop();
    if (phase_ == Phase::WaitBoard) {
        if (!busy && flow && board && !flow->LevelLock && board->levelData && board->camera) {
            // Outside the tutorial a level waits behind the lobby until its play button is tapped.
            if (auto* lobby = dynamic_cast<game::MainMenu*>(board->MainMenuUI.get()); lobby && lobby->Active()) {
                AnswerLobby(*lobby);
                return;
            }
            BeginLevel(*flow, *board);
        }
        return;
    }
    ++frames_;
    idle_ += engine::Time::deltaTime;
    if (frames_ > kLevelFrameBudget || !flow || !board) {
        std::fprintf(out, "level %d did not end within %d frames%s%s\n", levelId_, kLevelFrameBudget,
                     tapError_.empty() ? "" : "; last tap: ", tapError_.c_str());
        Finish(false);
        return;
    }
    if (idle_ >= kIdleSeconds) {
        std::fprintf(out, "level %d: no input accepted for %.0f s of game time (%s, move %d of %d)%s%s\n",
                     levelId_, kIdleSeconds,
                     phase_ == Phase::Result ? "waiting for the result window" : "playing",
                     plan_ ? plan_->Played() + 1 : 0, plan_ ? plan_->Length() : 0,
                     tapError_.empty() ? "" : "; last tap: ", tapError_.c_str());
        Finish(false);
        return;
    }
    if (busy) return;
    if (phase_ == Phase::Play) PlayStep(*flow, *board);
    if (phase_ == Phase::Result && resultSeen_) AnswerResult();
}

bool AutoplayBot::AnswerConsent() {
    if (!ConsentAsked()) return false;
    if (!engine::ScriptedInput::Get().idle()) return true;  // the tap is on its way
    if (consentWait_ > 0) {  // the click lands a frame after the release
        --consentWait_;
        return true;
    }
    if (TapResult tap = TapConsentYes()) {
        std::fprintf(out, "consent: tapped Yes on the privacy dialog\n");
        consentWait_ = 10;
    } else {
        tapError_ = tap.error;
    }
    return true;
}

bool AutoplayBot::CloseShop() {
    game::UIRoot* shop = OpenWindow("UIShop");
    if (!shop) return false;
    // One tap at a time; while the shop still opens or already closes, its cover takes the
    // tap and the next frame tries again.
    if (!engine::ScriptedInput::Get().idle()) return true;
    engine::GameObject* close = engine::ObjectTree::Resolve(shop->gameObject(), kShopClose);
    const TapResult tap = close ? TapObject(close, "UIShop/Bg/Btn_Close")
                                : TapResult{false, "UIShop has no Bg/Btn_Close", {}};
    tapError_ = tap ? std::string() : tap.error;
    if (tap) Accepted();
    return true;
}

bool AutoplayBot::CancelStoreSheet() {
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    if (!store.IsSheetOpen()) return false;
    // The bot buys nothing: a store sheet is answered with its cancel button, as a finger would.
    auto* view = dynamic_cast<game::SimulatedStoreView*>(store.sheet());
    if (!view || !view->cancelButton() || !engine::ScriptedInput::Get().idle()) return true;
    TapResult tap = TapObject(view->cancelButton()->gameObject(), "SimulatedStore/Sheet/Btn_Cancel");
    tapError_ = tap ? std::string() : tap.error;
    return true;
}

bool AutoplayBot::Press(std::string_view path) {
    if (!engine::ScriptedInput::Get().idle()) {
        tapError_ = std::string(path) + " waits for the taps before it";
        return false;
    }
    TapResult tap = TapButton(path);
    tapError_ = tap ? std::string() : tap.error;
    return tap.ok;
}

void AutoplayBot::AnswerLobby(game::MainMenu& lobby) {
    lobbyWait_ += engine::Time::deltaTime;
    if (lobbyWait_ >= kIdleSeconds) {
        std::fprintf(out, "the lobby took no tap on Btn_Play for %.0f s of game time%s%s\n", kIdleSeconds,
                     tapError_.empty() ? "" : "; last tap: ", tapError_.c_str());
        Finish(false);
        return;
    }
    // Its buttons take clicks once its entrance is over; until then a tap would be dropped.
    if (!lobby.CanClickBtn || !engine::ScriptedInput::Get().idle()) return;
    // Without energy the play button opened the pop-up: its video pays one point.
    if (const StreakAnswer power = AnswerPowerPopUp(powerVideoTapped_); power.standing) {
        playTapped_ = false;  // the pop-up took the tap: play again once it is gone
        if (!power.tapped.empty()) {
            lobbyWait_ = 0;
            started_ += (started_.empty() ? "tapped " : ", ") + power.tapped;
        } else if (!power.error.empty()) {
            tapError_ = power.error;
        }
        return;
    }
    // A win-streak window or box reward that opened by itself is closed by its button first.
    if (const StreakAnswer streak = AnswerStreakWindows(lobby); streak.standing) {
        if (!streak.tapped.empty()) {
            lobbyWait_ = 0;
            started_ += (started_.empty() ? "tapped " : ", ") + streak.tapped;
        } else if (!streak.error.empty()) {
            tapError_ = streak.error;
        }
        return;
    }
    // With hammers enough for a building, the city comes first.
    std::string said, error;
    if (city_.Step(lobby, said, error)) {
        if (!said.empty()) {
            lobbyWait_ = 0;
            started_ += (started_.empty() ? "tapped " : ", ") + said;
        }
        if (!error.empty()) tapError_ = error;
        return;
    }
    engine::Transform* play = lobby.transform()->FindDeep("Btn_Play");
    if (!play || playTapped_) return;
    const TapResult tap = TapObject(play->gameObject(), "MainMenu/Btn_Play");
    tapError_ = tap ? std::string() : tap.error;
    if (tap) {
        playTapped_ = true;
        lobbyWait_ = 0;
        started_ += (started_.empty() ? "tapped " : ", ") + std::string("Btn_Play");
    }
}

void AutoplayBot::BeginLevel(game::GameController& flow, game::GameManager& board) {
    flow_ = &flow;
    playTapped_ = false;
    city_.Reset();
    lobbyWait_ = 0;
    levelId_ = game::LevelSetting::GetInstance()->GetLevelId(game::LevelSetting::GetInstance()->type);
    frames_ = 0;
    idle_ = 0;
    step_ = Step::TapCar;
    resultSeen_ = false;
    answer_ = Answer::Window;
    answering_ = nullptr;
    tapped_.clear();
    tapError_.clear();
    movesBefore_ = 0;
    droneNote_.clear();
    window_.clear();
    reason_.clear();
    flow.OnResultWindow = [this](std::string_view window, const std::string& reason) {
        window_ = window;
        reason_ = reason;
        resultSeen_ = true;
    };
    const game::LevelJsonData& level = *board.levelData;
    plan_ = std::make_unique<LevelPlan>(level);
    if (!plan_->error().empty()) {
        std::fprintf(out, "level %d has no plan: %s\n", levelId_, plan_->error().c_str());
        Finish(false);
        return;
    }
    // The cars as the record lists them, found on the board by their start cells.
    agentOfCar_.assign(level.people.size(), -1);
    for (size_t c = 0; c < level.people.size(); ++c)
        for (size_t a = 0; a < board.MoveAgents.size(); ++a)
            if (const auto* agent = board.MoveAgents[a].get();
                agent && agent->InitPos == level.people[c].initialPos)
                agentOfCar_[c] = static_cast<int>(a);
    phase_ = Phase::Play;
}

void AutoplayBot::PlayStep(game::GameController& flow, game::GameManager& board) {
    // The countdown ran out, a loss the rules model does not know: answer its fail window.
    if (TimedOut(flow)) {
        phase_ = Phase::Result;
        return;
    }
    // One tap at a time: each goes through before the next is judged.
    if (!engine::ScriptedInput::Get().idle()) return;
    if (step_ == Step::DroneButton || step_ == Step::DroneCar || step_ == Step::DroneFly) {
        DroneStep(board);
        return;
    }
    switch (step_) {
        case Step::TapCar: {
            if (board.isSelect()) {  // a selection the plan did not make: let go of it first
                TapCell(board, board.SelectPos);
                return;
            }
            move_ = plan_->Played() + 1;
            car_ = plan_->Finished() ? -1 : plan_->NextCar();
            if (car_ >= 0) from_ = plan_->NextFrom(), to_ = plan_->NextTo();
            if (const PlayView seen = ReadBoard(board, agentOfCar_); !(seen == plan_->View())) {
                Diverged(board, "the board differs from the rules model before the move");
                return;
            }
            if (plan_->Finished()) {
                if (flow.status != game::GameController::kStatusWon) {
                    Diverged(board, std::string("the plan is played out but the level is ") +
                                        StatusName(flow.status));
                    return;
                }
                phase_ = Phase::Result;
                return;
            }
            if (WantsDrone(board)) {
                step_ = Step::DroneButton;
                return;
            }
            TapCell(board, from_);
            step_ = Step::Select;
            return;
        }
        case Step::Select:
            if (!board.isSelect() || !(board.SelectPos == from_)) {
                // The tap did not reach the board (a window above it, touch switched off):
                // try again; the idle limit ends a wait that never ends.
                step_ = Step::TapCar;
                return;
            }
            Accepted();
            TapCell(board, to_);
            step_ = Step::Drive;
            return;
        case Step::Drive:
            if (AnyMoving(board)) {
                Accepted();
                return;
            }
            CheckMove(flow, board);
            return;
        default:
            return;
    }
}

namespace {
constexpr std::string_view kDroneButton = "GameUI/HUD/PropUI/Prop_UAV";
}

bool AutoplayBot::WantsDrone(const game::GameManager& board) {
    if (droneUsed_ || !plan_ || plan_->Played() < 1 || plan_->Length() - plan_->Played() < 2) return false;
    const game::LevelJsonData& level = *board.levelData;
    if (!level.bombs.empty() || !level.obstacles.empty() || !board.GameUI || !board.GameUI->Active()) return false;
    if (!board.propManager || !game::GlobalSetting::PlayerSetting ||
        game::GlobalSetting::PlayerSetting->GetPropCount(game::PropItemID::Prop_UAV) < 1)
        return false;
    if (!FindInGame<game::UIPropButton>(kDroneButton)) return false;
    // A car away from home, and another one: the flight alone never ends the level.
    int away = 0;
    droneCar_ = -1;
    for (size_t c = 0; c < agentOfCar_.size(); ++c) {
        const int a = agentOfCar_[c];
        const auto* car = a >= 0 ? board.MoveAgents[static_cast<size_t>(a)].get() : nullptr;
        if (!car || car->isArrive()) continue;
        ++away;
        if (droneCar_ < 0) droneCar_ = static_cast<int>(c);
    }
    return away >= 2;
}

void AutoplayBot::DroneStep(game::GameManager& board) {
    const int a = droneCar_ >= 0 ? agentOfCar_[static_cast<size_t>(droneCar_)] : -1;
    const game::PoolNode_MoveAgent* car = a >= 0 ? board.MoveAgents[static_cast<size_t>(a)].get() : nullptr;
    if (!car) {
        droneUsed_ = true;
        step_ = Step::TapCar;
        return;
    }
    switch (step_) {
        case Step::DroneButton: {
            game::UIPropButton* button = FindInGame<game::UIPropButton>(kDroneButton);
            TapResult tap = button ? TapObject(button->gameObject(), kDroneButton)
                                   : TapResult{false, std::string(kDroneButton) + " is gone", {}};
            tapError_ = tap ? std::string() : tap.error;
            if (tap) {
                step_ = Step::DroneCar;
                droneWait_ = 0;
            }
            return;
        }
        case Step::DroneCar:
            if (!board.IsPropUsing) {
                // The click lands a frame or two after the press; one that does not arm it
                // (no stock, an ad, a window) leaves the bot playing on without the drone.
                if (++droneWait_ < kDroneArmFrames) return;
                droneUsed_ = true;
                step_ = Step::TapCar;
                return;
            }
            Accepted();
            from_ = car->Pos;
            TapCell(board, from_);
            step_ = Step::DroneFly;
            return;
        case Step::DroneFly:
            if (board.IsPropUsing || (board.propManager && board.propManager->AnyFlight())) {
                if (!board.IsPropUsing) Accepted();
                return;
            }
            Accepted();
            droneUsed_ = true;
            droneNote_ = " drone " + board.levelData->Label(board.levelData->people[static_cast<size_t>(droneCar_)]) +
                         " " + Cell(from_) + " to " + Cell(car->Pos) + " (flights over, new plan)";
            Replan(board);
            step_ = Step::TapCar;
            return;
        default:
            return;
    }
}

void AutoplayBot::Replan(const game::GameManager& board) {
    // The flights moved cars without a move the rules know: plan again from the board.
    game::LevelJsonData level = *board.levelData;
    for (size_t c = 0; c < level.people.size(); ++c) {
        const int a = agentOfCar_[c];
        if (const auto* car = a >= 0 ? board.MoveAgents[static_cast<size_t>(a)].get() : nullptr)
            level.people[c].initialPos = car->Pos;
    }
    if (level.moveCount != 0) level.moveCount = board.MoveCount();
    movesBefore_ += plan_->Played();
    plan_ = std::make_unique<LevelPlan>(level);
    if (!plan_->error().empty()) {
        std::fprintf(out, "level %d has no plan after the drone: %s\n", levelId_, plan_->error().c_str());
        Finish(false);
    }
}

void AutoplayBot::CheckMove(game::GameController& flow, game::GameManager& board) {
    const int agent = agentOfCar_[static_cast<size_t>(car_)];
    const auto* car = agent >= 0 ? board.MoveAgents[static_cast<size_t>(agent)].get() : nullptr;
    if (!car || car->Pos == from_) {
        Diverged(board, "the board refused the move");
        return;
    }
    Accepted();
    const levels::Outcome outcome = plan_->Advance();
    step_ = Step::TapCar;
    if (!(car->Pos == to_)) {
        Diverged(board, "the car landed on " + Cell(car->Pos));
        return;
    }
    const int expected = outcome == levels::Outcome::Won       ? game::GameController::kStatusWon
                         : outcome == levels::Outcome::Playing ? game::GameController::kStatusPlaying
                                                               : game::GameController::kStatusFailed;
    if (flow.status != expected && !TimedOut(flow)) {
        Diverged(board, std::string("the level is ") + StatusName(flow.status) +
                            (flow.reason.empty() || flow.status != game::GameController::kStatusFailed
                                 ? ""
                                 : " (" + flow.reason + ")") +
                            " where the rules say " + levels::ToString(outcome));
        return;
    }
    if (const PlayView seen = ReadBoard(board, agentOfCar_); !(seen == plan_->View()))
        Diverged(board, "the board differs from the rules model after the move");
}

bool AutoplayBot::AnswerAd() {
    auto* network = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current());
    auto* view = network ? dynamic_cast<game::SimulatedAdView*>(network->screen()) : nullptr;
    if (!view || !view->isOpen()) return false;
    // Its close is offered once the ad's countdown has run out. One tap, then the frames
    // the tap takes to land and the ad to go.
    if (adTapWait_ > 0) {
        --adTapWait_;
        return true;
    }
    engine::Button* close = view->closeButton();
    if (close && close->gameObject()->activeInHierarchy() && engine::ScriptedInput::Get().idle()) {
        const TapResult tap = TapObject(close->gameObject(), "SimulatedAd/Btn_Close");
        tapError_ = tap ? std::string() : tap.error;
        if (tap) {
            Accepted();
            adTapWait_ = kAdTapWaitFrames;
            if (phase_ == Phase::Result) tapped_ += (tapped_.empty() ? "" : ", ") + std::string("SimulatedAd/Btn_Close");
            // An ad the energy pop-up's video asked for, before the level starts.
            if (phase_ == Phase::WaitBoard) started_ += (started_.empty() ? "tapped " : ", ") + std::string("SimulatedAd/Btn_Close");
        }
    }
    return true;
}

bool AutoplayBot::PressIn(const char* window, std::string_view path) {
    const std::string label = std::string(window) + "/" + std::string(path);
    if (!engine::ScriptedInput::Get().idle()) {
        tapError_ = label + " waits for the taps before it";
        return false;
    }
    game::UIRoot* root = OpenWindow(window);
    engine::GameObject* control = root ? engine::ObjectTree::Resolve(root->gameObject(), path) : nullptr;
    if (!control) {
        tapError_ = label + (root ? " is not in its window" : ": the window is not open");
        return false;
    }
    const TapResult tap = TapObject(control, label);
    tapError_ = tap ? std::string() : tap.error;
    if (!tap) return false;
    Accepted();
    tapped_ += (tapped_.empty() ? "" : ", ") + label;
    answering_ = root->gameObject();
    answerFrames_ = 0;
    return true;
}

void AutoplayBot::AnswerResult() {
    ++answerFrames_;
    const bool won = window_ == game::GameController::kWinWindow;
    switch (answer_) {
        case Answer::Window: {
            game::UIRoot* root = OpenWindow(window_);
            if (!root) return;  // its delay, its load
            if (!won) {
                if (PressIn(game::GameController::kFailWindow.data(), "Panel/Btn_Replay")) answer_ = Answer::Retry;
                return;
            }
            // The video once in a run, where the meter shows (past the tutorial levels).
            engine::GameObject* video = engine::ObjectTree::Resolve(root->gameObject(), kVideoButton);
            if (!videoTapped_ && video && video->activeInHierarchy()) {
                if (PressIn(game::GameController::kWinWindow.data(), kVideoButton)) {
                    videoTapped_ = true;
                    answer_ = Answer::Video;
                }
                return;
            }
            if (PressIn(game::GameController::kWinWindow.data(), "Panel/Btn_Normal")) answer_ = Answer::Closing;
            return;
        }
        case Answer::Video:
            // The ad (answered above) pays and the window closes itself, as a ticket does at
            // once; with no ad loaded only a toast answers and the window stays open.
            if (!answering_) {
                EndResult();
            } else if (answerFrames_ > kVideoWaitFrames && OpenWindow(window_) &&
                       PressIn(game::GameController::kWinWindow.data(), "Panel/Btn_Normal")) {
                answer_ = Answer::Closing;
            }
            return;
        case Answer::Closing:
            if (!answering_) EndResult();
            return;
        case Answer::Retry:
            if (answering_) {
                answerFrames_ = 0;  // the fail window still closing
                return;
            }
            if (OpenWindow("UIRetryTip")) {
                if (PressIn("UIRetryTip", "Panel/Btn_Sure")) answer_ = Answer::Closing;
            } else if (answerFrames_ > kRetryWaitFrames) {
                EndResult();  // no energy for another try: the level ended without the prompt
            }
            return;
    }
}

void AutoplayBot::EndResult() {
    const bool won = window_ == game::GameController::kWinWindow;
    // How a level past the tutorial was started follows ("; lobby: tapped Btn_Play").
    std::fprintf(out, "level %d %s moves %d plan %d frames %d (tapped %s)%s%s%s\n", levelId_, won ? "win" : "fail",
                 movesBefore_ + (plan_ ? plan_->Played() : 0), movesBefore_ + (plan_ ? plan_->Length() : 0), frames_,
                 tapped_.c_str(), droneNote_.c_str(), started_.empty() ? "" : "; lobby: ", started_.c_str());
    started_.clear();
    std::fflush(out);
    ++played;
    if (auto* flow = flow_.get()) flow->OnResultWindow = nullptr;
    plan_.reset();
    phase_ = Phase::WaitBoard;
    if (played >= levels) Finish(true);
}

void AutoplayBot::Diverged(const game::GameManager& board, const std::string& what) {
    const game::LevelJsonData& level = *board.levelData;
    const std::string label = car_ >= 0 && static_cast<size_t>(car_) < level.people.size()
                                  ? level.Label(level.people[static_cast<size_t>(car_)])
                                  : "?";
    const std::string move = car_ < 0 ? "after the last move, " + std::to_string(plan_->Length())
                                      : "at move " + std::to_string(move_) + " of " +
                                            std::to_string(plan_->Length()) + " (car " + label + " " +
                                            Cell(from_) + " to " + Cell(to_) + ")";
    std::fprintf(out, "level %d plan diverged %s: %s; board: %s; model: %s\n", levelId_, move.c_str(),
                 what.c_str(), ReadBoard(board, agentOfCar_).Describe(level).c_str(),
                 plan_->View().Describe(level).c_str());
    std::fflush(out);
    Finish(false);
}

void AutoplayBot::Finish(bool ok) {
    failed = !ok;
    if (auto* flow = flow_.get()) flow->OnResultWindow = nullptr;
    engine::Application::Quit();
}

}  // namespace gridpark
