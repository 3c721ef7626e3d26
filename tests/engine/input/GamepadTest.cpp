// Gamepads through SDL's virtual joysticks: real SDL events, no hardware.

#include "VirtualPads.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace eng {
namespace {

class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game controller subsystem: " << SDL_GetError();
    // Seat numbers below assume these are the only pads.
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is connected";
  }
  void TearDown() override {
    input.reset();  // closes its pads while SDL still owns them
    pads_.DetachAll();
    SDL_Quit();
  }

  SDL_JoystickID Attach() { return pads_.Attach(); }
  void Detach(SDL_JoystickID id) { pads_.Detach(id); }

  // One frame of whatever SDL has queued.
  void Frame() {
    input->BeginFrame();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input->HandleEvent(e);
    input->EndFrame();
  }

  static void Button(SDL_JoystickID id, SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), b, down ? 1 : 0);
  }
  static void Axis(SDL_JoystickID id, SDL_GameControllerAxis a, int16_t v) {
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), a, v);
  }

  std::optional<InputSystem> input{std::in_place};
  pgtest::VirtualPads pads_;
};

TEST_F(GamepadTest, PadsTakeTheLowestFreeSeatAndDriveIt) {
  SDL_JoystickID first = Attach(), second = Attach();
  Frame();
  ASSERT_EQ(input->GamepadCount(), 2);
  EXPECT_EQ(input->GamepadSeat(0), 0);
  EXPECT_EQ(input->GamepadSeat(1), 1);

  Button(second, SDL_CONTROLLER_BUTTON_A, true);
  Axis(second, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  Frame();
  EXPECT_TRUE(input->Seat(1).down);
  EXPECT_FALSE(input->Seat(0).held);
  EXPECT_NEAR(input->Seat(1).y, 1.0f, 1e-4f);
  std::vector<NavAction> nav(input->Nav().begin(), input->Nav().end());
  EXPECT_NE(std::find(nav.begin(), nav.end(), NavAction::Submit), nav.end());
  EXPECT_NE(std::find(nav.begin(), nav.end(), NavAction::Up), nav.end());

  // A resting stick inside the dead zone reads centred; the d-pad still steers.
  Axis(second, SDL_CONTROLLER_AXIS_LEFTY, 4000);
  Button(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frame();
  EXPECT_EQ(input->Seat(1).x, -1.0f);
  EXPECT_EQ(input->Seat(1).y, 0.0f);

  // Unplugging a pad that holds its button releases the seat and frees it for the next pad.
  Detach(second);
  Frame();
  EXPECT_TRUE(input->Seat(1).up);
  EXPECT_FALSE(input->Seat(1).held);
  Detach(first);
  Attach();
  Frame();
  ASSERT_EQ(input->GamepadCount(), 1);
  EXPECT_EQ(input->GamepadSeat(0), 0);
  input->Rumble(50);  // virtual pads have no motor; nothing breaks
}

TEST_F(GamepadTest, AFifthPadIsIgnored) {
  for (int i = 0; i < 5; ++i) Attach();
  Frame();
  EXPECT_EQ(input->GamepadCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(input->GamepadSeat(i), i);
}

}  // namespace
}  // namespace eng
