// The shipped region map templates and their views: the pre-placed points,
// the path cut and restored with its tangents, the point looks, and the
// level dot's looks and tap cycle.
#include "Main/Map/MapView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Map/LevelDots/LevelDotView.h"
#include "Main/Map/MapPointModel.h"
#include "Main/Map/MapPointView.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Render/SplinePath.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Render/WorldText.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UpdatePhase.h"

namespace {

class MapViews : public ::testing::Test {
 protected:
  // The data folder has to be known before the first Load, and the component types have to be
  // registered before a template that holds them is instantiated.
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterStartComponents();
  }
  // Tweens, loaded resources and the data folder are all static state. Resetting them keeps one
  // test's templates and running animations out of the next.
  void TearDown() override {
    engine::Tweens::Reset();
    engine::Resources::ClearCache();
    engine::Paths::Reset();
  }
  // Loads a template and puts a copy of it in the scene. The ASSERT macros need a function
  // returning void, so a missing asset is recorded with EXPECT and null is returned.
  engine::GameObject* Make(const std::string& path) {
    auto asset = engine::Resources::Load<engine::Template>(path);
    EXPECT_NE(asset, nullptr) << path;
    if (asset == nullptr) return nullptr;
    engine::GameObject* copy = asset->Instantiate();
    // One frame is run so that the new components have begun before the test looks at them.
    loop.StepFrame(1.0 / 60.0);
    return copy;
  }

  // The loop is declared first so that it is still there while the scene is destroyed.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Lobby"};
};

TEST_F(MapViews, EachRegionMapHasAPointViewPerMainLevelAllHiddenUntilBound) {
  // The element type is spelled out in the first pair alone; the second takes it from there. The
  // number is the count of points expected on that map.
  for (const auto& [name, points] : {std::pair<std::string, size_t>{"Maps/USA", 9}, {"Maps/Town", 6}}) {
    engine::GameObject* map = Make(name);
    ASSERT_NE(map, nullptr);
    auto* view = map->GetComponent<game::MapView>();
    ASSERT_NE(view, nullptr) << name;
    EXPECT_EQ(view->MapViewList.size(), points) << name;
    for (game::MapPointView* point : view->MapViewList) {
      ASSERT_NE(point, nullptr);
      // The views are placed in the template but inactive: here no model has been set yet, and
      // SetModel is what shows a point.
      EXPECT_FALSE(point->GetGameObject()->ActiveSelf());
      EXPECT_NE(point->PointTransform(), nullptr);
    }
    EXPECT_NE(view->Airplane(), nullptr);
    ASSERT_NE(view->Path(), nullptr);
    // The path has one spline point per map point, 9 for the USA map, and that is what lets
    // SetPoints cut it by a number of points.
    EXPECT_EQ(view->Path()->GetSpline().GetPointCount(), static_cast<int>(points));
  }
}

TEST_F(MapViews, ThePathIsCutToTheShownPointsAndComesBackWithItsTangents) {
  auto* view = Make("Maps/USA")->GetComponent<game::MapView>();
  engine::SplinePath* path = view->Path();
  // Copied before the cut. Point 6 does not exist while the path has 5 points (indexes 0 to 4), so
  // its tangent can only come back from what the view has kept.
  const engine::Vector3 tangent = path->GetSpline().GetRightTangent(6);
  // The path's object is switched off for this count, and the next call has to switch it on again
  // as well as set the number of points.
  view->SetPoints(2);
  EXPECT_FALSE(path->GetGameObject()->ActiveSelf()) << "two points draw no path";
  view->SetPoints(5);
  EXPECT_TRUE(path->GetGameObject()->ActiveSelf());
  EXPECT_EQ(path->GetSpline().GetPointCount(), 5);
  // Growing from 5 to 9 adds the points 5 to 8 again. Point 6 stands for them: both its tangent
  // and its mode must return, since a point added with default settings would bend the path
  // differently.
  view->SetPoints(9);
  ASSERT_EQ(path->GetSpline().GetPointCount(), 9);
  EXPECT_EQ(path->GetSpline().GetRightTangent(6), tangent);
  EXPECT_EQ(path->GetSpline().GetTangentMode(6), engine::SplineTangentMode::Continuous);
}

TEST_F(MapViews, APointShowsItsStarsNumberChestAndCounterByItsModel) {
  auto* view = Make("Maps/USA")->GetComponent<game::MapView>();
  game::MapPointView* point = view->MapViewList[0];
  // The second argument is the number of stars.
  auto model = std::make_shared<game::MapPointModel>(0, 3);
  model->LevelInfo.Number = 1;
  model->Name = "FastFood_1";
  model->IsComplete = true;
  model->MapPointType = game::MapPointType::Active;
  model->IsReward = true;
  point->SetModel(model);
  engine::GameObject* object = point->GetGameObject();
  EXPECT_EQ(object->Name(), "FastFood_1");
  EXPECT_TRUE(object->ActiveSelf());
  // Each star count has an object of its own: with three stars Star3 is on and Star1 stays off, so
  // they are alternatives and not a row that fills up.
  EXPECT_TRUE(object->GetTransform()->Find("Stars/Star3")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(object->GetTransform()->Find("Stars/Star1")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(object->GetTransform()->Find("Complete")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(object->GetTransform()->Find("LevelNumber")->GetGameObject()->ActiveSelf());

  auto chest = std::make_shared<game::MapPointModel>(6, 0);
  chest->MapPointType = game::MapPointType::Chest;
  chest->Name = "HotdogsMeatballs_4";
  chest->CountToUnlockModel->CountToUnlockText = "1 / 2";
  // The same view takes a second model, so everything the first one switched on (number,
  // completion mark, reward) has to be switched off again, not merely left alone.
  point->SetModel(chest);
  EXPECT_TRUE(object->GetTransform()->Find("Chest")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(object->GetTransform()->Find("LevelNumber")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(object->GetTransform()->Find("Complete")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(object->GetTransform()->Find("Rewards")->GetGameObject()->ActiveSelf());
  chest->CountToUnlockModel->CountToUnlockText = "2 / 2";
  // The counter is a model of its own with its own change signal. Setting the text alone does not
  // notify the view; SetChanged does, and the label follows without another SetModel.
  chest->CountToUnlockModel->SetChanged();
  auto* count = object->GetTransform()->Find("Chest/Count")->GetGameObject()->GetComponent<engine::WorldText>();
  EXPECT_EQ(count->GetText(), "2 / 2");

  // Visibility follows the point's model in the same way: the field is changed first, then the
  // signal makes the view read it.
  chest->IsActive = false;
  chest->SetChanged();
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(MapViews, AChestReadyLookStartsOnce) {
  auto* view = Make("Maps/USA")->GetComponent<game::MapView>();
  game::MapPointView* point = view->MapViewList[2];
  auto chest = std::make_shared<game::MapPointModel>(6, 0);
  chest->MapPointType = game::MapPointType::Chest;
  point->SetModel(chest);
  point->TryToPlayAnimationBeforeComplete();
  // Counts the tweens that belong to this point. The number is taken after the first call so that
  // a second set of animations over the running one would show as 4.
  const int tweens = engine::Tweens::Count(point);
  EXPECT_EQ(tweens, 2);
  point->TryToPlayAnimationBeforeComplete();
  EXPECT_EQ(engine::Tweens::Count(point), tweens);
}

TEST_F(MapViews, ALevelDotStartsPlainCyclesOnTapsAndLeavesTheShakeCleanly) {
  engine::GameObject* object = Make("Maps/LevelDot");
  ASSERT_NE(object, nullptr);
  auto* dot = object->GetComponent<game::LevelDotView>();
  ASSERT_NE(dot, nullptr);
  // A fresh dot is already in the Active state without a call to DisplayState: the holder of the
  // stars is visible, but no star is lit.
  EXPECT_EQ(dot->State(), game::DotStates::Active);
  EXPECT_TRUE(dot->ActiveDot->ActiveSelf());
  EXPECT_TRUE(dot->StarsHolder->ActiveSelf());
  EXPECT_FALSE(dot->OneStar->ActiveSelf());
  dot->Click();
  EXPECT_TRUE(dot->OneStar->ActiveSelf()) << "the first tap shows one star";
  dot->DisplayState(game::DotStates::Current);
  // Twenty frames are a third of a second, and the tweens then get 0.3 s more, so that the state
  // is changed while the body is being animated.
  for (int i = 0; i < 20; ++i) loop.StepFrame(1.0 / 60.0);
  engine::Tweens::Update(engine::UpdatePhase::Normal, 0.3f, 0.3f);
  dot->DisplayState(game::DotStates::Disabled);
  // The comparison is exact, so leaving the state has to set the scale and not just stop the tween
  // wherever it was.
  EXPECT_EQ(dot->Body->LocalScale(), engine::Vector3::One()) << "the body is back at unit scale mid-shake";
  EXPECT_FALSE(dot->ActiveDot->ActiveSelf());
  EXPECT_TRUE(dot->DisabledDot->ActiveSelf());
}

}  // namespace
