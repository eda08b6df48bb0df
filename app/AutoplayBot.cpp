#include "app/AutoplayBot.h"

#include "app/TapButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/data/LevelSetting.h"
#include "game/framework/NotifacitionManager.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PoolNode_MoveAgent.h"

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
            if (engine::GameObject* go = engine::ObjectTree::Resolve(root, path)) return go->GetComponent<T>();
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

}  // namespace

AutoplayBot* AutoplayBot::Create(int levels, std::FILE* out) {
    engine::GameObject* go = engine::GameObject::Create("AutoplayBot");
    engine::DontDestroyOnLoad(go);
    auto* bot = go->AddComponent<AutoplayBot>();
    bot->levels = levels;
    bot->out = out;
    return bot;
}

void AutoplayBot::Update() {
    if (played >= levels || failed) return;
    game::GameController* flow = FindInGame<game::GameController>("Controller");
    game::GameManager* board = FindInGame<game::GameManager>("Board");
    if (phase_ == Phase::WaitBoard) {
        if (flow && board && !flow->LevelLock && board->levelData && board->camera) BeginLevel(*flow, *board);
        return;
    }
    ++frames_;
    if (frames_ > kLevelFrameBudget || !flow || !board) {
        std::fprintf(out, "level %d did not end within %d frames%s%s\n", levelId_, kLevelFrameBudget,
                     tapError_.empty() ? "" : "; last tap: ", tapError_.c_str());
        Finish(false);
        return;
    }
    if (phase_ == Phase::Play) {
        if (resultSeen_) {
            phase_ = Phase::Result;
        } else {
            PlayStep(*board);
            return;
        }
    }
    // A result window asked for: its button is not built, so post what it would post.
    const bool won = window_ == game::GameController::kWinWindow;
    const char* cmd = won ? "GameReset" : "Fail_GiveUp";
    std::fprintf(out, "level %d %s moves %d frames %d (posted %s: %s not built)\n", levelId_, won ? "win" : "fail",
                 moves_, frames_, cmd, window_.c_str());
    std::fflush(out);
    ++played;
    flow->OnResultWindow = nullptr;
    phase_ = Phase::WaitBoard;
    if (played >= levels) {
        Finish(true);
        return;
    }
    game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, cmd);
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

void AutoplayBot::BeginLevel(game::GameController& flow, game::GameManager& board) {
    flow_ = &flow;
    level_ = board.levelData.get();
    levelId_ = game::LevelSetting::GetInstance()->GetLevelId(game::LevelSetting::GetInstance()->type);
    frames_ = moves_ = 0;
    next_ = 0;
    carIndex_ = -1;
    resultSeen_ = false;
    tapError_.clear();
    window_.clear();
    reason_.clear();
    flow.OnResultWindow = [this](std::string_view window, const std::string& reason) {
        window_ = window;
        reason_ = reason;
        resultSeen_ = true;
    };
    phase_ = Phase::Play;
}

void AutoplayBot::PlayStep(game::GameManager& board) {
    // One move at a time: the taps go through, then the cars come to rest.
    if (!engine::ScriptedInput::Get().idle() || AnyMoving(board)) return;
    if (carIndex_ >= 0) {
        const size_t i = static_cast<size_t>(carIndex_);
        if (i < board.MoveAgents.size())
            if (const game::PoolNode_MoveAgent* car = board.MoveAgents[i].get())
                if (car->Pos.x != fromRow_ || car->Pos.y != fromCol_) ++moves_;
        carIndex_ = -1;
        if (board.isSelect()) {  // no way yet: let go and try the next car
            TapCell(board, board.SelectPos);
            return;
        }
    }
    const size_t n = board.MoveAgents.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (next_ + k) % n;
        game::PoolNode_MoveAgent* car = board.MoveAgents[i].get();
        if (!car || car->isArrive()) continue;
        next_ = i + 1;
        carIndex_ = static_cast<int>(i);
        fromRow_ = car->Pos.x;
        fromCol_ = car->Pos.y;
        TapCell(board, car->Pos);
        TapCell(board, car->TargetPos);
        return;
    }
}

void AutoplayBot::Finish(bool ok) {
    failed = !ok;
    if (auto* flow = flow_.get()) flow->OnResultWindow = nullptr;
    engine::Application::Quit();
}

}  // namespace gridpark
