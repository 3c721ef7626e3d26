// The box game pieces: the table, the mystery box and its faces and lights, the hands, the
// shared button, the seat badges and the menu card.
#include "BoxArt.h"

#include "engine/render/LeanShapes.h"
#include "games/arcade/colordash/ColorDashArt.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace pg::art {
using namespace eng;
using namespace eng::art;

namespace {

namespace Colors {
constexpr Color Felt() { return Color::Rgb(0x2F8F6B); }
constexpr Color FeltDark() { return Color::Rgb(0x1E6B50); }
constexpr Color Wood() { return Color::Rgb(0xB5713A); }
constexpr Color Cardboard() { return Color::Rgb(0xE0A45E); }
constexpr Color Bomb() { return Color::Rgb(0x2B2B3A); }
}  // namespace Colors

// Base outline thickness, which the pieces multiply by their own factors.
constexpr float kLine = 0.05f;

// Where a ray from `from` (inside the convex outline) along `dir` leaves it, as a distance.
float ExitDistance(std::span<const Vec2> outline, Vec2 from, Vec2 dir) {
  float best = 0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    Vec2 e0 = outline[i], e = outline[(i + 1) % n] - e0, w = e0 - from;
    float den = dir.x * e.y - dir.y * e.x;
    // A side parallel to the ray has no single crossing, and dividing by den would blow up.
    if (std::fabs(den) < 1e-9f) continue;
    // Solves from + r * dir = e0 + u * e by cross products: r is the distance for a dir of length
    // one, u the place along the side from 0 to 1. From the origin along (1, 0), the side from (2,
    // -1) to (2, 1) has den 2, so r = 4 / 2 = 2 and u = 1 / 2.
    float r = (w.x * e.y - w.y * e.x) / den, u = (w.x * dir.y - w.y * dir.x) / den;
    // The slack in u keeps a ray through a corner from slipping between two sides. Crossings
    // behind the start have a negative r and never beat the initial 0.
    if (u >= -1e-4f && u <= 1 + 1e-4f && r > best) best = r;
  }
  return best;
}

void Table(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  const Vec2 t{12.4f, 9.6f};
  const float rim = kLine * 1.5f;
  p.GradientRect({0, 0}, s, Color::Rgb(0xFFB25C), Color::Rgb(0xF06B4A));
  p.RoundedRectShadow({0, -0.2f}, t, 1.2f, p.ScreenDir({0.3f, -1}) * 0.25f, 0.5f);
  p.OutlinedRoundedRect({0, 0}, t, 1.2f, Colors::Wood(), rim);
  p.RadialGradientCircle({0, 0}, 4.6f, Colors::Felt().Lighter(0.15f), Colors::Felt());
  p.RoundedRect({0, 0}, t - Vec2{0.7f, 0.7f}, 0.9f, Colors::Felt().WithAlpha(140));
  p.Ring({0, -0.6f}, 2.2f, 2.3f, Palette::White().WithAlpha(60));
  // The backdrop and the table never move; the sunburst turning slowly behind the table is a
  // layer of its own on top, only the rays' parts outside the table, fading out as they go.
  p.EndLayer();
  std::vector<Vec2> table;
  // Adding rim to the size moves each side out by half of it, 0.0375, and the radius grows by the
  // same amount, so the corners stay concentric with the table's.
  Painter::RoundedRectPoints({0, 0}, t + Vec2{rim, rim}, 1.2f + rim * 0.5f, 6, &table);
  const Vec2 sun{0, 1.2f};
  // The reach is the full width of the piece, not half, so the far ends lie beyond its left and
  // right edges.
  const float reach = s.x, width = 0.22f;
  const Color inner = Palette::White().WithAlpha(40), outer = Palette::White().WithAlpha(0);
  std::vector<Vec2> verts;
  std::vector<Color> cols;
  std::vector<int> tris;
  std::vector<float> corners;
  for (int k = 0; k < 12; ++k) {
    // Twelve rays stand kPi / 6, about 0.52, apart and are 0.22 wide, so neighbours never overlap.
    const float a0 = a.time * 0.15f + float(k) * kPi / 6, a1 = a0 + width;
    // The table's edge across the ray: where both sides leave it and its corners between them.
    corners.clear();
    corners.push_back(a0);
    for (Vec2 c : table) {
      float ang = std::atan2(c.y - sun.y, c.x - sun.x);
      // Moves the corner's angle into the full turn starting at a0, because a0 grows with time
      // while atan2 stays within one turn around zero. With a0 = 7 and a corner at 0.8, the
      // difference -6.2 becomes 0.083, so the corner lands at 7.083, inside the ray that ends at
      // 7.22.
      ang = a0 + std::fmod(std::fmod(ang - a0, 2 * kPi) + 2 * kPi, 2 * kPi);
      if (ang > a0 && ang < a1) corners.push_back(ang);
    }
    // a0 is already the smallest entry and a1 is added after the sort, so the list runs in order
    // from side to side and has at least two entries.
    std::sort(corners.begin(), corners.end());
    corners.push_back(a1);
    verts.clear();
    cols.clear();
    tris.clear();
    for (float ang : corners) {
      Vec2 d{std::cos(ang), std::sin(ang)};
      float r = ExitDistance(table, sun, d);
      verts.push_back(sun + d * r);
      // The fade is measured from the sun, not from the table's edge: where the edge is a quarter
      // of the reach away, the ray starts a quarter faded.
      cols.push_back(Color::Lerp(inner, outer, r / reach));
    }
    // Vertices 0 to m - 1 follow the table's edge, and m to m + arc follow the far arc; the
    // triangle indices below rely on this layout.
    const int m = int(corners.size()), arc = 4;
    for (int i = 0; i <= arc; ++i) {
      float ang = a0 + width * float(i) / float(arc);
      verts.push_back(sun + Vec2{std::cos(ang), std::sin(ang)} * reach);
      cols.push_back(outer);
    }
    // A strip between the table's edge and the far arc, in angle order along both.
    int i = 0, j = 0;
    // Each pass adds one triangle and advances the side whose next angle comes first, giving m - 1
    // + arc triangles: 5 for a ray with no table corner in it, where m is 2.
    while (i < m - 1 || j < arc) {
      // A finished side reports 1e9, so the other is advanced until it ends too.
      float nextInner = i < m - 1 ? corners[size_t(i) + 1] : 1e9f;
      float nextOuter = j < arc ? a0 + width * float(j + 1) / float(arc) : 1e9f;
      if (nextInner <= nextOuter) {
        tris.insert(tris.end(), {i, i + 1, m + j});
        ++i;
      } else {
        tris.insert(tris.end(), {i, m + j + 1, m + j});
        ++j;
      }
    }
    p.Mesh(verts, tris, cols, outer);
  }
}

void MysteryBox(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  // A hit squashes the box and it springs back.
  float hit = a.clip == "MisteryBoxAnimation" ? Clamp01(a.clipTime / 0.4f) : 1;
  // One damped swing over 0.4 s: at 0.1 s the box is 1 + 0.18 * 0.75 = 1.135 times as wide, at 0.3
  // s 0.955 times, and at the end exactly 1. Outside the clip hit is 1, which also gives 1.
  float squash = 1 + 0.18f * std::sin(hit * kPi * 2) * (1 - hit);
  // Height is divided by what width is multiplied by, so the area stays the same.
  Vec2 b{s.x * squash, s.y / squash};
  lean::RoundedRectShadow(p, {0, -s.y * 0.05f}, b, s.x * 0.12f, p.ScreenDir({0.3f, -1}) * (s.x * 0.06f), s.x * 0.1f);
  lean::OutlinedRoundedRect(p, {0, 0}, b, s.x * 0.12f, Colors::Cardboard(), kLine * 1.4f);
  lean::OutlinedRoundedRect(p, {0, 0}, b * 0.78f, s.x * 0.08f, Colors::Cardboard().Lighter(0.25f), kLine, Colors::Cardboard().Darker(0.35f));
  for (int k = 0; k < 4; ++k) {
    // k % 2 picks left or right and k / 2 bottom or top; using b makes the studs follow the
    // squash.
    Vec2 c{(k % 2 ? 1.f : -1.f) * b.x * 0.42f, (k / 2 ? 1.f : -1.f) * b.y * 0.42f};
    lean::OutlinedCircle(p, c, s.x * 0.035f, Palette::Gold(), kLine * 0.5f);
  }
}

void Coin(Painter& p, float r, const std::string& text, float spin) {
  // The width swings between 0.65 and 1 of the radius, so the coin never turns edge-on and the
  // text, which is not narrowed, keeps a face behind it.
  float w = std::fabs(std::cos(spin)) * 0.35f + 0.65f;
  // It spins every frame: curves to half a pixel.
  lean::OutlinedDisc(p, {0, -r * 0.08f}, {r * w, r}, Palette::GoldDark(), kLine);
  lean::OutlinedDisc(p, {0, 0}, {r * w, r}, Palette::Gold(), kLine);
  lean::Disc(p, {-r * 0.25f * w, r * 0.35f}, {r * 0.3f * w, r * 0.18f}, Palette::White().WithAlpha(120));
  TextStyle st;
  st.color = Palette::White();
  st.outline = Palette::GoldDark().Darker(0.3f);
  st.outlinePx = r * 0.12f;
  p.Text(text, {0, -r * 0.05f}, r * 0.95f, st);
}

void Face(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  static const char* kText[4] = {"+1", "+2", "+3", "+5"};
  // Variants 0 to 3 are the coins, also indexing kText; any other value, negative ones included,
  // falls through to the bomb.
  if (a.variant >= 0 && a.variant < 4) {
    if (a.variant == 3) p.Star({0, 0}, R * 1.05f, R * 0.75f, 12, Palette::White().WithAlpha(120), a.time);
    // Better prizes are bigger, from 0.75 R for +1 to 0.9 R for +5.
    Coin(p, R * (0.75f + 0.05f * float(a.variant)), kText[a.variant], a.time * 3);
    return;
  }
  // The bomb, fuse fizzing.
  lean::OutlinedCircle(p, {0, -R * 0.1f}, R * 0.72f, Colors::Bomb(), kLine);
  lean::Circle(p, {-R * 0.25f, R * 0.15f}, R * 0.16f, Palette::White().WithAlpha(90));
  lean::OutlinedRoundedRect(p, {0, R * 0.64f}, {R * 0.36f, R * 0.2f}, R * 0.05f, Palette::GreyDark(), kLine * 0.6f);
  lean::Line(p, {0, R * 0.72f}, {R * 0.22f, R * 0.98f}, kLine * 1.2f, Palette::Outline());
  // Flickers between 0.2 and 1 nearly five times a second; the two stars below share it but turn
  // in opposite directions.
  float f = 0.6f + 0.4f * std::sin(a.time * 30);
  p.Star({R * 0.24f, R * 1.0f}, R * 0.22f * f, R * 0.08f, 6, Palette::Orange(), a.time * 5);
  p.Star({R * 0.24f, R * 1.0f}, R * 0.11f * f, R * 0.05f, 6, Palette::Gold(), -a.time * 5);
  TextStyle st;
  st.color = Color::Rgb(0xFF5A5A);
  st.outline = Palette::Outline();
  st.outlinePx = R * 0.08f;
  p.Text("-5", {0, -R * 0.12f}, R * 0.6f, st);
}

void Light(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  Color c = TintOr(a, Palette::Gold());
  // Swings between 0.5 and 1 and dims only the halo; the core keeps its colour.
  float pulse = 0.75f + 0.25f * std::sin(a.time * 18);
  p.RadialGradientCircle({0, 0}, R, c.Lighter(0.3f).Faded(0.8f * pulse), c.WithAlpha(0));
  lean::OutlinedCircle(p, {0, 0}, R * 0.32f, c.Lighter(0.25f), kLine * 0.8f);
  lean::Circle(p, {-R * 0.1f, R * 0.1f}, R * 0.1f, Palette::White().WithAlpha(200));
}

void Hand(Painter& p, const ArtParams& a) {
  float S = std::fabs(a.size.x);
  Color sleeve = TintOr(a, SeatColors::Red());
  bool dizzy = a.variant == 1;
  float wobble = dizzy ? std::sin(a.time * 10) * 0.12f : 0;
  // The wobble turns everything up to the Pop, arm included, about the palm's centre.
  p.Push(Affine2::Rotate(wobble));
  // The arm reaches in from far behind the hand (`value`: its length in hand sizes, when set).
  const float arm = a.value > 0 ? a.value : 3.2f;
  lean::OutlinedLine(p, {0, -S * arm}, {0, -S * 0.3f}, S * 0.42f, sleeve, kLine);
  lean::OutlinedRoundedRect(p, {0, -S * 0.42f}, {S * 0.5f, S * 0.22f}, S * 0.06f, Palette::White(), kLine * 0.8f);
  Color skin = dizzy ? Color::Lerp(Palette::Skin(), Color::Rgb(0xB7E08A), 0.35f) : Palette::Skin();
  lean::OutlinedCircle(p, {0, 0}, S * 0.3f, skin, kLine);
  for (int k = -1; k <= 2; ++k) {
    // The half-step shift centres the four fingers on the palm, at -0.195, -0.065, 0.065 and 0.195
    // of S.
    float x = float(k) * S * 0.13f - S * 0.065f;
    lean::OutlinedEllipse(p, {x, S * 0.3f}, {S * 0.07f, S * 0.12f}, skin, kLine * 0.7f);
  }
  lean::OutlinedEllipse(p, {-S * 0.3f, S * 0.02f}, {S * 0.08f, S * 0.13f}, skin, kLine * 0.7f, Palette::Outline(), -0.5f);
  p.Pop();
}

void Button(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  // Drawn first and lower, so it shows under the red cap as the button's side.
  p.Ellipse({0, -R * 0.16f}, {R, R * 0.82f}, Color::Rgb(0xA11D2B));
  p.OutlinedEllipse({0, 0}, {R, R * 0.82f}, Color::Rgb(0xE8323C), kLine);
  p.Ellipse({-R * 0.25f, R * 0.25f}, {R * 0.4f, R * 0.2f}, Palette::White().WithAlpha(130));
}

void ButtonBase(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f;
  p.CircleShadow({0, 0}, R, p.ScreenDir({0.3f, -1}) * (R * 0.12f), R * 0.2f);
  p.OutlinedCircle({0, -R * 0.1f}, R, Palette::GreyDark(), kLine);
  p.OutlinedCircle({0, 0}, R, Palette::Grey(), kLine);
  p.Ring({0, 0}, R * 0.8f, R * 0.86f, Palette::GreyDark().WithAlpha(120));
}

void Badge(Painter& p, const ArtParams& a) {
  ScoreBadge(p, a, [](Painter& q, Vec2 d, float h, Color) {
    // The coin scales with h, but its outline stays 3 at every badge height.
    q.OutlinedCircle(d, h * 0.3f, Palette::Gold(), 3);
    q.Circle(d, h * 0.18f, Palette::GoldDark());
    q.Circle(d + Vec2{-h * 0.08f, h * 0.08f}, h * 0.06f, Palette::White().WithAlpha(160));
  });
}

void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  float t = a.time;
  p.GradientRoundedRect({0, 0}, w, 16, Color::Rgb(0xFFB25C), Color::Rgb(0xF06B4A));
  // On a card 420 high u is 100, so the 1.6 box is drawn 160 wide.
  float u = w.y / 4.2f;  // world units to card pixels
  auto at = [&](Vec2 c, float scale) { return Affine2::Translate(c) * Affine2::Scale(u * scale); };
  ArtParams box;
  box.size = {1.6f, 1.6f};
  box.time = t;
  p.Push(at({0, w.y * 0.14f}, 1));
  MysteryBox(p, box);
  ArtParams face;
  face.size = {1.0f, 1.0f};
  face.time = t;
  // The face changes every half second, with 4 being the bomb: at t = 2.2, int(4.4) % 5 is 4.
  face.variant = int(t * 2) % 5;
  Face(p, face);
  p.Pop();
  ArtParams base;
  base.size = {0.9f, 0.9f};
  p.Push(at({0, -w.y * 0.3f}, 1));
  ButtonBase(p, base);
  Button(p, {.size = {0.7f, 0.7f}});
  p.Pop();
  // The absolute value makes both hands reach in and draw back about once a second, by up to half
  // a world unit.
  float reach = std::fabs(std::sin(t * 3)) * 0.5f;
  for (int k = 0; k < 2; ++k) {
    float side = k ? 1.f : -1.f;
    ArtParams hand;
    hand.size = {0.8f, 0.8f};
    hand.tint = k ? SeatColors::Blue() : SeatColors::Red();
    // Distance of each hand from the middle: on a 300 by 420 card it runs from 84 at rest down to
    // 34.
    const float x = w.x * 0.28f - reach * u;
    // The arm ends at the card's edge.
    hand.value = std::max(0.5f, (w.x * 0.5f - 3 - x) / (u * hand.size.x));
    // A hand is drawn pointing up; the quarter turn, opposite for each side, points both at the
    // button.
    p.Push(at({side * x, -w.y * 0.3f}, 1) * Affine2::Rotate(side * kPi * 0.5f));
    Hand(p, hand);
    p.Pop();
  }
}

}  // namespace

// The painters keep no state between frames and draw from their ArtParams alone, which lets Card
// reuse several of them directly.
void RegisterBoxArt(Module& m) {
  m.Art("Table", Table);
  m.Art("MysteryBox", MysteryBox);
  m.Art("Face", Face);
  m.Art("Light", Light);
  m.Art("Hand", Hand);
  m.Art("Button", Button);
  m.Art("ButtonBase", ButtonBase);
  m.Art("Badge", eng::SeatShapes::OnCorner(Badge));
  m.Art("Card", Card);
}

}  // namespace pg::art
