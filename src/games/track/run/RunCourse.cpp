#include "RunCourse.h"

#include "RunArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pg {
using namespace eng;

namespace {
constexpr float kCatchMargin = 40;  // the catch zones reach this far past both ends of the course
}

void RunCourse::Build(const Piece& p, const char* name, const char* tag, const char* layer) {
  GameObject* o = World::Current()->Create(name + std::to_string(pieces_.size()), &gameObject());
  o->tag = tag;
  if (int l = Layers::NameToLayer(layer); l >= 0) o->layer = l;
  o->transform.localPosition = {p.centre, 0};
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = p.size;
  box->friction = 0;
  pieces_.push_back(p);
}

void RunCourse::Awake() {
  if (Floor.empty() && Ceiling.empty()) {
    Log::Warn(gameObject().Path() + ": RunCourse", "has neither floor nor ceiling; nothing to run on");
    return;
  }
  int seed = 0;
  for (const Vec2& s : Floor)
    Build({{(s.x + s.y) * 0.5f, FloorY - Thickness * 0.5f}, {std::max(s.y - s.x, 0.01f), Thickness}, 0, seed++},
          "Floor", "Ground", "Ground");
  for (const Vec2& s : Ceiling)
    Build({{(s.x + s.y) * 0.5f, CeilingY + Thickness * 0.5f}, {std::max(s.y - s.x, 0.01f), Thickness}, 1, seed++},
          "Ceiling", "Ground", "Ground");
  auto pieces = [&](const std::vector<Vec3>& list, int kind, const char* name, const char* tag, const char* layer) {
    for (const Vec3& w : list) {
      Piece p{{}, {}, kind, seed++};
      PieceBox(w, &p.centre, &p.size);
      Build(p, name, tag, layer);
    }
  };
  pieces(Walls, 2, "Wall", "Ground", "Ground");
  pieces(Spikes, 3, "Spikes", "Finish", "Default");
  pieces(Zappers, 4, "Zapper", "Track1", "Default");
  pieces(Bumps, 5, "Bump", "Ground2", "Ground");
  // Whoever falls through a gap is caught out of sight. The zones sit on a layer the bots' rays look
  // through, so an open gap reads as open.
  float len = Length();
  for (float side : {-1.0f, 1.0f}) {
    float y = side < 0 ? FloorY - Thickness - 0.6f : CeilingY + Thickness + 0.6f;
    GameObject* o = World::Current()->Create(side < 0 ? "CatchBelow" : "CatchAbove", &gameObject());
    o->tag = "Finish";
    if (int l = Layers::NameToLayer("Ignore Raycast"); l >= 0) o->layer = l;
    o->transform.localPosition = {len * 0.5f, y, 0};
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {len + 2 * kCatchMargin, 1.2f};
    box->isTrigger = true;
  }
}

void RunCourse::Draw(DrawContext& ctx) {
  // Only what the camera sees: a course is many screens long.
  float lo = -1e9f, hi = 1e9f;
  if (Camera* cam = Camera::main(); cam && Screen::height > 0) {
    float half = cam->orthographicSize * float(Screen::width) / float(Screen::height);
    float x = cam->transform().position().x - transform().position().x;
    lo = x - half - 0.5f;
    hi = x + half + 0.5f;
  }
  const runart::Theme& th = runart::ThemeOf(Theme);
  // The depths behind floor and ceiling: only a gap shows them, as a pit fading into the dark.
  // They are drawn across the gaps alone (reaching a little under the blocks on either side),
  // since the blocks cover the rest.
  if (hi - lo < 1e6f) {
    const Color deep = Palette::Outline().WithAlpha(235), clear = Palette::Outline().WithAlpha(0);
    const float fade = 1.8f, reach = 0.2f;
    for (int kind = 0; kind < 2; ++kind) {
      std::vector<Vec2> blocks;
      for (const Piece& p : pieces_)
        if (p.kind == kind) blocks.push_back({p.centre.x - p.size.x * 0.5f, p.centre.x + p.size.x * 0.5f});
      std::sort(blocks.begin(), blocks.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
      float from = lo;  // the left end of the stretch not yet covered
      auto pit = [&](float a, float b) {
        a = std::max(a - reach, lo);
        b = std::min(b + reach, hi);
        if (b <= a) return;
        const float w = b - a, mid = (a + b) * 0.5f;
        if (kind == 0) {
          ctx.painter.GradientRect({mid, FloorY - fade * 0.5f}, {w, fade}, clear, deep);
          ctx.painter.Rect({mid, FloorY - fade - Thickness * 0.5f}, {w, Thickness}, deep);
        } else {
          ctx.painter.GradientRect({mid, CeilingY + fade * 0.5f}, {w, fade}, deep, clear);
          ctx.painter.Rect({mid, CeilingY + fade + Thickness * 0.5f}, {w, Thickness}, deep);
        }
      };
      for (Vec2 b : blocks) {
        if (b.x > from) pit(from, std::min(b.x, hi));
        from = std::max(from, b.y);
        if (from >= hi) break;
      }
      if (from < hi) pit(from, hi);
    }
  }
  for (int pass = 0; pass < 2; ++pass)
    for (const Piece& p : pieces_) {
      if (p.centre.x + p.size.x * 0.5f < lo || p.centre.x - p.size.x * 0.5f > hi) continue;
      // Floor and ceiling first, so pieces standing on them overlap their edge.
      if ((pass == 0) != (p.kind <= 1)) continue;
      runart::DrawPiece(ctx.painter, th, p.kind, p.centre, p.size, p.seed, ctx.time, lo, hi);
    }
}

void RunCourse::Register(Module& m) {
  m.Type<RunCourse>("RunCourse")
      .Field("FloorY", &RunCourse::FloorY)
      .Field("CeilingY", &RunCourse::CeilingY)
      .Field("Thickness", &RunCourse::Thickness)
      .Field("Floor", &RunCourse::Floor)
      .Field("Ceiling", &RunCourse::Ceiling)
      .Field("Walls", &RunCourse::Walls)
      .Field("Spikes", &RunCourse::Spikes)
      .Field("Zappers", &RunCourse::Zappers)
      .Field("Bumps", &RunCourse::Bumps)
      .Field("Theme", &RunCourse::Theme)
      .Field("sortingOrder", &RunCourse::sortingOrder);
}

}  // namespace pg
