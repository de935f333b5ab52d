/*
 * Works as a chain: Do tweens MapPositionX towards the point's world x, the end of that tween
 * starts the point's find-key animation, and the animation's event calls OnFindKeyComplete, which
 * may open the popup and then completes the action. The tween carries this action as its id and
 * its callbacks use it, so Dispose must kill the tween before the object goes. The map and the
 * point are held weakly and looked up again at each step.
 */
#include "Main/Managers/EffectManager/Effects/Actions/PointOnMapPointAction.h"

#include <stdexcept>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Arguments.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Map/MapPointView.h"
#include "Main/Map/MapView.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UpdatePhase.h"

namespace game {

PointOnMapPointAction::PointOnMapPointAction(int index, MapView* mapView, MapPointView* pointView,
                                             bool isOpenLevelStart)
    : _index(index), _mapView(mapView), _pointView(pointView), _isOpenLevelStart(isOpenLevelStart) {}

void PointOnMapPointAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&PointOnMapPointAction::_windowManager, &PointOnMapPointAction::_mapManager,
                &PointOnMapPointAction::_gameConfig);
}

bool PointOnMapPointAction::Do() {
  MapPointView* point = _pointView.Get();
  MapView* map = _mapView.Get();
  if (point == nullptr || map == nullptr) return true;
  engine::Tweens::Kill(point);
  engine::Tweens::Kill(this);
  point->COMPLETE_FIND_KEY_ANIMATION.Add({this, &PointOnMapPointAction::OnFindKeyComplete});
  _isSubscribed = true;
  // Read before the tween is built: its getter returns MapPositionX, so the scroll starts from
  // where the map stands now and does not jump from 0.
  MapPositionX = map->GetMapPosition();
  engine::WeakRef<MapView> mapRef = _mapView;
  engine::WeakRef<MapPointView> pointRef = _pointView;
  engine::Tweens::To([this] { return MapPositionX; }, [this](float x) { MapPositionX = x; },
                     point->GetTransform()->Position().x, kDuration)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdatePhase::Late)
      .SetId(this)
      .OnUpdate([this, mapRef] {
        if (MapView* view = mapRef.Get()) view->SetMapPosition(MapPositionX);
      })
      .OnComplete([pointRef] {
        if (MapPointView* view = pointRef.Get()) view->AnimateFindKey();
      });
  return false;
}

void PointOnMapPointAction::OnFindKeyComplete() {
  // Unsubscribing first means a repeated event cannot open the popup or complete the action a
  // second time.
  Unsubscribe();
  if (_isOpenLevelStart && _gameConfig != nullptr && _windowManager != nullptr && _mapManager != nullptr) {
    const auto& levels = _gameConfig->Levels();
    if (_index >= 0 && _index < static_cast<int>(levels.size())) {
      const int number = levels[static_cast<size_t>(_index)].Number;
      // _index is a position in the level list, while the popup gets the Index of the first row
      // with the same Number. With rows numbered 1, 1, 2, an _index of 1 gives Number 1, so the
      // row at position 0 is used.
      for (const LevelInfo& row : levels) {
        if (row.Number != number) continue;
        try {
          _windowManager->Open(WindowPopUp::LevelStartPopup,
                               Arguments(row.Index, _mapManager->GetUncompleteSubLevelIndex(number)));
        } catch (const std::out_of_range&) {
          // The level module is not loaded: nothing to open.
        }
        break;
      }
    }
  }
  Complete(true);
}

void PointOnMapPointAction::Unsubscribe() {
  // Both OnFindKeyComplete and Dispose come here; the flag turns the second call into a no-op.
  if (!_isSubscribed) return;
  _isSubscribed = false;
  if (MapPointView* point = _pointView.Get())
    point->COMPLETE_FIND_KEY_ANIMATION.Remove({this, &PointOnMapPointAction::OnFindKeyComplete});
}

void PointOnMapPointAction::Dispose() {
  ActionBase::Dispose();
  if (MapPointView* point = _pointView.Get()) engine::Tweens::Kill(point);
  engine::Tweens::Kill(this);
  Unsubscribe();
}

}  // namespace game
