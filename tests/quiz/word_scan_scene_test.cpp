// The word browser against the content service: first visit, list and detail pages,
// the ends of the list, the hide toggles, the back button, and the stay reward.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quiz/word_scan/word_detail_controller.h"
#include "quiz/word_scan/word_item_group_controller.h"
#include "quiz/word_scan/word_scan_item_script.h"
#include "quiz/word_scan/word_scan_manager.h"
#include "quiz/word_scan/word_scan_scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "engine/ui/button.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/support/level_service_fixture.h"
#include "words/public_word_data_utils.h"

namespace {

using ItemScripts::WordScan::WordScanItemScript;
using ScenesScripts::Public::PublicInstrumentController;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::WordScanScene::Controllers::WordDetailController;
using ScenesScripts::WordScanScene::Controllers::WordItemGroupController;
using ScenesScripts::WordScanScene::Manager::WordScanManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// Runs the browser on a level from the content service. Each test calls Open itself, because the
// instructions preference decides how the scene starts.
class WordScanSceneTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    // Nothing below is useful without the service and level from the base fixture, and a return
    // there does not end this function.
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordScanScene::RegisterWordScanScene();
    ChooseGame(GameCodeEnum::dcll);
  }
  // The preference is written before the scene loads, since it decides whether the list fills at
  // once or waits behind the instructions.
  void Open(bool instructionsSeen) {
    PrefsUtils::SetPreference<bool>(PrefsKey::WordScanIsShowInstrumentKey, instructionsSeen);
    LoadScene("WordScanScene");
  }
  // Asks the controller on each call, so the result follows the list as it fills. It needs the
  // scene loaded, and it is empty until the instructions are closed.
  static std::vector<WordScanItemScript*> Rows() { return WordItemGroupController::Instance->Rows(); }
  // A null object counts as not active. activeInHierarchy also turns false when a parent is
  // hidden, which activeSelf would not show.
  static bool Active(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeInHierarchy(); }
  // Returns the result and leaves the verdict to the caller, so a failure is reported at the line
  // of the tap. The driver steps even when nothing was tapped.
  bool Tap(const std::string& name, int k = 1) {
    const bool tapped = driver.Tap(driver.Find(name, k));
    driver.Step();
    return tapped;
  }
  // Steps until the stay timer has counted `seconds`.
  bool StayUntil(float seconds) {
    // seconds is a reading of the stay timer, not a further wait: StayUntil(179) after
    // StayUntil(60) runs about 119 more. The limit adds 5, so StayUntil(59) gives up at 64 if the
    // timer stands still.
    return Until([&] { return WordScanManager::Instance->elapsedTime >= seconds; }, seconds + 5);
  }
};

TEST_F(WordScanSceneTest, FirstVisitInstructionsThenListDetailPagesAndTheirEnds) {
  Open(false);
  EXPECT_TRUE(HeldEvent(ToolAnalytics::AnalyticsEvent::WordScanSceneEnter));
  EXPECT_EQ(SceneData::FromScene, "WordScanScene");
  // Loaded through the words library from the level data, so the expected texts follow whatever
  // level the service delivers.
  const auto words = ScenesScripts::Public::PublicWordDataUtils::LoadWordDataFromStaticData();
  ASSERT_GE(words.size(), 3u);
  ASSERT_TRUE(PublicInstrumentController::Instance && PublicInstrumentController::Instance->IsShowing());
  EXPECT_TRUE(Rows().empty()) << "the list fills once the instructions are closed";
  // Three seconds must leave the timer at exactly 0, so time spent reading the instructions never
  // counts towards the stay reward.
  driver.Advance(3);
  EXPECT_EQ(WordScanManager::Instance->elapsedTime, 0) << "the timer waits for the instructions";

  ASSERT_TRUE(Tap("startGameButton"));
  EXPECT_FALSE(PublicInstrumentController::Instance->IsShowing());
  // The fallback is false, so true can only come from a value stored when the panel was closed.
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::WordScanIsShowInstrumentKey, false));
  ASSERT_EQ(Rows().size(), words.size());
  // The word and its pronunciation are joined by a space, while the part of speech and the meaning
  // below follow each other without one.
  EXPECT_EQ(Rows()[0]->wordText->text(), words[0]->word + " " + words[0]->pronunciation);
  EXPECT_EQ(Rows()[1]->meaningText->text(), words[1]->part_of_speech + words[1]->meaning);
  EXPECT_EQ(Rows()[0]->wordItemImage->sprite().name(), WordScanItemScript::YellowBackground);
  EXPECT_EQ(Rows()[1]->wordItemImage->sprite().name(), WordScanItemScript::WhiteBackground);
  EXPECT_EQ(WordScanManager::Instance->titleText->text(), "本关单词浏览");

  // The detail page of the second word.
  ASSERT_TRUE(Tap("wordDetailButton", 2));
  WordDetailController* detail = WordDetailController::Instance;
  ASSERT_TRUE(Active(WordScanManager::Instance->wordDetailPanel));
  EXPECT_FALSE(Active(WordScanManager::Instance->wordScanPanel));
  EXPECT_EQ(WordScanManager::Instance->titleText->text(), "单词详情");
  EXPECT_EQ(detail->titleWordText->text(), words[1]->word);
  EXPECT_TRUE(ScenesScripts::Public::AudioManager::Instance->isPlaying) << "the word is spoken";
  EXPECT_EQ(detail->wordPronunciationText->text(), words[1]->pronunciation);
  EXPECT_EQ(detail->wordMeaningText->text(), words[1]->GetAllMeaning());
  EXPECT_TRUE(Active(detail->wordSentencePanel));
  EXPECT_EQ(detail->wordSentenceText->text(), words[1]->GetSentenceText());
  // Compares two booleans, so the panel must be shown for a word with roots and affixes and hidden
  // for one without.
  EXPECT_EQ(Active(detail->wordRootsAffixesPanel), words[1]->IsHaveRootsAffixes());
  // The page is switched off and on again while it refreshes, so a moment has to pass before it
  // can be expected to be visible.
  driver.Advance(0.1);
  EXPECT_TRUE(Active(detail->detailPanel)) << "shown again after its refresh";

  // Previous twice: the first word, then the toast and the first word kept.
  ASSERT_TRUE(Tap("preWordButton"));
  EXPECT_EQ(detail->wordData->word, words[0]->word);
  ASSERT_TRUE(Tap("preWordButton"));
  EXPECT_EQ(LastToast(), "已是第一个单词");
  // At the start of the list the button only shows the toast; the index neither wraps to the last
  // word nor leaves the list.
  EXPECT_EQ(detail->wordData->word, words[0]->word);
  // From index 0 it takes size - 1 taps to reach the last word: with 3 words, i runs over 1 and 2
  // and ends on index 2.
  for (std::size_t i = 1; i < words.size(); ++i) ASSERT_TRUE(Tap("nextWordButton"));
  EXPECT_EQ(detail->titleWordText->text(), words.back()->word);
  ASSERT_TRUE(Tap("nextWordButton"));
  EXPECT_EQ(LastToast(), "已是最后一个单词");
  EXPECT_EQ(detail->wordData->word, words.back()->word);

  // Back: detail page to list without a dialog; on the list, a confirmation first.
  ASSERT_TRUE(Tap("backButton"));
  EXPECT_TRUE(Active(WordScanManager::Instance->wordScanPanel));
  // The same backButton serves both pages, so the missing dialog here and the one after the next
  // tap show that it goes by the page on screen.
  EXPECT_FALSE(ShowDialogManager::Instance->IsShowing());
  ASSERT_TRUE(Tap("backButton"));
  ASSERT_TRUE(ShowDialogManager::Instance->IsShowing());
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), "您确定要返回吗？");
  ASSERT_TRUE(Tap("confirmButton"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
}

TEST_F(WordScanSceneTest, HideTogglesHideEveryRowAndRowButtonsStillWork) {
  Open(true);
  EXPECT_FALSE(PublicInstrumentController::Instance->IsShowing()) << "seen before: no instructions";
  ASSERT_FALSE(Rows().empty());

  ASSERT_TRUE(Tap("hideWordToggleController"));
  // The label names what the next tap will do, so it offers to show the words once they are
  // hidden.
  EXPECT_EQ(driver.Find("hideWordText")->GetComponent<engine::Text>()->text(), "显示单词");
  ASSERT_TRUE(Tap("hideMeaningToggleController"));
  EXPECT_EQ(driver.Find("hideMeaningText")->GetComponent<engine::Text>()->text(), "显示释义");
  for (WordScanItemScript* row : Rows()) {
    // activeSelf looks at the text object alone, so the check cannot pass merely because a parent
    // is hidden.
    EXPECT_FALSE(row->wordText->gameObject()->activeSelf());
    EXPECT_FALSE(row->meaningText->gameObject()->activeSelf());
  }

  ASSERT_TRUE(Tap("wordDetailButton", 3));
  // Compares the records, not their texts, so two rows with the same word could not be mixed up.
  EXPECT_EQ(WordDetailController::Instance->wordData, Rows()[2]->publicWordData) << "row buttons still work";
  ASSERT_TRUE(Tap("backButton"));

  // Only the words are switched back. The meanings must stay hidden, which shows that the toggles
  // are independent and that both states outlast a visit to the detail page.
  ASSERT_TRUE(Tap("hideWordToggleController"));
  EXPECT_EQ(driver.Find("hideWordText")->GetComponent<engine::Text>()->text(), "隐藏单词");
  for (WordScanItemScript* row : Rows()) {
    EXPECT_TRUE(row->wordText->gameObject()->activeSelf());
    EXPECT_FALSE(row->meaningText->gameObject()->activeSelf());
  }
}

TEST_F(WordScanSceneTest, TopBarOpensTheSoundDialogAndTheInstructionsAgain) {
  Open(true);
  ASSERT_TRUE(Tap("soundButton"));
  auto* sound = ScenesScripts::Public::SoundSettingDialogManager::Instance;
  ASSERT_TRUE(sound);
  EXPECT_TRUE(Active(sound->dialogDialog));
  ASSERT_TRUE(Tap("confirmButton"));
  EXPECT_FALSE(Active(sound->dialogDialog));

  ASSERT_TRUE(Tap("instrumentButton"));
  ASSERT_TRUE(PublicInstrumentController::Instance->IsShowing());
  EXPECT_EQ(PublicInstrumentController::Instance->instrumentText->text(), WordScanManager::ShowText);
  // Counted while the help panel is open. The button that closes it is the one that fills the list
  // on a first visit, so a second filling would show up as extra rows.
  const std::size_t rows = Rows().size();
  ASSERT_TRUE(Tap("startGameButton"));
  EXPECT_EQ(Rows().size(), rows) << "closing the help panel starts nothing again";
}

TEST_F(WordScanSceneTest, StayRewardAtThreeMinutesCommittedOnce) {
  Open(true);
  // Gains and plays are compared with their values before the stay, because the level comes from
  // the service with counts of its own.
  const int gainBefore = SceneData::CurrentLevelModel->gainGems;
  // The game record is fetched once and read again after the reward, so the report has to update
  // this same object and not put a new one in its place.
  auto game = ToolsProject::GameUtils::GetGameById(SceneData::GetGamesResponseData, SceneData::GameId);
  ASSERT_TRUE(game);
  const int playsBefore = game->totalPlayCount;

  ASSERT_TRUE(StayUntil(59));
  EXPECT_EQ(WordScanManager::Instance->timeText->text(), "00:59");
  ASSERT_TRUE(StayUntil(60));
  EXPECT_EQ(WordScanManager::Instance->timeText->text(), "01:00");
  // One second short of the 180 that earn the reward, so a timer that fires early is caught by the
  // two checks below.
  ASSERT_TRUE(StayUntil(179));
  EXPECT_FALSE(WordScanManager::Instance->hasTriggeredCallback);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore);

  // Three seconds cover the last second of the stay and the round trip to the service; the gems
  // change only once the report is accepted.
  ASSERT_TRUE(Until([&] { return SceneData::CurrentLevelModel->gainGems != gainBefore; }, 3)) << LastToast();
  EXPECT_EQ(WordScanManager::Instance->timeText->text(), "03:00");
  EXPECT_EQ(LastToast(), "您在本关已经停留3分钟\n获得10颗智慧宝石。");
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + 10);
  EXPECT_EQ(game->totalPlayCount, playsBefore + 1);
  // A completed stay counts as a win as well as a play, although the browser asks no questions.
  EXPECT_EQ(game->totalWinCount, 1);
  EXPECT_EQ(game->totalGems, 10);
  const auto* gemsEvent = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gemsEvent);
  EXPECT_EQ(gemsEvent->attributes.at("GameName"), "WordScanScene");
  EXPECT_EQ(gemsEvent->value, 10);

  // On the detail page the timer goes on, and nothing more is given.
  ASSERT_TRUE(Tap("wordDetailButton"));
  // 361 seconds lie past a second three-minute mark at 360, so a reward that repeats would show
  // here. The clock reads 06:01, as 361 is 6 * 60 + 1.
  ASSERT_TRUE(StayUntil(361));
  EXPECT_EQ(WordScanManager::Instance->timeText->text(), "06:01");
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + 10);
  // Reads the service's own record, since the client's counters could be right while two reports
  // had been sent.
  auto stored = ServiceGame(GameCodeEnum::dcll);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1) << "one commit on the service";
  EXPECT_EQ(stored->totalGems, 10);
}

TEST_F(WordScanSceneTest, RefusedRewardReportIsOfferedAgainAndCountedOnce) {
  Open(true);
  const int gainBefore = SceneData::CurrentLevelModel->gainGems;
  // Makes the commit request fail with HTTP 502. The fault has to be set before the timer reaches
  // three minutes and sends the report.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  ASSERT_TRUE(StayUntil(181));
  // The trigger is spent even though the report failed, so the timer will not send it again; the
  // dialog's button is the way to a second attempt.
  EXPECT_TRUE(WordScanManager::Instance->hasTriggeredCallback);
  // rfind with position 0 returns 0 only when the text starts with the prefix, which leaves the
  // reason after it free to vary.
  EXPECT_EQ(LastToast().rfind("上报关卡失败！错误原因:", 0), 0u) << LastToast();
  auto* dialog = ScenesScripts::Public::ShowDialogManager::Instance;
  ASSERT_TRUE(dialog && dialog->IsShowing());
  EXPECT_EQ(dialog->confirmText->text(), "重新上报");
  // No gems are credited ahead of the service's answer, so a refused report leaves the level as it
  // was.
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore);

  // Tapped through the dialog's own button, because other dialogs in the scene also have an object
  // named confirmButton.
  ASSERT_TRUE(driver.Tap(dialog->confirmButton->gameObject()));
  ASSERT_TRUE(driver.RunUntil([&] { return SceneData::CurrentLevelModel->gainGems == gainBefore + 10; }, 10));
  // Passes the second three-minute mark, to show that the retry did not arm the timer again.
  ASSERT_TRUE(StayUntil(361));
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + 10) << "the reward is given once";
  auto stored = ServiceGame(GameCodeEnum::dcll);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1);
}

TEST_F(WordScanSceneTest, SlowPictureOfAnEarlierWordDoesNotReplaceTheShownOne) {
  // A picture server of our own: the first word's picture comes late.
  std::ifstream file(WORDTRAIL_SOURCE_DIR "/Images/WordScanPage/clock.svg");
  std::stringstream svg;
  svg << file.rdbuf();
  // A missing file gives an empty text and no error, and the picture server would then have
  // nothing to serve.
  ASSERT_FALSE(svg.str().empty());
  httplib::Server pictures;
  pictures.set_keep_alive_max_count(1);  // no idle connection holds up the stop
  // The handlers run on the server's threads and hold svg by reference, so svg must outlive the
  // server. Being declared earlier, it is destroyed after Stop has ended the serving.
  pictures.Get("/slow.svg", [&](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    res.set_content(svg.str(), "image/svg+xml");
  });
  pictures.Get("/fast.svg", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(svg.str(), "image/svg+xml");
  });
  // Binding comes before the thread starts, so the port is known when the addresses are built. Any
  // free port will do, which lets several runs share a machine.
  const int port = pictures.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { pictures.listen_after_bind(); });
  // Declared after the server and the thread, so it is destroyed first on every way out, failed
  // assertions included. Destroying a thread that is still joinable would end the whole process.
  struct Stop {
    httplib::Server& server;
    std::thread& thread;
    ~Stop() {
      // stop() comes before join() because the thread returns from listen_after_bind only when the
      // server stops; the other way round the join would wait forever.
      server.stop();
      thread.join();
    }
  } stop{pictures, serving};
  // A fresh address each run, so no cached copy answers at once.
  const std::string run = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  auto& elements = SceneData::LevelData->elements;
  ASSERT_GE(elements.size(), 2u);
  // The addresses are changed in the level data before Open, because the scene takes its words
  // from there when it starts.
  elements[0]->image = base + "/slow.svg?run=" + run;
  elements[1]->image = base + "/fast.svg?run=" + run;

  Open(true);
  ASSERT_TRUE(Tap("wordDetailButton", 1));
  // Moves on at once, while the first picture is still held back by the 600 ms sleep. The late
  // answer then arrives when the second word is on show.
  ASSERT_TRUE(Tap("nextWordButton"));
  WordDetailController* detail = WordDetailController::Instance;
  // The sprite carries its address as its name, so the name tells which picture is shown even
  // though both have the same content.
  EXPECT_TRUE(driver.RunUntil([&] { return detail->wordImage->sprite().name() == elements[1]->image; }, 5));
  // Long enough for the late picture to arrive, were it still awaited.
  for (int i = 0; i < 100; ++i) {
    // A hundred rounds of 10 ms make at least one second of real time, more than the 600 ms delay.
    // The steps let the scene handle whatever arrives meanwhile.
    driver.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(detail->wordImage->sprite().name(), elements[1]->image) << "the second word keeps its own picture";
}

}  // namespace
