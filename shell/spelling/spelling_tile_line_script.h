#pragma once
// One line of spelling tiles. Its tiles come from the object pool under `poolTag` (the
// game registers the tile template for that tag) and are laid out by the line's
// horizontal layout; they report taps through the line's seletedCallback.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "shell/spelling/spelling_tile_script.h"

namespace ScenesScripts::Public {

class SpellingTileLineScript : public engine::Component {
 public:
  std::string poolTag;
  SpellingTileScript::SelectedCallback seletedCallback;

  // The line's tiles, in order.
  std::vector<SpellingTileScript*> Tiles() const;
  // Every tile off (silently) and enabled.
  void InitView();
  // Shows the line with one tile per (tile index, piece), reusing pooled tiles.
  void SetLetterList(const std::vector<std::pair<int, std::string>>& tiles);
  // Returns every tile to the pool (last child first).
  void DeleteAllLetters();
  void HideLinePanel();
  // Disabled: the tiles that are off stop responding; otherwise all are enabled.
  void SetNotOnDisabled(bool disabled);
};

}  // namespace ScenesScripts::Public
