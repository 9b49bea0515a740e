// The meaning-choice quiz against the content service, in both directions: first
// visit, marking of right and wrong answers, the queue and the counter, the win with
// its commit and local counters, and a refused commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_color_utils.h"
#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_item_script.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/choice_answer/choice_answer_scene.h"
#include "quiz/choice_answer/instrument_top_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/support/level_service_fixture.h"

namespace {

using ItemScripts::ChoiceAnswer::ChoiceAnswerItemScript;
using ScenesScripts::ChoiceAnswerScene::Controllers::ChoiceAnswerPanelController;
using ScenesScripts::ChoiceAnswerScene::Controllers::InstrumentTopController;
using ScenesScripts::ChoiceAnswerScene::Manager::ChoiceAnswerGameManager;
using ScenesScripts::ChoiceAnswerScene::Utils::ChoiceAnswerColorUtils;
using ScenesScripts::Public::GameQuestionAnswerProgressSetController;
using ScenesScripts::Public::PublicInstrumentController;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ShowWinDialogManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// Drives the meaning-choice quiz by tapping its buttons, then compares what the scene's singletons
// show with the client's local counters and the service's own record. Open sets the direction,
// game code and instruction flags before it loads the scene, so the scene starts from them. A
// right answer takes the asked entry off the manager's queue, while a wrong one replaces it with
// two copies. Next asks the following entry or, once the queue is empty, reports the result. The
// static helpers go through the scene's instances, so they can be used only after Open.
class ChoiceAnswerSceneTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    // A skip or fatal failure inside the base SetUp only returns to here, so it has to be checked
    // before anything is built on a service that may not be up.
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::ChoiceAnswerScene::RegisterChoiceAnswerScene();
  }
  // Both instruction flags are written whatever the direction, so a value left by earlier play
  // cannot decide whether the instructions appear, and a test can tell which of the two flags the
  // scene changed.
  void Open(bool englishToChinese, bool instructionsSeen) {
    SceneData::IsEnglishToChinese = englishToChinese;
    // The direction and the game code must agree: the service files the play under this code, and
    // the tests read it back with kcxy for English questions and cyts for Chinese ones.
    ChooseGame(englishToChinese ? GameCodeEnum::kcxy : GameCodeEnum::cyts);
    PrefsUtils::SetPreference<bool>(PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, instructionsSeen);
    PrefsUtils::SetPreference<bool>(PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey, instructionsSeen);
    LoadScene("ChoiceAnswerScene");
  }
  static ChoiceAnswerPanelController* Panel() { return ChoiceAnswerPanelController::Instance; }
  static ChoiceAnswerGameManager* Manager() { return ChoiceAnswerGameManager::Instance; }
  static ChoiceAnswerItemScript* Option(int i) { return Panel()->choiceAnswerItemScriptList[i]; }
  static std::string Progress() { return GameQuestionAnswerProgressSetController::Instance->sliderNumText->text(); }
  // Options are counted from 0 in the panel but from 1 in the driver's search, hence i + 1. The
  // step afterwards lets the scene react before the caller looks at it.
  bool TapOption(int i) {
    const bool tapped = driver.Tap(driver.Find("answerButton", i + 1));
    driver.Step();
    return tapped;
  }
  bool Tap(const std::string& name) {
    const bool tapped = driver.Tap(driver.Find(name));
    driver.Step();
    return tapped;
  }
  // stoi stops at the slash, so "3/12" gives 3.
  static int ProgressNum() { return std::stoi(Progress()); }
  // Answers the open question right and moves on, until the last answer. The counter
  // moves by one for each word once no copy of it is left in the queue.
  void AnswerRightUntilLast() {
    // Bounds the loop to 199 rounds, so a queue that stops shrinking ends the loop instead of
    // hanging the test run.
    int guard = 200;
    // Held by reference, because the loop condition and the search for copies must see the queue
    // as it is after each tap.
    auto& queue = Manager()->needShowChoiceAnswerWordDataList;
    while (!queue.empty() && --guard > 0) {
      const std::string asked = Panel()->targetWordData->word;
      const int before = ProgressNum();
      ASSERT_TRUE(TapOption(Panel()->rightIndex));
      // Looked up after the tap, when the answered entry has already left the queue. For a missed
      // word with two copies, the first right answer still finds one and the counter stays; the
      // second finds none and the counter rises by one.
      const bool copyLeft = std::any_of(queue.entries().begin(), queue.entries().end(),
                                        [&](const auto& e) { return e.word->word == asked; });
      EXPECT_EQ(ProgressNum(), before + (copyLeft ? 0 : 1)) << asked;
      // Stops with the last answer given but Next not yet tapped. That tap sends the result, so
      // callers can first record the counters or set up a service fault.
      if (queue.empty()) break;
      ASSERT_TRUE(Tap("nextButton"));
    }
  }
};

TEST_F(ChoiceAnswerSceneTest, EnglishToChineseQuizPlayedToItsWin) {
  Open(true, false);
  EXPECT_TRUE(HeldEvent(ToolAnalytics::AnalyticsEvent::ChoiceAnswerEnglish2ChineseSceneEnter));
  EXPECT_EQ(SceneData::FromScene, "ChoiceAnswerScene");
  EXPECT_EQ(Manager()->titleText->text(), "看词选义园");
  ASSERT_TRUE(PublicInstrumentController::Instance->IsShowing());
  EXPECT_EQ(PublicInstrumentController::Instance->instrumentText->text(), InstrumentTopController::ShowTextEnglishToChinese);
  ASSERT_TRUE(Tap("startGameButton"));
  // Open stored false for this key and the fallback is false too, so true can only come from
  // closing the instructions.
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, false));

  const int n = static_cast<int>(Manager()->publicWordDataList.size());
  ASSERT_EQ(n, static_cast<int>(SceneData::LevelData->elements.size()));
  EXPECT_EQ(Progress(), "0/" + std::to_string(n));
  const auto asked = Panel()->targetWordData;
  EXPECT_EQ(Panel()->questionText->text(), asked->word);
  // In this direction an option shows the part of speech followed directly by the meaning, in the
  // order of randomWordChoiceList. The loop reads four entries, so the level needs enough words to
  // fill four options.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Option(i)->answerText->text(), Panel()->randomWordChoiceList[i]->part_of_speech +
                                                 Panel()->randomWordChoiceList[i]->meaning);
  EXPECT_FALSE(driver.Find("nextButton")) << "Next waits for an answer";

  // A wrong answer: marked, the right option marked and speaking, counter unchanged.
  const int right = Panel()->rightIndex;
  // Takes the option after the right one and wraps round: with the right answer at 3, (3 + 1) % 4
  // gives 0.
  const int wrong = (right + 1) % 4;
  ASSERT_TRUE(TapOption(wrong));
  EXPECT_EQ(Option(wrong)->answerBgImage->sprite().name(), ChoiceAnswerItemScript::ErrorBackground);
  EXPECT_EQ(Option(right)->answerBgImage->sprite().name(), ChoiceAnswerItemScript::RightBackground);
  EXPECT_EQ(Option(wrong)->answerText->color(), ChoiceAnswerColorUtils::SelectedAnswerTextColor);
  for (int i = 0; i < 4; ++i) {
    // The speaker belongs to the right option even though another one was tapped.
    EXPECT_EQ(Option(i)->speakerImage->activeSelf(), i == right) << i;
    if (i != right && i != wrong) {
      EXPECT_EQ(Option(i)->answerBgImage->sprite().name(), ChoiceAnswerItemScript::NormalBackground) << i;
    }
  }
  EXPECT_TRUE(driver.Find("nextButton"));
  EXPECT_TRUE(ScenesScripts::Public::AudioManager::Instance->isPlaying) << "the asked word is spoken";
  EXPECT_EQ(Progress(), "0/" + std::to_string(n));
  // The missed entry left the queue and two copies came in: n - 1 + 2 = n + 1.
  EXPECT_EQ(Manager()->needShowChoiceAnswerWordDataList.size(), static_cast<std::size_t>(n + 1));
  ASSERT_TRUE(TapOption(right));
  EXPECT_EQ(Option(wrong)->answerBgImage->sprite().name(), ChoiceAnswerItemScript::ErrorBackground)
      << "a second tap is ignored";
  // Had the second tap been taken as a right answer, the queue would have lost an entry, so an
  // unchanged size shows it had no effect on the order of questions either.
  EXPECT_EQ(Manager()->needShowChoiceAnswerWordDataList.size(), static_cast<std::size_t>(n + 1));

  ASSERT_TRUE(Tap("nextButton"));
  // Next has to unlock the options again, since the first answer to a question locks them.
  EXPECT_TRUE(Panel()->isCanClick);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Option(i)->speakerImage->activeSelf());

  // The rest answered right: the missed word only counts once both copies are done.
  ASSERT_NO_FATAL_FAILURE(AnswerRightUntilLast());
  EXPECT_EQ(Progress(), std::to_string(n) + "/" + std::to_string(n));
  // Recorded before Next, because with an empty queue that tap starts the report which changes
  // these counters.
  const Counters before = Now();
  ASSERT_TRUE(Tap("nextButton"));
  // The win dialog waits for the service's reply, so the test polls for it; the last toast is
  // printed on failure because a refused commit gives its reason there.
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  const int gems = WinGems();
  // The gems are drawn at random from 10 to 19, so the later checks compare against the number
  // shown in the dialog, not a constant.
  EXPECT_GE(gems, 10);
  EXPECT_LE(gems, 19);
  const auto* gemsEvent = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gemsEvent);
  EXPECT_EQ(gemsEvent->attributes.at("GameName"), "ChoiceAnswerEnglish2ChineseScene");
  EXPECT_EQ(gemsEvent->value, gems);
  const Counters after = Now();
  // The same gems must reach two separate counters, gainGems and gems, while plays and wins each
  // go up by exactly one.
  EXPECT_EQ(after.gainGems, before.gainGems + gems);
  EXPECT_EQ(after.plays, before.plays + 1);
  EXPECT_EQ(after.wins, before.wins + 1);
  EXPECT_EQ(after.gems, before.gems + gems);
  EXPECT_EQ(after.learned, before.learned) << "the level is still below its target";

  // Asks the service itself, so the local counters cannot hide a commit that was lost or counted
  // twice.
  auto stored = ServiceGame(GameCodeEnum::kcxy);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalGems, gems);

  ASSERT_TRUE(Tap("returnBackButton"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, after.gainGems) << "the menu and map read these counters";
}

TEST_F(ChoiceAnswerSceneTest, ChineseToEnglishAsksMeaningsAndOffersWords) {
  Open(false, false);
  EXPECT_TRUE(HeldEvent(ToolAnalytics::AnalyticsEvent::ChoiceAnswerChinese2EnglishSceneEnter));
  EXPECT_EQ(Manager()->titleText->text(), "词义探索园");
  EXPECT_EQ(PublicInstrumentController::Instance->instrumentText->text(), InstrumentTopController::ShowTextChineseToEnglish);
  ASSERT_TRUE(Tap("startGameButton"));
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey, false));
  // Closing the instructions marks only the direction being played; the other direction keeps the
  // false that Open wrote and will still explain itself.
  EXPECT_FALSE(PrefsUtils::GetPreference<bool>(PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, false));

  const auto asked = Panel()->targetWordData;
  EXPECT_EQ(Panel()->questionText->text(), asked->part_of_speech + asked->meaning);
  // Gathers the option texts so the check below finds the asked word at whichever position it was
  // shuffled to.
  std::set<std::string> offered;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Option(i)->answerText->text(), Panel()->randomWordChoiceList[i]->word);
    offered.insert(Option(i)->answerText->text());
  }
  EXPECT_TRUE(offered.count(asked->word));

  // The help button shows this direction's text again, with nothing run on closing.
  ASSERT_TRUE(Tap("instrumentButton"));
  ASSERT_TRUE(PublicInstrumentController::Instance->IsShowing());
  ASSERT_TRUE(Tap("startGameButton"));
  // Closing the reopened instructions must not start the quiz again, which could draw another
  // question; the one asked before is still open.
  EXPECT_EQ(Panel()->targetWordData, asked);

  ASSERT_NO_FATAL_FAILURE(AnswerRightUntilLast());
  ASSERT_TRUE(Tap("nextButton"));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  auto stored = ServiceGame(GameCodeEnum::cyts);
  ASSERT_TRUE(stored);
  // The Chinese direction is stored under its own code, so its play count starts from zero and
  // reads 1 after this win.
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalGems, WinGems());
  EXPECT_EQ(HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent)->attributes.at("GameName"),
            "ChoiceAnswerChinese2EnglishScene");
}

TEST_F(ChoiceAnswerSceneTest, RefusedCommitIsOfferedAgainWithTheSameGems) {
  Open(true, true);
  EXPECT_FALSE(PublicInstrumentController::Instance->IsShowing()) << "seen before: no instructions";
  ASSERT_NO_FATAL_FAILURE(AnswerRightUntilLast());
  const Counters before = Now();
  // Set before the tap that sends the commit. No count is given, and the fault is used up by that
  // first request, so the resend further down gets through.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  ASSERT_TRUE(Tap("nextButton"));
  // rfind with position 0 matches only at the start of the string, so this is a prefix test; the
  // error's own text follows and is left open.
  ASSERT_TRUE(Until([] { return LastToast().rfind("上报关卡失败！错误原因:", 0) == 0; })) << LastToast();
  // Gives a win dialog or a late counter change time to appear, so the checks that follow do not
  // pass merely by looking too early.
  driver.Advance(1);
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing());
  EXPECT_EQ(Now().gainGems, before.gainGems);
  EXPECT_EQ(Now().plays, before.plays);
  const auto* gemsEvent = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gemsEvent) << "the event goes out before the commit";
  ASSERT_TRUE(gemsEvent->value);
  // Copied out now, because the resend must be compared with the gems of the first attempt and not
  // with whatever a later event might hold.
  const int drawn = *gemsEvent->value;
  ASSERT_TRUE(ShowDialogManager::Instance->IsShowing());
  EXPECT_EQ(ShowDialogManager::Instance->confirmText->text(), "重新上报");

  ASSERT_TRUE(driver.Tap(ShowDialogManager::Instance->confirmButton->gameObject()));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  EXPECT_EQ(WinGems(), drawn) << "the resend carries the gems first drawn";
  EXPECT_EQ(Now().gainGems, before.gainGems + drawn);
  auto stored = ServiceGame(GameCodeEnum::kcxy);
  ASSERT_TRUE(stored);
  // The refused attempt left no trace in the service: one play, with the gems of the single
  // accepted commit.
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalGems, drawn);
}

TEST_F(ChoiceAnswerSceneTest, TwoRecordsWithOneTextCountAsTwoWords) {
  // "can" the verb and "can" the noun: each is a word of its own on the counter.
  auto& elements = SceneData::LevelData->elements;
  // The fixture's level must hold at least three words before it is cut down, otherwise resize
  // would add empty elements. The edits come before Open because the scene builds its word list
  // from them on loading.
  ASSERT_GE(elements.size(), 3u);
  elements.resize(3);
  elements[1]->elementEn = elements[0]->elementEn;
  elements[1]->meaningZh = elements[0]->meaningZh + "（另一义）";
  Open(true, true);
  EXPECT_EQ(Progress(), "0/3");
  // The first question missed, then every question answered right: the counter moves
  // when the last entry of a record is answered, never for its namesake. The meanings
  // tell the records apart here.
  int wrong = 0;
  while (wrong == Panel()->rightIndex || !driver.Find("answerButton", wrong + 1)) ++wrong;
  // The search stops at the lowest option that is shown and is not the right one: with the right
  // answer at 0 it moves on to 1. Records sharing a text are not offered together, so fewer than
  // four buttons may be visible.
  ASSERT_LT(wrong, 4);
  ASSERT_TRUE(TapOption(wrong));
  EXPECT_EQ(Progress(), "0/3");
  ASSERT_TRUE(Tap("nextButton"));
  int answered = 0;
  auto& queue = Manager()->needShowChoiceAnswerWordDataList;
  while (!queue.empty() && answered < 10) {
    const std::string meaning = Panel()->targetWordData->meaning;
    // Counted before the tap, so the entry being answered is included: 1 means it is the last of
    // its record and the counter must move, 2 means a copy is still to come.
    const auto entries = std::count_if(queue.entries().begin(), queue.entries().end(),
                                       [&](const auto& e) { return e.word->meaning == meaning; });
    const int before = ProgressNum();
    ASSERT_TRUE(TapOption(Panel()->rightIndex));
    ++answered;
    EXPECT_EQ(ProgressNum(), before + (entries == 1 ? 1 : 0)) << answered;
    if (!queue.empty()) {
      ASSERT_TRUE(Tap("nextButton"));
    }
  }
  // Three entries minus the missed one plus its two copies leave four questions to answer.
  EXPECT_EQ(answered, 4) << "two words once, the missed one twice";
  EXPECT_EQ(Progress(), "3/3");
}

TEST_F(ChoiceAnswerSceneTest, OneWordLevelOffersOneOptionAndEmptyLevelAsksNothing) {
  auto& elements = SceneData::LevelData->elements;
  elements.resize(1);
  Open(true, true);
  EXPECT_TRUE(driver.Find("answerButton", 1));
  EXPECT_FALSE(driver.Find("answerButton", 2)) << "buttons without an option are hidden";
  EXPECT_EQ(Panel()->rightIndex, 0);
  ASSERT_TRUE(TapOption(0));
  EXPECT_EQ(Progress(), "1/1");
  ASSERT_TRUE(Tap("nextButton"));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();

  // elements still refers to the level's own list, so clearing it empties the level for the next
  // load.
  elements.clear();
  // Read after the win above, so the gems just earned are already in the baseline.
  const int gainBefore = SceneData::CurrentLevelModel->gainGems;
  LoadScene("ChoiceAnswerScene");
  EXPECT_EQ(LastToast(), ScenesScripts::Public::GameFlowUtils::NoWordsToast);
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
  // Waits on in the menu so that a report sent late would still show up in the counter.
  driver.Advance(1);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore) << "nothing is reported for an empty level";
}

}  // namespace
