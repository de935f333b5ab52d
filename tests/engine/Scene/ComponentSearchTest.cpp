// Finding the first active component of a type over every loaded scene.
#include <gtest/gtest.h>

#include "engine/Core/Console.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentSearch.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Builds small object trees in one or two scenes and checks which component the search returns.
// The markers carry an id, and FoundId turns a search for the base class into that id, so each
// check is a comparison of numbers. Make puts objects into the active scene, so where an object
// lands depends on the SetActive calls before it. Sibling order, depth, activity and the enabled
// flag then decide which marker wins.
class Marker : public engine::Component {
 public:
  explicit Marker(int id = 0) : id(id) {}
  int id;
};

class SpecialMarker : public Marker {
 public:
  explicit SpecialMarker(int id) : Marker(id) {}
};

// Never added to an object, so a search for it has to come back null.
class Unplaced : public engine::Component {};

// Used in a single test, and there only after several searches have run, so that the search meets
// a class it has not seen yet.
class LateMarker : public Marker {
 public:
  explicit LateMarker(int id) : Marker(id) {}
};

class ComponentSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Console::SetPrintEnabled(false); }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  // A null parent passes a null transform, which makes the object a root.
  static engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
  }
  // Returns -1 when nothing is found, so no marker in these tests may use -1 as its id.
  static int FoundId() {
    const Marker* m = engine::ComponentSearch::FindFirstActive<Marker>();
    return m ? m->id : -1;
  }
};

TEST_F(ComponentSearchTest, TakesTheFirstDepthFirstAndSkipsInactiveOrDisabledOnes) {
  engine::Scene scene("First");
  EXPECT_EQ(FoundId(), -1);
  auto* a = Make("A");
  // A1 carries no marker, so the search must go down two levels to reach id 1.
  auto* deep = Make("Deep", Make("A1", a));
  deep->AddComponent<Marker>(1);
  auto* b = Make("B");
  b->AddComponent<Marker>(2);
  EXPECT_EQ(FoundId(), 1) << "depth first: A's grandchild before the next root";

  deep->GetComponent<Marker>()->SetEnabled(false);
  EXPECT_EQ(FoundId(), 2) << "a disabled component does not count";
  deep->GetComponent<Marker>()->SetEnabled(true);
  // Only A's own flag changes. Deep's flag stays on, which is why reactivating A is enough to find
  // id 1 again.
  a->SetActive(false);
  EXPECT_EQ(FoundId(), 2) << "nor one under an inactive parent";

  b->SetActive(false);
  EXPECT_EQ(FoundId(), -1);
  engine::Object::DestroyImmediate(b);
  a->SetActive(true);
  EXPECT_EQ(FoundId(), 1);
}

TEST_F(ComponentSearchTest, LooksThroughEveryLoadedSceneInOrderAndMatchesSubclasses) {
  engine::Scene first("First");
  engine::Scene second("Second");
  second.SetActive();
  Make("InSecond")->AddComponent<SpecialMarker>(7);
  EXPECT_EQ(FoundId(), 7) << "a subclass counts as its base";
  EXPECT_NE(engine::ComponentSearch::FindFirstActive<SpecialMarker>(), nullptr);
  first.SetActive();
  // Created after InSecond, yet found before it: the order of the scenes counts, not the age of
  // the objects.
  Make("InFirst")->AddComponent<Marker>(3);
  EXPECT_EQ(FoundId(), 3) << "the first scene created is searched first";
}

TEST_F(ComponentSearchTest, EachSearchKeepsTellingBaseAndSubclassApart) {
  // The searches remember per class whether it is the searched type: the
  // answers must stay right however the classes are met and asked again.
  engine::Scene scene("Classes");
  auto* base = Make("Base");
  base->AddComponent<Marker>(3);
  Make("Special")->AddComponent<SpecialMarker>(7);
  // Both searches alternate on the same objects, so from round 1 on, an answer kept for one
  // searched type would show up if it leaked into the other.
  for (int round = 0; round < 3; ++round) {
    const SpecialMarker* special = engine::ComponentSearch::FindFirstActive<SpecialMarker>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->id, 7) << "a plain Marker is no SpecialMarker (round " << round << ")";
    EXPECT_EQ(FoundId(), 3) << "the plain Marker comes first for a Marker search (round " << round << ")";
  }
  base->SetActive(false);
  EXPECT_EQ(FoundId(), 7) << "the subclass counts as its base once the base is out of the way";
  EXPECT_EQ(engine::ComponentSearch::FindFirstActive<Unplaced>(), nullptr) << "a type no object carries";

  // A class first met after the searches, on an object that turns active later.
  auto* special = scene.Find("Special");
  // Base is already inactive, so disabling this one leaves no Marker to find.
  special->GetComponent<SpecialMarker>()->SetEnabled(false);
  EXPECT_EQ(FoundId(), -1);
  auto* late = Make("Late");
  // Deactivated before the component is added, so LateMarker first joins an object that the search
  // must pass over.
  late->SetActive(false);
  late->AddComponent<LateMarker>(9);
  EXPECT_EQ(FoundId(), -1) << "not while its object is inactive";
  late->SetActive(true);
  EXPECT_EQ(FoundId(), 9);
  EXPECT_EQ(engine::ComponentSearch::FindFirstActive<SpecialMarker>(), nullptr)
      << "a LateMarker is no SpecialMarker";
  engine::Object::DestroyImmediate(late);
  EXPECT_EQ(FoundId(), -1) << "nor once it is gone";
  special->GetComponent<SpecialMarker>()->SetEnabled(true);
  EXPECT_EQ(FoundId(), 7);
}

}  // namespace
