/*
 * Answers questions about the device and the build from one process-wide record, and hands links
 * to the system. Some values start fixed or come from the build, others are worked out at the
 * first question and then kept, while system memory is asked of SDL at each call. A setter
 * overwrites the kept value, so one set before the first question saves the lookup altogether.
 * Reset replaces the whole record, and the lazy values are then worked out again.
 */
#include "engine/Device/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Console.h"
#include "engine/Platform/Platform.h"

// The version is the CMake project's, and nothing else's.
#ifndef PD_APP_VERSION
#error "PD_APP_VERSION must come from the build (the CMake project version)"
#endif

namespace engine {

namespace {
struct State {
  std::string version = PD_APP_VERSION;
#if defined(PD_DEVELOPMENT_BUILD)
  // An explicit PD_DEVELOPMENT_BUILD wins over NDEBUG: defined as 0 it gives false even in a debug
  // build.
  bool development = PD_DEVELOPMENT_BUILD != 0;
#elif defined(NDEBUG)
  bool development = false;
#else
  bool development = true;
#endif
  // Empty means not asked yet, which differs from a kept "Unknown": that is an answer, and is not
  // looked up again.
  std::optional<std::string> language;
  std::optional<std::string> deviceName;
  // From the app configuration on first use, unless set.
  std::optional<int> graphicsMemory;
  std::optional<NetworkReachability> reachability;
  std::string lastUrl;
  DeviceDiagnostics diagnostics;
  std::function<void(const std::string&)> opener;
};
State& S() {
  static State state;
  return state;
}

constexpr NetworkReachability kDefaultReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr int kDefaultGraphicsMemory = 2048;

NetworkReachability ConfiguredReachability() {
  std::string text = AppConfig::Current().GetString(AppConfig::kInternetReachability);
  // An empty text takes the default silently; only a name that does not parse is logged.
  if (text.empty()) return kDefaultReachability;
  if (auto value = EnumParseName<NetworkReachability>(text, true)) return *value;
  Console::Error("App configuration: key \"" + std::string(AppConfig::kInternetReachability) +
                 "\" has the unknown value \"" + text + "\"; using " + EnumName(kDefaultReachability));
  return kDefaultReachability;
}

int ConfiguredGraphicsMemory() {
  std::string text = AppConfig::Current().GetString(AppConfig::kGraphicsMemoryMegabytes);
  if (text.empty()) return kDefaultGraphicsMemory;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end check is needed:
  // "2048MB" parses as 2048 but stops at the M and is refused. "0" and "-5" fail the last test,
  // and a number too large for int sets the error.
  if (error == std::errc() && end == text.data() + text.size() && value > 0) return value;
  Console::Error("App configuration: key \"" + std::string(AppConfig::kGraphicsMemoryMegabytes) +
                 "\" has the unknown value \"" + text + "\" (a whole number of megabytes above 0); using " +
                 std::to_string(kDefaultGraphicsMemory));
  return kDefaultGraphicsMemory;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 0x7f would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const std::string& Device::AppVersion() {
  return S().version;
}
void Device::SetAppVersion(std::string version) {
  S().version = std::move(version);
}
bool Device::IsDevelopmentBuild() {
  return S().development;
}
void Device::SetDevelopmentBuild(bool development) {
  S().development = development;
}

std::string Device::PlatformName() {
  return IsMobilePlatform() ? "Android" : "StandaloneWindows";
}

bool Device::IsMobilePlatform() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}

// Looks up the first two characters in lower case, so "en-US" and "EN" both give "English"; an
// empty code gives "Unknown".
std::string Device::LanguageName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
      {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},
      {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},
      {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},
      {"el", "Greek"},         {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},
      {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},
      {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"},
      {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
      {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
      {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
      {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"}};
  auto it = names.find(Lower(code.substr(0, 2)));
  return it != names.end() ? it->second : "Unknown";
}

std::string Device::Language() {
  if (S().language) return *S().language;
  std::string name = "Unknown";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Only the first entry, the most preferred locale, is read. SDL ends the list with an entry
    // whose language is null, so an empty list leaves "Unknown".
    if (locales[0].language != nullptr) name = LanguageName(locales[0].language);
    // The caller owns the list, which is one block, so a single free releases it.
    SDL_free(locales);
  }
  S().language = name;
  return name;
}

void Device::SetLanguage(std::string language) {
  S().language = std::move(language);
}

// The cast in the filter keeps bytes of 0x80 and above, which a signed char would make negative
// and so below 0x20; names in UTF-8 survive. A name left empty by the filter gets the same
// fallback as a failed call.
std::string Device::DeviceName() {
  if (S().deviceName) return *S().deviceName;
  char host[256] = {};
  std::string name;
  // One byte is held back because gethostname need not terminate a name it cuts short; the zeroed
  // last byte then ends the string.
  if (::gethostname(host, sizeof(host) - 1) == 0) name = host;
  // Only printable characters: the name goes into saved records.
  std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  if (name.empty()) name = "Unknown device";
  S().deviceName = name;
  return name;
}

void Device::SetDeviceName(std::string name) {
  S().deviceName = std::move(name);
}

const DeviceDiagnostics& Device::Diagnostics() {
  return S().diagnostics;
}
void Device::SetDiagnostics(DeviceDiagnostics diagnostics) {
  S().diagnostics = std::move(diagnostics);
}

int Device::SystemMemorySize() {
  return SDL_GetSystemRAM();
}
int Device::GraphicsMemorySize() {
  // Read once and kept, so a bad configuration value is not logged again at every call.
  if (!S().graphicsMemory) S().graphicsMemory = ConfiguredGraphicsMemory();
  return *S().graphicsMemory;
}
void Device::SetGraphicsMemorySize(int megabytes) {
  S().graphicsMemory = megabytes;
}

bool Device::SupportsTextureFormat(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::RGB565:
    case TextureFormat::RGBA4444:
      return true;
    // The compressed formats land here, and so would a new enumerator until it gets a case above.
    default:
      return false;
  }
}

NetworkReachability Device::InternetReachability() {
  if (!S().reachability) S().reachability = ConfiguredReachability();
  return *S().reachability;
}
void Device::SetInternetReachability(NetworkReachability reachability) {
  S().reachability = reachability;
}

bool Device::OpenURL(const std::string& url) {
  std::string lower = Lower(url);
  bool allowed = false;
  for (const char* scheme : {"http://", "https://", "mailto:", "market://"})
    allowed = allowed || lower.rfind(scheme, 0) == 0;
  if (!allowed || url.find_first_of("\r\n") != std::string::npos) {
    Console::Warning("Device: refused to open an address that is not a web, mail or store link");
    return false;
  }
  // Recorded before the opener runs, so the opener can already read it through LastOpenedUrl.
  S().lastUrl = url;
  if (S().opener) {
    S().opener(url);
    return true;
  }
  // Having no platform counts as headless. A failure in SDL is only logged: the result says that
  // the address was accepted, not that it opened.
  Platform* platform = Platform::Current();
  if (platform != nullptr && !platform->IsHeadless()) {
    if (SDL_OpenURL(url.c_str()) != 0)
      Console::Warning(std::string("Device: the address did not open: ") + SDL_GetError());
  } else {
    Console::Log("Device: an address would open now (headless)");
  }
  return true;
}

const std::string& Device::LastOpenedUrl() {
  return S().lastUrl;
}
void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
  S().opener = std::move(opener);
}

void Device::Reset() {
  S() = State();
}

}  // namespace engine
