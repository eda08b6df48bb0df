// sdk/native/NativeMessageQueue.h
#pragma once
#include <cstddef>
#include <string>

namespace sdk {

/// The phone's native side talking back to the game: one message names a receiver object,
/// a method and carries one text. Messages are queued and delivered on the main thread at
/// the next frame (never inside the call that sent them) to the active root object of that
/// name, and only to methods one of its components registered by name (GP_REGISTER's
/// t.Method with a text argument). A message that finds no such object or method is
/// dropped with a warning naming the receiver and the method, never its text.
class NativeMessageQueue {
public:
    /// Queues a message; any thread of the native side funnels into the main thread here.
    static void Send(std::string receiver, std::string method, std::string text);

    /// Delivers every message sent before the current frame began, in sending order.
    /// The queue's frame system calls it once a frame; messages sent while it runs wait
    /// for the next frame.
    static void DeliverDue();

    /// Messages not yet delivered.
    static size_t PendingCount();
    /// Messages dropped so far for want of a receiver or a registered method.
    static size_t DroppedCount();
    /// Forgets every queued message and the drop count (tests, and the end of a runtime).
    static void Clear();
};

}  // namespace sdk
