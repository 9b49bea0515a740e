#pragma once
// The engine log: every layer writes diagnostic lines here. Sinks receive each line;
// stderr is a sink by default, a log file can be added, and tests add a capturing sink.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

using Sink = std::function<void(LogLevel, std::string_view)>;
int AddSink(Sink sink);  // returns an id for RemoveSink
void RemoveSink(int id);
void SetStderrEnabled(bool enabled);
bool OpenFile(const char* path);  // additionally append every line to this file
}  // namespace Log

}  // namespace engine
