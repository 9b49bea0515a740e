#pragma once
// Simple drawn animal faces for the avatars, used where no emoji art is installed, so a
// child still sees a cat or a panda instead of a blank square.

#include <SDL.h>

#include <string>

namespace content {

// Draws the face named by the avatar's emoji code point (e.g. "1f431", a cat) centred on
// `canvas`; an unknown code draws a smiling round face. The canvas is ARGB8888.
void DrawAnimalFace(SDL_Surface* canvas, const std::string& emoji);

}  // namespace content
