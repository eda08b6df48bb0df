// game/foundation/Singleton.h
#pragma once
#include <memory>

namespace game {

/// Base of plain single-instance classes: `class GlobalSetting : public Singleton<GlobalSetting>`.
/// The instance is made on first use and lives until the process ends.
template <class T>
class Singleton {
public:
    static inline std::unique_ptr<T> I;

    static T* GetInstance() {
        if (!I) I = std::make_unique<T>();
        return I.get();
    }
    static T* Create() { return GetInstance(); }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;
};

}  // namespace game
