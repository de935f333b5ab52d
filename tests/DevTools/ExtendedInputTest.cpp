// The input recorder: the recording text, replay timing and the hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevTools/Recorder/EventDebugPanelInputData.h"
#include "DevTools/Recorder/EventPauseInputData.h"
#include "DevTools/Recorder/EventSeedInputData.h"
#include "DevTools/Recorder/ExtendedInput.h"
#include "DevTools/Recorder/TouchInputData.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Console.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

using game::DevTools::ExtendedInput;
using game::DevTools::InputType;

// Covers both sides of ExtendedInput: what it writes down while the game is played, and how it
// gives that back after ReplayFromJson. Recordings are built as text by Recording or made through
// a scripted finger, and the loop is stepped to exact frame numbers, because events are stored and
// replayed by frame. The static calls such as LoadData and TrackSeedEvent reach the recorder that
// SetUp places in the scene. All log lines above the plain level go to problems, so a test can
// count warnings and errors.
class ExtendedInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    engine::Input::Reset();
    engine::Input::Attach(loop);
    scene.SetActive();
    input = scene.CreateGameObject("EventSystem")->AddComponent<ExtendedInput>();
    _log = engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType type) {
      if (type != engine::LogType::Log) problems.push_back(text);
    });
  }
  void TearDown() override {
    engine::Console::RemoveLogCallback(_log);
    engine::Input::Detach();
    engine::Input::Reset();
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }
  // Does nothing if the frame has already been reached, so the targets in a test must rise.
  void FramesTo(int64_t frame) {
    while (engine::Time::FrameCount() < frame) loop.StepFrame(1.0 / 60.0);
  }
  int64_t Now() const { return engine::Time::FrameCount(); }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Main"};
  ExtendedInput* input = nullptr;
  std::vector<std::string> problems;

 private:
  int _log = 0;
};

// Builds a log file's text around the events: a line before the marker, the marker, a blank line,
// then the number of events and the events themselves. The slots text starts with its own count,
// so the default means no slots. The count has to agree with the events given.
std::string Recording(const std::string& events, int count, const std::string& slots = "0\n") {
  return "header line\n" + std::string(ExtendedInput::kTouchesMarker) + "\n\n" + std::to_string(count) + "\n" +
         events + slots;
}

TEST_F(ExtendedInputTest, EachKindRoundTripsThroughTheText) {
  // Each event is its kind, its frame and then the lines of that kind: a touch has a position and
  // a phase, a pause one word, a loading marker nothing more. The slots follow as pairs of name
  // and text.
  const std::string text = Recording(
      "Touch\n12\n{100.5:200:3}\n1\n"
      "ButtonDown\n13\n{5:6:0}\n0\n"
      "EventPause\n14\nTrue\n"
      "EventDebugPanel\n15\nAddGems\n"
      "EventSeed\n0\n417\n"
      "EventLoaded\n16\n",
      6, "2\nSettings\n{\"Music\":true}\nLevel\n7\n");
  ASSERT_TRUE(input->ReplayFromJson(text));
  const auto& queued = input->Queued();
  ASSERT_EQ(queued.size(), 6u);
  // The casts rely on the queue keeping the order of the text.
  auto* touch = static_cast<game::DevTools::TouchInputData*>(queued[0].get());
  EXPECT_EQ(touch->Type, InputType::Touch);
  EXPECT_EQ(touch->Value.x, 100.5f);
  EXPECT_EQ(touch->Value.z, 3.0f);
  EXPECT_EQ(touch->Phase, 1);
  EXPECT_TRUE(static_cast<game::DevTools::EventPauseInputData*>(queued[2].get())->IsPaused);
  EXPECT_EQ(static_cast<game::DevTools::EventDebugPanelInputData*>(queued[3].get())->Message, "AddGems");
  EXPECT_EQ(static_cast<game::DevTools::EventSeedInputData*>(queued[4].get())->Seed, 417);
  // The text comes back the same, except that the header and the marker are not part of it.
  EXPECT_EQ(input->ConvertToJson(),
            "6\nTouch\n12\n{100.5:200:3}\n1\nButtonDown\n13\n{5:6:0}\n0\nEventPause\n14\nTrue\n"
            "EventDebugPanel\n15\nAddGems\nEventSeed\n0\n417\nEventLoaded\n16\n"
            "2\nSettings\n{\"Music\":true}\nLevel\n7\n");
  // During a replay the recorded value wins over the one passed in.
  EXPECT_EQ(ExtendedInput::LoadData("Settings", "{}"), "{\"Music\":true}");
  EXPECT_EQ(ExtendedInput::LoadIntData("Level", 1), 7);
}

TEST_F(ExtendedInputTest, RecordsPhaseChangesSlotsSeedsAndTheFirstTextOfASlot) {
  engine::ScriptedInputSource& fingers = engine::Input::UseScripted();
  // While recording, the caller gets back the text it passed. Only the first text for a slot is
  // kept, as that is what the game started from.
  EXPECT_EQ(ExtendedInput::LoadData("Shop", "[1]"), "[1]");
  EXPECT_EQ(ExtendedInput::LoadData("Shop", "[2]"), "[2]");  // the first text stays recorded
  EXPECT_EQ(ExtendedInput::TrackSeedEvent(99), 99);
  fingers.Press(0, {10, 20});
  loop.StepFrame(1.0 / 60.0);
  ASSERT_EQ(input->TouchCount(), 1);
  (void)input->GetTouch(0);
  (void)input->GetTouch(0);  // no change: nothing more
  (void)input->GetMouseButtonDown(1);
  (void)input->GetMouseButton(2);
  const std::string text = input->ConvertToJson();
  // Two events in all: the seed and one touch. The second look at an unchanged touch and the
  // queries for buttons that are not down add nothing.
  EXPECT_EQ(text.substr(0, 2), "2\n");
  EXPECT_NE(text.find("EventSeed\n0\n99\n"), std::string::npos);
  EXPECT_NE(text.find("Touch\n"), std::string::npos);
  EXPECT_NE(text.find("{10:20:0}\n0\n"), std::string::npos);
  EXPECT_NE(text.find("1\nShop\n[1]\n"), std::string::npos);
}

TEST_F(ExtendedInputTest, ATapAfterALoadingMarkerReplaysThatLongAfterTheReplaysLoading) {
  // The tap lies 300 frames after the recorded loading (500 - 200) and ends at 301. This replay
  // finishes loading at frame 10, so the tap is due at 310 and its end at 311. The last marker at
  // 900 keeps the replay from running out of events first.
  ASSERT_TRUE(input->ReplayFromJson(Recording(
      "EventLoaded\n200\nTouch\n500\n{40:50:0}\n0\nTouch\n501\n{40:50:0}\n3\nEventLoaded\n900\n", 4)));
  FramesTo(10);
  ExtendedInput::TrackLoadedEvent();  // the replayed game's loading ends at frame 10
  const int64_t loaded = Now();
  // One frame early there must be no touch yet, which pins the shift to the exact frame.
  FramesTo(loaded + 299);
  EXPECT_EQ(input->TouchCount(), 0);
  FramesTo(loaded + 300);
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(input->GetTouch(0).position.x, 40.0f);
  FramesTo(loaded + 301);
  ASSERT_EQ(input->TouchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, engine::TouchPhase::Ended);  // an end is seen one frame
  FramesTo(loaded + 302);
  EXPECT_EQ(input->TouchCount(), 0);
}

TEST_F(ExtendedInputTest, SeedsComeOutInOrderThenTheLiveOneWithAWarning) {
  ASSERT_TRUE(input->ReplayFromJson(Recording("EventSeed\n0\n5\nEventSeed\n0\n6\nEventLoaded\n900\n", 3)));
  EXPECT_EQ(ExtendedInput::TrackSeedEvent(100), 5);
  EXPECT_EQ(ExtendedInput::TrackSeedEvent(100), 6);
  EXPECT_EQ(ExtendedInput::TrackSeedEvent(100), 100);
  EXPECT_EQ(ExtendedInput::LoadData("Never", "live"), "live");
  // One warning for the third seed, which the recording lacks, and one for the slot "Never"; both
  // fall back to the live value.
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(ExtendedInputTest, NothingIsRecordedWhileReplaying) {
  ASSERT_TRUE(input->ReplayFromJson(Recording("EventLoaded\n900\n", 1)));
  engine::Input::UseScripted().Press(0, {1, 1});
  loop.StepFrame(1.0 / 60.0);
  (void)input->GetTouch(0);
  ExtendedInput::TrackEvent(InputType::EventDebugPanel, {"AddGems"});
  // Still only the loading marker: neither the live touch nor the tracked command was added to the
  // queue.
  EXPECT_EQ(input->QueuedCount(), 1u);
}

TEST_F(ExtendedInputTest, ABrokenRecordingIsAnErrorAndNoReplay) {
  // A count that is no number, a phase that is no number, and a text that breaks off inside its
  // first event.
  const std::string broken[] = {std::string(ExtendedInput::kTouchesMarker) + "\nx\n",
                                Recording("Touch\n5\n{1:2:0}\ny\n", 1), "3\nTouch\n5\n"};
  for (const std::string& text : broken) {
    // Emptied for each text, so that the count below means one error per recording.
    problems.clear();
    EXPECT_FALSE(input->ReplayFromJson(text)) << text;
    EXPECT_FALSE(input->IsReplay());
    EXPECT_EQ(problems.size(), 1u);
  }
}

TEST_F(ExtendedInputTest, TheReplayEndsWithFinishReplay) {
  ASSERT_TRUE(input->ReplayFromJson(Recording("Touch\n1\n{1:1:0}\n0\n", 1)));
  // Past frame 1, where the only event lies, so the query that follows finds nothing left to
  // replay.
  FramesTo(2);
  (void)input->TouchCount();
  EXPECT_FALSE(input->IsReplay());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Finish replay"), std::string::npos);
}

}  // namespace

namespace {

// The position line of a touch: braces and quotes around each number go;
// the numbers are read as far as they are numbers, the rest stays 0.
TEST(TouchInputDataTest, ThePositionLineInItsForms) {
  struct Case {
    const char* line;
    engine::Vector3 value;
  };
  // In "{1.5:x:3}" reading stops at the x, so the 3 after it is not taken either. The second row
  // ends in a carriage return, as a file with Windows line ends would.
  const Case cases[] = {
      {"{640.5:360.25:0}", {640.5f, 360.25f, 0}},
      {"\"{1.5:2:3}\"\r", {1.5f, 2, 3}},
      {"{\"1.5\":\"-2\":\"3\"}", {1.5f, -2, 3}},
      {"{1.5:x:3}", {1.5f, 0, 0}},
      {"{7}", {7, 0, 0}},
      {"", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The phase line follows every position, even the empty one. A phase of 2 at the end shows
    // that exactly one line was used up for the position.
    game::DevTools::RecordingText reader(std::string(c.line) + "\n2\n");
    game::DevTools::TouchInputData data(InputType::Touch, 0, {}, 0);
    data.Parse(reader);
    EXPECT_EQ(data.Value, c.value) << c.line;
    EXPECT_EQ(data.Phase, 2) << c.line;
  }
}

}  // namespace
