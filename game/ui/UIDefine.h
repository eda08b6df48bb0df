// game/ui/UIDefine.h
#pragma once
#include "engine/core/Reflect.h"

namespace game {

/// An empty holder kept for the UI's shared definitions; it has no members.
struct UIDefine {
    GP_RECORD(UIDefine)
};

}  // namespace game
