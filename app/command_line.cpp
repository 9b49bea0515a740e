/*
 * Turns the argument list into a CommandLine by looking each option up in one table, which also
 * produces the usage line and the help text, so a new entry in the table appears in all three.
 * Each entry carries a function that checks its value and stores it; ParseCommandLine only matches
 * names, fetches values and reports the first error. Rules that involve two options are applied
 * after the whole list has been read.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace wordtrail {
namespace {

struct Flag {
  const char* name;
  const char* argument;  // nullptr for a switch
  const char* help;
  // Gets an empty text for a switch. Returning false makes the parser report a bad value and
  // discard the whole result.
  std::function<bool(CommandLine&, const std::string&)> apply;
};

bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The whole text has to be used up, so "1.5s" is refused. The empty check is needed because
  // strtod then stops at the start, which is also the end. "nan" fails too, as its comparison with
  // 0 is false.
  return !text.empty() && end == text.c_str() + text.size() && out >= 0;
}

// Accepts digits only: from_chars takes no sign or leading space for an unsigned type, and reports
// a number too large for it. On "12a" `out` may already hold 12, so use it only after true.
bool ParseUnsigned(const std::string& text, unsigned& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseWindow(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  unsigned uw = 0, uh = 0;
  // Splitting at the first 'x' leaves "600x2" as the height of "800x600x2", and that fails as a
  // number.
  if (!ParseUnsigned(text.substr(0, x), uw) || !ParseUnsigned(text.substr(x + 1), uh)) return false;
  // Both limits are inclusive, and the upper one keeps the casts to int below in range.
  if (uw < 64 || uh < 64 || uw > 16384 || uh > 16384) return false;
  w = static_cast<int>(uw);
  h = static_cast<int>(uh);
  return true;
}

bool ParseInsets(const std::string& text, float (&out)[4]) {
  float values[4];
  size_t begin = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t comma = text.find(',', begin);
    // True when the comma is missing after one of the first three numbers, or present after the
    // fourth. "0,44,0" fails at k = 2 and "0,0,0,0,0" at k = 3.
    if ((k < 3) == (comma == std::string::npos)) return false;
    double d = 0;
    // For the last number `comma` is npos, so the length is huge and substr cuts it at the end of
    // the text.
    if (!ParseDouble(text.substr(begin, comma - begin), d) || d > 4096) return false;
    values[k] = static_cast<float>(d);
    begin = comma + 1;
  }
  // Copied only once all four are valid, so a bad list leaves the caller's insets as they were.
  std::copy(values, values + 4, out);
  return true;
}

// Built on the first call and kept for the life of the program, so pointers to its entries stay
// valid. The order here is the order in the help.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"--headless", nullptr, "run without a window (dummy video driver, software renderer)",
       [](CommandLine& c, const std::string&) { return c.headless = true; }},
      {"--seconds", "N", "quit after N seconds",
       [](CommandLine& c, const std::string& v) {
         double d = 0;
         if (!ParseDouble(v, d)) return false;
         c.seconds = d;
         return true;
       }},
      {"--screenshot", "FILE", "write the last frame as PNG",
       [](CommandLine& c, const std::string& v) { c.screenshot = v; return true; }},
      {"--window", "WxH", "window size (default 1266x585)",
       [](CommandLine& c, const std::string& v) { return ParseWindow(v, c.windowWidth, c.windowHeight); }},
      {"--data-dir", "DIR", "persistent data folder",
       [](CommandLine& c, const std::string& v) { c.dataDir = v; return true; }},
      {"--settings", "FILE", "settings file",
       [](CommandLine& c, const std::string& v) { c.settingsFile = v; return true; }},
      {"--base-url", "URL", "content service base address",
       [](CommandLine& c, const std::string& v) { c.baseUrl = v; return true; }},
      {"--resource-url", "URL", "resource server address",
       [](CommandLine& c, const std::string& v) { c.resourceUrl = v; return true; }},
      {"--platform", "NAME", "pretend runtime platform (e.g. Android)",
       [](CommandLine& c, const std::string& v) { c.platform = v; return true; }},
      {"--channel", "NAME", "distribution channel",
       [](CommandLine& c, const std::string& v) { c.channel = v; return true; }},
      {"--debug", nullptr, "developer log on",
       [](CommandLine& c, const std::string&) { return c.debug = true; }},
      {"--log", "FILE", "also write the log to FILE",
       [](CommandLine& c, const std::string& v) { c.logFile = v; return true; }},
      {"--scene", "NAME", "open this scene first",
       [](CommandLine& c, const std::string& v) { c.scene = v; return true; }},
      {"--script", "FILE", "run an automation script (implies --headless)",
       [](CommandLine& c, const std::string& v) { c.script = v; return true; }},
      {"--monkey", "N", "play N random taps, drags, keys and texts on what the screen offers (implies --headless)",
       [](CommandLine& c, const std::string& v) {
         unsigned n = 0;
         if (!ParseUnsigned(v, n) || n == 0) return false;
         // Capped before the cast so that it fits an int: 4000000000 becomes 100000000 instead of
         // a negative count.
         c.monkey = static_cast<int>(std::min(n, 100000000u));
         return true;
       }},
      {"--fixed-dt", "SECONDS", "virtual clock with this step",
       [](CommandLine& c, const std::string& v) {
         double d = 0;
         // ParseDouble lets 0 through, but a zero step would never advance the virtual clock, so
         // the range is above 0 and up to 1.
         if (!ParseDouble(v, d) || d <= 0 || d > 1) return false;
         c.fixedDt = d;
         return true;
       }},
      {"--seed", "N", "random seed",
       [](CommandLine& c, const std::string& v) {
         unsigned n = 0;
         if (!ParseUnsigned(v, n)) return false;
         c.seed = n;
         return true;
       }},
      {"--safe-area", "L,T,R,B", "screen pixels a notch covers on each edge (default 0,0,0,0)",
       [](CommandLine& c, const std::string& v) { return ParseInsets(v, c.safeArea); }},
      {"--help", nullptr, "show this help",
       [](CommandLine& c, const std::string&) { return c.help = true; }},
  };
  return flags;
}

}  // namespace

// A repeated option overwrites the earlier one, so the last wins. `--help` does not stop the
// parsing: a later mistake still returns an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Flag* flag = nullptr;
    for (const Flag& f : Flags()) {
      // Only the full name matches, so "--seed=5" is an unknown option; the value has to be the
      // next argument.
      if (arg == f.name) flag = &f;
    }
    if (!flag) return {std::nullopt, "unknown option " + arg};
    std::string value;
    if (flag->argument) {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs " + flag->argument};
      // Takes the next argument whatever it looks like and steps over it: `--log --debug` logs to
      // a file named "--debug" and leaves debug off.
      value = args[++i];
    }
    if (!flag->apply(result, value)) {
      return {std::nullopt, "bad value for " + arg + ": " + value};
    }
  }
  // Tested after the loop, so the order of the two options does not matter.
  if (result.script && result.monkey) return {std::nullopt, "--script and --monkey cannot be combined"};
  if (result.script || result.monkey) result.headless = true;
  return {result, ""};
}

// Ends without a line break; HelpText adds its own.
std::string UsageLine() {
  std::string line = "usage: wordtrail";
  for (const Flag& f : Flags()) {
    line += " [";
    line += f.name;
    if (f.argument) {
      line += ' ';
      line += f.argument;
    }
    line += ']';
  }
  return line;
}

std::string HelpText() {
  std::string text = UsageLine() + "\n\n";
  for (const Flag& f : Flags()) {
    std::string left = std::string("  ") + f.name + (f.argument ? std::string(" ") + f.argument : "");
    // Pads the left column to 24 characters, or to one space past a longer entry, so the help text
    // never touches the option. "  --seed N" has 10 characters and gets 14 spaces.
    left.resize(std::max<size_t>(left.size() + 1, 24), ' ');
    text += left + f.help + "\n";
  }
  return text;
}

}  // namespace wordtrail
