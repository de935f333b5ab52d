/*
 * Runs a reward popup from its list of rewards to the return of what it borrowed. Initialize
 * copies the list, Show wires the view and gives it a model, and the view answers with GET_GIFT
 * and inputs, which end in the virtual OnGetGift and OnInputReceived. CreateItemsFromRewardIndex
 * walks the list with the model's RewardIndex as its cursor, and CreateContent makes a pooled item
 * or a customer figure for a reward. Hide stops events and delayed calls; the figures, the items
 * and the model stay until HideEnd.
 */
#include "Main/UI/Popups/CollectReward/BaseCollectRewardPopupMediator.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// Only the first "{0}" is replaced, and a pattern without one comes back unchanged. "x{0}" with
// "3" gives "x3".
std::string Format(const char* pattern, const std::string& value) {
  std::string text = pattern;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// A service the popup can do without, looked up when it is needed.
template <class T>
T* Find(const Context* context, const char* name) {
  if (context != nullptr && context->Contains<T>()) return context->Get<T>();
  Log::Error(Channel::Window, std::string("Reward popup: no ") + name + " installed");
  return nullptr;
}

// Customers are told by their place in the enum: every value from Kylie up counts as one. A type
// of another kind added after Kylie would be shown as a figure.
bool IsCustomer(EntityType type) {
  return static_cast<int>(type) >= static_cast<int>(EntityType::Kylie);
}

bool IsBooster(EntityType type) {
  return type != EntityType::None && EntityExtension::IsEntityEqualBooster(type);
}

}  // namespace

void BaseCollectRewardPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<CollectRewardPopupView>::CollectInjectFields(inject);
  inject.Fields(&BaseCollectRewardPopupMediator::_context,
                &BaseCollectRewardPopupMediator::_localizationManager,
                &BaseCollectRewardPopupMediator::_timer, &BaseCollectRewardPopupMediator::_audioManager,
                &BaseCollectRewardPopupMediator::_prefabManager);
}

void BaseCollectRewardPopupMediator::Initialize(const Arguments& args) {
  BaseWindowMediator<CollectRewardPopupView>::Initialize(args);
  // Cleared first, so that opening again without a valid list shows no rewards instead of the
  // previous ones.
  _entities.clear();
  if (const EntityList* rewards = args.Size() > 0 ? args.TryGet<EntityList>(0) : nullptr) {
    _entities = *rewards;
  } else {
    Log::Error(Channel::Window, engine::EnumName(Type()) + " opened without its list of rewards");
  }
}

void BaseCollectRewardPopupMediator::Show() {
  CollectRewardPopupView* view = View();
  if (view == nullptr) return;
  ProcessPerformance();
  // The handlers go on before the model is set, because the view's OnModelChanged can itself raise
  // GET_GIFT.
  view->GET_GIFT.Add({this, &BaseCollectRewardPopupMediator::OnGetGiftEvent});
  view->INPUT_RECEIVED.Add({this, &BaseCollectRewardPopupMediator::OnInput});
  view->SetModel(CreateModel(TitleKey()));
  SubscribeTick();
}

void BaseCollectRewardPopupMediator::Hide() {
  if (CollectRewardPopupView* view = View()) view->SetModel(nullptr);
  Unsubscribe();
  // The delayed calls capture this mediator, so none may outlive the popup's showing.
  _delayer.Dispose();
}

// The tick is removed only when SubscribeTick added it, and the flag is cleared even without a
// timer, so a later Show can subscribe again.
void BaseCollectRewardPopupMediator::Unsubscribe() {
  if (_tickSubscribed && _timer != nullptr)
    _timer->POST_TICK.Remove({this, &BaseCollectRewardPopupMediator::OnPostTick});
  _tickSubscribed = false;
  if (CollectRewardPopupView* view = View()) {
    view->GET_GIFT.Remove({this, &BaseCollectRewardPopupMediator::OnGetGiftEvent});
    view->INPUT_RECEIVED.Remove({this, &BaseCollectRewardPopupMediator::OnInput});
  }
}

void BaseCollectRewardPopupMediator::HideEnd() {
  // Every figure goes back, however many customers the list held.
  for (engine::GameObject* figure : _customers) {
    if (engine::Object::IsAlive(figure) && _prefabManager != nullptr) _prefabManager->Release(figure);
  }
  _customers.clear();
  ReleaseItems();
  // With no model, a late input or a call to CreateItemsFromRewardIndex returns without doing
  // anything.
  _model.reset();
}

// The tap shows no items itself. It sets Exit and notifies; the view, redrawn with RewardIndex
// still 0, raises GET_GIFT, and that reaches OnGetGift.
void BaseCollectRewardPopupMediator::OnInputReceived(WelcomeBackInput input, const std::any&) {
  if (input != WelcomeBackInput::GetGiftInput || !_model) return;
  _model->State = GiftState::Exit;
  Notify();
}

// A new model each time, so RewardIndex starts again at 0 and the next run begins with the first
// reward.
std::shared_ptr<CollectRewardModel> BaseCollectRewardPopupMediator::CreateModel(const std::string& titleKey) {
  _model = std::make_shared<CollectRewardModel>();
  _model->LocalizationTapToContinue = Localize(kLocalizationTapToContinue);
  _model->LocalizationTitle = Localize(titleKey);
  _model->State = GiftState::GetGift;
  return _model;
}

void BaseCollectRewardPopupMediator::CreateContent(EntityType type, int count, float timeToShow) {
  CollectRewardPopupView* view = View();
  if (view == nullptr) return;
  // A customer's figure appears at once: count and timeToShow are not used for it.
  if (IsCustomer(type)) {
    if (_prefabManager == nullptr) return;
    auto figure =
        _prefabManager->Get(Format(kCustomersPath, engine::EnumName(type)), true, PrefabPriority::Normal);
    engine::GameObject* copy = figure ? figure->Instantiate(view->CustomersTransform()) : nullptr;
    if (copy == nullptr) {
      Log::Error(Channel::Window, "Reward popup: no figure of the customer " + engine::EnumName(type));
      return;
    }
    // Set after Instantiate, since the scale is that of the copy under the customers' transform,
    // not of the shared prefab.
    copy->GetTransform()->SetLocalScale(engine::Vector3(kCustomersScale, kCustomersScale, kCustomersScale));
    _customers.push_back(copy);
    return;
  }
  ComponentPoolFactory* factory = view->Factory();
  PurchaseCompleteView* item =
      engine::Object::IsAlive(factory) ? factory->Get<PurchaseCompleteView>() : nullptr;
  if (item == nullptr) {
    Log::Error(Channel::Window, "Reward popup: no reward item to show " + engine::EnumName(type));
    return;
  }
  // The sound handler is added and the item recorded before SetModel, so an animation started by
  // the model is heard and ReleaseItems knows the item.
  item->START_ANIMATION.Add({this, &BaseCollectRewardPopupMediator::OnItemStartAnimation});
  auto model = CreateEntityModel(type, count, timeToShow);
  _items.push_back(item);
  _itemModels.push_back(model);
  item->SetModel(model);
}

std::shared_ptr<PurchaseCompleteModel> BaseCollectRewardPopupMediator::CreateEntityModel(EntityType type,
                                                                                         int count,
                                                                                         float timeToShow) {
  auto model = std::make_shared<PurchaseCompleteModel>();
  model->TimeToShow = timeToShow;
  model->Type = type;
  model->Count = count;
  // Without the sprite service the item is still made, with its text but no icon.
  if (auto* sprites = Find<SpriteManager>(_context, "SpriteManager"))
    model->Icon = sprites->GetSprite(Format(kIconPath, engine::EnumName(type)));
  model->CountText = Format(IsBooster(type) ? kBoosterCount : kCount, std::to_string(count));
  // This wraps the text made on the line above, so "30" becomes "30m".
  if (type == EntityType::UnlimitedLives) model->CountText = Format(kMinutes, model->CountText);
  return model;
}

// With six rewards and stopThere, the first call shows indices 0 to 3, leaves RewardIndex at 4 and
// returns true; the second shows 4 and 5 and returns false. Without stopThere one call shows all
// six and still returns true. Exactly four rewards return false, as nothing follows the page.
bool BaseCollectRewardPopupMediator::CreateItemsFromRewardIndex(bool stopThere) {
  if (!_model) return false;
  const int count = static_cast<int>(_entities.size());
  bool passedPage = false;
  while (_model->RewardIndex < count) {
    const int index = _model->RewardIndex;
    const auto& entity = _entities[static_cast<size_t>(index)];
    // The delay comes from the place in the whole list, not in the page: index 4 waits 0.8 s even
    // when it opens the second page. A null entry shows nothing but is counted, so it leaves a gap
    // in the rhythm.
    if (entity) CreateContent(entity->Id, entity->Count, static_cast<float>(index) * kDelay);
    ++_model->RewardIndex;
    if (index == kPageSize - 1 && count > kPageSize) {
      passedPage = true;
      if (stopThere) break;
    }
  }
  return passedPage;
}

void BaseCollectRewardPopupMediator::ReleaseItems() {
  CollectRewardPopupView* view = View();
  ComponentPoolFactory* factory = view != nullptr ? view->Factory() : nullptr;
  for (PurchaseCompleteView* item : _items) {
    if (!engine::Object::IsAlive(item)) continue;
    // The view may be used again from the pool, so this popup's handler comes off first; otherwise
    // it would still be called for another user of the item.
    item->START_ANIMATION.Remove({this, &BaseCollectRewardPopupMediator::OnItemStartAnimation});
    if (engine::Object::IsAlive(factory)) factory->Release(item);
  }
  _items.clear();
  _itemModels.clear();
}

void BaseCollectRewardPopupMediator::ShowConfettiAfter(float delay) {
  // The view is fetched when the delay ends, not captured, so one that has gone by then is
  // skipped. The delay advances only while OnPostTick runs.
  _delayer.DelayAction(delay, [this] {
    if (CollectRewardPopupView* view = View()) view->ShowConfetti();
  });
}

void BaseCollectRewardPopupMediator::ProcessPerformance() {
  CollectRewardPopupView* view = View();
  if (view == nullptr) return;
  if (auto* performance = Find<PerformanceManager>(_context, "PerformanceManager"))
    performance->ProcessCollectReward(*view);
}

void BaseCollectRewardPopupMediator::SubscribeTick() {
  // A second subscription would tick the delayer twice a frame and shorten its delays.
  if (_tickSubscribed || _timer == nullptr) return;
  _timer->POST_TICK.Add({this, &BaseCollectRewardPopupMediator::OnPostTick});
  _tickSubscribed = true;
}

// The model's fields are plain data, so a change to State or RewardIndex is announced only by this
// call.
void BaseCollectRewardPopupMediator::Notify() {
  if (_model) _model->SetChanged();
}

std::string BaseCollectRewardPopupMediator::Localize(const std::string& key) const {
  // Without the localization service the key itself is shown.
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

void BaseCollectRewardPopupMediator::OnPostTick() {
  _delayer.Tick();
}

void BaseCollectRewardPopupMediator::OnItemStartAnimation() {
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::CollectingCurrency);
}

}  // namespace game
