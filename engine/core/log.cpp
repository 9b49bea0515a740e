/*
 * Sends a message to stderr, then to an optional file, then to the registered sinks. All settings
 * live in one static State, whose writing flag makes Write drop messages logged from inside a
 * sink.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine::Log {
namespace {
struct State {
  std::vector<std::pair<int, Sink>> sinks;
  int nextId = 1;
  bool toStderr = true;
  FILE* file = nullptr;
  bool writing = false;  // a sink that logs must not recurse forever
};
State& state() {
  static State s;
  return s;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& s = state();
  if (s.writing) return;
  s.writing = true;
  if (s.toStderr) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    // Flushed per message, so the line is not lost in the buffer if the process crashes.
    std::fflush(s.file);
  }
  // Index loop: a sink may remove itself.
  for (size_t i = 0; i < s.sinks.size(); ++i) {
    // Copied, because a sink that removes itself would otherwise destroy the function being run.
    Sink sink = s.sinks[i].second;
    try {
      sink(level, message);
    } catch (...) {
      // A failing sink must not take the frame down with it.
    }
  }
  s.writing = false;
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

int AddSink(Sink sink) {
  State& s = state();
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  auto& sinks = state().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it)
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
}

void SetStderrEnabled(bool enabled) { state().toStderr = enabled; }

bool OpenFile(const char* path) {
  State& s = state();
  // Opened before the old file is closed: on failure logging continues there. Append mode keeps
  // existing content.
  FILE* f = std::fopen(path, "a");
  if (!f) return false;
  if (s.file) std::fclose(s.file);
  s.file = f;
  return true;
}

}  // namespace engine::Log
