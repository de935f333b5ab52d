// The food truck start and win popups, built around the sample bar: the
// design with and without a secondary goal, the booster slots popping in
// and reporting their taps, the buttons, the bar's redraw, the win popup's
// title drop and the bar's move after it, and the win popups' animation.
#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "FoodTruckFixture.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelStartPopupView.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinAnimator.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace foodtrucktest {
namespace {

using nlohmann::json;
using Input = game::FoodTruckLevelStartInput;

// Every node of the two popup templates except the roots and the bar is made here. The size is
// fixed at 80 by 80; the position, components and children are the caller's.
json Node(const std::string& name, std::vector<float> position, json components = json::array(),
          json children = json::array()) {
  return {{"name", name},
          {"rect", {{"position", position}, {"size", {80, 80}}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}
// The text starts empty, so a string that a test reads back later must have been written by the
// view.
json TextNode(const std::string& name, std::vector<float> position) {
  return Node(name, std::move(position), json::array({{{"type", "Text"}, {"text", ""}, {"fontSize", 24}}}));
}
json ButtonNode(const std::string& name, std::vector<float> position) {
  return Node(name, std::move(position),
              json::array({{{"type", "Image"}, {"sprite", "Sprites/UI/Button"}}, {{"type", "Button"}}}));
}
json IconNode(const std::string& name, std::vector<float> position) {
  return Node(name, std::move(position), json::array({{{"type", "ImageOverride"}}}));
}
json SlotNode(const std::string& name, float x, const std::string& booster) {
  // References start from the popup's root and not from the slot, so the slot has to sit under a
  // child called "Boosters". For "Slot1" the button is "@Boosters/Slot1#Button": the part after
  // "#" picks a component, and a reference without it names the node itself.
  const std::string at = "@Boosters/" + name;
  // The booster name is used twice, as the view's Type and as the file name of its default sprite,
  // so a new slot needs a name that is valid for both.
  json slot =
      Node(name, {x, 0},
           json::array({{{"type", "Image"}, {"sprite", "Sprites/UI/Panel"}},
                        {{"type", "Button"}},
                        {{"type", "SelectBoosterView"},
                         {"ChooseButton", at + "#Button"},
                         {"Type", booster},
                         {"BoosterImage", at + "/Icon#Image"},
                         {"_defaultSprite", "Sprites/Currency/" + booster},
                         {"_closedSprite", "Sprites/UI/Icon"},
                         {"_selectedBoosterLabels", {at + "/Selected"}},
                         {"_recommended", at + "/Recommended"},
                         {"_buyButton", at + "/Buy"},
                         {"_countBooster", at + "/Count"},
                         {"_countBoosterText", at + "/Count/Text#Text"}}}),
           json::array({Node("Icon", {0, 0}, json::array({{{"type", "Image"}}})), Node("Selected", {0, 30}),
                        Node("Recommended", {0, -30}), Node("Buy", {30, 0}),
                        Node("Count", {-30, 0}, json::array(), json::array({TextNode("Text", {0, 0})}))}));
  return slot;
}

// Each path in the view's fields has to match a node name built further down, so renaming a node
// means changing its reference too.
json StartPopupJson() {
  json view = {{"type", "FoodTruckLevelStartPopupView"},
               {"_boosters", {"@Boosters/Slot1#SelectBoosterView", "@Boosters/Slot2#SelectBoosterView"}},
               {"_progressView", "@Bar#FoodTruckProgressView"},
               {"_boxUpgradeNotification", "@BoxNotification"},
               {"_playBtn", "@Play#Button"},
               {"_upgradeShopBtn", "@Shop#Button"},
               {"_boosterPackBtn", "@Bag#Button"},
               {"_btnContinue", "@Continue#Button"},
               {"_countMainObjectiveText", "@Goals/MainGoalCount#Text"},
               {"_selectBoosterText", "@SelectText#Text"},
               {"_playText", "@Play/Text#Text"},
               {"_upgradeText", "@Shop/Text#Text"},
               {"_levelText", "@Title#Text"},
               {"_txtBoxUpgradeNotification", "@BoxNotification/Text#Text"},
               {"_txtRecommends", {"@Recommend1#Text", "@Recommend2#Text"}},
               {"_txtContinue", "@Continue/Text#Text"},
               {"_imgDurationObjective", "@Goals/DurationIcon#ImageOverride"},
               {"_imgMainGoal", "@Goals/MainGoalIcon#ImageOverride"},
               {"_imgSecondaryGoal", "@Goals/SecondaryIcon#ImageOverride"},
               {"_objectiveBg2Elements", "@Goals/Bg2"},
               {"_objectiveBg3Elements", "@Goals/Bg3"},
               {"_mainPosition", "@Goals/MainAnchor"},
               {"_secondPosition", "@Goals/SecondAnchor"}};
  // The anchors stand apart from the icons' own places, so a move shows up in the positions: the
  // main goal icon would go from x 0 to -100 and the duration icon from -200 to 100.
  json goals = Node("Goals", {0, 300}, json::array(),
                    json::array({Node("Bg2", {0, 0}), Node("Bg3", {0, 0}),
                                 IconNode("DurationIcon", {-200, 0}), IconNode("MainGoalIcon", {0, 0}),
                                 TextNode("MainGoalCount", {0, -40}), IconNode("SecondaryIcon", {200, 0}),
                                 Node("MainAnchor", {-100, 0}), Node("SecondAnchor", {100, 0})}));
  json play = ButtonNode("Play", {0, -400});
  // ButtonNode takes no children, so the label is put in afterwards, replacing the empty array. It
  // has to be called "Text" to match "@Play/Text#Text".
  play["children"] = json::array({TextNode("Text", {0, 0})});
  json shop = ButtonNode("Shop", {-200, -400});
  shop["children"] = json::array({TextNode("Text", {0, 0})});
  // Shares its place with Play; the view shows one or the other depending on whether the level is
  // restarted.
  json cont = ButtonNode("Continue", {0, -400});
  cont["children"] = json::array({TextNode("Text", {0, 0})});
  json box = Node("BoxNotification", {200, -300}, json::array(), json::array({TextNode("Text", {0, 0})}));
  return {{"template", 1},
          {"root",
           {{"name", "FoodTruckLevelStart"},
            {"rect", {{"size", {900, 1100}}}},
            {"components", json::array({view})},
            {"children", json::array({TextNode("Title", {0, 480}), goals,
                                      Node("Boosters", {0, 100}, json::array(),
                                           json::array({SlotNode("Slot1", -100, "BurnProofer"),
                                                        SlotNode("Slot2", 100, "DoubleCoins")})),
                                      BarJsonAt("Bar"), TextNode("SelectText", {0, 180}),
                                      TextNode("Recommend1", {-100, 160}), TextNode("Recommend2", {100, 160}),
                                      play, shop, ButtonNode("Bag", {200, -400}), cont, box})}}}};
}

json WinPopupJson() {
  // The bar is nested under the name "Bar", the same name that BarJsonAt writes into the bar's own
  // references.
  json view = {{"type", "FoodTruckLevelWinPopupView"},
               {"_titleText", "@Title#Text"},
               {"_continueText", "@ContinueBtn/Text#Text"},
               {"_continueBtn", "@ContinueBtn#Button"},
               {"_progressBar", "@Bar#FoodTruckProgressView"}};
  json button = ButtonNode("ContinueBtn", {0, -300});
  button["children"] = json::array({TextNode("Text", {0, 0})});
  return {{"template", 1},
          {"root",
           {{"name", "FoodTruckLevelWin"},
            {"rect", {{"size", {900, 900}}}},
            {"components", json::array({view})},
            {"children", json::array({TextNode("Title", {0, 300}), BarJsonAt("Bar"), button})}}}};
}

// Records a view's inputs in the order they are reported, each with its argument, so that tests
// can check the count and the order as well as the kind.
template <class View>
struct Inputs {
  // The listener keeps this object's address, so the recorder must not be copied or moved and has
  // to outlive the view's last report. That is why the start popup's fixture holds it through a
  // unique_ptr.
  explicit Inputs(View& view) { view.INPUT_RECEIVED.Add({this, &Inputs::OnInput}); }
  void OnInput(typename View::Input input, const std::any& arg) { received.emplace_back(input, arg); }
  std::vector<std::pair<typename View::Input, std::any>> received;
};

class FoodTruckStartPopupTest : public FoodTruckFixture {
 protected:
  void SetUp() override {
    // Has to come first: the template below needs the registered component types and the data
    // folder.
    FoodTruckFixture::SetUp();
    engine::GameObject* popup = Instantiate(StartPopupJson());
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use the
    // view without checking it again.
    ASSERT_NE(popup, nullptr);
    view = popup->GetComponent<game::FoodTruckLevelStartPopupView>();
    ASSERT_NE(view, nullptr);
    inputs = std::make_unique<Inputs<game::FoodTruckLevelStartPopupView>>(*view);
  }
  // The path is relative to the popup's root, without the root's own name, and has to exist, since
  // the result of Find is used directly. Switched-off nodes are looked up this way too.
  engine::GameObject* At(const std::string& path) const {
    return view->GetTransform()->Find(path)->GetGameObject();
  }
  std::string TextAt(const std::string& path) const {
    return At(path)->GetComponent<engine::Text>()->GetText();
  }
  std::shared_ptr<game::FoodTruckLevelStartModel> StartModel(bool withSecondary, bool isRestart) {
    auto model = std::make_shared<game::FoodTruckLevelStartModel>();
    model->IconDurationObjective = Sprite("Sprites/DurationObjective_Customers");
    model->IconMainGoal = Sprite("Sprites/MainGoal_Dishes");
    // Left empty otherwise, and that alone is what makes the view choose the design with two
    // icons.
    if (withSecondary) model->IconSecondaryGoal = Sprite("Sprites/SecondaryGoal_DontBurn");
    model->MainObjectiveValue = 25;
    model->IsRestart = isRestart;
    model->Title = "Food truck 3";
    model->LocalizationPlay = "Play";
    model->LocalizationContinue = "Continue";
    model->LocalizationUpgrade = "Upgrade";
    model->LocalizationSelect = "Select boosters";
    model->LocalizationRecommend = "Recommended";
    model->LocalizationBoxUpgradeNotification = "New box";
    for (int i = 0; i < 2; ++i) {
      auto slot = std::make_shared<game::SelectBoosterModel>();
      slot->BoosterType = i == 0 ? game::EntityType::BurnProofer : game::EntityType::DoubleCoins;
      slot->IsLevelOpen = true;
      slot->IsHaveBooster = true;
      // Gives 2 for the first slot and 3 for the second, so a count shown on the wrong slot would
      // be noticed.
      slot->CountBoosters = 2 + i;
      model->BoosterModels.push_back(slot);
    }
    // Not animating, so the bar rests on its from level, 3, until a test changes it.
    model->ProgressModel = Model(3, 4, game::FoodTruckAnimationState::LevelUpAnimation, false);
    return model;
  }
  // The popup's model comes first, then each slot view gets its own entry from the same list. A
  // test can therefore change an entry through the popup's model and see it on the slot. The
  // template has to hold at least as many slots as the model has entries, here two of each.
  void Bind(const std::shared_ptr<game::FoodTruckLevelStartModel>& model) {
    view->SetModel(model);
    for (size_t i = 0; i < model->BoosterModels.size(); ++i)
      view->Boosters()[i]->SetModel(model->BoosterModels[i]);
  }

  game::FoodTruckLevelStartPopupView* view = nullptr;
  std::unique_ptr<Inputs<game::FoodTruckLevelStartPopupView>> inputs;
};

TEST_F(FoodTruckStartPopupTest, WithoutASecondaryGoalTheTwoIconsMoveToTheirAnchors) {
  Bind(StartModel(false, false));
  EXPECT_TRUE(At("Goals/Bg2")->ActiveSelf());
  EXPECT_FALSE(At("Goals/Bg3")->ActiveSelf());
  EXPECT_FALSE(At("Goals/SecondaryIcon")->ActiveSelf());
  EXPECT_TRUE(At("Goals/MainGoalIcon")->ActiveSelf());
  // The main goal icon goes to MainAnchor and the duration icon to SecondAnchor, which swaps their
  // order from left to right: they start at x 0 and -200 and end at -100 and 100.
  EXPECT_EQ(At("Goals/MainGoalIcon")->GetTransform()->Position(),
            At("Goals/MainAnchor")->GetTransform()->Position());
  EXPECT_EQ(At("Goals/DurationIcon")->GetTransform()->Position(),
            At("Goals/SecondAnchor")->GetTransform()->Position());
  EXPECT_EQ(TextAt("Goals/MainGoalCount"), "25");
  EXPECT_EQ(TextAt("Title"), "Food truck 3");
  EXPECT_EQ(TextAt("Play/Text"), "Play");
  EXPECT_EQ(TextAt("Shop/Text"), "Upgrade");
  EXPECT_EQ(TextAt("SelectText"), "Select boosters");
  EXPECT_EQ(TextAt("Recommend1"), "Recommended");
  EXPECT_EQ(TextAt("Recommend2"), "Recommended");
  EXPECT_EQ(TextAt("Continue/Text"), "Continue");
  EXPECT_EQ(TextAt("BoxNotification/Text"), "New box");
  EXPECT_TRUE(At("Play")->ActiveSelf());
  EXPECT_FALSE(At("Continue")->ActiveSelf());
}

TEST_F(FoodTruckStartPopupTest, WithASecondaryGoalTheIconsStayAndARestartShowsContinue) {
  // Both places are read before Bind, since binding the model is the step that could move the
  // icons.
  const engine::Vector3 main = At("Goals/MainGoalIcon")->GetTransform()->Position();
  const engine::Vector3 duration = At("Goals/DurationIcon")->GetTransform()->Position();
  Bind(StartModel(true, true));
  EXPECT_FALSE(At("Goals/Bg2")->ActiveSelf());
  EXPECT_TRUE(At("Goals/Bg3")->ActiveSelf());
  EXPECT_TRUE(At("Goals/SecondaryIcon")->ActiveSelf());
  EXPECT_EQ(At("Goals/MainGoalIcon")->GetTransform()->Position(), main);
  EXPECT_EQ(At("Goals/DurationIcon")->GetTransform()->Position(), duration);
  EXPECT_FALSE(At("Play")->ActiveSelf());
  EXPECT_TRUE(At("Continue")->ActiveSelf());
}

TEST_F(FoodTruckStartPopupTest, SlotsPopInOneAfterAnotherAndReportTheirTaps) {
  Bind(StartModel(false, false));
  auto* slot1 = view->Boosters()[0];
  auto* slot2 = view->Boosters()[1];
  // No frame has run yet, so the zero scale comes from binding the model and not from a tween.
  EXPECT_FLOAT_EQ(slot1->GetTransform()->LocalScale().x, 0.0f);
  Step(0.15);  // the first slot starts after 0.1 s, the second after 0.2 s
  EXPECT_GT(slot1->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(slot2->GetTransform()->LocalScale().x, 0.0f);
  // Brings the total to 0.55 s, by which time both slots have reached full size.
  Step(0.4);
  EXPECT_FLOAT_EQ(slot1->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(slot2->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(view->IsAnimating());

  view->Model()->SetChanged();  // a redraw replaces the slots' listeners
  slot2->ChooseButton()->OnClick().Invoke();
  // Exactly one report: a redraw that added listeners without removing the old ones would give two
  // for this tap.
  ASSERT_EQ(inputs->received.size(), 1u);
  EXPECT_EQ(inputs->received[0].first, Input::BoosterClicked);
  // The argument has to be held as exactly this pointer type, otherwise any_cast throws.
  EXPECT_EQ(std::any_cast<game::SelectBoosterView*>(inputs->received[0].second), slot2);

  // The click events are invoked directly, without a pointer, so Continue reports as well although
  // this model, not being a restart, keeps it hidden.
  inputs->received.clear();
  for (const char* button : {"Play", "Shop", "Bag", "Continue"})
    At(button)->GetComponent<engine::Button>()->OnClick().Invoke();
  std::vector<Input> got;
  for (const auto& [input, arg] : inputs->received) got.push_back(input);
  // Continue reports RestartLevel, and the order is that of the taps.
  EXPECT_EQ(got, (std::vector<Input>{Input::PlayClicked, Input::UpgradeShopClicked, Input::BoosterPackClicked,
                                     Input::RestartLevel}));

  view->GetGameObject()->SetActive(false);  // switched off: no input, no tween
  // Cleared after the switch-off, so only what the next two taps report is counted.
  inputs->received.clear();
  slot1->ChooseButton()->OnClick().Invoke();
  At("Play")->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_TRUE(inputs->received.empty());
}

TEST_F(FoodTruckStartPopupTest, ARedrawRedrawsTheSlotsAndTheBar) {
  auto model = StartModel(false, false);
  Bind(model);
  auto* bar = view->ProgressView();
  ASSERT_NE(bar, nullptr);
  // Compares addresses: the bar has to hold the very model object that the popup's model points
  // to, or the later change to its level wouldn't reach it.
  EXPECT_EQ(bar->Model(), model->ProgressModel.get());
  EXPECT_FLOAT_EQ(bar->ProgressSlider()->Value(), 3);
  EXPECT_FALSE(At("Boosters/Slot1/Selected")->ActiveSelf());
  EXPECT_EQ(TextAt("Boosters/Slot2/Count/Text"), "3");

  // These two are plain fields, so setting them draws nothing by itself.
  model->BoosterModels[0]->IsSelected = true;
  model->BoosterModels[1]->CountBoosters = 7;
  model->ProgressModel->SetFromLevel(4);
  // The test notifies the popup's model only; the slots have to pick up their new values from that
  // one call.
  model->SetChanged();
  EXPECT_TRUE(At("Boosters/Slot1/Selected")->ActiveSelf());
  EXPECT_EQ(TextAt("Boosters/Slot2/Count/Text"), "7");
  EXPECT_FLOAT_EQ(bar->ProgressSlider()->Value(), 4);
}

// The model is built here but not bound, so a test can first read the title's resting place or
// attach a recorder.
class FoodTruckWinPopupTest : public FoodTruckFixture {
 protected:
  void SetUp() override {
    FoodTruckFixture::SetUp();
    engine::GameObject* popup = Instantiate(WinPopupJson());
    ASSERT_NE(popup, nullptr);
    view = popup->GetComponent<game::FoodTruckLevelWinPopupView>();
    ASSERT_NE(view, nullptr);
    model = std::make_shared<game::FoodTruckLevelWinModel>();
    model->TitleText = "Well done!";
    model->LocalizationContinue = "Continue";
    // Starts with the animation held back. The view sets the flag itself once the title has
    // landed, which is how the tests see the order of the two movements.
    model->ProgressBarModel = Model(2, 3, game::FoodTruckAnimationState::LevelUpAnimation, false);
  }
  engine::Transform* Title() const { return view->TitleText()->GetTransform(); }

  game::FoodTruckLevelWinPopupView* view = nullptr;
  std::shared_ptr<game::FoodTruckLevelWinModel> model;
};

TEST_F(FoodTruckWinPopupTest, TheTitleDropsInAndThenTheBarMoves) {
  // Taken before the model is set, while the title still stands where the template put it; the
  // drop has to end here.
  const engine::Vector3 start = view->StartTitlePosition();
  EXPECT_EQ(start, Title()->Position());
  view->SetModel(model);
  EXPECT_FALSE(Title()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->TitleText()->GetText(), "Well done!");
  EXPECT_EQ(view->GetTransform()
                ->Find("ContinueBtn/Text")
                ->GetGameObject()
                ->GetComponent<engine::Text>()
                ->GetText(),
            "Continue");
  EXPECT_EQ(view->ProgressBar()->Model(), model->ProgressBarModel.get());
  // 87 frames, just short of the drop. The next step ends at 1.55 s with the title visible, so the
  // wait has to end between these two times.
  Step(1.45);
  EXPECT_FALSE(Title()->GetGameObject()->ActiveSelf());
  Step(0.1);  // the drop has started
  EXPECT_TRUE(Title()->GetGameObject()->ActiveSelf());
  // Early in the drop the title is still above its resting place and more than twice its size, so
  // it falls and shrinks at once.
  EXPECT_GT(Title()->Position().y, start.y + 1.0f);
  EXPECT_GT(Title()->LocalScale().x, 2.0f);
  EXPECT_FALSE(model->ProgressBarModel->IsTimeToAnimate);
  Step(0.5);  // landed after 0.48 s: the bar is let go
  EXPECT_NEAR(Title()->Position().y, start.y, 0.01f);
  EXPECT_NEAR(Title()->LocalScale().x, 1.0f, 0.01f);
  EXPECT_TRUE(model->ProgressBarModel->IsTimeToAnimate);
  Step(2.0);
  // The bar went from level 2 to level 3, which it can do only after the flag was set.
  EXPECT_FLOAT_EQ(view->ProgressBar()->ProgressSlider()->Value(), 3);
}

TEST_F(FoodTruckWinPopupTest, ARedrawDuringTheWaitStartsItAgain) {
  view->SetModel(model);
  Step(1.0);
  model->SetChanged();
  // 2.0 s after the model was set but only 1.0 s after the redraw. Had the first wait gone on, the
  // title would have appeared by about 1.55 s.
  Step(1.0);
  EXPECT_FALSE(Title()->GetGameObject()->ActiveSelf());
  // Now 1.6 s after the redraw, so the restarted wait is over.
  Step(0.6);
  EXPECT_TRUE(Title()->GetGameObject()->ActiveSelf());
}

TEST_F(FoodTruckWinPopupTest, ContinueReportsItsInput) {
  // Local to the test and attached before the model is set, so any input reported while binding
  // would also be counted and break the check for exactly one.
  Inputs<game::FoodTruckLevelWinPopupView> inputs(*view);
  view->SetModel(model);
  view->GetTransform()
      ->Find("ContinueBtn")
      ->GetGameObject()
      ->GetComponent<engine::Button>()
      ->OnClick()
      .Invoke();
  ASSERT_EQ(inputs.received.size(), 1u);
  EXPECT_EQ(inputs.received[0].first, game::FoodTruckLevelWinWinInput::ContinueInput);
}

TEST_F(FoodTruckWinPopupTest, ThePopupScalesInAndOutWithoutAFade) {
  int completed = 0;
  // The event takes an object and a member function, so the count is kept outside and reached
  // through a pointer.
  struct Counter {
    int* count;
    void OnCompleted() { ++*count; }
  } counter{&completed};
  view->SCALE_ANIMATION_COMPLETED.Add({&counter, &Counter::OnCompleted});
  view->DoScale(engine::Vector3(0.8f, 0.8f, 0.8f), engine::Vector3(1, 1, 1));
  // Checks the animator's real type, since the accessor's type alone doesn't tell which animation
  // is in use.
  ASSERT_NE(dynamic_cast<game::LevelWinAnimator*>(view->Animator()), nullptr);
  // The template lists no CanvasGroup on the root, so finding one means that code added it.
  auto* group = view->GetGameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(view->IsAnimating());  // the buttons answer during it
  Step(0.1);
  // Looked at in the middle of the movement, where a fade would show as an alpha below 1.
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // The bound lies above the final scale of 1, which leaves room for the popup to overshoot on its
  // way in.
  EXPECT_LT(view->GetTransform()->LocalScale().x, 1.2f);
  Step(0.3);
  // 0.4 s after the start the movement is over and has been reported once, not once per frame.
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 1.0f);
  view->DoScale(engine::Vector3(1, 1, 1), engine::Vector3(0.9f, 0.9f, 0.9f));
  Step(0.1);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  Step(0.3);
  // The count runs on from the first movement, so 2 means one more report for scaling out.
  EXPECT_EQ(completed, 2);
  EXPECT_NEAR(view->GetTransform()->LocalScale().x, 0.9f, 0.02f);
}

}  // namespace
}  // namespace foodtrucktest
