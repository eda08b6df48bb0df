/*
 * Offers file and folder operations on plain string paths. Failures come back as false, nullopt,
 * zero or empty text, except that GetFilenNames throws for a missing folder. Whole-file reads and
 * writes go through AtomicFile, while CreateFile and AppendText open the target directly.
 * CleanFolder and DeleteFolder first ask Confined, which accepts paths strictly inside the
 * persistent data folder.
 */
#include "game/framework/FileHandle.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/storage/AtomicFile.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Looks one level deep: a folder whose files all sit in subfolders gives false, and so does one
// that cannot be opened.
bool HasFilesDirectly(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

}  // namespace

FileHandle& FileHandle::instance() {
    static FileHandle handle;
    return handle;
}

bool FileHandle::MatchPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match: remember the last "*" and retry from there on a mismatch.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    // For "ab.txt" against "*.txt" the star first stands for nothing; "." fails on "a" and then on
    // "b", each time giving the star one more character, until ".txt" matches to the end.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Going back to the latest star is enough, since it can absorb whatever an earlier one
            // would have taken.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may match nothing, but other leftover pattern is a mismatch: "a?" does not
    // match "a".
    return p == pattern.size();
}

bool FileHandle::isExistFile(const std::string& filepath) const {
    std::error_code ec;
    return fs::is_regular_file(filepath, ec);
}

bool FileHandle::IsExistDirectory(const std::string& directorypath) const {
    std::error_code ec;
    return fs::is_directory(directorypath, ec);
}

bool FileHandle::CreateDirectory(const std::string& filepath) const {
    std::error_code ec;
    fs::create_directories(filepath, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and a fresh look at the disk.
    return !ec && fs::is_directory(filepath, ec);
}

bool FileHandle::Contains(const std::string& Path, std::string_view seachpattern) const {
    std::error_code ec;
    for (fs::directory_iterator it(Path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && MatchPattern(it->path().filename().string(), seachpattern))
            return true;
    return false;
}

std::optional<std::vector<std::string>> FileHandle::GetFilenNames(const std::string& directorypath,
                                                                  std::string_view searchpattern,
                                                                  bool isSearchChild) const {
    std::error_code ec;
    if (!fs::is_directory(directorypath, ec))
        throw fs::filesystem_error("folder not found", directorypath,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<std::string> out;
    auto take = [&](const fs::directory_entry& e) {
        // A separate error code lets an entry that cannot be examined be skipped without ending
        // the walk, which stops on ec.
        std::error_code fileEc;
        if (e.is_regular_file(fileEc) && MatchPattern(e.path().filename().string(), searchpattern))
            out.push_back(e.path().string());
    };
    if (isSearchChild) {
        for (fs::recursive_directory_iterator it(directorypath, ec), end; !ec && it != end; it.increment(ec))
            take(*it);
    } else {
        for (fs::directory_iterator it(directorypath, ec), end; !ec && it != end; it.increment(ec)) take(*it);
    }
    // A walk that broke off gives nullopt, so a partial list is not taken for a full one; an empty
    // vector means nothing matched.
    if (ec) return std::nullopt;
    return out;
}

int FileHandle::GetLineCount(const std::string& filepath) const {
    std::optional<std::string> text = engine::AtomicFile::ReadFile(filepath);
    if (!text || text->empty()) return 0;
    int lines = 0;
    for (size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\n' || c == '\r') {
            ++lines;
            // Skips the second half of "\r\n" so that the pair counts as one line break.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        }
    }
    const char last = text->back();
    // Text after the last break is a line of its own: "a\nb" and "a\nb\n" both give 2.
    return lines + ((last == '\n' || last == '\r') ? 0 : 1);
}

bool FileHandle::CreateFile(const std::string& filepath) const {
    // Opening the stream below would truncate an existing file, so its contents are kept by
    // returning first.
    if (isExistFile(filepath)) return true;
    std::ofstream out(filepath, std::ios::binary);
    return static_cast<bool>(out);
}

bool FileHandle::WriteText(const std::string& filepath, std::string_view content) const {
    return engine::AtomicFile::WriteFileAtomic(filepath, content);
}

bool FileHandle::WriteAllBytes(const std::string& filepath, const std::vector<uint8_t>& content) const {
    return engine::AtomicFile::WriteFileAtomic(
        filepath, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

bool FileHandle::AppendText(const std::string& filepath, std::string_view content) const {
    // Append mode creates a missing file and keeps existing content; binary mode leaves line
    // endings untranslated.
    std::ofstream out(filepath, std::ios::binary | std::ios::app);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<uint8_t>> FileHandle::ReadAllByte(const std::string& filepath) const {
    std::optional<std::string> bytes = engine::AtomicFile::ReadFile(filepath);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::string FileHandle::ReadAllString(const std::string& filepath) const {
    return ReadAllString(filepath, TextEncoding::UTF8);
}

std::string FileHandle::ReadAllString(const std::string& filepath, TextEncoding encoding) const {
    // An unreadable file gives the same empty text as an empty one; ReadAllByte tells them apart
    // with nullopt.
    std::string bytes = engine::AtomicFile::ReadFile(filepath).value_or(std::string());
    if (encoding == TextEncoding::UTF8) return bytes;
    // Latin-1: every byte is the code point of the same value.
    std::string text;
    // Two output bytes per input byte is the upper bound, so the loop needs no reallocation.
    text.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Splits the value into its top two and low six bits, as two-byte UTF-8 needs: 0xE9
            // becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

bool FileHandle::ClearFile(const std::string& filepath) const {
    // Has to come first, because CreateFile leaves an existing file untouched.
    DeleteFile(filepath);
    return CreateFile(filepath);
}

bool FileHandle::DeleteFile(const std::string& filePath) const {
    std::error_code ec;
    // Removing a path that does not exist reports false, though it is no error. An empty folder
    // given here is removed as well.
    return fs::remove(filePath, ec) && !ec;
}

bool FileHandle::IsInsideDataFolder(const std::string& path) {
    const fs::path& data = engine::Application::persistentDataPath;
    if (data.empty() || path.empty()) return false;
    std::error_code ec;
    // Both paths are made absolute and resolved before comparing, so "/data/../etc" is judged as
    // "/etc". The weak form also accepts a path whose last parts do not exist yet.
    const fs::path root = fs::weakly_canonical(fs::absolute(data, ec), ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    // Component by component: "/data-old" is not inside "/data", and the folder itself is not.
    auto r = root.begin(), t = target.begin();
    for (; r != root.end(); ++r, ++t) {
        if (r->empty()) continue;  // the empty last part of a path ending in "/"
        if (t == target.end() || *r != *t) return false;
    }
    // Something must remain after the root's parts: with root "/data", the target "/data/save"
    // leaves "save" and passes, while "/data" leaves nothing and fails.
    for (; t != target.end(); ++t)
        if (!t->empty() && *t != ".") return true;
    return false;
}

namespace {

bool Confined(const std::string& path, std::string_view what) {
    if (FileHandle::IsInsideDataFolder(path)) return true;
    VxDebug::Error(std::string(what) + ": \"" + path + "\" is not inside the data folder; nothing deleted");
    return false;
}

}  // namespace

void FileHandle::CleanFolder(const std::string& filePath) const {
    if (!Confined(filePath, "CleanFolder")) return;
    std::error_code ec;
    // Entries are gathered before deletion, since it is unspecified whether a directory iterator
    // notices changes made during the walk.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(filePath, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        if (it->is_directory(entryEc))
            folders.push_back(it->path());
        else
            files.push_back(it->path());
    }
    for (const fs::path& file : files) {
        std::error_code fileEc;
        // Windows refuses to delete read-only files, so write permission is added first; a failure
        // here is ignored and the removal is still tried.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, fileEc);
        if (fs::remove(file, fileEc)) VxDebug::Info("delete: " + file.string());
    }
    // A subfolder with no file directly in it stays, along with whatever its own subfolders hold.
    for (const fs::path& folder : folders)
        if (HasFilesDirectly(folder)) DeleteFolder(folder.string());
}

bool FileHandle::DeleteFolder(const std::string& filePath) const {
    if (!Confined(filePath, "DeleteFolder")) return false;
    std::error_code ec;
    // A folder that is already gone raises no error, so the result is true.
    fs::remove_all(filePath, ec);
    return !ec;
}

std::string FileHandle::GetFileName(const std::string& filePath, std::string_view tail) const {
    std::string name = fs::path(filePath).filename().string();
    // An empty tail would be found at the same place without end, and the loop below would not
    // finish.
    if (tail.empty()) return name;
    // Removes the tail wherever it occurs, not just at the end: with ".txt", "a.txt.txt" gives "a"
    // and "x.txt.bak" gives "x.bak".
    for (size_t at = name.find(tail); at != std::string::npos; at = name.find(tail, at))
        name.erase(at, tail.size());
    return name;
}

}  // namespace game
