/*
 * Checks a pool that builds instances of a template ahead of time, hands out a component of them
 * under a content parent and takes them back for reuse. The fixture parses a one-image template
 * and makes the two parents, and each test configures its own pool on top of them. The tests cover
 * the order in which instances come out, the place they take among their siblings, a repeated
 * release, and free instances that were destroyed behind the pool's back.
 */
#include "Main/UI/ComponentPoolFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace {

class PresentComponentPool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    prefab = engine::Template::Parse("Items/Row", "Items/Row.json",
                                     R"({"template": 1, "root": {"name": "Row", "rect": {"size": [10, 10]},
                                        "components": [{"type": "Image"}]}})",
                                     &error);
    ASSERT_NE(prefab, nullptr) << error;
    content = engine::GameObject::CreateWithRect("Content")->GetTransform();
    storage = engine::GameObject::CreateWithRect("Storage")->GetTransform();
  }
  // The pool object is switched off while the component is added and configured, because
  // activation is what prewarms: by then the template, the count and the parents must be set. A
  // null storage is allowed, and released instances then stay under the content.
  game::ComponentPoolFactory* NewPool(int count, engine::Transform* poolStorage) {
    auto* object = engine::GameObject::Create("Pool");
    object->SetActive(false);
    auto* pool = object->AddComponent<game::ComponentPoolFactory>();
    pool->Configure(prefab, count, content, poolStorage);
    object->SetActive(true);  // prewarms
    return pool;
  }
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Pools"};
  std::shared_ptr<engine::Template> prefab;
  engine::Transform* content = nullptr;
  engine::Transform* storage = nullptr;
};

TEST_F(PresentComponentPool, PrewarmedInstancesWaitUnderStorageAndComeOutInOrderAtTheirSiblingIndex) {
  auto* pool = NewPool(3, storage);
  EXPECT_EQ(pool->FreeCount(), 3);
  // Prewarmed instances count as free, not as handed out, so this is 0 until the first Get.
  EXPECT_EQ(pool->CountInstances(), 0);
  ASSERT_EQ(storage->ChildCount(), 3u);
  engine::GameObject* firstFree = storage->GetChild(0)->GetGameObject();
  engine::GameObject* secondFree = storage->GetChild(1)->GetGameObject();
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(storage->GetChild(i)->GetGameObject()->ActiveSelf());

  auto* a = pool->Get<engine::Image>();
  auto* b = pool->Get<engine::Image>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetGameObject(), firstFree);  // first in, first out
  EXPECT_EQ(b->GetGameObject(), secondFree);
  EXPECT_EQ(a->GetTransform()->Parent(), content);
  EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  // An explicit index inserts the instance among those already there. At 0 it pushes the first one
  // from 0 to 1. Without an index, as above, an instance goes to the end.
  auto* front = pool->Get<engine::Image>(0);
  EXPECT_EQ(front->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(pool->CountInstances(), 3);
}

TEST_F(PresentComponentPool, ReleaseGetReturnsTheSameInstanceAndASecondReleaseChangesNothing) {
  auto* pool = NewPool(0, nullptr);
  auto* a = pool->Get<engine::Image>();
  ASSERT_NE(a, nullptr);
  pool->Release(a);
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetTransform()->Parent(), content);  // no storage: stays under the content
  // The second release must not enter the instance in the free list again. With a count of 2, two
  // later Gets could hand the same object to two owners.
  pool->Release(a);
  EXPECT_EQ(pool->FreeCount(), 1);
  EXPECT_EQ(pool->Get<engine::Image>(), a);
  EXPECT_EQ(pool->Get<engine::Button>(), nullptr);  // the template has no such component
}

TEST_F(PresentComponentPool, InstancesDestroyedWithTheirParentAreNeverHandedOut) {
  auto* holder = engine::GameObject::CreateWithRect("Holder")->GetTransform();
  auto* pool = NewPool(2, holder);
  // The two free instances are children of the holder and die with it while the pool still lists
  // them. The frame stepped next lets the destruction finish, and Get then has to pass over the
  // dead entries and build a new instance.
  engine::Object::Destroy(holder->GetGameObject());
  loop.StepFrame(1.0 / 60.0);
  auto* fresh = pool->Get<engine::Image>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(engine::Object::IsAlive(fresh));
  EXPECT_EQ(fresh->GetTransform()->Parent(), content);
  pool->Dispose();
  EXPECT_EQ(pool->FreeCount(), 0);
}

}  // namespace
