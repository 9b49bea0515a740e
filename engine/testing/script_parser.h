#pragma once
// Reading an automation script into commands, without running anything: one command per
// line, arguments split on blanks, "quoted text" with \-escapes, NAME#k for the k-th match
// and '#' comments. See script_runner.h for the commands.
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// Stores a setting; only allowed before every other command, as the app reads its
// settings when it starts.
inline constexpr std::string_view kSetSetting = "set-setting";

struct ScriptArg {
  std::string text;
  bool quoted = false;
  int index = 1;  // NAME#k
};

struct ScriptCommand {
  int line = 0;
  std::string source;  // the line as written, trimmed, for messages
  std::string name;
  std::vector<ScriptArg> args;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  bool ok = true;
  int errorLine = 0;       // of the first line that could not be read
  std::string errorText;   // that line, trimmed
  std::string error;       // why, e.g. "usage: tap TARGET"
};

// Every command with the number of arguments it takes, or the first line that is wrong.
ParsedScript ParseScript(std::string_view script);

}  // namespace engine::testing
