// tests/tools/levels/LevelFixture.h
#pragma once
#include <string>

#include "tools/levels/model/LevelJsonData.h"

namespace levels::test {

/// A level drawn as text, one line per row: '.' plain cell, 'P' parking site, '#' a gate
/// (opened by the first car's key). Cars and targets are added by the test.
inline LevelJsonData Draw(std::initializer_list<std::string> rows, int moveCount = 0) {
    LevelJsonData l;
    l.gridNumRows = static_cast<int32_t>(rows.size());
    l.gridNumColumns = static_cast<int32_t>(rows.begin()->size());
    l.moveCount = moveCount;
    l.grid.assign(static_cast<size_t>(l.gridNumRows * l.gridNumColumns), 0);
    int x = 0;
    LevelJsonData_KeyObstacle key;
    for (const std::string& row : rows) {
        for (int y = 0; y < l.gridNumColumns; ++y) {
            if (row[static_cast<size_t>(y)] == 'P') l.grid[static_cast<size_t>(x + y * l.gridNumRows)] = 1;
            if (row[static_cast<size_t>(y)] == '#') key.ObstaclePos.push_back({x, y});
        }
        l.rowNames.push_back(std::to_string(x + 1));
        ++x;
    }
    for (int y = 0; y < l.gridNumColumns; ++y)
        l.colNames.push_back(std::string(1, static_cast<char>('A' + y)));
    if (!key.ObstaclePos.empty()) l.obstacles.push_back(key);
    return l;
}

/// Adds a car; the key of a drawn gate line rides on the first car added.
inline void AddCar(LevelJsonData& l, GridPos from, GridPos to) {
    l.people.push_back({from, to});
    if (l.people.size() == 1 && !l.obstacles.empty()) l.obstacles[0].KeyPos = from;
}

}  // namespace levels::test
