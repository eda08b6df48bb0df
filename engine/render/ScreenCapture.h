// engine/render/ScreenCapture.h
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class RenderTexture;

/// Writes RGBA8 pixels (rows top-down, as images store them) to a PNG file; false (and a
/// logged error) when it cannot.
bool WritePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height);

/// Reads frames back from the device.
struct ScreenCapture {
    /// The screen as it is now (after this frame's rendering), rows top-down. False without
    /// a device.
    static bool ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height);
    /// A render texture's pixels, rows top-down.
    static bool ReadTexture(RenderTexture& texture, std::vector<std::uint8_t>& rgba);
    /// Reads the screen and writes it as a PNG; creates the folder when missing.
    static bool CaptureScreenshot(const std::filesystem::path& path);

    /// While on, every frame is read back once drawn (before it is shown, when the back
    /// buffer still holds it), so the last one can be written after the loop ends.
    static void KeepLastFrame(bool keep);
    static bool keepingLastFrame();
    /// Called by the render system at the end of a frame.
    static void GrabFrame();
    /// Writes the last grabbed frame; false when no frame was grabbed.
    static bool WriteLastFrame(const std::filesystem::path& path);
    /// The last grabbed frame's pixels, rows top-down (empty when none was grabbed).
    static const std::vector<std::uint8_t>& LastFramePixels(int& width, int& height);
};

}  // namespace engine
