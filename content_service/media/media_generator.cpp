/*
 * Builds the speech and pictures for a catalogue of words and avatars, and skips files already
 * made from the same input. Catalogue entries become jobs, each job gets a stamp hashed from its
 * inputs, and jobs whose stamp matches the manifest are dropped. Worker threads run the speech
 * programs while the calling thread draws the pictures. Both sides record successes in the shared
 * manifest, which is saved after the workers have joined.
 */
#include "content_service/media/media_generator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "content_service/media/animal_faces.h"
#include "content_service/src/content_catalogue.h"
#include "content_service/src/crypto_utils.h"
#include "content_service/src/service_log.h"

extern char** environ;

namespace content {
namespace {

namespace fs = std::filesystem;

// Hashed into each stamp, so a new value rebuilds everything. Speech speed, bit rate and drawing
// code are not part of the stamps, so a change there reaches existing files only through this
// value.
constexpr const char* kGeneratorVersion = "media-v1";
constexpr int kPictureSize = 256;
constexpr int kAvatarSize = 192;
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// `path` is relative to the output folder and doubles as the manifest key.
struct SpeechJob {
  std::string path, voice, text;
};

// The picture comes from the first source that works: the SVG, then the face, then a card with the
// title and subtitle.
struct PictureJob {
  std::string path;
  std::string svg;   // "" draws a card, or the face below
  std::string face;  // avatars: the animal drawn when there is no art
  std::string title, subtitle;
  SDL_Color background;
  int size;
  bool png;
};

// Runs argv without a shell; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow from the caller's strings, which outlive the spawn call, so nothing is
  // copied.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is dropped; error messages still reach the service's own stderr.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  // Blocks the calling thread until the child ends, which also reaps it.
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Chinese speech reads the short meaning without its bracketed notes.
std::string SpokenChinese(const std::string& meaning) {
  // With no bracket `find` gives npos and the whole text is kept. A meaning that starts with a
  // bracket leaves nothing, and then the full text is returned below.
  std::string out = meaning.substr(0, meaning.find("（"));
  std::string::size_type at;
  while ((at = out.find("；")) != std::string::npos) out.replace(at, std::string("；").size(), "，");
  return out.empty() ? meaning : out;
}

// The same seed gives the same colour within one build. std::hash may differ between standard
// libraries, but the colour is in the picture stamp, so a changed one is redrawn.
SDL_Color Pastel(const std::string& seed) {
  static const SDL_Color colors[] = {{255, 236, 179, 255}, {204, 235, 255, 255}, {217, 245, 200, 255},
                                     {255, 214, 231, 255}, {232, 218, 255, 255}, {255, 224, 194, 255}};
  return colors[std::hash<std::string>{}(seed) % (sizeof colors / sizeof colors[0])];
}

SDL_Color ParseColor(const std::string& hex, const std::string& seed) {
  if (hex.size() == 7 && hex[0] == '#') {
    // The casts keep the low byte of each shift: "#ffb347" gives 255, 179 and 71.
    unsigned v = std::stoul(hex.substr(1), nullptr, 16);
    return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
  }
  return Pastel(seed);
}

// Remembers, for each output path, the stamp it was last made from. The mutex lets the workers and
// the picture loop record results at the same time.
class Manifest {
 public:
  explicit Manifest(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_);
    if (!in) return;
    // Entries that are not strings are passed over, so their files simply count as not yet made.
    try {
      nlohmann::json j = nlohmann::json::parse(in);
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) entries_[it.key()] = it->get<std::string>();
    } catch (const nlohmann::json::exception&) {
      entries_.clear();  // a damaged manifest only costs a rebuild
    }
  }
  // The file must still exist as well, so deleting an output is enough to have it made again.
  bool Fresh(const std::string& out, const std::string& rel, const std::string& stamp) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(rel);
    return it != entries_.end() && it->second == stamp && fs::is_regular_file(out + "/" + rel);
  }
  void Set(const std::string& rel, const std::string& stamp) {
    std::lock_guard lock(mutex_);
    entries_[rel] = stamp;
  }
  // Takes no lock, so it must run when no other thread can call Set. The text goes to a temporary
  // file first, and the rename then replaces the old manifest in one step.
  void Save() {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : entries_) j[k] = v;
    std::string tmp = path_ + ".tmp";
    {
      std::ofstream out(tmp);
      out << j.dump(1) << "\n";
    }
    fs::rename(tmp, path_);
  }

 private:
  std::string path_;
  std::mutex mutex_;
  std::map<std::string, std::string> entries_;
};

// Writes the text to a file, has it spoken to WAV, encodes that to MP3 and moves the result into
// place.
bool MakeSpeech(const std::string& outDir, const SpeechJob& job, int worker) {
  fs::path final_path = fs::path(outDir) / job.path;
  fs::create_directories(final_path.parent_path());
  // The worker number keeps the scratch files of parallel threads apart; one worker can reuse the
  // names because its jobs run one after another.
  std::string base = (fs::path(outDir) / (".work_" + std::to_string(worker))).string();
  {
    std::ofstream text(base + ".txt", std::ios::binary);
    text << job.text << "\n";
  }
  // The encoder starts only if the speech program succeeded. Passing the text in a file keeps its
  // content from being read as an option.
  bool ok = RunProgram({"espeak-ng", "-v", job.voice, "-s", job.voice == "cmn" ? "150" : "140", "-f", base + ".txt",
                        "-w", base + ".wav"}) &&
            RunProgram({"lame", "--quiet", "-m", "m", "-b", "48", base + ".wav", base + ".mp3"});
  std::error_code ec;
  if (ok) fs::rename(base + ".mp3", final_path, ec);
  fs::remove(base + ".txt", ec);
  fs::remove(base + ".wav", ec);
  return ok && !ec;
}

// Returns a surface the caller must free, or null for a missing font, empty text or a failed
// render.
SDL_Surface* RenderText(TTF_Font* font, const std::string& text, SDL_Color color, int maxWidth) {
  if (!font || text.empty()) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!s || s->w <= maxWidth) return s;
  // Shrinks long text to fit and keeps its proportions: 400 by 50 with a limit of 208 becomes 208
  // by 26. Multiplying before dividing keeps the integer result from falling to zero.
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, s->h * maxWidth / s->w, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled) SDL_BlitScaled(s, nullptr, scaled, nullptr);
  SDL_FreeSurface(s);
  return scaled;
}

// Takes ownership of `src` and frees it. Null is accepted, so the result of RenderText can be
// passed straight in.
void BlitCentered(SDL_Surface* src, SDL_Surface* dst, int centerY) {
  if (!src) return;
  SDL_Rect r{(dst->w - src->w) / 2, centerY - src->h / 2, src->w, src->h};
  SDL_BlitSurface(src, nullptr, dst, &r);
  SDL_FreeSurface(src);
}

bool MakePicture(const std::string& outDir, const PictureJob& job, TTF_Font* latin, TTF_Font* chinese) {
  fs::path final_path = fs::path(outDir) / job.path;
  fs::create_directories(final_path.parent_path());
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, job.size, job.size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return false;
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, job.background.r, job.background.g, job.background.b, 255));
  bool drawn = false;
  if (!job.svg.empty()) {
    if (SDL_RWops* rw = SDL_RWFromFile(job.svg.c_str(), "rb")) {
      // Leaves a margin of background around the art: 192 pixels of a 256 picture, 144 of a 192
      // avatar.
      int side = job.size * 3 / 4;
      if (SDL_Surface* art = IMG_LoadSizedSVG_RW(rw, side, side)) {
        SDL_Rect r{(job.size - art->w) / 2, (job.size - art->h) / 2, art->w, art->h};
        SDL_BlitSurface(art, nullptr, canvas, &r);
        SDL_FreeSurface(art);
        drawn = true;
      }
      // The SVG loader does not close the stream, so it is closed here whether or not the art
      // loaded.
      SDL_RWclose(rw);
    }
  }
  // Also reached when an SVG was named but could not be opened or decoded.
  if (!drawn && !job.face.empty()) {
    DrawAnimalFace(canvas, job.face);
    drawn = true;
  }
  if (!drawn) {
    // Word card: the word large, its short meaning below.
    SDL_Rect inner{job.size / 16, job.size / 16, job.size * 7 / 8, job.size * 7 / 8};
    // The white panel leaves the background showing as a frame: for 256 pixels, a 16 pixel border
    // around a 224 pixel square.
    SDL_FillRect(canvas, &inner, SDL_MapRGBA(canvas->format, 255, 255, 255, 255));
    BlitCentered(RenderText(latin, job.title, SDL_Color{60, 60, 90, 255}, inner.w - 16), canvas, job.size * 2 / 5);
    BlitCentered(RenderText(chinese, job.subtitle, SDL_Color{252, 113, 0, 255}, inner.w - 16), canvas, job.size * 7 / 10);
  }
  // Saved under another name and renamed when complete, so a failed save never leaves a partial
  // picture at the final path. The format follows the function called, not the file extension.
  std::string tmp = final_path.string() + ".tmp";
  bool ok = job.png ? IMG_SavePNG(canvas, tmp.c_str()) == 0 : IMG_SaveJPG(canvas, tmp.c_str(), 88) == 0;
  SDL_FreeSurface(canvas);
  std::error_code ec;
  if (ok) fs::rename(tmp, final_path, ec);
  return ok && !ec;
}

}  // namespace

// Failures are logged and counted rather than ending the run, and `kept` counts the jobs skipped
// as up to date.
MediaReport GenerateMedia(const Catalogue& catalogue, const MediaSettings& settings) {
  MediaReport report;
  fs::create_directories(settings.outDir);
  Manifest manifest(settings.outDir + "/.media-manifest.json");
  bool have_twemoji = !settings.twemojiDir.empty() && fs::is_directory(settings.twemojiDir);
  if (!have_twemoji) Log(LogLevel::Warning, "twemoji_missing", {{"dir", settings.twemojiDir}, {"effect", "word cards only"}});

  std::vector<SpeechJob> speech;
  std::vector<PictureJob> pictures;
  auto stamp_of = [](const std::string& what) { return Sha256Hex(std::string(kGeneratorVersion) + "\n" + what); };
  for (const WordEntry& w : catalogue.words()) {
    // An empty set means all words. Entries of words left out stay in the manifest, since it was
    // loaded whole and is only added to.
    if (!settings.only.empty() && !settings.only.count(w.en)) continue;
    speech.push_back({WordAudioPath(w, false), "en-us", w.en});
    speech.push_back({WordAudioPath(w, true), "cmn", SpokenChinese(w.meaningZhEasy)});
    speech.push_back({SentenceAudioPath(w, 1, false), "en-us", w.sentence1});
    speech.push_back({SentenceAudioPath(w, 1, true), "cmn", w.sentence1Zh});
    speech.push_back({SentenceAudioPath(w, 2, false), "en-us", w.sentence2});
    speech.push_back({SentenceAudioPath(w, 2, true), "cmn", w.sentence2Zh});
    // An empty path here leads to the word card, as word jobs carry no face.
    std::string svg = have_twemoji && !w.emoji.empty() ? settings.twemojiDir + "/" + w.emoji + ".svg" : "";
    pictures.push_back({WordImagePath(w), svg, "", w.en, w.meaningZhEasy.substr(0, w.meaningZhEasy.find("（")), Pastel(w.en),
                        kPictureSize, false});
  }
  if (settings.avatars) {
    for (const AvatarEntry& a : catalogue.avatars()) {
      std::string svg = have_twemoji && !a.emoji.empty() ? settings.twemojiDir + "/" + a.emoji + ".svg" : "";
      // Avatars carry a face instead of a title, so without art the animal is drawn.
      pictures.push_back({AvatarPath(a.file), svg, a.emoji, "", "", ParseColor(a.background, a.file), kAvatarSize, true});
    }
  }

  // Drop the jobs whose output is already made from the same input.
  std::vector<std::pair<SpeechJob, std::string>> speech_todo;
  for (auto& job : speech) {
    std::string stamp = stamp_of("speech\n" + job.voice + "\n" + job.text);
    if (manifest.Fresh(settings.outDir, job.path, stamp)) ++report.kept;
    else speech_todo.emplace_back(job, stamp);
  }
  std::vector<std::pair<PictureJob, std::string>> picture_todo;
  for (auto& job : pictures) {
    // Only the file name of the art counts, so moving the folder rebuilds nothing, and neither
    // does editing an SVG in place. Installing art later changes "card" to a file name and has the
    // picture redrawn.
    std::string art = !job.svg.empty() ? fs::path(job.svg).filename().string() : job.face.empty() ? "card" : "face " + job.face;
    std::string stamp = stamp_of("picture\n" + art + "\n" + job.title + "\n" + job.subtitle + "\n" +
                                 std::to_string(job.background.r) + "," + std::to_string(job.background.g) + "," +
                                 std::to_string(job.background.b) + "\n" + std::to_string(job.size));
    if (manifest.Fresh(settings.outDir, job.path, stamp)) ++report.kept;
    else picture_todo.emplace_back(job, stamp);
  }

  // Hands out the speech jobs: each increment gives an index to one worker only. With three jobs
  // and two workers, 0, 1 and 2 are taken, then 3 and 4 end the loops.
  std::atomic<std::size_t> next{0};
  std::atomic<int> made{0}, failed{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(1, settings.jobs); ++i) {
    // The index is captured by value because the loop goes on changing it. Everything else is by
    // reference and must stay alive until the joins below.
    workers.emplace_back([&, i] {
      for (std::size_t k; (k = next++) < speech_todo.size();) {
        const auto& [job, stamp] = speech_todo[k];
        if (MakeSpeech(settings.outDir, job, i)) {
          // Recorded only on success, so a failed job has no matching stamp and is tried again on
          // the next run.
          manifest.Set(job.path, stamp);
          ++made;
        } else {
          ++failed;
          Log(LogLevel::Error, "speech_failed", {{"path", job.path}});
        }
      }
    });
  }

  // Pictures on this thread while the workers speak (SDL_ttf is not thread-safe).
  if (!picture_todo.empty()) {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    TTF_Init();
    // A font that fails to open stays null, and the card is then made without that line of text.
    TTF_Font* latin = TTF_OpenFont(kLatinFont, 40);
    TTF_Font* chinese = TTF_OpenFont(kChineseFont, 30);
    for (const auto& [job, stamp] : picture_todo) {
      if (MakePicture(settings.outDir, job, latin, chinese)) {
        manifest.Set(job.path, stamp);
        ++made;
      } else {
        ++failed;
        Log(LogLevel::Error, "picture_failed", {{"path", job.path}, {"error", SDL_GetError()}});
      }
    }
    if (latin) TTF_CloseFont(latin);
    if (chinese) TTF_CloseFont(chinese);
    TTF_Quit();
    IMG_Quit();
  }
  // Must come before the save and the final counts, because the workers write to both the manifest
  // and the counters.
  for (auto& t : workers) t.join();
  manifest.Save();
  report.made = made;
  report.failed = failed;
  return report;
}

}  // namespace content
