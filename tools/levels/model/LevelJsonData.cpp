// tools/levels/model/LevelJsonData.cpp
#include "tools/levels/model/LevelJsonData.h"

#include <limits>

namespace levels {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Turns level JSON into LevelJsonData records and writes them back. The small readers each check
// one shape and pass a growing path along, so that Fail can throw a LevelFormatError that names
// the spot. ParseLevelSet calls ParseLevel for each entry, and the first bad member ends the whole
// read. Only the format is checked here: whether array lengths fit the grid or cells lie inside it
// is not looked at. The writers use ordered_json, so members appear in the order in which they are
// added.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LevelFormatError(where + ": " + what);
}

// Returns a reference into `j`, which must outlive it. On a value that is not an object, find
// gives end(), so that case too is reported as a missing member.
const json& Member(const json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) Fail(where, std::string("missing \"") + name + "\"");
    return *it;
}

int32_t Int(const json& j, const std::string& where) {
    if (!j.is_number_integer()) Fail(where, "not an integer");
    // Read as 64 bits first so that the range test sees the real number: 2147483648 is rejected
    // instead of wrapping to a negative value.
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(where, "out of 32-bit range");
    return static_cast<int32_t>(v);
}

// A missing member is reported at the parent's path, a bad value at its own, such as
// "$.levelData[3].moveCount".
int32_t IntMember(const json& j, const char* name, const std::string& where) {
    return Int(Member(j, name, where), where + "." + name);
}

// Hands the same reference back, so the check can wrap a Member call in one expression.
const json& Array(const json& j, const std::string& where) {
    if (!j.is_array()) Fail(where, "not an array");
    return j;
}

GridPos Pos(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not a cell object {\"x\": row, \"y\": column}");
    return {IntMember(j, "x", where), IntMember(j, "y", where)};
}

ordered_json PosJson(GridPos p) {
    return ordered_json{{"x", p.x}, {"y", p.y}};
}

}  // namespace

std::string LevelJsonData::Label(const LevelJsonData_People& car) const {
    // A negative coordinate becomes a huge size_t, fails the size tests below and shows as "?"
    // instead of indexing out of bounds.
    const auto r = static_cast<size_t>(car.targetPos.x), c = static_cast<size_t>(car.targetPos.y);
    // The column name comes first: with colNames[0] = "A" and rowNames[2] = "3", the target (2, 0)
    // is labelled "A3".
    std::string label = c < colNames.size() ? colNames[c] : "?";
    return label + (r < rowNames.size() ? rowNames[r] : "?");
}

LevelJsonData ParseLevel(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    LevelJsonData l;
    l.levelType = IntMember(j, "levelType", where);
    l.moveCount = IntMember(j, "moveCount", where);
    l.levelTime = IntMember(j, "levelTime", where);
    l.gridNumRows = IntMember(j, "gridNumRows", where);
    l.gridNumColumns = IntMember(j, "gridNumColumns", where);
    l.skipDuration = IntMember(j, "skipDuration", where);
    const json& grid = Array(Member(j, "grid", where), where + ".grid");
    // Values are kept in file order, which is column-major, and any 32-bit integer is accepted.
    for (size_t i = 0; i < grid.size(); ++i)
        l.grid.push_back(Int(grid[i], where + ".grid[" + std::to_string(i) + "]"));
    for (const char* names : {"rowNames", "colNames"}) {
        const json& a = Array(Member(j, names, where), where + "." + names);
        // The first letter tells the two names apart, so both lists share one loop.
        auto& out = names[0] == 'r' ? l.rowNames : l.colNames;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!a[i].is_string()) Fail(where + "." + names + "[" + std::to_string(i) + "]", "not a text");
            out.push_back(a[i].get<std::string>());
        }
    }
    const json& people = Array(Member(j, "people", where), where + ".people");
    for (size_t i = 0; i < people.size(); ++i) {
        const std::string at = where + ".people[" + std::to_string(i) + "]";
        l.people.push_back({Pos(Member(people[i], "initialPos", at), at + ".initialPos"),
                            Pos(Member(people[i], "targetPos", at), at + ".targetPos")});
    }
    // "bombs" may be absent or null, and both leave the list empty; any other value that is not an
    // array throws.
    if (auto it = j.find("bombs"); it != j.end() && !it->is_null()) {
        const json& bombs = Array(*it, where + ".bombs");
        for (size_t i = 0; i < bombs.size(); ++i) {
            const std::string at = where + ".bombs[" + std::to_string(i) + "]";
            l.bombs.push_back(
                {Pos(Member(bombs[i], "Pos", at), at + ".Pos"), IntMember(bombs[i], "BombTimes", at)});
        }
    }
    // "obstacles" is optional in the same way, but an entry that is present must have both
    // "ObstaclePos" and "KeyPos".
    if (auto it = j.find("obstacles"); it != j.end() && !it->is_null()) {
        const json& keys = Array(*it, where + ".obstacles");
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string at = where + ".obstacles[" + std::to_string(i) + "]";
            LevelJsonData_KeyObstacle key;
            const json& gates = Array(Member(keys[i], "ObstaclePos", at), at + ".ObstaclePos");
            for (size_t g = 0; g < gates.size(); ++g)
                key.ObstaclePos.push_back(Pos(gates[g], at + ".ObstaclePos[" + std::to_string(g) + "]"));
            key.KeyPos = Pos(Member(keys[i], "KeyPos", at), at + ".KeyPos");
            l.obstacles.push_back(std::move(key));
        }
    }
    return l;
}

// The root is called "$", so the paths in messages start there. Members other than "levelData" are
// not read.
LevelConfigData ParseLevelSet(const json& j) {
    if (!j.is_object()) Fail("$", "not an object");
    const json& data = Array(Member(j, "levelData", "$"), "$.levelData");
    LevelConfigData set;
    for (size_t i = 0; i < data.size(); ++i)
        set.levelData.push_back(ParseLevel(data[i], "$.levelData[" + std::to_string(i) + "]"));
    return set;
}

ordered_json ToJson(const LevelJsonData& l) {
    ordered_json j;
    j["levelType"] = l.levelType;
    j["moveCount"] = l.moveCount;
    j["levelTime"] = l.levelTime;
    j["gridNumRows"] = l.gridNumRows;
    j["gridNumColumns"] = l.gridNumColumns;
    j["skipDuration"] = l.skipDuration;
    j["grid"] = l.grid;
    j["rowNames"] = l.rowNames;
    j["colNames"] = l.colNames;
    j["people"] = ordered_json::array();
    for (const auto& p : l.people)
        j["people"].push_back({{"initialPos", PosJson(p.initialPos)}, {"targetPos", PosJson(p.targetPos)}});
    // Starting from an explicit array makes a level without bombs write [], even if its source had
    // null or no member at all.
    j["bombs"] = ordered_json::array();
    for (const auto& b : l.bombs) j["bombs"].push_back({{"Pos", PosJson(b.Pos)}, {"BombTimes", b.BombTimes}});
    j["obstacles"] = ordered_json::array();
    for (const auto& k : l.obstacles) {
        // A default ordered_json is null, so a key without gates needs this to write [].
        ordered_json gates = ordered_json::array();
        for (GridPos g : k.ObstaclePos) gates.push_back(PosJson(g));
        j["obstacles"].push_back({{"ObstaclePos", gates}, {"KeyPos", PosJson(k.KeyPos)}});
    }
    return j;
}

ordered_json ToJson(const LevelConfigData& set) {
    ordered_json j;
    j["levelData"] = ordered_json::array();
    for (const auto& l : set.levelData) j["levelData"].push_back(ToJson(l));
    // Both caches are written as empty objects, since reading keeps nothing of them.
    j["idCache"] = ordered_json::object();
    j["UnionKeyCache"] = ordered_json::object();
    return j;
}

}  // namespace levels
