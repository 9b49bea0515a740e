/*
 * Assembles the widgets that four-seat table scenes share and stores them in the controllers that
 * drive them. Each piece takes two steps with the header's templates in between: one function
 * makes the object, the template adds the game's own component type to it, and a second function
 * builds the children and fills the component's fields. Code here therefore sees only the base
 * classes, and fields that a derived class adds are left to the game.
 */
#include "shell/table/table_builders.h"

#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/panels/progress_bar_controller.h"
#include "shell/table/table_seat_utils.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace UiParts;

namespace {

constexpr engine::Color kNameColor = engine::Color::FromBytes(78, 52, 46);
// Shared by the seat's count and by the rank, count and gem numbers of the result rows, so a
// change shows in both places.
constexpr engine::Color kCountColor = engine::Color::FromBytes(230, 81, 0);
constexpr engine::Color kHeaderColor = engine::Color::FromBytes(121, 85, 72);
// Above the table's cards, below the instructions and dialogs.
constexpr int kPauseCanvasOrder = 300;

// The bar stretches with the panel: it starts 180 from the left edge and ends 24 before the right
// one, so the default width of 470 gives 266 units.
ProgressBarController* BuildCountdownBar(GameObject* panel) {
  GameObject* bar = Anchored("progressBar", panel, {0, 0}, {1, 0}, {180, 14}, {-24, 40});
  auto* slider = bar->AddComponent<engine::Slider>();
  // The bar only displays time: input is off so that a touch can't move it, and without a
  // transition the disabled state doesn't alter its look.
  slider->SetInteractable(false);
  slider->transition = engine::Selectable::Transition::None;
  AddImage(Filling("Background", bar), "Images/Table/bar_bg", true)->SetRaycastTarget(false);
  GameObject* fill = Filling("Fill", Filling("Fill Area", bar));
  AddImage(fill, "Images/Table/bar_fill", true)->SetRaycastTarget(false);
  // The slider sizes this rect by its value, which is why the fill has an area of its own as the
  // full length.
  slider->fillRect = fill->rectTransform();
  // TableProgressBarsController finds the bars by this component and numbers them in the order
  // found, so the panels must be created in seat order.
  auto* controller = bar->AddComponent<ProgressBarController>();
  controller->slider = slider;
  return controller;
}

}  // namespace

GameObject* CreateSeatPanelObject(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  Vec2 size) {
  GameObject* panel = Sized(name, parent, anchor, position, size);
  // The background lets taps through, so a seat panel doesn't block what lies under it.
  AddImage(panel, "Images/Table/seat_bg", true)->SetRaycastTarget(false);
  return panel;
}

// Adds children without looking for existing ones, so call it once per panel.
void BuildSeatPanelParts(GameObject* panel, TableSeatPanelScript* script, const TableSeatPanelOptions& options) {
  // The avatar sits on the left; the flights of the seat's cards start and end there.
  GameObject* head = Sized("headPanel", panel, {0, 0.5f}, {92, 0}, {134, 134});
  GameObject* headImage = Sized("headImage", head, {0.5f, 0.5f}, {0, 0}, {112, 112});
  script->headImage = AddImage(headImage, TableSeatPanelScript::DefaultAvatarPath);
  script->headImage->SetRaycastTarget(false);
  // Both frames are loaded up front; SetCurrentPlayer and SetNormalPlayer then only swap sprites.
  script->avatarNormalSprite = engine::Resources::LoadSprite("Images/Table/avatar_normal");
  script->avatarCurrentSprite = engine::Resources::LoadSprite("Images/Table/avatar_current");
  // Added after the picture so that the frame draws over its edge: 134 against 112 leaves 11 units
  // of frame on each side.
  script->avatarBgImage = AddImage(Filling("avatarBgImage", head), "Images/Table/avatar_normal");
  script->avatarBgImage->SetRaycastTarget(false);
  // Nothing is drawn here; the rect only marks the centre of the avatar as a position.
  script->playerHandCardParentRectTransform =
      Sized("playerHandCardParentRectTransform", head, {0.5f, 0.5f}, {0, 0}, {10, 10})->rectTransform();

  // The position is the badge's centre: at 14 with a half width of 28 it runs from -14 to 42, so
  // it overhangs the frame's top left corner by 14.
  GameObject* seatNum = Sized("seatNumPanel", head, {0, 1}, {14, -14}, {56, 56});
  AddImage(seatNum, "Images/Table/seat_num_bg")->SetRaycastTarget(false);
  script->seatNumText = Label(seatNum, "seatNumText", "", 36, engine::Color::white(), TextAnchor::MiddleCenter, true);

  GameObject* name = Anchored("playerNameText", panel, {0, 1}, {1, 1}, {172, -78}, {-18, -12});
  script->playerNameText = AddText(name, kTableDefaultNickName, 40, kNameColor, TextAnchor::MiddleLeft, true);
  script->playerNameText->SetBestFit(true, 28);  // the user's own name may be long

  // The names come from the options so that each game can keep its own, while the script's fields
  // stay the same. The icon ends at 206 + 28 = 234, 8 units before the count text, and both are
  // centred at height 72.
  GameObject* icon = Sized(options.countImageName, panel, {0, 0}, {206, 72}, {56, 56});
  AddImage(icon, options.countIcon)->SetRaycastTarget(false);
  script->countImageRectTransform = icon->rectTransform();
  GameObject* count = Anchored(options.countTextName, panel, {0, 0}, {1, 0}, {242, 44}, {-18, 100});
  script->countText = AddText(count, "0", 54, kCountColor, TextAnchor::MiddleLeft, true);

  BuildCountdownBar(panel);
}

// The x position is a centre, so it adds up the left margin, the back button, a gap of 30 and half
// of this button's width of 210.
GameObject* CreatePauseButtonObject(const GameFrame& frame) {
  return Sized("pauseButton", frame.topPanel, {0, 0.5f}, {50 + kTopButtonSize + 30 + 105, 0}, {210, 120});
}

void BuildTableTopBarParts(const GameFrame& frame, GameObject* pauseObj, TableTopPanelController* top,
                           const TableTopBarOptions& options) {
  top->pauseButton = MakeButton(pauseObj, "Images/Table/pause_button", true);
  GameObject* image = Sized("pauseContinueImage", pauseObj, {0, 0.5f}, {52, 4}, {60, 60});
  top->pauseSprite = engine::Resources::LoadSprite("Images/Table/pause");
  top->continueSprite = engine::Resources::LoadSprite("Images/Table/continue");
  // Starts with the running state's picture, to match RunningCaption below.
  top->pauseContinueImage = AddImage(image, "Images/Table/pause");
  top->pauseContinueImage->SetRaycastTarget(false);
  // The text area starts at 84, just right of the picture, which ends at 52 + 30 = 82.
  engine::Text* caption = AddText(Anchored("pauseButtonText", pauseObj, {0, 0}, {1, 1}, {84, 8}, {-12, 0}),
                                  TableTopPanelController::RunningCaption, 48, engine::Color::white(),
                                  TextAnchor::MiddleCenter, true);
  caption->SetOutlineColor(engine::Color::FromBytes(21, 101, 192));
  caption->SetOutlineWidth(3);
  top->pauseButtonText = caption;
  // These three buttons belong to the frame and are only handed over; the pause button is the one
  // made here.
  top->backButton = frame.backButton;
  top->instrumentButton = frame.instrumentButton;
  top->playSoundButton = frame.soundButton;
  top->pausedCaption = options.pausedCaption;
  top->instructionsText = options.instructionsText;

  // Over the whole table (its cards draw on canvases of their own), below the top bar:
  // it swallows taps while the game is paused.
  GameObject* canvas = DialogLook::CreateCanvas("TablePauseCanvas", kPauseCanvasOrder);
  // The top edge stops at the height of the top bar, so the button that ends the pause stays
  // within reach.
  GameObject* mask = Anchored("pausePanel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, -kTopPanelHeight});
  // Unlike the other pictures here it stays a raycast target, which is what catches the taps.
  AddImage(mask, "Images/Table/pause_mask");
  GameObject* board = Sized("pauseBoard", mask, {0.5f, 0.5f}, {0, 0}, {640, 200});
  AddImage(board, "Images/Table/seat_bg", true)->SetRaycastTarget(false);
  Label(board, "pauseText", "游戏已暂停", 72, kNameColor, TextAnchor::MiddleCenter, true);
  mask->SetActive(false);
  top->pausePanel = mask;
}

// The controller goes on this root, which stays active; only the panel below it is switched on and
// off, so the controller can still run delays and take calls while the dialog is hidden. The order
// is 10 below the common dialogs, which can thus open on top.
GameObject* CreateTableResultDialogRoot() {
  GameObject* canvas = DialogLook::CreateCanvas("TableResultDialog", DialogLook::kDialogCanvasOrder - 10);
  return Filling("gameOverDialogController", canvas);
}

// `addRow` puts the game's row type on an object that already has its place and background. It
// must not return null, as the fields are filled right after the call.
void BuildTableResultDialogParts(GameObject* root, TableResultDialogController* dialog,
                                 const TableResultDialogOptions& options,
                                 const std::function<TableResultRowController*(GameObject*)>& addRow) {
  using namespace DialogLook;
  GameObject* panel = Filling("gameOverResult", root);
  CreateBackdrop("backdrop", panel);
  GameObject* card = CreateCard("gameOverCard", panel, {1360, 1000});
  CreateLabel("gameOverTitleText", card, options.title, 76, {1000, 110}, {0, 400}, kTextColor, true);

  // Column heads, then one row per seat.
  const float columns[4] = {-480, -170, 220, 470};
  // One entry points into `options`, which outlives the loop that reads it. Heads and row cells
  // use the same `columns` offsets; they line up because the card, the row area and the rows share
  // one centre line.
  const char* heads[4] = {"名次", "玩家", options.countColumnTitle.c_str(), "宝石"};
  for (int k = 0; k < 4; ++k)
    CreateLabel("resultHeadText", card, heads[k], 46, {320, 70}, {columns[k], 300}, kHeaderColor, true);

  // The height of 520 holds four rows at a pitch of 130. Their centres lie at -65, -195, -325 and
  // -455 from the top, and a row height of 116 leaves gaps of 14.
  GameObject* rows = Sized("gameResultPanel", card, {0.5f, 0.5f}, {0, -20}, {1220, 520});
  for (int k = 0; k < kTableSeatCount; ++k) {
    // Creation order matters: SetRows gives the k-th row found under this parent the k-th result.
    GameObject* row = Sized("resultItem", rows, {0.5f, 1}, {0, -65 - k * 130.f}, {1220, 116});
    engine::Image* background = AddImage(row, "Images/Table/result_row", true);
    background->SetRaycastTarget(false);
    TableResultRowController* item = addRow(row);
    item->rowImage = background;
    item->normalRowSprite = engine::Resources::LoadSprite("Images/Table/result_row");
    item->selfRowSprite = engine::Resources::LoadSprite("Images/Table/result_row_self");
    item->rankText = CreateLabel("rankText", row, "", 56, {200, 100}, {columns[0], 0}, kCountColor, true);
    item->nickNameText = CreateLabel("nickNameText", row, "", 48, {420, 100}, {columns[1], 0}, kNameColor, true);
    item->countText =
        CreateLabel(options.countTextName, row, "", 54, {220, 100}, {columns[2], 0}, kCountColor, true);
    // Picture and number sit on either side of the column's centre: 410 and 510 around 470.
    CreatePicture("rewardCoinImage", row, "gem", {70, 70}, {columns[3] - 60, 0});
    item->rewardCoinText = CreateLabel("rewardCoinText", row, "", 54, {160, 100}, {columns[3] + 40, 0},
                                       kCountColor, true);
  }

  dialog->gameOverResult = panel;
  dialog->gameResultPanel = rows;
  // Only the looks are made here; the controller's Awake attaches the click actions.
  dialog->reStartButton =
      CreateCaptionButton("reStartButton", card, ButtonColour::Orange, "reStartText", "再玩一次", {400, 140}, {-240, -400});
  dialog->reBackButton =
      CreateCaptionButton("reBackButton", card, ButtonColour::Blue, "reBackText", "返回", {400, 140}, {240, -400});
}

}  // namespace ScenesScripts::Public
