// The tutorial walk on the started game, with the restaurant plug-in as the
// app loads it and no hosts: it passes the offline notice and the start-up,
// visits the lobby and then every third level in order, each state's
// loading screen ending under its forced ticks, reports the (empty) table of
// tutorial triggers to the log and the clipboard, and logs no error but the
// listed lines of services no one has built yet. The report's own format is
// checked on a filled table.
#include "Restaurant/Bot/TutorialTestBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Start/StartFixture.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"
#include "engine/Core/Files.h"
#include "engine/Platform/Clipboard.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"

namespace {

using game::TutorialTestBehaviour;

// Error lines of services that no one has built yet; each goes once it is.
const std::vector<std::string> kPendingErrors = {
    "AchievementsManager.Initialize is not built yet",
    "AppleTreeManager.Initialize is not built yet",
    "DailyAchievementsManager.Initialize is not built yet",
    "LiveOpsManager.Initialize is not built yet",
    "PurchaseDealBoostersManager.Initialize is not built yet",
    "PurchaseDealManager.Initialize is not built yet",
    "TournamentManager.Initialize is not built yet",
    // The lobby's purchase-deal corner and the tutorials' overlays.
    "Not found asset at path Huds/PurchaseDealBottomRightMediator",
    "Not found asset at path Tutorial/Circle",
    "Not found asset at path Tutorial/Mask",
    "Not found asset at path Tutorial/TutorialDialog_Restaurant",
    "Not found asset at path TutorialHint/Circle",
    "Not found asset at path TutorialHint/Hand",
    "Not found asset at path TutorialHint/Mask",
};

class TutorialWalk : public starttest::StartFixture {
 protected:
  void SetUp() override {
    StartFixture::SetUp();
    game::RegisterRestaurantComponents();
    game::GameStartBehaviour::InitializedManagers().push_back(plugIn);
    _tweens = engine::Tweens::AttachToLoop(loop);
    engine::Clipboard::SetText("left over");
    _errorsId = engine::Console::AddLogCallback(
        [this](const std::string& text, const std::string&, engine::LogType type) {
          if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(text);
        });
  }
  void TearDown() override {
    engine::Console::RemoveLogCallback(_errorsId);
    StartFixture::TearDown();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::SetRunInBackground(false);
    engine::Clipboard::Clear();
    auto& managers = game::GameStartBehaviour::InitializedManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), plugIn), managers.end());
  }
  // The last lines of the log, for a walk that stopped.
  std::string Tail() {
    const std::vector<std::string> lines = Lines();
    std::string tail;
    for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
    return tail;
  }
  // Errors outside the pending list.
  std::vector<std::string> UnlistedErrors() const {
    std::vector<std::string> out;
    for (const std::string& line : errors) {
      const bool listed = std::any_of(kPendingErrors.begin(), kPendingErrors.end(),
                                      [&line](const std::string& part) { return line.find(part) != std::string::npos; });
      if (!listed) out.push_back(line);
    }
    return out;
  }

 public:
  void OnChangeState(game::GameState* state) {
    if (dynamic_cast<game::GamePlayState*>(state) != nullptr)
      playedLevels.push_back(Get<game::UserManager>()->GetLevelIndex());
  }

 protected:

  // Active objects of the name over the loaded scenes.
  static int ActiveNamed(const engine::Transform* transform, const std::string& name) {
    const engine::GameObject* object = transform->GetGameObject();
    if (!object->ActiveInHierarchy()) return 0;
    int n = object->Name() == name ? 1 : 0;
    for (const engine::Transform* child : transform->Children()) n += ActiveNamed(child, name);
    return n;
  }
  // The bot finds "Level", "CanvasUI" and "Lobby" by name anywhere: the most
  // of each seen active at once.
  void CountTheBotsRoots() {
    for (const char* name : {"Level", "CanvasUI", "Lobby"}) {
      int n = 0;
      for (engine::Scene* scene : engine::SceneLoader::LoadedScenes())
        for (const engine::Transform* root : scene->Roots()) n += ActiveNamed(root, name);
      mostActive[name] = std::max(mostActive[name], n);
    }
  }

  std::map<std::string, int> mostActive;
  std::shared_ptr<game::Manager> plugIn = std::make_shared<game::RestaurantInitializationManager>();
  std::vector<std::string> errors;
  std::vector<int> playedLevels;

 private:
  std::array<engine::Loop::Subscription, 2> _tweens;
  int _errorsId = 0;
};

TEST_F(TutorialWalk, WalksTheLobbyAndEveryThirdLevelInOrderAndReportsAnEmptyTable) {
  Launch();
  auto* walk = engine::GameObject::Create("TutorialTest")->AddComponent<TutorialTestBehaviour>();
  const std::string reportFile = (Folder() / "tutorial-report.txt").string();
  walk->SetReportFile(reportFile);
  EXPECT_EQ(engine::Time::TimeScale(), TutorialTestBehaviour::kTimeScale);
  ASSERT_TRUE(FramesUntil([this] { return start->GetContext() != nullptr; }, 10));
  Get<game::GameStateManager>()->CHANGE_STATE.Add({this, &TutorialWalk::OnChangeState});
  Clear();

  ASSERT_TRUE(FramesUntil(
      [this, walk] {
        CountTheBotsRoots();
        // The app's render system lays the canvases out every frame.
        engine::Canvas::ForceUpdateCanvases();
        return walk->Completed() || walk->Clock().Failed();
      },
      20000))
      << Tail();
  EXPECT_EQ(walk->Clock().Failure(), "");
  EXPECT_FALSE(start->Enabled()) << "the walk ticks the game itself";
  EXPECT_GT(walk->Clock().ForcedTicks(), 0);

  // The states after the start-up: lobby, empty, play, empty, fifteen times.
  std::vector<std::string> states = StateChanges();
  const auto firstWalked = std::find(states.begin(), states.end(), "GameEmptyState");
  ASSERT_NE(firstWalked, states.end());
  std::vector<std::string> walked(firstWalked - 1, states.end());
  std::vector<std::string> expected;
  for (int i = 0; i < 15; ++i)
    expected.insert(expected.end(), {"LobbyState", "GameEmptyState", "GamePlayState", "GameEmptyState"});
  EXPECT_EQ(walked, expected);
  std::vector<int> every3rd;
  for (int i = 0; i < 45; i += 3) every3rd.push_back(i);
  EXPECT_EQ(playedLevels, every3rd);

  EXPECT_EQ(mostActive, (std::map<std::string, int>{{"CanvasUI", 1}, {"Level", 1}, {"Lobby", 1}}));
  std::string unlisted;
  for (const std::string& line : UnlistedErrors()) unlisted += line + "\n";
  EXPECT_EQ(unlisted, "");
  EXPECT_EQ(engine::Clipboard::Text(), "") << "nothing fills the trigger table yet";
  Frame();
  EXPECT_TRUE(walk->Finished());
  EXPECT_EQ(walk->ExitCode(), 0);
  EXPECT_EQ(engine::Files::ReadText(reportFile).value_or("missing"), "\n");
  EXPECT_EQ(Count("Completed. Process took "), 1);
}

TEST(TutorialWalkCutShort, AWalkEndedBeforeItsReportFails) {
  engine::Scene scene{"Bot"};
  engine::Console::SetPrintEnabled(false);
  auto* walk = scene.CreateGameObject("TutorialTest")->AddComponent<TutorialTestBehaviour>();
  EXPECT_FALSE(walk->Finished()) << "it waits for the start object";
  walk->EndNow();
  EXPECT_TRUE(walk->Finished());
  EXPECT_EQ(walk->ExitCode(), 1);
  engine::Console::SetPrintEnabled(true);
  engine::Time::SetTimeScale(1.0f);
  engine::Application::SetRunInBackground(false);
}

TEST(TutorialTriggerReport, ListsEachNameOfTheLevelsWhereMoreThanOneTriggerFired) {
  auto& table = TutorialTestBehaviour::TutorialTriggerData();
  EXPECT_EQ(table.size(), 3000u);
  EXPECT_TRUE(std::none_of(table.begin(), table.end(), [](const auto& slot) { return slot.has_value(); }));
  EXPECT_EQ(TutorialTestBehaviour::Report(), "");
  table[3] = std::set<std::string>{"OpenLevel", "FirstOrder"};
  table[6] = std::set<std::string>{"OnlyOne"};
  table[7] = std::set<std::string>{};
  table[2999] = std::set<std::string>{"B", "A", "C"};
  EXPECT_EQ(TutorialTestBehaviour::Report(), "3 FirstOrder\n3 OpenLevel\n2999 A\n2999 B\n2999 C");
  table = {};
}

}  // namespace
