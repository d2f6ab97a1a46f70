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

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (real != nullptr) real(window);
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
  _exit(real != nullptr ? 0 : 1);
}
