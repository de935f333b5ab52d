#pragma once
// engine::Transform: position, rotation and scale of a game object relative
// to its parent, and the place of the game object in the hierarchy (parent
// and ordered children; the roots of a scene are ordered by the scene).
//
// World matrices are computed on demand and cached; changing a transform
// marks it and its descendants changed (HasChanged turns true, for whoever
// polls it; they reset it themselves).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // --- Hierarchy ---
  Transform* Parent() const { return _parent; }
  // Moves this transform to the end of the new parent's children (null: to
  // the end of its scene's roots); the same parent again changes nothing. With worldPositionStays the world
  // position, rotation and (as far as it can be expressed) scale are kept;
  // otherwise the local values are kept. Refused (logged) when the new parent
  // is this transform or a descendant, is destroyed, or is in another scene.
  // Activity of the subtree follows the new parent (hooks run as for
  // SetActive).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return _children.size(); }
  Transform* GetChild(size_t index) const { return _children[index]; }
  const std::vector<Transform*>& Children() const { return _children; }
  // Position among the parent's children (or the scene's roots).
  int GetSiblingIndex() const;
  // Removes this transform from its siblings and inserts it at the index
  // (clamped to 0..count of the others), so SetSiblingIndex(n) with n past
  // the end makes it the last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by a relative path of child names ("Panel/BtnClose"),
  // inactive ones included; the first match in sibling order at each step.
  // Null when not found (an empty path finds nothing).
  Transform* Find(std::string_view path) const;
  // True when this is the parent or one of its descendants (or itself).
  bool IsChildOf(const Transform* parent) const;
  Transform* Root() const;
  // "Root/Panel/BtnClose".
  std::string Path() const;

  // --- Local values ---
  virtual Vector3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  // Degrees, applied about z, then x, then y; read back in [0, 360).
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);

  // --- World values ---
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale, ignoring skew from rotated non-uniform parents.
  Vector3 LossyScale() const;

  const Matrix4x4& LocalToWorldMatrix() const;
  // The inverse of LocalToWorldMatrix. A zero scale on an axis (a flattened
  // UI element, scale (x, y, 0)) leaves no true inverse; the axes that are
  // not flattened are still undone exactly and a flattened axis maps to 0, so
  // 2D points of a flattened element come back to its local x and y.
  // Cached like the world matrix.
  const Matrix4x4& WorldToLocalMatrix() const;
  // The parent's local-to-world matrix (identity for a root).
  Matrix4x4 ParentMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
  // Rotation only.
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
  // Rotation and scale.
  Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

  void Translate(const Vector3& localOffset) { SetLocalPosition(LocalPosition() + localOffset); }

  bool HasChanged() const { return _hasChanged; }
  void SetHasChanged(bool changed) { _hasChanged = changed; }

 protected:
  // The local matrix (RectTransform computes its position from its parent).
  Matrix4x4 LocalMatrix() const;
  // Marks this subtree's cached world matrices stale.
  void MarkChanged();
  Vector3 _localPosition;

 private:
  friend class GameObject;
  friend class Scene;

  // Unlinks from the parent's children or the scene's roots.
  void Unlink();
  // Links at the end of the parent's children or of the scene's roots.
  void LinkTo(Transform* parent);
  std::vector<Transform*>& Siblings() const;
  // OnTransformParentChanged on the subtree's active components /
  // OnTransformChildrenChanged on this one's.
  void NotifyParentChanged();
  void NotifyChildrenChanged();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable Matrix4x4 _world;
  mutable Matrix4x4 _worldInverse;
  mutable bool _worldDirty = true;
  mutable bool _inverseDirty = true;
  bool _hasChanged = true;
};

}  // namespace engine
