// game/data/GameDataNode.cpp
#include "game/data/GameDataNode.h"

#include "engine/format/Parse.h"
#include "game/framework/VxDebug.h"

namespace game {

// Turns a raw text and a type name into one typed value. Parse keeps the text, ParseType picks
// flag and converter by the name, and PraseArray calls Parse again for each piece of a list. A
// mismatch ends in Fail, which clears flags and values but leaves the text.
GameDataNode& GameDataNode::Parse(std::string_view data, std::string_view type) {
    stringValue = std::string(data);
    ParseType(type);
    return *this;
}

void GameDataNode::ParseType(std::string_view type) {
    if (type == "int") {
        isInt = true;
        if (!engine::TryParseInt(stringValue, intValue)) Fail("is no int");
    } else if (type == "float") {
        isFloat = true;
        if (!engine::TryParseFloat(stringValue, floatValue)) Fail("is no float");
    } else if (type == "bool") {
        isBool = true;
        if (!engine::TryParseBool(stringValue, boolValue)) Fail("is no bool");
    } else if (type == "string") {
        isString = true;
    } else if (type.size() > 2 && type.ends_with("[]")) {
        isArray = true;
        // "int[]" passes on "int"; a bare "[]" is too short for this branch and counts as
        // unsupported.
        PraseArray(type.substr(0, type.size() - 2));
    } else {
        Fail("has the unsupported type \"" + std::string(type) + "\"");
    }
}

void GameDataNode::PraseArray(std::string_view elementType) {
    arrayValue.clear();
    // Arrays do not nest: "int[][]" arrives here as "int[]" and is refused.
    if (elementType != "int" && elementType != "float" && elementType != "bool" && elementType != "string") {
        Fail("has the unsupported element type \"" + std::string(elementType) + "\"");
        return;
    }
    std::string_view rest = stringValue;
    // For "1,2" the rest is "1,2", then "2". An empty text still yields one item.
    while (true) {
        size_t comma = rest.find(',');
        GameDataNode& item = arrayValue.emplace_back();
        item.Parse(rest.substr(0, comma), elementType);
        // The failed item stays in the list as zero, so later items keep their positions.
        if (!item.Ok()) ok_ = false;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

void GameDataNode::Fail(std::string_view why) {
    ok_ = false;
    isInt = isBool = isFloat = isArray = isString = false;
    intValue = 0;
    boolValue = false;
    floatValue = 0;
    arrayValue.clear();
    VxDebug::Error("GameDataNode: \"" + stringValue + "\" " + std::string(why));
}

}  // namespace game
