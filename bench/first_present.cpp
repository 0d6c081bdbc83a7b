// Preloaded into a program (LD_PRELOAD) by bench/device_bench.py: writes the CLOCK_MONOTONIC time,
// in seconds, at which the program's first frame was presented, and the processor time the process
// had spent until then (user and system, all threads), into the file FIRST_PRESENT_FILE names, so
// that the time from the process's start to its first frame on screen can be told apart from the
// rest of its run. A frame is presented through SDL's renderer (Playtree) or by
// swapping the OpenGL window's buffers (LÖVE).
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace {

void notePresented() {
  static bool noted = false;
  if (noted) return;
  noted = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const double cpu =
      used.ru_utime.tv_sec + used.ru_stime.tv_sec + (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
  if (const char* file = std::getenv("FIRST_PRESENT_FILE")) {
    if (std::FILE* f = std::fopen(file, "w")) {
      std::fprintf(f, "%lld.%09ld %.6f\n", static_cast<long long>(now.tv_sec), now.tv_nsec, cpu);
      std::fclose(f);
    }
  }
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static auto present = next<void (*)(void*)>("SDL_RenderPresent");
  present(renderer);
  notePresented();
}

extern "C" void SDL_GL_SwapWindow(void* window) {
  static auto swap = next<void (*)(void*)>("SDL_GL_SwapWindow");
  swap(window);
  notePresented();
}
