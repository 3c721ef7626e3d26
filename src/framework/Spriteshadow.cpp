#include "Spriteshadow.h"

namespace pg {
using namespace eng;

void Spriteshadow::Start() { sortingOrder = -1; }

void Spriteshadow::LateUpdate() {}

void Spriteshadow::Draw(DrawContext& ctx) {
  // A soft dark ellipse under the caster, the size of its look.
  Vec2 size{1, 1};
  if (auto* a = GetComponent<ArtRenderer>()) size = a->size;
  Vec3 s = transform().lossyScale();
  Vec2 off{offset.x / (std::abs(s.x) > 1e-6f ? s.x : 1), offset.y / (std::abs(s.y) > 1e-6f ? s.y : 1)};
  ctx.painter.Ellipse(off, size * 0.5f, Color{0, 0, 0, 70});
}

void Spriteshadow::Register(Module& m) {
  m.Type<Spriteshadow>("Spriteshadow").Field("offset", &Spriteshadow::offset).Field("Mat", &Spriteshadow::Mat);
}

}  // namespace pg
