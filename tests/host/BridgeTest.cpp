/*
 * Drives SDKManager against a host that records each method call as text and can answer, fail or
 * throw. One table of operations with their expected calls serves both the Android and the off
 * Android test. The rest covers what a caller gets when the host lets it down, the single pair of
 * video callbacks waiting for an answer, and the rule that the first bridge stays the only one.
 * Video answers come in through the bridge's handlers, directly or by object name.
 */
#include "HostFixture.h"

#include <functional>

namespace pgtest {
namespace {
using pg::HostResult;
using pg::SDKManager;

// The manager is passed to run and not captured, because the table outlives a single test while
// each test has its own bridge.
struct CallCase {
  const char* name;
  std::function<void(SDKManager&)> run;
  Calls expected;
};

// An empty expected list means that the host must not be called at all. The ShowPage rows fix how
// ids are read: spaces around the number and a leading sign are accepted, while a word, empty text
// and 2147483648, one above the largest 32-bit int, send nothing. ShowBanner closes the old banner
// first, and CancelVirate needs two steps, fetching the vibrator and then cancelling it.
const std::vector<CallCase>& EveryOperation() {
  static const std::vector<CallCase> cases{
      {"InitSDK", [](SDKManager& s) { s.InitSDK(); }, {}},
      {"GetSwitch", [](SDKManager& s) { s.GetSwitch(); }, {"isShowAdButton()"}},
      {"ShowPage(id)", [](SDKManager& s) { s.ShowPage("7"); }, {"showInterstitialAd(7)"}},
      {"ShowPage(padded id)", [](SDKManager& s) { s.ShowPage(" +12 "); }, {"showInterstitialAd(12)"}},
      {"ShowPage(negative id)", [](SDKManager& s) { s.ShowPage("-3"); }, {"showInterstitialAd(-3)"}},
      {"ShowPage(word)", [](SDKManager& s) { s.ShowPage("two"); }, {}},
      {"ShowPage(too big)", [](SDKManager& s) { s.ShowPage("2147483648"); }, {}},
      {"ShowPage(empty)", [](SDKManager& s) { s.ShowPage(""); }, {}},
      {"ShowPage()", [](SDKManager& s) { s.ShowPage(); }, {"showInterstitialAd(1)"}},
      {"ShowPage2", [](SDKManager& s) { s.ShowPage2(); }, {"showInterstitialAd(2)"}},
      {"ShowBanner", [](SDKManager& s) { s.ShowBanner(); }, {"closeBannerAd()", "showBannerAd(\"BOTTOM\")"}},
      {"CloseBanner", [](SDKManager& s) { s.CloseBanner(); }, {"closeBannerAd()"}},
      {"OnRenderMain", [](SDKManager& s) { s.OnRenderMain(); }, {"onRenderMain()"}},
      {"IsShowMode", [](SDKManager& s) { s.IsShowMode(); }, {"isShowMode()"}},
      {"IsShowModeGame", [](SDKManager& s) { s.IsShowModeGame(); }, {"isShowModeGame()"}},
      {"IsShowModeGameName", [](SDKManager& s) { s.IsShowModeGameName(); }, {"isShowModeGameName()"}},
      {"ShowMoreGame", [](SDKManager& s) { s.ShowMoreGame(); }, {"showMoreGame()"}},
      {"IsShowMoreGame", [](SDKManager& s) { s.IsShowMoreGame(); }, {"isShowMoreGame()"}},
      {"ShowPrivacyPolicy", [](SDKManager& s) { s.ShowPrivacyPolicy(); }, {"showPrivacyPolicy()"}},
      {"IsShowPrivacyPolicy", [](SDKManager& s) { s.IsShowPrivacyPolicy(); }, {"isShowPrivacyPolicy()"}},
      {"IsShowFeedback", [](SDKManager& s) { s.IsShowFeedback(); }, {"isShowFeedback()"}},
      {"ShowFeedback", [](SDKManager& s) { s.ShowFeedback(); }, {"showFeedback()"}},
      {"OnEventAnalytics",
       [](SDKManager& s) { s.OnEventAnalytics("key", "value"); },
       {"onEventAnalytics(\"key\", \"value\")"}},
      {"Vibrate", [](SDKManager& s) { s.Vibrate(60); }, {"vibrateShort(60)"}},
      {"CancelVirate",
       [](SDKManager& s) { s.CancelVirate(); },
       {"getSystemService(\"vibrator\")", "vibrator.cancel()"}},
      {"ShowFloatIconAd", [](SDKManager& s) { s.ShowFloatIconAd(); }, {"showFloatIconAd()"}},
      {"CloseFloatIconAd", [](SDKManager& s) { s.CloseFloatIconAd(); }, {"closeFloatIconAd()"}},
      {"GetSDKConfig", [](SDKManager& s) { s.GetSDKConfig(); }, {"getSDKConf()"}},
      {"ShowDefaultBannerAd", [](SDKManager& s) { s.ShowDefaultBannerAd(); }, {"showDefaultBannerAd()"}},
      {"ShowNativeBannerAd", [](SDKManager& s) { s.ShowNativeBannerAd(); }, {"showNativeBannerAd()"}},
      {"GetAPKChannel", [](SDKManager& s) { s.GetAPKChannel(); }, {"getApkChannel()"}},
  };
  return cases;
}

// The operations the table marks as Android only.
bool AndroidOnly(std::string_view name) {
  // This goes by the row labels of the table, so renaming a row can change what is expected of it.
  // The prefix covers all the ShowPage rows and ShowPage2.
  return name == "GetSwitch" || name.starts_with("ShowPage") || name == "ShowBanner" || name == "CloseBanner";
}

using BridgeTest = HostFixture;

TEST_F(BridgeTest, EveryOperationSendsItsMethodsAndArgumentsInOrder) {
  // The whole list is compared, so an extra call or a swapped order fails as well as a missing
  // one.
  for (const CallCase& c : EveryOperation()) EXPECT_EQ(CallsOf([&] { c.run(*sdk); }), c.expected) << c.name;
}

TEST_F(BridgeTest, OffAndroidTheAndroidOnlyOperationsCallNothing) {
  SDKManager::isAndroid = false;
  for (const CallCase& c : EveryOperation()) {
    // The other operations, such as Vibrate, still reach the host off Android.
    Calls expected = AndroidOnly(c.name) ? Calls{} : c.expected;
    EXPECT_EQ(CallsOf([&] { c.run(*sdk); }), expected) << c.name;
  }
  EXPECT_FALSE(sdk->GetSwitch());
}

TEST_F(BridgeTest, BannerLinesAreLoggedOnEveryPlatform) {
  // The log lines do not depend on the host call: off Android nothing is sent, yet both lines must
  // appear.
  for (bool android : {true, false}) {
    SDKManager::isAndroid = android;
    std::string log = HostLogOf([&] {
      sdk->ShowBanner();
      sdk->CloseBanner();
    });
    EXPECT_NE(log.find("[host] 展示banner"), std::string::npos) << log;
    EXPECT_NE(log.find("[host] 关闭banner"), std::string::npos) << log;
  }
}

TEST_F(BridgeTest, QueriesFallBackToTheirDefaultsWhenTheHostFails) {
  // Answers are compared as text, so yes or no queries and text queries can share one table.
  struct Query {
    const char* name;
    std::function<std::string(SDKManager&)> ask;
    std::string fallback;
  };
  auto yesNo = [](bool b) { return std::string(b ? "true" : "false"); };
  const std::vector<Query> queries{
      {"GetSwitch", [&](SDKManager& s) { return yesNo(s.GetSwitch()); }, "false"},
      {"IsShowMode", [](SDKManager& s) { return s.IsShowMode(); }, "1"},
      {"IsShowModeGame", [](SDKManager& s) { return s.IsShowModeGame(); }, "11"},
      {"IsShowModeGameName", [](SDKManager& s) { return s.IsShowModeGameName(); }, "5"},
      {"IsShowMoreGame", [&](SDKManager& s) { return yesNo(s.IsShowMoreGame()); }, "false"},
      {"IsShowPrivacyPolicy", [&](SDKManager& s) { return yesNo(s.IsShowPrivacyPolicy()); }, "false"},
      {"IsShowFeedback", [&](SDKManager& s) { return yesNo(s.IsShowFeedback()); }, "false"},
      {"GetSDKConfig", [](SDKManager& s) { return s.GetSDKConfig(); }, ""},
      {"GetAPKChannel", [](SDKManager& s) { return s.GetAPKChannel(); }, ""},
  };
  // Answers of the wrong kind for every query: the bool ones get text, the text ones a bool.
  std::map<std::string, HostResult> wrongKind;
  // The kinds are crossed on purpose: a query must check the type of an answer and not convert it,
  // so the text yes does not count as true.
  for (const char* m : {"isShowAdButton", "isShowMoreGame", "isShowPrivacyPolicy", "isShowFeedback"})
    wrongKind[m] = HostResult::Of("yes");
  for (const char* m : {"isShowMode", "isShowModeGame", "isShowModeGameName", "getSDKConf", "getApkChannel"})
    wrongKind[m] = HostResult::Of(true);

  struct Failure {
    const char* name;
    std::function<void()> arrange;
    const char* logged;
  };
  // Each entry pairs a way to break the host with the words the log must then contain. The thrown
  // error has to be caught inside the bridge, since the queries below are called without a guard.
  const std::vector<Failure> failures{
      {"failed result", [&] { host->mode = RecordingHost::Mode::Fail; }, "failed: host down"},
      {"thrown error", [&] { host->mode = RecordingHost::Mode::Throw; }, "failed: host threw"},
      {"wrong kind of answer", [&] { host->answers = wrongKind; }, "did not answer with a"},
      {"no activity", [&] { sdk->currActivity = nullptr; }, "failed: no host activity"},
  };
  for (const Failure& f : failures) {
    // Each round starts again from a host that answers and has no prepared answers, so one failure
    // cannot hide behind the one before it.
    host->mode = RecordingHost::Mode::Answer;
    host->answers.clear();
    sdk->InitSDK();
    f.arrange();
    for (const Query& q : queries) {
      std::string answer;
      std::string log = HostLogOf([&] { answer = q.ask(*sdk); });
      EXPECT_EQ(answer, q.fallback) << q.name << " with a " << f.name;
      // The default alone looks like a real answer to the caller, so the log is where the cause
      // shows.
      EXPECT_NE(log.find(f.logged), std::string::npos) << q.name << " with a " << f.name << ": " << log;
    }
  }
}

TEST_F(BridgeTest, QueriesPassTheHostsAnswersOn) {
  // These answers differ from the defaults (false, 1 and empty text), so a query that fell back
  // would be noticed.
  host->answers["isShowAdButton"] = HostResult::Of(true);
  host->answers["isShowMode"] = HostResult::Of("0");
  host->answers["getApkChannel"] = HostResult::Of("xiaomi");
  EXPECT_TRUE(sdk->GetSwitch());
  EXPECT_EQ(sdk->IsShowMode(), "0");
  EXPECT_EQ(sdk->GetAPKChannel(), "xiaomi");
}

TEST_F(BridgeTest, FeedbackAndCancelVibrationPassErrorsToTheCaller) {
  host->mode = RecordingHost::Mode::Throw;
  // These two operations return the result instead of a default. A throwing host still gives a
  // failed result with the error text, not an exception.
  HostResult feedback = sdk->ShowFeedback();
  EXPECT_FALSE(feedback.ok);
  EXPECT_EQ(feedback.error, "host threw");
  host->mode = RecordingHost::Mode::Fail;
  HostResult cancel = sdk->CancelVirate();
  EXPECT_FALSE(cancel.ok);
  EXPECT_EQ(cancel.error, "host down");
  // The host records a call before it fails. The list ends at getSystemService, because without
  // the vibrator there is nothing to cancel.
  EXPECT_EQ(calls(), (Calls{"showFeedback()", "getSystemService(\"vibrator\")"}));

  host->mode = RecordingHost::Mode::Answer;
  // The call succeeds but brings no object, and that too has to come back as an error.
  host->answers["getSystemService"] = HostResult::Done();  // no vibrator object
  cancel = sdk->CancelVirate();
  EXPECT_FALSE(cancel.ok);
  EXPECT_NE(cancel.error.find("no object"), std::string::npos) << cancel.error;
}

// Collects which callback ran and with which id, as in ok:3. The callbacks hold a pointer to this
// object, so it must outlive any request still waiting in the bridge.
struct VideoLog {
  std::vector<std::string> runs;
  pg::AD_CALLBACK Note(std::string what) {
    return [this, what](const std::string& id) { runs.push_back(what + ":" + id); };
  }
};

TEST_F(BridgeTest, OffAndroidAVideoRewardsAtOnceWithoutAHostCall) {
  SDKManager::isAndroid = false;
  VideoLog v;
  // The success callback gets the id that was asked for, and neither callback is left stored
  // afterwards.
  EXPECT_EQ(CallsOf([&] { sdk->ShowVideo("3", v.Note("ok"), v.Note("fail")); }), Calls{});
  EXPECT_EQ(v.runs, std::vector<std::string>{"ok:3"});
  EXPECT_FALSE(sdk->ON_VIDEO_SUCCESSED);
  EXPECT_FALSE(sdk->ON_VIDEO_FAILED);
}

TEST_F(BridgeTest, ASecondVideoRequestReplacesThePendingPair) {
  host->answers["isShowAdButton"] = HostResult::Of(true);
  VideoLog v;
  // Each request asks the switch and then for the video. The bridge holds one pair of callbacks,
  // so the second request drops the first pair without running either of them.
  EXPECT_EQ(CallsOf([&] {
              sdk->ShowVideo("1", v.Note("first ok"), v.Note("first fail"));
              sdk->ShowVideo("2", v.Note("second ok"), v.Note("second fail"));
            }),
            (Calls{"isShowAdButton()", "showRewardVideoAd(1)", "isShowAdButton()", "showRewardVideoAd(2)"}));
  EXPECT_TRUE(v.runs.empty());
  // The host answers the bridge object by its name.
  EXPECT_TRUE(SDKManager::ReceiveFromHost("HostServices", "OnShowVideoSuccessed", "2"));
  // Only the second pair answers. Both slots are then empty, so one answer cannot reward twice.
  EXPECT_EQ(v.runs, std::vector<std::string>{"second ok:2"});
  EXPECT_FALSE(sdk->ON_VIDEO_SUCCESSED);
  EXPECT_FALSE(sdk->ON_VIDEO_FAILED);

  // A late failure for nothing pending does nothing.
  sdk->OnShowVideoFailed("1");
  EXPECT_EQ(v.runs.size(), 1u);
  EXPECT_FALSE(sdk->ON_VIDEO_SUCCESSED);
  EXPECT_FALSE(sdk->ON_VIDEO_FAILED);
  // The object name must match the bridge, or the message is turned away with false.
  EXPECT_FALSE(SDKManager::ReceiveFromHost("SomethingElse", "OnShowVideoFailed", "1"));
}

TEST_F(BridgeTest, AVideoTheHostRefusesOrCannotBeAskedFor) {
  host->answers["isShowAdButton"] = HostResult::Of(true);
  VideoLog v;
  // An id that is not a number sends nothing and leaves nothing pending.
  EXPECT_EQ(CallsOf([&] { sdk->ShowVideo("x1", v.Note("ok"), v.Note("fail")); }), Calls{"isShowAdButton()"});
  EXPECT_FALSE(sdk->ON_VIDEO_SUCCESSED);
  // Neither callback runs for a bad id, unlike the refused request below, which reports a failure.
  EXPECT_TRUE(v.runs.empty());
  // A refused request will never be answered, so the failure callback runs at once.
  host->answers["showRewardVideoAd"] = HostResult::Fail("no fill");
  // The failure runs inside ShowVideo and both slots are cleared, so a later answer finds nothing
  // to run.
  sdk->ShowVideo("4", v.Note("ok"), v.Note("fail"));
  EXPECT_EQ(v.runs, std::vector<std::string>{"fail:4"});
  EXPECT_FALSE(sdk->ON_VIDEO_SUCCESSED);
  EXPECT_FALSE(sdk->ON_VIDEO_FAILED);
}

TEST_F(BridgeTest, ACallbackMayAskForTheNextVideo) {
  host->answers["isShowAdButton"] = HostResult::Of(true);
  VideoLog v;
  // The success callback of video 1 stores a new pair while the bridge is still handling the
  // answer. The bridge therefore has to empty its slots before it runs a callback; clearing them
  // afterwards would wipe out the request for video 2.
  sdk->ShowVideo(
      "1", [&](const std::string&) { sdk->ShowVideo("2", v.Note("next ok"), nullptr); }, nullptr);
  sdk->OnShowVideoSuccessed("1");
  // The pair for video 2 must still be waiting here, or the next answer would have nothing to
  // call.
  ASSERT_TRUE(sdk->ON_VIDEO_SUCCESSED);
  sdk->OnShowVideoSuccessed("2");
  EXPECT_EQ(v.runs, std::vector<std::string>{"next ok:2"});
}

TEST_F(BridgeTest, ALaterBridgeRemovesItselfAndTheFirstStaysAcrossLoads) {
  EXPECT_EQ(SDKManager::Instance(), sdk);
  EXPECT_TRUE(sdk->gameObject().dontDestroyOnLoad);
  // The copy is only marked for removal at first. After one frame the lookup by name has to find
  // the first bridge.
  auto* second = Spawn<SDKManager>("HostServices");
  EXPECT_EQ(SDKManager::Instance(), sdk);
  EXPECT_TRUE(second->gameObject().destroyRequested());
  StepFrames(1);
  EXPECT_EQ(world.Find("HostServices"), &sdk->gameObject());
  // A clear with true stands for a scene load and spares objects marked to persist. With false the
  // bridge goes too and the instance becomes null, so sdk must not be used after that.
  world.Clear(true);
  EXPECT_EQ(SDKManager::Instance(), sdk);
  world.Clear(false);
  EXPECT_EQ(SDKManager::Instance(), nullptr);
}

}  // namespace
}  // namespace pgtest
