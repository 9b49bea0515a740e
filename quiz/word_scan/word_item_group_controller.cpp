/*
 * Fills the word list with rows from the object pool and keeps the two hide settings. Awake
 * registers the row template, so it must run before SetDataList asks for rows. The settings are
 * stored here as well as applied to the rows, because rows are replaced with each new list.
 */
#include "quiz/word_scan/word_item_group_controller.h"

#include "quiz/word_scan/word_scan_item_script.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordScanScene::Controllers {

using ItemScripts::WordScan::WordScanItemScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;

void WordItemGroupController::Awake() {
  Instance = this;
  if (ObjectPoolManager::Instance && rowTemplate)
    ObjectPoolManager::Instance->AddPoolItem({ObjectPoolTag::WordScanItemPanel, rowTemplate, 40, std::nullopt});
}

// Reads the rows from the group on each call, so there is no second list to keep in step; children
// without the row component are skipped.
std::vector<WordScanItemScript*> WordItemGroupController::Rows() const {
  std::vector<WordScanItemScript*> rows;
  if (!wordItemGroup) return rows;
  for (engine::GameObject* child : wordItemGroup->children())
    if (auto* row = child->GetComponent<WordScanItemScript>()) rows.push_back(row);
  return rows;
}

void WordItemGroupController::SetDataList(const ScenesScripts::Public::PublicWordDataVector& words) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance;
  if (!pool || !wordItemGroup) {
    Tools::LogManager::LogError("单词列表缺少对象池或列表容器");
    return;
  }
  // Rows() has already copied the pointers, so the loop stays valid even if returning a row
  // changes the group's children.
  for (WordScanItemScript* row : Rows()) pool->ReturnToPool(row->gameObject(), ObjectPoolTag::WordScanItemPanel);
  for (int i = 0; i < static_cast<int>(words.size()); ++i) {
    engine::GameObject* obj = pool->GetPooledObject(ObjectPoolTag::WordScanItemPanel);
    // If the pool gives no object, the list ends with the rows added so far.
    if (!obj) return;
    auto* row = obj->GetComponent<WordScanItemScript>();
    if (row) {
      row->SetData(i, words[i]);
      // Handed over while the rows are filled, so detailCallback has to be set before SetDataList.
      row->detailCallback = detailCallback;
      row->ShowOrHideWord(showWord_);
      row->ShowOrHideMeaning(showMeaning_);
    }
    // Attached last, after the row has its data and its hide settings.
    obj->SetParent(wordItemGroup.get(), false);
  }
}

void WordItemGroupController::ShowHideAllWord(bool show) {
  // Stored for later rows: after ShowHideAllWord(false), the next SetDataList also creates its
  // rows with the word hidden.
  showWord_ = show;
  for (WordScanItemScript* row : Rows()) row->ShowOrHideWord(show);
}

void WordItemGroupController::ShowHideAllMeaning(bool show) {
  showMeaning_ = show;
  for (WordScanItemScript* row : Rows()) row->ShowOrHideMeaning(show);
}

}  // namespace ScenesScripts::WordScanScene::Controllers
