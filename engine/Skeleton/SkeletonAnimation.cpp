/*
 * Shows the current picture of an animation set as one textured quad in the scene. Playing is left
 * to _player: Awake initialises it, Update feeds it the frame's time, and Bounds and Draw ask it
 * for the sprite. Both start from the sprite's local rectangle, which the transform takes to world
 * space.
 */
#include "engine/Skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/Render/RenderContext.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace engine {

void SkeletonAnimation::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  f.AddProperty("skeletonDataAsset", &SkeletonAnimation::SkeletonDataAsset,
                &SkeletonAnimation::SetSkeletonData);
  f.AddProperty("animationName", &SkeletonAnimation::AnimationName, &SkeletonAnimation::SetAnimationName);
  f.AddProperty("loop", &SkeletonAnimation::Loop, &SkeletonAnimation::SetLoop);
  f.AddProperty("timeScale", &SkeletonAnimation::TimeScale, &SkeletonAnimation::SetTimeScale);
  f.Add("color", &SkeletonAnimation::_color);
}

void SkeletonAnimation::Awake() {
  _player.Initialize(false);
}

void SkeletonAnimation::Update() {
  _player.Update(Time::DeltaTime());
}

Rect SkeletonAnimation::Bounds() const {
  auto sprite = const_cast<SkeletonPlayer&>(_player).CurrentSprite();
  // Without a sprite, a unit square centred on the local origin is used.
  Rect local = sprite ? sprite->Bounds() : Rect(-0.5f, -0.5f, 1.0f, 1.0f);
  const Transform* t = GetTransform();
  // Rotation makes all four corners necessary. A unit square turned 45 degrees about z puts a and
  // b at the same x, so those two alone would give no width.
  Vector3 a = t->TransformPoint({local.XMin(), local.YMin(), 0});
  Vector3 b = t->TransformPoint({local.XMax(), local.YMax(), 0});
  Vector3 c = t->TransformPoint({local.XMin(), local.YMax(), 0});
  Vector3 d = t->TransformPoint({local.XMax(), local.YMin(), 0});
  float x0 = std::min(std::min(a.x, b.x), std::min(c.x, d.x)),
        x1 = std::max(std::max(a.x, b.x), std::max(c.x, d.x));
  float y0 = std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
        y1 = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void SkeletonAnimation::Draw(RenderContext& context) {
  auto sprite = _player.CurrentSprite();
  if (!sprite || !sprite->Texture()) return;
  Rect b = sprite->Bounds();
  Vector4 uv = sprite->UV();
  _mesh.Clear();
  // Corners run clockwise from the top left; uv.y belongs to the top edge and uv.w to the bottom.
  // Vertices stay white because the tint is passed to DrawMesh as _color.
  UIVertex q[4] = {{{b.XMin(), b.YMax(), 0}, Color::White(), {uv.x, uv.y}, {0, 0}},
                   {{b.XMax(), b.YMax(), 0}, Color::White(), {uv.z, uv.y}, {1, 0}},
                   {{b.XMax(), b.YMin(), 0}, Color::White(), {uv.z, uv.w}, {1, 1}},
                   {{b.XMin(), b.YMin(), 0}, Color::White(), {uv.x, uv.w}, {0, 1}}};
  _mesh.AddQuad(q);
  context.DrawMesh(GetTransform()->LocalToWorldMatrix(), _mesh, &sprite->Texture()->Pixels(), _color,
                   _material.get());
}

}  // namespace engine
