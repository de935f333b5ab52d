/*
 * Builds the region map inside the lobby and runs it until Dispose: the map template, one point
 * per main level, taps, camera jumps and the opening of chests. Initialize makes the map view,
 * then the points, then the two ends of the key flight. Each Point ties a model to a view that
 * belongs to the map and a body copied from a prefab; a tap finds its model again through the body
 * renderer's id. Opening a chest queues a chain of actions, and GENERATE_MAP rebuilds the points
 * in the same views.
 */
#include "Main/Map/MapModule.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Channel.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Lobby/LobbyView.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/Actions/EnableMapPointAction.h"
#include "Main/Managers/EffectManager/Effects/Actions/FireworksAction.h"
#include "Main/Managers/EffectManager/Effects/Actions/GenerateMapAction.h"
#include "Main/Managers/EffectManager/Effects/Actions/LockUIAction.h"
#include "Main/Managers/EffectManager/Effects/Actions/PointOnMapPointAction.h"
#include "Main/Managers/EffectManager/Effects/Actions/RunTweenAnimation.h"
#include "Main/Managers/EffectManager/Effects/Actions/ShowChestOnMapAction.h"
#include "Main/Managers/EffectManager/Effects/GetRewardChestAction.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Map/MapModel.h"
#include "Main/Map/MapPointView.h"
#include "Main/Map/MapView.h"
#include "Main/UI/Hints/CircleChestHintView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {
std::string MapPath(MapType map) {
  return "Maps/" + engine::EnumName(map);
}
std::string PointPath(MapPointType type) {
  return "Maps/Points/" + engine::EnumName(type);
}
constexpr int kMapPointNumber = 11;
}  // namespace

MapModule::MapModule() = default;

// isKeyFly says that one key is still on its way, so chest counters show one less until
// OnFlyToHudEnded. A lastCompletedInfo with Number 0 means there is no level to fly from.
MapModule::MapModule(MapType mapType, bool isKeyFly, const LevelInfo& lastCompletedInfo)
    : _requestedMap(mapType), _hasRequestedMap(true), _isKeyFly(isKeyFly), _lastCompletedLevelInfo(lastCompletedInfo) {}

MapModule::~MapModule() = default;

void MapModule::CollectInjectFields(Inject& inject) const {
  inject.Fields(&MapModule::_mapManager, &MapModule::_userManager, &MapModule::_storageManager,
                &MapModule::_prefabManager, &MapModule::_inputManager, &MapModule::_uiLinkManager,
                &MapModule::_localizationManager, &MapModule::_performanceManager, &MapModule::_windowManager,
                &MapModule::_actionManager, &MapModule::_effectManager, &MapModule::_gameConfig,
                &MapModule::_lobbyManager, &MapModule::_lobbyView);
}

// Takes the smaller of the requested and the last opened map, so a request can't reach past what
// is opened: asked for 3 with 2 opened last, it gives 2. With no request the last opened map is
// used; without a map manager USA stands in for it.
MapType MapModule::Map() const {
  const MapType last = _mapManager != nullptr ? _mapManager->LastOpenedMap() : MapType::USA;
  const MapType requested = _hasRequestedMap ? _requestedMap : last;
  return std::min(requested, last);
}

MapView* MapModule::View() const {
  return _mapView.Get();
}

MapPointView* MapModule::PointView(const MapPointModel& model) const {
  for (const Point& point : _pointList) {
    if (point.model.get() == &model) return point.view.Get();
  }
  return nullptr;
}

// Without the map manager, user manager and config, or when no map view could be made, it returns
// before subscribing and _isInitialized stays false, which tells Dispose to skip the
// unsubscribing. The order matters: the points need the view's list, and the key flight looks up
// its ends among the points.
void MapModule::Initialize() {
  if (_mapManager == nullptr || _userManager == nullptr || _gameConfig == nullptr) return;
  _mapManager->MapPointViews.clear();
  _mapManager->MapPointModels.clear();
  // Kept from the start so that RunChestActions can tell, after a chest is opened, whether the
  // player has moved on to another restaurant.
  _restaurantType = _userManager->LevelInfo().Type;
  BuildMapView();
  if (View() == nullptr) return;
  GenerateLevels(false);
  InitializeStartAndEndPosition();
  if (_uiLinkManager != nullptr) {
    if (const Point* point = FindByNumber(kMapPointNumber)) {
      if (auto* body = point->model->BodySprite.Get()) _uiLinkManager->Link(UILinkKey::MapPoint11, body);
    }
    if (engine::Transform* airplane = View()->Airplane()) _uiLinkManager->Link(UILinkKey::Airplane, airplane);
  }
  if (_lobbyManager != nullptr) _lobbyManager->LOBBY_ACTION_ENDED.Add({this, &MapModule::StartChestComplete});
  _mapManager->FIND_KEY_TO_UNLOCK_CHEST.Add({this, &MapModule::OnFindKeyToUnlockChest});
  _mapManager->GENERATE_MAP.Add({this, &MapModule::OnGenerateMap});
  _mapManager->SHOW_CHEST_ON_MAP.Add({this, &MapModule::OnShowChestOnMap});
  _isInitialized = true;
}

// Copies the map template under the lobby's MapTransform and gives it a fresh model. On failure
// _mapView stays empty, which Initialize takes as the sign to stop.
void MapModule::BuildMapView() {
  const MapType map = Map();
  if (_prefabManager == nullptr || _lobbyView == nullptr) return;
  _mapResult = _prefabManager->Get(MapPath(map), true, PrefabPriority::Normal);
  engine::GameObject* copy = nullptr;
  try {
    copy = _mapResult ? _mapResult->Instantiate(_lobbyView->MapTransform) : nullptr;
  } catch (const std::exception& e) {
    Log::Error(Channel::Map, "The map " + MapPath(map) + " could not be made: " + e.what());
  }
  MapView* view = copy != nullptr ? copy->GetComponent<MapView>() : nullptr;
  if (view == nullptr) {
    Log::Error(Channel::Map, "The map template " + MapPath(map) + " has no MapView");
    // A copy without a MapView goes back through the result that made it, or it would stay in the
    // lobby with nobody to remove it.
    if (copy != nullptr) _mapResult->Destroy(copy);
    return;
  }
  _mapCopy = copy;
  _mapView = view;
  _mapManager->MapView = view;
  _mapManager->SetCurrentMap(map);
  _mapModel = std::make_shared<MapModel>();
  _mapModel->Camera = _lobbyView->LobbyCamera;
  _mapModel->ActiveRestaurant = ActiveRestaurants(static_cast<int>(_userManager->LevelInfo().Type));
  _mapModel->LocalizationUpgrade =
      _localizationManager != nullptr ? _localizationManager->Get(kLocalizationUpgrade) : kLocalizationUpgrade;
  _mapModel->IsRestaurantUpgradeBtnsActive = IsUpgradeButtonsActive();
  _mapModel->IsLowPerformance = _performanceManager != nullptr && _performanceManager->IsLowPerformance();
  view->MAP_SCROLLING.Add({this, &MapModule::OnMapScrolling});
  _mapManager->MapModel = _mapModel;
  view->SetModel(_mapModel);
}

// Counts from top down to 1, so 3 gives 3, 2, 1; a top of 0 or less gives an empty list.
std::vector<RestaurantType> MapModule::ActiveRestaurants(int top) const {
  std::vector<RestaurantType> restaurants;
  for (int value = top; value >= 1; --value) restaurants.push_back(static_cast<RestaurantType>(value));
  return restaurants;
}

// Counts three sub levels to a level: an unlock level of 5 asks about sub level (5 - 1) * 3 = 12.
bool MapModule::IsUpgradeButtonsActive() const {
  const int level = static_cast<int>(_gameConfig->GetValue(GameParam::UpgradeBtnOnMapUnlockLevel));
  return _userManager->IsSubLevelCompleted((level - 1) * 3);
}

// lessOne holds back the key still in flight: 4 keys of 10 read "3 / 10" until it lands, then "4 /
// 10".
std::string MapModule::CountText(int chestNumber, bool lessOne) const {
  const int keys = _storageManager != nullptr ? _storageManager->GetKeysCountForChest(chestNumber) : 0;
  const int capacity = _storageManager != nullptr ? _storageManager->GetChestCapacity(chestNumber) : 0;
  return std::to_string(keys - (lessOne ? 1 : 0)) + " / " + std::to_string(capacity);
}

// Fills the map's ready-made point views in table order: the k-th main level of this map goes to
// the k-th entry of MapViewList. With the show animation the new points get a pop-in sequence and
// the camera stays where it is; without it the camera is placed at the end.
void MapModule::GenerateLevels(bool isUseShowAnimation) {
  MapView* view = View();
  if (view == nullptr) return;
  const MapType map = Map();
  std::vector<const LevelInfo*> rows;
  for (const LevelInfo& row : _gameConfig->Levels()) {
    if (UserManager::IsSubLevel(row.Index) || MapManager::GetMapByRestaurant(row.Type) != map) continue;
    rows.push_back(&row);
  }
  engine::Sequence sequence;
  // Tagged with this module and left paused. The RunTweenAnimation step in RunChestActions is
  // given the same id, and the Kill in Dispose uses it too.
  if (isUseShowAnimation) {
    sequence = engine::Tweens::CreateSequence();
    sequence.SetId(this);
    sequence.Pause();
  }
  bool isFinishGroup = false;
  const int purple = _mapManager->FindCurrentPurpleMapIndex(isFinishGroup);
  const int current = _userManager->GetLevelIndex();
  for (size_t k = 0; k < rows.size(); ++k) {
    if (k >= view->MapViewList.size() || !engine::Object::IsAlive(view->MapViewList[k])) {
      Log::Error(Channel::Map, MapPath(map) + " holds " + std::to_string(view->MapViewList.size()) +
                                   " point views for " + std::to_string(rows.size()) + " levels");
      break;
    }
    CreateMapPoint(*rows[k], static_cast<int>(k), current, purple);
    if (isUseShowAnimation) {
      engine::Tween tween;
      if (PointAnimation(_pointList.back(), tween)) {
        sequence.Append(tween);
        sequence.AppendInterval(kPointDuration);
      }
    }
  }
  // Points up to the current chest are active and counted for SetPoints. With the chest at index
  // 12, points 9 and 12 are active and 15 isn't; with no current chest the limit is the largest
  // int, so all of them are.
  const LevelInfo& chest = _mapManager->CurrentChestLevelInfo();
  const int limit = chest.Type != RestaurantType::None ? chest.Index : std::numeric_limits<int>::max();
  int shown = 0;
  for (const Point& point : _pointList) {
    point.model->IsActive = limit >= point.model->Index;
    if (point.model->IsActive) ++shown;
    point.model->SetChanged();
  }
  view->SetPoints(shown);
  // The focus is the last Current point, or failing that the last Active one, as neither loop
  // stops at a match. With neither, the camera is left alone.
  const Point* focus = nullptr;
  for (const Point& point : _pointList) {
    if (point.model->MapPointType == MapPointType::Current) focus = &point;
  }
  if (focus == nullptr) {
    for (const Point& point : _pointList) {
      if (point.model->MapPointType == MapPointType::Active) focus = &point;
    }
  }
  if (focus == nullptr) return;
  if (!isUseShowAnimation) {
    // A saved position of exactly 0 counts as none saved, and the focus point's x is used instead.
    float x = _mapManager->LastCameraPosition;
    if (x == 0.0f) {
      if (MapPointView* focusView = focus->view.Get()) x = focusView->GetTransform()->Position().x;
    }
    view->SetMapPosition(x);
  }
  if (engine::Object::IsAlive(view->FireworksGo)) view->FireworksGo->SetActive(false);
}

void MapModule::CreateMapPoint(const LevelInfo& row, int k, int current, int purple) {
  MapPointView* view = View()->MapViewList[static_cast<size_t>(k)];
  const int subIndex = _mapManager->GetUncompleteSubLevelIndex(row.Number);
  auto model = std::make_shared<MapPointModel>(row.Index, subIndex);
  model->LevelInfo = row;
  model->Name = engine::EnumName(row.Type) + "_" + std::to_string(row.Number);
  // A sub-level index of 0 to 2 is still to be played; above 2 none is left, and OnOpenLevel makes
  // the same test.
  model->IsComplete = subIndex > 2;
  model->IsReward = _mapManager->IsRewarded(row.Number, row.Index, model->IsComplete);
  model->IsActive = true;
  // The first match wins. With current at 12, row 9 is Active even if it has a chest number, while
  // row 15 is Chest when it has one and Inactive when not. The row equal to purple is Current
  // whatever else holds.
  if (row.Index == purple) {
    model->MapPointType = MapPointType::Current;
  } else if (current >= row.Index) {
    model->MapPointType = MapPointType::Active;
  } else if (row.ChestNumber != 0) {
    model->MapPointType = MapPointType::Chest;
  } else {
    model->MapPointType = MapPointType::Inactive;
  }
  Point point;
  point.model = model;
  point.view = view;
  point.body = _prefabManager->Get(PointPath(model->MapPointType), true, PrefabPriority::Normal);
  engine::GameObject* body = nullptr;
  // A failed body is logged and the point goes on without one: it then has no sprite, so it gets
  // no click and no entry in MapPointModels.
  try {
    body = point.body ? point.body->Instantiate(view->PointTransform()) : nullptr;
  } catch (const std::exception& e) {
    Log::Error(Channel::Map, "The point body " + PointPath(model->MapPointType) + " could not be made: " + e.what());
  }
  point.bodyCopy = body;
  if (body != nullptr) model->BodySprite = body->GetComponent<engine::SpriteRenderer>();
  model->IndexPool = k;
  if (model->MapPointType == MapPointType::Chest) {
    model->CountToUnlockModel->CountToUnlockText = CountText(row.ChestNumber, _isKeyFly);
    view->SetModel(model);
    if (_storageManager != nullptr && _storageManager->IsChestFull(row.ChestNumber) &&
        _userManager->IsSubLevelCompleted(StorageManager::ConvertToMainIndex(current)))
      view->TryToPlayAnimationBeforeComplete();
  } else {
    view->SetModel(model);
  }
  if (auto* renderer = model->BodySprite.Get()) {
    // OnOpenLevel looks the model up by this id. The entry doesn't keep the model alive;
    // _pointList and _points do.
    _mapManager->MapPointModels[renderer->InstanceId()] = model;
    if (_inputManager != nullptr) _inputManager->RegisterClick(renderer, {this, &MapModule::OnOpenLevel});
  }
  model->CountToUnlockModel->SetChanged();
  _mapManager->MapPointViews.push_back(view);
  _pointList.push_back(point);
  _points.push_back(model);
}

// Gives false, with tween untouched, for points that take no part in the pop-in: Active and Chest
// points and those past the current chest. The others shrink to zero right away, so they stay
// unseen until their turn in the sequence.
bool MapModule::PointAnimation(const Point& point, engine::Tween& tween) {
  const LevelInfo& chest = _mapManager->CurrentChestLevelInfo();
  MapPointView* view = point.view.Get();
  if (view == nullptr) return false;
  if (chest.Type != RestaurantType::None && point.model->Index > chest.Index) return false;
  if (point.model->MapPointType == MapPointType::Active || point.model->MapPointType == MapPointType::Chest)
    return false;
  view->GetTransform()->SetLocalScale(engine::Vector3::Zero());
  tween = engine::TransformTweens::Scale(view->GetTransform(), 1.0f, kPointDuration)
              .SetEase(engine::Ease::OutBack)
              .SetId(view);
  tween.Pause();
  return true;
}

const MapModule::Point* MapModule::FindByIndex(int index) const {
  for (const Point& point : _pointList) {
    if (point.model->Index == index) return &point;
  }
  return nullptr;
}

// Finds by level number, which a main level shares with its sub levels; a sub level's own index
// would match no point in FindByIndex.
const MapModule::Point* MapModule::FindByNumber(int number) const {
  for (const Point& point : _pointList) {
    if (point.model->LevelNumber() == number) return &point;
  }
  return nullptr;
}

// Sets the two ends of the Rewards flight: from the point of the level just completed to the
// current chest's point, or to TransformChestOnNextMap when the chest has no point here. An end
// that can't be found stays at the zero vector.
void MapModule::InitializeStartAndEndPosition() {
  MapView* view = View();
  const LevelInfo& chest = _mapManager->CurrentChestLevelInfo();
  const Point* chestPoint = chest.Type != RestaurantType::None ? FindByIndex(chest.Index) : nullptr;
  const Point* playedPoint =
      _lastCompletedLevelInfo.Number != 0 ? FindByNumber(_lastCompletedLevelInfo.Number) : nullptr;
  _chestPointModel = chestPoint != nullptr ? chestPoint->model : nullptr;
  _chestPointView = chestPoint != nullptr ? chestPoint->view : engine::WeakRef<MapPointView>();
  engine::Vector3 end = engine::Vector3::Zero();
  if (chestPoint != nullptr && chestPoint->view.Get() != nullptr && chestPoint->view.Get()->PointTransform() != nullptr) {
    end = chestPoint->view.Get()->PointTransform()->Position();
  } else if (engine::Object::IsAlive(view->TransformChestOnNextMap)) {
    end = view->TransformChestOnNextMap->Position();
  }
  engine::Vector3 start = engine::Vector3::Zero();
  if (playedPoint != nullptr && playedPoint->view.Get() != nullptr) start = playedPoint->view.Get()->RewardsPosition();
  const LevelInfo& last = _mapManager->LastChestOnMap(_mapManager->CurrentMap());
  const int capacity = _storageManager != nullptr ? _storageManager->GetChestCapacity(last.ChestNumber) : 0;
  _mapModel->LastChestText = CountText(last.ChestNumber, _isKeyFly);
  _mapModel->IsLastChest = chestPoint == nullptr && capacity != 0;
  _mapModel->SetChanged();
  if (_uiLinkManager != nullptr) {
    if (chestPoint != nullptr) {
      if (auto* body = chestPoint->model->BodySprite.Get()) _uiLinkManager->Link(UILinkKey::MapChest, body);
    }
    _uiLinkManager->LinkCurrencyStartEndPosition(EntityType::Rewards, start, end);
  }
  SubscribeKeyFly();
}

void MapModule::SubscribeKeyFly() {
  if (_isKeyFlySubscribed || _effectManager == nullptr) return;
  _effectManager->FLY_TO_HUD_ENDED.Add({this, &MapModule::OnFlyToHudEnded});
  _isKeyFlySubscribed = true;
}

void MapModule::UnsubscribeKeyFly() {
  if (_isKeyFlySubscribed && _effectManager != nullptr)
    _effectManager->FLY_TO_HUD_ENDED.Remove({this, &MapModule::OnFlyToHudEnded});
  _isKeyFlySubscribed = false;
}

// Acts on the first Rewards flight and then stops listening. The counters are written again with
// the full key count, and clearing _isKeyFly makes later rebuilds count in full as well.
void MapModule::OnFlyToHudEnded(EntityType entityType) {
  if (entityType != EntityType::Rewards || !_isKeyFlySubscribed) return;
  UnsubscribeKeyFly();
  ChestCompleteAllKeys(_chestPointModel);
  const LevelInfo& last = _mapManager->LastChestOnMap(_mapManager->CurrentMap());
  _mapModel->LastChestText = CountText(last.ChestNumber, false);
  _mapModel->SetChanged();
  _isKeyFly = false;
}

void MapModule::ChestCompleteAllKeys(const std::shared_ptr<MapPointModel>& chestModel) {
  if (!chestModel) return;
  const int chestNumber = chestModel->LevelInfo.ChestNumber;
  chestModel->CountToUnlockModel->CountToUnlockText = CountText(chestNumber, false);
  chestModel->CountToUnlockModel->SetChanged();
  if (_storageManager == nullptr || !_storageManager->IsChestFull(chestNumber)) return;
  MapPointView* view = PointView(*chestModel);
  if (view == nullptr || view->PointTransform() == nullptr) return;
  if (CircleChestHintView* hint = view->ChestHint()) hint->SetTarget(kAngleHand);
  engine::Transform* pointTransform = view->PointTransform();
  // Put back to zero first, so a restart doesn't bounce from a half-way height.
  pointTransform->SetLocalPosition(engine::Vector3::Zero());
  // The swing carries this module's id, which StartChestComplete tests to avoid starting it twice
  // and Dispose uses to kill it.
  engine::TransformTweens::LocalMoveY(pointTransform, kMaxYPosition, kChestDuration)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(this);
  // Starts at kScaleOut, reaches kScaleIn in the first half of kChestDuration and 1 in the second;
  // the delay keeps the two scale tweens from overlapping.
  pointTransform->SetLocalScale(engine::Vector3(kScaleOut, kScaleOut, kScaleOut));
  engine::TransformTweens::Scale(pointTransform, kScaleIn, kChestDuration * 0.5f).SetId(this);
  engine::TransformTweens::Scale(pointTransform, 1.0f, kChestDuration * 0.5f)
      .SetDelay(kChestDuration * 0.5f)
      .SetId(this);
  view->PlayStarEffect();
}

// Ignores a count above 0 and any call while IsTweening finds a tween of this module. It looks for
// the Chest point of the next level: with Level() at 4, the one numbered 5.
void MapModule::StartChestComplete(int count) {
  if (count > 0 || engine::Tweens::IsTweening(this, false)) return;
  const int number = _userManager->Level() + 1;
  for (const Point& point : _pointList) {
    if (point.model->MapPointType == MapPointType::Chest && point.model->LevelNumber() == number) {
      ChestCompleteAllKeys(point.model);
      return;
    }
  }
}

// Turns a tap on a point's body into a window or a chest opening. Taps are dropped while the map
// scrolls, while the lobby is busy with its start actions, on Inactive points and on renderers
// whose model is gone.
void MapModule::OnOpenLevel(engine::Renderer* renderer) {
  if (_isScrolling || renderer == nullptr) return;
  auto it = _mapManager->MapPointModels.find(renderer->InstanceId());
  if (it == _mapManager->MapPointModels.end()) return;
  std::shared_ptr<MapPointModel> model = it->second.lock();
  if (!model) return;
  if (_lobbyManager != nullptr && _lobbyManager->IsProcessStartActions()) return;
  if (model->MapPointType == MapPointType::Inactive) return;
  if (model->MapPointType == MapPointType::Chest) {
    OnChestClick(model);
    return;
  }
  if (_windowManager == nullptr) return;
  if (model->SubIndex > 2) {
    OpenWindow(_mapManager->IsAllLevelsCompleteOnMap() ? WindowPopUp::GameEndPopup : WindowPopUp::FindJobPopup);
    return;
  }
  OpenWindow(WindowPopUp::LevelStartPopup, Arguments(model->Index, model->SubIndex));
}

// A window that throws out_of_range is logged and skipped; other exceptions go on to the caller.
void MapModule::OpenWindow(WindowPopUp window, const Arguments& args) {
  if (_windowManager == nullptr) return;
  try {
    _windowManager->Open(window, args);
  } catch (const std::out_of_range&) {
    Log::Error(Channel::Map, engine::EnumName(window) + " is not in the game: the map opens nothing");
  }
}

// The chest index, the count and the action chain are worked out from the progress as it stands
// once TryToOpenChest has succeeded, so they mustn't be moved ahead of it.
void MapModule::OnChestClick(const std::shared_ptr<MapPointModel>& model) {
  if (!_mapManager->IsChestCanCollected(model->LevelInfo)) {
    OpenWindow(WindowPopUp::UnlockChestOnMapPopUp);
    return;
  }
  // The move can fail (the current main level is not won yet): then the
  // click changes nothing (the progress service says why).
  if (!_mapManager->TryToOpenChest(model->LevelInfo)) return;
  MapPointView* view = PointView(*model);
  if (view != nullptr && view->ChestHint() != nullptr) view->ChestHint()->SetActiveHand(false);
  if (view != nullptr && view->PointTransform() != nullptr)
    view->PointTransform()->SetLocalPosition(engine::Vector3::Zero());
  const int chestIndex = _mapManager->CurrentChestLevelInfo().Type != RestaurantType::None
                             ? _mapManager->CurrentChestLevelInfo().Index
                             : std::numeric_limits<int>::max();
  int count = 0;
  for (const Point& point : _pointList) {
    if (point.model->Index <= chestIndex) ++count;
  }
  model->IsActive = true;
  model->SetChanged();
  if (View() != nullptr) View()->SetPoints(count);
  model->CountToUnlockModel->CountToUnlockText = CountText(model->LevelInfo.ChestNumber, false);
  model->CountToUnlockModel->SetChanged();
  RunChestActions(model);
  model->IsActive = false;
  model->SetChanged();
  // Old bodies take no more taps from here on; CreateMapPoint registers the new ones when the map
  // is rebuilt.
  UnregisterClicks();
}

// Builds the chest action and adds its children in order: reward, gems, touch lock, map rebuild,
// enabling the point, the move to the player's level, and last the pop-in and the unlock.
// _actionChildren keeps its own list so that OnChestActionComplete can dispose those that haven't
// finished.
void MapModule::RunChestActions(const std::shared_ptr<MapPointModel>& model) {
  MapPointView* view = PointView(*model);
  const engine::Vector3 position = view != nullptr ? view->GetTransform()->Position() : engine::Vector3::Zero();
  _actionChildren.clear();
  _action = std::make_shared<ShowChestOnMapAction>(position);
  // The reward chest locks touches from here until it goes.
  _actionChildren.push_back(std::make_shared<GetRewardChestAction>(_inputManager));
  if (_storageManager != nullptr) {
    EntityList gems;
    gems.push_back(std::make_shared<Entity>(EntityType::Gems, model->LevelInfo.CountGemsUnlocksChest));
    _actionChildren.push_back(_storageManager->ShowEntitiesAction(gems));
  }
  _actionChildren.push_back(std::make_shared<LockUIAction>(true));
  _actionChildren.push_back(std::make_shared<GenerateMapAction>());
  _actionChildren.push_back(std::make_shared<EnableMapPointAction>(view, model));
  // Left out when the player's level has no point on this map. The view it is given outlasts the
  // rebuild, because DisposePoints unbinds the views without destroying them.
  if (auto move = OnMoveToMapPoint(_userManager->LevelInfo().Index, false)) _actionChildren.push_back(move);
  const bool isNewRestaurant = _userManager->LevelInfo().Type != _restaurantType;
  if (isNewRestaurant) {
    _actionChildren.push_back(std::make_shared<FireworksAction>(_restaurantType, View()));
    _actionChildren.push_back(std::make_shared<LockUIAction>(false));
    _actionChildren.push_back(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::NewRestaurantOpened));
  }
  _actionChildren.push_back(std::make_shared<RunTweenAnimation>(engine::TweenId(this)));
  _actionChildren.push_back(std::make_shared<LockUIAction>(false));
  for (const auto& child : _actionChildren) _action->AddAction(child);
  _isActionEnded = false;
  // Subscribed before the action is queued, so even an immediate end reaches
  // OnChestActionComplete.
  _action->SubscribeComplete({this, &MapModule::OnChestActionComplete});
  if (_lobbyManager == nullptr) return;
  _lobbyManager->AddAction(_action);
  // Queued as a lobby action of its own after the chest chain; a new restaurant has its own popup
  // in the chain instead.
  if (!isNewRestaurant && !_lobbyManager->IsTutorialLobbyCheck) {
    _lobbyManager->AddAction(std::make_shared<OpenWindowInSequenceAction>(
        WindowPopUp::LevelStartPopup,
        Arguments(_userManager->GetLevelIndex(), _mapManager->GetUncompleteSubLevelIndex(_userManager->Level()))));
  }
}

void MapModule::OnChestActionComplete(bool success) {
  _isActionEnded = true;
  if (success) return;
  // A chest sequence cut short: its steps that never ran or still run go
  // with it (the reward chest's touch lock, a move's tween), and a lock its
  // own lock step took is given back.
  for (const auto& child : _actionChildren) {
    if (!child->IsComplete()) child->Dispose();
  }
  if (_inputManager != nullptr) _inputManager->UnlockTouches(typeid(LockUIAction));
}

// The old points go first, since the same views are filled again.
void MapModule::OnGenerateMap() {
  DisposePoints();
  GenerateLevels(true);
  const int restaurant = static_cast<int>(_userManager->LevelInfo().Type);
  _mapModel->ActiveRestaurant = ActiveRestaurants(restaurant);
  _mapModel->SetChanged();
  _mapModel->IsRestaurantUpgradeBtnsActive = IsUpgradeButtonsActive();
  _mapModel->SetChanged();
  const LevelInfo& chest = _mapManager->CurrentChestLevelInfo();
  if (chest.Type != RestaurantType::None && FindByIndex(chest.Index) != nullptr &&
      _storageManager != nullptr && _storageManager->IsChestFull(chest.ChestNumber)) {
    // When the current chest is on this map and already full, the next restaurant is shown too: at
    // 3 the list becomes 4, 3, 2, 1, and 7 is the cap.
    _mapModel->ActiveRestaurant = ActiveRestaurants(std::min(restaurant + 1, 7));
    _mapModel->SetChanged();
  }
}

// Gives null when the index is outside the table or its level has no point here, so callers must
// test it. The index may be a sub level's, as it is turned into the level's number first.
std::shared_ptr<ActionBase> MapModule::OnMoveToMapPoint(int index, bool isOpenLevelStart) {
  const auto& levels = _gameConfig->Levels();
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  const Point* point = FindByNumber(levels[static_cast<size_t>(index)].Number);
  if (point == nullptr || point->view.Get() == nullptr) return nullptr;
  return std::make_shared<PointOnMapPointAction>(index, View(), point->view.Get(), isOpenLevelStart);
}

void MapModule::OnFindKeyToUnlockChest(int index) {
  if (auto move = OnMoveToMapPoint(index, true)) {
    if (_lobbyManager != nullptr) _lobbyManager->AddAction(move);
  }
}

// Moves the camera to a point, either by a queued action or at once. isIndex counts in the
// immediate path alone; the queued path reads index as a place in the level table.
void MapModule::OnShowChestOnMap(int index, bool isOpenLevelStart, bool isImmediately, bool isIndex) {
  if (!isImmediately) {
    // An earlier move is dropped before the new one is made, so two don't pull the camera at once.
    if (_showChestOnMapAction) _showChestOnMapAction->Dispose();
    _showChestOnMapAction = OnMoveToMapPoint(index, isOpenLevelStart);
    if (_showChestOnMapAction && _actionManager != nullptr) _actionManager->AddAction(_showChestOnMapAction);
    return;
  }
  MapView* view = View();
  if (view == nullptr) return;
  const Point* point = isIndex ? FindByIndex(index) : FindByNumber(index);
  if (point == nullptr || point->view.Get() == nullptr) {
    view->SetMapPosition(view->GetLastPointPosition());
    return;
  }
  view->SetMapPosition(point->view.Get()->GetTransform()->Position().x);
  if (!isOpenLevelStart || _windowManager == nullptr) return;
  const auto& levels = _gameConfig->Levels();
  if (index < 0 || index >= static_cast<int>(levels.size())) return;
  const int number = levels[static_cast<size_t>(index)].Number;
  for (const LevelInfo& row : levels) {
    if (row.Number != number) continue;
    OpenWindow(WindowPopUp::LevelStartPopup, Arguments(row.Index, _mapManager->GetUncompleteSubLevelIndex(number)));
    return;
  }
}

void MapModule::OnMapScrolling(bool isScrolling) {
  _isScrolling = isScrolling;
  _mapManager->FireMapScrolling(isScrolling);
}

void MapModule::RegisterClicks() {
  if (_inputManager == nullptr) return;
  for (const Point& point : _pointList) {
    if (auto* body = point.model->BodySprite.Get()) _inputManager->RegisterClick(body, {this, &MapModule::OnOpenLevel});
  }
}

void MapModule::UnregisterClicks() {
  if (_inputManager == nullptr) return;
  for (const Point& point : _pointList) {
    if (auto* body = point.model->BodySprite.Get()) _inputManager->UnregisterClick(body);
  }
}

// Empties the points for a rebuild or for Dispose. The map's point views stay and lose their
// model; the body copies are destroyed, each through the result that made it. Clicks are
// unregistered while the sprite still exists, because afterwards BodySprite gives nothing to
// unregister with.
void MapModule::DisposePoints() {
  for (Point& point : _pointList) {
    if (auto* body = point.model->BodySprite.Get()) {
      if (_inputManager != nullptr) _inputManager->UnregisterClick(body);
    }
    if (engine::GameObject* copy = point.bodyCopy.Get()) {
      if (point.body) point.body->Destroy(copy);
    }
    if (MapPointView* view = point.view.Get()) {
      if (CircleChestHintView* hint = view->ChestHint()) hint->SetActiveHand(false);
      engine::Tweens::Kill(view);
      view->Dispose();
      view->SetModel(nullptr);
    }
  }
  _pointList.clear();
  _points.clear();
  _chestPointModel.reset();
  _chestPointView = engine::WeakRef<MapPointView>();
  if (_mapManager != nullptr) {
    _mapManager->MapPointViews.clear();
    _mapManager->MapPointModels.clear();
  }
}

void MapModule::Dispose() {
  engine::Tweens::Kill(this);
  if (_showChestOnMapAction) _showChestOnMapAction->Dispose();
  _showChestOnMapAction.reset();
  if (_mapManager == nullptr) return;
  // Saved while the view still exists, so that the next GenerateLevels can return to it.
  if (MapView* view = View()) _mapManager->LastCameraPosition = view->GetMapPosition();
  if (_isInitialized) {
    if (_lobbyManager != nullptr) _lobbyManager->LOBBY_ACTION_ENDED.Remove({this, &MapModule::StartChestComplete});
    _mapManager->FIND_KEY_TO_UNLOCK_CHEST.Remove({this, &MapModule::OnFindKeyToUnlockChest});
    _mapManager->GENERATE_MAP.Remove({this, &MapModule::OnGenerateMap});
    _mapManager->SHOW_CHEST_ON_MAP.Remove({this, &MapModule::OnShowChestOnMap});
    UnsubscribeKeyFly();
    if (_uiLinkManager != nullptr) {
      _uiLinkManager->Unlink(UILinkKey::MapPoint11);
      _uiLinkManager->Unlink(UILinkKey::BoosterGiftBubbleBox);
      _uiLinkManager->Unlink(UILinkKey::Airplane);
      _uiLinkManager->Unlink(UILinkKey::MapChest);
      _uiLinkManager->UnlinkCurrencyStartEndPosition(EntityType::Rewards);
    }
    _isInitialized = false;
  }
  if (MapView* view = View()) {
    view->MAP_SCROLLING.Remove({this, &MapModule::OnMapScrolling});
    view->Dispose();
    view->SetModel(nullptr);
  }
  // Comes before the map copy goes, since the bodies hang under its views and each is destroyed
  // through its own result.
  DisposePoints();
  if (engine::GameObject* copy = _mapCopy.Get()) {
    if (_mapResult) _mapResult->Destroy(copy);
  }
  _mapCopy = engine::WeakRef<engine::GameObject>();
  _mapView = engine::WeakRef<MapView>();
  _mapModel.reset();
  _mapManager->ClearMapViews();
  // A chest sequence still running ends with failure.
  if (_action && !_isActionEnded) _action->Complete(false);
  // Comes after Complete(false), so that OnChestActionComplete still hears the failure and
  // disposes the unfinished steps; the children are cleared last for the same reason.
  if (_action) _action->UnsubscribeComplete({this, &MapModule::OnChestActionComplete});
  _isActionEnded = true;
  _action.reset();
  _actionChildren.clear();
}

}  // namespace game
