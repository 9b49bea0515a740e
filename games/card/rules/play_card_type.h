#pragma once
// What the current seat has to do next.
namespace ScenesScripts::WordQuimbleScene::Rules {

enum class PlayCardType {
  NormalCardType = 0,        // play a matching card or draw one
  DrawCardPlayCardType = 1,  // may play the card just drawn
  Plus2CardType = 2,         // no rule selects it
  StopCardType = 3,          // is skipped
  ChangeColorType = 4,       // chooses the colour of the colour-change card just played
  QuestionType = 5,          // every seat answers the question card just played
  PlusNumType = 6,           // owes a draw-two chain unless it adds a draw-two card
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
