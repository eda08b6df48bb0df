// game/ui/UISpriteFly.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/UIEffectNode.h"

namespace game {

/// Copies of a sprite flying one after another from a source image to a target. No code
/// starts it; screens or animations bind FlyOneByOne.
class UISpriteFly : public UIEffectNode {
    GP_OBJECT(UISpriteFly, UIEffectNode)

public:
    std::vector<engine::Ref<engine::Image>> imgs;  ///< Every image below the effect, gathered when created.
    std::function<void()> callback;                ///< After the last landing.
    std::function<void()> StepBegin;               ///< At each start.
    int len = 0;                                   ///< Images in use.
    engine::Vector3 targetPos;
    int FlyCount = 0;

    UISpriteFly();
    void Awake() override;

    /// ResetData with the source's local scale, then the flight: image i starts after
    /// time x i x delayP, time = distance / (speed x S). Returns the seconds from the call
    /// to the last landing. With no image in use the flight ends at once.
    float FlyOneByOne(engine::Image* source, const engine::Vector3& target, float speed, float delayP, int len,
                      bool isSinScale, std::function<void()> over, std::function<void()> stepBegin);
    /// Prepares the first `len` images (all when below 0) as copies of the source, hidden.
    void ResetData(engine::Image* source, const engine::Vector3& target, const engine::Vector3& scale, int len,
                   std::function<void()> over, std::function<void()> stepBegin);

private:
    /// Image `index` landed: hide that image; after the last, call back and end.
    void FlyOver(int index);
    void Finish();
};

}  // namespace game
