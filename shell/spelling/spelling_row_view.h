#pragma once
// The widgets of a word being spelled, bound to a SpellingRow: the text of the blanks,
// up to three lines of tiles and the delete button. Tapping a tile puts its piece into
// the first empty blank (or takes it back), the delete button empties the last filled
// blank and turns its tile off; after every change the text is rebuilt, the delete
// button shows exactly while something is filled, and while every blank is filled
// only picked tiles respond. The game judges the row (row().IsRight()) on its own
// confirm step.
//
//   view->SetRow(Tools::SpellingRow::ForWord(word, SceneData::IsSentence));
//   view->onChanged = [] { ... };   // optional, after every change
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/spelling/spelling_tile_line_script.h"
#include "words/spelling_row.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class SpellingRowView : public engine::Component {
 public:
  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Button> deleteButton;
  std::vector<engine::Ref<SpellingTileLineScript>> lines;  // filled in order, unused ones hidden
  std::function<void()> onChanged;

  // Shows `row` with its tiles dealt into the lines by the shared rule.
  void SetRow(Tools::SpellingRow row);
  const Tools::SpellingRow& row() const { return row_; }

  // A tile was switched by the player.
  void SeletedCallback(SpellingTileScript* tile, bool isOn, const std::string& text);
  // The delete button: click sound, the last filled blank emptied, its tile off.
  void DeleteLast();
  // Text, delete button and which tiles respond, from the row.
  void UpdateWordText();
  // The tile widget of tile `index`, or null.
  SpellingTileScript* TileAt(int index) const;

  void Awake() override;

 private:
  Tools::SpellingRow row_;
};

}  // namespace ScenesScripts::Public
