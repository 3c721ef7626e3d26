// The rate prompt across launches on one settings file: counting, the first showing with the later
// button, the repeat showing with the no-thanks button, and the end of the cycle.
#include "FrontendFixture.h"

#include <filesystem>

namespace {
using pgtest::MenuRun;

// One frame of the counter turns 0 into 1 and 1 into 2. A stored 2 stays, so repeated launches
// wait at 2 until a button is pressed, and 3, 5 and -2 come back unchanged.
TEST(CheckRate, CountsLaunchesUpToTwoAndStopsAtThree) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {5, 5}, {-2, -2}};
  for (auto [before, after] : cases) {
    pgtest::GameRun run;
    run.store().SetInt("RateCount", before);
    run.world().Create("Counter")->AddComponent<pg::CheckRate>();
    run.Frames(1);
    EXPECT_EQ(run.store().GetInt("RateCount"), after) << before;
  }
}

// Each launch builds a new game on the same settings file, so only what was written to that file
// carries over from one launch to the next.
class RateLaunches : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the file name, so tests in this fixture never share a
    // launch count.
    path_ =
        testing::TempDir() + "/rate_prompt_" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
    std::filesystem::remove(path_);
  }
  void TearDown() override {
    // SQLite can leave -wal and -shm files beside the database, and a leftover one could reach the
    // next run, so all three names are removed.
    for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + ext);
  }
  // One launch: the start scene, the loading screen, then the menu.
  std::unique_ptr<MenuRun> Launch() {
    auto m = std::make_unique<MenuRun>(path_);
    // The checks are EXPECT because ASSERT needs a function that returns void, and this one
    // returns the run.
    EXPECT_TRUE(m->run().Open("Start"));
    EXPECT_TRUE(m->run().RunUntil([&] { return m->run().engine().scenes().activeName() == "menu"; }, 3));
    m->run().Frames(2);
    return m;
  }
  std::string path_;
};

const char* kPanel = "/RatePrompt/RatePanel";
const char* kCard = "/RatePrompt/RatePanel/Card/";

// RateCount goes 0 to 1 with no prompt, then 1 to 2 with the first wording. Later puts it back to
// 1, the next launch reaches 2 again with the second wording, and No sets 3, which ends the cycle.
TEST_F(RateLaunches, LaterThenNoThanksEndsTheCycle) {
  {
    // The block ends the run before the next launch opens the same file.
    auto m = Launch();
    EXPECT_EQ(m->store().GetInt("RateCount"), 1);
    EXPECT_FALSE(m->Shown(kPanel));
  }
  {
    auto m = Launch();
    EXPECT_EQ(m->store().GetInt("RateCount"), 2);
    ASSERT_TRUE(m->Shown(kPanel));
    for (const char* o : {"Title1", "Body1", "LaterButton"}) EXPECT_TRUE(m->Shown(std::string(kCard) + o)) << o;
    for (const char* o : {"Title2", "Body2", "NoButton"}) EXPECT_FALSE(m->Shown(std::string(kCard) + o)) << o;
    EXPECT_EQ(m->store().GetInt("RandomCount"), 1);
    // The menu below takes no clicks while the prompt shows.
    EXPECT_FALSE(m->run().Find("/Canvas/Buttons")->GetComponent<eng::CanvasGroup>()->interactable);
    ASSERT_TRUE(m->Click(std::string(kCard) + "LaterButton"));
    // Later writes 1 and not 0, so the very next launch counts to 2 and prompts again.
    EXPECT_EQ(m->store().GetInt("RateCount"), 1);
    EXPECT_FALSE(m->Shown(kPanel));
    EXPECT_TRUE(m->run().Find("/Canvas/Buttons")->GetComponent<eng::CanvasGroup>()->interactable);
  }
  {
    auto m = Launch();
    EXPECT_EQ(m->store().GetInt("RateCount"), 2);
    ASSERT_TRUE(m->Shown(kPanel));
    for (const char* o : {"Title2", "Body2", "NoButton"}) EXPECT_TRUE(m->Shown(std::string(kCard) + o)) << o;
    for (const char* o : {"Title1", "Body1", "LaterButton"}) EXPECT_FALSE(m->Shown(std::string(kCard) + o)) << o;
    ASSERT_TRUE(m->Click(std::string(kCard) + "NoButton"));
    EXPECT_EQ(m->store().GetInt("RateCount"), 3);
    EXPECT_FALSE(m->Shown(kPanel));
  }
  for (int i = 0; i < 2; ++i) {
    auto m = Launch();
    EXPECT_EQ(m->store().GetInt("RateCount"), 3);
    EXPECT_FALSE(m->Shown(kPanel));
  }
}

TEST_F(RateLaunches, RateNowOpensTheStorePageAndEndsTheCycle) {
  // The returned run is dropped at once. This launch only raises the count to 1, so that the next
  // one prompts.
  Launch();
  auto m = Launch();
  ASSERT_TRUE(m->Shown(kPanel));
  auto sounds = m->Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Game.Select"), sounds.end());
  ASSERT_TRUE(m->Click(std::string(kCard) + "RateButton"));
  EXPECT_EQ(m->store().GetInt("RateCount"), 3);
  EXPECT_FALSE(m->Shown(kPanel));
  EXPECT_EQ(m->Sounds(), std::vector<std::string>{"Game.Click"});
  EXPECT_EQ(pg::StorePage::LastOpened(), "market://details?id=com.partygames.onescreen");
  // Close this run first, or two games would hold the settings file at the same time.
  m.reset();
  auto again = Launch();
  EXPECT_EQ(again->store().GetInt("RateCount"), 3);
  EXPECT_FALSE(again->Shown(kPanel));
}

TEST_F(RateLaunches, TheBackKeyPressesLater) {
  Launch();
  auto m = Launch();
  ASSERT_TRUE(m->Shown(kPanel));
  // The launch has already used up time on the engine's clock, so the key is set 0.05 s after now.
  // The 0.2 s run below covers it.
  nlohmann::json events = {{{"t", eng::Time::realtimeSinceStartup + 0.05}, {"nav", "back"}}};
  std::string error;
  auto script = eng::InputScript::Parse(nlohmann::json{{"events", events}}.dump(), &error);
  ASSERT_TRUE(script) << error;
  m->run().engine().SetInputScript(std::move(*script));
  m->run().Seconds(0.2);
  EXPECT_FALSE(m->Shown(kPanel));
  // Back leaves 1 as the later button does, not the 3 that would end the cycle.
  EXPECT_EQ(m->store().GetInt("RateCount"), 1);
}

}  // namespace
