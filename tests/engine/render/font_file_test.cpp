/*
 * Checks that font streams opened on the same path read independently and completely, and that a
 * missing or empty file gives null.
 */
#include "engine/render/font_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

// Takes over the stream and closes it. Reading starts at the current position, so the stream must
// not have been moved before.
std::string ReadAll(SDL_RWops* rw) {
  std::string bytes(static_cast<std::size_t>(SDL_RWsize(rw)), '\0');
  SDL_RWread(rw, bytes.data(), 1, bytes.size());
  SDL_RWclose(rw);
  return bytes;
}

TEST(FontFileTest, EveryStreamReadsTheWholeFileAndMissingFilesGiveNone) {
  testing_support::TempDir dir;
  const auto path = (dir.path() / "face.ttf").string();
  std::ofstream(path, std::ios::binary) << std::string(5000, 'f') << "end";
  SDL_RWops* first = OpenMappedFontFile(path);
  SDL_RWops* second = OpenMappedFontFile(path);  // one mapping, two streams
  ASSERT_TRUE(first && second);
  SDL_RWseek(second, 5000, RW_SEEK_SET);
  char tail[4] = {};
  EXPECT_EQ(SDL_RWread(second, tail, 1, 3), 3u);
  EXPECT_STREQ(tail, "end");
  // Closing one stream before the other is read shows that the mapping lives on while a stream
  // still uses it.
  SDL_RWclose(second);
  EXPECT_EQ(ReadAll(first), std::string(5000, 'f') + "end");

  EXPECT_EQ(OpenMappedFontFile((dir.path() / "missing.ttf").string()), nullptr);
  std::ofstream(dir.path() / "empty.ttf");
  EXPECT_EQ(OpenMappedFontFile((dir.path() / "empty.ttf").string()), nullptr);
}

}  // namespace
}  // namespace engine
