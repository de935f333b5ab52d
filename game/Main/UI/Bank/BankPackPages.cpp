/*
 * Turns the configured pack rows into one bank page of views. SetBankPacks is the entry point: it
 * releases the old page, picks the page's rows, then for each one loads a template, builds a
 * model, places the copy and fills its reward icons. The column cursor (_xPosition and
 * _verticalIndex) is shared between the layout steps and restarts with each page. Views, models
 * and templates sit in three lists matched by index, which ReleasePackViews relies on to hand
 * icons back to the pool and destroy each copy. Purchases are started and granted by static
 * helpers that keep no state here.
 */
#include "Main/UI/Bank/BankPackPages.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Bank/IBankView.h"
#include "Main/UI/Bank/RewardEntityView.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

// A pack made up of these alone gets no reward icons; see SetRewardEntityModel.
bool IsSpecial(EntityType id) {
  return id == EntityType::Key || id == EntityType::MoreOffer || id == EntityType::NoAds;
}

// Reads the entity's number as a BoosterType, so it holds only while boosters carry the same
// numbers in both enums and no other entity takes one of those numbers.
bool IsBooster(EntityType id) {
  return engine::EnumIsDefined(static_cast<BoosterType>(static_cast<int>(id)));
}

// Gives zero for a null object or one without a RectTransform; such a pack then adds only the
// offset to its column.
engine::Vector2 SizeOf(engine::GameObject* object) {
  if (engine::RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr) {
    const engine::Rect r = rect->GetRect();
    return engine::Vector2(r.width, r.height);
  }
  return engine::Vector2(0, 0);
}

// Applied after the rows are split into pages, so a row that is not shown can still end a page
// with its marker.
bool Shown(const PacksInfo& row) {
  return row.PurchasesPlace == PurchasesPlace::Bank && row.PackId != PackId::BestDealPack;
}

}  // namespace

std::vector<std::shared_ptr<const PacksInfo>> BankPackPages::PageRows(
    const std::vector<std::shared_ptr<const PacksInfo>>& rows, int page) {
  std::vector<std::shared_ptr<const PacksInfo>> out;
  int counter = 0;
  // The row is tested before its own marker is counted, so the marker row belongs to the page it
  // ends. With rows A, B (MoreOffer), C, page 0 is A and B, and page 1 is C. A page past the last
  // marker comes out empty.
  for (const auto& row : rows) {
    if (!row) continue;
    if (counter == page) out.push_back(row);
    for (const auto& entity : row->Entities)
      if (entity && entity->Id == EntityType::MoreOffer) ++counter;
  }
  return out;
}

bool BankPackPages::HasMoreOffer(const PacksInfo& row) {
  return std::any_of(row.Entities.begin(), row.Entities.end(),
                     [](const auto& e) { return e && e->Id == EntityType::MoreOffer; });
}

bool BankPackPages::IsSmallPack(const PacksInfo& row) {
  return row.PackViewType.find("Small") != std::string::npos || row.PackViewType == "MorePack";
}

// The ranges are spelled out so that the locale has no say. Empty is refused explicitly, because
// all_of is true for an empty string.
bool BankPackPages::IsPlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool BankPackPages::BuyOrTurnPage(const Services& services, const PacksInfo& pack) {
  if (HasMoreOffer(pack)) return true;
  if (services.payments != nullptr) services.payments->BuyProductID(pack.StoreId);
  return false;
}

void BankPackPages::GrantPurchase(const Services& services, const PaymentResult& result,
                                  const std::function<void()>& relayout) {
  if (result.IsCommitted) return;  // another open popup granted it
  const EntityList entities = result.Entities;
  // Only a deal needs a new layout, and it is marked first so that the relayout runs with the
  // purchase already recorded.
  if (result.PackId == PackId::PurchaseDeal) {
    if (services.purchaseDeals != nullptr) services.purchaseDeals->BuyPurchaseDeal();
    if (relayout) relayout();
  }
  if (services.storage != nullptr) services.storage->ShowEntities(entities, nullptr, true);
  // Commit comes last and is what the check at the top looks for: a second popup handed the same
  // result then returns before it grants anything.
  result.Commit();
}

std::shared_ptr<PrefabResult> BankPackPages::LoadTemplate(const Services& services,
                                                          const PacksInfo& row) const {
  // The view type comes with the downloaded configuration: only a plain name of a shipped template.
  if (!IsPlainName(row.PackViewType) || services.prefabs == nullptr) {
    Log::Error(Channel::Window, "The pack " + engine::EnumName(row.PackId) + " (" + row.StoreId +
                                    ") names no bank template: \"" + row.PackViewType +
                                    "\"; it is not shown");
    return nullptr;
  }
  // A name without '/' or '.' keeps the path a single step below "Bank/": "MorePack" gives
  // "Bank/MorePack". The find cannot miss, since the constant pattern holds "{0}".
  std::string path = kBankPath;
  path.replace(path.find("{0}"), 3, row.PackViewType);
  auto result = services.prefabs->Get(path, true, PrefabPriority::Normal);
  if (!result || result->IsError() || !result->Asset) {
    Log::Error(Channel::Window, "The pack " + engine::EnumName(row.PackId) + " (" + row.StoreId +
                                    ") names the missing template " + path + "; it is not shown");
    return nullptr;
  }
  return result;
}

// Fills everything that depends on the row and the services alone. Reward icons and the timer flag
// need the view, so SetBankPacks adds them afterwards. A missing service leaves a fallback: the
// key as text, " 0.00" as price, no icon.
std::shared_ptr<BankPackModel> BankPackPages::MakeModel(const Services& services,
                                                        const std::shared_ptr<const PacksInfo>& row) {
  auto model = std::make_shared<BankPackModel>();
  model->Pack = row;
  model->PackId = row->PackId;
  const std::string packName = engine::EnumName(row->PackId);
  if (row->PackViewType != PacksInfo::kNullViewType && services.sprites != nullptr)
    model->Icon = services.sprites->GetSprite("PackIcon/" + packName, "PackIcon/Null");
  auto text = [&](const std::string& key) {
    return services.localization != nullptr ? services.localization->Get(key) : key;
  };
  // IsSmallPack counts MorePack as small, hence the exception: other small packs keep an empty
  // name, while MorePack gets its text.
  if (!IsSmallPack(*row) || row->PackViewType == "MorePack") model->NamePack = text(packName + "_name");
  model->EntityList = row->Entities;
  const PaymentManager* payments = services.payments;
  const std::string storePrice = payments != nullptr ? payments->GetPriceStringById(row->StoreId) : " 0.00";
  // The accepted range is 0 up to but not including 100, and NaN fails both comparisons. Zero is
  // valid and means no discount, so it logs nothing.
  const bool validDiscount = row->Discount >= 0.0f && row->Discount < 100.0f;
  if (!validDiscount) {
    Log::Warning(Channel::Window, "The pack " + packName + " (" + row->StoreId +
                                      ") has a discount out of range; it shows no discount");
  }
  model->HasDiscount = validDiscount && row->Discount > 0.0f;
  if (model->HasDiscount && payments != nullptr) {
    // The store already charges the reduced price, so the crossed-out one is worked back from it.
    // With a store price of 7.50 and a discount of 25, the price before is 10.00: Price holds
    // 10.00 and PriceWithDiscount 7.50.
    const float before =
        PaymentManager::GetDiscountPrice(payments->GetPriceById(row->StoreId), row->Discount);
    model->Price = payments->GetPriceStringById(row->StoreId, PaymentManager::FormatPrice(before));
    model->PriceWithDiscount = storePrice;
  } else {
    model->Price = storePrice;
  }
  model->IsAvailable = true;
  return model;
}

void BankPackPages::SetRewardEntityModel(IBankView& view, const Services& services, BankPackView& packView,
                                         BankPackModel& model) {
  // Keyed by the model's address, which stays valid because _bankPackModels holds the model until
  // the next release. The reference survives later insertions, as std::map does not move its
  // elements.
  auto& rewards = _rewardEntityModelMap[&model];
  const auto& list = model.EntityList;
  // An empty list also passes this test and returns. One ordinary entity is enough to go on, and
  // then the special ones in the same pack get icons too.
  if (std::all_of(list.begin(), list.end(), [](const auto& e) { return !e || IsSpecial(e->Id); })) return;
  bool first = true;
  for (const auto& entity : list) {
    if (!entity) continue;
    auto reward = std::make_shared<RewardEntityModel>();
    // Three of a booster read "x3", while 500 of anything else reads "500".
    reward->Count = (IsBooster(entity->Id) ? "x" : "") + std::to_string(entity->Count);
    if (services.sprites != nullptr) reward->Icon = services.sprites->GetEntitySprite(entity->Id);
    RewardEntityView* icon = nullptr;
    // The first non-null entity takes the icon built into the template and the rest draw from the
    // pool. A pack of three entities thus borrows two pooled icons.
    if (first) {
      icon = packView.MainRewardEntityView();
      first = false;
    } else if (ComponentPoolFactory* pool = view.BoosterFactory()) {
      icon = pool->Get<RewardEntityView>();
      if (icon != nullptr && packView.Content() != nullptr) {
        // The local placement is kept on reparenting, and the scale is reset because a pooled icon
        // may bring one from its last use.
        icon->GetTransform()->SetParent(packView.Content(), false);
        icon->GetTransform()->SetLocalScale(engine::Vector3::One());
      }
    }
    if (icon == nullptr) continue;
    icon->SetModel(reward);
    model.BoosterPackViews.push_back(icon);
    rewards.push_back(reward);
  }
}

// Small packs share a column in pairs. With a height of 100, index 1 goes to y + 50 and leaves the
// cursor alone; index 2 goes to y - 50 and moves the cursor on by offset plus width. Other packs
// stay at y and always advance.
void BankPackPages::Place(engine::Transform* transform, const PacksInfo& row, float y, float offset) {
  const engine::Vector2 size = SizeOf(transform->GetGameObject());
  bool advance = true;
  if (IsSmallPack(row)) {
    const int b = _verticalIndex;
    y += (b % 2 == 1 ? 0.5f : -0.5f) * size.y;
    ++_verticalIndex;
    advance = b % 2 == 0;
  }
  transform->SetLocalPosition(engine::Vector3(_xPosition, y, 0));
  if (advance) _xPosition += offset + size.x;
}

// Follows the column rule of Place with its own index, so the members stay untouched; a change to
// one must be made in the other. Two columns 200 wide with an offset of 20 give 220 + 220 + 20 =
// 460.
float BankPackPages::PageWidth(const Services& services,
                               const std::vector<std::shared_ptr<const PacksInfo>>& rows,
                               float offset) const {
  float width = 0.0f;
  int vertical = 1;
  for (const auto& row : rows) {
    if (!Shown(*row)) continue;
    auto result = LoadTemplate(services, *row);
    if (!result) continue;
    bool advance = true;
    if (IsSmallPack(*row)) {
      advance = vertical % 2 == 0;
      ++vertical;
    }
    if (!advance) continue;
    // The size is read from a temporary copy without a parent, destroyed again at once. For a
    // small pair only the second pack is measured.
    engine::GameObject* copy = result->Instantiate(nullptr);
    width += offset + SizeOf(copy).x;
    if (copy != nullptr) result->Destroy(copy);
  }
  return width + offset;
}

void BankPackPages::SetBankPacks(IBankView& view, const Services& services,
                                 const std::vector<std::shared_ptr<const PacksInfo>>& rows, int page,
                                 float offset, const Callback<std::shared_ptr<const PacksInfo>>& onClick) {
  engine::Transform* anchor = page == 0 ? view.GetStartPosition() : view.GetStartMorePosition();
  _xPosition = anchor != nullptr ? anchor->LocalPosition().x : 0.0f;
  const float y = anchor != nullptr ? anchor->LocalPosition().y : 0.0f;
  _verticalIndex = 1;
  // Must run before the lists are refilled, and it returns the old page's pooled icons so that the
  // new packs can use them.
  ReleasePackViews(view);
  const auto pageRows = PageRows(rows, page);
  engine::Transform* parent = view.GetContentTransform(page > 0);
  if (page > 0) {
    view.SetBankMoreViews(PageWidth(services, pageRows, offset));
    _verticalIndex = 1;
  }
  // Counts the page's rows before filtering, so it can exceed the number of views.
  _countPacks = static_cast<int>(pageRows.size());
  for (const auto& row : pageRows) {
    if (!Shown(*row)) continue;
    auto result = LoadTemplate(services, *row);
    if (!result) continue;
    engine::GameObject* copy = result->Instantiate(parent);
    BankPackView* packView = copy != nullptr ? copy->GetComponent<BankPackView>() : nullptr;
    if (packView == nullptr) {
      if (copy != nullptr) result->Destroy(copy);
      Log::Error(Channel::Window, "The template of the pack " + row->StoreId + " has no BankPackView");
      continue;
    }
    copy->SetName(row->PackViewType);
    auto model = MakeModel(services, row);
    Place(copy->GetTransform(), *row, y, offset);
    // The icons must be in the model before SetModel, because the view edits that list when it
    // receives the model.
    SetRewardEntityModel(view, services, *packView, *model);
    model->IsTimer = packView->IsTimer();
    model->Time.clear();
    packView->SetModel(model);
    // Added after SetModel, which may switch the object's active state; the view empties CLICK_BUY
    // when it is disabled.
    packView->CLICK_BUY.Add(onClick);
    // The three lists grow together, and only once nothing can skip the row any more, so index i
    // means the same pack in each.
    _bankPackViews.push_back(packView);
    _bankPackModels.push_back(model);
    _templates.push_back(result);
  }
}

void BankPackPages::ReleasePackViews(IBankView& view) {
  for (auto& [model, rewards] : _rewardEntityModelMap) rewards.clear();
  _rewardEntityModelMap.clear();
  ComponentPoolFactory* pool = view.BoosterFactory();
  for (size_t i = _bankPackViews.size(); i-- > 0;) {
    BankPackView* packView = _bankPackViews[i];
    const auto& model = _bankPackModels[i];
    // A view already destroyed with its scene is passed over; its model and template are still
    // dropped below.
    if (!engine::Object::IsAlive(packView)) continue;
    for (RewardEntityView* icon : model->BoosterPackViews) {
      // The template's own icon goes away with the copy and must not enter the pool.
      if (!engine::Object::IsAlive(icon) || icon == packView->MainRewardEntityView()) continue;
      icon->SetModel(nullptr);
      if (pool != nullptr) {
        // Pooled icons leave the pack before its object is destroyed, or they would be destroyed
        // along with it as children.
        icon->GetTransform()->SetParent(pool->Content(), false);
        pool->Release(icon);
      }
    }
    packView->CLICK_BUY.RemoveAll();
    packView->SetModel(nullptr);
    _templates[i]->Destroy(packView->GetGameObject());
  }
  _bankPackViews.clear();
  _bankPackModels.clear();
  _templates.clear();
}

}  // namespace game
