#include "game/gameplay/InitLoader_Audio.h"

#include <algorithm>

#include "game/framework/AudioManager.h"

namespace game {

void InitLoader_Audio::Logic() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) {
        Fail("there is no sound manager to cache sound players");
        return;
    }
    audio->CachePoolNode(kPerFrame);
    if (audio->GetCacheCount() > kEnough) End();
}

float InitLoader_Audio::GetPercent() const {
    if (Ended()) return 1;
    const AudioManager* audio = AudioManager::instance.get();
    return audio ? std::min(1.0f, static_cast<float>(audio->GetCacheCount()) / (kEnough + 1)) : 0;
}

}  // namespace game
