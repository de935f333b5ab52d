// The level's rating changes: the player's end-of-level answers on a
// mandatory level move the rating, straight through the level hub.
#include "Restaurant/Level/Modules/DDA/DDAGamePlayModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/DDA/DDATestSupport.h"
#include "Restaurant/Managers/GameManager.h"

namespace {

using game::GameEndDecision;

// Drives the rating module through the level hub's end-of-level decisions and compares the rating,
// its saved slot and the log. Play builds the hub for a level, registers it in the context and
// only then injects and initializes the module, which listens to the hub from there on. Boot must
// come before Play, and each test sets the rating itself. TearDown disposes the module while the
// hub it listens to is still alive.
class DDAGamePlayModuleTest : public ddatest::DDAFixture {
 protected:
  // A level of the shipped row at `index` with its hub and the module running.
  void Play(int index) {
    level = Level(index);
    hub = std::make_shared<game::GameManager>(level, *_config, dda->GetDDAValuesModel(level));
    _context->InstallByType<game::GameManager>(hub);
    module = std::make_shared<game::DDAGamePlayModule>(level);
    _context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
  }
  void TearDown() override {
    if (module) module->Dispose();
    module.reset();
    hub.reset();
    DDAFixture::TearDown();
  }

  game::LevelInfo level;
  std::shared_ptr<game::GameManager> hub;
  std::shared_ptr<game::DDAGamePlayModule> module;
};

TEST_F(DDAGamePlayModuleTest, EachAnswerOnAMandatoryLevel) {
  struct Case {
    GameEndDecision decision;
    int rating;  // before the answer
    int after;
  };
  // Ratings 5 (Blocked: RatingAdd 7) and 20 (VeryEasy: RatingAdd 10, RatingSubtract 5).
  const std::vector<Case> cases = {
      {GameEndDecision::Win, 5, 0},        {GameEndDecision::Win, 20, 30},
      {GameEndDecision::Restart, 20, 15},  {GameEndDecision::GoToLobbyFailed, 20, 15},
      {GameEndDecision::Fail, 20, 20},     {GameEndDecision::GoToLobby, 20, 20},
      {GameEndDecision::Continue, 20, 20}, {GameEndDecision::ShowRestart, 20, 20},
      {GameEndDecision::Win, 250, 105},  // the top (100) plus VeryHard's 5
  };
  Boot();
  Play(0);
  // One module answers all the cases, so the rating is set afresh each time and no case builds on
  // the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.decision) + " at " + std::to_string(c.rating));
    SetRating(c.rating);
    // The marker shows whether an answer writes at all: when the rating stays the same the slot
    // must still hold this text, otherwise it holds the new rating in decimal.
    _data->CurrentUser().Datas[static_cast<size_t>(game::DataType::DynamicDifficultyAdjustment)] =
        "unchanged";
    hub->FireGameEndDecision(c.decision);
    // A rating above the top counts as 100 before the step is added, so 250 becomes 105 and not
    // 255; the sum itself may pass 100.
    EXPECT_EQ(dda->Rating(), c.after);
    EXPECT_EQ(RatingSlot(), c.after != c.rating ? std::to_string(c.after) : "unchanged");
  }
}

TEST_F(DDAGamePlayModuleTest, AnOptionalLevelKeepsTheRatingWhateverTheAnswer) {
  Boot();
  SetRating(20);
  Play(2);
  for (GameEndDecision decision :
       {GameEndDecision::Win, GameEndDecision::Restart, GameEndDecision::GoToLobbyFailed})
    hub->FireGameEndDecision(decision);
  EXPECT_EQ(dda->Rating(), 20);
  // Neither SetRating nor an answer on an optional level writes the saved slot.
  EXPECT_EQ(RatingSlot(), "(empty)");
}

TEST_F(DDAGamePlayModuleTest, EveryAnswerCountsUntilTheLevelGoes) {
  Boot();
  SetRating(20);
  Play(1);
  hub->FireGameEndDecision(GameEndDecision::Fail);
  hub->FireGameEndDecision(GameEndDecision::Continue);
  hub->FireGameEndDecision(GameEndDecision::Restart);  // 15, still VeryEasy
  hub->FireGameEndDecision(GameEndDecision::Win);      // 25
  EXPECT_EQ(dda->Rating(), 25);
  // The first four lines come from the level's values; after them there is one line for each
  // change of the rating, 20 - 5 = 15 and 15 + 10 = 25. Fail and Continue change nothing and log
  // nothing.
  EXPECT_EQ(DDALines(),
            (std::vector<std::string>{"Extra coins add: 10", "Between customers add: 0.625",
                                      "Waiting fail add: 5.8", "Additional Time of Objective Time: 10",
                                      "Current rating: 15", "Current rating: 25"}));

  module->Dispose();
  module.reset();
  EXPECT_EQ(hub->GAME_END_DECISION.Count(), 0);
  // A module still listening would add 10 again and give 35.
  hub->FireGameEndDecision(GameEndDecision::Win);
  EXPECT_EQ(dda->Rating(), 25);
}

}  // namespace
