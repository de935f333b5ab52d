#pragma once
// Base of everything that is loaded rather than built in a scene: textures,
// sprites, materials, font assets, text assets and view templates. Assets are
// shared (std::shared_ptr); Object::Destroy on one marks it destroyed, so weak
// references to it read null, while its memory lives as long as a holder does.
#include <string>

#include "engine/Scene/Object.h"

namespace engine {

class Asset : public Object {
 public:
  // The resource path it was loaded from ("Popups/Exit"); empty for assets
  // made at run time.
  const std::string& ResourcePath() const { return _resourcePath; }
  void SetResourcePath(std::string path) { _resourcePath = std::move(path); }

 protected:
  Asset() = default;
  void RequestDestroy(bool immediate) override {
    (void)immediate;
    MarkDestroyed();
  }

 private:
  std::string _resourcePath;
};

}  // namespace engine
