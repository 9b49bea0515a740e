#pragma once
// Cache folders: made on demand, with every missing parent.
#include <string>

namespace Tools {

struct DirectoryUtils {
  // Creates the folder part of `filePath` when it does not exist yet. Returns false
  // (and logs why) when it cannot be made.
  static bool EnsureDirectoryExists(const std::string& filePath);
};

}  // namespace Tools
