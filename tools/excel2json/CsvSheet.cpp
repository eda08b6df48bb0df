// tools/excel2json/CsvSheet.cpp
#include "tools/excel2json/CsvSheet.h"

namespace game {
namespace {

/// The length of the UTF-8 sequence at `at`, or 0 when it is not a valid one (overlong
/// forms, surrogates and values past U+10FFFF included).
size_t Utf8Length(std::string_view s, size_t at) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(at);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // Lead bytes C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so
    // they return 0 along with stray continuation bytes. The narrowed second-byte range catches
    // the rest: ED A0 80 would be the surrogate U+D800, but A0 is above the limit 9F.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c == 0xE0)
        n = 3, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC)
        n = 3;
    else if (c == 0xED)
        n = 3, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF)
        n = 3;
    else if (c == 0xF0)
        n = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
        n = 4;
    else if (c == 0xF4)
        n = 4, hi = 0x8F;
    else
        return 0;
    // A sequence cut off by the end of the text is refused before its later bytes are read.
    if (at + n > s.size()) return 0;
    if (b(at + 1) < lo || b(at + 1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (b(at + i) < 0x80 || b(at + i) > 0xBF) return 0;
    return n;
}

std::string Where(int line, size_t column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

CsvSheet CsvSheet::Parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The whole text is checked before any cell is built. The scan below can then go byte by byte,
    // because commas, quotes and line breaks never occur inside a valid multi-byte sequence.
    for (size_t i = 0, line = 1; i < text.size();) {
        if (text[i] == '\n') ++line;
        const size_t n = Utf8Length(text, i);
        if (n == 0)
            throw CsvError("line " + std::to_string(line) + ": the text is not UTF-8 (byte " +
                           std::to_string(i + 1) + ")");
        i += n;
    }

    CsvSheet sheet;
    std::vector<std::string> row;
    std::string cell;
    int line = 1;
    int rowLine = 1;
    size_t i = 0;
    const size_t n = text.size();
    bool pending = false;  // the current row has begun
    auto endRow = [&] {
        pending = false;
        // A moved-from string or vector has unspecified content, so both are cleared before they
        // are used again.
        row.push_back(std::move(cell));
        cell.clear();
        sheet.rows_.push_back(std::move(row));
        sheet.lines_.push_back(rowLine);
        row.clear();
    };
    // A line break: CRLF, LF or CR. Returns its length at `at` (0 when there is none).
    auto breakAt = [&](size_t at) -> size_t {
        if (at >= n) return 0;
        if (text[at] == '\r') return at + 1 < n && text[at + 1] == '\n' ? 2 : 1;
        return text[at] == '\n' ? 1 : 0;
    };
    while (i < n) {
        pending = true;
        if (text[i] == '"') {
            // A quoted cell can span lines, so the opening line is kept for the error about a
            // missing closing quote.
            const int openLine = line;
            const size_t column = row.size() + 1;
            ++i;
            for (;;) {
                if (i >= n) throw CsvError(Where(openLine, column) + ": the quoted cell is never closed");
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (size_t br = breakAt(i)) {
                    // A break inside quotes is kept as written, CRLF included. It advances the
                    // line count but not rowLine, which stays at the row's first line.
                    cell.append(text.substr(i, br));
                    i += br;
                    ++line;
                    continue;
                }
                cell += text[i++];
            }
            if (i < n && text[i] != ',' && !breakAt(i))
                throw CsvError(Where(line, column) + ": text after the closing quote of a quoted cell");
        }
        // A quoted cell may end exactly at the end of the text, where there is no next byte to
        // read.
        if (i >= n) break;
        if (text[i] == ',') {
            // A comma closes only the cell before it, and endRow adds the last one, so "a," gives
            // two cells, the second empty.
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (size_t br = breakAt(i)) {
            endRow();
            i += br;
            rowLine = ++line;
        } else {
            cell += text[i++];
        }
    }
    // Text that ends in a line break adds no extra row, while a blank line in between gives a row
    // with one empty cell.
    if (pending) endRow();  // the last row, when no line break ended it
    return sheet;
}

}  // namespace game
