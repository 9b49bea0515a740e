#pragma once
// Structured log lines on stderr: "<UTC time> level=<level> event=<event> key=value ...".
// Values with spaces or quotes are quoted. Never pass tokens or request bodies here.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace content {

enum class LogLevel { Info, Warning, Error };

using LogField = std::pair<std::string_view, std::string>;

void Log(LogLevel level, std::string_view event, std::initializer_list<LogField> fields = {});
// Silences the log (tests that start many servers).
void SetLogQuiet(bool quiet);

// "13812345678" -> "138****5678", for log lines about a phone.
std::string MaskPhone(std::string_view phone);

}  // namespace content
