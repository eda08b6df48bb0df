/*
 * Leads the player through the first Normal levels by holding a hand over one cell after another.
 * The board calls OnBuild for each layout: Check decides whether the level is guided, the steps
 * are read from that level's table, and ShowId shows step 0 a frame later. Next advances StepId,
 * and stepping past the last entry ends the guide. isGuide and CurrentPos are shared with the
 * board, which reads them to decide which taps count.
 */
#include "game/gameplay/GameGuideLayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataTables.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/gameplay/GameManager.h"

namespace game {

GP_REGISTER(GameGuideLayer, "GameGuideLayer", "GameGuideLayer") {
    t.Field("hand", &GameGuideLayer::hand);
    t.Field("HandGroup", &GameGuideLayer::HandGroup);
    t.Field("guideLayer", &GameGuideLayer::guideLayer);
}

namespace {

engine::Tween Fade(engine::CanvasGroup* group, float alpha, float seconds) {
    // The tween holds a Ref instead of the raw pointer, so a group destroyed during the fade is
    // skipped by both lambdas.
    engine::Ref<engine::CanvasGroup> ref(group);
    return engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->set_alpha(a);
                              },
                              alpha, seconds)
        .SetTarget(group);
}

}  // namespace

void GameGuideLayer::Start() {
    if (!_camera) _camera = engine::Camera::main();
    guide = data::DataTables::GetInstance()->Get<data::Guide>();
}

bool GameGuideLayer::Check() {
    if (!guide) guide = data::DataTables::GetInstance()->Get<data::Guide>();
    auto* levels = LevelSetting::GetInstance();
    // With a GuideLen of 3, level ids 0 to 2 are guided and id 3 is not.
    isGuide =
        guide && levels->type == LevelType::Normal && levels->GetLevelId(LevelType::Normal) < guide->GuideLen;
    return isGuide;
}

void GameGuideLayer::OnBuild(GameManager& board) {
    StepId = 0;
    if (!Check()) {
        if (guideLayer) guideLayer->set_alpha(0);
        return;
    }
    manager = &board;
    if (board.camera) _camera = board.camera;
    guideData.clear();
    const std::string path =
        "Guide/Level" + std::to_string(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal));
    data::DataTables::GetInstance()->GetArrayByPath(path, guideData);
    if (guideLayer) guideLayer->set_alpha(1);
    CurrentPos = {-1, -1};  // no tap counts until the first step shows
    BehaviourExtensionMethods::DelayToDo(this, 0, [this] { ShowId(0); });
}

void GameGuideLayer::ShowId(int id) {
    if (id >= 0 && static_cast<size_t>(id) < guideData.size()) {
        const auto& cell = guideData[static_cast<size_t>(id)].GroupId;
        // A step with fewer than two numbers has no usable cell and gets {-1, -1}.
        CurrentPos = cell.size() >= 2 ? Vector2Int{cell[0], cell[1]} : Vector2Int{-1, -1};
        if (hand) hand->set_enabled(true);
        if (HandGroup) HandGroup->set_alpha(1);
        Place();
        return;
    }
    GuideOver();
}

void GameGuideLayer::Place() {
    if (!hand || !_camera || !manager) return;
    engine::Vector3 screen = _camera->WorldToScreenPoint(manager->CalcPosWorld(CurrentPos));
    screen.z = 0;
    hand->transform()->set_position(screen);
}

void GameGuideLayer::OnPeek(bool animate) {
    if (!isGuide || !animate || !HandGroup) return;
    engine::Ref<engine::Animator> h = hand;
    // The animator stops only once the fade has ended, so the hand does not freeze while still
    // visible; ShowId turns both back on.
    Fade(HandGroup.get(), 0, kPeekSeconds).OnComplete([h] {
        if (h) h->set_enabled(false);
    });
}

void GameGuideLayer::GuideOver() {
    if (guideLayer) Fade(guideLayer.get(), 0, kFadeSeconds);
    isGuide = false;
}

}  // namespace game
