/*
 * Gives the holder of an asynchronous load its view of the shared load record, which FinishLoad in
 * Resources.cpp fills in and marks done.
 */
#include "engine/Resources/ResourceRequest.h"

#include <algorithm>

#include "engine/Core/Clock.h"
#include "engine/Resources/ResourceLoad.h"

namespace engine {

ResourceRequest::ResourceRequest(std::shared_ptr<detail::ResourceLoad> load) : _load(std::move(load)) {}

ResourceRequest::~ResourceRequest() {
  // The queued completion may still own the record, so the flag tells it to drop what was read.
  if (!_load->done) _load->cancelled.store(true);
}

bool ResourceRequest::IsDone() const {
  return _load->done;
}

float ResourceRequest::Progress() const {
  if (_load->done) return 1.0f;
  if (Clock::IsVirtual()) return 0.0f;
  // Capped at 0.99, so a caller sees 1 only once the asset or the error is there.
  return std::clamp(_load->progress.load(std::memory_order_relaxed), 0.0f, 0.99f);
}

std::shared_ptr<Asset> ResourceRequest::GetAsset() const {
  return _load->done ? _load->asset : nullptr;
}

const std::string& ResourceRequest::Error() const {
  return _load->error;
}

const std::string& ResourceRequest::Path() const {
  return _load->path;
}

AssetKind ResourceRequest::Kind() const {
  return _load->kind;
}

void ResourceRequest::OnComplete(std::function<void(ResourceRequest&)> callback) {
  if (!callback) return;
  if (_load->done) {
    callback(*this);
    return;
  }
  _load->callbacks.push_back(std::move(callback));
}

}  // namespace engine
