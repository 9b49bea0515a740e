/*
 * Checks the ways word records are made: from the elements of the level in SceneData, from the
 * word list file in the folders SceneData names, and from JSON text. The level and folder names
 * are static, so the fixture resets them around each test. The sources treat gaps differently: a
 * null element still becomes an empty record, a null list entry is dropped, and a list that cannot
 * be read gives no value instead of an empty list.
 */
#include "words/public_word_data_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"

namespace {

using ScenesScripts::Public::PublicWordDataUtils;
using ScenesScripts::PublicServer::Element;
using ScenesScripts::PublicServer::LevelData;
using ToolsProject::SceneData;

// Collects log lines while a test runs, so that a failure reported only in the log can be checked.
class PublicWordDataUtilsTest : public testing::Test {
 protected:
  void SetUp() override {
    SceneData::Reset();
    Tools::LogManager::SetEnableLogs(true);
    // The line arrives as a string_view and is copied, since it need not outlive the call. The
    // sink captures this fixture, so TearDown has to remove it.
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    Tools::LogManager::SetEnableLogs(false);
    SceneData::Reset();
  }
  // Looks for a part of a line, so anything the logger adds around the message does no harm.
  bool Logged(const std::string& text) const {
    for (const auto& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines_;
  int sink_ = 0;
};

TEST_F(PublicWordDataUtilsTest, ElementsBecomeWordRecords) {
  auto element = std::make_shared<Element>();
  element->elementEn = "ice cream";
  element->elementTear = {"ice", "cream"};
  // The full and the short meaning differ on purpose, as does every other text here, so a field
  // copied from the wrong source shows up.
  element->meaningZh = "冰淇淋（全）";
  element->meaningZhEasy = "冰淇淋";
  element->elementType = 2;
  element->partOfSpeech = "n.";
  element->pronunciation = "/aɪs kriːm/";
  element->voiceZh = "zh.mp3";
  element->voiceEn = "en.mp3";
  element->image = "ice.jpg";
  element->sentence1 = "s1";
  element->voiceSentence1 = "vs1";
  element->sentence1Zh = "s1zh";
  element->voiceSentence1Zh = "vs1zh";
  element->sentence2 = "s2";
  element->voiceSentence2 = "vs2";
  element->sentence2Zh = "s2zh";
  element->voiceSentence2Zh = "vs2zh";
  element->rootsAffixes = "无";
  SceneData::LevelData = std::make_shared<LevelData>();
  // The null element keeps its place: two elements give two records, so positions in the words
  // still match those in the level.
  SceneData::LevelData->elements = {element, nullptr};

  const auto words = PublicWordDataUtils::LoadWordDataFromStaticData();
  ASSERT_EQ(words.size(), 2u);
  const auto& w = *words[0];
  EXPECT_EQ(w.word, "ice cream");
  EXPECT_EQ(w.meaning, "冰淇淋");  // the short meaning
  EXPECT_EQ(w.part_of_speech, "n.");
  EXPECT_EQ(w.pronunciation, "/aɪs kriːm/");
  EXPECT_EQ(w.voiceZh, "zh.mp3");
  EXPECT_EQ(w.voiceEn, "en.mp3");
  EXPECT_EQ(w.imageUrl, "ice.jpg");
  // Joining the four fields checks them in one go; two swapped fields would change the order of
  // the text.
  EXPECT_EQ(w.sentence1 + w.voiceSentence1 + w.sentence1Zh + w.voiceSentence1Zh, "s1vs1s1zhvs1zh");
  EXPECT_EQ(w.sentence2 + w.voiceSentence2 + w.sentence2Zh + w.voiceSentence2Zh, "s2vs2s2zhvs2zh");
  EXPECT_EQ(w.rootsAffixes, "无");
  // This element sets neither a segment nor an example sentence, so both keep their defaults.
  EXPECT_EQ(w.segment, 0);
  EXPECT_EQ(w.example_sentence, "");
  EXPECT_EQ(words[1]->word, "");  // an element with nothing set gives an empty record

  // Fresh records each time.
  EXPECT_NE(PublicWordDataUtils::LoadWordDataFromStaticData()[0], words[0]);
}

// No level at all and a level without elements are different cases: the first falls back to ten
// default words, the second gives none.
TEST_F(PublicWordDataUtilsTest, DefaultLevelAndEmptyLevel) {
  const auto defaults = PublicWordDataUtils::LoadWordDataFromStaticData();
  ASSERT_EQ(defaults.size(), 10u);
  EXPECT_EQ(defaults[2]->word, "apple");
  // The part of speech is put directly before the meaning, with no space.
  EXPECT_EQ(defaults[2]->GetAllMeaning(), "n.苹果");

  SceneData::LevelData = std::make_shared<LevelData>();
  EXPECT_TRUE(PublicWordDataUtils::LoadWordDataFromStaticData().empty());
}

TEST_F(PublicWordDataUtilsTest, ShippedWordListOfTheDefaultFolders) {
  const auto words = PublicWordDataUtils::LoadWordDataFromJson();
  ASSERT_TRUE(words.has_value());
  ASSERT_GE(words->size(), 15u);  // the sentence ball game needs fifteen words to win
  for (std::size_t i = 0; i < words->size(); ++i) {
    const auto& w = *(*words)[i];
    // Segments in the shipped file count from 1 without gaps, in list order, so an entry added to
    // the file has to continue the numbering.
    EXPECT_EQ(w.segment, static_cast<int>(i) + 1);
    EXPECT_FALSE(w.word.empty());
    EXPECT_FALSE(w.meaning.empty());
  }
}

TEST_F(PublicWordDataUtilsTest, MissingWordListIsLogged) {
  // Only the unit folder is changed, which is enough to make the path lead nowhere.
  SceneData::unitFolderName = "no_such_unit";
  EXPECT_FALSE(PublicWordDataUtils::LoadWordDataFromJson().has_value());
  EXPECT_TRUE(Logged("Failed to load words.json!"));
}

TEST_F(PublicWordDataUtilsTest, ParseWordListText) {
  // The unknown key and the extra top-level value are ignored, the null entry is skipped, and "go"
  // without a segment gets 0, which leaves two words out of three entries.
  const auto words = PublicWordDataUtils::ParseWordList(
      R"({"word_list":[{"segment":7,"word":"by bus","meaning":"乘公共汽车","extra":true},null,{"word":"go"}],"v":1})");
  ASSERT_TRUE(words.has_value());
  ASSERT_EQ(words->size(), 2u);
  EXPECT_EQ((*words)[0]->segment, 7);
  EXPECT_EQ((*words)[0]->word, "by bus");
  EXPECT_EQ((*words)[0]->meaning, "乘公共汽车");
  EXPECT_EQ((*words)[1]->segment, 0);

  // An object without word_list is a valid empty list. Text that does not parse, a null document
  // or a wrong type gives no value, and one bad entry is enough: the segment "7" given as a string
  // rejects the whole list.
  EXPECT_TRUE(PublicWordDataUtils::ParseWordList("{}")->empty());
  for (const char* broken : {"", "null", "not json", R"({"word_list":3})", R"({"word_list":[{"segment":"7"}]})"})
    EXPECT_FALSE(PublicWordDataUtils::ParseWordList(broken).has_value()) << broken;
}

}  // namespace
