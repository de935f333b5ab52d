/*
 * Writes the current and upgraded value of one popup row into its two texts, and shows or hides
 * the whole row through its game object.
 */
#include "Main/UI/Shop/ShopUpgradeParametersView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void ShopUpgradeParametersView::DeclareFields(engine::FieldList& f) {
  f.Add("_currentParameter", &ShopUpgradeParametersView::_currentParameter);
  f.Add("_newParameter", &ShopUpgradeParametersView::_newParameter);
}

// Either text may be unset in the template; the other is still written.
void ShopUpgradeParametersView::SetParameters(const std::string& current, const std::string& next) {
  if (_currentParameter != nullptr) _currentParameter->SetText(current);
  if (_newParameter != nullptr) _newParameter->SetText(next);
}

void ShopUpgradeParametersView::SetActive(bool isActive) { GetGameObject()->SetActive(isActive); }

// Reads the row's own active flag, so a hidden parent does not change the answer.
bool ShopUpgradeParametersView::IsShown() const { return GetGameObject()->ActiveSelf(); }

}  // namespace game

PD_COMPONENT(game::ShopUpgradeParametersView, "ShopUpgradeParametersView")
