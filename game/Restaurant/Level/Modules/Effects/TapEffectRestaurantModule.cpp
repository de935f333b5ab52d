/*
 * Adds a click sound to the lobby's tap module; the base class collects its own injected fields
 * before the audio manager is added.
 */
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/InputManager/InputManager.h"

namespace game {

void TapEffectRestaurantModule::CollectInjectFields(Inject& inject) const {
  TapEffectLobbyModule::CollectInjectFields(inject);
  inject.Fields(&TapEffectRestaurantModule::_audioManager);
}

void TapEffectRestaurantModule::OnTouchBegan(const engine::Vector3& point) {
  // The audio manager is tested first, so without it neither hit test runs.
  if (_audioManager != nullptr && !_inputManager->IsOverRenderer(point) && !_inputManager->IsOverUI())
    _audioManager->PlaySound(SoundType::CommonClick);
}

}  // namespace game
