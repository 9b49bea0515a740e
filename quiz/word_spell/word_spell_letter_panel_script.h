#pragma once
// A letter button of the spelling quiz (pool "WordSpellLetterPanel"): the shared
// spelling tile under the quiz's name, which the blanks it fills refer to.
#include "shell/spelling/spelling_tile_script.h"

namespace ItemScripts::WordSpell {

class WordSpellLetterPanelScript : public ScenesScripts::Public::SpellingTileScript {};

}  // namespace ItemScripts::WordSpell
