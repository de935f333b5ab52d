/*
 * Keeps a registry of mediators by id and a stack of the open ones, and drives each window from
 * template to teardown. Open checks the template before it changes any state, then stacks, shows
 * and announces the window. Close runs in two halves, the start of the hide animation and its
 * completion, joined by the mediator's CLOSE_ANIMATION_COMPLETE event. The stack, the set of open
 * ids, the dimmer's owner and SET_INPUT have to stay in step. Events are raised in the middle of
 * these steps and their handlers may open or close windows, so the stack is read anew after them.
 */
#include "Main/Managers/WindowManager/WindowManager.h"

#include <algorithm>
#include <stdexcept>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/WindowManager/BackgroundMediator.h"
#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/UI/Cover/CoverWindowMediator.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Popups/CollectReward/GiftCollectPopupMediator.h"
#include "Main/UI/Popups/CollectReward/RewardsCollectPopupMediator.h"
#include "Main/UI/Popups/CollectReward/WelcomeBackPopupMediator.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupMediator.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupMediator.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupMediator.h"
#include "Main/UI/Shop/ShopUpgradePopupMediator.h"
#include "Main/UI/Shop/ShopWindowMediator.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupMediator.h"
#include "Main/UI/Popups/AdsLoading/AdsLoadingPopupMediator.h"
#include "Main/UI/Popup/LobbyMap/FindJobPopupMediator.h"
#include "Main/UI/Popup/LobbyMap/GameEndPopupMediator.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupMediator.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupMediator.h"
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupMediator.h"
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupMediator.h"
#include "Main/UI/Offers/NoAdsPopupMediator.h"
#include "Main/UI/Offers/PurchaseDealPopupMediator.h"
#include "Main/UI/Bank/BankPopupMediator.h"
#include "Main/UI/Bank/FameBucksBaseBankPopupMediator.h"
#include "Main/UI/Popups/WantMore/WantMoreCoinsPopupMediator.h"
#include "Main/UI/Popups/WantMore/WantMoreDiamondsPopupMediator.h"
#include "engine/Runtime/Time.h"

namespace game {

namespace {

// Closes complete at once from this time scale on (the play bot's speed).
constexpr float kImmediateCloseTimeScale = 100.0f;

// Searching goes on from the place of the cut, because erase moves the rest of the text there.
// `part` must not be empty: an empty one is found at the same place again and the loop would not
// end.
void RemoveAll(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// Replaces the first "{0}" and no later one: "Popups/{0}" with "Exit" gives "Popups/Exit". A
// pattern without the mark comes back unchanged.
std::string Format(const char* pattern, const std::string& value) {
  std::string text = pattern;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

std::string NameOf(WindowPopUp id) {
  return engine::EnumName(id);
}

}  // namespace

// Fills both maps before anything is injected, so mediators are merely constructed here;
// Initialize injects them later. An id registered twice keeps the later mediator.
WindowManager::WindowManager() {
  _isActiveButton = true;

  RegisterWindow(WindowPopUp::ShopWindow, std::make_shared<ShopWindowMediator>());
  RegisterWindow(WindowPopUp::CustomersWindow,
                 std::make_shared<PendingWindowMediator>("CustomersWindowView"));
  RegisterWindow(WindowPopUp::CoverWindow, std::make_shared<CoverWindowMediator>());

  RegisterPopup(WindowPopUp::ShopUpgradePopup, std::make_shared<ShopUpgradePopupMediator>());
  RegisterPopup(WindowPopUp::NotEnoughCoins, std::make_shared<NotEnoughCoinsPopupMediator>());
  RegisterPopup(WindowPopUp::BuyBooster, std::make_shared<BuyBoosterPopupMediator>());
  RegisterPopup(WindowPopUp::MoreLives, std::make_shared<MoreLivesPopupMediator>());
  RegisterPopup(WindowPopUp::AchievementsPopUp, std::make_shared<AchievementsPopupMediator>());
  RegisterPending(WindowPopUp::SettingsPopUp, "SettingsPopupView");
  // The two ids need an instance each. Put writes the id into the mediator, so a shared one would
  // report WelcomeBackPopup2 for both.
  RegisterPopup(WindowPopUp::WelcomeBackPopup1, std::make_shared<WelcomeBackPopupMediator>());
  RegisterPopup(WindowPopUp::WelcomeBackPopup2, std::make_shared<WelcomeBackPopupMediator>());
  RegisterPopup(WindowPopUp::GiftCollectPopup, std::make_shared<GiftCollectPopupMediator>());
  RegisterPopup(WindowPopUp::RewardsCollectPopup, std::make_shared<RewardsCollectPopupMediator>());
  RegisterPending(WindowPopUp::AvatarPopUp, "AvatarPopupView");
  RegisterPopup(WindowPopUp::BankPopUp, std::make_shared<BankPopupMediator>());
  RegisterPopup(WindowPopUp::UnlockChestOnMapPopUp, std::make_shared<UnlockChestOnMapPopupMediator>());
  RegisterPending(WindowPopUp::RateUsPopup, "RateUsPopupView");
  RegisterPending(WindowPopUp::RateUsFeedbackPopup, "RateUsFeedbackPopupView");
  RegisterPending(WindowPopUp::CustomersInfoPopUp, "CustomersInfoPopupView");
  RegisterPopup(WindowPopUp::FameBucksBankPopup, std::make_shared<FameBucksBaseBankPopupMediator>());
  RegisterPending(WindowPopUp::DailyBonus, "DailyBonusPopupView");
  RegisterPending(WindowPopUp::DataPolicyPopup, "DataPrivacyPopupView");
  RegisterPending(WindowPopUp::LanguagePopup, "LanguagePopupView");
  RegisterPopup(WindowPopUp::DailyAchievementsPopup, std::make_shared<DailyAchievementsPopupMediator>());
  RegisterPopup(WindowPopUp::FindJobPopup, std::make_shared<FindJobPopupMediator>());
  RegisterPending(WindowPopUp::DiscardModePopup, "DiscardModePopupView");
  RegisterPending(WindowPopUp::AppleTreePopup, "AppleTreePopupView");
  // This name contains neither "WindowView" nor "PopupView", so nothing is cut and the template is
  // "Popups/AppleInfoView".
  RegisterPending(WindowPopUp::AppleTreeInfoPopup, "AppleInfoView");
  RegisterPending(WindowPopUp::AppleSkipCooldownPopup, "AppleSkipCooldownView");
  RegisterPending(WindowPopUp::UpdateGamePopup, "UpdateGamePopupView");
  RegisterPopup(WindowPopUp::NewRestaurantOpened, std::make_shared<NewRestaurantOpenedPopupMediator>());
  RegisterPopup(WindowPopUp::PurchaseDealPopup, std::make_shared<PurchaseDealPopupMediator>());
  RegisterPopup(WindowPopUp::NoAdsPopup, std::make_shared<NoAdsPopupMediator>());
  RegisterPending(WindowPopUp::ChooseProgressSourcePopup, "ChooseProgressSourcePopupView");
  RegisterPopup(WindowPopUp::WantMoreCoinsPopup, std::make_shared<WantMoreCoinsPopupMediator>());
  RegisterPopup(WindowPopUp::WantMoreDiamondsPopup, std::make_shared<WantMoreDiamondsPopupMediator>());
  RegisterPending(WindowPopUp::FacebookLoginRewardPopup, "FacebookLoginRewardPopupView");
  RegisterPopup(WindowPopUp::OfflineModePopup, std::make_shared<OfflineModePopupMediator>());
  RegisterPending(WindowPopUp::FacebookLikeUsPopup, "FacebookLikeUsPopupView");
  RegisterPopup(WindowPopUp::AdsLoading, std::make_shared<AdsLoadingPopupMediator>());
  RegisterPopup(WindowPopUp::AchievementNotification, std::make_shared<AchievementNotificationPopupMediator>());
  RegisterPopup(WindowPopUp::GameEndPopup, std::make_shared<GameEndPopupMediator>());
  RegisterPopup(WindowPopUp::ExitPopup, std::make_shared<ExitPopupMediator>());
  RegisterPending(WindowPopUp::NotEnoughSpaceWindow, "NotEnoughSpaceInfoView");
  RegisterPending(WindowPopUp::TournamentPopup, "TournamentPopupView");
  CreatePurchaseDealMediator();
  CreateWeekendDealMediator();

  _backgroundMediator = std::make_shared<BackgroundMediator>();
  _openClosePopupSoundExeption = {WindowPopUp::LevelStartBarPopup};
}

WindowManager::~WindowManager() = default;

void WindowManager::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&WindowManager::_injector, &WindowManager::_prefabManager, &WindowManager::_audioManager);
}

// A null result means that the id is not registered; a registered null mediator gives a pointer to
// an empty MediatorPtr. The pointer leads into the vector, so it must not be kept across a
// registration, which may move the entries.
const WindowManager::MediatorPtr* WindowManager::Find(const MediatorList& map, WindowPopUp id) {
  for (const auto& [key, mediator] : map)
    if (key == id) return &mediator;
  return nullptr;
}

const WindowManager::MediatorPtr& WindowManager::At(const MediatorList& map, WindowPopUp id) {
  if (const MediatorPtr* found = Find(map, id)) return *found;
  throw std::out_of_range("The given key '" + NameOf(id) + "' was not present in the dictionary.");
}

// The type is set before storing, so the events and log lines of a close can name the mediator by
// it. Replacing an entry keeps its place in the order. A replaced mediator that is still open
// lives on through the stack's pointer.
void WindowManager::Put(MediatorList& map, WindowPopUp id, MediatorPtr mediator) {
  if (mediator) mediator->SetType(id);
  for (auto& [key, entry] : map) {
    if (key == id) {
      entry = std::move(mediator);
      return;
    }
  }
  map.emplace_back(id, std::move(mediator));
}

void WindowManager::RegisterWindow(WindowPopUp id, MediatorPtr mediator) {
  Put(_windowsMap, id, std::move(mediator));
}

void WindowManager::RegisterPopup(WindowPopUp id, MediatorPtr mediator) {
  Put(_popupsMap, id, std::move(mediator));
}

void WindowManager::RegisterPending(WindowPopUp id, const char* viewType) {
  RegisterPopup(id, std::make_shared<PendingWindowMediator>(viewType));
}

void WindowManager::AddPopups(const MediatorList& popups) {
  for (const auto& [id, mediator] : popups) {
    // Before Initialize nothing is injected here, since Initialize goes over the whole registry
    // itself.
    if (_isInitialized && mediator && _injector != nullptr) _injector->Inject(mediator.get());
    RegisterPopup(id, mediator);
  }
}

void WindowManager::ReplaceMediator(WindowPopUp id, MediatorPtr mediator) {
  if (_isInitialized && mediator && _injector != nullptr) _injector->Inject(mediator.get());
  // The map is chosen by where the id is now, so a replaced full-screen window keeps its
  // "Windows/" template path and stays without popup sounds.
  if (Find(_windowsMap, id) != nullptr) {
    RegisterWindow(id, std::move(mediator));
  } else {
    RegisterPopup(id, std::move(mediator));
  }
}

// The prefab manager must have been injected by now, as it is used without a check. A dimmer that
// fails to load does not stop the start: its mediator stays without a view.
void WindowManager::Initialize(GameView* gameView) {
  _gameView = gameView;
  auto handle = _prefabManager->Get(kBackgroundPath, true, PrefabPriority::Normal);
  // Injection has to come before InternalShow: the dimmer subscribes to SET_INPUT when shown, and
  // without its window manager it would skip that and stay switched off.
  if (_injector != nullptr) _injector->Inject(_backgroundMediator.get());
  if (handle->IsCompleted) {
    _backgroundMediator->Mediate(handle, _gameView != nullptr ? _gameView->WindowsLayer() : nullptr);
    _backgroundMediator->InternalShow();
  } else {
    Log::Error(Channel::Window,
               std::string("Not found the dimmer at path ") + kBackgroundPath + ": windows open without it");
  }
  if (_injector != nullptr) {
    for (auto& [id, mediator] : _windowsMap) _injector->Inject(mediator.get());
    for (auto& [id, mediator] : _popupsMap) _injector->Inject(mediator.get());
  }
  _isInitialized = true;
}

// "ShopWindowView" as a window becomes "Shop" and then "Windows/Shop"; "SettingsPopupView" as a
// popup becomes "Popups/Settings".
std::string WindowManager::TemplateName(const BaseWindowMediator<>& mediator, bool isWindow) const {
  std::string name = mediator.ViewType();
  RemoveAll(name, "WindowView");
  RemoveAll(name, "PopupView");
  return Format(isWindow ? kWindowPath : kPopupPath, name);
}

void WindowManager::Open(WindowPopUp windowType, const Arguments& args) {
  Log::Info(Channel::Window, "Open " + NameOf(windowType));
  const bool isWindow = Find(_windowsMap, windowType) != nullptr;
  // A copy of the shared pointer, so the mediator outlives a handler that replaces its registry
  // entry during the open.
  MediatorPtr mediator = At(isWindow ? _windowsMap : _popupsMap, windowType);
  if (!mediator) return;
  if (IsStacked(mediator.get())) {
    Log::Warning(Channel::Window, NameOf(windowType) + " is already opened");
    return;
  }
  const std::string name = TemplateName(*mediator, isWindow);
  auto handle = _prefabManager->Get(name, true, PrefabPriority::Normal);
  // Only a template that carries the mediator's view can be shown: anything
  // else would leave the window stacked without a view, with input off.
  if (!handle->IsCompleted || !mediator->IsTemplateOfView(*handle)) {
    Log::Warning(Channel::Window, "Not found mediator at path " + name);
    return;
  }
  // Raised after the last refusal, so a failed open leaves input as it was. This also switches the
  // dimmer on, through its own SET_INPUT handler.
  SET_INPUT.Invoke(false);
  mediator->SetType(windowType);
  mediator->Initialize(args);
  // Stacked before it is made and shown, so code that runs from the steps below already finds it
  // open, and a nested Open of the same mediator is refused.
  _queue.push_back(mediator);
  _openedWindows.insert(windowType);
  if (Find(_popupsMap, windowType) != nullptr && !IsSoundException(windowType) && _audioManager != nullptr) {
    const SoundType sound = mediator->OpenSound();
    _audioManager->PlaySound(sound == SoundType::None ? SoundType::PopupOpen : sound);
  }
  mediator->Mediate(handle, _gameView != nullptr ? _gameView->WindowsLayer() : nullptr);
  mediator->InternalShow();
  WINDOW_POPUP_OPEN.Invoke(windowType);
  // A handler of WINDOW_POPUP_OPEN may have closed the window already; the dimmer then stays where
  // that close put it.
  if (mediator->IsShowed()) _backgroundMediator->ProcessPosition(mediator.get(), mediator.get());
}

void WindowManager::Close(WindowPopUp type) {
  const MediatorPtr& mediator =
      Find(_windowsMap, type) != nullptr ? At(_windowsMap, type) : At(_popupsMap, type);
  Close(mediator.get());
}

void WindowManager::Close(BaseWindowMediator<>* mediator) {
  if (mediator == nullptr) return;
  // Keeps the mediator alive to the end of the call, even if it leaves the stack and a handler
  // replaces its registry entry.
  const MediatorPtr held = Hold(mediator);
  WINDOW_POPUP_START_CLOSING.Invoke(mediator->Type());
  if (!mediator->IsShowed()) {
    // Already closing, or not open at all: torn down at once.
    mediator->CLOSE_ANIMATION_COMPLETE.Remove(CompletionHandler());
    // The completion handler is gone by now, so an animation cut short here cannot finish the
    // close a second time.
    mediator->InternalHide();
    mediator->Unmediate();
    RemoveFromStack(mediator);
    WINDOW_POPUP_CLOSE.Invoke(mediator->Type());
    SET_INPUT.Invoke(_queue.empty());
    return;
  }
  Log::Info(Channel::Window, "Close " + NameOf(mediator->Type()));
  // The closing window is still stacked, so the one below is second from the end: with A and B
  // open and B closing, size 2 gives index 0, which is A. With a single window the dimmer stays
  // with it through the animation.
  if (_queue.size() > 1) {
    BaseWindowMediator<>* below = _queue[_queue.size() - 2].get();
    _backgroundMediator->ProcessPosition(below, below);
  }
  PlayPopupCloseSound(mediator);
  // Listened to before the hide starts: an animation that ends inside
  // InternalHide (a switched-off view) still completes the close.
  mediator->CLOSE_ANIMATION_COMPLETE.Remove(CompletionHandler());
  mediator->CLOSE_ANIMATION_COMPLETE.Add(CompletionHandler());
  mediator->InternalHide();
  // The completion removes its handler first, so a handler still present means that InternalHide
  // has not finished the close. Without that test a hide that ended at once would be completed
  // twice.
  if (engine::Time::TimeScale() >= kImmediateCloseTimeScale &&
      mediator->CLOSE_ANIMATION_COMPLETE.Contains(CompletionHandler())) {
    OnWindowAnimationCompleted(mediator);
  }
}

void WindowManager::OnWindowAnimationCompleted(BaseWindowMediator<>* mediator) {
  // Unsubscribed first, so the completion runs once per close even when a
  // handler below closes this window again.
  mediator->CLOSE_ANIMATION_COMPLETE.Remove(CompletionHandler());
  // Taken before the removal below, because the stack may hold the last reference to a mediator
  // whose registry entry was replaced.
  const MediatorPtr held = Hold(mediator);
  mediator->Unmediate();
  RemoveFromStack(mediator);
  WINDOW_POPUP_CLOSE.Invoke(mediator->Type());
  // Read after the event: if a handler opened the next window, that one is on top here and gets
  // the dimmer.
  if (!_queue.empty()) {
    BaseWindowMediator<>* top = _queue.back().get();
    _backgroundMediator->ProcessPosition(top, top);
  }
  // If the only popup closes and a handler opens another, the stack holds one window again, so
  // this sends false and world input stays off.
  SET_INPUT.Invoke(_queue.empty());
}

// Skips the animations and does not raise WINDOW_POPUP_START_CLOSING; each window still gets its
// WINDOW_POPUP_CLOSE.
void WindowManager::CloseAll() {
  // Emptied ahead of the stack, so handlers called below see IsOpen answer false for windows not
  // yet torn down, while CountOpened still counts them. A window that a handler opens enters its
  // id anew.
  _openedWindows.clear();
  // The loop walks a copy, as handlers may change the stack. A window opened by a handler is not
  // in the copy: it stays open, and the last line then sends false.
  const std::vector<MediatorPtr> stacked = _queue;
  for (size_t i = stacked.size(); i-- > 0 && !_queue.empty();) {
    const MediatorPtr& mediator = stacked[i];
    // A handler may have closed it already.
    if (!IsStacked(mediator.get())) continue;
    PlayPopupCloseSound(mediator.get());
    Log::Info(Channel::Window, "Close " + NameOf(mediator->Type()));
    // Without this, a hide that ends at once would also run the normal completion and raise
    // WINDOW_POPUP_CLOSE twice.
    mediator->CLOSE_ANIMATION_COMPLETE.Remove(CompletionHandler());
    mediator->InternalHide();
    mediator->Unmediate();
    auto at = std::find(_queue.begin(), _queue.end(), mediator);
    if (at != _queue.end()) _queue.erase(at);
    WINDOW_POPUP_CLOSE.Invoke(mediator->Type());
  }
  SET_INPUT.Invoke(_queue.empty());
}

bool WindowManager::IsOpen(WindowPopUp window) const {
  return _openedWindows.count(window) != 0;
}

bool WindowManager::IsLast(const BaseWindowMediator<>* mediator) const {
  return !_queue.empty() && _queue.back().get() == mediator;
}

BaseWindowMediator<>* WindowManager::GetMediatorByWindowType(WindowPopUp type) const {
  return At(_popupsMap, type).get();
}

BaseWindowMediator<>* WindowManager::GetWindowMediatorByWindowType(WindowPopUp type) const {
  return At(_windowsMap, type).get();
}

// Looks in the popups map alone, so an id of the windows map, such as ShopWindow, also answers
// true.
bool WindowManager::IsPopupPending(WindowPopUp type) const {
  const MediatorPtr* mediator = Find(_popupsMap, type);
  return mediator == nullptr || !*mediator || dynamic_cast<PendingWindowMediator*>(mediator->get()) != nullptr;
}

// Compares the mediator and not its id, so a replacement can open while the mediator it replaced
// is still stacked.
bool WindowManager::IsStacked(const BaseWindowMediator<>* mediator) const {
  return std::any_of(_queue.begin(), _queue.end(), [&](const MediatorPtr& m) { return m.get() == mediator; });
}

void WindowManager::RemoveFromStack(const BaseWindowMediator<>* mediator) {
  auto at =
      std::find_if(_queue.begin(), _queue.end(), [&](const MediatorPtr& m) { return m.get() == mediator; });
  if (at != _queue.end()) _queue.erase(at);
  const WindowPopUp type = mediator->Type();
  // Two stacked mediators can share a type after ReplaceMediator on an open id. Removing one must
  // then leave the id marked as open for the other.
  const bool shared =
      std::any_of(_queue.begin(), _queue.end(), [&](const MediatorPtr& m) { return m->Type() == type; });
  if (!shared) _openedWindows.erase(type);
}

// The stack is searched first, since a replaced mediator may be left there and in neither map. One
// found nowhere gives null, and then the caller must keep it alive itself.
WindowManager::MediatorPtr WindowManager::Hold(BaseWindowMediator<>* mediator) const {
  for (const MediatorPtr& m : _queue)
    if (m.get() == mediator) return m;
  for (const MediatorList* map : {&_windowsMap, &_popupsMap})
    for (const auto& [id, m] : *map)
      if (m.get() == mediator) return m;
  return nullptr;
}

bool WindowManager::IsSoundException(WindowPopUp id) const {
  return std::find(_openClosePopupSoundExeption.begin(), _openClosePopupSoundExeption.end(), id) !=
         _openClosePopupSoundExeption.end();
}

// The id is looked up by mediator in the popups map, so full-screen windows, and popups replaced
// while open, close without a sound.
void WindowManager::PlayPopupCloseSound(const BaseWindowMediator<>* mediator) {
  const WindowPopUp* found = nullptr;
  for (const auto& [id, m] : _popupsMap)
    if (m.get() == mediator) found = &id;
  if (found == nullptr || IsSoundException(*found) || _audioManager == nullptr) return;
  const SoundType sound = mediator->CloseSound();
  _audioManager->PlaySound(sound == SoundType::None ? SoundType::PopupClose : sound);
}

void WindowManager::Dispose() {
  // The flag keeps a second call from hiding and releasing the dimmer again.
  if (_isDisposed) return;
  _isDisposed = true;
  if (_backgroundMediator) {
    _backgroundMediator->InternalHide();
    _backgroundMediator->Unmediate();
  }
}

}  // namespace game
