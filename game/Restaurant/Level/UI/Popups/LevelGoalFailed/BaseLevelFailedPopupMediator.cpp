/*
 * Runs the offer to continue a level that has just failed: the player can pay gems, spend an owned
 * booster or watch a rewarded ad, or else give the level up. Show builds the model and subscribes
 * to the view, the ads and the storage; Hide takes these subscriptions back, and HideEnd releases
 * the live-op items and the model. Gems and boosters lead to Continue, while an ad continues the
 * level only when its reward event arrives. The model is rebuilt whenever the storage reports a
 * change, so decisions made once per opening are kept in members outside it.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"

#include <algorithm>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/LiveOpsManager/ILiveOpsLevelGoalFailed.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PurchaseDealBoostersManager/PurchaseDealBoostersManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Bank/BankTab.h"
#include "Main/UI/GameView.h"
#include "Main/UI/LiveOps/LiveOpsLevelGoalFailedView.h"
#include "Main/Utils/StringUtil.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

std::string Replace(std::string_view pattern, const std::string& value) {
  return StringUtil::Format(pattern, {value});
}

// These failures break the secondary goal rather than run out of time or customers, so extra
// seconds or customers are not what the ad offers for them.
bool IsSecondaryFailure(FailedType failed) {
  return failed == FailedType::YouBurned || failed == FailedType::ThrowAway ||
         failed == FailedType::LoseCustomer;
}

}  // namespace

// The failure is looked at before the objective: LoseCustomer in a Customers level gives
// kSecondChanceAd, whereas TimerIsOver gives kOneCustomerAd or kTenSecondsAd depending on the
// objective.
std::string BaseLevelFailedPopupMediator::PlacementOf(FailedType failed, DurationObjectiveType objective) {
  if (IsSecondaryFailure(failed)) return kSecondChanceAd;
  return objective == DurationObjectiveType::Customers ? kOneCustomerAd : kTenSecondsAd;
}

void BaseLevelFailedPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelGoalFailedPopupView>::CollectInjectFields(inject);
  // The services every level has first: a missing one ends the injection.
  inject.Fields(&BaseLevelFailedPopupMediator::_context, &BaseLevelFailedPopupMediator::_gameConfig,
                &BaseLevelFailedPopupMediator::_storageManager, &BaseLevelFailedPopupMediator::_spriteManager,
                &BaseLevelFailedPopupMediator::_localizationManager,
                &BaseLevelFailedPopupMediator::_adsManager, &BaseLevelFailedPopupMediator::_uiLinkManager,
                &BaseLevelFailedPopupMediator::_gameView, &BaseLevelFailedPopupMediator::_prefabManager,
                &BaseLevelFailedPopupMediator::_injector, &BaseLevelFailedPopupMediator::_offlineModeManager,
                &BaseLevelFailedPopupMediator::_purchaseDealBoostersManager);
}

// Contains is asked first, so callers get null when the context holds no level. The shared pointer
// also lets a caller keep the level alive while the popup closes.
std::shared_ptr<GameManager> BaseLevelFailedPopupMediator::Level() const {
  return _context != nullptr && _context->Contains<GameManager>() ? _context->GetShared<GameManager>()
                                                                  : nullptr;
}

LevelInfo BaseLevelFailedPopupMediator::LevelInfoOfLevel() const {
  const std::shared_ptr<GameManager> level = Level();
  return level ? level->Model().Info : LevelInfo();
}

std::string BaseLevelFailedPopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

// Must give the same key as the one CreateModel checked for availability, since it both starts the
// ad and recognises its reward. Without a model the objective alone decides.
std::string BaseLevelFailedPopupMediator::Placement() const {
  const FailedType failed = _model ? _model->FailedType : FailedType::None;
  return PlacementOf(failed, LevelInfoOfLevel().DurationObjective);
}

// Builds a fresh model on each call. The overload taking a reference runs first because the
// failure and booster types it leaves in the model drive every text, price and sprite below. The
// result also becomes _model, which the input handlers read.
std::shared_ptr<LevelGoalFailedPopupModel> BaseLevelFailedPopupMediator::CreateModel() {
  auto model = std::make_shared<LevelGoalFailedPopupModel>();
  CreateModel(*model);
  const LevelInfo info = LevelInfoOfLevel();
  // These names become parts of localization keys and sprite paths, so renaming an enumerator also
  // changes which texts and sprites are looked up.
  const std::string failedName = engine::EnumName(model->FailedType);
  const std::string boosterName = engine::EnumName(model->BoosterType);
  const EntityType entity = EntityExtension::ToEntity(model->BoosterType);

  model->LocalizationTitle = Text(failedName + kTitle);
  model->IsForSale = false;
  model->Price = 0;
  if (_gameConfig != nullptr) {
    const auto& rows = _gameConfig->BankBoosters();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const BankBoostersInfo& r) { return r.Type == entity; });
    // Without a matching row the offer stays not for sale with price 0, and BuyInput then ignores
    // the button instead of selling the booster for nothing.
    if (row != rows.end()) {
      model->IsForSale = true;
      model->Price = row->PriceInGame;
    }
  }
  // The model is rebuilt on each storage change; the flag, cleared in Show, limits the warning to
  // one per opening.
  if (!model->IsForSale && !_isPriceWarned) {
    _isPriceWarned = true;
    Log::Warning(Channel::Restaurant,
                 "No bank booster row sells " + boosterName + ": the continue offer has no buy button");
  }
  if (_storageManager != nullptr) {
    model->GemsCount = _storageManager->Gems();
    model->CurrencyModel = _storageManager->SharedCurrencyModel();
    model->CountBoosters = _storageManager->GetBoosterCount(model->BoosterType);
  }
  model->LocalizationReason = Text(Replace(kSecondChance, failedName));
  if (_spriteManager != nullptr) {
    // A level that ended on time or on its main goal shows the objective's icon; other failures
    // show the secondary goal that was broken.
    model->ConditionSprite =
        model->FailedType == FailedType::TimerIsOver || model->FailedType == FailedType::GoalNotReached
            ? _spriteManager->GetDurationObjectiveSprite(info.DurationObjective)
            : _spriteManager->GetSecondaryGoalSprite(info.SecondaryGoal);
  }
  model->LocalizationUse = Text(kUse);

  const std::string placement = PlacementOf(model->FailedType, info.DurationObjective);
  // Availability is asked once per opening and then reused, so a rebuild after a gem purchase, for
  // example, cannot make the ad offer appear or vanish under the player's finger.
  if (!_isAdsAsked) {
    _isAdsAsked = true;
    _isAds = _adsManager != nullptr && _adsManager->IsAdsAvailable(placement);
  }
  model->IsADS = _isAds;
  model->IsSecondChance = placement == kSecondChanceAd;

  std::string defaultKey;
  std::string adsKey;
  int reward = 0;
  BoosterType adsBooster = BoosterType::OneCustomer;
  // The ad grants a smaller help than the booster, with its own icon: for ThirtySeconds the ad
  // side shows TenSeconds, for ThreeCustomer it shows OneCustomer. The amounts come from the
  // config, not from the enumerator names.
  if (model->BoosterType == BoosterType::ThreeCustomer) {
    defaultKey = kLocalizationDefaultBoosterCustomers;
    adsKey = kLocalizationADSBoosterCustomers;
    reward = _gameConfig != nullptr ? _gameConfig->GoalFailedCustomersInfo().Reward : 0;
  } else if (model->BoosterType == BoosterType::ThirtySeconds) {
    defaultKey = kLocalizationDefaultBoosterSeconds;
    adsKey = kLocalizationADSBoosterSeconds;
    reward = _gameConfig != nullptr ? _gameConfig->GoalFailedSecondsInfo().Reward : 0;
    adsBooster = BoosterType::TenSeconds;
  } else {
    defaultKey = Replace(kMissedSecondChance, failedName);
    adsKey = defaultKey;
    reward = _gameConfig != nullptr ? _gameConfig->GoalFailedSecondsInfo().Reward : 0;
  }
  // Without an ad to compare against, the booster's text falls back to the message for the failure
  // itself.
  model->LocalizationDefaultBooster =
      model->IsADS ? Text(defaultKey) : Text(Replace(kMissedSecondChance, failedName));
  // A reward of 0, which is also what a missing config gives, leaves both ad texts empty rather
  // than showing a zero. A reward of 10 puts "10" into both patterns.
  if (reward != 0) {
    model->LocalizationADSBooster = Replace(Text(adsKey), std::to_string(reward));
    model->BoosterADSCount = Replace(kBoosterPlusFormat, std::to_string(reward));
  }
  model->LocalizationWatchButton = Text(kLocalizationWatch);
  if (_spriteManager != nullptr) {
    model->BoosterADSSprite = _spriteManager->GetSprite(kBoosterPath + engine::EnumName(adsBooster));
    model->BoosterDefaultSprite = _spriteManager->GetSprite(kBoosterPath + boosterName);
  }
  _model = model;
  return model;
}

// The two flags are cleared before CreateModel reads them, so each opening asks for ads anew. The
// model is set before inputs are listened to, as OnInputReceived needs it.
void BaseLevelFailedPopupMediator::Show() {
  _isAdsAsked = false;
  _isPriceWarned = false;
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintLobbyLayer());
  LevelGoalFailedPopupView* view = View();
  // Remembered so that Hide can tell whether the view it gets is the one subscribed here.
  _subscribedView = view;
  if (view != nullptr) {
    view->SetModel(CreateModel());
    view->INPUT_RECEIVED.Add({this, &BaseLevelFailedPopupMediator::OnInputReceived});
  }
  // Gives other code access to the popup's parts by key; Hide unlinks the same three keys.
  if (_uiLinkManager != nullptr && view != nullptr) {
    _uiLinkManager->Link(UILinkKey::LevelFailedView, view);
    if (engine::Transform* icon = view->BoosterIconTransform())
      _uiLinkManager->Link(UILinkKey::LevelFailedIcon, icon);
    _uiLinkManager->Link(UILinkKey::LevelFailedButton, view->ApplyButton());
  }
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Add({this, &BaseLevelFailedPopupMediator::OnRewardedADSWatched});
  // Has to come before the live-op items, which are created inside the cloud's container; without
  // a cloud there are none.
  CreateCloudHint();
  if (CloudHint() != nullptr && _context != nullptr && _context->Contains<LiveOpsGameManager>()) {
    for (auto& item : _context->Get<LiveOpsGameManager>()->CreateLevelFailedMediators(
             CloudHint()->ProgressItemsContainer())) {
      if (!item) continue;
      _containerMediators.push_back(item);
      item->InternalShow();
    }
  }
  // The booster deal corner comes with the booster deal itself: until then
  // the deal service never offers one.
  if (_purchaseDealBoostersManager != nullptr && _model && _model->IsForSale)
    (void)_purchaseDealBoostersManager->CanShowHud(_model->Price, _model->BoosterType);
  // Subscribed last, after the first model is in place, so a storage change cannot rebuild it
  // halfway through the setup.
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Add({this, &BaseLevelFailedPopupMediator::OnEntityChanged});
}

// Ends with a hidden cloud or with none; a failure to make it is logged and the popup still works,
// as OnCLOSE_CLICKED then gives up the level directly.
void BaseLevelFailedPopupMediator::CreateCloudHint() {
  LevelGoalFailedPopupView* view = View();
  if (view == nullptr) return;
  engine::Transform* container = view->CloudHintContainer();
  // Each view gets its cloud once; a view taken again from the pool keeps it.
  LiveOpsLevelGoalFailedView* kept = _cloudHintView.Get();
  // The parent check tells whether the kept cloud belongs to the current view. It is hidden again
  // because a cloud left active would make the first close click count as the second.
  if (kept != nullptr && kept->GetTransform()->Parent() == container) {
    kept->SetIsActive(false);
    return;
  }
  _cloudHintView = nullptr;
  if (_prefabManager == nullptr) return;
  _cloudHintPrefab = _prefabManager->Get(kLevelFailPrefabPath, true, PrefabPriority::Normal);
  engine::GameObject* cloud = _cloudHintPrefab ? _cloudHintPrefab->Instantiate(container) : nullptr;
  if (cloud == nullptr) {
    Log::Error(Channel::Restaurant,
               std::string("The cloud hint \"") + kLevelFailPrefabPath + "\" could not be made");
    return;
  }
  auto* hint = cloud->GetComponent<LiveOpsLevelGoalFailedView>();
  _cloudHintView = hint;
  if (hint == nullptr) return;
  // Injection and text are done only for a new cloud; a kept one has them already.
  if (_injector != nullptr) _injector->Inject(hint);
  hint->SetText(Text(kCloudTip));
  hint->SetIsActive(false);
}

// Each case needs the model, so a click that arrives after HideEnd has dropped it only vibrates.
void BaseLevelFailedPopupMediator::OnInputReceived(LevelGoalFailedInput input, const std::any&) {
  VibrationManager::Vibrate(VibrationType::Pop);
  if (!_model) return;
  switch (input) {
    case LevelGoalFailedInput::BuyInput:
      if (!_model->IsForSale || _storageManager == nullptr) return;
      // With a price of 50, a player with 60 gems pays and continues; one with 40 is sent to the
      // bank, and the deal window opens too if the deal service allows it. A failed spend changes
      // nothing and does not open the bank.
      if (_storageManager->IsEnough(EntityType::Gems, _model->Price)) {
        if (_storageManager->SpendGems(_model->Price)) Continue();
        return;
      }
      if (_offlineModeManager != nullptr) _offlineModeManager->OpenBankOrPurchaseDeal(BankTab::Gems);
      if (_purchaseDealBoostersManager != nullptr &&
          _purchaseDealBoostersManager->CanShowHud(_model->Price, _model->BoosterType))
        _windowManager->Open(WindowPopUp::PurchaseDealBoostersWindow, _model->BoosterType);
      return;
    case LevelGoalFailedInput::ApplyInput:
      // A booster the store cannot give continues nothing.
      if (_storageManager != nullptr &&
          _storageManager->SpendEntity(EntityExtension::ToEntity(_model->BoosterType), 1))
        Continue();
      return;
    case LevelGoalFailedInput::GemsInput:
      if (_offlineModeManager != nullptr) _offlineModeManager->OpenBankOrPurchaseDeal(BankTab::Gems);
      return;
    case LevelGoalFailedInput::WatchADSInput:
      // Only starts the ad. The level continues in OnRewardedADSWatched, so an ad without a reward
      // leaves the popup as it was.
      if (_adsManager != nullptr) _adsManager->TryToShowRewarded(Placement());
      return;
  }
}

// Reached only after the payment has succeeded. The local pointer holds the level until the popup
// has closed, and the booster is applied before closing.
void BaseLevelFailedPopupMediator::Continue() {
  const std::shared_ptr<GameManager> keep = Level();
  if (!keep) return;
  ApplyBooster(*keep);
  UpdateCustomerOrders(*keep);
  CloseThis();
}

// The event carries rewards of other placements as well, so a foreign key is ignored. The cap is
// set even when the level is already gone, because the ad was watched.
void BaseLevelFailedPopupMediator::OnRewardedADSWatched(std::string key) {
  const std::string placement = Placement();
  if (key != placement) return;
  if (_adsManager != nullptr) _adsManager->SetCap(placement);
  const std::shared_ptr<GameManager> keep = Level();
  if (!keep) return;
  ApplyADSBooster(*keep);
  UpdateCustomerOrders(*keep);
  CloseThis();
}

// When losing an order fails the level, continuing with old order times could fail it again at
// once. An order with Duration 3 and MaxDuration 20 goes back to 20; empty entries are skipped.
void BaseLevelFailedPopupMediator::UpdateCustomerOrders(GameManager& gameManager) {
  if (gameManager.Model().Info.SecondaryGoal != SecondaryGoalType::DontLoseOrder) return;
  for (const auto& entry : gameManager.Orders())
    if (entry.Order) entry.Order->Model().Duration = entry.Order->Model().MaxDuration;
}

// Any entity rebuilds the model, since gems and booster counts are copied into it as plain
// numbers. The view lets go of the old model before it receives the new one.
void BaseLevelFailedPopupMediator::OnEntityChanged(EntityType) {
  LevelGoalFailedPopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(nullptr);
  view->SetModel(CreateModel());
}

// Giving up may take two clicks: the first can show the cloud hint about live-op progress at
// stake, the next one closes the popup and fails the level.
void BaseLevelFailedPopupMediator::OnCLOSE_CLICKED() {
  VibrationManager::Vibrate(VibrationType::Pop);
  int showing = 0;
  // Only items that implement ILiveOpsLevelGoalFailed and are showing count as progress to warn
  // about.
  for (const auto& item : _containerMediators)
    if (const auto* lossItem = dynamic_cast<const ILiveOpsLevelGoalFailed*>(item.get());
        lossItem && lossItem->IsShowed())
      ++showing;
  const int strategies = _context != nullptr && _context->Contains<LiveOpsGameManager>()
                             ? _context->Get<LiveOpsGameManager>()->StrategiesCount()
                             : 1;
  LiveOpsLevelGoalFailedView* cloud = CloudHint();
  const bool cloudShown = cloud != nullptr && cloud->IsActive();
  // The hint needs a showing item, at least two strategies and a cloud not yet active. With 1 item
  // and 2 strategies the first click shows the cloud; with 1 strategy, also assumed when there is
  // no live-op manager, the click fails the level directly.
  if (showing == 0 || strategies < 2 || cloudShown || cloud == nullptr) {
    // The level is fetched before closing and told afterwards, so the decision reaches it even if
    // closing removes it from the context.
    const std::shared_ptr<GameManager> keep = Level();
    CloseThis();
    if (keep) keep->FireGameEndDecision(GameEndDecision::Fail);
    return;
  }
  cloud->ShowCloudHint();
}

// Mirrors Show: the hint layer returns to the restaurant's and the subscriptions end here, so no
// input, reward or storage change reaches a popup that is closing.
void BaseLevelFailedPopupMediator::Hide() {
  if (_gameView != nullptr) _gameView->SetTutorialHintLayer(_gameView->TutorialHintRestaurantLayer());
  LevelGoalFailedPopupView* view = View();
  // Only the pointers are compared, so a subscribed view that has since been replaced is never
  // dereferenced.
  if (_subscribedView != nullptr && _subscribedView == view)
    view->INPUT_RECEIVED.Remove({this, &BaseLevelFailedPopupMediator::OnInputReceived});
  _subscribedView = nullptr;
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED.Remove({this, &BaseLevelFailedPopupMediator::OnEntityChanged});
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &BaseLevelFailedPopupMediator::OnRewardedADSWatched});
  if (_uiLinkManager != nullptr) {
    _uiLinkManager->Unlink(UILinkKey::LevelFailedView);
    _uiLinkManager->Unlink(UILinkKey::LevelFailedIcon);
    _uiLinkManager->Unlink(UILinkKey::LevelFailedButton);
  }
  if (view != nullptr) view->SetModel(nullptr);
}

// Live-op items stay until the hiding is over. Each is hidden before it is unmediated, and
// clearing the list keeps the next Show from adding to old items.
void BaseLevelFailedPopupMediator::HideEnd() {
  BaseWindowMediator<LevelGoalFailedPopupView>::HideEnd();
  for (auto& item : _containerMediators) {
    if (!item) continue;
    item->InternalHide();
    item->Unmediate();
  }
  _containerMediators.clear();
  if (LiveOpsLevelGoalFailedView* cloud = CloudHint()) cloud->SetIsActive(false);
  // Dropped last; until the next Show, inputs find no model and do nothing.
  _model.reset();
}

}  // namespace game
