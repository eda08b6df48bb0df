// game/framework/FileHandle.h
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Text encodings `ReadAllString` converts from; the text it returns is always UTF-8.
enum class TextEncoding { UTF8, Latin1 };

/// The framework's small file helper. Failures give false, nothing or the empty text
/// (the exceptions are said below); paths are used as given.
class FileHandle {
public:
    /// The single helper, made on first use.
    static FileHandle& instance();

    bool isExistFile(const std::string& filepath) const;
    bool IsExistDirectory(const std::string& directorypath) const;
    /// Creates the folder (and missing parents); true when the folder is there afterwards.
    bool CreateDirectory(const std::string& filepath) const;
    /// True when the folder directly holds a file whose name matches the pattern ("*", "?").
    bool Contains(const std::string& Path, std::string_view seachpattern) const;
    /// Paths of the matching files, with sub-folders when `isSearchChild`. A missing folder
    /// throws std::filesystem::filesystem_error; other failures give nothing.
    std::optional<std::vector<std::string>> GetFilenNames(const std::string& directorypath,
                                                          std::string_view searchpattern,
                                                          bool isSearchChild) const;
    /// Text lines of the file ("\n", "\r\n" or "\r" end one); 0 when it cannot be read.
    int GetLineCount(const std::string& filepath) const;
    /// True when the file exists or was created empty.
    bool CreateFile(const std::string& filepath) const;
    /// Replaces the file's content, crash-safely.
    bool WriteText(const std::string& filepath, std::string_view content) const;
    bool WriteAllBytes(const std::string& filepath, const std::vector<uint8_t>& content) const;
    bool AppendText(const std::string& filepath, std::string_view content) const;
    std::optional<std::vector<uint8_t>> ReadAllByte(const std::string& filepath) const;
    /// The file's UTF-8 text; empty when it cannot be read.
    std::string ReadAllString(const std::string& filepath) const;
    /// The file's text in `encoding`, as UTF-8; empty when it cannot be read.
    std::string ReadAllString(const std::string& filepath, TextEncoding encoding) const;
    /// Deletes the file and creates it empty.
    bool ClearFile(const std::string& filepath) const;
    bool DeleteFile(const std::string& filePath) const;
    /// Deletes the folder's files (read-only ones too, each logged as "delete: <path>") and
    /// its sub-folders that directly hold files, with everything under them. Only a folder
    /// inside the persistent data folder; any other is refused with an error line.
    void CleanFolder(const std::string& filePath) const;
    /// Deletes the folder with everything under it: only a folder inside the persistent data
    /// folder (false, with an error line, for any other, the data folder itself included).
    bool DeleteFolder(const std::string& filePath) const;
    /// True when the path, links resolved, lies below the persistent data folder.
    static bool IsInsideDataFolder(const std::string& path);
    /// The path's file name with every occurrence of `tail` removed.
    std::string GetFileName(const std::string& filePath, std::string_view tail) const;

    /// Whether a file name matches a search pattern of "*" (any run) and "?" (one character).
    static bool MatchPattern(std::string_view name, std::string_view pattern);

private:
    FileHandle() = default;
};

}  // namespace game
