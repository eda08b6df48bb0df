// engine/async/CancellationToken.h
#pragma once
#include <memory>

namespace engine {

/// Read side of a cancellation flag. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && *flag_; }
    /// True when some source can cancel it (a default token cannot).
    bool CanBeCanceled() const { return flag_ != nullptr; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};

/// Owns a cancellation flag and hands out tokens that watch it. Cancelling is final;
/// the tokens stay valid (and cancelled) after the source is gone.
class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<bool>(false)) {}
    CancellationToken Token() const { return CancellationToken(flag_); }
    void Cancel() { *flag_ = true; }
    bool IsCancellationRequested() const { return *flag_; }

private:
    std::shared_ptr<bool> flag_;
};

}  // namespace engine
