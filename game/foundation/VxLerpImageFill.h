// game/foundation/VxLerpImageFill.h
#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Image;
}

namespace game {

/// Fills a UI image: its fill amount is p. The image is switched to the filled type when
/// the driver wakes.
class VxLerpImageFill : public VxLerpBase {
    GP_OBJECT(VxLerpImageFill, VxLerpBase)

public:
    /// Null: the image on its own object (taken when it wakes).
    engine::Ref<engine::Image> img;

    void Awake() override;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
