// game/data/ScriptDataManager.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/resources/Records.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/VxDebug.h"

namespace game {

/// Empty base of the rows a BaseData list holds.
class BaseDataNode {};

/// A list of rows of type T read from JSON and kept in a cache group. Init sets the list;
/// a subclass may override it to index the rows.
template <class T>
class BaseData {
public:
    virtual ~BaseData() = default;

    std::vector<T> dataList;

    virtual void Init(std::vector<T> list) { dataList = std::move(list); }

    /// The row at i modulo the list's length; null for an empty list or a negative i.
    const T* GetData(int i) const {
        if (dataList.empty() || i < 0) return nullptr;
        return &dataList[static_cast<size_t>(i) % dataList.size()];
    }
};

/// Reads JSON lists of registered records (GP_RECORD) into cache groups and finds them again.
/// A list is kept under `key`, or under the full type name of T when `key` is empty.
class ScriptDataManager {
public:
    static constexpr std::string_view kGlobalData = "GlobalData";

    /// Maps the JSON text onto a list of T and stores it in the cache group `group` (made when
    /// missing). Null, with an error naming the key and the JSON path, when the text is no
    /// array of T or there is no cache manager; nothing is stored then.
    template <class T>
    static BaseData<T>* Prase(std::string_view text, std::string_view key, std::string_view group) {
        const std::string name = Key<T>(key);
        CacheGroup* cache = CacheManager::instance ? CacheManager::instance->GetGroup(group, true) : nullptr;
        if (!cache) {
            VxDebug::Error("ScriptDataManager.Prase: no cache group \"" + std::string(group) + "\" for " + name);
            return nullptr;
        }
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        engine::FieldReadContext ctx(name);
        std::vector<T> rows;
        if (doc.is_discarded())
            ctx.Error("is no JSON text");
        else
            rows = engine::ReadRecordArray<T>(doc, ctx);
        if (!ctx.Ok()) return nullptr;
        auto data = std::make_shared<BaseData<T>>();
        BaseData<T>* raw = data.get();
        cache->SetObject<BaseData<T>>(name, std::move(data));
        raw->Init(std::move(rows));
        return raw;
    }

    /// The list stored under the key; null when absent or of another type.
    template <class T>
    static BaseData<T>* GetInstance(std::string_view key, std::string_view group) {
        CacheGroup* cache = CacheManager::instance ? CacheManager::instance->GetGroup(group) : nullptr;
        if (!cache) return nullptr;
        try {
            return cache->GetObject<BaseData<T>>(Key<T>(key));
        } catch (const std::bad_cast&) {
            return nullptr;
        }
    }
    /// The list as its subclass T1; null when absent, std::bad_cast when it is no T1.
    template <class T, class T1>
    static T1* GetInstance(std::string_view key, std::string_view group) {
        BaseData<T>* data = GetInstance<T>(key, group);
        if (!data) return nullptr;
        return &dynamic_cast<T1&>(*data);
    }
    /// Row `id` (modulo the length) of the list under the key in "GlobalData"; null when the
    /// list is absent or empty.
    template <class T>
    static const T* GetNode(int id, std::string_view key) {
        BaseData<T>* data = GetInstance<T>(key, kGlobalData);
        return data ? data->GetData(id) : nullptr;
    }

private:
    template <class T>
    static std::string Key(std::string_view key) {
        return key.empty() ? std::string(T::StaticType().fullName) : std::string(key);
    }
};

}  // namespace game
