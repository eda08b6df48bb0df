// game/services/Sdk_ChannelData.h
#pragma once
#include <string>

namespace game {

/// The analytics channel; the host sets it to the app version.
struct Sdk_ChannelData {
    std::string channel = "qe";
};

}  // namespace game
