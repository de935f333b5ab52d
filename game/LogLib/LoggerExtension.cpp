/*
 * Fills the channel list held by Log, either from a whole enumeration or from a text file, and
 * writes that list back to the file. Init sets the header and logger, builds the list, and calls
 * Log::UpdateChannels last, when the list is complete. SaveConfigurationLog writes one name per
 * line, the form LoadConfiguration reads.
 */
#include "LogLib/LoggerExtension.h"

#include <exception>

#include "LogLib/Log.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace game {

namespace {

constexpr const char* kHeader = "Pantrydash";

void AppendByName(std::vector<engine::EnumValue>& list, const engine::EnumInfo& info, std::string_view name) {
  // A name the enumeration lacks is skipped silently.
  if (auto value = info.ParseName(name, false)) list.emplace_back(&info, *value);
}

void RemoveFirstByName(std::vector<engine::EnumValue>& list, std::string_view name) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->IsEmpty() && it->Name() == name) {
      // Erasing invalidates the iterator, so the loop must end here.
      list.erase(it);
      return;
    }
  }
}

}  // namespace

void LoggerExtension::Init(LoggerDebugType type, const engine::EnumInfo& channels) {
  Log::SetHeader(kHeader);
  Log::SetLoggerDebugType(type);
  auto& list = Log::Channels();
  list.clear();
  AppendByName(list, channels, "Error");
  AppendByName(list, channels, "Exception");
  AppendByName(list, channels, "Test");
  Log::SetUseTimeFormat(true);
  // Adds every member, so "Error", "Exception" and "Test" appear a second time if the enumeration
  // has them. The set of names in Logger::UpdateChannels absorbs such repeats.
  for (const auto& member : channels.Members()) list.emplace_back(&channels, member.value);
  RemoveFirstByName(list, "Audio");
  RemoveFirstByName(list, "Storage");
  Log::UpdateChannels();
}

std::string LoggerExtension::ConfigurationPath() {
  return engine::Paths::DataFolder() + "/../Library/Log.txt";
}

// A missing file returns false quietly; an unreadable one or an unknown name also reports to the
// console.
bool LoggerExtension::LoadConfiguration(const engine::EnumInfo& channels) {
  const std::string path = ConfigurationPath();
  if (!engine::Files::Exists(path)) return false;
  auto text = engine::Files::ReadText(path);
  if (!text) {
    engine::Console::Error("LoggerExtension: cannot read the log configuration " + path);
    return false;
  }
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    // Drops the carriage return of a Windows line end: "Test\r\nLog" gives "Test" and "Log".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // An empty file counts as success and keeps the current channels, whereas a file of blank lines
  // replaces them with an empty list.
  if (lines.empty()) return true;
  // Parsed into a new list first, so a bad line leaves the channels as they were.
  std::vector<engine::EnumValue> parsed;
  for (const auto& line : lines) {
    if (line.empty()) continue;
    auto value = channels.Parse(line, false);
    if (!value) {
      engine::Console::Error("LoggerExtension: \"" + line + "\" in " + path + " is not a " +
                             channels.SimpleName() + " name");
      return false;
    }
    parsed.emplace_back(&channels, *value);
  }
  Log::Channels() = std::move(parsed);
  return true;
}

void LoggerExtension::SaveConfigurationLog() {
  std::string text;
  for (const auto& channel : Log::Channels()) {
    text += channel.Name();
    text += '\n';
  }
  if (!engine::Files::WriteAtomic(ConfigurationPath(), text, false)) {
    engine::Console::Error("LoggerExtension: cannot save the log configuration " + ConfigurationPath());
  }
}

}  // namespace game
