/*
 * Hooks one handler to ITEM_RECYCLE between Initialize and Dispose and turns each event into a
 * visual and a sound. The two outputs are guarded separately, so a missing manager drops only its
 * own part.
 */
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void RecycleModule::Initialize() {
  if (_gameManager != nullptr) _gameManager->ITEM_RECYCLE.Add({this, &RecycleModule::OnItemRecycle});
}

void RecycleModule::Dispose() {
  if (_gameManager != nullptr) _gameManager->ITEM_RECYCLE.Remove({this, &RecycleModule::OnItemRecycle});
}

void RecycleModule::OnItemRecycle(engine::GameObject* item) {
  // The smoke takes its position from the item, so a null item skips it, while the sound below
  // still plays.
  if (_effectManager != nullptr && item != nullptr)
    _effectManager->ShowEffect<SmokeEffect>({item->GetTransform()->Position()});
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::TrashSound);
}

}  // namespace game
