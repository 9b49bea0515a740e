/*
 * Fills the avatar grid with pooled items and keeps at most one of them selected. Awake registers
 * the item template with the pool, and SetAvatars depends on that registration when it asks for
 * items by tag. A tap travels from the item's toggle to its selectedCallback, set in SetCallback,
 * which passes the address to the list's own selectedCallback and then moves the highlight.
 */
#include "scenes/setting/avatar_parent_image_list_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/avatar_parent_image_script.h"
#include "shell/log/log_manager.h"
#include "shell/motion/scene_object_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SettingScene::Controllers {

using ItemScripts::Setting::AvatarParentImageScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;
namespace Ui = Public::UiParts;

namespace {

constexpr engine::Vec2 kItemSize{200, 200};

}  // namespace

void AvatarParentImageListController::Awake() {
  Instance = this;
  RegisterAvatarPool();
}

void AvatarParentImageListController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* AvatarParentImageListController::CreateSettingAvatarPrefab() {
  engine::BuildScope scope;
  engine::GameObject* root =
      Ui::Centred(ObjectPoolTag::SettingAvatarPrefab, nullptr, {}, kItemSize);
  // This clear image is the toggle's target and takes the taps for the whole item. The images
  // added over it have raycasts turned off so that they do not intercept them.
  auto* hitArea = root->AddComponent<engine::Image>();
  hitArea->SetColor(engine::Color::clear());

  // The picture stretches with its parent, inset by 30 on each side, so in a 200 item it is 200 -
  // 60 = 140 wide and high.
  engine::GameObject* picture =
      Ui::Anchored("avatarImage", root, {0, 0}, {1, 1}, {30, 30}, {-30, -30});
  engine::Image* image = Ui::AddImage(picture, AvatarParentImageScript::kPlaceholder);
  image->SetRaycastTarget(false);
  // Square pictures show through the frame's round window; the mask rings the chosen one.
  Ui::AddImage(Ui::Filling("avatarFrame", root), "Images/SettingPage/avatar_frame_dialog")
      ->SetRaycastTarget(false);
  engine::GameObject* mask = Ui::Filling("avatarMaskBg", root);
  Ui::AddImage(mask, "Images/SettingPage/avatar_glow")->SetRaycastTarget(false);
  // With a size of 72 and an offset of 62, the badge reaches 62 + 36 = 98 from the centre, just
  // within the item's half size of 100.
  engine::GameObject* mark = Ui::Centred("avatarSelectedImage", root, {62, -62}, {72, 72});
  Ui::AddImage(mark, "Images/SettingPage/selected_badge")->SetRaycastTarget(false);

  auto* toggle = root->AddComponent<engine::Toggle>();
  toggle->targetGraphic = hitArea;
  auto* script = root->AddComponent<AvatarParentImageScript>();
  // The script's Awake adds its listener to avatarToggle, so these references must be in place
  // before it runs.
  script->avatarMaskBg = mask;
  script->avatarImage = image;
  script->avatarSelectedImage = mark;
  script->avatarToggle = toggle;
  return root;
}

void AvatarParentImageListController::RegisterAvatarPool() {
  ObjectPoolManager* pool = ObjectPoolManager::Instance;
  if (!pool) {
    Tools::LogManager::LogWarning("No object pool for the avatar grid.");
    return;
  }
  Tools::PoolItem item;
  item.tag = ObjectPoolTag::SettingAvatarPrefab;
  item.itemTemplate = &CreateSettingAvatarPrefab;
  pool->AddPoolItem(std::move(item));
}

void AvatarParentImageListController::SetAvatars(const std::vector<std::string>& avatarUrls) {
  if (!avatarParent) return;
  // Old items are returned before new ones are requested, which lets the pool reuse them. This
  // also happens when the new list is empty, or when there is no pool and the grid stays empty.
  Tools::SceneObjectUtils::DestroyAllChildrenByTagName(avatarParent.get(), ObjectPoolTag::SettingAvatarPrefab);
  ObjectPoolManager* pool = ObjectPoolManager::Instance;
  if (!pool) return;
  for (const std::string& url : avatarUrls) {
    engine::GameObject* obj = pool->GetPooledObject(ObjectPoolTag::SettingAvatarPrefab);
    if (!obj) continue;
    obj->SetParent(avatarParent.get(), false);
    if (auto* item = obj->GetComponent<AvatarParentImageScript>()) {
      item->SetAvatarUrl(url);
      // A reused item may still carry the selection from its previous use.
      item->SetSelected(false);
    }
  }
  SetCallback();
}

void AvatarParentImageListController::SetCallback() {
  if (!avatarParent) return;
  for (engine::GameObject* child : avatarParent->children()) {
    auto* item = child->GetComponent<AvatarParentImageScript>();
    if (!item) continue;
    item->selectedCallback = [this](AvatarParentImageScript* chosen) {
      // The callback is copied before the call, so it stays alive even if the call replaces
      // selectedCallback. It runs outside code, hence the second look at avatarParent afterwards.
      if (auto callback = selectedCallback) callback(chosen->avatarUrl);
      if (!avatarParent) return;
      for (engine::GameObject* other : avatarParent->children())
        if (auto* o = other->GetComponent<AvatarParentImageScript>()) o->SetSelected(false);
      // Set after the loop, which has just deselected this item along with its siblings.
      chosen->SetSelected(true);
    };
  }
}

}  // namespace ScenesScripts::SettingScene::Controllers
