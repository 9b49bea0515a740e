#pragma once
// The one player of short sounds and word / sentence pronunciations. One sequence plays
// at a time: every operation that plays something first stops the running sequence,
// cancelling its pending fetches, waits and callbacks. One per process; it survives
// scene loads. The operations are static and act on Instance (nothing happens while
// there is none).
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace ScenesScripts::Public {

struct WordData;

class AudioManager : public engine::Component {
 public:
  static inline AudioManager* Instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr clipPlus2, clipStop, clipReverse, clipColorChange, clipQuestion;
  engine::AudioClipPtr buttonClickSound, buttonDisabledSound;
  // True from the start of a word or sentence sequence until its last clip has ended
  // (or it was stopped); games poll it, with a time limit of their own.
  bool isPlaying = false;

  static void StopPlaySound();
  static void PlayButtonClickSound();
  static void PlayButtonClickDisabled();
  // Fetches (through the audio cache) and plays one clip; onComplete runs 0.2 s plus
  // the clip's length after it started, or at once when there is no clip. A blank
  // address does nothing and never calls onComplete.
  static void PlaySoundUrl(const std::string& url, std::function<void()> onComplete);
  // English, then Chinese when "ChinesePlayKey" is on.
  static void PlayCardSoundOnlyWordAudioUrl(const std::string& voiceEnUrl, const std::string& voiceZhUrl);
  static void PlayCardSoundOnlyWord(const std::string& word);
  // English, then Chinese (always), then isFinishedCallback.
  static void PlayCardSoundOnlyWordSentence(int segment, std::function<void()> isFinishedCallback);
  static void PlayCardSoundByType(const WordData& wordData, std::function<void()> completeCallback);

  // A persistent player with its output and the shell's click and jingle sounds.
  static AudioManager* Create();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Stop();
  void PlayEffect(const engine::AudioClipPtr& clip);
  void PlayUrl(const std::string& url, std::function<void()> onComplete);
  void PlayWord(const std::string& voiceEnUrl, const std::string& voiceZhUrl, bool logAddresses);
  static bool SoundEffectsOn();
};

}  // namespace ScenesScripts::Public
