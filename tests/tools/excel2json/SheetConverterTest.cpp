/*
 * Checks the path from spreadsheet text to JSON in two stages: CsvSheet::Parse splits the text
 * into rows of string cells, and SheetConverter::Convert turns those rows into a tree. The
 * conversion tests go through the Convert helper, which chains both stages under one fixed file
 * name, and ErrorOf wraps it to turn a conversion error into its message. Expected errors are
 * matched as substrings, so the place and the reason are pinned while the rest of the wording
 * stays free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/excel2json/CsvSheet.h"
#include "tools/excel2json/SheetConverter.h"

namespace game {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Tree = Excel2JsonTree;

TEST(CsvSheetTest, QuotedCellsKeepCommasQuotesAndLineBreaks) {
    const CsvSheet sheet =
        CsvSheet::Parse("\xEF\xBB\xBFk,\"a,b\"\r\n\"say \"\"hi\"\"\",\"two\nlines\"\r\nlast,\n");
    // The byte order mark is dropped, a doubled quote becomes one, the comma after "last" opens an
    // empty cell, and the final line break adds no row.
    EXPECT_EQ(sheet.rows(), (Rows{{"k", "a,b"}, {"say \"hi\"", "two\nlines"}, {"last", ""}}));
    EXPECT_EQ(sheet.lines(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(CsvSheet::Parse("a\rb").rows(), (Rows{{"a"}, {"b"}}));
    // A quoted empty cell still makes a row with one empty cell, whereas empty text makes no row
    // at all.
    EXPECT_EQ(CsvSheet::Parse("\"\"").rows(), (Rows{{""}}));
    EXPECT_TRUE(CsvSheet::Parse("").rows().empty());
}

TEST(CsvSheetTest, MalformedTextIsRefusedWithItsPlace) {
    struct Bad {
        const char* text;
        const char* says;
    };
    const Bad cases[] = {
        {"a,\"open\nstill", "line 1, column 2: the quoted cell is never closed"},
        {"a\n\"x\"y,b", "line 2, column 1: text after the closing quote"},
        {"a\nb\xC3", "line 2: the text is not UTF-8"},
        {"\xED\xA0\x80", "not UTF-8"},  // a surrogate
        {"\xC0\xAF", "not UTF-8"},      // an overlong form
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            CsvSheet::Parse(c.text);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const CsvError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

Tree Convert(const std::string& csv, bool record = false, const Tree* refs = nullptr,
             std::vector<SheetColumn>* columns = nullptr) {
    SheetConverter::Options options;
    options.file = "Sheet.csv";
    options.record = record;
    options.refs = refs;
    return SheetConverter::Convert(CsvSheet::Parse(csv), options, columns);
}

// The fallback text matches none of the expected messages, so input that is wrongly accepted fails
// the caller's search. No reference document is passed on, which the "ref" case below relies on.
std::string ErrorOf(const std::string& csv, bool record = false) {
    try {
        Convert(csv, record);
    } catch (const Excel2JsonError& e) {
        return e.what();
    }
    return "no error";
}

TEST(SheetConverterTest, RowsBecomeRecordsInColumnOrder) {
    std::vector<SheetColumn> columns;
    const Tree table = Convert(
        "name,items<Reward>,note,,\n"
        "string,int[],Note,,\n"
        "A,\"1,2\",skipped,,\n"
        ",,,,\n"
        "B,,x\n",
        false, nullptr, &columns);
    // Comparing the dumped text also pins the member order: "name" stays before "items" although
    // it sorts after it. The all-empty row gives no record, and the empty int[] cell gives an
    // empty array.
    EXPECT_EQ(table.dump(), R"([{"name":"A","items":[1,2]},{"name":"B","items":[]}])");
    // Five columns are written, but the last two have neither key nor type and are left out. The
    // column of the unknown type "Note" stays in the list, marked as not known, and adds no member
    // to the records.
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].name, "items");
    EXPECT_EQ(columns[1].childClass, "Reward");
    EXPECT_FALSE(columns[2].known);
}

TEST(SheetConverterTest, SingleRecordSheetGivesAnObject) {
    EXPECT_EQ(Convert("a,b\nint,float\n3,0.5\n", true), Tree::parse(R"({"a": 3, "b": 0.5})"));
    EXPECT_NE(
        ErrorOf("a\nint\n1\n2\n", true).find("exactly one record below its two header rows, and it has 2"),
        std::string::npos);
}

TEST(SheetConverterTest, ErrorsNameFileRowColumnKeyTypeAndText) {
    struct Bad {
        const char* csv;
        const char* says;
    };
    // Rows and columns count from 1 and the two header rows are included, so the second record is
    // row 4. The <X> suffix is not part of the key, which is why "a" and "a<X>" collide and "<X>"
    // alone names nothing.
    const Bad cases[] = {
        {"id,count\nint,int\n1,2\n2,x\n",
         "Sheet.csv: row 4, column 2 (B), key \"count\", type \"int\", text \"x\": \"x\" is not a 32-bit "
         "integer"},
        {"a\n", "Sheet.csv: a sheet needs"},
        {"a,b\nint\n", "row 2, column 2 (B): the column \"b\" has no type"},
        {",b\nint,int\n", "row 1, column 1 (A): the column of type \"int\" has no key"},
        {"a,a<X>\nint,int\n", "column 2 (B): the member \"a\" is given by two columns"},
        {"a\nint\n1,7\n", "row 3, column 2 (B): the cell \"7\" lies past the last column"},
        {"a\nref\nx\n", "need a reference document, and none was given"},
        {"<X>\nint\n", "names no member"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.csv);
        const std::string error = ErrorOf(c.csv);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(SheetConverterTest, ReferencesComeFromTheGivenDocument) {
    const Tree refs = Tree::parse(R"({"Config": {"Default": {"coins": 5}}})");
    EXPECT_EQ(Convert("r\nref\nConfig/Default\n", true, &refs), Tree::parse(R"({"r": {"coins": 5}})"));
    try {
        Convert("r\nref\nConfig/Big\n", true, &refs);
        ADD_FAILURE() << "no error";
    } catch (const Excel2JsonError& e) {
        EXPECT_NE(
            std::string(e.what()).find("row 3, column 1 (A), key \"r\", type \"ref\", text \"Config/Big\""),
            std::string::npos)
            << e.what();
    }
}

// Indexes start at 0 and there is no zero digit: 26 one-letter names and 26 * 26 = 676 two-letter
// names fill 0 to 701, so 702 is the first with three letters.
TEST(SheetConverterTest, ColumnLettersFollowTheSpreadsheet) {
    EXPECT_EQ(SheetConverter::ColumnLetters(0), "A");
    EXPECT_EQ(SheetConverter::ColumnLetters(25), "Z");
    EXPECT_EQ(SheetConverter::ColumnLetters(26), "AA");
    EXPECT_EQ(SheetConverter::ColumnLetters(701), "ZZ");
    EXPECT_EQ(SheetConverter::ColumnLetters(702), "AAA");
}

}  // namespace
}  // namespace game
