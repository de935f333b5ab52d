#pragma once
// One shared sprite that arrives asynchronously: the template result of
// "Sprites/" + sprite name, loaded at BelowNormal. Loaded is raised each time
// that result completes, on success and on failure.
//
//   auto icon = _spriteManager->GetEntitySprite(EntityType::Gems);
//   image->SetAsyncSprite(icon);          // the image counts its use itself
//
// A handle of a sprite that is loaded already (a template's own sprite
// field) is complete from the start and keeps its sprite until it is
// disposed: it has nothing to load it again from.
//
//   dots->CurrentDot = AsyncSprite::FromLoaded(_currentSprite);
#include <memory>
#include <string>

#include "Main/Core/Event.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Render/Sprite.h"

namespace game {

class ImageOverride;
class ImageOverrideSpinnerManager;
class SpriteManager;

class AsyncSprite {
 public:
  static constexpr const char* kSprites = "Sprites/";

  // Starts loading at once.
  AsyncSprite(const std::string& spriteName, ImageOverrideSpinnerManager* spinnerManager,
              SpriteManager* spriteManager);
  // A complete handle of `sprite`, named by its resource path.
  static std::shared_ptr<AsyncSprite> FromLoaded(std::shared_ptr<engine::Sprite> sprite);
  ~AsyncSprite();
  AsyncSprite(const AsyncSprite&) = delete;
  AsyncSprite& operator=(const AsyncSprite&) = delete;

  Event<AsyncSprite*> Loaded;

  const std::string Name;

  // The sprite once the result holds one; null otherwise.
  std::shared_ptr<engine::Sprite> Sprite();
  bool IsLoaded() const { return _prefabResult && _prefabResult->IsCompleted; }
  bool IsLoading() const { return _prefabResult && _prefabResult->IsLoading; }
  bool IsError() const { return !_prefabResult || _prefabResult->IsError(); }
  bool IsDisposed() const { return !_prefabResult || (!_prefabResult->IsLoading && !_prefabResult->Asset); }
  const std::shared_ptr<PrefabResult>& Result() const { return _prefabResult; }

  void Retain();
  // Drops one retain; when no holder of the template has a live link left,
  // disposes (the next request reloads). A loaded handle stays.
  void Release();
  void Reload();
  void Dispose();
  void ShowLoading(ImageOverride* image);
  void HideLoading(ImageOverride* image);

 private:
  struct LoadedTag {};
  AsyncSprite(LoadedTag, std::shared_ptr<engine::Sprite> sprite);

  void TryToInitSprite();
  void PrefabResultOnComplete(PrefabResult* result);
  Callback<PrefabResult*> CompleteHandler() {
    return Callback<PrefabResult*>(this, &AsyncSprite::PrefabResultOnComplete);
  }

  std::shared_ptr<engine::Sprite> _sprite;
  std::shared_ptr<PrefabResult> _prefabResult;
  ImageOverrideSpinnerManager* _spinnerManager;
  SpriteManager* _spriteManager;
  bool _isLoadedHandle = false;
};

}  // namespace game
