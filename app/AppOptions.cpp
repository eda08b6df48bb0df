/*
 * Turns the command line into an AppOptions value, or into a one-line reason why it can't. Parse
 * walks the arguments once, left to right, and stops at the first bad one, so a caller gets
 * complete options or none. Numbers go through ParseCount, which checks the upper limit; lower
 * limits are checked by Parse. A repeated flag overwrites the earlier value.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <limits>

namespace gridpark {

namespace {

/// A count written as plain decimal digits: no sign (so not "-0" nor "+5"), no spaces.
bool ParseCount(const std::string& text, long long max, long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // A number too large for long long, such as 99999999999999999999, comes back as an error
    // instead of wrapping; only then is the caller's limit applied.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out <= max;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: gridpark [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
           "                [--size WxH] [--screenshot FILE] [--autoplay N] [--verbose]\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index onto the value, so the loop doesn't read it again as a flag.
        // The value is taken as it stands: "--data-dir --headless" names a folder "--headless".
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later still fails the whole call.
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            long long n = 0;
            // The limit is that of long, which keeps the cast below lossless where long is
            // narrower than long long.
            if (!ParseCount(*v, std::numeric_limits<long>::max(), n)) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<long>(n);
        } else if (a == "--autoplay") {
            const std::string* v = value("--autoplay");
            if (!v) return std::nullopt;
            long long n = 0;
            if (!ParseCount(*v, std::numeric_limits<int>::max(), n) || n < 1) {
                error = "--autoplay needs a number of levels of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.autoplay = static_cast<int>(n);
        } else if (a == "--data-dir" || a == "--content" || a == "--screenshot") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            // An empty path would quietly mean the default folder or no screenshot at all.
            if (v->empty()) {
                error = a + " needs a path, not an empty text";
                return std::nullopt;
            }
            std::string& target = a == "--data-dir" ? o.dataDir : a == "--content" ? o.contentDir : o.screenshot;
            target = *v;
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v) return std::nullopt;
            size_t x = v->find('x');
            long long w = 0, h = 0;
            // The missing-x test must come first, since npos + 1 wraps to 0. Splitting at the
            // first x makes "540x960x2" fail, because "960x2" isn't all digits.
            if (x == std::string::npos || !ParseCount(v->substr(0, x), 8192, w) ||
                !ParseCount(v->substr(x + 1), 8192, h) || w < 64 || h < 64) {
                error = "--size needs WIDTHxHEIGHT between 64 and 8192, not '" + *v + "'";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace gridpark
