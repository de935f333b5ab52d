#include "engine/Render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

void EnsureImageLibrary() {
  static const bool initialised = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)initialised;
}

uint32_t BigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// A write-only SDL stream that appends to a byte vector.
size_t AppendWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}
Sint64 AppendSize(SDL_RWops* ops) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* ops, Sint64, int) {
  return AppendSize(ops);
}
int AppendClose(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

}  // namespace

std::optional<std::pair<int, int>> ImageCodec::PeekSize(const std::vector<uint8_t>& bytes) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (bytes.size() >= 24 && std::memcmp(bytes.data(), kPng, 8) == 0 &&
      std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
    uint32_t w = BigEndian32(bytes.data() + 16);
    uint32_t h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
  }
  if (bytes.size() >= 4 && bytes[0] == 0xff && bytes[1] == 0xd8) {
    size_t i = 2;
    while (i + 4 <= bytes.size()) {
      if (bytes[i] != 0xff) return std::nullopt;
      uint8_t marker = bytes[i + 1];
      if (marker == 0xff) {
        ++i;
        continue;
      }
      if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
        i += 2;
        continue;
      }
      size_t length = (static_cast<size_t>(bytes[i + 2]) << 8) | bytes[i + 3];
      bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
      if (isFrame) {
        if (i + 9 > bytes.size()) return std::nullopt;
        int h = (bytes[i + 5] << 8) | bytes[i + 6];
        int w = (bytes[i + 7] << 8) | bytes[i + 8];
        if (w == 0 || h == 0) return std::nullopt;
        return std::pair<int, int>(w, h);
      }
      if (length < 2) return std::nullopt;
      i += 2 + length;
    }
  }
  return std::nullopt;
}

std::optional<PixelBuffer> ImageCodec::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  EnsureImageLibrary();
  if (bytes.empty()) {
    if (error) *error = "empty image data";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  PixelBuffer out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.Row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

std::optional<PixelBuffer> ImageCodec::DecodeWithLimits(const std::vector<uint8_t>& bytes,
                                                        const SizeCheck& check, std::string* error) {
  auto size = PeekSize(bytes);
  if (!size) {
    if (error) *error = "unreadable image header";
    return std::nullopt;
  }
  std::string reason;
  if (check && !check(size->first, size->second, bytes.size(), reason)) {
    if (error) *error = reason.empty() ? "image refused by its limits" : reason;
    return std::nullopt;
  }
  return Decode(bytes, error);
}

std::optional<PixelBuffer> ImageCodec::DecodeFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, error);
}

std::vector<uint8_t> ImageCodec::EncodePng(const PixelBuffer& pixels) {
  EnsureImageLibrary();
  std::vector<uint8_t> out;
  if (pixels.Empty()) return out;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.Data()), pixels.Width(),
                                         pixels.Height(), 32, pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return out;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw) {
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = AppendWrite;
    rw->size = AppendSize;
    rw->seek = AppendSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = AppendClose;
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

bool ImageCodec::SavePng(const PixelBuffer& pixels, const std::string& path) {
  std::vector<uint8_t> png = EncodePng(pixels);
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
