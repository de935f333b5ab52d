/*
 * Loads the sample scene in place and additively, and checks which scenes are loaded afterwards
 * and which listeners are told. A plain load replaces the loaded scenes, an additive one adds to
 * them, and a failed one returns null. Loaded scenes and listeners are static state of
 * SceneLoader, so each test takes its own away before it ends.
 */
#include <gtest/gtest.h>

#include "engine/Core/Paths.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

#include <string>
#include <vector>

namespace {

TEST(SceneLoading, LoadsInPlaceOrAdditively) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  engine::Loop loop(engine::LoopClock::Virtual);
  EXPECT_TRUE(engine::SceneLoader::CanBeLoaded("SampleScene"));
  EXPECT_TRUE(engine::SceneLoader::CanBeLoaded("SampleScene.scene.json"));
  EXPECT_FALSE(engine::SceneLoader::CanBeLoaded("NoSuchScene"));
  engine::Scene* first = engine::SceneLoader::Load("SampleScene");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "SampleScene");
  ASSERT_EQ(first->Roots().size(), 2u);
  EXPECT_EQ(first->Roots()[1]->GetGameObject()->Name(), "Chef");
  EXPECT_NE(first->Find("Chef")->GetComponent<engine::SpriteRenderer>(), nullptr);
  engine::SceneLoader::Load("SampleScene", true);
  EXPECT_EQ(engine::SceneLoader::LoadedScenes().size(), 2u);
  engine::SceneLoader::Load("SampleScene", false);
  // Two scenes were loaded before; the plain load replaced both with its own.
  EXPECT_EQ(engine::SceneLoader::LoadedScenes().size(), 1u);
  EXPECT_EQ(engine::SceneLoader::Load("NoSuchScene"), nullptr);
  engine::SceneLoader::UnloadAll();
  EXPECT_TRUE(engine::SceneLoader::LoadedScenes().empty());
}

}  // namespace

namespace {

TEST(SceneLoading, ListenersHearEachLoadedSceneUntilRemoved) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  engine::Loop loop(engine::LoopClock::Virtual);
  std::vector<std::string> heard;
  bool chefAwake = false;
  int second = 0;
  const int first = engine::SceneLoader::AddLoadedListener([&](engine::Scene* scene) {
    heard.push_back(scene->Name());
    chefAwake = scene->Find("Chef") != nullptr;
    // `second` is captured by reference because its id is known only after this listener is added.
    // The removal happens during the call and already holds for it: "second" is not heard.
    engine::SceneLoader::RemoveLoadedListener(second);  // a listener may remove another
  });
  second = engine::SceneLoader::AddLoadedListener([&](engine::Scene*) { heard.push_back("second"); });
  engine::SceneLoader::Load("SampleScene");
  // With both listeners gone the next load adds nothing, so `heard` keeps one name.
  engine::SceneLoader::RemoveLoadedListener(first);
  engine::SceneLoader::Load("SampleScene");
  EXPECT_EQ(heard, (std::vector<std::string>{"SampleScene"}));
  EXPECT_TRUE(chefAwake);
  engine::SceneLoader::UnloadAll();
}

}  // namespace
