#pragma once
// Where tests write their screenshots: the build tree, so that a test run leaves the
// source tree clean. WORDTRAIL_UPDATE_SCREENSHOTS=1 writes them to docs/screenshots
// instead, to refresh the pictures the documentation shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/testing/headless_driver.h"

namespace client_test {

// True when this run refreshes the documentation's pictures.
inline bool RefreshingDocs() {
  const char* update = std::getenv("WORDTRAIL_UPDATE_SCREENSHOTS");
  return update && std::string_view(update) == "1";
}

inline std::filesystem::path ScreenshotFolder() {
  const std::filesystem::path folder = RefreshingDocs()
                                           ? std::filesystem::path(WORDTRAIL_SOURCE_DIR) / "docs/screenshots"
                                           : std::filesystem::path(WORDTRAIL_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

// The screen saved as `file` in the folder; a file of 10 kB or less is a blank screen.
inline void SaveShot(engine::testing::HeadlessDriver& driver, const std::string& file) {
  const auto path = ScreenshotFolder() / file;
  ASSERT_TRUE(driver.SaveScreenshot(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

}  // namespace client_test
