// The reference for start-up cost: a bare SDL window with the same renderer flags, one frame of
// triangles, then exit. With `--loop SECONDS` it presents frames for that long instead and prints
// its frames per second and CPU milliseconds per frame (the reference of bench/window_fps.sh).

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  double loopSeconds = argc > 2 && std::strcmp(argv[1], "--loop") == 0 ? std::atof(argv[2]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_Vertex v[3] = {{{100, 100}, {255, 0, 0, 255}, {0, 0}},
                     {{600, 100}, {0, 255, 0, 255}, {0, 0}},
                     {{300, 500}, {0, 0, 255, 255}, {0, 0}}};
  uint64_t start = SDL_GetPerformanceCounter();
  std::clock_t cpu0 = std::clock();
  long frames = 0;
  double elapsed = 0;
  do {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
    SDL_RenderPresent(r);
    ++frames;
    elapsed = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
  } while (elapsed < loopSeconds);
  if (loopSeconds > 0) {
    double cpuMs = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    std::printf("%.1f fps, %.2f ms cpu per frame\n", double(frames) / elapsed, cpuMs / double(frames));
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
