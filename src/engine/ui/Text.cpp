#include "Text.h"

#include "UIRect.h"

namespace eng {

void Text::Draw(DrawContext& ctx) {
  if (text.empty()) return;
  TextStyle st;
  st.sizePx = fontSize;
  st.color = color;
  st.bold = bold;
  st.outline = outlineColor;
  st.outlinePx = outline;
  st.align = align;
  float mw = maxWidth;
  if (mw <= 0)
    if (auto* r = GetComponent<UIRect>()) mw = r->size.x;
  ctx.painter.Text(text, {0, 0}, fontSize, st, mw);
}

}  // namespace eng
