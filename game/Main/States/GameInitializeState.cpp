/*
 * Runs the last start-up work as a routine spread over frames: SwitchToLobby initialises the
 * managers, processes the store's transactions, waits for Preload if it applies and then picks the
 * next state. Preload handles two kinds of copies. Shipped templates are instantiated directly and
 * listed in _doomed with a due time, while prefabs from PrefabManager are given back through the
 * PrefabResult that made them. Dispose stops the routine first and then clears whatever _doomed
 * still holds.
 */
#include "Main/States/GameInitializeState.h"

#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Manager.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/Managers/AnalyticManager/InitializeAnalyticModule.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"
#include "engine/Core/TypeNames.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {
constexpr std::string_view kWindowsFolder = "Windows";
constexpr std::string_view kPopupsFolder = "Popups";
constexpr std::string_view kEffectsPath = "Effects/RectTransform/";
}  // namespace

void GameInitializeState::Initialize() {
  GameLoadingState::Initialize();
  _loadingManager->SetTotalProgress(40);
  _gameView->StartRoutine(SwitchToLobby());
  AddModule<InitializeAnalyticModule>();
}

engine::Routine GameInitializeState::SwitchToLobby() {
  // Yielding a frame first lets Initialize return, with its analytics module added, before the
  // managers are started.
  co_yield engine::Wait::NextFrame();
  if (!InitializeManagers()) co_return;
  _storageManager->ProcessTransactions();
  // A time scale above 1 overrides the low-performance check: such a device skips the preload at
  // scale 1 but runs it at scale 2. The same test below sends a first session at scale 2 to the
  // lobby instead of the level.
  if (!_performanceManager->IsLowPerformance() || engine::Time::TimeScale() > 1.0f) {
    co_yield engine::Wait::For(Preload());
  }
  if (_sessionManager->IsFirstSession() && engine::Time::TimeScale() <= 1.0f) {
    _gameStateManager->SwitchToState(std::make_shared<GamePlayState>());
  } else {
    _gameStateManager->SwitchToState(std::make_shared<LobbyState>(LobbyOpenState::FirstOpen));
  }
}

bool GameInitializeState::InitializeManagers() {
  std::vector<Manager*> managers;
  _context->FillLinks(managers);
  for (Manager* manager : managers) {
    if (manager->IsInitialized()) continue;
    manager->SetInitialized(true);
    try {
      manager->Initialize(_gameConfig);
    } catch (const std::exception& e) {
      // The first failure ends the loop, so managers later in the list are not reached, and the
      // false result keeps SwitchToLobby from going on.
      Log::Error(Channel::Core, "The start stops here: " + engine::TypeNames::SimpleOfObject(*manager) +
                                    ".Initialize failed: " + e.what());
      return false;
    }
  }
  return true;
}

engine::Routine GameInitializeState::Preload() {
  engine::Transform* layer = _gameView->WindowsLayer();
  // Every shipped window and popup once on screen, one a frame.
  for (std::string_view folder : {kWindowsFolder, kPopupsFolder}) {
    // Each copy stays for 0.25 s of game time while one new copy is added per frame. At 60 frames
    // a second and normal speed that is about 15 copies alive at once.
    for (const std::shared_ptr<engine::Template>& asset :
         engine::Resources::LoadAll<engine::Template>(std::string(folder))) {
      PreloadShipped(asset);
      co_yield engine::Wait::NextFrame();
      DestroyDue(false);
    }
  }
  // Parallel lists: keptResults[i] is the result that made kept[i], and the copy must go back
  // through that same result.
  std::vector<engine::GameObject*> kept;
  std::vector<std::shared_ptr<PrefabResult>> keptResults;
  for (std::string_view popup : kPreloadPopups) {
    std::shared_ptr<PrefabResult> result = GetTemplate("Popups/" + std::string(popup));
    if (!result) continue;
    engine::GameObject* copy = result->Instantiate(layer);
    if (copy != nullptr) result->Destroy(copy);
    result->RetainAsset();
  }
  for (std::string_view effect : kPreloadEffects) {
    std::shared_ptr<PrefabResult> result = GetTemplate(std::string(kEffectsPath) + std::string(effect));
    if (!result) continue;
    // The copies are held until all prefabs are done. If each went back at once, the next
    // Instantiate could take the same one from the pool, and ten rounds would not leave ten copies
    // there. Seven effects give up to 70 copies.
    for (int i = 0; i < kEffectCopies; ++i) {
      if (engine::GameObject* copy = result->Instantiate(layer)) {
        kept.push_back(copy);
        keptResults.push_back(result);
      }
    }
    result->RetainAsset();
  }
  for (std::string_view name : kPreloadTutorial) {
    std::shared_ptr<PrefabResult> result = GetTemplate(std::string(name));
    if (!result) continue;
    if (engine::GameObject* copy = result->Instantiate(layer)) {
      kept.push_back(copy);
      keptResults.push_back(result);
    }
    result->RetainAsset();
  }
  // Back into the pools.
  for (size_t i = 0; i < kept.size(); ++i) keptResults[i]->Destroy(kept[i]);
  for (SoundType sound : kPreloadSounds) _audioManager->Preload(sound);
  // As long as the delay given to each shipped copy, so the last one also gets its time on screen
  // before everything left is destroyed.
  co_yield engine::Wait::Seconds(kSecondsDelayBeforeDestroy);
  DestroyDue(true);
}

void GameInitializeState::PreloadShipped(const std::shared_ptr<engine::Template>& asset) {
  if (!asset) return;
  // Caught per template, so one that fails to instantiate is logged and the rest of the folder
  // still gets its turn.
  try {
    if (engine::GameObject* copy = asset->Instantiate(_gameView->WindowsLayer())) {
      // Held weakly, since the copy may be destroyed by others before its time. A copy made at
      // 12.0 s is due at 12.25 s.
      _doomed.push_back({engine::WeakRef<engine::GameObject>(copy),
                         engine::Time::GameTimeAsDouble() + kSecondsDelayBeforeDestroy});
    }
  } catch (const std::exception& e) {
    Log::Warning(Channel::Window, "Preload of " + asset->ResourcePath() + " failed: " + e.what());
  }
}

std::shared_ptr<PrefabResult> GameInitializeState::GetTemplate(const std::string& name) {
  std::shared_ptr<PrefabResult> result = _prefabManager->Get(name, true, PrefabPriority::Normal);
  // Only a completed result with an asset and no error passes, so callers need to check for null
  // alone.
  if (result && result->IsCompleted && !result->IsError() && result->Asset) return result;
  Log::Warning(Channel::Window, "Preload skips " + name + ": " +
                                    (result && result->Error ? *result->Error : std::string("not loaded")));
  return nullptr;
}

void GameInitializeState::DestroyDue(bool all) {
  const double now = engine::Time::GameTimeAsDouble();
  for (auto it = _doomed.begin(); it != _doomed.end();) {
    // With all set, due times are ignored. Otherwise, at 12.0 s an entry due at 12.25 stays and
    // one due at 11.9 goes.
    if (!all && it->dueTime > now) {
      ++it;
      continue;
    }
    if (engine::GameObject* instance = it->instance.Get()) engine::Object::Destroy(instance);
    it = _doomed.erase(it);
  }
}

void GameInitializeState::Dispose() {
  GameLoadingState::Dispose();
  // Stopped before the list is cleared, so that Preload cannot add another copy afterwards.
  _gameView->StopAllRoutines();
  DestroyDue(true);
  DisposeLevelModules();
}

}  // namespace game
