/*
 * Keeps the parent-child tree of a scene and derives world placement from local position, rotation
 * and scale. The world matrix and its inverse are cached and computed on demand; MarkChanged flags
 * them as stale through the whole subtree, so a change to a local value or to the parent must be
 * followed by it. Roots sit in the scene's own list, which Siblings treats like a child list.
 * Reparenting validates, relinks, restores the world placement if asked to, and only then notifies
 * components.
 */
#include "engine/Scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Core/Console.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace engine {

Transform::Transform() = default;

Transform::~Transform() = default;

std::vector<Transform*>& Transform::Siblings() const {
  return _parent != nullptr ? _parent->_children : GetGameObject()->GetScene()->_roots;
}

void Transform::Unlink() {
  // Fetched before _parent is cleared, since Siblings picks the list by it.
  auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it != siblings.end()) siblings.erase(it);
  _parent = nullptr;
}

void Transform::LinkTo(Transform* parent) {
  // Set first, so that Siblings returns the new parent's list.
  _parent = parent;
  Siblings().push_back(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  GameObject* object = GetGameObject();
  if (object->IsDestroyed()) return;
  if (parent != nullptr) {
    if (parent->IsDestroyed()) {
      Console::Error("SetParent refused: the new parent of \"" + Name() + "\" is destroyed", this);
      return;
    }
    // IsChildOf counts the transform itself, so this refuses both self-parenting and cycles.
    if (parent->IsChildOf(this)) {
      Console::Error(
          "SetParent refused: \"" + parent->Name() + "\" is \"" + Name() + "\" or one of its children", this);
      return;
    }
    if (parent->GetScene() != GetScene()) {
      Console::Error("SetParent refused: \"" + parent->Name() + "\" is in another scene", this);
      return;
    }
  }
  Vector3 worldPosition;
  Quaternion worldRotation;
  Vector3 worldScale;
  // Must be read before relinking; afterwards the new parent would be part of the result.
  if (worldPositionStays) {
    worldPosition = Position();
    worldRotation = Rotation();
    worldScale = LossyScale();
  }
  Transform* oldParent = _parent;
  Unlink();
  LinkTo(parent);
  MarkChanged();
  if (worldPositionStays) {
    if (parent != nullptr) {
      Quaternion parentRotation = parent->Rotation();
      Vector3 parentScale = parent->LossyScale();
      // Solves parent * local = world: 90 degrees under a parent turned 30 about the same axis
      // leaves 60.
      _localRotation = (Quaternion::Inverse(parentRotation) * worldRotation).Normalized();
      // World scale 6 under a parent scale of 2 gives 3. A parent scale of 0 cannot be divided
      // out, so the old local value stays.
      auto divide = [](float world, float by, float keep) { return by != 0.0f ? world / by : keep; };
      _localScale = {divide(worldScale.x, parentScale.x, _localScale.x),
                     divide(worldScale.y, parentScale.y, _localScale.y),
                     divide(worldScale.z, parentScale.z, _localScale.z)};
      // Comes last because it also runs MarkChanged, which covers the rotation and scale written
      // directly above.
      SetLocalPosition(parent->InverseTransformPoint(worldPosition));
    } else {
      _localRotation = worldRotation;
      _localScale = worldScale;
      SetLocalPosition(worldPosition);
    }
  }
  // Refreshed before the notifications, which test ActiveInHierarchy.
  object->RefreshHierarchyState();
  if (oldParent != nullptr) oldParent->NotifyChildrenChanged();
  if (parent != nullptr) parent->NotifyChildrenChanged();
  NotifyParentChanged();
}

void Transform::NotifyParentChanged() {
  // Targets are gathered before the first hook runs, as a hook may alter the tree being walked.
  std::vector<Component*> targets;
  std::vector<const Transform*> stack{this};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    GameObject* g = t->GetGameObject();
    if (!g->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < g->ComponentCount(); ++i) targets.push_back(g->ComponentAt(i));
    // Pushed in reverse so that the first child is popped first, keeping hierarchy order.
    for (auto it = t->_children.rbegin(); it != t->_children.rend(); ++it) stack.push_back(*it);
  }
  for (Component* c : targets) {
    if (!c->IsDestroyed() && c->GetGameObject()->ActiveInHierarchy())
      c->CallHook(&Component::OnTransformParentChanged);
  }
}

void Transform::NotifyChildrenChanged() {
  GameObject* g = GetGameObject();
  if (!g->ActiveInHierarchy()) return;
  // Reaches this object's own components only, and makes no more calls once a hook has deactivated
  // it.
  for (size_t i = 0; i < g->ComponentCount(); ++i) {
    Component* c = g->ComponentAt(i);
    if (!c->IsDestroyed() && g->ActiveInHierarchy()) c->CallHook(&Component::OnTransformChildrenChanged);
  }
}

int Transform::GetSiblingIndex() const {
  auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  int current = static_cast<int>(it - siblings.begin());
  siblings.erase(it);
  // The list is one shorter after the erase: among 4 siblings, index 9 becomes 3, the last place,
  // and -1 becomes 0.
  int target = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + target, this);
  if (target != current && _parent != nullptr) _parent->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(INT_MAX);
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view segment =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    // Takes the first child of that name and never backtracks: if two children are called "a" and
    // only the second has a "b", "a/b" gives null. Inactive children count, unlike in Scene::Find.
    for (Transform* child : current->_children) {
      if (child->GetGameObject()->Name() == segment) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == parent) return true;
  }
  return false;
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->_parent != nullptr) t = t->_parent;
  return const_cast<Transform*>(t);
}

std::string Transform::Path() const {
  std::string path = GetGameObject()->Name();
  for (const Transform* t = _parent; t != nullptr; t = t->_parent)
    path = t->GetGameObject()->Name() + "/" + path;
  return path;
}

void Transform::MarkChanged() {
  _worldDirty = true;
  _inverseDirty = true;
  _hasChanged = true;
  // Each call visits the whole subtree, so its cost grows with the number of descendants.
  for (Transform* child : _children) child->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
  _localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = rotation.Normalized();
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  _localScale = scale;
  MarkChanged();
}

Matrix4x4 Transform::LocalMatrix() const {
  // LocalPosition() is virtual: a RectTransform supplies its anchored placement here.
  return Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale);
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (_worldDirty) {
    // The parent's call refreshes stale ancestors first, so one read brings the whole chain up to
    // date.
    _world = _parent != nullptr ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldDirty = false;
  }
  return _world;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
  if (!_inverseDirty) return _worldInverse;
  // A true inverse is never the zero matrix: zero is what a singular one gives.
  _worldInverse = LocalToWorldMatrix().Inverse();
  if (_worldInverse == Matrix4x4::Zero()) {
    // Undo each level on its own: translation, rotation, then the scale axes
    // that can be undone.
    auto undo = [](float s) { return s != 0.0f && std::isfinite(s) ? 1.0f / s : 0.0f; };
    // Undoes TRS in reverse order. Scale (2, 0, 4) becomes (0.5, 0, 0.25): the zero axis collapses
    // to 0 while the others still convert.
    const Matrix4x4 local =
        Matrix4x4::Scale({undo(_localScale.x), undo(_localScale.y), undo(_localScale.z)}) *
        Matrix4x4::Rotate(Quaternion::Inverse(_localRotation)) * Matrix4x4::Translate(-LocalPosition());
    // The inverse of parent * local is inverse local * inverse parent, hence this order.
    _worldInverse = _parent != nullptr ? local * _parent->WorldToLocalMatrix() : local;
  }
  _inverseDirty = false;
  return _worldInverse;
}

Matrix4x4 Transform::ParentMatrix() const {
  return _parent != nullptr ? _parent->LocalToWorldMatrix() : Matrix4x4::Identity();
}

Vector3 Transform::Position() const {
  return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  // Not cached: each call climbs to the root, normalizing at each level to limit rounding drift.
  return _parent != nullptr ? (_parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  if (_parent == nullptr) return _localScale;
  // Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated,
  // unevenly scaled parent.
  return Vector3::Scale(_parent->LossyScale(), _localScale);
}

}  // namespace engine
