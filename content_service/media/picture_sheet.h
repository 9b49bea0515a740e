#pragma once
// A review sheet of the generated word pictures: the first level of every sample book,
// each picture with its word, so a person can judge at a glance whether each picture
// shows its word.

#include <string>

namespace content {
class Catalogue;

// Writes the sheet as PNG to `file` from the pictures under `mediaDir`; false (with
// `error`) when it cannot.
bool WritePictureSheet(const Catalogue& catalogue, const std::string& mediaDir, const std::string& file,
                       std::string* error);

}  // namespace content
