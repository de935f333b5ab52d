// The engine's own component types, registered by the names templates use.
#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/SplinePath.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldText.h"
#include "engine/Events/EventComponents.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Scrollbar.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace engine {

// Ties each component class to the string by which templates refer to it. The strings equal the
// class names today, but templates depend on the string alone, so renaming a class should leave
// its string as it is.
void RegisterEngineComponents() {
  // The compiler checks the class but not the string, so a misspelt name still builds and only
  // fails to match the templates.
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<SplinePath>("SplinePath");
  ComponentRegistry::Register<SortingGroup>("SortingGroup");
  // Canvas looks for a CanvasScaler on its own object when it sizes a root, while a CanvasGroup
  // takes effect on any object in the hierarchy, with or without a canvas there.
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<RectMask>("RectMask");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  // The base LayoutGroup has no entry here; its fields are reached through the subclass, whose
  // DeclareFields calls the base's first. Button does the same with Selectable.
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<Scrollbar>("Scrollbar");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<WorldText>("WorldText");
  // Event and effect components have their own function, called here so that one call covers both
  // sets.
  RegisterEventAndEffectComponents();
}

}  // namespace engine
