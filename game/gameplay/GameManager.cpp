/*
 * Runs one board: BuildSpline turns levelData into a search grid and pooled pieces, ShowMenu or
 * ShowGame puts the lobby or the board in front, and RemoveLevel gives the level's pieces back. A
 * tap goes from OnTouchBegin through GetClickPos to a cell, then to a prop, a selection or DoMove,
 * which starts the car and charges the move; OnMoveEnd checks for the win. GridSearch records
 * which car stands where. SelectPos is resolved to a car through it, so a selection must be
 * dropped before its cell is emptied.
 */
#include "game/gameplay/GameManager.h"

#include <cfenv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/data/CarAssets.h"
#include "game/data/DataTables.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/GameEffectAsset.h"
#include "game/gameplay/GameGuideLayer.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/PropManager.h"
#include "game/gameplay/UIPropButton.h"
#include "game/gameplay/UIPropManager.h"
#include "game/foundation/FrameworkTools.h"
#include "game/framework/UIEffectManager.h"
#include "game/ui/UISpriteSingle.h"
#include "game/gameplay/TakePiece.h"

namespace game {

GP_REGISTER(GameManager, "GameManager", "GameManager") {
    t.Field("guideLayer", &GameManager::guideLayer);
    t.Field("MainMenuUI", &GameManager::MainMenuUI);
    t.Field("GameUI", &GameManager::GameUI);
    t.Field("GroundGame", &GameManager::GroundGame);
    t.Field("GroundMenu", &GameManager::GroundMenu);
    t.Field("MoveCost", &GameManager::MoveCost);
    t.Field("GroundRoot", &GameManager::GroundRoot);
    t.Field("Space", &GameManager::Space);
    t.Field("isOrthographic", &GameManager::isOrthographic);
    t.Field("AgentSpeed", &GameManager::AgentSpeed);
    t.Field("camera", &GameManager::camera);
    t.Field("propManager", &GameManager::propManager);
}

namespace {

/// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfEven(float v) {
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the rest of the program. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(v);
    std::fesetround(mode);
    return static_cast<int>(r);
}

void Sound(SoundPack id) {
    if (auto* s = SoundHelper::I.get()) s->PlaySound(id);
}

void SetObjectActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

// An index outside the list gives an empty name, so a level with fewer names than rows or columns
// still gets its labels. The empty string is static because a reference to it is returned.
const std::string& NameAt(const std::vector<std::string>& names, int i) {
    static const std::string empty;
    return i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : empty;
}

}  // namespace

void GameManager::Start() {
    if (auto* touch = VxTouchHelper::I.get()) {
        touch->set_IsAcitve(true);
        touch->OnTouchDown.Add(VxTouchHelperTouchDown(this, &GameManager::OnTouchDown));
        // Remembered so that OnDestroy removes the handler only if it was added here.
        subscribed_ = true;
    }
    if (GridSearch.PoolLeft() == 0) GridSearch.Init(LevelGridSearch::kPoolCount);
    if (auto* props = propManager.get()) props->Init(*this);
    // A level laid out before this first frame has already chosen its ground.
    if (!levelData) SetGrounds(true);
}

void GameManager::OnDestroy() {
    if (subscribed_)
        if (auto* touch = VxTouchHelper::I.get())
            touch->OnTouchDown.Remove(VxTouchHelperTouchDown(this, &GameManager::OnTouchDown));
    subscribed_ = false;
}

// Gives the row of the chosen skin, or row 0 when that skin has none. The result is still null if
// row 0 is missing too, so callers test it.
const data::CarAssets* GameManager::CarRow() const {
    auto& tables = *data::DataTables::GetInstance();
    int skin = GlobalSetting::PlayerSetting ? GlobalSetting::PlayerSetting->SkinBallId : 0;
    if (const auto* row = tables.GetFromArray<data::CarAssets>(skin)) return row;
    return tables.GetFromArray<data::CarAssets>(0);  // no skin chosen yet, or an unknown one
}

// Rows run along z and columns along x, in the space of GroundRoot. CellAt is the inverse and has
// to change together with this.
engine::Vector3 GameManager::CalcPos(int row, int column) const {
    return {startPos.x + Space.x * static_cast<float>(column), startPos.y,
            startPos.z + Space.z * static_cast<float>(row)};
}

engine::Vector3 GameManager::CalcPosWorld(const Vector2Int& p) const {
    engine::Vector3 local = CalcPos(p.x, p.y);
    return GroundRoot ? GroundRoot->TransformPoint(local) : local;
}

void GameManager::BuildSpline() {
    // Unlocked again so that the first tap on the new layout posts the start of the level.
    isLevelLock = false;
    const LevelJsonData* level = levelData.get();
    if (!level) {
        VxDebug::Error("GameManager: no level record to lay out");
        return;
    }
    // A level can be laid out before Start has run, so the pool is filled here too, but only while
    // no grid has been built yet.
    if (GridSearch.PoolLeft() == 0 && GridSearch.Width() == 0) GridSearch.Init(LevelGridSearch::kPoolCount);
    GridSearch.Build(*level);
    UpdateLevelInfoOnUI();

    const data::CarAssets* car = CarRow();
    const int rows = level->gridNumRows, columns = level->gridNumColumns;
    // Centres the board on the root's origin. With a spacing of 1 and 4 columns, startPos.x is 0.5
    // - 2 = -1.5, and the columns stand at -1.5, -0.5, 0.5 and 1.5. This must come before any
    // CalcPos call, since all cell positions start from it.
    startPos.x = Space.x / 2 - Space.x * static_cast<float>(columns) / 2;
    startPos.z = Space.z / 2 - Space.z * static_cast<float>(rows) / 2;
    startPos.y = 0;
    if (auto* ground = GroundGame.get()) {
        // The ground's own camera, if it has one, replaces the board's before ConfigEvn is handed
        // this board. Taps are later cast through the same camera.
        if (ground->camera) camera = ground->camera;
        ground->ConfigEvn(*this);
    }
    engine::Transform* root = GroundRoot.get();

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Vector2Int cell{r, c};
            // A cell can hold a car and a parking site at once, so the two tests are independent.
            // The car is entered in the grid here because the bombs, keys and people below find
            // their car through GetAgent.
            if (GridSearch.GetGridStatus(cell) == LevelGridSearch::GridStatus::Fill) {
                if (auto* agent = TakePiece<PoolNode_MoveAgent>(kAgentPath)) {
                    MoveAgents.emplace_back(agent);
                    agent->Pos = cell;
                    agent->manager = this;
                    GridSearch.SetAgent(cell, agent);
                    agent->transform()->SetParent(root, false);
                    agent->transform()->set_position(CalcPosWorld(cell));
                    if (car) agent->LoadModel(*car);
                }
            }
            if (level->IsSite(cell)) {
                if (auto* parking = TakePiece<PoolNode_Parking>(kParkingPath)) {
                    // GetParking looks the site up by Pos2Index, so CellId has to number the cells
                    // in the same way.
                    Parkings[level->CellId(cell)] = parking;
                    parking->set_IsParking(true);
                    parking->transform()->SetParent(root, false);
                    parking->transform()->set_position(CalcPosWorld(cell));
                }
            }
        }

    // Row labels stand beside the first column, 0.68 of a cell outside its centre: with startPos.x
    // at -1.5 and a spacing of 1 that is x = -2.18. Column labels are set off from the first row
    // along z in the same way.
    for (int r = 0; r < rows; ++r)
        if (auto* label = TakePiece<PoolNode_GridCell_Text>(kTextPath)) {
            label->set_Content(NameAt(level->rowNames, r));
            Blocks.emplace_back(label);
            label->transform()->SetParent(root, false);
            label->transform()->set_localPosition({startPos.x - kLabelOffset * Space.x, startPos.y,
                                                   startPos.z + Space.z * static_cast<float>(r)});
        }
    for (int c = 0; c < columns; ++c)
        if (auto* label = TakePiece<PoolNode_GridCell_Text>(kTextPath)) {
            label->set_Content(NameAt(level->colNames, c));
            Blocks.emplace_back(label);
            label->transform()->SetParent(root, false);
            label->transform()->set_localPosition({startPos.x + Space.x * static_cast<float>(c), startPos.y,
                                                   startPos.z - kLabelOffset * Space.z});
        }

    // A bomb whose cell has no car is left out. If two records name the same car, the earlier bomb
    // goes back to the pool and the later one stays.
    for (size_t i = 0; i < level->bombs.size(); ++i) {
        PoolNode_MoveAgent* carrier = GetAgent(level->bombs[i].Pos);
        if (!carrier) continue;
        if (auto* bomb = TakePiece<PoolNode_Bomb>(kBombPath)) {
            bomb->Id = static_cast<int>(i);
            if (carrier->Bomb) carrier->Bomb->Recycle();
            carrier->Bomb = bomb;
            bomb->transform()->SetParent(carrier->transform(), false);
            bomb->ApplyByRecord();
        }
    }
    for (size_t k = 0; k < level->obstacles.size(); ++k) {
        const auto& rec = level->obstacles[k];
        // The record's index picks both the colour and the symbol, and the key shares them with
        // its gates, so the player can tell which gates belong to which key.
        const engine::Color keyColor = PieceTint::KeyColor(static_cast<int>(k));
        PoolNode_MoveAgent* carrier = GetAgent(rec.KeyPos);
        if (!carrier) continue;
        auto* key = TakePiece<PoolNode_Key>(kKeyPath);
        // Without a car or a key piece the whole record is skipped, gates included, so no gate is
        // placed without its key.
        if (!key) continue;
        if (carrier->Key) carrier->Key->Recycle();
        carrier->Key = key;
        key->transform()->SetParent(carrier->transform(), false);
        key->ApplyByRecord();
        const std::string& keySymbol = PieceTint::KeySymbol(static_cast<int>(k));
        if (key->tint) {
            key->tint->SetColor(keyColor);
            key->tint->SetMark(keySymbol);
        }
        for (const auto& pos : rec.ObstaclePos) {
            if (!GridSearch.Inside(pos)) continue;
            if (auto* gate = TakePiece<PoolNode_Obstacle>(kObstaclePath)) {
                gate->Pos = pos;
                if (gate->tint) {
                    gate->tint->SetColor(keyColor);
                    gate->tint->SetMark(keySymbol);
                }
                key->AddObstacle(gate);
                gate->transform()->SetParent(root, false);
                gate->transform()->set_position(CalcPosWorld(pos));
            }
        }
        // Called after the loop because the area depends on the gates that were added to the key.
        key->CalcObstacleArea();
    }

    for (size_t i = 0; i < level->people.size(); ++i) {
        const auto& person = level->people[i];
        if (auto* agent = GetAgent(person.initialPos)) {
            agent->InitAgent(person.initialPos, person.targetPos, level->Label(person), *this);
            // One colour per car, besides its label, so that no two cars of a board look alike.
            agent->SetPaint(PieceTint::CarColor(static_cast<int>(i)));
        }
    }

    const std::string selectPath = car ? car->select : std::string();
    // The outline effect outlives a level and is reused while the skin's path stays the same. A
    // different path or an effect that is no longer live means taking a new one.
    if (SelectEffect && SelectEffect->path == selectPath && SelectEffect->isLive) {
        SelectEffect->set_isOutline(false);
    } else {
        if (SelectEffect && SelectEffect->isLive) SelectEffect->Recycle();
        SelectEffect = TakePiece<PoolNode_MoveModel>(selectPath);
        if (SelectEffect) SelectEffect->set_isOutline(false);
    }

    if (auto* props = propManager.get()) props->OnSplineBuild();
    // The guide has to see the new level before GuideActive is asked below, because OnBuild is
    // what decides isGuide for it. A guided level skips the lobby and goes straight to the board.
    if (auto* guide = guideLayer.get()) guide->OnBuild(*this);
    if (auto* touch = VxTouchHelper::I.get()) touch->set_IsAcitve(true);
    FailTimes = 0;
    if (GuideActive())
        ShowGame();
    else
        ShowMenu();
}

IMainMenu* GameManager::Menu() const {
    return dynamic_cast<IMainMenu*>(MainMenuUI.get());
}

void GameManager::SetGrounds(bool lobby) {
    // Without a lobby ground the board's stays on, so the lobby never stands over nothing.
    if (!GroundMenu) return;
    SetObjectActive(GroundMenu.get(), lobby);
    SetObjectActive(GroundGame.get(), !lobby);
}

void GameManager::ShowMenu() {
    SetGrounds(true);
    if (IMainMenu* menu = Menu()) {
        menu->set_Active(true);
        menu->Show();
    }
    if (GameUI) GameUI->set_Active(false);
}

void GameManager::ShowGame() {
    SetGrounds(false);
    if (IMainMenu* menu = Menu()) menu->set_Active(false);
    // The HUD stays hidden while the tutorial runs.
    if (GameUI) GameUI->set_Active(!GuideActive());
    if (auto* ground = GroundGame.get()) {
        ground->FitScreen(ground->AreaW, ground->AreaH, *this);
        ground->FitCameraPosition(*this);
    }
    // The drones' ground is measured again now that the camera stands where it will.
    if (auto* props = propManager.get()) props->OnSplineBuild();
    PellNotifyMsgHelper::Send_OnUICmd("RefreshProp");
    // Marks each car that is not yet on its own site. The tips are kept in ParkingErrorTip so that
    // Begin can take them away early.
    for (const auto& ref : MoveAgents) {
        PoolNode_MoveAgent* agent = ref.get();
        if (!agent || agent->isArrive()) continue;
        if (auto* tip = TakePiece<PoolNode_TweenPlayer>(GameEffectAsset::Game_ErrorParking)) {
            tip->transform()->set_position(agent->transform()->position());
            tip->Play(kWrongTipHold);
            ParkingErrorTip.emplace_back(tip);
        }
    }
}

void GameManager::Begin() {
    // Only a level on the countdown, with a MoveCost of 0, starts the HUD's clock; a level on
    // moves just loses its hints.
    if (MoveCost == 0 && GameUI) GameUI->Begin();
    for (const auto& tip : ParkingErrorTip)
        if (tip) tip->Remove();
    ParkingErrorTip.clear();
}

void GameManager::Replay() {
    // A flight under way would land on the layout being put back.
    if (auto* props = propManager.get()) props->OnRemoveLevel();
    isLevelLock = false;
    // Has to run before the grid is emptied, because the selected car is found through its cell.
    AgentUnSelect(true);
    UpdateLevelInfoOnUI();
    // Width counts the rows and Height the columns here, as cells are {row, column}. All cells are
    // emptied before the first car is reset: clearing them car by car could wipe out one that was
    // already put back on a cell another car had held.
    for (int r = 0; r < GridSearch.Width(); ++r)
        for (int c = 0; c < GridSearch.Height(); ++c) GridSearch.SetAgent({r, c}, nullptr);
    // Back to the layout's look: every flag up, then the cars that start home take theirs down.
    for (auto& [id, parking] : Parkings)
        if (parking) parking->set_IsParking(true);
    for (const auto& ref : MoveAgents)
        if (auto* agent = ref.get()) agent->ResetStatus(*this);
}

void GameManager::RemoveLevel() {
    if (auto* props = propManager.get()) props->OnRemoveLevel();
    // Unselecting needs the grid to find the car, so it comes before Clear.
    AgentUnSelect(true);
    GridSearch.Clear();
    for (auto& ref : GridCells)
        if (ref) ref->Recycle();
    for (auto& ref : MoveAgents)
        if (ref) ref->Recycle();
    for (auto& ref : Blocks)
        if (ref) ref->Recycle();
    for (auto& [id, ref] : Parkings)
        if (ref) ref->Recycle();
    // A tip may already have gone back to its pool by itself, so only live ones are recycled.
    for (auto& ref : ParkingErrorTip)
        if (ref && ref->isLive) ref->Recycle();
    GridCells.clear();
    MoveAgents.clear();
    Blocks.clear();
    Parkings.clear();
    ParkingErrorTip.clear();
    // Catches a target marker that AgentUnSelect left behind because no car was found at
    // SelectPos. SelectEffect is only hidden, as BuildSpline may use it again.
    if (SelectTarget && SelectTarget->isLive) SelectTarget->Recycle();
    SelectTarget.reset();
    if (SelectEffect) SelectEffect->set_isOutline(false);
}

void GameManager::OnGameEvent(const NotifyEvent& e) {
    const std::string& cmd = e.Cmd;
    if (cmd == "GameCountdownOver") {
        PellNotifyMsgHelper::Send_GameCmd_Over("TimeOut");
    } else if (cmd == "UsingProp") {
        // The time prop needs no car, so it does not arm anything. Any other prop stays armed
        // until UsePropCheck spends it on a car or "CancelProp" arrives.
        if (e.ParamsInt != kTimePropId) {
            IsPropUsing = true;
            PropId = e.ParamsInt;
        }
    } else if (cmd == "CancelProp") {
        IsPropUsing = false;
        PropId = -1;
    } else if (cmd == "GameCmd_Play") {
        ShowGame();
    } else if (cmd == "SetCoinFly") {
        if (IMainMenu* menu = Menu()) menu->SetCoinFly();
    }
}

void GameManager::TimeAddWithAnimation(int seconds, UIPropButton* button) {
    UITimerCountDown* timer = GameUI ? GameUI->Text_Timer.get() : nullptr;
    engine::Transform* clock = timer ? FrameworkTools::GetChild(timer->transform(), "Clock") : nullptr;
    UIEffectManager* effects = UIEffectManager::I.get();
    engine::Image* picture = button ? button->grayImage.get() : nullptr;
    // The picture flies only if the HUD timer, its "Clock" child, the effect manager and the
    // button's picture all exist and the level runs on the countdown. Otherwise fly is null and
    // the seconds are added at once.
    UISpriteSingle* fly = effects && clock && picture && MoveCost == 0
                              ? effects->ShowEffect<UISpriteSingle>(UIPropManager::kSpriteSinglePath,
                                                                    picture->transform()->position())
                              : nullptr;
    // The flight can outlast the board, so the callback holds a Ref and does nothing once the
    // board is gone.
    auto land = [self = engine::Ref<GameManager>(this), seconds] {
        GameManager* board = self.get();
        if (!board) return;
        board->Resume();
        Sound(SoundPack::prop_phase);
        board->TimeAdd(seconds);
    };
    // Nothing to fly, or a level on moves (no countdown to pause): the seconds come at once.
    if (!fly) {
        land();
        return;
    }
    Pause();
    // The flying sprite takes over the picture, colour and size of the button's image, so it seems
    // to leave the button itself.
    if (engine::Image* img = fly->img.get()) {
        img->set_sprite(picture->sprite());
        img->set_color(picture->color());
        img->rectTransform()->set_sizeDelta(picture->rectTransform()->rect().size());
    }
    UISpriteSingle::FlyScaleInLine(fly, clock->position(), land);
}

// Decides what a tap means, in a fixed order: start of the level, tutorial limit, armed prop, then
// selection or move. With nothing selected only a car reacts. With a car selected, the same car
// unselects, another car takes over the selection, and a free cell is tried as the destination.
void GameManager::OnTouchBegin(const engine::Vector3& screen) {
    // The first tap after a layout or replay starts the level wherever it lands, even off the
    // board, since the cell is worked out only afterwards.
    if (!isLevelLock) {
        isLevelLock = true;
        PellNotifyMsgHelper::Send_GameCmd_Start();
    }
    const Vector2Int cell = GetClickPos(screen);
    VxDebug::Info("Click Pos= " + cell.ToString() + " Id= " + std::to_string(Pos2Index(cell)));
    GameGuideLayer* guide = GuideActive() ? guideLayer.get() : nullptr;
    if (guide && !(cell == guide->CurrentPos)) return;
    // Props act on cars only, so with a prop armed a tap on any other cell still goes on to the
    // normal handling.
    if (VerifyAgent(cell) && UsePropCheck(cell)) return;
    if (!isSelect()) {
        if (VerifyAgent(cell)) {
            AgentSelect(cell);
            if (guideLayer) guideLayer->OnPeek(false);
            // Selecting advances the guide at once, while a move advances it only in OnMoveEnd. A
            // guided move therefore takes two steps: first the car's cell, then its destination.
            if (guide) GuideNext();
        }
        return;
    }
    // A tap off the board keeps the selection.
    if (!VerifyPos(cell)) return;
    if (cell == SelectPos) {
        AgentUnSelect(true);
        return;
    }
    switch (GridSearch.GetGridStatus(cell)) {
        case LevelGridSearch::GridStatus::Fill:
            AgentUnSelect(true);
            AgentSelect(cell);
            break;
        case LevelGridSearch::GridStatus::None:
            DoMove(cell);
            if (guideLayer) guideLayer->OnPeek(true);
            break;
        // Another car is on its way to this cell, so the tap is ignored and the selection stays.
        case LevelGridSearch::GridStatus::MovingTarget:
            break;
    }
}

Vector2Int GameManager::GetClickPos(const engine::Vector3& screen) const {
    const engine::Camera* cam = camera.get();
    if (!cam) return {-1, -1};
    engine::Ray ray = cam->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    // Only colliders on the ground layer are tested, so pieces on other layers do not block the
    // ray. A miss gives {-1, -1}, the same value that stands for no selection.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kRayLength,
                                  engine::LayerMask(1 << kGroundLayer)))
        return {-1, -1};
    engine::Vector3 p = GroundRoot ? GroundRoot->InverseTransformPoint(hit.point) : hit.point;
    return CellAt(p);
}

Vector2Int GameManager::CellAt(const engine::Vector3& p) const {
    // A spacing of 0 is treated as 1 to avoid dividing by zero.
    const float sx = Space.x != 0 ? Space.x : 1, sz = Space.z != 0 ? Space.z : 1;
    // z gives the row and x the column. With startPos.x at -1.5 and a spacing of 1, x = 0.6 gives
    // 2.1 and so column 2, while x = 0, halfway between two columns, gives 1.5 and also column 2.
    return {RoundHalfEven((p.z - startPos.z) / sz), RoundHalfEven((p.x - startPos.x) / sx)};
}

bool GameManager::VerifyAgent(const Vector2Int& p) const {
    return VerifyPos(p) && GridSearch.GetGridStatus(p) == LevelGridSearch::GridStatus::Fill;
}

PoolNode_MoveAgent* GameManager::GetAgent(const Vector2Int& p) const {
    const auto* cell = GridSearch.GetGrid(p);
    return cell ? cell->agent.get() : nullptr;
}

bool GameManager::IsSite(const Vector2Int& p) const {
    const auto* cell = GridSearch.GetGrid(p);
    return cell && cell->isSite;
}

PoolNode_Parking* GameManager::GetParking(const Vector2Int& p) const {
    // The bounds test must come first because Pos2Index is unique only inside the grid: with a
    // Width of 6, {-1, 1} and {5, 0} both give 5.
    if (!VerifyPos(p)) return nullptr;
    auto it = Parkings.find(Pos2Index(p));
    return it == Parkings.end() ? nullptr : it->second.get();
}

std::vector<engine::Vector3> GameManager::GetMovePath() const {
    std::vector<engine::Vector3> points;
    points.reserve(GridSearch.Path.size());
    // The search leaves its path with the destination first, so it is read backwards to give the
    // car its points from start to end.
    for (auto it = GridSearch.Path.rbegin(); it != GridSearch.Path.rend(); ++it)
        points.push_back(CalcPosWorld(*it));
    return points;
}

void GameManager::AgentSelect(const Vector2Int& p) {
    PoolNode_MoveAgent* agent = GetAgent(p);
    if (!agent) return;
    SelectPos = p;
    agent->isSelect = true;
    // One marker is kept and moved from car to car; a new one is taken only when there is none or
    // it has been recycled.
    if (!SelectTarget || !SelectTarget->isLive)
        SelectTarget = TakePiece<PoolNode>(GameEffectAsset::Game_ParikingTip);
    if (!SelectTarget) return;
    SelectTarget->transform()->set_position(CalcPosWorld(agent->TargetPos));
    // The target shows the selected car's colour.
    if (auto* tint = SelectTarget->gameObject()->GetComponent<PieceTint>()) tint->SetColor(agent->paint);
    if (auto* outline = SelectEffect.get()) {
        outline->set_isOutline(true);
        outline->transform()->set_position(CalcPosWorld(p));
    }
    agent->Play();
    Sound(SoundPack::game_select);
}

// Clears the selection and its effects. The car is looked up at SelectPos, so it must still be
// registered there. DoMove passes false so that a car just sent off is not stopped.
void GameManager::AgentUnSelect(bool stopEffects) {
    if (isSelect())
        if (PoolNode_MoveAgent* agent = GetAgent(SelectPos)) {
            agent->isSelect = false;
            if (SelectTarget && SelectTarget->isLive) SelectTarget->Recycle();
            SelectTarget.reset();
            if (SelectEffect) SelectEffect->set_isOutline(false);
            if (stopEffects) agent->Stop();
        }
    SelectPos = {-1, -1};
}

// Returns true when the tap is used up, even if the prop was not. A car under way, one already
// home, or one whose site another car is driving to cannot take a prop; the prop then stays armed.
bool GameManager::UsePropCheck(const Vector2Int& p) {
    if (!IsPropUsing) return false;
    AgentUnSelect(true);
    PoolNode_MoveAgent* agent = GetAgent(p);
    if (!agent || GridSearch.GetGridStatus(p) == LevelGridSearch::GridStatus::MovingTarget ||
        GridSearch.GetGridStatus(agent->TargetPos) == LevelGridSearch::GridStatus::MovingTarget ||
        agent->isArrive())
        return true;
    // Too few free drones: the prop stays armed for a later tap.
    if (auto* props = propManager.get(); props && !props->UseProp(*agent, PropId)) return true;
    IsPropUsing = false;
    return true;
}

void GameManager::ShowEffect(std::string_view path, const Vector2Int& cell) {
    if (auto* fx = TakePiece<PoolNode>(path)) fx->transform()->set_position(CalcPosWorld(cell));
}

void GameManager::DoMove(const Vector2Int& destination) {
    PoolNode_MoveAgent* agent = GetAgent(SelectPos);
    if (!agent) {
        AgentUnSelect(true);
        return;
    }
    // A closed gate is never a destination: the search refuses it like any blocked cell.
    GridSearch.FindPath(SelectPos, destination);
    // A real route holds at least the start and the destination, so fewer than 2 cells means there
    // is no way through. Nothing is charged; both ends show an effect and the car is unselected.
    if (GridSearch.Path.size() < 2) {
        ShowEffect(GameEffectAsset::Game_CanNotMoveTip, SelectPos);
        ShowEffect(GameEffectAsset::Game_InvalidEnding, destination);
        AgentUnSelect(true);
        Sound(SoundPack::game_move_wrong);
        return;
    }
    // Copied because AgentUnSelect resets SelectPos, and the cell to be emptied is needed after
    // that.
    const Vector2Int start = SelectPos;
    agent->Move(GetMovePath(), destination);
    AgentUnSelect(false);
    // The start cell is freed as soon as the car sets off, so other cars may use it while this one
    // is still driving.
    GridSearch.SetAgent(start, nullptr);
    // Every bomb on the board is told of the move, not just one on the car that moved.
    for (const auto& ref : MoveAgents)
        if (auto* a = ref.get(); a && a->Bomb) a->Bomb->OnMove(*this);
    OnMove();
}

int GameManager::MoveCount() const {
    return GameUI ? GameUI->MoveCount : moveCountFallback_;
}

void GameManager::SetMoveCount(int value) {
    if (GameUI)
        GameUI->SetMoveCount(value);
    else
        moveCountFallback_ = value;
}

void GameManager::OnMove() {
    SetMoveCount(MoveCount() - MoveCost);
    // Running out of moves does not lose if every car is home or heading there. With 1 move left
    // and a cost of 1, sending the last car to its site brings the count to 0, and the win is left
    // to OnMoveEnd. A MoveCost of 0 never ends the level here.
    if (MoveCount() <= 0 && MoveCost != 0 && !isWinOnFuture())
        PellNotifyMsgHelper::Send_GameCmd_Over("MoveOut");
}

void GameManager::OnMoveEnd(PoolNode_MoveAgent* agent) {
    if (agent) agent->OnEndEffect(true);
    if (isWin()) PellNotifyMsgHelper::Send_GameCmd_Win();
    if (GuideActive()) GuideNext();
}

bool GameManager::isWin() const {
    // Empty references are skipped, so a board without cars counts as won.
    for (const auto& ref : MoveAgents)
        if (const auto* a = ref.get(); a && (a->status != 0 || !a->isArrive())) return false;
    return true;
}

// Unlike isWin, this also accepts cars still on their way to their site.
bool GameManager::isWinOnFuture() const {
    for (const auto& ref : MoveAgents)
        if (const auto* a = ref.get(); a && !a->isArriveOnFuture()) return false;
    return true;
}

void GameManager::UpdateLevelInfoOnUI() {
    if (!levelData) return;
    if (GameUI) {
        GameUI->SetLevelInfo(*levelData);
        GameUI->ShowCountdown(MoveCost == 0);
    }
    else
        moveCountFallback_ = levelData->moveCount == 0 ? 999 : levelData->moveCount;
    if (IMainMenu* menu = Menu()) menu->UpdateInfo();
}

bool GameManager::GuideActive() const {
    return guideLayer && guideLayer->isGuide;
}

void GameManager::GuideNext() {
    if (auto* guide = guideLayer.get()) guide->Next();
}

void GameManager::GameEnd() {
    if (GameUI) GameUI->End();
}

void GameManager::Pause() {
    if (GameUI) GameUI->Pause();
}

void GameManager::Resume() {
    if (GameUI) GameUI->Resume();
}

void GameManager::MoveCountAdd(int moves) {
    SetMoveCount(MoveCount() + moves);
}

// Adds seconds to the HUD's timer; without a HUD they are dropped. On a level with moves, a timer
// at 30 given 60 is set to 90 and stays still.
void GameManager::TimeAdd(int seconds) {
    if (GameUI) {
        if (MoveCost == 0) {
            GameUI->TimeAdd(seconds);
        } else if (auto* timer = GameUI->Text_Timer.get()) {
            // A move-limited level has no running countdown: the seconds are kept, nothing starts.
            timer->SetInfo(timer->Time() + seconds, false);
        }
    }
}

}  // namespace game
