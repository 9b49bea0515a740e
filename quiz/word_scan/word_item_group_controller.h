#pragma once
// The word list: one pooled row per word, and hiding all words or all meanings at once.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/pool/object_pool_manager.h"
#include "words/public_word_data.h"

namespace ItemScripts::WordScan {
class WordScanItemScript;
}

namespace ScenesScripts::WordScanScene::Controllers {

class WordItemGroupController : public engine::Component {
 public:
  static inline WordItemGroupController* Instance = nullptr;

  engine::Ref<engine::GameObject> wordItemGroup;
  std::function<void(const ScenesScripts::Public::PublicWordDataPtr&)> detailCallback;
  // Builds one row; registered with the pool when the scene wakes.
  Tools::PoolTemplate rowTemplate;

  // Replaces the rows (earlier ones go back to the pool); new rows follow the current
  // hide toggles.
  void SetDataList(const ScenesScripts::Public::PublicWordDataVector& words);
  void ShowHideAllWord(bool show);
  void ShowHideAllMeaning(bool show);
  std::vector<ItemScripts::WordScan::WordScanItemScript*> Rows() const;

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  bool showWord_ = true;
  bool showMeaning_ = true;
};

}  // namespace ScenesScripts::WordScanScene::Controllers
