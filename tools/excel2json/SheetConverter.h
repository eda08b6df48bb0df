// tools/excel2json/SheetConverter.h
#pragma once
#include <string>
#include <vector>

#include "tools/excel2json/CsvSheet.h"
#include "tools/excel2json/Excel2JsonUtils.h"

namespace game {

/// One column of a sheet, as its two header rows give it.
struct SheetColumn {
    int index = 0;           ///< From 0.
    std::string key;         ///< As written, child-class marker included.
    std::string name;        ///< The member it fills (the key without its marker).
    std::string childClass;  ///< The marker's class name; empty without one.
    std::string type;
    bool known = false;  ///< One of the ten cell types.
};

/// Turns a sheet into the JSON of a table. The first row gives each column's key, the second
/// its cell type; every further row is one record, an object with one member per column in
/// column order. Columns with neither key nor type are left out, as are rows whose cells are
/// all empty. With `record` the sheet holds exactly one record, written as the object itself
/// (tables such as GameConfig); otherwise the records form an array.
class SheetConverter {
public:
    struct Options {
        std::string file;  ///< Named in errors.
        bool record = false;
        const Excel2JsonTree* refs = nullptr;  ///< The reference document of "ref" cells.
    };

    /// Throws Excel2JsonError naming the file, row, column, key, type and text of the cell that
    /// failed (or the header at fault).
    static Excel2JsonTree Convert(const CsvSheet& sheet, const Options& options,
                                  std::vector<SheetColumn>* columns = nullptr);

    /// "C" for column 2 (from 0), "AA" for 26: the letters a spreadsheet shows.
    static std::string ColumnLetters(int index);
};

}  // namespace game
