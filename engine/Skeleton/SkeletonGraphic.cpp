/*
 * Draws the picture of the player's current animation as one quad filling the rect. Initialize,
 * ClearState and Update all end in RefreshSprite, which keeps that picture in _shown; MainTexture
 * and OnPopulateMesh read only _shown, so the texture and the UVs come from the same sprite.
 */
#include "engine/Skeleton/SkeletonGraphic.h"

#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/RectTransform.h"

namespace engine {

void SkeletonGraphic::DeclareFields(FieldList& f) {
  MaskableGraphic::DeclareFields(f);
  f.AddProperty("skeletonDataAsset", &SkeletonGraphic::SkeletonDataAsset, &SkeletonGraphic::SetSkeletonData);
  f.AddProperty("animationName", &SkeletonGraphic::AnimationName, &SkeletonGraphic::SetAnimationName);
  f.AddProperty("loop", &SkeletonGraphic::Loop, &SkeletonGraphic::SetLoop);
  f.AddProperty("timeScale", &SkeletonGraphic::TimeScale, &SkeletonGraphic::SetTimeScale);
  f.Add("unscaledTime", &SkeletonGraphic::_unscaledTime);
}

void SkeletonGraphic::Initialize(bool overwrite) {
  _player.Initialize(overwrite);
  RefreshSprite();
}

void SkeletonGraphic::ClearState() {
  _player.ClearState();
  RefreshSprite();
}

void SkeletonGraphic::Awake() {
  Initialize(false);
}

void SkeletonGraphic::Update() {
  _player.Update(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  RefreshSprite();
}

void SkeletonGraphic::RefreshSprite() {
  auto sprite = _player.State() != nullptr ? _player.CurrentSprite() : nullptr;
  // The mesh is marked dirty only when the sprite changes, so an animation that keeps one picture
  // costs no rebuild per frame.
  if (sprite != _shown) {
    _shown = std::move(sprite);
    SetVerticesDirty();
  }
}

const PixelBuffer* SkeletonGraphic::MainTexture() const {
  return _shown && _shown->Texture() ? &_shown->Texture()->Pixels() : nullptr;
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = GetRectTransform();
  // The clear above has already run, so without a sprite the graphic draws nothing rather than its
  // last quad.
  if (rt == nullptr || !_shown) return;
  Vector4 uv = _shown->UV();
  AddRectQuad(vh, rt->GetRect(), _color, uv.x, uv.y, uv.z, uv.w);
}

}  // namespace engine
