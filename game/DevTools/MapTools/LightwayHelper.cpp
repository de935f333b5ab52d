/*
 * Moves light path points between the level dots, the spline and the saver. Build goes from dots
 * to spline, GetTangents from spline to saver, and SetTangents from saver back to dots, matching
 * entries by position in the list. Build and GetTangents do nothing without a spline path, while
 * SetTangents needs just the saver and the dots.
 */
#include "DevTools/MapTools/LightwayHelper.h"

#include <algorithm>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Render/SplinePath.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game::DevTools {

std::optional<LightwayHelper::Pointer> LightwayHelper::PointerOf(engine::GameObject* dot) {
  if (dot == nullptr) return std::nullopt;
  Pointer p;
  p.main = dot->GetTransform()->Find("LightwayPointer/MainPoint");
  p.left = dot->GetTransform()->Find("LightwayPointer/MainPoint/LeftTangentPoint");
  p.right = dot->GetTransform()->Find("LightwayPointer/MainPoint/RightTangentPoint");
  if (p.main == nullptr || p.left == nullptr || p.right == nullptr) return std::nullopt;
  return p;
}

void LightwayHelper::Build() {
  engine::SplinePath* path = splineController.Get();
  if (path == nullptr) return;
  engine::Spline& spline = path->GetSpline();
  spline.Clear();
  // Counts inserted points, not dots, so the spline's indices stay without gaps: if the second of
  // three dots has no pointer, the third becomes point 1.
  int index = 0;
  for (const auto& dot : _levelDots) {
    std::optional<Pointer> p = PointerOf(dot.Get());
    if (!p) {
      Log::Warning(Channel::Debug, "A level dot has no light path pointer; left out");
      continue;
    }
    spline.InsertPointAt(index, p->main->Position());
    spline.SetTangentMode(index, engine::SplineTangentMode::Continuous);
    spline.SetLeftTangent(index, p->left->LocalPosition());
    spline.SetRightTangent(index, p->right->LocalPosition());
    ++index;
  }
  // Refreshed once, after the last point and tangent are in place.
  path->Refresh();
}

void LightwayHelper::GetTangents() {
  engine::SplinePath* path = splineController.Get();
  if (path == nullptr) return;
  const engine::Spline& spline = path->GetSpline();
  // The previous points are replaced, not added to; an empty spline therefore leaves the saver
  // empty.
  saver.pointers.clear();
  for (int i = 0; i < spline.GetPointCount(); ++i)
    saver.pointers.push_back({spline.GetPosition(i), spline.GetLeftTangent(i), spline.GetRightTangent(i)});
  Log::Info(Channel::Debug, "Saver has " + std::to_string(saver.pointers.size()) + " poinst");
}

void LightwayHelper::SetTangents() {
  const size_t saved = saver.pointers.size();
  const size_t dots = _levelDots.size();
  if (saved != dots) {
    Log::Warning(Channel::Debug, "Saved Lightway points (" + std::to_string(saved) +
                                     ") doesn't matched to count of LevelDots (" + std::to_string(dots) + ")");
  }
  // A count mismatch is logged but does not stop the work; the shared length is applied. With 5
  // saved points and 3 dots, the first 3 points are used.
  for (size_t i = 0; i < std::min(saved, dots); ++i) {
    std::optional<Pointer> p = PointerOf(_levelDots[i].Get());
    if (!p) continue;
    p->main->SetPosition(saver.pointers[i].main);
    p->left->SetLocalPosition(saver.pointers[i].left);
    p->right->SetLocalPosition(saver.pointers[i].right);
  }
}

}  // namespace game::DevTools
