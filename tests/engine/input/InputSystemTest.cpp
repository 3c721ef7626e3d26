/*
 * Feeds hand-made SDL events and scripted changes to an InputSystem and checks what it reports for
 * each frame. Events are gathered between BeginFrame and EndFrame, and afterwards the seats show
 * button edges, held state and stick, beside lists of nav actions and pointer events. Keys, touch
 * zones and scripts can all drive the same seat, so many tests are about how these sources combine
 * and when a seat lets go. A finger's role is settled when it goes down and lasts until it lifts.
 * Edges, nav actions and pointer events belong to one frame and are gone in the next.
 */
#include "InputTestEvents.h"

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace eng {
namespace {

using test::FingerEvent;
using test::KeyEvent;
using test::MouseButtonEvent;
using test::MouseMoveEvent;
using test::WindowEvent;

class InputSystemTest : public ::testing::Test {
 protected:
  // Finger events carry positions from 0 to 1, which the window size turns into pixels; zones are
  // given in pixels.
  void SetUp() override { input.SetWindowSize(1000, 500); }

  // One whole frame with these events.
  void Frame(std::initializer_list<SDL_Event> events = {}) {
    input.BeginFrame();
    for (const SDL_Event& e : events) input.HandleEvent(e);
    input.EndFrame();
  }

  // Red's button, the Left Ctrl key.
  static SDL_Event RedButton(bool down) { return KeyEvent(kKeyClusters[0].button, down); }

  InputSystem input;
};

// A failure is reported at the lines in here, not at the caller's line.
void ExpectEdges(const SeatState& s, bool down, bool held, bool up) {
  EXPECT_EQ(s.down, down);
  EXPECT_EQ(s.held, held);
  EXPECT_EQ(s.up, up);
}

TEST_F(InputSystemTest, PressHoldReleaseGivesEachEdgeOnce) {
  // The first frame of a press has both down and held set; the frame of the release has up alone.
  Frame({RedButton(true)});
  ExpectEdges(input.Seat(0), true, true, false);
  Frame({RedButton(true)});  // a stray second key-down is not a new press
  ExpectEdges(input.Seat(0), false, true, false);
  Frame({RedButton(false)});
  ExpectEdges(input.Seat(0), false, false, true);
  Frame();
  ExpectEdges(input.Seat(0), false, false, false);
  for (int s = 1; s < kSeatCount; ++s) ExpectEdges(input.Seat(s), false, false, false);
}

TEST_F(InputSystemTest, TapInsideOneFrameIsNotLost) {
  Frame({RedButton(true), RedButton(false)});
  ExpectEdges(input.Seat(0), true, false, true);
  Frame();
  ExpectEdges(input.Seat(0), false, false, false);

  // Released and pressed again between two frames: both edges, still held.
  Frame({RedButton(true)});
  // The seat was held before this frame, so the release comes first and the new press leaves it
  // held.
  Frame({RedButton(false), RedButton(true)});
  ExpectEdges(input.Seat(0), true, true, true);
}

TEST_F(InputSystemTest, ScriptedChangesBeforeBeginFrameStillReachTheNextFrame) {
  // An empty optional leaves that part of the seat as it is, here the stick.
  input.SetScriptedSeat(1, true, std::nullopt);
  input.SetScriptedSeat(1, false, std::nullopt);
  Frame();
  ExpectEdges(input.Seat(1), true, false, true);
}

TEST_F(InputSystemTest, SeatStaysHeldWhileAnySourceHoldsIt) {
  // A zone lists seat, kind, centre x and y, and radius in pixels. The finger below lands on its
  // centre, at (100, 400).
  input.SetTouchZones({{0, TouchZone::Button, 100, 400, 50}});
  Frame({RedButton(true)});
  input.BeginFrame();
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.8f));
  input.SetScriptedSeat(0, true, std::nullopt);
  input.EndFrame();
  // The finger and the script join a seat that the key already holds, so there is no new down
  // edge.
  ExpectEdges(input.Seat(0), false, true, false);

  Frame({RedButton(false)});
  ExpectEdges(input.Seat(0), false, true, false);
  Frame({FingerEvent(SDL_FINGERUP, 7, 0.1f, 0.8f)});
  ExpectEdges(input.Seat(0), false, true, false);
  input.BeginFrame();
  input.SetScriptedSeat(0, false, std::nullopt);
  input.EndFrame();
  // Key, finger and script let go one after another, and up comes with the last of them.
  ExpectEdges(input.Seat(0), false, false, true);
}

// The keys pressed together and the stick expected on the named seat; the other seats must read
// zero.
struct ClusterCase {
  const char* name;
  int seat;
  std::vector<SDL_Scancode> keys;
  float x, y;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw contents.
void PrintTo(const ClusterCase& c, std::ostream* os) { *os << c.name; }

class KeyClusterTest : public InputSystemTest, public ::testing::WithParamInterface<ClusterCase> {};

TEST_P(KeyClusterTest, KeysMoveOnlyTheirSeatsStick) {
  const ClusterCase& c = GetParam();
  input.BeginFrame();
  for (SDL_Scancode k : c.keys) input.HandleEvent(KeyEvent(k, true));
  input.EndFrame();
  for (int s = 0; s < kSeatCount; ++s) {
    SCOPED_TRACE(kSeatNames[s]);
    float x = s == c.seat ? c.x : 0, y = s == c.seat ? c.y : 0;
    EXPECT_NEAR(input.Seat(s).x, x, 1e-5f);
    EXPECT_NEAR(input.Seat(s).y, y, 1e-5f);
    // Axis names are a direction followed by the seat name, such as HorizontalRed, and must agree
    // with the seat's own stick.
    EXPECT_NEAR(input.GetAxis(std::string("Horizontal") + std::string(kSeatNames[s])), x, 1e-5f);
    EXPECT_NEAR(input.GetAxis(std::string("Vertical") + std::string(kSeatNames[s])), y, 1e-5f);
  }
}

// One over the square root of 2: two keys at right angles give a stick of length 1, not 1.414.
constexpr float kDiag = 0.70710678f;
// Opposite keys cancel, so W, S and A together leave just A, which reads (-1, 0). The last
// argument turns each case's name into part of the test name, so the names must be unique and use
// plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Clusters, KeyClusterTest,
    ::testing::Values(
        ClusterCase{"RedUp", 0, {SDL_SCANCODE_W}, 0, 1},
        ClusterCase{"RedUpRight", 0, {SDL_SCANCODE_W, SDL_SCANCODE_D}, kDiag, kDiag},
        ClusterCase{"RedLeftRightCancel", 0, {SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
        ClusterCase{"RedAllFourCancel", 0, {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D}, 0, 0},
        ClusterCase{"RedThreeKeysLeaveOne", 0, {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A}, -1, 0},
        ClusterCase{"BlueDownLeft", 1, {SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}, -kDiag, -kDiag},
        ClusterCase{"GreenRight", 2, {SDL_SCANCODE_L}, 1, 0},
        ClusterCase{"GreenUpDownCancel", 2, {SDL_SCANCODE_I, SDL_SCANCODE_K}, 0, 0},
        ClusterCase{"YellowDownRight", 3, {SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6}, kDiag, -kDiag}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputSystemTest, ClusterButtonsPressTheirOwnSeat) {
  for (const KeyCluster& c : kKeyClusters) {
    SCOPED_TRACE(kSeatNames[c.seat]);
    Frame({KeyEvent(c.button, true)});
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(input.Seat(s).held, s == c.seat);
    // Released before the next cluster is tried, or this seat would still be held and fail the
    // comparison there.
    Frame({KeyEvent(c.button, false)});
  }
}

TEST_F(InputSystemTest, UnknownAxisReadsZero) {
  // With D held the red axis is not zero, so the zeros below come from the names. Letter case
  // counts: horizontalred is not HorizontalRed.
  Frame({KeyEvent(SDL_SCANCODE_D, true)});
  EXPECT_EQ(input.GetAxis("HorizontalPurple"), 0.0f);
  EXPECT_EQ(input.GetAxis("horizontalred"), 0.0f);
  EXPECT_EQ(input.GetAxis("HorizontalRed"), 1.0f);
}

TEST_F(InputSystemTest, KeyPressedIgnoresRepeatAndFocusLossReleasesKeys) {
  Frame({KeyEvent(SDL_SCANCODE_F11, true)});
  EXPECT_TRUE(input.KeyPressed(SDL_SCANCODE_F11));
  // The key is still down, but a repeat is not a press, so KeyPressed holds for the first frame
  // alone.
  Frame({KeyEvent(SDL_SCANCODE_F11, true, /*repeat=*/true)});
  EXPECT_FALSE(input.KeyPressed(SDL_SCANCODE_F11));

  Frame({RedButton(true), KeyEvent(SDL_SCANCODE_W, true)});
  ASSERT_TRUE(input.Seat(0).held);
  // The key-ups go to another window.
  Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Losing focus lets go of both the button and the stick key, though no key-up arrives.
  ExpectEdges(input.Seat(0), false, false, true);
  EXPECT_EQ(input.Seat(0).y, 0.0f);
}

TEST_F(InputSystemTest, MenuKeysGiveNavActionsInOrder) {
  // A repeated Down moves again, but a repeated Return does not submit twice. Escape gives two
  // actions, Pause and then Back, and W gives none because it steers a seat.
  Frame({KeyEvent(SDL_SCANCODE_DOWN, true), KeyEvent(SDL_SCANCODE_DOWN, true, true),
         KeyEvent(SDL_SCANCODE_RETURN, true), KeyEvent(SDL_SCANCODE_RETURN, true, true),
         KeyEvent(SDL_SCANCODE_ESCAPE, true), KeyEvent(SDL_SCANCODE_KP_ENTER, true), KeyEvent(SDL_SCANCODE_W, true)});
  std::vector<NavAction> nav(input.Nav().begin(), input.Nav().end());
  EXPECT_EQ(nav, (std::vector<NavAction>{NavAction::Down, NavAction::Down, NavAction::Submit, NavAction::Pause,
                                         NavAction::Back, NavAction::Submit}));
  // Shows in the list at once, even between frames, and is cleared with the rest when the next
  // frame begins.
  input.InjectNav(NavAction::Left);
  EXPECT_EQ(input.Nav().back(), NavAction::Left);
  Frame();
  EXPECT_TRUE(input.Nav().empty());
}

// Window 1000 x 500: a normalised touch at (0.1, 0.8) lands on pixel (100, 400).
TEST_F(InputSystemTest, FingerInButtonZoneHoldsUntilItLifts) {
  input.SetTouchZones({{0, TouchZone::Button, 100, 400, 50}, {0, TouchZone::Joystick, 300, 400, 80}});
  Frame({FingerEvent(SDL_FINGERDOWN, 3, 0.1f, 0.8f)});
  ExpectEdges(input.Seat(0), true, true, false);
  Frame({FingerEvent(SDL_FINGERMOTION, 3, 0.3f, 0.8f)});  // out of its zone, onto the joystick
  ExpectEdges(input.Seat(0), false, true, false);
  EXPECT_EQ(input.Seat(0).x, 0.0f);
  // Pointers leaves out fingers that a zone has captured; AllPointers lists them too, with the
  // flag set.
  EXPECT_TRUE(input.Pointers().empty());
  ASSERT_EQ(input.AllPointers().size(), 1u);
  EXPECT_TRUE(input.AllPointers()[0].captured);
  Frame({FingerEvent(SDL_FINGERUP, 3, 0.3f, 0.8f)});
  ExpectEdges(input.Seat(0), false, false, true);
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(InputSystemTest, TwoFingersOnOneButtonReleaseOnlyWhenBothLift) {
  input.SetTouchZones({{3, TouchZone::Button, 900, 400, 60}});
  // The fingers land on (900, 400) and (910, 410), both within 60 pixels of the zone's centre.
  Frame({FingerEvent(SDL_FINGERDOWN, 1, 0.9f, 0.8f), FingerEvent(SDL_FINGERDOWN, 2, 0.91f, 0.82f)});
  Frame({FingerEvent(SDL_FINGERUP, 1, 0.9f, 0.8f)});
  ExpectEdges(input.Seat(3), false, true, false);
  Frame({FingerEvent(SDL_FINGERUP, 2, 0.9f, 0.8f)});
  ExpectEdges(input.Seat(3), false, false, true);
}

TEST_F(InputSystemTest, FingerOutsideZonesIsAPointerForTheWholeGesture) {
  input.SetTouchZones({{0, TouchZone::Button, 100, 400, 50}});
  // Goes down at (500, 250), outside the zone, and then slides to its centre at (100, 400).
  Frame({FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f), FingerEvent(SDL_FINGERMOTION, 5, 0.1f, 0.8f)});
  ASSERT_EQ(input.Pointers().size(), 2u);
  // Copied out of the list, which the next frame replaces.
  PointerEvent down = input.Pointers()[0], move = input.Pointers()[1];
  EXPECT_EQ(down.kind, PointerEvent::Down);
  EXPECT_EQ(down.finger, 5);
  EXPECT_FLOAT_EQ(down.x, 500);
  EXPECT_FLOAT_EQ(down.y, 250);
  EXPECT_FALSE(down.captured);
  EXPECT_EQ(move.kind, PointerEvent::Move);
  // Sliding onto a seat control mid-gesture does not press it.
  EXPECT_FALSE(input.Seat(0).held);
  Frame({FingerEvent(SDL_FINGERUP, 5, 0.1f, 0.8f)});
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].kind, PointerEvent::Up);
}

TEST_F(InputSystemTest, MouseActsAsFingerMinusOne) {
  input.SetTouchZones({{1, TouchZone::Button, 900, 100, 50}});
  Frame({MouseMoveEvent(10, 10)});  // hovering is not a gesture
  EXPECT_TRUE(input.AllPointers().empty());
  // The click is about 7 pixels from the zone's centre, so the mouse presses a seat as a finger
  // would.
  Frame({MouseButtonEvent(true, 905, 95)});
  ExpectEdges(input.Seat(1), true, true, false);
  Frame({MouseButtonEvent(false, 905, 95)});
  ExpectEdges(input.Seat(1), false, false, true);

  // Press, move and release within one frame are kept as three events in their order.
  Frame({MouseButtonEvent(true, 20, 30), MouseMoveEvent(25, 35), MouseButtonEvent(false, 25, 35)});
  ASSERT_EQ(input.Pointers().size(), 3u);
  for (const PointerEvent& p : input.Pointers()) EXPECT_EQ(p.finger, -1);
  EXPECT_FLOAT_EQ(input.Pointers()[1].x, 25);

  // The right button starts no gesture.
  Frame({MouseButtonEvent(true, 20, 30, 0, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(InputSystemTest, EventsMadeFromTheOtherDeviceAreIgnored) {
  input.SetTouchZones({{1, TouchZone::Button, 900, 100, 50}});
  // A touch also arrives as a mouse click from SDL_TOUCH_MOUSEID; only the touch counts.
  Frame({FingerEvent(SDL_FINGERDOWN, 2, 0.5f, 0.5f), MouseButtonEvent(true, 500, 250, SDL_TOUCH_MOUSEID),
         MouseMoveEvent(510, 250, SDL_TOUCH_MOUSEID), MouseButtonEvent(false, 510, 250, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].finger, 2);
  // And the mouse may come back as a touch from SDL_MOUSE_TOUCHID.
  Frame({FingerEvent(SDL_FINGERDOWN, 0, 0.9f, 0.2f, SDL_MOUSE_TOUCHID)});
  EXPECT_TRUE(input.AllPointers().empty());
  // The touch was at (900, 100), the middle of seat 1's zone, so it would have pressed the seat
  // had it counted.
  EXPECT_FALSE(input.Seat(1).held);
}

struct StickCase {
  float px, py;  // finger pixel
  float x, y;
};

TEST_F(InputSystemTest, JoystickZoneReadsOffsetOverRadiusClampedToDisc) {
  // Centre (200, 300), radius 100, window 1000 x 500.
  input.SetTouchZones({{2, TouchZone::Joystick, 200, 300, 100}});
  // The stick is the finger's offset divided by the radius, with y turned over since pixels count
  // downwards. At (250, 300) that is 50 / 100 = 0.5 to the right. At (500, 0) it is (3, 3), which
  // is scaled back to length 1.
  const StickCase cases[] = {
      {200, 300, 0, 0},        // centre
      {250, 300, 0.5f, 0},     // half right
      {200, 250, 0, 0.5f},     // up on screen is y up
      {200, 400, 0, -1},       // rim
      {600, 300, 1, 0},        // far outside: clamped, still held by the zone
      {500, 0, kDiag, kDiag},  // clamped along the diagonal
  };
  // Touches at (210, 300), inside the zone, so the zone owns this finger for all the moves that
  // follow.
  Frame({FingerEvent(SDL_FINGERDOWN, 9, 0.21f, 0.6f)});
  EXPECT_FALSE(input.Seat(2).held);  // a joystick is not the button
  for (const StickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
    // Divides by the window size to undo the scaling to pixels.
    Frame({FingerEvent(SDL_FINGERMOTION, 9, c.px / 1000, c.py / 500)});
    EXPECT_NEAR(input.Seat(2).x, c.x, 1e-4f);
    EXPECT_NEAR(input.Seat(2).y, c.y, 1e-4f);
  }
  Frame({FingerEvent(SDL_FINGERUP, 9, 0.5f, 0.5f)});
  // The stick returns to the centre when the finger lifts, though the finger was far from the
  // centre by then.
  EXPECT_EQ(input.Seat(2).x, 0.0f);
}

TEST_F(InputSystemTest, ZoneThatDisappearsLetsGoAndBadZonesAreDropped) {
  input.SetTouchZones({{0, TouchZone::Button, 100, 400, 50}});
  Frame({FingerEvent(SDL_FINGERDOWN, 4, 0.1f, 0.8f)});
  ASSERT_TRUE(input.Seat(0).held);
  // Controls hidden at the end of a match; the finger must not keep the seat pressed, nor turn
  // into a UI pointer halfway through its gesture.
  input.SetTouchZones({{7, TouchZone::Button, 100, 400, 50}, {0, TouchZone::Button, 100, 400, 0}});
  // Neither new zone is usable, as seat 7 does not exist and the other has a radius of 0, so
  // finger 4 has lost its control.
  Frame({FingerEvent(SDL_FINGERMOTION, 4, 0.1f, 0.8f)});
  ExpectEdges(input.Seat(0), false, false, true);
  EXPECT_TRUE(input.Pointers().empty());
  // Finger 4 stays captured to its end and its lift is not a pointer event. Finger 6 starts a new
  // gesture on the same spot and, with no zone there, becomes a pointer.
  Frame({FingerEvent(SDL_FINGERUP, 4, 0.1f, 0.8f), FingerEvent(SDL_FINGERDOWN, 6, 0.1f, 0.8f)});
  ASSERT_EQ(input.Pointers().size(), 1u);  // the bad zones took nothing
  EXPECT_EQ(input.Pointers()[0].finger, 6);
}

TEST_F(InputSystemTest, TouchFollowsWindowResize) {
  input.SetTouchZones({{0, TouchZone::Button, 200, 800, 50}});
  // The resize is handled first, so the touch maps to (200, 800), the zone's centre. At the old
  // size it would be (100, 400) and miss.
  Frame({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 2000, 1000), FingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.8f)});
  EXPECT_TRUE(input.Seat(0).held);
}

TEST_F(InputSystemTest, StrongestStickWinsAndScriptedStickIsClamped) {
  input.BeginFrame();
  input.HandleEvent(KeyEvent(SDL_SCANCODE_D, true));
  // The key's stick has length 1 and the script's 0.4. The longer one is taken whole and the two
  // are not added, so y stays 0.
  input.SetScriptedSeat(0, std::nullopt, std::pair{0.0f, -0.4f});
  input.EndFrame();
  EXPECT_EQ(input.Seat(0).x, 1.0f);
  EXPECT_EQ(input.Seat(0).y, 0.0f);

  input.BeginFrame();
  input.HandleEvent(KeyEvent(SDL_SCANCODE_D, false));
  // With D released the script alone steers. (3, 4) has length 5 and is scaled to (0.6, 0.8),
  // keeping its direction.
  input.SetScriptedSeat(0, std::nullopt, std::pair{3.0f, 4.0f});
  input.EndFrame();
  EXPECT_NEAR(input.Seat(0).x, 0.6f, 1e-6f);
  EXPECT_NEAR(input.Seat(0).y, 0.8f, 1e-6f);
  EXPECT_FALSE(input.Seat(0).held);  // a stick alone leaves the button alone
}

TEST_F(InputSystemTest, BadSeatIndexIsAProgrammingError) {
  // Seats run from 0 to 3, so 4 and -1 are the nearest bad values on either side. The macro
  // expects the process to die in debug builds; with NDEBUG it just runs the statement.
  EXPECT_DEBUG_DEATH(input.Seat(4), "seat index out of range");
  EXPECT_DEBUG_DEATH(input.SetScriptedSeat(-1, true, std::nullopt), "seat index out of range");
}

TEST_F(InputSystemTest, NoGamepadsWithoutDevices) {
  EXPECT_EQ(input.GamepadCount(), 0);
  // A pad index that does not exist gives -1, which is no seat.
  EXPECT_EQ(input.GamepadSeat(0), -1);
  input.Rumble(100);  // nothing to rumble, nothing breaks
}

}  // namespace
}  // namespace eng
