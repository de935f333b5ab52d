#pragma once
// The kitchen shop window (ShopWindow): the kitchen of one restaurant drawn as
// its layout of item slots, each with the item's picture at its level, the
// upgrade price and the recommendation mark. A slot's tap opens the upgrade
// popup with the slot's group; a locked slot's tap shows when it unlocks.
//
//   _windowManager->Open(WindowPopUp::ShopWindow, Arguments(RestaurantType::FastFood));
//   _windowManager->Open(WindowPopUp::ShopWindow, Arguments());   // the restaurant of the player's level
//
// The layout "{restaurant}/ShopUpgradeTool" loads under a loading screen that
// locks touches until it is in; inputs, SHOP_CHANGED and the recommendation
// start when the loading screen completes. A layout that fails to load is
// logged, the loading screen goes and the window closes; one that finishes
// after the window closed is left unused.
#include <memory>
#include <string>
#include <string_view>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/UI/Shop/ShopModel.h"
#include "Main/UI/Shop/ShopWindowView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class AudioManager;
class GameConfig;
class GameView;
class HintManager;
class Injector;
class LoadingManager;
class LoadingMediator;
class LocalizationManager;
class OfflineModeManager;
class PrefabManager;
class PrefabResult;
class SessionManager;
class ShopManager;
class SpriteManager;
class StorageManager;
class Timer;
class UILinkManager;
class UserManager;

class ShopWindowMediator : public BaseWindowMediator<ShopWindowView> {
 public:
  static constexpr std::string_view kUpgrade = "upgrade";
  static constexpr std::string_view kWellDone = "well_done";
  static constexpr std::string_view kName = "_name";
  static constexpr std::string_view kRecommended = "recommended";
  static constexpr std::string_view kAmountItem = "amount";
  static constexpr std::string_view kPriceItem = "price_shop";
  static constexpr std::string_view kTimeItem = "time";
  static constexpr std::string_view kPath = "{0}/ShopUpgradeTool";
  static constexpr std::string_view kLocalizationLockedItem = "shop_locked_item";
  static constexpr float kMaxY = 0.5f;
  static constexpr float kMaxScale = 1.1f;
  static constexpr float kMinScale = 0.9f;
  static constexpr float kDurationHintAnimation = 0.7f;
  static constexpr float kStartAlpha = 0.5f;
  static constexpr float kCloseDuration = 3.0f;
  static constexpr float kHintStep = 0.35f;

  ShopWindowMediator();
  ~ShopWindowMediator() override;

  // args[0]: the RestaurantType to show; without it, the player's level's.
  void Initialize(const Arguments& args) override;

  // The layout's template name of a restaurant.
  static std::string LayoutPath(RestaurantType restaurant);

  RestaurantType Restaurant() const { return _restaurantType; }
  const std::shared_ptr<ShopModel>& Model() const { return _model; }
  ShopToolsView* Layout() const;
  // The loading screen has completed: the window takes inputs.
  bool IsReady() const { return _isReady; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;
  void HideEnd() override;

 private:
  void OnPostTick();
  void OnLayoutComplete(PrefabResult* result);
  void BuildLayout();
  void FailLayout(const std::string& reason);
  void CreateModel();
  void OnLoadingCompleted();
  void OnShopChanged();
  void OnInputReceived(ShopInput input, const std::any& arg);
  void OnClickLockedItem(ItemUpgradeType type, engine::Transform* slot);
  void AnimateHint(engine::Transform* hint);
  void LinkTargets();
  void UnlinkTargets();
  void StopLoadingScreen();
  void DropLayoutRequest();

  PrefabManager* _prefabManager = nullptr;
  const GameConfig* _gameConfig = nullptr;
  ShopManager* _shopManager = nullptr;
  StorageManager* _storageManager = nullptr;
  UserManager* _userManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameView* _gameView = nullptr;
  LoadingManager* _loadingManager = nullptr;
  Timer* _timer = nullptr;
  Injector* _injector = nullptr;
  SpriteManager* _spriteManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  SessionManager* _sessionManager = nullptr;

  RestaurantType _restaurantType = RestaurantType::None;
  std::shared_ptr<PrefabResult> _layoutResult;
  engine::WeakRef<engine::GameObject> _layout;
  std::shared_ptr<ShopModel> _model;
  std::shared_ptr<LoadingMediator> _loading;
  engine::WeakRef<engine::Transform> _hint;
  engine::Vector3 _cameraPosition;
  bool _tickSubscribed = false;
  bool _loadingSubscribed = false;
  bool _inputSubscribed = false;
  bool _isReady = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopWindowMediator, "Game.UI.ShopWindowMediator")
