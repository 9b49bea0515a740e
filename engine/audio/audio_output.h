#pragma once
// The one sound output of the process (SDL2_mixer), opened on first use. Opens on the
// system's device; without one it says so once in the log and runs silent: clips still
// decode there and voices run for their length on the audio clock.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine::AudioOutput {

enum class Mode { Closed, Device, Silent };

Mode Open();        // idempotent; returns the mode it ended in
void OpenSilent();  // no device at all (tests, --no-audio); closes a device first
void Close();       // stops every voice
Mode GetMode();

// Format of decoded samples (the device's, or a fixed one when silent).
int Frequency();
int Channels();
int BytesPerSample();

// One playback of a clip. A default Voice, or one whose playback ended, reads as not
// playing; stale voices are harmless to stop.
struct Voice {
  int channel = -1;
  std::uint64_t serial = 0;
};

Voice Play(const AudioClipPtr& clip, float volume, bool loop);
bool IsPlaying(const Voice& voice);
void Stop(const Voice& voice);
void SetVolume(const Voice& voice, float volume);  // 0..1
void StopAll();

// Releases the clips of voices that ended; the frame hook calls it once per frame.
void CollectFinished();

// A device rests (paused: no mixing thread work, less battery) while no voice and no
// music plays: the frame hook calls RestIfIdle once per frame after CollectFinished, and
// the next sound or track played wakes the device first.
void RestIfIdle();
// True while a device is open and mixing; false while it rests or there is none.
bool IsDeviceMixing();

// Silent mode: the clock that voices run on (seconds). The frame hook advances it with
// the frame's unscaled time; tests may drive it directly.
void AdvanceSilentClock(double seconds);
double SilentClock();

}  // namespace engine::AudioOutput

namespace engine::audio_detail {
// Ends the device's rest before something is played on it.
void WakeDevice();
}  // namespace engine::audio_detail
