#pragma once
// Loads every stored setting into memory once per process. Placed in the start-up
// scene and kept across scene loads; a second copy (the start-up scene entered again)
// removes itself.
#include "engine/core/component.h"

namespace ToolsPrefs {

class AllGameDataManager : public engine::Component {
 public:
  static inline AllGameDataManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ToolsPrefs
