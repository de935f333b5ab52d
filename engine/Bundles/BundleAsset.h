#pragma once
// One asset loaded out of a bundle: its bare name, kind, path inside the
// bundle and content. Unloading the bundle together with its loaded assets
// empties every asset handed out (IsLoaded() turns false).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Bundles/BundleAssetKind.h"

namespace engine {

class BundleAsset {
 public:
  BundleAsset(std::string name, BundleAssetKind kind, std::string path, std::vector<uint8_t> bytes)
      : _name(std::move(name)), _kind(kind), _path(std::move(path)), _bytes(std::move(bytes)) {}

  const std::string& Name() const { return _name; }  // bare name: file name without extension
  BundleAssetKind Kind() const { return _kind; }
  const std::string& Path() const { return _path; }  // path inside the bundle
  const std::vector<uint8_t>& Bytes() const { return _bytes; }
  std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }
  bool IsLoaded() const { return _loaded; }

  void Unload() {
    _loaded = false;
    _bytes.clear();
    _bytes.shrink_to_fit();
  }

 private:
  std::string _name;
  BundleAssetKind _kind;
  std::string _path;
  std::vector<uint8_t> _bytes;
  bool _loaded = true;
};

}  // namespace engine
