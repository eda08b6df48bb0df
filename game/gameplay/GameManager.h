// game/gameplay/GameManager.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/gameplay/IMainMenu.h"
#include "game/gameplay/LevelGridSearch.h"
#include "game/gameplay/LevelGroundConfig_Game.h"
#include "game/gameplay/LevelJsonData.h"
#include "game/gameplay/PoolNode_GridCell.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/PoolNode_MoveModel.h"
#include "game/gameplay/PoolNode_Parking.h"
#include "game/gameplay/PoolNode_TweenPlayer.h"

namespace game::data {
struct CarAssets;
}

namespace game {

class GameGuideLayer;
class GameUIBase;
class PropManager;
class UIPropButton;
struct NotifyEvent;

/// The board controller of the game scene: lays out a level record with pooled pieces,
/// turns taps into selections and moves, counts moves, and posts "GameStart", "GameWin"
/// and "GameOver" on the game channel.
///
/// Every piece comes from the pools by its path; a pool that has none left gives a board
/// without that piece, never a crash. Outside the tutorial a laid-out level waits behind the
/// lobby (`ShowMenu`) until its play button posts "GameCmd_Play"; ShowGame then hides the
/// lobby, fits the ground and shows the HUD and the hints. A tap on a car with a prop armed
/// hands the car to the prop manager.
class GameManager : public engine::Component {
    GP_OBJECT(GameManager, engine::Component)

public:
    static constexpr int kGroundLayer = 16;
    static constexpr float kRayLength = 100;
    static constexpr float kLabelOffset = 0.68f;
    static constexpr float kWrongTipHold = 3;
    static constexpr int kTimePropId = 12;
    static constexpr std::string_view kAgentPath = "Game/MoveAgent";
    static constexpr std::string_view kParkingPath = "Game/Ground_Parking";
    static constexpr std::string_view kTextPath = "Game/Block_Text";
    static constexpr std::string_view kBombPath = "Game/Bomb";
    static constexpr std::string_view kKeyPath = "Game/Key";
    static constexpr std::string_view kObstaclePath = "Game/Obstacle";

    engine::Ref<GameGuideLayer> guideLayer;
    std::shared_ptr<const LevelJsonData> levelData;
    LevelGridSearch GridSearch;
    Vector2Int SelectPos{-1, -1};
    bool isLevelLock = false;
    /// The lobby (a MainMenu, reached through its IMainMenu face); null: no lobby.
    engine::Ref<engine::Component> MainMenuUI;
    engine::Ref<GameUIBase> GameUI;
    engine::Ref<PropManager> propManager;
    bool IsPropUsing = false;
    int PropId = -1;
    engine::Ref<LevelGroundConfig_Game> GroundGame;
    /// The ground shown behind the lobby; null: none.
    engine::Ref<LevelGroundConfig> GroundMenu;
    int FailTimes = 0;
    int MoveCost = 1;  ///< Moves a move takes; 0: the level runs on the countdown.
    engine::Ref<engine::Transform> GroundRoot;
    engine::Vector3 Space{1, 0, 1};
    bool isOrthographic = false;
    float AgentSpeed = 5;
    std::vector<engine::Ref<PoolNode_GridCell>> GridCells;
    std::vector<engine::Ref<PoolNode_MoveAgent>> MoveAgents;
    std::vector<engine::Ref<PoolNode_GridCell_Text>> Blocks;
    std::map<int, engine::Ref<PoolNode_Parking>> Parkings;
    std::vector<engine::Ref<PoolNode_TweenPlayer>> ParkingErrorTip;
    engine::Vector3 startPos;
    engine::Ref<engine::Camera> camera;
    engine::Ref<PoolNode> SelectTarget;
    engine::Ref<PoolNode_MoveModel> SelectEffect;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // The level flow's operations.
    void BuildSpline();
    void ShowGame();
    /// The lobby over the level: lobby ground on, board ground off, lobby shown, HUD hidden.
    void ShowMenu();
    /// The lobby behind MainMenuUI; null when none is set.
    IMainMenu* Menu() const;
    void Begin();
    void Replay();
    void RemoveLevel();
    void OnGameEvent(const NotifyEvent& e);
    /// The time prop: the countdown pauses while the button's grey picture flies to the
    /// timer's clock, then resumes and gets the seconds. A level on moves keeps them at once.
    void TimeAddWithAnimation(int seconds, UIPropButton* button = nullptr);

    // Taps and moves.
    void OnTouchBegin(const engine::Vector3& screen);
    /// The touch catcher's signal.
    void OnTouchDown(engine::Vector3 screen) { OnTouchBegin(screen); }
    Vector2Int GetClickPos(const engine::Vector3& screen) const;
    /// The cell under a point in the board root's space; halves round to the even index.
    Vector2Int CellAt(const engine::Vector3& local) const;
    bool VerifyPos(const Vector2Int& p) const { return GridSearch.Inside(p); }
    bool VerifyAgent(const Vector2Int& p) const;
    PoolNode_MoveAgent* GetAgent(const Vector2Int& p) const;
    bool IsSite(const Vector2Int& p) const;
    PoolNode_Parking* GetParking(const Vector2Int& p) const;
    engine::Vector3 CalcPos(int row, int column) const;
    engine::Vector3 CalcPosWorld(const Vector2Int& p) const;
    std::vector<engine::Vector3> GetMovePath() const;
    void AgentSelect(const Vector2Int& p);
    void AgentUnSelect(bool stopEffects);
    bool UsePropCheck(const Vector2Int& p);
    void DoMove(const Vector2Int& destination);
    void OnMove();
    void OnMoveEnd(PoolNode_MoveAgent* agent);
    /// Every car stands on its own site and is at rest: a car driving away from its site is
    /// not home, so another car's landing does not win while it is on its way.
    bool isWin() const;
    bool isWinOnFuture() const;
    void UpdateLevelInfoOnUI();

    void Reborn() {}
    void GameEnd();
    void Pause();
    void Resume();
    void MoveCountAdd(int moves);
    void TimeAdd(int seconds);
    bool isSelect() const { return SelectPos.x >= 0 && SelectPos.y >= 0; }
    void ResetMover() {}
    int Pos2Index(const Vector2Int& p) const { return p.x + p.y * GridSearch.Width(); }

    /// Moves left (999 with no HUD set).
    int MoveCount() const;

private:
    void SetMoveCount(int value);
    /// The lobby's ground on and the board's off, or the reverse.
    void SetGrounds(bool lobby);
    const data::CarAssets* CarRow() const;
    bool GuideActive() const;
    void GuideNext();
    void ShowEffect(std::string_view path, const Vector2Int& cell);

    int moveCountFallback_ = 999;
    bool subscribed_ = false;
};

}  // namespace game
