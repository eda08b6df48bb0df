// engine/core/Object.h
#pragma once
#include <memory>
#include <string>

namespace engine {

struct TypeInfo;

/// Base of every engine object that can be destroyed while others still point at it.
/// Its Life token dies with it, which is what Ref<T> watches.
class Object {
public:
    struct Life {};

    Object() : life_(std::make_shared<Life>()), instanceId_(NextInstanceId()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The registered type of this object; plain objects report the base "Object" type.
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    /// Watched by Ref<T>; reset when the object is destroyed (before its memory is freed).
    std::weak_ptr<const Life> LifeToken() const { return life_; }
    /// A number no other object of this run has had (never 0), for texts that must name one
    /// object, such as the owner carried by an animation event's parameter.
    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return life_ != nullptr; }

protected:
    /// Ends the object's life for every Ref watching it.
    void KillLife() { life_.reset(); }

private:
    static int NextInstanceId();

    std::shared_ptr<Life> life_;
    int instanceId_;
    std::string name_;
};

}  // namespace engine
