// game/data/DataTables.cpp
#include "game/data/DataTables.h"

#include <algorithm>
#include <cctype>

#include "engine/format/Format.h"
#include "engine/resources/ContentPath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/data/TableRowRules.h"
#include "game/framework/VxDebug.h"

namespace game::data {

namespace {

// The sizes are compared first because std::equal gets no end for b and would read past a shorter
// one. The casts to unsigned char are needed since std::tolower is undefined for negative char
// values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Parses JSON text; on failure says why (with the byte position) in `error`.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = e.what();
        return false;
    }
}

/// The text form of a value reached by a path: numbers and booleans as the game shows them.
std::string ToFieldText(const nlohmann::json& v) {
    // Strings are returned as they are, since dump() would put quotes around them.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_float()) return engine::ToText(static_cast<float>(v.get<double>()));  // fields are floats
    if (v.is_null()) return {};
    // Arrays and records have no plain text form and come out as JSON.
    return v.dump();
}

}  // namespace

// Loads the index, then each table it names. A failure is recorded and the loop goes on, so one
// call reports the problems of all tables. False therefore doesn't mean that nothing was loaded:
// the good tables are in the maps. Only the error list is reset at the start; tables from an
// earlier call stay until one of the same type replaces them.
bool DataTables::Load(std::string_view indexPath) {
    errors_.clear();
    const std::string indexFile(indexPath);
    auto index = engine::Resources::Load<engine::TextAsset>(indexFile);
    if (!index) {
        AddError(indexFile + ": the table index is missing");
        return false;
    }
    std::vector<DataTableEntry> entries;
    // Entries that passed the checks are still loaded when others in the index were refused.
    bool ok = ReadIndex(index->text(), indexFile, entries);
    engine::Resources::Unload(indexFile);

    // Tables sit beside the index: "Data/_Index" names "Data/{key}".
    const size_t slash = indexFile.rfind('/');
    // The slash is kept in the folder: "Data/_Index" gives "Data/", and an index path without a
    // slash gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : indexFile.substr(0, slash + 1);
    for (const DataTableEntry& entry : entries) {
        const std::string file = folder + entry.key;
        auto text = engine::Resources::Load<engine::TextAsset>(file);
        if (!text) {
            AddError(file + ": the table named by " + indexFile + " is missing or unreadable");
            ok = false;
            continue;
        }
        // AddTable stands on the left of && so that it still runs after an earlier table has
        // failed.
        ok = AddTable(entry, text->text(), file) && ok;
        engine::Resources::Unload(file);
    }
    if (!ok) VxDebug::Error(engine::Format("DataTables: {0} error(s) while loading the tables", errors_.size()));
    return ok;
}

// Appends each valid entry to `out` and skips the bad ones, so `out` can hold entries even when
// the result is false. Only invalid JSON or a root that isn't an array ends the reading early.
bool DataTables::ReadIndex(std::string_view text, std::string_view file, std::vector<DataTableEntry>& out) {
    const std::string where(file);
    nlohmann::json doc;
    std::string parseError;
    if (!ParseJson(text, doc, parseError)) {
        AddError(where + ": invalid JSON: " + parseError);
        return false;
    }
    if (!doc.is_array()) {
        AddError(where + ": $: expected an array of table entries");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& e = doc[i];
        // Start of each message about this entry: for the third entry of "Data/_Index" it is
        // "Data/_Index: $[2]".
        const std::string at = where + ": $[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            AddError(at + ": expected an object");
            ok = false;
            continue;
        }
        DataTableEntry entry;
        auto key = e.find("key");
        auto type = e.find("type");
        // The tests run from left to right: the key must exist and be a string before
        // get<std::string>() is called, which throws on other JSON types.
        if (key == e.end() || !key->is_string() || key->get<std::string>().empty()) {
            AddError(at + ".key: expected the name of a table");
            ok = false;
            continue;
        }
        if (type == e.end() || !type->is_string()) {
            AddError(at + ".type: expected the full name of a record type");
            ok = false;
            continue;
        }
        entry.key = key->get<std::string>();
        entry.type = type->get<std::string>();
        // The key becomes part of the path that Load opens, so it has to pass the content path
        // rules first.
        if (std::string reason; !engine::ContentPath::Check(entry.key, &reason)) {
            AddError(at + ".key: \"" + entry.key + "\" is not a table name: " + reason);
            ok = false;
            continue;
        }
        // The member is optional, and without it the entry keeps its initial value. Besides a JSON
        // boolean, the strings "true" and "false" are accepted in any letter case; a number such
        // as 1 is refused.
        if (auto isArray = e.find("isArray"); isArray != e.end()) {
            if (isArray->is_boolean()) {
                entry.isArray = isArray->get<bool>();
            } else if (isArray->is_string() && EqualsIgnoreCase(isArray->get<std::string>(), "true")) {
                entry.isArray = true;
            } else if (isArray->is_string() && EqualsIgnoreCase(isArray->get<std::string>(), "false")) {
                entry.isArray = false;
            } else {
                AddError(at + ".isArray: expected true or false");
                ok = false;
                continue;
            }
        }
        out.push_back(std::move(entry));
    }
    return ok;
}

// Returns null after recording the reason, so callers only need to stop.
const engine::TypeInfo* DataTables::ResolveType(const std::string& typeName, std::string_view file) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
    // The registry also answers short names; the index must give the full one.
    if (!type || type->fullName != typeName) {
        AddError(std::string(file) + ": unknown record type \"" + typeName +
                 "\" (the index names full type names, such as \"ScriptRes.Data.GameConfig\")");
        return nullptr;
    }
    // AddTable calls recordFactory without testing it, so a type that has none must be turned away
    // here.
    if (!type->IsA(TableItem::StaticType()) || !type->recordFactory) {
        AddError(std::string(file) + ": \"" + typeName + "\" is not a table record type");
        return nullptr;
    }
    return type;
}

// A table is added whole or not at all: one bad row keeps out all its rows, and a table of that
// type loaded before stays in place.
bool DataTables::AddTable(const DataTableEntry& entry, std::string_view text, std::string_view file) {
    const engine::TypeInfo* type = ResolveType(entry.type, file);
    if (!type) return false;
    nlohmann::json doc;
    std::string parseError;
    if (!ParseJson(text, doc, parseError)) {
        AddError(std::string(file) + ": invalid JSON: " + parseError);
        return false;
    }

    engine::FieldReadContext ctx{std::string(file)};
    if (entry.isArray) {
        // Only records the error; the Ok() test after the loop is what ends the call.
        if (!doc.is_array()) ctx.Error("expected an array of " + type->name + " rows");
        std::vector<std::shared_ptr<void>> rows;
        if (doc.is_array()) {
            rows.reserve(doc.size());
            for (size_t i = 0; i < doc.size(); ++i) {
                engine::FieldPathScope scope(ctx, i);
                std::shared_ptr<void> row = type->recordFactory();
                if (!doc[i].is_object())
                    ctx.Error("expected an object");
                else if (engine::ReadFields(*type, row.get(), doc[i], ctx))
                    CheckTableRow(type->fullName, row.get(), ctx);
                // A bad row is pushed as well, but it can't reach a table, because the list is
                // handed to Add only when ctx holds no errors. An empty array is valid and gives a
                // table of no rows.
                rows.push_back(std::move(row));
            }
        }
        if (!ctx.Ok()) {
            for (const std::string& e : ctx.Errors()) errors_.push_back(e);  // already logged
            return false;
        }
        // The map key is the record type, not entry.key. If two array entries name the same type,
        // the later one replaces the earlier.
        Add(entry.type, *type, std::move(rows));
        return true;
    }

    std::shared_ptr<void> record = type->recordFactory();
    if (!doc.is_object())
        ctx.Error("expected an object of type " + type->name);
    else
        engine::ReadFields(*type, record.get(), doc, ctx);
    if (!ctx.Ok()) {
        for (const std::string& e : ctx.Errors()) errors_.push_back(e);
        return false;
    }
    Add(entry.type, *type, std::move(record));
    return true;
}

// Stores the record together with a JSON copy written back from its fields, which is what path
// lookups walk. The copy is made once, so later changes to the record don't show in it. A null
// record is stored too, but FindTable and Get treat it as not loaded.
void DataTables::Add(std::string key, const engine::TypeInfo& type, std::shared_ptr<void> record) {
    Table table;
    table.type = &type;
    if (record) {
        engine::FieldWriteContext wctx;
        engine::WriteFields(type, record.get(), table.json, wctx);
    }
    // Moved only after WriteFields has used it, since the move leaves `record` null.
    table.record = std::move(record);
    DataMap.insert_or_assign(std::move(key), std::move(table));
}

// Array tables get no JSON copy and go to their own map, so path lookups can't reach them.
void DataTables::Add(std::string key, const engine::TypeInfo& type, std::vector<std::shared_ptr<void>> rows) {
    DataArrayMap.insert_or_assign(std::move(key), ArrayTable{&type, std::move(rows)});
}

const DataTables::Table* DataTables::FindTable(const engine::TypeInfo& type) const {
    auto it = DataMap.find(type.fullName);
    if (it == DataMap.end() || !it->second.record) {
        VxDebug::Error("DataTables: the table " + type.fullName + " is not loaded");
        return nullptr;
    }
    // Records are held as void pointers and Add takes any key, so this comparison is what proves
    // that the entry really holds the type asked for.
    if (it->second.type != &type) {
        VxDebug::Error("DataTables: the table " + type.fullName + " holds " + it->second.type->fullName);
        return nullptr;
    }
    return &it->second;
}

// Unlike a single record there is no null case: a table with no rows is still found.
const DataTables::ArrayTable* DataTables::FindArrayTable(const engine::TypeInfo& type) const {
    auto it = DataArrayMap.find(type.fullName);
    if (it == DataArrayMap.end()) {
        VxDebug::Error("DataTables: the array table " + type.fullName + " is not loaded");
        return nullptr;
    }
    if (it->second.type != &type) {
        VxDebug::Error("DataTables: the array table " + type.fullName + " holds " + it->second.type->fullName);
        return nullptr;
    }
    return &it->second;
}

// In a table of 3 rows the ids 0 to 2 pass; -1 and 3 are logged and refused.
bool DataTables::CheckRow(const ArrayTable& table, const engine::TypeInfo& type, int id) const {
    if (id >= 0 && static_cast<size_t>(id) < table.rows.size()) return true;
    VxDebug::Error(engine::Format("DataTables: row {0} is outside the table {1} of {2} rows", id, type.fullName,
                                  table.rows.size()));
    return false;
}

// Adds kNamespace in front of the short name and searches only the single records. A miss gives an
// empty TableRef and logs nothing, which leaves the message to the caller.
DataTables::TableRef DataTables::Get(std::string_view shortName) const {
    std::string key(kNamespace);
    key += shortName;
    auto it = DataMap.find(key);
    if (it == DataMap.end() || !it->second.record) return {};
    return {it->second.type, it->second.record.get(), &it->second.json};
}

// Takes the full name, unlike Get, and looks in both maps. It tests only for the key, so an entry
// with a null record counts as well.
bool DataTables::Has(std::string_view fullName) const {
    return DataMap.find(fullName) != DataMap.end() || DataArrayMap.find(fullName) != DataArrayMap.end();
}

// The part before the first slash names the table, and each later part names a field one level
// deeper. With the Ball table loaded, "Ball/BallInfo" returns the whole array, while
// "Ball/BallInfo/0" is an error because the walk doesn't enter arrays. The result points into the
// table's JSON copy, so it must not be kept once that table is replaced.
const nlohmann::json* DataTables::GetValueByPath(std::string_view path) const {
    const size_t first = path.find('/');
    const std::string_view tableName = path.substr(0, first);
    const TableRef table = Get(tableName);
    if (!table) {
        PathError(path, "names no loaded single-record table");
        return nullptr;
    }
    const nlohmann::json* value = table.json;
    // A path without a slash means the whole record.
    if (first == std::string_view::npos) return value;

    std::string_view rest = path.substr(first + 1);
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // Only records are walked into; arrays and plain values end the walk.
        if (!value->is_object()) {
            PathError(path, "goes on past a value that is not a record");
            return nullptr;
        }
        // A trailing slash leaves an empty last part, which is looked up like any other field
        // name.
        auto it = value->find(part);
        if (it == value->end()) {
            PathError(path, "names no field \"" + std::string(part) + "\"");
            return nullptr;
        }
        value = &*it;
        if (slash == std::string_view::npos) return value;
        rest = rest.substr(slash + 1);
    }
}

std::string DataTables::GetFieldByPath(std::string_view path) const {
    const nlohmann::json* value = GetValueByPath(path);
    // A bare table name is valid for GetValueByPath but names no field, so it gives empty text
    // here. Empty text can also come from a failed lookup, a null or an empty string.
    if (!value || path.find('/') == std::string_view::npos) return {};
    return ToFieldText(*value);
}

// Only logs. Lookup failures stay out of errors_, so ErrorText keeps to what was recorded while
// loading.
bool DataTables::PathError(std::string_view path, std::string_view why) {
    VxDebug::Error("DataTables: the path \"" + std::string(path) + "\" " + std::string(why));
    return false;
}

void DataTables::AddError(std::string message) {
    // Logged before the move, which gives the text away.
    VxDebug::Error(message);
    errors_.push_back(std::move(message));
}

std::string DataTables::ErrorText() const {
    std::string text;
    for (const std::string& e : errors_) {
        // The line break goes before each message except the first, so the text doesn't end with
        // one.
        if (!text.empty()) text += '\n';
        text += e;
    }
    return text;
}

}  // namespace game::data
