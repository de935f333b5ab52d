#pragma once
// The lobby's region map: it instantiates "Maps/{map}" under the lobby's map
// transform, binds one point per main level of the map's restaurants (point
// k on the template's pre-placed view k) with its look (current, active,
// inactive, chest) and key counter, shows the points up to the next chest,
// answers taps on them, builds and queues the chest-opening sequence,
// scrolls to a point on request, rebuilds the points after a chest opened
// and keeps the scroll position between lobby visits. The progress rules
// are MapManager's and UserManager's.
//
//   state->AddModule<MapModule>(MapType::USA, wonKey, playedRow);
//
// Taps are dropped while the map scrolls or glides and while the lobby
// queue holds actions. While the rewards just won hold a key, the chest
// counters show one key less until that key's icon reaches the chest.
//
// Injected: MapManager, UserManager, StorageManager, PrefabManager,
// InputManager, UILinkManager, LocalizationManager, PerformanceManager,
// WindowManager, ActionManager, EffectManager, GameConfig, LobbyManager,
// LobbyView.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/MapManager/MapType.h"
#include "Main/Map/MapPointModel.h"
#include "Main/Map/MapPointType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class GameObject;
class Renderer;
class Tween;
}  // namespace engine

namespace game {

class ActionManager;
class EffectManager;
class GameConfig;
class InputManager;
class LobbyManager;
class LobbyView;
class LocalizationManager;
class MapManager;
class MapModel;
class MapPointView;
class MapView;
class PerformanceManager;
class PrefabManager;
class PrefabResult;
class StorageManager;
class UILinkManager;
class UserManager;
class WindowManager;

class MapModule : public Module<>, public engine::TweenHandle {
 public:
  static constexpr const char* kPathMaps = "Maps/{0}";
  static constexpr const char* kPathPointType = "Maps/Points/{0}";
  static constexpr const char* kPatternCountKeys = "{0} / {1}";
  static constexpr const char* kPatternName = "{0}_{1}";
  static constexpr const char* kLocalizationUpgrade = "upgrade";
  static constexpr float kPointDuration = 0.2f;
  static constexpr float kScaleIn = 0.85f;
  static constexpr float kScaleOut = 1.3f;
  static constexpr float kChestDuration = 0.5f;
  static constexpr float kMaxYPosition = 0.3f;
  static constexpr float kAngleHand = 30.0f;

  MapModule();
  MapModule(MapType mapType, bool isKeyFly, const LevelInfo& lastCompletedInfo);
  ~MapModule() override;

  void Initialize() override;
  void Dispose() override;

  // The map shown: the requested one, never beyond LastOpenedMap.
  MapType Map() const;
  bool IsKeyFly() const { return _isKeyFly; }
  bool IsScrolling() const { return _isScrolling; }
  MapView* View() const;
  const std::shared_ptr<MapModel>& Model() const { return _mapModel; }
  // The point models in creation order.
  const std::vector<std::shared_ptr<MapPointModel>>& Points() const { return _points; }
  MapPointView* PointView(const MapPointModel& model) const;
  // The chest sequence last built, or none.
  const std::shared_ptr<ActionBase>& ChestAction() const { return _action; }

  // A tap on a point's body (the input service calls it).
  void OnOpenLevel(engine::Renderer* renderer);
  // The scroll-to-point action for row `index`; none when that level has no
  // point on this map.
  std::shared_ptr<ActionBase> OnMoveToMapPoint(int index, bool isOpenLevelStart);
  // The key's icon reached the chest (the effects service reports it).
  void OnFlyToHudEnded(EntityType entityType);

 protected:
  void CollectInjectFields(Inject& inject) const override;

  MapManager* _mapManager = nullptr;
  UserManager* _userManager = nullptr;
  StorageManager* _storageManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  InputManager* _inputManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  PerformanceManager* _performanceManager = nullptr;
  WindowManager* _windowManager = nullptr;
  ActionManager* _actionManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  LobbyManager* _lobbyManager = nullptr;
  LobbyView* _lobbyView = nullptr;

 private:
  struct Point {
    std::shared_ptr<MapPointModel> model;
    engine::WeakRef<MapPointView> view;
    std::shared_ptr<PrefabResult> body;
    engine::WeakRef<engine::GameObject> bodyCopy;
  };

  // Opens the window; an id no module registered is logged, not thrown.
  void OpenWindow(WindowPopUp window, const Arguments& args = Arguments());
  void BuildMapView();
  void GenerateLevels(bool isUseShowAnimation);
  void CreateMapPoint(const LevelInfo& row, int k, int current, int purple);
  bool PointAnimation(const Point& point, engine::Tween& tween);
  void InitializeStartAndEndPosition();
  void ChestCompleteAllKeys(const std::shared_ptr<MapPointModel>& chestModel);
  void OnChestClick(const std::shared_ptr<MapPointModel>& model);
  void RunChestActions(const std::shared_ptr<MapPointModel>& model);
  void DisposePoints();
  void RegisterClicks();
  void UnregisterClicks();
  std::vector<RestaurantType> ActiveRestaurants(int top) const;
  bool IsUpgradeButtonsActive() const;
  std::string CountText(int chestNumber, bool lessOne) const;
  const Point* FindByIndex(int index) const;
  const Point* FindByNumber(int number) const;

  void StartChestComplete(int count);
  void OnFindKeyToUnlockChest(int index);
  void OnGenerateMap();
  void OnShowChestOnMap(int index, bool isOpenLevelStart, bool isImmediately, bool isIndex);
  void OnMapScrolling(bool isScrolling);
  void OnChestActionComplete(bool success);
  void SubscribeKeyFly();
  void UnsubscribeKeyFly();

  MapType _requestedMap = MapType::GlobalMap;
  bool _hasRequestedMap = false;
  bool _isKeyFly = false;
  LevelInfo _lastCompletedLevelInfo;
  RestaurantType _restaurantType = RestaurantType::None;
  std::shared_ptr<ActionBase> _action;
  std::vector<std::shared_ptr<ActionBase>> _actionChildren;
  bool _isActionEnded = true;
  std::shared_ptr<ActionBase> _showChestOnMapAction;
  bool _isScrolling = false;
  bool _isInitialized = false;
  bool _isKeyFlySubscribed = false;

  std::shared_ptr<PrefabResult> _mapResult;
  engine::WeakRef<engine::GameObject> _mapCopy;
  engine::WeakRef<MapView> _mapView;
  std::shared_ptr<MapModel> _mapModel;
  std::vector<Point> _pointList;
  std::vector<std::shared_ptr<MapPointModel>> _points;
  engine::WeakRef<MapPointView> _chestPointView;
  std::shared_ptr<MapPointModel> _chestPointModel;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapModule, "Game.Map.MapModule")
