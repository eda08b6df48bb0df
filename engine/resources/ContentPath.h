// engine/resources/ContentPath.h
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Content paths name files in the app package relative to its root and without an
/// extension ("UI/UIGameWin", "Data/_Index"). Only paths that stay inside the root are
/// accepted: no absolute paths, no "." or ".." segments, no empty segments, no
/// backslashes and no control characters.
class ContentPath {
public:
    /// True when `path` is a well-formed content path; otherwise says why in `reason`.
    static bool Check(std::string_view path, std::string* reason = nullptr);
};

}  // namespace engine
