/*
 * Gives ALSA an error handler that drops every message; built without WORDTRAIL_HAVE_ALSA, the
 * call does nothing.
 */
#include "engine/audio/quiet_alsa.h"

#ifdef WORDTRAIL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::audio_detail {

#ifdef WORDTRAIL_HAVE_ALSA
namespace {
void Ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void QuietAlsaErrors() { snd_lib_error_set_handler(Ignore); }
#else
void QuietAlsaErrors() {}
#endif

}  // namespace engine::audio_detail
