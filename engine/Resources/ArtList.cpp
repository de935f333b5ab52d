/*
 * Turns the sprite list's text into a map of entries keyed by sprite name. Parse takes a line at a
 * time, splits it into a name and key=value words, and either adds a complete entry or reports the
 * line and goes on. LoadShipped feeds it the shipped file, with problems going to the console.
 */
#include "engine/Resources/ArtList.h"

#include <cstdlib>
#include <sstream>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Render/RichTextParser.h"
#include "engine/Resources/Resources.h"

namespace engine {
namespace {

bool ReadFloats(const std::string& text, char sep, float* out, int count) {
  std::stringstream ss(text);
  std::string part;
  int i = 0;
  while (std::getline(ss, part, sep)) {
    if (i >= count) return false;
    char* end = nullptr;
    out[i++] = std::strtof(part.c_str(), &end);
    if (end == part.c_str()) return false;
  }
  // Too few parts fail as well as too many: "24,24" read for four values stops at 2.
  return i == count;
}

}  // namespace

ArtList ArtList::Parse(const std::string& text, std::vector<ArtListProblem>* problems) {
  ArtList list;
  auto report = [&](int line, std::string message) {
    if (problems) problems->push_back({line, std::move(message)});
    else Console::Warning("Art list line " + std::to_string(line) + " " + message);
  };
  std::stringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the '\r' of a CRLF file, which would end up in the reported text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::stringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    ArtEntry e;
    e.name = word;
    e.line = number;
    bool ok = true;
    while (ok && words >> word) {
      size_t eq = word.find('=');
      // A word without '=' is all key with an empty value, so a bare "size" is refused.
      std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
      float f[4];
      if (key == "size" && ReadFloats(value, 'x', f, 2)) {
        e.size = {f[0], f[1]};
      } else if (key == "border" && ReadFloats(value, ',', f, 4)) {
        e.border = {f[0], f[1], f[2], f[3]};
      } else if (key == "pivot" && ReadFloats(value, ',', f, 2)) {
        e.pivot = {f[0], f[1]};
      } else if (key == "ppu" && ReadFloats(value, ',', f, 1) && f[0] > 0) {
        e.pixelsPerUnit = f[0];
      } else if (key == "color" && RichTextParser::ParseColor(value)) {
        e.color = RichTextParser::ParseColor(value);
      } else {
        ok = false;
      }
    }
    // One bad setting drops the whole line; nothing half-read reaches the list.
    if (!ok || e.size.x < 1 || e.size.y < 1 || e.size.x > 4096 || e.size.y > 4096) {
      report(number, "cannot be read: " + line);
      continue;
    }
    const ArtEntry* first = list.Find(e.name);
    if (first) {
      report(number, "declares " + e.name + " again (first on line " + std::to_string(first->line) + ")");
      continue;
    }
    list.Add(std::move(e));
  }
  return list;
}

ArtList ArtList::LoadShipped() {
  auto text = Files::ReadText(Resources::FullPath(kFile));
  // An unreadable file gives an empty list, so no name counts as declared.
  if (!text) return ArtList();
  return Parse(*text);
}

const ArtEntry* ArtList::Find(const std::string& name) const {
  auto it = _entries.find(name);
  return it == _entries.end() ? nullptr : &it->second;
}

bool ArtList::Add(ArtEntry entry) {
  // The key is a copy, so it stays intact when the entry, name included, is moved into the map.
  std::string name = entry.name;
  return _entries.emplace(std::move(name), std::move(entry)).second;
}

}  // namespace engine
