// game/ui/SlicedFillImage.h
#pragma once
#include "engine/ui/Image.h"

namespace game {

/// A sliced image filled horizontally by its fill amount: the left cap, the stretched
/// middle and the right cap, so the caps keep their shape while the bar grows. Shorter
/// than its two caps, the bar shows two half-width caps (each the outer part of its edge)
/// and no middle. Other types, or no sprite, draw as the image does.
class SlicedFillImage : public engine::Image {
    GP_OBJECT(SlicedFillImage, engine::Image)

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
