/*
 * Checks the built-in desktop host from two sides: through the bridge, where queries must fall
 * back to their defaults and actions must leave a readable log line, and directly, where bad calls
 * must come back as failed results with a precise message. The fixture supplies the bridge and
 * undoes the global switches afterwards.
 */
#include "HostFixture.h"

namespace pgtest {
namespace {
using pg::DesktopHost;
using pg::HostArg;
using pg::HostResult;
using pg::SDKManager;

using DesktopHostTest = HostFixture;

TEST_F(DesktopHostTest, AnswersEveryQueryWithTheDefaultWithoutLoggingAFailure) {
  SDKManager::isAndroid = true;  // even the Android-only queries reach it
  // Detaches the recording host that the fixture attached, so the desktop host answers, as the log
  // lines checked below show.
  SDKManager::UseHost(nullptr);
  std::string log = HostLogOf([&] {
    EXPECT_FALSE(sdk->GetSwitch());
    EXPECT_EQ(sdk->IsShowMode(), "1");
    EXPECT_EQ(sdk->IsShowModeGame(), "11");
    EXPECT_EQ(sdk->IsShowModeGameName(), "5");
    EXPECT_FALSE(sdk->IsShowMoreGame());
    EXPECT_FALSE(sdk->IsShowPrivacyPolicy());
    EXPECT_FALSE(sdk->IsShowFeedback());
    EXPECT_EQ(sdk->GetSDKConfig(), "");
    EXPECT_EQ(sdk->GetAPKChannel(), "");
    EXPECT_TRUE(sdk->ShowFeedback().ok);
    EXPECT_TRUE(sdk->CancelVirate().ok);
    sdk->ShowBanner();
    sdk->ShowPage("2");
    sdk->Vibrate(60);
    sdk->OnEventAnalytics("level_pass_count", "0072");
  });
  // A default alone proves little, since a failed call could yield it too; the log tells the two
  // apart.
  EXPECT_EQ(log.find("failed"), std::string::npos) << log;
  // Every call shows with its arguments.
  for (const char* line :
       {"desktop host: isShowMode()", "desktop host: showBannerAd(\"BOTTOM\")", "desktop host: showInterstitialAd(2)",
        "desktop host: vibrateShort(60)", "desktop host: onEventAnalytics(\"level_pass_count\", \"0072\")",
        "desktop host: vibrator cancel()"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(DesktopHostTest, RefusesUnknownMethodsAndWrongArguments) {
  // Called without the bridge, so the test sees the raw result and its error text.
  DesktopHost desk;
  struct Case {
    const char* method;
    std::vector<HostArg> args;
    const char* error;
  };
  const Case cases[] = {
      {"showRewardAd", {1}, "no host method \"showRewardAd\""},
      {"showInterstitialAd", {std::string("1")}, "showInterstitialAd takes int, got showInterstitialAd(\"1\")"},
      {"showBannerAd", {}, "showBannerAd takes string, got showBannerAd()"},
      {"onEventAnalytics", {std::string("k")}, "takes string, string"},
      {"vibrateShort", {-5}, "negative duration"},
      {"getSystemService", {std::string("camera")}, "no system service \"camera\""},
  };
  for (const Case& c : cases) {
    HostResult r = desk.Call(c.method, c.args);
    EXPECT_FALSE(r.ok) << c.method;
    // A substring match, so a case may give just the telling part of the message.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.method << ": " << r.error;
  }
  EXPECT_TRUE(desk.Call("vibrateShort", {20}).ok);  // no engine, no pads: nothing to rumble
}

}  // namespace
}  // namespace pgtest
