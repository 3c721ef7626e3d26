// Not a test: draws every art piece on a grid, plus a mock sumo match, into PNGs to look at.
//   art_gallery [grid.png] [scene.png]
#include "Registration.h"
#include "engine/engine.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace eng;

namespace {

// One grid cell: a piece's parameters and how to place it. The name of the piece is the key of the
// map that holds it, while the label is only the caption.
struct Showcase {
  std::string label;
  ArtParams params;
  float pxPerUnit;  // world pieces are small in units, HUD pieces are in canvas units
  float rotation = 0;
  // Grid lays water and ripples under the piece first.
  bool onWater = false;
};

// How each piece is shown; a piece missing here still shows once with default parameters.
std::map<std::string, std::vector<Showcase>> Showcases() {
  // Starts from default parameters with only the size set; each case below then changes what it
  // wants to show.
  auto P = [](Vec2 size) {
    ArtParams p;
    p.size = size;
    return p;
  };
  std::map<std::string, std::vector<Showcase>> m;
  {
    ArtParams a = P({4.2f, 4.2f});
    m["Sumo.Arena"] = {{"SumoArena", a, 56, 0, true}};
    ArtParams w = P({5.2f, 4.6f});
    w.time = 1.3f;
    m["Sumo.Water"] = {{"Water time 1.3", w, 56}};
  }
  // One cell per variant; the last is also turned by 0.4 radians, to show the block at an angle.
  for (int v = 0; v < 3; ++v) {
    ArtParams a = P({1, 1});
    a.variant = v;
    m["Sumo.IceBlock"].push_back({"IceBlock variant " + std::to_string(v), a, 150, v == 2 ? 0.4f : 0.0f, true});
  }
  {
    // One parameter set is changed step by step. push_back stores a copy, so later changes leave
    // earlier cells alone, but whatever isn't reset carries over: the green wrestler keeps the
    // move clip set for the blue one.
    ArtParams a = P({1, 1});
    a.tint = SeatColors::Red();
    a.clip = "PlayerStopAnimation";
    m["Sumo.Wrestler"].push_back({"Wrestler idle", a, 170, 0, false});
    a.tint = SeatColors::Blue();
    a.clip = "PlayerMoveAnimation";
    a.clipTime = 0.05f;
    m["Sumo.Wrestler"].push_back({"Wrestler move 0.05", a, 170, 0, false});
    a.tint = SeatColors::Green();
    a.clipTime = 0.26f;
    m["Sumo.Wrestler"].push_back({"Wrestler move 0.26, turned", a, 170, -1.2f, false});
    a.tint = SeatColors::Yellow();
    a.clip = "PlayerStopAnimation";
    a.clipTime = 0.5f;
    m["Sumo.Wrestler"].push_back({"Wrestler idle (yellow)", a, 170, 3.14159f, false});
  }
  // Three moments of a one-shot effect. They stay below 1.0, where the splash has ended and would
  // leave an empty cell.
  for (float t : {0.12f, 0.4f, 0.75f}) {
    ArtParams a = P({1.6f, 1.6f});
    a.clipTime = t;
    char buf[64];
    std::snprintf(buf, sizeof buf, "WaterSplash %.2f", t);
    m["Sumo.WaterSplash"].push_back({buf, a, 110, 0, true});
  }
  for (float t : {0.15f, 0.5f}) {
    ArtParams a = P({1.4f, 1.4f});
    a.clipTime = t;
    char buf[64];
    std::snprintf(buf, sizeof buf, "IceShards %.2f", t);
    m["Sumo.IceShards"].push_back({buf, a, 120, 0, true});
  }
  {
    ArtParams a = P({280, 240});
    a.time = 2.0f;
    m["Tour.Confetti"] = {{"Confetti", a, 1}};
    m["Ui.Panel"] = {{"Panel", P({260, 200}), 1}};
    // Shared by the three button cells; variant, text and tint are all replaced for each, while
    // the size stays.
    ArtParams b = P({250, 96});
    b.text = "PLAY";
    b.tint = SeatColors::Green();
    m["Ui.Button"].push_back({"Button", b, 1});
    b.variant = 1;
    b.text = "PRESSED";
    b.tint = SeatColors::Blue();
    m["Ui.Button"].push_back({"Button pressed", b, 1});
    b.variant = 2;
    b.text = "FOCUSED";
    b.tint = Palette::Orange();
    m["Ui.Button"].push_back({"Button focused", b, 1});
    ArtParams r = P({290, 84});
    r.text = "ROUND 2";
    r.tint = SeatColors::Blue();
    m["Ui.Banner"] = {{"Banner", r, 1}};
    ArtParams w = P({290, 84});
    w.text = "RED WINS!";
    w.tint = SeatColors::Red();
    w.time = 0.4f;
    // At 0.82 pixels per unit the 290-unit width comes to about 238 pixels, inside the 300-pixel
    // cell.
    m["Game.WinBanner"] = {{"WinBanner", w, 0.82f}};
    ArtParams d = P({290, 84});
    d.text = "DRAW";
    m["Game.DrawBanner"] = {{"DrawBanner", d, 1}};
  }
  // The first element spells out std::pair so that the type of the list can be deduced; the bare
  // braces after it convert to the same type.
  for (auto [v, t] : {std::pair{3.0f, 0.5f}, {2.0f, 0.16f}, {1.0f, 1.0f}, {0.0f, 0.45f}}) {
    ArtParams a = P({210, 210});
    a.value = v;
    a.clipTime = t;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Countdown %g at %.2f", v, t);
    m["Game.Countdown"].push_back({buf, a, 1});
  }
  for (int seat = 0; seat < 4; ++seat) {
    ArtParams a = P({170, 170});
    a.tint = SeatColors::Of(seat);
    a.variant = seat == 1 ? 1 : 0;
    m["Ui.SeatButton"].push_back({seat == 1 ? "SeatButton pressed" : "SeatButton", a, 1});
  }
  {
    ArtParams a = P({200, 200});
    a.tint = SeatColors::Blue();
    // About 54 units from the centre, so well within a base 200 units wide.
    a.knob = {45, 30};
    m["Ui.Joystick"].push_back({"Joystick", a, 1});
    a.tint = SeatColors::Yellow();
    // About 204 units from the centre, beyond the rim, so the piece has to hold the knob back.
    a.knob = {-200, -40};
    m["Ui.Joystick"].push_back({"Joystick, knob clamped", a, 1});
    m["Game.IconHome"] = {{"IconHome", P({150, 150}), 1}};
    m["Game.IconRestart"] = {{"IconRestart", P({150, 150}), 1}};
    m["Tour.Crown"] = {{"Crown", P({190, 160}), 1}};
    m["Tour.Star"] = {{"Star", P({170, 170}), 1}};
  }
  return m;
}

const Color kBackdrop = Color::Rgb(0x3E3A5C);

void DrawLabel(Painter& p, const std::string& text, Vec2 at) {
  TextStyle s;
  s.color = Palette::White();
  s.outline = Palette::Outline();
  s.outlinePx = 3;
  p.Text(text, at, 20, s, 300);
}

// Renders the list and writes it out. Present has to come first, as SavePng saves what the target
// holds. A failed write is reported on stderr and returned, which ends in a non-zero exit code.
bool Save(RenderTarget& target, const DrawList& list, Color clear, const std::string& path) {
  target.Present(list, clear);
  std::string err;
  if (!target.SavePng(path, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return false;
  }
  std::printf("wrote %s (%zu triangles, %zu texts)\n", path.c_str(), list.TriangleCount(), list.TextCount());
  return true;
}

// Walks the registry rather than the showcase table, so a newly registered piece turns up without
// any change here, and a table entry whose name isn't registered is passed over.
bool Grid(const std::string& path) {
  auto shows = Showcases();
  std::vector<std::pair<std::string, Showcase>> cells;
  for (const std::string& name : ArtRegistry::Get().Names()) {
    auto it = shows.find(name);
    if (it == shows.end()) {
      cells.push_back({name, {name + " (defaults)", ArtParams{}, 100}});
      continue;
    }
    for (const Showcase& s : it->second) cells.push_back({name, s});
  }
  const int cols = 7, cw = 300, ch = 300;
  // Rounds up so that a partly filled last row still gets its height: 15 cells give 21 / 7 = 3
  // rows, 14 give 20 / 7 = 2.
  const int rows = int(cells.size() + cols - 1) / cols;
  const int W = cols * cw, H = rows * ch;
  auto target = MakeOffscreenTarget(W, H);
  if (!target) return false;
  DrawList list;
  // Pixel space, y down, for laying out cells.
  Painter p(list, Affine2::Identity());
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& [name, show] = cells[i];
    // Integer division picks the row and the remainder the column: cell 9 is in column 2 of row 1,
    // so its corner is at (600, 300).
    float x = float(int(i) % cols * cw), y = float(int(i) / cols * ch);
    // The piece sits a little above the middle of the cell, at 138 of 300 pixels, which leaves
    // room for the label near the bottom edge.
    Vec2 c{x + cw * 0.5f, y + ch * 0.46f};
    p.RoundedRect({x + cw * 0.5f, y + ch * 0.5f}, {cw - 12.0f, ch - 12.0f}, 18, Color::Rgb(0x4B476E));
    if (show.onWater) {
      ArtParams w;
      // Turns pixels into water units at 56 pixels each: 276 pixels are about 4.93 units wide, 240
      // about 4.29 high. The divisor must match the scale pushed below, or the water no longer
      // fits its card.
      w.size = {(cw - 24.0f) / 56.0f, (ch - 60.0f) / 56.0f};
      // Gives each cell its own moment of the water animation.
      w.time = float(i) * 0.7f;
      // The negative y scale flips the axis, as the water too is drawn y up in this y-down layout.
      p.Push(Affine2::Translate(c) * Affine2::Scale(56, -56));
      ArtRegistry::Get().Draw("Sumo.Water", p, w);
      ArtRegistry::Get().Draw("Sumo.Ripples", p, w);
      p.Pop();
    }
    // Pieces are drawn y up, as the game draws them.
    p.Push(Affine2::Translate(c) * Affine2::Scale(show.pxPerUnit, -show.pxPerUnit) * Affine2::Rotate(show.rotation));
    // The water is already in the list, so the piece lands on top of it.
    ArtRegistry::Get().Draw(name, p, show.params);
    p.Pop();
    // Drawn after the Pop, in plain pixel space, so that the caption is neither scaled, flipped
    // nor turned with the piece.
    DrawLabel(p, show.label, {x + cw * 0.5f, y + ch - 26.0f});
  }
  return Save(*target, list, kBackdrop, path);
}

// A frame as the game might draw it: arena on water, wrestlers, ice, seat controls and banners.
bool Scene(const std::string& path) {
  const int W = 1280, H = 720;
  auto target = MakeOffscreenTarget(W, H);
  if (!target) return false;
  DrawList list;
  const ArtRegistry& art = ArtRegistry::Get();
  // This painter and the HUD painter further down append to the same list. Later shapes cover
  // earlier ones, so the order of the calls is the layering: water, arena, wrestlers, ice, splash,
  // then the interface.
  Painter world(list, Affine2::WorldView({0, 0}, 19.2f, float(W), float(H)));
  ArtParams water;
  water.size = {19.4f, 11.0f};
  water.time = 2.2f;
  art.Draw("Sumo.Water", world, water);
  art.Draw("Sumo.Ripples", world, water);
  ArtParams arena;
  arena.size = {8.6f, 8.6f};
  art.Draw("Sumo.Arena", world, arena);
  // A posed wrestler: position in world units, facing in radians, seat for the colour, and t as
  // the time within whichever clip `moving` selects.
  struct Body {
    Vec2 at;
    float facing;
    int seat;
    bool moving;
    float t;
  };
  const Body bodies[4] = {{{-2.2f, -1.3f}, -0.9f, 0, true, 0.1f},
                          {{2.0f, 1.5f}, 2.3f, 1, true, 0.3f},
                          {{-1.7f, 2.0f}, -2.6f, 2, false, 0.7f},
                          {{2.4f, -1.6f}, 0.8f, 3, true, 0.45f}};
  for (const Body& b : bodies) {
    ArtParams w;
    w.tint = SeatColors::Of(b.seat);
    w.clip = b.moving ? "PlayerMoveAnimation" : "PlayerStopAnimation";
    w.clipTime = b.t;
    // Rotation applies first, so each wrestler turns about its own centre and is then moved into
    // place. Swapping the two would swing it around the world's origin.
    world.Push(Affine2::Translate(b.at) * Affine2::Rotate(b.facing));
    art.Draw("Sumo.Wrestler", world, w);
    world.Pop();
  }
  ArtParams ice;
  ice.variant = 1;
  world.Push(Affine2::Translate(6.6f, 2.3f) * Affine2::Rotate(0.3f));
  art.Draw("Sumo.IceBlock", world, ice);
  world.Pop();
  ice.variant = 0;
  world.Push(Affine2::Translate(-6.9f, -2.0f) * Affine2::Rotate(-0.5f));
  art.Draw("Sumo.IceBlock", world, ice);
  world.Pop();
  ArtParams splash;
  splash.size = {1.5f, 1.5f};
  splash.clipTime = 0.3f;
  world.Push(Affine2::Translate(5.9f, -2.6f));
  art.Draw("Sumo.WaterSplash", world, splash);
  world.Pop();

  // Canvas units from here on, with the origin at the centre of the screen, as the mirrored corner
  // positions below rely on.
  Painter hud(list, Affine2::CanvasView(float(W), float(H)));
  struct Corner {
    Vec2 at;
    int seat;
    bool top;
  };
  // Red bottom-left, Blue top-right, Green top-left, Yellow bottom-right; top seats face across.
  const Corner corners[4] = {
      {{-820, -400}, 0, false}, {{820, 400}, 1, true}, {{-820, 400}, 2, true}, {{820, -400}, 3, false}};
  const char* names[4] = {"RED  3", "BLUE  1", "GREEN  0", "YELLOW  2"};
  for (const Corner& c : corners) {
    // The direction towards the middle of the screen: +1 for the left corners, -1 for the right
    // ones.
    float side = c.at.x < 0 ? 1.0f : -1.0f;
    hud.Push(Affine2::Translate(c.at) * Affine2::Rotate(c.top ? 3.14159f : 0));
    // The half turn of a top seat reverses its local x, so the sign flips back. Blue at x = 820
    // has side -1 and s = +1; its joystick at local +190 ends up at screen x 630, nearer the
    // middle.
    float s = c.top ? -side : side;  // local +x towards the middle of the screen
    ArtParams btn;
    btn.size = {150, 150};
    btn.tint = SeatColors::Of(c.seat);
    btn.variant = c.seat == 3 ? 1 : 0;
    art.Draw("Ui.SeatButton", hud, btn);
    ArtParams joy;
    joy.size = {170, 170};
    joy.tint = SeatColors::Of(c.seat);
    // Only the red seat pushes its stick; the others show the knob at rest.
    joy.knob = c.seat == 0 ? Vec2{30, 20} : Vec2{};
    // Nested in the corner's transform, so the joystick is offset and turned along with its seat.
    // It needs its own Pop before the name is drawn.
    hud.Push(Affine2::Translate(s * 190, 10));
    art.Draw("Ui.Joystick", hud, joy);
    hud.Pop();
    TextStyle ts;
    ts.color = SeatColors::Of(c.seat);
    ts.outline = Palette::Outline();
    ts.outlinePx = 6;
    // Flips together with the offset of the name, so left and right corners mirror each other.
    ts.align = s > 0 ? -1 : 1;
    hud.Text(names[c.seat], {s * 300, 40}, 46, ts);
    hud.Pop();
  }
  ArtParams cd;
  cd.size = {260, 260};
  cd.value = 2;
  cd.clipTime = 0.5f;
  art.Draw("Game.Countdown", hud, cd);
  ArtParams conf;
  conf.size = {1920, 1080};
  conf.time = 1.7f;
  // Drawn last, to fall over everything else.
  art.Draw("Tour.Confetti", hud, conf);
  return Save(*target, list, Palette::WaterDeep(), path);
}

}  // namespace

// Registration has to succeed first, since both pictures look their pieces up in the registry. The
// scene is drawn only if the grid was saved, and the exit code is 0 only when both were.
int main(int argc, char** argv) {
  if (!RegisterAllTypes()) return 1;
  std::string grid = argc > 1 ? argv[1] : "art_gallery.png";
  std::string scene = argc > 2 ? argv[2] : "art_scene.png";
  return Grid(grid) && Scene(scene) ? 0 : 1;
}
