// Writes one placeholder picture per bot avatar name of the tournament's bot
// sheet ("Avatar" column) into a folder, as "<name>.png": a disc in the
// colour the name gives, on a lighter ground. Made at build time into the
// hosted services' content until the real pictures arrive; a file is
// rewritten only when its bytes change.
// Usage: pd_avatar_placeholders <TournamentBotNames.csv> <output folder>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostedServices/ServedFolder.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/Placeholder.h"

namespace {

// The disc and its margin are derived from this side, so changing it scales the whole picture.
constexpr int kSide = 128;

// Clamps before converting, because a float outside the range of uint8_t has no defined
// conversion. Adding 0.5 makes the cast round to nearest: 0.5 gives 127.5, then 128.
uint8_t Channel(float value) {
  if (value <= 0.0f) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

std::vector<uint8_t> Picture(const std::string& name) {
  engine::Color colour = engine::Placeholder::ColorFor(name);
  engine::Rgba8 disc{Channel(colour.r), Channel(colour.g), Channel(colour.b), 255};
  // Mixes 40% of the colour with 60% white: a channel of 0 becomes 0.6, stored as 153, and a
  // channel of 1 stays 255.
  engine::Rgba8 ground{Channel(colour.r * 0.4f + 0.6f), Channel(colour.g * 0.4f + 0.6f),
                       Channel(colour.b * 0.4f + 0.6f), 255};
  engine::PixelBuffer pixels(kSide, kSide, ground);
  // With a side of 128 the centre is 64 and the radius 48, which leaves 16 pixels of ground around
  // the disc. Squared distances are compared, so no root or rounding is involved.
  const int centre = kSide / 2, radius = kSide * 3 / 8;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      int dx = x - centre, dy = y - centre;
      if (dx * dx + dy * dy <= radius * radius) pixels.Set(x, y, disc);
    }
  }
  return engine::ImageCodec::EncodePng(pixels);
}

// True means the file holds these bytes, whether they were there already or were written now. A
// file that cannot be opened for reading counts as changed.
bool WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == bytes) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pd_avatar_placeholders <TournamentBotNames.csv> <output folder>\n";
    return 2;
  }
  std::ifstream sheet(argv[1]);
  if (!sheet) {
    std::cerr << "pd_avatar_placeholders: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  std::string line;
  int avatarColumn = -1;
  // A set, so an avatar shared by several bots is drawn and written once.
  std::set<std::string> names;
  while (std::getline(sheet, line)) {
    // A sheet with CRLF line ends leaves '\r' on the last cell; without this an Avatar column in
    // last place would read "Avatar\r" and not be found.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    // The first line must be the header. Later lines are read by the index found here.
    if (avatarColumn < 0) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == "Avatar") avatarColumn = static_cast<int>(i);
      }
      if (avatarColumn < 0) {
        std::cerr << "pd_avatar_placeholders: " << argv[1] << " has no Avatar column\n";
        return 1;
      }
      continue;
    }
    // getline yields no cell after a trailing comma, so a row whose last cell is empty comes out
    // short; the size test keeps the index in range.
    if (static_cast<size_t>(avatarColumn) >= cells.size() || cells[avatarColumn].empty()) continue;
    const std::string& name = cells[avatarColumn];
    // The name becomes a file name, so it is checked together with its extension. Writing starts
    // after the whole sheet is read, so one bad name stops the run before any picture changes.
    if (!tools::ServedFolder::IsSafeSegment(name + ".png")) {
      std::cerr << "pd_avatar_placeholders: the avatar name \"" << name << "\" is not a plain name\n";
      return 1;
    }
    names.insert(name);
  }
  for (const std::string& name : names) {
    if (!WriteIfChanged(folder / (name + ".png"), Picture(name))) {
      std::cerr << "pd_avatar_placeholders: cannot write " << (folder / (name + ".png")).string() << "\n";
      return 1;
    }
  }
  return 0;
}
