/*
 * Drives the textbook choice as a cascade: the catalogue fills the stage row, a stage fills the
 * edition row, an edition fills the book row, and a book brings up the confirm button. Picking at
 * one level clears the choices below it. Confirming starts two service calls in sequence, the book
 * switch and then the level list, whose outcome decides the next scene. Service and button
 * callbacks hold a Ref to the manager and test it before use, as they may run after it is gone.
 */
#include "scenes/choice_book/choice_book_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "scenes/choice_book/choice_book_button_scripts.h"
#include "scenes/choice_book/choice_book_templates.h"
#include "service/calls/change_book_service.h"
#include "service/calls/get_word_book_list_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/motion/scene_object_utils.h"
#include "shell/overlay/loading_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/scene_routes.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::ChoiceBookScene::Manager {
namespace {

using ItemScripts::ChoiceBook::BookButtonScript;
using ItemScripts::ChoiceBook::BookVersionButtonScript;
using ItemScripts::ChoiceBook::EducatedLevelButtonScript;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::LoadingManager;
using ScenesScripts::Public::ShowDialogManager;
using Tools::ObjectPoolTag;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolsProject::SceneData;

// Takes a button from the pool and hangs it in the row. The result is null when there is no pool
// manager, no object for the tag or no such script on it, so callers must check it.
template <class Script>
Script* TakeButton(const char* tag, const engine::Ref<engine::RectTransform>& row) {
  if (!Tools::ObjectPoolManager::Instance) return nullptr;
  engine::GameObject* obj = Tools::ObjectPoolManager::Instance->GetPooledObject(tag);
  if (!obj) return nullptr;
  if (row) obj->SetParent(row->gameObject(), false);
  return obj->GetComponent<Script>();
}

engine::GameObject* RowObject(const engine::Ref<engine::RectTransform>& row) {
  return row ? row->gameObject() : nullptr;
}

// Run before a row is laid out again, so buttons of the previous choice don't stay among the new
// ones. A missing row is passed on as null.
void ReturnRow(const engine::Ref<engine::RectTransform>& row, const char* tag) {
  Tools::SceneObjectUtils::DestroyAllChildrenByTagName(RowObject(row), tag);
}

// "网络加载失败,请重试！": quit the app, or run `retry`.
void ShowNetError(std::function<void()> retry) {
  // Without a dialog manager the retry is dropped and the screen stays as it is.
  if (!ShowDialogManager::Instance) return;
  ShowDialogManager::Instance->ShowNetErrorDialog([] { engine::Platform::Quit(); }, std::move(retry));
}

}  // namespace

void ChoiceBookManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::ChoiceBookSceneEnter);
  SceneData::FromScene = "ChoiceBookScene";
  // Comes before the catalogue request at the end of Start, because the reply takes its buttons
  // from these pools.
  RegisterChoiceBookPools();
  // Stays hidden until a book is picked, since there is nothing to confirm before that.
  SetConfirmVisible(false);
  if (backButton) backButton->gameObject()->SetActive(SceneData::IsShowBack);

  const engine::Ref<ChoiceBookManager> self(this);
  if (confirmButton) {
    confirmButton->onClick.AddListener([self] {
      // The book is read at click time, not when the listener is added, so the latest choice
      // counts.
      if (!self || !self->book) return;
      AudioManager::PlayButtonClickSound();
      AnalyticsUtils::Event(AnalyticsEvent::ChoiceBookButtonClick, "bookName", self->book->bookName);
      self->ChangeBookNetWork(self->book->bookId);
    });
  }
  if (backButton) {
    backButton->onClick.AddListener([] {
      AudioManager::PlayButtonClickSound();
      ToolsProject::LoadScene(ToolsProject::SceneName::MainChoiceLevelScene);
    });
  }
  GetBookListData();
}

void ChoiceBookManager::GetBookListData() {
  const engine::Ref<ChoiceBookManager> self(this);
  PublicServer::GetWordBookListService::GetWordBookListData(
      this,
      [self](std::shared_ptr<PublicServer::GetWordBookListResponse> reply) {
        if (!self) return;
        // A missing reply or missing data becomes an empty list, handled like an empty catalogue.
        self->sections = reply && reply->data ? reply->data->sections : std::vector<SectionPtr>{};
        // Runs for an empty list too, which clears stage buttons left from an earlier load; the
        // retry is offered afterwards.
        self->StartLayoutEducationLevels();
        if (self->sections.empty()) self->OfferCatalogueRetry();
      },
      [self] {
        if (self) self->OfferCatalogueRetry();
      });
}

void ChoiceBookManager::OfferCatalogueRetry() {
  // Entered from start-up there is no back button: an empty screen would be a dead end.
  if (SceneData::IsShowBack) return;
  const engine::Ref<ChoiceBookManager> self(this);
  ShowNetError([self] {
    if (self) self->GetBookListData();
  });
}

void ChoiceBookManager::SetConfirmVisible(bool visible) {
  if (confirmButton) confirmButton->gameObject()->SetActive(visible);
}

// Clears the marks of a whole row by walking its children; those without the given script are
// passed over, and a missing row is ignored.
template <class Script>
void ChoiceBookManager::UnselectAll(const engine::Ref<engine::RectTransform>& row) {
  engine::GameObject* parent = RowObject(row);
  if (!parent) return;
  for (engine::GameObject* child : parent->children())
    if (auto* script = child->GetComponent<Script>()) script->SetSelected(false);
}

// Rebuilds the stage row from `sections`. Null records and buttons the pool can't supply are
// skipped, so one gap doesn't stop the rest.
void ChoiceBookManager::StartLayoutEducationLevels() {
  ReturnRow(educatedLevelParentTransform, ObjectPoolTag::EducatedLevelButton);
  const engine::Ref<ChoiceBookManager> self(this);
  for (const SectionPtr& item : sections) {
    if (!item) continue;
    auto* button = TakeButton<EducatedLevelButtonScript>(ObjectPoolTag::EducatedLevelButton, educatedLevelParentTransform);
    if (!button) continue;
    button->SetData(item);
    button->SetSelected(false);
    // The button is held through a Ref as well, because its callback outlives this loop.
    const engine::Ref<EducatedLevelButtonScript> mine(button);
    button->selectedCallback = [self, mine](SectionPtr chosen) {
      if (!self) return;
      AudioManager::PlayButtonClickSound();
      // A new stage drops the chosen book, so the confirm button must go with it.
      self->SetConfirmVisible(false);
      // Unselect first, then mark the tapped button: the other order would clear the new mark too.
      self->UnselectAll<EducatedLevelButtonScript>(self->educatedLevelParentTransform);
      if (mine) mine->SetSelected(true);
      self->StartLayoutVersions(chosen);
    };
  }
}

// Resets everything below the stage. With an edition and a book already chosen, tapping a stage
// leaves both null, empties the book row and fills the edition row anew; books return once an
// edition is picked.
void ChoiceBookManager::StartLayoutVersions(const SectionPtr& chosen) {
  section = chosen;
  edition = nullptr;
  book = nullptr;
  ReturnRow(versionParentTransform, ObjectPoolTag::BookVersionButton);
  ReturnRow(bookParentTransform, ObjectPoolTag::BookButton);
  if (!section) return;
  const engine::Ref<ChoiceBookManager> self(this);
  for (const EditionPtr& item : section->editions) {
    if (!item) continue;
    auto* button = TakeButton<BookVersionButtonScript>(ObjectPoolTag::BookVersionButton, versionParentTransform);
    if (!button) continue;
    button->SetData(item);
    button->SetSelected(false);
    const engine::Ref<BookVersionButtonScript> mine(button);
    button->selectedCallback = [self, mine](EditionPtr picked) {
      if (!self) return;
      AudioManager::PlayButtonClickSound();
      self->SetConfirmVisible(false);
      self->UnselectAll<BookVersionButtonScript>(self->versionParentTransform);
      if (mine) mine->SetSelected(true);
      self->StartLayoutBooks(picked);
    };
  }
}

// Drops the old book before listing the new ones, so a book of another edition can't remain
// chosen. The stage and its edition row are untouched.
void ChoiceBookManager::StartLayoutBooks(const EditionPtr& chosen) {
  edition = chosen;
  book = nullptr;
  ReturnRow(bookParentTransform, ObjectPoolTag::BookButton);
  if (!edition) return;
  const engine::Ref<ChoiceBookManager> self(this);
  for (const BookPtr& item : edition->books) {
    if (!item) continue;
    auto* button = TakeButton<BookButtonScript>(ObjectPoolTag::BookButton, bookParentTransform);
    if (!button) continue;
    button->SetData(item);
    button->SetSelected(false);
    const engine::Ref<BookButtonScript> mine(button);
    button->selectedCallback = [self, mine](BookPtr picked) {
      if (!self) return;
      AudioManager::PlayButtonClickSound();
      self->SetConfirmVisible(true);
      // Sets what the confirm listener reads; the listener does nothing while this is null.
      self->book = std::move(picked);
      self->UnselectAll<BookButtonScript>(self->bookParentTransform);
      if (mine) mine->SetSelected(true);
    };
  }
}

void ChoiceBookManager::ChangeBookNetWork(const std::string& bookId) {
  LoadingManager::ShowLoading();
  const engine::Ref<ChoiceBookManager> self(this);
  PublicServer::ChangeBookService::ChangeBookData(
      this, bookId,
      [self](std::shared_ptr<PublicServer::ChangeBookResponseModel> reply) {
        LoadingManager::HideLoading();
        if (self && reply) self->LoadCurrentLevelListData();
      },
      [self, bookId] {
        // bookId is captured by value: the parameter is a reference into the chosen book's record,
        // which may be gone when the user presses retry.
        LoadingManager::HideLoading();
        ShowNetError([self, bookId] {
          if (self) self->ChangeBookNetWork(bookId);
        });
      });
}

// Second step after the switch, and its retry repeats this step alone, not the switch. The overlay
// is shown again because the first call has hidden it.
void ChoiceBookManager::LoadCurrentLevelListData() {
  LoadingManager::ShowLoading();
  const engine::Ref<ChoiceBookManager> self(this);
  // The callbacks are told apart by position: no current book, success, failure, login needed.
  // None takes an argument, so swapped ones would still compile and lead to the wrong scene. Each
  // hides the overlay first, or it would stay up over what follows.
  PublicServer::UserCurrentLevelListService::LoadCurrentLevelListData(
      this,
      [] {
        // The switch left no current book: choose again, with no way back.
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToChoiceBookScene("ChoiceBookScene");
      },
      [] {
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToMainChoiceLevelScene();
      },
      [self] {
        LoadingManager::HideLoading();
        ShowNetError([self] {
          if (self) self->LoadCurrentLevelListData();
        });
      },
      [] {
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToLoginScene();
      });
}

}  // namespace ScenesScripts::ChoiceBookScene::Manager
