/*
 * Builds one lower-case dictionary for the chosen language and answers lookups from it. Both
 * Initialize forms choose the source of the languages, then share InitializeLanguages, which picks
 * a number, fills the dictionary through SetLocalization, loads the font materials and publishes
 * Instance. The language's font comes later: the caller polls TryToProcessFontBundles until it
 * returns true, because the font names are themselves a word of the dictionary. Dispose gives back
 * the font asset that this polling retained.
 */
#include "Main/Managers/LocalizationManager/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
#include "engine/Device/Device.h"
#include "engine/Resources/Resources.h"

namespace game {

LocalizationManager* LocalizationManager::Instance = nullptr;
bool LocalizationManager::IsRightToLeft = false;

namespace {

// Dictionary keys are stored and looked up in this form. The lambda takes unsigned char because
// std::tolower is undefined for negative values, which non-ASCII bytes have where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && Lower(a) == Lower(b);
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // A blank text has no first character to start from; substr would throw on npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The table writes a line break as the two characters backslash and n. Each pair becomes one
// newline character, and the search goes on right behind it.
std::string LineBreaks(std::string word) {
  for (size_t at = word.find("\\n"); at != std::string::npos; at = word.find("\\n", at + 1)) {
    word.replace(at, 2, "\n");
  }
  return word;
}

// Both placeholders must stay in kKeyNotFound: if one were missing, find would give npos and
// replace would throw.
std::string KeyNotFound(const std::string& key, const std::string& language) {
  std::string text = LocalizationManager::kKeyNotFound;
  text.replace(text.find("{0}"), 3, key);
  text.replace(text.find("{1}"), 3, language);
  return text;
}

// Culture-like order of names: letters compared without case first.
bool NameLess(const std::shared_ptr<engine::Material>& a, const std::shared_ptr<engine::Material>& b) {
  const std::string la = Lower(a->Name()), lb = Lower(b->Name());
  // Names that differ in letter case alone fall back to the exact comparison, so their order is
  // still fixed.
  return la != lb ? la < lb : a->Name() < b->Name();
}

}  // namespace

LocalizationManager::~LocalizationManager() {
  // A newer service may have taken over Instance; destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

// Languages given directly win over the configuration. With neither, the static empty list keeps
// the returned reference valid.
const std::vector<LocalizationLanguageInfo>& LocalizationManager::Languages() const {
  static const std::vector<LocalizationLanguageInfo> kNone;
  if (_ownLanguages) return *_ownLanguages;
  return _gameConfig != nullptr ? _gameConfig->Localizations() : kNone;
}

std::string LocalizationManager::LanguageName() const {
  const auto& languages = Languages();
  if (_localizationType < 0 || _localizationType >= static_cast<int>(languages.size())) return {};
  return languages[static_cast<size_t>(_localizationType)].Language;
}

void LocalizationManager::Initialize(const GameConfig* gameConfig) {
  _gameConfig = gameConfig;
  // Dropped first, since Languages() would otherwise prefer the old list to the configuration.
  _ownLanguages.reset();
  InitializeLanguages();
}

void LocalizationManager::Initialize(std::vector<LocalizationLanguageInfo> languages) {
  _gameConfig = nullptr;
  _ownLanguages = std::move(languages);
  InitializeLanguages();
}

void LocalizationManager::InitializeLanguages() {
  _localizationType = _dataManager != nullptr ? _dataManager->LoadInt(DataType::Localization) : 0;
  // In the very first session the device language replaces the stored number if the table has it;
  // otherwise the stored number stays.
  if (_sessionManager != nullptr && _sessionManager->SessionsCount() == 0) {
    const std::string device = engine::Device::Language();
    const auto& languages = Languages();
    for (size_t i = 0; i < languages.size(); ++i) {
      if (EqualsIgnoreCase(languages[i].Language, device)) {
        _localizationType = static_cast<int>(i);
        break;
      }
    }
  }
  // No reload here: the game is still starting, so there is nothing to rebuild.
  SetLocalization(_localizationType, false);
  // A usable font until TryToProcessFontBundles finds the language's own.
  MainFont = engine::FontAsset::Default();
  _isInitialized = true;
  LoadMaterials();
  Instance = this;
}

// Reads both folders anew and brings each list into the order that lets one index pick matching
// materials from both.
void LocalizationManager::LoadMaterials() {
  MainMaterials.clear();
  SecondaryMaterials.clear();
  const std::string path = engine::FontAsset::kDefaultFontAssetPath;
  SecondaryMaterials = engine::Resources::LoadAll<engine::Material>(path + kNotoSans);
  MainMaterials = engine::Resources::LoadAll<engine::Material>(path + kLatinotype);
  // The first two of each folder lead in a fixed order; the rest are sorted by
  // name, so both lists are parallel from the third entry on.
  auto arrange = [](std::vector<std::shared_ptr<engine::Material>>& list, bool swapLeaders) {
    // Copied before sorting, which would lose the loaded order; min covers folders with fewer than
    // two materials.
    std::vector<std::shared_ptr<engine::Material>> leaders(
        list.begin(), list.begin() + std::min<ptrdiff_t>(2, list.size()));
    std::stable_sort(list.begin(), list.end(), NameLess);
    // Leaders are recognised by pointer, not by name. Example: B, A, D, C loads with leaders B, A;
    // sorting and erasing leave C, D; the result is B, A, C, D, or A, B, C, D with swapped
    // leaders.
    std::erase_if(
        list, [&](const auto& m) { return std::find(leaders.begin(), leaders.end(), m) != leaders.end(); });
    if (swapLeaders && leaders.size() == 2) std::swap(leaders[0], leaders[1]);
    list.insert(list.begin(), leaders.begin(), leaders.end());
  };
  arrange(MainMaterials, false);
  arrange(SecondaryMaterials, true);
}

// Switches the dictionary to the numbered language and stores the choice. A number outside the
// table becomes 0; with an empty table the dictionary is simply left empty.
void LocalizationManager::SetLocalization(int number, bool isNeedToReload) {
  // _isInit lets the first call through: the number already equals the current one then, but no
  // words have been built.
  if (number == _localizationType && !_isInit) return;
  const auto& languages = Languages();
  if (number < 0 || number >= static_cast<int>(languages.size())) {
    if (!languages.empty()) {
      Log::Warning(Channel::Localization,
                   "Language " + std::to_string(number) + " is not configured; using 0");
    }
    number = 0;
  }
  _localizationType = number;
  _usedDictionary.clear();
  _keyOrder.clear();
  _keysWithoutWords.clear();
  if (number < static_cast<int>(languages.size())) {
    const auto& language = languages[static_cast<size_t>(number)];
    for (const auto& info : language.DictionaryInfo) {
      const std::string key = Lower(info.Key);
      std::string word;
      if (info.Words.empty()) {
        // The key stands in for the missing word, and the set remembers that it is not a real one;
        // FontNames depends on the difference.
        word = key;
        _keysWithoutWords.insert(key);
        Log::Warning(Channel::Localization, KeyNotFound(info.Key, language.Language));
      } else {
        word = LineBreaks(info.Words);
        _keysWithoutWords.erase(key);
      }
      // For a duplicate key the last entry gives the word, while the key keeps its first place in
      // the order.
      if (_usedDictionary.find(key) == _usedDictionary.end()) _keyOrder.push_back(key);
      _usedDictionary[key] = std::move(word);
    }
  }
  // Stores the corrected number, so an invalid stored one is replaced.
  if (_dataManager != nullptr) _dataManager->SaveInt(DataType::Localization, number);
  // Needs the new dictionary. A missing key comes back as its own name, which is not "true", so
  // the language reads left to right.
  IsRightToLeft = Lower(Get(kRightToLeftKey)) == "true";
  if (isNeedToReload && !_isInit) SwitchToReload();
  _isInit = false;
}

void LocalizationManager::SwitchToReload() {
  if (_gameStateManager == nullptr) return;
  // Looked up by name, so this code needs no include of the state. If the state is unknown or has
  // no factory, the new words stay in use without a rebuild.
  auto type = engine::TypeNames::FindBySimple(kReloadState);
  if (!type || !StateFactoryRegistry::IsRegistered(*type)) {
    Log::Warning(Channel::Localization,
                 std::string("No ") + kReloadState + " to rebuild the game in the new language");
    return;
  }
  _gameStateManager->SwitchToState(*type);
}

std::string LocalizationManager::Get(const std::string& key) {
  auto it = _usedDictionary.find(Lower(key));
  if (it != _usedDictionary.end()) return it->second;
  Log::Warning(Channel::Localization, KeyNotFound(key, LanguageName()));
  return key;
}

// Walks _keyOrder because the unordered map has no dependable order; "first" therefore means first
// in the table. The key comes back in lower case.
std::optional<std::string> LocalizationManager::GetKey(const std::string& text) const {
  for (const auto& key : _keyOrder) {
    auto it = _usedDictionary.find(key);
    if (it != _usedDictionary.end() && it->second == text) return key;
  }
  return std::nullopt;
}

std::vector<std::string> LocalizationManager::FontNames() const {
  std::vector<std::string> names;
  const std::string key = Lower(kBundleKey);
  auto it = _usedDictionary.find(key);
  // A key without words holds its own name, and "bundle" must not be taken for a font.
  if (it == _usedDictionary.end() || _keysWithoutWords.count(key) != 0) return names;
  const std::string& word = it->second;
  size_t start = 0;
  // The bound includes the end, and empty pieces are dropped: "FontA, FontB," yields FontA and
  // FontB, the last round finding just an empty piece.
  while (start <= word.size()) {
    size_t comma = word.find(',', start);
    if (comma == std::string::npos) comma = word.size();
    std::string name = Trim(word.substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  return names;
}

// Made to be called again and again: the first call after Initialize starts the requests, later
// ones check them, and once finished the answer stays true. Without font names or a prefab manager
// it finishes at once with the default font.
bool LocalizationManager::TryToProcessFontBundles() {
  if (!_isInitialized) return false;
  if (_isCompleteProcessBundle) return true;
  const std::vector<std::string> names = FontNames();
  // An empty list means nothing was requested yet; without this test each poll would request the
  // fonts again.
  if (_fontRequests.empty() && _prefabManager != nullptr) {
    for (const auto& name : names) {
      _fontRequests.push_back(_prefabManager->Get(engine::FontAsset::kDefaultFontAssetPath + name, false,
                                                  PrefabPriority::Normal));
    }
  }
  // A failed request counts as finished: the loading screen must not wait for ever.
  for (const auto& request : _fontRequests) {
    if (request->IsLoading) return false;
  }
  if (!_fontRequests.empty()) {
    // All requests are waited for, but the first name in the word supplies MainFont.
    const auto& first = _fontRequests.front();
    _bundles.push_back(first);
    auto font = std::dynamic_pointer_cast<engine::FontAsset>(first->Asset);
    if (first->IsCompleted && !first->IsError() && font) {
      // The retain is paired with the release in Dispose, which is why the result is also put in
      // _retained.
      first->RetainAsset();
      _retained.push_back(first);
      MainFont = font;
    } else {
      Log::Warning(Channel::Localization,
                   "Font " + first->Name + " could not be loaded; the default font stays");
      MainFont = engine::FontAsset::Default();
    }
  }
  _fontRequests.clear();
  _isCompleteProcessBundle = true;
  return true;
}

int LocalizationManager::CountLanguages() const {
  return static_cast<int>(Languages().size());
}

// An index outside the table throws std::out_of_range; a negative one does too, as the cast makes
// it huge.
const LocalizationLanguageInfo& LocalizationManager::GetInfo(int index) const {
  return Languages().at(static_cast<size_t>(index));
}

int LocalizationManager::GetLanguageIndex(const LocalizationLanguageInfo& info) const {
  const auto& languages = Languages();
  // The address is tried first, so entries with equal names are told apart; the name then serves
  // copies of an entry. An unknown language gives -1.
  for (size_t i = 0; i < languages.size(); ++i) {
    if (&languages[i] == &info) return static_cast<int>(i);
  }
  for (size_t i = 0; i < languages.size(); ++i) {
    if (languages[i].Language == info.Language) return static_cast<int>(i);
  }
  return -1;
}

bool LocalizationManager::IsLanguageSelect(const LocalizationLanguageInfo& info) const {
  return GetLanguageIndex(info) == _localizationType;
}

void LocalizationManager::Dispose() {
  for (const auto& result : _retained) result->ReleaseAsset();
  // Emptied after the release, so a second Dispose does not release the assets again.
  _retained.clear();
  _bundles.clear();
  _fontRequests.clear();
}

}  // namespace game
