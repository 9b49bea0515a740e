/*
 * Opens the system C library and a library that does not exist, and checks that failures to load
 * or bind show up in return values, loaded() and error() instead of ending the process.
 */
#include "engine/core/shared_library.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

TEST(SharedLibraryTest, BindsSymbolsOfALibraryOnTheSystem) {
  SharedLibrary libc("libc.so.6");
  ASSERT_TRUE(libc.loaded()) << libc.error();
  std::size_t (*length)(const char*) = nullptr;
  ASSERT_TRUE(libc.Bind(length, "strlen"));
  EXPECT_EQ(length("four"), 4u);
}

TEST(SharedLibraryTest, MissingLibrariesAndSymbolsAreReportedNotFatal) {
  SharedLibrary none("libwordtrail-no-such-library.so.0");
  EXPECT_FALSE(none.loaded());
  EXPECT_NE(none.error().find("libwordtrail-no-such-library"), std::string::npos);
  void (*fn)() = nullptr;
  // The running process does contain strlen, so Bind must not find it through a library that
  // failed to open.
  EXPECT_FALSE(none.Bind(fn, "strlen"));

  SharedLibrary libc("libc.so.6");
  EXPECT_FALSE(libc.Bind(fn, "wordtrail_no_such_symbol"));
  EXPECT_EQ(fn, nullptr);
  EXPECT_FALSE(libc.loaded());  // one missing call makes the whole set unusable
  EXPECT_NE(libc.error().find("wordtrail_no_such_symbol"), std::string::npos);
}

}  // namespace
}  // namespace engine
