#include "ScrollingBackdrop.h"

#include "Camera.h"

#include "engine/core/Screen.h"

#include <cmath>

namespace eng {

void ScrollingBackdrop::Update() { offset += Speed * Time::deltaTime; }

void ScrollingBackdrop::LateUpdate() {
  if (!followCamera) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 p = transform().position();
  p.x = cam->transform().position().x;
  transform().SetPosition(p);
}

void ScrollingBackdrop::FirstTile(float off, float tileWidth, float halfWidth, long* index, float* left) {
  // Tile n covers [n * w - offset, (n + 1) * w - offset) relative to the layer.
  long n = long(std::floor((off - halfWidth) / tileWidth));
  *index = n;
  *left = float(n) * tileWidth - off;
}

void ScrollingBackdrop::Draw(DrawContext& ctx) {
  if (art.name.empty() || !(tileSize.x > 0.01f)) return;
  float halfWidth = tileSize.x;
  if (Camera* cam = Camera::main(); cam && Screen::height > 0) {
    Vec3 s = transform().lossyScale();
    float sx = std::abs(s.x) > 1e-6f ? std::abs(s.x) : 1;
    halfWidth = cam->orthographicSize * float(Screen::width) / float(Screen::height) / sx;
  }
  long n;
  float left;
  FirstTile(offset, tileSize.x, halfWidth, &n, &left);
  // The tiles start on a whole pixel, so from frame to frame the layer only shifts by whole pixels
  // and a window copies it from its kept texture instead of drawing it again.
  if (const Affine2& m = ctx.painter.Transform(); std::abs(m.a) > 1e-6f && m.b == 0 && m.c == 0)
    left = (std::round(m.a * left + m.tx) - m.tx) / m.a;
  ArtParams p;
  p.tint = tint;
  p.variant = variant;
  p.time = ctx.time;
  p.size = tileSize;
  for (float x = left; x < halfWidth; x += tileSize.x, ++n) {
    p.value = float(n);
    ctx.painter.Push(Affine2::Translate({x + tileSize.x * 0.5f, 0}));
    ArtRegistry::Get().Draw(art.name, ctx.painter, p);
    ctx.painter.Pop();
  }
}

}  // namespace eng
