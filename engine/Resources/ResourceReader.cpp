#include "engine/Resources/ResourceReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Resources/Template.h"

namespace engine {

namespace {

struct Reading {
  const std::string& folder;
  const std::string& path;
  std::atomic<float>* progress;

  std::string Full(const std::string& extension) const { return Paths::Combine(folder, path + extension); }

  std::string FindImage() const {
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
      std::string full = Full(ext);
      if (Files::Exists(full)) return full;
    }
    return {};
  }
  std::string FindText() const {
    for (const char* ext : {".txt", ".bytes", ".csv", ".json"}) {
      std::string full = Full(ext);
      if (Files::Exists(full) && !Files::IsDirectory(full)) return full;
    }
    return {};
  }
  void Report(float value) const {
    if (progress) progress->store(value, std::memory_order_relaxed);
  }

  // The whole file, in pieces so that the progress moves; `share` of the
  // progress goes to reading.
  std::optional<std::vector<uint8_t>> Bytes(const std::string& file, float share) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // A pipe or device has no size: it is read to its end all the same.
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) size = 0;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(size));
    constexpr size_t kPiece = 64 * 1024;
    std::vector<char> piece(kPiece);
    while (in) {
      in.read(piece.data(), static_cast<std::streamsize>(kPiece));
      std::streamsize got = in.gcount();
      if (got <= 0) break;
      bytes.insert(bytes.end(), piece.begin(), piece.begin() + got);
      if (size > 0)
        Report(share * std::min(1.0f, static_cast<float>(bytes.size()) / static_cast<float>(size)));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
  }
  std::optional<std::string> Text(const std::string& file) const {
    auto bytes = Bytes(file, 0.9f);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
  // Reads and decodes a picture into the result (or its error).
  void Picture(const std::string& file, int mipmapLimit, ResourceReader::Result& out) const {
    out.file = file;
    auto bytes = Bytes(file, 0.5f);
    if (!bytes) {
      out.error = "cannot open " + file;
      return;
    }
    auto pixels = ImageCodec::Decode(*bytes, &out.error);
    Report(0.8f);
    if (!pixels) return;
    out.error.clear();
    out.pixels = TextureQuality::Reduce(*pixels, mipmapLimit);
    Report(0.9f);
  }
};

}  // namespace

bool ResourceReader::IsSpritePath(const std::string& path) {
  return path.find("Sprites/") != std::string::npos;
}

ResourceReader::Result ResourceReader::Read(const std::string& dataFolder, const std::string& path,
                                            AssetKind kind, int mipmapLimit, std::atomic<float>* progress) {
  Result out;
  Reading r{dataFolder, path, progress};
  if (path.empty()) return out;
  auto text = [&](Source source, const std::string& file) {
    out.source = source;
    out.file = file;
    if (auto t = r.Text(file)) {
      out.text = std::move(*t);
    } else {
      out.error = "cannot read " + file;
    }
  };
  if (kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path) && r.FindText().empty())) {
    out.source = Source::Sprite;
    std::string image = r.FindImage();
    if (!image.empty()) r.Picture(image, mipmapLimit, out);
    return out;
  }
  if (kind == AssetKind::Texture || kind == AssetKind::Any) {
    std::string image = r.FindImage();
    if (!image.empty()) {
      out.source = Source::Texture;
      r.Picture(image, mipmapLimit, out);
      return out;
    }
    if (kind == AssetKind::Texture) {
      out.error = "no picture at " + path;
      return out;
    }
  }
  // Descriptors: found by their own extension.
  struct Descriptor {
    AssetKind kind;
    const char* extension;
    Source source;
    const char* missing;
  };
  for (const Descriptor& d :
       {Descriptor{AssetKind::Font, ".font.json", Source::Font, "no font asset at "},
        Descriptor{AssetKind::Material, ".mat.json", Source::Material, "no material at "}}) {
    if (kind != d.kind && kind != AssetKind::Any) continue;
    std::string full = r.Full(d.extension);
    if (Files::Exists(full)) {
      text(d.source, full);
      return out;
    }
    if (kind == d.kind) {
      out.error = d.missing + path;
      return out;
    }
  }
  if (kind == AssetKind::Template || kind == AssetKind::Any) {
    std::string json = r.Full(".json");
    if (Files::Exists(json)) {
      auto t = r.Text(json);
      if (t && Template::IsTemplateText(*t)) {
        out.source = Source::Template;
        out.file = json;
        out.text = std::move(*t);
        return out;
      }
    }
    if (kind == AssetKind::Template) {
      out.error = "no template at " + path;
      return out;
    }
  }
  std::string textFile = r.FindText();
  if (!textFile.empty()) text(Source::Text, textFile);
  return out;
}

}  // namespace engine
