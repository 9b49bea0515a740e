/*
 * Keeps what is known about the device, along with the app's overrides and handlers, in one state
 * object reached through S(). Facts that cost a file read or a system call are looked up on first
 * request and then served from that state. The device id depends on the data folder, so choosing a
 * folder drops the cached id, and the next request reads or makes one there. Opening an address,
 * quitting and vibrating go to an installed handler first and otherwise to SDL, the main loop or
 * the log. Nothing here takes a lock, so callers on several threads must do their own ordering.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>

#include "engine/core/dirty.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/storage/atomic_file.h"

#ifndef WORDTRAIL_VERSION
#define WORDTRAIL_VERSION "0.0.0"
#endif

namespace engine {

std::string ToString(OperatingSystemFamily family) {
  switch (family) {
    case OperatingSystemFamily::MacOSX: return "MacOSX";
    case OperatingSystemFamily::Windows: return "Windows";
    case OperatingSystemFamily::Linux: return "Linux";
    case OperatingSystemFamily::Other: break;
  }
  return "Other";
}

namespace Platform {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

// An empty optional means "not looked up yet", and an empty handler means "use the built-in
// behaviour".
struct State {
  std::optional<std::filesystem::path> dataPath;
  std::optional<std::string> deviceId;
  std::optional<std::string> operatingSystem;
  // Empty means no override, so RuntimePlatform() reports the real name.
  std::string platformOverride;
  std::string appVersion = WORDTRAIL_VERSION;
  bool quitRequested = false;
  std::function<bool(const std::string&)> openUrl;
  std::function<void()> quit;
  std::function<void(long)> vibrate;
};

// Built on the first call, so code that runs during static initialisation in another file can use
// it as well.
State& S() {
  static State state;
  return state;
}

std::filesystem::path DefaultDataPath() {
  if (char* pref = SDL_GetPrefPath("WordTrail", "WordTrail")) {
    std::filesystem::path path(pref);
    // SDL allocated this string, so it goes back through SDL_free once the path holds a copy.
    SDL_free(pref);
    return path;
  }
  const char* home = std::getenv("HOME");
  // Reached when SDL has no folder to give. Without HOME the result is a relative folder, which
  // depends on the working directory.
  return home ? std::filesystem::path(home) / ".local/share/WordTrail" : std::filesystem::path("WordTrailData");
}

// Accepts 1 to 128 letters, digits and hyphens. The 32 hex digits of NewDeviceId() pass, and so
// does a 36-character UUID; a space or a line break inside does not.
bool IsValidDeviceId(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
  // can give for bytes above 127.
  for (unsigned char c : id) {
    if (!std::isalnum(c) && c != '-') return false;
  }
  return true;
}

std::string NewDeviceId() { return Platform::RandomHex(16); }

std::string ReadOsReleaseName() {
  // The second file is read when the first cannot be opened or has no PRETTY_NAME line.
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      // Searching backwards from position 0 can match at the start of the line alone, so this is a
      // prefix test.
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      // The prefix is 12 characters long. The rest may be quoted: "Debian" in quotes is 8
      // characters, and substr(1, 6) below leaves the bare word.
      std::string value = line.substr(12);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

}  // namespace

const std::filesystem::path& PersistentDataPath() {
  State& s = S();
  if (!s.dataPath) {
    s.dataPath = DefaultDataPath();
    std::error_code ec;
    // The error-code overload keeps a failure from throwing; the path is returned either way.
    std::filesystem::create_directories(*s.dataPath, ec);
  }
  return *s.dataPath;
}

void SetPersistentDataPath(std::filesystem::path folder) {
  State& s = S();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Error("platform: cannot create data folder " + folder.string() + ": " + ec.message());
  // file:// addresses of cached media are built from this path; a relative one names nothing.
  std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // ec now belongs to absolute(), which clears it on success, so a folder that could not be
  // created is still stored in absolute form. If absolute() fails, the path is kept as given.
  s.dataPath = ec ? std::move(folder) : absolute.lexically_normal();
  s.deviceId.reset();  // the id lives in the data folder
}

// Writes two digits per byte, so 16 bytes give 32 characters. One 32-bit draw serves four bytes:
// the loop shifts the next byte down each round and draws again at i = 4, 8 and so on.
std::string RandomHex(std::size_t bytes) {
  std::random_device device;
  static const char* digits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes * 2);
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < bytes; ++i, word >>= 8) {
    if (i % 4 == 0) word = device();
    hex += digits[(word >> 4) & 0xf];
    hex += digits[word & 0xf];
  }
  return hex;
}

// Looks in memory, then in the file, then makes a new id. The returned reference points into the
// state and ends with the next SetPersistentDataPath() or ResetForTests().
const std::string& DeviceUniqueIdentifier() {
  State& s = S();
  if (s.deviceId) return *s.deviceId;
  const auto file = PersistentDataPath() / kDeviceIdFile;
  std::string stored;
  if (ReadWholeFile(file, stored)) {
    while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back()))) stored.pop_back();
    if (IsValidDeviceId(stored)) {
      s.deviceId = std::move(stored);
      return *s.deviceId;
    }
    Log::Warning("platform: " + file.string() + " holds no valid device id; making a new one");
  }
  std::string id = NewDeviceId();
  std::string error;
  // When the write fails the new id still serves this run, but the next run will not find it.
  if (!WriteFileAtomically(file, id, 0644, &error)) Log::Error("platform: cannot keep the device id: " + error);
  s.deviceId = std::move(id);
  return *s.deviceId;
}

const std::string& OperatingSystem() {
  State& s = S();
  if (s.operatingSystem) return *s.operatingSystem;
  std::string text = ReadOsReleaseName();
  struct utsname names {};
  if (::uname(&names) == 0) {
    // The kernel's name stands in when no os-release file gave one; release and machine are
    // appended in both cases.
    if (text.empty()) text = names.sysname;
    text += std::string(" ") + names.release + " " + names.machine;
  }
  if (text.empty()) text = SDL_GetPlatform();
  return *(s.operatingSystem = std::move(text));
}

// Asks SDL directly, so a name set with SetRuntimePlatform() does not change the family.
OperatingSystemFamily GetOperatingSystemFamily() {
  const std::string name = SDL_GetPlatform();
  if (name == "Linux") return OperatingSystemFamily::Linux;
  if (name == "Windows") return OperatingSystemFamily::Windows;
  if (name == "Mac OS X") return OperatingSystemFamily::MacOSX;
  return OperatingSystemFamily::Other;
}

const std::string& RuntimePlatform() {
  // The real name is worked out once, while the override is checked on every call and can
  // therefore change at any time.
  static const std::string real = [] {
    const std::string name = SDL_GetPlatform();
    if (name == "Linux") return std::string("LinuxPlayer");
    if (name == "Windows") return std::string("WindowsPlayer");
    if (name == "Mac OS X") return std::string("OSXPlayer");
    if (name == "Android") return std::string("Android");
    if (name == "iOS") return std::string("IPhonePlayer");
    return name;
  }();
  const State& s = S();
  return s.platformOverride.empty() ? real : s.platformOverride;
}

void SetRuntimePlatform(std::string name) { S().platformOverride = std::move(name); }
bool IsAndroid() { return RuntimePlatform() == "Android"; }
bool IsIPhone() { return RuntimePlatform() == "IPhonePlayer"; }

const std::string& AppVersion() { return S().appVersion; }
void SetAppVersion(std::string version) { S().appVersion = std::move(version); }

bool OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Warning("platform: OpenURL called with an empty address");
    return false;
  }
  // A handler takes over completely: its result is returned and SDL is not asked. Empty addresses
  // never reach it.
  if (S().openUrl) return S().openUrl(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("platform: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Quit() {
  State& s = S();
  // Set before the handler runs, so QuitRequested() is already true inside it. The flag stays set
  // until ResetForTests().
  s.quitRequested = true;
  if (s.quit) {
    s.quit();
    return;
  }
  MainLoop::Quit(0);
}

bool QuitRequested() { return S().quitRequested; }

void Vibrate(long milliseconds) {
  if (S().vibrate) {
    S().vibrate(milliseconds);
    return;
  }
  Log::Info("platform: vibrate " + std::to_string(milliseconds) + " ms (no vibration on this device)");
}

void SetOpenURLHandler(std::function<bool(const std::string&)> handler) { S().openUrl = std::move(handler); }
void SetQuitHandler(std::function<void()> handler) { S().quit = std::move(handler); }
void SetVibrateHandler(std::function<void(long)> handler) { S().vibrate = std::move(handler); }

ScreenInsets SafeAreaInsets() { return Screen::safeArea; }

void SetSafeAreaInsets(ScreenInsets insets) {
  // NaN, infinite and negative insets become 0; for example, a left inset of -5 is stored as 0.
  // Cleaning comes before the comparison because NaN never equals itself and would mark the screen
  // dirty on each call.
  auto clean = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.f; };
  insets = {clean(insets.left), clean(insets.top), clean(insets.right), clean(insets.bottom)};
  if (insets == Screen::safeArea) return;
  Screen::safeArea = insets;
  MarkDirty();
}

void ResetForTests() {
  // Also drops the handlers and the quit flag and puts the version back to WORDTRAIL_VERSION.
  S() = State{};
  Screen::safeArea = {};
}

}  // namespace Platform
}  // namespace engine
