#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"

#include <algorithm>

#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/UI/GameView.h"
#include "engine/Render/Camera.h"

namespace game {

namespace {

constexpr size_t kFingers = 16;

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Erase(std::vector<int>& ids, int id) {
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

TapEffectRestaurantModule::TapEffectRestaurantModule() {
  _pressedIdsMap.reserve(kFingers);
  _keys.reserve(kFingers);
}

void TapEffectRestaurantModule::Initialize() {
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &TapEffectRestaurantModule::CommonClickActivate});
}

void TapEffectRestaurantModule::Dispose() {
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &TapEffectRestaurantModule::CommonClickActivate});
}

void TapEffectRestaurantModule::CommonClickActivate() {
  if (_inputManager == nullptr) return;
  _keys.assign(_pressedIdsMap.begin(), _pressedIdsMap.end());
  for (const Touch touch : _inputManager->GetTouches()) {
    if (!Contains(_pressedIdsMap, touch.Id)) {
      _pressedIdsMap.push_back(touch.Id);
      engine::Camera* camera = _gameView != nullptr ? _gameView->EffectCamera() : nullptr;
      if (camera != nullptr) {
        const engine::Vector3 world =
            camera->ScreenToWorldPoint(engine::Vector3(touch.Position.x, touch.Position.y, 0));
        const engine::Vector3 point(world.x, world.y, 0);
        if (_effectManager != nullptr) _effectManager->ShowEffect<TapEffect>({point});
        if (_audioManager != nullptr && !_inputManager->IsOverRenderer(point) && !_inputManager->IsOverUI())
          _audioManager->PlaySound(SoundType::CommonClick);
      }
    }
    Erase(_keys, touch.Id);
  }
  for (int ended : _keys) Erase(_pressedIdsMap, ended);
}

}  // namespace game
