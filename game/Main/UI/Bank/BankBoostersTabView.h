#pragma once
// The boosters tab of the bank ("Bank/BoostersTab"): a fixed list of booster
// cards, each set in the template to one booster type or to -1 for a
// coming-soon card. While enabled it reports each card's buy, free, info and
// own button as an input with the card.
//
// Template fields: "_boosterPanels" (BoostersView list).
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/UI/Bank/BankInput.h"
#include "Main/UI/BaseHud.h"

namespace engine {
class FieldList;
}

namespace game {

class BoostersView;

class BankBoostersTabView : public BaseHud {
 public:
  OneListener<BankInput, BoostersView*> INPUT_RECEIVED;

  const std::vector<BoostersView*>& BoosterPanels() const { return _boosterPanels; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  std::vector<BoostersView*> _boosterPanels;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankBoostersTabView, "Game.UI.BankBoostersTabView")
