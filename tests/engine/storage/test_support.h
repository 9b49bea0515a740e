/*
 * Both helpers tie a resource to a scope: TempDir owns a folder on disk, and LogCapture owns a log
 * sink registration. Declare a LogCapture before the calls whose messages matter, since it records
 * only what is logged while it lives.
 */
#pragma once
// Small helpers shared by the engine service tests: a private temporary folder and a
// capture of every log line.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordtrail-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and creates the folder
    // with access for the owner only.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class LogCapture {
 public:
  LogCapture() {
    // The sink holds this, so the object must stay at one address until the destructor removes the
    // sink. The text is copied because a string_view does not own it.
    id_ = Log::AddSink([this](LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~LogCapture() { Log::RemoveSink(id_); }
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level;
    return n;
  }
  bool Contains(const std::string& needle) const {
    for (const auto& l : lines) {
      if (l.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int id_ = 0;
};

}  // namespace engine::testing_support
