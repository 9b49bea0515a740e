#pragma once
// ALSA prints its own errors straight to the terminal (eight lines of "Unknown PCM
// default" on a machine without a sound card) before SDL even reports a failure.
namespace engine::audio_detail {

// Routes ALSA's library errors nowhere; the audio output reports what matters once.
void QuietAlsaErrors();

}  // namespace engine::audio_detail
