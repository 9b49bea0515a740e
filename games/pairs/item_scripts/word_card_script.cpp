#include "games/pairs/item_scripts/word_card_script.h"

#include <algorithm>
#include <cmath>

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

// Width of the text in ems: Latin letters about half a Chinese character.
float EmWidth(const std::string& text) {
  float width = 0;
  for (unsigned char c : text) {
    if (c < 0x80) width += 0.58f;
    else if ((c & 0xC0) == 0xC0) width += 1.0f;  // lead byte of a wide character
  }
  return width;
}

// The largest font size at which `text` fits `box`: an English word on one line, a
// meaning wrapped over as many lines as the height allows.
int FitFontSize(const std::string& text, engine::Vec2 box, bool oneLine) {
  constexpr int kMax = 58, kMin = 22;
  const float em = std::max(EmWidth(text), 1.0f);
  for (int size = kMax; size > kMin; size -= 2) {
    const float perLine = box.x / size;
    const int lines = oneLine ? 1 : static_cast<int>(std::ceil(em * 1.08f / perLine));
    if (oneLine && em > perLine) continue;
    if (lines * size * 1.25f <= box.y) return size;
  }
  return kMin;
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
      wordText->SetText(collisionWordData->CardText());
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

void WordCardScript::Update() { FitText(); }

// Cards change size with the screen's shape, so the text size follows the card.
void WordCardScript::FitText() {
  if (!wordText || !collisionWordData) return;
  engine::RectTransform* box = wordText->gameObject()->rectTransform();
  if (!box) return;
  const engine::Vec2 size = box->rect().size();
  if (size.x <= 0 || size.y <= 0) return;
  if (size == fittedSize_ && wordText->text() == fittedText_) return;
  fittedSize_ = size;
  fittedText_ = wordText->text();
  wordText->SetFontSize(FitFontSize(fittedText_, size, collisionWordData->isWordOrMeaning));
}

}  // namespace ItemScripts::WordClision
