// Value records in templates: a struct embedded in a component, written as a
// JSON object of its fields, references inside it bound like any other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Paths.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"

namespace recordtest {

// Used as the element type of Layout::Slots, so it tests a record nested in a record. Each key is
// tied to its member by a member pointer, and a reference and a plain value sit side by side.
struct Slot {
  engine::Image* Item = nullptr;
  int Kind = 0;
  static void DeclareRecordFields(engine::RecordFields<Slot>& f) {
    f.Add("Item", &Slot::Item);
    f.Add("Kind", &Slot::Kind);
  }
};

struct Layout {
  engine::Transform* Table = nullptr;
  std::vector<engine::Transform*> Marks;
  // A template that leaves Height out must keep this 9.5, which the first test relies on.
  float Height = 9.5f;
  std::vector<Slot> Slots;
  static void DeclareRecordFields(engine::RecordFields<Layout>& f) {
    f.Add("Table", &Layout::Table);
    f.Add("Marks", &Layout::Marks);
    f.Add("Height", &Layout::Height);
    f.Add("Slots", &Layout::Slots);
  }
};

// To the template, the whole record is a single component field named "Layout"; the keys inside it
// come from the DeclareRecordFields functions.
class LayoutView : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList& f) { f.Add("Layout", &LayoutView::layout); }
  Layout layout;
};

}  // namespace recordtest

PD_COMPONENT(recordtest::LayoutView, "RecordLayoutView")

namespace {

using recordtest::LayoutView;

// Pastes the given text unquoted as the value of "Layout", so it must be valid JSON but need not
// be an object. The children are the targets that "@Name" references can find. Icon is the only
// one with an Image, so "@Icon#Image" resolves and "@Table#Image" does not.
std::string TemplateWith(const std::string& layout) {
  return R"({"template": 1, "root": {"name": "Level", "components": [{"type": "RecordLayoutView", "Layout": )" +
         layout + R"(}], "children": [{"name": "Table"}, {"name": "A"}, {"name": "B"},
           {"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]}})";
}

class ValueRecordSuite : public ::testing::Test {
 protected:
  void SetUp() override { engine::Paths::SetDataFolder(PD_TEST_DATA_DIR); }
  void TearDown() override { engine::Paths::Reset(); }
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Records"};
};

// Two copies come from one template, and each must point at its own children rather than at those
// of the other copy.
TEST_F(ValueRecordSuite, ARecordReadsItsFieldsAndBindsTheReferencesInsideItInEachCopy) {
  std::string error;
  auto tmpl = engine::Template::Parse(
      "Tests/Level", "Tests/Level.json",
      TemplateWith(R"({"Table": "@Table", "Marks": ["@B", "@A"], "Slots": [{"Item": "@Icon#Image", "Kind": 2}]})"),
      &error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* a = tmpl->Instantiate();
  engine::GameObject* b = tmpl->Instantiate();
  const auto& la = a->GetComponent<LayoutView>()->layout;
  const auto& lb = b->GetComponent<LayoutView>()->layout;
  EXPECT_EQ(la.Table, a->GetTransform()->Find("Table"));
  EXPECT_EQ(lb.Table, b->GetTransform()->Find("Table"));
  ASSERT_EQ(la.Marks.size(), 2u);
  // The list names B before A, the reverse of the child order, so these two checks show that the
  // order of the JSON list is kept.
  EXPECT_EQ(la.Marks[0], a->GetTransform()->Find("B"));
  EXPECT_EQ(la.Marks[1], a->GetTransform()->Find("A"));
  EXPECT_FLOAT_EQ(la.Height, 9.5f);  // left out: the record's default
  ASSERT_EQ(la.Slots.size(), 1u);
  EXPECT_EQ(la.Slots[0].Kind, 2);
  EXPECT_EQ(la.Slots[0].Item, a->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<engine::Image>());
}

TEST_F(ValueRecordSuite, ADeepCopyOfALiveObjectKeepsTheRecordAndRemapsItsReferences) {
  std::string error;
  // Height is 4 rather than the default 9.5, so a copy that lost the record's values would show
  // up.
  auto tmpl = engine::Template::Parse("Tests/Level", "Tests/Level.json",
                                      TemplateWith(R"({"Table": "@Table", "Height": 4})"), &error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* original = tmpl->Instantiate();
  // The source here is a live object whose Table already points at its own child. The copy's
  // pointer has to move to the matching child of the copy.
  engine::GameObject* copy = engine::Instantiate(*original);
  const auto& layout = copy->GetComponent<LayoutView>()->layout;
  EXPECT_EQ(layout.Table, copy->GetTransform()->Find("Table"));
  EXPECT_FLOAT_EQ(layout.Height, 4.0f);
}

// The label only identifies a failing case in the output, layout is the JSON handed to
// TemplateWith, and message is a part of the error text that must appear.
struct BrokenRecord {
  const char* label;
  const char* layout;
  const char* message;
};

TEST_F(ValueRecordSuite, BrokenRecordsAreRefusedNamingTheFieldAndWhy) {
  const BrokenRecord cases[] = {
      {"unknown key", R"({"Tabel": "@Table"})", "unknown record field 'Tabel'"},
      {"not an object", R"(["@Table"])", "bad value"},
      {"bad value inside", R"({"Height": "tall"})", "bad value for record field 'Height'"},
      {"unresolved reference inside", R"({"Table": "@Chair"})", "unresolved reference '@Chair'"},
      {"wrong component inside a nested record", R"({"Slots": [{"Item": "@Table#Image"}]})",
       "unresolved reference '@Table#Image'"},
  };
  for (const BrokenRecord& c : cases) {
    std::string error;
    auto tmpl = engine::Template::Parse("Tests/Level", "Tests/Level.json", TemplateWith(c.layout), &error);
    EXPECT_FALSE(tmpl) << c.label;
    // The error must give the object, component and field that hold the record, even when the
    // fault lies deeper, as with Item inside Slots. The second search then looks for the reason.
    EXPECT_NE(error.find("Level#RecordLayoutView.Layout"), std::string::npos) << c.label << ": " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.label << ": " << error;
  }
}

}  // namespace
