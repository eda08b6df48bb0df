/*
 * Renders a camera into an off-screen target, copies a rectangle of it into an opaque picture and
 * optionally stores that as a PNG. Both CaptureCamera forms go through Capture, and only the one
 * with a save name writes a file. Init must run before saving or GetPath, since both build on the
 * storePath it fills.
 */
#include "game/foundation/ScreenShoter.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace game {

ScreenShoter* ScreenShoter::Create() {
    // Replaces and destroys an earlier instance, so pointers from a previous Create become
    // invalid. Init is left to the caller.
    I = std::make_unique<ScreenShoter>();
    return I.get();
}

void ScreenShoter::Init() {
    std::filesystem::path folder = engine::Application::persistentDataPath / "ScreenShot";
    storePath = folder.string() + "/";
    // The error code overloads keep a file system failure from throwing at start-up.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
}

std::string ScreenShoter::GetPath(int id) const {
    std::string label;
    if (LevelLabel) {
        label = LevelLabel(id);
    } else {
        char buffer[32];
        // Pads to at least four digits: 7 gives "L_0007", 12345 gives "L_12345".
        std::snprintf(buffer, sizeof buffer, "L_%04d", id);
        label = buffer;
    }
    // On Android the result is a file URL rather than a plain path.
    std::string prefix = engine::Application::platform == engine::RuntimePlatform::Android ? "file://" : "";
    return prefix + storePath + label + ".png";
}

// Any ".." is refused, even inside a name such as "a..b". An embedded zero character is refused
// because C file functions would end the path there.
bool ScreenShoter::IsSafeName(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

ScreenShotPicture ScreenShoter::CaptureCamera(engine::Camera* camera, const engine::Rect& rect, int w, int h,
                                              const std::string& saveName, int fromX, int fromY) {
    // Captured before the name check, so a refused name still returns its picture.
    ScreenShotPicture picture = Capture(camera, rect, w, h, fromX, fromY);
    if (!IsSafeName(saveName)) {
        engine::Log::Error("ScreenShoter: refused the save name \"" + saveName + "\": not a plain file name");
        return picture;
    }
    std::string path = storePath + saveName + ".png";
    if (engine::WritePng(path, picture.rgba.data(), picture.width, picture.height))
        engine::Log::Info("截屏了一张照片: " + path);
    return picture;
}

ScreenShotPicture ScreenShoter::CaptureCamera(engine::Camera* camera) {
    int w = engine::Screen::width, h = engine::Screen::height;
    return Capture(camera, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), w, h, 0, 0);
}

ScreenShotPicture ScreenShoter::Capture(engine::Camera* camera, const engine::Rect& rect, int w, int h, int fromX,
                                        int fromY) {
    ScreenShotPicture picture;
    // Only the size of rect is used; the origin comes from fromX and fromY.
    picture.width = static_cast<int>(rect.width);
    picture.height = static_cast<int>(rect.height);
    picture.rgba.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4, 0);
    // Starts as opaque black, which is what remains where the rectangle leaves the target or the
    // read fails.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;

    auto target = std::make_shared<engine::RenderTexture>(w, h, true);
    // Remembered and put back after the render, so the camera goes on drawing where it did before.
    auto previous = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = previous;

    std::vector<std::uint8_t> pixels;
    if (!engine::ScreenCapture::ReadTexture(*target, pixels)) return picture;  // no device
    // Source rows are top-down; the read rectangle counts its rows from the bottom.
    for (int y = 0; y < picture.height; ++y) {
        int srcY = fromY + y;
        if (srcY < 0 || srcY >= h) continue;
        // Both rows are flipped: with h = 100, fromY = 10 and a picture 20 high, y = 0 copies
        // source row 89 to row 19, the bottom one.
        int srcRow = h - 1 - srcY;
        int dstRow = picture.height - 1 - y;
        for (int x = 0; x < picture.width; ++x) {
            int srcX = fromX + x;
            if (srcX < 0 || srcX >= w) continue;
            const std::uint8_t* s = &pixels[(static_cast<size_t>(srcRow) * w + srcX) * 4];
            std::uint8_t* d = &picture.rgba[(static_cast<size_t>(dstRow) * picture.width + x) * 4];
            // Alpha is not copied, which keeps the picture opaque whatever the camera left there.
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
    return picture;
}

}  // namespace game
