// Loading the four shipped configuration parts from their text (reply parse
// plus every record) against parsing the same bytes with the JSON library
// alone. The whole load should stay within twice the bare parse.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"

namespace {

// Holds one configuration part with its file's text, for two benchmarks that walk the same list:
// one only parses the JSON, the other feeds each text to a GameConfig. Both report the bytes of
// TotalBytes() per iteration, so their throughput figures compare directly.
struct Part {
  game::RemoteConfig part;
  std::string text;
};

// The lambda fills the static list on the first call, and later calls return the same object
// without touching the disk. A file that cannot be opened leaves an empty text here, not an error.
const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = [] {
    std::vector<Part> out;
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) {
      std::ifstream in(std::string(PD_TEST_DATA_DIR) + "/Config/" +
                       std::string(game::ConfigRanges::AssetName(part)) + ".json");
      std::stringstream text;
      text << in.rdbuf();
      out.push_back({part, text.str()});
    }
    return out;
  }();
  return parts;
}

int64_t TotalBytes() {
  int64_t bytes = 0;
  for (const auto& part : Parts()) bytes += static_cast<int64_t>(part.text.size());
  return bytes;
}

void BM_JsonParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& part : Parts()) {
      auto doc = nlohmann::json::parse(part.text);
      benchmark::DoNotOptimize(doc);
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_JsonParseOnly)->Unit(benchmark::kMillisecond);

void BM_LoadAllParts(benchmark::State& state) {
  game::Log::ResetForTests();
  for (auto _ : state) {
    // A new object each round, so no round starts with records loaded by the one before.
    game::GameConfig config;
    for (const auto& part : Parts()) {
      if (!config.LoadOnline(part.part, part.text)) state.SkipWithError("a shipped part failed to load");
    }
    // Runs after the inner loop, since the check needs the parameters of the parts loaded there.
    if (!config.CheckParameters()) state.SkipWithError("the shipped parameters are incomplete");
    benchmark::DoNotOptimize(config.LevelsCount());
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_LoadAllParts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
