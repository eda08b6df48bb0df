// game/services/IAPStatus.cpp
#include "game/services/IAPStatus.h"

namespace game {

// Turns the two store status enums into text and reads an IAPStatus back from its text. The parser
// compares against IAPStatusName, so a spelling lives in one place, but a new status needs both a
// case in the switch and an entry in the parser's list.
std::string_view IAPInitStatusName(IAPInitStatus status) {
    switch (status) {
        case IAPInitStatus::Success:
            return "Success";
        case IAPInitStatus::Fail:
            return "Fail";
        case IAPInitStatus::Waiting:
            return "Waiting";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "Unknown";
}

std::string_view IAPStatusName(IAPStatus status) {
    switch (status) {
        case IAPStatus::Success:
            return "Success";
        case IAPStatus::Fail:
            return "Fail";
        case IAPStatus::Cancel:
            return "Cancel";
        case IAPStatus::Restore:
            return "Restore";
    }
    return "Unknown";
}

bool ParseIAPStatus(std::string_view name, IAPStatus& out) {
    for (IAPStatus s : {IAPStatus::Success, IAPStatus::Fail, IAPStatus::Cancel, IAPStatus::Restore})
        if (IAPStatusName(s) == name) {
            // Written on a match only, so the caller's value survives a false. The match is exact:
            // "success" is refused.
            out = s;
            return true;
        }
    return false;
}

}  // namespace game
