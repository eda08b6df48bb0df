/*
 * Drives a car over the board and keeps its cell, model, effects and parking flag in step. Move
 * stores the path and sets status to 1; UpdateLogic then advances it each tick, and PrepareSegment
 * either sets up the next stretch or lands the car, tells the board and runs ArriveCheck. The
 * board pointer comes from InitAgent or ResetStatus, and until one of them has run, Move and
 * SetPos do nothing. Recycle clears that pointer, which is also how a landing notices that the car
 * was taken away.
 */
#include "game/gameplay/PoolNode_MoveAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/CarAssets.h"
#include "game/foundation/AnimationCurveManager.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/UpdaterManager.h"
#include "game/framework/VibrationController.h"
#include "game/gameplay/GameEffectAsset.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PieceTint.h"
#include "game/gameplay/PoolNode_TweenPlayer.h"
#include "game/gameplay/TakePiece.h"

namespace game {

GP_REGISTER(PoolNode_MoveAgent, "PoolNode_MoveAgent", "PoolNode_MoveAgent") {
    t.Field("text", &PoolNode_MoveAgent::text);
}

namespace {

void Sound(SoundPack id, float volume = 1) {
    if (auto* s = SoundHelper::I.get()) s->PlaySound(id, false, volume);
}

}  // namespace

void PoolNode_MoveAgent::OnActive() {
    PoolNode::OnActive();
    // Paired with the Remove in Recycle, so the car gets updates only while it is out of the pool.
    if (UpdaterManager::I) UpdaterManager::I->Add(this);
}

void PoolNode_MoveAgent::Recycle(bool _isChangeParent) {
    PoolNode::Recycle(_isChangeParent);
    // PrepareSegment tests this after OnMoveEnd to learn whether the car was recycled during its
    // own landing.
    manager = nullptr;
    status = 0;
    isSelect = false;
    if (UpdaterManager::I) UpdaterManager::I->Remove(this);
    if (model) model->Recycle();
    model.reset();
    if (Bomb) Bomb->Recycle();
    Bomb.reset();
    if (Key) Key->Recycle();
    Key.reset();
    // Smoke and line are checked for isLive because they may already be back in the pool while the
    // reference remains.
    if (Smoke && Smoke->isLive) Smoke->Recycle();
    Smoke.reset();
    if (Light) Light->Recycle();
    Light.reset();
    if (PathLine && PathLine->isLive) PathLine->Recycle();
    PathLine.reset();
}

void PoolNode_MoveAgent::LoadModel(const data::CarAssets& car) {
    if (model) model->Recycle();
    // The old model has gone back by now, and the light asset is stored even if no new model
    // comes; the label then stays where it was.
    model = TakePiece<PoolNode_MoveModel>(car.car);
    _LightAsset = car.light;
    transform()->set_rotation(engine::Quaternion::Identity());  // forward = world +z
    auto* m = model.get();
    if (!m) return;
    m->transform()->SetParent(transform(), false);
    m->transform()->set_localPosition(engine::Vector3::Zero());
    m->transform()->set_localRotation(engine::Quaternion::Identity());
    m->transform()->set_localScale(engine::Vector3::One());
    m->set_isEnding(false);
    if (text && m->PointText) text->transform()->set_position(m->PointText->position());
}

void PoolNode_MoveAgent::set_Content(const std::string& value) {
    engine::TextMesh* label = text.get();
    if (!label) return;
    // Taken once from the template. Later calls start from this size, so a label shrunk for a long
    // name does not stay small for a short one.
    if (labelFontSize_ <= 0) labelFontSize_ = label->fontSize;
    label->set_text(value);
    label->fontSize = labelFontSize_;
    label->ForceMeshUpdate();
    // Long row or column names ("AA10") shrink to the label's width rather than spill over the car.
    const float width = label->layout().bounds().width;
    // The width was measured at the template size, so one proportional step is enough: size 4,
    // measured width 2.5 and room for 2 give 4 * 2 / 2.5 = 3.2.
    if (width > label->rectSize.x && width > 0) label->fontSize = labelFontSize_ * label->rectSize.x / width;
}

void PoolNode_MoveAgent::SetPaint(const engine::Color& color) {
    paint = color;
    if (model) model->SetPaint(color);
    if (text) text->color = PieceTint::InkOn(color);
}

// Sets cells and label but neither moves the car nor enters it in the search grid; SetPos and
// ResetStatus do that. The bomb is reset before ArriveCheck, which hides it again if the car
// starts at home.
void PoolNode_MoveAgent::InitAgent(const Vector2Int& cell, const Vector2Int& target, const std::string& label,
                                   GameManager& board) {
    manager = &board;
    InitPos = Pos = cell;
    TargetPos = target;
    set_Content(label);
    if (Key) Key->ResetStatus(board);
    if (Bomb) Bomb->ResetStatus(board);
    ArriveCheck();
}

// Can be called again while the effects run: live smoke and an existing light are kept, not
// doubled.
void PoolNode_MoveAgent::Play() {
    auto* m = model.get();
    if (!Smoke || !Smoke->isLive) {
        Smoke = TakePiece<PoolNode_RecordTransform>(GameEffectAsset::Game_CarSmoking);
        if (auto* s = Smoke.get()) {
            s->transform()->SetParent(m && m->PointTrail ? m->PointTrail.get() : transform(), false);
            // Comes after SetParent because the record is a local transform and has to be applied
            // under the new parent.
            s->ApplyByRecord();
            if (auto* ps = s->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
        }
    }
    if (m) m->SetAnimating(true);
    if (!Light && !_LightAsset.empty()) {
        Light = TakePiece<PoolNode_RecordTransform>(_LightAsset);
        if (auto* l = Light.get()) {
            l->transform()->SetParent(m && m->PointLight ? m->PointLight.get() : transform(), false);
            l->ApplyByRecord();
        }
    }
}

void PoolNode_MoveAgent::Stop() {
    if (auto* s = Smoke.get(); s && s->isLive) {
        if (auto* ps = s->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) ps->Stop();
        // The node stays out for 0.5 s so that smoke already emitted can fade. The reference is
        // dropped at once, so a Play in that time takes a fresh piece.
        s->RecycleAfter(kSmokeStopSeconds);
    }
    Smoke.reset();
    if (model) model->SetAnimating(false);
    if (Light) Light->Recycle();
    Light.reset();
}

engine::Vector3 PoolNode_MoveAgent::BoardPosition(const Vector2Int& cell) const {
    return manager ? manager->CalcPosWorld(cell) : transform()->position();
}

void PoolNode_MoveAgent::Move(const std::vector<engine::Vector3>& points, const Vector2Int& destination) {
    if (points.size() < 2 || !manager) return;
    GameManager& board = *manager;
    Points = points;
    dest = destination;
    // The target cell is marked before the drive starts, so the grid shows it as claimed until
    // SetAgent fills it at the landing.
    board.GridSearch.SetGridStatus(dest, LevelGridSearch::GridStatus::MovingTarget);
    moveTick = 0;
    status = 1;
    float speed = board.AgentSpeed > 0 ? board.AgentSpeed : 5.0f;
    // Time per segment, whatever its length: a cell spacing of 1 at speed 5 gives 0.2 s.
    sliceTime = board.Space.x / speed;
    moveIndex = 0;
    PrepareSegment(0);
    // Pos is still the cell being left, since it changes only at the landing. A car leaving home
    // loses its parked look and its site's flag goes up again.
    if (Pos == TargetPos) {
        if (model) model->set_isEnding(false);
        SetParking(true);
    }
    if (Key) Key->OnMove(board);
    Sound(SoundPack::game_move, kMoveVolume);
    if (PathLine && PathLine->isLive) PathLine->Recycle();
    PathLine = TakePiece<PoolNode_Line>(GameEffectAsset::Game_PathLine);
    if (auto* line = PathLine.get()) {
        // Placed and lifted before BuildLine, which converts the points with the renderer's
        // transform as it stands at that moment.
        line->transform()->set_position(transform()->position() + engine::Vector3{0, kLineLift, 0});
        line->BuildLine(Points);
        // The line in the car's own colour, so that a player sees which car goes where.
        if (auto* renderer = line->lineRenderer.get()) renderer->startColor = renderer->endColor = paint;
    }
}

// A path of n points has n - 1 segments, so index n - 1 means landing: with three points, 0 and 1
// drive and 2 lands.
void PoolNode_MoveAgent::PrepareSegment(int i) {
    const int n = static_cast<int>(Points.size());
    if (i < n - 1) {
        moveTick = 0;
        status = 1;
        MoveDir[0] = transform()->forward();
        // Points from the next point back to the current one, so the car's forward axis faces
        // against its travel. Two equal points give zero, and UpdateLogic then leaves the rotation
        // alone.
        engine::Vector3 back = Points[static_cast<size_t>(i)] - Points[static_cast<size_t>(i) + 1];
        MoveDir[1] = back.Magnitude() < 0.00001f ? engine::Vector3::Zero() : back.Normalized();
        return;
    }
    status = 0;
    GameManager* board = manager;
    if (!board) return;
    // Grid and Pos are updated before OnMoveEnd, so the board already finds the car on its new
    // cell.
    board->GridSearch.SetAgent(dest, this);
    Pos = dest;
    board->OnMoveEnd(this);
    if (!manager) return;  // the landing ended the level and the board was cleared
    engine::DORotateQuaternion(transform(), engine::Quaternion::Identity(), kTurnHomeSeconds);
    ArriveCheck();
    Stop();
    if (PathLine && PathLine->isLive) PathLine->Recycle();
    PathLine.reset();
}

void PoolNode_MoveAgent::UpdateLogic(float dt) {
    if (status != 1 || Points.size() < 2) return;
    moveTick += dt;
    float t = sliceTime > 0 ? moveTick / sliceTime : 1.0f;
    const size_t i = static_cast<size_t>(moveIndex);
    // The clamp puts the car exactly on the segment's end in the tick that overshoots. The turn
    // curve below gets the unclamped t.
    transform()->set_position(engine::Vector3::Lerp(Points[i], Points[i + 1], std::clamp(t, 0.0f, 1.0f)));
    float turn = AnimationCurveManager::I ? AnimationCurveManager::I->CarGridMove.Evaluate(t)
                                          : std::clamp(t, 0.0f, 1.0f);
    if (MoveDir[1].SqrMagnitude() > 0 && MoveDir[0].SqrMagnitude() > 0) {
        engine::Quaternion from = engine::Quaternion::LookRotation(MoveDir[0]);
        engine::Quaternion to = engine::Quaternion::LookRotation(MoveDir[1]);
        transform()->set_rotation(engine::Quaternion::SlerpUnclamped(from, to, turn));
    }
    if (moveTick > sliceTime) {
        // Time beyond the slice is not carried over: with 0.2 s slices and 0.15 s ticks, the
        // second tick reaches 0.30 and the next segment starts from 0.
        ++moveIndex;
        PrepareSegment(moveIndex);
    }
}

void PoolNode_MoveAgent::SetPos(const Vector2Int& cell) {
    if (!manager) return;
    manager->GridSearch.SetAgent(cell, this);
    Pos = cell;
    status = 0;
    transform()->set_rotation(engine::Quaternion::Identity());
    transform()->set_position(BoardPosition(cell));
    ArriveCheck();
    // ArriveCheck acts only on a car that is home, so the parked look has to be undone here. On a
    // cell without a parking marker the flag call does nothing.
    if (!isArrive()) {
        if (model) model->set_isEnding(false);
        SetParking(true);
    }
}

void PoolNode_MoveAgent::ResetStatus(GameManager& board) {
    manager = &board;
    board.GridSearch.SetAgent(InitPos, this);
    Pos = InitPos;
    transform()->set_rotation(engine::Quaternion::Identity());
    transform()->set_position(BoardPosition(InitPos));
    if (model) model->set_isEnding(Pos == TargetPos);
    // Ends a drive under way; otherwise the next update would pull the car back onto its old path.
    status = 0;
    if (Key) Key->ResetStatus(board);
    if (Bomb) Bomb->ResetStatus(board);
    Stop();
    if (PathLine && PathLine->isLive) PathLine->Recycle();
    PathLine.reset();
    ArriveCheck();  // a car that starts home is parked again, its bomb dead
}

void PoolNode_MoveAgent::ArriveCheck() {
    if (!isArrive()) return;
    if (model) model->set_isEnding(true);
    if (Bomb) Bomb->Hide();
    SetParking(false);
}

// A car at home celebrates only when effect is true, while one on a wrong site gets the error hint
// either way. On an ordinary cell nothing happens.
void PoolNode_MoveAgent::OnEndEffect(bool effect) {
    if (!manager) return;
    const engine::Vector3 at = transform()->position();
    if (isArrive()) {
        if (!effect) return;
        if (auto* fx = TakePiece<PoolNode>(GameEffectAsset::Game_ParkingComplete))
            fx->transform()->set_position(at);
        Sound(SoundPack::game_parking_right);
        if (auto* v = VibrationController::instance.get()) v->Impact(HapticTypes::LightImpact);
        BehaviourExtensionMethods::DelayToDo(
            this, 0.5f,
            [at] {
                auto emoji = GameEffectAsset::Game_Emoji[static_cast<size_t>(engine::Random::Range(0, 5))];
                if (auto* fx = TakePiece<PoolNode>(emoji)) fx->transform()->set_position(at);
            },
            false);
    } else if (manager->IsSite(Pos)) {
        if (auto* tip = TakePiece<PoolNode_TweenPlayer>(GameEffectAsset::Game_ErrorParking)) {
            tip->transform()->set_position(at);
            tip->Play();
        }
        Sound(SoundPack::game_parking_error);
    }
}

void PoolNode_MoveAgent::SetParking(bool shown) {
    if (!manager) return;
    if (auto* parking = manager->GetParking(Pos)) parking->set_IsParking(shown);
}

}  // namespace game
