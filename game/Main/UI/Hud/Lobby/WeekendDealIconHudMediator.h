#pragma once
// The weekend deal button of the bottom-left row. Not built yet: the row
// shows it only while a weekend deal runs, which the live-ops stand-in never
// reports, and no "Huds/WeekendDealIcon" template ships; SetParent is the
// place the row gives it.
#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/ParentKeeper.h"
#include "Main/UI/Hud/Lobby/WeekendDealIconHudView.h"

namespace game {

class WeekendDealIconHudMediator : public BaseLobbyHudMediator<WeekendDealIconHudView> {
 public:
  void SetParent(engine::Transform* parent) { _parent.SetParent(View(), parent); }

 protected:
  void Hide() override {
    BaseLobbyHudMediator::Hide();
    _parent.Restore();
  }

 private:
  ParentKeeper _parent;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WeekendDealIconHudMediator, "Game.UI.WeekendDealIconHudMediator")
