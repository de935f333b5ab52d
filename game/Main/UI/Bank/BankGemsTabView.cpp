/*
 * Binds the gems tab's template fields and gives the pack layout its parent holder for either kind
 * of page, with the two holders handled through shared holder helpers.
 */
#include "Main/UI/Bank/BankGemsTabView.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace game {

void BankGemsTabView::DeclareFields(engine::FieldList& f) {
  f.Add("_bankContent", &BankGemsTabView::_bankContent);
  f.Add("_bankMoreContent", &BankGemsTabView::_bankMoreContent);
  f.Add("_startPosition", &BankGemsTabView::_startPosition);
  f.Add("_startMorePosition", &BankGemsTabView::_startMorePosition);
  f.Add("_boosterFactory", &BankGemsTabView::_boosterFactory);
}

engine::Transform* BankGemsTabView::GetContentTransform(bool isShowMore) const {
  return ShowHolder(_bankContent, _bankMoreContent, isShowMore);
}

// The width goes to the later-pages holder alone; the layout calls this before it places packs on
// a page above 0.
void BankGemsTabView::SetBankMoreViews(float width) {
  SetHolderWidth(_bankMoreContent, width);
}

}  // namespace game

PD_COMPONENT(game::BankGemsTabView, "BankGemsTabView")
