#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/TypeInfo.h"

namespace engine {

const TypeInfo& Object::StaticType() {
    static TypeInfo* info = [] {
        auto* t = new TypeInfo();  // lives for the whole program
        t->name = "Object";
        t->fullName = "Engine.Object";
        TypeRegistry::Instance().Add(t);
        return t;
    }();
    return *info;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

int Object::NextInstanceId() {
    // Objects are made on the main thread, but a loader thread may build plain assets.
    static std::atomic<int> last{0};
    return ++last;
}

}  // namespace engine
