#pragma once
// A customer on screen: its skeleton playing the model's animation at the
// model's draw order, in the look of its character. Views come from the
// level's customer pool without a look and get one when their customer
// walks in.
//
// Template fields: "_skAnimator" (the skeleton), "_appearanceMeshRenderer"
// (the renderer the look is drawn with).
#include "Main/Config/CustomerType.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Restaurant/Level/Client/ClientModel.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ClientAppearanceView;

class ClientView : public BaseHudWithModel<ClientModel> {
 public:
  // True freezes the skeleton, false lets it play.
  void SetIsPaused(bool isPaused);
  // The skeleton has an animation state: a look was set up.
  bool IsAppearance() const;
  CustomerType Type() const { return _type; }

  // Keeps the catalogue, takes the look away and hides the view.
  void SetClientAppearance(ClientAppearanceView* clientAppearance);
  // The character's skeleton set and material; shows the view. A character
  // the catalogue has no look for keeps the view as it is (logged).
  void SetClientAppearanceType(CustomerType type);
  // Loads every skeleton set of the catalogue now.
  void LoadAllSkeletonDatas();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(ClientModel* model) override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::SkeletonAnimation* _skAnimator = nullptr;
  engine::Renderer* _appearanceMeshRenderer = nullptr;
  engine::WeakRef<ClientAppearanceView> _clientAppearance;
  CustomerType _type = CustomerType::Kylie;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ClientView, "Game.Restaurant.ClientView")
