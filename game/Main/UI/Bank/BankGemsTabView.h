#pragma once
// The gems tab of the bank ("Bank/GemsTab"): the holders of the first and
// of later pages of packs, the anchors of their first column and the pool
// of reward icons.
//
// Template fields: "_bankContent", "_bankMoreContent", "_startPosition",
// "_startMorePosition" (transforms), "_boosterFactory" (ComponentPoolFactory).
#include "Main/UI/Bank/IBankView.h"
#include "Main/UI/BaseHud.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class ComponentPoolFactory;

class BankGemsTabView : public BaseHud, public IBankView {
 public:
  ComponentPoolFactory* BoosterFactory() const override { return _boosterFactory; }
  engine::Transform* GetContentTransform(bool isShowMore) const override;
  void SetBankMoreViews(float width) override;
  engine::Transform* GetStartPosition() const override { return _startPosition; }
  engine::Transform* GetStartMorePosition() const override { return _startMorePosition; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  engine::Transform* _bankContent = nullptr;
  engine::Transform* _bankMoreContent = nullptr;
  engine::Transform* _startPosition = nullptr;
  engine::Transform* _startMorePosition = nullptr;
  ComponentPoolFactory* _boosterFactory = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankGemsTabView, "Game.UI.BankGemsTabView")
