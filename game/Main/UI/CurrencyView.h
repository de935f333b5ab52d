#pragma once
// The currency counter of the bank, the kitchen shop and the goal-failed
// popup: the player's coins (of the current map's kind), gems and fame bucks,
// each as a plain decimal number in its label when the template has that
// label. Bound to the store's one model, it follows every balance change.
//
//   _currencyView->SetModel(_storageManager->SharedCurrencyModel());
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class CurrencyView : public BehaviourWithModel<CurrencyModel> {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(CurrencyModel* model) override;

 private:
  engine::Text* _txtCoins = nullptr;
  engine::Text* _txtGems = nullptr;
  engine::Text* _txtFameBucks = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CurrencyView, "Game.UI.CurrencyView")
