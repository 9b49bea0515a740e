/*
 * Draws one card view and moves it to its raise level. SetData first clears what the view showed
 * before, then opens one panel by card type, with null and card backs going to ShowBack. For word
 * cards SetCardBgTextColor puts in a tinted placeholder, and Update removes the tint once another
 * sprite has taken its place. Clicks are only passed on with the current raise level; what they
 * mean is up to the owner of clickCallback.
 */
#include "games/card/scene/play_card_item_script.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/card/scene/word_quimble_color_utils.h"
#include "service/media/image_utils.h"

namespace ItemScripts::WordQuimble {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::WordQuimbleScene::Utils::WordQuimbleColorUtils;

namespace {

// The largest size from `largest` down to `smallest` at which `text` spans `width`
// in at most `lines` lines.
void FitFontSize(engine::Text* text, float width, int lines, int largest, int smallest) {
  // Compares the text's one-line width with the room in all lines less 8 percent: width 150 and
  // two lines allow 276. Sizes go down in steps of 2 and stop at `smallest` even if the text is
  // still too wide. The difference between the two sizes should be even, as in 38 to 20, or the
  // last step lands one below `smallest`.
  int size = largest;
  text->SetFontSize(size);
  while (size > smallest && text->preferredWidth() > width * static_cast<float>(lines) * 0.92f) {
    size -= 2;
    text->SetFontSize(size);
  }
}

// The meaning up to its first separator: a card has room for a short meaning only.
std::string FirstMeaning(const std::string& meaning) {
  std::size_t cut = meaning.size();
  // A separator that is missing gives npos, the largest value, so min ignores it and the earliest
  // one found wins whatever the list order. "good, fine；well" becomes "good", and a text without
  // separators stays whole.
  for (const char* separator : {"；", ";", "，", ",", "（", "("}) cut = std::min(cut, meaning.find(separator));
  return meaning.substr(0, cut);
}

// Symbol and name of each special card.
struct FunctionFace {
  const char* symbol;
  const char* name;
};

// Types without a face here get empty strings rather than null pointers, so SetData can pass the
// result straight to SetText.
FunctionFace FaceOf(CardType type) {
  switch (type) {
    case CardType::PLUS2: return {"+2", "摸两张"};
    case CardType::STOP: return {"⊘", "跳过"};
    case CardType::REVERSE: return {"⇄", "反转"};
    case CardType::QUESTION: return {"?", "答题"};
    default: return {"", ""};
  }
}

}  // namespace

void PlayCardItemScript::Awake() {
  InitView();
  if (cardButton) {
    cardButton->onClick.AddListener([this] {
      // Both the callback and the raise level are looked up at the click, so the owner may set or
      // replace clickCallback after Awake.
      if (clickCallback) clickCallback(popUpType);
    });
  }
}

void PlayCardItemScript::Update() {
  // Arrival is detected by the sprite no longer being the placeholder. A card without a picture
  // address therefore keeps its tinted placeholder.
  if (!waitingForPicture_ || !cardImage || cardImage->sprite() == placeholderSprite_) return;
  waitingForPicture_ = false;
  cardImage->SetColor(engine::Color::white());
}

// Hides every face and the chosen colour's shape but leaves texts and colours alone, so a caller
// must open a panel and fill it afterwards.
void PlayCardItemScript::InitView() {
  for (auto* panel : {cardBackRectTransform.get(), wordPanelRectTransform.get(), functionPanelRectTransform.get(),
                      changeColorPanelRectTransform.get()})
    if (panel) panel->SetActive(false);
  if (changeColorImage) changeColorImage->gameObject()->SetActive(false);
}

void PlayCardItemScript::ShowCornerMarks(CardColorType colour) {
  const bool show = colour != CardColorType::NoneType;
  const engine::Sprite sprite =
      show ? engine::Resources::LoadSprite(WordQuimbleColorUtils::MarkSprite(colour)) : engine::Sprite{};
  // Both sets are updated whatever the card's kind, so a reused view keeps no mark of its former
  // card.
  auto apply = [&](std::vector<engine::Ref<engine::Image>>& marks, engine::Color tint) {
    for (auto& mark : marks) {
      if (!mark) continue;
      mark->gameObject()->SetActive(show);
      if (!show) continue;
      mark->SetSprite(sprite);
      mark->SetColor(tint);
    }
  };
  apply(wordCornerMarks, WordQuimbleColorUtils::CardColor(colour));
  apply(functionCornerMarks, engine::Color::white());
}

void PlayCardItemScript::ShowBack() {
  StopAllCoroutines();
  // With no card held, SetCardBgTextColor returns at once, and the back keeps the white background
  // set below.
  wordData = nullptr;
  InitView();
  ShowCornerMarks(CardColorType::NoneType);
  if (bgPanelImage) bgPanelImage->SetColor(engine::Color::white());
  if (cardBackRectTransform) cardBackRectTransform->SetActive(true);
}

void PlayCardItemScript::SetData(const ScenesScripts::Public::WordDataPtr& card) {
  // A picture still on its way belongs to the card shown before.
  StopAllCoroutines();
  waitingForPicture_ = false;
  wordData = card;
  InitView();
  // Null is a valid input meaning a face-down card. ShowBack also drops wordData, so a CARD_BACK
  // card is not kept either.
  if (!card || card->cardtype == CardType::CARD_BACK) {
    ShowBack();
    return;
  }
  if (bgPanelImage) bgPanelImage->SetColor(WordQuimbleColorUtils::CardColor(card->cardColorType));
  switch (card->cardtype) {
    case CardType::NORMAL_WORD:
    case CardType::SENTENCE_CARD:
      if (wordPanelRectTransform) wordPanelRectTransform->SetActive(true);
      if (titleText) {
        titleText->SetText(card->word);
        FitFontSize(titleText.get(), titleText->gameObject()->rectTransform()->rect().width, 1, 38, 20);
      }
      if (translateText) {
        const float width = translateText->gameObject()->rectTransform()->rect().width;
        translateText->SetText(card->GetAllMeaning());
        FitFontSize(translateText.get(), width, 2, 28, 24);
        // Still too wide at size 24, so the full meaning gives way to the part of speech and the
        // first meaning, which may shrink to 22. The limit repeats the one in FitFontSize; change
        // the two together.
        if (translateText->preferredWidth() > width * 2 * 0.92f) {
          translateText->SetText(card->part_of_speech + FirstMeaning(card->meaning));
          FitFontSize(translateText.get(), width, 2, 28, 22);
        }
      }
      // Must come before the picture is requested, since it sets the placeholder sprite and would
      // otherwise cover a picture that had already been put in.
      SetCardBgTextColor();
      if (cardImage && !card->imageUrl.empty()) Tools::ImageUtils::SetImageUrl(this, cardImage.get(), card->imageUrl);
      ShowCornerMarks(card->cardColorType);
      break;
    case CardType::COLOR_CHANGE:
      // Its deck colour means nothing until a colour is chosen on the table.
      if (bgPanelImage) bgPanelImage->SetColor(WordQuimbleColorUtils::CardNeutral);
      // The neutral look lasts until ShowChangeColorImage paints the chosen colour over it and
      // brings the corner marks back.
      if (changeColorPanelRectTransform) changeColorPanelRectTransform->SetActive(true);
      ShowCornerMarks(CardColorType::NoneType);
      break;
    // Draw two, skip, reverse and question cards share this panel. A type added to the enum
    // without its own case also lands here, with a blank symbol and name.
    default: {
      const FunctionFace face = FaceOf(card->cardtype);
      if (functionPanelRectTransform) functionPanelRectTransform->SetActive(true);
      // White reads well on red, blue and green; yellow takes the dark text colour.
      const engine::Color ink = card->cardColorType == CardColorType::YellowType ? WordQuimbleColorUtils::TextYellow
                                                                                 : engine::Color::white();
      if (functionSymbolText) {
        functionSymbolText->SetText(face.symbol);
        functionSymbolText->SetColor(ink);
      }
      if (functionNameText) {
        functionNameText->SetText(face.name);
        functionNameText->SetColor(ink);
      }
      ShowCornerMarks(card->cardColorType);
      break;
    }
  }
}

// Works from wordData, so SetData has to store the card before calling it.
void PlayCardItemScript::SetCardBgTextColor() {
  if (!wordData) return;
  const engine::Color text = WordQuimbleColorUtils::TextColor(wordData->cardColorType);
  if (titleText) titleText->SetColor(text);
  if (translateText) translateText->SetColor(text);
  if (lineImage) lineImage->SetColor(WordQuimbleColorUtils::CardColor(wordData->cardColorType));
  if (cardImage) {
    // The picture replaces this placeholder when it arrives.
    placeholderSprite_ = engine::Resources::LoadSprite("Images/WordQuimblePage/card_panel");
    cardImage->SetSprite(placeholderSprite_);
    cardImage->SetColor(WordQuimbleColorUtils::PlaceholderColor(wordData->cardColorType));
    // Update compares against placeholderSprite_, so the flag is raised only once that sprite is
    // on the image.
    waitingForPicture_ = true;
  }
}

// The choice is painted on the view and not written to wordData, so another SetData with the same
// card returns it to neutral.
void PlayCardItemScript::ShowChangeColorImage(CardColorType cardColorType) {
  if (!changeColorImage) return;
  changeColorImage->gameObject()->SetActive(true);
  changeColorImage->SetSprite(engine::Resources::LoadSprite(WordQuimbleColorUtils::MarkSprite(cardColorType)));
  changeColorImage->SetColor(engine::Color::white());
  if (bgPanelImage) bgPanelImage->SetColor(WordQuimbleColorUtils::CardColor(cardColorType));
  ShowCornerMarks(cardColorType);
}

// The height is worked out from baseY and not from the current position, so repeated calls do not
// add up: with baseY 10 the levels are 10, 40 and 70. After baseY changes, the card moves only
// when a level is set again. The x position is left to the hand's spacing.
void PlayCardItemScript::SetRaise(PopUpType type) {
  popUpType = type;
  engine::RectTransform* rect = gameObject()->rectTransform();
  const float lift = type == PopUpType::DoublePopUp ? doublePopUpDistance : type == PopUpType::PopUp ? popUpDistance : 0;
  rect->SetAnchoredPosition({rect->anchoredPosition().x, baseY + lift});
}

}  // namespace ItemScripts::WordQuimble
