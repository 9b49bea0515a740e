/*
 * Fills a line with pooled tiles and hands them back. The line keeps no list of its own: Tiles()
 * reads the child objects afresh on each call, and the other methods work on that result. Whoever
 * owns the line sets poolTag and seletedCallback before SetLetterList, which uses both.
 */
#include "shell/spelling/spelling_tile_line_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/spelling/spelling_widgets.h"

namespace ScenesScripts::Public {

// Inactive children and children without a tile script are left out.
std::vector<SpellingTileScript*> SpellingTileLineScript::Tiles() const {
  std::vector<SpellingTileScript*> tiles;
  for (engine::GameObject* child : gameObject()->children())
    if (auto* tile = child->GetComponent<SpellingTileScript>(); tile && child->activeSelf()) tiles.push_back(tile);
  return tiles;
}

void SpellingTileLineScript::InitView() {
  for (SpellingTileScript* tile : Tiles()) tile->InitView();
}

// Without a pool the line stays shown but empty; if the pool yields no tile, dealing stops and the
// tiles already placed remain.
void SpellingTileLineScript::SetLetterList(const std::vector<std::pair<int, std::string>>& tiles) {
  gameObject()->SetActive(true);
  DeleteAllLetters();
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  if (!pool) {
    Tools::LogManager::LogError("拼写字母行没有对象池");
    return;
  }
  for (const auto& [index, piece] : tiles) {
    engine::GameObject* obj = pool->GetPooledObject(poolTag);
    auto* tile = obj ? obj->GetComponent<SpellingTileScript>() : nullptr;
    if (!tile) {
      Tools::LogManager::LogError("对象池没有拼写字母模板: " + poolTag);
      return;
    }
    obj->SetParent(gameObject(), false);
    tile->tileIndex = index;
    tile->SetText(piece);
    if (auto* size = obj->GetComponent<engine::LayoutElement>())
      size->preferredWidthValue = SpellingTileWidth(piece, size->preferredHeightValue);
    // A pooled tile may still be on or disabled from its last use; this clears both before the new
    // callback is attached.
    tile->InitView();
    tile->seletedCallback = seletedCallback;
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject()->rectTransform());
}

void SpellingTileLineScript::DeleteAllLetters() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  // A snapshot, so the loop does not depend on the child list, which may change as tiles are
  // handed back. Each callback is cleared first, so a pooled tile no longer refers to this line's
  // owner.
  const std::vector<SpellingTileScript*> tiles = Tiles();
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
    (*it)->seletedCallback = nullptr;
    if (pool) pool->ReturnToPool((*it)->gameObject(), poolTag);
    else engine::Destroy((*it)->gameObject());
  }
}

void SpellingTileLineScript::HideLinePanel() {
  DeleteAllLetters();
  gameObject()->SetActive(false);
}

void SpellingTileLineScript::SetNotOnDisabled(bool disabled) {
  for (SpellingTileScript* tile : Tiles()) {
    if (disabled) tile->SetNotOnDisabled();
    else tile->SetEnable();
  }
}

}  // namespace ScenesScripts::Public
