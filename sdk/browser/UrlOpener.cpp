// sdk/browser/UrlOpener.cpp
#include "sdk/browser/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

// Records the links the game asks to open, accepts the web links among them and, if handToDesktop
// is set, starts xdg-open for each accepted one. A refused link is listed in requested but not in
// opened, and no process is started for it. The environment declared here is passed on to that
// process.
extern char** environ;

namespace sdk {

namespace {
// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

/// Hands the link to the desktop without a shell: the link is one argument of xdg-open.
void HandToDesktop(const std::string& url) {
    std::string program = "xdg-open";
    // A copy, because argv needs mutable characters and the url is const.
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number directly, with 0 for success, and searches PATH for the program.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("UrlOpener: the desktop has no link handler (xdg-open)");
        return;
    }
    // xdg-open returns once it has handed the link on; reap it so no zombie stays.
    int status = 0;
    // Blocks the caller until xdg-open exits.
    waitpid(pid, &status, 0);
}
}  // namespace

UrlOpener& UrlOpener::Get() {
    static UrlOpener opener;
    return opener;
}

bool UrlOpener::IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // no host
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // refuse them as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    requested_.push_back(url);
    if (!IsWebLink(url)) {
        engine::Log::Warning("UrlOpener: refused a link that is not http or https");
        return false;
    }
    opened_.push_back(url);
    engine::Log::Info("UrlOpener: " + url);
    if (handToDesktop) HandToDesktop(url);
    return true;
}

void UrlOpener::Reset() {
    requested_.clear();
    opened_.clear();
    // Also ends the hand-off, so a window run has to set it again.
    handToDesktop = false;
}

}  // namespace sdk
