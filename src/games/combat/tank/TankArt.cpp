// The tank pieces: hulls and turrets in any colour, shield bubble, carried flag, shells, laser
// bolts, craters, explosions, wrecks, the bonus plane and its boxes, crates, map turrets, the
// corner shot racks, the menu card; and the drawing of a map's ground, water, walls and bunkers.
#include "TankArt.h"

#include "engine/render/LeanShapes.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace pg::tankart {
using namespace eng;
using namespace eng::art;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLine = 0.045f;  // outline of world pieces: about 3 px at 1080p
const Color kInk = Palette::Outline();
const Color kTread = Color::Rgb(0x3B3948);
const Color kTreadLight = Color::Rgb(0x676578);
const Color kSteel = Color::Rgb(0x8E98A8);
const Color kLaser = Color::Rgb(0x5CF2FF);

float EaseOut(float t) { return EaseOutCubic(t); }

// A convex fill without the painter's soft edge, for a shape whose edge lies on a colour so near its
// own (a tread on its dark rim, marks and wheels on the tread) that the blend would not show, or
// whose edges fall on whole pixels anyway.
void FlatFill(Painter& p, std::span<const Vec2> pts, Color col) {
  thread_local std::vector<int> tris;
  tris.clear();
  for (int i = 1; i + 1 < int(pts.size()); ++i) tris.insert(tris.end(), {0, i, i + 1});
  p.Mesh(pts, tris, {}, col);
}

// ---- map themes ----

struct Theme {
  Color ground, groundAlt, speck;
  Color wallTop, wallSide, wallDetail;
  Color water, waterLight;
  int wallStyle;  // 0 bricks, 1 stone, 2 ice, 3 concrete with stripes, 4 planks, 5 hedge, 6 steel, 7 rock, 8 neon
};

const Theme kThemes[] = {
    // 0 desert
    {Color::Rgb(0xE6C98E), Color::Rgb(0xDDBC7C), Color::Rgb(0xB8925A), Color::Rgb(0xC8704A), Color::Rgb(0x8E4630),
     Color::Rgb(0xA85838), Color::Rgb(0x36A6D9), Color::Rgb(0x9BE3FF), 0},
    // 1 meadow
    {Color::Rgb(0x8CC56C), Color::Rgb(0x7FB95F), Color::Rgb(0x5E9A48), Color::Rgb(0xA3A7AE), Color::Rgb(0x676C77),
     Color::Rgb(0x8A8F99), Color::Rgb(0x3AA0DE), Color::Rgb(0xA6E6FF), 1},
    // 2 snow
    {Color::Rgb(0xEAF3F9), Color::Rgb(0xDDE9F2), Color::Rgb(0xB5C9D9), Color::Rgb(0x8FB8D8), Color::Rgb(0x54789A),
     Color::Rgb(0xB8DAF2), Color::Rgb(0x4E8FC2), Color::Rgb(0xCDEBFF), 2},
    // 3 concrete
    {Color::Rgb(0xB9B5AC), Color::Rgb(0xADA99F), Color::Rgb(0x8D897F), Color::Rgb(0x69768A), Color::Rgb(0x3F4858),
     Color::Rgb(0xF2C230), Color::Rgb(0x3E88C0), Color::Rgb(0x9FD6F5), 3},
    // 4 autumn
    {Color::Rgb(0xD3A861), Color::Rgb(0xC79A52), Color::Rgb(0xA2703A), Color::Rgb(0x8E6440), Color::Rgb(0x573C26),
     Color::Rgb(0xB2824F), Color::Rgb(0x3D93B8), Color::Rgb(0xA4DDF0), 4},
    // 5 jungle
    {Color::Rgb(0x6FAE5C), Color::Rgb(0x64A152), Color::Rgb(0x4C8740), Color::Rgb(0x3F8A45), Color::Rgb(0x285A2D),
     Color::Rgb(0x5DB85F), Color::Rgb(0x2F9A9A), Color::Rgb(0x8FE6D8), 5},
    // 6 steel base
    {Color::Rgb(0x8A94A3), Color::Rgb(0x808A99), Color::Rgb(0x6A7484), Color::Rgb(0x485264), Color::Rgb(0x2A303C),
     Color::Rgb(0xF08A2C), Color::Rgb(0x2E6FA8), Color::Rgb(0x8CC8F0), 6},
    // 7 volcanic (its "water" is lava)
    {Color::Rgb(0x6A5656), Color::Rgb(0x5F4C4C), Color::Rgb(0x4A3A3A), Color::Rgb(0x4A3C3E), Color::Rgb(0x2A2123),
     Color::Rgb(0x77615F), Color::Rgb(0xF2621F), Color::Rgb(0xFFD25A), 7},
    // 8 night arena
    {Color::Rgb(0x3E3A55), Color::Rgb(0x38344D), Color::Rgb(0x2C2940), Color::Rgb(0x2B2742), Color::Rgb(0x17142A),
     Color::Rgb(0x38E0F0), Color::Rgb(0x5A3FC0), Color::Rgb(0xB48CFF), 8},
    // 9 ruins
    {Color::Rgb(0xA9907A), Color::Rgb(0x9E8570), Color::Rgb(0x7F6756), Color::Rgb(0xB06450), Color::Rgb(0x6E3A2E),
     Color::Rgb(0xC98A6C), Color::Rgb(0x4A8FA0), Color::Rgb(0xA2DAE6), 1},
    // 10 beach
    {Color::Rgb(0xF0DCA4), Color::Rgb(0xE8D293), Color::Rgb(0xC9AE6E), Color::Rgb(0xD9B27A), Color::Rgb(0x9A7446),
     Color::Rgb(0xF2E2B8), Color::Rgb(0x2FB3D9), Color::Rgb(0xB5F1FF), 4},
};

const Theme& ThemeOf(int i) { return kThemes[size_t(std::clamp(i, 0, int(std::size(kThemes)) - 1))]; }

// Seat colour of the corner a bunker rectangle sits in (Red bottom-left, Blue top-right, Green
// top-left, Yellow bottom-right).
Color CornerColour(Vec2 c) {
  if (c.x < 0) return c.y < 0 ? SeatColors::Red() : SeatColors::Green();
  return c.y < 0 ? SeatColors::Yellow() : SeatColors::Blue();
}

// On the tank's half-pixel rule (below): a map is drawn again whenever its kept texture is.
void Oval(Painter& p, Vec2 c, Vec2 radii, Color col);

void WallDetail(Painter& p, const Theme& th, Vec2 cell, float s, int id) {
  const Color d = th.wallDetail;
  switch (th.wallStyle) {
    case 0:  // bricks
      p.Line(cell + Vec2{-s * 0.5f, 0}, cell + Vec2{s * 0.5f, 0}, 0.03f, th.wallSide.WithAlpha(150), false);
      p.Line(cell + Vec2{(id % 2 ? -0.2f : 0.2f) * s, 0}, cell + Vec2{(id % 2 ? -0.2f : 0.2f) * s, s * 0.5f}, 0.03f,
             th.wallSide.WithAlpha(150), false);
      break;
    case 1:  // stones
      Oval(p, cell + Vec2{Range(id, 1, -0.15f, 0.15f), Range(id, 2, -0.15f, 0.15f)} * s, {s * 0.2f, s * 0.14f},
                d.WithAlpha(160));
      break;
    case 2:  // ice glints
      p.Line(cell + Vec2{-0.25f, 0.1f} * s, cell + Vec2{0.05f, 0.3f} * s, 0.04f, Palette::White().WithAlpha(150));
      break;
    case 3:  // hazard stripes on the edge rows only (drawn by the caller's flag in id)
      if (id & 1) p.Line(cell + Vec2{-0.3f, -0.3f} * s, cell + Vec2{0.3f, 0.3f} * s, 0.1f, d.WithAlpha(200), false);
      break;
    case 4:  // planks
      p.Line(cell + Vec2{-s * 0.5f, s * 0.18f}, cell + Vec2{s * 0.5f, s * 0.18f}, 0.025f, th.wallSide.WithAlpha(140),
             false);
      p.Line(cell + Vec2{-s * 0.5f, -s * 0.18f}, cell + Vec2{s * 0.5f, -s * 0.18f}, 0.025f, th.wallSide.WithAlpha(140),
             false);
      break;
    case 5:  // leaves
      for (int k = 0; k < 2; ++k)
        p.Circle(cell + Vec2{Range(id, 3 + k, -0.25f, 0.25f), Range(id, 5 + k, -0.25f, 0.25f)} * s, s * 0.16f,
                 d.WithAlpha(170));
      break;
    case 6:  // rivets
      p.Circle(cell + Vec2{-0.3f, 0.3f} * s, 0.03f, d.WithAlpha(140));
      p.Circle(cell + Vec2{0.3f, -0.3f} * s, 0.03f, d.WithAlpha(140));
      break;
    case 7:  // cracks
      p.Line(cell + Vec2{Range(id, 1, -0.3f, 0.3f), -0.3f} * s, cell + Vec2{Range(id, 2, -0.3f, 0.3f), 0.3f} * s,
             0.025f, d.WithAlpha(150));
      break;
    case 8:  // glowing seams: they pulse, so they are drawn over the still map (DrawMotion)
      break;
    default:
      break;
  }
}

void DrawWater(Painter& p, const TankLayout& l, const Theme& th, bool thumb) {
  std::vector<TankLayout::Rect> pools = l.Merge(TankCell::Water);
  // Outlines first and fills after, so the pieces of one pool join without seams.
  for (const auto& q : pools) p.Rect(l.RectCentre(q), l.RectSize(q) + Vec2{0.1f, 0.1f}, th.water.Darker(0.25f));
  for (const auto& q : pools) p.Rect(l.RectCentre(q), l.RectSize(q), th.water);
  if (thumb) return;
  // A lighter edge where the water meets the bank above it.
  for (int r = 0; r < l.rows; ++r)
    for (int c = 0; c < l.cols; ++c)
      if (l.At(c, r) == TankCell::Water && l.At(c, r - 1) != TankCell::Water)
        p.Rect(l.Centre(c, r) + Vec2{0, l.cell * 0.5f - 0.04f}, {l.cell, 0.08f}, th.waterLight.WithAlpha(150));
}

// The wall height shown by the front face, and where wall shadows fall.
constexpr float kWallFace = 0.16f;
constexpr Vec2 kWallShadow{0.14f, -0.16f};

// What lies over the water once the walls are drawn: wall and bunker blocks (opaque) and their
// shadows (one coat of Palette::Shadow each).
struct Cover {
  float x0, x1, y0, y1;
  bool opaque;
};

std::vector<Cover> WaterCovers(const TankLayout& l) {
  std::vector<Cover> out;
  auto add = [&](Vec2 c, Vec2 s, bool opaque) {
    out.push_back({c.x - s.x * 0.5f, c.x + s.x * 0.5f, c.y - s.y * 0.5f, c.y + s.y * 0.5f, opaque});
  };
  for (TankCell kind : {TankCell::Wall, TankCell::Bunker})
    for (const auto& q : l.Merge(kind)) {
      Vec2 c = l.RectCentre(q), s = l.RectSize(q);
      add(c + kWallShadow + Vec2{0, -kWallFace * 0.5f}, s + Vec2{0, kWallFace}, false);
      add(c + Vec2{0, -kWallFace * 0.5f}, s + Vec2{0, kWallFace} + Vec2{kLine * 2, kLine * 2}, true);
    }
  return out;
}

// One ripple, drawn over the finished map as it would show under the walls and their shadows: the
// parts under a wall left out, the parts in shadow darkened as a shadow over them would.
void Ripple(Painter& p, const std::vector<Cover>& covers, Vec2 at, Color col) {
  constexpr float kHalf = 0.1f, kReach = 0.12f;  // half length; with the round caps
  const float a0 = at.x - kReach, a1 = at.x + kReach;
  float cuts[34];
  int nc = 0;
  bool touched = false;
  cuts[nc++] = a0;
  cuts[nc++] = a1;
  for (const Cover& c : covers)
    if (at.y >= c.y0 && at.y <= c.y1 && c.x1 > a0 && c.x0 < a1 && nc + 2 <= int(std::size(cuts))) {
      touched = true;
      if (c.x0 > a0) cuts[nc++] = c.x0;
      if (c.x1 < a1) cuts[nc++] = c.x1;
    }
  // Square ends a little past the round ones' centres read the same at three pixels across, for a
  // third of the triangles: the ripples are drawn afresh every frame.
  constexpr float kEnd = kHalf + 0.01f;
  if (!touched) {
    p.Line(at - Vec2{kEnd, 0}, at + Vec2{kEnd, 0}, 0.04f, col, false);
    return;
  }
  std::sort(cuts, cuts + nc);
  const Color shade = Palette::Shadow();
  const float coat = float(shade.a) / 255.0f;
  auto colourAt = [&](float x, bool* hidden) {
    Color c = col;
    *hidden = false;
    for (const Cover& cv : covers)
      if (at.y >= cv.y0 && at.y <= cv.y1 && x > cv.x0 && x < cv.x1) {
        if (cv.opaque) *hidden = true;
        c = Color::Lerp(c, shade.WithAlpha(col.a), coat);
      }
    return c;
  };
  // Runs of one look.
  struct Run {
    float x0, x1;
    Color c;
    bool hidden;
  };
  Run runs[34];
  int nr = 0;
  for (int i = 0; i + 1 < nc; ++i) {
    if (cuts[i + 1] - cuts[i] < 1e-4f) continue;
    bool hidden;
    Color c = colourAt((cuts[i] + cuts[i + 1]) * 0.5f, &hidden);
    if (nr > 0 && runs[nr - 1].hidden == hidden && runs[nr - 1].c == c)
      runs[nr - 1].x1 = cuts[i + 1];
    else
      runs[nr++] = {cuts[i], cuts[i + 1], c, hidden};
  }
  for (int i = 0; i < nr; ++i)
    if (!runs[i].hidden)
      p.Line({std::max(runs[i].x0, at.x - kEnd), at.y}, {std::min(runs[i].x1, at.x + kEnd), at.y}, 0.04f, runs[i].c,
             false);
}

// The parts of a map that move: ripples drifting across the water, the night arena's glowing
// seams. Drawn over the still map, so the still map can be kept as it is.
void DrawMotion(Painter& p, const TankLayout& l, const Theme& th, float time) {
  std::vector<TankLayout::Rect> pools = l.Merge(TankCell::Water);
  if (!pools.empty()) {
    const std::vector<Cover> covers = WaterCovers(l);
    for (const auto& q : pools) {
      Vec2 c = l.RectCentre(q), s = l.RectSize(q);
      int n = std::max(1, int(s.x * s.y * 1.4f));
      for (int k = 0; k < n; ++k) {
        int id = q.c0 * 131 + q.r0 * 71 + k * 13;
        float u = std::fmod(Hash(id, 1) + time * 0.05f * (0.5f + Hash(id, 2)), 1.0f);
        Vec2 at{c.x - s.x * 0.5f + 0.2f + (s.x - 0.4f) * u, c.y + Range(id, 3, -0.42f, 0.42f) * (s.y - 0.2f)};
        float a = 0.5f + 0.5f * std::sin(time * 2 + float(k));
        Ripple(p, covers, at, th.waterLight.WithAlpha(uint8_t(70 + 90 * a)));
      }
    }
  }
  if (th.wallStyle == 8)
    for (int r = 0; r < l.rows; ++r)
      for (int cc = 0; cc < l.cols; ++cc)
        if (l.At(cc, r) == TankCell::Wall) {
          int id = r * l.cols + cc;
          float pulse = 0.6f + 0.4f * std::sin(time * 2 + float(id % 7));
          // Cell-aligned: on a 720-line screen its edges are whole pixels, where a soft edge adds
          // nothing but triangles.
          const Vec2 c = l.Centre(cc, r), h{l.cell * 0.35f, 0.015f};
          const Vec2 seam[4] = {c - h, c + Vec2{h.x, -h.y}, c + h, c + Vec2{-h.x, h.y}};
          FlatFill(p, seam, th.wallDetail.WithAlpha(uint8_t(90 * pulse)));
        }
}

void DrawWalls(Painter& p, const TankLayout& l, const Theme& th, bool thumb) {
  std::vector<TankLayout::Rect> walls = l.Merge(TankCell::Wall), bunkers = l.Merge(TankCell::Bunker);
  const float h = thumb ? 0.12f : kWallFace;  // the front face shows the height
  const Vec2 shadow = kWallShadow;
  for (const auto* set : {&walls, &bunkers})
    for (const auto& q : *set) {
      Vec2 c = l.RectCentre(q), s = l.RectSize(q);
      p.Rect(c + shadow + Vec2{0, -h * 0.5f}, s + Vec2{0, h}, Palette::Shadow());
    }
  for (const auto* set : {&walls, &bunkers})
    for (const auto& q : *set) {
      Vec2 c = l.RectCentre(q), s = l.RectSize(q);
      p.Rect(c + Vec2{0, -h * 0.5f}, s + Vec2{0, h} + Vec2{kLine * 2, kLine * 2}, kInk);
    }
  for (const auto& q : walls) {
    Vec2 c = l.RectCentre(q), s = l.RectSize(q);
    p.Rect(c + Vec2{0, -s.y * 0.5f - h * 0.5f}, {s.x, h}, th.wallSide);
  }
  for (const auto& q : bunkers) {
    Vec2 c = l.RectCentre(q), s = l.RectSize(q);
    p.Rect(c + Vec2{0, -s.y * 0.5f - h * 0.5f}, {s.x, h}, th.wallSide.Darker(0.15f));
  }
  for (const auto& q : walls) {
    Vec2 c = l.RectCentre(q), s = l.RectSize(q);
    p.Rect(c, s, th.wallTop);
    p.Rect(c + Vec2{0, s.y * 0.5f - 0.05f}, {s.x - 0.04f, 0.06f}, th.wallTop.Lighter(0.25f));
  }
  if (!thumb)
    for (int r = 0; r < l.rows; ++r)
      for (int cc = 0; cc < l.cols; ++cc)
        if (l.At(cc, r) == TankCell::Wall) {
          int id = r * l.cols + cc;
          bool edge = th.wallStyle == 3 && (l.At(cc, r + 1) == TankCell::Floor || l.At(cc, r - 1) == TankCell::Floor);
          WallDetail(p, th, l.Centre(cc, r), l.cell, th.wallStyle == 3 ? (edge ? 1 : 0) : id);
        }
  // The bunkers under the seats' controls: dark plates with a ring in the corner's seat colour.
  for (const auto& q : bunkers) {
    Vec2 c = l.RectCentre(q), s = l.RectSize(q);
    Color seat = CornerColour(c);
    p.Rect(c, s, th.wallTop.Darker(0.35f));
    p.Rect(c, s - Vec2{0.16f, 0.16f}, Color::Lerp(th.wallTop.Darker(0.25f), seat, 0.18f));
    if (s.x > 1.5f && s.y > 1.5f) {
      Vec2 pad{c.x + (c.x < 0 ? 0.1f : -0.1f), c.y + (c.y < 0 ? 0.1f : -0.1f)};
      float R = std::min(s.x, s.y) * 0.36f;
      p.Ring(pad, R - 0.06f, R + 0.06f, seat.WithAlpha(150));
      if (!thumb)
        for (int k = 0; k < 4; ++k) {
          float ang = kPi * 0.5f * float(k) + kPi * 0.25f;
          p.Circle(c + Vec2{std::cos(ang), std::sin(ang)} * (std::min(s.x, s.y) * 0.62f), 0.05f, kInk.WithAlpha(120));
        }
    }
  }
}

// ---- the tank ----

// Tanks move, so they are drawn afresh every frame: their round parts get only the segments that
// keep each chord within half a pixel of the true curve (the painter's own shapes go finer).
int Segments(const Painter& p, float r) {
  float px = r * p.PixelsPerUnit();
  if (!(px > 0.5f)) return 6;
  float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.5f / px));
  return std::clamp(int(std::ceil(2.0f * kPi / step)), 6, 64);
}

void Disc(Painter& p, Vec2 c, float r, Color col) {
  if (r <= 0) return;
  std::vector<Vec2> pts;
  Painter::CirclePoints(c, {r, r}, 0, Segments(p, r), &pts);
  p.Polygon(pts, col);
}

void Oval(Painter& p, Vec2 c, Vec2 radii, Color col) {
  if (radii.x <= 0 || radii.y <= 0) return;
  std::vector<Vec2> pts;
  Painter::CirclePoints(c, radii, 0, Segments(p, std::max(radii.x, radii.y)), &pts);
  p.Polygon(pts, col);
}

void OutlinedDisc(Painter& p, Vec2 c, float r, Color fill, float outline) {
  Disc(p, c, r + outline * 0.5f, kInk);
  Disc(p, c, r - outline * 0.5f, fill);
}

void Hoop(Painter& p, Vec2 c, float rIn, float rOut, Color col) {
  if (rOut <= rIn || col.a == 0) return;
  std::vector<Vec2> pts;
  float mid = (rIn + rOut) * 0.5f;
  Painter::CirclePoints(c, {mid, mid}, 0, Segments(p, rOut), &pts);
  p.Polyline(pts, rOut - rIn, col, true);
}

// Segments for a quarter circle of radius `r`, on the same half-pixel rule.
int CornerSegments(const Painter& p, float r) {
  float px = r * p.PixelsPerUnit();
  if (!(px > 0.5f)) return 1;
  float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.5f / px));
  return std::min((Segments(p, r) + 3) / 4, std::max(1, int(std::ceil(0.5f * kPi / step))));
}

void Block(Painter& p, Vec2 c, Vec2 size, float radius, Color col) {
  if (size.x <= 0 || size.y <= 0) return;
  std::vector<Vec2> pts;
  Painter::RoundedRectPoints(c, size, radius, CornerSegments(p, radius), &pts);
  p.Polygon(pts, col);
}

void OutlinedBlock(Painter& p, Vec2 c, Vec2 size, float radius, Color fill, float outline) {
  Block(p, c, size + Vec2{outline, outline}, radius + outline * 0.5f, kInk);
  Block(p, c, size - Vec2{outline, outline}, std::max(radius - outline * 0.5f, 0.0f), fill);
}

void BlockShadow(Painter& p, Vec2 c, Vec2 size, float radius, Vec2 offset, float blur) {
  std::vector<Vec2> pts;
  // The blur hides the corners' shape: one segment does.
  Painter::RoundedRectPoints(c, size, radius, 1, &pts);
  p.SoftShadow(pts, offset, blur);
}

void FlatBlock(Painter& p, Vec2 c, Vec2 size, float radius, Color col) {
  if (size.x <= 0 || size.y <= 0) return;
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::RoundedRectPoints(c, size, radius, CornerSegments(p, radius), &pts);
  FlatFill(p, pts, col);
}

void FlatDisc(Painter& p, Vec2 c, float r, Color col) {
  thread_local std::vector<Vec2> pts;
  pts.clear();
  Painter::CirclePoints(c, {r, r}, 0, Segments(p, r), &pts);
  FlatFill(p, pts, col);
}

void TreadMarks(Painter& p, float len, float w, float y, float phase) {
  const float pitch = 0.12f, hw = 0.0175f;
  float off = std::fmod(phase, pitch);
  if (off < 0) off += pitch;
  for (float x = -len * 0.5f + off; x < len * 0.5f; x += pitch) {
    const Vec2 mark[4] = {{x - hw, y - w * 0.42f}, {x + hw, y - w * 0.42f}, {x + hw, y + w * 0.42f}, {x - hw, y + w * 0.42f}};
    FlatFill(p, mark, kTreadLight);
  }
}

}  // namespace

void DrawHull(Painter& p, Color body, float len, float treadLeft, float treadRight) {
  const float w = len * 0.84f, tw = len * 0.24f, ty = w * 0.5f - tw * 0.5f;
  BlockShadow(p, {0, 0}, {len * 1.02f, w}, len * 0.1f, p.ScreenDir({0.09f, -0.12f}) * len, len * 0.12f);
  for (float side : {1.0f, -1.0f}) {
    Vec2 c{0, side * ty};
    const float r = tw * 0.45f;
    Block(p, c, Vec2{len, tw} + Vec2{kLine, kLine}, r + kLine * 0.5f, kInk);
    FlatBlock(p, c, Vec2{len, tw} - Vec2{kLine, kLine}, std::max(r - kLine * 0.5f, 0.0f), kTread);
    TreadMarks(p, len * 0.92f, tw, c.y, side > 0 ? treadLeft : treadRight);
    for (float x : {-len * 0.38f, len * 0.38f}) FlatDisc(p, {x, c.y}, tw * 0.26f, kTreadLight.Darker(0.2f));
  }
  const Vec2 hull{len * 0.8f, w * 0.56f};
  OutlinedBlock(p, {0, 0}, hull, len * 0.08f, body, kLine);
  {
    // The glint's corners are two pixels across: one segment rounds them enough.
    std::vector<Vec2> pts;
    Painter::RoundedRectPoints({-len * 0.02f, hull.y * 0.28f}, {hull.x * 0.86f, hull.y * 0.18f}, hull.y * 0.08f, 1,
                               &pts);
    p.Polygon(pts, body.Lighter(0.28f));
  }
  // Engine grille at the back, lamps at the front.
  for (int k = 0; k < 3; ++k) {
    const float y = (float(k) - 1) * hull.y * 0.22f, x0 = -hull.x * 0.44f - 0.01f, x1 = -hull.x * 0.32f + 0.01f;
    const Vec2 bar[4] = {{x0, y - 0.015f}, {x1, y - 0.015f}, {x1, y + 0.015f}, {x0, y + 0.015f}};
    FlatFill(p, bar, body.Darker(0.35f));
  }
  for (float side : {1.0f, -1.0f}) OutlinedDisc(p, {hull.x * 0.44f, side * hull.y * 0.32f}, 0.035f, Palette::Cream(), 0.02f);
}

void DrawTurret(Painter& p, Color body, float len, float recoil, float flash, bool laser) {
  const float back = recoil * len * 0.12f;
  Color dark = body.Darker(0.22f);
  if (laser) {
    for (float side : {1.0f, -1.0f}) {
      OutlinedBlock(p, {len * 0.36f - back, side * len * 0.09f}, {len * 0.44f, len * 0.07f}, len * 0.03f, kSteel,
                    kLine * 0.8f);
      Disc(p, {len * 0.58f - back, side * len * 0.09f}, len * 0.045f, kLaser);
      if (flash > 0) Disc(p, {len * 0.64f, side * len * 0.09f}, len * 0.12f * flash, kLaser.WithAlpha(uint8_t(200 * flash)));
    }
    OutlinedDisc(p, {0, 0}, len * 0.22f, dark, kLine);
    p.OutlinedStar({0, 0}, len * 0.11f, len * 0.06f, 4, kLaser, kLine * 0.6f, kInk, 0);
    return;
  }
  OutlinedBlock(p, {len * 0.34f - back, 0}, {len * 0.5f, len * 0.12f}, len * 0.04f, dark, kLine);
  OutlinedBlock(p, {len * 0.6f - back, 0}, {len * 0.08f, len * 0.17f}, len * 0.02f, dark.Darker(0.2f), kLine * 0.8f);
  OutlinedDisc(p, {0, 0}, len * 0.23f, body.Darker(0.06f), kLine);
  Disc(p, {-len * 0.05f, len * 0.06f}, len * 0.08f, Palette::White().WithAlpha(80));
  OutlinedDisc(p, {-len * 0.06f, -len * 0.04f}, len * 0.06f, dark, kLine * 0.6f);
  if (flash > 0) {
    p.Star({len * 0.72f, 0}, len * 0.2f * flash + 0.05f, len * 0.08f, 7,
           Palette::Gold().WithAlpha(uint8_t(230 * flash)));
    Disc(p, {len * 0.7f, 0}, len * 0.07f, Palette::Cream().WithAlpha(uint8_t(255 * flash)));
  }
}

void DrawTank(Painter& p, Color body, float len, float time) {
  DrawHull(p, body, len, time * 2, time * 2);
  DrawTurret(p, body, len, 0, 0, false);
}

void DrawLayout(Painter& p, const TankLayout& l, int theme, float time, bool thumbnail) {
  const Theme& th = ThemeOf(theme);
  Vec2 size = l.Size();
  p.Rect({0, 0}, size, th.ground);
  // Patches of a second ground colour, two cells square, on a checker a little broken up.
  for (int r = 0; r < l.rows; r += 2)
    for (int c = 0; c < l.cols; c += 2)
      if (((r + c) / 2) % 2 == 0 && Hash(r * 97 + c, theme) < 0.8f)
        p.Rect((l.Centre(c, r) + l.Centre(c + 1, r + 1)) * 0.5f, {l.cell * 2, l.cell * 2}, th.groundAlt);
  if (!thumbnail)
    for (int r = 0; r < l.rows; ++r)
      for (int c = 0; c < l.cols; ++c) {
        if (l.At(c, r) != TankCell::Floor || Hash(r * l.cols + c, 40 + theme) > 0.3f) continue;
        int id = r * l.cols + c;
        Vec2 at = l.Centre(c, r) + Vec2{Range(id, 1, -0.25f, 0.25f), Range(id, 2, -0.25f, 0.25f)};
        if (th.wallStyle == 5 || theme == 1)
          // Blades two pixels wide: square ends a little past the tip read as round ones, and the
          // map, drawn again whenever its kept texture is, costs a third as much.
          for (int k = 0; k < 3; ++k) {
            const Vec2 d{(float(k) - 1) * 0.05f, 0.11f};
            p.Line(at, at + d * (1 + 0.01f / d.Length()), 0.03f, th.speck, false);
          }
        else
          p.Ellipse(at, {Range(id, 3, 0.04f, 0.09f), Range(id, 4, 0.03f, 0.06f)}, th.speck.WithAlpha(150),
                    Range(id, 5, 0, kPi));
      }
  DrawWater(p, l, th, thumbnail);
  DrawWalls(p, l, th, thumbnail);
  // In play the crates are objects of their own; a thumbnail shows them from the layout.
  if (thumbnail)
    for (int r = 0; r < l.rows; ++r)
      for (int c = 0; c < l.cols; ++c)
        if (l.At(c, r) == TankCell::Crate) {
          p.Rect(l.Centre(c, r), {l.cell * 0.9f, l.cell * 0.9f}, kInk);
          p.Rect(l.Centre(c, r), {l.cell * 0.72f, l.cell * 0.72f}, Color::Rgb(0xC98A4B));
        }
  if (!thumbnail && (th.wallStyle == 8 || std::find(l.cells.begin(), l.cells.end(), TankCell::Water) != l.cells.end())) {
    p.EndLayer();
    DrawMotion(p, l, th, time);
  }
}

namespace {

Color TankColour(const ArtParams& a) { return TintOr(a, SeatColors::Red()); }
float Len(const ArtParams& a) { return std::fabs(a.size.x); }

// ---- pieces drawn by ArtRenderers ----

void Turret(Painter& p, const ArtParams& a, bool laser) {
  float recoil = 0, flash = 0;
  if (a.clip == "TankShoot" || a.clip == "TankShootLaser") {
    recoil = 1 - Clamp01(a.clipTime / 0.18f);
    flash = 1 - Clamp01(a.clipTime / 0.09f);
  }
  DrawTurret(p, TankColour(a), Len(a), recoil, flash, laser);
  if (a.clip == "New Animation" && a.clipTime < 1.0f && std::fmod(a.clipTime, 0.2f) < 0.1f)
    p.Circle({0, 0}, Len(a) * 0.3f, Palette::White().WithAlpha(180));
}

void Shield(Painter& p, const ArtParams& a) {
  float R = Len(a) * 0.5f, t = a.time;
  float pulse = 1 + 0.04f * std::sin(t * 6);
  Disc(p, {0, 0}, R * pulse, kLaser.WithAlpha(50));
  Hoop(p, {0, 0}, R * pulse - 0.05f, R * pulse, kLaser.WithAlpha(200));
  Hoop(p, {0, 0}, R * pulse - 0.09f, R * pulse - 0.05f, Palette::White().WithAlpha(110));
  for (int k = 0; k < 6; ++k) {
    float ang = t * 1.5f + float(k) * kPi / 3;
    p.Arc({0, 0}, R * 0.82f, ang, ang + 0.35f, 0.035f, Palette::White().WithAlpha(120));
  }
  p.Ellipse({-R * 0.35f, R * 0.45f}, {R * 0.25f, R * 0.12f}, Palette::White().WithAlpha(120), 0.6f);
}

void CarriedFlag(Painter& p, const ArtParams& a) {
  float s = Len(a), t = a.time;
  Color c = TintOr(a, SeatColors::Blue());
  p.OutlinedLine({0, -s * 0.45f}, {0, s * 0.5f}, s * 0.06f, Palette::Grey().Lighter(0.3f), kLine * 0.6f);
  std::vector<Vec2> cloth;
  for (int k = 0; k <= 6; ++k) {
    float u = float(k) / 6;
    cloth.push_back({-u * s * 0.7f, s * 0.5f - std::sin(u * 5 + t * 9) * s * 0.05f});
  }
  for (int k = 6; k >= 0; --k) {
    float u = float(k) / 6;
    cloth.push_back({-u * s * 0.7f, s * 0.12f - std::sin(u * 5 + t * 9) * s * 0.05f});
  }
  p.Polyline(cloth, kLine * 2, kInk, true);
  p.Polygon(cloth, c);
  p.OutlinedCircle({0, s * 0.52f}, s * 0.06f, Palette::Gold(), kLine * 0.5f);
}

void Shell(Painter& p, const ArtParams& a) {
  float s = Len(a);
  for (int k = 1; k <= 4; ++k)
    Disc(p, {-s * 0.45f * float(k), 0}, s * (0.12f + 0.05f * float(k)),
             Palette::White().WithAlpha(uint8_t(150 - k * 32)));
  const float h = kLine * 0.3f;
  Oval(p, {0, 0}, {s * 0.5f + h, s * 0.26f + h}, kInk);
  Oval(p, {0, 0}, {s * 0.5f - h, s * 0.26f - h}, Palette::Gold());
  Oval(p, {s * 0.22f, 0}, {s * 0.22f, s * 0.2f}, Palette::Orange());
  Oval(p, {-s * 0.1f, s * 0.08f}, {s * 0.25f, s * 0.06f}, Palette::Cream().WithAlpha(200));
}

void LaserBolt(Painter& p, const ArtParams& a) {
  float s = Len(a);
  Color c = TintOr(a, kLaser);
  p.Line({-s * 0.5f, 0}, {s * 0.5f, 0}, s * 0.28f, c.WithAlpha(90));
  p.Line({-s * 0.45f, 0}, {s * 0.45f, 0}, s * 0.14f, c);
  p.Line({-s * 0.4f, 0}, {s * 0.4f, 0}, s * 0.06f, Palette::White());
}

void Crater(Painter& p, const ArtParams& a) {
  float s = Len(a) * 0.5f;
  Color c = Color::Rgb(0x2E2622);
  p.Ellipse({0, 0}, {s, s * 0.85f}, c.WithAlpha(150), 0.3f);
  p.Ellipse({s * 0.05f, -s * 0.05f}, {s * 0.55f, s * 0.45f}, c.WithAlpha(200), 0.5f);
  for (int k = 0; k < 6; ++k) {
    float ang = Range(k, 7, 0, 2 * kPi), len = Range(k, 8, 0.9f, 1.4f);
    Vec2 d{std::cos(ang), std::sin(ang)};
    p.Line(d * (s * 0.5f), d * (s * len), s * 0.08f, c.WithAlpha(130));
  }
}

void Explosion(Painter& p, const ArtParams& a) {
  const float S = Len(a), t = a.clipTime;
  p.Push(Affine2::Scale(S));
  for (int k = 0; k < 8; ++k) {
    float start = 0.1f + 0.04f * float(k), u = Clamp01((t - start) / 1.1f);
    if (u <= 0 || u >= 1) continue;
    float ang = Range(k, 3, 0, 2 * kPi);
    Vec2 c = Vec2{std::cos(ang), std::sin(ang)} * (0.1f + 0.28f * EaseOut(u)) + p.ScreenDir({0, 0.2f * u});
    float r = 0.07f + 0.13f * u;
    Disc(p, c, r, Color::Rgb(0x55506A).Faded(0.6f * (1 - u)));
    // The light core lies inside its puff, on a colour near enough that a soft edge would not show.
    FlatDisc(p, c + p.ScreenDir({-0.02f, 0.02f}), r * 0.6f, Color::Rgb(0x8A86A0).Faded(0.45f * (1 - u)));
  }
  float f = Clamp01(t / 0.3f), fade = 1 - Clamp01((t - 0.2f) / 0.4f);
  if (fade > 0) {
    float R = 0.14f + 0.32f * EaseOut(f);
    p.SetOpacity(fade);
    p.OutlinedStar({0, 0}, R, R * 0.72f, 11, Palette::Orange(), 0.03f, kInk, t * 1.5f);
    p.Star({0, 0}, R * 0.78f, R * 0.55f, 9, Palette::Gold(), -t * 2.0f);
    Disc(p, {0, 0}, R * 0.38f, Palette::Cream());
    p.SetOpacity(1);
  }
  float ring = Clamp01(t / 0.35f);
  if (ring < 1) Hoop(p, {0, 0}, 0.45f * ring, 0.45f * ring + 0.04f, Palette::White().Faded(0.8f * (1 - ring)));
  float flash = 1 - Clamp01(t / 0.1f);
  if (flash > 0) Disc(p, {0, 0}, 0.5f, Palette::White().Faded(0.7f * flash));
  p.Pop();
}

void Wreck(Painter& p, const ArtParams& a) {
  float len = Len(a), t = a.time;
  Color burnt = Color::Rgb(0x3E3A40);
  DrawHull(p, burnt, len, 0.03f, 0.07f);
  p.Ellipse({len * 0.05f, 0}, {len * 0.3f, len * 0.22f}, Color::Rgb(0x1E1A1E).WithAlpha(200), 0.4f);
  p.OutlinedRoundedRect({len * 0.2f, len * 0.12f}, {len * 0.42f, len * 0.1f}, len * 0.03f, burnt.Darker(0.2f), kLine,
                        kInk);
  p.EndLayer();  // the wreck lies still; only its smoke rises
  for (int k = 0; k < 4; ++k) {
    float u = std::fmod(t * 0.4f + float(k) * 0.25f, 1.0f);
    Vec2 c = p.ScreenDir({0.1f * std::sin(u * 6 + float(k)), 0.2f + u * 0.9f}) * len;
    Disc(p, c, len * (0.1f + 0.18f * u), Color::Rgb(0x6A6678).Faded(0.55f * (1 - u)));
  }
}

void Star(Painter& p, const ArtParams& a) {
  float S = Len(a), t = a.clipTime, u = Clamp01(t / 0.7f);
  if (u >= 1) return;
  p.SetOpacity(1 - u);
  for (int k = 0; k < 6; ++k) {
    float ang = float(k) * kPi / 3 + 0.3f;
    Vec2 c = Vec2{std::cos(ang), std::sin(ang)} * (S * 0.5f * EaseOut(u));
    p.OutlinedStar(c, S * 0.12f, S * 0.05f, 5, Palette::Gold(), 0.02f, kInk, t * 4);
  }
  p.Ring({0, 0}, S * 0.5f * u, S * 0.5f * u + 0.05f, Palette::White());
  p.SetOpacity(1);
}

void Plane(Painter& p, const ArtParams& a) {
  float L = Len(a), t = a.time;
  const Color body = Color::Rgb(0x6E8B4A), bodyLight = Color::Rgb(0x93B06A);
  // High up: a soft shadow far below.
  p.Push(Affine2::Translate(p.ScreenDir({0.9f, -1.1f})));
  std::vector<Vec2> sh{{L * 0.5f, 0},           {0.1f * L, L * 0.55f},   {-0.1f * L, L * 0.55f}, {-L * 0.5f, 0.08f * L},
                       {-L * 0.5f, -0.08f * L}, {-0.1f * L, -L * 0.55f}, {0.1f * L, -L * 0.55f}};
  p.Polygon(sh, Palette::Shadow().WithAlpha(60));
  p.Pop();
  const Vec2 wing[4] = {
      {L * 0.12f, L * 0.56f}, {-L * 0.1f, L * 0.56f}, {-L * 0.1f, -L * 0.56f}, {L * 0.12f, -L * 0.56f}};
  p.OutlinedPolygon(wing, body, kLine);
  p.Rect({L * 0.01f, 0}, {L * 0.2f, L * 1.08f}, bodyLight.WithAlpha(120));
  const Vec2 tail[4] = {
      {-L * 0.36f, L * 0.24f}, {-L * 0.46f, L * 0.24f}, {-L * 0.46f, -L * 0.24f}, {-L * 0.36f, -L * 0.24f}};
  p.OutlinedPolygon(tail, body, kLine);
  p.OutlinedEllipse({0, 0}, {L * 0.5f, L * 0.1f}, bodyLight, kLine);
  p.OutlinedEllipse({L * 0.18f, 0}, {L * 0.09f, L * 0.06f}, Color::Rgb(0x9FE3FF), kLine * 0.7f);
  for (float side : {1.0f, -1.0f}) {
    p.OutlinedCircle({0, side * L * 0.38f}, L * 0.07f, Palette::White(), kLine * 0.6f);
    p.Circle({0, side * L * 0.38f}, L * 0.035f, Color::Rgb(0xE8323C));
  }
  p.OutlinedCircle({L * 0.5f, 0}, L * 0.05f, Color::Rgb(0xE8323C), kLine * 0.6f);
  float spin = t * 40;
  for (int k = 0; k < 2; ++k) {
    float ang = spin + float(k) * kPi * 0.5f;
    Vec2 d{0, std::sin(ang) * L * 0.22f};
    p.Line(Vec2{L * 0.53f, 0} + d, Vec2{L * 0.53f, 0} - d, L * 0.03f, kInk.WithAlpha(140));
  }
  p.Ellipse({L * 0.53f, 0}, {L * 0.02f, L * 0.22f}, Palette::White().WithAlpha(60));
}

void Box(Painter& p, const ArtParams& a) {
  float S = Len(a), t = a.clipTime;
  float fall = 1 - Clamp01(t / 0.6f);                // 1 in the air, 0 landed
  if (t > 15 && std::fmod(t, 0.3f) < 0.12f) return;  // about to vanish: it blinks
  float lift = fall * S * 0.9f;
  float sc = 1 + 0.5f * fall;
  p.Ellipse(p.ScreenDir({0.05f, -0.08f}) * S, Vec2{S * 0.5f, S * 0.34f} * (1 - 0.4f * fall), Palette::Shadow());
  if (fall <= 0) p.EndLayer();  // landed, the shadow and the box hold still round the glowing ring
  p.Push(Affine2::Translate(p.ScreenDir({0, lift})) * Affine2::Scale(sc));
  if (fall > 0) {
    // The parachute, folding away as the box lands.
    p.SetOpacity(std::min(1.0f, fall * 2));
    Vec2 top = p.ScreenDir({0, S * 0.9f});
    for (float side : {-1.0f, 1.0f})
      p.Line(p.ScreenDir({side * S * 0.3f, S * 0.2f}), top + p.ScreenDir({side * S * 0.5f, 0}), 0.015f, kInk);
    p.OutlinedEllipse(top, {S * 0.6f, S * 0.25f}, Palette::White(), kLine * 0.6f);
    p.Ellipse(top, {S * 0.2f, S * 0.25f}, Color::Rgb(0xE8323C));
    p.SetOpacity(1);
  } else {
    float glow = 0.5f + 0.5f * std::sin(a.time * 5);
    Hoop(p, {0, 0}, S * 0.62f, S * 0.7f, Palette::Gold().WithAlpha(uint8_t(80 + 120 * glow)));
    p.EndLayer();
  }
  p.OutlinedRoundedRect({0, 0}, {S, S}, S * 0.12f, Color::Rgb(0x4FA3E8), kLine);
  p.Rect({0, 0}, {S * 0.22f, S * 0.96f}, Palette::Gold());
  p.Rect({0, 0}, {S * 0.96f, S * 0.22f}, Palette::Gold());
  p.OutlinedStar({0, 0}, S * 0.22f, S * 0.1f, 5, Palette::White(), kLine * 0.5f, kInk, 0);
  p.Pop();
}

void Crate(Painter& p, const ArtParams& a) {
  float S = Len(a);
  const Color wood = Color::Rgb(0xC98A4B), dark = Color::Rgb(0x8C5A2E);
  p.RoundedRectShadow({0, 0}, {S, S}, S * 0.06f, p.ScreenDir({0.1f, -0.12f}), 0.08f);
  p.OutlinedRoundedRect({0, 0}, {S, S}, S * 0.06f, wood, kLine);
  p.Rect({0, 0}, {S * 0.8f, S * 0.8f}, wood.Lighter(0.08f));
  p.Line({-S * 0.36f, -S * 0.36f}, {S * 0.36f, S * 0.36f}, S * 0.12f, dark, false);
  p.Line({-S * 0.36f, S * 0.36f}, {S * 0.36f, -S * 0.36f}, S * 0.06f, dark.WithAlpha(150), false);
  for (float y : {S * 0.42f, -S * 0.42f}) p.Rect({0, y}, {S * 0.9f, S * 0.08f}, dark);
}

void Gun(Painter& p, const ArtParams& a) {
  float S = Len(a), t = a.time;
  std::vector<Vec2> base;
  for (int k = 0; k < 8; ++k) {
    float ang = float(k) * kPi / 4 + kPi / 8;
    base.push_back(Vec2{std::cos(ang), std::sin(ang)} * (S * 0.5f));
  }
  p.OutlinedPolygon(base, Color::Rgb(0x5A6272), kLine);
  Hoop(p, {0, 0}, S * 0.36f, S * 0.4f, Color::Rgb(0xF2C230));
  for (float side : {1.0f, -1.0f}) {
    OutlinedBlock(p, {S * 0.42f, side * S * 0.12f}, {S * 0.5f, S * 0.1f}, S * 0.03f, kSteel, kLine * 0.8f);
    Disc(p, {S * 0.66f, side * S * 0.12f}, S * 0.05f, Color::Rgb(0xFF4D6D));
  }
  OutlinedDisc(p, {0, 0}, S * 0.28f, Color::Rgb(0x3E4554), kLine);
  p.EndLayer();  // the eye glows on its own: the gun holds still while nobody is in range
  float eye = 0.6f + 0.4f * std::sin(t * 4);
  Disc(p, {S * 0.08f, 0}, S * 0.1f, Color::Rgb(0xFF4D6D).WithAlpha(uint8_t(150 + 100 * eye)));
  Disc(p, {S * 0.11f, S * 0.03f}, S * 0.03f, Palette::White());
}

// A seat's shot in hand, in its corner's rack: a brass shell pointing away from the seat.
void ShellIcon(Painter& p, const ArtParams& a) {
  float h = std::fabs(a.size.y), w = std::fabs(a.size.x), line = w * 0.09f;
  // Shots come and go as they are fired and refilled, so the window often draws them afresh.
  OutlinedBlock(p, {0, -h * 0.1f}, {w * 0.7f, h * 0.7f}, w * 0.1f, Color::Rgb(0xD8A23A), line);
  const Vec2 tip[3] = {{-w * 0.35f, h * 0.25f}, {0, h * 0.5f}, {w * 0.35f, h * 0.25f}};
  p.OutlinedPolygon(tip, Color::Rgb(0xB8C2CE), line);
  // The glint and the band lie on the brass, near enough in colour to go without a soft edge.
  const Vec2 glint[4] = {{-w * 0.18f, -h * 0.4f}, {-w * 0.06f, -h * 0.4f}, {-w * 0.06f, h * 0.2f}, {-w * 0.18f, h * 0.2f}};
  FlatFill(p, glint, Palette::White().WithAlpha(90));
  const Vec2 band[4] = {{-w * 0.35f, -h * 0.42f}, {w * 0.35f, -h * 0.42f}, {w * 0.35f, -h * 0.34f}, {-w * 0.35f, -h * 0.34f}};
  FlatFill(p, band, Color::Rgb(0x9C6E20));
}

// The rack the five shots sit in, ringed in the seat's colour.
void AmmoRack(Painter& p, const ArtParams& a) {
  Vec2 s{std::fabs(a.size.x), std::fabs(a.size.y)};
  Color seat = TintOr(a, SeatColors::Red());
  p.OutlinedRoundedRect({0, 0}, s, s.y * 0.5f, Color::Rgb(0x2A2140, 200), s.y * 0.07f, seat);
  for (int k = 0; k < 5; ++k) {
    float x = -s.x * 0.5f + s.x * (float(k) + 0.5f) / 5;
    p.RoundedRect({x, 0}, {s.x * 0.12f, s.y * 0.64f}, s.y * 0.08f, Palette::White().WithAlpha(40));
  }
}

// The team's ring under a flag map's tank, so every tank shows its side.
void TeamRing(Painter& p, const ArtParams& a) {
  float R = Len(a) * 0.5f;
  Color c = TintOr(a, SeatColors::Red());
  // The faint disc's edge lies under the hoop, which hides its blend.
  FlatDisc(p, {0, 0}, R - 0.04f, c.WithAlpha(60));
  Hoop(p, {0, 0}, R - 0.08f, R, c.WithAlpha(220));
}

// A ring halfway out keeps the glow's triangles small for a software rasteriser.
void Glow(Painter& p, Vec2 c, float r, Color inner) { lean::Glow(p, c, r, inner, 2, 16); }

// A beam of light where a tank comes back.
void SpawnLight(Painter& p, const ArtParams& a) {
  float R = std::fabs(a.size.x) * 0.5f, t = a.time;
  float pulse = 0.5f + 0.5f * std::sin(t * 12);
  Glow(p, {0, 0}, R, kLaser.WithAlpha(uint8_t(150 + 60 * pulse)));
  Hoop(p, {0, 0}, R * 0.62f, R * 0.7f, Palette::White().WithAlpha(200));
  // Square-ended spokes reaching a little further read as the round-ended ones at this size.
  for (int k = 0; k < 8; ++k) {
    float ang = t * 3 + float(k) * kPi / 4;
    Vec2 d{std::cos(ang), std::sin(ang)};
    p.Line(d * (R * 0.75f - 0.012f), d * (R * (0.9f + 0.1f * pulse) + 0.012f), 0.05f, Palette::White().WithAlpha(170),
           false);
  }
}

void Card(Painter& p, const ArtParams& a) {
  Vec2 w{std::fabs(a.size.x), std::fabs(a.size.y)};
  const float t = a.time;
  const Theme& th = ThemeOf(0);
  p.GradientRoundedRect({0, 0}, w, 16, th.ground.Lighter(0.08f), th.groundAlt.Darker(0.05f));
  for (int i = 0; i < 12; ++i)
    p.Ellipse({Range(i, 1, -0.45f, 0.45f) * w.x, Range(i, 2, -0.42f, 0.42f) * w.y}, {5, 3}, th.speck.WithAlpha(150));
  const Vec2 walls[3] = {{0, w.y * 0.3f}, {0, -w.y * 0.3f}, {w.x * 0.02f, 0}};
  const Vec2 sizes[3] = {{w.x * 0.16f, 22}, {w.x * 0.16f, 22}, {22, w.y * 0.22f}};
  for (int i = 0; i < 3; ++i) {
    p.Rect(walls[i] + Vec2{6, -9}, sizes[i] + Vec2{0, 6}, Palette::Shadow());
    p.Rect(walls[i] + Vec2{0, -3}, sizes[i] + Vec2{5, 11}, kInk);
    p.Rect(walls[i] + Vec2{0, -sizes[i].y * 0.5f - 3}, {sizes[i].x, 6}, th.wallSide);
    p.Rect(walls[i], sizes[i], th.wallTop);
    p.Rect(walls[i] + Vec2{0, sizes[i].y * 0.5f - 3}, {sizes[i].x - 2, 3}, th.wallTop.Lighter(0.25f));
  }
  float wob = std::sin(t * 2) * 0.15f;
  float len = w.y * 0.3f;
  p.Push(Affine2::Translate({-w.x * 0.3f, -w.y * 0.06f}) * Affine2::Rotate(0.1f + wob) * Affine2::Scale(len));
  DrawHull(p, SeatColors::Green(), 1, t * 0.5f, -t * 0.5f);
  DrawTurret(p, SeatColors::Green(), 1, 0, 0, false);
  p.Pop();
  float u = std::fmod(t * 0.6f, 1.0f);
  p.Push(Affine2::Translate({w.x * 0.3f, w.y * 0.08f}) * Affine2::Rotate(kPi + 0.15f) * Affine2::Scale(len));
  DrawHull(p, SeatColors::Red(), 1, t, t);
  DrawTurret(p, SeatColors::Red(), 1, 1 - Clamp01(u / 0.15f), 1 - Clamp01(u / 0.08f), false);
  p.Pop();
  // The shell on its way over the middle wall.
  Vec2 shell{w.x * 0.3f - len * 0.7f - u * w.x * 0.45f, w.y * 0.08f - u * w.y * 0.1f};
  p.Push(Affine2::Translate(shell) * Affine2::Rotate(kPi + 0.2f) * Affine2::Scale(len * 0.3f));
  ArtParams sh;
  sh.size = {1, 1};
  Shell(p, sh);
  p.Pop();
  // The plane crossing with a box under its parachute.
  float pu = std::fmod(t * 0.18f, 1.0f);
  p.Push(Affine2::Translate({-w.x * 0.6f + pu * w.x * 1.2f, w.y * 0.34f}) * Affine2::Scale(w.y * 0.32f));
  ArtParams pl;
  pl.size = {1, 1};
  pl.time = t;
  Plane(p, pl);
  p.Pop();
}

}  // namespace

void Register(Module& m) {
  m.Art("Turret", [](Painter& p, const ArtParams& a) { Turret(p, a, false); });
  m.Art("LaserTurret", [](Painter& p, const ArtParams& a) { Turret(p, a, true); });
  m.Art("Shield", Shield);
  m.Art("CarriedFlag", CarriedFlag);
  m.Art("Shell", Shell);
  m.Art("LaserBolt", LaserBolt);
  m.Art("Crater", Crater);
  m.Art("Explosion", Explosion);
  m.Art("Wreck", Wreck);
  m.Art("Star", Star);
  m.Art("Plane", Plane);
  m.Art("Box", Box);
  m.Art("Crate", Crate);
  m.Art("Gun", Gun);
  m.Art("ShellIcon", ShellIcon);
  m.Art("AmmoRack", AmmoRack);
  m.Art("SpawnLight", SpawnLight);
  m.Art("TeamRing", TeamRing);
  m.Art("Card", Card);
  m.Art("Map", [](Painter& p, const ArtParams& a) {
    DrawMapPreview(p, a.size, a.time, "TankMap" + std::to_string(std::max(1, int(std::lround(a.value)))));
  });
}

}  // namespace pg::tankart
