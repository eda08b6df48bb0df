/*
 * Maintains a scene's ordered list of root objects, in which an object appears at most once; an
 * index outside 0 to rootCount() appends.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(GameObject* object, int index) {
    if (std::find(roots_.begin(), roots_.end(), object) != roots_.end()) return;
    if (index < 0 || index > rootCount())
        roots_.push_back(object);
    else
        roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) { roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end()); }

}  // namespace engine
