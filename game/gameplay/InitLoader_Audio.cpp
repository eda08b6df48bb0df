/*
 * Fills the sound manager's pool a little on each Logic call and ends the step once the count
 * exceeds kEnough. A missing manager or too small a pool bound fails the step at once.
 */
#include "game/gameplay/InitLoader_Audio.h"

#include <algorithm>
#include <string>

#include "game/framework/AudioManager.h"
#include "game/framework/FrameworkMain.h"

namespace game {

void InitLoader_Audio::Logic() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) {
        Fail("there is no sound manager to cache sound players");
        return;
    }
    // A pool bound below what this step caches would keep the step waiting until it times out.
    const int bound = FrameworkMain::instance ? FrameworkMain::instance->sound_pool_max : kEnough + 1;
    // Without FrameworkMain the assumed bound is 26, which just passes this test.
    if (bound <= kEnough) {
        Fail("FrameworkMain.sound_pool_max is " + std::to_string(bound) + ", but the boot caches " +
             std::to_string(kEnough + 1) + " sound players");
        return;
    }
    audio->CachePoolNode(kPerFrame);
    if (audio->GetCacheCount() > kEnough) End();
}

float InitLoader_Audio::GetPercent() const {
    if (Ended()) return 1;
    const AudioManager* audio = AudioManager::instance.get();
    // Measured against the 26 players needed to end: 13 cached give 0.5.
    return audio ? std::min(1.0f, static_cast<float>(audio->GetCacheCount()) / (kEnough + 1)) : 0;
}

}  // namespace game
