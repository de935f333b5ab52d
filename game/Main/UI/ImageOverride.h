#pragma once
// The game's UI image: shows a sprite that arrives asynchronously (an
// AsyncSprite), keeps the sprite's asset retained while it is shown, and
// draws nothing while the sprite is still loading.
//
//   image->SetAsyncSprite(_spriteManager->GetEntitySprite(EntityType::Gems));
//   image->SetAsyncSprite(nullptr);       // clears and disables the image
#include <memory>
#include <optional>

#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/UI/Image.h"

namespace game {

class ImageOverride : public engine::Image {
 public:
  const std::shared_ptr<AsyncSprite>& GetAsyncSprite() const { return _asyncSprite; }
  void SetAsyncSprite(std::shared_ptr<AsyncSprite> handle);

  // With a value the image draws nothing (the spinner state while loading).
  std::optional<int> RotationAngle() const { return _rotationAngle; }
  void SetRotationAngle(std::optional<int> angle);

  bool IsRetained() const { return _isRetained; }
  bool IsLoading() const { return _isLoading; }

  void OnDidApplyAnimationProperties() override;
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void TryToSetSprite();
  void StartLoading();
  void StopLoading();
  void ReleaseHandle();
  void OnLoaded(AsyncSprite* handle);
  Callback<AsyncSprite*> LoadedHandler() { return Callback<AsyncSprite*>(this, &ImageOverride::OnLoaded); }

  bool _isInited = false;
  bool _isRetained = false;
  bool _isLoading = false;
  std::shared_ptr<engine::Sprite> _appliedSprite;
  std::shared_ptr<engine::Sprite> _previousAnimSprite;
  std::shared_ptr<AsyncSprite> _asyncSprite;
  std::optional<int> _rotationAngle;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ImageOverride, "Game.UI.ImageOverride")
