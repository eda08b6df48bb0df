// engine/render/Texture.h
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Device.h"
#include "engine/resources/Asset.h"

namespace engine {

/// A 2D image kept in memory (rows bottom-up, as the GPU samples it) and uploaded to the
/// current device when first drawn or after a change.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    /// Loaded from content as "<path>.png" (RenderContent).
    static constexpr std::string_view kAssetKind = "Texture";

    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Reads a PNG file; null (and an error naming the file) when it cannot.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path);
    /// Decodes PNG bytes; null when they are not an image.
    static std::shared_ptr<Texture> DecodePng(const std::uint8_t* data, std::size_t size, std::string& error);
    /// A 1x1 white texture, the default of every texture property.
    static std::shared_ptr<Texture> White();

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    /// Pixels, rows bottom-up; call Apply after changing them.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void SetPixel(int x, int y, const Color32& c);
    Color32 GetPixel(int x, int y) const;
    void Apply() { dirty_ = true; }

    /// The device texture, uploading when needed; 0 without a device.
    virtual TextureId NativeId();

protected:
    void ReleaseNative();
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA8;
    std::vector<std::uint8_t> pixels_;
    TextureId id_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
