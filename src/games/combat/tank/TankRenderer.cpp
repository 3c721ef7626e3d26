#include "TankRenderer.h"

#include "TankArt.h"
#include "TankBase.h"

#include <cmath>

namespace pg {
using namespace eng;

void TankRenderer::Awake() {
  tank_ = GetComponent<TankBase>();
  anim_ = GetComponent<Animator>();
}

void TankRenderer::Draw(DrawContext& ctx) {
  Painter& p = ctx.painter;
  Color body = tint.a ? tint : SeatColors::Red();
  tankart::DrawHull(p, body, size, tank_ ? tank_->TreadLeft() : 0, tank_ ? tank_->TreadRight() : 0);
  // Just back: it blinks white for a moment.
  if (anim_ && anim_->currentClip() == "New Animation" && anim_->clipTime() < 1.0f &&
      std::fmod(anim_->clipTime(), 0.2f) < 0.1f)
    p.RoundedRect({0, 0}, {size * 0.86f, size * 0.7f}, size * 0.1f, Palette::White().WithAlpha(150));
}

void TankRenderer::Register(Module& m) {
  m.Type<TankRenderer>("TankRenderer")
      .Field("tint", &TankRenderer::tint)
      .Field("size", &TankRenderer::size)
      .Field("sortingLayer", &TankRenderer::sortingLayer)
      .Field("sortingOrder", &TankRenderer::sortingOrder);
}

void TankTrail::Start() {
  Vec3 p = transform().position();
  marks_.push_back({p.xy(), transform().angleZ() * kDeg2Rad, Time::time});
}

void TankTrail::LateUpdate() {
  const double now = Time::time;
  // Faded marks leave from the front: dropped in one go once a good many have.
  size_t faded = 0;
  while (faded < marks_.size() && now - marks_[faded].born > LifeTime) ++faded;
  if (faded > 16 || faded == marks_.size()) marks_.erase(marks_.begin(), marks_.begin() + ptrdiff_t(faded));
  if (!transform().parent()) {
    // The tank is gone; the marks stay behind until they have faded.
    orphan_ = true;
    if (marks_.empty()) World::Current()->Destroy(&gameObject());
    return;
  }
  Vec2 at = transform().position().xy();
  if (!marks_.empty() && Vec2::Distance(marks_.back().at, at) < Spacing) return;
  marks_.push_back({at, transform().angleZ() * kDeg2Rad, now});
}

void TankTrail::Draw(DrawContext& ctx) {
  if (marks_.empty()) return;
  Painter& p = ctx.painter;
  // Marks are kept in world units: undo the placement the painter arrived with.
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  p.Push(Affine2::TRS(t.position().xy(), t.angleZ() * kDeg2Rad, {s.x, s.y}).Inverse());
  const double now = Time::time;
  for (const Mark& m : marks_) {
    float fade = 1 - float((now - m.born) / LifeTime);
    if (fade <= 0) continue;
    p.Push(Affine2::Translate(m.at) * Affine2::Rotate(m.angle));
    p.Rect({0, 0}, {Spacing * 0.55f, Width}, color.Faded(fade));
    p.Pop();
  }
  p.Pop();
}

void TankTrail::Register(Module& m) {
  m.Type<TankTrail>("TankTrail")
      .Field("Spacing", &TankTrail::Spacing)
      .Field("LifeTime", &TankTrail::LifeTime)
      .Field("Width", &TankTrail::Width)
      .Field("color", &TankTrail::color)
      .Field("sortingOrder", &TankTrail::sortingOrder);
}

}  // namespace pg
