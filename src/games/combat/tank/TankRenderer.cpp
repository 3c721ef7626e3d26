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
  if (faded > 16 || faded == marks_.size()) {
    marks_.erase(marks_.begin(), marks_.begin() + ptrdiff_t(faded));
    dropped_ += faded;
  }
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
  // Marks are kept in world units: back to the view the painter had before this object's
  // placement, exactly, so marks that did not change draw the same vertices as the frame before.
  // (Undoing the placement with its inverse would leave rounding that differs every frame.)
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  const Affine2 placement = Affine2::TRS(t.position().xy(), t.angleZ() * kDeg2Rad, {s.x, s.y});
  const Affine2 here = p.Transform();
  const float opacity = p.Opacity();
  auto apart = [](const Affine2& x, const Affine2& y) {
    return std::fabs(x.a - y.a) + std::fabs(x.b - y.b) + std::fabs(x.c - y.c) + std::fabs(x.d - y.d) > 1e-4f ||
           std::fabs(x.tx - y.tx) + std::fabs(x.ty - y.ty) > 0.01f;
  };
  // The caller pushed the placement; draw beside it, in the view it was pushed onto.
  p.Pop();
  const bool view = !apart(p.Transform() * placement, here);
  p.Push(view ? Affine2::Identity() : placement);
  if (!view) p.Push(placement.Inverse());  // some other transform: undo the placement instead
  p.SetOpacity(opacity);
  const double now = Time::time;
  // Runs of kChunk marks that are all down fade in steps of a quarter second, each in a layer of
  // its own, so the window keeps them in textures between steps; the run still being laid fades
  // smoothly. Marks of one colour blend the same in any order, so each run keeps to one slot.
  constexpr uint64_t kChunk = 16, kSlots = 8;
  constexpr double kStep = 0.25;
  const uint64_t open = (dropped_ + marks_.size()) / kChunk;
  auto draw = [&](const Mark& m, double at) {
    float fade = std::min(1.0f, 1 - float((at - m.born) / LifeTime));
    if (fade <= 0) return;
    p.Push(Affine2::Translate(m.at) * Affine2::Rotate(m.angle));
    p.Rect({0, 0}, {Spacing * 0.55f, Width}, color.Faded(fade));
    p.Pop();
  };
  for (uint64_t slot = 0; slot < kSlots; ++slot) {
    for (size_t i = 0; i < marks_.size(); ++i) {
      uint64_t chunk = (dropped_ + i) / kChunk;
      if (chunk >= open || chunk % kSlots != slot) continue;
      double phase = kStep * double(chunk % kSlots) / double(kSlots);
      draw(marks_[i], std::floor((now + phase) / kStep) * kStep - phase);
    }
    p.EndLayer();
  }
  for (size_t i = 0; i < marks_.size(); ++i)
    if ((dropped_ + i) / kChunk >= open) draw(marks_[i], now);
  if (!view) p.Pop();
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
