// engine/ui/ListItemTemplate.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;

/// One view template of a scrolled list, as content names it: the object to copy for each
/// row that uses it, with a padding, an initial creation count and a start offset for lists
/// that lay out by them.
struct ListItemTemplate {
    GP_RECORD(ListItemTemplate)
    Ref<GameObject> item;
    float padding = 0;
    int createCount = 0;
    float startOffset = 0;
};

}  // namespace engine
