// Gamepads through SDL's virtual joysticks: real SDL events, no hardware.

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
    for (SDL_JoystickID id : attached_) Detach(id, false);
    SDL_Quit();
  }

  // Attaches a pad and returns its instance id.
  SDL_JoystickID Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    attached_.push_back(id);
    return id;
  }

  // Device indices shift as pads come and go, so pads are found by instance id.
  void Detach(SDL_JoystickID id, bool forget = true) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    if (forget) std::erase(attached_, id);
  }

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
  std::vector<SDL_JoystickID> attached_;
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
