#pragma once
// The first frame the app shows while its scenes are being built: a background and the
// app's name, drawn straight with SDL2_ttf.
#include <string>

struct SDL_Renderer;

namespace wordtrail {

struct TitleCardFonts;

class TitleCard {
 public:
  // Loads the fonts; on failure `error()` says which file is missing.
  TitleCard();
  ~TitleCard();
  TitleCard(const TitleCard&) = delete;
  TitleCard& operator=(const TitleCard&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void Draw(SDL_Renderer* renderer, int width, int height);

 private:
  TitleCardFonts* fonts_ = nullptr;
  std::string error_;
};

}  // namespace wordtrail
