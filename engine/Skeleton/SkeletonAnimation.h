#pragma once
// A skeleton drawn as a scene object (the stand-in for skeletal animation in
// the world): plays the animations of its set through its animation state
// and draws the current animation's picture at its transform.
//
//   auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
//   skeleton->SetSkeletonData(engine::SkeletonData::Load("Skeletons/Kylie"));
//   skeleton->SetSharedMaterial(material);
//   skeleton->Initialize(true);                      // a new state for the new set
//   skeleton->GetAnimationState()->SetAnimation(0, "Walk_Happy", true);
//   skeleton->SetTimeScale(0);                       // freezes
//
// It initialises itself when created (when it has a set); it advances in
// Update on scaled time times its own time scale.
// Template fields: "skeletonDataAsset" (an animation set, "Skeletons/Kylie"),
// "animationName" and "loop" (what track 0 starts with), "timeScale".
#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/VertexHelper.h"
#include "engine/Skeleton/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Renderer {
 public:
  const std::shared_ptr<SkeletonData>& SkeletonDataAsset() const { return _player.Data(); }
  void SetSkeletonData(std::shared_ptr<SkeletonData> data) { _player.SetData(std::move(data)); }
  void Initialize(bool overwrite = false) { _player.Initialize(overwrite); }
  void ClearState() { _player.ClearState(); }
  // Null until initialised with a set.
  AnimationState* GetAnimationState() const { return _player.State(); }
  bool HasAnimationState() const { return _player.State() != nullptr; }
  float TimeScale() const { return _player.TimeScale(); }
  void SetTimeScale(float scale) { _player.SetTimeScale(scale); }
  // The animation started on track 0 at initialisation.
  const std::string& AnimationName() const { return _player.StartingAnimation(); }
  void SetAnimationName(std::string name) { _player.SetStartingAnimation(std::move(name)); }
  bool Loop() const { return _player.StartingLoop(); }
  void SetLoop(bool loop) { _player.SetStartingLoop(loop); }
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  std::string CurrentAnimation() const { return _player.CurrentAnimation(); }
  std::shared_ptr<Sprite> CurrentSprite() { return _player.CurrentSprite(); }

  Rect Bounds() const override;
  void Draw(RenderContext& context) override;
  static void DeclareFields(FieldList& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  SkeletonPlayer _player;
  Color _color = Color::White();
  VertexHelper _mesh;
};

}  // namespace engine
