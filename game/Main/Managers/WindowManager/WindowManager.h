#pragma once
// Opens and closes every window and popup of the game. Each WindowPopUp id
// has one long-lived mediator (the three full-screen windows in the windows
// map, everything else in the popups map); opening one loads its template
// ("Windows/{0}" or "Popups/{0}" with the view type less "WindowView" and
// "PopupView"), stacks it on top of the open ones, dims what lies below it
// and raises the events:
//
//   _windowManager->Open(WindowPopUp::ExitPopup);
//   _windowManager->Open(WindowPopUp::OfflineModePopup, true);       // arguments for Initialize
//   _windowManager->WINDOW_POPUP_CLOSE.Add({this, &LobbyQueue::OnWindowClosed});
//   _windowManager->Close(WindowPopUp::ExitPopup);
//
// Open: "Open <id>" on channel Window; refused with "<id> is already opened"
// while the mediator is on the stack (a closing one included), or with "Not
// found mediator at path <template>" when the template does not load or its
// root does not carry the mediator's view class; otherwise SET_INPUT(false),
// Initialize(args), pushed, the popup's open sound, made under the windows
// layer, shown, WINDOW_POPUP_OPEN(id), and the dimmer moves directly below it.
//
// Close: WINDOW_POPUP_START_CLOSING first; a showing window logs "Close
// <id>", gives the dimmer to the window below, plays its close sound and
// starts its hide animation; it stays on the stack (and open) until the
// animation ends, then it is given back, removed, WINDOW_POPUP_CLOSE(id), the
// dimmer goes below the new top and SET_INPUT(stack is empty). A window that
// is not showing (never opened, or closed a second time during its
// animation) is torn down at once with the same two events. At a time scale
// of 100 or more a close completes within the call.
//
// CloseAll tears down every stacked window at once, top first, then raises
// SET_INPUT(stack is empty). Handlers may re-enter: the next window is often
// opened inside WINDOW_POPUP_CLOSE, and then it is shown and owns the dimmer
// before the closing call goes on.
//
// Popups play their OpenSound / CloseSound, or PopupOpen / PopupClose when
// that is None; the windows and LevelStartBarPopup play nothing.
//
// Registry: the constructor registers the windows and the core popups (a
// window whose presenter the game does not have yet gets a pending entry that
// names its template); the level module adds its popups with AddPopups before
// Initialize. A mediator's Type is its id from registration on.
//
// It is the window state that the touch input service reads (installed under
// IWindowInputState too) and the opener of the social-network login's windows
// (installed under IWindowOpener too). Injected: Injector, PrefabManager, AudioManager.
// Main thread only.
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Main/Core/Arguments.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Event.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/FacebookManager/IWindowOpener.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class AudioManager;
class BackgroundMediator;
class GameView;
class Injector;
class PrefabManager;

class WindowManager : public IWindowInputState,
                      public IWindowOpener,
                      public virtual IInjectable,
                      public virtual IDisposable {
 public:
  using MediatorPtr = std::shared_ptr<BaseWindowMediator<>>;
  // Pairs in registration order.
  using MediatorList = std::vector<std::pair<WindowPopUp, MediatorPtr>>;

  static constexpr const char* kWindowPath = "Windows/{0}";
  static constexpr const char* kPopupPath = "Popups/{0}";
  static constexpr const char* kBackgroundPath = "Windows/Background";

  // Whether world input may run: false when a window starts opening; after
  // every close, true exactly when the stack is empty.
  Event<bool> SET_INPUT;
  // A window was opened and shown.
  Event<WindowPopUp> WINDOW_POPUP_OPEN;
  // A window was removed from the stack.
  Event<WindowPopUp> WINDOW_POPUP_CLOSE;
  // A close was asked for (raised first in every Close).
  Event<WindowPopUp> WINDOW_POPUP_START_CLOSING;

  WindowManager();
  ~WindowManager() override;
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Once, after the registry is complete: makes the dimmer under the game
  // view's windows layer and injects every registered mediator.
  void Initialize(GameView* gameView);
  // Copies the pairs into the popups map, replacing entries of the same id;
  // mediators added after Initialize are injected at once.
  void AddPopups(const MediatorList& popups);

  // `args` go to the mediator's Initialize. The id must be registered
  // (std::out_of_range otherwise); a registered null mediator does nothing.
  void Open(WindowPopUp windowType, const Arguments& args = Arguments()) override;
  template <class... Values>
  requires(sizeof...(Values) > 0 &&
           !(sizeof...(Values) == 1 && (std::is_same_v<std::decay_t<Values>, Arguments> &&
                                        ...))) void Open(WindowPopUp windowType, Values&&... values) {
    Open(windowType, Arguments(std::forward<Values>(values)...));
  }
  void Close(BaseWindowMediator<>* mediator);
  // The mediator of the id (windows map first); std::out_of_range when none.
  void Close(WindowPopUp type) override;
  void CloseAll();

  // The id is open or still closing.
  bool IsOpen(WindowPopUp window) const;
  // Some window is on the stack.
  bool IsAnyPopupOpen() const { return !_queue.empty(); }
  // Windows on the stack, closing ones included.
  int CountOpened() const override { return static_cast<int>(_queue.size()); }
  // The mediator is the top of the stack.
  bool IsLast(const BaseWindowMediator<>* mediator) const;
  // False while a tutorial step runs: the back key is not reported.
  bool IsActiveBackButton() const override { return _isActiveButton; }
  void SetIsActiveBackButton(bool isActive) { _isActiveButton = isActive; }

  // The popups map's mediator of the id / the windows map's;
  // std::out_of_range when that map lacks the id.
  BaseWindowMediator<>* GetMediatorByWindowType(WindowPopUp type) const;
  BaseWindowMediator<>* GetWindowMediatorByWindowType(WindowPopUp type) const;
  // Whether the popup has no presenter in the game yet (a pending entry,
  // or none at all): opening it would show nothing.
  bool IsPopupPending(WindowPopUp type) const;

  // Hides and releases the dimmer; open windows are left as they are. A
  // second call does nothing.
  void Dispose() override;

  // Replaces the mediator of an id in the map that holds it (the popups map
  // for an id neither holds). Tests register their sample windows with it; a
  // mediator registered after Initialize is injected at once.
  void ReplaceMediator(WindowPopUp id, MediatorPtr mediator);

  // The dimmer (null before Initialize).
  BackgroundMediator* Background() const { return _backgroundMediator.get(); }
  // The template a mediator opens with ("Popups/Exit").
  std::string TemplateName(const BaseWindowMediator<>& mediator, bool isWindow) const;

  // Feature registrations, each defined in its feature's folder.
  void CreatePurchaseDealMediator();
  void CreateWeekendDealMediator();

 protected:
  // Injector, PrefabManager, AudioManager (defined where they are complete).
  void CollectInjectFields(Inject& inject) const override;

  Injector* _injector = nullptr;
  PrefabManager* _prefabManager = nullptr;
  AudioManager* _audioManager = nullptr;

 private:
  static const MediatorPtr* Find(const MediatorList& map, WindowPopUp id);
  static const MediatorPtr& At(const MediatorList& map, WindowPopUp id);
  static void Put(MediatorList& map, WindowPopUp id, MediatorPtr mediator);
  void RegisterWindow(WindowPopUp id, MediatorPtr mediator);
  void RegisterPopup(WindowPopUp id, MediatorPtr mediator);
  // A pending entry whose view type names the template.
  void RegisterPending(WindowPopUp id, const char* viewType);

  bool IsStacked(const BaseWindowMediator<>* mediator) const;
  // Removes the mediator from the stack, and its Type from the open set
  // unless another stacked mediator has it.
  void RemoveFromStack(const BaseWindowMediator<>* mediator);
  // The mediator on the stack or in a map, held for the length of a call.
  MediatorPtr Hold(BaseWindowMediator<>* mediator) const;
  bool IsSoundException(WindowPopUp id) const;
  void PlayPopupCloseSound(const BaseWindowMediator<>* mediator);
  void OnWindowAnimationCompleted(BaseWindowMediator<>* mediator);
  Callback<BaseWindowMediator<>*> CompletionHandler() {
    return Callback<BaseWindowMediator<>*>(this, &WindowManager::OnWindowAnimationCompleted);
  }

  MediatorList _windowsMap;
  MediatorList _popupsMap;
  std::vector<MediatorPtr> _queue;
  std::set<WindowPopUp> _openedWindows;
  GameView* _gameView = nullptr;
  std::shared_ptr<BackgroundMediator> _backgroundMediator;
  std::vector<WindowPopUp> _openClosePopupSoundExeption;
  bool _isActiveButton = true;
  bool _isInitialized = false;
  bool _isDisposed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WindowManager, "Game.Managers.WindowManager")
