// tools/excel2json/SheetConverter.cpp
#include "tools/excel2json/SheetConverter.h"

#include <set>

#include "game/framework/VxDebug.h"

namespace game {
namespace {

// Turns the rows of a parsed CSV sheet into a JSON tree. Convert first builds a column list from
// the two header rows, refusing faulty headers, then walks the rows below and has
// Excel2JsonUtils::ParseValue fill one object per row through that list. The order matters: the
// record loop relies on the listed columns having unique, non-empty member names, and on a
// reference document being there when a ref column is. Failures leave as Excel2JsonError with the
// file and place put in front of the reason.
constexpr const char* kCellTypes[] = {"int",   "float",   "bool",   "string",   "ref",
                                      "int[]", "float[]", "bool[]", "string[]", "ref[]"};

bool IsCellType(const std::string& type) {
    for (const char* t : kCellTypes)
        if (type == t) return true;
    return false;
}

bool IsRefType(const std::string& type) {
    return type == "ref" || type == "ref[]";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ColumnName(int index) {
    return "column " + std::to_string(index + 1) + " (" + SheetConverter::ColumnLetters(index) + ")";
}

bool AllEmpty(const std::vector<std::string>& row) {
    for (const std::string& cell : row)
        if (!cell.empty()) return false;
    return true;
}

// A row may be shorter than the header, so a missing cell reads as empty text instead of running
// off the vector. The static string lets the returned reference outlive the call.
const std::string& CellAt(const std::vector<std::string>& row, int index) {
    static const std::string empty;
    return static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : empty;
}

}  // namespace

std::string SheetConverter::ColumnLetters(int index) {
    std::string letters;
    // Letters have no zero digit, hence n - 1 in both steps: index 27 starts at n = 28 and gives
    // B, then n = 27 / 26 = 1 puts A in front, making "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

Excel2JsonTree SheetConverter::Convert(const CsvSheet& sheet, const Options& options,
                                       std::vector<SheetColumn>* columnsOut) {
    const auto& rows = sheet.rows();
    const std::string& file = options.file;
    if (rows.size() < 2)
        throw Excel2JsonError(file + ": a sheet needs a key row and a type row above its records");
    const auto& keys = rows[0];
    const auto& types = rows[1];

    std::vector<SheetColumn> columns;
    std::set<std::string> names;
    // The longer header row sets the width, so a type without a key, or a key without a type, is
    // seen and refused below instead of being cut off.
    const size_t width = std::max(keys.size(), types.size());
    for (size_t c = 0; c < width; ++c) {
        SheetColumn column;
        column.index = static_cast<int>(c);
        column.key = CellAt(keys, column.index);
        column.type = CellAt(types, column.index);
        // Skipping keeps the index counting, so the columns after a blank one still read their own
        // cells.
        if (column.key.empty() && column.type.empty()) continue;
        const std::string where = file + ": row 1, " + ColumnName(column.index);
        if (column.key.empty())
            throw Excel2JsonError(file + ": row 1, " + ColumnName(column.index) + ": the column of type " +
                                  Quoted(column.type) + " has no key");
        if (column.type.empty())
            throw Excel2JsonError(file + ": row 2, " + ColumnName(column.index) + ": the column " +
                                  Quoted(column.key) + " has no type");
        column.name = Excel2JsonUtils::isIncludeChildClass(column.key)
                          ? Excel2JsonUtils::GetNameExcludeChildClass(column.key)
                          : column.key;
        column.childClass = Excel2JsonUtils::GetChildClass(column.key);
        column.known = IsCellType(column.type);
        if (column.name.empty())
            throw Excel2JsonError(where + ": the key " + Quoted(column.key) + " names no member");
        // A key with a marker and the same key without it share one name and collide here. Columns
        // of an unknown type take part too, as their names are inserted as well.
        if (!names.insert(column.name).second)
            throw Excel2JsonError(where + ": the member " + Quoted(column.name) + " is given by two columns");
        if (!column.known)
            VxDebug::Warnning(file + ": " + ColumnName(column.index) + " " + Quoted(column.key) + ": " +
                              Quoted(column.type) + " is not a cell type; its cells are left out");
        // Decided on the header, so the sheet fails even when it has no records yet.
        if (column.known && IsRefType(column.type) && !options.refs)
            throw Excel2JsonError(file + ": row 2, " + ColumnName(column.index) + " " + Quoted(column.key) +
                                  ": cells of type " + Quoted(column.type) +
                                  " need a reference document, and none was given");
        columns.push_back(std::move(column));
    }
    if (columns.empty()) throw Excel2JsonError(file + ": the sheet has no columns");

    // Used only when no column is a ref, since the check above has thrown otherwise; ParseValue
    // takes a tree by reference in either case.
    static const Excel2JsonTree noRefs = Excel2JsonTree::object();
    const Excel2JsonTree& refs = options.refs ? *options.refs : noRefs;
    Excel2JsonTree records = Excel2JsonTree::array();
    for (size_t r = 2; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (AllEmpty(row)) continue;
        // Rows are named from 1: the first record row, r = 2, is "row 3". Skipped empty rows still
        // count.
        const std::string rowName = file + ": row " + std::to_string(r + 1);
        // Empty cells past the header are accepted, but text there has no key to go under and
        // would otherwise be lost without a word.
        for (size_t c = width; c < row.size(); ++c)
            if (!row[c].empty())
                throw Excel2JsonError(rowName + ", " + ColumnName(static_cast<int>(c)) + ": the cell " +
                                      Quoted(row[c]) + " lies past the last column");
        Excel2JsonTree record = Excel2JsonTree::object();
        for (const SheetColumn& column : columns) {
            if (!column.known) continue;
            const std::string& text = CellAt(row, column.index);
            try {
                // The key is passed with its marker, which ParseValue takes out itself.
                Excel2JsonUtils::ParseValue(record, column.type, column.key, text, refs);
            } catch (const Excel2JsonError& e) {
                // ParseValue reports only what failed, so the place is added here, where row and
                // column are known.
                throw Excel2JsonError(rowName + ", " + ColumnName(column.index) + ", key " +
                                      Quoted(column.key) + ", type " + Quoted(column.type) + ", text " +
                                      Quoted(text) + ": " + e.what());
            }
        }
        records.push_back(std::move(record));
    }
    // Filled before the record count is checked, and with the unknown-type columns included,
    // marked by known = false.
    if (columnsOut) *columnsOut = columns;
    if (!options.record) return records;
    if (records.size() != 1)
        throw Excel2JsonError(file +
                              ": a single-record sheet needs exactly one record below its two header "
                              "rows, and it has " +
                              std::to_string(records.size()));
    // An element is not moved on return by itself; without the move the whole object would be
    // copied.
    return std::move(records[0]);
}

}  // namespace game
