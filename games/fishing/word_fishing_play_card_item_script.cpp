/*
 * Shows one card as a back, a word or a meaning, and handles its selected look, pop-up, coin marks
 * and drawing order. SetData is the way in: it stores the data, resets the view through InitView,
 * then shows the parts for the card type and shrinks text that is too large. Views are pooled and
 * used again, so ResetLayout and SetData between them must undo what an earlier use left behind.
 * Clicks go to clickCallback, which the owner of the card sets and clears.
 */
#include "games/fishing/word_fishing_play_card_item_script.h"

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "service/media/image_utils.h"

namespace ItemScripts::WordFishing {

using ScenesScripts::WordFishingScene::Data::WordFishingCardType;
using ScenesScripts::WordFishingScene::Data::WordFishingData;

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// Long words and meanings shrink until they fit the card's width in `lines` lines
// (never below `least`); a wrapped line loses a little to its break. False when even
// the least size does not fit.
bool FitText(engine::Text* text, int largest, int least, int lines = 1) {
  // Missing text counts as fitting, so the caller does not make room for it.
  if (!text) return true;
  const engine::RectTransform* box = text->gameObject()->rectTransform();
  // Two lines in a box 120 wide count as 120 x 2 x 0.9 = 216.
  const float width = box ? box->rect().width * (lines > 1 ? lines * 0.9f : 1.f) : 0;
  text->SetFontSize(largest);
  // A box without a width yet cannot be measured, so the largest size stays.
  if (width <= 0) return true;
  const float wanted = text->preferredWidth();
  if (wanted <= width) return true;
  // Width grows about in step with font size. At size 50, a text 250 wide in a box of 200 gets 50
  // x 200 / 250 = 40. A result of 20 with a least size of 26 sets 26 and returns false.
  const int size = static_cast<int>(largest * width / wanted);
  text->SetFontSize(std::max(least, size));
  return size >= least;
}

bool FitsHeight(const engine::Text* text) {
  const engine::RectTransform* box = text->gameObject()->rectTransform();
  const float height = box ? box->rect().height : 0;
  // A box without a height counts as fitting, since there is nothing to measure against.
  return height <= 0 || text->preferredHeight() <= height;
}

// Wrapped text shrinks until all its lines fit the box's height.
void FitHeight(engine::Text* text, int largest, int least) {
  if (!text) return;
  // From 32 down to 22 this tries six sizes. If none fits, the text keeps the last one tried.
  for (int size = largest; size >= least; size -= 2) {
    text->SetFontSize(size);
    if (FitsHeight(text)) return;
  }
}

// A meaning too long for two lines gets most of the card: the picture shrinks to a strip.
void SetMeaningRoom(engine::Image* picture, engine::Text* text, bool compact) {
  if (picture) {
    engine::RectTransform* rect = picture->gameObject()->rectTransform();
    rect->SetSizeDelta({compact ? 96.f : 150.f, compact ? 58.f : 112.f});
    rect->SetAnchoredPosition({0, compact ? -42.f : -74.f});
  }
  // The upper edge of the text rises by 54 units in the compact form, into the space the smaller
  // picture gives up.
  if (text) text->gameObject()->rectTransform()->SetOffsetMax({-8, compact ? -76.f : -130.f});
}

}  // namespace

void WordFishingPlayCardItemScript::Awake() {
  // The card's own size is noted before a hand or slot can change it; ResetLayout restores it.
  cardSize_ = gameObject()->rectTransform()->sizeDelta();
  InitView();
  if (cardButton) {
    cardButton->onClick.AddListener([this] {
      // The callback is read at the click, so it can be replaced or emptied without touching the
      // listener.
      if (clickCallback) clickCallback(isPopUp, cardIndex, wordFishingData, this);
    });
  }
}

void WordFishingPlayCardItemScript::InitView() {
  if (canvasGroup) canvasGroup->SetAlpha(1);
  // Everything is hidden first, so a view that showed a meaning before does not keep it when it
  // becomes a word.
  Show(cardBackTransform, false);
  Show(frontTransform, false);
  Show(englishWordTransform, false);
  Show(meaningWordTransform, false);
  SetFrontUnselected();
}

void WordFishingPlayCardItemScript::SetData(const WordFishingData& data) {
  wordFishingData = data;
  InitView();
  switch (data.cardType) {
    case WordFishingCardType::CARD_BACK:
      Show(cardBackTransform, true);
      break;
    case WordFishingCardType::WORD:
      Show(frontTransform, true);
      Show(englishWordTransform, true);
      if (wordText) wordText->SetText(data.word);
      if (pronounciationText) pronounciationText->SetText(data.pronunciation);
      FitText(wordText.get(), 50, 26);
      FitText(pronounciationText.get(), 32, 20);
      ShowScorePanel(data.score);
      break;
    case WordFishingCardType::MEANING:
      Show(frontTransform, true);
      Show(meaningWordTransform, true);
      if (translateText) translateText->SetText(data.GetAllMeaning());
      // Back to the normal room first, as a reused card may still have the compact one from an
      // earlier meaning.
      SetMeaningRoom(cardImage.get(), translateText.get(), false);
      // The width estimate misses where the lines really break: the laid-out height decides.
      if (!FitText(translateText.get(), 38, 30, 2) || (translateText && !FitsHeight(translateText.get()))) {
        SetMeaningRoom(cardImage.get(), translateText.get(), true);
        // Measured again from 32 down, because the room has just changed.
        FitHeight(translateText.get(), 32, 22);
      }
      ShowScorePanel(data.score);
      if (cardImage) {
        // The default replaces a picture left from an earlier use and stays until the new one
        // arrives. SetFrontSelected also compares with it to tell whether a picture has come.
        cardImage->SetSprite(defaultBlueSprite);
        if (!data.imageUrl.empty()) Tools::ImageUtils::SetImageUrl(this, cardImage.get(), data.imageUrl);
      }
      break;
  }
}

void WordFishingPlayCardItemScript::ShowScorePanel(int score) {
  const engine::Ref<engine::GameObject>* marks[ScoreMarkCount] = {&scorePanel1, &scorePanel2, &scorePanel3,
                                                                  &scorePanel4, &scorePanel5};
  // Score 3 shows marks 1 to 3 and hides 4 and 5; 0 hides them all, and more than 5 shows no more
  // than five.
  for (int k = 0; k < ScoreMarkCount; ++k) Show(*marks[k], score >= k + 1);
}

void WordFishingPlayCardItemScript::SetFrontUnselected() {
  if (frontImage) frontImage->SetSprite(cardUnselectedSprite);
  if (bottomImage) bottomImage->SetSprite(cardUnselectedBottomSprite);
  for (const auto* text : {&wordText, &pronounciationText, &translateText})
    if (*text) (*text)->SetColor(cardUnselectedTextColor);
}

void WordFishingPlayCardItemScript::SetFrontSelected() {
  if (frontImage) frontImage->SetSprite(cardSelectedSprite);
  if (bottomImage) bottomImage->SetSprite(cardSelectedBottomSprite);
  for (const auto* text : {&wordText, &pronounciationText, &translateText})
    if (*text) (*text)->SetColor(cardSelectedTextColor);
  // A picture that has arrived stays; the blue default turns green.
  if (cardImage && cardImage->sprite() == defaultBlueSprite) cardImage->SetSprite(defaultGreenSprite);
}

bool WordFishingPlayCardItemScript::InHand() const {
  engine::GameObject* parent = gameObject()->parent();
  // A card counts as in a hand when its parent lays out its children in a row.
  return parent && parent->GetComponent<engine::HorizontalLayoutGroup>();
}

void WordFishingPlayCardItemScript::SetBodyY(float y) {
  if (!cardBody) return;
  // Only the inner body moves up or down, because the position of the card itself belongs to the
  // hand's layout.
  cardBody->SetAnchoredPosition({cardBody->anchoredPosition().x, y});
}

void WordFishingPlayCardItemScript::SetPopUp() {
  // Outside a hand both the flag and the position stay as they are.
  if (!InHand()) return;
  isPopUp = true;
  SetBodyY(popUpDistance);
}

void WordFishingPlayCardItemScript::SetNonePopUp() {
  if (!InHand()) return;
  isPopUp = false;
  SetBodyY(0);
}

std::vector<engine::GameObject*> WordFishingPlayCardItemScript::GetCardScoreImageList() const {
  std::vector<engine::GameObject*> marks;
  // Hidden marks are included, as the children are not filtered by whether they are shown.
  if (scoreGroupPanelRectTransform)
    for (engine::GameObject* child : scoreGroupPanelRectTransform->gameObject()->children()) marks.push_back(child);
  return marks;
}

void WordFishingPlayCardItemScript::SetCanvasOrder(int order) {
  engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) return;
  // The order takes effect only while the canvas overrides the sorting of its parent.
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

void WordFishingPlayCardItemScript::SetIgnoreLayout(bool ignore) {
  if (auto* element = gameObject()->GetComponent<engine::LayoutElement>()) element->ignoreLayout = ignore;
}

}  // namespace ItemScripts::WordFishing

namespace ItemScripts::WordFishing {

void WordFishingPlayCardItemScript::ResetLayout() {
  engine::RectTransform* rect = gameObject()->rectTransform();
  // Anchors come first, because size and position are measured from them. With both anchors at the
  // centre, the size delta is the card's full size and position 0, 0 is the middle of the parent.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(cardSize_);
  rect->SetAnchoredPosition({0, 0});
  rect->SetLocalScale({1, 1, 1});
  rect->SetLocalRotation(engine::Quaternion{});
  SetIgnoreLayout(false);
  // Done directly and not through SetNonePopUp, which would skip a card whose parent is not a
  // hand.
  SetBodyY(0);
  isPopUp = false;
  // Drops the click action of the last owner, so a reused card does not answer for its old place.
  clickCallback = {};
}

}  // namespace ItemScripts::WordFishing
