#pragma once
// The lobby button that opens one window: shown when its window is built and
// its own test (IsAvailable) passes, decided once at Show; a hidden button
// subscribes nothing. Subclasses name the window and the test and may keep
// a badge (SetBadge), recomputed where they say.
//
//   class SettingsHudMediator : public LobbyWindowButtonHudMediator<SettingsHudView> {
//     WindowPopUp Window() const override { return WindowPopUp::SettingsPopUp; }
//   };
//
// Injected: UserManager, GameConfig (and the base's services).
#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/BadgeView.h"
#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "engine/Scene/GameObject.h"

namespace game {

template <class TView>
class LobbyWindowButtonHudMediator : public BaseLobbyHudMediator<TView> {
  using Base = BaseLobbyHudMediator<TView>;

 public:
  bool IsShown() const { return _isShown; }
  bool IsBadgeShown() const { return _isBadge; }

 protected:
  PD_INJECT(Base, &LobbyWindowButtonHudMediator::_userManager, &LobbyWindowButtonHudMediator::_gameConfig)

  virtual WindowPopUp Window() const = 0;
  // The button's own visibility test (its services, levels).
  virtual bool IsAvailable() { return true; }
  // After the click subscription of a shown button.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnClick() { this->OnButtonClicked(Window()); }

  void Show() override {
    Base::Show();
    _isShown = this->View() != nullptr && !this->IsPendingWindow(Window()) && IsAvailable();
    this->SetVisible(_isShown);
    if (!_isShown) return;
    this->View()->CLICK.Add({this, &LobbyWindowButtonHudMediator::OnClick});
    OnShown();
  }

  void Hide() override {
    Base::Hide();
    if (!_isShown) return;
    _isShown = false;
    if (TView* view = this->View()) view->CLICK.Remove({this, &LobbyWindowButtonHudMediator::OnClick});
    SetBadge(false);
    OnHidden();
  }

  // The configured value, or none (logged) when the configuration lacks it.
  bool Param(GameParam param, float& value) const {
    if (_gameConfig == nullptr) return false;
    try {
      value = _gameConfig->GetValue(param);
      return true;
    } catch (const std::exception& e) {
      Log::Error(Channel::UI, std::string("A lobby button stays hidden: ") + e.what());
      return false;
    }
  }
  // The player's level is strictly above the configured opening level.
  bool IsAboveLevel(GameParam param) const {
    float open = 0;
    return _userManager != nullptr && Param(param, open) && open < static_cast<float>(_userManager->Level());
  }
  // The player's level has reached the configured opening level.
  bool IsAtOrAboveLevel(GameParam param) const {
    float open = 0;
    return _userManager != nullptr && Param(param, open) && open <= static_cast<float>(_userManager->Level());
  }

  // Shows the badge (object on, shine and pulse) or hides it (both undone).
  void SetBadge(bool isOn) {
    TView* view = this->View();
    BadgeView* badge = view != nullptr ? view->Badge() : nullptr;
    if (!engine::Object::IsAlive(badge)) return;
    if (isOn == _isBadge && badge->GetGameObject()->ActiveSelf() == isOn) return;
    _isBadge = isOn;
    if (isOn) {
      badge->GetGameObject()->SetActive(true);
      this->_effectManager->ShowBadge(badge);
    } else {
      this->_effectManager->EndBadge(badge);
      badge->GetGameObject()->SetActive(false);
    }
  }

  UserManager* _userManager = nullptr;
  const GameConfig* _gameConfig = nullptr;

 private:
  bool _isShown = false;
  bool _isBadge = false;
};

}  // namespace game
