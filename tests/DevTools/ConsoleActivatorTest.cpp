// The developer console on a scene of its own: the opening gesture, the
// low-frame-rate opening, the pages and what their buttons send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevTools/Console/ConsoleActivator.h"
#include "DevTools/FPS/FPSDisplay.h"
#include "DevTools/Recorder/ExtendedInput.h"
#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/MessageReceiver.h"
#include "engine/Scene/Scene.h"
#include "engine/Core/TempFolder.h"  // tests/engine/Core

namespace {

using game::DevTools::ConsoleActivator;
using game::DevTools::ConsolePageType;

// Drives a ConsoleActivator and an ExtendedInput recorder in a scene built in code, with no game
// behind them. Input comes from a scripted source and time from a virtual loop, so seconds of play
// pass by stepping frames. Tests act through the console's own calls or the scripted fingers, then
// look at the results from outside: the button labels, the captured log lines and the recorder's
// text. Console, Input, Preferences, Paths and Log hold state for the whole process, so SetUp and
// TearDown must stay a matching pair.
class ConsoleActivatorTest : public ::testing::Test {
 protected:
  // Input is reset before it is attached, so nothing from an earlier test is still held down. The
  // log callback is added before the first frame, so lines holds what that frame logs but nothing
  // logged earlier.
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    engine::Paths::SetPersistentFolder(_folder.Path());
    engine::Preferences::Unload();
    engine::Input::Reset();
    engine::Input::Attach(loop);
    fingers = &engine::Input::UseScripted();
    scene.SetActive();
    recorder = scene.CreateGameObject("EventSystem")->AddComponent<game::DevTools::ExtendedInput>();
    console = scene.CreateGameObject("Console")->AddComponent<ConsoleActivator>();
    // The callback captures this, so TearDown has to remove it before the fixture is destroyed.
    _log = engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
      lines.push_back(text);
    });
    Frame();  // the console's first frame: the gesture's 2 s start now
    // Read after the first frame, so that Until counts from the same moment as the gesture's own
    // wait.
    start = engine::Time::GameTime();
  }
  // OpeningGesture also calls this in the middle of a test, so it must leave a state from which
  // SetUp can run again. The loop, the scene and lines are members and live on through such a
  // restart.
  void TearDown() override {
    engine::Console::RemoveLogCallback(_log);
    engine::Input::Detach();
    engine::Input::Reset();
    engine::Preferences::Unload();
    engine::Paths::Reset();
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(true);
  }
  void Frame() { loop.StepFrame(1.0 / 60.0); }
  // Moves on in whole frames, so it may end up to one frame late. A time that has already passed
  // steps nothing.
  void Until(double seconds) {
    while (engine::Time::GameTime() - start < seconds) Frame();
  }
  // Matches a part of a line, since the logger may put text of its own around the message.
  bool Logged(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  coretest::TempFolder _folder;
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Dev"};
  engine::ScriptedInputSource* fingers = nullptr;
  game::DevTools::ExtendedInput* recorder = nullptr;
  ConsoleActivator* console = nullptr;
  float start = 0;
  std::vector<std::string> lines;

 private:
  int _log = 0;
};

struct GestureCase {
  const char* name;
  double touchAt;     // seconds after the console's first frame
  double releasedAgo;  // seconds between releasing Escape and the touch; < 0: still held
  bool opens;
};

TEST_F(ConsoleActivatorTest, OpeningGesture) {
  // The rows bracket two limits. A touch at 2.5 s opens and one at 1.5 s does not, so the 2 s wait
  // lies between them. With the touch at 2.5 s, Escape released at 2.2 s still counts and released
  // at 2.0 s does not, so the grace time lies between 0.3 and 0.5 s.
  const GestureCase cases[] = {{"held at 2.5 s", 2.5, -1, true},
                               {"held at 1.5 s", 1.5, -1, false},
                               {"released 0.3 s before", 2.5, 0.3, true},
                               {"released 0.5 s before", 2.5, 0.5, false}};
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new console whose wait starts from zero. The framework has already run
    // SetUp and will run TearDown at the end, so calling them in this order keeps the pairs
    // balanced.
    TearDown();
    SetUp();
    fingers->KeyDown(engine::KeyCode::Escape);
    if (c.releasedAgo >= 0) {
      Until(c.touchAt - c.releasedAgo);
      fingers->KeyUp(engine::KeyCode::Escape);
    }
    Until(c.touchAt);
    fingers->Press(0, {100, 100});
    Frame();
    Frame();
    EXPECT_EQ(console->IsActive(), c.opens);
    fingers->Release(0);
    fingers->KeyUp(engine::KeyCode::Escape);
  }
}

TEST_F(ConsoleActivatorTest, PagesInOrderAndTheirMoves) {
  console->SetActive(true);
  EXPECT_FALSE(recorder->IsActivate);  // no touches recorded while it shows
  EXPECT_EQ(console->ButtonLabels(),
            (std::vector<std::string>{"Game", "Dropbox", "DDA", "Currency", "Reset Currency", "LiveOps Currency",
                                      "Restaurant Type Open", "LiveOps Scheduler", "Timer Manager", "Close"}));
  // An assertion rather than an expectation: if the press fails, the page has not changed and the
  // label checks after it mean nothing.
  ASSERT_TRUE(console->Press("Dropbox"));
  EXPECT_EQ(console->ButtonLabels(), (std::vector<std::string>{"Activate low fps detection", "Open Ads Debugger",
                                                                "Save", "SaveToDropbox", "Load", "Back"}));
  ASSERT_TRUE(console->Press("Back"));
  EXPECT_EQ(console->Page(), ConsolePageType::Main);
  EXPECT_TRUE(console->IsActive());
  ASSERT_TRUE(console->Press("Currency"));
  EXPECT_EQ(console->ButtonLabels().front(), "Add lives: 1");
  EXPECT_EQ(console->ButtonLabels().size(), 10u);
  ASSERT_TRUE(console->Press("Back"));
  ASSERT_TRUE(console->Press("Close"));
  EXPECT_FALSE(console->IsActive());
  EXPECT_TRUE(recorder->IsActivate);
  // The page open at closing is not remembered: closed on DDA, the console comes back on its main
  // page, whose first button is "Game".
  console->ShowPage(ConsolePageType::DDA);
  console->Close();
  console->SetActive(true);
  EXPECT_EQ(console->ButtonLabels().front(), "Game");
}

TEST_F(ConsoleActivatorTest, LevelLabelsFromThePreference) {
  // Set before the page is shown, because the labels take their numbers from it. A stored 7 gives
  // 2, 3 and 4 on the three level buttons.
  engine::Preferences::SetInt("Level", 7);
  console->ShowPage(ConsolePageType::Game);
  EXPECT_EQ(console->ButtonLabels(),
            (std::vector<std::string>{"Reload", "Full Upgrades", "Clear data", "Previous 2 level", "Complete 3 level",
                                      "Next 4 level", "Back"}));
}

TEST_F(ConsoleActivatorTest, ClearDataSendsBothCommandsLogsAndRecordsThem) {
  // Commands go to the object named "Controller". A bare one with two handlers stands in for the
  // game and notes the order of arrival.
  engine::GameObject* controller = scene.CreateGameObject("Controller");
  std::vector<std::string> delivered;
  for (const char* name : {"ClearData", "SwitchToReload"})
    engine::MessageReceiver::Register(*controller, name, [&delivered, name](const auto&) { delivered.push_back(name); });
  console->ShowPage(ConsolePageType::Game);
  ASSERT_TRUE(console->Press("Clear data"));
  EXPECT_EQ(delivered, (std::vector<std::string>{"ClearData", "SwitchToReload"}));
  EXPECT_TRUE(Logged("ClearData"));
  EXPECT_TRUE(Logged("SwitchToReload"));
  EXPECT_FALSE(console->IsActive());
  const std::string recording = recorder->ConvertToJson();
  EXPECT_NE(recording.find("EventDebugPanel\n"), std::string::npos);
  // The recording keeps the order of delivery. The line breaks on both sides make each name match
  // as a whole line.
  EXPECT_LT(recording.find("\nClearData\n"), recording.find("\nSwitchToReload\n"));
}

TEST_F(ConsoleActivatorTest, WithoutAControllerACommandIsLoggedAndRecordedOnly) {
  // This scene has no "Controller". The command must still reach the log, with its argument after
  // a space, and the recording.
  console->SendMessage("OnOpenRestaurant", {"3"});
  EXPECT_TRUE(Logged("OnOpenRestaurant 3"));
  EXPECT_NE(recorder->ConvertToJson().find("\nOnOpenRestaurant\n"), std::string::npos);
}

TEST_F(ConsoleActivatorTest, FiveSecondsOfLowFrameRateOpenItAndOneGoodReportRestartsTheWait) {
  console->ShowPage(ConsolePageType::Dropbox);
  ASSERT_TRUE(console->Press("Activate low fps detection"));
  EXPECT_TRUE(engine::Preferences::HasKey(ConsoleActivator::kDetectFps));
  console->Close();
  // Sends the given rate through the meter's event, whatever the loop's real rate is. 30 frames of
  // 1/60 s make half a second between reports, so report(60, 0.5) is a single good report or
  // little more.
  auto report = [this](float fps, double seconds) {
    const double until = engine::Time::RealtimeSinceStartup() + seconds;
    while (engine::Time::RealtimeSinceStartup() < until) {
      for (int i = 0; i < 30; ++i) Frame();
      game::DevTools::FPSDisplay::FPS_RECEIVED().Invoke(fps);
    }
  };
  // 3 s of low rate, then a good report that starts the wait again. The next 4.5 s stay under the
  // five although 7.5 s were low in all. Another 1.5 s make 6 s without a break, and the console
  // opens.
  report(30, 3);
  report(60, 0.5);
  report(30, 4.5);
  EXPECT_FALSE(console->IsActive());
  report(30, 1.5);
  EXPECT_TRUE(console->IsActive());
}

}  // namespace
