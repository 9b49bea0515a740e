#pragma once
// Big SVG rasters kept on disk between runs: rasterising the splash's full-screen art
// was about a third of the time to the first frame, and reading it back is a copy.
// A file is named after the markup's hash and the size; it is written whole under a
// temporary name and renamed, and one whose header or checksum does not match is
// ignored and removed, so a damaged cache only costs a rasterisation.
#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

class ImageSource;

namespace RasterCache {

// Rasters of at least this many pixels are cached; smaller ones are cheap to make.
inline constexpr int kMinPixels = 256 * 256;
// The folder is kept under this size, the files used longest ago going first.
inline constexpr std::uintmax_t kMaxBytes = 64u << 20;

// Where the files go; empty (the default) turns the cache off.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

// `source.Rasterise(width, height)`, from the cache when an SVG raster of that size is
// there, else made and stored. The caller frees the surface.
SDL_Surface* Rasterise(const ImageSource& source, int width, int height);

// The file that holds the raster of `markup` at width × height.
std::filesystem::path FileFor(std::string_view markup, int width, int height);

}  // namespace RasterCache
}  // namespace engine
