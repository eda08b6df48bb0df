// app/CityVisit.cpp
#include "app/CityVisit.h"

#include "app/TapButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/foundation/VxLerpBase.h"
#include "game/meta/MainMenu.h"
#include "game/meta/UI_CityBuild.h"
#include "game/meta/UI_CityBuildReward.h"

namespace gridpark {

namespace {

// Null while GlobalSetting does not exist, so the caller has to test the result before it reads
// hammers or ids.
game::SettingNode_Building* BuildingNode() {
    return game::GlobalSetting::I ? game::GlobalSetting::I->Get<game::SettingNode_Building>() : nullptr;
}

// A panel without a slide counts as fully shown, so a missing animation cannot hold up the visit;
// otherwise the slide must have reached 1.
bool Shown(const game::VxLerpBase* slide) { return !slide || slide->Interpolation() >= 1; }

/// Taps a lobby control by its name; false (with the reason) while it cannot take the tap.
bool TapLobby(game::MainMenu& lobby, const char* name, std::string& error) {
    // Looked up below the lobby's own transform, for the buttons of the city and reward panels
    // too.
    engine::Transform* control = lobby.transform()->FindDeep(name);
    if (!control) {
        error = std::string(name) + " is missing";
        return false;
    }
    const TapResult tap = TapObject(control->gameObject(), name);
    if (!tap) error = tap.error;
    return tap.ok;
}

}  // namespace

// Only the stage needs resetting: the start ids and the building's name are written again in None,
// and the finger's point in Open, before a later stage reads them.
void CityVisit::Reset() { stage_ = Stage::None; }

// Runs at most one stage per frame. A stage that cannot act yet returns true without changing
// stage_, so the same test is made again next frame. `said` is emptied on every call, while
// `error` is written only when a control is missing or a tap fails.
bool CityVisit::Step(game::MainMenu& lobby, std::string& said, std::string& error) {
    said.clear();
    game::UI_CityBuild* panel = lobby.CityBuild.get();
    game::SettingNode_Building* node = BuildingNode();
    if (!panel || !node) stage_ = stage_ == Stage::None ? Stage::Done : stage_;
    if (stage_ == Stage::Done) return false;
    engine::ScriptedInput& input = engine::ScriptedInput::Get();
    // One tap at a time, and only while the lobby takes clicks (a tap in a slide is dropped).
    const bool canTap = lobby.CanClickBtn && input.idle();
    switch (stage_) {
        case Stage::None: {
            // With 5 hammers and 3 left to place the visit starts; with 2 hammers it does not. The
            // test for more than zero keeps an empty stock from starting one even when the amount
            // left is 0.
            const bool enough = !node->isAllComplete() && node->BuildHammer > 0 && node->BuildHammer >= node->LeftAmount();
            if (!enough) {
                // Done holds until Reset, so hammers gained later in the same stay start no visit.
                stage_ = Stage::Done;
                return false;
            }
            if (!canTap || !TapLobby(lobby, "Btn_City", error)) return true;
            // The ids are noted before the hold because Hold recognises a finished building by
            // their change. The name is also built now, while the node still points at this
            // building; BuildId 0 reads as "building 1".
            startCity_ = node->CityId;
            startBuild_ = node->BuildId;
            building_ = node->CityName() + " building " + std::to_string(node->BuildId + 1);
            stage_ = Stage::Open;
            said = "Btn_City";
            return true;
        }
        case Stage::Open: {
            if (!canTap || panel->status != 1 || !Shown(panel->Animation.get()) || !panel->bg) return true;
            const TapResult at = TapPointOf(panel->bg->gameObject(), "CityBuild/bg");
            if (!at) {
                error = at.error;
                return true;
            }
            // The point is kept so that Hold lifts the finger exactly where it was pressed; Hold
            // is the one stage that releases it.
            finger_ = at.point;
            input.Press(finger_);
            stage_ = Stage::Hold;
            said = "held bg";
            return true;
        }
        case Stage::Hold: {
            // Either id may change: the next building of the same city changes BuildId, and a new
            // city changes CityId even if BuildId happens to match the old one.
            const bool built = node->CityId != startCity_ || node->BuildId != startBuild_;
            // Hammers short of the building (another screen spent them): nothing will complete.
            const bool stuck = !built && panel->status != 1 && panel->HammersInFlight() == 0 && !panel->IsCompleting();
            if (!built && !stuck) return true;
            input.Release(finger_);
            stage_ = built ? Stage::Built : Stage::Leave;
            said = built ? building_ + " built" : "released bg";
            return true;
        }
        case Stage::Built: {
            // The reward is looked for only once the completion is over; checked earlier, a panel
            // not yet open would be taken for no reward.
            if (panel->IsCompleting()) return true;
            game::UI_CityBuildReward* reward = panel->BuildReward.get();
            if (!reward || !reward->gameObject()->activeInHierarchy()) {
                stage_ = Stage::Leave;
                return true;
            }
            if (!canTap || !Shown(reward->Animation.get()) || !TapLobby(lobby, "Btn_Claim", error)) return true;
            stage_ = Stage::Claimed;
            said = "Btn_Claim";
            return true;
        }
        case Stage::Claimed:
            // No tap is made here: the visit waits for the panel to report its refresh before it
            // looks for the way out.
            if (panel->isRefreshAfterComplete) stage_ = Stage::Leave;
            return true;
        case Stage::Leave:
            if (!canTap || !Shown(panel->Animation.get()) || !TapLobby(lobby, "Btn_BuildHide", error)) return true;
            stage_ = Stage::Leaving;
            said = "Btn_BuildHide";
            return true;
        case Stage::Leaving:
            // Back in the lobby once it takes clicks again with its panels in place.
            if (!lobby.CanClickBtn || !Shown(lobby.Animation.get())) return true;
            // Returning false in this same frame lets the caller go on to the play button.
            stage_ = Stage::Done;
            return false;
        case Stage::Done:
            return false;
    }
    return false;
}

}  // namespace gridpark
