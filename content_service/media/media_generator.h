#pragma once
// Generates the sample media at the resource-server layout: word and sentence audio
// (espeak-ng, encoded by lame), word pictures and avatars (twemoji SVG rendered with
// SDL2_image, or a word card drawn with SDL2_ttf where no emoji fits).
// Incremental: a manifest in the output folder remembers what each file was made from.

#include <set>
#include <string>

namespace content {
class Catalogue;

struct MediaSettings {
  std::string outDir;
  std::string twemojiDir;       // folder of <codepoints>.svg; missing -> word cards only
  int jobs = 2;                 // parallel espeak/lame runs
  std::set<std::string> only;   // restrict to these words (empty = all)
  bool avatars = true;
};

struct MediaReport {
  int made = 0, kept = 0, failed = 0;
};

MediaReport GenerateMedia(const Catalogue& catalogue, const MediaSettings& settings);

}  // namespace content
