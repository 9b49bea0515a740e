/*
 * Keeps one process-wide table of font families by name, filled with two built-in families on
 * first access. Registration, lookup and the file check all go through that table, and lookups
 * return pointers into it. Font files are not opened here, only tested for existence.
 */
#include "engine/resources/fonts.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>

namespace engine::Fonts {
namespace {

constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Built on the first call, so it does not depend on static initialisation order. std::less<> lets
// Find search by string_view without building a string.
std::map<std::string, FontFamily, std::less<>>& Families() {
  static std::map<std::string, FontFamily, std::less<>> families = [] {
    std::map<std::string, FontFamily, std::less<>> m;
    FontFamily def;
    def.name = std::string(kDefault);
    def.regular = {{kWenQuanYi, 0, false}, {kDejaVu, 0, false}};
    def.bold = {{kWenQuanYi, 0, true}, {kDejaVuBold, 0, false}};
    m.emplace(def.name, def);
    FontFamily latin;
    latin.name = "DejaVuSans";
    latin.regular = {{kDejaVu, 0, false}, {kWenQuanYi, 0, false}};
    latin.bold = {{kDejaVuBold, 0, false}, {kWenQuanYi, 0, true}};
    m.emplace(latin.name, latin);
    return m;
  }();
  return families;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void Register(FontFamily family) {
  // Registering a known name overwrites the entry in place, so pointers from an earlier Find then
  // see the new family.
  std::string name = family.name;
  Families()[name] = std::move(family);
}

const FontFamily* Find(std::string_view name) {
  auto it = Families().find(name);
  return it == Families().end() ? nullptr : &it->second;
}

// The dereference relies on the table starting with kDefault and on nothing here erasing entries.
const FontFamily& Default() { return *Find(kDefault); }

std::optional<std::string> CheckFiles() {
  for (const auto& [name, family] : Families()) {
    for (const auto* faces : {&family.regular, &family.bold}) {
      for (const FontFace& face : *faces) {
        if (!Exists(face.path)) return "font file missing: " + face.path + " (font \"" + name + "\")";
      }
    }
  }
  return std::nullopt;
}

}  // namespace engine::Fonts
