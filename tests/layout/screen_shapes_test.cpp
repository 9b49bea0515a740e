// Every screen of the app at the phone and tablet shapes it meets: each state below is
// entered afresh at every shape and the laid-out tree must pass the layout check (no
// overlapping texts, none cut by its box or the screen, nothing in the notch's insets).
// Pictures go to the build tree under screenshots/<shape>/ (with
// WORDTRAIL_UPDATE_SCREENSHOTS=1, those of 1920x1080 and 2048x1536 to docs/screenshots/<shape>/).
//
// A game joins with one line in kScreens:
//   {"word_spell", Game(GameCodeEnum::pxfb, "WordSpellScene")},
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/scene_list.h"
#include "shell/config/project_config.h"
#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/testing/layout_check.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/card/rules/card_turn_engine.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "games/card/scene/human_player_hand_card_controller.h"
#include "games/card/scene/play_card_item_script.h"
#include "games/card/scene/play_card_manager.h"
#include "games/fishing/word_fishing_data_manager.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_player_hand_data.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/table/table_result_dialog_controller.h"
#include "tests/client/screenshot_folder.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"
#include "words/question_type.h"

namespace {

using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// Runs a table of app states against a table of screen shapes and turns layout problems into test
// failures. A row of kScreens holds a name and a function that drives the fixture until the state
// is on screen; the small builders Game, And and OpenScene compose such functions. ProblemsByShape
// resizes the driver, sets the insets, enters the state, checks the tree, may save a picture and
// clears up before the next shape. SetUp runs once per state and not once per shape, so changes to
// SceneData and preferences can last from one shape to the next. A closing test feeds the same
// loop a header that is known not to fit.
struct Shape {
  const char* name;
  int width, height;
  engine::ScreenInsets insets;
  bool documented;  // its pictures also go to docs/screenshots/<shape>/ when refreshing them
};

// The name is also the picture folder and the key in the map from ProblemsByShape, so it has to be
// unique. The header test looks up several of these names as plain text, so renaming a shape means
// changing that test too.
const Shape kShapes[] = {
    {"2532x1170", 2532, 1170, {}, false},  // the reference phone
    {"1266x585", 1266, 585, {}, false},
    {"1920x1080", 1920, 1080, {}, true},  // 16:9
    {"2048x1536", 2048, 1536, {}, true},  // 4:3 tablet
    {"1600x720", 1600, 720, {}, false},   // 20:9
    {"1024x768", 1024, 768, {}, false},   // a small 4:3 tablet: glyphs rounded at a low scale
    {"2532x1170_notch", 2532, 1170, {141, 0, 141, 63}, false},  // notch and home bar, turned left
};

// Declared ahead to break a circle: the fixture takes ScreenState as its parameter type,
// ScreenState holds an Enter, and Enter takes the fixture.
class ScreenShapesTest;
using Enter = std::function<void(ScreenShapesTest&)>;

// The name becomes part of the GoogleTest test name and the file name of the picture, so it must
// be unique and made of letters, digits and underscores.
struct ScreenState {
  const char* name;
  Enter enter;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenState. Without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const ScreenState& state, std::ostream* os) { *os << state.name; }

// The helpers are public because the Enter functions are free functions and lambdas that reach the
// fixture through a reference. An ASSERT in a helper leaves only that helper; a caller that can't
// go on after a failure has to ask HasFatalFailure itself.
class ScreenShapesTest : public test_support::LevelServiceTest, public ::testing::WithParamInterface<ScreenState> {
 public:
  void SetUp() override {
    LevelServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    wordtrail::RegisterScenes();
    // Games opened by the states then start without their instructions. The instructions_panel
    // state sets one of these keys back to false before it opens its scene.
    for (const char* key : kInstructionKeys) ToolsPrefs::PrefsUtils::SetPreference<bool>(key, true);
  }
  void TearDown() override {
    // The last shape in kShapes is the notched one, so its insets are still set when the loop
    // ends. The platform state is global and would otherwise reach the next test in this process.
    engine::Platform::ResetForTests();
    LevelServiceTest::TearDown();
  }

  void Open(const std::string& scene) {
    LoadScene(scene);
    driver.Advance(1.5);  // pictures, fades and the first toast settle
  }
  // `k` tells apart objects that share a name. The 0.6 s afterwards lets whatever the tap opened
  // come up before the next action looks for it.
  void Tap(const std::string& name, int k = 1) {
    engine::GameObject* obj = driver.Find(name, k);
    ASSERT_TRUE(driver.Tap(obj)) << name << "#" << k;
    driver.Advance(0.6);
  }
  void Type(const std::string& field, const std::string& text) {
    ASSERT_TRUE(driver.TypeText(driver.Find(field), text)) << field;
    driver.Step();
  }
  void Settle() { driver.Advance(0.8); }
  // Polls through the driver up to `limit` seconds; on a timeout the last toast is printed, as it
  // may tell why the app never got there.
  void Until(const std::function<bool()>& done, double limit) { ASSERT_TRUE(driver.RunUntil(done, limit)) << LastToast(); }
  void TapAt(engine::Vec2 point) {
    driver.Tap(point);
    driver.Step();
  }
  // Moves on by a single step, unlike Tap, so two taps can follow each other closely and a
  // short-lived toast is still up when the layout is checked.
  void TapObject(engine::GameObject* obj) {
    ASSERT_TRUE(driver.Tap(obj));
    driver.Step();
  }
  // Public here so that the lambda made by Game, which is not a member, can call it.
  void ChooseGame(GameCodeEnum code) { LevelServiceTest::ChooseGame(code); }
  std::map<std::string, std::string> ProblemsByShape(const std::function<void(ScreenShapesTest&)>& enter,
                                                     const std::string& shot);

  static constexpr const char* kInstructionKeys[] = {
      ToolsPrefs::PrefsKey::WordQuimbleIsShowInstrumentKey, ToolsPrefs::PrefsKey::WordFishingIsShowInstrumentKey,
      ToolsPrefs::PrefsKey::WordSnakeIsShowInstrumentKey,   ToolsPrefs::PrefsKey::WordCollisionIsShowInstrumentKey,
      ToolsPrefs::PrefsKey::WordSpellIsShowInstrumentKey,
      ToolsPrefs::PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey,
      ToolsPrefs::PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey,
      ToolsPrefs::PrefsKey::WordScanIsShowInstrumentKey};
};

// A game scene as the game menu opens it (its instructions already seen).
Enter Game(GameCodeEnum code, std::string scene, bool englishToChinese = true) {
  // Captures by value, because the lambda is stored in kScreens and runs long after the arguments
  // of Game are gone. The direction and the game code are set again on each entry, before the
  // scene loads, so nothing depends on the state entered before.
  return [=](ScreenShapesTest& t) {
    SceneData::IsEnglishToChinese = englishToChinese;
    t.ChooseGame(code);
    t.Open(scene);
  };
}

// `first`, then `then` on top of it.
Enter And(Enter first, std::function<void(ScreenShapesTest&)> then) {
  // `then` runs even when an ASSERT inside `first` has failed, since that ends only the function
  // it stands in. Steps that need the result of `first` check HasFatalFailure before they use it.
  // The closing Settle adds 0.8 s before the layout check.
  return [=](ScreenShapesTest& t) {
    first(t);
    then(t);
    t.Settle();
  };
}

Enter OpenScene(std::string scene) {
  return [=](ScreenShapesTest& t) { t.Open(scene); };
}

// What other textbooks and users bring: a long book name and nickname.
void LongBookAndUserNames() {
  // Without a current book the name is left alone, and the same goes for the user below. Plain
  // assignments give the same result however often the state is entered.
  if (auto& current = SceneData::CurrentResponseData; current && current->currentBook)
    current->currentBook->bookName = "人教版PEP三年级起点六年级下册（2024秋季修订版）";
  if (auto& user = SceneData::UserInfoResponseData) user->nickName = "快乐学习的小星星同学";
}

// A long word with a long meaning and two long example sentences first in the level.
void LongFirstWord() {
  // Needs a level with at least one element. It changes the shared level data in place, so it has
  // to run before the scene that shows the word is opened.
  auto& first = SceneData::LevelData->elements.front();
  first->elementEn = "refrigerator";
  first->pronunciation = "/rɪˈfrɪdʒəreɪtə(r)/";
  first->meaningZhEasy = first->meaningZh = "冰箱；冷藏库；电冰箱（用于储存食物的家用电器）";
  first->sentence1 = "Please put the milk and the eggs back in the refrigerator before you go to school.";
  first->sentence1Zh = "上学之前请把牛奶和鸡蛋放回冰箱里。";
  first->sentence2 = "My grandmother bought a new refrigerator for the kitchen last weekend.";
  first->sentence2Zh = "我奶奶上周末给厨房买了一台新冰箱。";
}

namespace Card = ScenesScripts::WordQuimbleScene;
namespace Fishing = ScenesScripts::WordFishingScene;
using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;

// Null until the scene has created its manager, which is why the polling conditions test the
// result first. Code that runs after kCardTable has succeeded uses it directly.
Card::Rules::CardTurnEngine* CardGame() {
  auto* manager = Card::Manager::PlayCardManager::Instance;
  return manager ? manager->turnEngine() : nullptr;
}

// The card game as the menu opens it, dealt the same hands at every shape, at its first turn.
const Enter kCardTable = [](ScreenShapesTest& t) {
  // Seeded on each entry, because the generator is shared and keeps advancing; seeding it once per
  // test would deal other hands at the second shape.
  Tools::ListUtils::random.seed(7);
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, false);
  Game(GameCodeEnum::dcqmp, "WordQuimbleScene")(t);
  t.Until([] { return CardGame() && CardGame()->turnCount > 0; }, 30);
};

// The user is seat 0. Being the current player is not enough: the turn must be open and the draw
// button visible, or a tap could come too early. The long limit leaves time for the other seats to
// play first.
void UntilCardUsersTurn(ScreenShapesTest& t) {
  t.Until([] {
    auto* hand = Card::Controllers::HumanPlayerHandCardController::Instance;
    return CardGame() && CardGame()->data.currentPlayerIndex == 0 && CardGame()->IsUserTurnOpen() && hand &&
           hand->drawCardButton && hand->drawCardButton->gameObject()->activeInHierarchy();
  }, 120);
}

// Taps the part of the user's card at `position` that the next card leaves uncovered.
void TapHandCard(ScreenShapesTest& t, int position) {
  auto* hand = Card::Controllers::HumanPlayerHandCardController::Instance;
  ASSERT_TRUE(hand && position < static_cast<int>(hand->cardViews.size()));
  const engine::Vec2 centre = engine::testing::HeadlessDriver::ScreenPointOf(hand->cardViews[position]->gameObject());
  // CardSize is in units of a screen 1170 high. At a height of 585 the scale is 0.5, so the tap
  // lands 0.15 card widths left of the centre in reference units; at 1170 it lands 0.3 left.
  const float scale = static_cast<float>(engine::Screen::height) / 1170.f;
  t.TapAt({centre.x - ItemScripts::WordQuimble::PlayCardItemScript::CardSize.x * 0.3f * scale, centre.y});
}

// On the user's next turn: `type` of the centre card's colour (or, `wrong`, a word card
// of another colour and word) joins the hand and is played.
Enter PlayCard(CardType type, bool wrong = false) {
  return [=](ScreenShapesTest& t) {
    UntilCardUsersTurn(t);
    // If the wait timed out, there may be no turn engine to read from, and the lines below would
    // dereference it.
    if (::testing::Test::HasFatalFailure()) return;
    auto& data = CardGame()->data;
    auto card = std::make_shared<ScenesScripts::Public::WordData>();
    const auto colour = data.currentWordData->cardColorType;
    // A red centre card gives blue and any other gives red, so the wrong card never has the colour
    // of the centre card.
    card->cardColorType = wrong ? (colour == CardColorType::RedType ? CardColorType::BlueType : CardColorType::RedType) : colour;
    card->cardtype = type;
    if (wrong) {
      card->word = "zebra";
      card->meaning = "斑马";
    }
    // A reference to the live hand, not a copy. Inserting at the front makes the new card position
    // 0, which is the position tapped below.
    auto& hand = data.GetHumanPlayerHandData().wordDataList;
    hand.insert(hand.begin(), card);
    // The list was changed behind the manager's back, so it is told before TapHandCard looks up
    // the card in cardViews.
    Card::Manager::PlayCardManager::Instance->OnHandsChanged();
    CardGame()->normalCardTypePlay.HumanManualPlayCard();
    // The first tap raises the card and the second one plays it; card_raised stops after a single
    // tap.
    TapHandCard(t, 0);
    TapHandCard(t, 0);
  };
}

Enter CardQuestion(Tools::QuestionType kind) {
  return And(kCardTable, [=](ScreenShapesTest& t) {
    // With only one kind in the list, the question that comes up has to be of that kind. The
    // settings belong to the running engine, so this can only follow kCardTable.
    CardGame()->settings.questionTypes = {kind};
    PlayCard(CardType::QUESTION)(t);
    t.Until([] { return CardGame()->data.currentPlayCardType == Card::Rules::PlayCardType::QuestionType; }, 3);
    t.Settle();
  });
}

// The result dialog over the table, a row per seat.
void ShowTableResult(std::vector<ScenesScripts::Public::TableResultRow> rows) {
  auto* dialog = ScenesScripts::Public::TableResultDialogController::Instance;
  ASSERT_TRUE(dialog);
  dialog->SetRows(rows);
  dialog->ShowGameOverResult();
}

// The fishing table as the menu opens it, at its first dealt turn.
const Enter kFishingTable = [](ScreenShapesTest& t) {
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, false);
  Game(GameCodeEnum::dcdjb, "WordFishingScene")(t);
  // A missing manager counts as not ready, so polling goes on while the scene is still being
  // built. Ready means three cards in the centre and seat index 1 to play.
  t.Until([] {
    auto* table = Fishing::Manager::WordFishingDataManager::Instance;
    return table && table->centerDeckCardList.size() == 3 && table->currentPlayerIndex == 1;
  }, 10);
};

// The pair board just after two cards that do not match were tapped: its toast is up.
const Enter kPairsMismatch = And(Game(GameCodeEnum::dcddp, "WordClisionGameScene"), [](ScreenShapesTest& t) {
  auto* cards = ScenesScripts::WordClisionGameScene::Controllers::WordCardGroupDataController::Instance;
  ASSERT_TRUE(cards);
  const auto tops = cards->board->TopCards();
  // Tries each pair once, with i below j: three cards give (0,1), (0,2) and (1,2). The first pair
  // that does not match is tapped and ends the search. Fewer than two cards in view also end in
  // the failure below.
  for (std::size_t i = 0; i < tops.size(); ++i)
    for (std::size_t j = i + 1; j < tops.size(); ++j)
      if (!cards->board->At(tops[i])->isCanMatch(*cards->board->At(tops[j]))) {
        t.TapObject(cards->CardAt(tops[i])->gameObject());
        t.TapObject(cards->CardAt(tops[j])->gameObject());
        return;
      }
  FAIL() << "every card in view matches every other";
});

ScenesScripts::Public::ShowDialogManager& Dialog() { return *ScenesScripts::Public::ShowDialogManager::Instance; }

const Enter kBrowser = Game(GameCodeEnum::dcll, "WordScanScene");

const ScreenState kScreens[] = {
    {"splash", OpenScene("SplashScene")},
    {"consent_dialog", [](ScreenShapesTest& t) {
       // The platform name is changed only around Open, so it covers the loading of the scene and
       // the 1.5 s after it, and is changed again before the layout check.
       engine::Platform::SetRuntimePlatform("Android");
       t.Open("SplashScene");
       engine::Platform::SetRuntimePlatform("");
     }},
    {"login", OpenScene("LoginScene")},
    {"login_code", And(OpenScene("LoginScene"), [](ScreenShapesTest& t) {
       t.Tap("agreementToggle");
       t.Type("phoneText", test_support::kPhone);
       t.Tap("nextButton");
     })},
    {"choice_book", And(OpenScene("ChoiceBookScene"), [](ScreenShapesTest& t) {
       t.Tap("EducatedLevelButton", 1);
       t.Tap("BookVersionButton", 1);
       t.Tap("BookButton", 1);
     })},
    {"main_choice_level", OpenScene("MainChoiceLevelScene")},
    {"main_choice_level_long_names", [](ScreenShapesTest& t) {
       LongBookAndUserNames();
       auto& levels = SceneData::LevelListResponseData->levels;
       const char* units[] = {"Unit 1 Where did you go on vacation?", "Unit 2 What's the matter with you, Mike?"};
       // Odd and even levels differ, so short and long names stand side by side: level 0 gets the
       // Unit 1 title with the short level name, level 1 the Unit 2 title with the long one. This
       // comes before Open, so that the scene is built from the changed data.
       for (size_t i = 0; i < levels.size(); ++i) {
         levels[i]->unit = units[i % 2];
         levels[i]->levelName = i % 2 ? "第十二关 复习与测试" : "第一关";
         levels[i]->wordCount = 128;
       }
       t.Open("MainChoiceLevelScene");
     }},
    {"loading", And(OpenScene("MainChoiceLevelScene"), [](ScreenShapesTest&) {
       ScenesScripts::Public::LoadingManager::ShowLoading();
     })},
    {"toast", And(OpenScene("MainChoiceLevelScene"), [](ScreenShapesTest&) {
       ScenesScripts::Public::ToastManager::Instance->ShowToast("网络连接失败，请检查网络设置后再试一次，谢谢！");
     })},
    {"select_game", OpenScene("SelectGameScene")},
    {"select_game_long_names", [](ScreenShapesTest& t) {
       LongBookAndUserNames();
       SceneData::CurrentLevelModel->levelName = "第十二关 复习与测试（上册综合练习）";
       t.Open("SelectGameScene");
     }},
    {"setting_basic", OpenScene("SettingScene")},
    {"setting_nickname", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) {
       t.Tap("changeNickNameButton");
       t.Type("nickNameInput", "小星星");
     })},
    {"setting_avatar", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) { t.Tap("changePhotoButton"); })},
    {"setting_contact", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) { t.Tap("contactOursButton"); })},
    {"setting_advice", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) {
       t.Tap("adviceButton");
       t.Type("inputText", "希望多一些动物单词，还想要恐龙的图片！");
     })},
    {"setting_quit_account", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) { t.Tap("quitAccountButton"); })},
    {"setting_game", And(OpenScene("SettingScene"), [](ScreenShapesTest& t) { t.Tap("leftButtons", 2); })},
    {"log_off", And(OpenScene("LogOffScene"), [](ScreenShapesTest& t) { t.Type("vertificationCodeText", "2468"); })},
    {"web_view", [](ScreenShapesTest& t) {
       SceneData::JumpUrl = "http://127.0.0.1:9/pages/about.html";
       SceneData::JumpUrlTitle = "关于我们";
       SceneData::FromScene = "SettingScene";
       t.Open("WebViewScene");
     }},
    {"word_scan_list", kBrowser},
    {"word_scan_hidden_meanings", And(kBrowser, [](ScreenShapesTest& t) { t.Tap("hideMeaningToggleController"); })},
    {"word_scan_detail", And(kBrowser, [](ScreenShapesTest& t) { t.Tap("wordDetailButton", 3); })},
    {"word_scan_long_word", [](ScreenShapesTest& t) {
       LongFirstWord();
       kBrowser(t);
     }},
    {"word_scan_long_word_detail", [](ScreenShapesTest& t) {
       LongFirstWord();
       kBrowser(t);
       t.Tap("wordDetailButton", 1);
     }},
    {"choice_answer_long_meaning", [](ScreenShapesTest& t) {
       LongFirstWord();
       const std::string longer = "；（用于正式场合的）较长的释义";
       // The test on the ending keeps the suffix from piling up when the state is entered again at
       // the next shape. LongFirstWord has just rewritten the first element, so that one gets the
       // suffix anew, while elements that still carry it are skipped.
       for (auto& element : SceneData::LevelData->elements)
         if (!element->meaningZhEasy.ends_with(longer)) element->meaningZhEasy += longer;
       Game(GameCodeEnum::kcxy, "ChoiceAnswerScene", true)(t);
     }},
    {"instructions_panel", [](ScreenShapesTest& t) {
       ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordScanIsShowInstrumentKey, false);
       kBrowser(t);
     }},
    {"choice_answer_english", Game(GameCodeEnum::kcxy, "ChoiceAnswerScene", true)},
    {"choice_answer_chinese", Game(GameCodeEnum::cyts, "ChoiceAnswerScene", false)},
    {"word_pairs", Game(GameCodeEnum::dcddp, "WordClisionGameScene")},
    {"word_pairs_mismatch", kPairsMismatch},
    {"word_spell", Game(GameCodeEnum::pxfb, "WordSpellScene")},
    {"word_snake", Game(GameCodeEnum::dctcs, "WordSnakeScene")},
    {"sentence_ball", OpenScene("SentenceBallScene")},
    {"card_start", kCardTable},
    {"card_raised", And(kCardTable, [](ScreenShapesTest& t) {
       UntilCardUsersTurn(t);
       // Skipped after a timed-out wait, so that the report shows the one real failure and no tap
       // is tried on a hand that is not ready.
       if (!t.HasFatalFailure()) TapHandCard(t, 1);
     })},
    {"card_question_choice", CardQuestion(Tools::QuestionType::EnglishToChineseType)},
    {"card_question_spell", CardQuestion(Tools::QuestionType::EnglishSpellingType)},
    {"card_colour", And(kCardTable, [](ScreenShapesTest& t) {
       PlayCard(CardType::COLOR_CHANGE)(t);
       t.Until([] { return Card::Controllers::ChangeColorDialogController::Instance->IsShowing(); }, 3);
     })},
    {"card_wrong_card", And(kCardTable, [](ScreenShapesTest& t) {
       PlayCard(CardType::NORMAL_WORD, true)(t);
       t.Until([] { return ScenesScripts::Public::ToastManager::Instance->toastPanel->activeInHierarchy(); }, 1);
     })},
    {"card_result", And(kCardTable, [](ScreenShapesTest&) {
       std::vector<ScenesScripts::Public::TableResultRow> rows;
       int rank = 0;
       // Values in braces are evaluated from left to right, so `++rank` takes effect before `5 -
       // rank` is read: the first seat gets 1 and 4, the second 2 and 3.
       for (const auto& seat : CardGame()->data.playerHandDataList)
         rows.push_back({++rank, seat->nickName, seat->isHumanSelf, static_cast<int>(seat->wordDataList.size()), 5 - rank});
       ShowTableResult(rows);
     })},
    {"fishing_start", kFishingTable},
    {"fishing_raised", And(kFishingTable, [](ScreenShapesTest& t) {
       // The hand accepts a card once its play action is set, which may take some turns of the
       // other seats.
       t.Until([] {
         auto* hand = Fishing::Controllers::WordFishingPlayerHandController::Instance;
         return hand && hand->playCardAction;
       }, 60);
       if (!t.HasFatalFailure()) t.TapObject(Fishing::Controllers::WordFishingPlayerHandController::Instance->CardAt(3)->gameObject());
     })},
    {"fishing_result", And(kFishingTable, [](ScreenShapesTest&) {
       // A copy, so the made-up scores do not touch the running table. They fall by 12 per seat:
       // 50, 38, 26 and so on, which gives RankPlayers clear ranks without ties.
       auto seats = Fishing::Manager::WordFishingDataManager::Instance->wordFishingPlayerHandDataList;
       for (std::size_t k = 0; k < seats.size(); ++k) seats[k].score = 50 - 12 * static_cast<int>(k);
       std::vector<ScenesScripts::Public::TableResultRow> rows;
       for (const auto& seat : Fishing::Data::WordFishingPlayerHandData::RankPlayers(seats))
         rows.push_back({seat.rank, seat.nickName, seat.isHumanSelf, seat.score, 4 - seat.rank});
       ShowTableResult(rows);
     })},
    {"win_dialog", And(kBrowser, [](ScreenShapesTest&) { ScenesScripts::Public::ShowWinDialogManager::Instance->ShowDialog(12); })},
    {"fail_dialog", And(kBrowser, [](ScreenShapesTest&) { ScenesScripts::Public::ShowFailDialogManager::Instance->ShowDialog(); })},
    {"sound_dialog", And(kBrowser, [](ScreenShapesTest&) { ScenesScripts::Public::SoundSettingDialogManager::Instance->ShowDialog(); })},
    {"dialog_return_back", And(kBrowser, [](ScreenShapesTest&) { Dialog().ShowReturnBackDialog({}, true); })},
    {"dialog_net_error", And(kBrowser, [](ScreenShapesTest&) { Dialog().ShowNetErrorDialog({}, {}); })},
    {"dialog_log_off_account", And(kBrowser, [](ScreenShapesTest&) { Dialog().ShowLogOffAccountDialog({}, {}); })},
    {"dialog_update_app", And(kBrowser, [](ScreenShapesTest&) { Dialog().ShowUpdateAppVersionMustDialog({}, {}); })},
};

// Enters the state afresh at every shape; the layout check's findings by shape.
std::map<std::string, std::string> ScreenShapesTest::ProblemsByShape(const Enter& enter, const std::string& shot) {
  std::map<std::string, std::string> found;
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    // Size and insets are set before the state is entered, so the scene is laid out for them from
    // the start. The insets are set for plain shapes too, or those of an earlier shape would stay.
    driver.Resize(shape.width, shape.height);
    engine::Platform::SetSafeAreaInsets(shape.insets);
    enter(*this);
    // This function returns a value, so it can't use ASSERT itself, which needs a void function.
    // It stops here and hands back what the earlier shapes have found.
    if (HasFatalFailure()) return found;
    const auto problems = engine::testing::CheckLayout();
    // A shape without problems gets no entry, so callers can read a missing key as a pass.
    if (!problems.empty()) found[shape.name] = engine::testing::Describe(problems);
    // A normal run saves a picture at all shapes. When the documentation is being refreshed only
    // the two documented shapes are saved, so the others don't end up there. An empty `shot` saves
    // nothing.
    if (!shot.empty() && (shape.documented || !client_test::RefreshingDocs())) {
      const auto folder = client_test::ScreenshotFolder() / shape.name;
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(driver.SaveScreenshot((folder / (shot + ".png")).string()));
    }
    // The loading state leaves its overlay up; it must be gone before the next shape is entered.
    ScenesScripts::Public::LoadingManager::HideLoading();
    driver.Advance(3);  // toasts fade before the next shape
  }
  return found;
}

TEST_P(ScreenShapesTest, NothingOverlapsOrIsCutAtAnyShape) {
  // ADD_FAILURE does not stop the test, so one run reports all the shapes at which this state has
  // problems.
  const ScreenState& state = GetParam();
  for (const auto& [shape, problems] : ProblemsByShape(state.enter, state.name))
    ADD_FAILURE() << state.name << " at " << shape << ":\n" << problems;
}

// A header laid out for the reference phone on a canvas that only matches the height:
// right at 2532 x 1170, its ends leave the narrower screens.
void BuildHeightMatchedHeader() {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  // The outer labels are centred 1000 units from the middle, and three glyphs at size 60 reach
  // about 90 further, to 1090. Half the canvas is 1266 units wide at 2532x1170, but only 1040 at
  // 1920x1080 (1920 / 1080 * 1170 / 2) and 780 at 2048x1536, so the text is cut there.
  const std::pair<float, const char*> labels[] = {{-1000, "学员小明"}, {0, "冀教版三年级上"}, {1000, "换课本"}};
  for (const auto& [x, text] : labels) {
    engine::GameObject* o = engine::GameObject::CreateUI(text, canvas);
    o->rectTransform()->SetSizeDelta({500, 120});
    o->rectTransform()->SetAnchoredPosition({x, 480});
    o->AddComponent<engine::Text>()->SetText(text);
    o->GetComponent<engine::Text>()->SetFontSize(60);
    o->GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
}

// A plain TEST_F on a parameterized fixture has no parameter, so nothing it calls may use
// GetParam. That is why ProblemsByShape takes the state and the picture name as arguments.
TEST_F(ScreenShapesTest, AHeaderMadeForOneShapeFailsOnTheOthers) {
  // Open loads scenes by name, so the builder has to be registered before the loop starts.
  engine::SceneRegistry::Register("HeightMatchedHeader", BuildHeightMatchedHeader);
  const auto found = ProblemsByShape([](ScreenShapesTest& t) { t.Open("HeightMatchedHeader"); }, "");
  for (const char* shape : {"1920x1080", "2048x1536"}) {
    // `at` throws on a missing key, so this has to be an ASSERT that ends the test before the next
    // line reads the entry.
    ASSERT_TRUE(found.count(shape)) << shape;
    EXPECT_NE(found.at(shape).find("换课本"), std::string::npos) << found.at(shape);
  }
  // The message after `<<` is evaluated only when the expectation fails, that is when the entry
  // exists, so `at` does not throw for a shape that passed. At 1600x720 half the canvas is 1300
  // units, wider than on the reference phone.
  for (const char* shape : {"2532x1170", "1266x585", "1600x720"}) EXPECT_FALSE(found.count(shape)) << found.at(shape);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

}  // namespace
