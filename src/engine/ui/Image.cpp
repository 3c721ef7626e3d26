/*
 * Hands the image's fields and the context's time to the registry, which draws the art by name.
 */
#include "Image.h"

#include "UIRect.h"

namespace eng {

void Image::Draw(DrawContext& ctx) {
  ArtParams p;
  p.tint = tint;
  p.variant = variant;
  p.value = value;
  p.time = ctx.time;
  Vec2 s = size;
  // Only 0 by 0 falls back to the UIRect; a size of (0, 50) stays as set.
  if (s.x == 0 && s.y == 0)
    if (auto* r = GetComponent<UIRect>()) s = r->size;
  p.size = s;
  ArtRegistry::Get().Draw(art.name, ctx.painter, p);
}

}  // namespace eng
