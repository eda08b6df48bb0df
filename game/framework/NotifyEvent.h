// game/framework/NotifyEvent.h
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/IRef.h"
#include "game/framework/NotifySender.h"
#include "game/framework/NotifyType.h"

namespace game {

/// One bus message. Events come from the bus's pool and go back to it after dispatch, so a
/// listener must not keep one past its call unless it calls Retain (and later Release,
/// returning the event with NotifacitionManager::FreeEvent when that gives true).
class NotifyEvent : public IRef {
public:
    NotifyType Type = NotifyType::Msg_None;
    std::string Cmd;
    NotifySender Sender;
    engine::Ref<engine::Object> GameObj;
    int32_t ParamsInt = 0;
    float ParamsFloat = 0;
    std::string ParamsString;
    int32_t retainNum = 0;

    /// Clears every field, the reference count included. Texts keep their capacity.
    void Reset() override;
    void Destroy() override {}

    NotifyEvent& Retain() {
        ++retainNum;
        return *this;
    }
    /// Lowers the count; true when it is now 0 or less.
    bool Release() { return --retainNum <= 0; }
    /// A new, reset event (the fields are not copied).
    std::unique_ptr<NotifyEvent> Clone() const { return std::make_unique<NotifyEvent>(); }

    /// The channel name, " [ ", the sender's text and " ] ".
    std::string ToString() const;
};

}  // namespace game
