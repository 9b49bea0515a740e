#pragma once
// "Something visible changed": transforms, activation and widgets call MarkDirty();
// the main loop redraws only after a dirty frame and sleeps while nothing changes.
namespace engine {

void MarkDirty();
bool IsDirty();
void ClearDirty();

}  // namespace engine
