/*
 * Draws a caption after replacing its numbered markers with arguments, fitting it to maxWidth or,
 * when that is not set, to the width of its own rectangle.
 */
#include "Text.h"

#include "UIRect.h"

namespace eng {

std::string Text::Shown() const {
  if (args.empty()) return text;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t close = text.find('}', i);
      // At most two characters fit between the braces: "{12}" has close - i = 3, while "{}" and
      // "{123}" stay as written.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        int n = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          digits = digits && text[k] >= '0' && text[k] <= '9';
          n = n * 10 + (text[k] - '0');
        }
        if (digits && n >= 1 && size_t(n) <= args.size()) {
          out += args[size_t(n - 1)];
          // Jumps past the marker, so braces inside an argument are not expanded.
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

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
  ctx.painter.Text(Shown(), {0, 0}, fontSize, st, mw);
}

}  // namespace eng
