#pragma once
// A shipped text or binary file loaded as a resource.
#include <string>

#include "engine/Resources/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  const std::string& Text() const { return _text; }
  // The same content as bytes.
  const std::string& Bytes() const { return _text; }

 private:
  std::string _text;
};

}  // namespace engine
