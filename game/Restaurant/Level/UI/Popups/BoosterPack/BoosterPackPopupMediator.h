#pragma once
// The booster bag (BoosterPackPopup): every booster the player can own, in
// ascending order of its type, with its owned count; a locked one is drawn
// grey. Opened with [BuyType] (the level start passes InLobby; without an
// argument InGame). A tap on an unlocked booster opens its purchase popup
// (BuyBooster with [BoosterModel, BuyType]); a booster that cannot be bought
// inside a level switches the bag to InLobby for the rest of the showing. A
// tap on a locked one shows for 3 s at the item the level it unlocks at; a
// touch closes that hint from the next frame on. The items are built again
// whenever another window closes, so counts and locks are current.
//
// One mediator serves every showing. Injected: LocalizationManager,
// StorageManager, SpriteManager, UserManager, GameConfig, BoosterManager,
// HintManager, Timer (and the window mediator's own).
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterInBagView.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupView.h"

namespace game {

class BoosterManager;
class GameConfig;
class HintManager;
class LocalizationManager;
class SpriteManager;
class StorageManager;
class Timer;
class UserManager;

class BoosterPackPopupMediator : public BaseWindowMediator<BoosterPackPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "booster_pack_title";
  static constexpr const char* kLocalizationContinue = "language_button_continue";
  static constexpr const char* kCountPattern = "x{0}";
  static constexpr const char* kNamePattern = "{0}_name";
  static constexpr const char* kCurrencyPath = "Currency/{0}";
  static constexpr const char* kOpenLevel = "unlocked_at_level";
  static constexpr float kHintDuration = 3.0f;

  void Initialize(const Arguments& args) override;

  BuyType CurrentBuyType() const { return _buyType; }
  const std::vector<BoosterInBagView*>& BoosterViews() const { return _boosterViews; }
  const std::vector<std::shared_ptr<BoosterInBagModel>>& BoosterModels() const { return _boosterModels; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnWindowClose(WindowPopUp window);
  std::shared_ptr<BoosterPackPopupModel> CreateModel();
  void CreateContentBooster();
  void ReleaseContentBooster();
  void OnBoosterClicked(BoosterType type);
  void OnPOST_TICK();
  void SetTouch(bool isTouch);
  std::shared_ptr<BoosterInBagModel> CreateBoosterModel(BoosterType type);
  std::string Text(const std::string& key) const;

  LocalizationManager* _localizationManager = nullptr;
  StorageManager* _storageManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  UserManager* _userManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  BoosterManager* _boosterManager = nullptr;
  Timer* _timer = nullptr;

  std::vector<BoosterInBagView*> _boosterViews;
  std::vector<std::shared_ptr<BoosterInBagModel>> _boosterModels;
  std::unique_ptr<TimerDelayer> _timerDelayer;
  const std::vector<BoosterType> _excludeList = {
      BoosterType::None,         BoosterType::OneCustomer,         BoosterType::TenSeconds,
      BoosterType::TemporaryBurnProofer, BoosterType::TemporaryEasyCombo, BoosterType::TemporaryHelpingHand,
      BoosterType::TemporaryInstantCook};
  BuyType _buyType = BuyType::InGame;
  bool _isTouch = false;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPackPopupMediator, "Game.Restaurant.BoosterPackPopupMediator")
