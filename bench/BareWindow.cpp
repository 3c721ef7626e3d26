// The reference for start-up cost: a bare SDL window with the same renderer flags, one frame of
// triangles, then exit.

#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_Vertex v[3] = {{{100, 100}, {255, 0, 0, 255}, {0, 0}},
                     {{600, 100}, {0, 255, 0, 255}, {0, 0}},
                     {{300, 500}, {0, 0, 255, 255}, {0, 0}}};
  SDL_RenderClear(r);
  SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
