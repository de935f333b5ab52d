#pragma once
#include "engine/UI/Graphic.h"

namespace engine {

// A graphic that masks (RectMask, Mask) can clip; kept as its own level so
// the game's components can test for it.
class MaskableGraphic : public Graphic {
 public:
  bool Maskable() const { return _maskable; }
  void SetMaskable(bool maskable) { _maskable = maskable; }
  static void DeclareFields(FieldList& f);

 protected:
  bool _maskable = true;
};

}  // namespace engine
