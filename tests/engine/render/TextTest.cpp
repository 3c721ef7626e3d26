/*
 * Checks how text is measured, matched to fonts, cached and drawn. The measuring cases use a
 * TextCache built on a null pointer, which is enough for sizes and font lookup. The raster cases
 * queue text items on the fixture's list, present them on black and look at which pixels light up,
 * so they cover alignment and shrinking as they appear in the frame.
 */
#include "RasterFixture.h"
#include "render/render.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

// Code points of a UTF-8 string (the test strings are well formed).
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length, its mask strips the length bits, and each following byte
    // adds 6 bits. The Russian letter U+041D is D0 9D: 0xD0 & 0x1F = 0x10, shifted by 6 is 0x400,
    // and 0x1D fills the rest.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The language only labels failures. It is not passed to the cache, so the font has to be found
// from the text and weight alone.
const struct Caption {
  const char* lang;
  std::string text;
} kCaptions[] = {
    {"en", "Press to play!"},    {"ru", "Нажми, чтобы играть!"}, {"ja", "ボタンを押してスタート"},
    {"ko", "눌러서 시작하세요"}, {"zh", "按下按钮开始游戏"},     {"zh_TW", "按下按鈕開始遊戲"},
};

TEST(TextTest, EveryLanguageMeasuresAndHasEveryGlyph) {
  TextCache cache(nullptr);
  TextStyle style;
  style.sizePx = 32;
  for (const Caption& c : kCaptions) {
    SDL_FPoint size = cache.Measure(c.text, style);
    EXPECT_GT(size.x, 32) << c.lang;
    EXPECT_GT(size.y, 20) << c.lang;
    // Bold and regular may resolve to different fonts, so both are checked for every glyph.
    for (bool bold : {true, false}) {
      TTF_Font* font = cache.FontFor(c.text, bold);
      ASSERT_NE(font, nullptr) << c.lang;
      for (uint32_t cp : CodePoints(c.text)) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
            << c.lang << " U+" << std::hex << cp << " in " << TTF_FontFaceFamilyName(font);
      }
    }
  }
}

TEST(TextTest, MeasureFollowsSizeLinesAndOutline) {
  TextCache cache(nullptr);
  TextStyle small;
  small.sizePx = 20;
  TextStyle big = small;
  big.sizePx = 80;
  SDL_FPoint a = cache.Measure("Sumo", small), b = cache.Measure("Sumo", big);
  // 80 / 20 = 4, with slack because glyph widths need not scale exactly.
  EXPECT_NEAR(b.x / a.x, 4, 0.4);
  SDL_FPoint two = cache.Measure("Sumo\nSumo", small);
  // The width is that of the widest line, so repeating the line adds height only.
  EXPECT_NEAR(two.x, a.x, 1);
  EXPECT_GT(two.y, a.y * 1.8f);
  TextStyle outlined = small;
  outlined.outline = Palette::Outline();
  outlined.outlinePx = 3;
  SDL_FPoint o = cache.Measure("Sumo", outlined);
  // A 3 pixel outline widens the text on the left and on the right, 6 in all.
  EXPECT_NEAR(o.x - a.x, 6, 0.5);
  EXPECT_EQ(cache.Measure("", small).x, 0);
  // A size of zero must measure as empty.
  small.sizePx = 0;
  EXPECT_EQ(cache.Measure("Sumo", small).x, 0);
}

TEST(TextTest, CacheStaysWithinItsBound) {
  TextCache cache(nullptr, 4);
  TextStyle style;
  // Twenty different strings against a bound of 4 force older entries out.
  for (int i = 0; i < 20; ++i) cache.Measure("label " + std::to_string(i), style);
  EXPECT_LE(cache.Entries(), 4u);
  // The most recent string is still there and measures the same.
  SDL_FPoint again = cache.Measure("label 19", style);
  EXPECT_GT(again.x, 0);
}

TEST(TextTest, QuantizedSizesStayCloseAndReuse) {
  for (float px : {1.0f, 12.4f, 40.0f, 41.0f, 97.0f, 230.0f, 470.0f}) {
    int q = TextCache::QuantizeSize(px);
    // Rounding may move a size by half a pixel or 2.5 percent, whichever is larger: 0.5 at 12.4,
    // but 11.75 at 470.
    EXPECT_NEAR(q, px, std::max(0.5f, px * 0.025f)) << px;
  }
  // Nearby sizes fall on the same step, while large sizes stop at 480 and negative ones become 0.
  EXPECT_EQ(TextCache::QuantizeSize(200.0f), TextCache::QuantizeSize(201.0f));
  EXPECT_EQ(TextCache::QuantizeSize(2000.0f), 480);
  EXPECT_EQ(TextCache::QuantizeSize(-3.0f), 0);
}

using TextRasterTest = RasterFixture;

// The horizontal extent of lit pixels.
int InkWidth(const std::vector<Color>& px, int size) {
  // Starting with lo past the right edge and hi at -1 leaves hi below lo when nothing is lit,
  // which returns 0.
  int lo = size, hi = -1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The threshold leaves out the faintest edge pixels.
      if (px[size_t(y) * size + x].r > 60) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  }
  // Both ends count, so columns 10 to 12 are 3 wide.
  return hi < lo ? 0 : hi - lo + 1;
}

TEST_F(TextRasterTest, DrawsAndShrinksToFit) {
  TextItem item;
  item.utf8 = "WWWWWWWWWW";
  item.style.sizePx = 40;
  item.transform = Affine2::Translate(100, 100);
  list_.Text(item);
  Present({0, 0, 0, 255});
  int wide = InkWidth(pixels_, kSize);
  EXPECT_GT(wide, 190);  // clipped by the frame: far wider than the fit below
  // Without this the wide text would still be drawn under the fitted one and set the width.
  list_.Clear();
  item.maxWidthPx = 120;
  list_.Text(item);
  Present({0, 0, 0, 255});
  int fit = InkWidth(pixels_, kSize);
  EXPECT_GT(fit, 100);
  // Allows 2 pixels over the limit of 120 for soft edges.
  EXPECT_LE(fit, 122);
}

TEST_F(TextRasterTest, AlignmentAnchorsTheBox) {
  for (int align : {-1, 1}) {
    list_.Clear();
    TextItem item;
    item.utf8 = "Go";
    item.style.sizePx = 40;
    item.style.align = align;
    // The anchor at x = 100 is also where the count below splits left from right, so any lit pixel
    // on the wrong side shows a misplaced box.
    item.transform = Affine2::Translate(100, 100);
    list_.Text(item);
    Present({0, 0, 0, 255});
    int left = 0, right = 0;  // lit pixels on each side of the origin
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (At(x, y).r > 60) (x < 100 ? left : right)++;
      }
    }
    if (align < 0) {
      EXPECT_EQ(left, 0) << "left aligned text starts at the origin";
      EXPECT_GT(right, 0);
    } else {
      EXPECT_EQ(right, 0) << "right aligned text ends at the origin";
      EXPECT_GT(left, 0);
    }
  }
}

}  // namespace
}  // namespace eng
