#pragma once
// The currency dropdown ("Huds/LobbyDropdown", "Huds/GameDropdown"): slots
// that slide in above the open windows while rewards fly into them. Every
// slot is off screen when a model is applied; a changed model redraws the
// coin picture and the counters. Move puts one slot's part at once in place
// or off screen, stopping (not completing) the view's own tweens; so does
// disabling the view.
//
// Template fields: "LobbyButtonLivesHudView" (the lives slot's view, may be
// absent), "_currencyView", "_coinsImage" (an ImageOverride),
// "_dropdownHudTypes" (DropdownHudType records).
#include <vector>

#include "Main/Managers/EffectManager/Effects/DropdownHudSlot.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Main/UI/Hud/Lobby/DropdownHudModel.h"
#include "Main/UI/Hud/Lobby/DropdownHudType.h"

namespace engine {
class FieldList;
}

namespace game {

class CurrencyView;
class ImageOverride;
class LobbyButtonLivesHudView;

class DropdownHudView : public BaseHudWithModel<DropdownHudModel> {
 public:
  game::LobbyButtonLivesHudView* LobbyButtonLivesHudView() const { return _livesView; }
  const std::vector<DropdownHudType>& Slots() const { return _dropdownHudTypes; }

  bool IsDropdownHudByEntity(EntityType type) const;
  // The first slot listing the kind, else the first slot.
  DropdownHudSlot GetDropdownHudByEntity(EntityType type) const;
  void Move(MoveableBehaviour* part, bool isReverse);
  void HideAllSlots();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override;
  void OnApplyModel(DropdownHudModel* model) override;
  void OnModelChanged(DropdownHudModel* model) override;

 private:
  game::LobbyButtonLivesHudView* _livesView = nullptr;
  CurrencyView* _currencyView = nullptr;
  ImageOverride* _coinsImage = nullptr;
  std::vector<DropdownHudType> _dropdownHudTypes;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DropdownHudView, "Game.UI.DropdownHudView")
