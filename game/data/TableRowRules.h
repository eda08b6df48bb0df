// game/data/TableRowRules.h
#pragma once
#include <string_view>

namespace engine {
class FieldReadContext;
}

namespace game::data {

/// Checks one array-table row read from content beyond its field types: rules that keep the
/// screens from dividing by zero or reading past a list. Errors go through the context, which
/// names the file and the row. Types without rules pass.
void CheckTableRow(std::string_view fullTypeName, const void* row, engine::FieldReadContext& ctx);

}  // namespace game::data
