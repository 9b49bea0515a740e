/*
 * Turns resource paths into text or sprites and remembers the results. A request checks its cache
 * first, then FullPath places the path under the root and the candidate extensions are tried in
 * order. Failures are cached like successes, so a file added later is seen only after ClearCache
 * or SetRoot. Root and caches live in one shared State.
 */
#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/resources/svg_size.h"

namespace engine::Resources {
namespace {

struct State {
  std::string root;
  std::unordered_map<std::string, Sprite> sprites;
  std::unordered_map<std::string, std::optional<std::string>> texts;
};

State& GetState() {
  static State state = [] {
    State s;
    const char* env = std::getenv("WORDTRAIL_RESOURCES");
    // An empty variable counts as unset.
    s.root = env && *env ? env : WORDTRAIL_SOURCE_DIR;
    return s;
  }();
  return state;
}

std::string FullPath(std::string_view path) {
  const std::string& root = GetState().root;
  // Absolute paths bypass the root; with an empty root, relative paths resolve against the working
  // directory.
  if (root.empty() || (!path.empty() && path.front() == '/')) return std::string(path);
  std::string full = root;
  if (full.back() != '/') full += '/';
  full += path;
  return full;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

Sprite LoadSpriteUncached(const std::string& path) {
  const std::string base = FullPath(path);
  // SVG is tried first, so it wins over a PNG of the same name. An SVG without a usable size ends
  // the search as missing, with no fallback to the bitmaps.
  if (std::optional<std::string> svg = ReadFile(base + ".svg")) {
    SvgInfo info = ReadSvgInfo(*svg);
    if (info.width > 0 && info.height > 0) {
      Sprite sprite = Sprite::FromSource(ImageSource::FromSvg(std::move(*svg), info.width, info.height), path);
      sprite.border = info.border;
      return sprite;
    }
    Log::Warning("Resources: " + path + ".svg has no width/height or viewBox");
    return Sprite::Missing(path);
  }
  // The empty extension lets a path that already carries its own extension work.
  for (const char* ext : {".png", ".jpg", ""}) {
    std::string file = base + ext;
    if (SDL_Surface* surface = IMG_Load(file.c_str())) return Sprite::FromSurface(surface, path);
  }
  Log::Warning("Resources: no picture at " + path);
  return Sprite::Missing(path);
}

}  // namespace

void SetRoot(std::string root) {
  State& s = GetState();
  s.root = std::move(root);
  // Cache keys do not include the root, so entries from the old root would otherwise answer for
  // the new one.
  s.sprites.clear();
  s.texts.clear();
}

const std::string& Root() { return GetState().root; }

std::optional<std::string> LoadText(std::string_view path) {
  State& s = GetState();
  std::string key(path);
  // A hit may hold nullopt, which is why a missing text is warned about only once per cache
  // lifetime.
  if (auto it = s.texts.find(key); it != s.texts.end()) return it->second;
  std::optional<std::string> text;
  const std::string base = FullPath(path);
  for (const char* ext : {".json", ".txt", ""}) {
    if ((text = ReadFile(base + ext))) break;
  }
  if (!text) Log::Warning("Resources: no text at " + key);
  s.texts.emplace(key, text);
  return text;
}

Sprite LoadSprite(std::string_view path) {
  State& s = GetState();
  std::string key(path);
  if (auto it = s.sprites.find(key); it != s.sprites.end()) return it->second;
  Sprite sprite = LoadSpriteUncached(key);
  s.sprites.emplace(std::move(key), sprite);
  return sprite;
}

// Sprites already handed out stay usable, because each shares ownership of its source.
void ClearCache() {
  GetState().sprites.clear();
  GetState().texts.clear();
}

}  // namespace engine::Resources
