// game/framework/CacheGroup.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

/// A named set of values shared between subsystems by key: ints, bools, floats, texts and
/// objects. A group backed by files reads its int, bool, float and text maps from JSON
/// files in a folder named after it (inside the persistent data folder) when it is made;
/// later changes stay in memory until Dump. Objects are never stored on disk.
class CacheGroup {
public:
    template <class V>
    using Map = std::map<std::string, V, std::less<>>;

    /// An object value: an engine object (held weakly, null once destroyed) or a plain
    /// object the group keeps alive.
    struct ObjectValue {
        engine::Ref<engine::Object> engineObject;
        std::shared_ptr<void> owned;
        const std::type_info* ownedType = nullptr;
    };

    CacheGroup(std::string name, bool isDump);

    const std::string& name() const { return name_; }
    /// The group's folder ("<data folder>/<name>/"); empty unless backed by files.
    const std::string& path() const { return path_; }
    bool isDump() const { return isDump_; }

    void SetInt(std::string_view key, int _data);
    void SetBool(std::string_view key, bool _data);
    void SetFloat(std::string_view key, float _data);
    void SetString(std::string_view key, std::string_view _data);
    /// Keeps an engine object by a weak reference.
    void SetObject(std::string_view key, engine::Object* _data);
    /// Keeps a plain object alive while it is stored.
    template <class T>
    void SetObject(std::string_view key, std::shared_ptr<T> _data) {
        ObjectValue value;
        value.ownedType = &typeid(T);
        value.owned = std::move(_data);
        PutObject(key, std::move(value));
    }
    /// Adds to the stored int, or stores `_data` when the key is absent.
    void AddInt(std::string_view key, int _data);

    int GetInt(std::string_view key, int _default = 0) const;
    bool GetBool(std::string_view key, bool _default = false) const;
    float GetFloat(std::string_view key, float _default = 0) const;
    std::string GetString(std::string_view key, std::string_view _default = {}) const;
    /// The stored object as T, `_default` when the key is absent, null for a stored null.
    /// Throws std::bad_cast when the object is of another type.
    template <class T>
    T* GetObject(std::string_view key, T* _default = nullptr) const {
        auto it = objData_.find(key);
        if (it == objData_.end()) return _default;
        const ObjectValue& v = it->second;
        if (v.ownedType) {
            if (!v.owned) return nullptr;
            if (*v.ownedType != typeid(T)) throw std::bad_cast();
            return static_cast<T*>(v.owned.get());
        }
        engine::Object* object = v.engineObject.get();
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (T* cast = dynamic_cast<T*>(object)) return cast;
        }
        throw std::bad_cast();
    }
    /// The stored plain object of type T as the group holds it; null when the key is absent,
    /// holds null, an engine object or an object of another type.
    template <class T>
    std::shared_ptr<T> GetShared(std::string_view key) const {
        auto it = objData_.find(key);
        if (it == objData_.end() || !it->second.ownedType || *it->second.ownedType != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(it->second.owned);
    }
    bool HasObject(std::string_view key) const { return objData_.find(key) != objData_.end(); }

    /// Removes the key from every map of the group.
    void Remove(std::string_view _key);
    /// Empties every map.
    void Clear();

    /// Sets the group up: a file-backed group reads its files when its folder exists and
    /// otherwise creates the folder.
    void Init();
    /// Reads the four maps from their files (file-backed groups only). A missing or empty
    /// file gives an empty map; a damaged one gives an empty map and is moved aside.
    void Read();
    /// Writes the four maps as indented JSON to their files (file-backed groups only).
    bool Dump() const;
    /// Empties the four value maps.
    void CreateData();

    const Map<int>& intData() const { return intData_; }
    const Map<bool>& boolData() const { return boolData_; }
    const Map<float>& floatData() const { return floatData_; }
    const Map<std::string>& stringData() const { return stringData_; }

private:
    void PutObject(std::string_view key, ObjectValue value);

    Map<int> intData_;
    Map<bool> boolData_;
    Map<float> floatData_;
    Map<std::string> stringData_;
    Map<ObjectValue> objData_;
    std::string name_;
    std::string path_;
    bool isDump_;
};

}  // namespace game
