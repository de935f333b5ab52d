#pragma once
// Turns text keys into the words of the player's language. The languages and
// their words come from the configuration's localisation table; the chosen
// language number is kept in the profile slot Localization. On the very first
// start the device language picks the language. The service also tells text
// views whether the language reads right to left, and supplies the font and
// the two parallel lists of font materials that the text overrides use.
//
//   _localizationManager->Initialize(config);
//   while (!_localizationManager->TryToProcessFontBundles()) co_yield nullptr;   // the authorization state
//   std::string title = _localizationManager->Get("settings_title");             // the key itself when
//   missing
//
// Injected: DataManager, GameStateManager, PrefabManager, ISessionCountProvider.
// Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Config/LocalizationLanguageInfo.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "engine/Render/Material.h"
#include "engine/Resources/FontAsset.h"

namespace game {

class LocalizationManager : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr const char* kRightToLeftKey = "isRightToLeft";
  static constexpr const char* kBundleKey = "bundle";
  static constexpr const char* kNotoSans = "NotoSans";
  static constexpr const char* kLatinotype = "Latinotype";
  static constexpr const char* kKeyNotFound = "Key not found '{0}' in {1} Dictionary";
  // The state that rebuilds every service after a change of language.
  static constexpr const char* kReloadState = "GameReloadState";

  LocalizationManager() = default;
  ~LocalizationManager() override;
  LocalizationManager(const LocalizationManager&) = delete;
  LocalizationManager& operator=(const LocalizationManager&) = delete;

  void Initialize(const GameConfig* gameConfig);
  // The same with the languages given directly (tools and tests).
  void Initialize(std::vector<LocalizationLanguageInfo> languages);
  // The word of the key (any letter case), or the key itself (logged).
  std::string Get(const std::string& key);
  // The first key whose word is exactly the text.
  std::optional<std::string> GetKey(const std::string& text) const;
  void SetLocalization(int number, bool isNeedToReload);
  // Loads the language's font; false while it is still loading. A font that
  // fails leaves the default font, and the answer is still true.
  bool TryToProcessFontBundles();
  bool IsInitialized() const { return _isInitialized && _isCompleteProcessBundle; }
  int CountLanguages() const;
  const LocalizationLanguageInfo& GetInfo(int index) const;
  int GetLanguageIndex(const LocalizationLanguageInfo& info) const;
  bool IsLanguageSelect(const LocalizationLanguageInfo& info) const;
  int CurrentLanguage() const { return _localizationType; }
  void Dispose() override;

  std::shared_ptr<engine::FontAsset> MainFont;
  std::vector<std::shared_ptr<engine::Material>> MainMaterials;
  std::vector<std::shared_ptr<engine::Material>> SecondaryMaterials;

  // The last initialised service (text views read it) and the reading direction.
  static LocalizationManager* Instance;
  static bool IsRightToLeft;

 protected:
  PD_INJECT(IInjectable, &LocalizationManager::_dataManager, &LocalizationManager::_gameStateManager,
            &LocalizationManager::_prefabManager, &LocalizationManager::_sessionManager)

  DataManager* _dataManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  PrefabManager* _prefabManager = nullptr;
  ISessionCountProvider* _sessionManager = nullptr;

 private:
  const std::vector<LocalizationLanguageInfo>& Languages() const;
  std::string LanguageName() const;
  void LoadMaterials();
  void SwitchToReload();
  // The font names of the "bundle" word (a missing or empty word: none).
  std::vector<std::string> FontNames() const;

  void InitializeLanguages();

  const GameConfig* _gameConfig = nullptr;
  std::optional<std::vector<LocalizationLanguageInfo>> _ownLanguages;
  int _localizationType = 0;
  std::unordered_map<std::string, std::string> _usedDictionary;
  std::vector<std::string> _keyOrder;
  std::set<std::string> _keysWithoutWords;
  bool _isInit = true;
  bool _isInitialized = false;
  bool _isCompleteProcessBundle = false;
  std::vector<std::shared_ptr<PrefabResult>> _fontRequests;  // kept across polls
  std::vector<std::shared_ptr<PrefabResult>> _bundles;
  std::vector<std::shared_ptr<PrefabResult>> _retained;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LocalizationManager, "Game.Managers.LocalizationManager")
