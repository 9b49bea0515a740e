/*
 * Maps a font file into memory on first use and hands out SDL streams over the shared bytes.
 * Mappings are cached by path; a failure is not, so a later call tries again.
 */
#include "engine/render/font_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <map>

namespace engine {
namespace {

struct Mapping {
  const void* data = nullptr;
  std::size_t size = 0;
};

// Never unmapped: fonts opened on a mapping read from it until they are closed, which
// may be during static destruction.
std::map<std::string, Mapping>& Mappings() {
  static auto* mappings = new std::map<std::string, Mapping>;
  return *mappings;
}

Mapping Map(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  Mapping mapping;
  // An empty file cannot be mapped, and SDL_RWFromConstMem takes its size as an int, hence the
  // upper limit.
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) mapping = {data, static_cast<std::size_t>(info.st_size)};
  }
  ::close(fd);
  return mapping;
}

}  // namespace

SDL_RWops* OpenMappedFontFile(const std::string& path) {
  auto& mappings = Mappings();
  auto it = mappings.find(path);
  if (it == mappings.end()) {
    const Mapping mapping = Map(path);
    if (!mapping.data) return nullptr;
    it = mappings.emplace(path, mapping).first;
  }
  // Each call makes a new stream with its own read position; closing it leaves the mapping in
  // place.
  return SDL_RWFromConstMem(it->second.data, static_cast<int>(it->second.size));
}

}  // namespace engine
