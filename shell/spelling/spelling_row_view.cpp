/*
 * Keeps the text, tiles and delete button in step with a private copy of the row. SetRow deals the
 * tiles and routes their taps to SeletedCallback; taps and DeleteLast change the row, then
 * UpdateWordText redraws from it. The row, not the toggles, decides what the blanks hold.
 */
#include "shell/spelling/spelling_row_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace ScenesScripts::Public {

void SpellingRowView::Awake() {
  if (deleteButton) deleteButton->onClick.AddListener([this] { DeleteLast(); });
}

void SpellingRowView::SetRow(Tools::SpellingRow row) {
  row_ = std::move(row);
  const auto piles = row_.TilePiles();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SpellingTileLineScript* line = lines[i].get();
    if (!line) continue;
    // Set before SetLetterList, which copies the line's callback into each tile it places; set
    // afterwards, the new tiles would keep the old one.
    line->seletedCallback = [this](SpellingTileScript* tile, bool on, const std::string& text) {
      SeletedCallback(tile, on, text);
    };
    if (i >= piles.size() || piles[i].empty()) {
      line->HideLinePanel();
      continue;
    }
    std::vector<std::pair<int, std::string>> tiles;
    for (int index : piles[i]) tiles.emplace_back(index, row_.tiles()[index].text);
    line->SetLetterList(tiles);
  }
  UpdateWordText();
}

// The text is ignored because equal pieces can occur twice in a word; tileIndex tells them apart.
void SpellingRowView::SeletedCallback(SpellingTileScript* tile, bool isOn, const std::string&) {
  if (!tile) return;
  if (isOn) {
    // No empty blank: the tile does not stay on.
    if (row_.Pick(tile->tileIndex) == Tools::SpellingRow::None) tile->SetToggle(false);
  } else {
    row_.Free(tile->tileIndex);
  }
  UpdateWordText();
}

void SpellingRowView::DeleteLast() {
  AudioManager::PlayButtonClickSound();
  const int tile = row_.DeleteLast();
  if (tile == Tools::SpellingRow::None) return;
  // SetToggle raises no callback, so the blank is not freed a second time and the text has to be
  // refreshed here.
  if (SpellingTileScript* widget = TileAt(tile)) widget->SetToggle(false);
  UpdateWordText();
}

void SpellingRowView::UpdateWordText() {
  if (wordText) wordText->SetText(row_.Text());
  if (deleteButton) deleteButton->gameObject()->SetActive(row_.IsAnyFilled());
  const bool full = row_.AreAllFilled();
  for (const auto& line : lines)
    if (line) line->SetNotOnDisabled(full);
  if (deleteButton && deleteButton->gameObject()->parent())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(deleteButton->gameObject()->parent()->rectTransform());
  // Called last and through a copy, so a handler may replace onChanged or set another row. SetRow
  // ends here too, so a new row also counts as a change.
  if (std::function<void()> changed = onChanged) changed();
}

SpellingTileScript* SpellingRowView::TileAt(int index) const {
  for (const auto& line : lines) {
    if (!line) continue;
    for (SpellingTileScript* tile : line->Tiles())
      if (tile->tileIndex == index) return tile;
  }
  return nullptr;
}

}  // namespace ScenesScripts::Public
