/*
 * Judges a content path by its characters alone, without touching the disk, so an accepted path
 * may still name no file.
 */
#include "engine/resources/ContentPath.h"

namespace engine {
namespace {

bool Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

}  // namespace

bool ContentPath::Check(std::string_view path, std::string* reason) {
    if (path.empty()) return Refuse(reason, "the path is empty");
    if (path.front() == '/') return Refuse(reason, "absolute paths are not content paths");
    for (char c : path) {
        if (c == '\\') return Refuse(reason, "backslashes are not allowed, use '/'");
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return Refuse(reason, "control characters are not allowed");
    }
    size_t start = 0;
    // `<=` gives a trailing slash its empty last segment: "UI/" reaches start 3 with size 3 and is
    // refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(start, slash - start);
        if (segment.empty()) return Refuse(reason, "empty path segment");
        if (segment == "..") return Refuse(reason, "'..' would leave the content folder");
        if (segment == ".") return Refuse(reason, "'.' segments are not allowed");
        start = slash + 1;
    }
    return true;
}

}  // namespace engine
