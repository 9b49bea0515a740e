#pragma once
// Implemented by components that show text (labels, input fields), so tests and the
// automation script runner can find what a person would read on screen.
#include <string>

namespace engine {

class ITextSource {
 public:
  virtual ~ITextSource() = default;
  // The text as shown (markup removed); "" when nothing is shown.
  virtual std::string VisibleText() const = 0;
};

}  // namespace engine
