#pragma once
// One tab button of a tabbed popup. The mediator gives it its tab value and
// listens to TAB_CLICKED; Selected shows its selected look: the objects of
// "_activeObjects" only while selected, those of "_disablingObjects" only
// while not, and the caption's colour and font material of that state (the
// plain materials while the language's main font is the default font, the
// Noto ones otherwise).
//
// Template fields: "_button", "_text", "_selectedTextColor",
// "_deselectedTextColor", "_selectedTextMaterial",
// "_selectedTextNotoMaterial", "_deselectedTextMaterial",
// "_deselectedTextNotoMaterial", "_activeObjects", "_disablingObjects".
#include <memory>
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Event.h"
#include "engine/Core/EnumNames.h"
#include "engine/Math/Color.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Material;
}  // namespace engine

namespace game {

class TextOverride;

class TabItemView : public BehaviourComponent {
 public:
  // The button was clicked; carries Tab.
  Event<engine::EnumValue> TAB_CLICKED;
  // The tab value this button stands for (given by the mediator).
  engine::EnumValue Tab;

  void SetSelected(bool value);
  bool IsSelected() const { return _selected; }

  engine::Button* Button() const { return _button; }
  TextOverride* Text() const { return _text; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  void OnItemClicked() { TAB_CLICKED.Invoke(Tab); }

  engine::Button* _button = nullptr;
  TextOverride* _text = nullptr;
  engine::Color _selectedTextColor = engine::Color::White();
  engine::Color _deselectedTextColor = engine::Color::White();
  std::shared_ptr<engine::Material> _selectedTextMaterial;
  std::shared_ptr<engine::Material> _selectedTextNotoMaterial;
  std::shared_ptr<engine::Material> _deselectedTextMaterial;
  std::shared_ptr<engine::Material> _deselectedTextNotoMaterial;
  std::vector<engine::GameObject*> _activeObjects;
  std::vector<engine::GameObject*> _disablingObjects;
  bool _selected = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TabItemView, "Game.UI.TabItemView")
