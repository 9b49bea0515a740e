/*
 * Declares three scripts that differ in record type and field names but work alike. The owner sets
 * selectedCallback, passes a record with SetData and then waits for taps. A tap marks only its own
 * button as selected, so the owner has to call SetSelected(false) on the previous one, which
 * otherwise keeps ignoring taps.
 */
#pragma once
// The three kinds of catalogue button: school stage, edition and book. Each shows its
// record's name, marks itself when selected and reports a tap on an unselected button.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "service/messages/book_records.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::ChoiceBook {

using ScenesScripts::PublicServer::BookPtr;
using ScenesScripts::PublicServer::EditionPtr;
using ScenesScripts::PublicServer::SectionPtr;

class EducatedLevelButtonScript : public engine::Component {
 public:
  engine::Ref<engine::Text> educateLevelText;
  engine::Ref<engine::Button> educateLevelButton;
  engine::Ref<engine::Image> educateLevelImage;
  // The shared templates use this name, as well as selectedImage and selectedCallback, so all
  // three classes must spell them the same.
  bool isSelected = false;
  std::function<void(SectionPtr)> selectedCallback;
  // Handed to the callback as it is, so a tap before SetData reports a null record.
  SectionPtr section;
  engine::Ref<engine::GameObject> selectedImage;

  void SetData(SectionPtr record);
  void SetSelected(bool selected);
  void SetClick();
  void Awake() override;
};

class BookVersionButtonScript : public engine::Component {
 public:
  engine::Ref<engine::Text> bookVersionText;
  engine::Ref<engine::Button> bookVersionButton;
  engine::Ref<engine::Image> bookVersionImage;
  bool isSelected = false;
  std::function<void(EditionPtr)> selectedCallback;
  EditionPtr edition;
  engine::Ref<engine::GameObject> selectedImage;

  void SetData(EditionPtr record);
  // Updates flag and mark without reporting, so it can be called from inside selectedCallback
  // without a loop.
  void SetSelected(bool selected);
  void SetClick();
  void Awake() override;
};

class BookButtonScript : public engine::Component {
 public:
  engine::Ref<engine::Text> bookDataText;
  engine::Ref<engine::Button> bookDataButton;
  engine::Ref<engine::Image> bookDataImage;
  bool isSelected = false;
  std::function<void(BookPtr)> selectedCallback;
  BookPtr book;
  engine::Ref<engine::GameObject> selectedImage;

  void SetData(BookPtr record);
  void SetSelected(bool selected);
  // Public so that the tap listener, a lambda outside the class, can reach it.
  void SetClick();
  void Awake() override;
};

}  // namespace ItemScripts::ChoiceBook
