/*
 * Registers groups by name and holds a second shared reference to the four standard ones. The
 * static accessors go through the shared instance and give null until Create has filled those
 * references.
 */
#include "game/framework/CacheManager.h"

namespace game {

GP_REGISTER(CacheManager, "CacheManager", "VxFramework.Core.CacheManager") {}

// The member pointer picks the group, so the four accessors share one check for a missing manager.
CacheGroup* CacheManager::Standard(std::shared_ptr<CacheGroup> CacheManager::*group) {
    CacheManager* manager = instance.get();
    return manager ? (manager->*group).get() : nullptr;
}

CacheGroup* CacheManager::Default() {
    return Standard(&CacheManager::_Default);
}
CacheGroup* CacheManager::Texture() {
    return Standard(&CacheManager::_Texture);
}
CacheGroup* CacheManager::Material() {
    return Standard(&CacheManager::_Material);
}
CacheGroup* CacheManager::Object() {
    return Standard(&CacheManager::_ObjectData);
}

CacheGroup* CacheManager::CreateGroup(std::string_view _key, bool isDump) {
    if (cacheData.find(_key) != cacheData.end()) return nullptr;
    auto group = std::make_shared<CacheGroup>(std::string(_key), isDump);
    group->Init();
    CacheGroup* raw = group.get();
    cacheData.emplace(std::string(_key), std::move(group));
    return raw;
}

CacheGroup* CacheManager::GetGroup(std::string_view _key, bool _isAutoCreate, bool _isDump) {
    auto it = cacheData.find(_key);
    if (it != cacheData.end()) return it->second.get();
    return _isAutoCreate ? CreateGroup(_key, _isDump) : nullptr;
}

// A raw pointer obtained earlier dangles after this unless something else, such as a standard
// reference, still owns the group.
void CacheManager::RemoveGroup(std::string_view _key) {
    if (auto it = cacheData.find(_key); it != cacheData.end()) cacheData.erase(it);
}

void CacheManager::Create() {
    auto make = [this](std::string_view name) {
        // Reuses a group that already exists, contents included, and guarantees that the find
        // below succeeds. These groups live in memory without files.
        GetGroup(name, true, false);
        return cacheData.find(name)->second;
    };
    _Default = make("Default");
    _Texture = make("TextureCache");
    _Material = make("MaterialCache");
    _ObjectData = make("ObjectCache");
}

}  // namespace game
