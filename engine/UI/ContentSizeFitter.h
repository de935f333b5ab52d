/*
 * Holds an independent fit mode for each axis, both Unconstrained until set; the class stores the
 * choice and has no sizing code of its own.
 */
#pragma once
// Sizes its own rect to its content's minimum or preferred size.
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode HorizontalFit() const { return _horizontal; }
  // Only stores the mode; it requests no layout.
  void SetHorizontalFit(FitMode m) { _horizontal = m; }
  FitMode VerticalFit() const { return _vertical; }
  void SetVerticalFit(FitMode m) { _vertical = m; }
  static void DeclareFields(FieldList& f);

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine

// A mode added to FitMode needs its pair here too.
PD_ENUM_NAMES(engine::FitMode, "Engine.FitMode", {"Unconstrained", engine::FitMode::Unconstrained},
              {"MinSize", engine::FitMode::MinSize}, {"PreferredSize", engine::FitMode::PreferredSize})
