/*
 * Assembles the parts that the tile and line scripts expect to find wired. Widths are passed on
 * through LayoutElement: a tile starts square, SetLetterList later sets its preferred width with
 * SpellingTileWidth, and the line's layout group applies it.
 */
#include "shell/spelling/spelling_widgets.h"

#include <algorithm>

#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/spelling/spelling_tile_line_script.h"
#include "shell/spelling/spelling_tile_script.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {

using namespace UiParts;

// Never narrower than the height. At height 150, one letter needs 120 and so gets 150, two get 170
// and three get 220. The size is counted in bytes, so this suits single-byte letters.
float SpellingTileWidth(const std::string& piece, float height) {
  return std::max(height, 70.f + 50.f * static_cast<float>(piece.size()));
}

void BuildSpellingTile(engine::GameObject* obj, SpellingTileScript* tile, const SpellingTileLook& look) {
  obj->rectTransform()->SetSizeDelta({look.height, look.height});
  auto* size = obj->AddComponent<engine::LayoutElement>();
  size->preferredWidthValue = look.height;
  size->preferredHeightValue = look.height;
  tile->selectedSprite = engine::Resources::LoadSprite(look.selectedPicture);
  tile->unselectedSprite = engine::Resources::LoadSprite(look.unselectedPicture);
  tile->selectImage = AddImage(obj, look.unselectedPicture, true);
  auto* toggle = obj->AddComponent<engine::Toggle>();
  toggle->targetGraphic = tile->selectImage.get();
  // Must be set before the tile's Awake runs, because Awake adds its listener only to a toggle
  // that is already there.
  tile->selectToggle = toggle;
  tile->letterText = Label(obj, "letterText", "", look.fontSize, look.textColor, engine::TextAnchor::MiddleCenter, true);
}

void ConfigureSpellingTileLine(engine::GameObject* obj, SpellingTileLineScript* line, const std::string& poolTag) {
  auto* layout = obj->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 28;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // The group sizes the tiles from their preferred sizes, and without forced expansion spare room
  // stays outside them. Tiles of 150, 150 and 220 with two gaps take 576 units, centred.
  layout->childControlWidth = layout->childControlHeight = true;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  line->poolTag = poolTag;
}

engine::Button* CreateSpellingDeleteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                           engine::Vec2 position, float size) {
  return MakeButton(Sized(name, parent, anchor, position, {size, size}), "Images/Spelling/delete_button");
}

}  // namespace ScenesScripts::Public
