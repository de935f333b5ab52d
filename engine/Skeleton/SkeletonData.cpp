/*
 * Reads animation sets from JSON files in the data folder and shares them through a cache keyed by
 * resource path. Load finds the file and names the set, Parse checks the text and builds the
 * animations, and FindAnimation looks them up by name. SpriteFor resolves a picture on demand and
 * remembers the result in the set, so all holders of one set share its sprites.
 */
#include "engine/Skeleton/SkeletonData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<SkeletonData>> cache;
  return cache;
}
constexpr const char* kExtension = ".skeleton.json";
}  // namespace

bool SkeletonData::Exists(const std::string& resourcePath) {
  return Files::Exists(Paths::Combine(Paths::DataFolder(), resourcePath + kExtension));
}

// A failure returns null and is not cached, so a later call tries the file again and logs again.
std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::string file = Paths::Combine(Paths::DataFolder(), resourcePath + kExtension);
  auto text = Files::ReadText(file);
  if (!text) {
    Console::Error("SkeletonData: no animation set at \"" + resourcePath + "\"");
    return nullptr;
  }
  std::string error;
  auto data = Parse(*text, &error);
  if (!data) {
    Console::Error("SkeletonData: \"" + resourcePath + "\" cannot be read: " + error);
    return nullptr;
  }
  data->SetResourcePath(resourcePath);
  // The last part of the path serves as the name: "Skeletons/Kylie" gives "Kylie". Without a
  // slash, npos + 1 wraps to 0 and the whole path is used.
  if (data->Name().empty()) data->SetName(resourcePath.substr(resourcePath.find_last_of('/') + 1));
  cache[resourcePath] = data;
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& json, std::string* error) {
  auto fail = [&](std::string message) -> std::shared_ptr<SkeletonData> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next check.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return fail("not a JSON object");
  std::shared_ptr<SkeletonData> data(new SkeletonData());
  if (j.contains("name") && j["name"].is_string()) data->SetName(j["name"].get<std::string>());
  if (j.contains("sprite") && j["sprite"].is_string()) data->_sprite = j["sprite"].get<std::string>();
  if (!j.contains("animations") || !j["animations"].is_array()) return fail("no \"animations\" list");
  for (const auto& a : j["animations"]) {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string())
      return fail("an animation without a name");
    SkeletonAnimationInfo info;
    info.name = a["name"].get<std::string>();
    // Must be read before the events, whose times are clamped to it: with a duration of 2, a time
    // of 3.5 becomes 2. When left out it stays 0, and so do the event times.
    if (a.contains("duration")) {
      if (!a["duration"].is_number() || a["duration"].get<double>() < 0)
        return fail("animation \"" + info.name + "\" has a bad duration");
      info.duration = a["duration"].get<float>();
    }
    if (a.contains("sprite") && a["sprite"].is_string()) info.sprite = a["sprite"].get<std::string>();
    if (a.contains("events") && a["events"].is_array()) {
      for (const auto& e : a["events"]) {
        // A nameless event is skipped, while a nameless animation rejects the whole set.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
        SkeletonEvent ev;
        ev.name = e["name"].get<std::string>();
        if (e.contains("time") && e["time"].is_number())
          ev.time = std::clamp(e["time"].get<float>(), 0.0f, info.duration);
        if (e.contains("int") && e["int"].is_number_integer()) ev.intValue = e["int"].get<int>();
        if (e.contains("float") && e["float"].is_number()) ev.floatValue = e["float"].get<float>();
        if (e.contains("string") && e["string"].is_string()) ev.stringValue = e["string"].get<std::string>();
        info.events.push_back(std::move(ev));
      }
      // Events with equal times keep their file order, which is also the order AnimationState
      // raises them in.
      std::stable_sort(info.events.begin(), info.events.end(),
                       [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
    }
    if (data->FindAnimation(info.name) != nullptr)
      return fail("animation \"" + info.name + "\" is listed twice");
    data->_animations.push_back(std::move(info));
  }
  return data;
}

void SkeletonData::Preload(const std::vector<std::shared_ptr<SkeletonData>>& sets) {
  for (const auto& s : sets)
    if (s) s->Preload();
}

void SkeletonData::ClearCache() {
  // Sets still held elsewhere live on; a later Load of the same path builds a separate object.
  Cache().clear();
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> names;
  for (const auto& a : _animations) names.push_back(a.name);
  return names;
}

// The result points into _animations, so it is valid only while the set lives and the list does
// not grow.
const SkeletonAnimationInfo* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : _animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::shared_ptr<Sprite> SkeletonData::SpriteFor(const std::string& animation) {
  const SkeletonAnimationInfo* info = FindAnimation(animation);
  // An unknown animation gets the set's sprite, as does one that names none of its own.
  const std::string& path = info != nullptr && !info->sprite.empty() ? info->sprite : _sprite;
  if (path.empty()) return nullptr;
  for (auto& [p, sprite] : _sprites)
    if (p == path) return sprite;
  std::shared_ptr<Sprite> sprite;
  if (Resources::Exists(path, AssetKind::Sprite)) sprite = Resources::Load<Sprite>(path);
  _sprites.emplace_back(path, sprite);  // a missing sprite is not looked for again
  return sprite;
}

// Animations that share a picture cost one lookup, since _sprites is searched by path.
void SkeletonData::Preload() {
  SpriteFor("");
  for (const auto& a : _animations) SpriteFor(a.name);
}

}  // namespace engine
