#pragma once
// The presenters of windows and popups. WindowManager drives them; the
// mediator binds its view and reacts to its inputs:
//
//   class ExitPopupMediator : public BaseWindowMediator<ExitPopupView> {
//    protected:
//     void Show() override { _view->INPUT_RECEIVED.Add({this, &ExitPopupMediator::OnInput}); }
//     void Hide() override { _view->INPUT_RECEIVED.Remove({this, &ExitPopupMediator::OnInput}); }
//   };
//
// BaseWindowMediator<> is what the window manager holds. BaseWindowMediator<T>
// (T: a window view, see WindowView) runs the life of one opening:
//   Mediate       the view is made from the template handle under the layer
//                 and put last among its siblings; IsShowed false
//   InternalShow  close button bound, Show(), back key bound, show animation
//                 (scale 0.8 -> 1)
//   InternalHide  close button unbound, Hide(), back key unbound, hide
//                 animation (scale 1 -> 0.9); the view stays on (the
//                 animation runs on it); CLOSE_ANIMATION_COMPLETE(this) when
//                 the animation ends
//   Unmediate     scale reset to 1, HideEnd(), the view given back
// A Show that finds nothing to show calls CloseAfterShow(): the window closes
// as soon as its InternalShow has ended. InternalShow and InternalHide do nothing the second time. Every
// showing window listens to the back key; only the top one acts, by letting its view press the close button.
//
// Mediators never load their views: the manager loads the template named
// after ViewType() with "WindowView" and "PopupView" removed, and opens it
// only when the template's root carries the view class (or a subclass).
#include <memory>
#include <string>

#include "Main/Core/Arguments.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Event.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Transform.h"

namespace game {

class HintManager;
class InputManager;
class WindowManager;

template <class T = void>
class BaseWindowMediator;

template <>
class BaseWindowMediator<void> : public virtual Mediator<> {
 public:
  static constexpr float kDefaultAlphaBackground = 0.7f;

  // Raised when the hide animation of the view has ended.
  Event<BaseWindowMediator<>*> CLOSE_ANIMATION_COMPLETE;

  // The id the mediator is registered (and last opened) under.
  WindowPopUp Type() const { return _type; }
  void SetType(WindowPopUp type) { _type = type; }
  // Between InternalShow and InternalHide.
  bool IsShowed() const { return _isShowed; }

  // None: the manager plays PopupOpen / PopupClose.
  virtual SoundType OpenSound() const { return SoundType::None; }
  virtual SoundType CloseSound() const { return SoundType::None; }
  // Whether a tap on the dimmer may close this window.
  virtual bool IsAccessClose() const { return IsShowed(); }
  // Whether the view's close button closes the window.
  virtual bool IsCloseBtnBehaviourActive() const { return true; }
  // The arguments of WindowManager::Open, before the view exists.
  virtual void Initialize(const Arguments& args) { (void)args; }
  // The view's position among its parent's children (-1 without a view).
  virtual int GetSiblingIndex() const = 0;
  // Brings the view to the front.
  virtual void SetAsLastSibling() = 0;
  // The dimmer's alpha while this window owns it.
  virtual float GetAlphaBackground() const { return kDefaultAlphaBackground; }

 protected:
  // WindowManager, InputManager, HintManager (defined where they are
  // complete).
  void CollectInjectFields(Inject& inject) const override;

  // WindowManager::Close(this).
  void CloseThis();
  // From Show: close once the opening has ended (CloseThis inside Show would
  // run before the back key is bound and the show animation starts).
  void CloseAfterShow() { _closeAfterShow = true; }
  // WindowManager::IsLast(this).
  bool IsLastWindow() const;
  void SubscribeBackButton();
  void UnsubscribeBackButton();
  // The handler of the back key: only the top window lets its view act.
  virtual void OnBackButton() = 0;

  WindowManager* _windowManager = nullptr;
  InputManager* _inputManager = nullptr;
  // The hint bubbles a window opens over itself.
  HintManager* _hintManager = nullptr;
  bool _isShowed = false;
  bool _closeAfterShow = false;

 private:
  void BackButtonClick() { OnBackButton(); }

  WindowPopUp _type = WindowPopUp::LevelStartPopup;
};

template <class T>
class BaseWindowMediator : public BaseWindowMediator<void>, public Mediator<T> {
 public:
  // Scale factors of the show start and of the hide end.
  static constexpr float kShowSize = 0.8f;
  static constexpr float kHideSize = 0.9f;

  std::string ViewType() const override { return Mediator<T>::ViewType(); }

  int GetSiblingIndex() const override {
    T* view = this->View();
    return view != nullptr ? view->GetTransform()->GetSiblingIndex() : -1;
  }
  void SetAsLastSibling() override {
    if (T* view = this->View()) view->GetTransform()->SetAsLastSibling();
  }

  void Mediate(std::shared_ptr<PrefabResult> prefab, engine::Transform* parent) override {
    Mediator<T>::Mediate(std::move(prefab), parent);
    if (T* view = this->View()) view->GetTransform()->SetAsLastSibling();
    _isShowed = false;
  }

  void Unmediate() override {
    if (T* view = this->View()) {
      view->RemoveScaleAnimationCompleted(CloseAnimationHandler());
      view->GetTransform()->SetLocalScale(engine::Vector3::One());
      HideEnd();
    }
    Mediator<T>::Unmediate();
  }

  void InternalShow() override {
    if (_isShowed) return;
    _isShowed = true;
    T* view = this->View();
    if (view != nullptr) view->AddCloseClicked(CloseClickedHandler());
    Show();
    SubscribeBackButton();
    if ((view = this->View()) != nullptr)
      view->DoScale(engine::Vector3::One() * kShowSize, engine::Vector3::One());
    if (_closeAfterShow) {
      _closeAfterShow = false;
      CloseThis();
    }
  }

  // The end of the hide animation is listened to before the animation
  // starts: an animation that ends at once (a switched-off view) is heard.
  void InternalHide() override {
    if (!_isShowed) return;
    _isShowed = false;
    if (T* view = this->View()) view->RemoveCloseClicked(CloseClickedHandler());
    Hide();
    UnsubscribeBackButton();
    T* view = this->View();
    if (view == nullptr) {
      CLOSE_ANIMATION_COMPLETE.Invoke(this);
      return;
    }
    view->RemoveScaleAnimationCompleted(CloseAnimationHandler());
    view->AddScaleAnimationCompleted(CloseAnimationHandler());
    view->DoScale(engine::Vector3::One(), engine::Vector3::One() * kHideSize);
  }

 protected:
  // Binds the view (its inputs, its model); called by InternalShow.
  void Show() override = 0;
  // Undoes Show; called by InternalHide, before the hide animation.
  void Hide() override = 0;
  // After the hide animation, just before the view is given back.
  virtual void HideEnd() {}
  // The view's close button: closes the window when IsCloseBtnBehaviourActive.
  virtual void OnCLOSE_CLICKED() {
    if (IsCloseBtnBehaviourActive()) CloseThis();
  }

  void OnBackButton() override {
    if (this->View() != nullptr && IsLastWindow()) this->View()->BackButtonHandle();
  }

 private:
  Callback<> CloseClickedHandler() { return Callback<>(this, &BaseWindowMediator::OnCloseClickedHandler); }
  Callback<> CloseAnimationHandler() {
    return Callback<>(this, &BaseWindowMediator::OnCloseAnimationCompleted);
  }
  void OnCloseClickedHandler() { OnCLOSE_CLICKED(); }
  void OnCloseAnimationCompleted() {
    if (T* view = this->View()) view->RemoveScaleAnimationCompleted(CloseAnimationHandler());
    CLOSE_ANIMATION_COMPLETE.Invoke(this);
  }
};

}  // namespace game
