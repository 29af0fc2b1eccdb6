// The floor for the game's start-up: a fresh process that starts SDL as the
// game does, opens a window of the game's size with its flags and renderer,
// clears it and presents once. Links SDL alone.
//   startup_bare_window WIDTH HEIGHT FULLSCREEN VSYNC REPORT_FD
// writes "NANOSECONDS" to REPORT_FD, the monotonic clock after the present.
#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: %s WIDTH HEIGHT FULLSCREEN VSYNC REPORT_FD\n", argv[0]);
    return 2;
  }
  const int width = atoi(argv[1]), height = atoi(argv[2]);
  const bool fullscreen = atoi(argv[3]) != 0, vsync = atoi(argv[4]) != 0;
  const int reportFd = atoi(argv[5]);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) < 0)
    return 1;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
  SDL_Window *window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_SHOWN | (fullscreen ? SDL_WINDOW_FULLSCREEN : 0));
  if (!window)
    return 1;
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // The game's order: an accelerated renderer, else SDL's software one.
  SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer)
    return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  long long now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  char line[32];
  int length = snprintf(line, sizeof(line), "%lld\n", now);
  if (write(reportFd, line, (size_t)length) != length)
    _exit(3);
  _exit(0);
}
