#pragma once
// The textbook choice: school stages, then the editions of the chosen stage, then the
// books of the chosen edition; confirming switches the user's book on the service and
// opens the level map of the new book.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "service/messages/book_records.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace ScenesScripts::ChoiceBookScene::Manager {

using ScenesScripts::PublicServer::BookPtr;
using ScenesScripts::PublicServer::EditionPtr;
using ScenesScripts::PublicServer::SectionPtr;

class ChoiceBookManager : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> educatedLevelParentTransform;
  engine::Ref<engine::RectTransform> versionParentTransform;
  engine::Ref<engine::RectTransform> bookParentTransform;
  std::vector<SectionPtr> sections;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> confirmButton;
  SectionPtr section;
  EditionPtr edition;
  BookPtr book;

  void GetBookListData();
  // The network-error dialog with a retry of the catalogue, when it failed or came empty.
  void OfferCatalogueRetry();
  void StartLayoutEducationLevels();
  void StartLayoutVersions(const SectionPtr& chosen);
  void StartLayoutBooks(const EditionPtr& chosen);
  void ChangeBookNetWork(const std::string& bookId);
  void LoadCurrentLevelListData();

  void Start() override;

 private:
  void SetConfirmVisible(bool visible);
  template <class Script>
  void UnselectAll(const engine::Ref<engine::RectTransform>& row);
};

}  // namespace ScenesScripts::ChoiceBookScene::Manager
