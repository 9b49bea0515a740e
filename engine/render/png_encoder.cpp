/*
 * Encodes an SDL surface as PNG bytes through a write-only stream, and can put those bytes in a
 * file. EncodePng points the stream at the caller's string, so each write by SDL_image lands
 * there. SavePngFile finishes encoding before it goes near the path, so a failed encoding leaves
 * an existing file as it was.
 */
#include "engine/render/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

// A write-only stream that appends to a string.
Sint64 SDLCALL Size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// The position is the end, since writes only append; a seek to an absolute place fails.
Sint64 SDLCALL Seek(SDL_RWops* rw, Sint64, int whence) { return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Size(rw) : -1; }
size_t SDLCALL Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t SDLCALL Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // SDL counts objects here, not bytes.
  return count;
}
int SDLCALL Close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::string& png) {
  png.clear();
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = Size;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &png;
  // The 1 lets SDL_image close the stream, which frees rw through Close; the string stays with the
  // caller.
  return IMG_SavePNG_RW(surface, rw, 1) == 0 && !png.empty();
}

bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error) {
  std::string png;
  if (!EncodePng(surface, png)) {
    if (error) *error = std::string("cannot encode PNG: ") + SDL_GetError();
    return false;
  }
  // Like an encoder writing to the path itself: a missing folder is an error, not made.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare name such as shot.png has an empty parent and goes to the current folder.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    if (error) *error = "no folder " + folder.string();
    return false;
  }
  return WriteFileAtomically(path, png, 0644, error);
}

}  // namespace engine
