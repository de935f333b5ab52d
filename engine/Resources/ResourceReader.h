#pragma once
// The part of loading a shipped resource that touches files: finding what a
// path names under the data folder, reading it, and decoding pictures. It
// reads no engine state (the data folder and the texture quality come in as
// arguments), so the resource worker runs it off the main thread; assets are
// then made from the result on the main thread (Resources).
#include <atomic>
#include <optional>
#include <string>

#include "engine/Render/PixelBuffer.h"
#include "engine/Resources/AssetKind.h"

namespace engine {

class ResourceReader {
 public:
  enum class Source {
    Nothing,   // no file: an undeclared path, or a sprite the art list may declare
    Sprite,    // a sprite: `pixels` when it has a picture, else a placeholder's
    Texture,   // a picture as a texture
    Font,      // "<path>.font.json"
    Material,  // "<path>.mat.json"
    Template,  // "<path>.json" holding a view template
    Text,      // a text asset
  };
  struct Result {
    Source source = Source::Nothing;
    std::string file;                   // the file found
    std::string text;                   // descriptors, templates and texts
    std::optional<PixelBuffer> pixels;  // decoded, reduced `mipmapLimit` times
    std::string error;                  // why a file that is there could not be read
  };

  // `progress` (when given) moves from 0 to 0.9 while files are read and
  // pictures decoded.
  static Result Read(const std::string& dataFolder, const std::string& path, AssetKind kind, int mipmapLimit,
                     std::atomic<float>* progress = nullptr);

  // Whether a path of that kind reads as a sprite (a "Sprites/" path without
  // a text file of its name, asked for as anything).
  static bool IsSpritePath(const std::string& path);
};

}  // namespace engine
