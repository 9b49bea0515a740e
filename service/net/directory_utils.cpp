/*
 * Creates the parent folder of a file path and treats a folder that is already there as success.
 */
#include "service/net/directory_utils.h"

#include <filesystem>
#include <system_error>

#include "shell/log/log_manager.h"

namespace Tools {

bool DirectoryUtils::EnsureDirectoryExists(const std::string& filePath) {
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) {
    LogManager::Log("Directory already exists at: " + folder.string());
    return true;
  }
  // A bare name such as "a.txt" has no folder part, so there is nothing to create.
  if (folder.empty()) return true;
  // create_directories also returns false when it made nothing new, for instance because another
  // process was quicker, so the second look at the folder decides.
  if (!std::filesystem::create_directories(folder, error) && !std::filesystem::is_directory(folder)) {
    LogManager::LogError("Could not create directory at: " + folder.string() + ": " + error.message());
    return false;
  }
  LogManager::Log("Directory created at: " + folder.string());
  return true;
}

}  // namespace Tools
