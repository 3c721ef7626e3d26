// The options and the persistent host objects in a running game: created before a scene's own
// objects, kept across loads, the sound choice applied to the mixer, clicks, haptics and ads.

#include "GameFixture.h"

#include "framework/framework.h"
#include "frontend/OptionsTypes.h"
#include "host/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace pgtest {
namespace {
using Calls = std::vector<std::string>;
using pg::OptionsIntro;
using pg::SDKManager;

constexpr const char* kCard = "/Options/OptionsPanel/Card/";

// Runs the sumo scene against a recording host, so a test can compare the exact calls the services
// make to the platform.
class OptionsTest : public ::testing::Test {
 protected:
  // The host is put in place before any game is built, so services that wake in Launch already
  // find it.
  OptionsTest() { SDKManager::UseHost(host); }
  ~OptionsTest() override {
    // The game goes first, while its host is still installed. The host and the Android flag are
    // static and would otherwise carry over into later tests.
    run.reset();
    SDKManager::UseHost(nullptr);
    SDKManager::isAndroid = SDKManager::kBuiltForAndroid;
  }

  // A fresh engine on `settings`, `arrange` run on its store, then the sumo scene opened directly.
  void Launch(const std::string& settings = ":memory:", const std::function<void(eng::SettingsStore&)>& arrange = {}) {
    // Assigning the new run alone would build it before the old one is destroyed, leaving two
    // engines alive at once, possibly on the same settings file.
    run.reset();
    run = std::make_unique<GameRun>(1, settings);
    // Stored values must be in place before the scene opens, because the options read them as they
    // wake.
    if (arrange) arrange(run->store());
    ASSERT_TRUE(run->Open("Sumo"));
  }
  // The options template, placed the way a menu places it.
  void PlacePanel() {
    std::vector<std::string> errors;
    auto desc = run->engine().assets().LoadPrefab("OptionsPanel", errors);
    ASSERT_TRUE(desc) << (errors.empty() ? "" : errors.front());
    ASSERT_TRUE(run->world().Instantiate(eng::Prefab{desc}, {}, eng::Quat::Identity()));
  }
  void Click(const std::string& path) {
    std::string why;
    EXPECT_TRUE(run->engine().ui().ClickPath(run->world(), path, &why)) << path << ": " << why;
  }
  // A missing object fails the test as well as returning false, so a mistyped path cannot satisfy
  // an EXPECT_FALSE.
  bool Shown(const std::string& path) {
    eng::GameObject* o = run->Find(path);
    EXPECT_TRUE(o) << path;
    return o && o->activeInHierarchy();
  }
  // The clips that `f` played.
  template <class F>
  std::vector<std::string> SoundsOf(F&& f) {
    // The list is emptied first, so clips from the launch or earlier clicks do not count.
    eng::Audio()->ClearPlayed();
    f();
    std::vector<std::string> out;
    for (auto& p : eng::Audio()->Played()) out.push_back(p.clip);
    return out;
  }
  template <class F>
  Calls CallsOf(F&& f) {
    // The recorder is emptied before the action, and the result is a copy, so a later call to this
    // helper does not change what a test already holds.
    host->calls->clear();
    f();
    return *host->calls;
  }
  // Keeps just the buzzes, so tests about vibration are not tied to the banner calls that the same
  // click can make.
  template <class F>
  Calls HapticsOf(F&& f) {
    Calls all = CallsOf(f), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [](auto& c) { return c.starts_with("vibrateShort"); });
    return out;
  }
  int HostServicesObjects() {
    auto& objs = run->world().Objects();
    // Empty slots and objects already asked to be destroyed are skipped, so a copy that is on its
    // way out is not counted.
    return int(std::count_if(objs.begin(), objs.end(), [](eng::GameObject* o) {
      return o && !o->destroyRequested() && o->name == "HostServices";
    }));
  }

  // Declared before the run, so it is destroyed after it.
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::unique_ptr<GameRun> run;
};

std::string TempSettings(const char* tag) {
  // The process id keeps test processes running side by side apart, and the tag separates the
  // tests within one. A file left under the same name is removed, so the first launch starts from
  // defaults.
  auto f =
      std::filesystem::temp_directory_path() / (std::string("pg-") + tag + "-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(f);
  return f.string();
}

TEST_F(OptionsTest, AGameSceneOpenedDirectlyGetsTheServicesAndALaterCopyRemovesItself) {
  Launch();
  ASSERT_TRUE(SDKManager::Instance());
  ASSERT_TRUE(OptionsIntro::Instance());
  ASSERT_TRUE(pg::AdsControl::Instance());
  // The address of this object is its identity: after two more scene loads the instance must still
  // be this very object, not an equal copy.
  eng::GameObject* services = &OptionsIntro::Instance()->gameObject();
  EXPECT_EQ(&SDKManager::Instance()->gameObject(), services);
  EXPECT_TRUE(services->dontDestroyOnLoad);
  EXPECT_TRUE(pg::GameServices::triggerVibrate);

  // The start scene brings its own copy: it removes itself and the first stays.
  ASSERT_TRUE(run->Open("Start"));
  run->Frames(1);
  ASSERT_TRUE(run->Open("Sumo"));
  run->Frames(1);
  EXPECT_EQ(&OptionsIntro::Instance()->gameObject(), services);
  EXPECT_EQ(HostServicesObjects(), 1);
}

TEST_F(OptionsTest, MatchHooksAreFilledOnlyWhereEmptyAndTakenOutAgain) {
  int recorded = 0;
  // Set before the launch, so the services find this hook taken and leave it, while they fill the
  // empty hideBanner. When the run ends they clear the hooks they filled and keep this one.
  pg::GameServices::showBannerAndInterstitial = [&] { ++recorded; };
  Launch();
  pg::GameServices::ShowBannerAndInterstitial();
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(pg::GameServices::hideBanner);
  run.reset();
  EXPECT_TRUE(pg::GameServices::showBannerAndInterstitial);
  EXPECT_FALSE(pg::GameServices::hideBanner);
  EXPECT_FALSE(pg::GameServices::triggerVibrate);
  // The hook is static and captures a local of this test, so it must be cleared before the test
  // returns.
  pg::GameServices::showBannerAndInterstitial = nullptr;
}

TEST_F(OptionsTest, TheStartScenesCopyIsTheOneThatLives) {
  // Launch would open Sumo first and the services would come from there, so the run is built by
  // hand and Start is its first scene.
  run = std::make_unique<GameRun>(1);
  ASSERT_TRUE(run->Open("Start"));
  EXPECT_EQ(HostServicesObjects(), 1);
  ASSERT_TRUE(OptionsIntro::Instance());
  EXPECT_EQ(OptionsIntro::Instance()->gameObject().Path(), "/HostServices");
}

TEST_F(OptionsTest, TheStoredSoundChoiceIsAppliedWhenTheOptionsWake) {
  struct Case {
    int stored;  // -1: absent
    float volume;
  };
  // An absent key counts as 0, which is full volume, and 1 is mute. The value 7 is neither, so the
  // mixer stays at the 0.5 set below.
  for (Case c : {Case{-1, 1}, Case{0, 1}, Case{1, 0}, Case{7, 0.5f}}) {
    Launch(":memory:", [&](eng::SettingsStore& s) {
      if (c.stored >= 0) s.SetInt("AudioCheck", c.stored);
      // Starting from 0.5 tells a volume that was set apart from one that was left alone.
      eng::Audio()->SetGlobalVolume(0.5f);
    });
    // Before the first frame: the scene's sounds start under the right volume.
    EXPECT_FLOAT_EQ(eng::Audio()->GlobalVolume(), c.volume) << "AudioCheck " << c.stored;
    // The stored number is kept as read, even 7; only the absent case, -1 here, becomes 0.
    EXPECT_EQ(OptionsIntro::Instance()->AudioCheck, std::max(c.stored, 0));
  }
}

TEST_F(OptionsTest, ChoicesAreKeptAcrossARestart) {
  const std::string file = TempSettings("options");
  Launch(file);
  PlacePanel();
  Click("/Options/OpenButton");
  EXPECT_TRUE(Shown(std::string(kCard) + "SoundButtonOn"));
  // The button shown names the current state, so pressing the On button turns sound off and stores
  // 1.
  Click(std::string(kCard) + "SoundButtonOn");
  Click(std::string(kCard) + "VButtonOn");
  run->Frames(1);

  Launch(file);
  EXPECT_EQ(OptionsIntro::Instance()->AudioCheck, 1);
  EXPECT_EQ(OptionsIntro::Instance()->VibrationCheck, 1);
  EXPECT_FLOAT_EQ(eng::Audio()->GlobalVolume(), 0);
  // Each launch has a new world, so the panel has to be placed again.
  PlacePanel();
  Click("/Options/OpenButton");
  EXPECT_TRUE(Shown(std::string(kCard) + "SoundButtonOff"));
  EXPECT_FALSE(Shown(std::string(kCard) + "SoundButtonOn"));
  EXPECT_TRUE(Shown(std::string(kCard) + "VButtonOff"));
  EXPECT_FALSE(Shown(std::string(kCard) + "VButtonOn"));
  Click(std::string(kCard) + "SoundButtonOff");
  Click(std::string(kCard) + "VButtonOff");
  run->Frames(1);

  Launch(file);
  EXPECT_EQ(run->store().GetInt("AudioCheck"), 0);
  EXPECT_EQ(run->store().GetInt("VibrationCheck"), 0);
  EXPECT_FLOAT_EQ(eng::Audio()->GlobalVolume(), 1);
  // Close the store before its file is deleted.
  run.reset();
  std::filesystem::remove(file);
}

// The key says off, so 1 hides the shapes, while 0 or no key shows them. The switch acts at once,
// and the next launch applies the stored value before any panel exists.
TEST_F(OptionsTest, TheSeatShapesSwitchIsKeptAcrossARestart) {
  const std::string file = TempSettings("shapes");
  const std::string on = std::string(kCard) + "ShapeButtonOn", off = std::string(kCard) + "ShapeButtonOff";
  Launch(file);
  EXPECT_TRUE(eng::SeatShapes::Enabled());  // shown until the player says otherwise
  PlacePanel();
  Click("/Options/OpenButton");
  EXPECT_TRUE(Shown(on));
  EXPECT_EQ(SoundsOf([&] { Click(on); }), std::vector<std::string>{"Game.Click"});
  EXPECT_TRUE(Shown(off));
  EXPECT_FALSE(Shown(on));
  EXPECT_FALSE(eng::SeatShapes::Enabled());
  run->Frames(1);

  Launch(file);
  EXPECT_EQ(run->store().GetInt("SeatShapesOff"), 1);
  EXPECT_EQ(OptionsIntro::Instance()->SeatShapesOff, 1);
  EXPECT_FALSE(eng::SeatShapes::Enabled());
  PlacePanel();
  Click("/Options/OpenButton");
  EXPECT_TRUE(Shown(off));
  EXPECT_FALSE(Shown(on));
  Click(off);
  run->Frames(1);

  Launch(file);
  EXPECT_EQ(run->store().GetInt("SeatShapesOff"), 0);
  EXPECT_TRUE(eng::SeatShapes::Enabled());
  run.reset();
  std::filesystem::remove(file);

  // A value no switch writes shows the shapes.
  Launch(":memory:", [](eng::SettingsStore& s) { s.SetInt("SeatShapesOff", 7); });
  EXPECT_TRUE(eng::SeatShapes::Enabled());
}

TEST_F(OptionsTest, ClickSoundsFollowTheSwitches) {
  Launch();
  PlacePanel();
  struct Step {
    const char* button;
    std::vector<std::string> sounds;
    const char* nowShown;
  };
  const Step steps[] = {
      {"/Options/OpenButton", {"Game.Click", "Game.Select"}, "/Options/OptionsPanel"},
      {"SoundButtonOn", {}, "SoundButtonOff"},  // muting plays no click
      {"SoundButtonOff", {"Game.Click"}, "SoundButtonOn"},
      {"VButtonOn", {"Game.Click"}, "VButtonOff"},
      {"VButtonOff", {"Game.Click"}, "VButtonOn"},
  };
  for (const Step& s : steps) {
    // Names without a leading slash are taken as children of the card. The steps run in order,
    // each on the button that the one before it revealed.
    std::string path = s.button[0] == '/' ? s.button : kCard + std::string(s.button);
    EXPECT_EQ(SoundsOf([&] { Click(path); }), s.sounds) << s.button;
    std::string shown = s.nowShown[0] == '/' ? s.nowShown : kCard + std::string(s.nowShown);
    EXPECT_TRUE(Shown(shown)) << s.button;
  }
  // Closing has its own sound in place of the click.
  EXPECT_EQ(SoundsOf([&] { Click(std::string(kCard) + "CloseButton"); }), std::vector<std::string>{"Game.Back"});
  EXPECT_FALSE(Shown("/Options/OptionsPanel"));
}

TEST_F(OptionsTest, HapticsAreAskedForOnlyWhileVibrationIsOn) {
  Launch();
  PlacePanel();
  Click("/Options/OpenButton");
  EXPECT_EQ(HapticsOf([] { pg::GameServices::TriggerVibrate(); }), Calls{"vibrateShort(60)"});
  EXPECT_EQ(HapticsOf([] { pg::GameServices::TriggerSelection(); }), Calls{"vibrateShort(20)"});
  // A button press asks for the short selection buzz of 20; the match hook above asks for 60.
  EXPECT_EQ(HapticsOf([&] { Click(std::string(kCard) + "SoundButtonOn"); }), Calls{"vibrateShort(20)"});

  // The press that turns vibration off already gives no buzz.
  EXPECT_EQ(HapticsOf([&] { Click(std::string(kCard) + "VButtonOn"); }), Calls{});
  EXPECT_EQ(HapticsOf([] {
              pg::GameServices::TriggerVibrate();
              pg::GameServices::TriggerSelection();
            }),
            Calls{});
  // This press turns the sound back on, so vibration stays off whatever the sound switch says.
  EXPECT_EQ(HapticsOf([&] { Click(std::string(kCard) + "SoundButtonOff"); }), Calls{});
  EXPECT_EQ(HapticsOf([&] { Click(std::string(kCard) + "CloseButton"); }), Calls{});
  // Turning vibration back on answers with one selection buzz at once.
  Click("/Options/OpenButton");
  EXPECT_EQ(HapticsOf([&] { Click(std::string(kCard) + "VButtonOff"); }), Calls{"vibrateShort(20)"});
}

TEST_F(OptionsTest, OpeningTheOptionsAsksForTheBannerAndAPacedInterstitial) {
  // The flag is static and outlasts the run; the fixture's destructor restores it.
  SDKManager::isAndroid = true;
  Launch();
  PlacePanel();
  // The order matters: the old banner is closed before a new one is asked for, and the
  // interstitial comes last.
  EXPECT_EQ(CallsOf([&] { Click("/Options/OpenButton"); }),
            (Calls{"vibrateShort(20)", "closeBannerAd()", "showBannerAd(\"BOTTOM\")", "showInterstitialAd(2)"}));
  EXPECT_EQ(run->store().GetInt("AdsCounter"), 1);
  EXPECT_EQ(CallsOf([&] { Click(std::string(kCard) + "CloseButton"); }),
            (Calls{"vibrateShort(20)", "closeBannerAd()"}));
}

TEST_F(OptionsTest, TheBackKeyQuitsTheHostsWayOnlyOnAndroid) {
  for (bool android : {false, true}) {
    SDKManager::isAndroid = android;
    Launch();
    std::string error;
    // A raw Escape at time 0 is already due when the first frame runs, so two frames are enough.
    auto script = eng::InputScript::Parse(R"({"events": [{"t": 0, "key": "Escape"}]})", &error);
    ASSERT_TRUE(script) << error;
    run->engine().SetInputScript(std::move(*script));
    // Off Android the quit shows up only as a line in this log channel, so the channel is switched
    // on and stderr captured. Exactly one of the two signs must appear: the host call on Android,
    // the log line elsewhere.
    eng::Log::Enable("host");
    ::testing::internal::CaptureStderr();
    Calls calls = CallsOf([&] { run->Frames(2); });
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "quit()"), android ? 1 : 0);
    EXPECT_EQ(log.find("[host] quit") != std::string::npos, !android) << log;
  }
}

TEST_F(OptionsTest, AMatchBuzzesOnFallsAndAsksForAdsAtGameOver) {
  SDKManager::isAndroid = true;
  // A stored VibrationCheck of 1 means off. The second pass shows that this silences the buzzes
  // but leaves the ad calls the same.
  for (int vibrationOff : {0, 1}) {
    Launch(":memory:", [&](eng::SettingsStore& s) {
      s.SetInt(pg::keys::PlayerNumers, 1);
      s.SetInt(pg::keys::NeedBot, 1);
      s.SetInt(pg::keys::VibrationCheck, vibrationOff);
    });
    run->engine().EnableAutopilot(5);
    // Drops the calls made while launching, so what follows belongs to the match alone.
    host->calls->clear();
    ASSERT_TRUE(run->RunUntil([] { return pg::RunReport::Collect().endReached; }, 600));
    // Copied now, because the click at the end empties the recorder.
    Calls calls = *host->calls;
    long buzzes = std::count(calls.begin(), calls.end(), "vibrateShort(60)");
    if (vibrationOff)
      EXPECT_EQ(buzzes, 0);
    else
      EXPECT_GE(buzzes, 1);
    auto ads = std::find(calls.begin(), calls.end(), "showBannerAd(\"BOTTOM\")");
    ASSERT_NE(ads, calls.end());
    EXPECT_EQ(*(ads - 1), "closeBannerAd()");
    EXPECT_EQ(*(ads + 1), "showInterstitialAd(2)");
    // The settings live in memory, so each pass starts with no counter and one finished match
    // brings it to 1.
    EXPECT_EQ(run->store().GetInt("AdsCounter"), 1);
    // The end-of-match button hides the banner as it changes the scene.
    EXPECT_EQ(CallsOf([&] { Click("/MatchHud/GameOverButtons/RestartButton"); }), Calls{"closeBannerAd()"});
  }
}

}  // namespace
}  // namespace pgtest
