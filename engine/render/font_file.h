#pragma once
// Font files read through a memory mapping. FreeType reads a face in many small pieces,
// and through SDL's file streams each piece was a seek and a read system call: about
// 15 000 of them for the first frame's glyphs.
#include <string>

struct SDL_RWops;

namespace engine {

// A stream over the whole file at `path`, mapped once and kept for the process (there
// are a few font files, each opened at several sizes). Null when the file cannot be
// mapped; the caller then opens it the usual way.
SDL_RWops* OpenMappedFontFile(const std::string& path);

}  // namespace engine
