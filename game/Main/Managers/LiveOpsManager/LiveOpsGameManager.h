#pragma once
// The live-op strategies of one level: what the running events change in the
// level's rewards and which end popups the level opens. The level state makes
// one per level from the events the level start handed over, installs it and
// initialises it with the level's modules.
//
//   auto liveOps = std::make_shared<LiveOpsGameManager>(executedLiveOps);
//   context.Install(liveOps); injector.Inject(liveOps);
//   liveOps->Initialize();
//   liveOps->OpenWinWindow(Arguments(rewards));     // the default: LevelWinPopUp with the rewards
//
// Only the default strategy is built so far: whatever events are handed
// over, the level plays as without events (no extra rewards, the plain win
// and failed popups, no event window in the lobby).
// Injected: WindowManager. Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/Arguments.h"
#include "Main/Core/Entity.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"

namespace engine {
class Transform;
}

namespace game {

class WindowManager;

class LiveOpsGameManager : public virtual IInjectable, public virtual IDisposable {
 public:
  // No lobby window after the level.
  static constexpr int kNoLobbyWindow = -1;

  LiveOpsGameManager() = default;
  virtual ~LiveOpsGameManager() = default;
  explicit LiveOpsGameManager(std::vector<LiveOpsModel> models) : _models(std::move(models)) {}

  void Initialize();
  void Dispose() override;

  // The strategies of the level, the default one included.
  virtual int StrategiesCount() const { return 1; }
  // The events handed over by the level start.
  const std::vector<LiveOpsModel>& Models() const { return _models; }
  bool IsInitialized() const { return _isInitialized; }

  // Opens the win popup with the arguments (the level's rewards).
  void OpenWinWindow(const Arguments& args);
  void OpenLevelFailedPopup();
  // Each strategy's item of the goal-failed cloud hint, mediated under the
  // container (the caller shows, hides and unmediates them); the default
  // strategy has nothing to lose and adds none.
  virtual std::vector<std::shared_ptr<Mediator<>>> CreateLevelFailedMediators(engine::Transform* container) {
    (void)container;
    return {};
  }
  // The lobby window that the first strategy asks for after the level.
  int GetLobbyWindow() const { return kNoLobbyWindow; }
  // The running events' rewards of the level won: none while no event runs.
  std::vector<std::shared_ptr<Entity>> GetRewards() const { return {}; }
  // The quit confirmation's loss items, one per strategy, mediated into the
  // row and not shown yet. The default strategy's item is empty: it adds
  // nothing to the row, so none is made.
  virtual std::vector<std::shared_ptr<Mediator<>>> CreateAreYouSureMediators(engine::Transform* row) {
    (void)row;
    return {};
  }

 protected:
  PD_INJECT(IInjectable, &LiveOpsGameManager::_windowManager)

  WindowManager* _windowManager = nullptr;

 private:
  std::vector<LiveOpsModel> _models;
  bool _isInitialized = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LiveOpsGameManager, "Game.Managers.LiveOpsGameManager")
