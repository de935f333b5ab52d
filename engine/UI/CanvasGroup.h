#pragma once
// Fades a subtree (alpha multiplies down the hierarchy) and switches its
// interaction and raycast blocking.
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

  // The alpha of an object from the enabled groups on it and above it.
  static float AlphaOf(const Component& c);
  // False when an enabled group on it or above it is not interactable.
  static bool InteractableOf(const Component& c);
  static bool BlocksRaycastsOf(const Component& c);
  static void DeclareFields(FieldList& f);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
