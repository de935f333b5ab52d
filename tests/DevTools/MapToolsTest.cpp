// The map authoring tools on small hand-made maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevTools/MapTools/LevelDotsNumerator.h"
#include "DevTools/MapTools/LightwayHelper.h"
#include "DevTools/MapTools/MapCharactersResizer.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Console.h"
#include "engine/Render/SplinePath.h"
#include "engine/Render/WorldText.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

using game::DevTools::LightwayHelper;

// Gives each test an active scene, the game's logger set-up and a copy of the console texts in
// lines, where the tests look for the tools' messages.
class MapToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    scene.SetActive();
    _log = engine::Console::AddLogCallback(
        [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
  }
  void TearDown() override {
    // The callback writes into lines through this, so it has to be gone before the fixture is
    // destroyed.
    engine::Console::RemoveLogCallback(_log);
    // The logger is static; resetting it keeps this set-up out of the next test.
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }
  // A level dot with its light path pointer objects.
  engine::GameObject* Dot(engine::Transform* parent, int i) {
    engine::GameObject* dot = scene.CreateGameObject("Point_" + std::to_string(i), parent);
    dot->GetTransform()->SetPosition({static_cast<float>(i), 1, 0});
    engine::GameObject* pointer = scene.CreateGameObject("LightwayPointer", dot->GetTransform());
    engine::GameObject* main = scene.CreateGameObject("MainPoint", pointer->GetTransform());
    // Relative to the pointer, which sits on the dot: dot i stands at (i, 1, 0), so its main point
    // is at (i, 1.5, 0) in the world. The tests below rely on these numbers.
    main->GetTransform()->SetLocalPosition({0, 0.5f, 0});
    // Both handles are children of the main point, so their local positions are the tangents
    // themselves. They mirror each other, at -0.3 and 0.3.
    scene.CreateGameObject("LeftTangentPoint", main->GetTransform())->GetTransform()->SetLocalPosition({-0.3f, 0, 0});
    scene.CreateGameObject("RightTangentPoint", main->GetTransform())->GetTransform()->SetLocalPosition({0.3f, 0, 0});
    return dot;
  }

  engine::Scene scene{"Map"};
  std::vector<std::string> lines;

 private:
  int _log = 0;
};

TEST_F(MapToolsTest, NumberingFrom41) {
  engine::GameObject* dots = scene.CreateGameObject("LevelDots");
  std::vector<engine::WorldText*> labels;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* dot = scene.CreateGameObject("Point_" + std::to_string(i), dots->GetTransform());
    labels.push_back(scene.CreateGameObject("LevelNumber", dot->GetTransform())->AddComponent<engine::WorldText>());
  }
  labels[2]->GetGameObject()->SetActive(false);  // inactive labels keep their text
  auto* numerator = dots->AddComponent<game::DevTools::LevelDotsNumerator>();
  // The start number goes to the first label itself, not to the one after it.
  numerator->startNumber = 41;
  numerator->DoNumeration();
  EXPECT_EQ(labels[0]->GetText(), "41");
  EXPECT_EQ(labels[1]->GetText(), "42");
  EXPECT_EQ(labels[2]->GetText(), "");
  // The skipped label uses up no number: the fourth dot gets 43, not 44.
  EXPECT_EQ(labels[3]->GetText(), "43");
}

TEST_F(MapToolsTest, ResizerScalesEachFirstChild) {
  auto* resizer = scene.CreateGameObject("Tools")->AddComponent<game::DevTools::MapCharactersResizer>();
  engine::GameObject* chef = scene.CreateGameObject("Chef");
  engine::GameObject* body = scene.CreateGameObject("Body", chef->GetTransform());
  scene.CreateGameObject("Hat", chef->GetTransform());
  // Body was created before Hat and so is the first child of Chef. The childless object checks
  // that a list entry without a first child is passed over.
  resizer->_charactersToChange = {chef, scene.CreateGameObject("Childless")};
  resizer->_scale = {2, 2, 1};
  resizer->ChangeSize();
  EXPECT_EQ(body->GetTransform()->LocalScale(), engine::Vector3(2, 2, 1));
}

// Follows the points from the dots into the spline, into the saver, through JSON and back onto the
// dots. Build and GetTangents must come before the pointer is moved, as they work on the original
// layout.
TEST_F(MapToolsTest, BuildGetTangentsSetTangentsRoundTrip) {
  engine::GameObject* map = scene.CreateGameObject("Map");
  auto* path = scene.CreateGameObject("Path", map->GetTransform())->AddComponent<engine::SplinePath>();
  auto* helper = map->AddComponent<LightwayHelper>();
  helper->splineController = path;
  for (int i = 0; i < 3; ++i) helper->_levelDots.push_back(Dot(map->GetTransform(), i));
  helper->Build();
  ASSERT_EQ(path->GetSpline().GetPointCount(), 3);
  // Dot 1 at (1, 1, 0) plus the main point's offset of 0.5 upwards.
  EXPECT_EQ(path->GetSpline().GetPosition(1), engine::Vector3(1, 1.5f, 0));
  EXPECT_EQ(path->GetSpline().GetTangentMode(1), engine::SplineTangentMode::Continuous);
  // Tangents are offsets from their point: a world position would read (1.3, 1.5, 0).
  EXPECT_EQ(path->GetSpline().GetRightTangent(1), engine::Vector3(0.3f, 0, 0));
  helper->GetTangents();
  EXPECT_NE(lines.back().find("Saver has 3 poinst"), std::string::npos);
  const std::string saved = helper->saver.ToJson();
  // Move a dot's pointer, then put the saved points back.
  engine::Transform* main = helper->_levelDots[1]->GetTransform()->Find("LightwayPointer/MainPoint");
  main->SetPosition({9, 9, 0});
  // The handle moves along with its parent, so its local position is changed separately; otherwise
  // the last check would pass without any restoring.
  main->Find("LeftTangentPoint")->SetLocalPosition({5, 5, 0});
  // Restoring from the text rather than from the live saver also shows that positions and tangents
  // survive the JSON.
  auto restored = game::DevTools::LightPathPointsSaver::FromJson(saved);
  ASSERT_TRUE(restored.has_value());
  helper->saver = *restored;
  helper->SetTangents();
  // The main point is compared in world space, its handle in local space.
  EXPECT_EQ(main->Position(), engine::Vector3(1, 1.5f, 0));
  EXPECT_EQ(main->Find("LeftTangentPoint")->LocalPosition(), engine::Vector3(-0.3f, 0, 0));
}

// Differing counts are reported but don't stop the work: the ten saved points go to the first ten
// dots, and the last two keep their places.
TEST_F(MapToolsTest, SetTangentsWithTenSavedPointsAndTwelveDots) {
  engine::GameObject* map = scene.CreateGameObject("Map");
  auto* helper = map->AddComponent<LightwayHelper>();
  for (int i = 0; i < 12; ++i) helper->_levelDots.push_back(Dot(map->GetTransform(), i));
  // Position, left tangent and right tangent, in this order. The x values from 100 up can't be
  // mistaken for a dot's own x of 0 to 11.
  for (int i = 0; i < 10; ++i) helper->saver.pointers.push_back({{100.0f + i, 0, 0}, {-1, 0, 0}, {1, 0, 0}});
  helper->SetTangents();
  EXPECT_NE(lines.back().find("Saved Lightway points (10) doesn't matched to count of LevelDots (12)"), std::string::npos);
  auto mainOf = [&](int i) { return helper->_levelDots[i]->GetTransform()->Find("LightwayPointer/MainPoint"); };
  // Saved positions are world positions: placed locally under dot 9, the point would end at 118
  // instead of 109.
  EXPECT_EQ(mainOf(9)->Position().x, 109.0f);
  EXPECT_EQ(mainOf(10)->Position().x, 10.0f);  // not placed
  EXPECT_EQ(mainOf(11)->Position().x, 11.0f);
}

}  // namespace
