#pragma once
// The state of one asynchronous resource load, shared by its request (the
// holders' handle), the resource worker and the main-thread completion.
// The worker writes `read` and `progress` only; everything else is the main
// thread's.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources/Asset.h"
#include "engine/Resources/AssetKind.h"
#include "engine/Resources/ResourceReader.h"

namespace engine {

class ResourceRequest;

namespace detail {

struct ResourceLoad {
  std::string path;
  AssetKind kind = AssetKind::Any;
  std::string dataFolder;  // as it was when the load was asked for
  int mipmapLimit = 0;

  // Set when the last holder lets go of the request: the worker skips the
  // load and the main thread drops what was read.
  std::atomic<bool> cancelled{false};
  std::atomic<float> progress{0.0f};
  ResourceReader::Result read;

  bool done = false;
  std::shared_ptr<Asset> asset;
  std::string error;
  std::weak_ptr<ResourceRequest> request;
  std::vector<std::function<void(ResourceRequest&)>> callbacks;
};

}  // namespace detail
}  // namespace engine
