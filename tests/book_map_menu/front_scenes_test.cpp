// The textbook choice, the level map and the game menu through the headless driver,
// against the real content service: taps go through the input path as a child's would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/choice_book/choice_book_scene.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/main_choice_level/lock_animation_script.h"
#include "scenes/main_choice_level/main_choice_level_scene.h"
#include "scenes/select_game/game_item_script.h"
#include "scenes/select_game/select_game_scene.h"
#include "scenes/select_game/start_menu_manager.h"
#include "games/snake/word_snake_scene.h"
#include "service/calls/commit_service.h"
#include "service/calls/login_service.h"
#include "service/net/url_config.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/client/client_test_support.h"
#include "tests/client/screenshot_folder.h"
#include "tests/support/content_service_process.h"
#include "tests/support/sign_in.h"

namespace {

using ItemScripts::MainChoiceLevel::LevelPanelScript;
using ItemScripts::SelectGame::GameItemScript;
using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ToastManager;
using ScenesScripts::PublicServer::LoginService;
using ToolsProject::SceneData;

constexpr const char* kPhone = "13800138000";
constexpr const char* kBookName = "冀教版三年级起点三年级上";  // first book of the sample catalogue

// An empty component, there because SignIn and SetCommit take one as an argument.
struct Host : engine::Component {};

// A bare canvas is enough for scenes the tests arrive at without looking at their contents.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// Fixture that starts each test signed in on an empty LoginScene. Tap and TapObject send a tap and
// then wait in Settle, so the next check sees the screen after replies and scene loads. Card and
// Tile look objects up afresh on each call, which matters because a scene change can destroy what
// an earlier lookup returned.
class FrontScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and keeps the test body from running; TearDown still runs.
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    // SceneData is static and outlives a test, so it is cleared here as well as in TearDown.
    SceneData::Reset();
    Config::UrlConfig::BaseUrl = service.url();
    ScenesScripts::ChoiceBookScene::RegisterChoiceBookScene();
    ScenesScripts::MainChoiceLevelScene::RegisterMainChoiceLevelScene();
    ScenesScripts::SelectGameScene::RegisterSelectGameScene();
    ScenesScripts::WordSnakeScene::RegisterWordSnakeScene();
    for (const char* scene : {"LoginScene", "SettingScene", "WordScanScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    ScenesScripts::Public::EnsurePersistentObjects();
    engine::SceneManager::LoadScene("LoginScene");
    // Scene loads are deferred, so a step lets this one run before SignIn adds its Host object to
    // the scene.
    driver.Step();
    SignIn();
  }
  void TearDown() override { SceneData::Reset(); }

  void SignIn() {
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    const std::string token = test_support::SignIn(driver, host, kPhone);
    // A failed assertion leaves just this helper, but as it is fatal and happens within SetUp,
    // gtest does not run the test body either.
    ASSERT_FALSE(token.empty()) << LastToast();
    data.SetToken(token);
  }

  // Running out of time gives false, not a failure, so callers wrap it in ASSERT_TRUE.
  bool Until(const std::function<bool()>& done, double seconds = 10) { return driver.RunUntil(done, seconds); }
  // Lets replies arrive and their endings (a scene load included) run.
  void Settle() {
    // Both have to be idle at the same moment: a reply may start a scene load, and a freshly
    // loaded scene may send requests.
    ASSERT_TRUE(Until([] { return !engine::WebRequests::IsBusy() && !engine::SceneManager::IsLoadPending(); }));
    driver.Advance(0.1);
  }
  std::string Scene() const { return engine::SceneManager::GetActiveSceneName(); }
  std::string LastToast() const {
    // Gives an empty text while no toast exists, so it can be used in failure messages at any
    // point.
    return ToastManager::Instance && ToastManager::Instance->toastText ? ToastManager::Instance->toastText->text() : "";
  }
  // Overwrites the last message, so that a later LastToast check cannot pass on an old one.
  void ClearToast() { ToastManager::Instance->ShowToast("-"); }
  // `k` counts from 1 among objects of the same name. An object that does not exist counts as not
  // visible, so a false result covers both cases.
  bool Visible(const char* name, int k = 1) const {
    engine::GameObject* obj = driver.FindByName(name, k);
    return obj && engine::testing::HeadlessDriver::IsVisible(obj);
  }
  // Asks for the first, second and further matches until one is missing: with two buttons the
  // third lookup fails and the result is 2.
  int CountOf(const char* name) const {
    int n = 0;
    while (driver.FindByName(name, n + 1)) ++n;
    return n;
  }
  void Tap(const char* name, int k = 1) {
    engine::GameObject* obj = driver.FindByName(name, k);
    ASSERT_NE(obj, nullptr) << name << "#" << k;
    ASSERT_TRUE(driver.Tap(obj)) << name << "#" << k;
    Settle();
  }
  void Screenshot(const char* file) {
    driver.Advance(2.6);  // the last toast has faded out
    EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / file).string())) << file;
  }
  // For objects already in hand, such as a given card's lock, where a name would match one per
  // card.
  void TapObject(engine::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(driver.Tap(obj));
    Settle();
  }
  // Null without a strip or past its end; a negative index is not expected. Tests that use a card
  // first make sure the strip is ready.
  LevelPanelScript* Card(int index) const {
    auto* strip = ChoiceLevelController::Instance;
    return strip && index < static_cast<int>(strip->levelPanelScriptList.size())
               ? strip->levelPanelScriptList[index].get()
               : nullptr;
  }
  int CardCount() const {
    return ChoiceLevelController::Instance ? static_cast<int>(ChoiceLevelController::Instance->levelPanelScriptList.size())
                                           : 0;
  }
  // The strip may still be building after the map scene has become active, so waiting for the
  // scene name alone would find too few cards.
  bool StripReady() const { return ChoiceLevelController::Instance && !ChoiceLevelController::Instance->IsBuilding(); }
  GameItemScript* Tile(const char* field) const {
    engine::GameObject* obj = driver.FindByName(field);
    return obj ? obj->GetComponent<GameItemScript>() : nullptr;
  }

  // From start-up without a textbook: the first book of the first edition of primary school.
  void ChooseFirstBook() {
    // Marks the visit as coming from start-up, in which case the scene shows no back button.
    SceneData::IsShowBack = false;
    engine::SceneManager::LoadScene("ChoiceBookScene");
    // The stage buttons come from the catalogue reply, so they appear some time after the scene
    // has loaded.
    ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
    Tap("EducatedLevelButton", 1);
    Tap("BookVersionButton", 1);
    Tap("BookButton", 1);
    Tap("confirmButton");
    ASSERT_TRUE(Until([&] { return Scene() == "MainChoiceLevelScene" && StripReady(); })) << LastToast();
    Settle();
  }

  // Members are destroyed in reverse order: the service first, then the driver, and the data
  // folder last, so it outlasts both.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  test_support::ContentServiceProcess service;
};

TEST_F(FrontScenesTest, ChoosingABookNarrowsRowByRowAndOpensItsMap) {
  SceneData::IsShowBack = false;
  engine::SceneManager::LoadScene("ChoiceBookScene");
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
  EXPECT_FALSE(Visible("backButton")) << "entered from start-up: no way back";
  EXPECT_FALSE(Visible("confirmButton"));
  EXPECT_EQ(CountOf("EducatedLevelButton"), 2);
  EXPECT_EQ(CountOf("BookVersionButton"), 0) << "no stage is chosen at first";

  Tap("EducatedLevelButton", 1);
  EXPECT_EQ(CountOf("BookVersionButton"), 2);
  Tap("BookVersionButton", 1);
  EXPECT_EQ(CountOf("BookButton"), 2);
  EXPECT_FALSE(Visible("confirmButton"));
  Tap("BookButton", 1);
  EXPECT_TRUE(Visible("confirmButton"));
  EXPECT_TRUE(Visible("selectedImage", 3)) << "stage, edition and book each show their mark";
  Screenshot("choice_book.png");

  // Another stage empties the rows below it and hides the confirm button again.
  Tap("EducatedLevelButton", 2);
  EXPECT_FALSE(Visible("confirmButton"));
  EXPECT_EQ(CountOf("BookButton"), 0);
  // The new stage brings two editions of its own, while the books wait until one of them is
  // picked.
  EXPECT_EQ(CountOf("BookVersionButton"), 2);
  Tap("EducatedLevelButton", 1);
  Tap("BookVersionButton", 1);
  Tap("BookButton", 1);
  Tap("confirmButton");
  ASSERT_TRUE(Until([&] { return Scene() == "MainChoiceLevelScene" && StripReady(); })) << LastToast();
  Settle();

  EXPECT_EQ(driver.FindByPath("titleBg/titleText")->GetComponent<engine::Text>()->text(), kBookName);
  ASSERT_EQ(CardCount(), 6);
  EXPECT_FALSE(Card(0)->isLock);
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(Card(i)->isLock) << "card " << i;
  // Opening a level takes 30 gems in the one before it, and nothing has been played yet.
  EXPECT_FALSE(Card(1)->isCanUnLockText->activeSelf()) << "level 1 has no gems yet";
  const int words = SceneData::CurrentResponseData->wordWaitForLearn;
  // Without this, a count of 0 could match the caption below although no words had been loaded for
  // the book.
  EXPECT_GT(words, 0);
  EXPECT_EQ(driver.FindByName("allNumText")->GetComponent<engine::Text>()->text(),
            "<size=32>本书共有单词：</size><size=42>" + std::to_string(words) + "个</size>");
  EXPECT_EQ(driver.FindByName("learnNumText")->GetComponent<engine::Text>()->text(),
            "<size=32>已经学习：</size><size=42>0个</size>");
}

TEST_F(FrontScenesTest, TheMapsChangeBookButtonOffersAWayBack) {
  ChooseFirstBook();
  Tap("selectBookButton");
  ASSERT_EQ(Scene(), "ChoiceBookScene");
  EXPECT_EQ(SceneData::FromScene, "ChoiceBookScene");
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
  EXPECT_TRUE(Visible("backButton"));
  // The strip outlives the map scene, so Instance is still valid here and just its panel is
  // switched off.
  EXPECT_FALSE(ChoiceLevelController::Instance->levelPanelObject->activeSelf()) << "the strip hides off the map";

  Tap("backButton");
  ASSERT_EQ(Scene(), "MainChoiceLevelScene");
  EXPECT_TRUE(ChoiceLevelController::Instance->levelPanelObject->activeSelf());
  EXPECT_EQ(CardCount(), 6) << "the strip is kept, not rebuilt";
  // The flag stays false because no other book was chosen; that is why going back keeps the six
  // cards.
  EXPECT_FALSE(SceneData::IsReloadLevelData);
}

TEST_F(FrontScenesTest, ALockedLevelSaysWhatItWaitsFor) {
  ChooseFirstBook();
  ClearToast();
  // Card 2 follows a card that is itself locked, so the order of levels is the first obstacle.
  // Card 1 follows an open card and lacks just the gems, which gives the other message.
  TapObject(Card(2)->lockImageBgButton->gameObject());
  EXPECT_EQ(LastToast(), "请先解锁前置关卡！");
  TapObject(Card(1)->lockImageBgButton->gameObject());
  EXPECT_EQ(LastToast(), "前一关卡达到30宝石解锁该关卡！");
  EXPECT_TRUE(Card(1)->isLock);
  // A tap on a locked card reaches the lock, never the card.
  TapObject(Card(1)->levelButton->gameObject());
  EXPECT_EQ(Scene(), "MainChoiceLevelScene");
}

TEST_F(FrontScenesTest, OpeningALevelShowsEveryGameAndPlayingOneUnlocksTheNext) {
  ChooseFirstBook();
  // A slow reply keeps the loading overlay up over the map long enough for its picture.
  driver.Advance(2.6);
  ASSERT_TRUE(service.Fault(R"({"path": "/app/level/loadLevelData", "delayMs": 500})"));
  // Taps through the driver directly, because TapObject would wait for the reply and the loading
  // panel would be gone before the check.
  ASSERT_TRUE(driver.Tap(Card(0)->levelButton->gameObject()));
  driver.Step();
  EXPECT_TRUE(Visible("loadingPanel"));
  // Saved without the Screenshot helper, whose 2.6 seconds of waiting would run past the 500 ms
  // delay.
  EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / "loading.png").string()));
  Settle();
  ASSERT_EQ(Scene(), "SelectGameScene") << LastToast();
  ASSERT_NE(SceneData::LevelData, nullptr);
  EXPECT_FALSE(SceneData::LevelData->elements.empty());
  const char* tiles[] = {"wordScanGameItemScript",    "wordMeaningGameItemScript", "choiceMeaningGameItemScript",
                         "wordSpellGameItemScript",   "wordQuimbleGameItemScript", "wordClisionGameItemScript",
                         "wordFishingGameItemScript", "wordSnakeGameItemScript"};
  for (const char* tile : tiles) EXPECT_TRUE(Visible(tile)) << tile;
  EXPECT_EQ(driver.FindByName("levelText")->GetComponent<engine::Text>()->text(), "第一关");

  // What a game does when it ends: the service takes the result, then the local records.
  bool committed = false;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  // SetCommit is passed neither game nor level; the result is booked on those held in SceneData,
  // so the game has to be set first.
  SceneData::GameId = Tile("wordScanGameItemScript")->gameId;
  // The callback writes to a local variable, so the wait for it has to happen in this same scope.
  ScenesScripts::PublicServer::CommitService::SetCommit(host, 30, 1, false, [&](auto) { committed = true; });
  ASSERT_TRUE(Until([&] { return committed; })) << LastToast();
  // The service keeps its own record; this updates the local one, which the map's cards are drawn
  // from on the way back.
  SceneData::AddGems(30, true);

  Tap("backButton");
  ASSERT_EQ(Scene(), "MainChoiceLevelScene");
  EXPECT_EQ(Card(0)->diamondText->text(), "30") << "the played card is redrawn";
  // The 30 gems just added meet the threshold of 30 exactly.
  EXPECT_TRUE(Card(1)->isCanUnLockText->activeSelf()) << "the next lock can be opened now";
  EXPECT_TRUE(Card(1)->lockAnimationScript->isSwinging);
  Screenshot("main_choice_level.png");

  ClearToast();
  TapObject(Card(1)->lockImageBgButton->gameObject());
  EXPECT_EQ(LastToast(), "恭喜你，解锁成功！");
  // The success message comes with the reply, but the card stays locked until the fade ends.
  // Settle adds about 0.1 seconds after the reply, too little for the fade; the 1.2 seconds below
  // complete it.
  EXPECT_TRUE(Card(1)->isLock) << "the lock fades out first";
  driver.Advance(1.2);
  EXPECT_FALSE(Card(1)->isLock);
  EXPECT_FALSE(Card(1)->lockImageBgButton->gameObject()->activeSelf());
  EXPECT_EQ(Card(1)->levelModel->status, 1);

  // The menu shows the service's counters for the level just played.
  TapObject(Card(0)->levelButton->gameObject());
  ASSERT_EQ(Scene(), "SelectGameScene");
  GameItemScript* scan = Tile("wordScanGameItemScript");
  // One commit was made for this game, a win worth 30 gems: one play, one win, 30 gems. The snake
  // game's counter stays at 0, so results are kept per game.
  EXPECT_EQ(scan->allNumText->text(), "1");
  EXPECT_EQ(scan->winNumText->text(), "1");
  EXPECT_EQ(scan->diamondText->text(), "30");
  EXPECT_EQ(Tile("wordSnakeGameItemScript")->allNumText->text(), "0");
  EXPECT_EQ(driver.FindByName("diamondText")->GetComponent<engine::Text>()->text(), "30");
  Screenshot("select_game.png");

  Tap("wordSnakeGameItemScript");
  EXPECT_EQ(Scene(), "WordSnakeScene");
  Tap("startGameButton");  // the instructions of a first visit
  Tap("backButton");
  Tap("confirmButton");
  ASSERT_EQ(Scene(), "SelectGameScene");
  // The menu was built anew on return, so the earlier `scan` pointer is stale and the tile has to
  // be looked up again.
  scan = Tile("wordScanGameItemScript");
  const std::string scanGameId = scan->gameId;  // the tile goes with the menu
  Tap("wordScanGameItemScript");
  EXPECT_EQ(Scene(), "WordScanScene");
  EXPECT_EQ(SceneData::GameId, scanGameId);
}

TEST_F(FrontScenesTest, LeavingTheMapWhileALockFadesKeepsTheLevelOpen) {
  ChooseFirstBook();
  // No level was opened by a tap in this test, so the level the commit belongs to is set by hand.
  SceneData::CurrentLevelModel = Card(0)->levelModel;
  bool committed = false;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  ScenesScripts::PublicServer::CommitService::SetCommit(host, 30, 1, false, [&](auto) { committed = true; });
  ASSERT_TRUE(Until([&] { return committed; })) << LastToast();
  SceneData::AddGems(30, true);
  // A round trip through another scene makes the map redraw its cards with the new gems.
  // SettingScene is an empty canvas here with no way back, hence the direct LoadScene.
  Tap("settingButton");
  engine::SceneManager::LoadScene("MainChoiceLevelScene");
  Settle();
  ASSERT_TRUE(Card(1)->lockAnimationScript->isSwinging);

  ClearToast();
  TapObject(Card(1)->lockImageBgButton->gameObject());
  ASSERT_EQ(LastToast(), "恭喜你，解锁成功！");
  // Tapping the lock waited about 0.1 seconds after the reply, so the fade is still under way when
  // the map is left.
  Tap("settingButton");  // before the lock has faded
  ASSERT_EQ(Scene(), "SettingScene");
  engine::SceneManager::LoadScene("MainChoiceLevelScene");
  Settle();
  EXPECT_FALSE(Card(1)->isLock) << "the service has opened the level";
  EXPECT_EQ(Card(1)->levelModel->status, 1);
  EXPECT_FALSE(Card(1)->lockImageBgButton->gameObject()->activeSelf());
  // The interrupted fade must not leave its partial transparency behind, or the lock picture would
  // look faint when shown again.
  EXPECT_FLOAT_EQ(Card(1)->lockImageBgButton->GetComponent<engine::CanvasGroup>()->alpha(), 1.f);
}

TEST_F(FrontScenesTest, ALevelWithoutWordsStaysOnTheMap) {
  ChooseFirstBook();
  // The reply reports success with code 200 but carries no data, so this is the empty level and
  // not a failed request.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/loadLevelData","code":200})"));
  TapObject(Card(0)->levelButton->gameObject());
  EXPECT_EQ(LastToast(), "该关卡没有数据！");
  EXPECT_EQ(Scene(), "MainChoiceLevelScene");
}

TEST_F(FrontScenesTest, AFailedSwitchOffersARetry) {
  SceneData::IsShowBack = false;
  engine::SceneManager::LoadScene("ChoiceBookScene");
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
  Tap("EducatedLevelButton", 1);
  Tap("BookVersionButton", 2);
  Tap("BookButton", 2);
  // The fault applies to one request: the retry below succeeds without anything being lifted. The
  // same holds for the other faults in these tests.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/book/changeBook","httpStatus":500})"));
  Tap("confirmButton");
  EXPECT_EQ(Scene(), "ChoiceBookScene");
  ASSERT_NE(ShowDialogManager::Instance, nullptr);
  EXPECT_TRUE(ShowDialogManager::Instance->IsShowing());
  EXPECT_NE(driver.FindByText("网络加载失败,请重试！"), nullptr);

  engine::GameObject* retry = driver.FindByText("重新加载");
  ASSERT_NE(retry, nullptr);
  TapObject(retry);
  ASSERT_TRUE(Until([&] { return Scene() == "MainChoiceLevelScene" && StripReady(); })) << LastToast();
  // The retry has to repeat the same choice, the second book of the second edition, without the
  // user picking it again.
  EXPECT_EQ(SceneData::CurrentResponseData->currentBook->bookName, "人教版PEP三年级下");
}

TEST_F(FrontScenesTest, AFailedCatalogueOnAFirstVisitOffersARetry) {
  // Two ways to end up without a catalogue: a server error, and a successful reply whose list is
  // empty. Both must lead to the same retry dialog, as an empty list would leave nothing to tap.
  for (const char* fault : {R"({"path":"/app/book/getBooks","httpStatus":500})",
                            R"({"path":"/app/book/getBooks","code":200,"data":{"sections":[]}})"}) {
    // Adds the fault's text to failure messages, which tells the two rounds apart.
    SCOPED_TRACE(fault);
    ASSERT_TRUE(service.Fault(fault));
    SceneData::IsShowBack = false;
    engine::SceneManager::LoadScene("ChoiceBookScene");
    ASSERT_TRUE(Until([&] { return ShowDialogManager::Instance && ShowDialogManager::Instance->IsShowing(); }));
    EXPECT_EQ(CountOf("EducatedLevelButton"), 0);
    EXPECT_NE(driver.FindByText("网络加载失败,请重试！"), nullptr);
    engine::GameObject* retry = driver.FindByText("重新加载");
    ASSERT_NE(retry, nullptr);
    TapObject(retry);
    ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
    EXPECT_EQ(CountOf("EducatedLevelButton"), 2);
  }
}

TEST_F(FrontScenesTest, AnExpiredSignInWhileSwitchingEndsOnLogin) {
  SceneData::IsShowBack = false;
  engine::SceneManager::LoadScene("ChoiceBookScene");
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
  Tap("EducatedLevelButton", 1);
  Tap("BookVersionButton", 1);
  Tap("BookButton", 1);
  // An expired token is reported by the code in the reply body. Unlike the server error above, it
  // leads to the login scene and not to a retry, since repeating the request with the same token
  // could not help.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/book/changeBook","code":401})"));
  Tap("confirmButton");
  EXPECT_EQ(Scene(), "LoginScene");
  EXPECT_EQ(LastToast(), "token已经过期");
}

TEST_F(FrontScenesTest, ChangingTheBookFromTheMapRebuildsTheStrip) {
  ChooseFirstBook();
  ASSERT_EQ(CardCount(), 6);
  Tap("selectBookButton");
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }));
  Tap("EducatedLevelButton", 1);
  Tap("BookVersionButton", 2);
  Tap("BookButton", 2);
  Tap("confirmButton");
  ASSERT_TRUE(Until([&] { return Scene() == "MainChoiceLevelScene" && StripReady(); })) << LastToast();
  Settle();
  // The first book had six levels and this one has three, so a count of 3 shows that no old cards
  // were left over.
  EXPECT_EQ(CardCount(), 3) << "the kept strip is rebuilt from the new level list";
  EXPECT_FALSE(SceneData::IsReloadLevelData);
  EXPECT_EQ(driver.FindByPath("titleBg/titleText")->GetComponent<engine::Text>()->text(), "人教版PEP三年级下");
  // The card must refer to the new list's own model, not to one kept from the previous book.
  EXPECT_EQ(Card(0)->levelModel, SceneData::LevelListResponseData->levels.front());
}

}  // namespace
