/*
 * Turns PNG and JPEG bytes into RGBA pixel buffers and pixel buffers back into PNG bytes. Decoding
 * runs from the signature test through the PNG chunk walk to SDL_image, then converts the surface
 * and copies it row by row. DecodeWithLimits wraps that path with a size check before and after,
 * taking the first size from PeekSize, which reads headers without the library. Encoding goes
 * through a small SDL stream that appends to a vector. Failures come back as an empty optional, an
 * empty vector or false, with a reason where the caller passed a string for it.
 */
#include "engine/Render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// The static's initialiser runs on the first call only, so both Decode and EncodePng can call this
// freely.
void EnsureImageLibrary() {
  static const bool initialised = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)initialised;
}

// Bytes 00 00 01 00 give 256. The casts come before the shifts because a byte of 0x80 or more
// shifted by 24 would not fit a signed int.
uint32_t BigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// A write-only SDL stream that appends to a byte vector.
size_t AppendWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  // EncodePng stores the address of its output vector in data1; the other callbacks find it there
  // too.
  auto* out = static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL expects the number of objects written, not of bytes.
  return count;
}
Sint64 AppendSize(SDL_RWops* ops) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1)->size());
}
// The stream can only grow, so any seek, whatever its offset, reports the end as the position.
Sint64 AppendSeek(SDL_RWops* ops, Sint64, int) {
  return AppendSize(ops);
}
// Frees the stream object alone; the vector belongs to EncodePng, which still returns it.
int AppendClose(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};

bool IsChunkLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool ImageCodec::IsPng(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= sizeof(kPngSignature) && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

// The third byte is the 0xff that opens the marker after the start-of-image marker.
bool ImageCodec::IsJpeg(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

bool ImageCodec::CheckPngStructure(const std::vector<uint8_t>& bytes, std::string& reason) {
  auto fail = [&](std::string why) {
    reason = "PNG " + std::move(why);
    return false;
  };
  if (!IsPng(bytes)) return fail("signature missing");
  int colourType = -1;
  int paletteEntries = 0;
  bool seenData = false;
  bool seenTransparency = false;
  size_t at = sizeof(kPngSignature);
  // Leaves only through a return: at IEND or at the first broken rule. `at` never passes the end,
  // because each length is checked against what remains, so the subtraction below cannot wrap.
  for (int index = 0;; ++index) {
    size_t remaining = bytes.size() - at;
    if (remaining < 8) return fail("is cut short before its IEND chunk");
    uint32_t length = BigEndian32(bytes.data() + at);
    const uint8_t* type = bytes.data() + at + 4;
    std::string name(reinterpret_cast<const char*>(type), 4);
    if (!IsChunkLetter(type[0]) || !IsChunkLetter(type[1]) || !IsChunkLetter(type[2]) ||
        !IsChunkLetter(type[3]))
      return fail("has a chunk with a bad type");
    // A chunk is 4 bytes of length, 4 of type, the data and a 4-byte checksum, hence 12 around the
    // data. Testing for 12 first keeps `remaining - 12` from wrapping to a huge value. The
    // checksum itself is not compared here.
    if (length > 0x7fffffffu || remaining < 12 || length > remaining - 12)
      return fail("chunk " + name + " runs past the end of the file");
    const uint8_t* data = type + 4;
    // Bit 0x20 is the lower-case bit of a letter, and PNG marks optional chunks by a lower-case
    // first letter: 'I' (0x49) is critical, 't' (0x74) is not.
    bool critical = (type[0] & 0x20) == 0;
    if (index == 0 && name != "IHDR") return fail("does not start with IHDR");
    if (name == "IHDR") {
      if (index != 0) return fail("has a second IHDR chunk");
      if (length != 13) return fail("IHDR chunk has a bad length");
      uint32_t width = BigEndian32(data), height = BigEndian32(data + 4);
      int depth = data[8];
      colourType = data[9];
      // Sizes above 0x7fffffff are outside the PNG format and would not fit an int.
      if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return fail("IHDR chunk has a bad size");
      bool depthOk = false;
      switch (colourType) {
        case 0:
          depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
          break;
        case 3:
          depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8;
          break;
        case 2:
        case 4:
        case 6:
          depthOk = depth == 8 || depth == 16;
          break;
        default:
          return fail("IHDR chunk has an unknown colour type");
      }
      if (!depthOk) return fail("IHDR chunk has a bit depth its colour type does not allow");
      // Compression and filter method have to be 0; interlace may be 0 or 1.
      if (data[10] != 0 || data[11] != 0 || data[12] > 1) return fail("IHDR chunk has an unknown method");
    } else if (name == "PLTE") {
      // A count above zero doubles as "palette already seen", which works because an empty PLTE is
      // refused below.
      if (seenData || paletteEntries > 0) return fail("PLTE chunk is out of place");
      if (colourType == 0 || colourType == 4) return fail("PLTE chunk with a grey colour type");
      // Three bytes per colour, so 768 bytes make the full 256 entries.
      if (length == 0 || length % 3 != 0 || length / 3 > 256) return fail("PLTE chunk has a bad length");
      paletteEntries = static_cast<int>(length / 3);
    } else if (name == "tRNS") {
      if (seenData || seenTransparency) return fail("tRNS chunk is out of place");
      seenTransparency = true;
      // Grey carries one 16-bit sample (2 bytes), RGB three (6 bytes), and a palette picture at
      // most one alpha byte per entry. Types 4 and 6 have an alpha channel already and end in the
      // default case.
      switch (colourType) {
        case 0:
          if (length != 2) return fail("tRNS chunk is longer than its colour type allows");
          break;
        case 2:
          if (length != 6) return fail("tRNS chunk is longer than its colour type allows");
          break;
        case 3:
          if (paletteEntries == 0) return fail("tRNS chunk comes before the palette");
          if (length > static_cast<uint32_t>(paletteEntries))
            return fail("tRNS chunk is longer than its colour type allows");
          break;
        default:
          return fail("tRNS chunk with a colour type that has alpha");
      }
    } else if (name == "IDAT") {
      if (colourType == 3 && paletteEntries == 0) return fail("image data comes before the palette");
      seenData = true;
    } else if (name == "IEND") {
      if (length != 0) return fail("IEND chunk has a bad length");
      if (!seenData) return fail("has no image data");
      return true;  // bytes after the end are ignored
    } else if (critical) {
      // Unknown optional chunks match no branch and are stepped over.
      return fail("has an unknown critical chunk " + name);
    }
    // The 13-byte IHDR at offset 8 takes 25 bytes, so the next chunk starts at 33.
    at += 12 + static_cast<size_t>(length);
  }
}

std::optional<std::pair<int, int>> ImageCodec::PeekSize(const std::vector<uint8_t>& bytes) {
  // 24 bytes reach exactly to the end of the height: signature 0 to 7, chunk length 8 to 11, type
  // 12 to 15, width 16 to 19, height 20 to 23.
  if (bytes.size() >= 24 && IsPng(bytes) && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
    uint32_t w = BigEndian32(bytes.data() + 16);
    uint32_t h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
  }
  if (bytes.size() >= 4 && bytes[0] == 0xff && bytes[1] == 0xd8) {
    size_t i = 2;
    // Steps from one JPEG marker segment to the next until a frame header gives the size; running
    // out of bytes first yields nothing.
    while (i + 4 <= bytes.size()) {
      if (bytes[i] != 0xff) return std::nullopt;
      uint8_t marker = bytes[i + 1];
      // A marker may be preceded by extra 0xff fill bytes, skipped one at a time.
      if (marker == 0xff) {
        ++i;
        continue;
      }
      // These markers stand alone without a length field, so the bytes after them must not be read
      // as one.
      if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
        i += 2;
        continue;
      }
      size_t length = (static_cast<size_t>(bytes[i + 2]) << 8) | bytes[i + 3];
      // Frame headers use 0xc0 to 0xcf, except 0xc4 (Huffman tables), 0xc8 (reserved) and 0xcc
      // (arithmetic coding settings).
      bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
      if (isFrame) {
        if (i + 9 > bytes.size()) return std::nullopt;
        // Height comes before width, after the length and one precision byte. Bytes 03 20 read as
        // 800.
        int h = (bytes[i + 5] << 8) | bytes[i + 6];
        int w = (bytes[i + 7] << 8) | bytes[i + 8];
        if (w == 0 || h == 0) return std::nullopt;
        return std::pair<int, int>(w, h);
      }
      // The length counts its own two bytes but not the marker's, so a value of 16 moves on by 18;
      // below 2 is malformed.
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
  bool png = IsPng(bytes);
  if (!png && !IsJpeg(bytes)) {
    if (error) *error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  std::string reason;
  if (png && !CheckPngStructure(bytes, reason)) {
    if (error) *error = reason;
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  // The format's own decoder: the library's guess would also take SVG and others.
  SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  // The format loaders leave the stream open, so it is closed here whether or not the load worked.
  SDL_RWclose(rw);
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
  // Copied by rows because the surface's pitch may be larger than width times 4.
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
  // An empty `check` accepts any size, but the header still has to be readable.
  if (check && !check(size->first, size->second, bytes.size(), reason)) {
    if (error) *error = reason.empty() ? "image refused by its limits" : reason;
    return std::nullopt;
  }
  auto decoded = Decode(bytes, error);
  // What the decoder made is what counts, whatever the header said.
  if (decoded && check && !check(decoded->Width(), decoded->Height(), bytes.size(), reason)) {
    if (error) *error = reason.empty() ? "image refused by its limits" : reason;
    return std::nullopt;
  }
  return decoded;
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
  // The surface borrows the buffer's pixels instead of copying them, so `pixels` must outlive it;
  // the const_cast only satisfies SDL's signature.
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
    // The 1 makes SDL_image close the stream, which runs AppendClose, so `rw` must not be touched
    // afterwards. A failed save drops the partial bytes.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

// Encoding comes before the file is opened, so a picture that cannot be encoded leaves an existing
// file untruncated.
bool ImageCodec::SavePng(const PixelBuffer& pixels, const std::string& path) {
  std::vector<uint8_t> png = EncodePng(pixels);
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
