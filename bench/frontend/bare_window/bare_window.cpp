// The least a window of ours costs: SDL2 opens a window of the game's shape with an OpenGL 3.3
// core context, one cleared frame is shown, and the program quits. bench/frontend/first_frame.sh
// times whole runs of it beside the game's own first frame, so the game's start is measured
// against what any window would pay on the same machine in the same run.
//
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/release/bench/bench_bare_window

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

namespace {

// The game's logical screen, shown at 90 % of the display's usable height as the game does.
constexpr int kLogicalWidth = 720;
constexpr int kLogicalHeight = 1280;

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare window: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Rect usable{0, 0, kLogicalWidth, kLogicalHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable.h = kLogicalHeight;
  const int height = std::min(kLogicalHeight, usable.h * 9 / 10);
  const int width = height * kLogicalWidth / kLogicalHeight;
  SDL_Window* window = SDL_CreateWindow(
      "bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "bare window: no OpenGL 3.3 core window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(1);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  glViewport(0, 0, w, h);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
