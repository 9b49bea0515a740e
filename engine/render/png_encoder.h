#pragma once
// Pictures as PNG bytes in memory. SDL_image's file writer ignores write and close
// errors (a full disk gives an empty file and a success); encoding to memory and
// writing through WriteFileAtomically reports them.
#include <string>

struct SDL_Surface;

namespace engine {

// Replaces `png` with the picture's PNG encoding; false (with SDL's reason) on failure.
bool EncodePng(SDL_Surface* surface, std::string& png);

// The picture as a PNG file in an existing folder, replaced whole or not at all. False
// with the reason in `error` when given.
bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

}  // namespace engine
