#pragma once
// A backdrop layer that stays with the main camera and slides its picture sideways by itself: an art
// piece repeated in tiles across the view, scrolled by Speed. Two or more at different speeds give
// parallax behind a scrolling map.

#include "ColorCodec.h"
#include "Renderer2D.h"

namespace eng {

class ScrollingBackdrop : public Renderer2D {
 public:
  ArtName art;                  // drawn once per tile; ArtParams::value is the tile's running number
  Color tint{0, 0, 0, 0};       // alpha 0: the piece's own colours
  int variant = 0;              // handed to the piece (a theme, say)
  Vec2 tileSize{19.2f, 10.8f};  // world units; the layer sits at its own y, tiles side by side
  float Speed = 0;              // world units per second the picture slides left (< 0: right)
  float offset = 0;             // how far it has slid so far, world units
  bool followCamera = true;     // keep the layer's x on the main camera's

  void Update() override;
  void LateUpdate() override;
  void Draw(DrawContext& ctx) override;

  // The first tile's running number and its left edge's x relative to the layer, for a view
  // `halfWidth` wide each way (pure, for tests).
  static void FirstTile(float offset, float tileWidth, float halfWidth, long* index, float* left);
};

}  // namespace eng
