/*
 * Turns the completion of a shared template result into the Loaded event and hands out the sprite
 * it holds. Reload fetches the result from the sprite manager and listens to its COMPLETE; Dispose
 * stops listening and drops result and sprite, after which Reload can start over on the same
 * object.
 */
#include "Main/Managers/SpriteManager/AsyncSprite.h"

#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"

namespace game {

AsyncSprite::AsyncSprite(const std::string& spriteName, ImageOverrideSpinnerManager* spinnerManager,
                         SpriteManager* spriteManager)
    : Name(kSprites + spriteName), _spinnerManager(spinnerManager), _spriteManager(spriteManager) {
  Reload();
}

AsyncSprite::AsyncSprite(LoadedTag, std::shared_ptr<engine::Sprite> sprite)
    : Name(sprite ? sprite->ResourcePath() : std::string(kSprites)),
      _sprite(sprite),
      _spinnerManager(nullptr),
      _spriteManager(nullptr),
      _isLoadedHandle(true) {
  // A result marked complete by hand, so that IsLoaded and Sprite work here without a manager.
  _prefabResult = std::make_shared<PrefabResult>(nullptr, Name, PrefabPriority::BelowNormal);
  _prefabResult->Asset = std::move(sprite);
  _prefabResult->IsLoading = false;
  _prefabResult->IsCompleted = true;
}

std::shared_ptr<AsyncSprite> AsyncSprite::FromLoaded(std::shared_ptr<engine::Sprite> sprite) {
  return std::shared_ptr<AsyncSprite>(new AsyncSprite(LoadedTag{}, std::move(sprite)));
}

// The result is shared and can outlive this object, so the handler that points here must be taken
// off.
AsyncSprite::~AsyncSprite() {
  if (_prefabResult) _prefabResult->COMPLETE.Remove(CompleteHandler());
}

std::shared_ptr<engine::Sprite> AsyncSprite::Sprite() {
  TryToInitSprite();
  return _sprite;
}

void AsyncSprite::TryToInitSprite() {
  if (_sprite || !_prefabResult) return;
  // Stays null while the asset is missing or is not a sprite, and the next call tries again.
  _sprite = std::dynamic_pointer_cast<engine::Sprite>(_prefabResult->Asset);
}

void AsyncSprite::Retain() {
  if (_prefabResult) _prefabResult->RetainAsset();
}

void AsyncSprite::Release() {
  if (!_prefabResult) return;
  _prefabResult->ReleaseAsset();
  if (!_isLoadedHandle && !_prefabResult->HasLink()) Dispose();
}

void AsyncSprite::Reload() {
  if (_spriteManager == nullptr) return;
  auto result = _spriteManager->GetPrefabResult(Name);
  if (_prefabResult && _prefabResult != result) _prefabResult->COMPLETE.Remove(CompleteHandler());
  _prefabResult = std::move(result);
  if (!_prefabResult) return;
  _prefabResult->COMPLETE.Add(CompleteHandler());
  // A result completed earlier is announced at once. During construction no one can be subscribed
  // yet, so a new holder has to check IsLoaded too.
  if (_prefabResult->IsCompleted) PrefabResultOnComplete(_prefabResult.get());
}

void AsyncSprite::PrefabResultOnComplete(PrefabResult*) {
  Loaded.Invoke(this);
}

void AsyncSprite::Dispose() {
  if (_prefabResult) _prefabResult->COMPLETE.Remove(CompleteHandler());
  _prefabResult.reset();
  _sprite.reset();
}

void AsyncSprite::ShowLoading(ImageOverride* image) {
  if (_spinnerManager != nullptr) _spinnerManager->Show(image);
}

void AsyncSprite::HideLoading(ImageOverride* image) {
  if (_spinnerManager != nullptr) _spinnerManager->Hide(image);
}

}  // namespace game
