// The color dash pieces: the tile floor and its frame, the walkers, colour and rocket boxes,
// rockets, dizzy stars, pop-ups, sparks, the seat badges and the menu card.
#include "ColorDashArt.h"

#include "engine/render/LeanShapes.h"

#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace Colors {
// Also the mark of an unpainted tile: TileFace and Tile compare the coat with exactly this colour.
constexpr Color Neutral() { return Color::Rgb(0xF4F1FA); }
constexpr Color Grout() { return Color::Rgb(0x6B5E8C); }
constexpr Color Frame() { return Color::Rgb(0x4A3F6B); }
constexpr Color Wood() { return Color::Rgb(0xC98A4B); }
constexpr Color Metal() { return Color::Rgb(0xB9C3D3); }
}  // namespace Colors

// The base outline width. Pieces multiply it by fixed factors and not by their own size, so a
// larger piece keeps the same line.
constexpr float kLine = 0.05f;

// Draws one tile about the origin without ending a layer, so both Tile and the menu card can use
// it. a.value is the moment of the last coat on the clock of a.time; at zero or below, the 10 puts
// the tile well past its pop.
void TileFace(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color c = TintOr(a, Colors::Neutral());
  // A fresh coat pops up a little and settles.
  float since = a.value > 0 ? a.time - a.value : 10;
  // Half a sine wave, so the size starts and ends at 1 without a jump. At its peak, 0.175 s in,
  // the tile measures 0.9 * 1.16 = 1.044 of its cell and briefly overlaps its neighbours.
  float pop = since < 0.35f ? 1 + 0.16f * std::sin(Clamp01(since / 0.35f) * kPi) : 1;
  Vec2 in = s * (0.9f * pop);
  float r = s.x * 0.14f;
  // The dark slab sits lower than the face drawn over it, which leaves a rim of 0.07 of the height
  // along the bottom when the tile is at rest.
  p.RoundedRect({0, -s.y * 0.04f}, in, r, c.Darker(0.28f));
  p.RoundedRect({0, s.y * 0.01f}, in - Vec2{0, s.y * 0.04f}, r, c);
  p.RoundedRect({-s.x * 0.12f, s.y * 0.22f}, {in.x * 0.5f, s.y * 0.08f}, s.y * 0.04f,
                Palette::White().WithAlpha(c == Colors::Neutral() ? 160 : 90));
  // The painter's shape in a light tint of the coat, so the count can be read without the colours.
  eng::SeatShapes::DrawFor(p, c, {0, s.y * 0.01f}, s.x * 0.2f, c.Lighter(0.5f));
  // The white flash ends at the same 0.35 s as the pop, having faded evenly from 0.6 to nothing.
  if (since < 0.35f) p.RoundedRect({0, 0}, in, r, Palette::White().Faded(0.6f * (1 - since / 0.35f)));
}

// A floor tile. Each coat is a layer of its own, numbered by the painter's parts (one with nothing
// drawn makes no layer): to a window a repainted tile is a fresh layer, which settles into the
// bottom texture as soon as any new one does, where the same layer changing again and again waits
// longer each time.
void Tile(Painter& p, const ArtParams& a) {
  const Color c = TintOr(a, Colors::Neutral());
  // A neutral tile skips no layers, seat 0 skips 2 and seat 3 skips 5, so two coats never share a
  // layer number. The 2 also keeps a painted colour that gives -1 apart from neutral.
  const int coat = c == Colors::Neutral() ? 0 : eng::SeatShapes::SeatOfColor(c) + 2;
  for (int k = 0; k < coat; ++k) p.EndLayer();
  TileFace(p, a);
  p.EndLayer();
}

void Floor(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  p.RoundedRectShadow({0, 0}, s + Vec2{0.5f, 0.5f}, 0.5f, p.ScreenDir({0.3f, -1}) * 0.25f, 0.4f);
  p.OutlinedRoundedRect({0, 0}, s + Vec2{0.5f, 0.5f}, 0.45f, Colors::Frame(), kLine * 1.5f);
  p.RoundedRect({0, 0}, s + Vec2{0.16f, 0.16f}, 0.2f, Colors::Grout());
  // Studs along the frame.
  for (int k = 0; k < 2; ++k)
    for (float x = -s.x * 0.5f + 0.5f; x < s.x * 0.5f; x += 1.0f) {
      // The frame reaches 0.25 beyond the floor and the grout 0.08. A stud of radius 0.05 centred
      // at 0.13 therefore starts where the grout ends and stays on the frame.
      float y = (k == 0 ? -1 : 1) * (s.y * 0.5f + 0.13f);
      p.Circle({x, y}, 0.05f, Colors::Frame().Lighter(0.3f));
    }
}

// Nothing here reads a.time, so the picture has no motion of its own.
void Backdrop(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  p.GradientRect({0, 0}, s, Color::Rgb(0x8D6FD1), Color::Rgb(0x5A3F9E));
  // The splashes are a layer of their own over the bare gradient: a window keeps them in a texture,
  // so each time a tile settles and the bottom texture is drawn again around it, they are copied in
  // instead of drawn.
  p.EndLayer();
  // Paint splashes in the four seat colours around the floor.
  for (int i = 0; i < 26; ++i) {
    Vec2 c{Range(i, 1, -0.5f, 0.5f) * s.x, Range(i, 2, -0.5f, 0.5f) * s.y};
    // A splash too near the middle moves out on its own side, clear of the floor. The range needs
    // a backdrop wider than 13.6 units, twice the 6.8.
    if (std::fabs(c.x) < 6.6f) c.x = (c.x < 0 ? -1 : 1) * Range(i, 3, 6.8f, s.x * 0.5f);
    Color col = SeatColors::Of(i % 4).WithAlpha(70);
    float r = Range(i, 4, 0.2f, 0.6f);
    // Faint and soft-edged: curves to half a pixel do, and the bottom texture is redrawn often.
    lean::Disc(p, c, r, col);
    for (int k = 0; k < 4; ++k) {
      // Stepping by 7 for each splash keeps the droplets' indices apart: splash 0 uses 0 to 3 and
      // splash 1 uses 7 to 10.
      float ang = Range(i * 7 + k, 5, 0, 2 * kPi);
      lean::Disc(p, c + Vec2{std::cos(ang), std::sin(ang)} * (r * 1.5f), r * 0.25f, col);
    }
  }
}

// The body shared by both kinds of box. `bob` moves the box but not its shadow, which makes it
// seem to hover; callers must add the same bob to whatever they draw on top.
void Box(Painter& p, Vec2 s, Color body, Color band, float bob) {
  Vec2 c{0, bob};
  lean::RoundedRectShadow(p, {0, -s.y * 0.06f}, s, s.x * 0.15f, p.ScreenDir({0.3f, -1}) * (s.x * 0.08f), s.x * 0.12f);
  lean::OutlinedRoundedRect(p, c, s, s.x * 0.15f, body, kLine);
  lean::RoundedRect(p, c + Vec2{0, s.y * 0.3f}, {s.x * 0.8f, s.y * 0.12f}, s.y * 0.05f, Palette::White().WithAlpha(70));
  // Each ribbon stops one line width short of the box's edges, so it does not cover the outline.
  p.Rect(c, {s.x * 0.18f, s.y - kLine * 2}, band);
  p.Rect(c, {s.x - kLine * 2, s.y * 0.18f}, band);
}

void ColorBox(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float bob = std::sin(a.time * 4) * s.y * 0.05f;
  // A rainbow gift box: four seat-coloured quarters under a gold ribbon.
  Box(p, s, Palette::White(), Palette::Gold(), bob);
  // Quarters are 0.3 wide and centred at 0.24, so they begin at 0.09 from the middle, just where
  // the ribbon of width 0.18 ends.
  for (int q = 0; q < 4; ++q) {
    // The low bit of q picks the side and the high bit the row: q = 2 is left and up.
    Vec2 d{(q % 2 ? 1.f : -1.f) * s.x * 0.24f, (q / 2 ? 1.f : -1.f) * s.y * 0.24f + bob};
    lean::RoundedRect(p, d, s * 0.3f, s.x * 0.06f, SeatColors::Of(q));
  }
  p.OutlinedStar({0, bob + s.y * 0.02f}, s.x * 0.22f, s.x * 0.1f, 5, Palette::Gold(), kLine * 0.8f, Palette::Outline(),
                 a.time);
  // Runs from 0 to 1, so the ring fades out fully between pulses.
  float glow = 0.5f + 0.5f * std::sin(a.time * 6);
  lean::Band(p, {0, bob}, s.x * 0.62f, s.x * 0.68f, Palette::Gold().Faded(0.5f * glow));
}

// A rocket with its nose along +x. `len` is a scale more than an exact length: without a flame the
// shape runs from -0.55 to 0.56 of it. Fins and flame come before the body, which hides their
// roots.
void RocketShape(Painter& p, Vec2 c, float len, float flame) {
  float w = len * 0.36f;
  const Vec2 fins[3] = {c + Vec2{-len * 0.35f, 0}, c + Vec2{-len * 0.55f, w * 0.9f}, c + Vec2{-len * 0.55f, -w * 0.9f}};
  p.OutlinedPolygon(fins, SeatColors::Red(), kLine * 0.7f);
  if (flame > 0) {
    // The tip grows with the flame: at 1 it lies 0.95 of the length behind the centre, while the
    // inner gold flame below reaches 0.75 and so stays within the orange one.
    const Vec2 f[3] = {c + Vec2{-len * 0.45f, w * 0.3f}, c + Vec2{-len * (0.6f + 0.35f * flame), 0},
                       c + Vec2{-len * 0.45f, -w * 0.3f}};
    p.Polygon(f, Palette::Orange());
    const Vec2 g[3] = {c + Vec2{-len * 0.45f, w * 0.15f}, c + Vec2{-len * (0.55f + 0.2f * flame), 0},
                       c + Vec2{-len * 0.45f, -w * 0.15f}};
    p.Polygon(g, Palette::Gold());
  }
  lean::OutlinedDisc(p, c, {len * 0.48f, w * 0.5f}, Palette::White(), kLine * 0.7f);
  const Vec2 nose[3] = {c + Vec2{len * 0.3f, w * 0.42f}, c + Vec2{len * 0.56f, 0}, c + Vec2{len * 0.3f, -w * 0.42f}};
  p.Polygon(nose, SeatColors::Red());
  lean::OutlinedDisc(p, c + Vec2{len * 0.05f, 0}, {w * 0.2f, w * 0.2f}, Palette::WaterLight(), kLine * 0.5f);
}

void RocketBox(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  // The offset of 1 radian keeps this box out of step with a colour box drawn at the same time.
  float bob = std::sin(a.time * 4 + 1) * s.y * 0.05f;
  Box(p, s, Colors::Wood(), Colors::Wood().Darker(0.3f), bob);
  // The rotation applies first and the bob second, so the rocket rises straight up with the lid
  // and not along its own tilted axis.
  p.Push(Affine2::Translate(0, bob) * Affine2::Rotate(kPi * 0.25f));
  // A flame of 0 leaves the exhaust out, since this rocket is just a picture on the lid.
  RocketShape(p, {0, 0}, s.x * 0.7f, 0);
  p.Pop();
  // Hazard stripes on the lid corners.
  for (int k = 0; k < 2; ++k) {
    float sx = k ? 1.f : -1.f;
    lean::Circle(p, {sx * s.x * 0.36f, s.y * 0.36f + bob}, s.x * 0.06f, Palette::Gold());
  }
}

void Rocket(Painter& p, const ArtParams& a) {
  float len = std::fabs(a.size.x);
  // Flickers between 0.2 and 1. It never reaches 0, so RocketShape draws the flame in every frame.
  float flame = 0.6f + 0.4f * std::sin(a.time * 40);
  // A little smoke trail behind.
  for (int k = 1; k <= 3; ++k)
    lean::Disc(p, {-len * (0.55f + 0.3f * float(k)), std::sin(a.time * 20 + float(k)) * len * 0.05f},
               len * (0.1f + 0.03f * float(k)), Palette::White().Faded(0.5f - 0.12f * float(k)));
  RocketShape(p, {0, 0}, len, flame);
}

// Three stars circle a third of a turn apart on a flattened ellipse, 0.8 of R wide and 0.35 high,
// which reads as a ring seen at a slant.
void Dizzy(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  float t = a.time * 4;
  for (int k = 0; k < 3; ++k) {
    float ang = t + float(k) * 2 * kPi / 3;
    Vec2 c{std::cos(ang) * R * 0.8f, std::sin(ang) * R * 0.35f + R * 0.25f};
    // The negative angle turns each star against its own orbit.
    p.OutlinedStar(c, R * 0.28f, R * 0.12f, 5, Palette::Gold(), kLine * 0.6f, Palette::Outline(), -ang);
  }
}

// A number that pops in, rises and fades within one second of clip time. After that u stays at 1,
// where the text is fully faded.
void Popup(Painter& p, const ArtParams& a) {
  float u = Clamp01(a.clipTime / 1.0f);
  // The growth takes the first quarter of a second and overshoots a little before it settles at
  // full size.
  float size = std::fabs(a.size.y) * (0.6f + 0.4f * EaseOutBack(Clamp01(u * 4)));
  // Uses the full height and not the growing `size`, so the pop does not disturb the climb.
  float rise = std::fabs(a.size.y) * 1.2f * EaseOutCubic(u);
  // The sign is read from the text itself, so a loss must start with a plain '-' to turn red. The
  // empty check has to come before the first character is read.
  bool minus = !a.text.empty() && a.text[0] == '-';
  Color fill = minus ? Color::Rgb(0xFF5A5A) : Palette::Gold();
  TextStyle st;
  // Solid until 0.6 s, then gone by 1 s. The outline takes the same fade, or it would outlast the
  // fill.
  st.color = fill.Faded(1 - SmoothStep(0.6f, 1, u));
  st.outline = Palette::Outline().Faded(1 - SmoothStep(0.6f, 1, u));
  st.outlinePx = size * 0.12f;
  // A burst of sparkles behind the number as it appears.
  float burst = 1 - Clamp01(u * 2.5f);
  for (int k = 0; k < 5; ++k) {
    float ang = float(k) * 2 * kPi / 5 + 0.4f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    // While burst falls from 1 to 0 over the first 0.4 s, the sparkles move out from 0.5 to 1.1
    // times the text size and shrink.
    p.Star(Vec2{0, rise} + d * (size * (0.5f + 0.6f * (1 - burst))), size * 0.16f * (0.3f + burst), size * 0.06f, 4,
           fill.Faded(0.3f + 0.7f * burst));
  }
  p.Text(a.text, {0, rise}, size, st);
}

void Spark(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  float u = Clamp01(a.clipTime / 0.45f);
  // Past 0.45 s nothing is drawn, so an object that outlives its effect shows nothing.
  if (u >= 1) return;
  float fade = 1 - u;
  p.Ring({0, 0}, R * u * 0.9f, R * u, Palette::White().Faded(fade));
  for (int k = 0; k < 8; ++k) {
    float ang = float(k) * kPi / 4 + 0.3f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    // Eight stars over four colours put each seat colour on two opposite sides: k = 1 and k = 5
    // are half a turn apart.
    p.Star(d * (R * (0.3f + 0.7f * u)), R * 0.18f * fade, R * 0.07f * fade, 4, SeatColors::Of(k % 4).Lighter(0.2f));
  }
}

// Layers go from back to front: orange fire, gold core, white star, then smoke puffs. All of them
// fade over half a second.
void Blast(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  float u = Clamp01(a.clipTime / 0.5f);
  if (u >= 1) return;
  float fade = 1 - u;
  // The ease makes the fire spread fast and then slow down. It ends at exactly R, while the gold
  // core below stops at 0.7 of R.
  lean::Circle(p, {0, 0}, R * (0.4f + 0.6f * EaseOutCubic(u)), Palette::Orange().Faded(0.8f * fade));
  lean::Circle(p, {0, 0}, R * (0.25f + 0.45f * EaseOutCubic(u)), Palette::Gold().Faded(fade));
  p.Star({0, 0}, R * 0.7f * fade, R * 0.3f * fade, 7, Palette::White().Faded(fade), u * 2);
  for (int k = 0; k < 6; ++k) {
    float ang = float(k) * kPi / 3;
    // A puff's centre reaches R just as its radius reaches 0, so the smoke stays within the
    // piece's size.
    lean::Circle(p, Vec2{std::cos(ang), std::sin(ang)} * (R * (0.5f + 0.5f * u)), R * 0.12f * fade,
             Palette::GreyDark().Faded(fade));
  }
}

// ScoreBadge draws the plate and calls back with the icon's centre, the plate's height and the
// seat colour; the drop scales with that height.
void Badge(Painter& p, const ArtParams& a) {
  ScoreBadge(p, a, [](Painter& q, Vec2 d, float h, Color c) {
    // A paint drop.
    q.OutlinedCircle(d + Vec2{0, -h * 0.06f}, h * 0.24f, Palette::White(), 3);
    // The tip is drawn after the outlined circle and covers its outline where the two join, so
    // they read as one drop.
    const Vec2 tip[3] = {d + Vec2{-h * 0.2f, 0}, d + Vec2{0, h * 0.34f}, d + Vec2{h * 0.2f, 0}};
    q.Polygon(tip, Palette::White());
    q.Circle(d + Vec2{0, -h * 0.06f}, h * 0.14f, c);
  });
}

// A small scene of the game, built from the same drawing functions as the real pieces. Each one
// draws about the origin, so it is placed with Push and must be closed with Pop before the next.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0x8D6FD1), Color::Rgb(0x5A3F9E));
  const int cols = 8, rows = 5;
  // The smaller fit keeps the cells square and leaves at least 10 units on each side. A card of
  // 340 by 180 gives min(40, 32) = 32, a board of 256 by 160.
  float cell = std::min((w.x - 20) / cols, (w.y - 20) / rows);
  Vec2 origin{-cell * cols * 0.5f, -cell * rows * 0.5f};
  p.RoundedRect({0, 0}, {cell * cols + 8, cell * rows + 8}, 8, Colors::Grout());
  // The paths swing at most 2.8 cells sideways and 1.4 up or down. With a walker 1.2 cells across,
  // that stays on a board reaching 4 by 2.5 cells from its centre.
  Vec2 walkers[2] = {{std::sin(t * 0.9f) * cell * 2.8f, std::sin(t * 1.7f) * cell * 1.4f},
                     {std::cos(t * 0.8f) * cell * 2.8f, -std::cos(t * 1.3f) * cell * 1.4f}};
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      Vec2 c = origin + Vec2{(float(i) + 0.5f) * cell, (float(j) + 0.5f) * cell};
      int id = j * cols + i;
      // Hashed from the cell's number and not from the time, so the pattern holds still. An h of
      // 0.5 gives green, 0.6 the greyish tint, and 0.8 leaves the tint at its default.
      float h = Hash(id, 3);
      ArtParams tile;
      tile.size = {cell, cell};
      tile.time = t;
      if (h < 0.3f) tile.tint = SeatColors::Red();
      else if (h < 0.55f) tile.tint = SeatColors::Green();
      else if (h < 0.65f) tile.tint = Color::Rgb(0xC9C2DA);
      p.Push(Affine2::Translate(c));
      // TileFace and not Tile, whose EndLayer calls would split the card into a layer or more for
      // each of its 40 tiles.
      TileFace(p, tile);
      p.Pop();
    }
  ArtParams box;
  box.size = {cell * 0.9f, cell * 0.9f};
  box.time = t;
  // The half cells centre the box on a tile: column 6, row 3, counted from 0 at the bottom left.
  p.Push(Affine2::Translate(origin + Vec2{cell * 6.5f, cell * 3.5f}));
  ColorBox(p, box);
  p.Pop();
  for (int k = 0; k < 2; ++k) {
    ArtParams wk;
    wk.size = {cell * 1.2f, cell * 1.2f};
    wk.tint = k ? SeatColors::Green() : SeatColors::Red();
    // This exact clip name turns on the stride in ColorWalker, and the clip time below drives it.
    wk.clip = "PlayerMoveAnimation";
    wk.clipTime = t;
    wk.time = t;
    // The facing is fixed for each walker and does not follow its path.
    p.Push(Affine2::Translate(walkers[k]) * Affine2::Rotate(k ? 2.0f : -1.0f));
    ColorWalker(p, wk);
    p.Pop();
  }
}

}  // namespace

// A walker seen from above, facing +y, with proportions taken from the width alone. Two inputs
// change the pose: the walking clip moves the limbs, and variant 1 makes it stunned, with a sway
// and crossed eyes.
void ColorWalker(Painter& p, const ArtParams& a) {
  float S = std::fabs(a.size.x);
  Color seat = TintOr(a, SeatColors::Red());
  bool walking = a.clip == "PlayerMoveAnimation";
  bool stunned = a.variant == 1;
  // Swings between -1 and 1; at 0 both feet and both hands rest level.
  float phase = walking ? std::sin(a.clipTime * 14) : 0;
  float wobble = stunned ? std::sin(a.time * 9) * 0.25f : 0;
  lean::CircleShadow(p, {0, 0}, S * 0.34f, p.ScreenDir({0.3f, -1}) * (S * 0.08f), S * 0.1f);
  // Feet stride under the body.
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    // The side's sign sends the feet opposite ways: at phase 1 the right foot is 0.16 of S ahead
    // and the left as far behind. The hands below use the opposite sign.
    Vec2 f{side * S * 0.14f, side * phase * S * 0.16f};
    lean::OutlinedDisc(p, f, {S * 0.08f, S * 0.12f}, Palette::Outline().Lighter(0.25f), kLine * 0.5f);
  }
  // Pushed after the shadow and feet, so a stunned walker sways from the arms up while its feet
  // stay planted.
  p.Push(Affine2::Rotate(wobble));
  // Arms swing against the feet.
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    Vec2 h{side * S * 0.3f, -side * phase * S * 0.12f + S * 0.02f};
    lean::OutlinedDisc(p, h, {S * 0.075f, S * 0.075f}, Palette::Skin(), kLine * 0.6f);
  }
  lean::OutlinedDisc(p, {0, -S * 0.02f}, {S * 0.27f, S * 0.2f}, seat, kLine * 0.8f);
  lean::Disc(p, {-S * 0.06f, S * 0.04f}, {S * 0.12f, S * 0.06f}, Palette::White().WithAlpha(70));
  // The head, a little ahead of the body, with a cap in the seat colour.
  Vec2 head{0, S * 0.1f};
  lean::OutlinedDisc(p, head, {S * 0.17f, S * 0.17f}, Palette::Skin(), kLine * 0.8f);
  // The half circle from pi to 2 pi is the back of the head, which leaves the face at +y free. Its
  // radius is cut by half the outline's width, so the cap stays inside the line.
  p.Pie(head, S * 0.17f - kLine * 0.4f, kPi * 1.0f, kPi * 2.0f, seat.Darker(0.15f));
  lean::RoundedRect(p, head + Vec2{0, -S * 0.16f}, {S * 0.2f, S * 0.07f}, S * 0.03f, seat.Darker(0.3f));
  Vec2 eyeL = head + Vec2{-S * 0.065f, S * 0.07f}, eyeR = head + Vec2{S * 0.065f, S * 0.07f};
  if (stunned) {
    for (Vec2 e : {eyeL, eyeR}) {
      float d = S * 0.03f;
      lean::Line(p, e + Vec2{-d, -d}, e + Vec2{d, d}, S * 0.02f, Palette::Outline());
      lean::Line(p, e + Vec2{-d, d}, e + Vec2{d, -d}, S * 0.02f, Palette::Outline());
    }
  } else {
    lean::Disc(p, eyeL, S * 0.03f, Palette::Outline());
    lean::Disc(p, eyeR, S * 0.03f, Palette::Outline());
    lean::Disc(p, eyeL + Vec2{S * 0.01f, S * 0.01f}, S * 0.01f, Palette::White());
    lean::Disc(p, eyeR + Vec2{S * 0.01f, S * 0.01f}, S * 0.01f, Palette::White());
  }
  p.Pop();
}

// Popup is local to this file; this wrapper lets other pieces draw it.
void ScorePopup(Painter& p, const ArtParams& a) { Popup(p, a); }

// The plate shared by score badges. Its radius is half the height, so the ends are round, and the
// icon sits at the centre of the left end: for 200 by 60 that is x = -70. An empty `icon` leaves
// the plate plain.
void ScoreBadge(Painter& p, const ArtParams& a, const BadgeIcon& icon) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color c = TintOr(a, Palette::Grey());
  float r = s.y * 0.5f;
  p.RoundedRectShadow({0, -4}, s, r, {0, -4}, 8);
  p.OutlinedRoundedRect({0, 0}, s, r, c, 4);
  p.RoundedRect({0, s.y * 0.18f}, {s.x - r, s.y * 0.2f}, s.y * 0.1f, Palette::White().WithAlpha(60));
  if (icon) icon(p, {-s.x * 0.5f + r, 0}, s.y, c);
}
void DizzyStars(Painter& p, const ArtParams& a) { Dizzy(p, a); }

// The names given here are separate from the function names: "Walker" is ColorWalker. "Tile" must
// stay bound to Tile and not TileFace, or repainted tiles would lose their layer per coat.
void RegisterColorDashArt(Module& m) {
  m.Art("Tile", Tile);
  m.Art("Floor", Floor);
  m.Art("Backdrop", Backdrop);
  m.Art("Walker", ColorWalker);
  m.Art("ColorBox", ColorBox);
  m.Art("RocketBox", RocketBox);
  m.Art("Rocket", Rocket);
  m.Art("Dizzy", Dizzy);
  m.Art("Popup", Popup);
  m.Art("Spark", Spark);
  m.Art("Blast", Blast);
  m.Art("Badge", eng::SeatShapes::OnCorner(Badge));
  m.Art("Card", Card);
}

}  // namespace pg::art
