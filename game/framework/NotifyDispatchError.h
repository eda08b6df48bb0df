// game/framework/NotifyDispatchError.h
#pragma once
#include <stdexcept>
#include <string>

namespace game {

/// Thrown out of a post when a listener failed. The message is "Error dispatching event",
/// the channel name, ": " and the listener's message; the listener's own exception is
/// nested inside (std::rethrow_if_nested reaches it).
class NotifyDispatchError : public std::runtime_error {
public:
    explicit NotifyDispatchError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
