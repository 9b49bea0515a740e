/*
 * Builds the head, body part and food objects in code and registers their builder functions with
 * the pool, each under its own tag. RegisterWordSnakePools must run before the first food is
 * requested, because SpawnWordFood asks the pool for the tag set here. MakeFood also fills the
 * refs that WordFoodItemScript::SetWord later writes through, so the two have to agree on what a
 * card contains.
 */
#include "games/snake/word_snake_prefabs.h"

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/snake/snake_segment_item_script.h"
#include "games/snake/word_food_item_script.h"
#include "games/snake/word_snake_color_utils.h"
#include "games/snake/word_snake_tag.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordSnakeScene {
namespace {

using engine::GameObject;
using Tools::ObjectPoolTag;
using namespace ScenesScripts::Public::UiParts;

// The card's size is multiplied by this and its scale divided by it; the two must stay paired for
// the card to keep its world size.
constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr float kSegmentSize = 0.9f;

engine::SpriteRenderer* Picture(GameObject* obj, const char* path, float size) {
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(engine::Resources::LoadSprite(path));
  sr->SetSize({size, size});
  return sr;
}

GameObject* MakeHead() {
  GameObject* head = GameObject::Create(ObjectPoolTag::SnakeHeadPrefab);
  head->tag = ToString(Data::WordSnakeTag::Head);
  Picture(head, "Images/WordSnakePage/head", kSnakeHeadSize);
  // Moved by script every frame: a kinematic body so its trigger meets static walls and foods.
  auto* body = head->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->interpolation = engine::RigidbodyInterpolation2D::None;
  auto* collider = head->AddComponent<engine::CircleCollider2D>();
  // The diameter is 0.84 against a picture of 1.1, so the drawn head overlaps a wall slightly
  // before the contact starts.
  collider->SetRadius(0.42f);
  collider->SetIsTrigger(true);
  head->AddComponent<ItemScripts::WordSnake::SnakeSegmentItemScript>();
  return head;
}

GameObject* MakeSegment() {
  GameObject* segment = GameObject::Create(ObjectPoolTag::SnakeSegmentPrefab);
  segment->tag = ToString(Data::WordSnakeTag::Seg);
  Picture(segment, "Images/WordSnakePage/segment_1", kSegmentSize);
  // A body part gets a trigger collider but no Rigidbody2D; of the three templates only the head
  // has one.
  auto* collider = segment->AddComponent<engine::CircleCollider2D>();
  // Again a little inside the picture: a diameter of 0.8 against 0.9.
  collider->SetRadius(0.4f);
  collider->SetIsTrigger(true);
  segment->AddComponent<ItemScripts::WordSnake::SnakeSegmentItemScript>();
  return segment;
}

GameObject* MakeFood() {
  GameObject* food = GameObject::Create(ObjectPoolTag::WordFoodPrefab);
  auto* script = food->AddComponent<ItemScripts::WordSnake::WordFoodItemScript>();
  GameObject* card = GameObject::CreateUI("parentRectTransform", food);
  auto* canvas = card->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  canvas->sortingOrder = 1;
  // The tag sits on the card and not on the food's root, because the card is the object that holds
  // the collider.
  card->tag = ToString(Data::WordSnakeTag::Food);
  // 3.4 by 2.6 world units become 340 by 260 here, and the scale of 1/100 below brings them back
  // to 3.4 by 2.6.
  const engine::Vec2 size{kFoodWidth * kCanvasUnitsPerWorldUnit, kFoodHeight * kCanvasUnitsPerWorldUnit};
  card->rectTransform()->SetSizeDelta(size);
  card->rectTransform()->SetLocalScale({1 / kCanvasUnitsPerWorldUnit, 1 / kCanvasUnitsPerWorldUnit, 1});
  card->rectTransform()->SetLocalPosition({0, 0, 0});
  AddImage(card, "Images/WordSnakePage/food_card", true)->SetRaycastTarget(false);
  GameObject* picture = Sized("wordImage", card, {0.5f, 1}, {0, -78}, {124, 124});
  script->wordImage = AddImage(picture, ItemScripts::WordSnake::WordFoodItemScript::DefaultPicture);
  script->wordImage->SetRaycastTarget(false);
  script->wordImage->SetPreserveAspect(true);
  script->wordText = AddText(Anchored("wordText", card, {0, 0}, {1, 0}, {14, 16}, {-14, 106}), "", 38,
                           Utils::WordSnakeColorUtils::FoodTextColor, engine::TextAnchor::MiddleCenter, true);
  script->wordText->SetBestFit(true, 24);  // a long meaning shrinks onto two lines instead of losing its end
  auto* collider = card->AddComponent<engine::BoxCollider2D>();
  // Given in canvas units like the rect, since the collider sits on the same scaled card; SetWord
  // sets it again from the rect.
  collider->SetSize(size);
  script->boxCollider2D = collider;
  script->parentRectTransform = card->rectTransform();
  // Kept on the script so that SetWord can put the default picture back whenever the card is
  // reused.
  script->defaultImagSprite = engine::Resources::LoadSprite(ItemScripts::WordSnake::WordFoodItemScript::DefaultPicture);
  return food;
}

}  // namespace

void RegisterWordSnakePools() {
  auto* pool = Tools::ObjectPoolManager::Instance;
  if (!pool) return;
  auto add = [pool](const char* tag, Tools::PoolTemplate make, int maxSize) {
    Tools::PoolItem item;
    item.tag = tag;
    item.itemTemplate = std::move(make);
    item.maxSize = maxSize;
    pool->AddPoolItem(std::move(item));
  };
  add(ObjectPoolTag::SnakeHeadPrefab, MakeHead, 4);
  add(ObjectPoolTag::SnakeSegmentPrefab, MakeSegment, 400);
  // The game starts with up to ten foods and adds one after an eaten food has been returned, so it
  // stays well below 40.
  add(ObjectPoolTag::WordFoodPrefab, MakeFood, 40);
}

}  // namespace ScenesScripts::WordSnakeScene
