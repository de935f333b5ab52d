#pragma once
// The level's catalogue of customer looks: per character (indexed by its
// CustomerType value) a material and a skeleton set. Loaded once per level
// from "ClientAppearance/ClientAppearance".
//
// Template fields: "Appearances" (materials), "SkeletonDataList" (skeleton sets).
#include <memory>
#include <vector>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Material;
class SkeletonData;
}  // namespace engine

namespace game {

class ClientAppearanceView : public BehaviourComponent {
 public:
  std::vector<std::shared_ptr<engine::Material>> Appearances;
  std::vector<std::shared_ptr<engine::SkeletonData>> SkeletonDataList;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ClientAppearanceView, "Game.Restaurant.ClientAppearanceView")
