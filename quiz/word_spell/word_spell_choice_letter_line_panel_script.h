#pragma once
// One line of the quiz's letter buttons: the shared tile line.
#include "shell/spelling/spelling_tile_line_script.h"

namespace ItemScripts::WordSpell {

class WordSpellChoiceLetterLinePanelScript : public ScenesScripts::Public::SpellingTileLineScript {};

}  // namespace ItemScripts::WordSpell
