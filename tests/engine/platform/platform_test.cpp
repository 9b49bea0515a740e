/*
 * Exercises the process-wide Platform settings: data folder, device id, platform names and the
 * handlers for links, vibration and quitting. State is static, so the fixture resets it around
 * each test, and a reset in the middle of a test plays the part of a restart. What must outlive a
 * restart therefore has to come from files in the temporary data folder. Log output is captured
 * where the behaviour without a handler is a log line.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/main_loop.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::ResetForTests(); }
  void TearDown() override { Platform::ResetForTests(); }
};

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  TempDir dir;
  Platform::SetPersistentDataPath(dir.path() / "data");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));
  const std::string id = Platform::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);

  // Without the reset the second read could be answered from memory and would not prove that the
  // id was stored.
  Platform::ResetForTests();  // a restart
  Platform::SetPersistentDataPath(dir.path() / "data");
  EXPECT_EQ(Platform::DeviceUniqueIdentifier(), id);

  Platform::SetPersistentDataPath(dir.path() / "other");
  EXPECT_NE(Platform::DeviceUniqueIdentifier(), id) << "another install, another id";

  // A damaged id file is replaced, once.
  std::ofstream(dir.path() / "data" / "device_id") << "../../etc\n";
  // The folder was "other" until now, so this switch makes the next read go to the damaged file.
  Platform::SetPersistentDataPath(dir.path() / "data");
  LogCapture log;
  const std::string fresh = Platform::DeviceUniqueIdentifier();
  EXPECT_NE(fresh, id);
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // A second restart shows that the replacement was written back, not just handed out for this
  // run.
  Platform::ResetForTests();
  Platform::SetPersistentDataPath(dir.path() / "data");
  EXPECT_EQ(Platform::DeviceUniqueIdentifier(), fresh);
}

TEST_F(PlatformTest, ARelativeDataFolderIsMadeAbsolute) {
  TempDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  Platform::SetPersistentDataPath("./data/../cache");
  // The working directory is put back before anything is checked, so the path must have been made
  // absolute when it was set. A later resolution would point into the wrong folder.
  std::filesystem::current_path(before);
  EXPECT_TRUE(Platform::PersistentDataPath().is_absolute());
  // The "data/.." part has to be folded away. The expected side is canonical because the temporary
  // folder may be reached through a symbolic link, which current_path resolves.
  EXPECT_EQ(Platform::PersistentDataPath(), std::filesystem::canonical(dir.path()) / "cache");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "cache"));
}

TEST_F(PlatformTest, OperatingSystemAndPlatformNames) {
  struct utsname names {};
  ASSERT_EQ(::uname(&names), 0);
  // The kernel release from uname is looked for as a part of the text, leaving the rest of the
  // wording free.
  EXPECT_NE(Platform::OperatingSystem().find(names.release), std::string::npos) << Platform::OperatingSystem();
  EXPECT_EQ(Platform::GetOperatingSystemFamily(), OperatingSystemFamily::Linux);
  EXPECT_EQ(ToString(Platform::GetOperatingSystemFamily()), "Linux");
  EXPECT_EQ(Platform::RuntimePlatform(), "LinuxPlayer");
  EXPECT_FALSE(Platform::IsAndroid());

  Platform::SetRuntimePlatform("Android");
  EXPECT_EQ(Platform::RuntimePlatform(), "Android");
  // The answer follows the name set above, not the system the test runs on.
  EXPECT_TRUE(Platform::IsAndroid());
  Platform::SetRuntimePlatform("IPhonePlayer");
  EXPECT_TRUE(Platform::IsIPhone());
  Platform::SetRuntimePlatform("");
  EXPECT_EQ(Platform::RuntimePlatform(), "LinuxPlayer");

  EXPECT_FALSE(Platform::AppVersion().empty());
  Platform::SetAppVersion("1.4.2");
  EXPECT_EQ(Platform::AppVersion(), "1.4.2");
}

TEST_F(PlatformTest, BrowserQuitAndVibrationGoThroughTheirHandlersOrAreLogged) {
  std::vector<std::string> opened;
  Platform::SetOpenURLHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LogCapture log;
  EXPECT_TRUE(Platform::OpenURL("https://example.com/privacy"));
  EXPECT_FALSE(Platform::OpenURL(""));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});

  Platform::Vibrate(300);  // the desktop has no vibrator: one line, no failure
  EXPECT_TRUE(log.Contains("vibrate 300 ms"));
  long vibrated = 0;
  Platform::SetVibrateHandler([&](long ms) { vibrated = ms; });
  Platform::Vibrate(50);
  EXPECT_EQ(vibrated, 50);

  int quits = 0;
  Platform::SetQuitHandler([&] { ++quits; });
  EXPECT_FALSE(Platform::QuitRequested());
  Platform::Quit();
  EXPECT_TRUE(Platform::QuitRequested());
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(MainLoop::quitRequested()) << "the handler replaces the default";
  // An empty handler brings back the default, which passes the request on to the main loop.
  Platform::SetQuitHandler({});
  Platform::Quit();
  EXPECT_TRUE(MainLoop::quitRequested());
  // The fixture resets only Platform; a quit request left in the main loop would leak into later
  // tests.
  MainLoop::Reset();
}

}  // namespace
}  // namespace engine
