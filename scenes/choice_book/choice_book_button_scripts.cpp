/*
 * Gives the three catalogue buttons one behaviour through templates that rely on equal member
 * names. Awake routes the button's tap to SetClick, which goes through Click to selectedCallback
 * with the stored record. SetSelected is the way in from outside: it changes the flag and the mark
 * without calling back.
 */
#include "scenes/choice_book/choice_book_button_scripts.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ItemScripts::ChoiceBook {
namespace {

// The shared shape of the three buttons.
template <class Script>
void ShowSelected(Script& s, bool selected) {
  s.isSelected = selected;
  if (s.selectedImage) s.selectedImage->SetActive(selected);
}

template <class Script, class RecordPtr>
void Click(Script& s, const RecordPtr& record) {
  if (s.isSelected) return;  // a second tap on the chosen button changes nothing
  // Set before the callback runs, so a nested tap is ignored. The mark is not touched here; it
  // appears once SetSelected(true) is called.
  s.isSelected = true;
  if (s.selectedCallback) s.selectedCallback(record);
}

template <class Script>
void WireTap(Script* s, engine::Button* button) {
  if (!button) return;
  // Keeps one tap from firing twice if wiring is repeated, but also drops listeners added earlier
  // by others.
  button->onClick.RemoveAllListeners();
  // The reference is checked on each tap, so a tap after the script is gone does nothing.
  button->onClick.AddListener([ref = engine::Ref<Script>(s)] {
    if (ref) ref->SetClick();
  });
}

void ShowName(const engine::Ref<engine::Text>& text, const std::string& name) {
  if (text) text->SetText(name);
}

}  // namespace

void EducatedLevelButtonScript::SetData(SectionPtr record) {
  section = std::move(record);
  // A null record clears the name.
  ShowName(educateLevelText, section ? section->sectionName : "");
}
void EducatedLevelButtonScript::SetSelected(bool selected) { ShowSelected(*this, selected); }
void EducatedLevelButtonScript::SetClick() { Click(*this, section); }
void EducatedLevelButtonScript::Awake() {
  WireTap(this, educateLevelButton.get());
  // Hides the mark at the start; the other two kinds only wire their tap.
  SetSelected(false);
}

void BookVersionButtonScript::SetData(EditionPtr record) {
  edition = std::move(record);
  ShowName(bookVersionText, edition ? edition->editionName : "");
}
void BookVersionButtonScript::SetSelected(bool selected) { ShowSelected(*this, selected); }
void BookVersionButtonScript::SetClick() { Click(*this, edition); }
void BookVersionButtonScript::Awake() { WireTap(this, bookVersionButton.get()); }

void BookButtonScript::SetData(BookPtr record) {
  book = std::move(record);
  ShowName(bookDataText, book ? book->bookName : "");
}
void BookButtonScript::SetSelected(bool selected) { ShowSelected(*this, selected); }
void BookButtonScript::SetClick() { Click(*this, book); }
void BookButtonScript::Awake() { WireTap(this, bookDataButton.get()); }

}  // namespace ItemScripts::ChoiceBook
