/*
 * Restores the point view's scale to one, then sets its model active and announces the change;
 * either half is skipped if its object is gone.
 */
#include "Main/Managers/EffectManager/Effects/Actions/EnableMapPointAction.h"

#include "Main/Map/MapPointModel.h"
#include "Main/Map/MapPointView.h"
#include "engine/Scene/Transform.h"

namespace game {

bool EnableMapPointAction::Do() {
  if (MapPointView* view = _view.Get()) view->GetTransform()->SetLocalScale(engine::Vector3::One());
  if (_model) {
    _model->IsActive = true;
    _model->SetChanged();
  }
  return true;
}

}  // namespace game
