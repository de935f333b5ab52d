// The level-end popup harness's level start, compiled once for every popup test that uses it.
#include "Restaurant/Support/LevelEndPopupHarness.h"

namespace game::test {

// Starts a level with the ads double installed under the ads service's base type, then records hub
// events for a popup test to filter.
LevelEndPopupHarness::LevelEndPopupHarness() = default;
LevelEndPopupHarness::~LevelEndPopupHarness() = default;

void LevelEndPopupHarness::InstallLevelServices() {
  LevelPopupHarness::InstallLevelServices();
  context->InstallByType<AdsManager>(ads);
}

void LevelEndPopupHarness::TearDown() {
  events.reset();
  LevelPopupHarness::TearDown();
}

void LevelEndPopupHarness::StartAt(int index, BoosterType boosters) {
  ASSERT_NE(Play(LevelAt(index, boosters)), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  // Runs 270 frames; the recorder is made only afterwards, so nothing raised during them reaches
  // Answers.
  Seconds(4.5);
  ASSERT_FALSE(Hub()->IsPaused());
  events = std::make_unique<HubRecorder>(Hub());
}

std::vector<std::string> LevelEndPopupHarness::Answers() const {
  std::vector<std::string> answers;
  // Position 0 makes rfind a prefix test.
  for (const auto& line : events->Events())
    if (line.rfind("GAME_END_DECISION", 0) == 0 || line.rfind("BOOSTER_SELECTED", 0) == 0) answers.push_back(line);
  return answers;
}

}  // namespace game::test
