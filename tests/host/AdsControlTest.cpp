/*
 * Checks AdsControl, which decides which interstitial comes next and passes banner and channel
 * requests to the bridge. The choice rests on AdsCounter in PlayerPrefs: at 0 and 1 it shows id 2
 * and counts up, at 2 it shows id 1 and goes back to 0. Since the counter lives in the store, the
 * cycle has to survive closing and reopening it.
 */
#include "HostFixture.h"

#include <filesystem>
#include <unistd.h>

namespace pgtest {
namespace {
using pg::AdsControl;

class AdsControlTest : public HostFixture {
 protected:
  AdsControlTest() { ads = Spawn<AdsControl>("Ads"); }
  AdsControl* ads = nullptr;
};

TEST_F(AdsControlTest, PacingCycleTwoTwoOneCarriesAcrossARestartOfTheStore) {
  // The process id keeps test runs side by side from sharing one file, and a leftover file is
  // removed so that the cycle starts from the beginning.
  auto file = std::filesystem::temp_directory_path() / ("pg-ads-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  auto store = eng::SettingsStore::Open(file.string(), nullptr);
  eng::PlayerPrefs::Use(store.get());
  EXPECT_EQ(CallsOf([&] { ads->showAds(); }), Calls{"showInterstitialAd(2)"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsCounter"), 1);
  EXPECT_EQ(CallsOf([&] { ads->showAds(); }), Calls{"showInterstitialAd(2)"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsCounter"), 2);

  // PlayerPrefs is detached before the store it points to is destroyed. Reopening the file proves
  // that the counter of 2 was written out and not just held in memory.
  eng::PlayerPrefs::Use(nullptr);
  store.reset();
  store = eng::SettingsStore::Open(file.string(), nullptr);
  eng::PlayerPrefs::Use(store.get());
  EXPECT_EQ(CallsOf([&] { ads->showAds(); }), Calls{"showInterstitialAd(1)"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsCounter"), 0);
  EXPECT_EQ(CallsOf([&] { ads->showAds(); }), Calls{"showInterstitialAd(2)"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsCounter"), 1);

  eng::PlayerPrefs::Use(nullptr);
  store.reset();
  std::filesystem::remove(file);
}

TEST_F(AdsControlTest, OffAndroidThePacingStillCountsButNothingIsShown) {
  pg::SDKManager::isAndroid = false;
  // Starting at 2 makes the wrap to 0 visible even though no ad is shown.
  eng::PlayerPrefs::SetInt("AdsCounter", 2);
  EXPECT_EQ(CallsOf([&] {
              ads->ShowBanner();
              ads->showAds();
              ads->HideBanner();
            }),
            Calls{});
  EXPECT_EQ(eng::PlayerPrefs::GetInt("AdsCounter"), 0);
  eng::PlayerPrefs::DeleteKey("AdsCounter");
}

TEST_F(AdsControlTest, BannerAndChannelGoThroughTheBridge) {
  host->answers["getApkChannel"] = pg::HostResult::Of("oppo");
  EXPECT_EQ(CallsOf([&] {
              ads->ShowBanner();
              ads->HideBanner();
            }),
            (Calls{"closeBannerAd()", "showBannerAd(\"BOTTOM\")", "closeBannerAd()"}));
  EXPECT_EQ(ads->GetAPKChannel(), "oppo");
}

TEST_F(AdsControlTest, ALaterCopyRemovesItself) {
  EXPECT_EQ(AdsControl::Instance(), ads);
  auto* second = Spawn<AdsControl>("Ads");
  EXPECT_EQ(AdsControl::Instance(), ads);
  EXPECT_TRUE(second->gameObject().destroyRequested());
  // A clear that spares persistent objects leaves the first copy in place as the instance.
  world.Clear(true);
  EXPECT_EQ(AdsControl::Instance(), ads);
}

}  // namespace
}  // namespace pgtest
