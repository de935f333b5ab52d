/*
 * Turns button clicks into TAB_CLICKED and switches the tab's look between selected and
 * deselected. A click only raises the event and leaves the look alone; whoever listens calls
 * SetSelected. That call raises no event, so a listener can re-mark buttons without triggering
 * another tab choice.
 */
#include "Main/UI/Windows/TabItemView.h"

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

void TabItemView::DeclareFields(engine::FieldList& f) {
  f.Add("_button", &TabItemView::_button);
  f.Add("_text", &TabItemView::_text);
  f.Add("_selectedTextColor", &TabItemView::_selectedTextColor);
  f.Add("_deselectedTextColor", &TabItemView::_deselectedTextColor);
  f.Add("_selectedTextMaterial", &TabItemView::_selectedTextMaterial);
  f.Add("_selectedTextNotoMaterial", &TabItemView::_selectedTextNotoMaterial);
  f.Add("_deselectedTextMaterial", &TabItemView::_deselectedTextMaterial);
  f.Add("_deselectedTextNotoMaterial", &TabItemView::_deselectedTextNotoMaterial);
  f.Add("_activeObjects", &TabItemView::_activeObjects);
  f.Add("_disablingObjects", &TabItemView::_disablingObjects);
}

void TabItemView::OnComponentEnabled() {
  if (_button != nullptr) _button->OnClick().AddListener([this] { OnItemClicked(); }, this);
}

void TabItemView::OnComponentDisabled() {
  // Empties the button's whole click list, including listeners added elsewhere, so the next enable
  // leaves just one OnItemClicked binding.
  if (_button != nullptr) _button->OnClick().RemoveAllListeners();
}

void TabItemView::SetSelected(bool value) {
  _selected = value;
  for (engine::GameObject* object : _activeObjects)
    if (object != nullptr) object->SetActive(value);
  for (engine::GameObject* object : _disablingObjects)
    if (object != nullptr) object->SetActive(!value);
  const LocalizationManager* localization = LocalizationManager::Instance;
  // A missing manager or an unset main font counts as the default font. For example, a selected
  // tab under another main font takes _selectedTextNotoMaterial.
  const bool defaultFont = localization == nullptr || localization->MainFont == nullptr ||
                           localization->MainFont == engine::FontAsset::Default();
  const std::shared_ptr<engine::Material>& material =
      value ? (defaultFont ? _selectedTextMaterial : _selectedTextNotoMaterial)
            : (defaultFont ? _deselectedTextMaterial : _deselectedTextNotoMaterial);
  // Checked only here, so a tab without a caption still records its state and toggles its objects.
  if (_text == nullptr) return;
  _text->SetColor(value ? _selectedTextColor : _deselectedTextColor);
  _text->SetFontMaterial(material);
}

}  // namespace game

PD_COMPONENT(game::TabItemView, "TabItemView")
