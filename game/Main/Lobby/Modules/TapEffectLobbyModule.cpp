/*
 * Compares the touches reported at each tick with the ids already seen, so that a finger gives one
 * effect per press. OnPostTick does the work: it stores a new id, converts its point through the
 * effect camera, passes the point to the effect and then to OnTouchBegan, and at the end forgets
 * the ids that are gone.
 */
#include "Main/Lobby/Modules/TapEffectLobbyModule.h"

#include <algorithm>

#include "Main/Core/Timer.h"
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

void TapEffectLobbyModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&TapEffectLobbyModule::_timer, &TapEffectLobbyModule::_inputManager,
                &TapEffectLobbyModule::_gameView, &TapEffectLobbyModule::_effectManager);
}

TapEffectLobbyModule::TapEffectLobbyModule() {
  // Reserved once so that the copy made at each tick needs no allocation for up to 16 ids.
  _pressedIdsMap.reserve(kFingers);
  _keys.reserve(kFingers);
}

void TapEffectLobbyModule::Initialize() {
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &TapEffectLobbyModule::OnPostTick});
}

void TapEffectLobbyModule::Dispose() {
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &TapEffectLobbyModule::OnPostTick});
}

void TapEffectLobbyModule::OnPostTick() {
  if (_inputManager == nullptr) return;
  // _keys starts as the ids known before this tick and loses each one still reported; what is left
  // has ended. With 1 and 2 known and 2 and 3 reported, 3 is added and shown, while 1 is left over
  // and forgotten.
  _keys.assign(_pressedIdsMap.begin(), _pressedIdsMap.end());
  for (const Touch touch : _inputManager->GetTouches()) {
    if (!Contains(_pressedIdsMap, touch.Id)) {
      // Stored even when there is no camera, so a held finger gets no late effect once one
      // appears.
      _pressedIdsMap.push_back(touch.Id);
      engine::Camera* camera = _gameView != nullptr ? _gameView->EffectCamera() : nullptr;
      if (camera != nullptr) {
        const engine::Vector3 world =
            camera->ScreenToWorldPoint(engine::Vector3(touch.Position.x, touch.Position.y, 0));
        const engine::Vector3 point(world.x, world.y, 0);
        if (_effectManager != nullptr) _effectManager->ShowEffect<TapEffect>({point});
        OnTouchBegan(point);
      }
    }
    Erase(_keys, touch.Id);
  }
  for (int ended : _keys) Erase(_pressedIdsMap, ended);
}

}  // namespace game
