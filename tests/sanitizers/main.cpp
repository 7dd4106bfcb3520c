// The leak check at exit takes a library's block of thread-local variables for the heap memory it is, also
// where it begins 16 bytes into a page, as the blocks of an old glibc did behind a header with their range.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

int main(int, char** argv) {
  void* module = dlopen(argv[1], RTLD_NOW);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto use = reinterpret_cast<int (*)()>(dlsym(module, "use"));

  // The block is as small as these, and comes next: until it would begin 16 bytes into a page, one more.
  static std::array<void*, 1000> before;
  constexpr std::uintptr_t kChunk = 32, kPage = 4096;
  for (auto& chunk : before) {
    chunk = std::malloc(4);
    if ((reinterpret_cast<std::uintptr_t>(chunk) + kChunk) % kPage == 16) return use() == 1 ? 0 : 1;
  }
  std::fprintf(stderr, "no small block came to begin 16 bytes into a page\n");
  return 1;
}
