#pragma once
// Scales a root canvas for the screen: a constant factor, or with the screen
// size against a reference resolution, matching width, height or a mix.
#include "engine/Core/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
 public:
  ScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 r) { _reference = r; }
  ScreenMatchMode MatchMode() const { return _match; }
  void SetMatchMode(ScreenMatchMode m) { _match = m; }
  // 0 = match width, 1 = match height.
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float m) { _matchWidthOrHeight = m; }
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float f) { _scaleFactor = f; }
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }

  // The canvas scale for a screen of this size.
  float ComputeScale(float screenWidth, float screenHeight) const;
  static void DeclareFields(FieldList& f);

 private:
  ScaleMode _mode = ScaleMode::ConstantPixelSize;
  Vector2 _reference{800, 600};
  ScreenMatchMode _match = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0.0f;
  float _scaleFactor = 1.0f;
  float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine

PD_ENUM_NAMES(engine::ScaleMode, "Engine.ScaleMode",
              {"ConstantPixelSize", engine::ScaleMode::ConstantPixelSize},
              {"ScaleWithScreenSize", engine::ScaleMode::ScaleWithScreenSize})
PD_ENUM_NAMES(engine::ScreenMatchMode, "Engine.ScreenMatchMode",
              {"MatchWidthOrHeight", engine::ScreenMatchMode::MatchWidthOrHeight},
              {"Expand", engine::ScreenMatchMode::Expand}, {"Shrink", engine::ScreenMatchMode::Shrink})
