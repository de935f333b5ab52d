/*
 * Draws a UI image whose sprite comes from a shared AsyncSprite. SetAsyncSprite swaps handles,
 * then either waits for Loaded or goes straight to TryToSetSprite, which applies the sprite and
 * retains the handle. OnEnable and OnLoaded end in that same method, so enabling and loading may
 * finish in either order. _isLoading tracks the Loaded subscription and _isRetained the Retain
 * still owed a Release, which tells ReleaseHandle what to undo.
 */
#include "Main/UI/ImageOverride.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ImageOverride::DeclareFields(engine::FieldList& f) {
  engine::Image::DeclareFields(f);
}

void ImageOverride::SetRotationAngle(std::optional<int> angle) {
  _rotationAngle = angle;
  SetVerticesDirty();
}

void ImageOverride::OnPopulateMesh(engine::VertexHelper& vh) {
  if (_rotationAngle.has_value()) {
    vh.Clear();
    return;
  }
  engine::Image::OnPopulateMesh(vh);
}

void ImageOverride::OnDidApplyAnimationProperties() {
  // Only a changed sprite takes the base class's path; other animated properties just mark the
  // vertices dirty.
  if (GetSprite() != _previousAnimSprite) {
    _previousAnimSprite = GetSprite();
    engine::Image::OnDidApplyAnimationProperties();
  } else {
    SetVerticesDirty();
  }
}

void ImageOverride::OnEnable() {
  engine::Image::OnEnable();
  _isInited = true;
  TryToSetSprite();
}

void ImageOverride::OnDestroy() {
  engine::Image::OnDestroy();
  ReleaseHandle();
  _appliedSprite.reset();
  _previousAnimSprite.reset();
  _isInited = false;
  _isLoading = false;
}

void ImageOverride::SetAsyncSprite(std::shared_ptr<AsyncSprite> handle) {
  // Runs before the same-handle return, so passing the current handle again still enables the
  // image.
  SetEnabled(handle != nullptr);
  if (handle == _asyncSprite) return;
  if (_asyncSprite) {
    // StopLoading still needs the old handle, so it comes before ReleaseHandle, which drops it.
    StopLoading();
    ReleaseHandle();
  }
  _asyncSprite = std::move(handle);
  if (!_asyncSprite) {
    _appliedSprite.reset();
    SetSprite(nullptr);
    return;
  }
  const auto& result = _asyncSprite->Result();
  if (result && result->IsLoading && !result->IsError() && !_asyncSprite->IsDisposed()) {
    StartLoading();
  } else {
    TryToSetSprite();
  }
}

void ImageOverride::TryToSetSprite() {
  // Waits for OnEnable, and returns while a sprite is applied so that the handle is not retained
  // again.
  if (!_isInited || !_asyncSprite || _appliedSprite) return;
  const auto& result = _asyncSprite->Result();
  if (result && result->IsCompleted && !result->IsError()) {
    _appliedSprite = _asyncSprite->Sprite();
    _asyncSprite->Retain();
    _isRetained = true;
    SetSprite(_appliedSprite);
  } else if (!_asyncSprite->IsDisposed() && result && !result->IsError()) {
    // Still loading: Loaded will come.
  } else {
    // The handle failed, was disposed or has no result. Subscribing before Reload means even an
    // immediate finish is heard.
    StartLoading();
    _asyncSprite->Reload();
  }
}

void ImageOverride::StartLoading() {
  if (!_isLoading) {
    _isLoading = true;
    _asyncSprite->Loaded.Add(LoadedHandler());
  }
  _asyncSprite->ShowLoading(this);
}

void ImageOverride::StopLoading() {
  _appliedSprite.reset();
  SetSprite(nullptr);
  if (_isLoading) {
    _asyncSprite->Loaded.Remove(LoadedHandler());
    _isLoading = false;
  }
  _asyncSprite->HideLoading(this);
}

void ImageOverride::ReleaseHandle() {
  if (!_asyncSprite) return;
  if (_isLoading) {
    _asyncSprite->Loaded.Remove(LoadedHandler());
    _isLoading = false;
  }
  if (_isRetained) {
    _asyncSprite->Release();
    _isRetained = false;
  }
  _asyncSprite.reset();
}

void ImageOverride::OnLoaded(AsyncSprite* handle) {
  if (handle == nullptr || !handle->Result() || handle->Result()->IsError()) return;
  if (!handle->IsLoaded()) return;  // failed without an error: the spinner stays
  // This also clears _appliedSprite; otherwise TryToSetSprite could return early.
  StopLoading();
  if (_asyncSprite && _asyncSprite->IsLoaded()) TryToSetSprite();
}

}  // namespace game

PD_COMPONENT(game::ImageOverride, "ImageOverride")
