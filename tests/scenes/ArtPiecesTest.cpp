/*
 * Draws registered art pieces into an in-memory list and checks the resulting triangles and
 * vertices, so no picture has to be compared. ParamsFor supplies plausible parameters, DrawPiece
 * records one drawing along with the painter's state afterwards, and SameGeometry compares two
 * recordings. The tests build on these to check registration, balanced painter use, animation,
 * finished effects, seat colours and the joystick's limit.
 */
#include "Registration.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

// Runs during static initialisation, before any test starts, so each test finds the registry
// filled even when it is run alone. The first test asserts the outcome.
const bool kRegistered = RegisterAllTypes();

// World pieces come in units of about one; interface pieces and menu card windows in canvas units
// of hundreds.
ArtParams ParamsFor(const std::string& name) {
  bool isHud = false;
  for (const char* prefix : {"Ui.", "Game.", "Menu.", "Tour."}) isHud = isHud || name.starts_with(prefix);
  // A card window is recognised by its ending, as its name may start with a prefix that otherwise
  // means a world piece.
  isHud = isHud || name.ends_with(".Card");
  ArtParams p;
  p.size = isHud ? Vec2{240, 120} : Vec2{2, 2};
  p.tint = SeatColors::Green();
  // Part-way through the timed effects: at 0 or past their end some could have nothing to show,
  // and the test that every piece draws would fail.
  p.clipTime = 0.3f;
  p.time = 1.5f;
  p.text = "Go";
  return p;
}

// What one drawing left behind. The vertices are copied because the draw list is gone once
// DrawPiece returns.
struct Drawn {
  size_t triangles;
  std::vector<SDL_Vertex> verts;
  Affine2 after;
  float opacityAfter;
};

// Starts from a moved, scaled and flipped transform instead of the identity, so a piece that
// resets the transform rather than restoring it is caught as well.
Drawn DrawPiece(const std::string& name, const ArtParams& params) {
  DrawList list;
  Painter p(list, Affine2::Translate(500, 300) * Affine2::Scale(40, -40));
  ArtRegistry::Get().Draw(name, p, params);
  return {list.TriangleCount(), {list.Vertices().begin(), list.Vertices().end()}, p.Transform(), p.Opacity()};
}

TEST(ArtTest, EveryPieceTheGamesNameIsRegistered) {
  ASSERT_TRUE(kRegistered);
  for (const char* name :
       {"Sumo.Arena", "Sumo.Water", "Sumo.Ripples", "Sumo.IceBlock", "Sumo.Wrestler", "Sumo.WaterSplash",
        "Sumo.IceShards", "Ui.Panel", "Ui.Button", "Ui.Banner", "Game.WinBanner", "Game.DrawBanner", "Game.Countdown",
        "Ui.SeatButton", "Ui.Joystick", "Game.IconHome", "Game.IconRestart", "Tour.Confetti", "Tour.Crown",
        "Tour.Star"}) {
    EXPECT_NE(ArtRegistry::Get().Find(name), nullptr) << name;
  }
  // The registry promises its names in order, which also keeps the cells of the art gallery in a
  // stable order.
  std::vector<std::string> names = ArtRegistry::Get().Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ArtTest, EveryPieceDrawsForEachClipAndLeavesThePainterAsItWas) {
  // Takes the names from the registry, so a new piece is covered as soon as it is registered.
  // Pieces without clips or variants must simply put up with the extra values.
  for (const std::string& name : ArtRegistry::Get().Names()) {
    for (const char* clip : {"", "PlayerStopAnimation", "PlayerMoveAnimation"}) {
      ArtParams params = ParamsFor(name);
      params.clip = clip;
      for (int variant : {0, 1, 2}) {
        params.variant = variant;
        Drawn d = DrawPiece(name, params);
        EXPECT_GT(d.triangles, 0u) << name << " clip '" << clip << "' variant " << variant;
        // An unbalanced Push or a leaked opacity would spoil everything the engine draws next.
        EXPECT_EQ(d.after, Affine2::Translate(500, 300) * Affine2::Scale(40, -40)) << name;
        EXPECT_FLOAT_EQ(d.opacityAfter, 1) << name;
      }
    }
  }
}

// Compares positions to within 0.01 and alpha exactly, but not red, green or blue: two drawings
// that differ only in hue count as the same. The size check comes first, as the loop indexes both
// lists by the length of one.
bool SameGeometry(const Drawn& a, const Drawn& b) {
  if (a.verts.size() != b.verts.size()) return false;
  for (size_t i = 0; i < a.verts.size(); ++i) {
    if (std::abs(a.verts[i].position.x - b.verts[i].position.x) > 0.01f ||
        std::abs(a.verts[i].position.y - b.verts[i].position.y) > 0.01f || a.verts[i].color.a != b.verts[i].color.a) {
      return false;
    }
  }
  return true;
}

TEST(ArtTest, AnimatedPiecesChangeWithTheirClockAndClip) {
  // Each case sets up the same piece in two ways that must look different. The lambdas capture
  // nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* name;
    void (*before)(ArtParams&);
    void (*after)(ArtParams&);
  } cases[] = {
      {"Sumo.Wrestler", [](ArtParams& p) { p.clip = "PlayerStopAnimation"; },
       [](ArtParams& p) { p.clip = "PlayerMoveAnimation"; }},
      {"Sumo.Wrestler",
       [](ArtParams& p) {
         p.clip = "PlayerMoveAnimation";
         p.clipTime = 0.1f;
       },
       [](ArtParams& p) {
         p.clip = "PlayerMoveAnimation";
         p.clipTime = 0.3f;
       }},
      {"Sumo.Ripples", [](ArtParams& p) { p.time = 0; }, [](ArtParams& p) { p.time = 0.5f; }},
      {"Sumo.WaterSplash", [](ArtParams& p) { p.clipTime = 0.2f; }, [](ArtParams& p) { p.clipTime = 0.6f; }},
      {"Sumo.IceShards", [](ArtParams& p) { p.clipTime = 0.2f; }, [](ArtParams& p) { p.clipTime = 0.6f; }},
      {"Game.Countdown", [](ArtParams& p) { p.clipTime = 0.1f; }, [](ArtParams& p) { p.clipTime = 1.0f; }},
      {"Tour.Confetti", [](ArtParams& p) { p.time = 0; }, [](ArtParams& p) { p.time = 0.5f; }},
      {"Ui.Button", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"Ui.SeatButton", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"Sumo.IceBlock", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"Ui.Joystick",
       [](ArtParams& p) {
         p.knob = {0, 0};
       },
       [](ArtParams& p) {
         p.knob = {30, 0};
       }},
  };
  for (const Case& c : cases) {
    ArtParams a = ParamsFor(c.name), b = ParamsFor(c.name);
    c.before(a);
    c.after(b);
    EXPECT_FALSE(SameGeometry(DrawPiece(c.name, a), DrawPiece(c.name, b))) << c.name;
    // Without this, a piece that used random numbers on each draw would pass the check above for
    // the wrong reason.
    EXPECT_TRUE(SameGeometry(DrawPiece(c.name, a), DrawPiece(c.name, a))) << c.name << " must be deterministic";
  }
}

TEST(ArtTest, FinishedEffectsDrawNothing) {
  // Times at or past the end of each effect, plus one before the countdown starts: a negative
  // clock must draw nothing either.
  for (auto [name, t] : {std::pair{"Sumo.WaterSplash", 1.0f},
                         {"Sumo.IceShards", 1.0f},
                         {"Game.Countdown", 1.3f},
                         {"Game.Countdown", -0.1f}}) {
    ArtParams p = ParamsFor(name);
    p.clipTime = t;
    EXPECT_EQ(DrawPiece(name, p).triangles, 0u) << name << " at " << t;
  }
}

TEST(ArtTest, SeatColourShowsOnTheWrestlerAndControls) {
  for (const char* name : {"Sumo.Wrestler", "Ui.SeatButton", "Ui.Joystick", "Ui.Banner"}) {
    for (int seat = 0; seat < 4; ++seat) {
      ArtParams p = ParamsFor(name);
      p.tint = SeatColors::Of(seat);
      Color c = p.tint;
      Drawn d = DrawPiece(name, p);
      // One visible vertex in the exact seat colour is enough, so a piece may use shades and
      // outlines elsewhere. Fully transparent vertices don't count, since nobody would see them.
      bool found = std::any_of(d.verts.begin(), d.verts.end(), [&](const SDL_Vertex& v) {
        return v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a > 0;
      });
      EXPECT_TRUE(found) << name << " seat " << seat;
    }
  }
}

TEST(ArtTest, KnobStopsAtTheRimOfItsBase) {
  // The first two knobs point the same way, at distances 500 and 5000, so clamping must bring them
  // to the same spot. The third, at 25, lies inside the rim and must stay where it is, which shows
  // the knob isn't simply pinned to the edge.
  ArtParams far = ParamsFor("Ui.Joystick"), farther = far, inside = far;
  far.knob = {300, 400};
  farther.knob = {3000, 4000};
  inside.knob = {15, 20};
  EXPECT_TRUE(SameGeometry(DrawPiece("Ui.Joystick", far), DrawPiece("Ui.Joystick", farther)));
  EXPECT_FALSE(SameGeometry(DrawPiece("Ui.Joystick", far), DrawPiece("Ui.Joystick", inside)));
}

}  // namespace
}  // namespace eng
