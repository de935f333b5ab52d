#pragma once
// The presenter base of every lobby button. While shown it
// - slides the view's parts off screen when a window opens (SET_INPUT false)
//   and back when the last one closes (SET_INPUT true), or when a tutorial
//   step gives the HUD back (LobbyManager::HUD_ACTIVE): 0.2 s linear moves
//   tagged with the mediator, the first part's hide ending at alpha 0; above
//   time scale 1 the parts jump and the alpha stays 1. A value equal to the
//   current one does nothing at all;
// - calls DoActive after every change and when a loading screen ends, where
//   buttons recompute their badges;
// - lists the view under UILinkKey::HudMenu for the tutorials;
// - opens a window by id for its button (OnButtonClicked).
//
//   class SettingsHudMediator : public BaseLobbyHudMediator<SettingsHudView> {
//     void Show() override { BaseLobbyHudMediator::Show(); ... }
//   };
//
// A button whose window is not built yet (a PendingWindowMediator) or whose
// service is a stand-in stays hidden: IsPendingWindow and Service<T>() ask
// the window registry and the context at each Show.
// Injected: WindowManager, EffectManager, LoadingManager, LobbyManager,
// UILinkManager, Context. Main thread only.
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "Main/Core/Arguments.h"
#include "Main/Core/Context.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/PendingService.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/PendingWindowMediator.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/MoveableBehaviour.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

template <class TView>
class BaseLobbyHudMediator : public Mediator<TView> {
 public:
  static constexpr float kDuration = 0.2f;

  bool IsActiveInput() const { return _isActiveInput; }
  engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

  // Whether the window's registered presenter is a stand-in (or none).
  static bool IsPendingWindow(const WindowManager* windows, WindowPopUp id) {
    if (windows == nullptr) return true;
    const BaseWindowMediator<>* mediator = nullptr;
    try {
      mediator = windows->GetMediatorByWindowType(id);
    } catch (const std::out_of_range&) {
      try {
        mediator = windows->GetWindowMediatorByWindowType(id);
      } catch (const std::out_of_range&) {
        return true;
      }
    }
    return mediator == nullptr || dynamic_cast<const PendingWindowMediator*>(mediator) != nullptr;
  }
  // The service installed under S unless it is S's own stand-in (a test's
  // double derived from the stand-in is a service); null when absent.
  template <class S>
  static S* ServiceOf(Context* context) {
    if (context == nullptr || !context->Contains<S>()) return nullptr;
    S* service = context->Get<S>();
    if (service == nullptr) return nullptr;
    if (dynamic_cast<const PendingService*>(service) != nullptr && typeid(*service) == typeid(S)) return nullptr;
    return service;
  }

 protected:
  PD_INJECT(IInjectable, &BaseLobbyHudMediator::_windowManager, &BaseLobbyHudMediator::_effectManager,
            &BaseLobbyHudMediator::_loadingManager, &BaseLobbyHudMediator::_lobbyManager,
            &BaseLobbyHudMediator::_uiLinkManager, &BaseLobbyHudMediator::_context)

  void Show() override {
    _isActiveInput = true;
    _windowManager->SET_INPUT.Add({this, &BaseLobbyHudMediator::OnSetInput});
    _lobbyManager->HUD_ACTIVE.Add({this, &BaseLobbyHudMediator::OnSetInput});
    _loadingManager->LOADING_COMPLETED.Add({this, &BaseLobbyHudMediator::OnLoadingCompleted});
    TView* view = this->View();
    if (view == nullptr) return;
    _uiLinkManager->LinkComponentList(UILinkKey::HudMenu, view);
    _canvasGroup = view->GetGameObject()->template AddComponent<engine::CanvasGroup>();
  }

  void Hide() override {
    TView* view = this->View();
    if (view != nullptr) _uiLinkManager->UnlinkComponentList(UILinkKey::HudMenu, view);
    _windowManager->SET_INPUT.Remove({this, &BaseLobbyHudMediator::OnSetInput});
    _lobbyManager->HUD_ACTIVE.Remove({this, &BaseLobbyHudMediator::OnSetInput});
    _loadingManager->LOADING_COMPLETED.Remove({this, &BaseLobbyHudMediator::OnLoadingCompleted});
    if (view != nullptr) {
      for (MoveableBehaviour* part : view->MoveableObjects())
        if (engine::Object::IsAlive(part)) _effectManager->Kill(part);
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Object::Destroy(group);
    _canvasGroup.Reset();
  }

  virtual void DoActive(bool isActiveInput) { (void)isActiveInput; }
  virtual void OnButtonClicked(WindowPopUp windowType) { _windowManager->Open(windowType); }
  virtual void OnButtonClicked(WindowPopUp windowType, const Arguments& args) {
    _windowManager->Open(windowType, args);
  }

  bool IsPendingWindow(WindowPopUp id) const { return IsPendingWindow(_windowManager, id); }
  template <class S>
  S* Service() const {
    return BaseLobbyHudMediator::template ServiceOf<S>(_context);
  }
  // Shows or hides the button's scene object.
  void SetVisible(bool isVisible) {
    if (TView* view = this->View()) view->SetIsActive(isVisible);
  }

  WindowManager* _windowManager = nullptr;
  EffectManager* _effectManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  LobbyManager* _lobbyManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  Context* _context = nullptr;

 private:
  void OnSetInput(bool isActiveInput) {
    if (isActiveInput == _isActiveInput) return;
    _isActiveInput = isActiveInput;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    const bool jump = engine::Time::TimeScale() > 1.0f;
    if (TView* view = this->View()) {
      const auto& parts = view->MoveableObjects();
      for (size_t i = 0; i < parts.size(); ++i) {
        MoveableBehaviour* part = parts[i];
        if (!engine::Object::IsAlive(part)) continue;
        _effectManager->Kill(part);
        engine::Transform* transform = part->GetTransform();
        const engine::Vector3 shown = part->StartPosition();
        const engine::Vector3 hidden = part->EndPosition();
        const engine::Vector3& target = isActiveInput ? shown : hidden;
        if (jump) {
          transform->SetLocalPosition(target);
          continue;
        }
        transform->SetLocalPosition(isActiveInput ? hidden : shown);
        engine::Tween move =
            engine::TransformTweens::LocalMove(transform, target, kDuration).SetEase(engine::Ease::Linear).SetId(this);
        if (!isActiveInput && i == 0) {
          move.OnComplete([this] {
            if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
          });
        }
      }
    }
    DoActive(isActiveInput);
  }

  void OnLoadingCompleted() { DoActive(_isActiveInput); }

  bool _isActiveInput = false;
  engine::WeakRef<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
