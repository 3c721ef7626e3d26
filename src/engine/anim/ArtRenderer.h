#pragma once
// Draws a named art piece at its object, animated by an Animator on the same object if there is one.

#include "ColorCodec.h"
#include "Renderer2D.h"

namespace eng {

class Animator;

class ArtRenderer : public Renderer2D {
 public:
  ArtName art;
  Color tint{0, 0, 0, 0};  // alpha 0: the piece's own colours
  Vec2 size{1, 1};
  int variant = 0;
  float value = 0;
  std::string text;
  // When set, the animation clip comes from this object's Animator instead of this one's.
  Ref<GameObject> animatorFrom;

  void Awake() override;
  void Draw(DrawContext& ctx) override;

 private:
  Animator* animator_ = nullptr;
};

}  // namespace eng
