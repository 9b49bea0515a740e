#pragma once
// Addresses on the resource server, built from its data address (a setting the app
// sets at start-up) and the fixed book and unit folders of SceneData.
#include <string>

namespace Tools {

struct AddressUtils {
  // Ends with "/data/".
  static inline std::string AddressPre = "http://127.0.0.1:8765/data/";

  // The word's spaces become "_".
  static std::string GetAudioEnUrl(const std::string& word);
  static std::string GetAudioZhUrl(const std::string& word);
  // segment_07.mp3, segment_12.mp3, segment_123.mp3.
  static std::string GetAudioSentenceEnUrl(int segmentNum);
  static std::string GetAudioSentenceZhUrl(int segmentNum);
};

}  // namespace Tools
