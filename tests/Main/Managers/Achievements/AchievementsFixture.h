#pragma once
// The economy fixture plus the achievements and daily-task services on the
// same context, with the session, clock and window-event services they read
// and a state machine to switch between a level and the lobby.
#include <memory>
#include <string>

#include "Main/Core/GameState.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/States/GamePlayState.h"

namespace achievementstest {

// A state that is neither a level nor anything else: the lobby's stand-in.
class OtherState : public game::GameState {
 public:
  void Initialize() override {}
  void Dispose() override {}
};
// A level state without its loading screen.
class LevelState : public game::GamePlayState {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

class AchievementsFixture : public economytest::EconomyFixture {
 protected:
  // A start: the services made, installed, injected and initialised in the
  // initialisation state's order (the trackers handed over before).
  void StartAchievements(const game::GameConfig* config = nullptr,
                         game::AchievementsManager::TaskList tasks = {}) {
    StartGame(config);
    dates = std::make_shared<game::DateTimeManager>();
    sessions = std::make_shared<game::SessionManager>();
    events = std::make_shared<game::EventsManager>();
    achievements = std::make_shared<game::AchievementsManager>();
    daily = std::make_shared<game::DailyAchievementsManager>();
    _context->Install(dates, sessions, events, achievements, daily);
    _context->Install(std::shared_ptr<game::GameConfig>(const_cast<game::GameConfig*>(_config), [](game::GameConfig*) {}));
    auto* injector = _context->Get<game::Injector>();
    for (auto* object : std::initializer_list<game::IInjectable*>{dates.get(), sessions.get(), events.get(),
                                                                   achievements.get(), daily.get()})
      injector->InjectObject(*object);
    dates->Initialize();
    sessions->Initialize();
    events->Initialize(_config);
    if (!tasks.empty()) achievements->SetTasks(std::move(tasks));
    achievements->Initialize(_config);
    daily->Initialize(_config);
  }
  void TearDown() override {
    if (achievements) achievements->Dispose();
    if (states) states->SetCurrent(nullptr);
    achievements.reset();
    daily.reset();
    events.reset();
    sessions.reset();
    dates.reset();
    EconomyFixture::TearDown();
  }
  void ToLevel() { states->SwitchToState(std::make_shared<LevelState>()); }
  void ToLobby() { states->SwitchToState(std::make_shared<OtherState>()); }
  // The player on the first row of main level `number`.
  void AtLevel(int number) { user->SetLevelIndex((number - 1) * 3); }
  std::string Slot(game::DataType type) {
    return _data->CurrentUser().Datas[static_cast<size_t>(type)].value_or(std::string());
  }
  const game::AchievementsInfo& Row(game::AchievementsTaskType type) {
    for (const auto& row : achievements->Achievements())
      if (row.AchievementsTaskType == type) return row;
    throw std::logic_error("no row");
  }

  std::shared_ptr<game::DateTimeManager> dates;
  std::shared_ptr<game::SessionManager> sessions;
  std::shared_ptr<game::EventsManager> events;
  std::shared_ptr<game::AchievementsManager> achievements;
  std::shared_ptr<game::DailyAchievementsManager> daily;
};

}  // namespace achievementstest
