// game/data/GameHelperEffects.cpp
// GameHelper's pooled effects, property blocks and the design-id lookup in a cached level set.
#include <string>

#include "engine/async/Awaitables.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "game/data/GameHelper.h"
#include "game/data/ILevelDesignIndex.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// --- Pooled effects ---

namespace {
// Places pooled effects, builds one-colour property blocks and turns a design id into a list
// index. The CreateEffect overloads get their node through TakeEffect, so an absent pool manager
// or an exhausted pool ends in null with nothing placed, and callers must check for that.
// DelayToCreateEffect joins the same path after its wait. DesignId2Index tries several cache keys
// in turn, and CachedLevelSet reads each one in either of the two forms a level set may be stored
// in.
PoolNode* TakeEffect(std::string_view path) {
    PoolManager* pools = PoolManager::instance.get();
    if (!pools) {
        VxDebug::Warnning("GameHelper.CreateEffect: no pool manager for \"" + std::string(path) + "\"");
        return nullptr;
    }
    return pools->Get(path);
}
}  // namespace

PoolNode* GameHelper::CreateEffect(std::string_view path, const engine::Vector3& position) {
    PoolNode* node = TakeEffect(path);
    if (node) node->transform()->set_position(position);
    return node;
}

PoolNode* GameHelper::CreateEffect(std::string_view path, engine::Transform* parent) {
    PoolNode* node = TakeEffect(path);
    if (node) node->transform()->SetParent(parent, false);
    return node;
}

PoolNode* GameHelper::CreateEffect(std::string_view path, engine::Transform* parent,
                                   const engine::Vector3& localPosition) {
    // Parenting comes first because a local position only has its meaning relative to the final
    // parent.
    PoolNode* node = CreateEffect(path, parent);
    if (node) node->transform()->set_localPosition(localPosition);
    return node;
}

// The path and position are taken by value: a coroutine keeps its parameters in its own frame,
// while a view or reference could dangle by the time the wait ends. The created node is not handed
// back to anyone.
engine::Task GameHelper::DelayToCreateEffect(std::string path, engine::Vector3 position, float seconds) {
    co_await engine::Delay(seconds);
    CreateEffect(path, position);
}

engine::MaterialPropertyBlock GameHelper::CreateMaterialPropertyBlockByColor(std::string_view propertyName,
                                                                             const engine::Color& color) {
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::ShaderProperty::ToId(propertyName), color);
    return block;
}

// --- Design ids in a cached level set ---

std::string_view GameHelper::LevelSetCacheKey(LevelType type) {
    switch (type) {
        case LevelType::Calendar: return "Calendar_Level_Config";
        case LevelType::Challenge: return "Challenge_Level_Config";
        case LevelType::Boss: return "Boss_Level_Config";
        case LevelType::Mutistory: return "Multistorey_Level_Config";
        default: return "Normal_Level_Config";
    }
}

namespace {
// A level set kept as an engine asset or as the interface itself; null for anything else.
const ILevelDesignIndex* CachedLevelSet(const CacheGroup& group, const std::string& key) {
    // Asking first keeps a key that is simply absent from going through the typed reads below.
    if (!group.HasObject(key)) return nullptr;
    try {
        // An entry held as an asset is settled here: if it does not implement ILevelDesignIndex
        // the cast gives null, and the second read is not tried. Only a bad_cast leads on to that
        // read.
        if (const engine::Asset* asset = group.GetObject<engine::Asset>(key))
            return dynamic_cast<const ILevelDesignIndex*>(asset);
        return nullptr;
    } catch (const std::bad_cast&) {
    }
    try {
        return group.GetObject<ILevelDesignIndex>(key);
    } catch (const std::bad_cast&) {
        return nullptr;
    }
}
}  // namespace

int GameHelper::DesignId2Index(LevelType type, int designId) {
    CacheGroup* group = CacheManager::Object();
    const std::string key(LevelSetCacheKey(type));
    if (group) {
        // The boot keeps a set under its file name, with or without the folder; the normal
        // set's own key comes first.
        const std::string file(GetFileName(type));
        // The first key that holds a level set answers and the rest are skipped. A type that takes
        // the default in both name switches tries "Normal_Level_Config", "All_Level_Config", then
        // "Levels/All_Level_Config".
        for (const std::string& k : {key, file, "Levels/" + file})
            if (const ILevelDesignIndex* set = CachedLevelSet(*group, k)) return set->DesignId2Index(designId);
    }
    VxDebug::Error("GameHelper.DesignId2Index: no level set \"" + key + "\" in the object cache");
    return -1;
}

}  // namespace game
