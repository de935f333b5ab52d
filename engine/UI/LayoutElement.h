#pragma once
// Overrides the layout sizes of its object for the layout group above it
// (negative values: no override), or takes it out of the layout.
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class LayoutElement : public Component {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float v) { _minWidth = v; }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float v) { _minHeight = v; }
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float v) { _preferredWidth = v; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float v) { _preferredHeight = v; }
  float FlexibleWidth() const { return _flexibleWidth; }
  void SetFlexibleWidth(float v) { _flexibleWidth = v; }
  float FlexibleHeight() const { return _flexibleHeight; }
  void SetFlexibleHeight(float v) { _flexibleHeight = v; }
  static void DeclareFields(FieldList& f);

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1, _minHeight = -1;
  float _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace engine
