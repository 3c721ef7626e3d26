// The look of each track theme: ground, road colours and the scenery scattered off the road.
#include "TrackArt.h"

#include "RaceArt.h"

#include <algorithm>
#include <cmath>

namespace pg::trackart {
using namespace eng;
using eng::Color;
using raceart::Hash;
using raceart::Range;

namespace {

constexpr float kLine = 0.04f;
// The eng:: prefix is needed: inside this namespace a bare Palette means the theme colours, which
// hide the engine's type.
Color Ink() { return eng::Palette::Outline(); }
Color White() { return eng::Palette::White(); }

// Rows stand in the order of Theme's enumerators, because Colours indexes with int(t): Snow is 2,
// so it reads the third row. Within a row the colours follow Palette's members, from ground to
// edgeLine. A new theme needs its row at the matching place; without one, Colours would accept the
// index and read past the array.
const Palette kPalettes[] = {
    // Meadow
    {Color::Rgb(0x5DBB4A), Color::Rgb(0x55AF43), Color::Rgb(0x3F8F35), Color::Rgb(0xC9AE74), Color::Rgb(0xA88B57),
     Color::Rgb(0x4B4F5E), Color::Rgb(0x5A5F70), Color::Rgb(0xE8413C), White(), Color::Rgb(0xF2F2F6),
     Color::Rgb(0xE8413C), White()},
    // Desert
    {Color::Rgb(0xEBC47C), Color::Rgb(0xE3B96D), Color::Rgb(0xC99A52), Color::Rgb(0xD39B5C), Color::Rgb(0xB07A42),
     Color::Rgb(0x5B5661), Color::Rgb(0x6A6470), Color::Rgb(0xFF8A1F), White(), Color::Rgb(0xF4E6CF),
     Color::Rgb(0xC2502E), Color::Rgb(0xFFF4DC)},
    // Snow
    {Color::Rgb(0xEAF4FB), Color::Rgb(0xDFEDF7), Color::Rgb(0xB9D3E6), Color::Rgb(0xB5CCDC), Color::Rgb(0x8FAFC6),
     Color::Rgb(0x4A5366), Color::Rgb(0x59627A), Color::Rgb(0x2F7BE0), White(), Color::Rgb(0xF7F9FF),
     Color::Rgb(0x2F7BE0), White()},
    // Autumn
    {Color::Rgb(0x93B656), Color::Rgb(0x8AAD4E), Color::Rgb(0xC98A2E), Color::Rgb(0xB48A57), Color::Rgb(0x8F6A40),
     Color::Rgb(0x4F4A56), Color::Rgb(0x5E5866), Color::Rgb(0xD6452E), White(), Color::Rgb(0xF5EEE4),
     Color::Rgb(0xD6452E), White()},
    // Tropical
    {Color::Rgb(0x6FCB63), Color::Rgb(0x66C05A), Color::Rgb(0x4AA64A), Color::Rgb(0xF2DC9E), Color::Rgb(0xD9BD76),
     Color::Rgb(0x505670), Color::Rgb(0x5F6682), Color::Rgb(0xFF5FA2), White(), Color::Rgb(0xFFFFFF),
     Color::Rgb(0x1FB5C9), White()},
    // City
    {Color::Rgb(0x9AA1AD), Color::Rgb(0x929AA6), Color::Rgb(0x7F8794), Color::Rgb(0xC4C9D2), Color::Rgb(0xA7ADB8),
     Color::Rgb(0x3F434E), Color::Rgb(0x4B505D), Color::Rgb(0xE8413C), White(), Color::Rgb(0xFFD23F),
     Color::Rgb(0x2A2140), Color::Rgb(0xFFD23F)},
};

void Tree(Painter& p, Vec2 c, float r, Color leaf, int seed) {
  p.CircleShadow(c, r, p.ScreenDir({0.12f, -0.18f}) * r, r * 0.5f);
  // A clump of three overlapping canopies.
  Vec2 offs[3] = {{-0.28f, -0.12f}, {0.3f, -0.05f}, {0.0f, 0.25f}};
  for (int k = 0; k < 3; ++k) {
    float rr = r * Range(seed, 10 + k, 0.55f, 0.7f);
    p.OutlinedCircle(c + offs[k] * r, rr, leaf, kLine);
  }
  // The second pass repeats the same Range arguments to get the same radii, then fills each canopy
  // again without an outline, half a line smaller. That paints over the outlines where canopies
  // overlap, so the clump keeps one outer contour.
  for (int k = 0; k < 3; ++k) {
    float rr = r * Range(seed, 10 + k, 0.55f, 0.7f);
    p.Circle(c + offs[k] * r, rr - kLine * 0.5f, leaf);
    // Highlights lean up and left and shadows down and right, both through ScreenDir, so the props
    // seem lit from one side.
    p.Circle(c + offs[k] * r + p.ScreenDir({-0.2f, 0.2f}) * rr, rr * 0.45f, leaf.Lighter(0.18f));
  }
}

void Bush(Painter& p, Vec2 c, float r, Color leaf, Color flower, int seed) {
  p.CircleShadow(c, r, p.ScreenDir({0.1f, -0.14f}) * r, r * 0.4f);
  p.OutlinedEllipse(c, {r, r * 0.8f}, leaf, kLine);
  p.Ellipse(c + p.ScreenDir({-0.2f, 0.2f}) * r, {r * 0.5f, r * 0.35f}, leaf.Lighter(0.2f));
  for (int k = 0; k < 4; ++k) {
    // The limits keep flowers on the bush: at the corner (0.6, 0.45) the centre lies about 0.82 of
    // the way to the rim of an ellipse of r by 0.8r, which leaves room for the 0.12r dot.
    Vec2 d{Range(seed, 20 + k, -0.6f, 0.6f) * r, Range(seed, 30 + k, -0.45f, 0.45f) * r};
    p.Circle(c + d, r * 0.12f, flower);
  }
}

void Cactus(Painter& p, Vec2 c, float r, int seed) {
  const Color g = Color::Rgb(0x4FA35A);
  p.CircleShadow(c, r * 0.7f, p.ScreenDir({0.15f, -0.2f}) * r, r * 0.4f);
  // Seen from above: a ribbed round top with arms sticking out.
  int arms = 2 + int(Hash(seed, 3) * 2);
  for (int k = 0; k < arms; ++k) {
    float ang = Range(seed, 40 + k, 0, 2 * kPi);
    Vec2 d{std::cos(ang), std::sin(ang)};
    p.OutlinedLine(c, c + d * r * 0.95f, r * 0.34f, g.Darker(0.08f), kLine);
    p.OutlinedCircle(c + d * r * 0.95f, r * 0.2f, g, kLine);
  }
  // Drawn after the arms, whose lines all start at the centre, so the body hides their inner ends.
  p.OutlinedCircle(c, r * 0.48f, g, kLine);
  for (int k = 0; k < 6; ++k) {
    float ang = kPi * float(k) / 3.0f;
    p.Line(c, c + Vec2{std::cos(ang), std::sin(ang)} * r * 0.42f, 0.02f, g.Darker(0.3f));
  }
  p.Circle(c, r * 0.12f, Color::Rgb(0xFF5FA2));
}

void Rock(Painter& p, Vec2 c, float r, Color stone, int seed) {
  std::vector<Vec2> pts;
  const int n = 7;
  // The angle grows by a seventh of a turn at each step and the hash shifts all corners alike, so
  // the outline goes round once without crossing itself, however the radii fall.
  for (int k = 0; k < n; ++k) {
    float ang = 2 * kPi * float(k) / float(n) + Hash(seed, 50);
    float rr = r * Range(seed, 51 + k, 0.75f, 1.0f);
    pts.push_back(c + Vec2{std::cos(ang), std::sin(ang) * 0.8f} * rr);
  }
  p.CircleShadow(c, r * 0.9f, p.ScreenDir({0.12f, -0.16f}) * r, r * 0.35f);
  p.OutlinedPolygon(pts, stone, kLine);
  p.Ellipse(c + p.ScreenDir({-0.25f, 0.25f}) * r, {r * 0.35f, r * 0.22f}, stone.Lighter(0.25f), 0.5f);
}

void Pine(Painter& p, Vec2 c, float r, int seed) {
  const Color needle = Color::Rgb(0x2F7D55);
  p.CircleShadow(c, r * 0.9f, p.ScreenDir({0.18f, -0.24f}) * r, r * 0.4f);
  float rot = Hash(seed, 60) * kPi;
  p.OutlinedStar(c, r, r * 0.62f, 8, needle, kLine, Ink(), rot);
  // Eight points lie 45 degrees apart; each layer turns 0.2 radians, about 11 degrees, further
  // than the one below, so the tips do not line up.
  p.Star(c, r * 0.68f, r * 0.42f, 8, needle.Lighter(0.12f), rot + 0.2f);
  // Snow on top.
  p.Star(c + p.ScreenDir({-0.08f, 0.08f}) * r, r * 0.42f, r * 0.25f, 8, White().WithAlpha(230), rot + 0.4f);
  p.Circle(c, r * 0.12f, Color::Rgb(0x7A5535));
}

void SnowMound(Painter& p, Vec2 c, float r) {
  p.CircleShadow(c, r, p.ScreenDir({0.1f, -0.14f}) * r, r * 0.5f, Color::Rgb(0x6E8FB5, 70));
  p.OutlinedEllipse(c, {r, r * 0.75f}, Color::Rgb(0xF7FBFF), kLine, Color::Rgb(0x8FAFC6));
  p.Ellipse(c + p.ScreenDir({0.15f, -0.12f}) * r, {r * 0.6f, r * 0.35f}, Color::Rgb(0xD5E6F3));
}

void Palm(Painter& p, Vec2 c, float r, int seed) {
  const Color frond = Color::Rgb(0x3FA34D);
  p.CircleShadow(c + p.ScreenDir({0.3f, -0.3f}) * r, r * 0.8f, {0, 0}, r * 0.4f);
  float rot = Hash(seed, 70) * kPi;
  for (int k = 0; k < 6; ++k) {
    float ang = rot + kPi * float(k) / 3.0f;
    Vec2 d{std::cos(ang), std::sin(ang)};
    Vec2 side{-d.y, d.x};
    // A frond is a four-cornered leaf from centre to tip, bulging 0.2r on one side and 0.14r on
    // the other. side is d turned a quarter turn to the left.
    const Vec2 leaf[4] = {c, c + d * r * 0.5f + side * r * 0.2f, c + d * r, c + d * r * 0.5f - side * r * 0.14f};
    p.OutlinedPolygon(leaf, frond, kLine);
    p.Line(c, c + d * r * 0.9f, 0.02f, frond.Darker(0.3f));
  }
  p.OutlinedCircle(c, r * 0.16f, Color::Rgb(0x9C6B3C), kLine);
  for (int k = 0; k < 3; ++k)
    p.Circle(c + Vec2{std::cos(2.1f * k), std::sin(2.1f * k)} * r * 0.12f, r * 0.07f, Color::Rgb(0x6B4A2A));
}

void Building(Painter& p, Vec2 c, float r, int seed) {
  static const Color roofs[] = {Color::Rgb(0xD9695F), Color::Rgb(0x6E8BD6), Color::Rgb(0xE9B949), Color::Rgb(0x8FC17A),
                                Color::Rgb(0xB9A6D8)};
  // The remainder keeps the index in range even if the hash reaches 1: 0.5 gives roof 2, and 1.0
  // gives 5, which wraps to 0.
  Color roof = roofs[int(Hash(seed, 80) * 5) % 5];
  // Taken as full width and height, the largest roof is 1.4r square with corners 0.99r from its
  // centre, so it stays within the footprint radius.
  Vec2 s{r * Range(seed, 81, 1.1f, 1.4f), r * Range(seed, 82, 1.1f, 1.4f)};
  p.RoundedRectShadow(c, s, 0.06f, p.ScreenDir({0.22f, -0.3f}) * r, r * 0.25f);
  p.OutlinedRoundedRect(c, s, 0.06f, roof, kLine);
  p.RoundedRect(c, s * 0.78f, 0.05f, roof.Lighter(0.12f));
  // Rooftop clutter: a vent and an air conditioner.
  p.OutlinedRoundedRect(c + Vec2{-s.x * 0.18f, s.y * 0.15f}, {s.x * 0.26f, s.y * 0.2f}, 0.03f, eng::Palette::Grey(),
                        kLine * 0.8f);
  p.OutlinedCircle(c + Vec2{s.x * 0.2f, -s.y * 0.18f}, std::min(s.x, s.y) * 0.1f, eng::Palette::GreyDark(),
                   kLine * 0.8f);
}

}  // namespace

const Palette& Colours(Theme t) {
  int i = int(t);
  // Theme::Count and values cast from a stray integer fall back to row 0. The reference points
  // into a static table, so callers may keep it.
  return kPalettes[i >= 0 && i < int(Theme::Count) ? i : 0];
}

Theme ThemeOf(int index) { return index >= 0 && index < int(Theme::Count) ? Theme(index) : Theme::Meadow; }

Decor MakeDecor(Theme t, Vec2 at, int seed) {
  float u = Hash(seed, 1);
  switch (t) {
    case Theme::Meadow:
      return u < 0.55f ? Decor{at, Range(seed, 2, 0.45f, 0.7f), 0, seed} : Decor{at, 0.28f, 1, seed};
    case Theme::Desert:
      return u < 0.5f ? Decor{at, Range(seed, 2, 0.3f, 0.42f), 0, seed}
                      : Decor{at, Range(seed, 2, 0.2f, 0.4f), 1, seed};
    case Theme::Snow:
      return u < 0.65f ? Decor{at, Range(seed, 2, 0.4f, 0.6f), 0, seed}
                       : Decor{at, Range(seed, 2, 0.3f, 0.5f), 1, seed};
    case Theme::Autumn:
      return u < 0.7f ? Decor{at, Range(seed, 2, 0.45f, 0.7f), 0, seed} : Decor{at, 0.3f, 1, seed};
    case Theme::Tropical:
      return u < 0.6f ? Decor{at, Range(seed, 2, 0.5f, 0.7f), 0, seed} : Decor{at, 0.28f, 1, seed};
    case Theme::City:
      return u < 0.75f ? Decor{at, Range(seed, 2, 0.55f, 0.8f), 0, seed} : Decor{at, 0.4f, 1, seed};
    default:
      return {at, 0.4f, 0, seed};
  }
}

void DrawGround(Painter& p, Theme t, Vec2 half) {
  const Palette& c = Colours(t);
  p.Rect({0, 0}, half * 2, c.ground);
  if (t == Theme::City) {
    // Pavement slabs.
    for (float x = -half.x + 1.2f; x < half.x; x += 1.2f)
      p.Line({x, -half.y}, {x, half.y}, 0.03f, c.groundStripe, false);
    for (float y = -half.y + 1.2f; y < half.y; y += 1.2f)
      p.Line({-half.x, y}, {half.x, y}, 0.03f, c.groundStripe, false);
  } else {
    // Broad diagonal bands, as if mown or wind-swept.
    const float band = 1.3f;
    // The bands lean right by 0.8 of half.y from bottom to top, so the sweep starts well left of
    // the ground to fill its upper left corner. A step of two band widths leaves gaps as wide as
    // the bands.
    for (float x = -half.x - half.y * 2; x < half.x + half.y * 2; x += band * 2) {
      const Vec2 q[4] = {
          {x, -half.y}, {x + band, -half.y}, {x + band + half.y * 0.8f, half.y}, {x + half.y * 0.8f, half.y}};
      std::vector<Vec2> clipped;
      // Corners outside the ground are pulled to its side, so nothing is painted past it. With
      // half {8, 5} the first band runs from x -18 to -12.7 and collapses to no width at -8.
      for (Vec2 v : q) clipped.push_back({std::clamp(v.x, -half.x, half.x), v.y});
      p.Polygon(clipped, c.groundStripe);
    }
  }
  // Specks of texture: tufts, pebbles, snow sparkle.
  int n = int(half.x * half.y * 1.6f);
  // The count follows the area: half {8, 5} gives 64 specks. k serves as the seed, so a redraw of
  // the same rectangle puts them in the same places.
  for (int k = 0; k < n; ++k) {
    Vec2 at{Range(k, 90, -half.x, half.x), Range(k, 91, -half.y, half.y)};
    float s = Range(k, 92, 0.025f, 0.05f);
    if (t == Theme::Meadow || t == Theme::Autumn || t == Theme::Tropical) {
      p.Line(at, at + Vec2{-s, s * 1.6f}, 0.022f, c.speck, true);
      p.Line(at, at + Vec2{s, s * 1.8f}, 0.022f, c.speck, true);
    } else {
      p.Circle(at, s, c.speck.WithAlpha(140));
    }
  }
}

void DrawDecor(Painter& p, Theme t, const Decor& d, float time) {
  (void)time;
  switch (t) {
    case Theme::Meadow:
      if (d.kind == 0)
        Tree(p, d.at, d.radius, Color::Rgb(0x3E9A3A), d.seed);
      else
        Bush(p, d.at, d.radius, Color::Rgb(0x4CAF45), Hash(d.seed, 5) < 0.5f ? Color::Rgb(0xFFE45C) : White(), d.seed);
      break;
    case Theme::Desert:
      if (d.kind == 0)
        Cactus(p, d.at, d.radius, d.seed);
      else
        Rock(p, d.at, d.radius, Color::Rgb(0xB98B5E), d.seed);
      break;
    case Theme::Snow:
      if (d.kind == 0)
        Pine(p, d.at, d.radius, d.seed);
      else
        SnowMound(p, d.at, d.radius);
      break;
    case Theme::Autumn: {
      static const Color leaves[] = {Color::Rgb(0xE0702A), Color::Rgb(0xD94A2B), Color::Rgb(0xF0B234),
                                     Color::Rgb(0x9DAA3A)};
      if (d.kind == 0)
        Tree(p, d.at, d.radius, leaves[int(Hash(d.seed, 6) * 4) % 4], d.seed);
      else
        Rock(p, d.at, d.radius, Color::Rgb(0x9C948C), d.seed);
      break;
    }
    case Theme::Tropical:
      if (d.kind == 0)
        Palm(p, d.at, d.radius, d.seed);
      else
        Bush(p, d.at, d.radius, Color::Rgb(0x3E9A4A), Color::Rgb(0xFF5FA2), d.seed);
      break;
    case Theme::City:
      if (d.kind == 0)
        Building(p, d.at, d.radius, d.seed);
      else
        Tree(p, d.at, d.radius, Color::Rgb(0x4FA84A), d.seed);
      break;
    // An unknown theme draws no scenery, although MakeDecor returns a piece for it and Colours
    // gives it the meadow's ground.
    default:
      break;
  }
}

}  // namespace pg::trackart
