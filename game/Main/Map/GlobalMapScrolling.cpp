/*
 * Turns drags on the world map into camera movement and page changes. While a drag lasts, OnDrag
 * stores a speed that Step spends; on release OnEndDrag passes a direction, or zero, to
 * SwitchPage, which picks the page and lets MovePage tween the camera there. _isChangeIndex is
 * false during that tween, so a second release or a MoveCameraSwap call turns nothing meanwhile.
 */
#include "Main/Map/GlobalMapScrolling.h"

#include <algorithm>
#include <cmath>

#include "Main/Map/MapDragHandler.h"
#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"

namespace game {

void GlobalMapScrolling::DeclareFields(engine::FieldList& f) {
  MapScrolling::DeclareFields(f);
  f.Add("_transforms", &GlobalMapScrolling::_transforms);
}

engine::Transform* GlobalMapScrolling::GetIsland(int index) const {
  if (index < 0 || index >= static_cast<int>(_transforms.size())) return nullptr;
  return _transforms[static_cast<size_t>(index)];
}

void GlobalMapScrolling::Init() {
  if (!SetupCamera()) return;
  if (engine::Object::IsAlive(DragHandler)) {
    // The flag keeps a repeated Init from adding the listener twice and tells Dispose whether
    // there is one to remove.
    if (!_isEndSubscribed) {
      DragHandler->ON_MAP_END_DRAG.Add({this, &GlobalMapScrolling::OnEndDrag});
      _isEndSubscribed = true;
    }
  }
  // Jumps to the current page without a tween, so SetIndex has to come before Init to choose the
  // starting island.
  if (engine::Transform* island = GetIsland(_indexPage)) SetPosition(island->Position().x);
}

void GlobalMapScrolling::OnDrag(engine::Vector2 delta) {
  // Adds up over the OnDrag calls and returns to zero only in MovePage.
  _timeToSwap += engine::Time::DeltaTime();
  _lastDrag = delta.x;
  CameraSpeed = delta.x / PixelPerUnit;
}

void GlobalMapScrolling::Step() {
  if (TargetCamera() == nullptr) return;
  if (std::fabs(CameraSpeed) > kSpeedMin) {
    MoveCamera(CameraSpeed);
    // The decay is per call, not per second, so the glide depends on how often Step runs.
    CameraSpeed *= kCameraDrag;
  } else {
    CameraSpeed = 0.0f;
  }
}

void GlobalMapScrolling::OnEndDrag() {
  // Released after 0.3 s with a last delta of -12, this passes -12 and turns to the next page;
  // after 0.8 s it passes 0 and the nearest island wins.
  if (_isChangeIndex) SwitchPage(_timeToSwap <= kTimeToFastSwap ? _lastDrag : 0.0f);
  // Clears the leftover drag speed, so Step does not push the camera while the snap tween moves
  // it.
  CameraSpeed = 0.0f;
}

void GlobalMapScrolling::MoveCameraSwap(float speed) {
  if (_isChangeIndex) SwitchPage(speed);
}

void GlobalMapScrolling::SwitchPage(float speed) {
  const int count = static_cast<int>(_transforms.size());
  if (count == 0) return;
  // Both neighbours are clamped to the list: on page 0 previous is 0 too, so a flick that way just
  // snaps back.
  const int previous = std::max(_indexPage - 1, 0);
  const int next = std::min(_indexPage + 1, count - 1);
  if (speed != 0.0f) {
    _indexPage = speed > 0.0f ? previous : next;
  } else if (TargetCamera() != nullptr) {
    const engine::Vector3 camera = TargetCamera()->GetTransform()->Position();
    auto distance = [&](int index) {
      engine::Transform* island = GetIsland(index);
      // The huge distance keeps a null island from beating a real one.
      return island != nullptr ? (island->Position() - camera).Magnitude() : 1e30f;
    };
    const float toCurrent = distance(_indexPage);
    const float toPrevious = distance(previous);
    const float toNext = distance(next);
    const float smallest = std::min({toCurrent, toPrevious, toNext});
    // The exact comparison works because smallest is a copy of one of the three. With current 5,
    // previous 3 and next 8 the page becomes previous.
    if (smallest == toPrevious) {
      _indexPage = previous;
    } else if (smallest == toNext) {
      _indexPage = next;
    }
  }
  MovePage();
}

void GlobalMapScrolling::MovePage() {
  engine::Tweens::Kill(this);
  _isChangeIndex = false;
  _timeToSwap = 0.0f;
  engine::Transform* island = GetIsland(_indexPage);
  if (island == nullptr || TargetCamera() == nullptr) {
    // No tween will run and call OnComplete, so page turning is reopened here.
    _isChangeIndex = true;
    return;
  }
  engine::Transform* camera = TargetCamera()->GetTransform();
  engine::Tweens::To([camera] { return camera->Position().x; },
                     [camera](float x) {
                       // Rereads the position on every update, so only x is overwritten and other
                       // changes to y and z survive.
                       engine::Vector3 position = camera->Position();
                       position.x = x;
                       camera->SetPosition(position);
                     },
                     island->Position().x, kDuration)
      .SetEase(engine::Ease::InCubic)
      .SetId(this)
      .SetTarget(camera)
      .OnComplete([this] { _isChangeIndex = true; });
}

void GlobalMapScrolling::OnComponentDisabled() {
  engine::Tweens::Kill(this);
}

void GlobalMapScrolling::Dispose() {
  MapScrolling::Dispose();
  if (_isEndSubscribed && engine::Object::IsAlive(DragHandler))
    DragHandler->ON_MAP_END_DRAG.Remove({this, &GlobalMapScrolling::OnEndDrag});
  _isEndSubscribed = false;
  engine::Tweens::Kill(this);
}

}  // namespace game

PD_COMPONENT(game::GlobalMapScrolling, "GlobalMapScrolling")
