/*
 * Opens and closes HUDs through the HUD service against small template files written to a
 * temporary folder, and checks what comes up, what goes away and in which order. The mediators and
 * the listeners on the service's events append words to one shared string, so a test reads
 * mediator calls and announcements interleaved in a single line. The fixture registers the view
 * types, writes the templates and builds the canvas with its HUD layer before the service is
 * installed. Reading the string empties it, so an expectation covers only what happened since the
 * previous read.
 */
#include "Main/Managers/HudManager/HudManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Main/Config/ConfigTestLog.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/UI/BaseHud.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"

// The HUD classes of the tests, each with a template of its own in the
// test's data folder: "Huds/" + the class name less "HudMediator".
namespace hudtest {

// The service constructs the mediators, so they hold no reference to the fixture; a
// namespace-level string is what both they and the event listeners can reach. Each word is written
// with a trailing space, and Trace() relies on that when it drops the last character.
std::string trace;  // what the mediators did, one word each

// The view type the mediators below ask for. FancyPanelView derives from it and is accepted in its
// place.
class PanelView : public game::BaseHud {
 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}
};
class FancyPanelView : public PanelView {};
// Shares only BaseHud with PanelView, so a root that carries it does not satisfy a mediator of
// PanelView. The Huds/Bare template depends on this.
class OtherView : public game::BaseHud {
 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}
};

// Common base of the test mediators. It writes the trace from Show and Hide, so the derived
// classes need no body: their place in the hierarchy and their names are what the tests use.
class PanelMediator : public game::Mediator<PanelView> {
 public:
  // Looks the name up from the object, so a call made in this base still gives the most derived
  // class. The part before the dot is dropped: "HudTest.LeftCornerHudMediator" gives
  // "LeftCornerHudMediator".
  std::string Word() const { return engine::TypeNames::SimpleOfObject(*this); }

 protected:
  void Show() override {
    // The view has to be attached before Show runs. A failed assertion also returns from Show, so
    // the "show:" word is then missing from the trace as well.
    ASSERT_NE(View(), nullptr) << "shown without a view";
    trace += "show:" + Word() + " ";
  }
  void Hide() override { trace += "hide:" + Word() + " "; }
};
// WideLeftCorner derives from LeftCorner, and LeftCorner and RightCorner both derive from this
// class. Hiding by this base therefore reaches those three, while NestedHudMediator, a sibling
// under PanelMediator, stays open.
class CornerHudMediator : public PanelMediator {};
class LeftCornerHudMediator : public CornerHudMediator {};
class RightCornerHudMediator : public CornerHudMediator {};
class WideLeftCornerHudMediator : public LeftCornerHudMediator {};
class NestedHudMediator : public PanelMediator {};
class BareHudMediator : public PanelMediator {};
class XHudMediator : public PanelMediator {};
// The name ends in "RightMediator", with no "HudMediator" in it, so nothing is cut and the
// template is named after the whole class. It is also the mediator that takes constructor
// arguments.
class PurchaseDealBottomRightMediator : public PanelMediator {
 public:
  PurchaseDealBottomRightMediator(std::string booster, int price)
      : Booster(std::move(booster)), Price(price) {}
  std::string Booster;
  int Price;
};

}  // namespace hudtest

// The full registered names appear in the service's warnings, such as
// "HudTest.LeftCornerHudMediator is already opened", while the trace and the template names use
// the part after the dot.
PD_TYPE_NAME(hudtest::CornerHudMediator, "HudTest.CornerHudMediator")
PD_TYPE_NAME(hudtest::LeftCornerHudMediator, "HudTest.LeftCornerHudMediator")
PD_TYPE_NAME(hudtest::RightCornerHudMediator, "HudTest.RightCornerHudMediator")
PD_TYPE_NAME(hudtest::WideLeftCornerHudMediator, "HudTest.WideLeftCornerHudMediator")
PD_TYPE_NAME(hudtest::NestedHudMediator, "HudTest.NestedHudMediator")
PD_TYPE_NAME(hudtest::BareHudMediator, "HudTest.BareHudMediator")
PD_TYPE_NAME(hudtest::XHudMediator, "HudTest.XHudMediator")
PD_TYPE_NAME(hudtest::PurchaseDealBottomRightMediator, "HudTest.PurchaseDealBottomRightMediator")

namespace {

using hudtest::CornerHudMediator;
using hudtest::LeftCornerHudMediator;
using hudtest::RightCornerHudMediator;
using hudtest::WideLeftCornerHudMediator;

// Gives each test a fresh service, a HUD layer to look under and its own template folder.
class PresentHuds : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    // These strings are the "type" values in the templates below, so a change to one has to be
    // made in both places.
    engine::ComponentRegistry::Register<hudtest::PanelView>("HudTestPanelView");
    engine::ComponentRegistry::Register<hudtest::FancyPanelView>("HudTestFancyPanelView");
    engine::ComponentRegistry::Register<hudtest::OtherView>("HudTestOtherView");
    Write("Huds/LeftCorner",
          R"({"template": 1, "root": {"name": "LeftCorner", "components": [{"type": "HudTestPanelView"}]}})");
    Write(
        "Huds/WideLeftCorner",
        R"({"template": 1, "root": {"name": "WideLeftCorner", "components": [{"type": "HudTestPanelView"}]}})");
    // A subclass of the view on the root serves.
    Write(
        "Huds/RightCorner",
        R"({"template": 1, "root": {"name": "RightCorner", "components": [{"type": "HudTestFancyPanelView"}]}})");
    // A root that nests another template carries that file's components.
    Write("Huds/Nested", R"({"template": 1, "root": {"name": "Nested", "template": "Huds/LeftCorner"}})");
    // The view sits on a child, not on the root; the root carries another view.
    Write("Huds/Bare",
          R"({"template": 1, "root": {"name": "Bare", "components": [{"type": "HudTestOtherView"}],
        "children": [{"name": "Inner", "components": [{"type": "HudTestPanelView"}]}]}})");
    Write(
        "Huds/PurchaseDealBottomRightMediator",
        R"({"template": 1, "root": {"name": "PurchaseDealBottomRightMediator", "components": [{"type": "HudTestPanelView"}]}})");
    // Template names such as "Huds/LeftCorner" are resolved against this folder, which is how the
    // files just written are found.
    engine::Paths::SetDataFolder(data.Path().string());

    // The view gets no pointer to the canvas or the layer. Both carry the names GameView declares
    // for them, and both exist before the view is added.
    auto* canvas = engine::GameObject::CreateWithRect(std::string(game::GameView::kCanvasName));
    canvas->AddComponent<engine::Canvas>();
    layer = engine::GameObject::CreateWithRect(std::string(game::GameView::kHudsLayerName),
                                               canvas->GetTransform())
                ->GetTransform();
    view = engine::GameObject::Create("Controller")->AddComponent<game::GameView>();
    huds = std::make_shared<game::HudManager>();
    context->Install(*view, huds);
    Apply();
    // SINGLE_HUD_OPENED carries a flag for open or closed, while additional HUDs have one event
    // for each direction with the mediator's type. The different words keep the two kinds apart in
    // the trace.
    huds->SINGLE_HUD_OPENED.Add(game::Callback<bool>(
        [](bool open) { hudtest::trace += std::string("single:") + (open ? "true " : "false "); }));
    huds->HUD_OPENED.Add(game::Callback<std::type_index>(
        [](std::type_index type) { hudtest::trace += "opened:" + engine::TypeNames::Simple(type) + " "; }));
    huds->HUD_CLOSED.Add(game::Callback<std::type_index>(
        [](std::type_index type) { hudtest::trace += "closed:" + engine::TypeNames::Simple(type) + " "; }));
    // Whatever the set-up itself wrote must not show up in a test's first expectation.
    hudtest::trace.clear();
  }
  void TearDown() override {
    // The string outlives the fixture, so leftovers would otherwise pass to the next test.
    hudtest::trace.clear();
    PresentationFixture::TearDown();
  }

  // Takes the template name without its extension: "Huds/X" becomes Huds/X.json in the test's
  // folder. The directories are created first because an output stream does not create them, and
  // the temporary stream is closed at the end of its statement, so the file can be read right
  // away.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((data.Path() / name).parent_path());
    std::ofstream(data.File(name + ".json")) << text;
  }
  // Returns the words so far and starts afresh. Tests also call it for the clearing alone, to drop
  // the words of their preparation. The check for empty matters because pop_back on an empty
  // string is undefined.
  static std::string Trace() {
    std::string out = hudtest::trace;
    hudtest::trace.clear();
    if (!out.empty()) out.pop_back();
    return out;
  }
  // The text of a console line, after its header and channel.
  static std::string Text(const std::string& line) {
    // The marker is six characters long, hence the 6. A line without it is returned whole.
    const size_t at = line.find("</b>: ");
    return at == std::string::npos ? line : line.substr(at + 6);
  }
  // Collects the text of the warnings on the "Hud" channel in log order. Unlike Trace(), it
  // removes nothing, so a second call in the same test would give the earlier warnings again.
  static std::vector<std::string> HudWarnings() {
    std::vector<std::string> out;
    for (const auto& entry : game::RecentLogs())
      if (entry.LogType == engine::LogType::Warning && entry.Channel.Name() == "Hud")
        out.push_back(Text(game::LogData::PayloadText(entry.Data, entry.Time)));
    return out;
  }

  pdtest::TempFolder data;
  // The parent that opened HUD views are expected to have.
  engine::Transform* layer = nullptr;
  game::GameView* view = nullptr;
  std::shared_ptr<game::HudManager> huds;
};

// "HudMediator" is removed wherever it occurs, not only at the end:
// "FoodHudMediatorRushHudMediator" loses both and leaves "FoodRush". The overload that takes a
// class applies the same rule to its simple name.
TEST_F(PresentHuds, TemplateNamesDropEveryHudMediator) {
  EXPECT_EQ(game::HudManager::TemplateName("LobbyBankHudMediator"), "Huds/LobbyBank");
  EXPECT_EQ(game::HudManager::TemplateName("PurchaseDealBottomRightMediator"),
            "Huds/PurchaseDealBottomRightMediator");
  EXPECT_EQ(game::HudManager::TemplateName("FoodHudMediatorRushHudMediator"), "Huds/FoodRush");
  EXPECT_EQ(game::HudManager::TemplateName<LeftCornerHudMediator>(), "Huds/LeftCorner");
}

TEST_F(PresentHuds, ASecondShowOfAnOpenHudWarnsAndGivesTheOpenOne) {
  auto first = huds->ShowAdditional<LeftCornerHudMediator>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->View(), nullptr);
  EXPECT_EQ(first->View()->GetTransform()->Parent(), layer) << "under the HUD layer";
  EXPECT_TRUE(first->View()->SceneObject()->ActiveSelf());
  auto second = huds->ShowAdditional<LeftCornerHudMediator>();
  // The same object comes back, and the trace below holds one "show" and one "opened", so the
  // repeated call neither shows nor announces again.
  EXPECT_EQ(second, first);
  EXPECT_EQ(huds->AdditionalHuds().size(), 1u);
  EXPECT_EQ(Trace(), "show:LeftCornerHudMediator opened:LeftCornerHudMediator");
  EXPECT_EQ(HudWarnings(), std::vector<std::string>{"HudTest.LeftCornerHudMediator is already opened"});
  // An open subclass answers for its base too.
  EXPECT_EQ(huds->ShowAdditional<CornerHudMediator>(), first);
  EXPECT_TRUE(huds->IsShowed<CornerHudMediator>());
  EXPECT_FALSE(huds->IsShowed<RightCornerHudMediator>());
}

TEST_F(PresentHuds, HidingByBaseClosesTheSubclassesHidingByTargetOnlyItsExactClass) {
  auto left = huds->ShowAdditional<LeftCornerHudMediator>();
  auto nested = huds->ShowAdditional<hudtest::NestedHudMediator>();
  auto right = huds->ShowAdditional<RightCornerHudMediator>();
  ASSERT_TRUE(left && nested && right);
  Trace();
  // Opened in the order left, nested, right. The matching ones close from the last opened to the
  // first, so right goes before left, and nested is skipped although it was opened between them.
  huds->HideAdditional<CornerHudMediator>();
  EXPECT_EQ(Trace(),
            "hide:RightCornerHudMediator closed:RightCornerHudMediator hide:LeftCornerHudMediator "
            "closed:LeftCornerHudMediator");
  ASSERT_EQ(huds->AdditionalHuds().size(), 1u);
  EXPECT_EQ(huds->AdditionalHuds()[0], nested);
  // The test's own pointer keeps the mediator alive after it is closed, which is what allows its
  // view to be checked for null.
  EXPECT_EQ(left->View(), nullptr) << "given back to its template";

  auto again = huds->ShowAdditional<LeftCornerHudMediator>();
  auto wide = huds->ShowAdditional<WideLeftCornerHudMediator>();
  ASSERT_TRUE(again && wide);
  Trace();
  // Passing an object selects by its exact class. The wide mediator derives from this one's class
  // and would have been closed too if the class had been given as a template argument.
  huds->HideAdditional(*again);
  EXPECT_EQ(Trace(), "hide:LeftCornerHudMediator closed:LeftCornerHudMediator") << "not the subclass";
  EXPECT_TRUE(huds->IsShowed<WideLeftCornerHudMediator>());
  huds->HideAdditional<RightCornerHudMediator>();  // none open: nothing
  EXPECT_EQ(Trace(), "");
}

TEST_F(PresentHuds, HidingAllClosesInReverseOrderOfOpening) {
  huds->ShowAdditional<LeftCornerHudMediator>();
  huds->ShowAdditional<hudtest::NestedHudMediator>();
  huds->ShowAdditional<hudtest::PurchaseDealBottomRightMediator>("BurnProofer", 30);
  Trace();
  huds->HideAllAdditionals();
  EXPECT_EQ(Trace(),
            "hide:PurchaseDealBottomRightMediator closed:PurchaseDealBottomRightMediator "
            "hide:NestedHudMediator closed:NestedHudMediator hide:LeftCornerHudMediator "
            "closed:LeftCornerHudMediator");
  EXPECT_TRUE(huds->AdditionalHuds().empty());
  // A closed view may stay under the layer for reuse, so the check is that no child is active, not
  // that the layer has no children.
  for (engine::Transform* child : layer->Children()) EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
}

TEST_F(PresentHuds, ConstructorArgumentsReachTheMediator) {
  auto deal = huds->ShowAdditional<hudtest::PurchaseDealBottomRightMediator>("EasyCombo", 45);
  ASSERT_NE(deal, nullptr);
  EXPECT_EQ(deal->Booster, "EasyCombo");
  EXPECT_EQ(deal->Price, 45);
  // The name before "(Clone)" is that of the template's root, which shows that the uncut class
  // name led to the right file.
  EXPECT_EQ(deal->View()->SceneObject()->Name(), "PurchaseDealBottomRightMediator(Clone)");
}

// A single HUD is reported by the "single:" words alone, without "opened" or "closed". Replacing
// one gives a full close, with single:false, before the new one is shown, so a listener sees false
// and then true rather than two trues in a row.
TEST_F(PresentHuds, ASingleHudOverAnOpenOneClosesItFirst) {
  EXPECT_FALSE(huds->IsOpened());
  auto left = huds->ShowSingle<LeftCornerHudMediator>();
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(huds->IsOpened());
  EXPECT_EQ(Trace(), "show:LeftCornerHudMediator single:true");
  auto right = huds->ShowSingle<RightCornerHudMediator>();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(Trace(), "hide:LeftCornerHudMediator single:false show:RightCornerHudMediator single:true");
  EXPECT_TRUE(huds->IsShowed<RightCornerHudMediator>());
  EXPECT_FALSE(huds->IsShowed<LeftCornerHudMediator>());
  EXPECT_TRUE(huds->AdditionalHuds().empty()) << "the single HUD is not an additional one";
  huds->HideSingle();
  huds->HideSingle();  // none open: nothing
  EXPECT_EQ(Trace(), "hide:RightCornerHudMediator single:false");
  EXPECT_FALSE(huds->IsOpened());
}

TEST_F(PresentHuds, AMissingTemplateOrOneWithoutItsViewShowsNothing) {
  EXPECT_EQ(huds->ShowAdditional<hudtest::XHudMediator>(), nullptr);
  // The Bare template exists and has a PanelView, but on a child. Only the root is searched, so
  // the outcome and the warning are the same as for a missing file.
  EXPECT_EQ(huds->ShowAdditional<hudtest::BareHudMediator>(), nullptr);
  EXPECT_EQ(huds->ShowSingle<hudtest::XHudMediator>(), nullptr);
  EXPECT_EQ(HudWarnings(), (std::vector<std::string>{"Not found mediator at path Huds/X",
                                                     "Not found mediator at path Huds/Bare",
                                                     "Not found mediator at path Huds/X"}));
  EXPECT_EQ(Trace(), "") << "nothing shown, nothing announced";
  EXPECT_TRUE(huds->AdditionalHuds().empty());
  EXPECT_FALSE(huds->IsOpened());
  // The rejected Bare template must not leave an instance behind under the layer.
  EXPECT_TRUE(layer->Children().empty());
  // The same classes open once their templates carry their views.
  Write("Huds/X", R"({"template": 1, "root": {"name": "X", "components": [{"type": "HudTestPanelView"}]}})");
  // Both caches are emptied so that Huds/X is looked up afresh, now that its file exists, instead
  // of being answered from the earlier attempt.
  engine::Resources::ClearCache();
  prefabs->ClearCache();
  EXPECT_NE(huds->ShowAdditional<hudtest::XHudMediator>(), nullptr);
}

}  // namespace
