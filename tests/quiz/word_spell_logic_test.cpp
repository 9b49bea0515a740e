// The spelling quiz's rules without the engine: the words taken from the level, the
// queue with its wrong-answer copies, and the progress counted per word record.
#include <gtest/gtest.h>

#include "quiz/word_spell/word_spell_answer_load_data_manager.h"
#include "quiz/word_spell/word_spell_queue.h"
#include "service/messages/messages.h"
#include "shell/scene/scene_data.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::WordSpellScene::Data::WordSpellAnswerWordData;
using ScenesScripts::WordSpellScene::Data::WordSpellAnswerWordDataPtr;
using ScenesScripts::WordSpellScene::Data::WordSpellQueue;
using ScenesScripts::WordSpellScene::Manager::WordSpellAnswerLoadDataManager;

// Each text gets a record of its own, so two equal texts stay two different pointers. The queue
// tests depend on that; the other fields keep their defaults.
std::vector<WordSpellAnswerWordDataPtr> Words(std::initializer_list<const char*> texts) {
  std::vector<WordSpellAnswerWordDataPtr> words;
  for (const char* text : texts) {
    auto word = std::make_shared<WordSpellAnswerWordData>();
    word->word = text;
    words.push_back(word);
  }
  return words;
}

// Lists the texts from the front of the queue to its end, so one comparison covers both content
// and order.
std::vector<std::string> Texts(const WordSpellQueue& queue) {
  std::vector<std::string> texts;
  for (const auto& entry : queue.entries()) texts.push_back(entry.word->word);
  return texts;
}

TEST(WordSpellQueue, WrongWordsComeBackAtTheEndAndCountOnceRight) {
  WordSpellQueue queue;
  queue.Reset(Words({"cat", "dog", "pig"}));
  // CurrentNum is the number of finished records, meaning those with no entry left in the queue;
  // right after Reset it is 0.
  EXPECT_EQ(queue.CurrentNum(), 0);
  EXPECT_EQ(Texts(queue), (std::vector<std::string>{"cat", "dog", "pig"}));

  queue.Answer(queue.Front(), false);
  EXPECT_EQ(Texts(queue), (std::vector<std::string>{"dog", "pig", "cat"})) << "cat back at the end";
  queue.Answer(queue.Front(), true);
  queue.Answer(queue.Front(), true);
  EXPECT_EQ(queue.CurrentNum(), 2);
  // The same word wrong three times stays queued, once, and uncounted.
  for (int i = 0; i < 3; ++i) queue.Answer(queue.Front(), false);
  EXPECT_EQ(Texts(queue), (std::vector<std::string>{"cat"}));
  EXPECT_EQ(queue.CurrentNum(), 2);
  queue.Answer(queue.Front(), true);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.CurrentNum(), 3);
  // An empty queue answers with null, so a caller has to test for it before using the word.
  EXPECT_EQ(queue.Front(), nullptr);
}

TEST(WordSpellQueue, ProgressCountsRecordsNotTexts) {
  // A level listing a word twice: each record is a question of its own.
  WordSpellQueue queue;
  queue.Reset(Words({"cat", "cat", "dog"}));
  EXPECT_EQ(queue.CurrentNum(), 0) << "two records of cat are two words left";
  queue.Answer(queue.Front(), true);
  EXPECT_EQ(queue.CurrentNum(), 1);
  // The queue is now cat, dog. The wrong answer makes it dog, cat, so the next right answer
  // belongs to dog and the count goes from 1 to 2.
  queue.Answer(queue.Front(), false);  // the second cat
  EXPECT_EQ(queue.CurrentNum(), 1);
  queue.Answer(queue.Front(), true);  // dog
  EXPECT_EQ(queue.CurrentNum(), 2);
  queue.Answer(queue.Front(), true);  // the second cat's copy
  EXPECT_EQ(queue.CurrentNum(), 3);

  // The queue holds copies: answering never changes the quiz's own records.
  const auto words = Words({"cat"});
  queue.Reset(words);
  // The pointers differ although the texts match, because Reset queues copies.
  EXPECT_NE(queue.Front(), words.front());
  // Records are matched by identity and not by text: the original "cat" is not the queued copy, so
  // the call changes nothing.
  queue.Answer(words.front(), true);
  EXPECT_EQ(queue.size(), 1u) << "a record that is not queued is not answered";
}

TEST(WordSpellQueue, ErrorCopiesAlwaysGoToTheEnd) {
  // Twenty seeds show that the place of the copies does not depend on the shared random generator.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Tools::ListUtils::random.seed(seed);
    WordSpellQueue queue;
    queue.Reset(Words({"a", "b", "c", "d"}));
    // Held by value, so the record stays valid while entries are added to the queue.
    const auto target = queue.entries()[1].word;
    queue.InsertErrorCopies(target, 3);
    EXPECT_EQ(Texts(queue), (std::vector<std::string>{"a", "b", "c", "d", "b", "b", "b"})) << seed;
    EXPECT_NE(queue.entries()[4].word, target) << "copies, not the record itself";
    // Answers an entry that is not at the front. Only this one leaves; the three copies of b
    // remain, so b is not yet finished.
    queue.Answer(queue.entries()[1].word, true);
    EXPECT_EQ(queue.CurrentNum(), 0) << "copies of b are still queued";
  }
}

TEST(WordSpellLoadData, OneWordPerElementWithAnEnglishText) {
  using ScenesScripts::PublicServer::Element;
  using ToolsProject::SceneData;
  // The level is static state, so it is cleared first to make the case without data independent of
  // earlier tests.
  SceneData::LevelData = nullptr;
  EXPECT_TRUE(WordSpellAnswerLoadDataManager::LoadWordDataFromStaticData().empty()) << "no level data";
  auto level = std::make_shared<ScenesScripts::PublicServer::LevelData>();
  auto element = std::make_shared<Element>();
  element->elementEn = "ice cream";
  element->meaningZhEasy = "冰淇淋";
  element->meaningZh = "n. 冰淇淋（长）";
  element->partOfSpeech = "n.";
  element->pronunciation = "/ˌaɪs ˈkriːm/";
  element->voiceEn = "en.mp3";
  element->voiceZh = "zh.mp3";
  element->image = "ice.png";
  // One usable element among a null one and one with no text, so the loader has to skip both
  // without losing the first.
  level->elements = {element, nullptr, std::make_shared<Element>()};
  SceneData::LevelData = level;
  const auto words = WordSpellAnswerLoadDataManager::LoadWordDataFromStaticData();
  ASSERT_EQ(words.size(), 1u) << "a null element and one without a text have nothing to spell";
  const auto& w = *words.front();
  EXPECT_EQ(w.word, "ice cream");
  // The short meaning is taken although the longer one is set too; the long text also repeats the
  // part of speech, which GetAllMeaning puts in front itself.
  EXPECT_EQ(w.meaning, "冰淇淋");
  EXPECT_EQ(w.part_of_speech, "n.");
  EXPECT_EQ(w.pronunciation, "/ˌaɪs ˈkriːm/");
  EXPECT_EQ(w.voiceEn, "en.mp3");
  EXPECT_EQ(w.voiceZh, "zh.mp3");
  EXPECT_EQ(w.imageUrl, "ice.png");
  EXPECT_EQ(w.example_sentence, "");
  EXPECT_EQ(w.GetAllMeaning(), "n.冰淇淋");
  const auto card = w.copy();
  EXPECT_EQ(card->word, "ice cream");
  EXPECT_EQ(card->imageUrl, "ice.png");
  // Clears the static scene data, so the level made here does not reach tests that run later.
  SceneData::Reset();
}

}  // namespace
