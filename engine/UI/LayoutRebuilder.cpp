/*
 * Measures and places a subtree of UI rects one axis at a time. Each pass walks from parent to
 * child, fitting a rect to its content before its layout group arranges the children. A fitter's
 * size comes from SizesOf, which combines groups, graphics and layout element overrides.
 */
#include "engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <functional>

#include "engine/Scene/GameObject.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutElement.h"

namespace engine {

bool LayoutRebuilder::TakesPart(RectTransform* rect) {
  GameObject* go = rect->GetGameObject();
  if (!go->ActiveInHierarchy()) return false;
  LayoutElement* e = go->GetComponent<LayoutElement>();
  return !(e && e->Enabled() && e->IgnoreLayout());
}

LayoutSizes LayoutRebuilder::SizesOf(RectTransform* rect, int axis) {
  GameObject* go = rect->GetGameObject();
  LayoutSizes s;
  if (LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) {
    s = g->CalculateLayout(axis);
  } else {
    // Without an enabled group, the largest preferred size among the enabled graphics counts; min
    // and flexible keep their defaults.
    for (Graphic* gr : go->GetComponents<Graphic>()) {
      if (!gr->Enabled()) continue;
      float p = axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight();
      s.preferred = std::max(s.preferred, p);
    }
  }
  if (LayoutElement* e = go->GetComponent<LayoutElement>(); e && e->Enabled()) {
    float mn = axis == 0 ? e->MinWidth() : e->MinHeight();
    float pf = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
    float fx = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
    // A negative value means not set and leaves the measured size alone, while 0 is a real
    // override.
    if (mn >= 0) s.min = mn;
    if (pf >= 0) s.preferred = pf;
    if (fx >= 0) s.flexible = fx;
  }
  // Preferred never falls below min: min 50 with preferred 30 gives 50.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

namespace {

void Walk(RectTransform* rect, const std::function<void(RectTransform*)>& pre) {
  // An inactive rect ends the walk for its whole branch.
  if (!rect->GetGameObject()->ActiveInHierarchy()) return;
  pre(rect);
  for (Transform* t : rect->Children())
    if (auto* child = dynamic_cast<RectTransform*>(t)) Walk(child, pre);
}

void Pass(RectTransform* root, int axis) {
  Walk(root, [axis](RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    if (ContentSizeFitter* fit = go->GetComponent<ContentSizeFitter>(); fit && fit->Enabled()) {
      FitMode mode = axis == 0 ? fit->HorizontalFit() : fit->VerticalFit();
      if (mode != FitMode::Unconstrained) {
        LayoutSizes s = LayoutRebuilder::SizesOf(rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
            mode == FitMode::MinSize ? s.min : s.preferred);
      }
    }
    // The group runs after the fitter so that it arranges the children within the new size.
    if (LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout(axis);
  });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  // Widths are settled for the whole subtree first, since heights such as that of wrapped text can
  // depend on them.
  Pass(root, 0);
  Pass(root, 1);
}

}  // namespace engine
