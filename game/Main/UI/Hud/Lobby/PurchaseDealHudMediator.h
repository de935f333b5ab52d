#pragma once
// The purchase deal button of the left column: shown while online and a deal
// runs, with its time left (rewritten once a second) and discount; it hides
// within a second of the deal's end, and a purchase tests the deal again. A
// tap opens the deal's popup. The column puts it under its layout
// (SetParent); it returns to its own parent when hidden.
//
// Injected: OfflineModeManager, Timer; PurchaseDealManager (looked up).
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/ParentKeeper.h"
#include "Main/UI/Hud/Lobby/PurchaseDealHudView.h"

namespace game {

class OfflineModeManager;
class PurchaseDealManager;
class Timer;

class PurchaseDealHudMediator : public LobbyWindowButtonHudMediator<PurchaseDealHudView> {
 public:
  void SetParent(engine::Transform* parent) { _parent.SetParent(View(), parent); }
  const PurchaseDealHudModel* Model() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  WindowPopUp Window() const override { return WindowPopUp::PurchaseDealPopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnSecond();
  void OnBuyPurchaseDeal();
  void WriteTime();

  OfflineModeManager* _offlineModeManager = nullptr;
  Timer* _timer = nullptr;
  PurchaseDealManager* _deals = nullptr;
  std::shared_ptr<PurchaseDealHudModel> _model;
  ParentKeeper _parent;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealHudMediator, "Game.UI.PurchaseDealHudMediator")
