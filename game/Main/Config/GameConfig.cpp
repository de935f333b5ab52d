/*
 * Turns the spreadsheet replies of four configuration parts into typed tables and answers lookups
 * on them. LoadOnline and LoadOffline both hand JSON text to LoadPart, which picks the loader of
 * that part, fills a copy of the tables and puts it in place only when the whole part was read.
 * The loaders fetch ranges by fixed position through PartReader, which adds the range and often
 * the row to a ConfigParseError on its way up to LoadPart, where it is logged. GeneralData builds
 * its levels from the customer tables of Internal, so Internal has to be loaded first.
 */
#include "Main/Config/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace game {
namespace {

using C = ConfigCells;

constexpr std::string_view kCantLoadConfig = "Can`t load config";

// Gives each part its own bit in loadedParts, so a part with enum value 2 becomes 4. The enum
// values have to stay within 0 to 31 for the shift to be valid.
constexpr uint32_t PartBit(RemoteConfig part) {
  return 1u << static_cast<uint32_t>(part);
}

// The parts that carry a parameter sheet. Reloading one of them can change the parameter table, so
// LoadOffline repeats its check for these.
constexpr uint32_t kParameterParts = PartBit(RemoteConfig::GeneralData) | PartBit(RemoteConfig::Ads);
constexpr uint32_t kAllParts = kParameterParts | PartBit(RemoteConfig::Internal) | PartBit(RemoteConfig::DDA);

// A number parameter is read as a float; every float in [-2^31, 2^31) turns
// into an int32 without overflow.
constexpr float kIntFloatMin = -2147483648.0f;
// The upper bound is exclusive: 2147483647 has no exact float, and the largest float below the
// limit is 2147483520, which still fits an int32.
constexpr float kIntFloatLimit = 2147483648.0f;

// The part whose parameter sheet names a parameter in the shipped sheets:
// the no-ads offer's two stand in MainAds, the rest in Main.
RemoteConfig ParameterPart(GameParam param) {
  // CheckParameters uses this only to word its warnings, when a parameter is missing or has no
  // recorded source. A new parameter kept in the Ads sheet should be added here, or the warning
  // points to the wrong part.
  return param == GameParam::NoAdsActivationLevel || param == GameParam::NoAdsActivationDay
             ? RemoteConfig::Ads
             : RemoteConfig::GeneralData;
}

// The first sheet row of a range text such as "Sheet!B2:Z500" (1 when unknown).
int FirstSheetRow(std::string_view range) {
  // The last '!' ends the sheet name, so digits within the name are not counted. Letters after it
  // are passed over and ':' ends the scan: "Sheet!B2:Z500" gives 2, while "Sheet!A:C" has no
  // digits and gives 1.
  size_t bang = range.rfind('!');
  if (bang == std::string_view::npos) return 1;
  int row = 0;
  for (size_t i = bang + 1; i < range.size() && range[i] != ':'; ++i) {
    if (range[i] >= '0' && range[i] <= '9') row = row * 10 + (range[i] - '0');
  }
  return row > 0 ? row : 1;
}

// Reads the ranges of one part by position, naming the range (and the sheet
// row) in every parse error.
class PartReader {
 public:
  // Keeps a reference to the reply, so the reply must outlive the reader. In LoadPart it lives
  // until the part's loader has returned.
  PartReader(RemoteConfig part, const ExcelRequestData& data) : _part(part), _data(data) {}

  // Runs parse on the range at this position and returns its result by value. A ConfigParseError
  // is thrown again with the part, position and range name in front; other exceptions pass through
  // unchanged to the handler in LoadPart.
  template <class F>
  auto Range(size_t position, F&& parse) const {
    const auto& names = ConfigRanges::Of(_part);
    std::string name = position < names.size() ? names[position] : std::string("?");
    try {
      // Checked inside the try block, so a reply with too few ranges also gets the part and range
      // name in its message.
      if (position >= _data.valueRanges.size()) {
        throw ConfigParseError("the range is missing (the reply has " +
                               std::to_string(_data.valueRanges.size()) + " ranges)");
      }
      // Has to be set before parse runs, because AtRow adds it to the row index. One range must
      // not be read inside the parse callback of another, or the outer range would go on with the
      // inner one's first row.
      _firstRow = FirstSheetRow(name);
      return parse(_data.valueRanges[position]);
    } catch (const ConfigParseError& e) {
      throw ConfigParseError(engine::EnumName(_part) + " range " + std::to_string(position) + " \"" + name +
                             "\": " + e.what());
    }
  }

  // The rows of a range; a range without "values" is a parse error.
  static const ConfigRows& Rows(const ExcelRangeRequestData& range) {
    // Only an absent "values" member is refused here. A list that is present but has no rows
    // passes, so callers that need a first row check for it themselves.
    if (!range.values) throw ConfigParseError("the range has no values");
    return *range.values;
  }

  // One record per row, the sheet row named in a parse error.
  template <class T, class F>
  static std::vector<T> PerRow(const ConfigRows& rows, F&& parse) {
    // The record at index r comes from row r, so positions in the result match the sheet. One bad
    // row ends the whole range; no row is dropped to save the others.
    std::vector<T> out;
    out.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      try {
        out.push_back(parse(rows[r], r));
      } catch (const ConfigParseError& e) {
        throw AtRow(r, e);
      }
    }
    return out;
  }

  // Turns a zero-based index into the row number seen in the sheet. For a range that starts at B2,
  // index 3 is reported as sheet row 5.
  static ConfigParseError AtRow(size_t r, const ConfigParseError& e) {
    return ConfigParseError("sheet row " + std::to_string(_firstRow + static_cast<int>(r)) + ": " + e.what());
  }

 private:
  RemoteConfig _part;
  const ExcelRequestData& _data;
  // Static so that the static row helpers can use it without a reader object, and one per thread
  // so that loads on different threads do not mix their row numbers.
  static thread_local int _firstRow;
};

thread_local int PartReader::_firstRow = 1;

// Wraps parsers that need nothing but the row. The result is a shared pointer to constant data, so
// copying Tables copies the pointer and leaves the rows where they are.
template <class T, class F>
std::shared_ptr<const std::vector<T>> PlainTable(const ExcelRangeRequestData& range, F&& parse) {
  return std::make_shared<const std::vector<T>>(PartReader::PerRow<T>(
      PartReader::Rows(range), [&](const ConfigRow& row, size_t) { return parse(row); }));
}

// Three rows in a row make one item, and row r belongs to item r / 3. The first row of a group
// creates the item and also supplies its first level, so ParseLevel runs for all three rows.
std::vector<ShopUpgradeInfo> ParseShopUpgrades(const ConfigRows& rows) {
  size_t count = rows.size() / 3;
  std::vector<ShopUpgradeInfo> items;
  items.reserve(count);
  for (size_t r = 0; r < rows.size(); ++r) {
    try {
      size_t id = r / 3;
      // Catches an incomplete last group. With 7 rows count is 2, row 6 gets id 2, and the error
      // says that the last group has 1 row; the two complete items are discarded with it.
      if (id >= count)
        throw ConfigParseError("an item needs three rows, the last group has " +
                               std::to_string(rows.size() % 3));
      if (r % 3 == 0) items.push_back(ShopUpgradeInfo::Parse(static_cast<int32_t>(id), rows[r]));
      items[id].ParseLevel(rows[r]);
    } catch (const ConfigParseError& e) {
      throw PartReader::AtRow(r, e);
    }
  }
  return items;
}

// A blank row becomes a default record instead of being skipped, which keeps every later record at
// its row's position. The dishes must already be parsed, since each customer row is read against
// them.
std::vector<CustomerRestaurantInfo> ParseCustomersRestaurant(const ConfigRows& rows,
                                                             const std::vector<DishInfo>& dishes) {
  return PartReader::PerRow<CustomerRestaurantInfo>(rows, [&](const ConfigRow& row, size_t) {
    return row.empty() ? CustomerRestaurantInfo{} : CustomerRestaurantInfo::Parse(row, dishes);
  });
}

// The map-read packs of a range: every non-empty cell holds a JSON array of flat objects.
std::vector<PackTextMap> ParsePackMaps(const ConfigRows& rows) {
  // One cell may hold several packs. They are all joined into one list, by row, then by cell, then
  // by place in the array.
  std::vector<PackTextMap> maps;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (const auto& cell : rows[r]) {
      if (cell.empty()) continue;
      // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
      // That lets the code raise a ConfigParseError that names the row and quotes at most 80 bytes
      // of the cell.
      nlohmann::json doc = nlohmann::json::parse(cell, nullptr, false);
      if (doc.is_discarded() || !doc.is_array()) {
        throw PartReader::AtRow(r,
                                ConfigParseError("a pack cell is not a JSON array: " + cell.substr(0, 80)));
      }
      for (const auto& object : doc) {
        if (!object.is_object()) throw PartReader::AtRow(r, ConfigParseError("a pack is not a JSON object"));
        PackTextMap map;
        for (const auto& [key, value] : object.items()) {
          if (value.is_string()) {
            map[key] = value.get<std::string>();
          } else if (value.is_number()) {
            // Numbers are kept as their JSON text, so 5 becomes "5" and pack parsers get text for
            // each member, whatever its JSON type was.
            map[key] = value.dump();
          } else if (value.is_boolean()) {
            map[key] = value.get<bool>() ? "True" : "False";
          } else if (value.is_null()) {
            // A null member stays in the map with an empty text, so a parser can tell it from a
            // key that is not there.
            map[key] = std::string();
          } else {
            // What is left here are nested arrays and objects, which have no plain text form in a
            // flat map.
            throw PartReader::AtRow(r, ConfigParseError("the pack member \"" + key + "\" is not a text"));
          }
        }
        maps.push_back(std::move(map));
      }
    }
  }
  return maps;
}

// Only the first cell of the first row is read; it holds the whole placement. Further rows and
// cells are ignored.
ADSInfo ParseAdsPlacement(const ExcelRangeRequestData& range) {
  const auto& rows = PartReader::Rows(range);
  if (rows.empty()) throw ConfigParseError("the ad placement cell is empty");
  return ADSInfo::Parse(C::Cell(rows[0], 0));
}

// Every row but the last gives one reward, read from cell index 1. The last row gives three, read
// from indexes 1, 4 and 7. In a range with a single row, that row counts as the last.
std::vector<std::vector<MonopolyBoardRewardEntity>> ParseMonopolyBoardRewards(const ConfigRows& rows) {
  return PartReader::PerRow<std::vector<MonopolyBoardRewardEntity>>(
      rows, [&](const ConfigRow& row, size_t r) {
        std::vector<MonopolyBoardRewardEntity> rewards;
        if (r + 1 < rows.size()) {
          rewards.push_back({C::EntityPair(row, 1)});
        } else {
          for (size_t i : {1, 4, 7}) rewards.push_back({C::EntityPair(row, i)});
        }
        return rewards;
      });
}

}  // namespace

// Built on the first call and shared from then on, so the parsers and lookups here read numbers
// and dates by the same rules. The language makes this first construction thread-safe.
const ConfigCulture& GameConfig::Culture() {
  static const ConfigCulture culture;
  return culture;
}

// The order matters: entry i is read from GeneralData range 31 + i, and level indexes run on
// through the sheets in this order. Swapping two entries would pair sheets with the wrong
// restaurant.
const std::array<RestaurantType, GameConfig::kCountRestaurants>& GameConfig::RestaurantTypes() {
  static const std::array<RestaurantType, kCountRestaurants> types = {
      RestaurantType::FastFood,   RestaurantType::HotdogsMeatballs, RestaurantType::Seafood,
      RestaurantType::Juices,     RestaurantType::RibsWaffles,      RestaurantType::Mexican,
      RestaurantType::FishChicken};
  return types;
}

// Parameters whose value is free text. CheckParameters asks only that these are present, so a new
// text parameter left out of this list would fail the number check.
const std::vector<GameParam>& GameConfig::TextParameters() {
  static const std::vector<GameParam> params = {GameParam::SettingHelpAndSupportURL,
                                                GameParam::PrivacyPolicyURL,
                                                GameParam::TermsOfUseURL,
                                                GameParam::AvatarInvalidCharacters,
                                                GameParam::GooglePlayURL,
                                                GameParam::EmailToFeedback,
                                                GameParam::FacebookCommunityAppURL,
                                                GameParam::FacebookCommunityWebURL,
                                                GameParam::InstagramCommunityAppURL,
                                                GameParam::YoutubeCommunityAppURL,
                                                GameParam::Visit1WebURL,
                                                GameParam::Visit2WebURL,
                                                GameParam::CloudServicesPolicy,
                                                GameParam::IronsourcePolicy,
                                                GameParam::AdjustPolicy,
                                                GameParam::FacebookPolicy};
  return params;
}

bool GameConfig::IsTextParameter(GameParam param) {
  const auto& text = TextParameters();
  return std::find(text.begin(), text.end(), param) != text.end();
}

// Levels start as an empty list instead of a null pointer, before any part has been loaded.
GameConfig::GameConfig() {
  _tables.levels = std::make_shared<const std::vector<LevelInfo>>();
}

// The bit is set when a part was read completely. It stays set if a later reload of that part
// fails, because the earlier tables are then still in place.
bool GameConfig::IsPartLoaded(RemoteConfig part) const {
  return (_tables.loadedParts & PartBit(part)) != 0;
}

// _isLoaded records only that some text arrived; whether it could be read is told by the return
// value. The parameter check of LoadOffline is not run on this path.
bool GameConfig::LoadOnline(RemoteConfig remoteConfig, std::string_view json) {
  _isLoaded = !json.empty();
  if (json.empty()) {
    Log::Warning(Channel::Config, kCantLoadConfig);
    return false;
  }
  return LoadPart(remoteConfig, json);
}

// Only the requested part is parsed; the other shipped files are just tested for being non-empty.
// A missing folder or file does not count as a failure, so true does not prove that the part was
// loaded. IsPartLoaded answers that.
bool GameConfig::LoadOffline(RemoteConfig remoteConfig) {
  // The shipped assets in the order the data folder lists them.
  static const RemoteConfig kListed[] = {RemoteConfig::Ads, RemoteConfig::DDA, RemoteConfig::GeneralData,
                                         RemoteConfig::Internal};
  std::string folder = engine::Paths::Combine(engine::Paths::DataFolder(), std::string(kOfflineFolder));
  std::error_code folderError;
  // The overload with an error code does not throw, so a folder that cannot be examined is treated
  // like a missing one.
  if (!std::filesystem::is_directory(folder, folderError)) {
    Log::Warning(Channel::Config, "The shipped configuration folder " + folder + " is missing: no " +
                                      engine::EnumName(remoteConfig) + " part loaded");
    return true;
  }
  // Taken before LoadPart can set a new bit; without it the code below could not tell whether this
  // load completed the set.
  const uint32_t partsBefore = _tables.loadedParts;
  bool anyAsset = false;
  bool loaded = false;
  for (RemoteConfig asset : kListed) {
    std::string path = engine::Paths::Combine(folder, std::string(ConfigRanges::AssetName(asset)) + ".json");
    if (!engine::Files::Exists(path)) continue;
    anyAsset = true;
    // The files are visited in the listed order, and the first empty one ends the walk. For
    // GeneralData, an empty Ads file ends it before anything is parsed; for Ads, an empty DDA file
    // ends it after the Ads tables are in place.
    if (asset == remoteConfig) {
      std::string text = engine::Files::ReadText(path).value_or(std::string());
      _isLoaded = !text.empty();
      if (text.empty()) {
        Log::Warning(Channel::Config, kCantLoadConfig);
        return false;
      }
      if (!LoadPart(remoteConfig, text)) return false;
      loaded = true;
    } else {
      std::error_code error;
      // The size is enough here, as the content of other parts is not needed. A size that cannot
      // be read counts as an empty file.
      auto size = std::filesystem::file_size(path, error);
      _isLoaded = !error && size > 0;
      if (!_isLoaded) {
        Log::Warning(Channel::Config, kCantLoadConfig);
        return false;
      }
    }
  }
  if (!anyAsset) {
    Log::Warning(Channel::Config, "The shipped configuration folder " + folder + " holds no part: no " +
                                      engine::EnumName(remoteConfig) + " part loaded");
    return true;
  }
  // The parameter table is checked once every part is in: when this load
  // completed the set, or changed a parameter sheet of a complete one.
  const bool complete = (_tables.loadedParts & kAllParts) == kAllParts;
  // Says only that the set was incomplete before this load, so it has meaning only together with
  // complete. With all parts in, reloading DDA skips the check, while reloading Ads or GeneralData
  // runs it again.
  const bool completedNow = (partsBefore & kAllParts) != kAllParts;
  if (loaded && complete && (completedNow || (PartBit(remoteConfig) & kParameterParts) != 0) &&
      !CheckParameters()) {
    // The new tables are already in place at this point and stay there; the false result only
    // reports the failed check.
    Log::Warning(Channel::Config, "The shipped configuration failed its parameter check");
    return false;
  }
  return true;
}

// All or nothing: the loaders write to a copy, and _tables is replaced only after the last range
// was read. Any standard exception is logged and turned into false, with the earlier tables
// untouched.
bool GameConfig::LoadPart(RemoteConfig part, std::string_view json) {
  try {
    ExcelRequestData data = ExcelRequestData::Parse(json);
    // Starts from the current tables because each loader replaces only its own part. The loaders
    // may also read what other parts left there, as GeneralData does with the customer tables.
    Tables fresh = _tables;
    switch (part) {
      case RemoteConfig::Internal:
        LoadDataInternal(data, fresh);
        break;
      case RemoteConfig::GeneralData:
        LoadDataGeneral(data, fresh);
        break;
      case RemoteConfig::Ads:
        LoadDataAds(data, fresh);
        break;
      case RemoteConfig::DDA:
        LoadDataDDA(data, fresh);
        break;
      default:
        throw ConfigParseError("unknown configuration part " + std::to_string(static_cast<int>(part)));
    }
    // The bit is set on the copy, so the flag and the data it stands for take effect together.
    fresh.loadedParts |= PartBit(part);
    _tables = std::move(fresh);
    return true;
  } catch (const std::exception& e) {
    Log::Warning(Channel::Parse, e.what());
    return false;
  }
}

// Ranges 0 to 2 are the dishes, the tutorial steps and the lobby steps, followed by one customer
// sheet for each restaurant. The dishes come first because the customer rows are parsed against
// them.
void GameConfig::LoadDataInternal(const ExcelRequestData& data, Tables& t) {
  PartReader in(RemoteConfig::Internal, data);
  auto dishes = in.Range(0, [](const auto& r) { return PlainTable<DishInfo>(r, DishInfo::Parse); });
  auto tutorials = in.Range(1, [](const auto& r) { return ParseTutorial(r); });
  auto lobby = in.Range(2, [](const auto& r) { return ParseTutorial(r); });
  // The lobby steps go behind the others in one list, so the position of a step depends on how
  // many columns range 1 has.
  tutorials.insert(tutorials.end(), std::make_move_iterator(lobby.begin()),
                   std::make_move_iterator(lobby.end()));
  auto customers = std::make_shared<std::map<RestaurantType, std::vector<CustomerRestaurantInfo>>>();
  // Here k is both the enum value and the key to the position: value 1 reads range 3 and value 7
  // reads range 9. The restaurant enum values therefore have to match the order of the customer
  // ranges.
  for (int k = 1; k <= kCountRestaurants; ++k) {
    (*customers)[static_cast<RestaurantType>(k)] = in.Range(static_cast<size_t>(k + 2), [&](const auto& r) {
      return ParseCustomersRestaurant(PartReader::Rows(r), *dishes);
    });
  }
  t.dishes = std::move(dishes);
  t.tutorialSteps = std::make_shared<const std::vector<TutorialInfo>>(std::move(tutorials));
  t.customersRestaurantInfo = std::move(customers);
}

// Positions 0 to 30 are single tables and 31 onwards are the level sheets. The numbers must follow
// the range list of this part in ConfigRanges; inserting a range there shifts every later position
// here.
void GameConfig::LoadDataGeneral(const ExcelRequestData& data, Tables& t) {
  PartReader in(RemoteConfig::GeneralData, data);
  in.Range(0, [&](const auto& r) {
    ReadParameterSheet(r, RemoteConfig::GeneralData, t.params, t.paramParts);
    return 0;
  });
  t.shopUpgrades = in.Range(1, [](const auto& r) {
    return std::make_shared<const std::vector<ShopUpgradeInfo>>(ParseShopUpgrades(PartReader::Rows(r)));
  });
  // Takes only the address of the language range, because localization needs two ranges at once.
  // The pointer stays valid since the reply outlives this function.
  const ExcelRangeRequestData* languages = in.Range(2, [](const auto& r) { return &r; });
  t.localizations = in.Range(3, [&](const auto& words) {
    return std::make_shared<const std::vector<LocalizationLanguageInfo>>(
        ParseLocalization(*languages, words));
  });
  t.startCurrency =
      in.Range(4, [](const auto& r) { return PlainTable<StartCurrencyInfo>(r, StartCurrencyInfo::Parse); });
  t.bankBoosters =
      in.Range(5, [](const auto& r) { return PlainTable<BankBoostersInfo>(r, BankBoostersInfo::Parse); });
  t.achievements = in.Range(6, [](const auto& r) {
    return PlainTable<AchievementsInfo>(r, [](const ConfigRow& row) {
      auto info = AchievementsInfo::Parse(row);
      info.InitializeAchievementsRequiredValueAndRewards(row);
      return info;
    });
  });
  t.customers = in.Range(7, [](const auto& r) { return PlainTable<CustomerInfo>(r, CustomerInfo::Parse); });
  t.dailyBonus =
      in.Range(8, [](const auto& r) { return PlainTable<DailyBonusInfo>(r, DailyBonusInfo::Parse); });
  t.dailyBonusPrize = in.Range(9, [](const auto& r) {
    return PlainTable<DailyBonusPrizeInfo>(r, [](const ConfigRow& row) {
      auto info = DailyBonusPrizeInfo::Parse(row);
      info.ParseEntity(row);
      return info;
    });
  });
  t.tutorialHintSteps = in.Range(10, [](const auto& r) {
    return std::make_shared<const std::vector<TutorialHintInfo>>(ParseTutorialHint(r));
  });
  t.dailyAchievements = in.Range(11, [](const auto& r) {
    return std::make_shared<const DailyAchievementsInfo>(DailyAchievementsInfo::Parse(PartReader::Rows(r)));
  });
  t.appleStorage =
      in.Range(12, [](const auto& r) { return PlainTable<AppleStorageInfo>(r, AppleStorageInfo::Parse); });
  t.welcomeBackGifts = in.Range(13, [](const auto& r) {
    return PlainTable<WelcomeBackGiftsInfo>(r, [](const ConfigRow& row) {
      auto info = WelcomeBackGiftsInfo::Parse(row);
      info.ParseEntity(row);
      return info;
    });
  });
  t.newRestaurantsRewards = in.Range(14, [](const auto& r) {
    const auto& rows = PartReader::Rows(r);
    // Only the first row is used, so its presence has to be checked before rows[0] is touched.
    if (rows.empty()) throw ConfigParseError("the range has no rows");
    return std::make_shared<const game::NewRestaurantsRewardsInfo>(
        game::NewRestaurantsRewardsInfo::Parse(rows[0]));
  });
  t.gemsBankInfo = in.Range(15, [](const auto& r) {
    return std::make_shared<const DiamondsBankInfo>(DiamondsBankInfo::Parse(PartReader::Rows(r)));
  });
  t.monopolyBoardRewards = in.Range(16, [](const auto& r) {
    return std::make_shared<const std::vector<std::vector<MonopolyBoardRewardEntity>>>(
        ParseMonopolyBoardRewards(PartReader::Rows(r)));
  });
  // Held in a local list because these definitions are not finished yet: range 19 supplies the
  // unlock rules and range 20 the dates. Only the result of the calendar step is stored.
  auto online = in.Range(17, [](const auto& r) {
    return PartReader::PerRow<LiveOpsInfo>(
        PartReader::Rows(r), [](const ConfigRow& row, size_t) { return LiveOpsInfo::Parse(row, true); });
  });
  t.offlineLiveOps = in.Range(18, [](const auto& r) {
    return PlainTable<LiveOpsInfo>(r, [](const ConfigRow& row) { return LiveOpsInfo::Parse(row, false); });
  });
  auto categories = in.Range(19, [](const auto& r) {
    std::map<LiveOpCategoryType, LiveOpsCategoryInfo> map;
    // PerRow is used here for its row-naming errors; the zeros it collects are thrown away. A
    // category that occurs twice keeps its last row.
    PartReader::PerRow<int>(PartReader::Rows(r), [&](const ConfigRow& row, size_t) {
      auto info = LiveOpsCategoryInfo::Parse(row);
      map[info.Type] = info;
      return 0;
    });
    return map;
  });
  t.onlineLiveOps = in.Range(20, [&](const auto& r) {
    // The definitions are moved into the calendar step, so online must not be read after this
    // line.
    return std::make_shared<const std::vector<LiveOpsInfo>>(
        ParseCalendarLiveOps(r, std::move(online), categories));
  });
  t.bundles = in.Range(21, [](const auto& r) {
    // For bundles a range without "values" is valid and means that there are none; the other
    // tables would raise an error through Rows.
    if (!r.values) return std::make_shared<const std::vector<BundleInfo>>();
    return PlainTable<BundleInfo>(r, BundleInfo::Parse);
  });
  t.tournamentPrizesPacks = in.Range(22, [](const auto& r) {
    return PlainTable<TournamentPrizesPacksInfo>(r, TournamentPrizesPacksInfo::Parse);
  });
  t.tournamentPrizes = in.Range(23, [](const auto& r) {
    return std::make_shared<const TournamentPrizesInfo>(TournamentPrizesInfo::Parse(PartReader::Rows(r)));
  });
  t.tournamentBotsProgress = in.Range(24, [](const auto& r) {
    return PlainTable<TournamentBotsProgressInfo>(r, TournamentBotsProgressInfo::Parse);
  });
  t.tournamentBotLoops = in.Range(
      25, [](const auto& r) { return PlainTable<TournamentBotsLoops>(r, TournamentBotsLoops::Parse); });
  t.tournamentBotNames = in.Range(
      26, [](const auto& r) { return PlainTable<TournamentBotNamesInfo>(r, TournamentBotNamesInfo::Parse); });
  t.tournamentBotAvatars = in.Range(27, [](const auto& r) {
    return PlainTable<TournamentBotAvatarInfo>(r, TournamentBotAvatarInfo::Parse);
  });
  t.tournamentProgressBar = in.Range(
      28, [](const auto& r) { return PlainTable<TournamentProgressBar>(r, TournamentProgressBar::Parse); });
  t.tournamentLeagueNames = in.Range(
      29, [](const auto& r) { return PlainTable<TournamentLeagueName>(r, TournamentLeagueName::Parse); });
  t.purchaseDealBoostersSettingsInfo = in.Range(30, [](const auto& r) {
    auto all = PartReader::PerRow<game::PurchaseDealBoostersSettingsInfo>(
        PartReader::Rows(r),
        [](const ConfigRow& row, size_t) { return game::PurchaseDealBoostersSettingsInfo::Parse(row); });
    // Every row is parsed, so a bad later row still fails the load, but only the first record is
    // kept.
    if (all.empty()) throw ConfigParseError("the range has no rows");
    return std::make_shared<const game::PurchaseDealBoostersSettingsInfo>(all.front());
  });

  // The level sheets, with the grouping counters running over all seven.
  if (!t.customersRestaurantInfo) {
    // Ends the load of this part as a whole. The tables filled above are dropped with the copy, so
    // nothing of the new GeneralData takes effect until Internal is loaded and this part is read
    // again.
    throw ConfigParseError(
        "the level sheets need the customer tables of the Internal part, which is not loaded");
  }
  auto levels = std::make_shared<std::vector<LevelInfo>>();
  // These counters live outside the sheet loop so that they carry over from one restaurant to the
  // next. Index never restarts, which makes it the position of the level in the final list.
  int32_t index = 0, levelGroup = 1, chestGroup = 0, tempNumber = 1;
  RestaurantType tempRestaurant = RestaurantType::FastFood;
  for (int i = 0; i < kCountRestaurants; ++i) {
    RestaurantType type = RestaurantTypes()[static_cast<size_t>(i)];
    auto found = t.customersRestaurantInfo->find(type);
    if (found == t.customersRestaurantInfo->end()) {
      throw ConfigParseError("no customer table for " + engine::EnumName(type));
    }
    const auto& customers = found->second;
    in.Range(static_cast<size_t>(31 + i), [&](const auto& r) {
      const auto& rows = PartReader::Rows(r);
      for (size_t row = 0; row < rows.size(); ++row) {
        try {
          const ConfigRow& values = rows[row];
          // A non-zero whole number in the 18th cell opens a new group. Both counters rise before
          // the level is built, so this row is already the first of the new group. Short rows,
          // zero and other texts leave the counters alone.
          if (values.size() >= 18 && !values[17].empty()) {
            auto chest = Culture().TryParseInt(values[17]);
            if (chest && *chest != 0) {
              ++chestGroup;
              ++levelGroup;
            }
          }
          // Runs after the step above, so on the first row of a new restaurant the group is 1 even
          // if that row has also just raised the counter.
          if (type != tempRestaurant) levelGroup = 1;
          int32_t levelIndex = index++;
          int32_t r32 = static_cast<int32_t>(row);
          // Passes positions counted over all sheets and within this one. If kSubLevelsCount were
          // 3, row index 4 of a sheet that follows 30 levels would give index 34, overall level
          // 11, level 2 in the restaurant and sub-level 2.
          LevelInfo level =
              LevelInfo::Parse(levelIndex, levelIndex / kSubLevelsCount, r32 / kSubLevelsCount + 1,
                               r32 % kSubLevelsCount + 1, type, values, customers, chestGroup, levelGroup);
          // The switch to a new restaurant is recorded only when Number changes, and only after
          // the level has been built with the counters as they stood.
          if (level.Number != tempNumber) {
            if (type != tempRestaurant) chestGroup = 0;
            tempRestaurant = type;
          }
          tempNumber = level.Number;
          levels->push_back(std::move(level));
        } catch (const ConfigParseError& e) {
          throw PartReader::AtRow(row, e);
        }
      }
      return 0;
    });
  }
  t.levels = std::move(levels);
}

// Positions 0 to 12 must match the range list of this part in ConfigRanges. The order of the calls
// below is free, since each one reads its own range, but the position numbers are not.
void GameConfig::LoadDataAds(const ExcelRequestData& data, Tables& t) {
  PartReader in(RemoteConfig::Ads, data);
  in.Range(0, [&](const auto& r) {
    ReadParameterSheet(r, RemoteConfig::Ads, t.params, t.paramParts);
    return 0;
  });
  t.purchaseDeal = in.Range(1, [](const auto& r) {
    auto list = std::make_shared<std::vector<std::shared_ptr<const PurchaseDealPackInfo>>>();
    for (const auto& map : ParsePackMaps(PartReader::Rows(r)))
      list->push_back(PurchaseDealPackInfo::Parse(map));
    return std::shared_ptr<const std::vector<std::shared_ptr<const PurchaseDealPackInfo>>>(std::move(list));
  });
  t.noAds = in.Range(2, [](const auto& r) {
    auto list = std::make_shared<std::vector<std::shared_ptr<const NoAdsPackInfo>>>();
    for (const auto& map : ParsePackMaps(PartReader::Rows(r))) list->push_back(NoAdsPackInfo::Parse(map));
    return std::shared_ptr<const std::vector<std::shared_ptr<const NoAdsPackInfo>>>(std::move(list));
  });
  auto placement = [&](size_t position) {
    return in.Range(position,
                    [](const auto& r) { return std::make_shared<const ADSInfo>(ParseAdsPlacement(r)); });
  };
  auto packs = [&](size_t position) {
    return in.Range(position, [](const auto& r) {
      return std::make_shared<const std::vector<std::shared_ptr<const PacksInfo>>>(
          PartReader::PerRow<std::shared_ptr<const PacksInfo>>(
              PartReader::Rows(r), [](const ConfigRow& row, size_t) {
                // The pack is filled in two steps from the same row while it can still be changed,
                // then stored as a pointer to constant data.
                auto pack = PacksInfo::Parse(row);
                pack->ParseEntity(row);
                return std::shared_ptr<const PacksInfo>(std::move(pack));
              }));
    });
  };
  t.wantMoreCoinsInfo = placement(3);
  t.wantMoreDiamondsInfo = placement(4);
  t.goalFailedSecondsInfo = placement(5);
  t.goalFailedCustomersInfo = placement(6);
  t.levelWinDoubleCoinsInfo = placement(7);
  t.interstitialInfo = placement(8);
  t.fameBucksPacks = packs(9);
  t.packs = packs(10);
  t.levelStartAdsInfo = placement(11);
  t.secondChanceInfo = placement(12);
}

void GameConfig::LoadDataDDA(const ExcelRequestData& data, Tables& t) {
  PartReader in(RemoteConfig::DDA, data);
  t.dynamicDifficultyAdjustmentRatings =
      in.Range(0, [](const auto& r) { return PlainTable<DDARatingInfo>(r, DDARatingInfo::Parse); });
  t.dynamicDifficultyAdjustment =
      in.Range(1, [](const auto& r) { return PlainTable<DDAInfo>(r, DDAInfo::Parse); });
}

// Adds one sheet to the shared table and notes which part each value came from. If both parts name
// the same parameter, the one loaded last wins. A parameter that has vanished from a reloaded
// sheet keeps its earlier value.
void GameConfig::ReadParameterSheet(const ExcelRangeRequestData& data, RemoteConfig part,
                                    std::map<GameParam, std::string>& params,
                                    std::map<GameParam, RemoteConfig>& parts) {
  std::map<GameParam, std::string> sheet;
  ParseMainConfig(data, sheet);
  for (auto& [param, value] : sheet) {
    params[param] = std::move(value);
    parts[param] = part;
  }
}

// Looks at every cell and takes those whose text is a parameter name; the value stands directly
// below in the same column. A name at row 4, column 2 takes its value from row 5, column 2. Other
// cells are passed over, and a repeated name keeps its last value.
void GameConfig::ParseMainConfig(const ExcelRangeRequestData& data,
                                 std::map<GameParam, std::string>& params) {
  const auto& rows = PartReader::Rows(data);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      auto param = engine::EnumParseName<GameParam>(rows[r][c], false);
      if (!param) continue;
      // Rows can differ in length, so both the row below and its cell in this column are checked.
      // An empty cell that exists is accepted as the value.
      if (r + 1 >= rows.size() || c >= rows[r + 1].size()) {
        throw PartReader::AtRow(r,
                                ConfigParseError("the parameter " + rows[r][c] + " has no value below it"));
      }
      params[*param] = rows[r + 1][c];
    }
  }
}

// The first range gives the languages in its first row. In the second, each row is a key followed
// by one text per language, so language i takes its text from cell i + 1.
std::vector<LocalizationLanguageInfo> GameConfig::ParseLocalization(const ExcelRangeRequestData& data,
                                                                    const ExcelRangeRequestData& data2) {
  const auto& languageRows = PartReader::Rows(data);
  const auto& wordRows = PartReader::Rows(data2);
  if (languageRows.empty()) throw ConfigParseError("the language row is missing");
  const ConfigRow& languages = languageRows[0];
  for (size_t r = 0; r < wordRows.size(); ++r) {
    // Checked for all rows beforehand, because the loop below uses row[0] and row.back(), which
    // are undefined on an empty row.
    if (wordRows[r].empty()) throw ConfigParseError("word row " + std::to_string(r) + " has no key");
  }
  std::vector<LocalizationLanguageInfo> result;
  result.reserve(languages.size());
  for (size_t i = 0; i < languages.size(); ++i) {
    std::vector<DictionaryInfo> words;
    words.reserve(wordRows.size());
    for (const auto& row : wordRows) {
      // A row too short for this language falls back to its last cell. With three languages, a row
      // of a key and one text gives that text to all three; a row with only a key gives the key
      // itself.
      const std::string& text = row.size() >= i + 2 ? row[i + 1] : row.back();
      words.push_back(DictionaryInfo::Parse(row[0], text));
    }
    result.push_back(LocalizationLanguageInfo::ParseLanguage(languages[i], std::move(words)));
  }
  return result;
}

namespace {

// Reads a sheet that is laid out sideways, with one record per column. The first row sets the
// number of records, so cells beyond its width in other rows are ignored. Errors name the column,
// counted from 0.
template <class Info, class F>
std::vector<Info> ParseColumns(const ExcelRangeRequestData& data, F&& parse) {
  const auto& rows = PartReader::Rows(data);
  if (rows.empty()) throw ConfigParseError("the range has no rows");
  size_t count = rows[0].size();
  std::vector<Info> result;
  result.reserve(count);
  std::vector<std::string> column;
  for (size_t i = 0; i < count; ++i) {
    column.clear();
    // Fills up short rows with empty texts, so every column has exactly one entry per row and a
    // parser can rely on fixed positions.
    for (const auto& row : rows) column.push_back(i < row.size() ? row[i] : std::string());
    try {
      result.push_back(parse(column, static_cast<int32_t>(i)));
    } catch (const ConfigParseError& e) {
      throw ConfigParseError("column " + std::to_string(i) + ": " + e.what());
    }
  }
  return result;
}

}  // namespace

std::vector<TutorialInfo> GameConfig::ParseTutorial(const ExcelRangeRequestData& data) {
  return ParseColumns<TutorialInfo>(data,
                                    [](const auto& column, int32_t) { return TutorialInfo::Parse(column); });
}

std::vector<TutorialHintInfo> GameConfig::ParseTutorialHint(const ExcelRangeRequestData& data) {
  return ParseColumns<TutorialHintInfo>(data, TutorialHintInfo::Parse);
}

// Each calendar row is a day: the first cell is the date, and every further column belongs to one
// live-op category and names its event for that day. Days that follow on from each other are
// merged into one period. Definitions that the calendar never names are returned without a new
// period.
std::vector<LiveOpsInfo> GameConfig::ParseCalendarLiveOps(
    const ExcelRangeRequestData& data, std::vector<LiveOpsInfo> liveOps,
    const std::map<LiveOpCategoryType, LiveOpsCategoryInfo>& categories) {
  // Index the definitions by name: a repeated name keeps its first position and its last definition.
  std::vector<LiveOpsInfo> events;
  std::unordered_map<std::string, size_t> byName;
  for (auto& info : liveOps) {
    // The name is copied into the index before the definition is moved away below, so the key
    // stays intact.
    auto [it, added] = byName.emplace(info.Name, events.size());
    if (added) {
      events.push_back(std::move(info));
    } else {
      events[it->second] = std::move(info);
    }
  }
  const auto& rows = PartReader::Rows(data);
  for (size_t r = 0; r < rows.size(); ++r) {
    const ConfigRow& row = rows[r];
    // A row without a cell beyond the first names no event, so it is skipped before its date is
    // looked at.
    if (row.size() < 2) continue;
    try {
      auto date = Culture().TryParseDate(row[0]);
      if (!date) throw ConfigParseError("\"" + row[0] + "\" is not a date");
      engine::DateTime start = date->AddHours(kLiveopsHoursOffset);
      engine::DateTime end = start.AddDays(1);
      // Picks the row that decides whether an event goes on. From index 3 on, a completely empty
      // row above is bridged: with row 6 empty, row 7 is compared with row 5. Row 0 is compared
      // with itself, where the test for empty Dates below still makes it start a new period.
      const ConfigRow* lookBack = &row;
      if (r >= 1 && r <= 2) {
        lookBack = &rows[r - 1];
      } else if (r >= 3) {
        lookBack = rows[r - 1].empty() ? &rows[r - 2] : &rows[r - 1];
      }
      for (size_t c = 1; c < row.size(); ++c) {
        // Names without a definition are ignored, so empty cells and notes in the calendar do no
        // harm.
        auto found = byName.find(row[c]);
        if (found == byName.end()) continue;
        LiveOpsInfo& event = events[found->second];
        // The same name in the same column extends the last period instead of adding one. An event
        // on days 5 and 6 gets a single period from the start of day 5 to the end of day 6; moving
        // to another column starts a new one.
        if (lookBack->size() > c && (*lookBack)[c] == row[c] && !event.Dates.empty()) {
          event.Dates.back().End = end;
        } else {
          event.Dates.push_back({start, end});
        }
        // The column number is the enum value of the category, so the calendar columns must keep
        // the order of that enum. An event found in several columns keeps the category and unlock
        // rule of the one read last.
        event.CategoryType = static_cast<LiveOpCategoryType>(c);
        auto rule = categories.find(event.CategoryType);
        if (rule == categories.end()) {
          throw ConfigParseError("no unlock rule for the live-op category " +
                                 engine::EnumName(event.CategoryType));
        }
        event.UnlockLevel = rule->second.UnlockAtLevel;
        event.UnlockDay = rule->second.UnlockDay;
      }
    } catch (const ConfigParseError& e) {
      throw PartReader::AtRow(r, e);
    }
  }
  return events;
}

bool GameConfig::CheckParameters() const {
  return CheckParameters(_tables.params, _tables.paramParts);
}

// Goes on after a problem so that one run logs every bad parameter, and returns false if there was
// at least one.
bool GameConfig::CheckParameters(const std::map<GameParam, std::string>& params,
                                 const std::map<GameParam, RemoteConfig>& parts) {
  bool ok = true;
  // Works on distinct values, so two enum names for the same value are checked once.
  for (int64_t value : engine::EnumOf<GameParam>().DistinctValues()) {
    auto param = static_cast<GameParam>(value);
    const std::string name = engine::EnumName(param);
    auto it = params.find(param);
    if (it == params.end()) {
      const RemoteConfig home = ParameterPart(param);
      Log::Warning(Channel::Config, "The parameter " + name + " is missing from the " +
                                        engine::EnumName(home) + " part (range \"" +
                                        ConfigRanges::Of(home)[0] + "\")");
      ok = false;
      continue;
    }
    if (IsTextParameter(param)) continue;
    auto source = parts.find(param);
    const std::string from =
        " (" + engine::EnumName(source != parts.end() ? source->second : ParameterPart(param)) + " part)";
    const std::string text = "\"" + it->second + "\"";
    auto number = Culture().TryParseFloat(it->second);
    if (!number) {
      Log::Warning(Channel::Config, "The parameter " + name + " is not a number: " + text + from);
      ok = false;
    } else if (!std::isfinite(*number)) {
      // Infinity and NaN are sorted out before the range test, so they get a message of their own.
      Log::Warning(Channel::Config, "The parameter " + name + " is not a finite number: " + text + from);
      ok = false;
    } else if (!(*number >= kIntFloatMin && *number < kIntFloatLimit)) {
      // Every service may turn a number parameter into an int: it must fit.
      Log::Warning(Channel::Config,
                   "The parameter " + name + " is outside the 32-bit integer range: " + text + from);
      ok = false;
    }
  }
  return ok;
}

bool GameConfig::HasValue(GameParam param) const {
  return _tables.params.count(param) != 0;
}

// Throws GameParamNotFoundError for an absent parameter; HasValue can be asked first. The
// reference points into the current tables and is good only until the next successful load
// replaces them.
const std::string& GameConfig::GetStringValue(GameParam param) const {
  auto it = _tables.params.find(param);
  if (it == _tables.params.end()) throw GameParamNotFoundError(engine::EnumName(param));
  return it->second;
}

// Converts the stored text on every call. A value that is not a number raises
// std::invalid_argument, which is also what to expect for most text parameters, so read those with
// GetStringValue.
float GameConfig::GetValue(GameParam param) const {
  const std::string& text = GetStringValue(param);
  auto value = Culture().TryParseFloat(text);
  if (!value)
    throw std::invalid_argument("The parameter " + engine::EnumName(param) + " is not a number: \"" + text +
                                "\"");
  return *value;
}

// Accepts texts like "{1.5 2}", which gives (1.5, 2) and true. For "{3}" the result is false but
// vector is still set to (3, 0); if the first number cannot be read, it is (0, 0). Anything after
// the second number is ignored.
bool GameConfig::TryParseVector2(std::string_view value, engine::Vector2& vector) {
  std::string text;
  text.reserve(value.size());
  for (char c : value) {
    // Line breaks are removed, not treated as separators, so "1" and "2" on two lines become "12".
    // Only a space splits the numbers.
    if (c != '\r' && c != '\n' && c != '{' && c != '}' && c != '"') text.push_back(c);
  }
  // These are views into text, which must therefore stay unchanged until both numbers are read.
  std::vector<std::string_view> segments;
  std::string_view rest(text);
  for (size_t at = rest.find(' '); at != std::string_view::npos; at = rest.find(' ')) {
    segments.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  segments.push_back(rest);
  auto x = Culture().TryParseInvariant(segments[0]);
  if (!x) {
    vector = engine::Vector2(0, 0);
    return false;
  }
  std::optional<double> y = segments.size() > 1 ? Culture().TryParseInvariant(segments[1]) : std::nullopt;
  vector = engine::Vector2(static_cast<float>(*x), y ? static_cast<float>(*y) : 0.0f);
  return y.has_value();
}

LevelInfo GameConfig::GetLevel(int32_t index) const {
  const auto& levels = Levels();
  // The negative test has to come before the cast, which would turn -1 into a huge unsigned
  // number.
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
    throw std::out_of_range("level index " + std::to_string(index) + " is outside the " +
                            std::to_string(levels.size()) + " levels");
  }
  return levels[static_cast<size_t>(index)];
}

// Returns a copy of the first match in list order. A restaurant without levels gives a default
// LevelInfo and no error, so callers have to recognise that case themselves.
LevelInfo GameConfig::GetFirstLevelForRestaurantType(RestaurantType type) const {
  for (const auto& level : Levels()) {
    if (level.Type == type) return level;
  }
  return LevelInfo{};
}

LevelInfo GameConfig::GetLastLevelForRestaurantType(RestaurantType type) const {
  const auto& levels = Levels();
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    if (it->Type == type) return *it;
  }
  return LevelInfo{};
}

const std::vector<CustomerRestaurantInfo>& GameConfig::CustomersRestaurantInfo(RestaurantType type) const {
  // The function returns a reference, so it needs an object that outlives the call for the cases
  // where Internal is not loaded or has no such restaurant.
  static const std::vector<CustomerRestaurantInfo> empty;
  if (!_tables.customersRestaurantInfo) return empty;
  auto it = _tables.customersRestaurantInfo->find(type);
  return it == _tables.customersRestaurantInfo->end() ? empty : it->second;
}

const std::vector<GardenPartyInfo>& GameConfig::GetGardenPartyInfoByEventName(const std::string& eventName) {
  auto cached = _eventNameToInfoList.find(eventName);
  if (cached != _eventNameToInfoList.end()) return cached->second;
  const auto& online = OnlineLiveOps();
  auto definition = std::find_if(online.begin(), online.end(),
                                 [&](const LiveOpsInfo& info) { return info.Name == eventName; });
  // Makes the entry before the search result is looked at, so an unknown event name gets an empty
  // list and the returned reference is valid either way.
  auto& list = _eventNameToInfoList[eventName];
  if (definition == online.end()) return list;
  std::vector<int32_t> goals;
  // Collects the distinct goals in order of first appearance; each becomes one step. Prizes with
  // goals 3, 3 and 5 give a step of length 3 with up to two rewards and a step of length 5 with
  // one at most.
  for (const auto& prize : definition->Prizes) {
    if (std::find(goals.begin(), goals.end(), prize.Goal) == goals.end()) goals.push_back(prize.Goal);
  }
  for (int32_t goal : goals) {
    GardenPartyInfo step;
    for (const auto& prize : definition->Prizes) {
      // Prizes without an entity are left out, but their goal still makes a step, which may then
      // have no rewards.
      if (prize.Goal == goal && prize.Prize && prize.Prize->Id != EntityType::None)
        step.Rewards.push_back(prize.Prize);
    }
    // The time comes from the count of the last reward, so the order of the prizes matters. The
    // empty case is tested first because back() needs an element.
    step.BoostersTime = step.Rewards.empty() ? 0.0f : static_cast<float>(step.Rewards.back()->Count);
    step.WinStreakLength = goal;
    step.Id = -1;
    list.push_back(std::move(step));
  }
  return list;
}

}  // namespace game

namespace game {

// The stored table is constant and may be shared, so a changed copy replaces it, and anyone still
// holding the old pointer sees the old levels. The next successful load of GeneralData overwrites
// this setting with the sheet's values.
void GameConfig::SetBankBoostersOpenLevel(int32_t level) {
  auto rows = std::make_shared<std::vector<BankBoostersInfo>>(BankBoosters());
  for (BankBoostersInfo& row : *rows) row.OpenLevel = level;
  _tables.bankBoosters = std::move(rows);
}

}  // namespace game
