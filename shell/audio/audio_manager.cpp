/*
 * Plays clips through one AudioSource, either sounds already loaded (PlayEffect) or fetched ones
 * in a coroutine (PlayUrl). Words and sentences chain two PlayUrl calls: the completion callback
 * of the English clip starts the Chinese one. Stop breaks the chain by ending the coroutines
 * hosted on this component; it also clears isPlaying, so a new sequence raises the flag after
 * calling it. The static play and stop calls work on Instance, which Awake sets.
 */
#include "shell/audio/audio_manager.h"

#include <memory>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "service/media/address_utils.h"
#include "service/media/audio_download_utils.h"
#include "shell/audio/sound_assets.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "words/word_data.h"

namespace ScenesScripts::Public {
namespace {

using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Calling an empty std::function throws std::bad_function_call, and a null callback is normal
// here: PlayCardSoundByType passes one for sentences.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// What a fetch hands back to the routine waiting for it.
struct Fetch {
  engine::RoutineSignal arrived;
  engine::AudioClipPtr clip;
};

}  // namespace

AudioManager* AudioManager::Create() {
  engine::BuildScope scope;
  engine::GameObject* root = engine::GameObject::Create("AudioManager");
  auto* player = root->AddComponent<AudioManager>();
  player->audioSource = root->AddComponent<engine::AudioSource>();
  player->buttonClickSound = SoundAssets::LoadClip(SoundAssets::ButtonClick);
  player->buttonDisabledSound = SoundAssets::LoadClip(SoundAssets::ButtonDisabled);
  player->clipPlus2 = SoundAssets::LoadClip(SoundAssets::CardPlus2);
  player->clipStop = SoundAssets::LoadClip(SoundAssets::CardStop);
  player->clipReverse = SoundAssets::LoadClip(SoundAssets::CardReverse);
  player->clipColorChange = SoundAssets::LoadClip(SoundAssets::CardColorChange);
  player->clipQuestion = SoundAssets::LoadClip(SoundAssets::CardQuestion);
  return player;
}

void AudioManager::Awake() {
  // A second player destroys its own object and leaves Instance to the first.
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void AudioManager::OnDestroy() {
  // The check matters for such a duplicate: its destruction must not clear the pointer to the
  // surviving player.
  if (Instance == this) Instance = nullptr;
}

bool AudioManager::SoundEffectsOn() { return PrefsUtils::GetPreference<bool>(PrefsKey::SoundEffectKey, true); }

// Ends every routine hosted here (fetches and waits of the running sequence, so none
// of its callbacks can run) and silences the output.
void AudioManager::Stop() {
  StopAllCoroutines();
  if (audioSource) audioSource->Stop();
  isPlaying = false;
}

void AudioManager::PlayEffect(const engine::AudioClipPtr& clip) {
  // Stopping before the null check means that a missing clip still silences what was playing.
  // isPlaying stays false during an effect, so code that polls it does not wait for clicks or
  // jingles.
  Stop();
  if (!clip || !audioSource) return;
  audioSource->clip = clip;
  audioSource->loop = false;
  audioSource->Play();
}

void AudioManager::PlayUrl(const std::string& url, std::function<void()> onComplete) {
  if (IsBlank(url)) return;
  // The lambda captures nothing and takes its data as parameters, because parameters are copied
  // into the coroutine frame, while captures would die with the temporary lambda once this
  // statement ends. PlayUrl does not call Stop itself: it also runs from the callback of a
  // previous clip, where Stop would end the routine in progress and clear isPlaying.
  StartCoroutine([](AudioManager* self, std::string url, std::function<void()> onComplete) -> engine::Routine {
    auto fetch = std::make_shared<Fetch>();
    // The cache may decode on its own after this routine was stopped; the result then
    // lands in `fetch` and is dropped with it.
    Tools::AudioDownloadUtils::SetAudioUrl(self, url, [fetch](engine::AudioClipPtr clip) {
      fetch->clip = std::move(clip);
      fetch->arrived.Fire();
    });
    co_await fetch->arrived;
    // Without a clip, playback and both waits are skipped but onComplete still runs, so a null
    // English clip leads straight on to the Chinese one. With a clip of 1.5 s, onComplete runs
    // about 1.7 s after Play.
    if (fetch->clip && self->audioSource) {
      self->audioSource->clip = fetch->clip;
      self->audioSource->loop = false;
      self->audioSource->Play();
      co_await engine::WaitForSeconds(0.2);
      co_await engine::WaitForSeconds(fetch->clip->length);
    }
    Run(onComplete);
  }(this, url, std::move(onComplete)));
}

void AudioManager::PlayWord(const std::string& voiceEnUrl, const std::string& voiceZhUrl, bool logAddresses) {
  if (!SoundEffectsOn()) return;
  Stop();
  isPlaying = true;
  if (logAddresses) Tools::LogManager::Log("英文音频为：" + voiceEnUrl);
  PlayUrl(voiceEnUrl, [this, voiceZhUrl, logAddresses] {
    // Read when the English clip is over, not when the word starts, so a change of the switch in
    // between already counts for this word.
    if (!PrefsUtils::GetPreference<bool>(PrefsKey::ChinesePlayKey, true)) {
      isPlaying = false;
      return;
    }
    if (logAddresses) Tools::LogManager::Log("中文音频为：" + voiceZhUrl);
    PlayUrl(voiceZhUrl, [this] { isPlaying = false; });
  });
}

void AudioManager::StopPlaySound() {
  if (Instance) Instance->Stop();
}

void AudioManager::PlayButtonClickSound() {
  if (Instance && SoundEffectsOn()) Instance->PlayEffect(Instance->buttonClickSound);
}

void AudioManager::PlayButtonClickDisabled() {
  if (Instance && SoundEffectsOn()) Instance->PlayEffect(Instance->buttonDisabledSound);
}

void AudioManager::PlaySoundUrl(const std::string& url, std::function<void()> onComplete) {
  if (Instance) Instance->PlayUrl(url, std::move(onComplete));
}

void AudioManager::PlayCardSoundOnlyWordAudioUrl(const std::string& voiceEnUrl, const std::string& voiceZhUrl) {
  if (Instance) Instance->PlayWord(voiceEnUrl, voiceZhUrl, true);
}

void AudioManager::PlayCardSoundOnlyWord(const std::string& word) {
  if (Instance)
    Instance->PlayWord(Tools::AddressUtils::GetAudioEnUrl(word), Tools::AddressUtils::GetAudioZhUrl(word), false);
}

void AudioManager::PlayCardSoundOnlyWordSentence(int segment, std::function<void()> isFinishedCallback) {
  if (!Instance) return;
  // The callback runs even with sound effects off, so a caller that waits for it can go on. Once
  // the sequence is under way, Stop cancels it and the callback does not run.
  if (!SoundEffectsOn()) {
    Run(isFinishedCallback);
    return;
  }
  AudioManager* self = Instance;
  self->Stop();
  const std::string zhUrl = Tools::AddressUtils::GetAudioSentenceZhUrl(segment);
  self->isPlaying = true;
  self->PlayUrl(Tools::AddressUtils::GetAudioSentenceEnUrl(segment),
                [self, zhUrl, done = std::move(isFinishedCallback)] {
                  self->PlayUrl(zhUrl, [self, done] {
                    self->isPlaying = false;
                    Run(done);
                  });
                });
}

void AudioManager::PlayCardSoundByType(const WordData& wordData, std::function<void()> completeCallback) {
  if (!Instance) return;
  if (!SoundEffectsOn()) {
    Run(completeCallback);
    return;
  }
  AudioManager* self = Instance;
  // Runs the callback right after the jingle starts, not at its end, and also when the clip is
  // null. It captures by reference because it is used within this call only.
  const auto jingle = [&](const engine::AudioClipPtr& clip) {
    self->PlayEffect(clip);
    Run(completeCallback);
  };
  switch (wordData.cardtype) {
    case CardType::NORMAL_WORD:
      PlayCardSoundOnlyWordAudioUrl(wordData.voiceEn, wordData.voiceZh);
      break;
    case CardType::PLUS2:
      jingle(self->clipPlus2);
      break;
    case CardType::STOP:
      jingle(self->clipStop);
      break;
    case CardType::REVERSE:
      jingle(self->clipReverse);
      break;
    case CardType::COLOR_CHANGE:
      jingle(self->clipColorChange);
      break;
    case CardType::QUESTION:
      jingle(self->clipQuestion);
      break;
    case CardType::SENTENCE_CARD:
      PlayCardSoundOnlyWordSentence(wordData.segment, nullptr);
      break;
    default:
      break;
  }
}

}  // namespace ScenesScripts::Public
