/*
 * Settles a boot step's outcome once: after End, Fail does nothing, and after a failure End never
 * runs the completion.
 */
#include "game/gameplay/InitLoader.h"

#include "game/framework/VxDebug.h"

namespace game {

InitLoader* InitLoader::Init(GameEnter* _context, std::function<void()> _callback) {
    context = _context;
    callback = std::move(_callback);
    return this;
}

void InitLoader::End() {
    if (ended_ || Failed()) return;
    ended_ = true;
    // Moved out before the call, so the step no longer holds the completion while it runs.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

void InitLoader::Fail(std::string message) {
    if (Failed() || ended_) return;
    VxDebug::Error(std::string(Name()) + ": " + message);
    error_ = std::move(message);
}

}  // namespace game
