#pragma once
// The boosters tab of the bank: single boosters for gems at their
// bank-booster row's price and count. A locked booster (its open level not
// reached) shows the locked hint instead; too few gems turn the bank to its
// gems tab; a bought booster is granted through the rewards popup. The
// tutorial's free burn-proofer offer shows that card's free button until the
// free booster is taken, once.
//
// Injected: StorageManager, UserManager, GameConfig, LocalizationManager,
// SpriteManager, HintManager, UILinkManager. Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/UI/Bank/BankBoostersTabView.h"
#include "Main/UI/BoosterModel.h"

namespace game {

class BankPopupMediator;
class BoostersView;
class GameConfig;
class HintManager;
class LocalizationManager;
class SpriteManager;
class StorageManager;
class UILinkManager;
class UserManager;

class BankBoostersTabMediator : public Mediator<BankBoostersTabView> {
 public:
  static constexpr const char* kPathSprites = "Currency/{0}";
  static constexpr const char* kName = "_name";
  static constexpr const char* kDescription = "_description";
  static constexpr const char* kLocalizationComingSoon = "coming_soon";
  static constexpr const char* kOpenLevel = "current_level";
  static constexpr const char* kUnlockedLevel = "unlocked_at_level";
  static constexpr const char* kPattern = "{0} {1}";
  static constexpr const char* kLocalizationFree = "free";
  static constexpr int kTimeDivider = 10;

  explicit BankBoostersTabMediator(BankPopupMediator* bank) : _bank(bank) {}

  void SetBoosters();
  void OnSetFreeBoosterBurnProofer();
  void OnInputReceived(BankInput input, BoostersView* panel);
  const std::vector<std::shared_ptr<BoosterModel>>& Models() const { return _models; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  std::string Text(const std::string& key) const;
  BoosterModel* ModelOf(const BoostersView* panel) const;
  BoosterModel* ModelOfType(EntityType type) const;
  void ShowHint(const BoostersView& panel, const std::string& text);
  void Grant(const BoosterModel& model);

  BankPopupMediator* _bank = nullptr;
  StorageManager* _storageManager = nullptr;
  UserManager* _userManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  HintManager* _hintManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  std::vector<std::shared_ptr<BoosterModel>> _models;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankBoostersTabMediator, "Game.UI.BankBoostersTabMediator")
