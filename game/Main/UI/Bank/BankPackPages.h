#pragma once
// The pack pages of a bank: pages of pack rows split by the
// more-offers marker (a row holding a MoreOffer entity ends its page), one
// view per row from the template "Bank/{PackViewType}", laid out in columns
// (small packs in pairs, one above the other), each view's taps handed to
// the bank. Only rows sold in the bank are shown, never the best-deal pack. A PackViewType that is no plain
// template name
// ([A-Za-z0-9_]+) or names no shipped template is logged and its row
// skipped.
//
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Entity.h"
#include "Main/UI/Bank/BankPackModel.h"
#include "Main/UI/Bank/RewardEntityModel.h"

namespace engine {
class Transform;
}

namespace game {

class BankPackView;
class LocalizationManager;
class PaymentManager;
class PrefabManager;
class PrefabResult;
class PurchaseDealManager;
class SpriteManager;
struct PaymentResult;
class StorageManager;
class IBankView;

class BankPackPages {
 public:
  static constexpr const char* kBankPath = "Bank/{0}";

  // The rows of a page.
  static std::vector<std::shared_ptr<const PacksInfo>> PageRows(
      const std::vector<std::shared_ptr<const PacksInfo>>& rows, int page);
  static bool HasMoreOffer(const PacksInfo& row);
  // "Small" in the view type, or the MorePack view.
  static bool IsSmallPack(const PacksInfo& row);
  // A plain template name: letters, digits, '_'.
  static bool IsPlainName(const std::string& name);

  struct Services {
    PrefabManager* prefabs = nullptr;
    PaymentManager* payments = nullptr;
    LocalizationManager* localization = nullptr;
    SpriteManager* sprites = nullptr;
    StorageManager* storage = nullptr;
    PurchaseDealManager* purchaseDeals = nullptr;
  };

  // A tap on a pack: true for a more-offers pack (the caller turns the
  // page), else its purchase starts.
  static bool BuyOrTurnPage(const Services& services, const PacksInfo& pack);
  // A purchase completed while the bank shows: a bought deal is marked and
  // `relayout` lays the page out again, then the entities go to the rewards
  // popup (shown at once) and the result is committed. One that another
  // open popup committed already is left alone.
  static void GrantPurchase(const Services& services, const PaymentResult& result,
                            const std::function<void()>& relayout);

  // Lays page `page` out (the views of the page before are released first).
  void SetBankPacks(IBankView& view, const Services& services,
                    const std::vector<std::shared_ptr<const PacksInfo>>& rows, int page, float offset,
                    const Callback<std::shared_ptr<const PacksInfo>>& onClick);
  void ReleasePackViews(IBankView& view);
  int CountPacks() const { return _countPacks; }
  const std::vector<BankPackView*>& Views() const { return _bankPackViews; }
  const std::vector<std::shared_ptr<BankPackModel>>& Models() const { return _bankPackModels; }
  // Where the next column starts, and the vertical index there.
  float XPosition() const { return _xPosition; }
  int VerticalIndex() const { return _verticalIndex; }
  void SetXPosition(float x) { _xPosition = x; }
  void SetVerticalIndex(int index) { _verticalIndex = index; }

 private:
  std::shared_ptr<PrefabResult> LoadTemplate(const Services& services, const PacksInfo& row) const;
  std::shared_ptr<BankPackModel> MakeModel(const Services& services,
                                           const std::shared_ptr<const PacksInfo>& row);
  void SetRewardEntityModel(IBankView& view, const Services& services, BankPackView& packView,
                            BankPackModel& model);
  void Place(engine::Transform* transform, const PacksInfo& row, float y, float offset);
  float PageWidth(const Services& services, const std::vector<std::shared_ptr<const PacksInfo>>& rows,
                  float offset) const;

  std::vector<BankPackView*> _bankPackViews;
  std::vector<std::shared_ptr<BankPackModel>> _bankPackModels;
  std::vector<std::shared_ptr<PrefabResult>> _templates;
  std::map<BankPackModel*, std::vector<std::shared_ptr<RewardEntityModel>>> _rewardEntityModelMap;
  int _verticalIndex = 1;
  float _xPosition = 0.0f;
  int _countPacks = 0;
};

}  // namespace game
