/*
 * Fills a reward tile from its model and runs its pop-in as one delayed scale tween. The tween
 * carries the tile's transform as its id, which is how a rebind, Dispose and disabling find it and
 * kill it.
 */
#include "Main/UI/Rewards/PurchaseCompleteView.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void ShowEffect(engine::GameObject* effect, bool shown) {
  if (engine::Object::IsAlive(effect)) effect->SetActive(shown);
}

}  // namespace

void PurchaseCompleteView::OnModelChanged(PurchaseCompleteModel* model) {
  if (engine::Object::IsAlive(_countText)) _countText->SetText(model->CountText);
  if (engine::Object::IsAlive(_icon)) _icon->SetAsyncSprite(model->Icon);
  engine::Transform* transform = GetTransform();
  // Without this, a rebind during an earlier pop-in would leave two tweens scaling the same
  // transform.
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  // With TimeToShow 0.4 the scaling starts 0.4 + 0.2 = 0.6 s after binding and ends at 0.8 s, when
  // the effect appears.
  engine::TransformTweens::Scale(transform, 1.0f, kTime)
      .SetDelay(model->TimeToShow + kTime)
      .SetEase(engine::Ease::OutBack)
      .SetId(transform)
      .OnStart([this] { START_ANIMATION.Invoke(); })
      .OnComplete([this] { ShowEffect(_effect, true); });
}

void PurchaseCompleteView::OnComponentEnabled() {
  GetTransform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  ShowEffect(_effect, false);
}

void PurchaseCompleteView::OnComponentDisabled() {
  // The tween's callbacks capture this view, so a pending pop-in is dropped with the tile.
  Dispose();
}

void PurchaseCompleteView::Dispose() {
  engine::Tweens::Kill(GetTransform());
}

void PurchaseCompleteView::DeclareFields(engine::FieldList& f) {
  f.Add("_icon", &PurchaseCompleteView::_icon);
  f.Add("_countText", &PurchaseCompleteView::_countText);
  f.Add("_effect", &PurchaseCompleteView::_effect);
}

}  // namespace game

PD_COMPONENT(game::PurchaseCompleteView, "PurchaseCompleteView")
