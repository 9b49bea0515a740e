/*
 * Chains parsing, settings and RunApp, printing errors to stderr and returning 2 when the
 * arguments or settings can't be used.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/app_settings.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  wordtrail::ParseResult parsed = wordtrail::ParseCommandLine(args);
  if (!parsed.commandLine) {
    std::fprintf(stderr, "wordtrail: %s\n%s\n", parsed.error.c_str(), wordtrail::UsageLine().c_str());
    return 2;
  }
  // Answered before the settings are loaded, so help still prints when the settings file named
  // beside it is unreadable.
  if (parsed.commandLine->help) {
    std::printf("%s", wordtrail::HelpText().c_str());
    return 0;
  }
  wordtrail::SettingsResult settings =
      wordtrail::LoadAppSettings(parsed.commandLine->settingsFile, *parsed.commandLine);
  if (!settings.settings) {
    std::fprintf(stderr, "wordtrail: %s\n", settings.error.c_str());
    return 2;
  }
  return wordtrail::RunApp(*parsed.commandLine, *settings.settings);
}
