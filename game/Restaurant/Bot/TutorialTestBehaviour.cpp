/*
 * Drives the started game through lobby and level starts as one routine, then reports which
 * tutorial triggers fired. Awake starts ProcessSimpleAI, which waits for the start object, passes
 * the start-up screens, takes over the game's ticking and loops over the levels. Update notices
 * when the routine has stopped, for whatever reason, and EndRun then closes the run once. The flag
 * _completed, set at the routine's very end, tells a full walk from one that broke off.
 */
#include "Restaurant/Bot/TutorialTestBehaviour.h"

#include <sstream>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/States/GameAgreementState.h"
#include "Main/States/GameAuthorizationState.h"
#include "Main/States/GameEmptyState.h"
#include "Main/States/GameErrorState.h"
#include "Main/States/GameInitializeState.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/GameReloadState.h"
#include "Main/States/GameUpdateState.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Restaurant/Bot/BotGrants.h"
#include "Restaurant/Bot/BotWait.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Platform/Clipboard.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/ComponentSearch.h"

namespace game {

namespace {

using InputType = UnitTests::InputType;

// A null state gives false, since dynamic_cast of a null pointer is null.
template <class T>
bool Is(const GameState* state) {
  return dynamic_cast<const T*>(state) != nullptr;
}

// The states of a start before the game reaches the lobby or a level.
bool IsStartUp(const GameState* state) {
  // No state at all counts as start-up too, so the walk keeps waiting until the first one is set.
  return state == nullptr || Is<GameAgreementState>(state) || Is<GameUpdateState>(state) ||
         Is<GameErrorState>(state) || Is<GameAuthorizationState>(state) || Is<GameInitializeState>(state) ||
         Is<GameReloadState>(state);
}

}  // namespace

// One table for the whole process, created empty on the first call. It is returned by reference,
// so what is written through it shows up in Report.
TutorialTestBehaviour::TriggerTable& TutorialTestBehaviour::TutorialTriggerData() {
  static TriggerTable table;
  return table;
}

std::string TutorialTestBehaviour::Report() {
  std::string report;
  const TriggerTable& table = TutorialTriggerData();
  for (size_t k = 0; k < table.size(); ++k) {
    // Slots without a set, or with a single name, are left out. A slot 3 holding A and B gives the
    // lines "3 A" and "3 B", in the set's sorted order.
    if (!table[k] || table[k]->size() <= 1) continue;
    for (const std::string& entry : *table[k]) {
      if (!report.empty()) report += "\n";
      report += std::to_string(k) + " " + entry;
    }
  }
  return report;
}

void TutorialTestBehaviour::Awake() {
  engine::Time::SetTimeScale(kTimeScale);
  engine::Application::SetRunInBackground(true);
  _walk = StartRoutine(ProcessSimpleAI());
}

void TutorialTestBehaviour::Update() {
  // Covers both a walk that reached its end and one that failed, as either way the routine no
  // longer runs.
  if (!_finished && !IsRoutineRunning(_walk)) EndRun();
}

void TutorialTestBehaviour::EndNow() {
  if (_finished) return;
  // Stopped before EndRun so that the walk cannot switch states after the run has been declared
  // finished.
  StopRoutine(_walk);
  EndRun();
}

void TutorialTestBehaviour::EndRun() {
  if (_finished) return;
  // Set before the work below, so the log entry, the file and the quit happen at most once,
  // whether Update or EndNow comes first.
  _finished = true;
  if (!_completed) engine::Console::Error("The tutorial walk stopped before its report");
  // A walk that broke off still writes its file, but empty; a completed one with nothing to report
  // writes a single newline.
  if (!_reportFile.empty() && !engine::Files::WriteAtomic(_reportFile, _completed ? Report() + "\n" : std::string()))
    engine::Console::Error("The tutorial walk's report could not be written to " + _reportFile);
  if (_quitWhenDone) engine::Application::Quit();
}

engine::Routine TutorialTestBehaviour::NextFrame() {
  _clock.ForceUpdate();
  co_yield nullptr;
}

engine::Routine TutorialTestBehaviour::WaitForLoading(std::string what) {
  BotWait wait(_clock, "WaitForLoading", what);
  LoadingManager* loading = _clock.GetContext()->Get<LoadingManager>();
  // Both conditions are needed: the screen may still show at full progress, and progress may be
  // below 1 with no screen active.
  while (engine::ComponentSearch::FindFirstActive<LoadingView>() != nullptr || loading->TotalProgress() < 1.0f) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

engine::Routine TutorialTestBehaviour::WaitSeconds(double seconds, std::string what) {
  BotWait wait(_clock, "WaitSeconds", what);
  // The end is fixed once at the start, so uneven frame lengths do not add up to a longer wait.
  const double until = engine::Time::GameTimeAsDouble() + seconds;
  while (engine::Time::GameTimeAsDouble() < until) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

engine::Routine TutorialTestBehaviour::PassTheStartUp(Context& context) {
  // The game still moves itself here (the clock has no context yet, so the
  // waits make no forced ticks).
  GameStateManager* states = context.Get<GameStateManager>();
  BotWait wait(_clock, "StartUp", "the lobby or a level");
  while (IsStartUp(states->Current())) {
    // Read afresh on each pass, because the state may have been replaced while the routine was
    // suspended.
    const GameState* state = states->Current();
    if (Is<GameErrorState>(state)) {
      // No hosts: the offline notice; closing it tries the authorization again.
      co_yield _input.ClickOnPath(kOfflineClosePath, InputType::Touch);
    } else if (Is<GameAuthorizationState>(state) && _input.IsPathExists(kCoverPlayPath)) {
      _input.ImmediateClickOnPath(kCoverPlayPath, InputType::Touch);
    }
    wait.CountFrame();
    co_yield nullptr;
  }
}

engine::Routine TutorialTestBehaviour::ProcessSimpleAI() {
  const double start = engine::Time::UnscaledTimeAsDouble();
  // The start object, once "Main" is open, with its context and configuration.
  engine::WeakRef<GameStartBehaviour> startBehaviour;
  {
    // The enclosing block ends this wait before PassTheStartUp begins its own.
    BotWait wait(_clock, "WaitForContext", "GameStartBehaviour");
    while (true) {
      if (startBehaviour.Get() == nullptr) startBehaviour = engine::ComponentSearch::FindFirstActive<GameStartBehaviour>();
      const GameStartBehaviour* found = startBehaviour.Get();
      // Each test relies on the one before it. The configuration is required here because the
      // level count is read from it below.
      if (found != nullptr && found->GetContext() != nullptr && found->GetContext()->Contains<GameConfig>()) break;
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  Context* context = startBehaviour.Get()->GetContext();
  co_yield PassTheStartUp(*context);

  // From here the Timer moves only by the walk's forced ticks.
  startBehaviour.Get()->SetEnabled(false);
  // Comes after the start component is switched off; from here each wait forces ticks, and with
  // both active the game would be ticked twice a frame.
  _clock.SetContext(context);
  const GameConfig* config = context->Get<GameConfig>();
  const int levels = config->LevelsCount();
  context->Get<StorageManager>()->ImmediateAddEntities(BotGrants::Entities(levels));

  GameStateManager* states = context->Get<GameStateManager>();
  UserManager* users = context->Get<UserManager>();
  // With 8 levels this visits the indexes 0, 3 and 6.
  for (int i = 0; i < levels; i += kLevelStep) {
    const std::string level = "level " + std::to_string(i);
    states->SwitchToState(std::make_shared<LobbyState>());
    co_yield WaitForLoading("the lobby before " + level);
    co_yield WaitSeconds(kStateSeconds, "the lobby before " + level);
    // The empty state gets a frame of its own, so the lobby has been left before the level index
    // changes.
    states->SwitchToState(std::make_shared<GameEmptyState>());
    co_yield NextFrame();

    // Set before the switch, so the level is already chosen when the play state starts.
    users->SetLevelIndex(i);
    states->SwitchToState(std::make_shared<GamePlayState>());
    co_yield WaitForLoading(level);
    co_yield WaitSeconds(kStateSeconds, level);
    states->SwitchToState(std::make_shared<GameEmptyState>());
    co_yield NextFrame();
  }

  const std::string report = Report();
  engine::Console::Log(report);
  engine::Clipboard::SetText(report);
  std::ostringstream seconds;
  // Unscaled time, as the raised time scale would otherwise distort the duration.
  seconds << (engine::Time::UnscaledTimeAsDouble() - start);
  engine::Console::Warning("Completed. Process took " + seconds.str() + " seconds");
  // Must stay the last step: a walk that ends anywhere above leaves it false, which makes EndRun
  // log an error and ExitCode return 1.
  _completed = true;
}

}  // namespace game
