// The skeletal-animation stand-in: sets read from JSON, queued animations
// with their start, complete, end and named events, loops, delays, time
// scale, clearing, and the components swapping their set at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Render/Sprite.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonGraphic.h"

namespace {

// Only "Action" carries an event, halfway through its second. In steps of 0.1 s the two walks last
// five and four steps.
constexpr const char* kKylie = R"({"name": "Kylie", "animations": [
  {"name": "Action", "duration": 1.0, "events": [{"name": "blink", "time": 0.5, "int": 3}]},
  {"name": "Walk_Happy", "duration": 0.5},
  {"name": "Walk_Angry", "duration": 0.4}]})";
constexpr const char* kMilo = R"({"name": "Milo", "animations": [{"name": "Wave", "duration": 2.0}]})";

// A failed parse is reported with the parser's message but does not stop the test, because ASSERT
// cannot be used in a function that returns a value. The caller then gets the null pointer.
std::shared_ptr<engine::SkeletonData> Set(const char* json) {
  std::string error;
  auto data = engine::SkeletonData::Parse(json, &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Records "start:Action", "complete:Action", ... in order.
struct Log {
  std::vector<std::string> lines;
  // The listeners hold this Log's address, so the Log must stay where it is for as long as the
  // state raises events.
  void Watch(engine::AnimationState& state) {
    state.START.AddListener([this](engine::TrackEntry& e) { lines.push_back("start:" + e.AnimationName()); });
    state.COMPLETE.AddListener(
        [this](engine::TrackEntry& e) { lines.push_back("complete:" + e.AnimationName()); });
    state.END.AddListener([this](engine::TrackEntry& e) { lines.push_back("end:" + e.AnimationName()); });
    state.EVENT.AddListener([this](engine::TrackEntry&, const engine::SkeletonEvent& ev) {
      lines.push_back("event:" + ev.name + ":" + std::to_string(ev.intValue));
    });
  }
};

using Lines = std::vector<std::string>;

TEST(SkeletonSets, ParseNamesAndRefusesBadSets) {
  auto data = Set(kKylie);
  EXPECT_EQ(data->Name(), "Kylie");
  EXPECT_EQ(data->AnimationNames(), (Lines{"Action", "Walk_Happy", "Walk_Angry"}));
  EXPECT_FLOAT_EQ(data->FindAnimation("Walk_Happy")->duration, 0.5f);
  std::string error;
  // In order: a root that is not an object, animations that are not a list, a missing name, a
  // negative duration, a repeated name, and text that is not JSON.
  for (const char* bad : {"[]", "{\"animations\": 3}", "{\"animations\": [{\"duration\": 1}]}",
                          "{\"animations\": [{\"name\": \"A\", \"duration\": -1}]}",
                          "{\"animations\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}", "not json"}) {
    EXPECT_EQ(engine::SkeletonData::Parse(bad, &error), nullptr) << bad;
    EXPECT_FALSE(error.empty());
  }
}

class SkeletonStates : public ::testing::Test {
 protected:
  void SetUp() override {
    // Printing is a global switch, so TearDown turns it on again for the tests that follow.
    engine::Console::SetPrintEnabled(false);
    state = std::make_unique<engine::AnimationState>(Set(kKylie));
    log.Watch(*state);
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }
  void Step(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) state->Update(dt);
  }
  std::unique_ptr<engine::AnimationState> state;
  Log log;
};

TEST_F(SkeletonStates, SetThenAddWithNoDelayPlaysBothInOrderWithACompleteEach) {
  state->SetAnimation(0, "Walk_Happy", false);
  state->AddAnimation(0, "Walk_Angry", false, 0.0f);
  // One second covers both walks, 0.5 s and 0.4 s. With a delay of zero the second waits for the
  // first to finish, and the first one's end is raised before the second one's start. The last
  // entry gets no end because nothing replaces it.
  Step(10);
  EXPECT_EQ(log.lines, (Lines{"start:Walk_Happy", "complete:Walk_Happy", "end:Walk_Happy", "start:Walk_Angry",
                              "complete:Walk_Angry"}));
  // The last one holds its last frame.
  ASSERT_NE(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Walk_Angry");
  EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->AnimationTime(), 0.4f);
}

TEST_F(SkeletonStates, ALoopingAnimationCompletesAtEachLoopAndRaisesItsEvents) {
  state->SetAnimation(0, "Action", true);
  // Events fall at 0.5, 1.5 and 2.5 s and completes at 1.0 and 2.0 s. Stopping at 2.6 s leaves one
  // step beyond the last event, so rounding in the summed steps cannot drop it.
  Step(26);  // 2.6 s
  EXPECT_EQ(log.lines, (Lines{"start:Action", "event:blink:3", "complete:Action", "event:blink:3",
                              "complete:Action", "event:blink:3"}));
  // A big step crosses several loops at once.
  log.lines.clear();
  // Going from 2.6 s to 5.6 s passes the loop ends at 3, 4 and 5 s, and each must be reported even
  // though there is a single update.
  state->Update(3.0f);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "complete:Action"), 3);
}

TEST_F(SkeletonStates, AddAfterALoopStartsAtTheEndOfItsCurrentLoop) {
  state->SetAnimation(0, "Action", true);
  Step(3);
  // Queued at 0.3 s, the walk waits for the loop end at 1.0 s. The eleventh step reaches 1.1 s,
  // and the 0.1 s beyond the loop end is carried into the new entry instead of being lost.
  state->AddAnimation(0, "Walk_Happy", false, 0.0f);
  Step(6);  // 0.9 s: still the first loop
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Action");
  Step(2);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Walk_Happy");
  EXPECT_NEAR(state->GetCurrent(0)->TrackTime(), 0.1f, 1e-4f);
}

TEST_F(SkeletonStates, SettingTheTrackTimeMovesThePlayingEntryWithoutEvents) {
  engine::TrackEntry* entry = state->SetAnimation(0, "Walk_Happy", false);
  Step(20);
  ASSERT_TRUE(entry->IsComplete());
  log.lines.clear();
  // A finished entry stays current when nothing is queued, so the pointer from SetAnimation still
  // works here. Rewinding it also undoes its completed state, and later updates play it on from
  // the new time.
  entry->SetTrackTime(0);
  EXPECT_EQ(state->GetCurrent(0), entry);
  EXPECT_FALSE(entry->IsComplete());
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.0f);
  EXPECT_TRUE(log.lines.empty());
  Step(2);
  EXPECT_NEAR(entry->TrackTime(), 0.2f, 1e-4f);
}

TEST_F(SkeletonStates, APositiveDelayCountsFromThePreviousStart) {
  state->SetAnimation(0, "Action", false);
  // The 0.3 s run from the start of "Action", not from this call or from its end. At 0.2 s it
  // still plays, and at 0.4 s the walk has taken over.
  state->AddAnimation(0, "Walk_Happy", false, 0.3f);
  Step(2);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Action");
  Step(2);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Walk_Happy");
  // Action was cut before its end: no complete for it.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "complete:Action"), 0);
}

TEST_F(SkeletonStates, TimeScaleFreezesOrSpeedsUpAndClearEndsTheTracks) {
  state->SetAnimation(0, "Action", false);
  state->SetTimeScale(0.0f);
  Step(20);
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), 0.0f);
  state->SetTimeScale(2.0f);
  // Five steps of 0.1 s at double speed make exactly the 1.0 s that "Action" lasts. The twenty
  // steps at scale zero added nothing.
  Step(5);
  EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
  // Tracks play side by side, so this leaves track 0 alone. Clearing ends both, and the last line
  // logged belongs to track 1.
  state->SetAnimation(1, "Walk_Happy", true);
  state->ClearTracks();
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->GetCurrent(1), nullptr);
  EXPECT_EQ(log.lines.back(), "end:Walk_Happy");
  EXPECT_EQ(state->SetAnimation(0, "NoSuchAnimation", true), nullptr);
}

// SetAnimation is called here from inside Update, while the finishing entry is still being
// handled. Update therefore cannot assume that the track's current entry is the same after it has
// raised an event.
TEST_F(SkeletonStates, AListenerMaySetTheNextAnimationFromComplete) {
  state->COMPLETE.AddListener([this](engine::TrackEntry& e) {
    if (e.AnimationName() == "Walk_Happy") state->SetAnimation(0, "Action", true);
  });
  state->SetAnimation(0, "Walk_Happy", false);
  Step(7);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Action");
}

TEST(SkeletonComponents, ASwappedSetPlaysItsOwnAnimations) {
  engine::Console::SetPrintEnabled(false);
  // With the virtual clock, time moves only through StepFrames, and it is those frames that
  // advance the component's animation.
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("Skeletons");
  auto* skeleton = engine::GameObject::Create("Client")->AddComponent<engine::SkeletonAnimation>();
  EXPECT_FALSE(skeleton->HasAnimationState());
  skeleton->SetSkeletonData(Set(kKylie));
  // The state exists only once a set has been given and Initialize has run, in that order.
  skeleton->Initialize(true);
  ASSERT_TRUE(skeleton->HasAnimationState());
  skeleton->GetAnimationState()->SetAnimation(0, "Walk_Happy", true);
  loop.StepFrames(3, 0.1);
  EXPECT_NEAR(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.3f, 1e-4f);
  // Nothing draws for the set: a placeholder named after the animation.
  auto picture = skeleton->CurrentSprite();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->IsPlaceholder());

  skeleton->SetSkeletonData(Set(kMilo));
  // Initializing again after the swap drops what was playing. Names are then looked up in the new
  // set, so the old set's "Walk_Happy" is refused with null.
  skeleton->Initialize(true);
  EXPECT_EQ(skeleton->GetAnimationState()->GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->GetAnimationState()->SetAnimation(0, "Walk_Happy", true), nullptr);
  ASSERT_NE(skeleton->GetAnimationState()->SetAnimation(0, "Wave", true), nullptr);
  skeleton->SetTimeScale(2.0f);
  // One frame of 0.1 s at scale 2 gives 0.2 s. The five frames at scale 0 below must leave that
  // unchanged.
  loop.StepFrames(1, 0.1);
  EXPECT_NEAR(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.2f, 1e-4f);
  skeleton->SetTimeScale(0.0f);
  loop.StepFrames(5, 0.1);
  EXPECT_NEAR(skeleton->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.2f, 1e-4f);

  auto* ui = engine::GameObject::CreateWithRect("Chef")->AddComponent<engine::SkeletonGraphic>();
  ui->SetSkeletonData(Set(kMilo));
  ui->SetAnimationName("Wave");
  ui->SetLoop(true);
  // The name and loop flag are set first because Initialize starts the animation from them; no
  // SetAnimation call is made here.
  ui->Initialize(true);
  EXPECT_EQ(ui->CurrentAnimation(), "Wave");
  EXPECT_NE(ui->MainTexture(), nullptr);
  engine::Console::SetPrintEnabled(true);
}

}  // namespace
