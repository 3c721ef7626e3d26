#include "Water2D.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
// A long stall (a debugger, a slow first frame) must not replay seconds of springs at once.
constexpr int kMaxStepsPerFrame = 4;
// How far, in pixels, the drawn surface line may stray from the columns' points.
constexpr float kLineSlackPx = 0.25f;

// Whether every point strictly between a and c lies within `slack` of the chord from a to c.
bool ChordFits(std::span<const Vec2> pts, size_t a, size_t c, float slack) {
  const Vec2 d = pts[c] - pts[a];
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  for (size_t k = a + 1; k < c; ++k) {
    const Vec2 e = pts[k] - pts[a];
    if (std::fabs(d.x * e.y - d.y * e.x) > slack * len) return false;
  }
  return true;
}

// The points of `pts` a line through them needs, within `slack`: a calm stretch of surface is
// one long segment instead of one a column.
void Simplify(std::span<const Vec2> pts, float slack, std::vector<Vec2>& out) {
  out.clear();
  if (pts.empty()) return;
  out.push_back(pts[0]);
  for (size_t a = 0; a + 1 < pts.size();) {
    size_t b = a + 1;
    while (b + 1 < pts.size() && ChordFits(pts, a, b + 1, slack)) ++b;
    out.push_back(pts[b]);
    a = b;
  }
}
}  // namespace

void WaterSurfaceLine::Draw(DrawContext& ctx) {
  if (points.size() < 2) return;
  LocalPoints(local_);
  const float ppu = ctx.painter.PixelsPerUnit();
  const float slack = ppu > 0 ? kLineSlackPx / ppu : 0;
  // Square ends: the line ends at the water's sides, or under whatever hides the rest of it.
  if (loop) {
    ctx.painter.Polyline(local_, width, color, loop, false);
    return;
  }
  const bool some = hidden.size() + 1 == local_.size();
  // One stroke per run of segments that shows.
  for (size_t i = 0; i + 1 < local_.size();) {
    if (some && hidden[i]) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end + 1 < local_.size() && !(some && hidden[end])) ++end;
    Simplify(std::span<const Vec2>(local_.data() + i, end + 1 - i), slack, run_);
    ctx.painter.Polyline(run_, width, color, false, false);
    i = end;
  }
}

void Water2D::Awake() {
  if (!source_) source_ = GetComponent<AudioSource>();
  MeshRenderer* mesh = GetComponent<MeshRenderer>();
  if (!mesh || mesh->vertices.empty()) CreateWaterPlane();
  InitializeWater();
}

void Water2D::Start() { loadedAt_ = Time::time; }

void Water2D::CreateWaterPlane() {
  valid_ = width > 0 && height > 0 && waterSubdivisions > 0;
  if (!valid_) {
    Log::Warn(gameObject().Path(), "Water2D needs a width, a height and a segment count above 0; no water is built");
    return;
  }
  const int s = waterSubdivisions;
  const float w = width, h = height;
  myMesh = GetComponent<MeshRenderer>();
  if (!myMesh) myMesh = gameObject().AddComponent<MeshRenderer>();
  myMesh->vertices.assign(size_t(2 * (s + 1)), {});
  myMesh->colors.assign(myMesh->vertices.size(), surfaceColor);
  const float depth = meshDepth > 0 && meshDepth < h ? meshDepth : h;
  auto colorAt = [&](float d) { return d < h ? Color::Lerp(surfaceColor, deepColor, d / h) : deepColor; };
  band_ = bandDepth > 0 && bandDepth < depth;
  const float reach = band_ ? bandDepth : depth;
  bandBottom_ = h / 2 - reach;
  for (int r = 0; r < 2; ++r)
    for (int d = 0; d <= s; ++d) {
      size_t v = size_t(r * (s + 1) + d);
      myMesh->vertices[v] = {w / float(s) * float(d) - w / 2, r == 0 ? bandBottom_ : h / 2};
      if (r == 0) myMesh->colors[v] = colorAt(reach);
    }
  if (band_) {
    // One quad from the band's bottom row down, its colours those the whole mesh had there.
    if (!stillMesh) stillMesh = World::Current()->Create("Still", &gameObject())->AddComponent<MeshRenderer>();
    stillMesh->vertices = {
        {-w / 2, h / 2 - depth}, {w / 2, h / 2 - depth}, {-w / 2, bandBottom_}, {w / 2, bandBottom_}};
    stillMesh->colors = {colorAt(depth), colorAt(depth), colorAt(reach), colorAt(reach)};
    stillMesh->triangles = {0, 2, 1, 2, 3, 1};
    stillMesh->sortingLayer = myMesh->sortingLayer;
    stillMesh->sortingOrder = stillSortingOrder;
    stillMesh->visible = true;
  } else if (stillMesh) {
    stillMesh->visible = false;
  }
  myMesh->triangles.clear();
  myMesh->triangles.reserve(size_t(6 * s));
  for (int i = 1; i <= s; ++i) {
    for (int v : {i - 1, s + i, i}) myMesh->triangles.push_back(v);
    for (int v : {s + i, s + i + 1, i}) myMesh->triangles.push_back(v);
  }
  if (surfaceLineWidth > 0) {
    surfaceLine = GetComponent<LineRenderer>();
    if (!surfaceLine) surfaceLine = gameObject().AddComponent<WaterSurfaceLine>();
    surfaceLine->width = surfaceLineWidth;
    surfaceLine->color = surfaceLineColor;
    // In the water's own units the line takes the columns' heights as they are, with no transform
    // a point each frame.
    surfaceLine->useWorldSpace = false;
    surfaceLine->sortingLayer = myMesh->sortingLayer;
    surfaceLine->sortingOrder = myMesh->sortingOrder + 1;
    surfaceLine->SetPositionCount(s + 1);
  }
  if (!waterMaterial.name.empty()) {
    // The texture rides on a child so it draws over the mesh and under the surface line.
    GameObject* child = World::Current()->Create("Texture", &gameObject());
    texture = child->AddComponent<ArtRenderer>();
    texture->art = waterMaterial;
    texture->size = {w, h};
    texture->sortingLayer = myMesh->sortingLayer;
    texture->sortingOrder = myMesh->sortingOrder;
  }
}

void Water2D::InitializeWater() {
  columns.clear();
  myMesh = GetComponent<MeshRenderer>();
  if (!myMesh || myMesh->vertices.size() < 4) {
    valid_ = false;
    return;
  }
  valid_ = true;
  if (!surfaceLine) surfaceLine = GetComponent<LineRenderer>();
  if (!myCollider) myCollider = GetComponent<BoxCollider2D>();
  meshVertices = myMesh->vertices;
  firstUpVertex = int(meshVertices.size() / 2);
  const int count = int(meshVertices.size()) - firstUpVertex;
  const float rest = meshVertices.back().y;
  columns.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    WaterColumn& c = columns[size_t(i)];
    c = WaterColumn{};
    c.Height = c.TargetHeight = c.lastHeight = rest;
    c.water = this;
    c.index = i;
  }
  deltas_.assign(columns.size(), 0);
  // The two effects live as long as the water; splashes move them and emit.
  auto spawn = [&](const Prefab& p, Ref<ParticleSystem>& out) {
    if (out || !p) return;
    if (GameObject* o = World::Current()->Instantiate(p, transform().position(), Quat::Identity()))
      if (auto* ps = o->GetComponentInChildren<ParticleSystem>()) out = Ref<ParticleSystem>(ps);
  };
  spawn(waterSplash, entrySplash_);
  spawn(afterPeakwaterSplash, crestSplash_);
  if (surfaceLine) UpdateSurfaceLinePosition();
}

void Water2D::StepSprings() {
  const float T = Tension, D = Dampening;
  for (WaterColumn& c : columns) {
    c.Speed += (c.TargetHeight - c.Height) * T - c.Speed * D;
    c.Height += c.Speed;
    c.hasToSplash = c.Height > c.TargetHeight + heightLimitToSplashParticles;
    // The crest has passed: it splashes on the way down, once per entry.
    if (c.enableSplash && c.hasToSplash && c.Height < c.lastHeight) {
      SplashParticles(c);
      c.enableSplash = false;
    }
    c.lastHeight = c.Height;
  }
  const size_t n = columns.size();
  if (n < 2) return;
  float* d = deltas_.data();
  for (int pass = 0; pass < neighbours; ++pass) {
    // Every difference of a pass is taken from the heights before it. Column j gains its left
    // neighbour's share (the difference to it, negated) and then its right neighbour's, in that
    // order, as a pass over the columns from left to right adds them.
    for (size_t i = 1; i < n; ++i) d[i] = Spread * (columns[i].Height - columns[i - 1].Height);
    columns[0].Speed += d[1];
    for (size_t j = 1; j + 1 < n; ++j) columns[j].Speed = columns[j].Speed - d[j] + d[j + 1];
    columns[n - 1].Speed -= d[n - 1];
    columns[0].Height += d[1];
    for (size_t j = 1; j + 1 < n; ++j) columns[j].Height = columns[j].Height - d[j] + d[j + 1];
    columns[n - 1].Height -= d[n - 1];
  }
}

void Water2D::WriteMesh() {
  for (size_t i = 0; i < columns.size(); ++i) meshVertices[size_t(firstUpVertex) + i].y = columns[i].Height;
  // A trough under the band's bottom row takes the row with it, so the band never turns over.
  if (band_)
    for (size_t i = 0; i < columns.size(); ++i) meshVertices[i].y = std::min(bandBottom_, columns[i].Height);
  // Same size every frame, so the copy reuses the renderer's buffer.
  std::copy(meshVertices.begin(), meshVertices.end(), myMesh->vertices.begin());
}

void Water2D::Update() {
  if (!valid_ || columns.empty() || !myMesh || myMesh->vertices.size() != meshVertices.size()) return;
  if (stepsPerSecond > 0) {
    const double step = 1.0 / double(stepsPerSecond);
    stepClock_ += Time::deltaTime;
    int steps = 0;
    while (stepClock_ + 1e-7 >= step && steps < kMaxStepsPerFrame) {
      StepSprings();
      stepClock_ -= step;
      ++steps;
    }
    if (steps == kMaxStepsPerFrame) stepClock_ = std::min(stepClock_, step);
  }
  WriteMesh();
  if (idleFactor > 0) {
    const float last = float(columns.size() - 1);
    idleWaveCounter = std::min(last, idleWaveCounter + Time::deltaTime * std::max(0.0f, idleWavesSpeed));
    int whole = int(idleWaveCounter);
    if (whole != lastIdleWaveColumn) {
      MoveSpring(whole, idleFactor);
      lastIdleWaveColumn = whole;
    }
    if (idleWaveCounter >= last) idleWaveCounter = 0;
  }
  if (surfaceLineWidth > 0 && surfaceLine) UpdateSurfaceLinePosition();
  if (uvAnimationSpeed.x != 0 || uvAnimationSpeed.y != 0) {
    textureOffset = uvAnimationSpeed * float(Time::time - loadedAt_);
    if (texture) texture->value = textureOffset.x;
  }
}

void Water2D::UpdateSurfaceLinePosition() {
  if (!surfaceLine) return;
  const int count = int(meshVertices.size()) - firstUpVertex;
  surfaceLine->SetPositionCount(count);
  if (!surfaceLine->useWorldSpace) {
    std::copy(meshVertices.begin() + firstUpVertex, meshVertices.end(), surfaceLine->points.begin());
    return;
  }
  for (int i = 0; i < count; ++i)
    surfaceLine->SetPosition(i, transform().TransformPoint(Vec3(meshVertices[size_t(firstUpVertex + i)])).xy());
}

Vec3 Water2D::ColumnWorld(int index) const {
  size_t v = size_t(firstUpVertex + index);
  if (index < 0 || v >= meshVertices.size()) return transform().position();
  return transform().TransformPoint(Vec3(meshVertices[v]));
}

int Water2D::NearestColumn(Vec3 world) const {
  int best = -1;
  float bestD = 0;
  for (int i = 0; i < int(columns.size()); ++i) {
    Vec3 d = ColumnWorld(i) - world;
    float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (best < 0 || d2 < bestD) {
      best = i;
      bestD = d2;
    }
  }
  return best;
}

float Water2D::SurfaceY(float worldX) const {
  if (columns.size() < 2) return transform().TransformPoint({0, height * 0.5f, 0}).y;
  Vec3 local = transform().InverseTransformPoint({worldX, 0, 0});
  float colW = width / float(columns.size() - 1);
  float u = std::clamp((local.x + width * 0.5f) / colW, 0.0f, float(columns.size() - 1));
  size_t i = std::min(size_t(u), columns.size() - 2);
  float f = u - float(i);
  float h = columns[i].Height * (1 - f) + columns[i + 1].Height * f;
  return transform().TransformPoint({local.x, h, 0}).y;
}

void Water2D::ObjectEnteredWater(Vec3 position, float speed, float size, bool emitParticles) {
  int c = NearestColumn(position);
  if (c < 0) return;
  WaterColumn& entry = columns[size_t(c)];
  entry.Speed += speed;
  entry.enableSplash = true;
  const int count = int(columns.size());
  const float columnWidth = width / float(waterSubdivisions);
  int n = columnWidth > 0 ? int(std::floor(size / columnWidth)) : 0;
  n = std::clamp(n, 0, count - 1);
  // The columns beside a wide entry are set, not added to: a body pushes the water it covers.
  for (int k = 1; k < n; ++k) {
    float push = speed / (objectSizeDampening * float(k + 1));
    if (c + k < count) columns[size_t(c + k)].Speed = push;
    if (c - k >= 0) columns[size_t(c - k)].Speed = push;
  }
  if (emitParticles)
    if (ParticleSystem* ps = entrySplash_.get()) {
      ps->transform().SetPosition(ColumnWorld(c));
      ps->Emit(Random::Range(10, 20));
    }
  if (!splashSounds.empty())
    if (AudioSource* s = source_.get())
      s->PlayOneShot(splashSounds[size_t(Random::Range(0, int(splashSounds.size())))]);
}

void Water2D::ObjectEnteredWater(Vec3 position, float speed, Vec2 boundsMin, Vec2 boundsMax, bool emitParticles) {
  ObjectEnteredWater(position, speed, (boundsMax.x - boundsMin.x) * 0.5f, emitParticles);
}

void Water2D::MoveSpring(int index, float speed) {
  if (index >= 0 && index < int(columns.size())) columns[size_t(index)].Speed += speed;
}

void Water2D::SplashParticles(const WaterColumn& column) {
  if (ParticleSystem* ps = crestSplash_.get()) {
    ps->transform().SetPosition(ColumnWorld(column.index));
    ps->Emit(Random::Range(5, 9));
  }
}

void Water2D::SetHeight(float newHeight) {
  for (WaterColumn& c : columns) c.TargetHeight = newHeight;
  if (BoxCollider2D* box = myCollider ? myCollider : GetComponent<BoxCollider2D>()) {
    box->size = {width, height * 0.5f + newHeight};
    box->offset = {0, newHeight * 0.5f - height * 0.25f};
  }
}

void Water2D::HideUnder(Vec2 centre, float radius, float rise) {
  if (!valid_ || !myMesh || columns.size() < 2 || meshVertices.size() != myMesh->vertices.size()) return;
  const float r2 = radius * radius;
  auto under = [&](Vec2 local) {
    Vec2 d = transform().TransformPoint(Vec3(local)).xy() - centre;
    return d.x * d.x + d.y * d.y < r2;
  };
  // A segment is hidden when its whole box, from the bottom row to `rise` above the rest level,
  // lies in the disc (a disc holds the box when it holds its corners).
  const int n = int(columns.size());
  std::vector<bool> gone(size_t(n - 1));
  for (int i = 0; i + 1 < n; ++i) {
    bool in = true;
    for (int k : {i, i + 1}) {
      Vec2 top = meshVertices[size_t(firstUpVertex + k)], bottom = meshVertices[size_t(k)];
      top.y = columns[size_t(k)].TargetHeight + rise;
      in = in && under(top) && under(bottom);
    }
    gone[size_t(i)] = in;
  }
  // The mesh keeps its vertices (they follow the columns); only triangles go.
  std::vector<int> kept;
  const std::vector<int>& tris = myMesh->triangles;
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    // The segment a triangle fills: between the columns of its vertices (bottom row v, top row
    // firstUpVertex + v).
    int lo = n, hi = -1;
    for (size_t k = 0; k < 3; ++k) {
      int v = tris[t + k], c = v >= firstUpVertex ? v - firstUpVertex : v;
      lo = std::min(lo, c);
      hi = std::max(hi, c);
    }
    bool drop = hi == lo + 1 && lo >= 0 && gone[size_t(lo)];
    if (!drop) kept.insert(kept.end(), tris.begin() + ptrdiff_t(t), tris.begin() + ptrdiff_t(t) + 3);
  }
  myMesh->triangles = std::move(kept);
  if (auto* line = dynamic_cast<WaterSurfaceLine*>(surfaceLine)) line->hidden = gone;
}

void Water2D::DestroyWater() {
  // Components stay on their object; the water stops drawing, splashing and reacting.
  if (myMesh) {
    myMesh->vertices.clear();
    myMesh->triangles.clear();
    myMesh->visible = false;
  }
  if (surfaceLine) surfaceLine->visible = false;
  if (texture) texture->visible = false;
  if (stillMesh) stillMesh->visible = false;
  columns.clear();
  meshVertices.clear();
  valid_ = false;
}

void Water2D::Entry(Collider2D& other) {
  if (!valid_ || other.isTrigger) return;
  Vec2 lo, hi;
  other.Bounds(lo, hi);
  Vec2 me = transform().position().xy();
  Vec2 nearest{std::clamp(me.x, lo.x, hi.x), std::clamp(me.y, lo.y, hi.y)};
  Rigidbody2D* rb = other.attachedRigidbody();
  float vy = rb ? rb->velocity().y : 0;
  if (std::fabs(vy) < minEntrySpeed) return;
  vy = std::clamp(vy, -maxWaterForceApplied, maxWaterForceApplied);
  ObjectEnteredWater(Vec3(nearest, transform().position().z), vy, (hi.x - lo.x) * 0.5f, true);
}

void Water2D::OnTriggerEnter2D(Collider2D& other) { Entry(other); }
void Water2D::OnTriggerExit2D(Collider2D& other) { Entry(other); }

void Water2D::Register(Module& m) {
  m.Type<Water2D>("Water2D")
      .Field("width", &Water2D::width, Above(0.0f))
      .Field("height", &Water2D::height, Above(0.0f))
      .Field("waterSubdivisions", &Water2D::waterSubdivisions, Above(0))
      .Field("Tension", &Water2D::Tension)
      .Field("Dampening", &Water2D::Dampening)
      .Field("Spread", &Water2D::Spread)
      .Field("neighbours", &Water2D::neighbours)
      .Field("objectSizeDampening", &Water2D::objectSizeDampening, Above(0.0f))
      .Field("maxWaterForceApplied", &Water2D::maxWaterForceApplied)
      .Field("heightLimitToSplashParticles", &Water2D::heightLimitToSplashParticles)
      .Field("idleFactor", &Water2D::idleFactor)
      .Field("idleWavesSpeed", &Water2D::idleWavesSpeed)
      .Field("waterMaterial", &Water2D::waterMaterial)
      .Field("uvAnimationSpeed", &Water2D::uvAnimationSpeed)
      .Field("deepColor", &Water2D::deepColor)
      .Field("surfaceColor", &Water2D::surfaceColor)
      .Field("meshDepth", &Water2D::meshDepth)
      .Field("bandDepth", &Water2D::bandDepth)
      .Field("stillSortingOrder", &Water2D::stillSortingOrder)
      .Field("surfaceLineWidth", &Water2D::surfaceLineWidth)
      .Field("surfaceLineColor", &Water2D::surfaceLineColor)
      .Field("waterSplash", &Water2D::waterSplash)
      .Field("afterPeakwaterSplash", &Water2D::afterPeakwaterSplash)
      .Field("splashSounds", &Water2D::splashSounds)
      .Field("minEntrySpeed", &Water2D::minEntrySpeed)
      .Field("stepsPerSecond", &Water2D::stepsPerSecond)
      .Op("CreateWaterPlane", &Water2D::CreateWaterPlane)
      .Op("InitializeWater", &Water2D::InitializeWater)
      .Op("UpdateSurfaceLinePosition", &Water2D::UpdateSurfaceLinePosition)
      .Op("DestroyWater", &Water2D::DestroyWater);
}

}  // namespace pg
