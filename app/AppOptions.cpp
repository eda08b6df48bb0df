#include "app/AppOptions.h"

#include "engine/format/Parse.h"

namespace gridpark {

const char* AppOptions::Usage() {
    return "usage: gridpark [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
           "                [--size WxH] [--screenshot FILE] [--autoplay N] [--verbose]\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            int64_t n = 0;
            if (!engine::TryParseInt64(*v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<long>(n);
        } else if (a == "--autoplay") {
            const std::string* v = value("--autoplay");
            if (!v) return std::nullopt;
            int n = 0;
            if (!engine::TryParseInt(*v, n) || n < 1) {
                error = "--autoplay needs a number of levels of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.autoplay = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--content") {
            const std::string* v = value("--content");
            if (!v) return std::nullopt;
            o.contentDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v) return std::nullopt;
            size_t x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !engine::TryParseInt(v->substr(0, x), w) ||
                !engine::TryParseInt(v->substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT between 64 and 8192, not '" + *v + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace gridpark
