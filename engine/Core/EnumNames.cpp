/*
 * Builds the lookup tables of one enumeration and converts between its values and names. The
 * constructor fills every table once, and the lookups only read them. ToName goes from value to
 * name through the canonical index, splitting flag combinations into declared values. Parse trims,
 * handles numbers and comma lists, and passes each name to ParseName, which searches either the
 * exact or the case-folded map.
 */
#include "engine/Core/EnumNames.h"

#include <charconv>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// Decodes one code point at a time, shifts capitals to small letters and encodes the result again.
// For example the bytes D0 96 decode to 0x416, which becomes 0x436 and is written as D0 B6.
std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    size_t len = 1;
    if (c >= 0xF0 && i + 3 < text.size() + 0) {
      cp = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
           (text[i + 3] & 0x3Fu);
      len = 4;
    } else if (c >= 0xE0 && i + 2 < text.size()) {
      cp = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
      len = 3;
    } else if (c >= 0xC0 && i + 1 < text.size()) {
      cp = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
      len = 2;
    } else if (c >= 0x80) {
      out += static_cast<char>(c);  // stray byte: kept as it is
      ++i;
      continue;
    }
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals but has no small
    // form. The capitals at 0x400 to 0x40F lie 80 below their small letters, so 0x401 becomes
    // 0x451.
    if (cp >= 'A' && cp <= 'Z')
      cp += 32;
    else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
      cp += 32;  // Latin-1
    else if (cp >= 0x410 && cp <= 0x42F)
      cp += 32;  // Cyrillic А-Я
    else if (cp >= 0x400 && cp <= 0x40F)
      cp += 80;  // Cyrillic Ѐ-Џ
    AppendUtf8(out, cp);
    i += len;
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return FoldCase(a) == FoldCase(b);
}

EnumInfo::EnumInfo(std::string fullName, std::vector<EnumMember> members, std::vector<bool> canonical,
                   bool flags)
    : _fullName(std::move(fullName)), _members(std::move(members)), _flags(flags) {
  auto dot = _fullName.rfind('.');
  _simpleName = dot == std::string::npos ? _fullName : _fullName.substr(dot + 1);
  for (size_t i = 0; i < _members.size(); ++i) {
    const auto& m = _members[i];
    auto it = _canonical.find(m.value);
    if (it == _canonical.end()) {
      _canonical.emplace(m.value, i);
      _distinct.push_back(m.value);
    } else if (i < canonical.size() && canonical[i]) {
      it->second = i;
    }
    // emplace keeps an existing entry, so of two names that fold to the same text the first
    // declared is the one found when case is ignored.
    _byName.emplace(m.name, i);
    _byFoldedName.emplace(FoldCase(m.name), i);
  }
}

std::string EnumInfo::ToName(int64_t value) const {
  auto it = _canonical.find(value);
  if (it != _canonical.end()) return _members[it->second].name;
  // Zero and negative values are not split into bits; without a member of their own they print as
  // decimal text.
  if (_flags && value > 0) {
    // Bits named in declaration order of distinct values, highest first like the original.
    std::string out;
    int64_t rest = value;
    std::vector<int64_t> parts;
    for (auto it2 = _distinct.rbegin(); it2 != _distinct.rend(); ++it2) {
      int64_t v = *it2;
      // With 1, 2 and 4 declared in that order, 5 takes 4, skips 2 and takes 1, leaving rest at 0;
      // the reversed output then names 1 before 4. A declared combination reached first claims all
      // its bits, so its parts are not named again.
      if (v != 0 && (rest & v) == v) {
        parts.push_back(v);
        rest &= ~v;
      }
    }
    // Any bit left without a name discards the partial list, and the whole value prints as a
    // number.
    if (rest == 0) {
      for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
        if (!out.empty()) out += ", ";
        out += _members[_canonical.at(*p)].name;
      }
      return out;
    }
  }
  return std::to_string(value);
}

std::optional<int64_t> EnumInfo::ParseName(std::string_view text, bool ignoreCase) const {
  if (ignoreCase) {
    auto it = _byFoldedName.find(FoldCase(text));
    if (it == _byFoldedName.end()) return std::nullopt;
    return _members[it->second].value;
  }
  auto it = _byName.find(std::string(text));
  if (it == _byName.end()) return std::nullopt;
  return _members[it->second].value;
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  char c0 = text.front();
  if ((c0 >= '0' && c0 <= '9') || c0 == '-' || c0 == '+') {
    int64_t v = 0;
    // from_chars accepts a minus sign but not a plus, so the plus is cut off first.
    std::string_view digits = c0 == '+' ? text.substr(1) : text;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole text must be consumed: "12a" and numbers beyond 64 bits give no value. A number
    // that does parse is returned even if no member has it.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return v;
  }
  if (text.find(',') == std::string_view::npos) return ParseName(text, ignoreCase);
  int64_t result = 0;
  while (!text.empty()) {
    auto comma = text.find(',');
    auto part = Trim(text.substr(0, comma));
    auto v = ParseName(part, ignoreCase);
    // One unknown name rejects the whole list; otherwise the values are combined with OR, so names
    // for 1 and 4 give 5.
    if (!v) return std::nullopt;
    result |= *v;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return result;
}

}  // namespace engine
