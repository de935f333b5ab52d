#pragma once
// The more-lives popup: the lives and the time to the next one, a free life
// for a rewarded ad ("free_lives"), a refill for gems (short of gems: the
// bank or the running deal opens and the popup stays), the unlimited-lives
// pack for money, and a start button back to the level start popup. Opened
// by the lobby's lives button without arguments, and by the level start
// popup with the level index (Start passes it back). While a purchase deal
// runs its offer takes the side window's place; the offer is not asked for
// while the deal service is a stand-in.
//
// A purchase completed while this popup shows is granted here (as a gift;
// a deal pack as a reward window, and the deal is marked bought) and
// committed, unless the bank or the deal popup is open or another listener
// committed it first. Without an unlimited-lives pack in the configuration
// (one error on Payment at each show) the unlimited panel hides and its
// button does nothing; the rest works.
//
//   _windowManager->Open(WindowPopUp::MoreLives);          // from the lobby
//   _windowManager->Open(WindowPopUp::MoreLives, level);   // from the level start
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameParam.h"
#include "Main/Config/PacksInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/UI/Bank/RewardEntityModel.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class AdsManager;
class AudioManager;
class EffectManager;
class GameConfig;
class LivesManager;
class LocalizationManager;
class OfflineModeManager;
class PaymentManager;
class PurchaseDealManager;
class SpriteManager;
class StorageManager;
class Timer;

class MoreLivesPopupMediator : public BaseWindowMediator<MoreLivesPopupView> {
 public:
  static constexpr const char* kLocalizationUnlimitedLives = "of_unlimited_lives";
  static constexpr const char* kPriceX = "x{0}";
  static constexpr const char* kPriceEmpty = "{0}";
  static constexpr const char* kPathSprites = "Currency/{0}";

  // The level index of the opening (its one int argument), -1 without one.
  void Initialize(const Arguments& args) override;
  int LevelIndex() const { return levelIndex; }
  // The shown model (none while hidden).
  const std::shared_ptr<MoreLivesPopupModel>& Model() const { return _model; }
  // The first configured pack of the kind UnlimitedLivesPack, or none.
  static std::shared_ptr<const PacksInfo> FindUnlimitedPack(const GameConfig* config);

 protected:
  // The base's services and the twelve above (LocalizationManager ... AdsManager).
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;

 private:
  std::shared_ptr<MoreLivesPopupModel> CreateModel();
  std::shared_ptr<BankPackModel> CreateBankPackModel();
  void ReleasePackViews();
  // The deal service is built and a deal runs.
  bool IsDealOffered() const;
  std::string Text(const std::string& key) const;
  // The store price before the discount, as the store writes prices.
  std::string OldPrice(const std::string& storeId, float discount) const;
  float Param(GameParam param) const;

  void OnInputReceived(MoreLivesPopupInput input, const std::any& arg);
  void OnBuyClicked(std::shared_ptr<const PacksInfo> pack);
  void OnRewardedAdsWatched(std::string key);
  void OnPaymentSucceeded(const PaymentResult& result);
  void OnLivesCountChanged(int count);
  void OnTimeToRespawnChanged(engine::TimeSpan time);
  void OnUnlimitedDurationLeftChanged(engine::TimeSpan time);
  void OnUnlimitedRespawnTimeChanged(engine::TimeSpan time);
  void OnOneSecondTick();

  LocalizationManager* _localizationManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  LivesManager* _livesManager = nullptr;
  AudioManager* _audioManager = nullptr;
  EffectManager* _effectManager = nullptr;
  PaymentManager* _paymentManager = nullptr;
  Timer* _timer = nullptr;
  PurchaseDealManager* _purchaseDealManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;
  StorageManager* _storageManager = nullptr;
  AdsManager* _adsManager = nullptr;

  std::shared_ptr<MoreLivesPopupModel> _model;
  std::shared_ptr<const PacksInfo> _unlimitedPack;
  int levelIndex = -1;
  std::map<BankPackModel*, std::vector<std::shared_ptr<RewardEntityModel>>> _rewardEntityModelMap;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreLivesPopupMediator, "Game.UI.MoreLivesPopupMediator")
