// engine/resources/Records.h
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

/// JSON records of registered record types (GP_RECORD): unknown members are ignored,
/// missing members keep their defaults, and a wrong type is reported through the context
/// (file and JSON path) and keeps the default. Callers check ctx.Ok() when a record that
/// does not fit must stop them.

/// Reads one record from a JSON object.
template <class T>
bool ReadRecord(const nlohmann::json& j, T& out, FieldReadContext& ctx) {
    return FieldCodec<T>::Read(out, j, ctx);
}
template <class T>
T ReadRecord(const nlohmann::json& j, FieldReadContext& ctx) {
    T record{};
    ReadRecord(j, record, ctx);
    return record;
}

/// Reads a JSON array of records; an element that is no object stays a default record, so
/// rows keep their positions. A value that is no array gives no rows and an error.
template <class T>
std::vector<T> ReadRecordArray(const nlohmann::json& j, FieldReadContext& ctx) {
    std::vector<T> rows;
    FieldCodec<std::vector<T>>::Read(rows, j, ctx);
    return rows;
}

/// Writes a record as a JSON object of its fields.
template <class T>
nlohmann::json WriteRecord(const T& record) {
    nlohmann::json out;
    FieldWriteContext ctx;
    FieldCodec<T>::Write(record, out, ctx);
    return out;
}
template <class T>
nlohmann::json WriteRecordArray(const std::vector<T>& rows) {
    nlohmann::json out;
    FieldWriteContext ctx;
    FieldCodec<std::vector<T>>::Write(rows, out, ctx);
    return out;
}

}  // namespace engine
