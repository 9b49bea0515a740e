#pragma once
// The result dialog of a four-seat table: one row per seat in rank order (rank, name
// with "(你)" for the user, the game's count, gems), a restart button that reloads the
// scene and a back button to the game menu. With "IsAutoPlay" set the restart button
// does nothing and the scene reloads by itself 3 s after the dialog opens.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Button;
class Image;
class GameObject;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

struct TableResultRow {
  int rank = 0;
  std::string nickName;
  bool isHumanSelf = false;
  int count = 0;  // coins fished, cards left, …
  int gems = 0;
};

class TableResultRowController : public engine::Component {
 public:
  static constexpr const char* SelfSuffix = "(你)";
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Text> nickNameText;
  engine::Ref<engine::Text> countText;  // named after the game's count ("scoreText", "remainingCardText")
  engine::Ref<engine::Text> rewardCoinText;
  // The row's background: the user's own row stands out.
  engine::Ref<engine::Image> rowImage;
  engine::Sprite normalRowSprite;
  engine::Sprite selfRowSprite;

  void SetData(const TableResultRow& row);
};

class TableResultDialogController : public engine::Component {
 public:
  static inline TableResultDialogController* Instance = nullptr;
  static constexpr float AutoReloadDelay = 3;

  engine::Ref<engine::GameObject> gameOverResult;
  engine::Ref<engine::Button> reStartButton;
  engine::Ref<engine::Button> reBackButton;
  engine::Ref<engine::GameObject> gameResultPanel;

  void ShowGameOverResult();
  // Row k (child order under gameResultPanel) shows rows[k].
  void SetRows(const std::vector<TableResultRow>& rows);
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Restart();
  bool restartEnabled_ = true;
};

}  // namespace ScenesScripts::Public
