/*
 * Checks how settings are put together from built-in defaults, an optional JSON file and the
 * command line, and that a bad file yields an error text in place of settings.
 */
#include "app/app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace wordtrail {
namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / name;
  // The unnamed stream closes at the end of this statement, so the text is on disk before the path
  // is returned. An older file of the same name is overwritten, which lets the loop below reuse
  // one name.
  std::ofstream(path) << text;
  return path.string();
}

TEST(AppSettings, DefaultsPointAtTheLocalContentService) {
  auto r = LoadAppSettings(std::nullopt, CommandLine{});
  ASSERT_TRUE(r.settings);
  // The port is left open: rfind with position 0 tests just the prefix.
  EXPECT_EQ(r.settings->baseUrl.rfind("http://127.0.0.1:", 0), 0u);
  EXPECT_EQ(r.settings->resourceUrl.substr(r.settings->resourceUrl.size() - 6), "/data/");
}

TEST(AppSettings, FileValuesThenCommandLineOverrides) {
  auto file = WriteFile("wt_settings_ok.json",
                        R"({"baseUrl":"http://127.0.0.1:9000/","resourceUrl":"http://127.0.0.1:9000/data",)"
                        R"("channel":"Huawei","debug":true,"unknownKey":1})");
  // The command line sets only resourceUrl, so that value must win while the others still come
  // from the file; the unknown key must not stop the load.
  CommandLine cl;
  cl.resourceUrl = "http://127.0.0.1:9100/data/";
  auto r = LoadAppSettings(file, cl);
  ASSERT_TRUE(r.settings) << r.error;
  EXPECT_EQ(r.settings->baseUrl, "http://127.0.0.1:9000");  // trailing slash dropped
  EXPECT_EQ(r.settings->resourceUrl, "http://127.0.0.1:9100/data/");
  EXPECT_EQ(*r.settings->channel, "Huawei");
  EXPECT_TRUE(r.settings->debug);
}

TEST(AppSettings, BadFilesAreReportedNotGuessed) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {"not json", "is not a JSON object"},
      {"[1,2]", "is not a JSON object"},
      {R"({"baseUrl": 5})", "setting \"baseUrl\" must be a text"},
      {R"({"debug": "yes"})", "setting \"debug\" must be true or false"},
      {R"({"channel": "Nokia"})", "unknown channel Nokia"},
  };
  for (const Case& c : cases) {
    auto r = LoadAppSettings(WriteFile("wt_settings_bad.json", c.text), CommandLine{});
    EXPECT_FALSE(r.settings) << c.text;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  // A file that was named but is missing is a failure, unlike passing no file at all, which gives
  // the defaults.
  EXPECT_FALSE(LoadAppSettings(std::string("/nonexistent/wt.json"), CommandLine{}).settings);
}

}  // namespace
}  // namespace wordtrail
