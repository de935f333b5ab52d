/*
 * Fits one restaurant's slot layout to the canvas in a single pass. ApplyResolution starts a
 * routine that waits a frame, measures the canvas, then moves and scales slots and icons and only
 * scales the other decorations. Positions are rewritten in place, so a second pass would convert
 * already converted values; the two flags prevent that, one while the routine waits and one
 * afterwards.
 */
#include "Main/UI/Shop/ShopToolsView.h"

#include "Main/UI/GameView.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/CanvasScaler.h"

namespace game {

void ShopToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("Items", &ShopToolsView::Items);
  f.Add("_trShopIcon", &ShopToolsView::_trShopIcon);
  f.Add("_scaleItems", &ShopToolsView::_scaleItems);
}

ShopItemView* ShopToolsView::Find(ItemUpgradeType type) const {
  for (ShopItemView* item : Items)
    if (item != nullptr && item->Type() == type) return item;
  return nullptr;
}

void ShopToolsView::ApplyResolution(GameView* gameView) {
  if (_isResolutionAplied || _isFitting) return;
  _isFitting = true;
  StartRoutine(Fit(gameView));
}

engine::Routine ShopToolsView::Fit(GameView* gameView) {
  co_yield engine::Wait::NextFrame();
  _isFitting = false;
  // Set ahead of the checks below, so a fit that ends early also counts as applied.
  _isResolutionAplied = true;
  engine::CanvasScaler* scaler = gameView != nullptr ? gameView->CanvasScaler() : nullptr;
  engine::RectTransform* canvas = gameView != nullptr ? gameView->CanvasScalerRectTransform() : nullptr;
  if (scaler == nullptr || canvas == nullptr) co_return;
  const engine::Vector2 reference = scaler->ReferenceResolution();
  const engine::Rect bounds = canvas->GetRect();
  const engine::Vector2 size(bounds.width, bounds.height);
  // Both sizes serve as divisors or factors below, so an empty one ends the fit with the layout
  // untouched.
  if (reference.x <= 0.0f || reference.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) co_return;
  // A reference height of 1080 on a canvas 1350 high gives 0.8.
  const float a = reference.y / size.y;
  const engine::Vector3 scale(a, a, a);
  for (ShopItemView* item : Items) {
    engine::RectTransform* rect = item != nullptr ? item->GetGameObject()->GetRectTransform() : nullptr;
    if (rect == nullptr) continue;
    const engine::Vector2 at = rect->AnchoredPosition();
    rect->SetLocalScale(scale);
    // The width term shifts x for the changed scale. With factor 0.8, reference 1920x1080 and
    // canvas 1920x1350, a slot 200 wide at (100, 100) moves to x = 100 - 0.2 * 200 = 60 and y =
    // 1350 * 100 / 1080 = 125.
    rect->SetAnchoredPosition({size.x * (at.x + (a - 1.0f) * rect->SizeDelta().x) / reference.x,
                               size.y * at.y / reference.y});
  }
  for (engine::RectTransform* icon : _trShopIcon) {
    if (icon == nullptr) continue;
    const engine::Vector2 at = icon->AnchoredPosition();
    icon->SetAnchoredPosition({size.x * at.x / reference.x, size.y * at.y / reference.y});
    icon->SetLocalScale(scale);
  }
  for (engine::Transform* item : _scaleItems)
    if (item != nullptr) item->SetLocalScale(scale);
}

}  // namespace game

PD_COMPONENT(game::ShopToolsView, "ShopToolsView")
