/*
 * Lets a test run the data service, stop it and start it again over the same profile file. SetUp
 * redirects the engine's shared paths, clock, console and preferences, and TearDown puts them
 * back. Start builds a new context over whatever the folder holds, after Stop has disposed of the
 * previous one, so a second Start acts as a restart. WriteFile and WriteSlots prepare the file
 * beforehand, while Frame and Frames need a started context because they drive its timer.
 */
#pragma once
// Shared set-up of the profile tests: a temporary persistent folder, virtual
// time (2024-05-01 14:03:07 local, UTC+3), the game's logger with the console
// lines captured, and a context holding a Timer, the application events and
// a DataManager, stepped frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"

namespace profiletest {

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes running in parallel and the counter separates tests
    // within one, for example pd_profile_4711_0 and then pd_profile_4711_1.
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() /
              ("pd_profile_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a folder of the same name may remain from a run that was cut
    // short.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::Paths::SetPersistentFolder(_folder.string());
    engine::Preferences::Unload();
    engine::Console::SetPrintEnabled(false);
    // 11:03:07 UTC plus the three-hour offset gives 14:03:07 local time.
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    game::DateTimeVariables::ResetForTests();
    game::InputRecorderHook::Install(nullptr);
    _callbackId =
        engine::Console::AddLogCallback([this](const std::string& text, const std::string&, engine::LogType) {
          // Log lines may arrive from another thread while a test reads them. The callback
          // captures this, so TearDown has to remove it before the fixture goes.
          std::lock_guard lock(_mutex);
          _lines.push_back(text);
        });
  }

  void TearDown() override {
    // Must come first: disposing may still write the profile, which needs the folder and paths in
    // place.
    Stop();
    engine::Console::RemoveLogCallback(_callbackId);
    game::InputRecorderHook::Install(nullptr);
    game::DateTimeVariables::ResetForTests();
    game::Log::ResetForTests();
    engine::Clock::UseReal();
    engine::Console::SetPrintEnabled(true);
    engine::Preferences::Unload();
    engine::Paths::Reset();
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }

  // A new context (a restart): Timer, application events and a DataManager,
  // injected but not initialised.
  game::DataManager& Start(std::unique_ptr<game::IDatabaseProxy> database = nullptr) {
    // The old manager has to write its pending change before the new one reads the file.
    Stop();
    engine::Preferences::Unload();
    _context = std::make_shared<game::Context>();
    _timer = std::make_shared<game::Timer>();
    _events = std::make_shared<game::ApplicationEvents>();
    _data = std::make_shared<game::DataManager>(std::move(database));
    _context->Install(std::make_shared<game::Injector>(*_context), _timer, _events, _data);
    _context->ApplyInstall();
    return *_data;
  }
  // The returned reference is good only until the next Start or Stop, which drop the manager.
  game::DataManager& StartAndInitialize(std::unique_ptr<game::IDatabaseProxy> database = nullptr) {
    Start(std::move(database)).Initialize();
    return *_data;
  }

  // The end of a run: the context disposes its services (a pending change is
  // written) and goes.
  void Stop() {
    // Disposed while the members still hold the services. A second Stop finds no context and does
    // nothing, so TearDown may follow a test that already stopped.
    if (_context) _context->Dispose();
    _context.reset();
    _data.reset();
    _events.reset();
    _timer.reset();
  }

  // One frame: the clock moves, then the timer's frame and post-tick.
  void Frame(double seconds = 1.0 / 60.0) {
    // The clock moves before the timer runs, so the timer's callbacks see the new time. Frames(60)
    // with the default step advances about one second.
    engine::Clock::AdvanceVirtual(seconds);
    _timer->OnFrame();
    _timer->OnLateFrame();
  }
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  std::string FilePath() const { return game::DataManager::FilePath(); }
  std::optional<std::string> FileText() const { return engine::Files::ReadText(FilePath()); }
  // ASSERT_TRUE leaves only this helper when the write fails; the failure is recorded, but the
  // calling test goes on.
  void WriteFile(const std::string& text) const { ASSERT_TRUE(engine::Files::WriteAtomic(FilePath(), text)); }
  // Writes slots straight into the profile file (a profile from an earlier run).
  void WriteSlots(const std::vector<std::pair<game::DataType, std::string>>& slots) {
    // An existing file is edited, which keeps its user and the other slots; without one, a newly
    // created user is the base. A running DataManager is not told of the change, so write before
    // starting it.
    nlohmann::json doc;
    if (auto text = FileText()) {
      doc = nlohmann::json::parse(*text);
    } else {
      doc = nlohmann::json::parse(game::SlotJson::Serialize(game::DataManager::CreateUser(std::nullopt)));
    }
    // Each slot holds its record as JSON text inside a string, so the text is stored as it is and
    // not parsed. A type listed twice keeps the last text.
    for (const auto& [type, text] : slots) doc["Datas"][static_cast<size_t>(type)] = text;
    WriteFile(doc.dump());
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
      names.push_back(entry.path().filename());
    return names;
  }

  // Looks at one captured line at a time, so a part that spans two log calls is not found.
  bool Logged(const std::string& part) const {
    std::lock_guard lock(_mutex);
    for (const auto& line : _lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string AllLogs() const {
    std::lock_guard lock(_mutex);
    std::string all;
    for (const auto& line : _lines) all += line + "\n";
    return all;
  }

  std::filesystem::path _folder;
  std::shared_ptr<game::Context> _context;
  std::shared_ptr<game::Timer> _timer;
  std::shared_ptr<game::ApplicationEvents> _events;
  std::shared_ptr<game::DataManager> _data;
  // Mutable so that the const log queries can lock it.
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  int _callbackId = 0;
};

}  // namespace profiletest
