/*
 * Turns a final rank into random gems from separate bands, so rank 1 beats rank 2 whatever is
 * drawn.
 */
#include "shell/table/table_gems.h"

#include "words/list_utils.h"

namespace ScenesScripts::Public {

int TableGems::GemsForRank(int rank) {
  switch (rank) {
    case 1:
      return Tools::ListUtils::Range(16, 25);
    case 2:
      return Tools::ListUtils::Range(6, 15);
    case 3:
      return Tools::ListUtils::Range(1, 5);
    default:
      return 0;
  }
}

}  // namespace ScenesScripts::Public
