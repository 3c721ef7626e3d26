// Draws the program's icon from its own art pieces: the four seats' buttons round a crown on the
// menu's purple, as PNGs of the usual sizes and as an SVG of the same triangles.
//   partygames-icons OUTPUT_DIR   writes partygames-<size>.png for each size and partygames.svg

#include "Registration.h"
#include "engine/engine.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
using namespace eng;

constexpr float kFrame = 256;  // the icon is drawn in a 256-unit square, y down

void DrawIcon(DrawList& list, float scale) {
  Painter p(list, Affine2::Scale(scale));
  const Vec2 c{kFrame * 0.5f, kFrame * 0.5f};
  // The tile, lit from the top like the menu's cards.
  p.RoundedRect(c + Vec2{0, 6}, {236, 236}, 52, Palette::Shadow().WithAlpha(110));
  p.RoundedRect(c, {236, 236}, 52, Palette::Outline());
  p.GradientRoundedRect(c, {224, 224}, 46, Color::Rgb(0x6A3FD4), Color::Rgb(0x9B6BFF));
  // Pieces are drawn y up, as the game draws them.
  auto piece = [&](const char* name, Vec2 at, float scale, ArtParams a) {
    p.Push(Affine2::Translate(at) * Affine2::Scale(scale, -scale));
    ArtRegistry::Get().Draw(name, p, a);
    p.Pop();
  };
  const Vec2 corners[4] = {{-1, 1}, {1, -1}, {-1, -1}, {1, 1}};  // Red bottom-left, Blue top-right, ...
  for (int seat = 0; seat < 4; ++seat) {
    ArtParams b;
    b.size = {100, 100};
    b.tint = SeatColors::Of(seat);
    piece("Ui.SeatButton", c + corners[seat] * 62.0f, 0.62f, b);
  }
  ArtParams crown;
  crown.size = {1.25f, 1.05f};
  crown.tint = Palette::Gold();
  piece("Tour.Crown", c + Vec2{0, 4}, 88, crown);
}

std::string Hex(const SDL_Color& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// Each triangle as a filled path, in the colour and opacity of its corners' mean.
bool WriteSvg(const DrawList& list, const std::string& path) {
  std::ofstream out(path);
  if (!out) return false;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  auto v = list.Vertices();
  auto idx = list.Indices();
  char buf[256];
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const SDL_Vertex& a = v[size_t(idx[i])];
    const SDL_Vertex& b = v[size_t(idx[i + 1])];
    const SDL_Vertex& d = v[size_t(idx[i + 2])];
    int alpha = (a.color.a + b.color.a + d.color.a) / 3;
    if (alpha < 4) continue;  // the outermost edge of a feather shows nothing
    SDL_Color mean{Uint8((a.color.r + b.color.r + d.color.r) / 3), Uint8((a.color.g + b.color.g + d.color.g) / 3),
                   Uint8((a.color.b + b.color.b + d.color.b) / 3), Uint8(alpha)};
    std::snprintf(buf, sizeof buf, "<path d=\"M%.1f %.1fL%.1f %.1fL%.1f %.1fZ\" fill=\"%s\"", a.position.x,
                  a.position.y, b.position.x, b.position.y, d.position.x, d.position.y, Hex(mean).c_str());
    out << buf;
    if (alpha < 255) {
      std::snprintf(buf, sizeof buf, " fill-opacity=\"%.3f\"", alpha / 255.0);
      out << buf;
    } else {
      // A hairline of the fill closes the seams a renderer leaves between neighbouring triangles.
      out << " stroke=\"" << Hex(mean) << "\" stroke-width=\"0.4\" stroke-linejoin=\"round\"";
    }
    out << "/>\n";
  }
  out << "</svg>\n";
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: partygames-icons OUTPUT_DIR\n");
    return 2;
  }
  if (!RegisterAllTypes()) return 1;
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  DrawList list;
  DrawIcon(list, 1);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    auto target = MakeOffscreenTarget(size, size, 4);
    if (!target) return 1;
    DrawList scaled;
    DrawIcon(scaled, float(size) / kFrame);
    target->Present(scaled, Color{0, 0, 0, 0});
    std::string why, file = (dir / ("partygames-" + std::to_string(size) + ".png")).string();
    if (!target->SavePng(file, &why)) {
      std::fprintf(stderr, "partygames-icons: %s: %s\n", file.c_str(), why.c_str());
      return 1;
    }
  }
  if (!WriteSvg(list, (dir / "partygames.svg").string())) {
    std::fprintf(stderr, "partygames-icons: cannot write %s\n", (dir / "partygames.svg").string().c_str());
    return 1;
  }
  return 0;
}
