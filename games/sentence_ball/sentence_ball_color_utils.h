#pragma once
// The sentence ball game's colours: the ball discs and the verdict banner.
#include <array>

#include "engine/core/math.h"

namespace ScenesScripts::SentenceBallScene::Utils {

struct SentenceBallColorUtils {
  static constexpr std::array<engine::Color, 8> BackgroundColors = {
      engine::Color::FromBytes(30, 144, 255),  engine::Color::FromBytes(34, 139, 34),
      engine::Color::FromBytes(138, 43, 226),  engine::Color::FromBytes(255, 140, 0),
      engine::Color::FromBytes(178, 34, 34),   engine::Color::FromBytes(0, 139, 139),
      engine::Color::FromBytes(210, 105, 30),  engine::Color::FromBytes(75, 0, 130)};
  static constexpr engine::Color RightColor = engine::Color::FromBytes(46, 94, 23);
  static constexpr engine::Color ErrorColor = engine::Color::FromBytes(221, 31, 0);
  // Card and frame art.
  static constexpr engine::Color MeaningTextColor = engine::Color::FromBytes(48, 56, 120);
  static constexpr engine::Color SentenceTextColor = engine::Color::FromBytes(196, 96, 20);
  static constexpr engine::Color WorldBackgroundColor = engine::Color::FromBytes(255, 240, 214);

  // One of BackgroundColors, drawn uniformly.
  static engine::Color GetRandomBackgroundColor();
};

}  // namespace ScenesScripts::SentenceBallScene::Utils
