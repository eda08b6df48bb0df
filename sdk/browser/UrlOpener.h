// sdk/browser/UrlOpener.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// The phone's "open this link in the browser" service on a desktop. Every link asked for
/// is recorded; only web links (http and https, no spaces or control characters) are
/// accepted, and in a window run those go to the desktop's own handler.
class UrlOpener {
public:
    static UrlOpener& Get();

    /// Records the link; true when it is a web link and was accepted.
    bool Open(const std::string& url);
    /// http:// or https:// (any letter case) followed by a host, and nothing a shell or a
    /// program's option parser could read as more than one argument.
    static bool IsWebLink(std::string_view url);

    /// Every link asked for, accepted or not, in order.
    const std::vector<std::string>& requested() const { return requested_; }
    /// The links that were accepted, in order.
    const std::vector<std::string>& opened() const { return opened_; }

    /// Set by a window run: accepted links go to the desktop's handler (xdg-open).
    bool handToDesktop = false;

    void Reset();

private:
    std::vector<std::string> requested_;
    std::vector<std::string> opened_;
};

}  // namespace sdk
