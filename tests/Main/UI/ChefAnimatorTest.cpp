// The chef templates shipped with the game and their animators: moods and
// events on track 0, queued sequences, and names outside the enumeration.
#include "Main/UI/Chef/ChefAnimator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Main/UI/Chef/ChefUIAnimator.h"
#include "Main/UI/Chef/ChefWorldAnimator.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Skeleton/AnimationState.h"

namespace {

using game::ChefAnimationType;

// Runs each test once per chef template. Tests drive the chef through the shared ChefAnimator type
// and read the result straight from the skeleton's animation state, so they check what really
// plays and not what the animator reports.
class ChefTemplates : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // An empty cache makes the template load anew, so nothing carries over from an earlier test.
    engine::Resources::ClearCache();
    game::RegisterPresentationComponents();
    auto chefTemplate = engine::Resources::Load<engine::Template>(GetParam());
    ASSERT_TRUE(chefTemplate) << engine::Resources::LastError();
    engine::GameObject* chef = chefTemplate->Instantiate(nullptr);
    ASSERT_NE(chef, nullptr);
    animator = chef->GetComponent<game::ChefAnimator>();
    ASSERT_NE(animator, nullptr);
    // The two kinds keep their animation state in different places: the UI chef in its graphic,
    // the world chef in its skeleton. The test parameter tells which one to ask.
    state = std::string(GetParam()) == "Chef/ChefUI"
                ? chef->GetComponent<game::ChefUIAnimator>()->Graphic()->GetAnimationState()
                : chef->GetComponent<game::ChefWorldAnimator>()->Skeleton()->GetAnimationState();
    ASSERT_NE(state, nullptr);
  }
  void TearDown() override { engine::Resources::ClearCache(); }

  // Track 0 from the current entry on: "name" or "name*" when it loops.
  std::vector<std::string> Track() const {
    std::vector<std::string> out;
    // Follows the queue through Next, so entries that have already played are left out and an
    // empty track gives an empty list.
    for (engine::TrackEntry* e = state->GetCurrent(0); e != nullptr; e = e->Next())
      out.push_back(e->AnimationName() + (e->Loop() ? "*" : ""));
    return out;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Chef"};
  game::ChefAnimator* animator = nullptr;
  engine::AnimationState* state = nullptr;
};

TEST_P(ChefTemplates, StartIdleAndPlayEveryMoodByItsClip) {
  // No call has been made yet: the template starts its looping idle by itself.
  EXPECT_EQ(Track(), std::vector<std::string>{"IdleNormal*"});
  const std::pair<ChefAnimationType, const char*> clips[] = {
      {ChefAnimationType::GoalAchieved, "GoalAchieved"},
      {ChefAnimationType::GoalFailed, "GoalFailed"},
      {ChefAnimationType::GoalFailedToIdle, "GoalFailedToIdle"},
      {ChefAnimationType::Happy, "IdleHappy"},
      {ChefAnimationType::Sad, "IdleSad"},
      {ChefAnimationType::Normal, "IdleNormal"},
      {ChefAnimationType::Worried, "IdleWorried"},
      {ChefAnimationType::LevelStart, "LevelStart"},
      {ChefAnimationType::ObjectiveFailed, "ObjectiveFailed"},
      {ChefAnimationType::PlayPopup, "PlayPopup"},
      {ChefAnimationType::PlayPopupIdle, "PlayPopupIdle"},
  };
  // Each change replaces the whole track instead of queueing, which is why one entry is expected
  // every time. The mood clips carry an Idle prefix that the enumeration lacks: Happy plays
  // IdleHappy.
  for (const auto& [type, clip] : clips) {
    animator->ChangeAnimation(type, false);
    EXPECT_EQ(Track(), std::vector<std::string>{clip});
  }
  animator->ChangeAnimation(ChefAnimationType::Sad, true);
  EXPECT_EQ(Track(), std::vector<std::string>{"IdleSad*"});
}

TEST_P(ChefTemplates, ASequencePlaysInOrderAndOnlyTheLastMayLoop) {
  game::AnimationsSequence sequence;
  sequence.Add(ChefAnimationType::LevelStart);
  sequence.Add(ChefAnimationType::PlayPopup);
  sequence.Add(ChefAnimationType::PlayPopupIdle);
  // The loop flag reaches the last entry only. A looping entry earlier in the queue would be
  // marked with a star here.
  animator->ShowAnimationSequence(sequence, true);
  // The call empties the caller's sequence, so the same object can be filled again for the next
  // run.
  EXPECT_TRUE(sequence.Animations.empty());
  EXPECT_EQ(Track(), (std::vector<std::string>{"LevelStart", "PlayPopup", "PlayPopupIdle*"}));

  sequence.Add(ChefAnimationType::GoalFailed);
  sequence.Add(ChefAnimationType::GoalFailedToIdle);
  sequence.Add(ChefAnimationType::Sad);
  animator->ShowAnimationSequence(sequence, false);
  EXPECT_EQ(Track(), (std::vector<std::string>{"GoalFailed", "GoalFailedToIdle", "IdleSad"}));

  // The sequence was drained by the call before, so this one passes nothing; the flag has no last
  // entry to apply to.
  animator->ShowAnimationSequence(sequence, true);
  EXPECT_TRUE(Track().empty()) << "an empty sequence only clears the tracks";
}

TEST_P(ChefTemplates, AValueOutsideTheEnumerationRaisesAndShowChefSwitchesTheObject) {
  try {
    // 42 is cast in by force, since the enumeration has no such value; the number itself must turn
    // up in the message.
    animator->ChangeAnimation(static_cast<ChefAnimationType>(42), true);
    ADD_FAILURE() << "no error raised";
  } catch (const std::invalid_argument& e) {
    // The text is compared letter for letter and is the same for both templates.
    EXPECT_STREQ(e.what(), "ChefWorldAnimator doesn't containes 42 animation");
  }
  // The error comes before the track is touched, so the starting idle goes on playing.
  EXPECT_EQ(Track(), std::vector<std::string>{"IdleNormal*"}) << "nothing changed";
  animator->ShowChef(false);
  EXPECT_FALSE(animator->GetGameObject()->ActiveSelf());
  animator->ShowChef(true);
  EXPECT_TRUE(animator->GetGameObject()->ActiveSelf());
}

// These are resource paths as well as parameters. SetUp compares against the first one to choose
// the component, so a renamed template has to change in both places.
INSTANTIATE_TEST_SUITE_P(UIAndWorld, ChefTemplates, ::testing::Values("Chef/ChefUI", "Chef/ChefWorld"));

// Parse takes a name used only to label its errors. It stops at the first problem: with one key
// given, the next one it looks for is reported as missing.
TEST(ChefAnimationNames, AnIncompleteSetOrAClipTheSkeletonLacksIsRefused) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  std::string error;
  EXPECT_FALSE(
      game::ChefAnimationsRefs::Parse(R"({"GoalAchievedAnimation": "GoalAchieved"})", "a.json", &error));
  EXPECT_EQ(error, "a.json: GoalFailedAnimation is missing");
  auto shipped = engine::Resources::Load<engine::TextAsset>("Chef/ChefAnimationsRefs");
  ASSERT_TRUE(shipped);
  std::string text = shipped->Text();
  // Nine characters are "IdleSad" with its two quotes (7 + 2); matching the quotes replaces the
  // whole value and not part of a longer name.
  text.replace(text.find("\"IdleSad\""), 9, "\"Sulking\"");
  EXPECT_FALSE(game::ChefAnimationsRefs::Parse(text, "b.json", &error));
  EXPECT_EQ(error, "b.json: IdleSadAnimation: Skeletons/Chef has no animation Sulking");
  // The untouched text passes, so the refusal above is due to the changed clip alone.
  EXPECT_TRUE(game::ChefAnimationsRefs::Parse(shipped->Text(), "c.json", &error));
  // There is no fixture to clean up after this test, so it clears the cache itself.
  engine::Resources::ClearCache();
}

}  // namespace
