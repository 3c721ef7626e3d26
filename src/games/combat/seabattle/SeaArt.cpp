// The sea battle's pieces, seen from the side: sky, far islands, seabed, the shine under the water,
// the shore ledges and sea stacks the cannons stand on, slingshot cannons, balls, ships and their
// wrecks, sharks, barrels, the blast, the floating score and the corner badge. "Sea.<name>".
#include "SeaArt.h"

#include "engine/render/LeanShapes.h"

#include <array>
#include <cmath>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace SeaColors {
constexpr Color SkyTop() { return Color::Rgb(0x5CC4F2); }
constexpr Color SkyLow() { return Color::Rgb(0xC9F0FF); }
constexpr Color Sand() { return Color::Rgb(0xF2D49B); }
constexpr Color SandDark() { return Color::Rgb(0xD3A866); }
constexpr Color Rock() { return Color::Rgb(0x8C7C92); }
constexpr Color RockDark() { return Color::Rgb(0x5F526A); }
constexpr Color RockLight() { return Color::Rgb(0xB3A5B6); }
constexpr Color Grass() { return Color::Rgb(0x7BCB4E); }
constexpr Color GrassDark() { return Color::Rgb(0x4E9A35); }
constexpr Color Wood() { return Color::Rgb(0xB7773F); }
constexpr Color WoodDark() { return Color::Rgb(0x7E4A25); }
constexpr Color Iron() { return Color::Rgb(0x3B3A4A); }
constexpr Color Weed() { return Color::Rgb(0x3BAA6B); }
constexpr Color Shark() { return Color::Rgb(0x8A9BB0); }
constexpr Color SharkBelly() { return Color::Rgb(0xE6EEF4); }
}  // namespace SeaColors

constexpr float kLine = 0.05f;  // outline of world pieces: about 3 px at 1080p

// Things seen from the side keep their top up: a body turned past the vertical (a ship sailing
// left) is drawn mirrored top to bottom, so it reads as facing the other way.
bool UpsideDown(Painter& p) { return p.ScreenDir({0, 1}).y < 0; }

void Sky(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  p.GradientRect({0, 0}, s, SeaColors::SkyTop(), SeaColors::SkyLow());
  // The sun with slowly turning rays. They step four times a second (a few pixels where they have
  // faded out, under one where they show), so a window keeps the sky in a texture between steps.
  const float rays = std::floor(t * 4.0f) / 4.0f;
  Vec2 sun{s.x * 0.08f, s.y * 0.3f};
  for (int i = 0; i < 12; ++i) {
    float a0 = float(i) / 12 * 2 * kPi + rays * 0.05f;
    p.Pie(sun, s.y * 0.42f, a0, a0 + 0.16f, Palette::White().WithAlpha(40), Palette::White().WithAlpha(0));
  }
  p.Circle(sun, 0.95f, Color::Rgb(0xFFF3B0, 110));
  p.OutlinedCircle(sun, 0.7f, Color::Rgb(0xFFE066), kLine, Color::Rgb(0xF2B233));
  p.Circle(sun + Vec2{-0.2f, 0.2f}, 0.22f, Palette::White().WithAlpha(140));
  p.EndLayer();
  // Clouds drift across and come round again. Each is a layer of its own stepping twenty times a
  // second, the clouds a third of a step apart, so a window redraws only some of them per frame.
  for (int i = 0; i < 6; ++i) {
    const float lag = float(i % 3) / 3.0f;
    const float tc = (std::floor(t * 20.0f + lag) - lag) / 20.0f;
    float span = s.x + 6;
    float x = std::fmod(Range(i, 1, 0, span) + tc * Range(i, 2, 0.12f, 0.3f), span) - span * 0.5f;
    float y = Range(i, 3, 0.05f, 0.42f) * s.y;
    float k = Range(i, 4, 0.7f, 1.25f);
    Vec2 c{x, y};
    p.Ellipse(c + Vec2{0.1f, -0.12f} * k, Vec2{1.45f, 0.42f} * k, Color::Rgb(0x9ED7F0, 120));
    for (Vec2 puff : {Vec2{-0.8f, 0}, Vec2{-0.2f, 0.28f}, Vec2{0.5f, 0.18f}, Vec2{1.0f, -0.02f}})
      p.Circle(c + puff * k, (0.38f + 0.12f * std::fabs(puff.y) * 3) * k, Palette::White().WithAlpha(235));
    p.Ellipse(c + Vec2{0, -0.12f} * k, Vec2{1.35f, 0.26f} * k, Palette::White().WithAlpha(235));
    p.EndLayer();
  }
  // Two gulls glide on their loop.
  for (int i = 0; i < 2; ++i) {
    float u = t * 0.35f + float(i) * 2.7f;
    Vec2 g{std::sin(u) * s.x * 0.22f + (i ? 3.0f : -2.5f),
           s.y * (0.28f + 0.05f * float(i)) + std::sin(u * 2.3f) * 0.25f};
    float flap = 0.12f * std::sin(t * 6 + float(i));
    const Vec2 wing[3] = {g + Vec2{-0.3f, 0.08f + flap}, g, g + Vec2{0.3f, 0.08f + flap}};
    p.Polyline(wing, 0.06f, Palette::Outline().WithAlpha(200), false, true);
  }
}

void Horizon(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  // Far islands, pale with distance, with a palm or two.
  const Color far = Color::Rgb(0x8FC7D9), near = Color::Rgb(0x6FB2C8);
  for (int i = 0; i < 4; ++i) {
    float cx = Range(i, 1, -0.45f, 0.45f) * s.x, w = Range(i, 2, 1.5f, 3.2f), h = Range(i, 3, 0.35f, 0.8f) * s.y;
    std::vector<Vec2> hill;
    for (int k = 0; k <= 12; ++k) {
      float u = float(k) / 12;
      hill.push_back({cx - w * 0.5f + w * u, -s.y * 0.5f + h * std::sin(u * kPi) * (0.85f + 0.15f * std::sin(u * 9))});
    }
    p.Polygon(hill, i % 2 ? far : near);
  }
  p.Rect({0, -s.y * 0.5f + 0.04f}, {s.x, 0.08f}, Palette::White().WithAlpha(120));
}

void Seabed(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  // Light from above fades into the deep. The rays step on the sky's beat, four times a second (a
  // couple of pixels, a few levels of a faint alpha), so a window folds them into the texture it
  // redraws for the sky then anyway, instead of filling the whole seabed every frame.
  const float tr = std::floor(t * 4.0f) / 4.0f;
  p.GradientRect({0, 0}, s, Color::Rgb(0x3FB7E8), Color::Rgb(0x0E4F8F));
  for (int i = 0; i < 7; ++i) {
    float x = Range(i, 1, -0.5f, 0.5f) * s.x + std::sin(tr * 0.3f + float(i)) * 0.4f;
    const Vec2 ray[4] = {
        {x - 0.25f, s.y * 0.5f}, {x + 0.35f, s.y * 0.5f}, {x + 1.4f, -s.y * 0.3f}, {x + 0.5f, -s.y * 0.3f}};
    p.Polygon(ray, Palette::White().WithAlpha(uint8_t(22 + 14 * std::sin(tr * 0.8f + float(i) * 1.7f))));
  }
  p.EndLayer();
  // Rocks and weeds along the sand. The weeds sway in twenty steps a second (under a pixel each),
  // as a layer between the light above and the still floor below.
  const float floorY = -s.y * 0.5f + 0.55f;
  const float tw = std::floor(t * 20.0f) / 20.0f;
  for (int i = 0; i < 14; ++i) {
    float x = Range(i, 4, -0.5f, 0.5f) * s.x, h = Range(i, 5, 0.5f, 1.3f);
    float sway = std::sin(tw * 1.3f + Hash(i, 6) * 6) * 0.18f;
    std::vector<Vec2> weed;
    for (int k = 0; k <= 6; ++k) {
      float u = float(k) / 6;
      weed.push_back({x + sway * u * u + std::sin(u * 5 + float(i)) * 0.06f, floorY + h * u});
    }
    p.Polyline(weed, 0.12f, SeaColors::Weed().Darker(Hash(i, 7) * 0.3f), false, true);
  }
  p.EndLayer();
  for (int i = 0; i < 6; ++i) {
    Vec2 c{Range(i, 8, -0.48f, 0.48f) * s.x, floorY - 0.05f};
    Vec2 r{Range(i, 9, 0.35f, 0.8f), Range(i, 10, 0.25f, 0.45f)};
    p.OutlinedEllipse(c, r, SeaColors::RockDark().Lighter(0.1f), kLine, SeaColors::RockDark().Darker(0.4f));
    p.Ellipse(c + Vec2{-r.x * 0.25f, r.y * 0.3f}, r * 0.4f, SeaColors::RockLight().WithAlpha(120));
  }
  std::vector<Vec2> sand;
  for (int k = 0; k <= 40; ++k) {
    float u = float(k) / 40;
    sand.push_back({-s.x * 0.5f + s.x * u, floorY + 0.12f * std::sin(u * 17) + 0.08f * std::sin(u * 41)});
  }
  sand.push_back({s.x * 0.5f, -s.y * 0.5f});
  sand.push_back({-s.x * 0.5f, -s.y * 0.5f});
  p.Polygon(sand, SeaColors::Sand().Darker(0.25f));
  for (int i = 0; i < 10; ++i)
    p.Star({Range(i, 11, -0.48f, 0.48f) * s.x, floorY - Range(i, 12, 0.1f, 0.4f)}, 0.14f, 0.06f, 5,
           Color::Rgb(0xFF8C7A).Darker(Hash(i, 13) * 0.3f), Hash(i, 14));
}

void WaterShine(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time, scroll = a.value;
  // Stays clear of the top, where the surface moves.
  const float top = s.y * 0.5f - 0.45f;
  for (int i = 0; i < 26; ++i) {
    float span = s.x;
    float x = std::fmod(Range(i, 1, 0, span) + scroll * Range(i, 2, 0.3f, 0.8f), span) - span * 0.5f;
    float y = top - Range(i, 3, 0.1f, 0.9f) * (s.y - 0.8f);
    float len = Range(i, 4, 0.4f, 1.1f);
    float alpha = 0.18f + 0.12f * std::sin(t * 1.5f + float(i));
    // Square ends reaching a little further: on a streak this faint and thin they read as round.
    p.Line({x - len * 0.5f - 0.02f, y}, {x + len * 0.5f + 0.02f, y + 0.03f}, 0.06f, Palette::White().Faded(alpha),
           false);
  }
  // Bubbles rise and pop below the surface.
  for (int i = 0; i < 12; ++i) {
    float rise = s.y - 1.0f;
    float y = -s.y * 0.5f + 0.3f + std::fmod(t * Range(i, 5, 0.3f, 0.7f) + Hash(i, 6) * rise, rise);
    if (y > top) continue;
    float x = Range(i, 7, -0.48f, 0.48f) * s.x + std::sin(t * 2 + float(i)) * 0.1f;
    lean::Band(p, {x, y}, 0.05f, 0.08f, Palette::White().WithAlpha(140));  // a few pixels: few sides
  }
}

// A rocky ledge rising from the water with grass on top; the cannon stands at (0, top).
void Shore(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float hx = s.x * 0.5f, hy = s.y * 0.5f;
  std::vector<Vec2> rock = {{-hx, -hy},       {hx * 0.78f, -hy},       {hx * 0.9f, -hy * 0.2f},
                            {hx, hy * 0.55f}, {hx * 0.7f, hy * 0.92f}, {hx * 0.2f, hy},
                            {-hx * 0.5f, hy}, {-hx, hy * 0.95f}};
  p.SoftShadow(rock, p.ScreenDir({0.15f, -0.1f}), 0.3f);
  p.OutlinedPolygon(rock, SeaColors::Rock(), kLine);
  // Strata and a lit edge.
  for (int i = 0; i < 4; ++i) {
    float y = -hy + s.y * (0.18f + 0.2f * float(i));
    p.Line({-hx + 0.1f, y}, {hx * (0.6f + 0.1f * float(i % 2)), y + 0.08f}, 0.07f,
           SeaColors::RockDark().WithAlpha(150));
  }
  p.Line({hx * 0.9f, -hy * 0.2f}, {hx * 0.98f, hy * 0.5f}, 0.08f, SeaColors::RockLight(), true);
  // Grass cap.
  std::vector<Vec2> grass = {{-hx, hy * 0.95f},        {-hx * 0.5f, hy + 0.02f}, {hx * 0.2f, hy + 0.02f},
                             {hx * 0.72f, hy * 0.94f}, {hx * 0.66f, hy * 0.72f}, {-hx, hy * 0.72f}};
  p.OutlinedPolygon(grass, SeaColors::Grass(), kLine, SeaColors::GrassDark().Darker(0.4f));
  for (int i = 0; i < 7; ++i) {
    float x = -hx + s.x * 0.8f * (float(i) + 0.5f) / 7;
    const Vec2 blade[3] = {{x - 0.05f, hy * 0.95f}, {x, hy * 0.95f + 0.16f}, {x + 0.05f, hy * 0.95f}};
    p.Polygon(blade, SeaColors::GrassDark());
  }
}

// A tall sea stack with a plank platform on top; the cannon stands on the planks.
void Stack(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float hx = s.x * 0.5f, hy = s.y * 0.5f;
  std::vector<Vec2> rock = {{-hx * 0.95f, -hy},       {hx * 0.95f, -hy},        {hx * 0.8f, hy * 0.2f},
                            {hx * 0.72f, hy * 0.85f}, {hx * 0.45f, hy * 0.96f}, {-hx * 0.4f, hy * 0.96f},
                            {-hx * 0.7f, hy * 0.8f},  {-hx * 0.85f, hy * 0.1f}};
  p.OutlinedPolygon(rock, SeaColors::Rock(), kLine);
  for (int i = 0; i < 6; ++i) {
    float y = -hy + s.y * (0.12f + 0.14f * float(i));
    float w = hx * (0.7f - 0.05f * float(i));
    p.Line({-w, y}, {w * 0.8f, y + 0.06f}, 0.06f, SeaColors::RockDark().WithAlpha(140));
  }
  p.Line({hx * 0.72f, -hy * 0.5f}, {hx * 0.66f, hy * 0.75f}, 0.09f, SeaColors::RockLight(), true);
  // A few gull-white streaks and a tuft of grass.
  for (int i = 0; i < 4; ++i)
    p.Circle({Range(i, 1, -0.5f, 0.5f) * hx, hy * Range(i, 2, 0.2f, 0.75f)}, 0.05f, Palette::White().WithAlpha(170));
  // Planks.
  const float top = hy * 0.96f;
  p.OutlinedRoundedRect({0, top + 0.08f}, {s.x * 0.95f, 0.18f}, 0.05f, SeaColors::Wood(), kLine);
  for (int i = 1; i < 4; ++i) {
    float x = -s.x * 0.475f + s.x * 0.95f * float(i) / 4;
    p.Line({x, top + 0.0f}, {x, top + 0.16f}, 0.035f, SeaColors::WoodDark());
  }
}

// The harbour islet in the middle the ships sail out of: rocks, a jetty and a lighthouse.
void Harbour(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float hx = s.x * 0.5f, hy = s.y * 0.5f, t = a.time;
  const float water = -hy + s.y * 0.42f;  // the sea's rest level across the piece
  std::vector<Vec2> rock = {{-hx, -hy},
                            {hx, -hy},
                            {hx * 0.92f, water + 0.1f},
                            {hx * 0.55f, water + 0.45f},
                            {hx * 0.2f, water + 0.6f},
                            {-hx * 0.3f, water + 0.58f},
                            {-hx * 0.7f, water + 0.38f},
                            {-hx * 0.95f, water + 0.08f}};
  p.OutlinedPolygon(rock, SeaColors::Rock(), kLine);
  p.Line({-hx * 0.6f, water + 0.25f}, {hx * 0.5f, water + 0.3f}, 0.06f, SeaColors::RockDark().WithAlpha(140));
  std::vector<Vec2> grass = {{-hx * 0.55f, water + 0.46f}, {-hx * 0.3f, water + 0.6f},  {hx * 0.2f, water + 0.62f},
                             {hx * 0.5f, water + 0.47f},   {hx * 0.35f, water + 0.38f}, {-hx * 0.45f, water + 0.36f}};
  p.OutlinedPolygon(grass, SeaColors::Grass(), kLine, SeaColors::GrassDark().Darker(0.4f));
  // The lighthouse, its lamp turning.
  const float base = water + 0.55f, top = hy - 0.35f;
  const Vec2 tower[4] = {{-0.32f, base}, {0.32f, base}, {0.2f, top}, {-0.2f, top}};
  p.OutlinedPolygon(tower, Palette::White(), kLine);
  for (int i = 0; i < 3; ++i) {
    float y0 = base + (top - base) * (0.15f + 0.3f * float(i)), y1 = y0 + (top - base) * 0.14f;
    float w0 = 0.32f - 0.12f * (y0 - base) / (top - base), w1 = 0.32f - 0.12f * (y1 - base) / (top - base);
    const Vec2 band[4] = {{-w0, y0}, {w0, y0}, {w1, y1}, {-w1, y1}};
    p.Polygon(band, Color::Rgb(0xE8453C));
  }
  p.OutlinedRoundedRect({0, top + 0.14f}, {0.36f, 0.28f}, 0.05f, Color::Rgb(0xFFE066), kLine);
  // The beam is a layer of its own between the still parts, so they stay in textures.
  p.EndLayer();
  float sweep = std::sin(t * 1.6f);
  const Vec2 beam[3] = {{0, top + 0.14f}, {sweep * 1.6f, top + 0.3f}, {sweep * 1.6f, top - 0.02f}};
  p.Polygon(beam, Color::Rgb(0xFFF3B0, 90));
  p.EndLayer();
  p.OutlinedPolygon(std::array<Vec2, 3>{Vec2{-0.26f, top + 0.28f}, Vec2{0.26f, top + 0.28f}, Vec2{0, top + 0.5f}},
                    Color::Rgb(0xE8453C), kLine);
  // Jetty posts either side.
  for (float side : {-1.0f, 1.0f}) {
    p.OutlinedRoundedRect({side * hx * 0.8f, water + 0.2f}, {s.x * 0.3f, 0.1f}, 0.03f, SeaColors::Wood(), 0.035f);
    for (int k = 0; k < 2; ++k)
      p.OutlinedLine({side * (hx * 0.7f + 0.3f * float(k)), water + 0.2f},
                     {side * (hx * 0.7f + 0.3f * float(k)), water - 0.4f}, 0.07f, SeaColors::WoodDark(), 0.03f);
  }
}

// The static stand the slingshot turns on: a wooden block with a pennant in the seat's colour.
// `splitFlag`: the stand ends a layer before the pennant, which flutters.
void CannonBase(Painter& p, const ArtParams& a, bool splitFlag = false) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const Color seat = TintOr(a, Palette::Grey());
  const float t = a.time;
  p.Push(Affine2::Scale(k));
  p.RoundedRectShadow({0, -0.32f}, {0.9f, 0.2f}, 0.08f, p.ScreenDir({0.06f, -0.06f}), 0.12f);
  const Vec2 block[4] = {{-0.42f, -0.42f}, {0.42f, -0.42f}, {0.3f, -0.1f}, {-0.3f, -0.1f}};
  p.OutlinedPolygon(block, SeaColors::Wood(), kLine);
  p.Line({-0.36f, -0.3f}, {0.36f, -0.3f}, 0.05f, SeaColors::WoodDark());
  p.Rect({0, -0.2f}, {0.5f, 0.07f}, seat);
  // The pennant flutters.
  p.OutlinedLine({0.36f, -0.25f}, {0.36f, 0.45f}, 0.04f, SeaColors::WoodDark(), 0.025f);
  if (splitFlag) p.EndLayer();
  float f = std::sin(t * 5) * 0.04f;
  const Vec2 flag[3] = {{0.36f, 0.45f}, {0.72f, 0.36f + f}, {0.36f, 0.25f}};
  p.OutlinedPolygon(flag, seat, 0.03f);
  p.Pop();
}

// The slingshot fork; its barrel (where balls fly) is local +y. Shooting makes it shudder.
void Slingshot(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) > 0 ? std::fabs(a.size.x) : 1.0f;
  const Color seat = TintOr(a, Palette::Grey());
  const bool shot = a.clip.ends_with("ShootAnim");
  float shudder = shot ? 0.06f * std::sin(a.clipTime * 40) * std::max(0.0f, 1 - a.clipTime * 3) : 0;
  p.Push(Affine2::Scale(k) * Affine2::Translate(shudder, 0));
  const Color wood = SeaColors::Wood(), dark = SeaColors::WoodDark();
  lean::OutlinedLine(p, {0, -0.3f}, {0, 0.02f}, 0.16f, wood, kLine);
  lean::OutlinedLine(p, {0, 0.02f}, {-0.3f, 0.36f}, 0.13f, wood, kLine);
  lean::OutlinedLine(p, {0, 0.02f}, {0.3f, 0.36f}, 0.13f, wood, kLine);
  lean::Disc(p, {0, 0.02f}, 0.09f, wood);
  // Bands of the seat's colour round the prongs and the hub.
  for (float side : {-1.0f, 1.0f}) lean::OutlinedDisc(p, {side * 0.3f, 0.36f}, 0.085f, seat, 0.035f);
  lean::OutlinedRoundedRect(p, {0, -0.12f}, {0.2f, 0.1f}, 0.03f, seat, 0.035f);
  lean::Line(p, {-0.04f, -0.25f}, {-0.04f, 0}, 0.03f, dark.WithAlpha(150));
  lean::OutlinedDisc(p, {0, -0.3f}, 0.1f, SeaColors::Iron(), 0.03f);
  p.Pop();
}

void Ball(Painter& p, const ArtParams& a) {
  const float r = std::fabs(a.size.x) * 0.5f;
  p.OutlinedCircle({0, 0}, r, SeaColors::Iron(), std::max(0.02f, r * 0.2f));
  p.Circle(p.ScreenDir({-0.3f, 0.3f}) * r, r * 0.35f, Palette::White().WithAlpha(130));
}

// `splitRig`: the still hull ends a layer before the sails, which move.
void Hull(Painter& p, Color sail, float t, bool wreck, bool splitRig = false) {
  const Color wood = SeaColors::Wood(), dark = SeaColors::WoodDark();
  // Local units: the ship is 1.6 long and 1.4 tall, keel at -0.7, its middle at the origin.
  const Vec2 hull[6] = {{-0.82f, -0.1f}, {0.86f, -0.05f}, {0.62f, -0.55f},
                        {0.2f, -0.66f},  {-0.5f, -0.62f}, {-0.75f, -0.38f}};
  p.OutlinedPolygon(hull, wood, kLine);
  lean::Line(p, {-0.72f, -0.25f}, {0.74f, -0.22f}, 0.09f, sail);
  lean::Line(p, {-0.62f, -0.45f}, {0.56f, -0.43f}, 0.04f, dark);
  for (int i = 0; i < 3; ++i)
    lean::OutlinedDisc(p, {-0.35f + 0.35f * float(i), -0.36f}, 0.055f, SeaColors::Iron(), 0.025f);
  if (wreck) return;
  if (splitRig) p.EndLayer();
  lean::OutlinedLine(p, {-0.05f, -0.08f}, {-0.05f, 0.68f}, 0.07f, dark, 0.03f);
  float billow = 0.04f * std::sin(t * 2.2f);
  const Vec2 sheet[5] = {
      {-0.02f, 0.62f}, {0.42f + billow, 0.5f}, {0.46f + billow, 0.2f}, {0.4f + billow, 0.02f}, {-0.02f, 0.04f}};
  p.OutlinedPolygon(sheet, sail, kLine);
  lean::Line(p, {0.05f, 0.32f}, {0.36f + billow, 0.3f}, 0.04f, Palette::White().WithAlpha(150));
  const Vec2 jib[3] = {{-0.1f, 0.58f}, {-0.1f, 0.06f}, {-0.6f, 0.06f}};
  p.OutlinedPolygon(jib, Palette::Cream(), kLine);
  float f = std::sin(t * 6) * 0.03f;
  const Vec2 flag[3] = {{-0.05f, 0.68f}, {-0.32f, 0.62f + f}, {-0.05f, 0.56f}};
  p.OutlinedPolygon(flag, sail.Darker(0.2f), 0.03f);
}

void Ship(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) / 1.8f;
  p.Push(Affine2::Scale(k, UpsideDown(p) ? -k : k));
  Hull(p, TintOr(a, Palette::Grey()), a.time + a.value, false);
  // Whose colour the ship sails under, told by shape too: shots spare a seat's own ships.
  eng::SeatShapes::DrawFor(p, a.tint, {0.2f, 0.3f}, 0.13f);
  p.Pop();
}

// A broken hull going down, tilting further as it sinks.
void Wreck(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) / 1.8f;
  const float t = a.clipTime;
  p.Push(Affine2::Scale(k, UpsideDown(p) ? -k : k) * Affine2::Rotate(-0.35f * std::min(1.0f, t)));
  p.SetOpacity(std::clamp(1.6f - t * 0.6f, 0.0f, 1.0f));
  Hull(p, TintOr(a, Palette::Grey()).Darker(0.25f), 0, true);
  // The mast snapped and the sail torn.
  lean::OutlinedLine(p, {-0.05f, -0.08f}, {0.2f, 0.3f}, 0.07f, SeaColors::WoodDark(), 0.03f);
  const Vec2 rag[4] = {{0.18f, 0.28f}, {0.5f, 0.12f}, {0.3f, 0.02f}, {0.1f, 0.05f}};
  p.OutlinedPolygon(rag, TintOr(a, Palette::Grey()).Darker(0.3f), kLine);
  for (int i = 0; i < 4; ++i) {
    float u = std::fmod(t * 0.8f + float(i) * 0.25f, 1.0f);
    lean::Disc(p, {-0.2f + 0.15f * float(i), 0.2f + u * 0.9f}, 0.12f + u * 0.15f,
               Palette::GreyDark().Faded(0.6f * (1 - u)));
  }
  p.Pop();
}

void SharkPiece(Painter& p, const ArtParams& a) {
  const float k = std::fabs(a.size.x) / 2.0f;
  const float t = a.time + a.value;
  p.Push(Affine2::Scale(k, UpsideDown(p) ? -k : k));
  float wag = 0.08f * std::sin(t * 5);
  const Vec2 body[8] = {{1.0f, 0.0f},    {0.7f, 0.2f},   {0.1f, 0.28f},  {-0.6f, 0.14f}, {-0.85f, 0.02f + wag * 0.5f},
                        {-0.6f, -0.12f}, {0.1f, -0.22f}, {0.75f, -0.14f}};
  const Vec2 tail[3] = {{-0.75f, 0.02f}, {-1.05f, 0.32f + wag}, {-1.0f, -0.26f + wag}};
  const Vec2 fin[3] = {{-0.05f, 0.26f}, {-0.3f, 0.58f}, {-0.38f, 0.2f}};
  const Vec2 flipper[3] = {{0.2f, -0.18f}, {-0.05f, -0.45f}, {-0.12f, -0.16f}};
  const Color ink = Palette::Outline();
  p.OutlinedPolygon(tail, SeaColors::Shark(), kLine, ink);
  p.OutlinedPolygon(fin, SeaColors::Shark(), kLine, ink);
  p.OutlinedPolygon(flipper, SeaColors::Shark().Darker(0.15f), kLine, ink);
  p.OutlinedPolygon(body, SeaColors::Shark(), kLine, ink);
  const Vec2 belly[5] = {{0.9f, -0.04f}, {0.6f, -0.12f}, {0.0f, -0.19f}, {-0.5f, -0.1f}, {0.2f, -0.06f}};
  p.Polygon(belly, SeaColors::SharkBelly());
  lean::Disc(p, {0.62f, 0.06f}, 0.045f, ink);
  for (int i = 0; i < 3; ++i)
    lean::Line(p, {0.35f - 0.07f * float(i), 0.1f}, {0.32f - 0.07f * float(i), -0.06f}, 0.025f, ink.WithAlpha(150));
  lean::Line(p, {0.95f, -0.04f}, {0.72f, -0.08f}, 0.025f, ink);
  p.Pop();
}

void Barrel(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  p.OutlinedRoundedRect({0, 0}, s, std::min(s.x, s.y) * 0.3f, SeaColors::Wood(), kLine);
  for (float y : {-0.28f, 0.28f}) p.Line({-s.x * 0.48f, y * s.y}, {s.x * 0.48f, y * s.y}, 0.05f, SeaColors::Iron());
  p.Line({-s.x * 0.2f, -s.y * 0.4f}, {-s.x * 0.2f, s.y * 0.4f}, 0.03f, SeaColors::WoodDark().WithAlpha(150));
}

// A blast: a flash, a ring and puffs, over about half a second.
void Explosion(Painter& p, const ArtParams& a) {
  const float R = std::fabs(a.size.x) * 0.5f, t = a.clipTime;
  float u = Clamp01(t / 0.55f);
  float grow = EaseOutCubic(u);
  p.SetOpacity(1 - SmoothStep(0.55f, 1.0f, u));
  p.Ring({0, 0}, R * grow * 0.85f, R * grow, Palette::White().Faded(1 - u));
  for (int i = 0; i < 7; ++i) {
    float ang = Range(i, 1, 0, 2 * kPi), d = R * 0.55f * grow * Range(i, 2, 0.5f, 1.0f);
    p.Circle({std::cos(ang) * d, std::sin(ang) * d}, R * (0.28f - 0.12f * u), Palette::GreyDark().Faded(0.7f));
  }
  p.Star({0, 0}, R * (0.75f - 0.3f * u), R * 0.35f, 9, Palette::Orange(), u * 2);
  p.Star({0, 0}, R * (0.5f - 0.2f * u), R * 0.22f, 7, Palette::Gold(), -u * 3);
  p.Circle({0, 0}, R * 0.18f * (1 - u), Palette::White());
}

// "+1" or "-1" popping up in a seat's colour and floating away.
void ScoreText(Painter& p, const ArtParams& a) {
  const float t = a.clipTime;
  const Color c = TintOr(a, Palette::White());
  float pop = EaseOutBack(Clamp01(t / 0.25f));
  p.SetOpacity(1 - SmoothStep(0.7f, 1.15f, t));
  p.Push(Affine2::Translate(0, 0.5f + t * 0.9f) * Affine2::Scale(0.4f + 0.6f * pop));
  p.Star({0, 0}, 0.62f, 0.4f, 10, c.WithAlpha(90), t);
  TextStyle st = Caption(a.variant == 1 ? Palette::GreyDark() : c, Palette::Outline(), 0.06f);
  p.Text(a.text, {0, 0}, 0.8f, st);
  p.Pop();
}

// A seat's score badge in its corner (canvas units): a ship's sail in the seat's colour.
void ScoreBadge(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float h = std::min(s.x, s.y);
  if (h <= 0) return;
  const Color fill = TintOr(a, Palette::Grey());
  eng::art::SeatPlate(p, s, fill);
  p.Push(Affine2::Translate(-s.x * 0.5f + h * 0.55f, 0) * Affine2::Scale(h * 0.48f));
  Hull(p, fill.Lighter(0.35f), a.time, false, true);
  p.Pop();
}

// The match clock's badge (canvas units): a pill with a little clock at its left end.
void TimerBadge(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  float h = std::min(s.x, s.y);
  if (h <= 0) return;
  const float line = std::clamp(h * 0.06f, 3.0f, 6.0f);
  const Color fill = Color::Rgb(0x1D5C8F);
  p.RoundedRectShadow({0, 0}, s, h * 0.5f, p.ScreenDir({0, -1}) * (h * 0.08f), h * 0.25f);
  p.OutlinedRoundedRect({0, 0}, s, h * 0.5f, fill, line);
  p.RoundedRect({0, s.y * 0.2f}, {s.x - h * 0.9f, h * 0.14f}, h * 0.07f, Palette::White().WithAlpha(50));
  Vec2 c{-s.x * 0.5f + h * 0.5f, 0};
  p.OutlinedCircle(c, h * 0.3f, Palette::White(), line * 0.8f);
  p.EndLayer();  // the badge stays still; only the hand turns
  float turn = a.time * 2;
  p.Line(c, c + Vec2{std::sin(turn), std::cos(turn)} * (h * 0.2f), line * 0.8f, Palette::Outline());
  p.Line(c, c + Vec2{0, h * 0.14f}, line * 0.8f, Palette::Outline());
}

// The menu card's window (pixels, y up): a cannon on the shore lobbing a ball at a ship.
void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  const float u = w.y / 10.8f;  // pixels per world unit of the card's little scene
  p.GradientRoundedRect({0, 0}, w, 16, SeaColors::SkyTop(), SeaColors::SkyLow());
  const float sea = -w.y * 0.12f;
  p.Circle({w.x * 0.3f, w.y * 0.28f}, 0.8f * u, Color::Rgb(0xFFE066));
  std::vector<Vec2> water;
  for (int k = 0; k <= 40; ++k) {
    float x = -w.x * 0.5f + w.x * float(k) / 40;
    water.push_back({x, sea + std::sin(x * 0.05f + t * 2) * 0.12f * u + std::sin(x * 0.13f - t * 3) * 0.05f * u});
  }
  water.push_back({w.x * 0.5f, -w.y * 0.5f});
  water.push_back({-w.x * 0.5f, -w.y * 0.5f});
  p.Polygon(water, Color::Rgb(0x2C8FD6, 235));
  p.Polyline(std::span<const Vec2>(water.data(), 41), 0.1f * u, Palette::White().WithAlpha(200));
  ArtParams ship;
  ship.size = {1.8f, 1.4f};
  ship.time = t;
  const Color sails[2] = {SeatColors::Blue(), SeatColors::Yellow()};
  for (int i = 0; i < 2; ++i) {
    float x = std::fmod(t * 25 + float(i) * w.x * 0.5f, w.x * 1.2f) - w.x * 0.6f;
    p.Push(Affine2::Translate(x, sea + 0.45f * u) * Affine2::Rotate(0.05f * std::sin(t * 2 + float(i))) *
           Affine2::Scale(u * 1.3f));
    ship.tint = sails[i];
    Ship(p, ship);
    p.Pop();
  }
  // The shore and the cannon on it, and the ball's arc.
  p.Push(Affine2::Translate(-w.x * 0.5f + 1.3f * u, sea + 0.2f * u) * Affine2::Scale(u));
  ArtParams shore;
  shore.size = {3.0f, 3.4f};
  Shore(p, shore);
  p.Push(Affine2::Translate(0.1f, 2.1f));
  ArtParams base;
  base.size = {1.2f, 1.2f};
  base.tint = SeatColors::Red();
  base.time = t;
  CannonBase(p, base);
  p.Push(Affine2::Rotate(-0.8f));
  Slingshot(p, base);
  p.Pop();
  p.Pop();
  p.Pop();
  float f = std::fmod(t * 0.5f, 1.0f);
  Vec2 from{-w.x * 0.5f + 2.0f * u, sea + 2.8f * u};
  Vec2 ball = from + Vec2{f * w.x * 0.55f, std::sin(f * kPi) * w.y * 0.28f - f * 1.5f * u};
  for (int k = 1; k <= 4; ++k) {
    float g = std::max(0.0f, f - 0.04f * float(k));
    Vec2 q = from + Vec2{g * w.x * 0.55f, std::sin(g * kPi) * w.y * 0.28f - g * 1.5f * u};
    p.Circle(q, (0.16f - 0.025f * float(k)) * u, Palette::White().WithAlpha(uint8_t(170 - k * 35)));
  }
  ArtParams b;
  b.size = {0.42f * u, 0.42f * u};
  p.Push(Affine2::Translate(ball));
  Ball(p, b);
  p.Pop();
}

}  // namespace

void RegisterSeaArt(Module& m) {
  m.Art("Card", Card);
  m.Art("Sky", Sky);
  m.Art("Horizon", Horizon);
  m.Art("Seabed", Seabed);
  m.Art("WaterShine", WaterShine);
  m.Art("Shore", Shore);
  m.Art("Stack", Stack);
  m.Art("Harbour", Harbour);
  m.Art("CannonBase", [](Painter& p, const ArtParams& a) { CannonBase(p, a, true); });
  m.Art("Slingshot", Slingshot);
  m.Art("Ball", Ball);
  m.Art("Ship", Ship);
  m.Art("Wreck", Wreck);
  m.Art("Shark", SharkPiece);
  m.Art("Barrel", Barrel);
  m.Art("Explosion", Explosion);
  m.Art("ScoreText", ScoreText);
  m.Art("ScoreBadge", eng::SeatShapes::OnCorner(ScoreBadge));
  m.Art("TimerBadge", TimerBadge);
}

}  // namespace pg::art
