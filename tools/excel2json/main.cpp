// tools/excel2json/main.cpp
// The spreadsheet converter: one sheet saved as CSV in, the table's JSON out.
//   excel2json SHEET.csv [--out FILE] [--ref FILE] [--record] [--project DIR] [--name TABLE]
// See README.md beside this file for the sheet's layout.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/AtomicFile.h"
#include "tools/excel2json/ClassCache.h"
#include "tools/excel2json/CsvSheet.h"
#include "tools/excel2json/Excel2JsonUtils.h"
#include "tools/excel2json/SheetConverter.h"

namespace {

// Runs one conversion from the command line: ParseArguments fills an Arguments, Run reads the
// inputs, converts the sheet and writes the results, and main turns the outcome into an exit code.
// That code is 0 for success, 1 for a failed conversion or write and 2 for a bad command line. An
// empty path in Arguments means the option was not given, and Run tests for that throughout. Input
// errors travel as Excel2JsonError, the one type main catches, so other kinds are converted before
// they leave Run.
constexpr const char* kUsage =
    "usage: excel2json SHEET.csv [--out FILE] [--ref FILE] [--record] [--project DIR] [--name TABLE]\n"
    "  --out FILE     write the table's JSON there (default: standard output)\n"
    "  --ref FILE     the JSON document that \"ref\" cells take their sub-trees from\n"
    "  --record       the sheet holds one record: write it as an object, not an array\n"
    "  --project DIR  record the table's members in DIR/Temp/Excel2Json/ClassCache.json\n"
    "  --name TABLE   the table's name in the class cache (default: the sheet's file name)\n";

struct Arguments {
    std::filesystem::path sheet, out, refs, project;
    std::string name;
    bool record = false;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again. An empty value is refused because an empty path already means "not given".
        auto value = [&](std::filesystem::path& into) {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--out")
            ok = value(a.out);
        else if (arg == "--ref")
            ok = value(a.refs);
        else if (arg == "--project")
            ok = value(a.project);
        else if (arg == "--record")
            a.record = true;
        else if (arg == "--name") {
            ok = i + 1 < argc && argv[i + 1][0] != '\0';
            if (ok) a.name = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && a.sheet.empty())
            a.sheet = argv[i];
        else
            ok = false;
        // Reached by an unknown option, an option without its value, an empty argument and a
        // second sheet, since the sheet is accepted only while none is set.
        if (!ok) {
            std::cerr << "excel2json: bad argument '" << arg << "'\n" << kUsage;
            return std::nullopt;
        }
    }
    if (a.sheet.empty()) {
        std::cerr << kUsage;
        return std::nullopt;
    }
    // The stem drops the folder and the last extension: "tables/Item.csv" gives "Item".
    if (a.name.empty()) a.name = a.sheet.stem().string();
    return a;
}

std::string ReadWhole(const std::filesystem::path& path, const char* what) {
    auto read = engine::AtomicFile::Read(path);
    // The bytes are a member of a local, which a plain return would copy.
    if (read.status == engine::AtomicFile::ReadStatus::Ok) return std::move(read.bytes);
    throw game::Excel2JsonError(
        path.string() + ": cannot read the " + what +
        (read.status == engine::AtomicFile::ReadStatus::Absent ? ": no such file" : ": " + read.problem));
}

int Run(const Arguments& a) {
    using game::Excel2JsonTree;
    // Lives until Run ends, because options.refs below points into it.
    std::optional<Excel2JsonTree> refs;
    if (!a.refs.empty()) {
        // The last argument turns parse exceptions off; a malformed document comes back as a
        // discarded value, which has to be tested before use.
        refs = Excel2JsonTree::parse(ReadWhole(a.refs, "reference document"), nullptr, false);
        if (refs->is_discarded())
            throw game::Excel2JsonError(a.refs.string() + ": the reference document is not JSON");
    }
    game::CsvSheet sheet;
    // Only CsvError is translated here, gaining the file name; an Excel2JsonError from ReadWhole
    // already has it and passes through.
    try {
        sheet = game::CsvSheet::Parse(ReadWhole(a.sheet, "sheet"));
    } catch (const game::CsvError& e) {
        throw game::Excel2JsonError(a.sheet.string() + ": " + e.what());
    }
    game::SheetConverter::Options options;
    options.file = a.sheet.string();
    options.record = a.record;
    options.refs = refs ? &*refs : nullptr;
    std::vector<game::SheetColumn> columns;
    const Excel2JsonTree table = game::SheetConverter::Convert(sheet, options, &columns);

    // Everything that can fail on the input is behind us; read the cache before writing so
    // that a damaged one stops the run with nothing written.
    std::optional<game::ClassCache> cache;
    if (!a.project.empty()) {
        cache = game::ClassCache::Read(a.project);
        cache->Set(a.name, !a.record, columns);
    }
    const std::string text = table.dump(2) + "\n";
    if (a.out.empty()) {
        std::cout << text;
    } else if (!engine::AtomicFile::WriteFileAtomic(a.out, text)) {
        return 1;
    }
    // The cache comes last, so a table whose own file could not be written is not recorded. A
    // failure here returns 1 instead of throwing, as main would then print "nothing written"
    // although the table is already out.
    if (cache && !cache->Write()) return 1;
    // For a single record, size() would count the object's members, hence the fixed text.
    game::Excel2JsonUtils::Log(
        a.sheet.string() + ": " +
        (a.record ? std::string("one record") : std::to_string(table.size()) + " records") +
        (a.out.empty() ? std::string() : " written to " + a.out.string()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto arguments = ParseArguments(argc, argv);
    if (!arguments) return 2;
    try {
        return Run(*arguments);
    } catch (const game::Excel2JsonError& e) {
        // The closing words hold because Run does its reading and converting before its first
        // output.
        std::cerr << "excel2json: " << e.what() << "\nnothing written\n";
        return 1;
    }
}
