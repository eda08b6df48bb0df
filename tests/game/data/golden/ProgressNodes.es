{
  "SettingNode_LuckyWheel_SpinTimestamp": {"i": 1767571200},
  "SettingNode_LuckyWheel_SpinTimes": {"i": 3},
  "SettingNode_WinStreak_SpinTimestamp": {"i": 1767571200},
  "SettingNode_WinStreak_StreakNumber": {"i": 2},
  "SettingNode_WinStreak_BoxStatus": {"im": [[1, 1], [3, 0]]},
  "SettingNode_RoadMap_StartTimeStamp": {"i": 29459520},
  "SettingNode_RoadMap_Level": {"i": 1},
  "SettingNode_RoadMap_GoldLevel": {"i": 0},
  "SettingNode_RoadMap_LevelOil": {"i": 2},
  "SettingNode_RoadMap_GetStatus_Golden": {"iv": [0, 0, 0, 0, 0]},
  "SettingNode_RoadMap_GetStatus_Free": {"iv": [1, 0, 0, 0, 0]},
  "SettingNode_RoadMap_isGoldenActive": {"b": false}
}
