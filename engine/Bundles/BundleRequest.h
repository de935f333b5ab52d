#pragma once
// The handle of one bundle load: progress while it downloads, then the
// bundle or the reason it failed. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Bundles/AssetBundle.h"
#include "engine/Net/HttpErrorKind.h"
#include "engine/Net/HttpOperation.h"

namespace engine {

class BundleRequest {
 public:
  BundleRequest(std::string path, uint32_t version) : _path(std::move(path)), _version(version) {}

  const std::string& Path() const { return _path; }
  uint32_t Version() const { return _version; }

  // Download progress 0..1 (1 once done; 0 for a file or a cached copy until done).
  float Progress() const;
  bool IsDone() const { return _done; }
  bool IsCancelled() const { return _cancelled; }
  bool Succeeded() const { return _done && _bundle != nullptr; }
  // Read from the cache without a download.
  bool FromCache() const { return _fromCache; }
  const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
  // None on success; Protocol/Connection from the download, DataProcessing
  // for a damaged bundle or a checksum that does not match.
  HttpErrorKind ErrorKind() const { return _errorKind; }
  const std::string& Error() const { return _error; }

  // Stops the load; its callback will not run.
  void Cancel();

  // Used by the loader.
  void SetOperation(std::shared_ptr<HttpOperation> operation) { _operation = std::move(operation); }
  void Succeed(std::shared_ptr<AssetBundle> bundle, bool fromCache);
  void Fail(HttpErrorKind kind, std::string error);

 private:
  std::string _path;
  uint32_t _version;
  std::shared_ptr<HttpOperation> _operation;
  std::shared_ptr<AssetBundle> _bundle;
  HttpErrorKind _errorKind = HttpErrorKind::None;
  std::string _error;
  bool _done = false;
  bool _cancelled = false;
  bool _fromCache = false;
};

}  // namespace engine
