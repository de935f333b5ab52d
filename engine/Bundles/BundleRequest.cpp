/*
 * Holds the state of one bundle load, which the loader ends through Succeed or Fail.
 */
#include "engine/Bundles/BundleRequest.h"

namespace engine {

float BundleRequest::Progress() const {
  if (_done) return 1.0f;
  return _operation ? _operation->Progress() : 0.0f;
}

void BundleRequest::Cancel() {
  // Set before the operation is cancelled, so a completion triggered by that call already sees the
  // request as cancelled.
  _cancelled = true;
  if (_operation) _operation->Cancel();
}

void BundleRequest::Succeed(std::shared_ptr<AssetBundle> bundle, bool fromCache) {
  _bundle = std::move(bundle);
  _fromCache = fromCache;
  _errorKind = HttpErrorKind::None;
  _error.clear();
  _done = true;
}

void BundleRequest::Fail(HttpErrorKind kind, std::string error) {
  _bundle.reset();
  _errorKind = kind;
  _error = std::move(error);
  _done = true;
}

}  // namespace engine
