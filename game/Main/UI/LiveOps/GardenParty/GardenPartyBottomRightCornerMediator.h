#pragma once
// The win streak's corner view (chest and streak progress) on the level
// start, win and failed popups. Not built yet: a stand-in that mediates
// nothing and shows nothing; showing it logs that it is missing
// (PendingService.h).
//
//   auto corner = std::make_shared<GardenPartyBottomRightCornerMediator>(LiveOpsViewPlacement::LevelStart);
//   injector->Inject(corner.get());
//   corner->Mediate(prefabManager->Get(name, true, PrefabPriority::Normal), container);
//   corner->InternalShow();
#include <memory>
#include <string>

#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/PendingService.h"
#include "Main/Managers/LiveOpsManager/LiveOpsViewPlacement.h"

namespace game {

class GardenPartyBottomRightCornerMediator : public Mediator<>, public PendingService {
 public:
  explicit GardenPartyBottomRightCornerMediator(LiveOpsViewPlacement placement) : _placement(placement) {}

  LiveOpsViewPlacement Placement() const { return _placement; }

  std::string ViewType() const override { return "GardenPartyBottomRightCornerView"; }
  bool IsTemplateOfView(const PrefabResult&) const override { return false; }
  void Mediate(std::shared_ptr<PrefabResult>, engine::Transform*) override {}
  void Unmediate() override {}
  void InternalShow() override { LogPending("Show"); }
  void InternalHide() override {}

 private:
  LiveOpsViewPlacement _placement;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GardenPartyBottomRightCornerMediator, "Game.UI.GardenPartyBottomRightCornerMediator")
