/*
 * Records events twice over: in a bounded in-memory queue and as lines of a file that is opened
 * and closed for each write. LogEvent serialises the event, stores it and then hands the line to
 * Append, which rolls the file over when needed. Failures to roll, open or write surface as
 * WriteError, with the file named by its relative label.
 */
#include "engine/Analytics/AnalyticsService.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Core/Clock.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {

// Resetting the slot destroys the instance, so references obtained from DefaultInstance before
// that must not be used afterwards.
std::unique_ptr<AnalyticsService>& Slot() {
  static std::unique_ptr<AnalyticsService> instance;
  return instance;
}

std::string FolderPath() {
  return Paths::Combine(Paths::PersistentFolder(), std::string(AnalyticsService::kFolder));
}

// Names the file by its place in the persistent folder only: the folder's
// full path may hold the device owner's name.
std::string FileLabel() {
  return std::string(AnalyticsService::kFolder) + "/" + std::string(AnalyticsService::kFileName);
}

}  // namespace

AnalyticsService& AnalyticsService::DefaultInstance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<AnalyticsService>();
  return *slot;
}

void AnalyticsService::ResetDefaultInstance() {
  Slot().reset();
}

void AnalyticsService::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  Event event{Clock::UtcNow(), std::string(name),
              std::vector<Parameter>(parameters.begin(), parameters.end())};
  // Serialised before the move below empties the event. Storing it ahead of Append keeps it in
  // memory even if the write throws.
  std::string line = ToJsonLine(event);
  _recent.push_back(std::move(event));
  while (_recent.size() > kKeptEvents) _recent.pop_front();
  Append(line);
}

std::string AnalyticsService::ToJsonLine(const Event& event) {
  // The ordered JSON type keeps keys in insertion order; the plain one would sort them.
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const Parameter& parameter : event.parameters) {
    nlohmann::ordered_json entry;
    entry["name"] = parameter.name;
    if (parameter.IsText()) {
      entry["text"] = std::get<std::string>(parameter.value);
    } else {
      entry["double"] = std::get<double>(parameter.value);
    }
    params.push_back(std::move(entry));
  }
  nlohmann::ordered_json line;
  line["time"] = TimeText(event.time);
  line["name"] = event.name;
  line["params"] = std::move(params);
  // Indent -1 keeps the output on one line, and the replace handler avoids the exception that the
  // default one throws on invalid UTF-8.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsService::TimeText(DateTime utc) {
  // The text takes 24 characters plus the terminator for a four-digit year.
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
  return text;
}

std::string AnalyticsService::FilePath() {
  return Paths::Combine(FolderPath(), std::string(kFileName));
}

std::string AnalyticsService::OlderFilePath() {
  return Paths::Combine(FolderPath(), std::string(kOlderFileName));
}

bool AnalyticsService::DeleteFiles() {
  std::error_code error;
  bool gone = true;
  for (const std::string& path : {FilePath(), OlderFilePath()}) {
    std::filesystem::remove(path, error);
    // Judged by what is left, not by the result of remove, so a file that never existed counts as
    // gone.
    if (std::filesystem::exists(path, error)) gone = false;
  }
  return gone;
}

void AnalyticsService::Append(const std::string& line) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The error is not checked here, since a folder that is still missing makes the open below fail.
  fs::create_directories(FolderPath(), error);
  const std::string path = FilePath();

  // Zero for a missing file; it is also the length a failed write is cut back to.
  uintmax_t size = 0;
  if (fs::is_regular_file(path, error)) {
    size = fs::file_size(path, error);
    if (error) size = 0;
  }
  // The 1 is the line break. At 1048500 bytes a 75-byte line lands exactly on the limit and stays,
  // while 76 bytes roll the file. An empty file never rolls, so an oversized line is still
  // written.
  if (size > 0 && size + line.size() + 1 > kMaxFileBytes) {
    fs::rename(path, OlderFilePath(), error);
    if (error) throw WriteError("Cannot roll " + FileLabel() + " over: " + error.message());
    size = 0;
  }

  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) throw WriteError("Cannot open " + FileLabel() + ": " + std::strerror(errno));
  const std::string text = line + "\n";
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose comes first in the condition so that it runs even after a short write; it also reports
  // errors from flushing buffered data.
  written = std::fclose(file) == 0 && written;
  if (!written) {
    // No half line stays behind to spoil the next one.
    fs::resize_file(path, size, error);
    throw WriteError("Cannot write " + FileLabel());
  }
}

}  // namespace engine
