/*
 * Supplies the compile-time colours LevelPanelScript puts on a card's text: opaque ones for the
 * title and gem count, half-transparent ones for the unit line, with a gray of both kinds for
 * locked cards.
 */
#pragma once
// Colours of the level cards: one set per card colour and gray for locked cards.
#include "engine/core/math.h"

namespace ScenesScripts::MainChoiceLevelScene::Utils {

struct ChoiceLevelColorUtils {
  static constexpr engine::Color GrayColor = engine::Color::FromBytes(128, 128, 128, 255);
  static constexpr engine::Color YellowColor = engine::Color::FromBytes(252, 113, 0, 255);
  static constexpr engine::Color BlueColor = engine::Color::FromBytes(1, 123, 255, 255);
  static constexpr engine::Color GreenColor = engine::Color::FromBytes(39, 128, 0, 255);
  static constexpr engine::Color PurpleColor = engine::Color::FromBytes(129, 8, 246, 255);
  static constexpr engine::Color ProgressBgColor = engine::Color::FromBytes(0, 0, 0, 100);
  // These are float channels, so byte values are divided by 255.f: 231 becomes about 0.906. Plain
  // 231 / 255 would be integer division and give 0.
  static constexpr engine::Color YellowUnitColor{231 / 255.f, 115 / 255.f, 0, 0.5f};
  static constexpr engine::Color BlueUnitColor{43 / 255.f, 146 / 255.f, 176 / 255.f, 0.5f};
  static constexpr engine::Color GreenUnitColor{79 / 255.f, 174 / 255.f, 21 / 255.f, 0.5f};
  static constexpr engine::Color PurpleUnitColor{148 / 255.f, 81 / 255.f, 202 / 255.f, 0.5f};
  static constexpr engine::Color GrayUnitColor{142 / 255.f, 142 / 255.f, 142 / 255.f, 0.5f};
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Utils
