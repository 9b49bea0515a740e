/*
 * Formats each event as one line of key=value text and writes it to stderr. Log builds the
 * complete line first and takes the mutex only to write it, so lines from several threads do not
 * mix.
 */
#include "content_service/src/service_log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace content {
namespace {

std::mutex log_mutex;
// Atomic because Log reads it without taking log_mutex.
std::atomic<bool> quiet{false};

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

// Writes simple values bare and quotes those that are empty or contain a separator, quote or line
// break, so the value say "hi" becomes "say \"hi\"". Newlines are written as \n to keep one event
// on one line.
void AppendValue(std::string& line, std::string_view value) {
  bool plain = !value.empty();
  for (char c : value)
    if (c == ' ' || c == '"' || c == '=' || c == '\n' || c == '\t') plain = false;
  if (plain) {
    line.append(value);
    return;
  }
  line.push_back('"');
  for (char c : value) {
    if (c == '"' || c == '\\') line.push_back('\\');
    if (c == '\n') { line.append("\\n"); continue; }
    line.push_back(c);
  }
  line.push_back('"');
}

}  // namespace

void SetLogQuiet(bool q) { quiet = q; }

void Log(LogLevel level, std::string_view event, std::initializer_list<LogField> fields) {
  // Errors get through even in quiet mode.
  if (quiet && level != LogLevel::Error) return;
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps only the milliseconds within the current second, for the three digits
  // after the dot.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  std::string line = stamp;
  line += " level=";
  line += LevelName(level);
  line += " event=";
  AppendValue(line, event);
  for (const auto& [key, value] : fields) {
    line.push_back(' ');
    line.append(key);
    line.push_back('=');
    AppendValue(line, value);
  }
  line.push_back('\n');
  std::lock_guard lock(log_mutex);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

std::string MaskPhone(std::string_view phone) {
  if (phone.size() < 7) return std::string(phone.size(), '*');
  std::string s(phone);
  // For 11 characters i runs from 3 to 6, leaving the first three and last four visible; texts
  // under 7 characters were already masked whole.
  for (std::size_t i = 3; i + 4 < s.size(); ++i) s[i] = '*';
  return s;
}

}  // namespace content
