// engine/ui/ListItemTemplate.cpp
#include "engine/ui/ListItemTemplate.h"

#include "engine/core/GameObject.h"

namespace engine {

// Registers the fields of the list row template in one chained call, under the names by which
// content refers to them.
GP_REGISTER(ListItemTemplate, "ListItemTemplate", "Engine.UI.ListItemTemplate") {
    t.Field("item", &ListItemTemplate::item)
        .Field("padding", &ListItemTemplate::padding)
        .Field("createCount", &ListItemTemplate::createCount)
        .Field("startOffset", &ListItemTemplate::startOffset);
}

}  // namespace engine
