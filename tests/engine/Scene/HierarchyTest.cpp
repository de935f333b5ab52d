// Scene hierarchy: sibling order, finding by path, re-parenting, activity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Builds transform trees and checks their order, paths, positions and activity straight after each
// change. No loop runs here, so every result has to be in place when the call returns. Make
// creates an object under the given parent or as a root, and Names joins the children's names in
// sibling order, so that one string such as "BCA" describes the whole order. The position tests
// compare world and local values of the same transform, and the last test looks up components
// along the tree.
class HierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Console::SetPrintEnabled(false); }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  engine::Transform* Make(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->GetTransform();
  }
  static std::string Names(const engine::Transform* parent) {
    std::string out;
    for (const engine::Transform* c : parent->Children()) out += c->Name();
    return out;
  }

  engine::Scene scene{"Hierarchy"};
};

// The index counts positions after the moved child has been taken out. Moving A to 2 leaves BCD
// and inserts A at 2, giving BCAD.
TEST_F(HierarchyTest, SetSiblingIndexRemovesThenInserts) {
  struct Case {
    const char* moved;
    int index;
    const char* expected;
  };
  // Indexes out of range are clamped: B to 10 ends up last (ACDB) and C to -3 ends up first
  // (CABD).
  const Case cases[] = {
      {"A", 2, "BCAD"}, {"D", 0, "DABC"}, {"B", 10, "ACDB"}, {"C", -3, "CABD"},
      {"A", 0, "ABCD"}, {"B", 1, "ABCD"}, {"A", 3, "BCDA"},  {"C", 3, "ABDC"},
  };
  for (const Case& c : cases) {
    // Each case gets a new parent, so it starts from ABCD again and not from the order the
    // previous case left.
    auto* parent = Make("P");
    for (const char* n : {"A", "B", "C", "D"}) Make(n, parent);
    parent->Find(c.moved)->SetSiblingIndex(c.index);
    EXPECT_EQ(Names(parent), c.expected) << c.moved << " to " << c.index;
    // With one-letter names, the position in the expected string is the sibling index. For B moved
    // to 10 this is 3, the clamped index and not the one passed in.
    EXPECT_EQ(parent->Find(c.moved)->GetSiblingIndex(),
              static_cast<int>(std::string(c.expected).find(c.moved)));
    engine::Object::DestroyImmediate(parent->GetGameObject());
  }
}

TEST_F(HierarchyTest, LastAndFirstSiblingAndRoots) {
  auto* parent = Make("P");
  auto* a = Make("A", parent);
  Make("B", parent);
  Make("C", parent);
  a->SetAsLastSibling();
  EXPECT_EQ(Names(parent), "BCA");
  parent->Find("C")->SetAsFirstSibling();
  EXPECT_EQ(Names(parent), "CBA");

  auto* r2 = Make("R2");
  // Roots have sibling indexes too, counted among the roots of the scene in order of creation.
  EXPECT_EQ(parent->GetSiblingIndex(), 0);
  EXPECT_EQ(r2->GetSiblingIndex(), 1);
  r2->SetSiblingIndex(0);
  EXPECT_EQ(scene.Roots().front(), r2);
}

TEST_F(HierarchyTest, FindByPath) {
  auto* canvas = Make("Canvas");
  auto* panel = Make("Panel", canvas);
  auto* close = Make("BtnClose", panel);
  auto* other = Make("Panel", canvas);  // same name, later sibling
  Make("BtnOk", other);

  EXPECT_EQ(canvas->Find("Panel/BtnClose"), close);
  EXPECT_EQ(canvas->Find("Panel"), panel);
  EXPECT_EQ(canvas->Find("Panel/BtnOk"), nullptr);  // first "Panel" is taken at each step
  EXPECT_EQ(canvas->Find("Nope"), nullptr);
  EXPECT_EQ(canvas->Find(""), nullptr);
  // The doubled slash makes an empty name between the two, which matches no child and is not
  // skipped.
  EXPECT_EQ(canvas->Find("Panel//BtnClose"), nullptr);

  // Transform::Find sees inactive objects; GameObject::Find only active ones.
  panel->GetGameObject()->SetActive(false);
  EXPECT_EQ(canvas->Find("Panel/BtnClose"), close);
  // The button's own flag is still on. It is its parent being inactive that hides it from this
  // search.
  EXPECT_EQ(engine::GameObject::Find("Panel/BtnClose"), nullptr);
  panel->GetGameObject()->SetActive(true);
  EXPECT_EQ(engine::GameObject::Find("Panel/BtnClose"), close->GetGameObject());
  EXPECT_EQ(engine::GameObject::Find("BtnClose"), close->GetGameObject());
  // A leading slash ties the path to a root. Without it the path may begin anywhere in the tree,
  // so "Panel/BtnClose" is found but "/Panel/BtnClose" is not, since Panel is no root.
  EXPECT_EQ(engine::GameObject::Find("/Canvas/Panel/BtnClose"), close->GetGameObject());
  EXPECT_EQ(engine::GameObject::Find("/Panel/BtnClose"), nullptr);
  EXPECT_EQ(close->Path(), "Canvas/Panel/BtnClose");
}

TEST_F(HierarchyTest, SetParentKeepsWorldValuesOrLocalValues) {
  auto* parent = Make("Parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});

  auto* kept = Make("Kept");
  kept->SetLocalPosition({1, 2, 3});
  kept->SetLocalEulerAngles({0, 0, 30});
  // Keeping the world values means that the local position, rotation and scale are all worked out
  // anew against the parent.
  kept->SetParent(parent, true);
  EXPECT_TRUE(engine::Vector3::Approximately(kept->Position(), {1, 2, 3}));
  EXPECT_NEAR(kept->EulerAngles().z, 30.0f, 1e-3f);
  EXPECT_TRUE(engine::Vector3::Approximately(kept->LossyScale(), {1, 1, 1}));
  // (1,2,3) seen from the parent: offset (-9,2,3), unrotated by 90°, halved.
  EXPECT_TRUE(engine::Vector3::Approximately(kept->LocalPosition(), {1.0f, 4.5f, 3.0f}));
  // The world angle of 30° minus the parent's 90° is -60°, which is reported as 300°.
  EXPECT_NEAR(kept->LocalEulerAngles().z, 300.0f, 1e-3f);
  EXPECT_TRUE(engine::Vector3::Approximately(kept->LocalScale(), {0.5f, 0.5f, 1.0f}));

  auto* local = Make("Local");
  local->SetLocalPosition({1, 0, 0});
  local->SetParent(parent, false);
  EXPECT_TRUE(engine::Vector3::Approximately(local->LocalPosition(), {1, 0, 0}));
  // (1,0,0) is doubled to (2,0,0), turned by 90° to (0,2,0) and moved by (10,0,0).
  EXPECT_TRUE(engine::Vector3::Approximately(local->Position(), {10, 2, 0}));
  EXPECT_TRUE(engine::Vector3::Approximately(parent->InverseTransformPoint(local->Position()), {1, 0, 0}));

  // Back to the root keeping the world position.
  kept->SetParent(nullptr);
  // Without a second argument the world position is kept, as with true.
  EXPECT_TRUE(engine::Vector3::Approximately(kept->LocalPosition(), {1, 2, 3}));
  EXPECT_EQ(scene.Roots().back(), kept);
}

TEST_F(HierarchyTest, AFlattenedTransformStillMapsWorldPointsBackOnItsPlane) {
  // A UI element squashed to its plane (scale (x, y, 0)) under a moved,
  // turned and scaled parent, with a child of its own.
  auto* parent = Make("Parent");
  parent->SetLocalPosition({10, 5, 2});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  auto* flat = Make("Flat", parent);
  flat->SetLocalPosition({3, -1, 0});
  // The zero in z means the transform has no ordinary inverse, so mapping back needs separate
  // treatment.
  flat->SetLocalScale({0.5f, 0.25f, 0});
  auto* child = Make("Child", flat);
  child->SetLocalPosition({4, 8, 0});

  // All points have z = 0. Any other z is lost in the flattening and could not come back.
  const engine::Vector3 points[] = {{0, 0, 0}, {7, -3, 0}, {-20, 40, 0}, {1.5f, 2.5f, 0}};
  for (const engine::Vector3& p : points) {
    EXPECT_TRUE(engine::Vector3::Approximately(flat->InverseTransformPoint(flat->TransformPoint(p)), p));
    EXPECT_TRUE(engine::Vector3::Approximately(child->InverseTransformPoint(child->TransformPoint(p)), p));
  }
  // Setting a world position through a flattened parent lands there.
  auto* placed = Make("Placed", flat);
  // The new object shares its parent with the child, so the same world position must give the same
  // local position, (4,8,0).
  placed->SetPosition(child->Position());
  EXPECT_TRUE(engine::Vector3::Approximately(placed->LocalPosition(), {4, 8, 0}));
  // An invertible transform keeps the exact inverse.
  EXPECT_TRUE(engine::Vector3::Approximately(parent->InverseTransformPoint({10, 7, 2}), {1, 0, 0}));
}

TEST_F(HierarchyTest, SetParentRefusesCyclesAndFollowsActivity) {
  auto* a = Make("A");
  auto* b = Make("B", a);
  auto* c = Make("C", b);
  // C is A's grandchild, so this would close a ring. The call leaves the tree as it was, and A
  // stays a root.
  a->SetParent(c);
  EXPECT_EQ(a->Parent(), nullptr);
  a->SetParent(a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(c->Parent(), b);

  auto* inactive = Make("Off");
  inactive->GetGameObject()->SetActive(false);
  c->SetParent(inactive);
  EXPECT_FALSE(c->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(c->GetGameObject()->ActiveSelf());
  // C was never switched off itself, so it becomes active again with its new parent. It is added
  // behind B, hence "BC".
  c->SetParent(a);
  EXPECT_TRUE(c->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Names(a), "BC");
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
  const engine::Vector3 cases[] = {{0, 0, 45}, {0, 0, 270},  {30, 0, 0},
                                   {0, 60, 0}, {10, 20, 30}, {80, 200, 300}};
  for (const auto& e : cases) {
    auto q = engine::Quaternion::Euler(e);
    auto back = q.EulerAngles();
    // Different angles can describe the same rotation, so the rotations are compared and not the
    // three numbers.
    EXPECT_TRUE(engine::Quaternion::Approximately(engine::Quaternion::Euler(back), q))
        << e.x << "," << e.y << "," << e.z;
  }
  // Angles are reported without a minus sign: -30° comes back as 330°.
  EXPECT_NEAR(engine::Quaternion::Euler(0, 0, -30).EulerAngles().z, 330.0f, 1e-3f);
  // z first, then x, then y.
  auto v = engine::Quaternion::Euler(90, 90, 0) * engine::Vector3(0, 0, 1);
  // The x turn takes (0,0,1) to (0,-1,0), which lies on the y axis and is not moved by the y turn.
  // In the other order the result would be (1,0,0).
  EXPECT_TRUE(engine::Vector3::Approximately(v, {0, -1, 0}));
  auto w = engine::Quaternion::Euler(0, 90, 90) * engine::Vector3(1, 0, 0);
  // Turning about z first gives (0,1,0), which the y turn leaves alone. With y first it would be
  // (0,0,-1).
  EXPECT_TRUE(engine::Vector3::Approximately(w, {0, 1, 0}));
}

class Tag : public engine::Component {};
class SubTag : public Tag {};

TEST_F(HierarchyTest, ComponentQueries) {
  auto* root = engine::GameObject::Create("Root");
  auto* mid = engine::GameObject::Create("Mid", root->GetTransform());
  auto* leaf = engine::GameObject::Create("Leaf", mid->GetTransform());
  auto* t1 = root->AddComponent<Tag>();
  auto* t2 = mid->AddComponent<SubTag>();
  auto* t3 = leaf->AddComponent<Tag>();
  t3->SetEnabled(false);

  EXPECT_EQ(root->GetComponent<Tag>(), t1);
  EXPECT_EQ(mid->GetComponent<Tag>(), t2);
  EXPECT_EQ(mid->GetComponent<SubTag>(), t2);
  // Matching goes one way only: a SubTag is found as a Tag, but a plain Tag is not a SubTag.
  EXPECT_EQ(root->GetComponent<SubTag>(), nullptr);
  EXPECT_EQ(root->GetComponent<engine::Transform>(), root->GetTransform());
  EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{t1, t2, t3}));  // disabled ones too
  EXPECT_EQ(root->GetComponentInChildren<SubTag>(), t2);
  EXPECT_EQ(leaf->GetComponentInParent<SubTag>(), t2);
  EXPECT_EQ(leaf->GetComponentInParent<Tag>(), t3);
  // The search starts with the object itself and goes up, so the nearest component comes first.
  EXPECT_EQ(leaf->GetComponentsInParent<Tag>(), (std::vector<Tag*>{t3, t2, t1}));

  // This hides the leaf as well, although its own flag is on, so only the root's tag remains for a
  // search without the extra argument.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{t1}));
  EXPECT_EQ(root->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{t1, t2, t3}));
  EXPECT_EQ(root->GetComponentInChildren<SubTag>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<SubTag>(true), t2);
  // Started from an inactive object, the search passes over the leaf and Mid and reaches the
  // root's tag. With true it stops at the leaf's own.
  EXPECT_EQ(leaf->GetComponentInParent<Tag>(), t1);
  EXPECT_EQ(leaf->GetComponentInParent<Tag>(true), t3);

  engine::Object::Destroy(t1);
  // No frame has run since Destroy, and the lookup already leaves the component out.
  EXPECT_EQ(root->GetComponent<Tag>(), nullptr);
}

}  // namespace
