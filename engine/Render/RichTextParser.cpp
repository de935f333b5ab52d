/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying its whole style, so a reader
 * of the result needs no tag state. Parse decodes the text to code points and walks it once: a
 * recognised tag changes counters or stacks, and their current state is copied into the style that
 * the following characters receive. ParseColor decides whether a colour tag counts. StripTags runs
 * the same walk and encodes just the characters, so both agree on what is markup.
 */
#include "engine/Render/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Strips spaces and both kinds of quote in any mix, without pairing them. The result is a view
// into the argument's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::u32string RichTextParser::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The replacement character and length 1 stand unless the lead byte says otherwise, so a stray
    // continuation byte costs one U+FFFD and decoding goes on at the next byte.
    char32_t cp = 0xfffd;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      len = 2;
    } else if ((c >> 4) == 0xe) {
      len = 3;
    } else if ((c >> 3) == 0x1e) {
      len = 4;
    }
    if (len > 1) {
      if (i + len > s.size()) {
        cp = 0xfffd;
        len = 1;
      } else {
        // Keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. The bytes E2 82 AC
        // start as 0x2, become 0x82 and end as 0x20AC.
        cp = c & (0xff >> (len + 1));
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
          unsigned char cc = static_cast<unsigned char>(s[i + k]);
          if ((cc >> 6) != 0x2) {
            ok = false;
            break;
          }
          cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
          cp = 0xfffd;
          // Step over the lead byte alone, since the byte that broke the sequence may begin a
          // character of its own.
          len = 1;
        }
      }
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string RichTextParser::EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
  }
  return out;
}

std::optional<Color> RichTextParser::ParseColor(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int v[8];
    for (size_t i = 0; i < hex.size(); ++i) {
      v[i] = HexDigit(hex[i]);
      if (v[i] < 0) return std::nullopt;
    }
    if (hex.size() <= 4) {
      // A single digit is doubled: 8 gives 8 * 17 = 136, the same as 88 in the long form.
      auto ch = [&](size_t i) { return static_cast<uint8_t>(v[i] * 17); };
      return Color::FromBytes(ch(0), ch(1), ch(2), hex.size() == 4 ? ch(3) : 255);
    }
    // Here i is the first digit of a pair, so 80 gives 8 * 16 + 0 = 128.
    auto ch = [&](size_t i) { return static_cast<uint8_t>(v[i] * 16 + v[i + 1]); };
    return Color::FromBytes(ch(0), ch(2), ch(4), hex.size() == 8 ? ch(6) : 255);
  }
  std::string name = Lower(text);
  if (name == "white") return Color::White();
  if (name == "black") return Color::Black();
  if (name == "red") return Color::Red();
  if (name == "green") return Color::Green();
  if (name == "blue") return Color::Blue();
  if (name == "yellow") return Color::Yellow();
  if (name == "orange") return Color::FromBytes(255, 128, 0);
  if (name == "purple") return Color::FromBytes(160, 32, 240);
  if (name == "grey" || name == "gray") return Color::Gray();
  return std::nullopt;
}

RichText RichTextParser::Parse(std::string_view utf8, bool richText) {
  RichText out;
  std::u32string text = DecodeUtf8(utf8);
  out.chars.reserve(text.size());
  std::vector<std::optional<Color>> colors;
  struct SizeEntry {
    float scale, absolute, delta;
  };
  std::vector<SizeEntry> sizes;
  std::vector<int> linkStack;
  int bold = 0, italic = 0, underline = 0;
  StyledChar current;
  auto refresh = [&] {
    current.color = colors.empty() ? std::nullopt : colors.back();
    current.bold = bold > 0;
    current.italic = italic > 0;
    current.underline = underline > 0;
    current.sizeScale = sizes.empty() ? 1.0f : sizes.back().scale;
    current.sizeAbsolute = sizes.empty() ? 0.0f : sizes.back().absolute;
    current.sizeDelta = sizes.empty() ? 0.0f : sizes.back().delta;
    current.link = linkStack.empty() ? -1 : linkStack.back();
  };
  refresh();
  size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == U'<') {
      // A '<' is paired with the next '>', even past another '<'. If that span is no known tag,
      // only the '<' is shown and the walk goes on one character later, so a real tag inside the
      // span is still found.
      size_t close = text.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1));
        std::string lower = Lower(tag);
        std::string name = lower, value;
        size_t eq = lower.find('=');
        if (eq != std::string::npos) {
          name = lower.substr(0, eq);
          // Cut from the tag before lowering, so a link id keeps its case. Lowering keeps the
          // length, so eq fits both strings.
          value = tag.substr(eq + 1);
        }
        bool handled = true;
        if (name == "b") {
          ++bold;
        } else if (name == "/b") {
          // Nesting is counted, so two opening tags need two closing ones. Stopping at 0 keeps a
          // stray closing tag from cancelling the next opening one.
          bold = std::max(0, bold - 1);
        } else if (name == "i") {
          ++italic;
        } else if (name == "/i") {
          italic = std::max(0, italic - 1);
        } else if (name == "u") {
          ++underline;
        } else if (name == "/u") {
          underline = std::max(0, underline - 1);
        } else if (name == "color" || name == "colour") {
          auto c = ParseColor(value);
          if (c)
            colors.push_back(c);
          else
            handled = false;
        } else if (name == "/color" || name == "/colour") {
          if (!colors.empty()) colors.pop_back();
        } else if (name == "size") {
          std::string v(Trim(value));
          SizeEntry top = sizes.empty() ? SizeEntry{1.0f, 0.0f, 0.0f} : sizes.back();
          if (v.empty()) {
            handled = false;
          } else if (v.back() == '%') {
            // Percentages multiply: 50% inside 50% gives a scale of 0.25. strtof stops at the %
            // sign.
            sizes.push_back({top.scale * std::strtof(v.c_str(), nullptr) / 100.0f, top.absolute, top.delta});
          } else if (v[0] == '+' || v[0] == '-') {
            // Steps add up, the sign being part of the number: -1 inside +3 gives a delta of 2.
            sizes.push_back({top.scale, top.absolute, top.delta + std::strtof(v.c_str(), nullptr)});
          } else {
            float n = std::strtof(v.c_str(), nullptr);
            // strtof returns 0 when it finds no number, so this test rejects such text too. A
            // valid size drops the outer scale and delta.
            if (n > 0)
              sizes.push_back({1.0f, n, 0.0f});
            else
              handled = false;
          }
        } else if (name == "/size") {
          if (!sizes.empty()) sizes.pop_back();
        } else if (name == "link") {
          // Entries are never removed, so the index held by earlier characters stays valid after
          // the link closes. A repeated id gets a second entry.
          out.links.push_back(std::string(Trim(value)));
          linkStack.push_back(static_cast<int>(out.links.size()) - 1);
        } else if (name == "/link") {
          if (!linkStack.empty()) linkStack.pop_back();
        } else {
          handled = false;
        }
        if (handled) {
          refresh();
          i = close + 1;
          continue;
        }
      }
    }
    // Reached by ordinary characters and by the '<' of a tag that was not handled.
    current.code = text[i];
    out.chars.push_back(current);
    ++i;
  }
  return out;
}

std::string RichTextParser::StripTags(std::string_view utf8) {
  RichText parsed = Parse(utf8, true);
  std::u32string text;
  for (const StyledChar& c : parsed.chars) text.push_back(c.code);
  return EncodeUtf8(text);
}

}  // namespace engine
