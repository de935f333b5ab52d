/*
 * Reads the art list text into checked lines. Parse splits each line on white space and hands the
 * words to the helpers above it, which answer with an empty optional or false when a word is
 * malformed. The first fault on a line adds one problem and drops that line, and reading goes on
 * with the next. The lines that remain have unique names and a glyph of at least one code point,
 * and GlyphArtBuild builds on both.
 */
#include "GlyphArtList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace tools {
namespace {

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(const std::string& text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. A continuation byte in lead position
    // matches no case and gives -1.
    int extra = byte < 0x80             ? 0
                : (byte & 0xE0) == 0xC0 ? 1
                : (byte & 0xF0) == 0xE0 ? 2
                : (byte & 0xF8) == 0xF0 ? 3
                                        : -1;
    // Also refuses a sequence cut off by the end of the text, so the reads below stay in range.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
    // The shifted mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. F0
    // 9F A5 97 goes 0, 1F, 7E5, 1F957.
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length. C0 80 decodes to 0 with one extra byte, below
    // 0x80, and is refused as overlong.
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// A hexadecimal number of `minDigits` to `maxDigits` digits at the start of `text`.
std::optional<uint32_t> ReadHex(std::string_view text, size_t minDigits, size_t maxDigits, size_t& used) {
  uint32_t value = 0;
  // Capping the range leaves surplus digits unread: in a code point a seventh digit stays in the
  // text and fails the caller's test for "+".
  auto [end, ec] = std::from_chars(text.data(), text.data() + std::min(text.size(), maxDigits), value, 16);
  used = static_cast<size_t>(end - text.data());
  if (ec != std::errc() || used < minDigits) return std::nullopt;
  return value;
}

// "U+1F9D1+U+200D+U+1F373".
std::optional<std::u32string> ParseCodePoints(std::string_view text) {
  // The only successful exit is right after a code point, so the result is not empty, and a
  // trailing "+" fails on the next turn, which wants another "U+".
  std::u32string out;
  while (true) {
    if (text.size() < 2 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+') return std::nullopt;
    text.remove_prefix(2);
    size_t used = 0;
    auto cp = ReadHex(text, 4, 6, used);
    if (!cp || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return std::nullopt;
    out.push_back(static_cast<char32_t>(*cp));
    text.remove_prefix(used);
    if (text.empty()) return out;
    if (text[0] != '+') return std::nullopt;
    text.remove_prefix(1);
  }
}

// "#RRGGBB".
std::optional<engine::Rgba8> ParseHexColour(std::string_view text) {
  size_t used = 0;
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  // With six as both minimum and maximum, a bad digit anywhere fails: "#12G456" stops after two
  // digits.
  auto value = ReadHex(text.substr(1), 6, 6, used);
  if (!value) return std::nullopt;
  // Each cast keeps the low byte: F5C542 gives F5, C5 and 42.
  return engine::Rgba8{static_cast<uint8_t>(*value >> 16), static_cast<uint8_t>(*value >> 8),
                       static_cast<uint8_t>(*value), 255};
}

// "-" succeeds and leaves the entry's default, which lets a line give a tint without a background.
bool ParseBackground(const std::string& word, GlyphArtLine& out) {
  if (word == "-") return true;
  size_t colon = word.find(':');
  if (colon == std::string::npos) return false;
  std::string shape = word.substr(0, colon);
  auto colour = ParseHexColour(word.substr(colon + 1));
  if (!colour) return false;
  if (shape == "tile")
    out.background = GlyphBackground::Tile;
  else if (shape == "circle")
    out.background = GlyphBackground::Circle;
  else if (shape == "badge")
    out.background = GlyphBackground::Badge;
  else
    return false;
  out.backgroundColour = *colour;
  return true;
}

// The word "grey" is tested before the colour form and leaves tintColour at its default.
bool ParseTint(const std::string& word, GlyphArtLine& out) {
  if (word == "-") return true;
  if (word == "grey") {
    out.tint = GlyphTint::Grey;
    return true;
  }
  auto colour = ParseHexColour(word);
  if (!colour) return false;
  out.tint = GlyphTint::Colour;
  out.tintColour = *colour;
  return true;
}

}  // namespace

std::string GlyphArtList::CodePointsText(const std::u32string& glyph) {
  std::string out;
  for (char32_t cp : glyph) {
    char buffer[16];
    // Pads to at least four digits, as in U+200D. The longest text for a valid code point,
    // "+U+10FFFF", fits the buffer with its end mark.
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : "+", static_cast<unsigned>(cp));
    out += buffer;
  }
  return out;
}

GlyphArtList GlyphArtList::Parse(const std::string& text, const std::string& file,
                                 std::vector<GlyphArtProblem>& problems) {
  GlyphArtList list;
  std::map<std::string, int> firstLine;
  std::stringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::stringstream split(line);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    // Extraction yields no empty words, so reading the first character is valid. "#" marks a
    // comment only at the start of the first word; later it is part of a word, as in a colour.
    if (words.empty() || words[0][0] == '#') continue;
    auto fail = [&](const std::string& message) { problems.push_back({file, number, message}); };
    if (words.size() < 2 || words.size() > 4) {
      fail("a line holds a sprite name, a glyph and optionally a background and a tint; this one has " +
           std::to_string(words.size()) + (words.size() == 1 ? " word" : " words"));
      continue;
    }
    GlyphArtLine entry;
    entry.line = number;
    entry.name = words[0];
    const std::string& glyph = words[1];
    // The prefix decides the form for good: "U+XYZ" is reported as bad code points and not retried
    // as typed text.
    bool codePoints = glyph.size() > 2 && (glyph[0] == 'U' || glyph[0] == 'u') && glyph[1] == '+';
    auto decoded = codePoints ? ParseCodePoints(glyph) : DecodeUtf8(glyph);
    if (!decoded || decoded->empty()) {
      fail(codePoints ? "glyph \"" + glyph + "\" is not a list of code points like U+1F9D1+U+200D+U+1F373"
                      : "glyph of " + entry.name + " is not valid UTF-8");
      continue;
    }
    entry.glyph = *decoded;
    if (words.size() > 2 && !ParseBackground(words[2], entry)) {
      fail("background \"" + words[2] + "\" is not -, tile:#RRGGBB, circle:#RRGGBB or badge:#RRGGBB");
      continue;
    }
    if (words.size() > 3 && !ParseTint(words[3], entry)) {
      fail("tint \"" + words[3] + "\" is not -, grey or #RRGGBB");
      continue;
    }
    // Done after the other checks, so a faulty line does not claim its name and a later good line
    // for the same sprite is accepted.
    auto [it, added] = firstLine.emplace(entry.name, number);
    if (!added) {
      fail(entry.name + " is given a second art line (the first is line " + std::to_string(it->second) + ")");
      continue;
    }
    list._lines.push_back(std::move(entry));
  }
  return list;
}

}  // namespace tools
