#pragma once
// The start-up screen: while its bar runs, asks for consent where the channel needs
// it, checks for a newer version and fetches the user, progress and level list; when
// the bar is full it goes on to login, the textbook choice or the level map. A failed
// load freezes the bar behind a retry dialog; a retry starts everything over.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace ScenesScripts::SplashScene::Manager {

class SplashManager : public engine::Component {
 public:
  static inline SplashManager* Instance = nullptr;

  float waitTime = 4;  // seconds the whole bar would take at either phase's speed
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Text> loadingResourceText;
  engine::Ref<engine::GameObject> handle2Image;
  engine::Ref<engine::GameObject> handle3Image;
  bool isDataLoaded = false;
  std::function<void()> sceneLoadAction;
  float pauseProgress = 0;
  engine::Coroutine loadingRoutine;

  // Starts (or restarts) the whole sequence: bar from 0, consent, update check, data.
  void StartLoadingProcess();

  // Consent is asked only on Android, on these channels, until it has been given.
  static bool IsConsentNeeded();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadingRoutine();
  void SetProgress(float value);
  void ConsentStep();
  void CheckUpdate();
  void LoadData();
  void OnDataLoaded(std::function<void()> action);
  void OnDataError();
};

}  // namespace ScenesScripts::SplashScene::Manager
