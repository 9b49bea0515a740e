#include "engine/core/dirty.h"

namespace engine {
namespace {
bool g_dirty = true;  // the first frame is always drawn
}
void MarkDirty() { g_dirty = true; }
bool IsDirty() { return g_dirty; }
void ClearDirty() { g_dirty = false; }
}  // namespace engine
