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
  engine::Transform* first = _bankContent;
  engine::Transform* more = _bankMoreContent;
  // One holder shows at a time: the first page's or the later pages'.
  if (first != nullptr) first->GetGameObject()->SetActive(!isShowMore);
  if (more != nullptr) more->GetGameObject()->SetActive(isShowMore);
  return isShowMore ? more : first;
}

void BankGemsTabView::SetBankMoreViews(float width) {
  if (_bankMoreContent == nullptr) return;
  if (engine::RectTransform* rect = _bankMoreContent->GetGameObject()->GetRectTransform())
    rect->SetSizeDelta(engine::Vector2(width, 0));
}

}  // namespace game

PD_COMPONENT(game::BankGemsTabView, "BankGemsTabView")
