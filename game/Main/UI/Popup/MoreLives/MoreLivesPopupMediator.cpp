/*
 * Runs the more-lives popup, which offers a life for an ad, a refill, a pack of unlimited lives
 * and, while one is available, a purchase deal. Show finds the pack, builds the model from the
 * services and subscribes to their events; the handlers then update that model and call
 * SetChanged. Hide unsubscribes and takes the model from the view, while HideEnd releases the pack
 * icons and the model itself. The map of reward models is keyed by pack pointers, so it has to be
 * emptied before the model that owns the pack is dropped.
 */
#include "Main/UI/Popup/MoreLives/MoreLivesPopupMediator.h"

#include <typeinfo>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/PendingService.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/RewardEntityView.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/Utils/DateUtils.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// Replaces the first "{0}" of the pattern with the value. The pattern must contain it, since
// replace throws when find returns npos.
std::string Fill(const char* pattern, const std::string& value) {
  std::string text = pattern;
  text.replace(text.find("{0}"), 3, value);
  return text;
}

// Compares by number: an entity is a booster when its value is also a defined BoosterType. The two
// enums therefore have to keep their numbering in step.
bool IsBooster(EntityType id) {
  return engine::EnumIsDefined(static_cast<BoosterType>(static_cast<int>(id)));
}

}  // namespace

// Returns the first pack with the unlimited-lives id, skipping null entries, or null if there is
// no configuration or no such pack.
std::shared_ptr<const PacksInfo> MoreLivesPopupMediator::FindUnlimitedPack(const GameConfig* config) {
  if (config == nullptr) return nullptr;
  for (const auto& pack : config->Packs())
    if (pack && pack->PackId == PackId::UnlimitedLivesPack) return pack;
  return nullptr;
}

void MoreLivesPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<MoreLivesPopupView>::CollectInjectFields(inject);
  inject.Fields(&MoreLivesPopupMediator::_localizationManager, &MoreLivesPopupMediator::_gameConfig,
                &MoreLivesPopupMediator::_livesManager, &MoreLivesPopupMediator::_audioManager,
                &MoreLivesPopupMediator::_effectManager, &MoreLivesPopupMediator::_paymentManager,
                &MoreLivesPopupMediator::_timer, &MoreLivesPopupMediator::_purchaseDealManager,
                &MoreLivesPopupMediator::_spriteManager, &MoreLivesPopupMediator::_offlineModeManager,
                &MoreLivesPopupMediator::_storageManager, &MoreLivesPopupMediator::_adsManager);
}

void MoreLivesPopupMediator::Initialize(const Arguments& args) {
  // A missing or non-int first argument leaves levelIndex at -1, which the Start input reads as no
  // particular level. It is assigned on each call, so an earlier level does not linger.
  const int* index = args.Empty() ? nullptr : args.TryGet<int>(0);
  levelIndex = index != nullptr ? *index : -1;
}

std::string MoreLivesPopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

// A missing configuration reads as 0 for any parameter.
float MoreLivesPopupMediator::Param(GameParam param) const {
  return _gameConfig != nullptr ? _gameConfig->GetValue(param) : 0.0f;
}

// Works out the crossed-over price from the store price and the discount, formats the number, and
// passes that text with the store id to get the display string. Without a payment service the
// result is empty.
std::string MoreLivesPopupMediator::OldPrice(const std::string& storeId, float discount) const {
  if (_paymentManager == nullptr) return {};
  const float before = PaymentManager::GetDiscountPrice(_paymentManager->GetPriceById(storeId), discount);
  return _paymentManager->GetPriceStringById(storeId, PaymentManager::FormatPrice(before));
}

// Tells whether the deal panel may be shown. CreateModel and the one-second tick both ask here, so
// the panel appears and disappears by the same rule.
bool MoreLivesPopupMediator::IsDealOffered() const {
  // This has to come first, as typeid on a dereferenced null pointer throws.
  if (_purchaseDealManager == nullptr) return false;
  // The stand-in itself (not a subclass standing a deal in) is never asked.
  const bool standIn = dynamic_cast<const PendingService*>(_purchaseDealManager) != nullptr &&
                       typeid(*_purchaseDealManager) == typeid(PurchaseDealManager);
  // The dynamic_cast alone would also match subclasses; the typeid comparison narrows it to
  // exactly PurchaseDealManager. A subclass therefore still gets asked.
  return !standIn && _purchaseDealManager->IsPurchaseDealAvailable();
}

// Builds the whole model from the current state of the services. It relies on _unlimitedPack, so
// Show looks the pack up first, and the tick calls it again when a deal ends.
std::shared_ptr<MoreLivesPopupModel> MoreLivesPopupMediator::CreateModel() {
  auto model = std::make_shared<MoreLivesPopupModel>();
  model->LocalizationMoreLivesTitle = Text(MoreLivesPopupModel::kLocalizationKeyMoreLives);
  model->LocalizationMoreLivesTimerTitle = Text(MoreLivesPopupModel::kLocalizationKeyTimerTitle);
  model->LocalizationStart = Text(MoreLivesPopupModel::kLocalizationStart);
  model->LocalizationMoreLivesFreeLives = Text(MoreLivesPopupModel::kLocalizationKeyFreeLives);
  model->LocalizationUnlimitedTitle = Text(MoreLivesPopupModel::kLocalizationKeyUnlimitedLives);
  model->LocalizationUnlimitedDailyLimit = Text(MoreLivesPopupModel::kLocalizationKeyDailyLimit);
  model->LocalizationLivesFull =
      Text(MoreLivesPopupModel::kLocalizationKeyLives) + " " + Text(MoreLivesPopupModel::kLocalizationKeyFull);
  model->LocalizationOfUnlimitedLives = Text(MoreLivesPopupModel::kLocalizationKeyOfUnlimitedLives);
  model->kLocalizationRefillLives = Text(MoreLivesPopupModel::kRefillLives);
  model->LocalizationGet = Text(MoreLivesPopupModel::kLocalizationKeyGet);
  model->MorePrice = static_cast<int>(Param(GameParam::MoreLivesPrice));
  model->UnlimitedLivesDailyLimit = static_cast<int>(Param(GameParam::UnlimitedLivesDailyLimit));

  if (_livesManager != nullptr) {
    model->LivesCount = _livesManager->Count();
    model->RespawnTime = _livesManager->TimeToRespawn();
    model->UnlimitedActive = _livesManager->IsUnlimitedActive();
    model->UnlimitedRespawnTime = _livesManager->UnlimitedTimeToRespawn();
    model->RewardAdsAviable = !_livesManager->IsLivesForAdDailyLimitReached();
  }
  // Has to follow the block above, which sets LivesCount. With a maximum of 5, a count of 5 or
  // more is full and 4 is not.
  model->LivesFull = static_cast<int>(Param(GameParam::MaxLives)) <= model->LivesCount;

  model->HasUnlimitedPack = _unlimitedPack != nullptr;
  if (_unlimitedPack) {
    model->UnlimitedDiscount = _unlimitedPack->Discount;
    if (_paymentManager != nullptr) model->UnlimitedCurrentPrice = _paymentManager->GetPriceStringById(_unlimitedPack->StoreId);
    model->UnlimitedOldPrice = OldPrice(_unlimitedPack->StoreId, _unlimitedPack->Discount);
  }

  // BankPackModel stays null when no deal is offered, and OnOneSecondTick uses that to tell
  // whether a deal is on display.
  if (IsDealOffered()) model->BankPackModel = CreateBankPackModel();

  // While unlimited lives run, the one timer counts them down instead of the next life. This
  // overwrites the title and RespawnTime set above, so it must stay after them.
  if (model->UnlimitedActive && _livesManager != nullptr) {
    model->LocalizationMoreLivesTimerTitle = Text(kLocalizationUnlimitedLives) + ":";
    model->RespawnTime = _livesManager->UnlimitedLivesDurationLeft();
  }
  return model;
}

// Builds the deal panel's model and attaches its reward icons. The caller must have checked
// IsDealOffered, because the deal manager is used here without a null test.
std::shared_ptr<BankPackModel> MoreLivesPopupMediator::CreateBankPackModel() {
  const auto deal = _purchaseDealManager->CurrentPurchaseDealPackInfo();
  if (!deal) return nullptr;
  auto pack = std::make_shared<BankPackModel>();
  // The pack record is the unlimited-lives pack, while the id, prices, name and entities below
  // come from the deal.
  pack->Pack = _unlimitedPack;
  // The pack view shows its discount parts from the pack record's discount.
  pack->HasDiscount = _unlimitedPack != nullptr && _unlimitedPack->Discount > 0.0f;
  pack->Discount = deal->Discount;
  pack->PackId = deal->PackId;
  if (_paymentManager != nullptr) pack->PriceWithDiscount = _paymentManager->GetPriceStringById(deal->StoreId);
  pack->Price = OldPrice(deal->StoreId, deal->Discount);
  pack->IsTimer = true;
  // This is finished text, not a running clock; OnOneSecondTick rewrites it each second.
  pack->Time = DateUtils::DateToTotalHHMMSS(_purchaseDealManager->TimeToEndPurchaseDeal());
  pack->NamePack = Text(deal->TitleKey);
  pack->EntityList = deal->Entities;
  pack->IsAvailable = true;
  pack->FadeDelayTime = 0.0f;

  MoreLivesPopupView* view = View();
  BankPackView* packView = view != nullptr ? view->PackView() : nullptr;
  // The key is a raw pointer that does not keep the pack alive. ReleasePackViews reads through it,
  // so the entry must be removed while the pack still exists.
  auto& rewards = _rewardEntityModelMap[pack.get()];
  bool first = true;
  for (const auto& entity : pack->EntityList) {
    // A null entry is skipped before the first-entity test, so it does not use up the main slot.
    if (!entity) continue;
    auto reward = std::make_shared<RewardEntityModel>();
    reward->Count = Fill(IsBooster(entity->Id) ? kPriceX : kPriceEmpty, std::to_string(entity->Count));
    if (_spriteManager != nullptr) reward->Icon = _spriteManager->GetEntitySprite(entity->Id);
    RewardEntityView* icon = nullptr;
    // The first real entity takes the pack view's fixed main icon and the rest take icons from the
    // pool. For three entities that is one main icon and two pooled ones. The flag is cleared even
    // when there is no pack view.
    if (first) {
      icon = packView != nullptr ? packView->MainRewardEntityView() : nullptr;
      first = false;
    } else if (ComponentPoolFactory* pool = view != nullptr ? view->BoostersFactory() : nullptr) {
      icon = pool->Get<RewardEntityView>();
      if (icon != nullptr && packView != nullptr && packView->Content() != nullptr) {
        icon->GetTransform()->SetParent(packView->Content(), false);
        // Sets the scale under the new parent whatever the pooled icon had before.
        icon->GetTransform()->SetLocalScale(engine::Vector3::One());
      }
    }
    // Stored before the icon test, so the reward model is kept even when no icon could be
    // obtained.
    rewards.push_back(reward);
    if (icon == nullptr) continue;
    icon->SetModel(reward);
    pack->BoosterPackViews.push_back(icon);
  }
  return pack;
}

// Detaches the reward models from their icons, returns the pooled icons, and then clears the map
// and the pack view. Call it before the pack model is released. With an empty map the first loop
// does nothing, so a repeated call is harmless.
void MoreLivesPopupMediator::ReleasePackViews() {
  MoreLivesPopupView* view = View();
  for (auto& [pack, rewards] : _rewardEntityModelMap) {
    // Icons may have been destroyed along with their scene objects, so each is checked for being
    // alive before it is touched.
    for (RewardEntityView* icon : pack->BoosterPackViews)
      if (engine::Object::IsAlive(icon)) icon->SetModel(nullptr);
    rewards.clear();
  }
  BankPackView* packView = view != nullptr ? view->PackView() : nullptr;
  if (engine::Object::IsAlive(packView) && packView->MainRewardEntityView() != nullptr)
    packView->MainRewardEntityView()->SetModel(nullptr);
  // The icons give up their models above before going back, so that a reused icon does not keep a
  // reward from this pack.
  if (ComponentPoolFactory* pool = view != nullptr ? view->BoostersFactory() : nullptr) pool->ReleaseAllInstances();
  _rewardEntityModelMap.clear();
  if (engine::Object::IsAlive(packView)) packView->SetModel(nullptr);
}

// Each call builds a new model, but the subscriptions are made only once until Hide. A missing
// unlimited pack is logged and the popup still opens without that offer.
void MoreLivesPopupMediator::Show() {
  MoreLivesPopupView* view = View();
  if (view == nullptr) return;
  _unlimitedPack = FindUnlimitedPack(_gameConfig);
  if (!_unlimitedPack) {
    Log::Error(Channel::Payment,
               "The configuration has no UnlimitedLivesPack pack: the more-lives popup offers no unlimited lives");
  }
  _model = CreateModel();
  view->SetModel(_model);
  // A second Show without a Hide refreshes the model and stops here; otherwise each handler would
  // be added twice and run twice per event.
  if (_subscribed) return;
  _subscribed = true;
  if (_livesManager != nullptr) {
    _livesManager->TIME_TO_RESPAWN_CHANGED.Add({this, &MoreLivesPopupMediator::OnTimeToRespawnChanged});
    _livesManager->LIVES_COUNT_CHANGED.Add({this, &MoreLivesPopupMediator::OnLivesCountChanged});
  }
  view->INPUT_RECEIVED.Add({this, &MoreLivesPopupMediator::OnInputReceived});
  if (_livesManager != nullptr) {
    _livesManager->UNLIMITED_RESPAWN_TIME_CHANGED.Add({this, &MoreLivesPopupMediator::OnUnlimitedRespawnTimeChanged});
    _livesManager->UNLIMITED_DURATION_LEFT_CHANGED.Add(
        {this, &MoreLivesPopupMediator::OnUnlimitedDurationLeftChanged});
  }
  if (_paymentManager != nullptr) _paymentManager->PAYMENT_SUCCEEDED.Add({this, &MoreLivesPopupMediator::OnPaymentSucceeded});
  if (_timer != nullptr) _timer->ONE_SECOND_TICK.Add({this, &MoreLivesPopupMediator::OnOneSecondTick});
  if (BankPackView* packView = view->PackView()) packView->CLICK_BUY.Add({this, &MoreLivesPopupMediator::OnBuyClicked});
  if (_adsManager != nullptr) _adsManager->REWARDED_ADS_WATCHED.Add({this, &MoreLivesPopupMediator::OnRewardedAdsWatched});
}

// Mirrors the subscriptions in Show, so a handler added there needs its removal here. _model and
// the pack icons are kept until HideEnd.
void MoreLivesPopupMediator::Hide() {
  MoreLivesPopupView* view = View();
  if (view != nullptr) view->SetModel(nullptr);
  // The flag is cleared even when the view is gone, so the services' events are still unsubscribed
  // and a later Show can subscribe again.
  if (!_subscribed) return;
  _subscribed = false;
  if (_livesManager != nullptr) {
    _livesManager->TIME_TO_RESPAWN_CHANGED.Remove({this, &MoreLivesPopupMediator::OnTimeToRespawnChanged});
    _livesManager->LIVES_COUNT_CHANGED.Remove({this, &MoreLivesPopupMediator::OnLivesCountChanged});
  }
  if (view != nullptr) view->INPUT_RECEIVED.Remove({this, &MoreLivesPopupMediator::OnInputReceived});
  if (_livesManager != nullptr) {
    _livesManager->UNLIMITED_RESPAWN_TIME_CHANGED.Remove(
        {this, &MoreLivesPopupMediator::OnUnlimitedRespawnTimeChanged});
    _livesManager->UNLIMITED_DURATION_LEFT_CHANGED.Remove(
        {this, &MoreLivesPopupMediator::OnUnlimitedDurationLeftChanged});
  }
  if (_paymentManager != nullptr)
    _paymentManager->PAYMENT_SUCCEEDED.Remove({this, &MoreLivesPopupMediator::OnPaymentSucceeded});
  if (_timer != nullptr) _timer->ONE_SECOND_TICK.Remove({this, &MoreLivesPopupMediator::OnOneSecondTick});
  if (view != nullptr && view->PackView() != nullptr)
    view->PackView()->CLICK_BUY.Remove({this, &MoreLivesPopupMediator::OnBuyClicked});
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &MoreLivesPopupMediator::OnRewardedAdsWatched});
}

void MoreLivesPopupMediator::HideEnd() {
  // Runs before the reset because the map's keys point at the pack that _model owns.
  ReleasePackViews();
  _model.reset();
}

void MoreLivesPopupMediator::OnInputReceived(MoreLivesPopupInput input, const std::any&) {
  switch (input) {
    case MoreLivesPopupInput::FreeLives:
      // Only asks for the ad. The life is granted in OnRewardedAdsWatched, which recognises this
      // same key.
      if (_adsManager != nullptr) _adsManager->TryToShowRewarded(AdsManager::kFreeLives);
      break;
    case MoreLivesPopupInput::BuyMore:
      if (_livesManager == nullptr) return;
      // When a refill is not possible, the player is sent to the bank or the deal, and this popup
      // is not closed here.
      if (!_livesManager->CanRefillLives()) {
        if (_offlineModeManager != nullptr) _offlineModeManager->OpenBankOrPurchaseDeal();
        return;
      }
      CloseThis();
      if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::CollectingCurrency);
      if (_windowManager != nullptr) _windowManager->SET_INPUT.Invoke(true);
      // The flying effect runs only if the refill succeeds, and it carries a single Life entity
      // however many lives were added.
      if (_livesManager->RefillLives() && _effectManager != nullptr) {
        EntityList life;
        life.push_back(std::make_shared<Entity>(EntityType::Life, 1));
        _effectManager->FireCurrencyFlyToHud(life, true);
      }
      break;
    case MoreLivesPopupInput::BuyUnlimited:
      // Without a configured pack there is nothing to buy (the panel is hidden).
      if (_unlimitedPack && _paymentManager != nullptr) _paymentManager->BuyProductID(_unlimitedPack->StoreId);
      break;
    case MoreLivesPopupInput::Start: {
      // The level and the window manager are copied before CloseThis, so opening the next popup
      // does not depend on what closing does to this mediator.
      const int level = levelIndex;
      WindowManager* windows = _windowManager;
      CloseThis();
      if (windows == nullptr) return;
      // -1 stands for no level, so the start popup is opened without an argument instead of being
      // handed -1.
      if (level == -1) {
        windows->Open(WindowPopUp::LevelStartPopup);
      } else {
        windows->Open(WindowPopUp::LevelStartPopup, level);
      }
      break;
    }
  }
}

// Ignores the pack sent by the view and buys whatever deal is current at the time of the press. If
// there is none by then, nothing happens.
void MoreLivesPopupMediator::OnBuyClicked(std::shared_ptr<const PacksInfo>) {
  if (_purchaseDealManager == nullptr || _paymentManager == nullptr) return;
  if (const auto deal = _purchaseDealManager->CurrentPurchaseDealPackInfo()) _paymentManager->BuyProductID(deal->StoreId);
}

void MoreLivesPopupMediator::OnRewardedAdsWatched(std::string key) {
  // The event also reports ads watched for other keys, which are not handled here.
  if (key != AdsManager::kFreeLives || _livesManager == nullptr) return;
  if (_storageManager != nullptr) {
    EntityList life;
    life.push_back(std::make_shared<Entity>(EntityType::Life, 1));
    _storageManager->ShowEntitiesAsGift(life);
  }
  _livesManager->ReceiveLifeForAd();
  if (_model) {
    // Read after ReceiveLifeForAd, so that the ad just watched is counted against the daily limit.
    _model->RewardAdsAviable = !_livesManager->IsLivesForAdDailyLimitReached();
    _model->SetChanged();
  }
  // The popup stays open for another ad until the lives are full.
  if (_livesManager->LivesFull()) CloseThis();
}

// Grants a purchase made while this popup is open: the entities are shown, a deal is marked as
// bought, the result is committed and the popup closes. A result already committed is left alone,
// which keeps it from being granted twice.
void MoreLivesPopupMediator::OnPaymentSucceeded(const PaymentResult& result) {
  if (result.IsCommitted || _windowManager == nullptr) return;
  // The bank and the deal popup grant what is bought while they are open.
  if (_windowManager->IsOpen(WindowPopUp::BankPopUp) || _windowManager->IsOpen(WindowPopUp::PurchaseDealPopup)) return;
  const EntityList entities = result.Entities;
  if (_storageManager != nullptr) {
    // A deal's entities and those of any other pack go through different storage calls, and only a
    // deal is passed on to BuyPurchaseDeal below.
    if (result.PackId == PackId::PurchaseDeal) {
      _storageManager->ShowEntities(entities, nullptr, true);
    } else {
      _storageManager->ShowEntitiesAsGift(entities);
    }
  }
  if (result.PackId == PackId::PurchaseDeal && _purchaseDealManager != nullptr) _purchaseDealManager->BuyPurchaseDeal();
  result.Commit();
  CloseThis();
}

void MoreLivesPopupMediator::OnLivesCountChanged(int count) {
  if (!_model) return;
  _model->LivesCount = count;
  // The same test as in CreateModel; the two must agree, or the full state would change with the
  // first lives event.
  _model->LivesFull = static_cast<int>(Param(GameParam::MaxLives)) <= count;
  _model->SetChanged();
}

void MoreLivesPopupMediator::OnTimeToRespawnChanged(engine::TimeSpan time) {
  if (!_model) return;
  _model->RespawnTime = time;
  _model->SetChanged();
}

// Writes the same RespawnTime field as OnTimeToRespawnChanged, since one timer serves both
// countdowns.
void MoreLivesPopupMediator::OnUnlimitedDurationLeftChanged(engine::TimeSpan time) {
  if (!_model) return;
  _model->RespawnTime = time;
  _model->SetChanged();
}

void MoreLivesPopupMediator::OnUnlimitedRespawnTimeChanged(engine::TimeSpan time) {
  if (!_model) return;
  _model->UnlimitedRespawnTime = time;
  // Whether unlimited lives are active is read again here, so the flag changes together with the
  // time.
  if (_livesManager != nullptr) _model->UnlimitedActive = _livesManager->IsUnlimitedActive();
  _model->SetChanged();
}

void MoreLivesPopupMediator::OnOneSecondTick() {
  // The tick matters only while a deal is on display; the other timers are driven by the lives
  // manager's events.
  if (!_model || !_model->BankPackModel) return;
  if (!IsDealOffered()) {
    // The deal ended: the plain side window returns.
    ReleasePackViews();
    _model->BankPackModel.reset();
    // A whole new model is built after the icons are released and the old pack is dropped. With no
    // deal offered, it comes back without a BankPackModel, so later ticks return early.
    _model = CreateModel();
    if (MoreLivesPopupView* view = View()) view->SetModel(_model);
    return;
  }
  _model->BankPackModel->Time = DateUtils::DateToTotalHHMMSS(_purchaseDealManager->TimeToEndPurchaseDeal());
  // Signals only the nested pack model, as nothing else changes on a tick.
  _model->BankPackModel->SetChanged();
}

}  // namespace game
