#include "RaceTrack.h"

#include "RaceArt.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kWallDraw = 0.22f;  // drawn barrier thickness, outside the road edge
constexpr float kKerbWidth = 0.2f;
constexpr float kKerbCurvature = 1 / 2.6f;  // kerbs on bends tighter than this radius
constexpr size_t kKerbMinRun = 8;           // samples (about 1.2 units)
constexpr float kCornerFree = 3.0f;         // square kept clear of scenery in each corner
}  // namespace

void RaceTrack::Awake() {
  drawn_ = {};
  std::vector<Vec2> pts;
  if (GameObject* path = Path.get())
    for (GameObject* c : path->transform.children())
      pts.push_back(transform().InverseTransformPoint(c->transform.position()).xy());
  if (pts.size() < 3 || pts.size() > size_t(TrackGeometry::kMaxSamples) || Width <= 0) {
    Log::Warn(gameObject().Path() + ": RaceTrack",
              "needs a Path with 3 to " + std::to_string(TrackGeometry::kMaxSamples) +
                  " waypoints and a positive Width; no road built");
    return;
  }
  geometry_ = std::make_unique<TrackGeometry>(pts, Width);
  BuildWalls();
  BuildDecor();
}

void RaceTrack::BuildWalls() {
  const float hw = Width * 0.5f;
  walls_ = geometry_->EdgeRuns(hw);
  edgeLines_ = geometry_->EdgeRuns(hw - 0.07f);
  int layer = Layers::NameToLayer("Wall");
  World& w = *World::Current();
  int k = 0;
  for (const auto& chain : walls_) {
    GameObject* o = w.Create("Wall" + std::to_string(k++), &gameObject());
    o->tag = "Wall";
    if (layer >= 0) o->layer = layer;
    auto* e = o->AddComponent<EdgeCollider2D>();
    // The collider needs far fewer points than the drawing: a millimetre off is never felt.
    e->points = TrackGeometry::Simplify(chain.points, chain.loop, 0.004f);
    e->loop = chain.loop;
    e->friction = 0.05f;
  }
  // A wall round the screen keeps anything that slips through a gap in sight. Clockwise, so its
  // colliding face looks inwards.
  GameObject* o = w.Create("Bounds", &gameObject());
  o->tag = "Wall";
  if (layer >= 0) o->layer = layer;
  auto* e = o->AddComponent<EdgeCollider2D>();
  e->points = {{-Bounds.x, -Bounds.y}, {-Bounds.x, Bounds.y}, {Bounds.x, Bounds.y}, {Bounds.x, -Bounds.y}};
  e->loop = true;
  e->friction = 0.05f;

  // Kerbs on the bends, in alternating pieces. Curvature is smoothed and short bent stretches
  // dropped, so a slight kink does not sprout a stray kerb; pieces that would lie on the road
  // elsewhere (a crossing) are left out.
  const auto& c = geometry_->centre();
  const auto& left = geometry_->left();
  const auto& curv = geometry_->curvature();
  size_t n = c.size();
  std::vector<bool> bent(n);
  for (size_t i = 0; i < n; ++i) {
    float sum = 0;
    for (int d = -3; d <= 3; ++d) sum += curv[(i + n + size_t(d)) % n];
    bent[i] = std::fabs(sum / 7) >= kKerbCurvature;
  }
  std::vector<bool> keep(n);
  for (size_t i = 0; i < n; ++i) {
    if (!bent[i]) continue;
    size_t run = 1;
    for (size_t k = 1; k < n && bent[(i + k) % n] && run < kKerbMinRun; ++k) ++run;
    for (size_t k = 1; k < n && bent[(i + n - k) % n] && run < kKerbMinRun; ++k) ++run;
    keep[i] = run >= kKerbMinRun;
  }
  float off = hw - kKerbWidth * 0.5f;
  for (size_t i = 0; i < n; ++i) {
    if (!keep[i]) continue;
    size_t j = (i + 1) % n;
    for (float side : {1.0f, -1.0f}) {
      Vec2 a = c[i] + left[i] * (off * side), b = c[j] + left[j] * (off * side);
      if (geometry_->DistanceToCentre((a + b) * 0.5f) < off - 0.05f) continue;
      kerbs_.push_back({a, b, (i / 2) % 2 == 0});
    }
  }
}

void RaceTrack::BuildDecor() {
  trackart::Theme theme = trackart::ThemeOf(Theme);
  const float hw = Width * 0.5f;
  // Candidates on a jittered grid; each keeps clear of the road, the screen edge and the others.
  for (int k = 0; k < Scenery * 4 && int(decor_.size()) < Scenery; ++k) {
    Vec2 at{raceart::Range(k, 300 + Theme, -Bounds.x + 0.4f, Bounds.x - 0.4f),
            raceart::Range(k, 400 + Theme, -Bounds.y + 0.4f, Bounds.y - 0.4f)};
    trackart::Decor d = trackart::MakeDecor(theme, at, k * 7 + Theme);
    if (geometry_->DistanceToCentre(at) < hw + kWallDraw + 0.25f + d.radius) continue;
    // The corners hold the seats' controls: scenery there would only clutter them.
    if (std::fabs(at.x) > Bounds.x - kCornerFree - d.radius && std::fabs(at.y) > Bounds.y - kCornerFree - d.radius)
      continue;
    bool crowded = false;
    for (const auto& o : decor_) crowded = crowded || Vec2::Distance(o.at, at) < (o.radius + d.radius) * 0.9f;
    if (!crowded) decor_.push_back(d);
  }
}

void RaceTrack::Draw(DrawContext& ctx) {
  Painter& p = ctx.painter;
  DrawList& list = p.List();
  const Affine2& view = p.Transform();
  const Affine2& was = drawn_.view;
  if (drawn_.opacity == p.Opacity() && was.a == view.a && was.b == view.b && was.c == view.c && was.d == view.d &&
      was.tx == view.tx && was.ty == view.ty && !drawn_.verts.empty()) {
    list.Reserve(list.Vertices().size() + drawn_.verts.size(), list.Indices().size() + drawn_.indices.size());
    const int base = int(list.Vertices().size());
    for (const SDL_Vertex& v : drawn_.verts) list.AddVertex(v.position.x, v.position.y, v.color);
    for (size_t i = 0; i + 2 < drawn_.indices.size(); i += 3)
      list.AddTriangle(base + drawn_.indices[i], base + drawn_.indices[i + 1], base + drawn_.indices[i + 2]);
    return;
  }
  const size_t v0 = list.Vertices().size(), i0 = list.Indices().size(), c0 = list.Commands().size();
  DrawTrack(p);
  // Only plain triangles are copied; anything else is drawn afresh each time.
  bool plain = true;
  for (size_t k = c0; k < list.Commands().size(); ++k)
    plain = plain && list.Commands()[k].kind == DrawCommand::Kind::Triangles;
  drawn_.verts.clear();
  drawn_.indices.clear();
  drawn_.opacity = -1;
  if (!plain) return;
  drawn_.view = view;
  drawn_.opacity = p.Opacity();
  drawn_.verts.assign(list.Vertices().begin() + ptrdiff_t(v0), list.Vertices().end());
  for (size_t k = i0; k < list.Indices().size(); ++k) drawn_.indices.push_back(list.Indices()[k] - int(v0));
}

void RaceTrack::DrawTrack(Painter& p) {
  trackart::Theme theme = trackart::ThemeOf(Theme);
  const trackart::Palette& col = trackart::Colours(theme);
  trackart::DrawGround(p, theme, Bounds + Vec2{0.6f, 0.6f});
  if (!geometry_) return;
  const auto& c = geometry_->centre();
  // Verge, then the road with a dark rim, a lighter racing line and the white edge lines.
  p.Polyline(c, Width + 0.9f, col.vergeDark, true);
  p.Polyline(c, Width + 0.75f, col.verge, true);
  p.Polyline(c, Width + 0.08f, Palette::Outline(), true);
  p.Polyline(c, Width, col.asphalt, true);
  p.Polyline(c, Width * 0.42f, col.asphaltLight.WithAlpha(110), true);
  for (const auto& e : edgeLines_) p.Polyline(e.points, 0.06f, col.edgeLine.WithAlpha(220), e.loop);
  for (const auto& k : kerbs_) p.Line(k.a, k.b, kKerbWidth, k.light ? col.kerbB : col.kerbA, false);
  // Barriers just outside the edges, with stripes so their run reads at a glance.
  for (const auto& w : walls_) {
    std::vector<Vec2> mid(w.points.size());
    for (size_t i = 0; i < mid.size(); ++i) mid[i] = w.points[i] + w.outward[i] * (kWallDraw * 0.5f);
    p.Polyline(mid, kWallDraw + 0.07f, Palette::Outline(), w.loop);
    p.Polyline(mid, kWallDraw - 0.02f, col.wall, w.loop);
    for (size_t i = 0; i + 1 < mid.size(); ++i)
      if ((i / 3) % 2 == 0) p.Line(mid[i], mid[i + 1], kWallDraw * 0.45f, col.wallAccent, false);
  }
  for (const auto& d : decor_) trackart::DrawDecor(p, theme, d, 0);
}

void RaceTrack::Register(eng::Module& m) {
  m.Type<RaceTrack>("RaceTrack")
      .Field("Path", &RaceTrack::Path)
      .Field("Width", &RaceTrack::Width)
      .Field("Theme", &RaceTrack::Theme)
      .Field("Bounds", &RaceTrack::Bounds)
      .Field("Scenery", &RaceTrack::Scenery)
      .Field("sortingOrder", &RaceTrack::sortingOrder);
}

}  // namespace pg
