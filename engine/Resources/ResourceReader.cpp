/*
 * Finds the file behind a resource path and reads it into a Result, without building the asset
 * itself. Read tries the file types that the asked kind allows in a fixed order; a Reading does
 * the file access and progress reports for that one call. Pictures are also decoded and reduced
 * here, passing through a process-wide cache behind a mutex, while descriptors, templates and
 * texts come back as raw text.
 */
#include "engine/Resources/ResourceReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Resources/Template.h"

namespace engine {

namespace {

// Decoded pictures, kept while they fit a memory budget: every level load
// asks for the same kitchen pictures again, and decoding is most of a load.
// Keyed by the file's contents and the reduction; the least recently used go
// first. Loads may run on worker threads.
class DecodedPictures {
 public:
  static constexpr size_t kBudgetBytes = 48u * 1024u * 1024u;

  static std::optional<PixelBuffer> Find(const std::string& key) {
    std::lock_guard lock(Mutex());
    auto& self = Instance();
    auto it = self._index.find(key);
    if (it == self._index.end()) return std::nullopt;
    // Moves the entry to the front as most recently used. Splicing relinks the node, so the
    // iterators held in `_index` stay valid.
    self._order.splice(self._order.begin(), self._order, it->second);
    return it->second->second;
  }
  static void Add(const std::string& key, const PixelBuffer& pixels) {
    const size_t bytes = Bytes(pixels);
    // A picture over a quarter of the budget, 12 MiB, is not kept, as it would push out too many
    // others: 2048x1536 at 4 bytes a pixel just fits, 2048x2048 does not.
    if (bytes > kBudgetBytes / 4) return;
    std::lock_guard lock(Mutex());
    auto& self = Instance();
    // Two threads may miss on the same picture and both decode it; the second copy is dropped
    // here, so its size is not counted twice.
    if (self._index.count(key) != 0) return;
    self._order.emplace_front(key, pixels);
    self._index[key] = self._order.begin();
    self._bytes += bytes;
    // Evicts from the back. The new entry sits at the front and is at most a quarter of the
    // budget, so it survives.
    while (self._bytes > kBudgetBytes && !self._order.empty()) {
      self._bytes -= Bytes(self._order.back().second);
      // The index entry goes first, because its key is read from the list node that pop_back
      // destroys.
      self._index.erase(self._order.back().first);
      self._order.pop_back();
    }
  }

 private:
  static size_t Bytes(const PixelBuffer& pixels) {
    // Widened before multiplying, so large dimensions do not overflow an int.
    return static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height()) * 4u;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static DecodedPictures& Instance() {
    static DecodedPictures pictures;
    return pictures;
  }
  std::list<std::pair<std::string, PixelBuffer>> _order;
  std::unordered_map<std::string, std::list<std::pair<std::string, PixelBuffer>>::iterator> _index;
  size_t _bytes = 0;
};

// The picture's bytes name it: the same picture at any path, and a rewritten
// file decodes anew.
std::string PictureKey(const std::vector<uint8_t>& bytes, int mipmapLimit) {
  // FNV-1a over 8-byte words (then the tail bytes): fast next to decoding.
  uint64_t hash = 1469598103934665603ull;
  size_t i = 0;
  // A 20-byte file is hashed as two words, bytes 0 to 15, and then four single bytes.
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  // The limit is part of the key because the cached pixels are already reduced: the same file at
  // limits 0 and 1 makes two entries.
  return std::to_string(hash) + "|" + std::to_string(bytes.size()) + "|" + std::to_string(mipmapLimit);
}

// Holds references to the arguments of Read, so it must not outlive that call.
struct Reading {
  const std::string& folder;
  const std::string& path;
  std::atomic<float>* progress;

  std::string Full(const std::string& extension) const { return Paths::Combine(folder, path + extension); }

  std::string FindImage() const {
    // The order decides when several exist: a .png hides a .jpg of the same name.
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
    // Relaxed is enough, since the number stands alone and no other data is published through it.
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
      // A short last piece sets the stream's fail bit but still counts: 150,000 bytes arrive as
      // 65,536, 65,536 and 18,928, and the loop ends after the third is stored.
      if (got <= 0) break;
      bytes.insert(bytes.end(), piece.begin(), piece.begin() + got);
      if (size > 0)
        Report(share * std::min(1.0f, static_cast<float>(bytes.size()) / static_cast<float>(size)));
    }
    // Reaching the end also fails the stream, so only bad() tells a real read error from a normal
    // finish.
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
    // The key needs the contents, so a cache hit saves the decoding but not the file read.
    const std::string key = PictureKey(*bytes, mipmapLimit);
    if (auto known = DecodedPictures::Find(key)) {
      out.pixels = std::move(*known);
      Report(0.9f);
      return;
    }
    auto pixels = ImageCodec::Decode(*bytes, &out.error);
    Report(0.8f);
    if (!pixels) return;
    // Clears anything the decoder wrote to the error although it succeeded.
    out.error.clear();
    out.pixels = TextureQuality::Reduce(*pixels, mipmapLimit);
    DecodedPictures::Add(key, *out.pixels);
    Report(0.9f);
  }
};

}  // namespace

bool ResourceReader::IsSpritePath(const std::string& path) {
  // Matches anywhere in the path, so "UI/Sprites/star" counts as a sprite.
  return path.find("Sprites/") != std::string::npos;
}

// For AssetKind::Any the order is sprite, texture, font, material, template, plain text, and the
// first match wins. An empty path gives an empty result with no error.
ResourceReader::Result ResourceReader::Read(const std::string& dataFolder, const std::string& path,
                                            AssetKind kind, int mipmapLimit, std::atomic<float>* progress) {
  Result out;
  Reading r{dataFolder, path, progress};
  if (path.empty()) return out;
  if (Paths::HasParentSegment(path)) {
    // A name from a saved record or a download never leaves the data folder.
    out.error = "the resource path " + path + " has a \"..\" segment; it is refused";
    return out;
  }
  auto text = [&](Source source, const std::string& file) {
    out.source = source;
    out.file = file;
    if (auto t = r.Text(file)) {
      out.text = std::move(*t);
    } else {
      out.error = "cannot read " + file;
    }
  };
  // With kind Any, a text file of the same name keeps a "Sprites/" path out of this branch, and
  // the search goes on below.
  if (kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path) && r.FindText().empty())) {
    out.source = Source::Sprite;
    std::string image = r.FindImage();
    // A sprite without a picture returns with no error set, just an empty `file` and no pixels.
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
    // Only a kind asked for by name fails here; Any moves on to the next descriptor.
    if (kind == d.kind) {
      out.error = d.missing + path;
      return out;
    }
  }
  if (kind == AssetKind::Template || kind == AssetKind::Any) {
    std::string json = r.Full(".json");
    if (Files::Exists(json)) {
      auto t = r.Text(json);
      // A .json that is not a template is an error when a template was asked for; under Any it can
      // still be returned as plain text by FindText.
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
  // When nothing matched, the result goes back without an error.
  if (!textFile.empty()) text(Source::Text, textFile);
  return out;
}

}  // namespace engine
