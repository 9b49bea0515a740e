/*
 * Checks the on-disk cache of rasterised SVG art by comparing what it returns with a raster made
 * directly from the same source. The cache folder is static state, which the fixture points into a
 * temporary directory and clears afterwards. Calls with the same art and size should first write a
 * file and later read it. The tests then damage that file, take the folder away or fill it nearly
 * to the limit, and look at both the pixels and the files left behind.
 */
#include "engine/render/raster_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/resources/sprite.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing_support::TempDir;

// Only the fill colour varies, so two results differ in markup but not in size.
std::shared_ptr<ImageSource> Art(const char* fill) {
  std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>") +
                    "<rect width='40' height='20' fill='" + fill + "'/><circle cx='10' cy='10' r='8' fill='#fff'/></svg>";
  return ImageSource::FromSvg(svg, 40, 20);
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Compares row by row because each surface has its own pitch, and padding bytes at a row's end may
// differ. Four bytes per pixel are assumed; a null surface never matches, so a failed raster fails
// the test.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch,
                    a->w * 4) != 0)
      return false;
  return true;
}

class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { RasterCache::SetFolder(dir.path() / "rasters"); }
  void TearDown() override { RasterCache::SetFolder({}); }
  TempDir dir;
};

TEST_F(RasterCacheTest, StoresBigRastersAndReadsThemBackUnchanged) {
  auto art = Art("#c03");
  // Made without the cache, as the reference for both the call that stores and the call that
  // reads.
  Surface made(art->Rasterise(400, 200));
  Surface first(RasterCache::Rasterise(*art, 400, 200));
  const auto file = RasterCache::FileFor(art->svgMarkup(), 400, 200);
  ASSERT_TRUE(std::filesystem::exists(file));
  Surface again(RasterCache::Rasterise(*art, 400, 200));
  EXPECT_TRUE(SamePixels(made.get(), first.get()));
  EXPECT_TRUE(SamePixels(made.get(), again.get()));

  // Other art or another size is another file; small rasters are not kept.
  Surface other(RasterCache::Rasterise(*Art("#03c"), 400, 200));
  EXPECT_FALSE(SamePixels(made.get(), other.get()));
  Surface taller(RasterCache::Rasterise(*art, 400, 300));
  Surface small(RasterCache::Rasterise(*art, 40, 20));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RasterCache::Folder())) files += entry.is_regular_file();
  // The three are the first art at 400 x 200, the other art at 400 x 200 and the first art at 400
  // x 300. The repeat adds none, and the 40 x 20 raster is too small to keep.
  EXPECT_EQ(files, 3);
}

TEST_F(RasterCacheTest, DamagedFilesAreIgnoredAndMadeAgain) {
  auto art = Art("#2a2");
  Surface made(art->Rasterise(400, 200));
  const auto file = RasterCache::FileFor(art->svgMarkup(), 400, 200);
  struct Damage {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  };
  const Damage damages[] = {
      {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 1000); }},
      {"flipped pixel",
       [](const std::filesystem::path& f) {
         // Opened for both reading and writing, since output alone would truncate the file and
         // test a different kind of damage.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // 400 x 200 pixels at 4 bytes are 320000 bytes, so offset 5000 falls among the pixels.
         io.seekp(5000);
         io.put('\x5a');
       }},
      {"bad header",
       [](const std::filesystem::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.put('X');
       }},
      {"trailing bytes", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "x"; }},
      {"empty", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // The temporary surface is freed at once; the call is there to leave a whole file for this
    // round's damage.
    Surface(RasterCache::Rasterise(*art, 400, 200));
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::uintmax_t whole = std::filesystem::file_size(file);
    d.apply(file);
    Surface read(RasterCache::Rasterise(*art, 400, 200));
    EXPECT_TRUE(SamePixels(made.get(), read.get()));
    // Made again and stored again, whole.
    Surface reread(RasterCache::Rasterise(*art, 400, 200));
    EXPECT_TRUE(SamePixels(made.get(), reread.get()));
    // The right pixels alone could come from rasterising anew each time; the full size shows that
    // the file was replaced as well.
    EXPECT_EQ(std::filesystem::file_size(file), whole);
  }
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsWritten) {
  RasterCache::SetFolder({});
  auto art = Art("#999");
  Surface raster(RasterCache::Rasterise(*art, 400, 200));
  ASSERT_TRUE(raster);
  // SetUp had already named this folder, so merely naming it must not create it either.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "rasters"));
}

TEST_F(RasterCacheTest, KeepsTheFolderUnderItsLimitDroppingTheOldestFirst) {
  std::filesystem::create_directories(RasterCache::Folder());
  const auto old = RasterCache::Folder() / "old.raster";
  const auto recent = RasterCache::Folder() / "recent.raster";
  // Two such files leave 2000 bytes free. The new raster needs over 320000, and dropping one old
  // file makes ample room, so the other must stay.
  const std::uintmax_t big = RasterCache::kMaxBytes / 2 - 1000;
  for (const auto& f : {old, recent}) {
    std::ofstream(f, std::ios::binary);
    std::filesystem::resize_file(f, big);
  }
  // A full hour apart, so the order does not hang on how finely the file system records times.
  std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  auto art = Art("#333");
  Surface(RasterCache::Rasterise(*art, 400, 200));  // 320 kB more than fits
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(recent));
  EXPECT_TRUE(std::filesystem::exists(RasterCache::FileFor(art->svgMarkup(), 400, 200)));
}

}  // namespace
}  // namespace engine
