#include <gtest/gtest.h>

#include "engine/Core/Paths.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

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
  EXPECT_EQ(engine::SceneLoader::LoadedScenes().size(), 1u);
  EXPECT_EQ(engine::SceneLoader::Load("NoSuchScene"), nullptr);
  engine::SceneLoader::UnloadAll();
  EXPECT_TRUE(engine::SceneLoader::LoadedScenes().empty());
}

}  // namespace
