// The level flow's platform services are wired at boot: the banner at each level entry from
// the banner level on, and the review component the flow asks at its review level.
#include <gtest/gtest.h>

#include "game/data/LevelSetting.h"
#include "game/framework/NotifacitionManager.h"
#include "game/gameplay/GameControllerBase.h"
#include "game/services/AppReview.h"
#include "game/services/PellAdHelper.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

TEST(LevelFlowServicesTest, TheBannerAndTheReviewAreWiredAtBoot) {
    const fs::path data = TempFolder("data");
    {
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        ASSERT_TRUE(game.Start());
        auto ready = [] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; };
        ASSERT_TRUE(game.RunUntil(ready, 60 * 20));
        auto* network = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current());
        ASSERT_TRUE(network);

        const auto& services = game::GameControllerBase::services;
        ASSERT_TRUE(services.ShowBanner && services.HasAppReview && services.ShowAppReview);
        EXPECT_TRUE(game::AppReview::I) << "the launch scene holds the review component";
        EXPECT_TRUE(services.HasAppReview());

        // A player past the banner level gets the banner when the next level is entered.
        const int shows = network->bannerShowCount();
        game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, game::PellAdHelper::BannerLevel, true);
        game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, "GameReset");
        ASSERT_TRUE(game.RunUntil(ready, 60 * 20));
        EXPECT_EQ(network->bannerShowCount(), shows + 1);
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
