// Writing the player profile: the 42 named slots each hold a 2 KB record.
//   BM_ProfileSerialize        the profile text only
//   BM_ProfileSaveNoFlush      text + atomic replace of the file, no flush to disk
//   BM_ProfileSaveDurable      the same with the flushes a real save does
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DataManager/ProfileSerializer.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"

namespace {

// Payload starts empty and is filled by MakeProfile; the quotes in Name make the serializer escape
// even this short field.
struct Record {
  int Level = 12;
  std::string Name = "Chef \"Jo\"";
  std::string Payload;
  PD_JSON_FIELDS(Level, Name, Payload)
};

game::DataUser MakeProfile() {
  game::DataUser user = game::DataManager::CreateUser(std::nullopt);
  Record record;
  // Leaves 40 characters of the 2048 for the other fields. The quotes set below, at 0, 17 and so
  // on to 2006, are 119 of the 2008 characters, and each takes two once escaped.
  record.Payload.assign(2048 - 40, 'a');
  for (size_t i = 0; i < record.Payload.size(); i += 17) record.Payload[i] = '"';  // escapes in the slot
  // Every slot gets the same record, stored at the index given by its enum value.
  for (auto type : engine::EnumValues<game::DataType>()) {
    user.Datas[static_cast<size_t>(type)] = game::SlotJson::Serialize(record);
  }
  // A fixed time keeps the profile the same from run to run.
  user.LastUpdatedTime = engine::DateTime(2024, 5, 1, 14, 3, 7, engine::DateTimeKind::Local);
  return user;
}

// A temporary folder, removed at exit.
struct BenchFolder {
  // The process id keeps benchmarks running at the same time out of each other's folder.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pd_bench_profile_" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    std::error_code error;
    // The error_code overload reports failure without throwing, which would end the program if it
    // escaped a destructor.
    std::filesystem::remove_all(path, error);
  }
};

std::string BenchFile() {
  // Made on the first call and shared by both save benchmarks, which therefore replace the same
  // file.
  static const BenchFolder folder;
  return (folder.path / "DataManager_User").string();
}

void BM_ProfileSerialize(benchmark::State& state) {
  const game::DataUser user = MakeProfile();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string& text = game::ProfileSerializer::Serialize(user);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileSerialize)->Unit(benchmark::kMillisecond);

void BM_ProfileSaveNoFlush(benchmark::State& state) {
  const game::DataUser user = MakeProfile();
  const std::string path = BenchFile();
  for (auto _ : state) {
    // Serializing is inside the timed loop, so the figure less that of BM_ProfileSerialize is
    // roughly the cost of the file work.
    if (!engine::Files::WriteAtomic(path, game::ProfileSerializer::Serialize(user), false)) {
      state.SkipWithError("write failed");
    }
  }
}
BENCHMARK(BM_ProfileSaveNoFlush)->Unit(benchmark::kMillisecond);

void BM_ProfileSaveDurable(benchmark::State& state) {
  const game::DataUser user = MakeProfile();
  const std::string path = BenchFile();
  for (auto _ : state) {
    // Differs from the benchmark above only in this last argument, so the gap between the two is
    // the price of flushing.
    if (!engine::Files::WriteAtomic(path, game::ProfileSerializer::Serialize(user), true)) {
      state.SkipWithError("write failed");
    }
  }
}
// A fixed 50 rounds bounds the number of flushed writes, whatever the speed of the disk.
BENCHMARK(BM_ProfileSaveDurable)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
