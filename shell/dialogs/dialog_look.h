#pragma once
// The shared look of the scene dialogs and panels: a canvas of their own above the
// scene, a dimming backdrop that swallows taps, a cream card with a thick orange rim,
// large dark-blue text and round, raised caption buttons. Sizes are canvas units of the
// 2532 x 1170 reference screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public::DialogLook {

// Above the scene, below the loading overlay (900) and toasts (1000).
inline constexpr int kInstrumentCanvasOrder = 400;
inline constexpr int kDialogCanvasOrder = 500;

inline constexpr engine::Color kTextColor = engine::Color::FromBytes(48, 56, 120);
inline constexpr engine::Color kTitleColor = engine::Color::FromBytes(255, 255, 255);

enum class ButtonColour { Orange, Blue, Green };

// A root screen canvas scaled like the scene canvases.
engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder);
// A full-screen dimming layer that takes every tap meant for the scene below.
engine::GameObject* CreateBackdrop(const std::string& name, engine::GameObject* parent);
// The rounded card, centred at `offset` from the parent's centre.
engine::GameObject* CreateCard(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 offset = {});
// A picture from Images/Dialogs (or any resource path with a '/').
engine::GameObject* CreatePicture(const std::string& name, engine::GameObject* parent, const std::string& picture,
                                  engine::Vec2 size, engine::Vec2 offset);
// A centred label that wraps inside `size`; it never takes taps.
engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& value,
                          int fontSize, engine::Vec2 size, engine::Vec2 offset, engine::Color color = kTextColor,
                          bool bold = false);
// A raised button with a bold white caption in a child named `captionName`.
engine::Button* CreateCaptionButton(const std::string& name, engine::GameObject* parent, ButtonColour colour,
                                    const std::string& captionName, const std::string& caption, engine::Vec2 size,
                                    engine::Vec2 offset);

}  // namespace ScenesScripts::Public::DialogLook
