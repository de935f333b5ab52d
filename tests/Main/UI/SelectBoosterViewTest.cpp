// A pre-level booster slot drawn from its model: the recommended mark, the
// count while open and owned, the buy mark while open and not owned, the
// open or locked icon, and the chosen labels.
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using nlohmann::json;

// A 40 by 40 node; without components it only serves as something to show, hide or point at.
// nlohmann turns a braced list of pairs that start with a string into an object and other lists,
// such as the size, into arrays.
json Child(const std::string& name, json components = json::array()) {
  return {{"name", name}, {"rect", {{"size", {40, 40}}}}, {"components", std::move(components)}};
}

// The smallest slot that fills the view's references: "@#Button" is a component on the root
// itself, "@Key" a child object, "@Count/Text#Text" a component further down a path. The default
// and closed sprites differ so that the icon reveals the state, and there are two selected labels
// so that a view switching only the first would be caught.
const json kSlot = {
    {"template", 1},
    {"root",
     {{"name", "Slot"},
      {"rect", {{"size", {120, 120}}}},
      {"components", json::array({{{"type", "Image"}, {"sprite", "Sprites/UI/Panel"}},
                                  {{"type", "Button"}},
                                  {{"type", "SelectBoosterView"},
                                   {"ChooseButton", "@#Button"},
                                   {"Type", "EasyCombo"},
                                   {"BoosterImage", "@Icon#Image"},
                                   {"UiKeyPosition", "@Key"},
                                   {"_defaultSprite", "Sprites/Currency/EasyCombo"},
                                   {"_closedSprite", "Sprites/UI/Icon"},
                                   {"_selectedBoosterLabels", {"@Selected", "@Tick"}},
                                   {"_recommended", "@Recommended"},
                                   {"_buyButton", "@Buy"},
                                   {"_countBooster", "@Count"},
                                   {"_countBoosterText", "@Count/Text#Text"}}})},
      {"children",
       json::array({Child("Icon", json::array({{{"type", "Image"}}})),
                    Child("Key"),
                    Child("Selected"),
                    Child("Tick"),
                    Child("Recommended"),
                    Child("Buy"),
                    {{"name", "Count"},
                     {"rect", {{"size", {40, 40}}}},
                     {"children",
                      json::array({Child("Text", json::array({{{"type", "Text"}, {"text", ""}}}))})}}})}}}};

// The view belongs to the instantiated slot; the fixture only keeps a pointer to it. Tests attach
// their own model, since SetUp leaves the view without one.
class SelectBoosterViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data folder and the component types have to be in place before the template is parsed
    // and instantiated, because it names sprites by path and components by type.
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    std::string error;
    auto slot = engine::Template::Parse("Slot", "Slot.json", kSlot.dump(), &error);
    ASSERT_NE(slot, nullptr) << error;
    view = slot->Instantiate()->GetComponent<game::SelectBoosterView>();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    // The resource cache and the data folder are shared by the whole process, so they are cleared
    // here to keep this test's sprites and paths out of the next one.
    engine::Resources::ClearCache();
    engine::Paths::Reset();
  }
  // Reads the object's own active flag, so a hidden parent does not change the answer. The path
  // must exist in kSlot, as Find's result is not checked.
  bool Shown(const std::string& path) const {
    return view->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }
  // A missing sprite gives an empty path, so the test reports a plain mismatch instead of
  // dereferencing null.
  std::string IconPath() const {
    const auto& sprite = view->BoosterImage()->GetSprite();
    return sprite ? sprite->ResourcePath() : "";
  }

  engine::Scene scene{"Slot"};
  game::SelectBoosterView* view = nullptr;
};

TEST_F(SelectBoosterViewTest, TheTemplateSetsTheSlot) {
  // Type is fixed by the template, while BoosterType is read from the model. The two are checked
  // separately because the second stays None until SetModel.
  EXPECT_EQ(view->Type(), game::EntityType::EasyCombo);
  EXPECT_EQ(view->ChooseButton(), view->GetComponent<engine::Button>());
  EXPECT_NE(view->UiKeyPosition(), nullptr);
  EXPECT_EQ(view->BoosterType(), game::EntityType::None);  // no model yet
  auto model = std::make_shared<game::SelectBoosterModel>();
  model->BoosterType = game::EntityType::EasyCombo;
  view->SetModel(model);
  EXPECT_EQ(view->BoosterType(), game::EntityType::EasyCombo);
}

TEST_F(SelectBoosterViewTest, DrawsEachStateOfTheSlot) {
  // The first four flags go into the model, the rest is what the slot must show. Count needs open
  // and owned, buy needs open and not owned, so a locked slot shows neither. The recommended and
  // selected marks follow their flags alone.
  struct Case {
    const char* name;
    bool open, owned, recommended, selected;
    bool count, buy;
    const char* icon;
  };
  const Case cases[] = {
      {"open and owned", true, true, false, false, true, false, "Sprites/Currency/EasyCombo"},
      {"open, none owned", true, false, true, false, false, true, "Sprites/Currency/EasyCombo"},
      {"locked", false, true, false, false, false, false, "Sprites/UI/Icon"},
      {"locked, none owned", false, false, true, false, false, false, "Sprites/UI/Icon"},
      {"chosen", true, true, true, true, true, false, "Sprites/Currency/EasyCombo"},
  };
  // One model and one view go through all the cases, so each state also has to undo the last: the
  // count shown by "open and owned" must be hidden again in "open, none owned".
  auto model = std::make_shared<game::SelectBoosterModel>();
  view->SetModel(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model->IsLevelOpen = c.open;
    model->IsHaveBooster = c.owned;
    model->CountBoosters = c.owned ? 4 : 0;
    model->IsRecommended = c.recommended;
    model->IsSelected = c.selected;
    // Writing the fields does not redraw anything by itself, so this call comes after the last of
    // them. The checks follow without a frame in between, which means the view must redraw during
    // the call.
    model->SetChanged();
    EXPECT_EQ(Shown("Count"), c.count);
    EXPECT_EQ(Shown("Buy"), c.buy);
    EXPECT_EQ(Shown("Recommended"), c.recommended);
    EXPECT_EQ(Shown("Selected"), c.selected);
    EXPECT_EQ(Shown("Tick"), c.selected);
    EXPECT_EQ(IconPath(), c.icon);
    // The number is written even while its panel is hidden: "locked" owns 4 boosters, so the text
    // must read "4" although Count is not shown.
    EXPECT_EQ(
        view->GetTransform()->Find("Count/Text")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
        c.owned ? "4" : "0");
  }
}

}  // namespace
