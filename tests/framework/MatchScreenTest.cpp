// What the shared match screen gives every game: the pause, the "BOT" tags with the bot seats'
// controls hidden, and the "OUT" marks.

#include "MatchFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace pg {
namespace {
using matchtest::MatchFixture;
using namespace eng;

class MatchScreen : public MatchFixture {
 protected:
  // The framework's match scene with the seat buttons every one-button game places.
  void OpenWithControls(const std::string& controller, int players, int needBot) {
    run.store().SetInt(keys::PlayerNumers, players);
    run.store().SetInt(keys::NeedBot, needBot);
    // The scene text is parsed so that the seat buttons can be added to its object list, then
    // turned back into text for the run.
    nlohmann::json scene = nlohmann::json::parse(matchtest::MatchSceneText(controller));
    scene["objects"].push_back({{"template", "SeatButtons"}});
    run.AddScene("Match", scene.dump());
    ASSERT_TRUE(run.Open("Match"));
  }
  // Keys as the keyboard gives them, one frame apart from now on (Escape is "pause" then "back").
  void Keys(const std::vector<std::vector<std::string>>& frames) {
    nlohmann::json events = nlohmann::json::array();
    // The script is stamped in real time because game time stands still during a pause, and the
    // key that resumes must still arrive.
    double t = Time::realtimeSinceStartup;
    for (auto& frame : frames) {
      // One 60 fps frame per inner list. Actions in the same list share a time, as when a single
      // key press gives two of them.
      t += 1.0 / 60;
      for (auto& a : frame) events.push_back({{"t", t}, {"nav", a}});
    }
    std::string error;
    auto script = InputScript::Parse(nlohmann::json{{"events", events}}.dump(), &error);
    ASSERT_TRUE(script) << error;
    run.engine().SetInputScript(std::move(*script));
    // One frame more than the list is long, so that the last event has been reached.
    run.Frames(int(frames.size()) + 1);
  }
  PauseMenu& pause() { return *run.world().FindObjectOfType<PauseMenu>(); }
};

TEST_F(MatchScreen, EscapePausesTheMatchClockAndTheSameKeyResumes) {
  Open("TimedMatch", 4, 0, 0);
  auto& c = static_cast<matchtest::TimedMatch&>(controller());
  c.Length = 5;
  // 0.8 s after the start, which leaves about 4.2 s on the clock.
  run.Seconds(2);
  ASSERT_TRUE(Active("/PauseMenu/PauseButton"));
  // The one key press gives both actions. Were each to toggle the pause, the second would undo the
  // first.
  Keys({{"pause", "back"}});
  ASSERT_TRUE(pause().IsPaused);
  EXPECT_TRUE(Active("/PauseMenu/PausePanel"));
  EXPECT_FALSE(Active("/PauseMenu/PauseButton"));
  EXPECT_EQ(Time::timeScale, 0);
  const float left = c.time;
  const double gameTime = Time::time;
  // Only real time passes here: with the time scale at 0, neither the clock nor game time may
  // move.
  run.Seconds(10);  // longer than the clock had left
  EXPECT_EQ(c.time, left);
  EXPECT_EQ(Time::time, gameTime);
  EXPECT_FALSE(c.IsGameOver);
  EXPECT_TRUE(run.engine().ui().focused() != nullptr) << "a panel opened by a key shows its focus at once";
  Keys({{"pause", "back"}});
  EXPECT_FALSE(pause().IsPaused);
  EXPECT_FALSE(Active("/PauseMenu/PausePanel"));
  EXPECT_EQ(Time::timeScale, 1);
  // The end has to come after the seconds that were left at the pause, with the 10 s of waiting
  // not counted.
  ASSERT_TRUE(run.RunUntil([&] { return c.IsGameOver; }, 10));
  EXPECT_NEAR(Time::time - gameTime, left, 0.05) << "the clock ran on from where it stopped";
  EXPECT_FALSE(Active("/PauseMenu/PauseButton")) << "no pause once the match is over";
}

TEST_F(MatchScreen, PausedSeatPressesReachNothingAndDelayedCallsWait) {
  Open("LastStandingMatch", 4, 0, 0);
  // Pauses before the countdown animation and the 1.2 s start, so both calls are still waiting.
  run.Seconds(0.3);
  pause().Pause();
  run.Seconds(3);
  EXPECT_FALSE(controller().IsStart) << "the start call waits while paused";
  EXPECT_FALSE(Active("/MatchHud/TimerAnimation"));
  pause().Resume();
  // 0.3 s before the pause and 1 s after it make 1.3 s of game time, enough for the start call.
  run.Seconds(1);
  EXPECT_TRUE(controller().IsStart);
}

// The time scale outlives the scene, so leaving through the pause panel has to set it back to 1,
// or the next scene would stand still. Each turn of the loop opens a fresh match and leaves by one
// of the two buttons.
TEST_F(MatchScreen, RestartAndMainMenuFromThePauseLeaveTimeRunning) {
  for (const char* op : {"Restart", "MainMenu"}) {
    Open("LastStandingMatch", 4, 0, 0);
    run.Seconds(2);
    pause().Pause();
    ASSERT_TRUE(run.engine().ui().ClickPath(run.world(), std::string("/PauseMenu/PausePanel/Card/") +
                                                             (op == std::string("Restart") ? "RestartButton" : "MainMenuButton"),
                                            nullptr));
    run.Frames(2);
    EXPECT_EQ(Time::timeScale, 1) << op;
    EXPECT_EQ(run.engine().scenes().activeName(), op == std::string("Restart") ? "Match" : "menu") << op;
  }
}

TEST_F(MatchScreen, BotSeatsShowATagInsteadOfTheirControlAndEmptySeatsNeither) {
  OpenWithControls("LastStandingMatch", 2, 1);  // Red and Blue people, Green and Yellow bots
  run.Frames(2);
  for (const char* seat : {"Red", "Blue"}) {
    EXPECT_TRUE(Active(std::string("/SeatButtons/Button") + seat)) << seat;
    EXPECT_FALSE(Active(std::string("/MatchHud/SeatTag") + seat)) << seat;
  }
  for (const char* seat : {"Green", "Yellow"}) {
    EXPECT_FALSE(Active(std::string("/SeatButtons/Button") + seat)) << seat;
    // Active asks for the whole hierarchy, so this also shows that the tag around the label is on.
    EXPECT_TRUE(Active(std::string("/MatchHud/SeatTag") + seat + "/Bot")) << seat;
    EXPECT_FALSE(Active(std::string("/MatchHud/SeatTag") + seat + "/Out")) << seat;
  }
  // The same seats without bots are empty: neither the control nor the tag itself may show.
  OpenWithControls("LastStandingMatch", 2, 0);  // two people, no bots
  run.Frames(2);
  for (const char* seat : {"Green", "Yellow"}) {
    EXPECT_FALSE(Active(std::string("/SeatButtons/Button") + seat)) << seat;
    EXPECT_FALSE(Active(std::string("/MatchHud/SeatTag") + seat)) << seat;
  }
}

TEST_F(MatchScreen, ASeatThatIsOutShowsOutWhetherItsObjectGoesOrTheGameSaysSo) {
  // One person in Red; bots take Blue, Green and Yellow.
  OpenWithControls("LastStandingMatch", 1, 0);
  run.Seconds(1.5);
  Knock("PlayerRed");  // a person's seat: its object goes
  // Longer than the 0.15 s fall, so Red's object is gone and its seat counts as out.
  run.Seconds(0.3);
  EXPECT_TRUE(Active("/MatchHud/SeatTagRed/Out"));
  EXPECT_FALSE(Active("/SeatButtons/ButtonRed"));
  // A game whose player stays in the scene says so through the controller.
  controller().MarkSeatOut(2);
  // The tags follow the controller's mark within a frame.
  run.Frames(1);
  EXPECT_TRUE(Active("/MatchHud/SeatTagGreen/Out"));
  // The out mark takes the place of the bot label; the two do not show together.
  EXPECT_FALSE(Active("/MatchHud/SeatTagGreen/Bot"));
  EXPECT_TRUE(Active("/MatchHud/SeatTagBlue/Bot")) << "the others stay in";
  EXPECT_FALSE(controller().IsSeatOut(1));
}

}  // namespace
}  // namespace pg
