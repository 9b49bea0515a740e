// Writes preferences, the sign-in token and the three media caches round after round
// until it is killed; the durability test kills it at random moments. Each round saves
// two values of the settings store in one commit, then prints "committed <round>" once
// that save has returned. Usage: durability_writer DATA_FOLDER
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/platform.h"
#include "engine/resources/sprite.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "service/media/audio_download_utils.h"
#include "service/media/image_utils.h"
#include "service/net/network_utility.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/durability/durability_files.h"
#include "tests/support/silent_wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: durability_writer DATA_FOLDER\n");
    return 2;
  }
  const std::filesystem::path data = argv[1];
  engine::Platform::SetPersistentDataPath(data);
  auto store = engine::KeyValueStore::Open(data / "settings.db");
  auto secrets = engine::SecretStore::OpenFile(data);
  ToolsPrefs::PrefsUtils::UseStores(store.get(), secrets.get());

  const std::string wav = test_support::SilentWav(durability::kAudioSeconds);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, durability::kImageSide, durability::kImageSide, 32,
                                                       SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 40, 160, 90, 255));
  const engine::Sprite picture = engine::Sprite::FromSurface(pixels, "picture");  // owns the surface

  for (int round = store->GetInt(durability::kRoundKey) + 1;; ++round) {
    store->SetInt(durability::kRoundKey, round);
    store->SetString(durability::kRoundTextKey, std::to_string(round));
    store->Save();
    std::printf("committed %d\n", round);
    std::fflush(stdout);

    ToolsPrefs::PrefsUtils::SetPreference<std::string>(ToolsPrefs::PrefsKey::TokenKey, durability::Token(round));
    const int slot = round % durability::kSlots;
    Tools::NetworkUtility::SaveResponseToCache(durability::ReplyBody(round),
                                               Tools::NetworkUtility::GetCachePath(durability::ReplyUrl(slot)));
    Tools::AudioDownloadUtils::SaveAudioToCache(
        std::as_bytes(std::span<const char>(wav.data(), wav.size())),
        Tools::AudioDownloadUtils::GetCachePath(durability::AudioUrl(slot)));
    Tools::ImageUtils::SaveImageToCache(picture, Tools::ImageUtils::GetCachePath(durability::ImageUrl(slot)));
  }
}
