#pragma once
// Builders for screen items, shared by every screen: the canvas, nodes placed by their
// centre, top-left corner or anchors, pictures, labels and picture buttons. Sizes are
// canvas units of the 2532 x 1170 reference screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/text_layout.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::Public::UiParts {

// The screen's canvas: the whole reference size stays on screen and the canvas grows on
// the longer axis (taller on a tablet, wider on a long phone); overlays pass a higher
// sorting order to draw above the screen.
engine::GameObject* ScreenCanvas(const std::string& name = "Canvas", int sortingOrder = 0);

// A node of `size` centred on the point `position` units from the parent's centre.
engine::GameObject* Centred(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size);
// A node whose top-left corner sits `topLeft` units from the parent's top-left corner.
engine::GameObject* Placed(const std::string& name, engine::GameObject* parent, engine::Vec2 topLeft,
                           engine::Vec2 size);
// A node filling the parent between anchors, inset by the offsets (left/bottom, right/top).
engine::GameObject* Anchored(const std::string& name, engine::GameObject* parent, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {});
// A node of `size` whose centre sits `position` from one anchor point of the parent.
engine::GameObject* Sized(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
// A node of `size` whose corner or edge `anchor` sits `offset` from the same point of the parent.
engine::GameObject* Pinned(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size);
// A node filling the parent.
engine::GameObject* Filling(const std::string& name, engine::GameObject* parent);
// A node filling the parent and the safe-area bands beside it: a screen's background or
// a dialog's dimming, so no band of another colour shows beside a notch.
engine::GameObject* FillingScreen(const std::string& name, engine::GameObject* parent);

// A picture by resource path; sliced pictures keep their rounded corners at any size.
engine::Image* AddImage(engine::GameObject* obj, const std::string& path, bool sliced = false,
                        engine::Color color = engine::Color::white());
// Text that lets taps through to what lies beneath.
engine::Text* AddText(engine::GameObject* obj, const std::string& value, int size, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A label filling `parent`.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& value, int size,
                    engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool bold = false);

// A picture button on `obj`; it darkens while pressed.
engine::Button* MakeButton(engine::GameObject* obj, const std::string& picture, bool sliced = false);
// A sliced picture button with a bold white caption (object "buttonText") outlined in `outline`.
engine::Button* CaptionButton(engine::GameObject* obj, const std::string& picture, const std::string& caption,
                              int fontSize, engine::Color outline);

}  // namespace ScenesScripts::Public::UiParts
