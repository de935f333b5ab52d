/*
 * Redraws a plate by matching its whole stack against the picture groups of its SpotDishView. The
 * redraw is driven by the collect event while ingredients arrive, and by the OnEmptied hook once
 * the base class has cleared a plate. Serving and throwing away stay with SpotModule.
 */
#include "Restaurant/Level/Modules/Tools/Spot/Spot2Module.h"

#include <algorithm>
#include <vector>

#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotDishView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

// The show and hide lists may be shorter than the group's list of contents; an entry past the end
// switches nothing.
void Show(const std::vector<ListGameObjects>& lists, size_t entry, bool active) {
  if (entry >= lists.size()) return;
  for (engine::GameObject* object : lists[entry].Objects) ToolObjects::SetActive(object, active);
}

}  // namespace

void Spot2Module::Initialize() {
  SpotModule::Initialize();
  _gameManager->COLLECT_INGREDIENT.Add({this, &Spot2Module::OnCollectIngredient});
}

// Unsubscribes with the same object and method pair that was added, before the base class clears
// the plates the handler reads.
void Spot2Module::Dispose() {
  _gameManager->COLLECT_INGREDIENT.Remove({this, &Spot2Module::OnCollectIngredient});
  SpotModule::Dispose();
}

void Spot2Module::RaiseServed(int index, std::span<const Ingredient> dish) {
  _gameManager->FireGiveDish(dish);
  _gameManager->FireSpotClear(index, _view->Kitchen());
}

// OnEmptied passes Ingredient::None, so an emptied plate is redrawn only if the activating list
// holds None as well.
void Spot2Module::OnCollectIngredient(Ingredient ingredient, int indexSpot) {
  const auto& activating = _spot2View->ActivateIngredients.Ingredients;
  if (std::find(activating.begin(), activating.end(), ingredient) == activating.end()) return;
  // The event comes from every station's tools: only this row's plates.
  if (indexSpot < 0 || indexSpot >= static_cast<int>(_kitchen->Spots.size()) ||
      indexSpot >= static_cast<int>(_spot2View->SpotDishViews.size()) ||
      _spot2View->SpotDishViews[indexSpot] == nullptr)
    return;
  const std::vector<Ingredient> stack = _kitchen->Spots[indexSpot]->Dish().ToArray();
  for (const GameObjectsByIngredientStruct& group : _spot2View->SpotDishViews[indexSpot]->GameObjectsByIngredientStructs) {
    if (group.Ingredients.empty()) continue;
    size_t entry = group.Ingredients.size();
    // An empty plate takes entry 0 of the first group that has entries, whatever contents that
    // entry lists.
    if (stack.empty()) {
      entry = 0;
    } else {
      for (size_t j = 0; j < group.Ingredients.size(); ++j) {
        // Length and order both count: a stack of A over B does not match an entry of B over A.
        if (group.Ingredients[j].Ingredients == stack) {
          entry = j;
          break;
        }
      }
    }
    if (entry == group.Ingredients.size()) continue;
    // Hiding comes first, so an object named in both lists ends up shown. The first group that
    // matches ends the search, and later groups keep their state.
    Show(group.InactiveObject, entry, false);
    Show(group.ActiveObject, entry, true);
    return;
  }
}

}  // namespace game
