// The shared object pool: reuse in arrival order, the size limit, parked objects ended
// by a scene load, and the layout of a tag's first object given back to reused ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;
using Tools::PoolItem;

// Each test starts with one pool that holds a single LevelPanel item limited to three parked
// objects. The template counts its runs in made, so a test can tell a reused panel from a new one,
// and warnings gathers the log lines at Warning level.
class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tools::LogManager::SetEnableLogs(true);
    // The sink keeps a pointer to this fixture, so TearDown has to remove it before the fixture
    // goes away.
    sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    engine::SceneRegistry::Register("PoolFirstScene", [] { GameObject::CreateUI("Content"); });
    engine::SceneRegistry::Register("PoolSecondScene", [] { GameObject::CreateUI("Content"); });
    // The pool makes no panel ahead of need: made is still 0 after this step, and the exact counts
    // and widths in the tests rely on that.
    pool = ObjectPoolManager::Create({PanelItem(3)});
    driver.Step();
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    Tools::LogManager::SetEnableLogs(false);
  }

  // Level panels, each made a little wider than the last, so a reused panel shows
  // whose layout it got.
  PoolItem PanelItem(int maxSize) {
    PoolItem item;
    item.tag = ObjectPoolTag::LevelPanel;
    item.maxSize = maxSize;
    // The lambda also holds this, so it must not run once the fixture is gone.
    item.itemTemplate = [this] {
      // Counting comes before the width is worked out, so the first panel is 100 wide, the second
      // 200, the third 300.
      ++made;
      GameObject* panel = GameObject::CreateUI("template");
      panel->rectTransform()->SetSizeDelta({100.0f * static_cast<float>(made), 80});
      panel->rectTransform()->SetAnchoredPosition({10, 20});
      return panel;
    };
    return item;
  }

  // Matches any part of a line, so other text in the line does not matter. Warnings pile up over a
  // test, so an earlier match still counts until the list is cleared.
  bool Warned(const std::string& text) const {
    for (const std::string& line : warnings)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::testing::HeadlessDriver driver;
  // The fixture never deletes the pool; it only keeps the pointer Create returned.
  ObjectPoolManager* pool = nullptr;
  int made = 0;
  int sink = 0;
  std::vector<std::string> warnings;
};

TEST_F(ObjectPoolTest, ReturnedObjectsComeBackOldestFirstAndActive) {
  GameObject* content = GameObject::CreateUI("Content");
  GameObject* a = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  GameObject* b = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name, "LevelPanel") << "pooled objects carry their tag as name";
  a->SetParent(content, false);
  b->SetParent(content, false);

  // Returned in the opposite order to their making. Getting b back first therefore shows that
  // arrival in the queue decides, not age, and a last-in-first-out pool would hand out a.
  pool->ReturnToPool(b, ObjectPoolTag::LevelPanel);
  pool->ReturnToPool(a, ObjectPoolTag::LevelPanel);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->parent(), nullptr) << "parked at the scene root";
  EXPECT_EQ(content->childCount(), 0);

  EXPECT_EQ(pool->GetPooledObject(ObjectPoolTag::LevelPanel), b);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(pool->GetPooledObject(ObjectPoolTag::LevelPanel), a);
  EXPECT_EQ(made, 2) << "nothing new was made while parked objects were there";
}

TEST_F(ObjectPoolTest, ReturnsBeyondMaxSizeAreDestroyed) {
  // A Ref turns false when its object is destroyed, so it can be tested afterwards, where a plain
  // pointer would dangle.
  std::vector<Ref<GameObject>> objects;
  // Nothing is parked yet, so all five are new panels. Returns 0 to 2 fill the queue up to its
  // limit of three; 3 and 4 find it full.
  for (int i = 0; i < 5; ++i) objects.emplace_back(pool->GetPooledObject(ObjectPoolTag::LevelPanel));
  for (const Ref<GameObject>& obj : objects) pool->ReturnToPool(obj.get(), ObjectPoolTag::LevelPanel);
  // Destroyed objects are looked at only after a frame has passed.
  driver.Step();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<bool>(objects[i]), i < 3) << "object " << i;
  EXPECT_EQ(pool->poolDictionary[ObjectPoolTag::LevelPanel].size(), 3u);
}

TEST_F(ObjectPoolTest, ReturningTheSameObjectTwiceParksItOnce) {
  GameObject* a = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  pool->ReturnToPool(a, ObjectPoolTag::LevelPanel);
  // The second return finds a already parked and must add nothing. The first request below then
  // gets a, and the next one has to make a new panel.
  pool->ReturnToPool(a, ObjectPoolTag::LevelPanel);
  EXPECT_EQ(pool->GetPooledObject(ObjectPoolTag::LevelPanel), a);
  GameObject* second = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  EXPECT_NE(second, a) << "one object must not go to two callers";
}

TEST_F(ObjectPoolTest, SceneLoadEndsParkedObjectsAndTheQueueSkipsThem) {
  // The panels are made and parked while PoolFirstScene is loaded, so that loading PoolSecondScene
  // is what ends them.
  engine::SceneManager::LoadScene("PoolFirstScene");
  driver.Step();
  std::vector<Ref<GameObject>> parked;
  for (int i = 0; i < 3; ++i) parked.emplace_back(pool->GetPooledObject(ObjectPoolTag::LevelPanel));
  for (const Ref<GameObject>& obj : parked) pool->ReturnToPool(obj.get(), ObjectPoolTag::LevelPanel);

  engine::SceneManager::LoadScene("PoolSecondScene");
  driver.Step();
  ASSERT_EQ(ObjectPoolManager::Instance, pool) << "the pool survives scene loads";
  for (const Ref<GameObject>& obj : parked) EXPECT_FALSE(obj);

  // The queue still holds three entries whose objects are gone. The request drops them all and
  // runs the template again, so made goes from 3 to 4.
  GameObject* fresh = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
  EXPECT_EQ(made, 4);
  EXPECT_TRUE(pool->poolDictionary[ObjectPoolTag::LevelPanel].empty()) << "the dead entries were dropped";
}

TEST_F(ObjectPoolTest, ReusedObjectsGetTheLayoutOfTheFirstOneMade) {
  // This first panel, 100 by 80 at (10, 20), sets the layout that later reuse gives back for the
  // whole tag.
  GameObject* first = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  GameObject* second = pool->GetPooledObject(ObjectPoolTag::LevelPanel);  // made 200 wide
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->rectTransform()->sizeDelta().x, 200) << "a new object keeps its own layout";
  // Size, position, anchors and scale are all changed, so each of them has to be put back, not
  // just the size.
  first->rectTransform()->SetSizeDelta({900, 400});  // stretched while in use
  first->rectTransform()->SetAnchoredPosition({-300, 55});
  first->rectTransform()->SetAnchors({0, 0}, {1, 1});
  first->rectTransform()->SetLocalScale({2, 2, 1});
  pool->ReturnToPool(first, ObjectPoolTag::LevelPanel);
  pool->ReturnToPool(second, ObjectPoolTag::LevelPanel);

  // A braced list is evaluated left to right and in full before the loop starts, so first and
  // second are both taken out before either is checked. For second, a width of 100 means it lost
  // its own 200.
  for (GameObject* reused : {pool->GetPooledObject(ObjectPoolTag::LevelPanel),
                             pool->GetPooledObject(ObjectPoolTag::LevelPanel)}) {
    engine::RectTransform* rect = reused->rectTransform();
    EXPECT_EQ(rect->sizeDelta().x, 100);
    EXPECT_EQ(rect->sizeDelta().y, 80);
    EXPECT_EQ(rect->anchoredPosition().x, 10);
    EXPECT_EQ(rect->anchoredPosition().y, 20);
    // The template sets no anchors, so 0.5 is what CreateUI gave the first panel.
    EXPECT_EQ(rect->anchorMin().x, 0.5f);
    EXPECT_EQ(rect->anchorMax().y, 0.5f);
    EXPECT_EQ(rect->localScale().x, 1);
  }
}

TEST_F(ObjectPoolTest, AnActiveQueuedObjectIsDroppedUntouched) {
  GameObject* a = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  pool->ReturnToPool(a, ObjectPoolTag::LevelPanel);
  a->SetActive(true);  // taken back into use behind the pool's back
  // A width no template run has given, so a layout reset on this object would show.
  a->rectTransform()->SetSizeDelta({640, 80});

  // The queue entry for a is still there, but a is active, so the pool skips it and makes panel
  // number two instead.
  GameObject* next = pool->GetPooledObject(ObjectPoolTag::LevelPanel);
  EXPECT_NE(next, a);
  EXPECT_EQ(a->rectTransform()->sizeDelta().x, 640) << "an object in use keeps its layout";
  EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, UnknownTagsWarnAndReturnedObjectsAreDestroyed) {
  EXPECT_EQ(pool->GetPooledObject("NoSuchTag"), nullptr);
  EXPECT_TRUE(Warned("Pool with tag NoSuchTag doesn't exist."));

  Ref<GameObject> stray = GameObject::CreateUI("stray");
  // Without this, the check at the end could pass on the warning from the request above.
  warnings.clear();
  // An object that cannot be parked is destroyed, so the caller must not use it after returning
  // it.
  pool->ReturnToPool(stray.get(), "NoSuchTag");
  driver.Step();
  EXPECT_FALSE(stray);
  EXPECT_TRUE(Warned("Pool with tag NoSuchTag doesn't exist."));
}

TEST_F(ObjectPoolTest, ATagWithoutTemplateWarnsNoPrefab) {
  // The tag becomes known but has no itemTemplate, so the request gets past the tag lookup and
  // fails with a different warning than an unknown tag does.
  PoolItem bare;
  bare.tag = ObjectPoolTag::BookButton;
  pool->AddPoolItem(bare);
  EXPECT_EQ(pool->GetPooledObject(ObjectPoolTag::BookButton), nullptr);
  EXPECT_TRUE(Warned("No prefab found for tag BookButton"));
}

TEST_F(ObjectPoolTest, ASecondPoolRemovesItself) {
  // Held in a Ref so that its end can be seen. Instance must go on pointing to the first pool
  // throughout.
  Ref<ObjectPoolManager> copy = ObjectPoolManager::Create({});
  driver.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(ObjectPoolManager::Instance, pool);
}

}  // namespace
