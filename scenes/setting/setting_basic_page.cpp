// The basic page: the profile card, the sound switches and the row of menu entries.
#include <string>

#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/setting/avatar_name_controller.h"
#include "scenes/setting/avatar_parent_image_script.h"
#include "scenes/setting/item_button_script.h"
#include "scenes/setting/music_button_controller.h"
#include "scenes/setting/scroll_view_controller.h"
#include "scenes/setting/setting_color_utils.h"
#include "scenes/setting/setting_manager.h"
#include "scenes/setting/setting_scene_parts.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SettingScene::Parts {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using ItemScripts::Setting::ItemButtonScript;
using Utils::SettingColorUtils;
namespace Look = Public::DialogLook;
namespace Ui = Public::UiParts;
using Ui::Pinned;

// Both top cards take this height, and BuildMenuRow measures the row's offsets from it: the row's
// top is at -440 - 22 = -462 and its bottom at -462 - 370 = -832. Changing either height moves the
// row with it.
constexpr float kTopRowHeight = 440;
constexpr float kMenuRowHeight = 370;
// Seven entries of this width, six gaps of 20 and 10 of padding at each end make a row of 7 * 246
// + 120 + 20 = 1862 units. The 340 height leaves 30 free in the 370 high row.
constexpr Vec2 kItemSize{246, 340};

// Fills the left part of the top row. With the sound card pinned to the right edge, the page must
// be at least 860 + 990 = 1850 wide for the two not to overlap. The controller is added first and
// gets its parts at the end, so whatever it does on being added must not count on them.
void BuildProfileCard(GameObject* page) {
  GameObject* card = SectionCard("profileCard", page, "我的资料", {0, 0}, {860, kTopRowHeight});
  auto* profile = card->AddComponent<Controllers::AvatarNameController>();

  // The photo area is invisible itself: the clear image is there to give the button added below
  // something to be hit on.
  GameObject* photo = Pinned("changePhotoButton", card, {0, 1}, {50, -115}, {270, 270});
  photo->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
  // An inset of 40 on each side leaves a 190 by 190 picture inside the 270 by 270 photo area. The
  // frame is added after it and so lies on top.
  engine::Image* avatar =
      Ui::AddImage(Ui::Anchored("avatarImage", photo, {0, 0}, {1, 1}, {40, 40}, {-40, -40}),
                   ItemScripts::Setting::AvatarParentImageScript::kPlaceholder);
  // The picture takes no touches, which leaves them to the photo area that carries the button.
  avatar->SetRaycastTarget(false);
  // Square pictures show through the frame's round window.
  Ui::AddImage(Ui::Filling("avatarFrame", photo), Art("avatar_frame_card"))
      ->SetRaycastTarget(false);
  // A child of the card rather than of the photo, and a button in its own right. Its position puts
  // it over the photo's lower right corner, so it has to be created after the photo to be drawn
  // above it.
  GameObject* badge = Pinned("changePhotoButton2", card, {0, 1}, {226, -290}, {96, 96});
  Ui::AddImage(badge, Art("camera_badge"));

  Ui::AddText(Pinned("nickNameCaption", card, {0, 1}, {350, -140}, {470, 60}), "昵称", 44,
              SettingColorUtils::OptionOffColor, TextAnchor::MiddleLeft, true);
  engine::Text* nick = Ui::AddText(Pinned("nickNameText", card, {0, 1}, {350, -200}, {480, 100}), "", 66,
                                   SettingColorUtils::TextColor, TextAnchor::MiddleLeft, true);
  // A name longer than the 480 wide box breaks onto another line instead of running past the
  // card's right edge.
  nick->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  engine::Button* rename = Look::CreateCaptionButton("changeNickNameButton", card, Look::ButtonColour::Orange,
                                                     "buttonText", "修改昵称", {330, 124}, {85, -138});

  profile->avatarImage = avatar;
  profile->nickNameText = nick;
  profile->changeNickNameButton = rename;
  // The photo and its badge are separate buttons, so the controller receives both and has to
  // handle a tap on either.
  profile->changePhotoButton = photo->AddComponent<engine::Button>();
  profile->changePhotoButton2 = badge->AddComponent<engine::Button>();
}

// Builds the right part of the top row. The three switches are 104 units apart (-118, -222, -326),
// and the last one has to stay within the card's height of 440.
void BuildSoundCard(GameObject* page) {
  GameObject* card = Pinned("soundCard", page, {1, 1}, {0, 0}, {990, kTopRowHeight});
  Ui::AddImage(card, Art("section_card"), true)->SetRaycastTarget(false);
  Ui::AddText(Pinned("sectionTitle", card, {0, 1}, {44, -22}, {900, 86}), "声音设置", 58,
              SettingColorUtils::SectionTitleColor, TextAnchor::MiddleLeft, true);
  auto* sounds = card->AddComponent<Controllers::MusicButtonController>();
  // The controller stores the opposite sense of these captions: a checked row means the feature is
  // off, so the wording and the controller's inversion have to change together.
  sounds->musicBgToggleController = CheckToggle(card, "musicBgToggleController", "关闭背景音乐", {70, -118}, 820);
  sounds->musicForegroundToggleController =
      CheckToggle(card, "musicForegroundToggleController", "关闭音效", {70, -222}, 820);
  sounds->musicChineseToggleController =
      CheckToggle(card, "musicChineseToggleController", "关闭中文读音", {70, -326}, 820);
  // "Turn off" rows read the same checked or not.
  for (auto* row : {sounds->musicBgToggleController.get(), sounds->musicForegroundToggleController.get(),
                    sounds->musicChineseToggleController.get()})
    row->unSelectedColor = row->selectedColor;
}

// Builds one entry and returns its button for the manager to keep. The field name becomes the
// object's name, and the icon name is used both for the picture shown now and for the sprite given
// to the item script.
engine::Button* MenuItem(GameObject* row, const std::string& field, const std::string& icon,
                         const std::string& caption) {
  // The position is left at zero because the row's layout group places the tile; only the size
  // counts.
  GameObject* tile = Ui::Centred(field, row, {}, kItemSize);
  engine::Image* face = Ui::AddImage(tile, Art("item_bg"), true);
  auto* button = tile->AddComponent<engine::Button>();
  // The button tints just this background when pressed. The caption's pressed colour comes from
  // the item script's second style below.
  button->targetGraphic = face;
  button->colors.pressedColor = engine::Color::FromBytes(255, 230, 200);

  engine::Image* iconImage = Ui::AddImage(Pinned("iconImage", tile, {0.5f, 1}, {0, -40}, {160, 160}), Art(icon));
  iconImage->SetRaycastTarget(false);
  engine::Text* label = Ui::AddText(Pinned("itemText", tile, {0.5f, 0}, {0, 46}, {230, 80}), caption, 50,
                                    SettingColorUtils::ItemTextColor, TextAnchor::MiddleCenter, true);

  auto* item = tile->AddComponent<ItemButtonScript>();
  item->itemText = label;
  item->iconImage = iconImage;
  item->iconSprite = engine::Resources::LoadSprite(Art(icon));
  item->showText = caption;
  // The normal style is taken from the finished label, then copied, and only the copy's colour is
  // changed. Taking it before the label is set up, or recolouring first, would make the two styles
  // differ in more than colour or not at all.
  item->normalMaterial = label->style();
  item->pressedMaterial = item->normalMaterial;
  item->pressedMaterial.color = SettingColorUtils::ItemPressedTextColor;
  return button;
}

// The view is a window as wide as the page, and the content inside it grows with its entries and
// slides sideways. The manager must not be null, as its button fields are written without a check.
void BuildMenuRow(GameObject* page, Manager::SettingManager* manager) {
  // Right below the cards: on taller screens the free space stays at the bottom.
  GameObject* view = Ui::Anchored("scrollRect", page, {0, 1}, {1, 1}, {0, -kTopRowHeight - 22 - kMenuRowHeight},
                                  {0, -kTopRowHeight - 22});
  view->AddComponent<engine::Image>()->SetColor(engine::Color::clear());  // drags start anywhere in the row
  // Cuts off the entries that stick out of the view while the row is scrolled.
  view->AddComponent<engine::RectMask2D>();
  GameObject* content = GameObject::CreateUI("Content", view);
  engine::RectTransform* rect = content->rectTransform();
  // Anchored to the left edge over the full height, with the pivot on the left: when the fitter
  // widens the content it grows to the right and the first entry stays in place.
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({0, 0});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->padding = {10, 10, 0, 0};
  row->childAlignment = TextAnchor::MiddleLeft;
  // The group only positions the tiles. With control or forced expansion on, it would resize them
  // away from kItemSize.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  // Gives the content the width of all its entries. Without it the width would stay at the zero
  // set above and the scroll view would have nothing to scroll.
  content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  // The order of these calls is the order on screen from left to right. SettingManager::Start
  // attaches the click actions and skips buttons still unset, so the page has to be built before
  // it runs.
  manager->aboutOursButton = MenuItem(content, "aboutOursButton", "icon_about", "关于我们");
  manager->privatePolicyButton = MenuItem(content, "privatePolicyButton", "icon_privacy", "隐私政策");
  manager->contactOursButton = MenuItem(content, "contactOursButton", "icon_contact", "联系我们");
  manager->adviceButton = MenuItem(content, "adviceButton", "icon_advice", "意见反馈");
  manager->versionUpdateButton = MenuItem(content, "versionUpdateButton", "icon_version", "版本检测");
  manager->quitAccountButton = MenuItem(content, "quitAccountButton", "icon_quit", "退出登录");
  manager->logoffButton = MenuItem(content, "logoffButton", "icon_logoff", "注销账号");

  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = rect;
  scroll->vertical = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  // Puts the row back to its left end once the scene starts, whatever position the layout left it
  // in.
  view->AddComponent<Controllers::ScrollViewController>()->scrollRect = scroll;
}

}  // namespace

// Returns the page's root, inset by 40 on each side of the content area. The three parts do not
// depend on each other's objects, only on the shared height constants.
GameObject* BuildBasicPage(GameObject* content, Manager::SettingManager* manager) {
  GameObject* page =
      Ui::Anchored("mainBasicSettingPage", content, {0, 0}, {1, 1}, {40, 40}, {-40, -40});
  BuildProfileCard(page);
  BuildSoundCard(page);
  BuildMenuRow(page, manager);
  return page;
}

}  // namespace ScenesScripts::SettingScene::Parts
