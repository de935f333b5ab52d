// An interstitial ad over the lobby in the running game: the ads stand-in's
// cover with its seconds left, as the player sees it.
#include <gtest/gtest.h>

#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "engine/Ads/AdsSdk.h"

namespace {

class InterstitialAd : public shoptest::ShopFlow {};

TEST_F(InterstitialAd, CoversTheLobbyWithItsCountdown) {
  ReachTheLobby();
  auto* ads = Get<game::AdsManager>();
  ASSERT_TRUE(FramesUntil([ads] { return ads->IsVideoAvailable(game::AdsManager::kIntersititial); }, 600));
  ads->TryToShowIntersititial(game::AdsManager::kIntersititial);
  Frames(60);
  ASSERT_TRUE(engine::AdsSdk::IsShowing());
  EXPECT_EQ(engine::AdsSdk::ShowSecondsLeft(), 4);
  Shoot("interstitial_ad.png");
  EXPECT_TRUE(FramesUntil([] { return !engine::AdsSdk::IsShowing(); }, 400));
}

}  // namespace
