/*
 * Counts the awake LayoutElements per game object, so AnyOn answers with a map lookup instead of a
 * component scan.
 */
#include "engine/ui/layout_element.h"

#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<const GameObject*, int>& Counts() {
  static std::unordered_map<const GameObject*, int> counts;
  return counts;
}
}  // namespace

void LayoutElement::Awake() {
  ++Counts()[gameObject()];
  counted_ = true;
}

void LayoutElement::OnDestroy() { Uncount(); }
LayoutElement::~LayoutElement() { Uncount(); }

void LayoutElement::Uncount() {
  // OnDestroy and the destructor both come here; the flag lets an element be subtracted only once.
  if (!counted_) return;
  counted_ = false;
  auto& counts = Counts();
  if (auto it = counts.find(gameObject()); it != counts.end() && --it->second <= 0) counts.erase(it);
}

bool LayoutElement::AnyOn(const GameObject* obj) {
  const auto& counts = Counts();
  return !counts.empty() && counts.count(obj) != 0;
}

}  // namespace engine
