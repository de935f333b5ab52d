/*
 * Repositions a RectTransform for narrow screens; on other screens the template's layout stays as
 * it was. SetResolution makes that check and Apply does the work without repeating it. The preset
 * picks the anchors, and the position is then set.
 */
#include "Main/UI/RectResolutionBehaviour.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"

namespace game {

void RectResolutionBehaviour::DeclareFields(engine::FieldList& f) {
  BaseResolutionBehaviour::DeclareFields(f);
  f.Add("_rectTransform", &RectResolutionBehaviour::_rectTransform);
  f.Add("_preset", &RectResolutionBehaviour::_preset);
}

void RectResolutionBehaviour::SetResolution() {
  if (!IsNarrowScreen()) return;
  Apply();
}

void RectResolutionBehaviour::Apply() {
  if (_rectTransform == nullptr) return;
  bool anchored = true;
  engine::Vector2 anchor;
  switch (_preset) {
    case AnchorPreset::TopLeft:
      anchor = kZeroOne;
      break;
    case AnchorPreset::Top:
      anchor = kHalfOne;
      break;
    case AnchorPreset::TopRight:
      anchor = engine::Vector2::One();
      break;
    case AnchorPreset::Left:
      anchor = kZeroHalf;
      break;
    case AnchorPreset::Right:
      anchor = kOneHalf;
      break;
    case AnchorPreset::BottomLeft:
      anchor = engine::Vector2::Zero();
      break;
    case AnchorPreset::Bottom:
      anchor = kHalfZero;
      break;
    case AnchorPreset::BottomRight:
      anchor = kOneZero;
      break;
    default:
      // Center (and anything else) keeps the anchors.
      anchored = false;
      break;
  }
  // Both anchors get the same point, so the rect is pinned rather than stretched: TopRight sets
  // min and max to (1, 1).
  if (anchored) {
    _rectTransform->SetAnchorMin(anchor);
    _rectTransform->SetAnchorMax(anchor);
  }
  // Runs for Center too, so that preset still moves the rect while keeping its anchors.
  _rectTransform->SetAnchoredPosition(_position);
}

}  // namespace game

PD_COMPONENT(game::RectResolutionBehaviour, "RectResolutionBehaviour")
