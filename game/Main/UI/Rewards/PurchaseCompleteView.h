#pragma once
// A reward tile (reward popups, the level win popup, the hint bubbles with
// items): an icon, a count text and an effect object. Enabled, it waits
// scaled to zero with its effect hidden; each model it is given shows its
// icon and text and pops the tile in (scale 0 to 1 in kTime, out-back) after
// the model's TimeToShow + kTime seconds, raising START_ANIMATION as the
// scaling starts and showing the effect when it ends. Pooled by
// ComponentPoolFactory.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/OneListener.h"
#include "Main/UI/Rewards/PurchaseCompleteModel.h"

namespace engine {
class FieldList;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class PurchaseCompleteView : public BehaviourWithModel<PurchaseCompleteModel> {
 public:
  static constexpr float kTime = 0.2f;

  OneListener<> START_ANIMATION;

  bool IsEntityType(EntityType type) const { return Model() != nullptr && Model()->Type == type; }
  // Kills the pop-in.
  void Dispose();

  ImageOverride* Icon() const { return _icon; }
  engine::Text* CountText() const { return _countText; }
  engine::GameObject* Effect() const { return _effect; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(PurchaseCompleteModel* model) override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  ImageOverride* _icon = nullptr;
  engine::Text* _countText = nullptr;
  engine::GameObject* _effect = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseCompleteView, "Game.UI.PurchaseCompleteView")
