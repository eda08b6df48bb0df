// engine/resources/TextAsset.h
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"

namespace engine {

/// The whole content of a .txt or .json file, as text and as bytes.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kAssetKind = "TextAsset";

    explicit TextAsset(std::string content) : content_(std::move(content)) {}

    const std::string& text() const { return content_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(content_.data()), content_.size()};
    }

private:
    std::string content_;
};

}  // namespace engine
