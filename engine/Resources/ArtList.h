#pragma once
// The shipped art list (data/Art/Sprites.txt): every sprite name the data
// uses, one a line, with optional placeholder settings:
//
//   Sprites/UI/Panel  size=128x128 border=24,24,24,24 pivot=0.5,0.5 color=#4A90E2
//
// A declared sprite whose picture file does not exist yet draws as a
// placeholder: a rounded shape in a colour taken from its name (or the given
// one), labelled with the last part of the name. "#" starts a comment line.
// The pictures drawn at build time (tools/GlyphArt) take their size and pivot
// from here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"

namespace engine {

struct ArtEntry {
  std::string name;
  Vector2 size{128, 128};
  Vector4 border;  // left, bottom, right, top
  Vector2 pivot{0.5f, 0.5f};
  std::optional<Color> color;
  float pixelsPerUnit = 100.0f;
  int line = 0;  // where it is declared (1-based)
};

// A line of the list that was not taken, with the reason.
struct ArtListProblem {
  int line = 0;
  std::string message;
};

class ArtList {
 public:
  static constexpr const char* kFile = "Art/Sprites.txt";
  // Lines that cannot be read are skipped; a name declared again keeps its
  // first line. Each such line is logged as a warning, or handed to
  // `problems` instead when given.
  static ArtList Parse(const std::string& text, std::vector<ArtListProblem>* problems = nullptr);
  static ArtList LoadShipped();

  const ArtEntry* Find(const std::string& name) const;
  bool Declares(const std::string& name) const { return Find(name) != nullptr; }
  size_t Count() const { return _entries.size(); }
  const std::map<std::string, ArtEntry>& Entries() const { return _entries; }
  // False (and nothing changed) when the name is declared already.
  bool Add(ArtEntry entry);

 private:
  std::map<std::string, ArtEntry> _entries;
};

}  // namespace engine
