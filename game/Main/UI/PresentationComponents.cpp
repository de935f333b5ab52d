#include "Main/UI/PresentationComponents.h"

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/MultiplyComponentPoolFactory.h"
#include "Main/UI/Text3DOverride.h"
#include "Main/UI/TextInputOverride.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RegisterPresentationComponents() {
  engine::ComponentRegistry::Register<ImageOverride>("ImageOverride");
  engine::ComponentRegistry::Register<TextOverride>("TextOverride");
  engine::ComponentRegistry::Register<Text3DOverride>("Text3DOverride");
  engine::ComponentRegistry::Register<TextInputOverride>("TextInputOverride");
  engine::ComponentRegistry::Register<ComponentPoolFactory>("ComponentPoolFactory");
  engine::ComponentRegistry::Register<MultiplyComponentPoolFactory>("MultiplyComponentPoolFactory");
}

}  // namespace game
