// game/services/ServiceGameData.h
#pragma once
#include <string>
#include <string_view>

namespace game {

/// What the service layer reads from, and asks of, the game's data and screens: the level
/// counters and labels, the ad gates of the tuning table, the player's remove-ads flag and
/// tickets, the level events, the toast and the no-connection screen. The game installs
/// its implementation at boot; until then the neutral one below answers.
class ServiceGameData {
public:
    /// The three ad gates of the tuning table.
    struct AdGates {
        int interstitial_show_cd = 60;
        int first_interstitial_show_level = 8;
        int banner_show_level = 5;
    };

    virtual ~ServiceGameData() = default;
    virtual int LevelProgress() const = 0;  ///< the player's level progress counter
    virtual int DayNumber() const = 0;      ///< whole days since the first launch
    virtual std::string LevelFormat(int level) const = 0;
    virtual std::string LevelKey() const = 0;  ///< "Level_" and the current level type
    virtual int Level() const = 0;             ///< the current type's last entered level
    virtual int LastNormalLevelId() const = 0;
    virtual bool IsRemoveAds() const = 0;
    /// Spends one video ticket (true without spending while tickets are unlimited).
    virtual bool UseTicket(bool isSave) = 0;
    virtual AdGates GetAdGates() const = 0;
    virtual void OnCustomLevelEvent(std::string_view event) = 0;
    virtual void ShowToast(std::string_view text) = 0;
    virtual void OpenInternetCheck() = 0;
    virtual void CloseInternetCheck() = 0;

    static ServiceGameData& Current();
    /// Installs an implementation (not owned); null goes back to the neutral one.
    static ServiceGameData* Install(ServiceGameData* data);
};

/// The neutral answers: a first-day player at level 0 without tickets or remove-ads, the
/// table's usual gates; level events, toasts and screens are written to the log.
class NeutralServiceGameData : public ServiceGameData {
public:
    int LevelProgress() const override { return 0; }
    int DayNumber() const override { return 0; }
    std::string LevelFormat(int level) const override;
    std::string LevelKey() const override { return "Level_Normal"; }
    int Level() const override { return 0; }
    int LastNormalLevelId() const override { return 0; }
    bool IsRemoveAds() const override { return false; }
    bool UseTicket(bool) override { return false; }
    AdGates GetAdGates() const override { return {}; }
    void OnCustomLevelEvent(std::string_view event) override;
    void ShowToast(std::string_view text) override;
    void OpenInternetCheck() override;
    void CloseInternetCheck() override;
};

}  // namespace game
