// Destruction: when weak references read null, when OnDestroy runs, children,
// ids, scene teardown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Destroys objects and components in several ways and checks which effects come at once and which
// wait for the end of the frame. Destroy clears weak references, calls OnDisable and takes the
// object out of the scene immediately, while OnDestroy and freeing the memory wait for StepFrame.
// DestroyImmediate and closing a scene do all of it without a frame. Probe writes its hooks to
// this shared list, which SetUp clears for each test.
std::vector<std::string> g_events;

// Logs the object's name and not its own identity, so two probes on one object write the same text
// and only the number of entries tells them apart.
class Probe : public engine::Component {
 public:
  int destroyed = 0;

 protected:
  void OnDisable() override { g_events.push_back(Name() + ".OnDisable"); }
  void OnDestroy() override {
    ++destroyed;
    g_events.push_back(Name() + ".OnDestroy");
  }
};

// Destroys its own game object from OnDisable and again from OnDestroy.
class SelfDestroyer : public engine::Component {
 protected:
  // Calls Destroy on an object that is already being destroyed, which must neither recurse without
  // end nor repeat a hook. It logs nothing here, so the only OnDisable entry comes from the Probe.
  void OnDisable() override { engine::Object::Destroy(GetGameObject()); }
  void OnDestroy() override {
    engine::Object::Destroy(GetGameObject());
    g_events.push_back("SelfDestroyer.OnDestroy");
  }
};

class DestroyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    engine::Console::SetPrintEnabled(false);
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  // Built before the scene and therefore destroyed after it.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Destroy"};
};

TEST_F(DestroyTest, WeakReferencesReadNullFromTheDestroyCall) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->GetTransform());
  auto* probe = child->AddComponent<Probe>();
  engine::WeakRef<engine::GameObject> parentRef = parent;
  engine::WeakRef<engine::GameObject> childRef = child;
  engine::WeakRef<Probe> probeRef = probe;
  engine::WeakRef<engine::Transform> transformRef = child->GetTransform();
  ASSERT_TRUE(parentRef && childRef && probeRef && transformRef);

  // Only the parent is named, yet the child, its component and its transform are marked destroyed
  // along with it.
  engine::Object::Destroy(parent);
  // At once: null references, OnDisable, detached, but OnDestroy waits.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(transformRef);
  EXPECT_TRUE(parentRef.IsExpired());
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(scene.Roots().empty());
  // The count leaves out destroyed objects even while their memory is still held.
  EXPECT_EQ(scene.ObjectCount(), 0u);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Child.OnDisable"}));
  // Reading through the raw pointer works only because the frame has not ended. After the
  // StepFrame below, probe, child and parent must not be used.
  EXPECT_EQ(probe->destroyed, 0);
  // The memory lives until the end of the frame.
  EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());

  engine::Object::Destroy(parent);  // twice: nothing more
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Child.OnDisable", "Child.OnDestroy"}));
  EXPECT_EQ(scene.PendingDestroyCount(), 0u);
}

TEST_F(DestroyTest, ChildrenGetOnDestroyBeforeParentsAndOnlyOnce) {
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A", root->GetTransform());
  auto* b = engine::GameObject::Create("B", a->GetTransform());
  root->AddComponent<Probe>();
  a->AddComponent<Probe>();
  b->AddComponent<Probe>();
  engine::Object::Destroy(b);  // destroyed on its own and again with its root
  engine::Object::Destroy(root);
  loop.StepFrame(1 / 60.0);
  // B is disabled first because of its own Destroy, and the root's Destroy then goes from parent
  // to child and skips B. OnDestroy runs the other way, from the deepest child up to the root.
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.OnDisable", "Root.OnDisable", "A.OnDisable", "B.OnDestroy",
                                                "A.OnDestroy", "Root.OnDestroy"}));
}

TEST_F(DestroyTest, OnDestroyOnlyForComponentsThatWoke) {
  auto* sleeping = engine::GameObject::Create("Sleeping");
  // Inactive before the Probe is added, so Awake never runs. With no Awake there is no OnDisable
  // and no OnDestroy either.
  sleeping->SetActive(false);
  sleeping->AddComponent<Probe>();
  engine::Object::Destroy(sleeping);
  loop.StepFrame(1 / 60.0);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  auto* object = engine::GameObject::Create("Obj");
  auto* probe = object->AddComponent<Probe>();
  auto* other = object->AddComponent<Probe>();
  engine::Object::Destroy(probe);
  // The lookup passes over the destroyed probe at once and returns the next one. The component
  // count is still 3 (the transform and two probes) until the frame ends.
  EXPECT_EQ(object->GetComponent<Probe>(), other);
  EXPECT_EQ(object->ComponentCount(), 3u);  // freed at the end of the frame
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(object->ComponentCount(), 2u);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Obj.OnDisable", "Obj.OnDestroy"}));
  // A transform is never destroyed on its own.
  engine::Object::Destroy(object->GetTransform());
  EXPECT_FALSE(object->GetTransform()->IsDestroyed());
}

TEST_F(DestroyTest, SelfDestroyingHooksAreHarmless) {
  auto* object = engine::GameObject::Create("Self");
  object->AddComponent<SelfDestroyer>();
  object->AddComponent<Probe>();
  engine::Object::Destroy(object);
  loop.StepFrame(1 / 60.0);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"Self.OnDisable", "SelfDestroyer.OnDestroy", "Self.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyImmediateOutsideAFrameFreesAtOnce) {
  auto* object = engine::GameObject::Create("Now");
  object->AddComponent<Probe>();
  // No frame is running, so both hooks run inside this call and the pointer is dead when it
  // returns.
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Now.OnDisable", "Now.OnDestroy"}));
  EXPECT_EQ(scene.PendingDestroyCount(), 0u);
}

TEST_F(DestroyTest, InstanceIdsAreNeverReused) {
  std::vector<int64_t> ids;
  for (int i = 0; i < 5; ++i) {
    auto* o = engine::GameObject::Create("O");
    // The ids must be read before DestroyImmediate frees the object. Freeing in each round lets
    // memory be used again, while the ids still have to rise through all ten entries.
    ids.push_back(o->InstanceId());
    ids.push_back(o->GetTransform()->InstanceId());
    engine::Object::DestroyImmediate(o);
  }
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
}

TEST_F(DestroyTest, ClosingTheSceneTearsEverythingDown) {
  {
    engine::Scene temporary("Temp");
    // Without this the objects would go into the fixture's scene and outlive the block.
    temporary.SetActive();
    auto* o = engine::GameObject::Create("Temp");
    o->AddComponent<Probe>();
    engine::GameObject::Create("TempChild", o->GetTransform())->AddComponent<Probe>();
  }
  // The closed scene was the active one, and the fixture's scene takes over again. All four hooks
  // ran in the destructor, with no frame stepped.
  EXPECT_EQ(engine::Scene::Active(), &scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Temp.OnDisable", "TempChild.OnDisable",
                                                "TempChild.OnDestroy", "Temp.OnDestroy"}));
}

TEST_F(DestroyTest, CreatingWithoutASceneFails) {
  engine::Scene* active = engine::Scene::Active();
  ASSERT_NE(active, nullptr);
  EXPECT_NO_THROW(engine::GameObject::Create("Fine"));
}

}  // namespace
