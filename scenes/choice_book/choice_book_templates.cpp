/*
 * Makes the three kinds of catalogue button and registers their factories with the object pool. A
 * common builder creates the object tree and returns its parts, and each factory adds its own
 * script and hands those parts to it. Registration ties each factory to a pool tag, and the
 * manager later asks for buttons by that tag. For this reason the tag, the factory and the script
 * type must stay matched.
 */
#include "scenes/choice_book/choice_book_templates.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/choice_book/choice_book_button_scripts.h"
#include "scenes/choice_book/choice_book_color_utils.h"
#include "scenes/choice_book/choice_book_manager.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::ChoiceBookScene {
namespace {

using namespace engine;
using namespace Public::UiParts;
using Utils::ChoiceBookColorUtils;

// Carries the pieces of one button tree from the common builder to a factory. The button component
// sits on root; image, text and selected belong to objects below it.
struct ButtonParts {
  GameObject* root = nullptr;
  Button* button = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  GameObject* selected = nullptr;
};

// One catalogue button; children are named after the script's fields.
ButtonParts BuildCatalogueButton(const char* tag, const char* textName, const char* imageName,
                                 Vec2 size, int fontSize) {
  BuildScope scope;
  ButtonParts p;
  // The button is built without a parent; the manager puts it under a row when it takes one from
  // the pool.
  p.root = Centred(tag, nullptr, {}, size);
  p.root->AddComponent<Image>()->SetColor(Color::clear());  // the tap area

  p.image = AddImage(Filling(imageName, p.root), "Images/ChoiceBook/option_button", true);
  // The pictures let touches through, so a tap lands on the clear image of the root, where the
  // Button sits.
  p.image->SetRaycastTarget(false);

  p.selected = Filling("selectedImage", p.root);
  AddImage(p.selected, "Images/ChoiceBook/option_selected", true)->SetRaycastTarget(false);
  // The tick is a child of the selection frame, so one SetActive call shows or hides both. It
  // hangs on the upper right corner, moved 14 inwards on each axis.
  GameObject* tick = Sized("selectedTick", p.selected, {1, 1}, {-14, -14}, {64, 64});
  AddImage(tick, "Images/ChoiceBook/selected_tick")->SetRaycastTarget(false);
  p.selected->SetActive(false);

  // Keeps the text 24 from the sides and 8 from the top and bottom. A 340 x 120 stage button
  // leaves 292 x 104 for its name, and a 580 x 110 book button leaves 532 x 94.
  GameObject* label = Anchored(textName, p.root, {0, 0}, {1, 1}, {24, 8}, {-24, -8});
  p.text = AddText(label, "", fontSize, ChoiceBookColorUtils::ButtonTextColor,
                   TextAnchor::MiddleCenter, true);

  p.button = p.root->AddComponent<Button>();
  // The press tint goes to the visible card, because on the fully clear root image it could not be
  // seen.
  p.button->targetGraphic = p.image;
  p.button->colors.pressedColor = Color::FromBytes(230, 230, 230);
  return p;
}

}  // namespace

GameObject* CreateEducatedLevelButton() {
  BuildScope scope;
  ButtonParts p =
      BuildCatalogueButton(Tools::ObjectPoolTag::EducatedLevelButton, "educateLevelText",
                           "educateLevelImage", ChoiceBookColorUtils::SectionCellSize, 48);
  // The script must sit on the root, since the manager looks for it on the pooled object itself
  // and skips the entry if it finds none.
  auto* s = p.root->AddComponent<ItemScripts::ChoiceBook::EducatedLevelButtonScript>();
  s->educateLevelText = p.text;
  s->educateLevelButton = p.button;
  s->educateLevelImage = p.image;
  s->selectedImage = p.selected;
  return p.root;
}

GameObject* CreateBookVersionButton() {
  BuildScope scope;
  ButtonParts p =
      BuildCatalogueButton(Tools::ObjectPoolTag::BookVersionButton, "bookVersionText",
                           "bookVersionImage", ChoiceBookColorUtils::EditionCellSize, 42);
  auto* s = p.root->AddComponent<ItemScripts::ChoiceBook::BookVersionButtonScript>();
  s->bookVersionText = p.text;
  s->bookVersionButton = p.button;
  s->bookVersionImage = p.image;
  s->selectedImage = p.selected;
  return p.root;
}

GameObject* CreateBookButton() {
  BuildScope scope;
  ButtonParts p = BuildCatalogueButton(Tools::ObjectPoolTag::BookButton, "bookDataText",
                                       "bookDataImage", ChoiceBookColorUtils::BookCellSize, 36);
  auto* s = p.root->AddComponent<ItemScripts::ChoiceBook::BookButtonScript>();
  s->bookDataText = p.text;
  s->bookDataButton = p.button;
  s->bookDataImage = p.image;
  s->selectedImage = p.selected;
  return p.root;
}

void RegisterChoiceBookPools() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  // Without a pool the screen still opens, but the manager then gets no buttons and its rows stay
  // empty.
  if (!pool) {
    Tools::LogManager::LogWarning("No object pool for the textbook buttons.");
    return;
  }
  // Pairs a tag with the factory for it. The BookButton tag, for example, must lead to a tree with
  // BookButtonScript, the type the manager asks for with that tag.
  auto add = [pool](const char* tag, Tools::PoolTemplate factory) {
    Tools::PoolItem item;
    item.tag = tag;
    item.itemTemplate = std::move(factory);
    pool->AddPoolItem(std::move(item));
  };
  add(Tools::ObjectPoolTag::EducatedLevelButton, CreateEducatedLevelButton);
  add(Tools::ObjectPoolTag::BookVersionButton, CreateBookVersionButton);
  add(Tools::ObjectPoolTag::BookButton, CreateBookButton);
}

}  // namespace ScenesScripts::ChoiceBookScene
