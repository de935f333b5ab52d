#include "GlyphArtBuild.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "GlyphArtList.h"
#include "GlyphFont.h"
#include "GlyphPainter.h"
#include "engine/Core/Files.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Resources/ArtList.h"

namespace tools {
namespace {

constexpr const char* kFontPackage = "fonts-noto-color-emoji";

bool HasOwnPicture(const std::string& sourceData, const std::string& name) {
  for (const char* ext : {".png", ".jpg", ".jpeg"})
    if (engine::Files::Exists(sourceData + "/" + name + ext)) return true;
  return false;
}

}  // namespace

GlyphArtResult GlyphArtBuild::Run(const GlyphArtOptions& options) {
  GlyphArtResult result;
  auto& problems = result.problems;

  auto spritesText = engine::Files::ReadText(options.spritesFile);
  if (!spritesText) problems.push_back({options.spritesFile, 0, "cannot be read"});
  std::vector<engine::ArtListProblem> declared;
  engine::ArtList sprites = engine::ArtList::Parse(spritesText.value_or(""), &declared);
  for (const auto& p : declared) problems.push_back({options.spritesFile, p.line, p.message});

  auto artText = engine::Files::ReadText(options.artFile);
  if (!artText) problems.push_back({options.artFile, 0, "cannot be read"});
  GlyphArtList art = GlyphArtList::Parse(artText.value_or(""), options.artFile, problems);

  for (const GlyphArtLine& line : art.Lines()) {
    if (!sprites.Declares(line.name))
      problems.push_back(
          {options.artFile, line.line, line.name + " is not declared in " + options.spritesFile});
    else if (HasOwnPicture(options.sourceData, line.name))
      problems.push_back(
          {options.artFile, line.line,
           line.name + " has a picture of its own in " + options.sourceData + ": drop its art line"});
  }

  std::string fontError;
  std::unique_ptr<GlyphFont> font;
  if (!engine::Files::Exists(options.fontFile)) {
    problems.push_back({options.fontFile, 0,
                        std::string("the colour emoji font is missing: install the Debian package ") +
                            kFontPackage + " (tools/deps.sh)"});
  } else {
    font = GlyphFont::Open(options.fontFile, fontError);
    if (!font)
      problems.push_back({options.fontFile, 0,
                          "cannot be opened as a font (" + fontError +
                              "); it comes with the Debian package " + kFontPackage});
  }

  // Each glyph is drawn once, however many sprites use it.
  std::map<std::u32string, std::optional<engine::PixelBuffer>> glyphs;
  std::map<std::u32string, std::string> glyphErrors;
  if (font) {
    for (const GlyphArtLine& line : art.Lines()) {
      auto [it, added] = glyphs.try_emplace(line.glyph);
      if (added) it->second = font->Draw(line.glyph, glyphErrors[line.glyph]);
      if (!it->second)
        problems.push_back({options.artFile, line.line, line.name + ": " + glyphErrors[line.glyph]});
    }
  }
  if (!problems.empty()) return result;

  std::set<std::string> drawnNames;
  std::string record;
  for (const GlyphArtLine& line : art.Lines()) {
    const engine::ArtEntry* entry = sprites.Find(line.name);
    int width = static_cast<int>(entry->size.x), height = static_cast<int>(entry->size.y);
    engine::PixelBuffer picture = GlyphPainter::Paint(*glyphs[line.glyph], width, height, entry->pivot, line);
    std::vector<uint8_t> png = engine::ImageCodec::EncodePng(picture);
    std::string path = options.outputData + "/" + line.name + ".png";
    if (png.empty()) {
      problems.push_back({options.artFile, line.line, line.name + ": the picture cannot be encoded as PNG"});
      continue;
    }
    ++result.drawn;
    drawnNames.insert(line.name);
    record += line.name + "\n";
    auto old = engine::Files::ReadBytes(path);
    if (old && *old == png) continue;
    if (!engine::Files::WriteAtomic(path, std::span<const uint8_t>(png), false)) {
      problems.push_back({path, 0, "cannot be written"});
      continue;
    }
    ++result.written;
  }
  if (!problems.empty()) return result;

  // Pictures this step drew before for lines that are gone.
  std::string recordPath = options.outputData + "/" + kRecordFile;
  if (auto before = engine::Files::ReadText(recordPath)) {
    std::stringstream names(*before);
    for (std::string name; std::getline(names, name);) {
      if (name.empty() || drawnNames.count(name)) continue;
      if (engine::Files::Delete(options.outputData + "/" + name + ".png")) ++result.removed;
    }
  }
  if (!engine::Files::WriteAtomic(recordPath, record, false))
    problems.push_back({recordPath, 0, "cannot be written"});
  return result;
}

}  // namespace tools
