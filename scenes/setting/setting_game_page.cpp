// The game page: options of the card game, the fishing game and the snake game.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/panels/my_toggle_controller.h"
#include "scenes/setting/setting_color_utils.h"
#include "scenes/setting/setting_scene_parts.h"
#include "scenes/setting/word_fishing_game_setting_controller.h"
#include "scenes/setting/word_quimble_game_setting_controller.h"
#include "scenes/setting/word_snake_game_setting_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SettingScene::Parts {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Utils::SettingColorUtils;
namespace Ui = Public::UiParts;
using Ui::Pinned;

// The rows add up to 420 + 30 + 382 = 832, the same depth the basic page reaches with 440 + 22 +
// 370. Raising one of these heights pushes the lower cards further down.
constexpr float kCardGameHeight = 420;
constexpr float kRowGap = 30;
constexpr float kLowerRowHeight = 382;  // the two cards below the card game's

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& value, Vec2 position) {
  engine::Text* text = Ui::AddText(Pinned(name, parent, {0, 1}, position, {300, 100}), value, 52,
                                   SettingColorUtils::TextColor, TextAnchor::MiddleLeft, true);
  // A caption wider than its 300 unit box runs on in one line instead of breaking.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  return text;
}

// Anchored to both sides of the page's top, so the card widens with the page while its contents
// keep their distance from the left edge.
void BuildCardGameCard(GameObject* page) {
  GameObject* card = Ui::Anchored("wordQuimbleSetting", page, {0, 1}, {1, 1}, {0, -kCardGameHeight}, {0, 0});
  Ui::AddImage(card, Art("section_card"), true)->SetRaycastTarget(false);
  Ui::AddText(Pinned("sectionTitle", card, {0, 1}, {44, -22}, {900, 86}), "单词糯团牌", 58,
              SettingColorUtils::SectionTitleColor, TextAnchor::MiddleLeft, true);
  // The controller is placed on the card itself and is given its toggles and the panel one by one
  // as they are created.
  auto* options = card->AddComponent<Controllers::WordQuimbleGameSettingController>();
  options->showQuestionMyToggleController =
      CheckToggle(card, "showQuestionMyToggleController", "出现问题卡牌", {70, -130}, 620);
  options->showNextMyToggleController =
      CheckToggle(card, "showNextMyToggleController", "等单词读完再继续", {760, -130}, 760);

  // Shown only while question cards are on.
  GameObject* kinds = Pinned("questionPanel", card, {0, 1}, {40, -250}, {1700, 130});
  // The panel lies between -250 and -380 in the card, which leaves 40 free below it.
  Ui::AddImage(kinds, Art("section_card"), true)->SetRaycastTarget(false);
  Caption(kinds, "questionTypeCaption", "题目类型：", {40, -15});
  // The three kinds are children of the panel, so they disappear with it and their positions count
  // from its corner. They stand in the order of the stored selection: English to Chinese, Chinese
  // to English, spelling. The rows end at 790, 1290 and 1670, each short of the next start (830,
  // 1330) and of the panel's width of 1700.
  options->english2ChineseMyToggleController =
      CheckToggle(kinds, "english2ChineseMyToggleController", "看英文选中文", {330, -15}, 460);
  options->chinese2EnglishMyToggleController =
      CheckToggle(kinds, "chinese2EnglishMyToggleController", "看中文选英文", {830, -15}, 460);
  options->wordSpellMyToggleController = CheckToggle(kinds, "wordSpellMyToggleController", "拼写单词", {1330, -15}, 340);
  options->questionPanel = kinds;
}

// Takes the left half of the lower row. Its top is at -420 - 30 = -450 and its bottom at -450 -
// 382 = -832. The right edge stops 15 before the page's middle, and the snake card starts 15 after
// it, which together gives the same 30 gap as between the rows.
void BuildFishingCard(GameObject* page) {
  GameObject* card = Ui::Anchored("wordFishingSetting", page, {0, 1}, {0.5f, 1},
                                  {0, -kCardGameHeight - kRowGap - kLowerRowHeight},
                                  {-kRowGap / 2, -kCardGameHeight - kRowGap});
  Ui::AddImage(card, Art("section_card"), true)->SetRaycastTarget(false);
  Ui::AddText(Pinned("sectionTitle", card, {0, 1}, {44, -22}, {800, 86}), "单词钓金币", 58,
              SettingColorUtils::SectionTitleColor, TextAnchor::MiddleLeft, true);
  auto* options = card->AddComponent<Controllers::WordFishingGameSettingController>();
  options->showNextMyToggleController =
      CheckToggle(card, "showNextMyToggleController", "等单词读完再继续", {70, -150}, 760);
}

// Mirrors the fishing card on the right half, so the vertical offsets of the two must stay equal
// for their edges to line up.
void BuildSnakeCard(GameObject* page) {
  GameObject* card = Ui::Anchored("wordSnakeSetting", page, {0.5f, 1}, {1, 1},
                                  {kRowGap / 2, -kCardGameHeight - kRowGap - kLowerRowHeight},
                                  {0, -kCardGameHeight - kRowGap});
  Ui::AddImage(card, Art("section_card"), true)->SetRaycastTarget(false);
  Ui::AddText(Pinned("sectionTitle", card, {0, 1}, {44, -22}, {800, 86}), "单词贪吃蛇", 58,
              SettingColorUtils::SectionTitleColor, TextAnchor::MiddleLeft, true);
  Caption(card, "speedCaption", "移动速度：", {70, -150});
  auto* speeds = card->AddComponent<Controllers::WordSnakeGameSettingController>();
  // The caption's 300 wide box ends at 370, where the first pill begins. Each pill is 150 wide and
  // starts 175 after the one before, leaving gaps of 25. The pills are 16 taller than the caption
  // and start 8 higher, so both are centred on the same line.
  speeds->lowSpeedMyToggleController = ChoicePill(card, "lowSpeedMyToggleController", "慢", {370, -142}, {150, 116});
  speeds->mediumSpeedMyToggleController =
      ChoicePill(card, "mediumSpeedMyToggleController", "中", {545, -142}, {150, 116});
  speeds->fastSpeedMyToggleController = ChoicePill(card, "fastSpeedMyToggleController", "快", {720, -142}, {150, 116});
}

}  // namespace

// Uses the same inset of 40 as the basic page, so the two pages cover the same area of the
// content. The returned root holds all three cards, and switching it switches them together.
GameObject* BuildGamePage(GameObject* content) {
  GameObject* page =
      Ui::Anchored("mainGameSettingPage", content, {0, 0}, {1, 1}, {40, 40}, {-40, -40});
  BuildCardGameCard(page);
  BuildFishingCard(page);
  BuildSnakeCard(page);
  return page;
}

}  // namespace ScenesScripts::SettingScene::Parts
