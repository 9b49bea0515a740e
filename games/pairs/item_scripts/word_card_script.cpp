#include "games/pairs/item_scripts/word_card_script.h"

#include <iterator>

#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "games/pairs/word_clision_color_utils.h"
#include "shell/audio/audio_manager.h"

namespace ItemScripts::WordClision {

using ScenesScripts::WordClisionGameScene::Utils::WordClisionColorUtils;

namespace {

// Below the smallest size a child cannot read the card on a phone.
constexpr int kFontSizes[] = {56, 50, 46, 42, 38, 34, 30};

// The meaning without its remarks in brackets ("你好（表示问候等）" -> "你好"), for a card
// too small to show them.
std::string WithoutRemarks(const std::string& meaning) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < meaning.size();) {
    const bool wideOpen = meaning.compare(i, 3, "（") == 0, wideClose = meaning.compare(i, 3, "）") == 0;
    if (wideOpen || meaning[i] == '(') ++depth;
    const std::size_t length = wideOpen || wideClose ? 3 : 1;
    if (depth == 0) out.append(meaning, i, length);
    if ((wideClose || meaning[i] == ')') && depth > 0) --depth;
    i += length;
  }
  return out.empty() ? meaning : out;
}

// The largest size at which the label's text fits `box`; 0 when none does.
int LargestFit(engine::Text& label, engine::Vec2 box) {
  for (int fontSize : kFontSizes) {
    label.SetFontSize(fontSize);
    if (label.preferredWidth() <= box.x && label.preferredHeight() <= box.y) return fontSize;
  }
  return 0;
}

}  // namespace

void WordCardScript::Awake() {
  if (selectToggle) selectToggle->onValueChanged.AddListener([this](bool isOn) { OnToggle(isOn); });
  RefreshInteractable();
}

void WordCardScript::OnToggle(bool isOn) {
  if (isBack || !isCanClick) {
    SetToggle(!isOn);
    return;
  }
  ScenesScripts::Public::AudioManager::PlayButtonClickSound();
  if (selectCallback) selectCallback(isOn, this, row, col);
  SetAllUI();
}

void WordCardScript::SetWordData(CollisionWordDataPtr data) {
  collisionWordData = std::move(data);
  SetToggle(false);
  SetAllUI();
}

void WordCardScript::SetToggle(bool isOn) {
  if (selectToggle) selectToggle->SetIsOnWithoutNotify(isOn);
}

bool WordCardScript::IsSelected() const { return selectToggle && selectToggle->isOn(); }

void WordCardScript::SetAllUI() {
  const char* background = isBack ? cardBackSprite.c_str() : IsSelected() ? selectedSprite.c_str() : normalSprite.c_str();
  if (bgImage) bgImage->SetSprite(engine::Resources::LoadSprite(background));
  if (wordText) {
    wordText->gameObject()->SetActive(!isBack && collisionWordData);
    if (collisionWordData) {
      wordText->SetColor(collisionWordData->isWordOrMeaning ? WordClisionColorUtils::WordTextColor
                                                            : WordClisionColorUtils::MeaningTextColor);
      wordText->SetFontStyle(collisionWordData->isWordOrMeaning ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    }
    FitText();
  }
  RefreshInteractable();
}

void WordCardScript::SetFront() {
  isBack = false;
  SetToggle(false);
  SetAllUI();
}

void WordCardScript::SetBack() {
  isBack = true;
  SetToggle(false);
  SetAllUI();
}

void WordCardScript::SetRightBg() {
  if (bgImage) bgImage->SetSprite(engine::Resources::LoadSprite(rightSprite));
  if (wordText) wordText->SetColor(WordClisionColorUtils::RightTextColor);
}

void WordCardScript::SetIsCanClick(bool canClick) {
  isCanClick = canClick;
  RefreshInteractable();
}

void WordCardScript::RefreshInteractable() {
  if (selectToggle) selectToggle->SetInteractable(isCanClick && !isBack);
}

// The text only changes through SetAllUI, which fits it at once; a frame only has to
// watch the size, without building the card's text again.
void WordCardScript::Update() {
  engine::RectTransform* box = wordText ? wordText->gameObject()->rectTransform() : nullptr;
  if (box && box->rect().size() != fittedSize_) FitText();
}

// Cards change size with the screen's shape, so the text size follows the card: the
// largest size at which the text fits, an English word always on one line, a meaning
// on one line or with its part of speech above it, whichever reads larger, and without
// its bracketed remarks when even the smallest size cannot hold them.
void WordCardScript::FitText() {
  if (!wordText || !collisionWordData) return;
  engine::RectTransform* box = wordText->gameObject()->rectTransform();
  if (!box) return;
  const engine::Vec2 size = box->rect().size();
  const std::string text = collisionWordData->CardText();
  if (size.x <= 0 || size.y <= 0) return;
  if (size == fittedSize_ && text == fittedText_) return;
  fittedSize_ = size;
  fittedText_ = text;

  wordText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  wordText->SetText(text);
  const int oneLine = LargestFit(*wordText, size);
  if (collisionWordData->isWordOrMeaning) {
    wordText->SetFontSize(oneLine ? oneLine : kFontSizes[std::size(kFontSizes) - 1]);
    return;
  }
  const std::string& partOfSpeech = collisionWordData->part_of_speech;
  wordText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  auto stacked = [&](const std::string& meaning) { return partOfSpeech.empty() ? meaning : partOfSpeech + "\n" + meaning; };
  wordText->SetText(stacked(collisionWordData->meaning));
  const int wrapped = LargestFit(*wordText, size);
  if (oneLine >= wrapped && oneLine > 0) {
    wordText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    wordText->SetText(text);
    wordText->SetFontSize(oneLine);
    return;
  }
  if (wrapped > 0) {
    wordText->SetFontSize(wrapped);
    return;
  }
  wordText->SetText(stacked(WithoutRemarks(collisionWordData->meaning)));
  const int shortened = LargestFit(*wordText, size);
  wordText->SetFontSize(shortened ? shortened : kFontSizes[std::size(kFontSizes) - 1]);
}

}  // namespace ItemScripts::WordClision
