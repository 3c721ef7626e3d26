// What a frame asks of a rasteriser: triangles, tiny triangles, and the blended area in screens, for
// one scene at 1280x720 after some seconds of a four-bot match (or the menu). With --by-object it
// also lists the objects whose renderers cost the most, found by drawing the frame once without each.
// With --window it then draws two seconds of frames as a window does, on GL on an offscreen display,
// and prints what a frame costs there: the area copied from kept textures, the triangles drawn, and
// the textures drawn again a second (and their area).
//
//   DrawStats --scene NAME [--seconds S] [--by-object] [--top N] [--window]

#include "GameFixture.h"
#include "ToolArgs.h"
#include "render/SdlTarget.h"

#include "engine/engine.h"
#include "framework/framework.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1280, kH = 720;
// A layer id is its renderer's address, with a part number above these bits (Painter::EndLayer).
constexpr uint64_t kRendererBits = (uint64_t(1) << 56) - 1;

struct Stats {
  size_t triangles = 0, tiny = 0, texts = 0;
  double area = 0, blended = 0;  // pixels
};

// A triangle's area inside the frame: a rasteriser fills only that.
double ClippedArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  std::vector<eng::Vec2> poly{{a.position.x, a.position.y}, {b.position.x, b.position.y}, {c.position.x, c.position.y}};
  auto clip = [&](auto inside, auto cross) {
    std::vector<eng::Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      eng::Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
      bool pi = inside(p), qi = inside(q);
      if (pi) out.push_back(p);
      if (pi != qi) out.push_back(cross(p, q));
    }
    poly = std::move(out);
  };
  auto atX = [](float x) {
    return [x](eng::Vec2 p, eng::Vec2 q) { return eng::Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](eng::Vec2 p, eng::Vec2 q) { return eng::Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  clip([](eng::Vec2 p) { return p.x >= 0; }, atX(0));
  clip([](eng::Vec2 p) { return p.x <= kW; }, atX(kW));
  clip([](eng::Vec2 p) { return p.y >= 0; }, atY(0));
  clip([](eng::Vec2 p) { return p.y <= kH; }, atY(kH));
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    eng::Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    area += double(p.x) * q.y - double(q.x) * p.y;
  }
  return std::fabs(area) * 0.5;
}

Stats Measure(const eng::DrawList& list) {
  Stats s;
  auto v = list.Vertices();
  auto idx = list.Indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const SDL_Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
    double area = std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                            double(c.position.x - a.position.x) * (b.position.y - a.position.y)) *
                  0.5;
    ++s.triangles;
    if (area < 10) ++s.tiny;
    area = ClippedArea(a, b, c);
    s.area += area;
    if (a.color.a < 255 || b.color.a < 255 || c.color.a < 255) s.blended += area;
  }
  s.texts = list.TextCount();
  return s;
}

void Print(const char* label, const Stats& s) {
  double screen = double(kW) * kH;
  std::printf("%-36s %8zu %6.1f%% %8.2f %8.2f %5zu\n", label, s.triangles,
              s.triangles ? 100.0 * double(s.tiny) / double(s.triangles) : 0.0, s.area / screen, s.blended / screen,
              s.texts);
}

Stats Frame(pgtest::GameRun& run, eng::DrawList& list) {
  list.Clear();
  run.engine().ui().Draw(run.world(), list, kW, kH, 1.0f);
  return Measure(list);
}

// A window's drawing without a window: GL on an offscreen display, where there is one.
class OffscreenGl : public eng::SdlTarget {
 public:
  OffscreenGl(SDL_Window* window, SDL_Renderer* renderer) : SdlTarget(renderer), window_(window) {
    KeepStaticLayers(true);
  }
  ~OffscreenGl() override {
    text_.reset();
    layers_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
  }
  static std::unique_ptr<OffscreenGl> Open() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* w = SDL_CreateWindow("DrawStats", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!w) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
      SDL_DestroyWindow(w);
      return nullptr;
    }
    auto t = std::make_unique<OffscreenGl>(w, r);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) || !SDL_RenderTargetSupported(r))
      return nullptr;
    return t;
  }
  SDL_Point Size() const override { return {kW, kH}; }
  void Present(const eng::DrawList& list, eng::Color clear) override { Draw(list, clear); }
  bool SavePng(const std::string&, std::string*) override { return false; }
  bool ReadPixels(std::vector<eng::Color>*, std::string*) override { return false; }
  int64_t Copied() const { return layers_->CopiedPixels(); }
  size_t Redraws() const { return layers_->RedrawCount(); }
  int64_t Redrawn() const { return layers_->RedrawnPixels(); }

 private:
  SDL_Window* window_;
};

int WindowFrames(pgtest::GameRun& run) {
  auto target = OffscreenGl::Open();
  if (!target) {
    std::puts("window: no GL renderer on an offscreen display");
    return 1;
  }
  eng::DrawList list;
  auto frame = [&] {
    run.Frames(1);
    list.Clear();
    run.engine().ui().Draw(run.world(), list, kW, kH, float(eng::Time::time));
    target->Present(list, {0, 0, 0, 255});
  };
  for (int f = 0; f < 30; ++f) frame();  // kept layers settle
  const int frames = 120;
  double copied = 0;
  size_t drawn = 0, redraws = target->Redraws();
  const int64_t redrawn = target->Redrawn();
  target->TakeRasterisedTriangles();
  for (int f = 0; f < frames; ++f) {
    frame();
    copied += double(target->Copied());
  }
  drawn = target->TakeRasterisedTriangles();
  const double screen = double(kW) * kH;
  std::printf(
      "window: %.2f screens copied a frame, %zu triangles drawn a frame, %.1f textures drawn a second (%.2f screens "
      "of them a frame)\n",
      copied / frames / screen, drawn / frames, double(target->Redraws() - redraws) * 60 / frames,
      double(target->Redrawn() - redrawn) / frames / screen);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* const usage = "usage: DrawStats --scene NAME [--seconds S] [--by-object] [--top N] [--window]\n";
  std::string scene;
  double seconds = 5;
  bool byObject = false, window = false;
  int top = 15;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&] { return pgbench::OptionValue(argc, argv, i); };
    if (a == "--scene")
      scene = next();
    else if (a == "--seconds")
      seconds = std::atof(next().c_str());
    else if (a == "--by-object")
      byObject = true;
    else if (a == "--top")
      top = std::atoi(next().c_str());
    else if (a == "--window")
      window = true;
    else {
      std::fputs(usage, stderr);
      return 2;
    }
  }
  if (scene.empty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  pgtest::GameRun run(3);
  run.engine().EnableAutopilot(5);
  run.store().SetInt(pg::keys::PlayerNumers, 1);
  run.store().SetInt(pg::keys::NeedBot, 1);
  if (!run.Open(scene)) return 1;
  run.Seconds(seconds);
  eng::DrawList list;
  std::printf("%-36s %8s %7s %8s %8s %5s\n", "", "tris", "<10px2", "screens", "blended", "texts");
  Stats whole = Frame(run, list);
  Print(scene.c_str(), whole);
  // Which layers change from one frame to the next (a window redraws those every frame).
  {
    std::vector<std::pair<uint64_t, std::vector<float>>> before;
    auto layerData = [&](const eng::DrawList& l) {
      std::vector<std::pair<uint64_t, std::vector<float>>> out;
      size_t v0 = 0;
      for (const auto& layer : l.Layers()) {
        std::vector<float> d;
        for (size_t v = v0; v < layer.vertexEnd; ++v) {
          const SDL_Vertex& x = l.Vertices()[v];
          d.insert(d.end(), {x.position.x, x.position.y, float(x.color.r), float(x.color.g), float(x.color.b),
                             float(x.color.a)});
        }
        out.push_back({layer.id, std::move(d)});
        v0 = layer.vertexEnd;
      }
      return out;
    };
    before = layerData(list);
    run.Frames(1);
    eng::DrawList next;
    next.Clear();
    run.engine().ui().Draw(run.world(), next, kW, kH, 1.0f + 1.0f / 60);
    auto after = layerData(next);
    std::string moving;
    size_t movingTris = 0;
    for (auto& [id, d] : after) {
      auto it = std::find_if(before.begin(), before.end(), [&](auto& b) { return b.first == id; });
      if (it != before.end() && it->second == d) continue;
      // A layer that only moved shows by how much: a window copies it from its texture when that
      // is whole pixels.
      std::string shift;
      if (it != before.end() && it->second.size() == d.size() && !d.empty()) {
        const std::vector<float>& b = it->second;
        const float dx = d[0] - b[0], dy = d[1] - b[1];
        bool moved = true;
        for (size_t k = 0; k < d.size() && moved; k += 6)
          moved = std::fabs(d[k] - b[k] - dx) < 1e-3f && std::fabs(d[k + 1] - b[k + 1] - dy) < 1e-3f &&
                  std::equal(d.begin() + ptrdiff_t(k) + 2, d.begin() + ptrdiff_t(k) + 6, b.begin() + ptrdiff_t(k) + 2);
        if (moved && (std::fabs(dx) >= 0.005f || std::fabs(dy) >= 0.005f)) {
          char buf[64];
          std::snprintf(buf, sizeof buf, "(moved %.2f,%.2f)", dx, dy);
          shift = buf;
        }
      }
      for (eng::GameObject* o : run.world().Objects())
        if (o)
          for (auto& b : o->behaviours())
            if (reinterpret_cast<uintptr_t>(b.get()) == (id & kRendererBits)) moving += " " + o->name + shift;
      movingTris += d.size() / 6;
    }
    std::printf("changed in the next frame (%zu vertices):%s\n", movingTris, moving.c_str());
  }
  if (!byObject) return window ? WindowFrames(run) : 0;
  // Each object's share against the frame it is drawn in: the world has moved on a frame since.
  whole = Frame(run, list);
  struct Row {
    std::string name;
    Stats s;
  };
  std::vector<Row> rows;
  for (eng::GameObject* o : run.world().Objects()) {
    if (!o || !o->activeInHierarchy()) continue;
    std::vector<eng::Renderer2D*> shown;
    for (auto& b : o->behaviours())
      if (auto* r = eng::ComponentAs<eng::Renderer2D>(b.get()); r && r->visible) shown.push_back(r);
    if (shown.empty()) continue;
    for (auto* r : shown) r->visible = false;
    Stats without = Frame(run, list);
    for (auto* r : shown) r->visible = true;
    Stats d;
    d.triangles = whole.triangles - without.triangles;
    d.tiny = whole.tiny - without.tiny;
    d.area = whole.area - without.area;
    d.blended = whole.blended - without.blended;
    d.texts = whole.texts - without.texts;
    if (d.triangles || d.texts) rows.push_back({o->name, d});
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.s.triangles > b.s.triangles; });
  for (int i = 0; i < top && i < int(rows.size()); ++i) Print(("  " + rows[i].name).c_str(), rows[i].s);
  return window ? WindowFrames(run) : 0;
}
