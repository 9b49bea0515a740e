// PNG files must report a write that did not reach the disk. A file size limit stands in
// for a full disk: writes past it fail as they would with no space left.
#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/atomic_file.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Noise, so the PNG cannot compress below the limit.
SDL_Surface* NoisyPicture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(7);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < s->w * s->h; ++i) pixels[i] = random();
  return s;
}

// Runs `write` with files limited to `bytes`; a write past the limit fails with EFBIG.
template <typename Write>
void WithFileSizeLimit(rlim_t bytes, Write write) {
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  write();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
}

TEST(PngFile, AWriteThatDoesNotReachTheDiskFailsAndKeepsTheOldFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  SDL_Surface* picture = NoisyPicture();
  bool saved = true;
  std::string error;
  WithFileSizeLimit(4096, [&] { saved = SavePngFile(picture, file.string(), &error); });
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.empty());
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path()), 0);

  ASSERT_TRUE(SavePngFile(picture, file.string()));
  SDL_Surface* read = IMG_Load(file.string().c_str());
  ASSERT_TRUE(read) << IMG_GetError();
  EXPECT_EQ(read->w, 256);
  EXPECT_EQ(read->h, 256);
  SDL_FreeSurface(read);
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace engine
