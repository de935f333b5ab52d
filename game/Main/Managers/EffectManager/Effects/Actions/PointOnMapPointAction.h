#pragma once
// Scrolls the map to a level point in 1 s (linear, in the late update),
// plays the point's find-key highlight and, when asked to, opens the level
// start popup of that main level's first unwon sub-level:
//
//   lobby->AddAction(std::make_shared<PointOnMapPointAction>(rowIndex, mapView, pointView, true));
//
// Disposed while running, the map stays where it is. Injected:
// WindowManager, MapManager, GameConfig.
#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace game {

class GameConfig;
class MapManager;
class MapPointView;
class MapView;
class WindowManager;

class PointOnMapPointAction : public ActionBase, public engine::TweenHandle {
 public:
  static constexpr float kDuration = 1.0f;

  PointOnMapPointAction(int index, MapView* mapView, MapPointView* pointView, bool isOpenLevelStart);

  // The map's scroll position while it moves.
  float MapPositionX = 0.0f;
  int Index() const { return _index; }
  bool IsOpenLevelStart() const { return _isOpenLevelStart; }
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  WindowManager* _windowManager = nullptr;
  MapManager* _mapManager = nullptr;
  GameConfig* _gameConfig = nullptr;

 private:
  void OnFindKeyComplete();
  void Unsubscribe();

  int _index;
  engine::WeakRef<MapView> _mapView;
  engine::WeakRef<MapPointView> _pointView;
  bool _isOpenLevelStart;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PointOnMapPointAction, "Game.Effects.PointOnMapPointAction")
