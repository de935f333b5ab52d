#pragma once
// An asynchronous resource load (Resources::LoadAsync). A worker reads the
// files and decodes the pictures; the asset itself is made on the main thread
// when the frame loop runs the main-thread queue, so IsDone, the asset and
// the completion callbacks come in a later frame than the request, never in
// the frame that asked. On the virtual clock that is exactly the next frame
// (the loop waits for the worker); on the real clock whenever the worker is
// done, the loop never waiting for a file.
//
// The load belongs to whoever holds the request: when the last holder lets
// go before it is done, the load is cancelled and what was read is dropped.
// Nothing else keeps a finished request or its asset.
//
//   auto request = Resources::LoadAsync("Sprites/UI/Panel", AssetKind::Sprite);
//   request->OnComplete([](ResourceRequest& r) { use(r.GetAsset()); });
//   ... each frame: request->Progress() ...
#include <functional>
#include <memory>
#include <string>

#include "engine/Resources/Asset.h"
#include "engine/Resources/AssetKind.h"

namespace engine {

namespace detail {
struct ResourceLoad;
}

class ResourceRequest {
 public:
  ResourceRequest(const ResourceRequest&) = delete;
  ResourceRequest& operator=(const ResourceRequest&) = delete;
  ~ResourceRequest();

  bool IsDone() const;
  // 0 to 1; 1 once done. On the virtual clock it stays 0 until then, so runs
  // stay frame-exact whatever the worker's pace.
  float Progress() const;
  // The asset once done; null before, and when nothing could be loaded.
  std::shared_ptr<Asset> GetAsset() const;
  // Why nothing was loaded ("" otherwise).
  const std::string& Error() const;
  const std::string& Path() const;
  AssetKind Kind() const;

  // Runs on the main thread when the load is done (at once when it is done
  // already), with this request.
  void OnComplete(std::function<void(ResourceRequest&)> callback);

 private:
  friend class Resources;
  explicit ResourceRequest(std::shared_ptr<detail::ResourceLoad> load);
  std::shared_ptr<detail::ResourceLoad> _load;
};

}  // namespace engine
