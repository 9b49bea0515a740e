#pragma once
// Layout properties of a screen item, read by layout groups and content size fitters.
// Texts and images report their preferred size; a LayoutElement overrides any of them
// (values below 0 are "not set").
#include "engine/core/component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1, preferredWidthValue = -1, flexibleWidthValue = -1;
  float minHeightValue = -1, preferredHeightValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  ~LayoutElement() override;
  void Awake() override;
  void OnDestroy() override;
  // True when `obj` carries a LayoutElement (a quick test before scanning components).
  static bool AnyOn(const GameObject* obj);

 private:
  void Uncount();
  bool counted_ = false;
};

}  // namespace engine
