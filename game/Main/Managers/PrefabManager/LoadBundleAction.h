#pragma once
// Downloads one asset bundle (a path with "https://") through the engine's
// versioned cache, on the start object's routine runner; without a start
// object the bundle fails at once, as a download that found nothing. An
// address whose host is empty (no storage host configured) is never
// requested: each attempt fails at once, and after the last one the bundle
// fails as any download does.
//
//   auto action = std::make_shared<LoadBundleAction>(bundle, version, sha256, &loader, onLoaded, onError);
//   _actionManager->AddAction(action);
#include "Main/Managers/PrefabManager/LoadBundleActionBase.h"
#include "engine/Scene/Object.h"

namespace engine {
class Component;
}

namespace game {

class LoadBundleAction : public LoadBundleActionBase {
 public:
  using LoadBundleActionBase::LoadBundleActionBase;
  ~LoadBundleAction() override;

  // The host part of an address ("" for "https:///bucket/file").
  static std::string HostOf(const std::string& address);

 protected:
  void StartLoading(engine::Routine routine) override;
  void StopLoading() override;
  bool CanRequest(const std::string& path) const override;

 private:
  engine::WeakRef<engine::Component> _gameStartBehaviour;
  engine::RoutineHandle _handle;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadBundleAction, "Game.Managers.LoadBundleAction")
