/*
 * Builds object trees from template text and checks the copies made of them. Parse turns JSON into
 * a template, or gives back null with an error naming file and path; Instantiate then makes a
 * tree, binds the references in it, and runs the Awake hooks before the OnEnable hooks. A probe
 * component records these hooks in a journal shared by the tests, so the fixture clears it first.
 * The later tests cover templates nested in one another, depth limits and telling a template from
 * other JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace templatetest {

// A static inside the function lives through the whole run, so views created by the loader can
// write to it without being handed anything.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A view that binds to its children by reference and records its hooks.
class ProbeView : public engine::Component {
 public:
  // Ties each JSON key to a member. The member's type decides how a value is read: "@Panel" gives
  // a GameObject for `_panel` and a RectTransform inside `_items`.
  static void DeclareFields(engine::FieldList& f) {
    f.Add("_btnClose", &ProbeView::_btnClose);
    f.Add("_title", &ProbeView::_title);
    f.Add("_panel", &ProbeView::_panel);
    f.Add("_items", &ProbeView::_items);
    f.Add("_count", &ProbeView::_count);
    f.Add("_tag", &ProbeView::_tag);
  }
  engine::Button* _btnClose = nullptr;
  engine::Text* _title = nullptr;
  engine::GameObject* _panel = nullptr;
  std::vector<engine::RectTransform*> _items;
  int _count = 0;
  std::string _tag;
  bool boundAtAwake = false;

 protected:
  void Awake() override {
    // True only if the references were bound before the hook ran.
    boundAtAwake = _btnClose != nullptr && _title != nullptr && _panel != nullptr;
    Journal().push_back("Awake " + _tag);
  }
  void OnEnable() override { Journal().push_back("OnEnable " + _tag); }
};

}  // namespace templatetest

// Registers the component under the name that "type" gives in the JSON below.
PD_COMPONENT(templatetest::ProbeView, "ProbeView")

namespace {

using templatetest::Journal;
using templatetest::ProbeView;

// A reference is "@" with a path from the template root and, if wanted, "#" with a component type.
// Even the button's reference to the image on its own object starts at the root. Without "#" the
// field's type chooses: "@Panel/Title" gives `_title` its Text.
const char* kGood = R"({"template": 1, "root": {"name": "Probe", "rect": {},
  "components": [{"type": "ProbeView", "_tag": "root", "_btnClose": "@Panel/BtnClose#Button",
                  "_title": "@Panel/Title", "_panel": "@Panel", "_count": 3,
                  "_items": ["@Panel", "@Panel/Title#RectTransform"]}],
  "children": [{"name": "Panel", "rect": {"size": [300, 200]},
    "components": [{"type": "Image", "color": "#336699FF"}],
    "children": [
      {"name": "BtnClose", "rect": {}, "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "@Panel/BtnClose#Image"}]},
      {"name": "Title", "rect": {}, "components": [{"type": "Text", "text": "Hi"}]},
      {"name": "Hidden", "active": false, "rect": {}, "components": [{"type": "ProbeView", "_tag": "hidden"}]},
      {"name": "Child", "rect": {}, "components": [{"type": "ProbeView", "_tag": "child"}]}]}]}})";

class TemplateSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // The journal outlives a test, and the test of the hook order compares it as a whole.
    Journal().clear();
  }
  // Members are destroyed in reverse order, so the scene goes before the loop.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Templates"};
};

TEST_F(TemplateSuite, TwoCopiesBindTheirOwnChildrenAndAreNamedClone) {
  std::string error;
  auto tmpl = engine::Template::Parse("Tests/Probe", "Tests/Probe.json", kGood, &error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* a = tmpl->Instantiate();
  engine::GameObject* b = tmpl->Instantiate();
  EXPECT_EQ(a->Name(), "Probe(Clone)");
  EXPECT_EQ(b->Name(), "Probe(Clone)");
  auto* va = a->GetComponent<ProbeView>();
  auto* vb = b->GetComponent<ProbeView>();
  ASSERT_TRUE(va && vb);
  EXPECT_EQ(va->_btnClose,
            a->GetTransform()->Find("Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>());
  EXPECT_EQ(vb->_btnClose,
            b->GetTransform()->Find("Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>());
  // Two copies that shared a button would pass a check against null; each has to hold the one
  // found in its own tree.
  EXPECT_NE(va->_btnClose, vb->_btnClose);
  EXPECT_EQ(va->_panel, a->GetTransform()->Find("Panel")->GetGameObject());
  EXPECT_EQ(va->_count, 3);
  ASSERT_EQ(va->_items.size(), 2u);
  EXPECT_EQ(va->_items[1], a->GetTransform()->Find("Panel/Title"));
  // The button's own reference resolves from the template root too.
  EXPECT_EQ(va->_btnClose->TargetGraphic(),
            a->GetTransform()->Find("Panel/BtnClose")->GetGameObject()->GetComponent<engine::Image>());
}

TEST_F(TemplateSuite, CreatedHooksRunAfterBindingThenEnabledHooksOfActiveObjects) {
  std::string error;
  auto tmpl = engine::Template::Parse("Tests/Probe", "Tests/Probe.json", kGood, &error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* a = tmpl->Instantiate();
  EXPECT_TRUE(a->GetComponent<ProbeView>()->boundAtAwake);
  // Awake runs for the whole tree first, parent before child, and only then OnEnable in the same
  // order. The inactive object is in neither; it gets its OnEnable when it is activated.
  std::vector<std::string> expected = {"Awake root", "Awake child", "OnEnable root", "OnEnable child"};
  EXPECT_EQ(Journal(), expected);
  auto* hidden = a->GetTransform()->Find("Panel/Hidden")->GetGameObject();
  EXPECT_FALSE(hidden->ActiveSelf());
  hidden->SetActive(true);
  EXPECT_EQ(Journal().back(), "OnEnable hidden");
}

TEST_F(TemplateSuite, DeepCopyOfALiveObjectRemapsInternalReferences) {
  std::string error;
  auto tmpl = engine::Template::Parse("Tests/Probe", "Tests/Probe.json", kGood, &error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject* original = tmpl->Instantiate();
  engine::GameObject* outside = engine::GameObject::Create("Outside");
  // The reference now leads out of the tree that is copied, so there is no counterpart for it in
  // the copy.
  original->GetComponent<ProbeView>()->_panel = outside;
  engine::GameObject* copy = engine::Instantiate(*original);
  auto* view = copy->GetComponent<ProbeView>();
  EXPECT_EQ(copy->Name(), "Probe(Clone)(Clone)");
  EXPECT_EQ(view->_btnClose,
            copy->GetTransform()->Find("Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>());
  EXPECT_EQ(view->_panel, outside);  // outside the copied subtree: kept
  EXPECT_EQ(
      copy->GetTransform()->Find("Panel/Title")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
      "Hi");
}

TEST_F(TemplateSuite, NestedTemplateFromShippedDataWithOverrides) {
  auto tmpl = engine::Resources::Load<engine::Template>("Samples/RenderSample");
  ASSERT_TRUE(tmpl) << engine::Resources::LastError();
  engine::GameObject* root = tmpl->Instantiate();
  auto* close = root->GetTransform()->Find("UI/Panel/BtnClose");
  ASSERT_NE(close, nullptr);
  EXPECT_NE(close->GetGameObject()->GetComponent<engine::Button>(), nullptr);
  EXPECT_EQ(close->Find("Label")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "X");
}

TEST_F(TemplateSuite, ARootThatIsANestedTemplateKeepsTheReferencesOfBothFiles) {
  coretest::TempFolder folder;
  std::filesystem::create_directories(folder / "Tests");
  std::string inner = kGood;
  // The root must bear the name of its file. With its quotes "Probe" is 7 characters long, and the
  // closing quote keeps "ProbeView" from matching.
  inner.replace(inner.find("\"Probe\""), 7, "\"Inner\"");
  std::ofstream(folder / "Tests/Inner.json") << inner;
  // The outer file's root is the inner file; its own component refers into
  // the inner tree from the outer root.
  std::ofstream(folder / "Tests/Outer.json")
      << R"({"template": 1, "root": {"name": "Outer", "template": "Tests/Inner",
             "components": [{"type": "ProbeView", "_tag": "outer", "_panel": "@Panel/Child"}]}})";
  engine::Paths::SetDataFolder(folder.Path());
  auto tmpl = engine::Resources::Load<engine::Template>("Tests/Outer");
  ASSERT_TRUE(tmpl) << engine::Resources::LastError();
  engine::GameObject* copy = tmpl->Instantiate();
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  std::vector<ProbeView*> views;
  // The root carries two ProbeViews, one from each file, and GetComponent would give only one.
  // They come in order: the inner file's first, then the outer's.
  for (size_t i = 0; i < copy->ComponentCount(); ++i)
    if (auto* view = dynamic_cast<ProbeView*>(copy->ComponentAt(i))) views.push_back(view);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->_btnClose,
            copy->GetTransform()->Find("Panel/BtnClose")->GetGameObject()->GetComponent<engine::Button>());
  // "@Panel" of the inner file still finds its target in the merged tree, though the outer file's
  // view points its own `_panel` elsewhere.
  EXPECT_EQ(views[0]->_panel, copy->GetTransform()->Find("Panel")->GetGameObject());
  EXPECT_EQ(views[1]->_tag, "outer");
  EXPECT_EQ(views[1]->_panel, copy->GetTransform()->Find("Panel/Child")->GetGameObject());
}

// A broken template text with the start of the error it must give; `label` only shows in failure
// output.
struct BrokenCase {
  const char* label;
  const char* json;
  const char* message;
};

TEST_F(TemplateSuite, LoaderRejectsBrokenTemplatesNamingFileAndPath) {
  const BrokenCase cases[] = {
      {"duplicate sibling names",
       R"({"template":1,"root":{"name":"T","children":[{"name":"A"},{"name":"A"}]}})",
       "Tests/T.json: T: duplicate child name 'A'"},
      {"unknown component type",
       R"({"template":1,"root":{"name":"T","children":[{"name":"A","components":[{"type":"NoSuchView"}]}]}})",
       "Tests/T.json: T/A: unknown component type 'NoSuchView'"},
      {"unknown field",
       R"({"template":1,"root":{"name":"T","components":[{"type":"Image","colour":"#FFFFFFFF"}]}})",
       "Tests/T.json: T#Image: unknown field 'colour'"},
      {"unresolved object reference",
       R"({"template":1,"root":{"name":"T","components":[{"type":"ProbeView","_btnClose":"@Panel/BtnClose#Button"}],
           "children":[{"name":"Panel"}]}})",
       "Tests/T.json: T#ProbeView._btnClose: unresolved reference '@Panel/BtnClose#Button'"},
      {"reference to a component of the wrong type",
       R"({"template":1,"root":{"name":"T","components":[{"type":"ProbeView","_btnClose":"@Panel#Image"}],
           "children":[{"name":"Panel","components":[{"type":"Image"}]}]}})",
       "Tests/T.json: T#ProbeView._btnClose: unresolved reference '@Panel#Image'"},
      {"unresolved asset reference",
       R"({"template":1,"root":{"name":"T","children":[{"name":"I","components":[{"type":"Image","sprite":"Sprites/UI/NotDeclared"}]}]}})",
       "Tests/T.json: T/I#Image.sprite: unresolved asset 'Sprites/UI/NotDeclared'"},
      {"bad value",
       R"({"template":1,"root":{"name":"T","components":[{"type":"ProbeView","_count":"three"}]}})",
       "Tests/T.json: T#ProbeView._count: bad value \"three\""},
      {"root named otherwise", R"({"template":1,"root":{"name":"Other"}})",
       "Tests/T.json: T: the root is named 'Other', not after its file 'T'"},
      {"missing nested template",
       R"({"template":1,"root":{"name":"T","children":[{"name":"B","template":"Nope/Missing"}]}})",
       "Tests/T.json: T/B: nested template 'Nope/Missing' cannot be loaded"},
      {"invalid JSON", R"({"template":1,"root":)", "Tests/T.json: invalid JSON"},
      {"override path that is not a text",
       R"({"template":1,"root":{"name":"T","children":[{"name":"B","template":"Samples/Widgets/CloseButton",
           "overrides":[{"path":3,"type":"Button"}]}]}})",
       "Tests/T.json: T/B: an override \"path\" must be a text"},
  };
  for (const BrokenCase& c : cases) {
    std::string error;
    auto tmpl = engine::Template::Parse("Tests/T", "Tests/T.json", c.json, &error);
    EXPECT_FALSE(tmpl) << c.label;
    // Only the beginning is compared, so a message such as "invalid JSON" may go on with details.
    EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << c.label << ": " << error;
  }
}

// An object "T" with a chain of objects "C" under it, `levels` in all, the
// last one holding `leaf`.
std::string DeepNode(int levels, const std::string& leaf = "") {
  std::string text = R"({"name":"T")";
  // Each level opens an object inside the "children" list of the one above, and the second loop
  // closes them again. With levels = 3 the result is
  // {"name":"T","children":[{"name":"C","children":[{"name":"C"}]}]}.
  for (int i = 1; i < levels; ++i) text += R"(,"children":[{"name":"C")";
  // The leaf goes into the still open last object, so it has to begin with a comma.
  text += leaf;
  for (int i = 1; i < levels; ++i) text += "}]";
  return text + "}";
}

std::string DeepTemplate(int levels, const std::string& leaf = "") {
  return R"({"template":1,"root":)" + DeepNode(levels, leaf) + "}";
}

std::string DeepPath(int levels) {
  std::string path = "T";
  for (int i = 1; i < levels; ++i) path += "/C";
  return path;
}

TEST_F(TemplateSuite, NestingDeeperThanTheLimitIsRefusedNamingFileAndPath) {
  const int limit = engine::Template::kMaxNesting;
  std::string error;
  // At the limit the tree loads and copies.
  auto deepest = engine::Template::Parse("Tests/T", "Tests/T.json", DeepTemplate(limit), &error);
  ASSERT_TRUE(deepest) << error;
  engine::GameObject* copy = deepest->Instantiate();
  ASSERT_NE(copy, nullptr);
  // Find starts below the root, so "T/" is cut off.
  EXPECT_NE(copy->GetTransform()->Find(DeepPath(limit).substr(2)), nullptr);
  // One level more, or thousands more (a stack overflow before), is refused.
  for (int levels : {limit + 1, 8000}) {
    error.clear();
    EXPECT_FALSE(engine::Template::Parse("Tests/T", "Tests/T.json", DeepTemplate(levels), &error)) << levels;
    // The path is that of the last object allowed, for 257 levels as for 8000; its children are
    // what is refused. The 256 in the text is fixed, while the depth comes from kMaxNesting, so
    // the two have to change together.
    EXPECT_EQ(error, "Tests/T.json: " + DeepPath(limit) + ": objects nested deeper than 256 levels")
        << levels;
  }
  // A field value nested deeply (written out and copied recursively) is refused too.
  std::string deepValue(100000, '[');
  // The brackets balance, so the value is valid JSON and is refused for its depth alone.
  deepValue += std::string(100000, ']');
  error.clear();
  EXPECT_FALSE(engine::Template::Parse(
      "Tests/T", "Tests/T.json",
      DeepTemplate(3, R"(,"components":[{"type":"ProbeView","_items":)" + deepValue + "}]"), &error));
  // DeepTemplate(3, ...) puts the component on the third object, hence T/C/C.
  EXPECT_EQ(error, "Tests/T.json: T/C/C#ProbeView._items: a value nested deeper than 256 levels");
  // A scene whose root nests too deeply.
  std::string scene = R"({"scene":1,"roots":[)" + DeepNode(limit + 1) + "]}";
  // A scene lists its "roots" where a template has one "root", but the same Parse reads it and the
  // same limit holds.
  error.clear();
  EXPECT_FALSE(engine::Template::Parse("Tests/S", "Tests/S.scene.json", scene, &error));
  EXPECT_EQ(error, "Tests/S.scene.json: " + DeepPath(limit) + ": objects nested deeper than 256 levels");
}

TEST_F(TemplateSuite, ATemplateIsKnownByItsKeyWhereverItStands) {
  // Only a "template" key of the outermost object counts, in any position; inside a nested object
  // or a list it does not. A text cut off right after the key is still recognised, so the check
  // does not need valid JSON.
  const std::pair<const char*, bool> cases[] = {
      {R"({"template": 1, "root": {}})", true},
      {R"({"root": {"name": "T"}, "template": 1})", true},
      {R"({"a": {"template": 1}, "b": [{"template": 2}]})", false},
      {R"([{"template": 1}])", false},
      {R"({"root": {}, "template")", true},
      {R"({"root": [)", false},
      {"plain text", false},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(engine::Template::IsTemplateText(text), expected) << text;

  coretest::TempFolder folder;
  std::ofstream(folder / "Sorted.json") << R"({"root": {"name": "Sorted", "rect": {}}, "template": 1})";
  engine::Paths::SetDataFolder(folder.Path());
  // Loaded without a type, so the kind of asset has to be worked out; the "template" key stands
  // last in this file.
  auto any = engine::Resources::Load("Sorted");
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Template>(any)) << engine::Resources::LastError();
  EXPECT_TRUE(engine::Resources::Load<engine::Template>("Sorted")) << engine::Resources::LastError();
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
}

TEST_F(TemplateSuite, TemplatesNestedInEachOtherTooDeeplyAreRefused) {
  // Each file's root is the next file: the tree stays one level deep, the
  // chain of files does not.
  coretest::TempFolder folder;
  std::filesystem::create_directories(folder / "Chain");
  for (int i = 0; i < 300; ++i) {
    // The raw text is split around the number: N0 holds
    // {"template":1,"root":{"template":"Chain/N1"}}, and so on up to N299, which names N300.
    std::ofstream(folder / ("Chain/N" + std::to_string(i) + ".json"))
        << R"({"template":1,"root":{"template":"Chain/N)" << i + 1 << R"("}})";
  }
  std::ofstream(folder / "Chain/N300.json") << R"({"template":1,"root":{"name":"N300"}})";
  engine::Paths::SetDataFolder(folder.Path());
  engine::Console::SetPrintEnabled(false);
  // N0 to N300 are 301 files, more than the 256 allowed, while the chain from N100 stays below.
  EXPECT_FALSE(engine::Resources::Load<engine::Template>("Chain/N0"));
  EXPECT_NE(engine::Resources::LastError().find("templates nested in each other deeper than 256 files"),
            std::string::npos);
  EXPECT_TRUE(engine::Resources::Load<engine::Template>("Chain/N100"));  // 201 files
  engine::Console::SetPrintEnabled(true);
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
}

}  // namespace
