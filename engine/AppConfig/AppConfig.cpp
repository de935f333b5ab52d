/*
 * Holds each setting as text together with where it came from, in one map that starts with the
 * defaults of a fixed key table. Load lays two JSON files and then the environment over those
 * defaults, so the last layer to name a key wins. The typed getters parse the text on each call
 * and return the caller's fallback when it is empty or unusable. Redact uses the table's secret
 * flags and the loaded values to mask secrets, and the getters' messages about bad values go
 * through it by way of QuotedForLog. Current keeps one shared instance, loaded on first use.
 */
#include "engine/AppConfig/AppConfig.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {

// Each row is a key, its default as text and its secret flag. A key needs a row here to be
// accepted from a file, looked up in the environment or masked by Redact. Size limits are plain
// byte counts: 104857600 is 100 * 1024 * 1024. The pixel limit 16777216 is 4096 * 4096, the square
// of the side limit.
constexpr AppConfig::KeyInfo kKeys[] = {
    {AppConfig::kStorageHost, "", false},
    {AppConfig::kStorageBucket, "pantry-dash", false},
    {AppConfig::kTimeUrl, "", false},
    {AppConfig::kSheetsBaseAddress, "", false},
    {AppConfig::kSheetsSpreadsheetId, "", false},
    {AppConfig::kSheetsApiKey, "", true},
    {AppConfig::kRemoteConfigUrl, "", false},
    {AppConfig::kRemoteConfigApiKey, "", true},
    {AppConfig::kDatabaseUrl, "", false},
    {AppConfig::kDatabaseApiKey, "", true},
    {AppConfig::kSignInClientId, "", false},
    {AppConfig::kSignInTokenSecret, "", true},
    {AppConfig::kGraphHost, "", false},
    {AppConfig::kSocialAppId, "", false},
    {AppConfig::kLogUploadHost, "", false},
    {AppConfig::kLogUploadToken, "", true},
    {AppConfig::kAdsSdkKey, "", true},
    {AppConfig::kAdsRewardedUnitId, "", false},
    {AppConfig::kAdsInterstitialUnitId, "", false},
    {AppConfig::kStoreEnvironment, "production", false},
    {AppConfig::kStoreUseSimulated, "true", false},
    {AppConfig::kHttpExtraCaFile, "", false},
    {AppConfig::kHttpConnectTimeoutSeconds, "15", false},
    {AppConfig::kHttpLowSpeedTimeSeconds, "30", false},
    {AppConfig::kHttpLowSpeedBytesPerSecond, "1", false},
    {AppConfig::kHttpMaxBodyBytes, "104857600", false},
    {AppConfig::kZipMaxEntryBytes, "67108864", false},
    {AppConfig::kImageMaxBytes, "8388608", false},
    {AppConfig::kImageMaxSide, "4096", false},
    {AppConfig::kImageMaxPixels, "16777216", false},
    {AppConfig::kInternetReachability, "ReachableViaLocalAreaNetwork", false},
    {AppConfig::kGraphicsMemoryMegabytes, "2048", false},
};

// The result points into the static table, so it stays valid for the whole run; null means the key
// has no row.
const AppConfig::KeyInfo* FindKey(std::string_view key) {
  for (const auto& info : kKeys) {
    if (info.key == key) return &info;
  }
  return nullptr;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Query parameters whose values are credentials.
bool IsCredentialParameter(std::string_view name) {
  // The whole name has to match, in upper or lower case: API_Key is masked, while keyword stays
  // readable.
  std::string lower = Lower(name);
  static constexpr std::array<std::string_view, 12> kNames{"key",      "api_key",  "apikey", "access_token",
                                                           "token",    "auth",     "secret", "signature",
                                                           "password", "id_token", "code",   "client_secret"};
  for (std::string_view candidate : kNames) {
    if (lower == candidate) return true;
  }
  return false;
}

std::unique_ptr<AppConfig>& CurrentSlot() {
  static std::unique_ptr<AppConfig> current;
  return current;
}

}  // namespace

std::span<const AppConfig::KeyInfo> AppConfig::Keys() {
  return kKeys;
}

bool AppConfig::IsKnownKey(std::string_view key) {
  return FindKey(key) != nullptr;
}

bool AppConfig::IsSecret(std::string_view key) {
  const KeyInfo* info = FindKey(key);
  return info != nullptr && info->secret;
}

std::string AppConfig::EnvironmentName(std::string_view key) {
  std::string name(kEnvironmentPrefix);
  for (size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    // A word starts at a capital that follows a lower-case letter or a digit, or at the last
    // capital of a run when a lower-case letter comes next. TimeUrl becomes TIME_URL by the first
    // rule; HTTPServer would become HTTP_SERVER by the second, with the break before the S.
    if (upper && i > 0) {
      bool previousLower = std::islower(static_cast<unsigned char>(key[i - 1])) != 0 ||
                           std::isdigit(static_cast<unsigned char>(key[i - 1])) != 0;
      bool nextLower = i + 1 < key.size() && std::islower(static_cast<unsigned char>(key[i + 1])) != 0;
      bool previousUpper = std::isupper(static_cast<unsigned char>(key[i - 1])) != 0;
      if (previousLower || (previousUpper && nextLower)) name += '_';
    }
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

std::optional<std::string> AppConfig::ReadEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  // Copied at once, because a later change to the environment may invalidate the pointer from
  // getenv.
  return std::string(value);
}

AppConfig::AppConfig() {
  for (const KeyInfo& info : Keys())
    _values[std::string(info.key)] = {std::string(info.defaultValue), "default"};
}

AppConfig AppConfig::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile,
                          const EnvironmentLookup& environment) {
  AppConfig config;
  // The shipped file goes first so that the override file can replace its values key by key.
  for (const auto& file : {shippedFile, overrideFile}) {
    if (file.empty()) continue;
    std::optional<std::string> text = Files::ReadText(file.string());
    if (!text) continue;
    config.ApplyJson(*text, file.string());
  }
  if (environment) config.ApplyEnvironment(environment);
  // Which keys differ from the built-in defaults, and where from; never their values.
  std::string overridden;
  for (const KeyInfo& info : Keys()) {
    // Compares values rather than sources, so a key that a file sets to its default text is not
    // listed.
    if (config.GetString(info.key) == info.defaultValue) continue;
    std::string source = config.SourceOf(info.key);
    if (!overridden.empty()) overridden += ", ";
    overridden += std::string(info.key) + " (" + source + ")";
  }
  if (!overridden.empty()) Console::Log("App configuration: " + overridden);
  return config;
}

AppConfig AppConfig::LoadFromFolders() {
  std::string name(kFileName);
  return Load(Paths::Combine(Paths::DataFolder(), name), Paths::Combine(Paths::PersistentFolder(), name));
}

// The reference lasts until SetCurrent or ResetCurrent destroys the instance behind it, so callers
// should not keep it across those calls.
const AppConfig& AppConfig::Current() {
  auto& slot = CurrentSlot();
  if (!slot) slot = std::make_unique<AppConfig>(LoadFromFolders());
  return *slot;
}

void AppConfig::SetCurrent(AppConfig config) {
  CurrentSlot() = std::make_unique<AppConfig>(std::move(config));
}

void AppConfig::ResetCurrent() {
  CurrentSlot().reset();
}

bool AppConfig::ApplyJson(std::string_view jsonText, std::string_view sourceName) {
  // With exceptions turned off, a syntax error gives a discarded value, which is rejected together
  // with valid JSON of another kind, such as an array.
  nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Console::Warning("App configuration: " + std::string(sourceName) + " is not a JSON object; ignored");
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (key.starts_with('_')) continue;  // notes for the reader of the file
    if (!IsKnownKey(key)) {
      Console::Warning("App configuration: unknown key \"" + key + "\" in " + std::string(sourceName) +
                       " ignored");
      continue;
    }
    std::string text;
    if (value.is_string()) {
      text = value.get<std::string>();
    } else if (value.is_boolean()) {
      text = value.get<bool>() ? "true" : "false";
    } else if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float()) {
      // A float keeps its decimal point here: 15.0 is stored as the text "15.0", which GetInt
      // accepts as 15.
      text = value.dump();
    } else if (value.is_null()) {
      // Null blanks the key instead of skipping it, so the number and flag getters return the
      // caller's fallback rather than the table's default.
      text.clear();
    } else {
      Console::Warning("App configuration: key \"" + key + "\" in " + std::string(sourceName) +
                       " is neither text, number nor flag; ignored");
      continue;
    }
    _values[key] = {std::move(text), std::string(sourceName)};
  }
  return true;
}

void AppConfig::ApplyEnvironment(const EnvironmentLookup& environment) {
  for (const KeyInfo& info : Keys()) {
    std::string name = EnvironmentName(info.key);
    std::optional<std::string> value = environment(name);
    // Only an unset variable leaves the earlier layer alone. One that is set to empty text
    // replaces the value, and the number and flag getters then use their fallback.
    if (!value) continue;
    _values[std::string(info.key)] = {std::move(*value), name};
  }
}

void AppConfig::Set(std::string_view key, std::string value) {
  _values[std::string(key)] = {std::move(value), "set in code"};
}

std::string AppConfig::QuotedForLog(std::string_view key, const std::string& value) const {
  // A secret key's value is never shown; any other value is shown with every
  // secret of this configuration taken out (a token pasted into the wrong key).
  if (IsSecret(key)) return std::string();
  return " (\"" + Redact(value) + "\")";
}

std::string AppConfig::GetString(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second.text;
}

std::string AppConfig::SourceOf(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second.source;
}

int64_t AppConfig::GetInt(std::string_view key, int64_t fallback) const {
  std::string text = GetString(key);
  if (text.empty()) return fallback;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  int64_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // Both conditions are needed: from_chars stops at the first character it cannot use, so "15s"
  // yields 15 without an error but with end short of last.
  if (error == std::errc() && end == last) return value;
  bool outOfRange = error == std::errc::result_out_of_range && end == last;
  if (!outOfRange) {
    // Whole numbers written as "15.0" by a JSON writer still count.
    double real = 0;
    // Here "15.0" gives 15 and is returned, "1.5" fails the trunc test and gets the warning below,
    // and "1e30" is past the limit and gets the error.
    auto [realEnd, realError] = std::from_chars(first, last, real);
    if (realEnd == last && (realError == std::errc() || realError == std::errc::result_out_of_range)) {
      // 2^63 is the first double past the range; NaN and the infinities are outside it too.
      constexpr double kLimit = 9223372036854775808.0;
      // The bounds differ because -2^63 fits in int64_t while 2^63 does not. This test has to come
      // before the cast, which is undefined outside the range.
      if (realError != std::errc() || !std::isfinite(real) || real >= kLimit || real < -kLimit) {
        outOfRange = true;
      } else if (real == std::trunc(real)) {
        return static_cast<int64_t>(real);
      }
    }
  }
  if (outOfRange) {
    Console::Error("App configuration: key \"" + std::string(key) +
                   "\" is outside the range of whole numbers" + QuotedForLog(key, text) + "; using " +
                   std::to_string(fallback));
    return fallback;
  }
  Console::Warning("App configuration: key \"" + std::string(key) + "\" is not a whole number" +
                   QuotedForLog(key, text) + "; using " + std::to_string(fallback));
  return fallback;
}

double AppConfig::GetDouble(std::string_view key, double fallback) const {
  std::string text = GetString(key);
  if (text.empty()) return fallback;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text after the number, as in "1.5s", or a number too large for a double makes the whole value
  // unusable.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  Console::Warning("App configuration: key \"" + std::string(key) + "\" is not a number" +
                   QuotedForLog(key, text));
  return fallback;
}

bool AppConfig::GetBool(std::string_view key, bool fallback) const {
  // The text as written is kept for the log, because Redact finds secrets only in their exact
  // case.
  std::string original = GetString(key);
  std::string text = Lower(original);
  if (text.empty()) return fallback;
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  Console::Warning("App configuration: key \"" + std::string(key) + "\" is not a flag" +
                   QuotedForLog(key, original));
  return fallback;
}

std::string AppConfig::StorageBaseAddress() const {
  std::string host = GetString(kStorageHost);
  return host.empty() ? std::string() : "https://" + host;
}

std::string AppConfig::Redact(std::string_view text) const {
  std::string out(text);
  for (const KeyInfo& info : Keys()) {
    if (!info.secret) continue;
    std::string secret = GetString(info.key);
    // Empty text would be found at every position, so unset secrets are passed over.
    if (secret.empty()) continue;
    size_t position = 0;
    while ((position = out.find(secret, position)) != std::string::npos) {
      out.replace(position, secret.size(), kRedacted);
      // Continues after the mask; a secret that is itself an asterisk would otherwise be found in
      // it again without end.
      position += kRedacted.size();
    }
  }
  return out;
}

std::string AppConfig::RedactUrl(std::string_view url) const {
  return Redact(RedactUrlQuery(url));
}

std::string AppConfig::RedactUrlQuery(std::string_view url) {
  std::string out(url);
  // user:password@ in the authority.
  size_t scheme = out.find("://");
  if (scheme != std::string::npos) {
    size_t authorityStart = scheme + 3;
    // The authority ends at the first of these characters, so an @ later in the path or query is
    // not taken for the end of a login.
    size_t authorityEnd = out.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = out.size();
    // The last @ of the authority is used, so a password that contains an @ is masked whole.
    size_t at = out.rfind('@', authorityEnd);
    if (at != std::string::npos && at >= authorityStart) {
      out.replace(authorityStart, at - authorityStart, kRedacted);
    }
  }
  size_t query = out.find('?');
  if (query == std::string::npos) return out;
  size_t fragment = out.find('#', query);
  std::string tail = fragment == std::string::npos ? std::string() : out.substr(fragment);
  std::string params =
      out.substr(query + 1, (fragment == std::string::npos ? out.size() : fragment) - query - 1);
  std::string rebuilt;
  size_t start = 0;
  // Runs on equality too, so that an empty last part is kept: "a=1&" has length 4, and the pass
  // with start at 4 puts the final & back.
  while (start <= params.size()) {
    size_t end = params.find('&', start);
    if (end == std::string::npos) end = params.size();
    std::string part = params.substr(start, end - start);
    size_t equals = part.find('=');
    if (equals != std::string::npos && IsCredentialParameter(part.substr(0, equals))) {
      // The name and the equals sign stay, so "?key=1&x=2#f" comes out as "?key=***&x=2#f".
      part = part.substr(0, equals + 1) + std::string(kRedacted);
    }
    if (start > 0) rebuilt += '&';
    rebuilt += part;
    start = end + 1;
  }
  return out.substr(0, query + 1) + rebuilt + tail;
}

}  // namespace engine
