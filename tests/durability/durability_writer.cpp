/*
 * Opens the stores under one data directory, then commits numbered rounds in an endless loop and
 * reports each saved round as a text line on a file descriptor. Each round also writes the token
 * preference and one slot of the reply, audio and image caches, so a kill can land in any of these
 * writes. Apart from a failed report the loop has no exit of its own, so the process must be ended
 * from outside.
 */
#include "tests/durability/durability_files.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <span>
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
#include "tests/support/silent_wav.h"

namespace durability {

void WriteUntilKilled(const std::filesystem::path& data, int reportFd) {
  engine::Platform::SetPersistentDataPath(data);
  auto store = engine::KeyValueStore::Open(data / "settings.db");
  auto secrets = engine::SecretStore::OpenFile(data);
  ToolsPrefs::PrefsUtils::UseStores(store.get(), secrets.get());

  const std::string wav = test_support::SilentWav(kAudioSeconds);
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, kImageSide, kImageSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 40, 160, 90, 255));
  const engine::Sprite picture =
      engine::Sprite::FromSurface(pixels, "picture");  // owns the surface

  // A restart on the same data goes on one past the stored round: with 7 in the store, the first
  // new round is 8.
  for (int round = store->GetInt(kRoundKey) + 1;; ++round) {
    store->SetInt(kRoundKey, round);
    store->SetString(kRoundTextKey, std::to_string(round));
    store->Save();
    const std::string line = "committed " + std::to_string(round) + "\n";
    // Reported only after Save has returned, so a reader may expect at least this round in the
    // store. _exit skips destructors and atexit handlers.
    if (::write(reportFd, line.data(), line.size()) < 0) ::_exit(3);

    ToolsPrefs::PrefsUtils::SetPreference<std::string>(ToolsPrefs::PrefsKey::TokenKey,
                                                       Token(round));
    // Slots repeat every kSlots rounds, so the same cache paths are written again and again.
    const int slot = round % kSlots;
    Tools::NetworkUtility::SaveResponseToCache(ReplyBody(round),
                                               Tools::NetworkUtility::GetCachePath(ReplyUrl(slot)));
    Tools::AudioDownloadUtils::SaveAudioToCache(
        std::as_bytes(std::span<const char>(wav.data(), wav.size())),
        Tools::AudioDownloadUtils::GetCachePath(AudioUrl(slot)));
    Tools::ImageUtils::SaveImageToCache(picture, Tools::ImageUtils::GetCachePath(ImageUrl(slot)));
  }
}

}  // namespace durability
