// The developer tools in the running game: the load hook's objects on
// "Main" and what the command receiver does with the console's commands.
#include <gtest/gtest.h>

#include <string>

#include "DevTools/Console/ConsoleActivator.h"
#include "DevTools/Console/DebugCommandReceiver.h"
#include "DevTools/DevToolsModule.h"
#include "DevTools/FPS/FPSDisplay.h"
#include "DevTools/Recorder/ExtendedInput.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Start/StartFixture.h"
#include "engine/Device/Device.h"
#include "engine/Scene/MessageReceiver.h"

namespace {

using game::DevTools::ConsoleActivator;
using game::DevTools::DevToolsModule;

// Starts the real game through StartFixture with the developer tools hooked in, and checks them
// against live services. StartGame has to come first in a test: it sets the development flag,
// loads the module and launches, in that order. Commands then go straight to the controller
// object, and the effect is read from the game's managers, its log or its texts. The later tests
// add a renderer and take screenshots.
class DevToolsGameTest : public starttest::StartFixture {
 protected:
  // The tools are unloaded while the game still stands, then the game goes, and last the device
  // settings that StartGame changed.
  void TearDown() override {
    DevToolsModule::Unload();
    StartFixture::TearDown();
    engine::Device::Reset();
  }
  // The game up to its lobby's services.
  void StartGame() {
    // Load looks at this flag: with it off, the module stays unloaded. Setting it afterwards would
    // come too late.
    engine::Device::SetDevelopmentBuild(development);
    // Before the launch, so that the hook is in place when the "Main" scene loads.
    DevToolsModule::Load();
    Launch();
    ASSERT_TRUE(FramesUntil([this] { return start->GetContext() != nullptr; }));
    Frames(5);
  }
  // Takes the way into the receiver without the console, so nothing here depends on an open page.
  void Send(const std::string& command, const std::vector<std::string>& args = {}) {
    engine::MessageReceiver::Send(engine::GameObject::Find("/Controller"), command, args);
  }
  // The colon after the name keeps a command whose name merely begins the same from being counted.
  int Warnings(const std::string& command) { return Count("Console command " + command + ":"); }

  // Read by StartGame, so a test changes it before that call.
  bool development = true;
};

TEST_F(DevToolsGameTest, MainGetsTheConsoleTheMeterTheReceiverAndTheRecorder) {
  StartGame();
  engine::GameObject* console = engine::GameObject::Find("/Console");
  ASSERT_NE(console, nullptr);
  EXPECT_NE(console->GetComponent<ConsoleActivator>(), nullptr);
  EXPECT_NE(console->GetComponent<game::DevTools::FPSDisplay>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("/Controller")->GetComponent<game::DevTools::DebugCommandReceiver>(), nullptr);
  ASSERT_NE(game::DevTools::ExtendedInput::Instance(), nullptr);
  // The recorder saw the first profile slot reads.
  const std::string recording = game::DevTools::ExtendedInput::Instance()->ConvertToJson();
  // The slot name as a whole line shows that the recorder was already there when the profile was
  // first read. If it were added later, these reads would be missing from the recording.
  EXPECT_NE(recording.find("\nTimeData\n"), std::string::npos) << recording.substr(0, 400);
}

TEST_F(DevToolsGameTest, WithTheDevelopmentFlagOffNothingIsAdded) {
  development = false;
  StartGame();
  EXPECT_FALSE(DevToolsModule::IsLoaded());
  EXPECT_EQ(engine::GameObject::Find("/Console"), nullptr);
  // The game's own controller exists in both cases; only the receiver on it depends on the flag.
  EXPECT_EQ(engine::GameObject::Find("/Controller")->GetComponent<game::DevTools::DebugCommandReceiver>(), nullptr);
  EXPECT_EQ(game::DevTools::ExtendedInput::Instance(), nullptr);
}

TEST_F(DevToolsGameTest, CommandsReachTheServices) {
  StartGame();
  auto* storage = Get<game::StorageManager>();
  // The starting amount is read first, so the test does not depend on what a new profile holds.
  const int gems = storage->Gems();
  Send("AddGems");
  EXPECT_EQ(storage->Gems(), gems + 1000);
  // Without these 50 coins a balance of zero after the reset could just as well have been zero
  // before.
  storage->ImmediateAddEntities({std::make_shared<game::Entity>(game::EntityType::CoinsUSA, 50)});
  Send("ResetCoinsUSA");
  EXPECT_EQ(storage->GetCoins(game::EntityType::CoinsUSA), 0);

  const engine::DateTime before = Get<game::DateTimeManager>()->Now();
  Send("OnAddDay");
  // At least 24 hours rather than exactly, because some time may pass between the two readings.
  EXPECT_GE((Get<game::DateTimeManager>()->Now() - before).TotalHours(), 24.0);
  EXPECT_GE(game::DateTimeVariables::TimeOffset.TotalHours(), 24.0);

  // The first three are registered and answer with exactly one warning each. The last has no
  // handler, so it never reaches the receiver and leaves no warning. Clearing before each one
  // keeps the counts apart.
  for (const char* command : {"AddEnergy", "OnStartLiveOp", "OnOpenRestaurant", "NoSuchCommand"}) {
    Clear();
    Send(command);
    const int expected = std::string(command) == "NoSuchCommand" ? 0 : 1;  // not registered: not delivered
    EXPECT_EQ(Warnings(command), expected) << command;
  }

  Clear();
  // Kept for the end, since it takes the game out of the state the other commands were checked in.
  // The change comes some frames later, so it is awaited.
  Send("SwitchToReload");
  EXPECT_TRUE(FramesUntil([this] {
    const std::vector<std::string> states = StateChanges();
    return std::find(states.begin(), states.end(), "GameReloadState") != states.end();
  }));
}

}  // namespace

#include "DevTools/Localization/LocalizationHelperView.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace {

TEST_F(DevToolsGameTest, LanguageButtonsSwitchTheShownTextsInPlace) {
  StartGame();
  auto* localization = Get<game::LocalizationManager>();
  // The languages are not all there right after the start, and the search below needs the full
  // list.
  ASSERT_TRUE(FramesUntil([localization] { return localization->CountLanguages() > 1; }));
  int german = -1;
  for (int i = 0; i < localization->CountLanguages(); ++i)
    if (localization->GetInfo(i).Language == "German") german = i;
  // The index is used on _buttons further down, so -1 must not get past this point.
  ASSERT_GE(german, 0);
  // Fixes the starting language, whatever the machine or the profile would have chosen.
  localization->SetLocalization(0, false);
  const std::string english = localization->Get("play");
  auto* label = engine::GameObject::CreateWithRect("Label")->AddComponent<engine::Text>();
  label->SetText(english);
  // The panel's own label stays as it is.
  engine::GameObject* panel = engine::GameObject::CreateWithRect("Languages");
  // Carries the same text as the outer label and differs only by lying under the panel, so the
  // check at the end shows that the view leaves its own subtree alone.
  auto* own = engine::GameObject::CreateWithRect("Label", panel->GetTransform())->AddComponent<engine::Text>();
  own->SetText(english);
  // The view is added to an inactive panel and its buttons are filled in before the panel is
  // switched on. It connects the buttons when it is enabled, and would find an empty list
  // otherwise.
  panel->SetActive(false);
  auto* view = panel->AddComponent<game::DevTools::LocalizationHelperView>();
  // One button for each language in the same order, so the index of a button is the index of its
  // language.
  for (int i = 0; i < localization->CountLanguages(); ++i)
    view->_buttons.push_back(engine::GameObject::CreateWithRect("Button", panel->GetTransform())->AddComponent<engine::Button>());
  panel->SetActive(true);
  view->_buttons[german]->Press();
  EXPECT_EQ(localization->CurrentLanguage(), german);
  EXPECT_EQ(label->GetText(), localization->Get("play"));
  EXPECT_NE(label->GetText(), english);
  EXPECT_EQ(own->GetText(), english);
  panel->SetActive(false);  // the listeners go
  // With the panel off, a press on the first language must change nothing: German stays.
  view->_buttons[0]->Press();
  EXPECT_EQ(localization->CurrentLanguage(), german);
}

}  // namespace

#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"

namespace {

TEST_F(DevToolsGameTest, TheMainPageOverTheGame) {
  // The pixel read below is worked out for this size.
  engine::Screen::SetResolution(1280, 720, false);
  engine::RenderSystem renderer(nullptr);
  renderer.Attach(loop);
  StartGame();
  Frames(60);
  auto* console = engine::GameObject::Find("/Console")->GetComponent<ConsoleActivator>();
  console->SetActive(true);
  Frames(40);  // the meter's label has a value by now
  const std::string path = std::string(PD_TEST_DATA_DIR) + "/../devtools-console-main.png";
  EXPECT_TRUE(renderer.SaveScreenshot(path)) << path;
  // The first button ("Game") at the top of the centred 560 x 600 column.
  const engine::Rgba8 button = renderer.Frame().Get(400, 360 - 300 + 20);  // left of its label
  // A loose check for a blue button: blue from 199 up and red under 120 leave room for small
  // differences in drawing.
  EXPECT_NEAR(button.b, 229, 30);
  EXPECT_LT(button.r, 120);
  EXPECT_EQ(console->ButtonLabels().front(), "Game");
  const engine::GameObject* meter = engine::GameObject::Find("Console/Canvas/FPS/Label");
  ASSERT_NE(meter, nullptr);
  EXPECT_NE(meter->GetComponent<engine::Text>()->GetText().find(" FPS ("), std::string::npos);
  console->SetActive(false);
  Frames(2);
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  engine::Screen::Reset();
}

}  // namespace

namespace {

TEST_F(DevToolsGameTest, TheConsolesGermanButtonSwitchesTheOfflinePopupInPlace) {
  engine::Screen::SetResolution(1280, 720, false);
  engine::RenderSystem renderer(nullptr);
  renderer.Attach(loop);
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("CanvasUI/WindowLayer/OfflineMode(Clone)") != nullptr; }));
  Frames(60);
  auto* localization = Get<game::LocalizationManager>();
  auto* console = engine::GameObject::Find("/Console")->GetComponent<ConsoleActivator>();
  // Compares the whole text of each label, so a longer sentence that contains the word does not
  // count. It finds the popup on each call and expects it to be there.
  auto shows = [](const std::string& word) {
    engine::GameObject* popup = engine::GameObject::Find("CanvasUI/WindowLayer/OfflineMode(Clone)");
    for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>())
      if (text->GetText() == word) return true;
    return false;
  };
  // Looks the button up by name each time, because the console builds its language buttons anew
  // when it is shown. The result is nullptr if there is none.
  auto languageButton = [](const std::string& name) -> engine::Button* {
    engine::GameObject* go = engine::GameObject::Find("Console/Canvas/Languages/" + name);
    return go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
  };
  const std::string folder = std::string(PD_TEST_DATA_DIR) + "/../";
  // Hidden console: no language buttons anywhere, the popup readable in English.
  EXPECT_EQ(languageButton("German"), nullptr);
  EXPECT_TRUE(shows("Continue"));
  EXPECT_TRUE(renderer.SaveScreenshot(folder + "devtools-language-before.png"));
  console->SetActive(true);
  Frames(2);
  ASSERT_NE(languageButton("English"), nullptr);
  ASSERT_NE(languageButton("German"), nullptr);
  EXPECT_TRUE(renderer.SaveScreenshot(folder + "devtools-language-console.png"));
  // Taken before the switch, to show afterwards that the console's own labels were not translated.
  const std::vector<std::string> labels = console->ButtonLabels();
  languageButton("German")->Press();
  Frames(2);
  EXPECT_TRUE(shows("Weiter"));
  // Both checks are needed: the German word is there and the English one is gone from the same
  // popup.
  EXPECT_FALSE(shows("Continue"));
  EXPECT_EQ(localization->GetInfo(localization->CurrentLanguage()).Language, "German");
  // The console's own labels stay as built.
  EXPECT_EQ(console->ButtonLabels(), labels);
  EXPECT_EQ(engine::GameObject::Find("Console/Canvas/Languages/English/Label")->GetComponent<engine::Text>()->GetText(),
            "English");
  // Closed: the popup in German, nothing of the console left on screen.
  console->Close();
  Frames(2);
  EXPECT_EQ(languageButton("German"), nullptr);
  EXPECT_TRUE(renderer.SaveScreenshot(folder + "devtools-language-after.png"));
  // Shown again: the rebuilt buttons still switch.
  console->SetActive(true);
  Frames(2);
  // Found again by name, since the buttons from the first showing are gone. Going back to English
  // proves that the new ones are connected.
  languageButton("English")->Press();
  Frames(2);
  EXPECT_TRUE(shows("Continue"));
  console->SetActive(false);
  Frames(2);
  engine::Screen::Reset();
}

}  // namespace
