// game/services/InternetCheck.h
#pragma once
#include "game/framework/NotifyEvent.h"
#include "game/foundation/Singleton.h"

namespace game {

/// Opens the no-connection screen when a level starts without a data connection, and
/// closes it once the connection is back (the screen calls Check).
class InternetCheck : public Singleton<InternetCheck> {
public:
    ~InternetCheck() override;
    /// Listens to the level commands (and to pause, which needs nothing).
    void Init();
    void GameMsgEvent(NotifyEvent& event);
    void Check();
    bool isInternetConnection() const;
    void OnPause(bool) {}

private:
    bool listening_ = false;
};

}  // namespace game
