#pragma once
#include "app/app_settings.h"
#include "app/command_line.h"

namespace wordtrail {

// Opens the window (or the headless surface), runs until quit and returns the exit code.
int RunApp(const CommandLine& commandLine, const AppSettings& settings);

}  // namespace wordtrail
