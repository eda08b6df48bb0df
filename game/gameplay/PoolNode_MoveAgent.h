// game/gameplay/PoolNode_MoveAgent.h
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/text/TextMesh.h"
#include "game/framework/IUpdater.h"
#include "game/framework/PoolNode.h"
#include "game/gameplay/PoolNode_Bomb.h"
#include "game/gameplay/PoolNode_Key.h"
#include "game/gameplay/PoolNode_Line.h"
#include "game/gameplay/PoolNode_MoveModel.h"
#include "game/gameplay/PoolNode_RecordTransform.h"
#include "game/gameplay/Vector2Int.h"

namespace game::data {
struct CarAssets;
}

namespace game {

class GameManager;

/// One car on the board: it knows its start, current and own parking cell, drives along a
/// path in the updater loop and tells the board when it lands.
class PoolNode_MoveAgent : public PoolNode, public IUpdater {
    GP_OBJECT(PoolNode_MoveAgent, PoolNode)

public:
    static constexpr float kTurnHomeSeconds = 0.2f;
    static constexpr float kSmokeStopSeconds = 0.5f;
    static constexpr float kLineLift = 0.03f;
    static constexpr float kMoveVolume = 3.0f;

    engine::Ref<PoolNode_MoveModel> model;
    engine::Ref<PoolNode_Bomb> Bomb;
    engine::Ref<PoolNode_Key> Key;
    engine::Ref<PoolNode_RecordTransform> Smoke;
    engine::Ref<PoolNode_RecordTransform> Light;
    engine::Ref<PoolNode_Line> PathLine;
    engine::Ref<engine::TextMesh> text;
    Vector2Int InitPos, Pos, TargetPos;
    std::vector<engine::Vector3> Points;
    int status = 0;  ///< 0 idle, 1 moving
    bool isSelect = false;
    int moveIndex = 0;
    float sliceTime = 0;
    float moveTick = 0;
    GameManager* manager = nullptr;
    Vector2Int dest;
    std::string _LightAsset;
    std::array<engine::Vector3, 2> MoveDir{};
    engine::Color paint = engine::Color::White();  ///< The car's colour on this board.

    PoolNode_MoveAgent() { live = 0; }

    bool isArrive() const { return Pos == TargetPos; }
    bool isArriveOnFuture() const { return (status == 1 ? dest : Pos) == TargetPos; }
    const std::string& LightAsset() const { return _LightAsset; }
    std::string Content() const { return text ? text->text() : std::string(); }
    /// Sets the label, shrunk to the width of its rectangle when it is longer than that.
    void set_Content(const std::string& value);
    /// Paints the car model and gives the label the ink that reads best on that paint.
    void SetPaint(const engine::Color& color);

    void OnActive() override;
    void Recycle(bool _isChangeParent = false) override;

    /// Shows the car model of the row (none when its pool is empty).
    void LoadModel(const data::CarAssets& car);
    void InitAgent(const Vector2Int& cell, const Vector2Int& target, const std::string& label,
                   GameManager& board);
    /// Selection look: exhaust smoke, animation, light.
    void Play();
    void Stop();
    /// Starts driving along the world points (at least two) to `destination`.
    void Move(const std::vector<engine::Vector3>& points, const Vector2Int& destination);
    void UpdateLogic(float dt) override;
    /// Puts the car on a cell at once.
    void SetPos(const Vector2Int& cell);
    /// Back to the start cell for a replay.
    void ResetStatus(GameManager& board);
    void OnEndEffect(bool effect);
    void SetParking(bool shown);

private:
    void PrepareSegment(int i);
    void ArriveCheck();
    engine::Vector3 BoardPosition(const Vector2Int& cell) const;
    float labelFontSize_ = 0;  ///< The template's label size, before any fitting.
};

}  // namespace game
