/*
 * Dresses the coin particles in the material that belongs to a coin kind, taken by index from a
 * list filled through the declared fields.
 */
#include "Main/Managers/EffectManager/Effects/DropCoinsEffect.h"

#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DropCoinsEffect::DeclareFields(engine::FieldList& f) {
  BaseParticleEffectView::DeclareFields(f);
  f.Add("_particleSystemRenderer", &DropCoinsEffect::_particleSystemRenderer);
  f.Add("_materials", &DropCoinsEffect::_materials);
}

void DropCoinsEffect::SetMaterials(EntityType entityType) {
  size_t index = 0;
  if (entityType == EntityType::CoinsItaly) index = 2;
  if (entityType == EntityType::CoinsFrance) index = 1;
  // The order of the list matters, as the index is fixed per kind. With only two materials
  // CoinsItaly asks for index 2 and returns here, which leaves the renderer's present material in
  // place.
  if (_particleSystemRenderer == nullptr || index >= _materials.size()) return;
  _particleSystemRenderer->SetSharedMaterial(_materials[index]);
}

}  // namespace game

PD_COMPONENT(game::DropCoinsEffect, "DropCoinsEffect")
