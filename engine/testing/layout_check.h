#pragma once
// Layout check: reads the laid-out screen (not its pixels) and names what a person would
// see as broken: two texts on top of each other, a text its box cuts (lines hidden, a
// line running past the box, a word broken across lines), a text running off the screen,
// and texts or tappable items reaching into the safe-area insets (notch, home bar).
//
//   for (const auto& p : engine::testing::CheckLayout()) ADD_FAILURE() << Describe(p);
//
// World-space canvases are read as the main camera shows them; a world scrolls under the
// screen's bars and past its edges, so there only a text its own box cuts counts (none
// without a camera). A text counts when it is drawn: active, some alpha,
// inside its scroll mask, not under an opaque picture drawn after it. Two texts do not
// clash when a picture drawn between them covers their meeting place (a card laid on
// another, a dialog over the screen). A picture drawn after a text that hides part of it
// (a padlock over a word count, a button over a title) counts unless a layer drawn
// between them covers the whole text (the dimmed screen under a dialog).
#include <string>
#include <vector>

namespace engine::testing {

struct LayoutProblem {
  enum class Kind { Overlap, Covered, ClippedByBox, ClippedByScreen, InSafeArea };
  Kind kind = Kind::Overlap;
  std::string object, text;            // the text (or the tappable item, text empty)
  std::string otherObject, otherText;  // the other text of an overlap, the covering picture
  std::string why;                     // "2 lines hidden", "14 px past its right edge", ...
};

struct LayoutCheckOptions {
  float tolerancePixels = 2;  // overlaps and overruns up to this are rounding, not faults
};

std::vector<LayoutProblem> CheckLayout(const LayoutCheckOptions& options = {});
// One line per problem: "overlap: Canvas/a/title "标题" and Canvas/b/name "小明" (12 x 30 px)".
std::string Describe(const LayoutProblem& problem);
std::string Describe(const std::vector<LayoutProblem>& problems);

}  // namespace engine::testing
