/*
 * Builds the whole sentence ball scene in code and supplies the templates for its balls and cards.
 * BuildSentenceBallScene creates the managers first, then the physics world, the card row, the
 * verdict banner and the dialogs, handing each controller the objects it works with. The drop area
 * lives in world units while the cards and dialogs use reference-screen units, and
 * WorldPerReference ties the two together. CreateWordBallPrefab and CreateSentencePrefab are
 * passed on as functions, so balls and cards are made on demand and not with the scene.
 */
#include "games/sentence_ball/sentence_ball_scene.h"

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/sentence_ball/all_word_balls_controller.h"
#include "games/sentence_ball/right_error_controller.h"
#include "games/sentence_ball/sentence_ball_blood_controller.h"
#include "games/sentence_ball/sentence_ball_color_utils.h"
#include "games/sentence_ball/sentence_ball_game_over_dialog_controller.h"
#include "games/sentence_ball/sentence_item_all_controller.h"
#include "games/sentence_ball/sentence_item_script.h"
#include "games/sentence_ball/word_ball_game_manager.h"
#include "games/sentence_ball/word_ball_load_data_manager.h"
#include "games/sentence_ball/word_ball_script.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/game_frame/game_frame.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_loading.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SentenceBallScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Utils::SentenceBallColorUtils;
using namespace ScenesScripts::Public::UiParts;

// Reference-screen layout (2532 x 1170, matched on height).
constexpr float kReferenceHeight = 1170;
// Used twice: as the height of the card strip and in the top edge of the drop area. Changing it
// moves both, so the balls stay below the cards.
constexpr float kCardRowHeight = 290;
constexpr Vec2 kCardSize{1000, 250};
constexpr float kFrameSideMargin = 40;
constexpr float kFrameBottomMargin = 30;
// The world camera shows 2 x this many world units from bottom to top.
constexpr float kCameraSize = 5;
// In world units, unlike the margins above.
constexpr float kWallThickness = 2;

// 2 * 5 / 1170 is about 0.00855 world units per reference unit, so the side margin of 40 becomes
// about 0.34.
float WorldPerReference() { return 2 * kCameraSize / kReferenceHeight; }

// The size is in world units. A higher order draws in front: the scene uses -100 for the sky, -10
// for the frame, 1 for a ball's ring, 2 for its disc and 3 for its text.
engine::SpriteRenderer* AddSprite(GameObject* obj, const std::string& path, int order, Vec2 size) {
  auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Resources::LoadSprite(path));
  sprite->SetSortingOrder(order);
  sprite->SetSize(size);
  return sprite;
}

// The camera, the sky, the framed drop area with its four walls, and the ball parent.
void BuildWorld(Controllers::AllWordBallsController* balls) {
  GameObject* cameraObj = GameObject::Create("Main Camera");
  cameraObj->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObj->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraSize);
  camera->backgroundColor = SentenceBallColorUtils::WorldBackgroundColor;

  const float aspect = engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height
                                                  : kReferenceHeight / kReferenceHeight;
  // The camera fixes the height, so only the width follows the screen: 2532 x 1170 has an aspect
  // of about 2.16 and shows about 10.8 units to each side of the centre.
  const float halfWidth = kCameraSize * aspect;
  const float unit = WorldPerReference();
  AddSprite(GameObject::Create("worldBackground"), "Images/GameFrame/background", -100,
            {2 * halfWidth, 2 * kCameraSize});

  const float left = -halfWidth + kFrameSideMargin * unit, right = halfWidth - kFrameSideMargin * unit;
  // -5 + 30 * 0.00855 puts the lower edge at about -4.74.
  const float bottom = -kCameraSize + kFrameBottomMargin * unit;
  // Leaves room at the top for the panel and the card strip, which are laid out in reference units
  // and converted here.
  const float top = kCameraSize - (ScenesScripts::Public::kTopPanelHeight + kCardRowHeight) * unit;
  GameObject* frame = GameObject::Create("wordBallFrameSpriteRenderer");
  // The frame object sits at the centre of the drop area, which lets the walls below be placed
  // symmetrically around it.
  frame->transform()->SetPosition({(left + right) / 2, (bottom + top) / 2, 0});
  auto* frameSprite = AddSprite(frame, "Images/SentenceBall/frame", -10, {right - left, top - bottom});
  frameSprite->SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  // Walls just outside the drop area, thick enough that no ball tunnels through.
  const float w = right - left, h = top - bottom, t = kWallThickness;
  // Each centre lies half a thickness beyond the edge, so the inner face falls right on it: with h
  // = 6 and t = 2 the top wall is centred at 4 and spans 3 to 5. The extra 2 * t of length makes
  // the walls overlap at the corners and leaves no gap there.
  const struct {
    Vec2 centre, size;
  } walls[] = {{{0, -h / 2 - t / 2}, {w + 2 * t, t}},
               {{0, h / 2 + t / 2}, {w + 2 * t, t}},
               {{-w / 2 - t / 2, 0}, {t, h + 2 * t}},
               {{w / 2 + t / 2, 0}, {t, h + 2 * t}}};
  for (const auto& wall : walls) {
    // As children of the frame, the walls take positions relative to its centre.
    GameObject* obj = GameObject::Create("frameWall", frame);
    obj->transform()->SetLocalPosition({wall.centre.x, wall.centre.y, 0});
    obj->AddComponent<engine::BoxCollider2D>()->SetSize(wall.size);
  }
  // Awake registers the ball pool only if the template is set by then, so this must be assigned
  // before the controller wakes.
  balls->ballTemplate = CreateWordBallPrefab;
  GameObject* parent = GameObject::Create("wordBallParent");
  balls->wordBallParent = parent->transform();
  // FrameBounds measures this renderer, so its position and size decide where balls are dropped
  // and held.
  balls->wordBallFrameSpriteRenderer = frameSprite;
}

// Builds the strip across the top of the content area: three marks for the sentence cards (start,
// centre and end) and the hearts at its left.
void BuildCardRow(GameObject* content) {
  GameObject* row = Anchored("sentenceItemAllController", content, {0, 1}, {1, 1}, {0, -kCardRowHeight}, {0, 0});
  auto* cards = row->AddComponent<Controllers::SentenceItemAllController>();
  cards->parentTransform = row->transform();
  cards->cardTemplate = CreateSentencePrefab;
  // Half a card plus 200 gives 500 + 200 = 700, so a card centred on the start or end mark is
  // clear of the strip by 200.
  const float offscreen = kCardSize.x / 2 + 200;
  // The start mark hangs from the left edge and the end mark from the right one, so both stay
  // outside the strip at any screen width.
  cards->startSentenceTransform = Sized("startSentenceTransform", row, {0, 0.5f}, {-offscreen, 0}, kCardSize)->transform();
  GameObject* centre = Sized("centerSentenceTransform", row, {0.5f, 0.5f}, {0, 0}, kCardSize);
  // The picture takes no raycasts, so it does not catch presses.
  AddImage(centre, "Images/SentenceBall/card", true)->SetRaycastTarget(false);
  cards->centerSentenceTransform = centre->transform();
  cards->endSentenceTransform = Sized("endSentenceTransform", row, {1, 0.5f}, {offscreen, 0}, kCardSize)->transform();

  GameObject* hearts = Pinned("sentenceBallBloodController", row, {0, 0.5f}, {kFrameSideMargin, 0}, {226, 80});
  auto* blood = hearts->AddComponent<Controllers::SentenceBallBloodController>();
  // Pointers to the three fields let one loop fill them in order.
  engine::Ref<engine::Image>* slots[] = {&blood->blood1, &blood->blood2, &blood->blood3};
  const char* names[] = {"blood1", "blood2", "blood3"};
  for (int i = 0; i < 3; ++i) {
    // Hearts start at 0, 78 and 156. The last one ends at 156 + 70 = 226, the width of their
    // parent, and 5 above and below the 70 make up its height of 80.
    engine::Image* heart = AddImage(Placed(names[i], hearts, {i * 78.f, 5}, {70, 70}),
                                    Controllers::SentenceBallBloodController::FullHeart);
    heart->SetRaycastTarget(false);
    heart->SetPreserveAspect(true);
    *slots[i] = heart;
  }
}

void BuildVerdictBanner(GameObject* canvas) {
  // Hangs from the top of the whole canvas and not from the content area, so the offset has to
  // include the top panel as well as the card strip.
  GameObject* banner = Sized("rightErrorController", canvas, {0.5f, 1},
                             {0, -(ScenesScripts::Public::kTopPanelHeight + kCardRowHeight + 150)}, {520, 170});
  auto* verdict = banner->AddComponent<Controllers::RightErrorController>();
  // Colour and text here are only starting values, as ShowRightError sets both for each verdict.
  verdict->wordParentPanelImage = AddImage(banner, "Images/SentenceBall/banner", true, SentenceBallColorUtils::RightColor);
  verdict->wordParentPanelImage->SetRaycastTarget(false);
  verdict->wordText = Label(banner, "wordText", Controllers::RightErrorController::RightText, 96,
                            engine::Color::white(), TextAnchor::MiddleCenter, true);
}

void BuildGameOverDialog() {
  using namespace ScenesScripts::Public::DialogLook;
  GameObject* canvas = CreateCanvas("SentenceBallGameOverDialog", kDialogCanvasOrder);
  // The controller sits on this root, above the backdrop and the card, so switching its object off
  // hides the whole dialog.
  GameObject* root = Filling("sentenceBallGameOverDialogController", canvas);
  CreateBackdrop("backdrop", root);
  GameObject* card = CreateCard("gameOverCard", root, {1100, 760});
  auto* dialog = root->AddComponent<Controllers::SentenceBallGameOverDialogController>();
  // Picture and text start out as the win variant, and ShowDialog replaces them with the actual
  // result.
  GameObject* picture = CreatePicture("gameOverImage", card, Controllers::SentenceBallGameOverDialogController::WinPicture,
                                      {260, 260}, {0, 180});
  dialog->gameOverImage = picture->GetComponent<engine::Image>();
  dialog->gameOverText = CreateLabel("gameOverText", card, Controllers::SentenceBallGameOverDialogController::WinText, 72,
                                     {900, 120}, {0, -20}, kTextColor, true);
  // The button centres are 440 apart and each button is 380 wide, which leaves a gap of 60.
  dialog->restartBtn = CreateCaptionButton("restartBtn", card, ButtonColour::Orange, "restartText", "再玩一次",
                                           {380, 140}, {-220, -230});
  dialog->backToMainBtn = CreateCaptionButton("backToMainBtn", card, ButtonColour::Blue, "backToMainText", "返回",
                                              {380, 140}, {220, -230});
}

// Builds a notice with a single way out, the back button. The manager receives both the button and
// the panel root.
void BuildMissingWordListPanel(Manager::WordBallGameManager* manager) {
  using namespace ScenesScripts::Public::DialogLook;
  GameObject* canvas = CreateCanvas("SentenceBallMissingWordList", kDialogCanvasOrder);
  GameObject* root = Filling("missingWordListPanel", canvas);
  CreateBackdrop("backdrop", root);
  GameObject* card = CreateCard("missingWordListCard", root, {1100, 600});
  CreateLabel("missingWordListText", card, Manager::WordBallGameManager::MissingWordListText, 64, {940, 260}, {0, 80},
              kTextColor, true);
  manager->missingWordListBackButton = CreateCaptionButton("missingWordListBackButton", card, ButtonColour::Blue,
                                                           "missingWordListBackText", "返回", {400, 140}, {0, -170});
  manager->missingWordListPanel = root;
  // The panel has no controller of its own to hide it on waking, unlike the game over dialog, so
  // it is switched off here.
  root->SetActive(false);
}

void BuildSentenceBallScene() {
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({.background = "", .title = "句子球"});

  GameObject* managers = GameObject::Create("WordBallGameManager");
  // Created early because the missing word list panel needs a manager to hand its parts to.
  auto* manager = managers->AddComponent<Manager::WordBallGameManager>();
  managers->AddComponent<Manager::WordBallLoadDataManager>();
  manager->backButton = frame.backButton;
  manager->instrumentButton = frame.instrumentButton;

  GameObject* table = GameObject::Create("allWordBallsController");
  BuildWorld(table->AddComponent<Controllers::AllWordBallsController>());
  BuildCardRow(frame.content);
  BuildVerdictBanner(frame.canvas);
  BuildGameOverDialog();
  BuildMissingWordListPanel(manager);
  ScenesScripts::Public::AddSharedGameDialogs({.title = "句子球", .pages = {{.text = Manager::WordBallGameManager::ShowText, .picture = "", .draw = nullptr}}});
}

}  // namespace

// Makes one complete ball with body, collider, ring, disc and text, and gives the script a
// reference to each. Word, position and callbacks are left to ShowWordBalls.
GameObject* CreateWordBallPrefab() {
  using ItemScripts::SentenceBall::WordBallScript;
  // Lives until the function returns, so it spans the building of the whole ball.
  engine::BuildScope scope;
  GameObject* ball = GameObject::Create(Tools::ObjectPoolTag::WordBallPrefab);
  auto* script = ball->AddComponent<WordBallScript>();
  auto* body = ball->AddComponent<engine::Rigidbody2D>();
  body->SetAngularDrag(0.5f);
  auto* collider = ball->AddComponent<engine::CircleCollider2D>();
  collider->SetFriction(0.5f);
  // A low value, so a ball loses most of its speed in a bounce and the pile settles quickly.
  collider->SetBounciness(0.15f);
  // KeepBallsInFrame moves the ball through this reference and falls back to the plain transform
  // when it is null.
  script->wordBallRigidbody2D = body;
  script->wordBallCollider = collider;

  // Drawn one order below the disc, so the disc covers the ring's middle. It starts switched off.
  GameObject* ring = GameObject::Create("wordBallBgSpriteRenderer", ball);
  script->wordBallBgSpriteRenderer = AddSprite(ring, "Images/SentenceBall/ring", 1, {script->bgDiameter, script->bgDiameter});
  ring->SetActive(false);
  GameObject* disc = GameObject::Create("wordBallSpriteRenderer", ball);
  script->wordBallSpriteRenderer = AddSprite(disc, "Images/SentenceBall/ball", 2, {script->diameter, script->diameter});

  GameObject* label = GameObject::CreateUI("wordCanvas", ball);
  auto* canvas = label->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  canvas->sortingOrder = 3;
  // The canvas is TextUnitsPerWorldUnit wide and scaled by one over that, so it covers 1 x 1 world
  // unit. With 100 units, for example, 100 * 0.01 = 1. The font size below counts in these small
  // units.
  label->rectTransform()->SetSizeDelta({WordBallScript::TextUnitsPerWorldUnit, WordBallScript::TextUnitsPerWorldUnit});
  label->rectTransform()->SetLocalScale({1 / WordBallScript::TextUnitsPerWorldUnit, 1 / WordBallScript::TextUnitsPerWorldUnit, 1});
  label->rectTransform()->SetLocalPosition({0, 0, 0});
  engine::Text* text = AddText(Centred("wordText", label, {}, {WordBallScript::TextUnitsPerWorldUnit,
                                                                WordBallScript::TextUnitsPerWorldUnit}),
                               "", 58, engine::Color::white(), TextAnchor::MiddleCenter, true);
  // A long word runs past the text box on one line instead of wrapping.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  script->wordText = text;
  return ball;
}

// The card has the same size as the centre mark, so a card resting there covers the empty one
// drawn in the strip.
GameObject* CreateSentencePrefab() {
  engine::BuildScope scope;
  GameObject* card = Centred(Tools::ObjectPoolTag::SentencePrefab, nullptr, {}, kCardSize);
  AddImage(card, "Images/SentenceBall/card", true)->SetRaycastTarget(false);
  auto* script = card->AddComponent<ItemScripts::SentenceBall::SentenceItemScript>();
  // The meaning takes the top 45 percent of the card and the sentence the rest. Of the 250 height
  // that is 112.5 less 16 for the meaning and 137.5 less 22 for the sentence. Both are 1000 - 2 *
  // 40 = 920 wide.
  script->meaningText = AddText(Anchored("meaningText", card, {0, 0.55f}, {1, 1}, {40, 0}, {-40, -16}), "", 56,
                                SentenceBallColorUtils::MeaningTextColor, TextAnchor::MiddleCenter, true);
  script->sentenceText = AddText(Anchored("sentenceText", card, {0, 0}, {1, 0.55f}, {40, 22}, {-40, 0}), "", 84,
                                 SentenceBallColorUtils::SentenceTextColor, TextAnchor::MiddleCenter, true);
  return card;
}

// Passes the builder on without calling it, so registering creates no objects of the scene.
void RegisterSentenceBallScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::SentenceBallScene, BuildSentenceBallScene);
}

}  // namespace ScenesScripts::SentenceBallScene
