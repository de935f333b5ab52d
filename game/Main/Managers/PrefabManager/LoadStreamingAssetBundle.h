#pragma once
// Reads one asset bundle shipped inside the app: the file of the path's name
// in the raw-asset folder's "Bundles" folder, as a task of the TaskScheduler.
// A result cancelled before a request ends the routine with the warning
// "BundleRequest Canceled " + path, a request that vanished with the
// warning "BundleRequest == null; Path: " + path, both on Bundle and
// without callbacks.
//
// Injected: TaskScheduler.
#include <memory>

#include "Main/Core/ITask.h"
#include "Main/Core/Inject.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Managers/PrefabManager/LoadBundleActionBase.h"

namespace game {

class LoadStreamingAssetBundle : public LoadBundleActionBase {
 public:
  using LoadBundleActionBase::LoadBundleActionBase;
  ~LoadStreamingAssetBundle() override;

 protected:
  PD_INJECT(LoadBundleActionBase, &LoadStreamingAssetBundle::_scheduler)

  void StartLoading(engine::Routine routine) override;
  void StopLoading() override;
  bool BeforeRequest() override;
  void OnRequestGone() override;

  TaskScheduler* _scheduler = nullptr;

 private:
  std::shared_ptr<ITask> _task;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadStreamingAssetBundle, "Game.Managers.LoadStreamingAssetBundle")
