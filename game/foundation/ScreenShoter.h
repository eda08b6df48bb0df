// game/foundation/ScreenShoter.h
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Camera;
}

namespace game {

/// A picture read back from a camera: RGBA8 rows top-down, alpha always opaque.
struct ScreenShotPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Renders a camera into a picture and keeps the PNG files in the "ScreenShot" folder of the
/// data folder. A save name is one file name: a name with a path separator or ".." is refused
/// (logged, nothing written), so no name reaches outside that folder.
class ScreenShoter {
public:
    static inline std::unique_ptr<ScreenShoter> I;
    static ScreenShoter* Create();

    /// "<data folder>/ScreenShot/", created when missing.
    std::string storePath;
    /// The level label of an id; the data layer installs its own, the default is "L_{0:D4}".
    static inline std::function<std::string(int)> LevelLabel;

    void Init();
    std::string GetPath(int id) const;
    /// Renders `camera` into a w × h target, reads `rect` from (fromX, fromY) (pixels from the
    /// bottom-left) and, when a save name is given, writes "<storePath><name>.png".
    ScreenShotPicture CaptureCamera(engine::Camera* camera, const engine::Rect& rect, int w, int h,
                                    const std::string& saveName = "", int fromX = 0, int fromY = 0);
    /// The whole screen; nothing written.
    ScreenShotPicture CaptureCamera(engine::Camera* camera);

    /// True for a name that stays one file inside the folder.
    static bool IsSafeName(const std::string& name);

private:
    ScreenShotPicture Capture(engine::Camera* camera, const engine::Rect& rect, int w, int h, int fromX, int fromY);
};

}  // namespace game
