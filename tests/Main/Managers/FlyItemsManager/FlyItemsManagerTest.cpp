/*
 * Checks how a table of sprite names and size factors is read from the data folder and applied to
 * lists of sprite renderers. A test writes the table with ShipTable, lets the manager read it in
 * Initialize, asks GetSizeFactor about renderers made on the spot and then reads the outcome from
 * the log through Problems. ShipTable must come before Initialize, because it also points the
 * engine at the temporary folder. The log, the resource cache, the data path and the console are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "Main/Managers/FlyItemsManager/FlyItemsManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Config/ConfigTestLog.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

using game::LogData;

class PresentFlyItems : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    game::Log::ResetForTests();
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    // Runs while the loop, the scene and the folder still exist, since the members are destroyed
    // after TearDown.
    engine::Resources::ClearCache();
    engine::Paths::Reset();
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }

  // A data folder whose "nameSizes" text is `text` (none when null).
  void ShipTable(const char* text) {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // manager reads it. With null no file is written, but the data folder still changes, which
    // makes the table missing and not merely old.
    if (text != nullptr) std::ofstream(folder.File("nameSizes.json")) << text;
    engine::Paths::SetDataFolder(folder.Path().string());
  }

  engine::SpriteRenderer* Renderer(const std::string& spriteName) {
    auto* renderer = engine::GameObject::Create(spriteName)->AddComponent<engine::SpriteRenderer>();
    // An empty name gives a renderer with no sprite at all, which is a different case from a
    // sprite that isn't in the table.
    if (!spriteName.empty()) {
      auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
      sprite->SetName(spriteName);
      renderer->SetSprite(sprite);
    }
    return renderer;
  }

  // "type Channel: text" of each warning and error since the set-up.
  static std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const auto& entry : game::RecentLogs()) {
      if (entry.LogType != engine::LogType::Warning && entry.LogType != engine::LogType::Error) continue;
      out.push_back(std::string(entry.LogType == engine::LogType::Warning ? "warning " : "error ") +
                    std::string(entry.Channel.Name()) + ": " + LogData::PayloadText(entry.Data, entry.Time));
    }
    return out;
  }

  // Destroyed in reverse order: the manager first, then the folder, the scene and the loop.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"FlyItems"};
  pdtest::TempFolder folder;
  game::FlyItemsManager manager;
};

TEST_F(PresentFlyItems, TheFirstListedSpriteGivesTheFactor) {
  ShipTable(R"({"Burger": 0.8, "Soda": 1.25})");
  manager.Initialize(nullptr);
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(manager.Count(), 2u);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer("Plate"), Renderer("Burger")}), 0.8f);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer("Soda"), Renderer("Burger")}), 1.25f);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer(""), Renderer("Soda")}), 1.25f)
      << "no sprite matches nothing";
  EXPECT_TRUE(Problems().empty());
}

// An empty object is a valid table, so reading it logs nothing and the lookups alone account for
// the two warnings. The names are joined by commas in the order of the renderers.
TEST_F(PresentFlyItems, NoListedSpriteWarnsWithEveryNameAndGivesOne) {
  ShipTable("{}");
  manager.Initialize(nullptr);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer("a"), Renderer("b")}), 1.0f);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer("a"), Renderer("b")}), 1.0f);
  EXPECT_EQ(Problems(), (std::vector<std::string>{"warning Config: Can`t find size for a,b",
                                                  "warning Config: Can`t find size for a,b"}))
      << "one warning per flight";
}

TEST_F(PresentFlyItems, AnUnreadableTableIsLoggedAndEveryItemFliesAtOne) {
  struct Case {
    const char* text;  // null: no file
    const char* error;
  };
  const Case cases[] = {
      {"{\"Burger\": 0.8", "is not a JSON object of sprite names and factors"},
      {"[0.8, 1.2]", "is not a JSON object of sprite names and factors"},
      {nullptr, "is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(no file)");
    // Called again for each case to empty the log and the cache; otherwise the count of two
    // problems below would include those of the case before.
    SetUp();
    // Takes away the previous case's file, so that the null case finds none. In the first round
    // there is nothing to remove and the result is ignored.
    std::remove(folder.File("nameSizes.json").c_str());
    ShipTable(c.text);
    game::FlyItemsManager fresh;
    EXPECT_NO_THROW(fresh.Initialize(nullptr));
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_EQ(fresh.Count(), 0u);
    EXPECT_FLOAT_EQ(fresh.GetSizeFactor({Renderer("Burger")}), 1.0f);
    const auto problems = Problems();
    // The failed read comes first and the lookup's warning second. Comparing rfind from position 0
    // with 0 tests that the line begins with this text.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("error Config: The item size table \"nameSizes\"", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find(c.error), std::string::npos) << problems[0];
    EXPECT_EQ(problems[1], "warning Config: Can`t find size for Burger");
  }
}

// One bad value costs just its own entry: Soda still counts and gives 1.5, and the single problem
// logged is about Burger.
TEST_F(PresentFlyItems, AFactorThatIsNoNumberIsSkipped) {
  ShipTable(R"({"Burger": "big", "Soda": 1.5})");
  manager.Initialize(nullptr);
  EXPECT_EQ(manager.Count(), 1u);
  EXPECT_FLOAT_EQ(manager.GetSizeFactor({Renderer("Soda")}), 1.5f);
  ASSERT_EQ(Problems().size(), 1u);
  EXPECT_NE(Problems()[0].find("\"Burger\" is not a number"), std::string::npos) << Problems()[0];
}

TEST_F(PresentFlyItems, TheShippedTableReads) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  manager.Initialize(nullptr);
  // Problems()[0] is evaluated only when the check fails, so an empty list is not indexed.
  EXPECT_TRUE(Problems().empty()) << Problems()[0];
}

}  // namespace
