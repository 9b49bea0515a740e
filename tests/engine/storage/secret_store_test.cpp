/*
 * Exercises the secret store through its two homes: a file inside the folder passed to Open, and a
 * keyring reached over the D-Bus session bus. DBUS_SESSION_BUS_ADDRESS steers Open, so the file
 * tests unset it or point it at a socket that does not exist, while OpenFile goes straight to the
 * file. Values written through one store are read back through a freshly opened one, and captured
 * log lines are searched for the token. The keyring round trip runs in a child copy of the test
 * program, whose exit status and output the parent checks.
 */
#include "engine/storage/secret_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/storage/file_secret_store.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2VuLTQyNDI.sig";

mode_t ModeOf(const std::filesystem::path& file) {
  // Zero-initialised, so a failed stat is reported as a test failure and yields mode 0 instead of
  // an indeterminate value.
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_mode & 0777;
}

void ExpectTokenNeverLogged(const LogCapture& log) {
  for (const auto& line : log.lines) {
    EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    // The part of kToken between its dots, searched for on its own so that a line holding a
    // shortened token still fails. Change it together with kToken.
    EXPECT_EQ(line.text.find("c2VjcmV0LXRva2VuLTQyNDI"), std::string::npos) << line.text;
  }
}

// Removes a variable for one scope, then restores the old value or leaves it unset if there was
// none. The value is copied because getenv's pointer need not outlive the unsetenv, but the name
// is kept as a bare pointer, so pass a literal.
class ScopedUnsetEnv {
 public:
  explicit ScopedUnsetEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    ::unsetenv(name);
  }
  ~ScopedUnsetEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SecretStore, WithoutASessionBusTokensLiveInAnOwnerOnlyFile) {
  ScopedUnsetEnv noBus("DBUS_SESSION_BUS_ADDRESS");
  TempDir dir;
  LogCapture log;
  auto store = SecretStore::Open(dir.path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Get("TokenKey"));
  ASSERT_TRUE(store->Set("TokenKey", kToken));
  ASSERT_TRUE(store->Set("Other", "second"));
  EXPECT_EQ(store->Get("TokenKey"), kToken);

  const auto file = dir.path() / FileSecretStore::kFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ModeOf(file), 0600u);
  // Two Sets and two Gets have run by now, so the warning must not repeat with each call.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning at first use";

  // Another process (a restart) reads the same values.
  auto reopened = SecretStore::OpenFile(dir.path());
  EXPECT_EQ(reopened->Get("TokenKey"), kToken);
  EXPECT_EQ(reopened->Get("Other"), "second");
  ASSERT_TRUE(reopened->Set("TokenKey", ""));
  ASSERT_TRUE(reopened->Delete("Other"));
  // A new store for each check, so the answer cannot come from state held by reopened.
  EXPECT_EQ(SecretStore::OpenFile(dir.path())->Get("TokenKey"), "");
  EXPECT_FALSE(SecretStore::OpenFile(dir.path())->Get("Other"));
  EXPECT_EQ(ModeOf(file), 0600u);

  // Only the secrets file itself: no temporary copies left beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  ExpectTokenNeverLogged(log);
}

TEST(SecretStore, ABusThatIsNotThereFallsBackToTheFileAtOnce) {
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  TempDir dir;
  ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir.path() / "no-bus").string()).c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  auto store = SecretStore::Open(dir.path());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "within the probe deadline";
  ASSERT_TRUE(store->Set("TokenKey", kToken));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / FileSecretStore::kFileName));
  if (saved) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1); else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(SecretStore, AFileOthersCouldReadIsNarrowedAndADamagedOneNeverLeaksIntoTheLog) {
  TempDir dir;
  const auto file = dir.path() / FileSecretStore::kFileName;
  {
    // The inner scope closes the stream, so the text is written out before the store reads it. The
    // mode is set by chmod afterwards, since the umask affects the mode a new file gets.
    std::ofstream out(file);
    out << "{\"TokenKey\": \"" << kToken << "\"";  // cut short: not valid JSON
  }
  ::chmod(file.c_str(), 0644);
  LogCapture log;
  auto store = SecretStore::OpenFile(dir.path());
  EXPECT_FALSE(store->Get("TokenKey"));
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_TRUE(log.Contains("damaged"));
  // Damage is not final: a Set must still succeed and leave a file that a new store can read.
  ASSERT_TRUE(store->Set("TokenKey", kToken));
  EXPECT_EQ(SecretStore::OpenFile(dir.path())->Get("TokenKey"), kToken);
  ExpectTokenNeverLogged(log);
}

// The libsecret run needs its own session bus and an unlocked keyring: the outer test
// starts this program again under dbus-run-session with a fresh gnome-keyring.
TEST(SecretServiceInner, RoundTripsThroughTheKeyring) {
  // Set by SecretService.Keyring for its child process; in an ordinary run the test skips instead
  // of touching the user's own keyring.
  if (!std::getenv("WORDTRAIL_SECRET_SERVICE_RUN")) GTEST_SKIP() << "runs only inside SecretService.Keyring";
  TempDir dir;
  LogCapture log;
  auto store = SecretStore::Open(dir.path());
  ASSERT_TRUE(store->Set("TokenKey", kToken));
  EXPECT_EQ(store->Get("TokenKey"), kToken);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / FileSecretStore::kFileName)) << "kept in the keyring";
  // Another data folder is another scope.
  TempDir other;
  EXPECT_FALSE(SecretStore::Open(other.path())->Get("TokenKey"));
  EXPECT_EQ(SecretStore::Open(dir.path())->Get("TokenKey"), kToken);
  ASSERT_TRUE(store->Delete("TokenKey"));
  EXPECT_FALSE(store->Get("TokenKey"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  ExpectTokenNeverLogged(log);
}

bool OnPath(const char* tool) {
  std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

TEST(SecretService, Keyring) {
  if (!OnPath("dbus-run-session") || !OnPath("gnome-keyring-daemon")) {
    GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon missing; libsecret path not exercised";
  }
  TempDir home;
  std::filesystem::create_directories(home.path() / "run");
  std::filesystem::permissions(home.path() / "run", std::filesystem::perms::owner_all);
  // Resolved here in the parent, because inside the shell /proc/self would name the shell.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string h = home.path().string();
  // The inner script sits in single quotes, so "$0" is expanded by the inner sh and becomes self,
  // the argument after the script. The daemon reads the keyring password from stdin. exec replaces
  // that sh with the test program, so the test's exit status is what comes back.
  const std::string command =
      "env HOME='" + h + "' XDG_DATA_HOME='" + h + "/data' XDG_RUNTIME_DIR='" + h +
      "/run' WORDTRAIL_SECRET_SERVICE_RUN=1 dbus-run-session -- sh -c "
      "'printf test-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; "
      "exec \"$0\" --gtest_filter=SecretServiceInner.*' '" + self + "' >'" + h + "/out.txt' 2>&1";
  int status = std::system(command.c_str());
  std::ifstream out(home.path() / "out.txt");
  std::string output((std::istreambuf_iterator<char>(out)), {});
  // system returns a wait status, and WEXITSTATUS has a meaning only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // An exit status of 0 is not enough: a skipped test or a filter that matches nothing also gives
  // 0, but neither prints one passed test.
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  EXPECT_EQ(output.find(kToken), std::string::npos) << "the token reached the output";
}

}  // namespace
}  // namespace engine
