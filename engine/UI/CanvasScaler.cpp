/*
 * Derives a canvas scale from a fixed factor or from the ratios of screen size to reference size.
 */
#include "engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void CanvasScaler::DeclareFields(FieldList& f) {
  f.Add("uiScaleMode", &CanvasScaler::_mode);
  f.Add("referenceResolution", &CanvasScaler::_reference);
  f.Add("screenMatchMode", &CanvasScaler::_match);
  f.Add("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
  f.Add("scaleFactor", &CanvasScaler::_scaleFactor);
  f.Add("referencePixelsPerUnit", &CanvasScaler::_referencePixelsPerUnit);
}

float CanvasScaler::ComputeScale(float w, float h) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  // Besides avoiding a division by zero, this keeps both ratios positive, as the logarithms below
  // need.
  if (_reference.x <= 0 || _reference.y <= 0 || w <= 0 || h <= 0) return 1.0f;
  float sx = w / _reference.x, sy = h / _reference.y;
  switch (_match) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    default: {
      float t = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
      // Mixing logarithms lets opposite ratios cancel: 2 and 0.5 have logs 1 and -1, so a half-way
      // mix is 0 and the scale 1.
      float logW = std::log2(sx), logH = std::log2(sy);
      return std::pow(2.0f, logW + (logH - logW) * t);
    }
  }
}

}  // namespace engine
