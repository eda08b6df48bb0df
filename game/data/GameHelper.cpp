// game/data/GameHelper.cpp
// The currency and energy rules of GameHelper and the read of the player state.
#include "game/data/GameHelper.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/math/Saturating.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/GameDefine.h"
#include "game/data/GameDataAccess.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/TimerCountdownNode_Power.h"
#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"
#include "game/framework/VxDebug.h"

namespace game {

namespace {
// Applies the rules for the player's money, energy, tickets and settings to the live state in
// GameDefine and copies that state to and from the key-value store. ReadData fills the state;
// InitPower then sets the caps from the tuning table and registers the energy timer. Later energy
// changes pass through UpdatePower, which clamps the amount, saves it on request and lets
// CheckPowerRegen start or stop the timer. The keys named here are shared by reading and writing.
constexpr const char* kMoney = "Money";
constexpr const char* kPlayerPower = "PlayerPower";
constexpr const char* kPlayerTicket = "PlayerTicket";

// Looks in the map before asking for the node, so null simply means that the timer is not there
// yet.
TimerCountdownNode_Power* PowerNode() {
    if (!TimerCountdown::I) return nullptr;
    auto it = TimerCountdown::I->IdMap.find(std::string(TimerCountdownNode_Power::kKey));
    if (it == TimerCountdown::I->IdMap.end()) return nullptr;
    return TimerCountdown::I->GetNode<TimerCountdownNode_Power>(TimerCountdownNode_Power::kKey);
}
}  // namespace

namespace {

// Repairs only the value in memory; the store keeps the negative number until that key is next
// saved.
void ClampStoredCount(const char* key, int& value) {
    if (value >= 0) return;
    VxDebug::Warnning(engine::Format("The saved \"{0}\" is {1}, which no play can reach; it is read as 0", key, value));
    value = 0;
}

}  // namespace

void GameHelper::ReadData() {
    GameDefine::boss_level = StoreTools::GetInt("Boss_Level", 0);
    GameDefine::level = StoreTools::GetInt("Level", 0);
    // Without a stored value the amount already in memory stays.
    GameDefine::money = StoreTools::GetInt(kMoney, GameDefine::money);
    GameDefine::level_once_begin = StoreTools::GetInt("LevelOnceBegin", -1);
    GameDefine::level_boss_once_begin = StoreTools::GetInt("LevelBossOnceBegin", -1);
    GameDefine::level_progress = StoreTools::GetInt("Level_Progress", -1);
    GameDefine::level_boss_progress = StoreTools::GetInt("Level_Boss_Progress", -1);
    // A first start gets the cap known at this moment (the built-in one).
    GameDefine::PlayerPower = StoreTools::GetInt(kPlayerPower, GameDefine::MaxPower());
    GameDefine::PlayerTicket = StoreTools::GetInt(kPlayerTicket, GameDefine::PlayerTicket);
    // No rule of the game makes a count negative: a stored one is damage, not a debt.
    ClampStoredCount(kMoney, GameDefine::money);
    ClampStoredCount(kPlayerPower, GameDefine::PlayerPower);
    ClampStoredCount(kPlayerTicket, GameDefine::PlayerTicket);
    ReadGameSetting();
}

void GameHelper::ReadGameSetting() {
    GameDefine::isMusicOn = StoreTools::GetBool("MusicSetting", GameDefine::isMusicOn);
    GameDefine::isSoundOn = StoreTools::GetBool("SoundSetting", GameDefine::isSoundOn);
    GameDefine::isBlurOn = StoreTools::GetBool("BlurSetting", GameDefine::isBlurOn);
    // Unlike the three settings above, a missing entry gives true here, whatever `vibrate` held
    // before.
    vibrate = StoreTools::GetBool("ShakeSetting", true);
}

void GameHelper::SaveGameSetting() {
    StoreTools::SetBool("MusicSetting", GameDefine::isMusicOn);
    StoreTools::SetBool("SoundSetting", GameDefine::isSoundOn);
    StoreTools::SetBool("BlurSetting", GameDefine::isBlurOn);
    StoreTools::SetBool("ShakeSetting", vibrate);
}

bool GameHelper::InitData() {
    const data::GameConfig* config = GameDataAccess::Config("GameHelper.InitData");
    if (!config) return false;
    // With caps {5, 8} and the golden pass, PowerMaxId is 1 and MaxPower() gives 8; without the
    // pass it gives 5.
    GameDefine::MaxPowerArray = {config->max_energy_amount, config->max_energy_amount_iap};
    GameDefine::PowerMaxId = GameDataAccess::IsGoldenActive() ? 1 : 0;
    return true;
}

// The node must be registered before CheckPowerRegen, which does nothing without it. A missing
// tuning table makes the result false, but the timer is still set up with the caps already in
// memory.
bool GameHelper::InitPower(TimerCountdown& ticker) {
    bool caps = InitData();
    if (!PowerNode()) ticker.RegisterNode(std::make_unique<TimerCountdownNode_Power>());
    CheckPowerRegen();
    return caps;
}

// Covers level and money only; energy and tickets are written by their own update methods.
void GameHelper::SavePlayerData() {
    StoreTools::SetInt("Level", GameDefine::level);
    StoreTools::SetInt(kMoney, GameDefine::money);
}

void GameHelper::AddMoney(int count, bool isSave) {
    // The sum stops at the limit of int instead of wrapping round.
    GameDefine::money = engine::SaturatingAdd(GameDefine::money, count);
    if (isSave) StoreTools::SetInt(kMoney, GameDefine::money);
}

bool GameHelper::UseMoney(int count, bool isSave) {
    // Tested before the subtraction, so a refused payment changes neither memory nor store.
    if (GameDefine::money < count) return false;
    GameDefine::money -= count;
    if (isSave) StoreTools::SetInt(kMoney, GameDefine::money);
    return true;
}

void GameHelper::UpdatePower(int number, bool isSave) {
    int cap = GameDefine::MaxPower();
    // At cap 5, 4 plus 3 gives 5, and 0 minus 1 stays 0. The upper bound is raised to at least 0
    // because std::clamp needs its low bound not to exceed the high one.
    GameDefine::PlayerPower = std::clamp(engine::SaturatingAdd(GameDefine::PlayerPower, number), 0, std::max(cap, 0));
    if (isSave) StoreTools::SetInt(kPlayerPower, GameDefine::PlayerPower);
    // Runs after the change, so the timer is judged by the new amount.
    CheckPowerRegen();
}

// Brings the timer in line with the energy: stopped at the cap, started below it. A countdown
// already running is left alone, so spending more energy does not restart the wait.
void GameHelper::CheckPowerRegen() {
    TimerCountdownNode_Power* node = PowerNode();
    if (!node) return;
    bool running = node->status == TimerCountdownStatus::Loop;
    if (GameDefine::PlayerPower >= GameDefine::MaxPower()) {
        if (running) node->Stop();
    } else if (!running) {
        int seconds = node->RestoreTime();
        // A restore time of zero or less starts no countdown.
        if (seconds > 0) TimerCountdown::I->Begin(node->key, seconds);
    }
}

bool GameHelper::IsPowerUnlimit() {
    const SettingNode_PlayerSetting* player = GameDataAccess::Player();
    return player && player->isPowerUnlimit();
}

bool GameHelper::UsePower(bool isSave) {
    // Tested first, so unlimited energy succeeds even at zero and costs nothing.
    if (IsPowerUnlimit()) return true;
    if (GameDefine::PlayerPower <= 0) return false;
    UpdatePower(-1, isSave);
    return true;
}

bool GameHelper::CanUsePower() { return IsPowerUnlimit() || GameDefine::PlayerPower > 0; }

void GameHelper::UpdateTicket(int number, bool isSave) {
    GameDefine::PlayerTicket = engine::SaturatingAdd(GameDefine::PlayerTicket, number);
    // The bar is refreshed whether or not the new amount is saved.
    TicketBarSender::Refresh(false);
    if (isSave) StoreTools::SetInt(kPlayerTicket, GameDefine::PlayerTicket);
}

bool GameHelper::UseTicket(bool isSave) {
    const SettingNode_PlayerSetting* player = GameDataAccess::Player();
    if (player && player->isTicketUnlimit) return true;
    if (GameDefine::PlayerTicket <= 0) return false;
    UpdateTicket(-1, isSave);
    return true;
}

void GameHelper::CheckLevelProgress() {
    LevelSetting& levels = *LevelSetting::GetInstance();
    // Other level types leave the recorded last id untouched; for these, it is written only when
    // it differs.
    if (!IsLevelType(levels.type)) return;
    int next = levels.GetCurrentLevelId();
    if (levels.GetCurrentLevelLastId() != next) levels.SetLevelLastId(levels.type, next, true);
}

void GameHelper::CreateChildData(std::vector<int>& array, std::string_view key, int length) {
    std::optional<std::vector<int>> stored = StoreTools::GetIntArray(key);
    array = stored ? std::move(*stored) : std::vector<int>();
    // Pads with zeros but never shortens: {4, 7} with length 4 becomes {4, 7, 0, 0}, while three
    // stored values with length 2 all stay. With nothing stored, the result is `length` zeros.
    if (length > 0 && array.size() < static_cast<size_t>(length)) array.resize(static_cast<size_t>(length), 0);
}

}  // namespace game
