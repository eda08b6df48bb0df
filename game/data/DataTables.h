// game/data/DataTables.h
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "game/data/TableItem.h"
#include "game/foundation/Singleton.h"

namespace game::data {

/// One entry of the table index "Data/_Index": the table's text asset "Data/{key}", the
/// full name of its record type, and whether it holds an array of records.
struct DataTableEntry {
    std::string key;
    std::string type;
    bool isArray = false;
};

/// A typed, read-only view of an array table; no copy, valid while the store lives.
template <class T>
class TableArray {
public:
    using Rows = std::vector<std::shared_ptr<void>>;

    class iterator {
    public:
        explicit iterator(Rows::const_iterator it) : it_(it) {}
        const T& operator*() const { return *static_cast<const T*>(it_->get()); }
        const T* operator->() const { return static_cast<const T*>(it_->get()); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& other) const { return it_ == other.it_; }

    private:
        Rows::const_iterator it_;
    };

    TableArray() = default;
    explicit TableArray(const Rows* rows) : rows_(rows) {}

    /// False when the table is not loaded.
    explicit operator bool() const { return rows_ != nullptr; }
    size_t size() const { return rows_ ? rows_->size() : 0; }
    bool empty() const { return size() == 0; }
    /// The row at the position; null outside the table.
    const T* Find(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= size()) return nullptr;
        return static_cast<const T*>((*rows_)[static_cast<size_t>(index)].get());
    }
    /// The row at a position below size().
    const T& operator[](size_t index) const { return *static_cast<const T*>((*rows_)[index].get()); }
    iterator begin() const { return iterator(rows_ ? rows_->begin() : Rows::const_iterator()); }
    iterator end() const { return iterator(rows_ ? rows_->end() : Rows::const_iterator()); }

private:
    const Rows* rows_ = nullptr;
};

/// The single store of the read-only data tables, filled at boot from "Data/_Index" and the
/// tables it names, and never changed afterwards. Tables are kept under the full name of
/// their record type ("ScriptRes.Data.GameConfig"); the typed lookups use the requested
/// type's full name, so an index entry must spell it exactly.
///
/// Lookups that content or saved state can break (an absent table, a row outside an array,
/// a bad path) log an error and give null or the empty text; they never throw.
/// A table that does not load (missing file, broken JSON, a member of the wrong type, an
/// unknown type name) is left out, and the errors, each naming the file and the JSON path,
/// are kept for the boot's error screen.
class DataTables : public Singleton<DataTables> {
public:
    static constexpr std::string_view kIndexPath = "Data/_Index";
    static constexpr std::string_view kNamespace = "ScriptRes.Data.";

    /// A stored single-record table: its type, the record, and its fields as JSON.
    struct Table {
        const engine::TypeInfo* type = nullptr;
        std::shared_ptr<void> record;
        nlohmann::json json;
    };
    /// A stored array table.
    struct ArrayTable {
        const engine::TypeInfo* type = nullptr;
        std::vector<std::shared_ptr<void>> rows;
    };

    /// A single-record table seen without its type.
    struct TableRef {
        const engine::TypeInfo* type = nullptr;
        const void* record = nullptr;
        const nlohmann::json* json = nullptr;  ///< The record's fields as JSON (path lookups).
        explicit operator bool() const { return record != nullptr; }
    };

    /// Loads the index and, in its order, every table it names through engine::Resources,
    /// at once. True when everything loaded; otherwise Errors() says what and where. The
    /// text assets are released afterwards: the store keeps only the records.
    bool Load(std::string_view indexPath = kIndexPath);

    /// Reads an index text into its entries; false (errors recorded) when it is not a JSON
    /// array of {"key", "type", "isArray"} objects. "isArray" may be a boolean or the text
    /// "true"/"false" in any letter case. Entries that are broken are left out.
    bool ReadIndex(std::string_view text, std::string_view file, std::vector<DataTableEntry>& out);
    /// Maps one table's text onto the entry's record type and stores it under the entry's
    /// "type" text, replacing an earlier table of that type. False (errors recorded, nothing
    /// stored) when the text does not fit the type.
    bool AddTable(const DataTableEntry& entry, std::string_view text, std::string_view file);

    /// Stores a record, or an array of records, under a key (the full type name).
    void Add(std::string key, const engine::TypeInfo& type, std::shared_ptr<void> record);
    void Add(std::string key, const engine::TypeInfo& type, std::vector<std::shared_ptr<void>> rows);
    /// Typed forms, stored under the type's full name (tests and tools).
    template <class T>
    void Add(T record) {
        Add(T::StaticType().fullName, T::StaticType(), std::static_pointer_cast<void>(std::make_shared<T>(std::move(record))));
    }
    template <class T>
    void Add(const std::vector<T>& rows) {
        std::vector<std::shared_ptr<void>> erased;
        erased.reserve(rows.size());
        for (const T& row : rows) erased.push_back(std::static_pointer_cast<void>(std::make_shared<T>(row)));
        Add(T::StaticType().fullName, T::StaticType(), std::move(erased));
    }

    /// The single-record table of type T; null (logged) when it is not loaded.
    template <class T>
    const T* Get() const {
        const Table* table = FindTable(T::StaticType());
        return table ? static_cast<const T*>(table->record.get()) : nullptr;
    }
    /// The array table of type T; an empty view (logged) when it is not loaded.
    template <class T>
    TableArray<T> GetArray() const {
        const ArrayTable* table = FindArrayTable(T::StaticType());
        return table ? TableArray<T>(&table->rows) : TableArray<T>();
    }
    /// The row at position `id` of the array table of type T (the position, not a row's own
    /// id field); null (logged) when the table is absent or the position is outside it.
    template <class T>
    const T* GetFromArray(int id) const {
        const ArrayTable* table = FindArrayTable(T::StaticType());
        if (!table) return nullptr;
        if (!CheckRow(*table, T::StaticType(), id)) return nullptr;
        return static_cast<const T*>(table->rows[static_cast<size_t>(id)].get());
    }
    /// The single-record table by its short type name ("GameConfig"); empty when absent.
    TableRef Get(std::string_view shortName) const;
    /// True when a table (single or array) is stored under the full type name.
    bool Has(std::string_view fullName) const;

    /// Path lookups: a table's short name and field names joined by '/' ("GameConfig/reward_money").
    /// The walk follows only values that are records; an array or a plain value ends it.
    /// The text form of the last field's value (numbers as decimal text, booleans "True" or
    /// "False"); the empty text for a path of one part and (logged) for a bad path.
    std::string GetFieldByPath(std::string_view path) const;
    /// The last field's value as it stands in the table, so the caller can see its type;
    /// the whole record for a path of one part; null (logged) for a bad path.
    const nlohmann::json* GetValueByPath(std::string_view path) const;
    /// The record reached by the path, read into `out`; false (logged) when the path is bad
    /// or ends on something that is not a record.
    template <class T>
    bool GetItemByPath(std::string_view path, T& out) const {
        const nlohmann::json* value = GetValueByPath(path);
        if (!value || !value->is_object()) return PathError(path, "does not end on a record");
        engine::FieldReadContext ctx{std::string(path)};
        return engine::FieldCodec<T>::Read(out, *value, ctx);
    }
    /// The array reached by the path ("Guide/Level0"), read into `out`; false (logged) when
    /// the path is bad or ends on something that is not an array of T.
    template <class T>
    bool GetArrayByPath(std::string_view path, std::vector<T>& out) const {
        const nlohmann::json* value = GetValueByPath(path);
        if (!value || !value->is_array()) return PathError(path, "does not end on an array");
        engine::FieldReadContext ctx{std::string(path)};
        return engine::FieldCodec<std::vector<T>>::Read(out, *value, ctx);
    }

    /// Every error of the last Load (and of later AddTable calls), each naming its file.
    const std::vector<std::string>& Errors() const { return errors_; }
    bool HasErrors() const { return !errors_.empty(); }
    /// The errors as lines of one text, for the error screen.
    std::string ErrorText() const;

private:
    const Table* FindTable(const engine::TypeInfo& type) const;
    const ArrayTable* FindArrayTable(const engine::TypeInfo& type) const;
    bool CheckRow(const ArrayTable& table, const engine::TypeInfo& type, int id) const;
    /// Resolves an index entry's type text; null (error recorded) unless it is the full name
    /// of a registered table record type.
    const engine::TypeInfo* ResolveType(const std::string& typeName, std::string_view file);
    void AddError(std::string message);
    static bool PathError(std::string_view path, std::string_view why);

public:
    /// Tables that hold one record, by full type name.
    std::map<std::string, Table, std::less<>> DataMap;
    /// Tables that hold an array of records, by full type name.
    std::map<std::string, ArrayTable, std::less<>> DataArrayMap;

private:
    std::vector<std::string> errors_;
};

}  // namespace game::data
