#pragma once
// Facts about the device and the few things the app asks of the operating system.
// Desktop backends are real where the desktop has the thing (browser, data folder) and
// a logged no-op where it has not (vibration). Tests and demos may pretend to be a
// phone (`SetRuntimePlatform("Android")`) to reach the phone-only paths.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/screen.h"

namespace engine {

enum class OperatingSystemFamily { Other, MacOSX, Windows, Linux };
std::string ToString(OperatingSystemFamily family);

namespace Platform {

// The persistent data folder: SDL's per-user preference folder unless overridden
// (the app's --data-dir). Created on first use.
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(std::filesystem::path folder);

// Hex text of `bytes` bytes from the system's random source (never the seeded game
// random), for ids that must not repeat across runs or devices.
std::string RandomHex(std::size_t bytes);

// A random id made on first run and kept in the data folder.
const std::string& DeviceUniqueIdentifier();

// "Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64 x86_64" and the like.
const std::string& OperatingSystem();
OperatingSystemFamily GetOperatingSystemFamily();

// The runtime platform's name ("LinuxPlayer" on the desktop), or the override.
const std::string& RuntimePlatform();
void SetRuntimePlatform(std::string name);  // "" goes back to the real one
bool IsAndroid();
bool IsIPhone();

const std::string& AppVersion();
void SetAppVersion(std::string version);

// Opens `url` in the system browser; false when it could not be handed over.
bool OpenURL(const std::string& url);
// Asks the main loop to end after this frame (or runs the quit handler instead).
void Quit();
bool QuitRequested();
// Vibrates the phone; a logged no-op where there is no vibration service.
void Vibrate(long milliseconds);

// The screen pixels a notch or home bar covers (zero on the desktop); screen canvases
// keep their content inside. Set by the phone backend, or by `--safe-area` and tests.
ScreenInsets SafeAreaInsets();
void SetSafeAreaInsets(ScreenInsets insets);

// Hooks for tests and drivers: replace what the call does (empty = the default).
void SetOpenURLHandler(std::function<bool(const std::string&)> handler);
void SetQuitHandler(std::function<void()> handler);
void SetVibrateHandler(std::function<void(long)> handler);
// Forgets overrides and cached facts (tests).
void ResetForTests();

}  // namespace Platform
}  // namespace engine
