/*
 * Named compile-time colours that the page and dialog builders of this scene read when they create
 * texts and outlines.
 */
#pragma once
// The settings screen's colours.
#include "engine/core/math.h"

namespace ScenesScripts::SettingScene::Utils {

struct SettingColorUtils {
  static constexpr engine::Color LeftButtonSelectedTextColor = engine::Color::FromBytes(255, 255, 255, 255);
  static constexpr engine::Color LeftButtonUnSelectedTextColor = engine::Color::FromBytes(169, 81, 16, 255);  // #A95110

  // Page ink, the muted ink of an option that is off, and outlines of white captions.
  static constexpr engine::Color TextColor = engine::Color::FromBytes(92, 52, 20);
  // Equal to TextColor and ItemTextColor today, but a separate constant: changing one leaves the
  // others as they are.
  static constexpr engine::Color OptionOnColor = engine::Color::FromBytes(92, 52, 20);
  // Also colours the nickname caption on the profile card, so a change shows there too.
  static constexpr engine::Color OptionOffColor = engine::Color::FromBytes(150, 122, 96);
  static constexpr engine::Color SectionTitleColor = engine::Color::FromBytes(214, 96, 10);
  static constexpr engine::Color TitleOutlineColor = engine::Color::FromBytes(191, 74, 0);
  static constexpr engine::Color ItemTextColor = engine::Color::FromBytes(92, 52, 20);
  static constexpr engine::Color ItemPressedTextColor = engine::Color::FromBytes(230, 110, 20);
  static constexpr engine::Color SpeedSelectedTextColor = engine::Color::FromBytes(255, 255, 255);
  // The same bytes as LeftButtonUnSelectedTextColor; to keep the two alike, change both.
  static constexpr engine::Color SpeedUnSelectedTextColor = engine::Color::FromBytes(169, 81, 16);
};

}  // namespace ScenesScripts::SettingScene::Utils
