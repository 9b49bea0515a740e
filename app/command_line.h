#pragma once
// The app's command line, parsed in one place. Scripts and tests rely on these names.
#include <optional>
#include <string>
#include <vector>

namespace wordtrail {

struct CommandLine {
  bool headless = false;
  std::optional<double> seconds;         // --seconds N: quit after N seconds
  std::optional<std::string> screenshot; // --screenshot FILE: last frame as PNG
  int windowWidth = 1266;                // --window WxH
  int windowHeight = 585;
  std::optional<std::string> dataDir;      // --data-dir DIR: persistent data folder
  std::optional<std::string> settingsFile; // --settings FILE
  std::optional<std::string> baseUrl;      // --base-url URL: service base address
  std::optional<std::string> resourceUrl;  // --resource-url URL: resource server address
  std::optional<std::string> platform;     // --platform NAME: pretend runtime platform
  std::optional<std::string> channel;      // --channel NAME
  bool debug = false;                      // --debug: developer log on
  std::optional<std::string> logFile;      // --log FILE
  std::optional<std::string> scene;        // --scene NAME: open this scene first
  std::optional<std::string> script;       // --script FILE: automation script
  std::optional<int> monkey;               // --monkey N: N random input events
  std::optional<double> fixedDt;           // --fixed-dt SECONDS: virtual clock step
  std::optional<unsigned> seed;            // --seed N: random seed
  float safeArea[4] = {0, 0, 0, 0};        // --safe-area L,T,R,B: pretend notch insets (pixels)
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> commandLine;  // absent when the arguments are wrong
  std::string error;                       // what was wrong, for the user
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageLine();
std::string HelpText();

}  // namespace wordtrail
