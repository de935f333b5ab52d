/*
 * Checks a pool that hands out components by type, cloning them from a list of templates and
 * queueing released ones for reuse. The fixture parses two small templates, makes a content parent
 * and a storage parent, and configures a fresh pool for each test. The tests follow a copy through
 * its life: made by Get under the content parent, switched off and queued by a release, handed out
 * again, and at last destroyed with the pool or with its parent. A step of the virtual loop is
 * needed before a destroyed object can be seen as gone.
 */
#include "Main/UI/MultiplyComponentPoolFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using game::MultiplyComponentPoolFactory;

class PresentMultiplyPool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both templates carry an Image but only the card carries a Button, so the template that
    // served a request shows in whether its object has a Button.
    icon = Parse("Icon", R"([{"type": "Image"}])");
    card = Parse("Card", R"([{"type": "Image"}, {"type": "Button"}])");
    content = engine::GameObject::CreateWithRect("Content")->GetTransform();
    storage = engine::GameObject::CreateWithRect("Storage")->GetTransform();
  }
  std::shared_ptr<engine::Template> Parse(const std::string& name, const std::string& components) {
    std::string error;
    auto prefab =
        engine::Template::Parse("Items/" + name, "Items/" + name + ".json",
                                R"({"template": 1, "root": {"name": ")" + name +
                                    R"(", "rect": {"size": [10, 10]}, "components": )" + components + "}}",
                                &error);
    EXPECT_NE(prefab, nullptr) << error;
    return prefab;
  }
  MultiplyComponentPoolFactory* NewPool(engine::Transform* poolStorage) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<MultiplyComponentPoolFactory>();
    // The order of this list matters: with the icon first, a request for an Image is expected to
    // be served by the icon, though the card has one too.
    pool->Configure({icon, card}, content, poolStorage);
    return pool;
  }
  // Members are built in the order they are declared and torn down in reverse, so the loop exists
  // before the scene and outlives it.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Pools"};
  std::shared_ptr<engine::Template> icon, card;
  engine::Transform* content = nullptr;
  engine::Transform* storage = nullptr;
};

TEST_F(PresentMultiplyPool, EachTypeComesFromTheFirstTemplateCarryingItAndCountsOnce) {
  auto* pool = NewPool(nullptr);
  for (int i = 0; i < 5; ++i) {
    auto* image = pool->Get<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetGameObject()->GetComponent<engine::Button>(), nullptr);  // the icon template
    EXPECT_EQ(image->GetTransform()->Parent(), content);
  }
  EXPECT_EQ(pool->CountInstances(), 1);  // types, not instances
  auto* row = engine::GameObject::CreateWithRect("Row")->GetTransform();
  // A parent passed to Get takes the place of the content parent given to Configure.
  auto* button = pool->Get<engine::Button>(row);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetTransform()->Parent(), row);
  EXPECT_EQ(pool->CountInstances(), 2);
  EXPECT_EQ(pool->Get<engine::Text>(), nullptr);  // no template carries it
  // Asking for the queue of a type that was not handed out gives an empty one, and the failed Get
  // above leaves nothing behind.
  EXPECT_EQ(pool->GetPool(typeid(engine::Text)).size(), 0u);
}

TEST_F(PresentMultiplyPool, ReleaseIsKeyedByTheAskedTypeAndTheSameInstanceComesBack) {
  auto* pool = NewPool(storage);
  auto* a = pool->Get<engine::Image>();
  ASSERT_NE(a, nullptr);
  // The call carries no type argument, so the pool has to find the key from the object itself.
  pool->ReleaseComponent(pool->Get<engine::Button>());  // its own type is the key: back to the queue
  EXPECT_EQ(pool->GetPool(typeid(engine::Button)).size(), 1u);

  // The key is the type argument, not the object's real type: the Image was asked for as Image, so
  // a release under Component finds no match and leaves it switched on.
  pool->Release<engine::Component>(a);  // not handed out under that key: ignored
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  pool->Release(a);
  // If the second release queued it again, two later requests could be given the same Image; the
  // size of 1 below rules that out.
  pool->Release(a);  // a second time changes nothing
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetTransform()->Parent(), storage);
  EXPECT_EQ(pool->GetPool(typeid(engine::Image)).size(), 1u);

  EXPECT_EQ(pool->Get<engine::Image>(), a);  // reused, first in first out
  EXPECT_EQ(a->GetTransform()->Parent(), content);
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
}

TEST_F(PresentMultiplyPool, ReleaseAllKeepsParentsAndDisposeDestroysTheQueuedCopies) {
  auto* pool = NewPool(storage);
  auto* a = pool->Get<engine::Image>();
  auto* b = pool->Get<engine::Button>();
  pool->ReleaseAllInstances();
  EXPECT_EQ(pool->CountInstances(), 0);
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetTransform()->Parent(), content);  // no re-parenting here
  EXPECT_EQ(pool->Get<engine::Button>(), b);

  // The raw pointers a and b cannot be tested once their objects are gone, so weak references are
  // taken before Dispose.
  engine::WeakRef<engine::GameObject> first = a->GetGameObject();
  engine::WeakRef<engine::GameObject> second = b->GetGameObject();
  // At this point a is still queued while b has been handed out again, and both are expected to
  // go.
  pool->Dispose();
  loop.StepFrame(1.0 / 60.0);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(PresentMultiplyPool, CopiesDestroyedWithTheirParentAreNeverHandedOut) {
  auto* holder = engine::GameObject::CreateWithRect("Holder")->GetTransform();
  // The holder serves as the storage parent, so the released copy becomes its child and dies with
  // it while the pool may still have it queued. The next Get must pass over that entry and make a
  // living copy.
  auto* pool = NewPool(holder);
  pool->Release(pool->Get<engine::Image>());
  engine::Object::Destroy(holder->GetGameObject());
  loop.StepFrame(1.0 / 60.0);
  auto* fresh = pool->Get<engine::Image>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(engine::Object::IsAlive(fresh));
  EXPECT_EQ(fresh->GetTransform()->Parent(), content);
}

}  // namespace
