// tools/excel2json/CsvSheet.h
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A sheet that is not well-formed CSV; the message names the row and column (from 1).
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A spreadsheet saved as CSV: rows of text cells. Cells are separated by ",", rows by CRLF,
/// LF or CR; a cell in double quotes may hold commas, line breaks and doubled quotes ("").
/// The text must be UTF-8; a byte-order mark at the start is dropped.
class CsvSheet {
public:
    /// Throws CsvError for an unclosed quote, text after a closing quote, or bytes that are
    /// not UTF-8.
    static CsvSheet Parse(std::string_view text);

    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    /// The line of the file each row starts on (rows may span lines inside quotes).
    const std::vector<int>& lines() const { return lines_; }

private:
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

}  // namespace game
