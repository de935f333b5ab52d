#pragma once
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children one under another, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
