// Gamepads and seats through SDL's virtual joysticks: the message when a pad is plugged in, the
// controls card, and a match that pauses while a person's pad is out.
#include "FrontendFixture.h"
#include "VirtualPads.h"

#include "framework/framework.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace {
using pgtest::GameRun;
using pgtest::MenuRun;

class GamepadSeats : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is connected";
  }
  void TearDown() override {
    run.reset();
    menu.reset();
    pads_.DetachAll();
    SDL_Quit();
  }
  SDL_JoystickID Attach() { return pads_.Attach("Test Pad"); }
  void Detach(SDL_JoystickID id) { pads_.Detach(id); }
  static std::string Shown(eng::Engine& e) { return std::string(e.ShownMessage()); }

  std::optional<GameRun> run;
  std::optional<MenuRun> menu;
  pgtest::VirtualPads pads_;
};

TEST_F(GamepadSeats, APluggedPadSaysItsSeatAndTheControlsCardShowsIt) {
  menu.emplace();
  ASSERT_TRUE(menu->Open());
  eng::Engine& e = menu->run().engine();
  ASSERT_TRUE(menu->Click("/Controls/OpenButton"));
  auto* card = menu->run().Find("/Controls")->GetComponent<pg::ControlsPanel>();
  EXPECT_EQ(card->rows, (std::vector<std::string>{"Red | W A S D | Left Ctrl | —", "Blue | ↑ ← ↓ → | Right Ctrl | —",
                                                  "Green | I J K L | Space | —", "Yellow | Num 8 4 5 6 | Num 0 | —"}));
  Attach();
  SDL_JoystickID second = Attach();
  menu->run().Frames(1);
  EXPECT_EQ(Shown(e), "Gamepad → Blue") << "the last of two pads plugged in one frame";
  EXPECT_EQ(card->rows[0], "Red | W A S D | Left Ctrl | Test Pad") << "the open card follows the pads";
  EXPECT_EQ(card->rows[1], "Blue | ↑ ← ↓ → | Right Ctrl | Test Pad");
  Detach(second);
  menu->run().Frames(1);
  EXPECT_EQ(Shown(e), "Blue: gamepad unplugged");
  EXPECT_EQ(card->rows[1], "Blue | ↑ ← ↓ → | Right Ctrl | —");

  // The words follow the stored language.
  menu->store().SetString("Language", "Deutsch");
  Attach();
  menu->run().Frames(1);
  EXPECT_EQ(Shown(e), "Gamepad → Blau");
  menu->run().Seconds(6);
  EXPECT_EQ(Shown(e), "") << "the message is short";
}

TEST_F(GamepadSeats, APersonsPadPulledOutPausesTheMatchUntilItIsBackOrResumed) {
  run.emplace();
  run->store().SetInt("PlayerNumers", 2);
  run->store().SetInt("NeedBot", 1);
  ASSERT_TRUE(run->Open("Sumo"));
  run->Seconds(2);  // the wrestlers are released
  Attach();
  SDL_JoystickID blue = Attach();
  SDL_JoystickID green = Attach();  // Green is a bot's seat here
  run->Frames(1);
  auto* pause = run->world().FindObjectOfType<pg::PauseMenu>();
  eng::GameObject* note = run->Find("/PauseMenu/PausePanel/PadNote");
  ASSERT_TRUE(pause && note);

  Detach(green);
  run->Frames(2);
  EXPECT_FALSE(pause->IsPaused) << "a pad on a bot's seat steers nothing";

  Detach(blue);
  run->Frames(1);
  ASSERT_TRUE(pause->IsPaused);
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_TRUE(note->activeInHierarchy());
  EXPECT_EQ(note->GetComponent<eng::Text>()->text, "Blue: gamepad unplugged");
  const double gameTime = eng::Time::time;
  run->Seconds(3);
  EXPECT_TRUE(pause->IsPaused);
  EXPECT_EQ(eng::Time::time, gameTime);

  // Back in (it takes the free seat again): the match goes on by itself.
  blue = Attach();
  run->Frames(1);
  EXPECT_FALSE(pause->IsPaused);
  EXPECT_EQ(eng::Time::timeScale, 1);
  EXPECT_FALSE(note->activeSelf());
  EXPECT_EQ(run->engine().input().PadOfSeat(1), 1);

  // Resumed by hand: the match goes on without it, and its return changes nothing.
  Detach(blue);
  run->Frames(1);
  ASSERT_TRUE(pause->IsPaused);
  std::string why;
  ASSERT_TRUE(run->engine().ui().ClickPath(run->world(), "/PauseMenu/PausePanel/Card/ResumeButton", &why)) << why;
  EXPECT_FALSE(pause->IsPaused);
  EXPECT_FALSE(note->activeSelf());
  Attach();
  run->Frames(1);
  EXPECT_FALSE(pause->IsPaused);
  EXPECT_EQ(eng::Time::timeScale, 1);
}

}  // namespace
