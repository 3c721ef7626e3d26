/*
 * Checks the static ADHelper calls by comparing the text of the host methods they cause, in order.
 * A call goes from the helper through the SDKManager bridge to a host that records it and gives
 * the answers a test has set. Delayed interstitials appear only after the test steps time forward,
 * and video results are fed in by calling the bridge's own handlers. The last test removes the
 * bridge and checks what the helper does alone.
 */
#include "HostFixture.h"

namespace pgtest {
namespace {
using pg::ADHelper;
using pg::GameAnalyticsType;
using pg::HostResult;

using AdHelperTest = HostFixture;

// A level event sends the level padded to three digits with one digit for its type behind it: 1
// start, 2 pass, 3 over, 4 first revive, 5 second revive. Level 7 passed is 007 and 2, so 0072;
// level 100 started is 1001. The A types ignore the level and send their own name under
// node_count.
TEST_F(AdHelperTest, GameAnalyticsKeysAndValues) {
  struct Case {
    GameAnalyticsType type;
    int level;
    const char* call;
  };
  const Case cases[] = {
      {GameAnalyticsType::level_pass_count, 7, "onEventAnalytics(\"level_pass_count\", \"0072\")"},
      {GameAnalyticsType::level_start_count, 100, "onEventAnalytics(\"level_start_count\", \"1001\")"},
      {GameAnalyticsType::level_over_count, 42, "onEventAnalytics(\"level_over_count\", \"0423\")"},
      {GameAnalyticsType::level_over_count, 99, "onEventAnalytics(\"level_over_count\", \"0993\")"},
      {GameAnalyticsType::level_revive1_count, 9, "onEventAnalytics(\"level_revive1_count\", \"0094\")"},
      {GameAnalyticsType::level_revive2_count, 10, "onEventAnalytics(\"level_revive2_count\", \"0105\")"},
      {GameAnalyticsType::level_start_count, 123, "onEventAnalytics(\"level_start_count\", \"1231\")"},
      {GameAnalyticsType::A01, 7, "onEventAnalytics(\"node_count\", \"A01\")"},
      {GameAnalyticsType::A12, 300, "onEventAnalytics(\"node_count\", \"A12\")"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallsOf([&] { ADHelper::GameAnalytics(c.type, c.level); }), Calls{c.call}) << c.call;
}

TEST_F(AdHelperTest, VibrateReachesTheHostOnlyWhileEnabled) {
  EXPECT_EQ(CallsOf([] { ADHelper::Vibrate(60); }), Calls{"vibrateShort(60)"});
  ADHelper::VibrateEnabled = false;
  EXPECT_EQ(CallsOf([] { ADHelper::Vibrate(60); }), Calls{});
}

TEST_F(AdHelperTest, ForwardsWithItsOwnRules) {
  // A delay of zero or below shows the ad at once, with no random draw and no banner closed first.
  // Without arguments the id is 1.
  EXPECT_EQ(CallsOf([] { ADHelper::ShowInter("2", 0); }), Calls{"showInterstitialAd(2)"});
  EXPECT_EQ(CallsOf([] { ADHelper::ShowInter("1", -1); }), Calls{"showInterstitialAd(1)"});
  EXPECT_EQ(CallsOf([] { ADHelper::ShowInter(); }), Calls{"showInterstitialAd(1)"});
  EXPECT_EQ(CallsOf([] { ADHelper::ShowDefaultBannerAd(); }), (Calls{"closeBannerAd()", "showDefaultBannerAd()"}));
  EXPECT_EQ(CallsOf([] { ADHelper::ShowNativeBannerAd(); }), (Calls{"closeBannerAd()", "showNativeBannerAd()"}));
  EXPECT_EQ(CallsOf([] { ADHelper::ShowFloatIcon(); }), Calls{"showFloatIconAd()"});
  EXPECT_EQ(CallsOf([] { ADHelper::CloseFloatIcon(); }), Calls{"closeFloatIconAd()"});
  EXPECT_EQ(CallsOf([] { ADHelper::EventAnalytics("k", "v"); }), Calls{"onEventAnalytics(\"k\", \"v\")"});

  int successes = 0, failures = 0;
  // Off Android the success callback runs inside ShowVideo, so the count is checked without any
  // answer from the host.
  pg::SDKManager::isAndroid = false;
  ADHelper::ShowVideo("5", [&] { ++successes; });
  EXPECT_EQ(successes, 1);
  pg::SDKManager::isAndroid = true;
  // On Android the bridge asks this switch first, and the video is requested only when it is true.
  // The failure then arrives through the handler called by hand below.
  host->answers["isShowAdButton"] = HostResult::Of(true);
  ADHelper::ShowVideo(
      "5", [&] { ++successes; }, [&] { ++failures; });
  sdk->OnShowVideoFailed("5");
  EXPECT_EQ(failures, 1);
  // Without a failure callback a failed video is simply ignored.
  ADHelper::ShowVideo("5", [&] { ++successes; });
  sdk->OnShowVideoFailed("5");
  // Still 1 from the run off Android: a failed video gives no reward.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 1);
}

// A seed whose first draw over [1, 99) is `draw`.
uint64_t SeedDrawing(int draw) {
  // The search leaves the generator one draw past its seed, so the caller has to call InitState
  // again with the seed returned. The upper bound is exclusive, which makes 98 the largest draw.
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    eng::Random::InitState(seed);
    if (eng::Random::Range(1, 99) == draw) return seed;
  }
  ADD_FAILURE() << "no seed draws " << draw;
  return 0;
}

TEST_F(AdHelperTest, DelayedInterstitialWaitsRealTimeThenShowsOnDrawsAboveFifty) {
  eng::Time::timeScale = 0;  // a paused game does not hold it up
  // 50 and 51 sit on either side of the threshold, 1 and 98 at the ends of the range.
  for (int draw : {1, 50, 51, 98}) {
    eng::Random::InitState(SeedDrawing(draw));
    calls().clear();
    ADHelper::ShowInter("2", 4);  // 4 x 0.5 s
    // The wait is 2 s. The first check comes at 1.95 s and the second at 2.05 s, so an early and a
    // late ad both fail.
    StepSeconds(1.95);
    EXPECT_EQ(calls(), Calls{}) << "draw " << draw;
    StepSeconds(0.1);
    // Unlike the immediate call, the delayed one closes the banner before it shows the ad.
    Calls expected = draw > 50 ? Calls{"closeBannerAd()", "showInterstitialAd(2)"} : Calls{};
    EXPECT_EQ(calls(), expected) << "draw " << draw;
  }
}

TEST_F(AdHelperTest, TimedInterstitialOneWaitsMilliseconds) {
  eng::Time::timeScale = 0;
  // The float argument picks the overload that takes a time and no id. 500 ms falls between the
  // checks at 0.45 s and 0.55 s, and the ad shown has id 1.
  ADHelper::ShowInter(500.0f);
  StepSeconds(0.45);
  EXPECT_EQ(calls(), Calls{});
  StepSeconds(0.1);
  EXPECT_EQ(calls(), Calls{"showInterstitialAd(1)"});
}

TEST_F(AdHelperTest, SdkConfigIsParsedAndBadTextFailsToTheCaller) {
  host->answers["getSDKConf"] = HostResult::Of(R"({"ads": {"interval": 3}})");
  auto conf = ADHelper::GetSDKConfig();
  ASSERT_TRUE(conf.has_value());
  EXPECT_EQ((*conf)["ads"]["interval"], 3);
  // Empty text counts as bad JSON too: no config comes back and the reason is filled in.
  for (const char* text : {"", "{not json"}) {
    host->answers["getSDKConf"] = HostResult::Of(text);
    std::string why;
    EXPECT_FALSE(ADHelper::GetSDKConfig(&why).has_value()) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST_F(AdHelperTest, WithoutABridgeEverythingIsQuietAndQueriesGiveDefaults) {
  // Passing false also removes the bridge, which survives a clear with true. The fixture's sdk
  // pointer must not be used after this.
  world.Clear(false);
  ASSERT_EQ(pg::SDKManager::Instance(), nullptr);
  ADHelper::ShowBanner();
  ADHelper::ShowInter("2", 0);
  ADHelper::Vibrate(20);
  bool rewarded = false;
  ADHelper::ShowVideo("1", [&] { rewarded = true; });
  EXPECT_EQ(calls(), Calls{});
  // With no bridge to ask, the player is still rewarded, as off Android.
  EXPECT_TRUE(rewarded);
  EXPECT_EQ(ADHelper::IsShowMode(), "1");
  EXPECT_EQ(ADHelper::IsShowModeGame(), "11");
  EXPECT_EQ(ADHelper::IsShowModeGameName(), "5");
  EXPECT_FALSE(ADHelper::IsShowMoreGame());
  EXPECT_FALSE(ADHelper::IsShowPrivacyPolicy());
  EXPECT_FALSE(ADHelper::IsShowFeedback());
  EXPECT_EQ(ADHelper::GetAPKChannel(), "");
  std::string why;
  EXPECT_FALSE(ADHelper::ShowFeedback(&why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace pgtest
