/*
 * Combines the enabled groups on an object and above it: alphas multiply, while interaction and
 * raycast blocking need every group's consent. The three queries share Walk, which climbs the
 * parents until the callback returns false or a group ignores its parents.
 */
#include "engine/UI/CanvasGroup.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void CanvasGroup::DeclareFields(FieldList& f) {
  f.Add("alpha", &CanvasGroup::_alpha);
  f.Add("interactable", &CanvasGroup::_interactable);
  f.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  f.Add("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

namespace {
template <class F>
void Walk(const Component& c, F&& f) {
  for (const Transform* t = c.GetTransform(); t; t = t->Parent()) {
    CanvasGroup* g = t->GetGameObject()->GetComponent<CanvasGroup>();
    if (g && g->IsActiveAndEnabled()) {
      if (!f(*g)) return;
      // Tested after the callback, so a group that ignores its parents still counts itself.
      if (g->IgnoreParentGroups()) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const Component& c) {
  float a = 1.0f;
  Walk(c, [&](const CanvasGroup& g) {
    // Two nested groups at 0.5 give 0.25.
    a *= g.Alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableOf(const Component& c) {
  bool ok = true;
  Walk(c, [&](const CanvasGroup& g) {
    ok = ok && g.Interactable();
    return ok;
  });
  return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const Component& c) {
  bool ok = true;
  Walk(c, [&](const CanvasGroup& g) {
    ok = ok && g.BlocksRaycasts();
    return ok;
  });
  return ok;
}

}  // namespace engine
