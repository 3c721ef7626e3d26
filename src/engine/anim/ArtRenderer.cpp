/*
 * Packs its fields and an animator's clip state into ArtParams and draws the named piece.
 */
#include "ArtRenderer.h"

#include "Animator.h"

namespace eng {

void ArtRenderer::Awake() { animator_ = GetComponent<Animator>(); }

void ArtRenderer::Draw(DrawContext& ctx) {
  ArtParams p;
  p.tint = tint;
  Animator* a = animator_;
  // A set object without an Animator gives no clip, with no fallback to animator_.
  if (GameObject* from = animatorFrom.get()) a = from->GetComponent<Animator>();
  if (a) {
    p.clip = a->currentClip();
    p.clipTime = a->clipTime();
  }
  p.time = ctx.time;
  p.size = size;
  p.variant = variant;
  p.value = value;
  p.text = text;
  ArtRegistry::Get().Draw(art.name, ctx.painter, p);
}

}  // namespace eng
