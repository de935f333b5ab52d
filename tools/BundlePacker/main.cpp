// pd_bundle_pack: packs a folder into an asset bundle and prints the bundle's
// manifest entry (one JSON object for the "Bundles/main_manifest" array).
//
//   pd_bundle_pack <folder> <output file> --path <Path> [--name <Name>] [--version <N>] [--internal]
//
// Downloaded bundles (without --internal) get the Sha256 member that the
// engine checks after every download and every read from its cache.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Bundles/BundlePacker.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"

namespace {

int Usage() {
  std::cerr << "usage: pd_bundle_pack <folder> <output file> --path <Path> [--name <Name>] [--version <N>]"
               " [--internal]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, output, path, name;
  uint32_t version = 0;
  bool internal = false;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--path") {
      if (!next(path)) return Usage();
    } else if (arg == "--name") {
      if (!next(name)) return Usage();
    } else if (arg == "--version") {
      std::string text;
      if (!next(text)) return Usage();
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
      if (error != std::errc() || end != text.data() + text.size()) return Usage();
    } else if (arg == "--internal") {
      internal = true;
    } else if (!arg.empty() && arg.front() == '-') {
      return Usage();
    } else if (positional == 0) {
      folder = arg;
      ++positional;
    } else if (positional == 1) {
      output = arg;
      ++positional;
    } else {
      return Usage();
    }
  }
  if (folder.empty() || output.empty() || path.empty()) return Usage();
  if (name.empty()) name = path;

  std::string error;
  auto packed = engine::BundlePacker::Pack(folder, path, name, version, internal, &error);
  if (!packed) {
    std::cerr << "pd_bundle_pack: " << error << "\n";
    return 1;
  }
  if (!engine::Files::WriteAtomic(output, packed->bytes)) {
    std::cerr << "pd_bundle_pack: cannot write " << output << "\n";
    return 1;
  }
  std::cout << packed->entry.ToJson().dump(2) << "\n";
  return 0;
}
