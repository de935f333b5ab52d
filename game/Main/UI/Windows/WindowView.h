#pragma once
// What every window and popup view has, whatever its base class: the close
// button, the input buttons reported as (input, argument) pairs, the back
// key, and the show and hide animation through its animator. `Base` is the
// view base class (BehaviourComponent, or BehaviourWithModel<T> for a view
// with a model) and `T1` the window's input enumeration. Views derive from
// BaseWindowView<T1> or BaseWindowViewWithModel<T, T1>, which are this class.
//
//   class ExitPopupView : public BaseWindowViewWithModel<ExitPopupModel, ExitInput> {
//    protected:
//     void OnComponentEnabled() override {
//       BaseWindowViewWithModel::OnComponentEnabled();        // binds the close button
//       AddListener(_yesBtn, ExitInput::YesInput);
//     }
//   };
//   view->INPUT_RECEIVED.Add({this, &ExitPopupMediator::OnInput});
//
// Template fields (declared by DeclareFields): "_btnClose" (every window
// template sets it), "_moveableObjects" (the widgets that slide in and out)
// and "_cantBeClosedWithBack".
//
// Switching the view off unbinds the close button, disposes every input
// listener and stops the view's routines (which cuts an animation short).
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "Main/Core/Callback.h"
#include "Main/Core/Event.h"
#include "Main/UI/MoveableBehaviour.h"
#include "Main/UI/Windows/ButtonListener.h"
#include "Main/UI/Windows/IWindow.h"
#include "Main/UI/Windows/WindowPopupAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

template <class Base, class T1>
class WindowView : public Base, public virtual IWindow {
 public:
  using Input = T1;

  // A listened button was clicked.
  Event<T1, const std::any&> INPUT_RECEIVED;
  // The close button was clicked while no animation ran.
  Event<> CLOSE_CLICKED;
  // The show or hide scale animation ended.
  Event<> SCALE_ANIMATION_COMPLETED;

  static void DeclareFields(engine::FieldList& f) {
    f.Add("_btnClose", &WindowView::_btnClose);
    f.Add("_moveableObjects", &WindowView::_moveableObjects);
    f.Add("_cantBeClosedWithBack", &WindowView::_cantBeClosedWithBack);
  }

  // IHud
  void SetIsActive(bool isActive) override { this->GetGameObject()->SetActive(isActive); }
  engine::GameObject* SceneObject() const override { return this->GetGameObject(); }
  bool IsActive() const { return this->GetGameObject()->ActiveSelf(); }

  // IWindow
  void AddCloseClicked(const Callback<>& callback) override { CLOSE_CLICKED.Add(callback); }
  void RemoveCloseClicked(const Callback<>& callback) override { CLOSE_CLICKED.Remove(callback); }
  void AddScaleAnimationCompleted(const Callback<>& callback) override {
    SCALE_ANIMATION_COMPLETED.Add(callback);
  }
  void RemoveScaleAnimationCompleted(const Callback<>& callback) override {
    SCALE_ANIMATION_COMPLETED.Remove(callback);
  }
  // Creates the animator on first use (CreateAnimator) and runs it.
  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override {
    if (!_windowPopupAnimator) _windowPopupAnimator = CreateAnimator();
    if (_windowPopupAnimator) _windowPopupAnimator->DoScale(source, target);
  }
  void FireScaleAnimationCompleted() override { SCALE_ANIMATION_COMPLETED.Invoke(); }
  bool CanCloseWithBack() const override {
    return _btnClose != nullptr && _btnClose->IsActiveAndEnabled() && !_cantBeClosedWithBack;
  }
  void BackButtonHandle() override {
    if (CanCloseWithBack()) _btnClose->OnClick().Invoke();
  }

  // Reports the input as INPUT_RECEIVED.
  void OnInputReceived(T1 action, const std::any& arg) { INPUT_RECEIVED.Invoke(action, arg); }

  // The animator, once the first DoScale made it.
  WindowPopupAnimator* Animator() const { return _windowPopupAnimator.get(); }
  bool IsAnimating() const { return _windowPopupAnimator && _windowPopupAnimator->IsAnimating(); }
  engine::Button* CloseButton() const { return _btnClose; }
  const std::vector<MoveableBehaviour*>& MoveableObjects() const { return _moveableObjects; }

 protected:
  // A click of `button` raises INPUT_RECEIVED(action, arg) until the view is
  // switched off (call it from OnComponentEnabled).
  void AddListener(engine::Button* button, T1 action, std::any arg = {}) {
    if (button == nullptr) return;
    _buttonListeners.push_back(std::make_unique<ButtonListener<T1>>(
        button, action, std::move(arg), [this](T1 a, const std::any& value) { OnInputReceived(a, value); }));
  }
  // Disposes and drops every listener of the button.
  void RemoveListener(engine::Button* button) {
    for (size_t i = _buttonListeners.size(); i-- > 0;) {
      if (_buttonListeners[i]->Button() != button) continue;
      _buttonListeners[i]->Dispose();
      _buttonListeners.erase(_buttonListeners.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // The view's animator; the default one fades and scales (override to pick
  // a variant).
  virtual std::unique_ptr<WindowPopupAnimator> CreateAnimator() {
    return std::make_unique<WindowPopupAnimator>(this, this, _moveableObjects);
  }

  void OnComponentEnabled() override {
    Base::OnComponentEnabled();
    if (_btnClose != nullptr) _btnClose->OnClick().AddListener([this] { OnCloseClicked(); }, this);
  }
  void OnComponentDisabled() override {
    Base::OnComponentDisabled();
    if (_btnClose != nullptr) _btnClose->OnClick().RemoveAllListeners();
    for (auto& listener : _buttonListeners) listener->Dispose();
    _buttonListeners.clear();
    this->StopAllRoutines();
  }

  engine::Button* _btnClose = nullptr;
  std::vector<MoveableBehaviour*> _moveableObjects;
  bool _cantBeClosedWithBack = false;
  std::vector<std::unique_ptr<ButtonListener<>>> _buttonListeners;
  std::unique_ptr<WindowPopupAnimator> _windowPopupAnimator;

 private:
  // A close tap counts only while no animation runs.
  void OnCloseClicked() {
    if (!_windowPopupAnimator || !_windowPopupAnimator->IsAnimating()) CLOSE_CLICKED.Invoke();
  }
};

}  // namespace game
