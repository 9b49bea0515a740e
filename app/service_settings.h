#pragma once
// Hands the deployment settings to the app's shared core: service and resource
// addresses, store link, statistics key, channel and developer log.
#include "app/app_settings.h"

namespace wordtrail {

// Call before the first scene: the offline defaults in the hand-off record are rebuilt
// so that the words they carry point at the configured resource server.
void ApplyServiceSettings(const AppSettings& settings);

}  // namespace wordtrail
