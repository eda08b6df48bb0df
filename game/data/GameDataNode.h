// game/data/GameDataNode.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One value of the game data package, parsed from its raw text by a type name: "int",
/// "float", "bool", "string", or an array of one of those ("int[]": the text split on ',').
/// `stringValue` always keeps the raw text.
class GameDataNode {
public:
    bool isInt = false;
    bool isBool = false;
    bool isFloat = false;
    bool isArray = false;
    bool isString = false;

    int intValue = 0;
    bool boolValue = false;
    float floatValue = 0;
    std::vector<GameDataNode> arrayValue;
    std::string stringValue;

    /// Stores the raw text and parses it by `type`. A text that does not parse as its type,
    /// or an unsupported type, is logged and leaves the value at zero with its flag off;
    /// Ok() then says false.
    GameDataNode& Parse(std::string_view data, std::string_view type);
    void ParseType(std::string_view type);
    /// Splits the raw text on ',' and parses every piece as a node of `elementType`.
    void PraseArray(std::string_view elementType);

    /// False when the text or the type did not parse (for an array: any element).
    bool Ok() const { return ok_; }

    /// The array items; the index must be below Count().
    GameDataNode& operator[](int index) { return arrayValue.at(static_cast<size_t>(index)); }
    const GameDataNode& operator[](int index) const { return arrayValue.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(arrayValue.size()); }

private:
    void Fail(std::string_view why);

    bool ok_ = true;
};

}  // namespace game
