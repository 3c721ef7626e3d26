#pragma once
// What a piece of text looks like and where it goes.

#include "Affine2.h"
#include "Color.h"

#include <string>

namespace eng {

struct TextStyle {
  float sizePx = 32;  // em size in the item's own space (pixels when unscaled)
  Color color = {255, 255, 255, 255};
  bool bold = true;
  Color outline = {0, 0, 0, 0};  // drawn when outlinePx > 0 and alpha > 0
  float outlinePx = 0;           // outline thickness, same space as sizePx
  int align = 0;                 // -1: origin at the left edge, 0: centred, 1: origin at the right edge
};

struct TextItem {
  std::string utf8;  // may hold '\n' for several lines
  TextStyle style;
  Affine2 transform;     // text space (pixels, y down, box anchored at origin) -> frame pixels
  float maxWidthPx = 0;  // > 0: shrinks the text uniformly to fit this width
};

}  // namespace eng
