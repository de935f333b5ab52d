/*
 * Gives the pack machinery this popup's two content holders and puts the model's texts on screen.
 * The holder work is passed to the shared IBankView helpers with this view's own transforms, while
 * the opening and closing motion comes from the bank's animator.
 */
#include "Main/UI/Bank/FameBucksBankPopupView.h"

#include "Main/UI/Bank/BankPopupAnimator.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/CurrencyView.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void FameBucksBankPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_bankContent", &FameBucksBankPopupView::_bankContent);
  f.Add("_bankMoreContent", &FameBucksBankPopupView::_bankMoreContent);
  f.Add("_startPosition", &FameBucksBankPopupView::_startPosition);
  f.Add("_startMorePosition", &FameBucksBankPopupView::_startMorePosition);
  f.Add("_boosterFactory", &FameBucksBankPopupView::_boosterFactory);
  f.Add("_currencyView", &FameBucksBankPopupView::_currencyView);
  f.Add("_txtTitle", &FameBucksBankPopupView::_txtTitle);
  f.Add("_txtComingSoon", &FameBucksBankPopupView::_txtComingSoon);
  f.Add("_comingSoon", &FameBucksBankPopupView::_comingSoon);
}

// Not a plain getter: asking for a holder also shows it and hides the other, so a call with true
// switches the popup to the later-pages holder.
engine::Transform* FameBucksBankPopupView::GetContentTransform(bool isShowMore) const {
  return ShowHolder(_bankContent, _bankMoreContent, isShowMore);
}

void FameBucksBankPopupView::SetBankMoreViews(float width) {
  SetHolderWidth(_bankMoreContent, width);
}

void FameBucksBankPopupView::OnModelChanged(FameBucksPopupModel* model) {
  // Each text is checked separately, so one missing label does not keep the other from being set.
  if (engine::Object::IsAlive(_txtTitle)) _txtTitle->SetText(model->LocalizationTitle);
  if (engine::Object::IsAlive(_txtComingSoon)) _txtComingSoon->SetText(model->LocalizationComingSoon);
}

std::unique_ptr<WindowPopupAnimator> FameBucksBankPopupView::CreateAnimator() {
  return std::make_unique<BankPopupAnimator>(this, this, _moveableObjects);
}

}  // namespace game

PD_COMPONENT(game::FameBucksBankPopupView, "FameBucksBankPopupView")
