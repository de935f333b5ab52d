#pragma once
// The coins that drop on a served order, in world space. Its particles use
// the coin material of the current map (0 USA, 1 France, 2 Italy). Its
// action neither starts it nor times it: the template plays the particles on
// awake and its timed events call OnComplete when the drop is over.
#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace engine {
class Material;
class ParticleSystemRenderer;
}  // namespace engine

namespace game {

class DropCoinsEffect : public BaseParticleEffectView {
 public:
  // The renderer's material: the third for CoinsItaly, the second for
  // CoinsFrance, the first for any other kind; nothing when the template
  // lacks it.
  void SetMaterials(EntityType entityType);

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::ParticleSystemRenderer* _particleSystemRenderer = nullptr;
  std::vector<std::shared_ptr<engine::Material>> _materials;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DropCoinsEffect, "Game.Managers.DropCoinsEffect")
