// game/services/InternetCheck.cpp
#include "game/services/InternetCheck.h"

#include "game/framework/FrameworkMain.h"
#include "game/framework/NotifacitionManager.h"
#include "game/services/ServiceGameData.h"
#include "sdk/reachability/Reachability.h"

namespace game {

// Removes the command observer only when Init has added it; an object that was never initialised
// has nothing to take back.
InternetCheck::~InternetCheck() {
    if (listening_)
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &InternetCheck::GameMsgEvent});
}

void InternetCheck::Init() {
    // A repeated Init stops here, so one GameStart is never handled twice.
    if (listening_) return;
    if (FrameworkMain::instance) FrameworkMain::instance->OnPause.Add({this, &InternetCheck::OnPause});
    NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &InternetCheck::GameMsgEvent});
    listening_ = true;
}

bool InternetCheck::isInternetConnection() const {
    return sdk::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

void InternetCheck::GameMsgEvent(NotifyEvent& event) {
    // A connection lost in mid-level opens nothing here, since only GameStart is tested.
    if (event.Cmd == "GameStart" && !isInternetConnection()) ServiceGameData::Current().OpenInternetCheck();
}

void InternetCheck::Check() {
    // Still offline, this does nothing and the screen stays open for the next Check.
    if (isInternetConnection()) ServiceGameData::Current().CloseInternetCheck();
}

}  // namespace game
