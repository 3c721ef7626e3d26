/*
 * Draws the built-in art pieces into an in-memory triangle list and checks the vertices, with no
 * window or stored pictures. ParamsFor gives each piece plausible inputs, DrawPiece runs it
 * through the registry and returns a copy of the result, and SameGeometry compares two such
 * results. The tests vary one input at a time, such as clip, clock, variant, tint or knob, and
 * look for the change, or the lack of one, in the triangles. The last test uses a registry of its
 * own, so the built-in one stays unchanged.
 */
#include "render/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

// World pieces come in units of about one; HUD pieces in canvas units of hundreds.
ArtParams ParamsFor(const std::string& name) {
  static const std::vector<std::string> hud = {"Panel",     "Button",     "Banner",   "WinBanner", "DrawBanner",
                                               "Countdown", "SeatButton", "Joystick", "IconHome",  "IconRestart",
                                               "Confetti",  "Crown",      "Star"};
  ArtParams p;
  // A name missing from the list gets the 2 by 2 world size, so a new HUD piece has to be added
  // there to be tested at canvas scale.
  bool isHud = std::find(hud.begin(), hud.end(), name) != hud.end();
  p.size = isHud ? Vec2{240, 120} : Vec2{2, 2};
  p.tint = SeatColors::Green();
  // The clip time has to fall while the timed effects still show: WaterSplash and IceShards draw
  // nothing at 1.0, and the test of every piece expects triangles from them too.
  p.clipTime = 0.3f;
  p.time = 1.5f;
  p.text = "Go";
  return p;
}

// What one draw leaves behind: its triangles, plus the painter's transform and opacity afterwards,
// which show whether the piece restored them.
struct Drawn {
  size_t triangles;
  std::vector<SDL_Vertex> verts;
  Affine2 after;
  float opacityAfter;
};

Drawn DrawPiece(const std::string& name, const ArtParams& params) {
  DrawList list;
  // Maps units to pixels with y turned up: the point (1, 1) lands on (540, 260). The test of every
  // piece compares the final transform with this same product, so the two must change together.
  Painter p(list, Affine2::Translate(500, 300) * Affine2::Scale(40, -40));
  ArtRegistry::Builtins().Draw(name, p, params);
  // The vertices are copied because the list they live in ends with this function.
  return {list.TriangleCount(), {list.Vertices().begin(), list.Vertices().end()}, p.Transform(), p.Opacity()};
}

TEST(ArtTest, EveryPieceTheGamesNameIsRegistered) {
  for (const char* name : {"SumoArena", "Water", "IceBlock", "Wrestler", "WaterSplash", "IceShards", "Panel", "Button",
                           "Banner", "WinBanner", "DrawBanner", "Countdown", "SeatButton", "Joystick", "IconHome",
                           "IconRestart", "Confetti", "Crown", "Star"}) {
    EXPECT_NE(ArtRegistry::Builtins().Find(name), nullptr) << name;
  }
  std::vector<std::string> names = ArtRegistry::Builtins().Names();
  // The names must come out in alphabetical order, whatever order the pieces were registered in.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ArtTest, EveryPieceDrawsForEachClipAndLeavesThePainterAsItWas) {
  for (const std::string& name : ArtRegistry::Builtins().Names()) {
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

// Compares vertex count, positions to a hundredth of a pixel, and exact alpha. Red, green and blue
// are left out, so two drawings that differ just in hue count as the same.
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
  struct Case {
    const char* name;
    void (*before)(ArtParams&);
    void (*after)(ArtParams&);
  } cases[] = {
      {"Wrestler", [](ArtParams& p) { p.clip = "PlayerStopAnimation"; },
       [](ArtParams& p) { p.clip = "PlayerMoveAnimation"; }},
      {"Wrestler",
       [](ArtParams& p) {
         p.clip = "PlayerMoveAnimation";
         p.clipTime = 0.1f;
       },
       [](ArtParams& p) {
         p.clip = "PlayerMoveAnimation";
         p.clipTime = 0.3f;
       }},
      {"Water", [](ArtParams& p) { p.time = 0; }, [](ArtParams& p) { p.time = 0.5f; }},
      {"WaterSplash", [](ArtParams& p) { p.clipTime = 0.2f; }, [](ArtParams& p) { p.clipTime = 0.6f; }},
      {"IceShards", [](ArtParams& p) { p.clipTime = 0.2f; }, [](ArtParams& p) { p.clipTime = 0.6f; }},
      {"Countdown", [](ArtParams& p) { p.clipTime = 0.1f; }, [](ArtParams& p) { p.clipTime = 1.0f; }},
      {"Confetti", [](ArtParams& p) { p.time = 0; }, [](ArtParams& p) { p.time = 0.5f; }},
      {"Button", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"SeatButton", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"IceBlock", [](ArtParams& p) { p.variant = 0; }, [](ArtParams& p) { p.variant = 1; }},
      {"Joystick",
       [](ArtParams& p) {
         p.knob = {0, 0};
       },
       [](ArtParams& p) {
         p.knob = {30, 0};
       }},
  };
  for (const Case& c : cases) {
    // Both start from equal parameters, so a difference in the drawing can come from nothing but
    // the two setters.
    ArtParams a = ParamsFor(c.name), b = ParamsFor(c.name);
    c.before(a);
    c.after(b);
    EXPECT_FALSE(SameGeometry(DrawPiece(c.name, a), DrawPiece(c.name, b))) << c.name;
    // Drawing twice from the same parameters must agree; a piece using unseeded randomness or a
    // real clock would make the check above pass by chance.
    EXPECT_TRUE(SameGeometry(DrawPiece(c.name, a), DrawPiece(c.name, a))) << c.name << " must be deterministic";
  }
}

TEST(ArtTest, FinishedEffectsDrawNothing) {
  // Covers both ends of the run: times past the finish, and for Countdown also a time before its
  // start.
  for (auto [name, t] :
       {std::pair{"WaterSplash", 1.0f}, {"IceShards", 1.0f}, {"Countdown", 1.3f}, {"Countdown", -0.1f}}) {
    ArtParams p = ParamsFor(name);
    p.clipTime = t;
    EXPECT_EQ(DrawPiece(name, p).triangles, 0u) << name << " at " << t;
  }
}

TEST(ArtTest, SeatColourShowsOnTheWrestlerAndControls) {
  for (const char* name : {"Wrestler", "SeatButton", "Joystick", "Banner"}) {
    for (int seat = 0; seat < 4; ++seat) {
      ArtParams p = ParamsFor(name);
      p.tint = SeatColors::Of(seat);
      Color c = p.tint;
      Drawn d = DrawPiece(name, p);
      bool found = std::any_of(d.verts.begin(), d.verts.end(), [&](const SDL_Vertex& v) {
        // The tint has to reach at least one visible vertex unshaded; a piece that used just
        // lighter or darker shades of it would fail. Alpha is free as long as it is above zero.
        return v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a > 0;
      });
      EXPECT_TRUE(found) << name << " seat " << seat;
    }
  }
}

TEST(ArtTest, KnobStopsAtTheRimOfItsBase) {
  ArtParams far = ParamsFor("Joystick"), farther = far, inside = far;
  // The three knobs point the same way, with lengths 500, 5000 and 25. The first two must be
  // pulled back to the same point on the rim, while the third stays inside and so draws
  // differently.
  far.knob = {300, 400};
  farther.knob = {3000, 4000};
  inside.knob = {15, 20};
  EXPECT_TRUE(SameGeometry(DrawPiece("Joystick", far), DrawPiece("Joystick", farther)));
  EXPECT_FALSE(SameGeometry(DrawPiece("Joystick", far), DrawPiece("Joystick", inside)));
}

TEST(ArtTest, RegisterReplacesAndUnknownNamesDrawAPlaceholder) {
  ArtRegistry r;
  int calls = 0;
  r.Register("Thing", [&](Painter&, const ArtParams&) { calls += 1; });
  r.Register("Thing", [&](Painter&, const ArtParams&) { calls += 10; });
  DrawList list;
  Painter p(list, Affine2::Identity());
  r.Draw("Thing", p, {});
  // The different steps tell the outcomes apart: 10 means the second function replaced the first,
  // 1 that the first stayed, 11 that both ran.
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(r.Names(), std::vector<std::string>{"Thing"});
  EXPECT_EQ(r.Find("Other"), nullptr);
  r.Draw("Other", p, {});
  // Neither function registered for Thing draws, so these triangles can come from the placeholder
  // alone.
  EXPECT_GT(list.TriangleCount(), 0u);
}

}  // namespace
}  // namespace eng
