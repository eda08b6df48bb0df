/*
 * Reads pixels back from the screen or a render texture, turns them top-down and writes them as
 * PNG files. ReadScreen serves both CaptureScreenshot, which writes at once, and GrabFrame, which
 * stores the pixels in a single kept frame. KeepLastFrame must be on before GrabFrame runs for
 * WriteLastFrame to have anything to write.
 */
#include "engine/render/ScreenCapture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
/// Device rows run bottom-up; images top-down.
void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height) {
    // Four bytes per pixel. Only the upper half is walked, each row trading places with its
    // mirror: with height 5, rows 0 and 1 swap with 4 and 3, and row 2 stays.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                         rgba.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
                         rgba.begin() + static_cast<long>(static_cast<size_t>(height - 1 - y) * row));
}
// The most recent grabbed frame; empty pixels mean that nothing has been grabbed since keeping was
// last turned off.
struct LastFrame {
    bool keep = false;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};
LastFrame& Last() {
    static LastFrame last;
    return last;
}
}  // namespace

bool WritePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) {
        Log::Error("WritePng: " + path.string() + ": no pixels");
        return false;
    }
    // Encoded in memory, then written through the atomic file: the encoder alone does not
    // check its writes, and a full disk would leave a cut PNG behind a success.
    std::string png;
    // The encoder may deliver the file in several pieces, so each one is appended. A lambda
    // without captures converts to the plain function pointer it expects, and the string travels
    // through the context argument.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // The last argument is the stride in bytes; rows are packed with no padding.
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) {
        Log::Error("WritePng: cannot encode " + path.string());
        return false;
    }
    return AtomicFile::WriteFileAtomic(path, png);
}

bool ScreenCapture::ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Device* device = Graphics::device();
    if (!device) return false;
    width = Screen::width;
    height = Screen::height;
    // Sized before the read, since the device writes straight into this memory: 540x960 needs
    // 2,073,600 bytes.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // ReadPixels takes no target of its own, so the one to read is bound first; here 0 stands for
    // the screen. The binding is left in place afterwards.
    device->SetTarget(0, 0, 0, width, height);
    device->ReadPixels(0, 0, width, height, rgba.data());
    FlipRows(rgba, width, height);
    return true;
}

bool ScreenCapture::ReadTexture(RenderTexture& texture, std::vector<std::uint8_t>& rgba) {
    Device* device = Graphics::device();
    if (!device) return false;
    rgba.resize(static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4);
    // NativeTarget creates the framebuffer if the texture has not been used yet, so this also
    // works before anything was drawn into it.
    device->SetTarget(texture.NativeTarget(), 0, 0, texture.width(), texture.height());
    device->ReadPixels(0, 0, texture.width(), texture.height(), rgba.data());
    FlipRows(rgba, texture.width(), texture.height());
    return true;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadScreen(pixels, w, h)) {
        Log::Error("ScreenCapture: no graphics device to read " + path.string() + " from");
        return false;
    }
    return WritePng(path, pixels.data(), w, h);
}

void ScreenCapture::KeepLastFrame(bool keep) {
    Last().keep = keep;
    // Turning it off swaps in a fresh LastFrame, which drops the pixels and resets the size to 0.
    // Turning it on again while already on leaves the grabbed frame alone.
    if (!keep) Last() = LastFrame{};
}

bool ScreenCapture::keepingLastFrame() {
    return Last().keep;
}

void ScreenCapture::GrabFrame() {
    LastFrame& last = Last();
    // The same vector is refilled each time, so frames of equal size need no new allocation.
    if (last.keep) ReadScreen(last.pixels, last.width, last.height);
}

const std::vector<std::uint8_t>& ScreenCapture::LastFramePixels(int& width, int& height) {
    const auto& last = Last();
    width = last.width;
    height = last.height;
    return last.pixels;
}

bool ScreenCapture::WriteLastFrame(const std::filesystem::path& path) {
    const LastFrame& last = Last();
    if (last.pixels.empty()) {
        Log::Error("ScreenCapture: no frame was rendered to write to " + path.string());
        return false;
    }
    return WritePng(path, last.pixels.data(), last.width, last.height);
}

}  // namespace engine
