/*
 * Places the upgraded objects once in Initialize, then updates the mirrored pairs on the timer's
 * TICK until Dispose. Both lists belong to the view and are only read here. Mirroring needs just
 * the timer, so it runs even when the placing was skipped for want of a manager.
 */
#include "Restaurant/Level/Modules/Effects/InProgressModule.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void InProgressModule::Initialize() {
  if (_shopManager != nullptr && _gameManager != nullptr) {
    for (const SetPosition& entry : _view->SetPositionsList) {
      const int level = _shopManager->GetLevel(entry.ItemUpgradeType, _gameManager->Model().Info);
      // The upgrade level is the index into Transforms: with three of them, levels 0 to 2 can move
      // the object, while -1 or 3 leave it alone.
      if (entry.ObjectToPosition == nullptr || level < 0 || static_cast<size_t>(level) >= entry.Transforms.size())
        continue;
      if (const engine::Transform* place = entry.Transforms[static_cast<size_t>(level)])
        entry.ObjectToPosition->GetTransform()->SetPosition(place->Position());
    }
  }
  if (_timer != nullptr) _timer->TICK.Add({this, &InProgressModule::OnTICK});
}

void InProgressModule::Dispose() {
  if (_timer != nullptr) _timer->TICK.Remove({this, &InProgressModule::OnTICK});
}

void InProgressModule::OnTICK() {
  for (const InProgress& pair : _view->InProgressesObjects) {
    if (pair.InProgressObject == nullptr || pair.CheckObject == nullptr) continue;
    const bool checked = pair.CheckObject->ActiveInHierarchy();
    const bool shown = pair.IsAction ? checked : !checked;
    // Compares the object's own flag, the one SetActive changes, so SetActive is called only when
    // the state differs.
    if (pair.InProgressObject->ActiveSelf() != shown) pair.InProgressObject->SetActive(shown);
  }
}

}  // namespace game
