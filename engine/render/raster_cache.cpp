/*
 * Puts a disk cache in front of ImageSource::Rasterise for large SVG images. Rasterise hashes the
 * markup, asks Load for a file of that hash and size, and on a miss makes the raster and passes it
 * to Store. Load rejects and deletes damaged files and renews the write time of good ones, and
 * MakeRoom uses that time to choose what to drop. A failed write costs only a log line, as the
 * caller still gets its raster. The folder must be set first, or each call goes straight to the
 * source.
 */
#include "engine/render/raster_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/sprite.h"
#include "engine/storage/atomic_file.h"

namespace engine::RasterCache {
namespace {

constexpr char kMagic[8] = {'W', 'T', 'R', 'A', 'S', 'T', 'R', '1'};

// Written and read as raw bytes, so the field order and sizes are the file format.
struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t markupHash;
  std::uint64_t checksum;  // of the pixels
};

// A static inside a function is built on first use, so the order in which other globals start does
// not matter.
std::filesystem::path& FolderRef() {
  static std::filesystem::path folder;
  return folder;
}

std::uint64_t HashBytes(std::string_view bytes) {  // FNV-1a
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Word at a time: the rasters are megabytes, and this only has to catch damage.
std::uint64_t Checksum(const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  // The length is part of the start value, so data of different lengths starts from different
  // states.
  std::uint64_t h = 1469598103934665603ull ^ bytes;
  std::size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0x100000001b3ull;
    // Multiplying carries a change only towards the high bits; this folds it back into the low
    // ones.
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// The product is taken in long long because two large ints could overflow. 256 x 256 is just
// enough to be cached, 255 x 256 is not.
bool Cached(const ImageSource& source, int width, int height) {
  return source.isSvg() && !FolderRef().empty() && static_cast<long long>(width) * height >= kMinPixels;
}

void Discard(const std::filesystem::path& file, const char* why) {
  Log::Warning("raster cache: ignoring " + file.filename().string() + " (" + why + ")");
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

// Null tells the caller to rasterise. Pixels go straight into the new surface, which the caller
// owns.
SDL_Surface* Load(const std::filesystem::path& file, std::uint64_t markupHash, int width, int height) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  Header header{};
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  SDL_Surface* out = nullptr;
  const char* damage = nullptr;
  if (std::fread(&header, sizeof header, 1, in) != 1 || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.width != static_cast<std::uint32_t>(width) || header.height != static_cast<std::uint32_t>(height) ||
      header.markupHash != markupHash) {
    damage = "bad header";
  } else if (!(out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888))) {
    // Failing to get a surface says nothing about the file, so it is kept.
    std::fclose(in);
    return nullptr;
  } else if (out->pitch != width * 4 || std::fread(out->pixels, 1, bytes, in) != bytes || std::fgetc(in) != EOF) {
    // The pixels are read as one block, which needs rows without padding; the fgetc finds surplus
    // bytes after them.
    damage = "wrong length";
  } else if (Checksum(out->pixels, bytes) != header.checksum) {
    damage = "checksum mismatch";
  }
  std::fclose(in);
  if (damage) {
    SDL_FreeSurface(out);
    Discard(file, damage);
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);  // recently used
  return out;
}

// Drops the files used longest ago until the folder, with `incoming` more bytes, fits.
void MakeRoom(const std::filesystem::path& folder, std::uintmax_t incoming) {
  struct File {
    std::filesystem::path path;
    std::uintmax_t size;
    std::filesystem::file_time_type used;
  };
  std::vector<File> files;
  std::uintmax_t total = incoming;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code e;
    // Temporary files are neither counted nor removed here.
    if (!entry.is_regular_file(e) || IsLeftoverTemporaryFile(entry.path())) continue;
    File f{entry.path(), entry.file_size(e), entry.last_write_time(e)};
    if (e) continue;
    total += f.size;
    files.push_back(std::move(f));
  }
  if (total <= kMaxBytes) return;
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
  for (const File& f : files) {
    if (total <= kMaxBytes) break;
    // A file that cannot be removed still counts, so the loop goes on to the next oldest.
    if (std::filesystem::remove(f.path, ec)) total -= f.size;
  }
}

// Written under a temporary name and renamed; not synced, as a file torn by a crash
// fails its checksum and is made again.
void Store(const std::filesystem::path& file, std::uint64_t markupHash, const SDL_Surface* raster) {
  const std::size_t rowBytes = static_cast<std::size_t>(raster->w) * 4;
  std::string bytes(sizeof(Header) + rowBytes * raster->h, '\0');
  char* pixels = bytes.data() + sizeof(Header);
  // Row by row, because the surface's pitch may be wider than its pixels while the file has no
  // padding.
  for (int y = 0; y < raster->h; ++y)
    std::memcpy(pixels + y * rowBytes, static_cast<const char*>(raster->pixels) + y * raster->pitch, rowBytes);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(raster->w);
  header.height = static_cast<std::uint32_t>(raster->h);
  header.markupHash = markupHash;
  header.checksum = Checksum(pixels, rowBytes * raster->h);
  std::memcpy(bytes.data(), &header, sizeof header);

  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  MakeRoom(file.parent_path(), bytes.size());
  const std::filesystem::path temporary = TemporaryPathFor(file);
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Buffered bytes may reach the disk only in fclose, so its result counts too, and it runs even
  // after a short write.
  if (out) ok = std::fclose(out) == 0 && ok;
  if (ok) std::filesystem::rename(temporary, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    Log::Warning("raster cache: cannot write " + file.string());
  }
}

std::filesystem::path FileForHash(std::uint64_t markupHash, int width, int height) {
  char name[64];
  // Hash 0x2a at 1920 x 1080 gives 000000000000002a-1920x1080.raster.
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(markupHash), width, height);
  return FolderRef() / name;
}

}  // namespace

void SetFolder(std::filesystem::path folder) { FolderRef() = std::move(folder); }
const std::filesystem::path& Folder() { return FolderRef(); }

std::filesystem::path FileFor(std::string_view markup, int width, int height) {
  return FileForHash(HashBytes(markup), width, height);
}

SDL_Surface* Rasterise(const ImageSource& source, int width, int height) {
  if (!Cached(source, width, height)) return source.Rasterise(width, height);
  const std::uint64_t markupHash = HashBytes(source.svgMarkup());
  const std::filesystem::path file = FileForHash(markupHash, width, height);
  if (SDL_Surface* cached = Load(file, markupHash, width, height)) return cached;
  SDL_Surface* raster = source.Rasterise(width, height);
  // Load compares the header with the requested size, so a raster of another size would be thrown
  // away on the next run.
  if (raster && raster->w == width && raster->h == height) Store(file, markupHash, raster);
  return raster;
}

}  // namespace engine::RasterCache
