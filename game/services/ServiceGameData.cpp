// game/services/ServiceGameData.cpp
#include "game/services/ServiceGameData.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace game {

namespace {
// Keeps one slot for the game's data, not owned, and answers with a neutral object while the slot
// is null. A reference taken from Current does not follow a later Install, so ask again after one.
ServiceGameData* installed = nullptr;
}

ServiceGameData& ServiceGameData::Current() {
    static NeutralServiceGameData neutral;
    return installed ? *installed : neutral;
}

ServiceGameData* ServiceGameData::Install(ServiceGameData* data) {
    ServiceGameData* previous = installed;
    installed = data;
    return previous;
}

std::string NeutralServiceGameData::LevelFormat(int level) const {
    char text[16];
    // Level 7 gives "L_0007" and 12345 gives "L_12345"; the longest int needs 14 bytes with its
    // terminator, so the buffer holds them all.
    std::snprintf(text, sizeof text, "L_%04d", level);
    return text;
}

void NeutralServiceGameData::OnCustomLevelEvent(std::string_view event) {
    engine::Log::Info("Level event " + std::string(event));
}
void NeutralServiceGameData::ShowToast(std::string_view text) {
    engine::Log::Info("Toast " + std::string(text));
}
void NeutralServiceGameData::OpenInternetCheck() {
    engine::Log::Info("Open UIInternetCheck");
}
void NeutralServiceGameData::CloseInternetCheck() {
    engine::Log::Info("Close UIInternetCheck");
}

}  // namespace game
