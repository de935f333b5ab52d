#pragma once
// A skeleton drawn on a UI canvas: the same animation calls as
// SkeletonAnimation, drawn into its rect as a UI graphic (so it sorts, fades
// and masks with the canvas). It advances in Update on scaled time (or
// unscaled with SetUnscaledTime) times its own time scale.
// Template fields: "skeletonDataAsset" (an animation set, "Skeletons/Kylie"),
// "animationName" and "loop" (what track 0 starts with), "timeScale".
#include <memory>
#include <string>

#include "engine/Skeleton/SkeletonPlayer.h"
#include "engine/UI/Graphic.h"

namespace engine {

class Sprite;

class SkeletonGraphic : public MaskableGraphic {
 public:
  const std::shared_ptr<SkeletonData>& SkeletonDataAsset() const { return _player.Data(); }
  void SetSkeletonData(std::shared_ptr<SkeletonData> data) { _player.SetData(std::move(data)); }
  void Initialize(bool overwrite = false);
  void ClearState();
  AnimationState* GetAnimationState() const { return _player.State(); }
  bool HasAnimationState() const { return _player.State() != nullptr; }
  float TimeScale() const { return _player.TimeScale(); }
  void SetTimeScale(float scale) { _player.SetTimeScale(scale); }
  const std::string& AnimationName() const { return _player.StartingAnimation(); }
  void SetAnimationName(std::string name) { _player.SetStartingAnimation(std::move(name)); }
  bool Loop() const { return _player.StartingLoop(); }
  void SetLoop(bool loop) { _player.SetStartingLoop(loop); }
  bool UnscaledTime() const { return _unscaledTime; }
  void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
  std::string CurrentAnimation() const { return _player.CurrentAnimation(); }

  const PixelBuffer* MainTexture() const override;
  static void DeclareFields(FieldList& f);

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void RefreshSprite();
  SkeletonPlayer _player;
  std::shared_ptr<Sprite> _shown;
  bool _unscaledTime = false;
};

}  // namespace engine
