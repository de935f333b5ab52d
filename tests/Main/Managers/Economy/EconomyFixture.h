#pragma once
// Shared set-up of the economy tests: the profile fixture (temporary folder,
// virtual time, captured log) plus the economy services on one context, the
// shipped configuration (or an edited copy), and starts, restarts and kills
// of the game over the same profile. The coin kind of the current map comes
// from a double, or from the real map progress when a test sets
// useMapManager before booting.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/ProfileTestSupport.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace economytest {

using game::EntityType;

class CoinsDouble : public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override {
    if (isWorldMap) throw std::logic_error("The world map has no coins");
    return coins;
  }
  EntityType coins = EntityType::CoinsUSA;
  bool isWorldMap = false;
};

// Records what a booster tap asks of the presentation.
class PresenterDouble : public game::IBoosterPresenter {
 public:
  struct Purchase {
    EntityType booster;
    int levelIndex;
    game::BuyType buyType;
  };
  void ToggleLevelStartHint(const std::string& text, const engine::Vector3&) override {
    hints.push_back(text);
  }
  void PlayBoosterClick() override { ++clicks; }
  void ShowBoosterClickEffect(const engine::Vector3&) override { ++effects; }
  void OpenBuyBooster(EntityType booster, const game::LevelInfo& level, game::BuyType buyType) override {
    purchases.push_back({booster, level.Index, buyType});
  }
  std::vector<std::string> hints;
  int clicks = 0;
  int effects = 0;
  std::vector<Purchase> purchases;
};

class EconomyFixture : public profiletest::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::DateTimeVariables::ParseEthernetTime("");  // game time = the virtual local time
  }
  void TearDown() override {
    Release();
    ProfileFixture::TearDown();
  }

  // The shipped configuration, loaded once.
  static const game::GameConfig& Shipped() {
    static const game::GameConfig* config = [] {
      engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
      auto* loaded = new game::GameConfig();
      for (auto part : game::ConfigRanges::Parts()) {
        if (!loaded->LoadOffline(part)) throw std::runtime_error("The shipped configuration does not load");
      }
      return loaded;
    }();
    return *config;
  }
  // The shipped configuration with the general part's ranges edited
  // (a range by its "Sheet!A1:B2" name).
  static std::unique_ptr<game::GameConfig> Edited(
      const std::function<void(const std::string& range, nlohmann::json& rows)>& edit) {
    auto config = std::make_unique<game::GameConfig>();
    for (auto part : game::ConfigRanges::Parts()) {
      if (!config->LoadOffline(part)) throw std::runtime_error("The shipped configuration does not load");
    }
    const std::string path = std::string(PD_TEST_DATA_DIR) + "/Config/" +
                             std::string(game::ConfigRanges::AssetName(game::RemoteConfig::GeneralData)) +
                             ".json";
    auto doc = nlohmann::json::parse(engine::Files::ReadText(path).value_or("{}"));
    for (auto& range : doc["valueRanges"]) {
      if (range.contains("values")) edit(range["range"].get<std::string>(), range["values"]);
    }
    if (!config->LoadOnline(game::RemoteConfig::GeneralData, doc.dump())) {
      throw std::runtime_error("The edited configuration does not load");
    }
    return config;
  }

  // The shipped configuration with parameters of the Main sheet replaced
  // (a parameter by its name: the value is in the row below the name).
  static std::unique_ptr<game::GameConfig> WithMainParams(const std::map<std::string, std::string>& values) {
    return Edited([&](const std::string& range, nlohmann::json& rows) {
      if (range.rfind("Main!", 0) != 0) return;
      for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
          auto it = values.find(rows[row][column].get<std::string>());
          if (it != values.end()) rows[row + 1][column] = it->second;
        }
      }
    });
  }

  // A start of the game over the profile in the folder: every service made,
  // installed and injected, the profile loaded; nothing else initialised.
  void Boot(const game::GameConfig* config = nullptr) {
    Release();
    _config = config != nullptr ? config : &Shipped();
    Start().Initialize();
    states = std::make_shared<game::GameStateManager>();
    localization = std::make_shared<game::LocalizationManager>();
    user = std::make_shared<game::UserManager>();
    store = std::make_shared<game::ExtendedStorageManager>();
    lives = std::make_shared<game::LivesManager>();
    shop = std::make_shared<game::ShopManager>();
    boosters = std::make_shared<game::BoosterManager>();
    coins = std::make_shared<CoinsDouble>();
    presenter = std::make_shared<PresenterDouble>();
    _context->Install(states, localization, user, store, lives, shop, boosters);
    _context->InstallByType<game::StorageManager>(store);
    if (useMapManager) {
      map = std::make_shared<game::MapManager>();
      _context->Install(map);
      _context->InstallByType<game::ICurrentCoinsProvider>(map);
      _context->InstallByType<game::ICoinsConverter>(map);
    } else {
      _context->InstallByType<game::ICurrentCoinsProvider>(coins);
    }
    _context->InstallByType<game::IBoosterPresenter>(presenter);
    auto* injector = _context->Get<game::Injector>();
    injector->Inject(states);
    injector->Inject(user);
    injector->Inject(store);
    injector->Inject(lives);
    injector->Inject(shop);
    injector->Inject(boosters);
    injector->Inject(map);
    localization->Initialize(std::vector<game::LocalizationLanguageInfo>{_config->Localizations().at(0)});
  }
  // The initialisation state's order: progress, store, map, lives, shop,
  // boosters.
  void InitializeAll() {
    user->Initialize(_config);
    store->Initialize(_config);
    if (map) map->Initialize(_config);
    lives->Initialize(_config);
    shop->Initialize(_config);
    boosters->Initialize(_config);
  }
  // A start as the game makes it: initialised, then the pending grants.
  void StartGame(const game::GameConfig* config = nullptr) {
    Boot(config);
    InitializeAll();
    store->ProcessTransactions();
  }
  // The app is killed: the services go without being disposed, so nothing
  // pending reaches the file.
  void Kill() {
    Release();
    _context.reset();
    _data.reset();
    _events.reset();
    _timer.reset();
  }

  // The slot's text in the profile file.
  std::optional<std::string> FileSlot(game::DataType type) {
    auto text = FileText();
    if (!text) return std::nullopt;
    const auto doc = nlohmann::json::parse(*text);
    const auto& slot = doc["Datas"][static_cast<size_t>(type)];
    if (slot.is_null()) return std::nullopt;
    return slot.get<std::string>();
  }

  void Release() {
    map.reset();
    boosters.reset();
    shop.reset();
    lives.reset();
    store.reset();
    user.reset();
    localization.reset();
    states.reset();
    coins.reset();
    presenter.reset();
  }

  const game::GameConfig* _config = nullptr;
  std::shared_ptr<game::GameStateManager> states;
  std::shared_ptr<game::LocalizationManager> localization;
  std::shared_ptr<game::UserManager> user;
  std::shared_ptr<game::ExtendedStorageManager> store;
  std::shared_ptr<game::LivesManager> lives;
  std::shared_ptr<game::ShopManager> shop;
  std::shared_ptr<game::BoosterManager> boosters;
  std::shared_ptr<CoinsDouble> coins;
  std::shared_ptr<PresenterDouble> presenter;
  bool useMapManager = false;
  std::shared_ptr<game::MapManager> map;
};

}  // namespace economytest
