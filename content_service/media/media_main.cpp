// wordtrail-content-media: generates the content service's sample media.
//   wordtrail-content-media --out DIR [--content-dir DIR] [--twemoji DIR] [--jobs N]
//                           [--only WORD]... [--no-avatars] [--sheet FILE]
// --sheet also writes a PNG review sheet of the first level of every book.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "content_service/media/media_generator.h"
#include "content_service/media/picture_sheet.h"
#include "content_service/src/content_catalogue.h"

// The exit code is 0 when no file failed, 1 when a file or the sheet failed or an exception ended
// the run, and 2 for a bad command line. Asking for --help prints the usage and returns 0.
int main(int argc, char** argv) {
  content::MediaSettings settings;
  settings.twemojiDir = WORDTRAIL_TWEMOJI_DIR;
  // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
  settings.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string content_dir = WORDTRAIL_CONTENT_DIR;
  std::string sheet;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves i onto it, so the loop does not read
    // it as an option: for `--out DIR` at i = 1 it returns argv[2] and the loop goes on at 3.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--out") settings.outDir = value();
    else if (a == "--content-dir") content_dir = value();
    else if (a == "--twemoji") settings.twemojiDir = value();
    else if (a == "--jobs") settings.jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--only") settings.only.insert(value());
    else if (a == "--no-avatars") settings.avatars = false;
    else if (a == "--sheet") sheet = value();
    else {
      std::cerr << "usage: wordtrail-content-media --out DIR [--content-dir DIR] [--twemoji DIR] [--jobs N] "
                   "[--only WORD]... [--no-avatars] [--sheet FILE]\n";
      return a == "--help" ? 0 : 2;
    }
  }
  if (settings.outDir.empty()) {
    std::cerr << "--out is required\n";
    return 2;
  }
  try {
    auto start = std::chrono::steady_clock::now();
    auto catalogue = content::Catalogue::Load(content_dir);
    auto report = content::GenerateMedia(*catalogue, settings);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("media: %d made, %d up to date, %d failed in %.1f s -> %s\n", report.made, report.kept, report.failed,
                seconds, settings.outDir.c_str());
    std::string error;
    // The sheet reads the pictures back from outDir, so it has to come after GenerateMedia; it is
    // written even if some files failed.
    if (!sheet.empty() && !content::WritePictureSheet(*catalogue, settings.outDir, sheet, &error)) {
      std::cerr << "media: cannot write the sheet " << sheet << ": " << error << "\n";
      return 1;
    }
    return report.failed == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "media: " << e.what() << "\n";
    return 1;
  }
}
