/*
 * Opens the kitchen shop of one restaurant and runs it until it closes. Show starts the loading
 * screen and requests the layout; OnLayoutComplete either builds it or closes the window, and
 * BuildLayout creates the models, binds them to the view and sets the progress to 100, after which
 * OnLoadingCompleted lets input in. From then on shop changes move the recommended mark, and taps
 * open the upgrade popup, the bank or a hint. Closing has two steps: Hide stops loading and hints,
 * HideEnd unhooks the slots and releases the layout. The subscribed flags record which listeners
 * still have to be removed.
 */
#include "Main/UI/Shop/ShopWindowMediator.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/UI/Loading/LoadingMediator.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

namespace {

// The tutorial targets on the fast-food slots' second upgrade buttons.
struct TargetLink {
  UILinkKey key;
  ItemUpgradeType type;
};
constexpr TargetLink kTargets[] = {
    {UILinkKey::SteakGrillShop, ItemUpgradeType::FastFoodFrier},
    {UILinkKey::SteakPlatesShop, ItemUpgradeType::FastFoodPlate},
    {UILinkKey::SteakRawSteakShop, ItemUpgradeType::FastFoodChicken},
};

// Tells whether a slot's list of item types holds the given type; CreateModel uses it to find the
// items that share a slot.
bool Contains(const std::vector<ItemUpgradeType>& types, ItemUpgradeType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

ShopWindowMediator::ShopWindowMediator() = default;

ShopWindowMediator::~ShopWindowMediator() {
  // Only the layout request is ours to leave; the services may be gone.
  DropLayoutRequest();
}

void ShopWindowMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<ShopWindowView>::CollectInjectFields(inject);
  inject.Fields(&ShopWindowMediator::_prefabManager, &ShopWindowMediator::_gameConfig,
                &ShopWindowMediator::_shopManager, &ShopWindowMediator::_storageManager,
                &ShopWindowMediator::_userManager, &ShopWindowMediator::_localizationManager,
                &ShopWindowMediator::_gameView, &ShopWindowMediator::_loadingManager, &ShopWindowMediator::_timer,
                &ShopWindowMediator::_injector, &ShopWindowMediator::_spriteManager,
                &ShopWindowMediator::_offlineModeManager,
                &ShopWindowMediator::_audioManager, &ShopWindowMediator::_uiLinkManager,
                &ShopWindowMediator::_sessionManager);
}

std::string ShopWindowMediator::LayoutPath(RestaurantType restaurant) {
  return StringUtil::Format(kPath, {engine::EnumName(restaurant)});
}

void ShopWindowMediator::Initialize(const Arguments& args) {
  const RestaurantType* restaurant = args.TryGet<RestaurantType>(0);
  _restaurantType = restaurant != nullptr ? *restaurant : RestaurantType::None;
}

// The layout is held weakly, so this gives null before BuildLayout, after HideEnd and when the
// object has been destroyed. Callers have to check.
ShopToolsView* ShopWindowMediator::Layout() const {
  engine::GameObject* layout = _layout.Get();
  return layout != nullptr ? layout->GetComponent<ShopToolsView>() : nullptr;
}

void ShopWindowMediator::Show() {
  ShopWindowView* view = View();
  if (view == nullptr) return;
  _isReady = false;
  // Saved so that Hide can put the camera back where it was before the shop opened.
  if (_gameView != nullptr) _cameraPosition = _gameView->CameraPosition();
  if (_loadingManager != nullptr) _loadingManager->SetTotalProgress(0.0f);
  // The restaurant the coins are spent for, as asked (None without one).
  if (_sessionManager != nullptr) _sessionManager->CoinsSpent = _restaurantType;
  // Without a restaurant argument the shop opens for the restaurant of the user's current level.
  // This follows the CoinsSpent line on purpose of order: that one keeps the value as asked.
  if (_restaurantType == RestaurantType::None && _gameConfig != nullptr && _userManager != nullptr)
    _restaurantType = _gameConfig->GetLevel(_userManager->GetLevelIndex()).Type;

  // The shop is itself a window: its loading screen must not stop for it.
  _loading = std::make_shared<LoadingMediator>(false);
  if (_injector != nullptr) _injector->Inject(_loading);
  _loading->Initialize();

  if (_prefabManager == nullptr) {
    FailLayout("no template service");
    return;
  }
  _layoutResult = _prefabManager->Get(LayoutPath(_restaurantType), false, PrefabPriority::Normal);
  // A result that is already complete is handled directly, without subscribing to COMPLETE or to
  // the tick.
  if (_layoutResult->IsCompleted) {
    OnLayoutComplete(_layoutResult.get());
    return;
  }
  _layoutResult->COMPLETE.Add({this, &ShopWindowMediator::OnLayoutComplete});
  if (_timer != nullptr) {
    _timer->POST_TICK.Add({this, &ShopWindowMediator::OnPostTick});
    _tickSubscribed = true;
  }
}

void ShopWindowMediator::OnPostTick() {
  // Scaled to 99 so that downloading alone cannot finish the loading: a progress of 0.5 shows as
  // 49.5 and 1.0 as 99. The final 100 is set once the layout is built or the loading is given up.
  if (_layoutResult && _loadingManager != nullptr)
    _loadingManager->SetTotalProgress(_layoutResult->BundleDownloadProgress() * 99.0f);
}

// Removes the listener but keeps the result, which BuildLayout still needs. It may be called
// repeatedly, also when nothing was subscribed; the listener points at this mediator and must not
// outlive it.
void ShopWindowMediator::DropLayoutRequest() {
  if (_layoutResult) _layoutResult->COMPLETE.Remove({this, &ShopWindowMediator::OnLayoutComplete});
}

void ShopWindowMediator::OnLayoutComplete(PrefabResult* result) {
  // Ignores a result that is not the current request, such as one whose request was already reset.
  if (!_layoutResult || result != _layoutResult.get()) return;
  DropLayoutRequest();
  if (_tickSubscribed) {
    _tickSubscribed = false;
    _timer->POST_TICK.Remove({this, &ShopWindowMediator::OnPostTick});
  }
  if (!IsShowed() || View() == nullptr) {
    // A layout that arrives after the window closed is not built.
    _layoutResult.reset();
    return;
  }
  if (result->IsError() || !result->Asset) {
    FailLayout(result->Error.value_or("not found"));
    return;
  }
  BuildLayout();
}

// The common way out for a layout that cannot be used. The loading screen is stopped before the
// window closes, so the player is not left behind it, and with _loading already cleared Hide does
// not stop it a second time.
void ShopWindowMediator::FailLayout(const std::string& reason) {
  Log::Error(Channel::UI, "The kitchen shop layout " + LayoutPath(_restaurantType) + " did not load (" +
                              reason + "); the shop closes");
  _layoutResult.reset();
  StopLoadingScreen();
  CloseThis();
}

// Ends the loading without a usable shop: disposes the loading mediator, fills the progress and
// switches back to the game view. The normal path does not come here; it sets 100 in BuildLayout
// and leaves _loading to Hide.
void ShopWindowMediator::StopLoadingScreen() {
  if (_loading) {
    _loading->Dispose();
    _loading.reset();
  }
  if (_loadingManager != nullptr) _loadingManager->SetTotalProgress(100.0f);
  if (_gameView != nullptr) _gameView->SwitchToViewState(GameViewType::Game);
}

void ShopWindowMediator::BuildLayout() {
  ShopWindowView* view = View();
  engine::GameObject* copy = nullptr;
  // Instantiating may throw; the exception is turned into an ordinary layout failure so that the
  // window still closes.
  try {
    copy = _layoutResult->Instantiate(view->LayoutParent() != nullptr ? view->LayoutParent() : view->GetTransform());
  } catch (const std::exception& e) {
    FailLayout(e.what());
    return;
  }
  ShopToolsView* tools = copy != nullptr ? copy->GetComponent<ShopToolsView>() : nullptr;
  if (tools == nullptr) {
    // The copy is not yet stored in _layout, so HideEnd would not find it; it has to be released
    // here.
    if (copy != nullptr) _prefabManager->Release(copy);
    FailLayout("no ShopToolsView on its root");
    return;
  }
  // Stored before CreateModel and LinkTargets, because both reach the slots through Layout().
  _layout = copy;
  view->SetTools(tools);
  view->SetPrefabManager(_prefabManager);
  CreateModel();
  // The view gets the tools and the prefab manager before the model, so both are in place when the
  // model is bound.
  view->SetModel(_model);
  tools->ApplyResolution(_gameView);
  if (_loadingManager != nullptr) {
    // Subscribed before the progress reaches 100; the other way round, a completion raised inside
    // SetTotalProgress would be missed and the shop would never accept input.
    _loadingManager->LOADING_COMPLETED.Add({this, &ShopWindowMediator::OnLoadingCompleted});
    _loadingSubscribed = true;
    _loadingManager->SetTotalProgress(100.0f);
  }
  LinkTargets();
}

// Builds one item model for each upgrade row of the restaurant, in configuration order, and hooks
// the locked-tap event of the slots on the way. Without a configuration the model keeps its coins
// icon and currency but has no items.
void ShopWindowMediator::CreateModel() {
  ShopToolsView* tools = Layout();
  const LevelInfo m = _userManager != nullptr ? _userManager->GetMaxLevelInfoByRestaurant(_restaurantType)
                                              : LevelInfo{};
  _model = std::make_shared<ShopModel>();
  _model->RestaurantType = m.Type;
  _model->CoinsIcon = _spriteManager != nullptr ? _spriteManager->GetCurrentCoins() : nullptr;
  if (_storageManager != nullptr) _model->CurrencyModel = _storageManager->SharedCurrencyModel();
  if (_gameConfig == nullptr) return;
  auto text = [this](std::string_view key) {
    // Without localization the key itself is shown in place of the text.
    return _localizationManager != nullptr ? _localizationManager->Get(std::string(key)) : std::string(key);
  };
  const auto& rows = _gameConfig->ShopUpgrades();
  // Slots that already have the listener. A slot with several item types is met once per type, and
  // adding it again would answer one tap several times.
  std::vector<ShopItemView*> hooked;
  for (const ShopUpgradeInfo& info : rows) {
    if (info.RestaurantType != m.Type) continue;
    // Stays false for an item that no slot of the layout shows.
    bool isUnlock = false;
    if (tools != nullptr) {
      for (ShopItemView* slot : tools->Items) {
        if (slot == nullptr || !Contains(slot->Types(), info.ItemType)) continue;
        for (const ShopUpgradeInfo& other : rows) {
          if (other.RestaurantType != m.Type || !Contains(slot->Types(), other.ItemType)) continue;
          // The slot opens as a whole, with its earliest item. If its items unlock at 3 and 7 and
          // the player has reached 5 in this restaurant, 3 <= 5 marks both as unlocked.
          if (other.UnlockLevel <= m.NumberInRestaurant) isUnlock = true;
        }
        if (std::find(hooked.begin(), hooked.end(), slot) == hooked.end()) {
          slot->CLICK_LOCKED_ITEM.Add({this, &ShopWindowMediator::OnClickLockedItem});
          hooked.push_back(slot);
        }
      }
    }
    auto item = std::make_shared<ShopItemModel>(info, _shopManager != nullptr ? _shopManager->GetLevel(info.Id) : 0);
    item->IsUnlock = isUnlock;
    item->UpgradeLocalization = text(kUpgrade);
    item->WellDoneLocalization = text(kWellDone);
    item->Name = text(engine::EnumName(info.ItemType) + std::string(kName));
    item->CoinsIcon = _model->CoinsIcon;
    item->LocalizationTimeItem = text(kTimeItem);
    item->LocalizationAmountItem = text(kAmountItem);
    item->LocalizationPriceItem = text(kPriceItem);
    item->LocalizationRecommended = text(kRecommended);
    if (_shopManager != nullptr) {
      _shopManager->UpdateModel(*item);
    } else {
      // Without the shop manager the next level is still filled in; a negative level counts as 0.
      item->NextLevel = ShopManager::GetNextLevel(std::max(item->Level, 0));
    }
    _model->Items.push_back(item);
  }
}

void ShopWindowMediator::OnLoadingCompleted() {
  // Removes itself first: the loading manager outlives this window, and a later loading must not
  // run this again.
  if (_loadingSubscribed) {
    _loadingSubscribed = false;
    _loadingManager->LOADING_COMPLETED.Remove({this, &ShopWindowMediator::OnLoadingCompleted});
  }
  ShopWindowView* view = View();
  if (view == nullptr || !IsShowed()) return;
  _isReady = true;
  if (_shopManager != nullptr) _shopManager->SHOP_CHANGED.Add({this, &ShopWindowMediator::OnShopChanged});
  view->INPUT_RECEIVED.Add({this, &ShopWindowMediator::OnInputReceived});
  // HideEnd checks this flag, since a window closed during loading never came to subscribe.
  _inputSubscribed = true;
  // Called by hand once, as no change event has come yet and the first recommended mark would
  // otherwise be absent.
  OnShopChanged();
}

// Marks at most one item as recommended: the first loop picks it, the second moves the mark. With
// recommended-from levels 4, 2 and 2 the first of the two 2s wins. If none qualifies, best stays
// null and an old mark is cleared.
void ShopWindowMediator::OnShopChanged() {
  if (!_model || _shopManager == nullptr) return;
  const ShopItemModel* best = nullptr;
  for (const auto& item : _model->Items) {
    if (!item->IsUnlock || !item->CanUpgrade()) continue;
    if (!_shopManager->IsUpgradeRecommended(item->Info)) continue;
    // The lowest recommended-from level; ties keep the configuration order.
    if (best == nullptr || item->RecommendedFromLevel() < best->RecommendedFromLevel()) best = item.get();
  }
  for (const auto& item : _model->Items) {
    const bool recommended = item.get() == best;
    // SetChanged is raised just for items whose mark really changes, at most the old one and the
    // new one, which spares the others a redraw.
    if (item->IsRecommended == recommended) continue;
    item->IsRecommended = recommended;
    item->SetChanged();
  }
}

void ShopWindowMediator::OnInputReceived(ShopInput input, const std::any& arg) {
  switch (input) {
    case ShopInput::UpgradeClicked:
      // The pointer form of any_cast gives null for another type instead of throwing, so a tap
      // without Arguments is ignored. The request is passed on unchanged as the popup's arguments.
      if (const auto* request = std::any_cast<Arguments>(&arg)) _windowManager->Open(WindowPopUp::ShopUpgradePopup, *request);
      break;
    case ShopInput::BankClicked:
      if (_offlineModeManager != nullptr) _offlineModeManager->OpenBankOrPurchaseDeal(BankTab::Gems);
      break;
  }
}

void ShopWindowMediator::OnClickLockedItem(ItemUpgradeType type, engine::Transform* slot) {
  // The slots are hooked in CreateModel, before loading ends, so taps can arrive early; _isReady
  // holds them off until then and again once Hide has run.
  if (!_model || !_isReady) return;
  const ShopItemModel* item = _model->Find(type);
  if (item == nullptr) return;
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::BoosterClick);
  // Closes a hint still open from an earlier tap, so the new one replaces it.
  if (_hintManager != nullptr) _hintManager->Close(HintType::BankHint);
  const LevelInfo* unlock = nullptr;
  if (_gameConfig != nullptr) {
    for (const LevelInfo& level : _gameConfig->Levels()) {
      // UnlockLevel counts within the restaurant, so both restaurant and number must match. The
      // hint then names the level's overall Number: the fifth level of a restaurant may be, say,
      // number 45.
      if (level.Type == item->RestaurantType() && level.NumberInRestaurant == item->UnlockLevel()) {
        unlock = &level;
        break;
      }
    }
  }
  if (unlock == nullptr) {
    Log::Warning(Channel::UI, "The kitchen item " + engine::EnumName(type) + " unlocks at level " +
                                  std::to_string(item->UnlockLevel()) + " of " +
                                  engine::EnumName(item->RestaurantType()) + ", which has no such level");
    return;
  }
  if (_hintManager == nullptr || _localizationManager == nullptr) return;
  const std::string message = StringUtil::Format(_localizationManager->Get(std::string(kLocalizationLockedItem)),
                                                 {std::to_string(unlock->Number), "1"});
  HintView* hint = _hintManager->Open(HintType::BankHint, message,
                                      slot != nullptr ? slot->Position() : engine::Vector3(), kCloseDuration);
  if (hint != nullptr) AnimateHint(hint->GetTransform());
}

// Plays the hint's entrance and schedules its closing. The tweens carry the hint's own id, so the
// single Kill in Hide stops them together, the delayed close included.
void ShopWindowMediator::AnimateHint(engine::Transform* hint) {
  _hint = hint;
  engine::Vector3 at = hint->Position();
  // The hint starts kMaxY above the slot and MoveY below adds the same again, so it ends 2 * kMaxY
  // above where it opened.
  at.y += kMaxY;
  hint->SetPosition(at);
  // Stops tweens left on this transform from an earlier showing, which would compete with the new
  // ones for scale and position.
  engine::Tweens::Kill(engine::TweenId(hint));
  hint->SetLocalScale(engine::Vector3::One() * kMaxScale);
  // A bounce: from kMaxScale down to kMinScale, a pause of one step, then to the normal size of 1.
  // With the pause it takes three times kHintStep.
  engine::Tweens::CreateSequence()
      .Append(engine::TransformTweens::Scale(hint, kMinScale, kHintStep))
      .AppendInterval(kHintStep)
      .Append(engine::TransformTweens::Scale(hint, 1.0f, kHintStep))
      .SetId(engine::TweenId(hint));
  engine::TransformTweens::MoveY(hint, at.y + kMaxY, kDurationHintAnimation).SetId(engine::TweenId(hint));
  if (auto* group = hint->GetGameObject()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(kStartAlpha);
    engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                       kHintStep)
        .SetId(engine::TweenId(hint));
  }
  // The callback captures the manager rather than this, so it does not reach into the mediator
  // when it fires.
  HintManager* hints = _hintManager;
  engine::Tweens::CreateSequence()
      .AppendInterval(kCloseDuration)
      .AppendCallback([hints] { hints->Close(HintType::BankHint); })
      .SetId(engine::TweenId(hint));
}

void ShopWindowMediator::LinkTargets() {
  ShopToolsView* tools = Layout();
  if (tools == nullptr || _uiLinkManager == nullptr) return;
  for (const TargetLink& target : kTargets) {
    // A layout without the slot or its button is skipped, so in restaurants that lack these item
    // types nothing is linked.
    if (ShopItemView* slot = tools->Find(target.type); slot != nullptr && slot->UpgradeUiLinkButton() != nullptr)
      _uiLinkManager->Link(target.key, slot->UpgradeUiLinkButton());
  }
}

// Unlinks the keys whether or not LinkTargets found their slots, since it does not record which
// were linked.
void ShopWindowMediator::UnlinkTargets() {
  if (_uiLinkManager == nullptr) return;
  for (const TargetLink& target : kTargets) _uiLinkManager->Unlink(target.key);
}

void ShopWindowMediator::Hide() {
  // The tweens are stopped before the hint is closed below; otherwise the delayed callback could
  // later close a hint opened by someone else.
  if (engine::Transform* hint = _hint.Get()) engine::Tweens::Kill(engine::TweenId(hint));
  _hint = nullptr;
  if (_gameView != nullptr) _gameView->SetCameraPosition(_cameraPosition);
  UnlinkTargets();
  if (_hintManager != nullptr) _hintManager->Close(HintType::BankHint);
  // Worked out before _loading is reset, which would make it false. It holds when the window
  // closes before OnLoadingCompleted, and then the loading screen has to be taken down too.
  const bool stillLoading = _loading && !_isReady;
  if (_loading) {
    _loading->Dispose();
    _loading.reset();
  }
  if (stillLoading) StopLoadingScreen();
  if (_loadingSubscribed) {
    _loadingSubscribed = false;
    _loadingManager->LOADING_COMPLETED.Remove({this, &ShopWindowMediator::OnLoadingCompleted});
  }
  if (_tickSubscribed) {
    _tickSubscribed = false;
    _timer->POST_TICK.Remove({this, &ShopWindowMediator::OnPostTick});
  }
  // A layout still loading is not built into the closing window.
  DropLayoutRequest();
  _isReady = false;
}

// Releases what the window still shows while it closes. The slots' listeners and bindings go
// first, then the view's reference to the tools, and only then the layout itself, so nothing keeps
// pointing into a released object.
void ShopWindowMediator::HideEnd() {
  ShopWindowView* view = View();
  if (_inputSubscribed && view != nullptr) view->INPUT_RECEIVED.Remove({this, &ShopWindowMediator::OnInputReceived});
  _inputSubscribed = false;
  if (_shopManager != nullptr) _shopManager->SHOP_CHANGED.Remove({this, &ShopWindowMediator::OnShopChanged});
  if (ShopToolsView* tools = Layout()) {
    tools->StopAllRoutines();
    for (ShopItemView* slot : tools->Items)
      if (slot != nullptr) slot->CLICK_LOCKED_ITEM.Remove({this, &ShopWindowMediator::OnClickLockedItem});
    if (view != nullptr) view->UnbindSlots();
    if (view != nullptr) view->SetTools(nullptr);
    if (_prefabManager != nullptr) _prefabManager->Release(_layout.Get());
  }
  _layout = nullptr;
  // Dropped after the layout made from it has been released.
  _layoutResult.reset();
  if (view != nullptr) view->SetModel(nullptr);
  _model.reset();
}

}  // namespace game
