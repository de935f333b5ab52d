#pragma once
// The lobby bank button ("Huds/LobbyBank"): the coins and gems counters
// (a CurrencyView) with the current map's coin picture; every bank button
// raises OPEN_BANK. Jelly animates the coins holder, the gems holder or the
// whole bank (1.05, 0.95, 0.5 s, the animated transform as tween id); when
// disabled those stop and their scales go back to 1.
//
// Template fields: "_currencyView", "_banksBtn" (the first is the tutorials'
// LobbyBankHudButton), "_coinsImg" (an ImageOverride), "_gemsImg",
// "_bankTransform", "_coinsHolder", "_gemsHolder", "_moveableObjects".
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Main/UI/Hud/Lobby/IBaseLobbyHudView.h"
#include "Main/UI/Hud/Lobby/LobbyBankHudModel.h"

namespace engine {
class Button;
class FieldList;
class Image;
class Transform;
}  // namespace engine

namespace game {

class CurrencyView;
class ImageOverride;
class MoveableBehaviour;

class LobbyBankHudView : public BaseHudWithModel<LobbyBankHudModel>, public IBaseLobbyHudView {
 public:
  OneListener<> OPEN_BANK;

  const std::vector<MoveableBehaviour*>& MoveableObjects() const override { return _moveableObjects; }
  // The animated transform as tween id.
  void Jelly(engine::Transform* transform);
  engine::Button* FirstButton() const { return _banksBtn.empty() ? nullptr : _banksBtn[0]; }
  ImageOverride* CoinsImage() const { return _coinsImg; }
  engine::Image* GemsImage() const { return _gemsImg; }
  engine::Transform* BankTransform() const { return _bankTransform; }
  engine::Transform* CoinsHolder() const { return _coinsHolder; }
  engine::Transform* GemsHolder() const { return _gemsHolder; }
  game::CurrencyView* CurrencyView() const { return _currencyView; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(LobbyBankHudModel* model) override;
  void OnModelChanged(LobbyBankHudModel* model) override;

 private:
  game::CurrencyView* _currencyView = nullptr;
  std::vector<engine::Button*> _banksBtn;
  ImageOverride* _coinsImg = nullptr;
  engine::Image* _gemsImg = nullptr;
  engine::Transform* _bankTransform = nullptr;
  engine::Transform* _coinsHolder = nullptr;
  engine::Transform* _gemsHolder = nullptr;
  std::vector<MoveableBehaviour*> _moveableObjects;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyBankHudView, "Game.UI.LobbyBankHudView")
