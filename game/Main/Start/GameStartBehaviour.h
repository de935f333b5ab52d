#pragma once
// The composition root: the one component of the "Main" scene (on its
// "Controller") that the engine calls. Its start sets the app up, creates
// the Timer and one Context, builds and installs every service in a fixed
// order, lets the Injector fill their fields, initialises the plug-in
// managers and switches the flow to the agreement state. It hands the
// engine's frame calls to the Timer, announces the app's pause and quit
// (ApplicationEvents, under which it is installed too), and rebuilds
// everything on Reload.
//
//   GameStartBehaviour::InitializedManagers().push_back(std::make_shared<TutorialManager>());  // a load hook
//   Context* context = start->GetContext();
//
// Services whose own work is not built yet are installed as stand-ins that
// log each use (PendingService.h). Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Context.h"
#include "Main/Core/Manager.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "engine/Device/PerformanceTuner.h"

namespace game {

class CloudClients;

class GameStartBehaviour : public BehaviourComponent, public ApplicationEvents {
 public:
  static constexpr int kTweenCapacity = 500;
  static constexpr int kSequenceCapacity = 200;
  static constexpr int kTargetFrameRate = 60;
  static constexpr std::string_view kFidelityLevel = "Default";

  GameStartBehaviour() = default;
  ~GameStartBehaviour() override;

  // The plug-in modules' managers, added by their load hooks before the first
  // scene starts; filled once per process and never emptied.
  static std::vector<std::shared_ptr<Manager>>& InitializedManagers();

  // The root context; null before the start and after the destroy.
  Context* GetContext() const { return _context.get(); }
  Timer* GetTimer() const { return _timer.get(); }
  engine::PerformanceTuner* Tuner() const { return _tuner.get(); }

  // Disposes the state machine and every service, then runs the start again:
  // a new Timer, tuner, Context and service objects (the plug-in managers
  // are the same objects, initialised again). Only the reload state calls it.
  void Reload();
  // Installs a new purchase-deal boosters service.
  void InstallPurchaseDealManager();

 protected:
  // Answers the message "OnApplicationPause" (argument "True" or "False"), as
  // a replayed recording sends it.
  void Awake() override;
  void OnStart() override;
  void OnComponentDestroyed() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void StartSequence();
  void InstallServices();
  void OnTelemetryUploaded(const std::string& requestName);
  // Disposes the services and keeps them (and the timer) alive until the
  // next frame: the call that led here may still be running in one of them.
  void Retire();
  void ReleaseRetired();

  std::shared_ptr<Context> _context;
  std::shared_ptr<Timer> _timer;
  // Made at the first start and kept across reloads.
  std::shared_ptr<CloudClients> _cloud;
  std::unique_ptr<engine::PerformanceTuner> _tuner;
  int _telemetryListener = 0;
  int _pauseMessage = 0;
  std::vector<std::shared_ptr<Context>> _retiredContexts;
  std::vector<std::shared_ptr<Timer>> _retiredTimers;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameStartBehaviour, "Game.GameStartBehaviour")
