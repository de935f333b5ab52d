#pragma once
// One reward icon of a jar, set in the template: the image and the side it
// flies to when the rewards rise out of the jar.
#include "Main/UI/ImageOverride.h"
#include "Main/UI/MoveableDirection.h"
#include "engine/Resources/FieldTraits.h"

namespace game {

struct JarRewardStruct {
  ImageOverride* Icon = nullptr;
  MoveableDirection DirectionType = MoveableDirection::Down;

  static void DeclareRecordFields(engine::RecordFields<JarRewardStruct>& f) {
    f.Add("Icon", &JarRewardStruct::Icon);
    f.Add("DirectionType", &JarRewardStruct::DirectionType);
  }
};

}  // namespace game
