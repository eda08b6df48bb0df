// game/ui/VxTextNumber_DataTable.cpp
#include "game/ui/VxTextNumber_DataTable.h"

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/data/DataTables.h"
#include "game/data/GlobalSetting.h"
#include "game/foundation/CalcString.h"

namespace game {

// Fills a text from a value found by path, in the data tables or in the settings. Each ParseData
// looks up the field's text and, when there is a formula, its JSON value as well; BoundText then
// chooses between the calculated result and the plain text.
GP_REGISTER(VxTextNumber_DataTable, "VxTextNumber_DataTable", "Game.UI.VxTextNumber_DataTable") {
    t.Field("dataPath", &VxTextNumber_DataTable::dataPath);
    t.Field("format", &VxTextNumber_DataTable::format);
    t.Field("Formula", &VxTextNumber_DataTable::Formula);
}
GP_REGISTER(VxTextNumber_SettingNode, "VxTextNumber_SettingNode", "Game.UI.VxTextNumber_SettingNode") {
    t.Field("dataPath", &VxTextNumber_SettingNode::dataPath);
    t.Field("format", &VxTextNumber_SettingNode::format);
    t.Field("Formula", &VxTextNumber_SettingNode::Formula);
}

std::string VxTextNumber_DataTable::BoundText(const nlohmann::json* value, const std::string& valueText,
                                              const std::string& format, const std::string& formula,
                                              const std::string& where) {
    // Without a formula or a number to put in it, the field's own text goes straight into
    // `format`.
    if (formula.empty() || !value || !value->is_number()) return engine::Format(format, valueText);
    // The formula is filled in as text first: "{0}*100" with 25 becomes "25*100", which evaluates
    // to 2500. Integers go in as int64_t, because a double cannot hold every large whole number
    // exactly.
    std::string filled = value->is_number_float() ? engine::Format(formula, value->get<double>())
                                                  : engine::Format(formula, value->get<int64_t>());
    try {
        return engine::Format(format, CalcString::Calculation(filled));
    } catch (const CalcString::Error& e) {
        // Logs the formula both raw and filled in, with the path, so the bad table entry can be
        // found; the text then falls back to the unconverted value.
        engine::Log::Error(where + ": the formula \"" + formula + "\" gives \"" + filled + "\", which does not evaluate (" +
                           e.what() + ")");
        return engine::Format(format, valueText);
    }
}

void VxTextNumber_DataTable::ParseData() {
    const data::DataTables& tables = *data::DataTables::GetInstance();
    // The JSON value matters only to a formula, so the lookup is skipped without one.
    const nlohmann::json* value = Formula.empty() ? nullptr : tables.GetValueByPath(dataPath);
    set_text(BoundText(value, tables.GetFieldByPath(dataPath), format, Formula, dataPath));
}

void VxTextNumber_SettingNode::ParseData() {
    const GlobalSetting& settings = *GlobalSetting::GetInstance();
    // The settings copy their value into this local, which has to live until BoundText returns, as
    // that receives only a pointer to it. A failed lookup is passed as null and shows the plain
    // text.
    nlohmann::json value;
    bool found = !Formula.empty() && settings.GetValueByPath(dataPath, value);
    set_text(VxTextNumber_DataTable::BoundText(found ? &value : nullptr, settings.GetFieldByPath(dataPath), format,
                                               Formula, dataPath));
}

}  // namespace game
