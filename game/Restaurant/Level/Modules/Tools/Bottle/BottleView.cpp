/*
 * Animates the bottle along the glasses that have just begun to refill. Each model change halts
 * the running motion, collects the glass indices in _path and builds one sequence with a visit per
 * index. The callback closing a visit drops the front index, and the last one sends the bottle
 * home. The tour and the way home both carry this view as their id, which is how Halt stops
 * either.
 */
#include "Restaurant/Level/Modules/Tools/Bottle/BottleView.h"

#include <algorithm>

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {

const engine::Vector3 kHomeRotation(0, 0, -BottleView::kStartRotation);
const engine::Vector3 kUpright(0, 0, 0);
// A third of the home tilt: -95 / 3 is about -31.7 degrees around z.
const engine::Vector3 kTippedBack(0, 0, -BottleView::kStartRotation / BottleView::kDivider);

}  // namespace

// A tour can be killed between the callbacks that switch the stream on and off, so the stream is
// hidden here as well.
void BottleView::Halt() {
  engine::Tweens::Kill(this);
  ToolObjects::SetActive(_goPouring, false);
}

void BottleView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  Halt();
  engine::Transform* transform = GetTransform();
  if (_bottlePlace != nullptr) transform->SetPosition(_bottlePlace->Position());
  transform->SetEulerAngles(kHomeRotation);
}

void BottleView::OnComponentDisabled() {
  BehaviourWithModel::OnComponentDisabled();
  Halt();
}

void BottleView::OnModelChanged(BottleModel* model) {
  Halt();
  _path.clear();
  float longest = 0;
  for (size_t i = 0; i < model->DrinkMakers.size(); ++i) {
    const DrinkMakerModel& glass = *model->DrinkMakers[i];
    // Every glass counts towards the longest wait, also those the tour leaves out.
    longest = std::max(longest, glass.Duration);
    if (glass.Duration > 0 && glass.Progress() < kFloatMaxFactor && i < _bottlePourPlaces.size() &&
        _bottlePourPlaces[i] != nullptr)
      _path.push_back(static_cast<int>(i));
  }
  if (_path.empty()) return;
  // The check above keeps the divisor from being 0. With 6 s as the longest wait and two glasses,
  // a visit takes 3 s: 1 s to move and turn upright, 1 s to pour, 1 s to tip back.
  _duration = longest / static_cast<float>(_path.size());
  const float third = _duration / kDivider;
  engine::Transform* transform = GetTransform();
  engine::Sequence tour = engine::Tweens::CreateSequence();
  for (int index : _path) {
    tour.Append(engine::TransformTweens::Move(transform, _bottlePourPlaces[index]->Position(), third)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::TransformTweens::Rotate(transform, kUpright, third).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { ToolObjects::SetActive(_goPouring, true); })
        .AppendInterval(third)
        .AppendCallback([this] { ToolObjects::SetActive(_goPouring, false); })
        .Append(engine::TransformTweens::Rotate(transform, kTippedBack, third).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { OnVisitEnded(); });
  }
  tour.SetEase(engine::Ease::Linear).SetId(this);
}

void BottleView::OnVisitEnded() {
  if (!_path.empty()) _path.erase(_path.begin());
  if (_path.empty()) GoHome();
}

// The move and the turn are separate tweens that run side by side for 0.2 s; without a home place
// the bottle only turns.
void BottleView::GoHome() {
  ToolObjects::SetActive(_goPouring, false);
  engine::Transform* transform = GetTransform();
  if (_bottlePlace != nullptr)
    engine::TransformTweens::Move(transform, _bottlePlace->Position(), kDurationHomePlace)
        .SetEase(engine::Ease::Linear)
        .SetId(this);
  engine::TransformTweens::Rotate(transform, kHomeRotation, kDurationHomePlace)
      .SetEase(engine::Ease::Linear)
      .SetId(this);
}

void BottleView::DeclareFields(engine::FieldList& f) {
  f.Add("_goPouring", &BottleView::_goPouring);
  f.Add("_bottlePourPlaces", &BottleView::_bottlePourPlaces);
  f.Add("_bottlePlace", &BottleView::_bottlePlace);
}

}  // namespace game

PD_COMPONENT(game::BottleView, "BottleView")
