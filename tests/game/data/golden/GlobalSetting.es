{
  "SettingNode_PlayerSetting_SkinId": {"i": 1},
  "SettingNode_PlayerSetting_SkinBallId": {"i": 0},
  "SettingNode_PlayerSetting_BallTailId": {"i": 2},
  "SettingNode_PlayerSetting_isRemoveAds": {"b": true},
  "SettingNode_PlayerSetting_PowerLimitTimeStamp": {"i": 1767229200},
  "SettingNode_PlayerSetting_isTicketUnlimit": {"b": false},
  "SettingNode_PlayerSetting_PlayerProp_UAV": {"i": 7},
  "SettingNode_PlayerSetting_PlayerProp_Phase": {"i": 4},
  "SettingNode_PlayerSetting_PowerMaxId": {"i": 0},
  "SettingNode_HeadInfo_PlayerHeadInfo": {"i": 259},
  "SettingNode_HeadInfo_PlayerName": {"s": "Ada"},
  "SettingNode_Building_CityId": {"i": 0},
  "SettingNode_Building_BuildId": {"i": 0},
  "SettingNode_Building_UsingNumber": {"i": 4},
  "SettingNode_Building_BuildHammer": {"i": 12}
}
