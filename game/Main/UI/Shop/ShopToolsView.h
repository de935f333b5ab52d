#pragma once
// One restaurant's layout of kitchen shop slots (the template
// "{restaurant}/ShopUpgradeTool"), fitted to the screen once after it is
// shown: each slot and shop icon keeps its authored place relative to the
// canvas, scaled by reference height / canvas height.
//
// Template fields: "Items" (the slots), "_trShopIcon" (decorations placed like
// slots), "_scaleItems" (decorations only scaled).
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector2.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class FieldList;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class GameView;
class ShopItemView;

class ShopToolsView : public BehaviourComponent {
 public:
  std::vector<ShopItemView*> Items;

  static void DeclareFields(engine::FieldList& f);

  // Starts the fit (a frame later); nothing when it was applied already.
  void ApplyResolution(GameView* gameView);
  bool IsResolutionApplied() const { return _isResolutionAplied; }
  // The first slot whose own type is that one, or null.
  ShopItemView* Find(ItemUpgradeType type) const;

 private:
  engine::Routine Fit(GameView* gameView);

  std::vector<engine::RectTransform*> _trShopIcon;
  std::vector<engine::Transform*> _scaleItems;
  bool _isResolutionAplied = false;
  bool _isFitting = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopToolsView, "Game.UI.ShopToolsView")
