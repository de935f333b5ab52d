#pragma once
// Masks its subtree by the shape of the graphic on the same object (its
// sprite's alpha); the graphic itself is drawn only with showMaskGraphic.
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class Mask : public Component {
 public:
  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }
  static void DeclareFields(FieldList& f);

 private:
  bool _showMaskGraphic = true;
};

}  // namespace engine
