// game/framework/CacheManager.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/CacheGroup.h"

namespace game {

/// Owns the named cache groups, four of which exist from start-up: "Default" (level-flow
/// values for the result windows), "TextureCache", "MaterialCache" and "ObjectCache".
class CacheManager : public engine::Component {
    GP_OBJECT(CacheManager, engine::Component)

public:
    static inline engine::Ref<CacheManager> instance;

    // The standard groups; null while there is no cache manager.
    static CacheGroup* Default();
    static CacheGroup* Texture();
    static CacheGroup* Material();
    static CacheGroup* Object();

    /// A new group, set up and registered; null when a group of that name exists (which is
    /// left untouched).
    CacheGroup* CreateGroup(std::string_view _key, bool isDump = true);
    /// The named group; when missing, a new one if `_isAutoCreate`, else null.
    CacheGroup* GetGroup(std::string_view _key, bool _isAutoCreate = false, bool _isDump = false);
    /// Unregisters the group. A standard group stays reachable through its property.
    void RemoveGroup(std::string_view _key);
    /// Makes the four standard groups.
    void Create();

    bool WantsUpdate() const override { return false; }

private:
    static CacheGroup* Standard(std::shared_ptr<CacheGroup> CacheManager::*group);

    std::shared_ptr<CacheGroup> _Default, _Texture, _Material, _ObjectData;
    std::map<std::string, std::shared_ptr<CacheGroup>, std::less<>> cacheData;
};

}  // namespace game
