// Preloaded into a windowed program by bench/frontend/first_frame.sh: the program's first
// SDL_GL_SwapWindow shows its first frame, then this writes the wall-clock time (nanoseconds
// since the epoch) to the file named by FIRST_FRAME_FILE and ends the process at once, so that
// both the time and the peak memory of the run are those of reaching the first frame, the same
// way for the game and for the bare window.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);

// SDL's own SDL_GL_SwapWindow. A program linked with SDL finds it next in the global scope;
// the game loads SDL with its window module, privately (RTLD_LOCAL), where only a handle on
// the library already loaded reaches it.
Swap RealSwap() {
  if (void* next = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow")) return reinterpret_cast<Swap>(next);
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return sdl != nullptr ? reinterpret_cast<Swap>(dlsym(sdl, "SDL_GL_SwapWindow")) : nullptr;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const Swap real = RealSwap();
  // Without SDL's own there is no frame shown to time: no note, and the script says so.
  if (real == nullptr) _exit(1);
  real(window);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (const char* path = std::getenv("FIRST_FRAME_FILE")) {
    char line[32];
    const int n = std::snprintf(line, sizeof(line), "%lld%09ld\n",
                                static_cast<long long>(now.tv_sec), now.tv_nsec);
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      (void)!write(fd, line, static_cast<size_t>(n));
      close(fd);
    }
  }
  _exit(0);
}
