/*
 * Turns the art list into PNG files in one pass with a gate in the middle. The sprite list, the
 * art list, the font and the bundle lists are read and checked first, and their faults gather in
 * one problem list; a single fault ends the run before the first picture is painted. Past the gate
 * each picture is painted in memory and compared with the file on disk, and a write happens only
 * on a difference. Then come the placeholder list, the deletion of pictures left from an earlier
 * run, and the records. Targets point into the parsed art list, so that list must stay alive and
 * unchanged until painting ends.
 */
#include "GlyphArtBuild.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "GlyphArtList.h"
#include "GlyphFont.h"
#include "GlyphPainter.h"
#include "engine/Core/Files.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Resources/ArtList.h"

namespace tools {
namespace {

constexpr const char* kFontPackage = "fonts-noto-color-emoji";

// Tries the three extensions in turn under the given root. Run uses it for the data folder and
// BundleTargets for one bundle's folder, so the name is the bare sprite name in both cases,
// without a bundle prefix.
bool HasOwnPicture(const std::string& sourceData, const std::string& name) {
  for (const char* ext : {".png", ".jpg", ".jpeg"})
    if (engine::Files::Exists(sourceData + "/" + name + ext)) return true;
  return false;
}

// A picture of one art line to write: where, and the line it comes from.
struct Target {
  // Borrowed from the GlyphArtList's vector: it dangles if that list is destroyed or gains a line.
  const GlyphArtLine* line;
  std::string name;  // as recorded: the sprite name, under a bundle "<Folder>/<sprite name>"
};

// The sprites the bundles carry, from each <Folder>.art of the bundle sources.
std::vector<Target> BundleTargets(const GlyphArtOptions& options, const GlyphArtList& art,
                                  std::vector<GlyphArtProblem>& problems) {
  std::vector<Target> targets;
  if (options.bundleSources.empty()) return targets;
  std::error_code error;
  std::vector<std::filesystem::path> lists;
  // With the error code passed in, a folder that cannot be opened gives an empty range here
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(options.bundleSources, error))
    if (entry.path().extension() == ".art") lists.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the problems and the record in the same order
  // from run to run.
  std::sort(lists.begin(), lists.end());
  for (const auto& list : lists) {
    const std::string folder = list.stem().string();
    std::stringstream names(engine::Files::ReadText(list.string()).value_or(""));
    int number = 0;
    for (std::string name; std::getline(names, name);) {
      ++number;
      // Trims both ends. On a blank line the first search finds nothing and erases the whole text;
      // the second then returns npos, which plus 1 wraps to 0, so erasing from 0 on an empty
      // string is valid.
      name.erase(0, name.find_first_not_of(" \t\r"));
      name.erase(name.find_last_not_of(" \t\r") + 1);
      if (name.empty() || name.front() == '#') continue;
      const GlyphArtLine* line = nullptr;
      // Parse keeps one line a sprite name, so at most one candidate matches.
      for (const GlyphArtLine& candidate : art.Lines())
        if (candidate.name == name) line = &candidate;
      if (line == nullptr) {
        problems.push_back({list.string(), number, name + " has no line in " + options.artFile});
      } else if (HasOwnPicture(options.bundleSources + "/" + folder, name)) {
        problems.push_back({list.string(), number,
                            name + " has a picture of its own in " + options.bundleSources + "/" + folder +
                                ": drop it from the list or drop the picture"});
      } else {
        // The folder goes into the recorded name, so one sprite can be drawn for several bundles
        // without the names clashing in the set or the record.
        targets.push_back({line, folder + "/" + name});
      }
    }
  }
  return targets;
}

// Deletes the pictures a record lists that this run did not draw, then
// writes the new record.
void Settle(const std::string& folder, const std::set<std::string>& drawn, const std::string& record,
            GlyphArtResult& result) {
  // Only names found in the previous record are candidates for deletion, so other files in the
  // folder are left alone. On a first run there is no record and nothing is deleted.
  const std::string recordPath = folder + "/" + GlyphArtBuild::kRecordFile;
  if (auto before = engine::Files::ReadText(recordPath)) {
    std::stringstream names(*before);
    for (std::string name; std::getline(names, name);) {
      if (name.empty() || drawn.count(name)) continue;
      if (engine::Files::Delete(folder + "/" + name + ".png")) ++result.removed;
    }
  }
  // Written without comparing it to the old text, unlike the pictures, so the stamp is renewed
  // even when no picture changed.
  if (!engine::Files::WriteAtomic(recordPath, record, false))
    result.problems.push_back({recordPath, 0, "cannot be written"});
}

}  // namespace

// An unreadable input is reported and then parsed as empty text, so the later checks still run and
// one build log shows as many faults as possible.
GlyphArtResult GlyphArtBuild::Run(const GlyphArtOptions& options) {
  GlyphArtResult result;
  auto& problems = result.problems;

  auto spritesText = engine::Files::ReadText(options.spritesFile);
  if (!spritesText) problems.push_back({options.spritesFile, 0, "cannot be read"});
  std::vector<engine::ArtListProblem> declared;
  engine::ArtList sprites = engine::ArtList::Parse(spritesText.value_or(""), &declared);
  // The sprite list's parser reports only line and message; the file name is added here.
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
  // Keeps the reason for each failed glyph, so that every sprite sharing it can report the same
  // reason on its own line.
  std::map<std::u32string, std::string> glyphErrors;
  if (font) {
    for (const GlyphArtLine& line : art.Lines()) {
      // An empty value also counts as present: a glyph that failed once is not drawn again for the
      // next line that uses it.
      auto [it, added] = glyphs.try_emplace(line.glyph);
      if (added) it->second = font->Draw(line.glyph, glyphErrors[line.glyph]);
      if (!it->second)
        problems.push_back({options.artFile, line.line, line.name + ": " + glyphErrors[line.glyph]});
    }
  }
  // Has to run before the gate below, since it adds problems of its own.
  const std::vector<Target> bundleTargets = BundleTargets(options, art, problems);
  // Painting relies on this return. Past it each art line's sprite is declared and its glyph has a
  // picture, which is why paintAll can dereference both without checking.
  if (!problems.empty()) return result;

  // Paints the targets into a folder; the names drawn and the record text.
  auto paintAll = [&](const std::vector<Target>& targets, const std::string& folder,
                      std::set<std::string>& drawnNames, std::string& record) {
    for (const Target& target : targets) {
      const GlyphArtLine& line = *target.line;
      const engine::ArtEntry* entry = sprites.Find(line.name);
      // The cast drops any fraction of the declared size.
      int width = static_cast<int>(entry->size.x), height = static_cast<int>(entry->size.y);
      engine::PixelBuffer picture = GlyphPainter::Paint(*glyphs[line.glyph], width, height, entry->pivot, line);
      std::vector<uint8_t> png = engine::ImageCodec::EncodePng(picture);
      std::string path = folder + "/" + target.name + ".png";
      if (png.empty()) {
        problems.push_back({options.artFile, line.line, line.name + ": the picture cannot be encoded as PNG"});
        continue;
      }
      // Counted and recorded before the comparison below: a picture that is already up to date is
      // still drawn by this run and must not be deleted by Settle.
      ++result.drawn;
      drawnNames.insert(target.name);
      record += target.name + "\n";
      auto old = engine::Files::ReadBytes(path);
      // Leaving an identical file untouched keeps its modification time, so steps that depend on
      // it need not run again.
      if (old && *old == png) continue;
      if (!engine::Files::WriteAtomic(path, std::span<const uint8_t>(png), false)) {
        problems.push_back({path, 0, "cannot be written"});
        continue;
      }
      ++result.written;
    }
  };
  std::vector<Target> dataTargets;
  for (const GlyphArtLine& line : art.Lines()) dataTargets.push_back({&line, line.name});
  std::set<std::string> drawnNames, bundleNames;
  std::string record, bundleRecord;
  paintAll(dataTargets, options.outputData, drawnNames, record);
  if (!options.bundleSources.empty()) paintAll(bundleTargets, options.bundleOutput, bundleNames, bundleRecord);
  // After a failed encode or write the old records stay in place and no old picture is deleted.
  if (!problems.empty()) return result;

  // The declared sprites with neither an art line nor a picture of their own
  // that the game draws as labelled placeholders (a sliced sprite's stays a
  // plain panel shape); the picture tests read this.
  std::string placeholders;
  for (const auto& [name, entry] : sprites.Entries()) {
    // A border on one side is enough to make a sprite sliced.
    const bool sliced = entry.border.x > 0 || entry.border.y > 0 || entry.border.z > 0 || entry.border.w > 0;
    if (!sliced && !drawnNames.count(name) && !HasOwnPicture(options.sourceData, name)) placeholders += name + "\n";
  }
  const std::string placeholderPath = options.outputData + "/" + kPlaceholderFile;
  // A missing file is written even when the list is empty, so the file exists after a successful
  // run.
  auto oldPlaceholders = engine::Files::ReadText(placeholderPath);
  if ((!oldPlaceholders || *oldPlaceholders != placeholders) &&
      !engine::Files::WriteAtomic(placeholderPath, placeholders, false))
    problems.push_back({placeholderPath, 0, "cannot be written"});

  // Pictures this step drew before for lines that are gone.
  if (!options.bundleSources.empty()) Settle(options.bundleOutput, bundleNames, bundleRecord, result);
  // Settled after the bundles, which makes this record the last file the run writes.
  Settle(options.outputData, drawnNames, record, result);
  return result;
}

}  // namespace tools
