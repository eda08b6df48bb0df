/*
 * Keeps an image's pixels in memory and makes or refreshes the device copy on demand. LoadPng
 * reads a file and DecodePng turns its bytes into pixels; nothing reaches the device until
 * NativeId is called. The dirty flag tells NativeId that the pixels changed, and the stored
 * generation tells it that the id came from an earlier device.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
int BytesPerPixel(TextureFormat f) {
    return f == TextureFormat::R8 ? 1 : 4;
}
}  // namespace

// Sizes below 1 become 1, so the pixel buffer is never empty here. It starts zeroed.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), format_(format) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) *
                       static_cast<size_t>(BytesPerPixel(format)),
                   0);
}

Texture::~Texture() {
    ReleaseNative();
}

void Texture::ReleaseNative() {
    // An id from another generation means nothing to the current device, so it is only forgotten.
    // The device test lets a texture outlive the device.
    if (id_ && generation_ == Graphics::generation() && Graphics::device())
        Graphics::device()->DestroyTexture(id_);
    id_ = 0;
}

std::shared_ptr<Texture> Texture::DecodePng(const std::uint8_t* data, std::size_t size, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, so a larger size must be refused before the cast.
    if (size > static_cast<size_t>(INT32_MAX)) {
        error = "file too large";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds, which fits the default texture format.
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h);
    // The file stores rows top-down; the texture keeps them bottom-up.
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, row y = 0 is copied from decoded row 2, and y = 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::copy(decoded + static_cast<size_t>(h - 1 - y) * row, decoded + static_cast<size_t>(h - y) * row,
                  texture->pixels_.begin() + static_cast<long>(static_cast<size_t>(y) * row));
    stbi_image_free(decoded);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture: cannot open " + path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto texture = DecodePng(bytes.data(), bytes.size(), error);
    if (!texture) {
        Log::Error("Texture: " + path.string() + ": " + error);
        return nullptr;
    }
    texture->name = path.stem().string();
    return texture;
}

// Built on first use and shared by all callers, so changing its pixels would affect each of them.
std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->SetPixel(0, 0, {255, 255, 255, 255});
        t->name = "White";
        return t;
    }();
    return white;
}

void Texture::SetPixel(int x, int y, const Color32& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In an RGBA8 texture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
               static_cast<size_t>(BytesPerPixel(format_));
    if (format_ == TextureFormat::R8) {
        // R8 keeps only the alpha; GetPixel gives it back with white.
        pixels_[i] = c.a;
    } else {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
    dirty_ = true;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
               static_cast<size_t>(BytesPerPixel(format_));
    if (format_ == TextureFormat::R8) return {255, 255, 255, pixels_[i]};
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

TextureId Texture::NativeId() {
    Device* device = Graphics::device();
    if (!device) return 0;
    if (generation_ != Graphics::generation()) {
        // The old id is dropped without a destroy call, and the pixels in memory are used to
        // create the texture again.
        id_ = 0;
        generation_ = Graphics::generation();
        dirty_ = true;
    }
    if (!id_) {
        // Filter and wrap modes are passed only on creation, so set them before the first call.
        // Creation uploads the current pixels too, which is why it clears the flag.
        id_ = device->CreateTexture(width_, height_, format_, filterMode, wrapMode, pixels_.data());
        dirty_ = false;
    } else if (dirty_) {
        device->UpdateTexture(id_, 0, 0, width_, height_, pixels_.data());
        dirty_ = false;
    }
    return id_;
}

}  // namespace engine
