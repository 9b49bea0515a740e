/*
 * Checks which lifecycle callbacks components get, and in what order, while objects are created,
 * activated, moved, destroyed or carried across scenes. A probe component adds each callback it
 * receives to one shared list and can then run an action given by the test, which is how the tree
 * gets changed in the middle of a walk. Tests step the engine with Frame and then compare the list
 * or look at Ref handles, which read empty once their object is gone. The fixture clears the list
 * before each test, and some tests clear it again between phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::test {
namespace {

// Shared by all probes in the order of the calls, so positions can be compared across objects.
std::vector<std::string> calls;

// Records every lifecycle call as "<name>.<Callback>"; optional actions per callback.
class Probe : public Component {
 public:
  // Read at the time of each call, so a probe that woke before getting its label would be recorded
  // as ".Awake".
  std::string label;
  // Empty actions are skipped. An action runs after its callback has been recorded, so the calls
  // it causes come later in the list.
  std::function<void(Probe*)> onAwake, onStart, onUpdate, onDisable, onDestroy;
  void Awake() override {
    calls.push_back(label + ".Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override {
    calls.push_back(label + ".Start");
    if (onStart) onStart(this);
  }
  void Update() override {
    calls.push_back(label + ".Update");
    if (onUpdate) onUpdate(this);
  }
  void OnDisable() override {
    calls.push_back(label + ".OnDisable");
    if (onDisable) onDisable(this);
  }
  void OnDestroy() override {
    calls.push_back(label + ".OnDestroy");
    if (onDestroy) onDestroy(this);
  }
};

// Creates an object with one probe, both under the same label. Inside a caller's own BuildScope,
// Awake waits for the outermost scope to end, so the caller can still change the label or set
// onAwake; otherwise, under an active parent, Awake has already run on return.
Probe* MakeProbe(const std::string& label, GameObject* parent = nullptr) {
  BuildScope scope;  // label first, then Awake
  auto* p = GameObject::Create(label, parent)->AddComponent<Probe>();
  p->label = label;
  return p;
}

// Gives the first match, or -1 if the call never came. A missing call thus sorts before every real
// one, and a less-than check alone does not prove that its left side happened.
int IndexOf(const std::string& call) {
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i] == call) return static_cast<int>(i);
  return -1;
}

int CountOf(const std::string& call) {
  int n = 0;
  for (auto& c : calls) n += c == call;
  return n;
}

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
};

TEST_F(LifecycleTest, BuilderWiresFieldsBeforeAwakeAndStartPrecedesFirstUpdate) {
  std::string seenInAwake;
  SceneRegistry::Register("Wiring", [&] {
    Probe* p = MakeProbe("a");
    // Awake is held back until the builder is done. Had it run inside MakeProbe, this action would
    // not be set yet and the label would still be "a".
    p->onAwake = [&](Probe* self) { seenInAwake = self->label; };
    p->label = "wired";  // set after AddComponent, as builders do
  });
  SceneManager::LoadScene("Wiring");
  Frame();
  EXPECT_EQ(seenInAwake, "wired");
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Wiring");
  // The frame that loads the scene brings only Awake and OnEnable; Start and the first Update
  // follow together in the next frame.
  EXPECT_EQ((std::vector<std::string>{"wired.Awake", "wired.OnEnable"}), calls);
  Frame();
  EXPECT_EQ((std::vector<std::string>{"wired.Awake", "wired.OnEnable", "wired.Start", "wired.Update"}), calls);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAwakeAndStartGetTheirOwnCallbacks) {
  Probe* root = MakeProbe("root");
  // root is already awake, but its Start comes only with the next Frame, so the action can still
  // be set.
  root->onStart = [](Probe*) { MakeProbe("fromStart"); };
  Probe* fromAwake = nullptr;
  MakeProbe("q");
  EXPECT_EQ(CountOf("q.Awake"), 1);  // awake as soon as its (outermost) scope ends
  // Inside a scope, a component whose Awake creates another object.
  auto* obj = GameObject::Create("maker");
  {
    // Without this scope AddComponent would call Awake before onAwake is set. Awake runs at the
    // closing brace, which is why fromAwake is filled right after it.
    BuildScope scope;
    auto* maker = obj->AddComponent<Probe>();
    maker->label = "maker";
    maker->onAwake = [&](Probe*) { fromAwake = MakeProbe("fromAwake"); };
  }
  ASSERT_NE(fromAwake, nullptr);
  EXPECT_LT(IndexOf("maker.Awake"), IndexOf("fromAwake.Awake"));
  Frame();
  // Start ran for everything, including the object made in root's Start, before any Update.
  for (const char* name : {"root", "q", "maker", "fromAwake", "fromStart"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CountOf(std::string(name) + ".Start"), 1);
    EXPECT_EQ(CountOf(std::string(name) + ".Update"), 1);
    // root was created first and updates first, so a Start that precedes root.Update precedes
    // every Update of the frame.
    EXPECT_LT(IndexOf(std::string(name) + ".Start"), IndexOf("root.Update"));
  }
  EXPECT_LT(IndexOf("fromStart.Awake"), IndexOf("fromStart.Start"));
}

TEST_F(LifecycleTest, DestroyedDuringUpdateGetsNoFurtherCallsAndRefsReadEmpty) {
  Probe* killer = MakeProbe("killer");
  Probe* victim = MakeProbe("victim");  // later in update order than the killer
  MakeProbe("child", victim->gameObject());
  Ref<Probe> victimRef = victim;
  Ref<GameObject> victimObj = victim->gameObject();
  int frame = 0;
  killer->onUpdate = [&](Probe*) {
    // Acts in the second frame, when the victim has already had its Start and one Update.
    if (++frame == 2) {
      Destroy(victimObj.get());
      EXPECT_TRUE(victimRef);  // still there until the end of the frame
      EXPECT_TRUE(victimRef->IsDestroying());
    }
  };
  Frame();
  // Drops the calls of the first frame, so the counts below cover only the frame of the
  // destruction.
  calls.clear();
  Frame();
  EXPECT_EQ(CountOf("victim.Update"), 0);
  EXPECT_EQ(CountOf("child.Update"), 0);
  EXPECT_EQ(CountOf("victim.OnDisable"), 1);
  EXPECT_EQ(CountOf("victim.OnDestroy"), 1);
  EXPECT_EQ(CountOf("child.OnDestroy"), 1);
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(victimObj);
  calls.clear();
  // Further frames must bring neither a late Update nor a second OnDestroy.
  Frames(2);
  EXPECT_EQ(CountOf("victim.Update") + CountOf("victim.OnDestroy"), 0);
}

TEST_F(LifecycleTest, ScriptsMayRestructureTheTreeWhileItIsWalked) {
  GameObject* parent = GameObject::Create("parent");
  std::vector<Ref<GameObject>> kids;
  for (int i = 0; i < 4; ++i) kids.push_back(MakeProbe("k" + std::to_string(i), parent)->gameObject());
  auto* churn = kids[1]->GetComponent<Probe>();
  // k1 changes the tree from inside the walk: it destroys a sibling already updated (k0) and one
  // still to come (k2), adds a new one, moves itself to the root and puts k3 first.
  churn->onUpdate = [&](Probe* self) {
    Destroy(kids[0].get());
    Destroy(kids[2].get());
    MakeProbe("new", parent);
    self->gameObject()->SetParent(nullptr);
    kids[3]->SetAsFirstSibling();
    // Makes the change happen in only one of the three frames. It drops the running lambda with
    // its captures, so it has to stay the last statement.
    churn->onUpdate = nullptr;
  };
  Frames(3);
  EXPECT_FALSE(kids[0]);
  EXPECT_FALSE(kids[2]);
  // Of the four kids and the new one, k0 and k2 are destroyed and k1 is now a root, which leaves
  // k3 in front and "new" behind it.
  ASSERT_EQ(parent->childCount(), 2);
  EXPECT_EQ(parent->GetChild(0)->name, "k3");
  EXPECT_EQ(parent->GetChild(1)->name, "new");
  EXPECT_EQ(CountOf("new.Start"), 1);
  EXPECT_EQ(CountOf("new.Update"), 2);  // made during frame 1's Update, updated in frames 2 and 3
}

// A script that moves its own object away while the tree around it ends (a pool taking
// its item back) must not make the walk skip the next sibling.
TEST_F(LifecycleTest, ReparentingDuringDisableOrDestroySkipsNoSibling) {
  for (const bool destroy : {true, false}) {
    calls.clear();
    GameObject* parent = GameObject::Create("parent");
    GameObject* away = GameObject::Create("away");
    Probe* mover = MakeProbe("mover", parent);
    MakeProbe("sibling", parent);
    // mover is the first child, so moving it shifts sibling from index 1 to 0 during the walk. A
    // walk by plain index would go on at 1 and miss it.
    auto moveAway = [away](Probe* self) { self->gameObject()->SetParent(away); };
    (destroy ? mover->onDestroy : mover->onDisable) = moveAway;
    Frame();
    if (destroy) {
      Destroy(parent);
      Frame();
      EXPECT_EQ(CountOf("sibling.OnDisable"), 1);
      EXPECT_EQ(CountOf("sibling.OnDestroy"), 1);
      EXPECT_EQ(away->childCount(), 0) << "a destroying object goes with its tree";
    } else {
      // Fetched before SetActive, because the move made in OnDisable changes the index of sibling.
      Ref<GameObject> sibling = parent->GetChild(1);
      parent->SetActive(false);
      EXPECT_EQ(CountOf("sibling.OnDisable"), 1);
      EXPECT_FALSE(sibling->activeInHierarchy());
      calls.clear();
      Frame();
      EXPECT_EQ(CountOf("sibling.Update"), 0);
      EXPECT_EQ(CountOf("mover.Update"), 1) << "moved under an active parent it runs again";
      Destroy(parent);
    }
    // In the second pass mover lives on under this object, so destroying it leaves no probe
    // behind.
    Destroy(away);
    Frame();
  }
}

TEST_F(LifecycleTest, ObjectMovedUnderADestroyingParentEndsWithIt) {
  GameObject* parent = GameObject::Create("parent");
  Probe* doomed = MakeProbe("doomed", parent);
  Probe* newcomer = MakeProbe("newcomer");
  // The newcomer joins while the tree is already being destroyed. It must still get its own
  // OnDisable and OnDestroy, once each, and not stay behind as a root.
  doomed->onDestroy = [newcomer](Probe* self) { newcomer->gameObject()->SetParent(self->gameObject()); };
  Frame();
  Destroy(parent);
  Frame();
  EXPECT_EQ(CountOf("newcomer.OnDisable"), 1);
  EXPECT_EQ(CountOf("newcomer.OnDestroy"), 1);
  EXPECT_TRUE(GameObject::Roots().empty());
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndNotifyEnableChanges) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  // Under an inactive parent creation brings no callbacks at all, not even Awake; they are put off
  // until the first activation.
  Probe* p = MakeProbe("p", parent);
  Frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(p->gameObject()->activeInHierarchy());
  parent->SetActive(true);
  // Both calls are made within SetActive, before any frame runs; only Start waits for the next
  // frame.
  EXPECT_EQ((std::vector<std::string>{"p.Awake", "p.OnEnable"}), calls);
  Frame();
  EXPECT_EQ(CountOf("p.Start"), 1);
  calls.clear();
  p->SetEnabled(false);
  Frame();
  EXPECT_EQ((std::vector<std::string>{"p.OnDisable"}), calls);
  calls.clear();
  p->SetEnabled(true);
  // The component's own switch and the activity of its hierarchy are separate, and both must be
  // on. Each change is notified at once, so the pair shows up although no frame ran in between.
  parent->SetActive(false);
  Frame();
  EXPECT_EQ((std::vector<std::string>{"p.OnEnable", "p.OnDisable"}), calls);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveTwoSceneLoadsAndSceneObjectsDoNot) {
  Ref<GameObject> keeper;
  Ref<GameObject> firstSceneObject;
  Ref<GameObject> parked;
  SceneRegistry::Register("First", [&] {
    auto* k = MakeProbe("keeper");
    DontDestroyOnLoad(k->gameObject());
    keeper = k->gameObject();
    GameObject* table = GameObject::Create("table");
    firstSceneObject = table;
    // A child of a persistent object moved to the root stays in the scene it came from.
    GameObject* card = GameObject::Create("card", table);
    card->SetParent(nullptr);
    parked = card;
  });
  SceneRegistry::Register("Second", [] { MakeProbe("second"); });
  SceneManager::LoadScene("First");
  Frame();
  SceneManager::LoadScene("Second");
  Frame();
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(firstSceneObject);
  EXPECT_FALSE(parked);
  EXPECT_EQ(CountOf("keeper.OnDestroy"), 0);
  SceneManager::LoadScene("First");  // again: a second keeper comes and the first one stays
  Frame();
  // The second build has assigned keeper again, so this handle now means the newer object. That
  // two of them woke is seen from the Awake count.
  EXPECT_TRUE(keeper);
  EXPECT_EQ(CountOf("keeper.Awake"), 2);
  EXPECT_EQ(CountOf("second.OnDestroy"), 1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
}

TEST_F(LifecycleTest, UnknownSceneLogsAnErrorAndKeepsTheCurrentScene) {
  Ref<GameObject> obj;
  SceneRegistry::Register("Home", [&] { obj = GameObject::Create("home"); });
  SceneManager::LoadScene("Home");
  Frame();
  // An unknown name must be turned down before the current scene is torn down, so obj survives the
  // frame and exactly one error names the scene asked for.
  SceneManager::LoadScene("NoSuchScene");
  Frame();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Home");
  EXPECT_TRUE(obj);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchScene"), std::string::npos);
}

TEST_F(LifecycleTest, ReloadRebuildsTheActiveScene) {
  int builds = 0;
  Ref<GameObject> obj;
  SceneRegistry::Register("Game", [&] {
    ++builds;
    obj = GameObject::Create("board");
  });
  SceneManager::LoadScene("Game");
  Frame();
  // The second build overwrites obj, so the old board needs a handle of its own to show that it
  // was destroyed.
  Ref<GameObject> first = obj;
  SceneManager::ReloadActiveScene();
  Frame();
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(obj);
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
  Probe* bad = MakeProbe("bad");
  // bad was created first and throws before good has its turn, so an Update of good in the same
  // frame shows that only the failing callback was cut short.
  bad->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  MakeProbe("good");
  EXPECT_NO_THROW(Frame());
  EXPECT_EQ(CountOf("good.Update"), 1);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // The log has to carry the name of the failing object as well as the exception text.
  EXPECT_NE(errors[0].find("bad"), std::string::npos);
}

TEST_F(LifecycleTest, FindsAndComponentQueriesFollowHierarchyOrder) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  // Two siblings share the name Button and the inactive one comes first, so each lookup below
  // shows whether it skips inactive objects.
  GameObject* hidden = GameObject::Create("Button", panel);
  hidden->SetActive(false);
  hidden->AddComponent<Probe>()->label = "hidden";
  GameObject* shown = GameObject::Create("Button", panel);
  shown->AddComponent<Probe>()->label = "shown";
  EXPECT_EQ(canvas->Find("Panel/Button"), hidden);  // child lookup includes inactive ones
  EXPECT_EQ(GameObject::FindGlobal("Button"), shown);
  EXPECT_EQ(GameObject::FindGlobal("Canvas/Panel"), panel);
  EXPECT_EQ(canvas->GetComponentInChildren<Probe>()->label, "shown");
  EXPECT_EQ(canvas->GetComponentInChildren<Probe>(true)->label, "hidden");
  EXPECT_EQ(canvas->GetComponentsInChildren<Probe>(true).size(), 2u);
  // The search upwards starts at the object itself, so it finds its own Transform before that of
  // the panel.
  EXPECT_EQ(shown->GetComponentInParent<Transform>(), shown->transform());
  shown->SetSiblingIndex(0);
  EXPECT_EQ(shown->GetSiblingIndex(), 0);
  // With shown moved to the front the same path now gives it: among equal names the first in
  // sibling order wins.
  EXPECT_EQ(canvas->Find("Panel/Button"), shown);
}

}  // namespace
}  // namespace engine::test
