#include "game/framework/FileHandle.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

namespace fs = std::filesystem;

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
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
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
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        }
    }
    const char last = text->back();
    return lines + ((last == '\n' || last == '\r') ? 0 : 1);
}

bool FileHandle::CreateFile(const std::string& filepath) const {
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
    return engine::AtomicFile::ReadFile(filepath).value_or(std::string());
}

bool FileHandle::ClearFile(const std::string& filepath) const {
    DeleteFile(filepath);
    return CreateFile(filepath);
}

bool FileHandle::DeleteFile(const std::string& filePath) const {
    std::error_code ec;
    return fs::remove(filePath, ec) && !ec;
}

void FileHandle::CleanFolder(const std::string& filePath) const {
    std::error_code ec;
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
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, fileEc);
        if (fs::remove(file, fileEc)) VxDebug::Info("delete: " + file.string());
    }
    for (const fs::path& folder : folders)
        if (HasFilesDirectly(folder)) DeleteFolder(folder.string());
}

bool FileHandle::DeleteFolder(const std::string& filePath) const {
    std::error_code ec;
    fs::remove_all(filePath, ec);
    return !ec;
}

std::string FileHandle::GetFileName(const std::string& filePath, std::string_view tail) const {
    std::string name = fs::path(filePath).filename().string();
    if (tail.empty()) return name;
    for (size_t at = name.find(tail); at != std::string::npos; at = name.find(tail, at))
        name.erase(at, tail.size());
    return name;
}

}  // namespace game
