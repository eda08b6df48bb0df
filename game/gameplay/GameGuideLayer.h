// game/gameplay/GameGuideLayer.h
#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/Guide.h"
#include "game/framework/UIBase.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

class GameManager;

/// The tutorial of the first Normal levels: a hand points at one cell after another while
/// the board takes taps only on that cell.
class GameGuideLayer : public UIBase {
    GP_OBJECT(GameGuideLayer, UIBase)

public:
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kPeekSeconds = 0.15f;

    bool isGuide = true;
    std::vector<data::Guide_GuideData> guideData;
    int StepId = 0;
    engine::Ref<engine::Animator> hand;
    engine::Ref<engine::CanvasGroup> HandGroup;
    engine::Ref<engine::CanvasGroup> guideLayer;
    GameManager* manager = nullptr;
    engine::Ref<engine::Camera> _camera;
    const data::Guide* guide = nullptr;
    Vector2Int CurrentPos{-1, -1};

    void Start() override;
    /// True while a Normal level below the tutorial's length is played.
    bool Check();
    /// A level was laid out: shows its first step (one frame later) or hides the overlay.
    void OnBuild(GameManager& board);
    void ShowId(int id);
    void OnPeek(bool animate);
    void Next() { ShowId(++StepId); }
    void GuideOver();
    bool Verify(const Vector2Int& cell) const { return !isGuide || cell == CurrentPos; }

private:
    void Place();
    bool pendingShow_ = false;
};

}  // namespace game
