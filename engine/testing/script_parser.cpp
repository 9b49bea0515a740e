/*
 * Turns script text into a list of commands, line by line: Tokenize cuts a line into arguments,
 * then ParseScript looks the first one up in kSpecs and checks how many follow it. Parsing is all
 * or nothing: the first bad line empties the list, so a caller cannot run half a script. Whether a
 * number or key name makes sense is left to the code that runs the command.
 */
#include "engine/testing/script_parser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace engine::testing {
namespace {

// No screen holds this many matches; a longer NAME#k still finds nothing instead of
// overflowing.
constexpr int kMaxIndex = 1'000'000;

// Splits a line into arguments; "#" at the start of a word begins a comment.
bool Tokenize(std::string_view line, std::vector<ScriptArg>& out, std::string& error) {
  size_t i = 0;
  auto parseIndex = [&](ScriptArg& a) {
    if (i + 1 < line.size() && line[i] == '#' && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
      ++i;
      int k = 0;
      while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
        k = std::min(k * 10 + (line[i++] - '0'), kMaxIndex);
      a.index = k;
    }
  };
  while (i < line.size()) {
    char c = line[i];
    // The carriage return counts as blank, so scripts with Windows line ends read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    ScriptArg a;
    if (c == '"') {
      a.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        if (ch == '\\' && i < line.size()) {
          char esc = line[i++];
          a.text += esc == 'n' ? '\n' : esc;
        } else {
          a.text += ch;
        }
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
      parseIndex(a);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        // A '#' ends the word only before a digit: Button#2 gives "Button" with index 2, while a#b
        // stays one word.
        if (line[i] == '#' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) break;
        a.text += line[i++];
      }
      parseIndex(a);
    }
    out.push_back(std::move(a));
  }
  return true;
}

struct Spec {
  const char* name;
  // Arguments after the command name, which is not counted.
  int args;
  const char* usage;
};
constexpr Spec kSpecs[] = {
    {"wait", 1, "wait SECONDS"},
    {"tap", 1, "tap TARGET"},
    {"type", 2, "type TARGET \"text\""},
    {"key", 1, "key NAME"},
    {"drag", 3, "drag TARGET DX DY"},
    {"expect-scene", 1, "expect-scene NAME"},
    {"expect-text", 1, "expect-text \"text\""},
    {"expect-no-text", 1, "expect-no-text \"text\""},
    {"expect-visible", 1, "expect-visible TARGET"},
    {"expect-hidden", 1, "expect-hidden TARGET"},
    {"wait-scene", 2, "wait-scene NAME TIMEOUT"},
    {"wait-text", 2, "wait-text \"text\" TIMEOUT"},
    {"wait-visible", 2, "wait-visible TARGET TIMEOUT"},
    {"wait-hidden", 2, "wait-hidden TARGET TIMEOUT"},
    {"wait-no-text", 2, "wait-no-text \"text\" TIMEOUT"},
    {"screenshot", 1, "screenshot FILE"},
    {"check-layout", 0, "check-layout"},
    {"set-setting", 2, "set-setting KEY VALUE"},
};

const Spec* FindSpec(const std::string& name) {
  for (const auto& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

ParsedScript ParseScript(std::string_view script) {
  ParsedScript parsed;
  auto fail = [&](int number, const std::string& line, std::string why) {
    parsed.ok = false;
    parsed.errorLine = number;
    parsed.errorText = Trim(line);
    parsed.error = std::move(why);
    // Drops the commands read so far, so a failed result carries none.
    parsed.commands.clear();
    return parsed;
  };
  std::istringstream in{std::string(script)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<ScriptArg> args;
    std::string error;
    if (!Tokenize(line, args, error)) return fail(number, line, error);
    // Blank and comment lines give no command but have been counted, so line numbers match the
    // file.
    if (args.empty()) continue;
    ScriptCommand c;
    c.line = number;
    c.source = Trim(line);
    c.name = args[0].text;
    args.erase(args.begin());
    c.args = std::move(args);
    const Spec* spec = FindSpec(c.name);
    if (!spec) return fail(number, line, "unknown command \"" + c.name + "\"");
    if (static_cast<int>(c.args.size()) != spec->args) return fail(number, line, std::string("usage: ") + spec->usage);
    // Looking at the last command is enough: settings can only follow settings, so they form an
    // unbroken run at the top. In set-setting, tap, set-setting the third line is refused because
    // the tap precedes it.
    if (c.name == kSetSetting && !parsed.commands.empty() && parsed.commands.back().name != kSetSetting)
      return fail(number, line,
                  "set-setting must come before every other command: the app reads its settings when it starts");
    parsed.commands.push_back(std::move(c));
  }
  return parsed;
}

}  // namespace engine::testing
