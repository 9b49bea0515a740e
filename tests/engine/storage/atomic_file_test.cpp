// Whole-file writes: what counts as a temporary file, the sweep of those that writes
// killed before their rename left behind, and failures that must keep the old file.
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LeftoverTemporaryFiles, OnlyNamesOfUnfinishedWritesAreSwept) {
  testing_support::TempDir dir;
  const fs::path& folder = dir.path();
  fs::create_directories(folder / "sub");
  // A name from the real generator joins the handwritten ones, so a change to the naming that the
  // sweep does not follow fails here.
  const fs::path made = TemporaryPathFor(folder / "a.mp3");
  struct Case {
    std::string name;
    bool leftover;
  };
  // Together the rows ask for a target name, then ".tmp-", digits, a dash and a tail that is not
  // empty. A name that lacks one of these must stay on disk.
  const Case cases[] = {
      {made.filename().string(), true},
      {"0f3a.tmp-123-ab12", true},
      {"0f3a", false},      // a reply cache entry
      {"0f3a.mp3", false},  // an audio cache entry
      {"0f3a.tmp", false},  // an address that ends so
      {"0f3a.tmp-123-", false},
      {"0f3a.tmp-12x-ab", false},
      {".tmp-123-ab", false},  // no target name
      {"settings.db-wal", false},
  };
  for (const Case& c : cases) {
    std::ofstream(folder / c.name) << "x";
    EXPECT_EQ(IsLeftoverTemporaryFile(folder / c.name), c.leftover) << c.name;
  }
  std::ofstream(folder / "sub" / "b.tmp-1-a") << "x";
  // Two of the nine files match. The one in sub has a matching name too, but the sweep does not
  // descend, so it adds nothing.
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder), 2);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.leftover) << c.name;
  EXPECT_TRUE(fs::exists(folder / "sub" / "b.tmp-1-a")) << "only the folder itself";
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder / "missing"), 0);
}

TEST(LeftoverTemporaryFiles, AFinishedWriteLeavesNone) {
  testing_support::TempDir dir;
  ASSERT_TRUE(WriteFileAtomically(dir.path() / "a.json", "{}"));
  ASSERT_TRUE(WriteFileAtomically(dir.path() / "a.json", "{\"b\":1}"));
  // The second write replaced an existing file; a count of 0 shows that neither write left its
  // temporary file behind.
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path()), 0);
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(dir.path() / "a.json", bytes));
  EXPECT_EQ(bytes, "{\"b\":1}");
}

// The marker keeps a file that cannot be read from passing for an empty one.
std::string Read(const fs::path& file) {
  std::string bytes;
  return ReadWholeFile(file, bytes) ? bytes : "<none>";
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "entry";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  std::string error;
  // The parent of this target is a regular file, so no temporary file can be made beside the
  // target.
  EXPECT_FALSE(WriteFileAtomically(file / "below", "x", 0644, &error)) << "a file is not a folder";
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  ASSERT_TRUE(fs::create_directory(dir.path() / "folder"));
  // This time the parent folder is usable, so a temporary file may exist by the time the write
  // fails. The sweep at the end checks that it is gone.
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "folder", "x", 0644, &error)) << "a folder is never replaced";
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path()), 0);
}

}  // namespace
}  // namespace engine
