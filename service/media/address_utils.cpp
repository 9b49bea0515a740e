/*
 * Joins the data address, the book and unit folders, a language folder and a file name into the
 * address of a word or sentence recording. The folders are read from SceneData on each call, so a
 * change applies from the next address on.
 */
#include "service/media/address_utils.h"

#include <algorithm>
#include <cstdio>

#include "shell/scene/scene_data.h"

namespace Tools {
namespace {

std::string UnitFolder() {
  // No slash is added after AddressPre, which has to bring its own.
  return AddressUtils::AddressPre + ToolsProject::SceneData::bookFolderName + "/" +
         ToolsProject::SceneData::unitFolderName;
}

std::string WordFile(std::string word) {
  // "ice cream" becomes "ice_cream.mp3"; other characters are kept as they are.
  std::replace(word.begin(), word.end(), ' ', '_');
  return word + ".mp3";
}

std::string SegmentFile(int segmentNum) {
  char digits[16];
  // The width of 2 is a minimum, so longer numbers are not cut. An int takes at most 11 characters
  // plus the terminator, which fits the buffer.
  std::snprintf(digits, sizeof digits, "%02d", segmentNum);
  return std::string("segment_") + digits + ".mp3";
}

}  // namespace

std::string AddressUtils::GetAudioEnUrl(const std::string& word) { return UnitFolder() + "/audios_en/" + WordFile(word); }

std::string AddressUtils::GetAudioZhUrl(const std::string& word) { return UnitFolder() + "/audios_zh/" + WordFile(word); }

std::string AddressUtils::GetAudioSentenceEnUrl(int segmentNum) {
  return UnitFolder() + "/audios_en/" + SegmentFile(segmentNum);
}

std::string AddressUtils::GetAudioSentenceZhUrl(int segmentNum) {
  return UnitFolder() + "/audios_zh/" + SegmentFile(segmentNum);
}

}  // namespace Tools
