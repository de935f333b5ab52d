/*
 * Runs a currency flight from the held-back balances to the final completion event. Do lowers the
 * displayed model, orders the entities and builds one sequence of icon flights. Each icon then
 * reports twice: its arrival goes to OnEndAnimation, which restores the balance of its kind, and
 * its release goes to OnReleaseEffect, which returns the view and starts the closing delay after
 * the last one. _flying tracks icons still to arrive, while _effects tracks icons still to be
 * released. Dispose undoes the touch lock, the timer subscription and the icon listeners, also in
 * the middle of a flight.
 */
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudEffect.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Main/Utils/ListUtils.h"
#include "engine/Core/EnumNames.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {

bool IsCoins(EntityType kind) {
  return kind == EntityType::CoinsUSA || kind == EntityType::CoinsFrance || kind == EntityType::CoinsItaly;
}

bool IsLiveOpsToken(EntityType kind) {
  return kind == EntityType::FoodRushDishes || kind == EntityType::FoodRushCustomers ||
         kind == EntityType::GemsBankGems || kind == EntityType::Dice;
}

// The leading place of a kind: 0 coins, 1 gems, 2 keys, -1 none.
int LeadingPlace(EntityType kind) {
  if (IsCoins(kind)) return 0;
  if (kind == EntityType::Gems) return 1;
  if (kind == EntityType::Key) return 2;
  return -1;
}

}  // namespace

// Null entries are removed before merging, because later loops over _requested dereference its
// entries without a check.
CurrencyFlyToHudAction::CurrencyFlyToHudAction(EntityList entities, bool isSimultaneously)
    : _requested(std::move(entities)), _isSimultaneously(isSimultaneously) {
  _requested.erase(std::remove(_requested.begin(), _requested.end(), nullptr), _requested.end());
  ListUtils::FilterEntityList(_requested);
}

// Large counts are reduced to a few icons. Coins fly as 1 below 200, as whole hundreds below 600
// and as 10 from there: 250 gives 2, 599 gives 5. Seven gems give 6 icons and ten give 10; nine
// live-ops tokens give 5. Only exactly five apples fly as five.
int CurrencyFlyToHudAction::GetCountEntity(EntityType kind, int count) {
  if (IsCoins(kind)) {
    if (count < 0 || count >= 600) return 10;
    return count < 200 ? 1 : count / 100;
  }
  if (kind == EntityType::Gems) {
    if (count >= 1 && count <= 5) return count;
    return count >= 6 && count <= 9 ? 6 : 10;
  }
  if (IsLiveOpsToken(kind)) return count >= 1 && count <= 4 ? count : 5;
  if (kind == EntityType::Apple) return count == 5 ? 5 : 1;
  return 1;
}

// RunEntities skips kinds that are not in this list, whatever their count, so a new currency needs
// an entry here before it can fly.
bool CurrencyFlyToHudAction::IsFlyingKind(EntityType kind) {
  static constexpr EntityType kEntityMap[] = {
      EntityType::CoinsUSA,          EntityType::CoinsFrance,    EntityType::CoinsItaly,
      EntityType::IceCream,          EntityType::Apple,          EntityType::Gems,
      EntityType::FameBucks,         EntityType::UnlimitedLives, EntityType::Life,
      EntityType::BurnProofer,       EntityType::DoubleCoins,    EntityType::EasyCombo,
      EntityType::HelpingHand,       EntityType::InstantCook,    EntityType::ThirtySeconds,
      EntityType::ThreeCustomers,    EntityType::SecondChance,   EntityType::NoAds,
      EntityType::MonopolyKey,       EntityType::GemsBankGems,   EntityType::Dice,
      EntityType::FoodRushCustomers, EntityType::FoodRushDishes, EntityType::Rewards,
      EntityType::TenSeconds,        EntityType::OneCustomers,   EntityType::TournamentCup};
  return std::find(std::begin(kEntityMap), std::end(kEntityMap), kind) != std::end(kEntityMap);
}

bool CurrencyFlyToHudAction::IsLeadingKind(EntityType kind) {
  return LeadingPlace(kind) >= 0;
}

// With ice cream, gems and coins given in that order, the result is coins, gems, ice cream. Null
// entries are dropped.
CurrencyFlyToHudAction::EntityList CurrencyFlyToHudAction::FilterEntities(const EntityList& entities) {
  std::shared_ptr<Entity> places[3];
  for (const auto& entity : entities) {
    const int place = entity ? LeadingPlace(entity->Id) : -1;
    if (place >= 0) places[place] = entity;
  }
  EntityList result;
  for (const auto& placed : places)
    if (placed) result.push_back(placed);
  for (const auto& entity : entities) {
    if (!entity) continue;
    // The comparison is by pointer, not by kind: an entity that lost its leading place to a later
    // one still follows in the rest and is not lost.
    if (std::find(std::begin(places), std::end(places), entity) == std::end(places)) result.push_back(entity);
  }
  return result;
}

// The unit normal (-dy, dx) / d bends the path. From (0, 0) to (10, 0) the normal is (0, 1) and
// the middle point is (3, 1). The bend stays one unit however long the flight is. When both ends
// nearly coincide the normal is zero, which avoids dividing by zero.
CurrencyFlyToHudAction::Positions CurrencyFlyToHudAction::ArcPath(const engine::Vector3& start,
                                                                  const engine::Vector3& end) {
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float nx = d > 0.00001f ? -dy / d : 0.0f;
  const float ny = d > 0.00001f ? dx / d : 0.0f;
  const engine::Vector3 middle(start.x + kArcRelativePathCenter * dx + nx,
                               start.y + kArcRelativePathCenter * dy + ny, start.z);
  return {start, middle, end};
}

// The list is a fresh copy without destroyed views, so callers may change _effects while they walk
// it.
std::vector<CurrencyFlyToHudEffect*> CurrencyFlyToHudAction::Icons() const {
  std::vector<CurrencyFlyToHudEffect*> icons;
  for (const auto& icon : _effects)
    if (CurrencyFlyToHudEffect* alive = icon.Get()) icons.push_back(alive);
  return icons;
}

// Returns false on both paths, as the end is reported through OnAnimationCompleted. The model is
// lowered by the original request, before its coins are converted to the current map's kind.
bool CurrencyFlyToHudAction::Do() {
  if (_gameView != nullptr) _gameView->SetEffectCameraIsActive(true);
  if (_inputManager != nullptr) {
    // The lock is keyed by the dynamic type, so a derived flight locks under its own type and
    // Dispose must unlock with the same key.
    _inputManager->LockTouches(typeid(*this));
    _locked = true;
  }
  ResetCurrencyModel();
  _entities = _mapManager != nullptr ? _mapManager->ConvertCoinsToCurrentMoney(_requested) : _requested;
  _entities = FilterEntities(_entities);
  RunEntities();
  if (_timer != nullptr) {
    _timer->POST_TICK.Add({this, &CurrencyFlyToHudAction::OnPostTick});
    _subscribed = true;
  }
  // Without icons no arrival would ever restore the bars or end the action, so both happen here.
  if (_effects.empty()) {
    RestoreCurrencyModel();
    OnAnimationCompleted();
    return false;
  }
  if (_performanceManager != nullptr)
    for (CurrencyFlyToHudEffect* icon : Icons()) _performanceManager->ProcessFlyEffect(*icon);
  return false;
}

// The amounts are subtracted from the displayed model, not from the store: a model showing 500
// coins with a grant of 120 drops to 380. Coins of every country reduce the same Coins field.
void CurrencyFlyToHudAction::ResetCurrencyModel() {
  if (_storageManager == nullptr) return;
  _currencyModel = &_storageManager->CurrencyModel();
  for (const auto& entity : _requested) {
    if (IsCoins(entity->Id)) _currencyModel->Coins -= entity->Count;
    if (entity->Id == EntityType::Gems) _currencyModel->Gems -= entity->Count;
    if (entity->Id == EntityType::FameBucks) _currencyModel->FameBucks -= entity->Count;
  }
  _currencyModel->SetChanged();
}

// Copies the stored balances instead of adding the grant back, so the result does not depend on
// what was subtracted before.
void CurrencyFlyToHudAction::RestoreCurrencyModel() {
  if (_currencyModel == nullptr || _storageManager == nullptr) return;
  _currencyModel->Coins = _storageManager->GetCoins(CurrentCoins());
  _currencyModel->Gems = _storageManager->Gems();
  _currencyModel->FameBucks = _storageManager->FameBucks();
  _currencyModel->SetChanged();
}

// Prefers the current map's kind, then the kind held by the model, and falls back to CoinsUSA when
// there is no model either.
EntityType CurrencyFlyToHudAction::CurrentCoins() const {
  if (_currentCoins != nullptr) {
    try {
      return _currentCoins->GetCurrentCoinsType();
    } catch (const std::exception&) {
      // the world map has no coins of its own: the model's kind stands
    }
  }
  return _currencyModel != nullptr ? _currencyModel->CoinsType : EntityType::CoinsUSA;
}

// Places each kind's sequence on one timeline. In a simultaneous flight start stays 0, so three
// kinds begin at 0, 0.35 and 0.7 s. Otherwise only leading kinds overlap like this, and each other
// kind begins at the current total duration: if the leaders take 2 s, the next kind starts at 2 s.
void CurrencyFlyToHudAction::RunEntities() {
  _sequence = engine::Tweens::CreateSequence();
  int staggered = 0;
  float start = 0.0f;
  for (const auto& entity : _entities) {
    if (entity->Count < 1 || !IsFlyingKind(entity->Id)) continue;
    engine::Sequence kind = RunEntity(*entity);
    if (_isSimultaneously || IsLeadingKind(entity->Id)) {
      _sequence.Insert(start + static_cast<float>(staggered) * kDelayEntity, kind);
      ++staggered;
    } else {
      start = _sequence.Duration();
      _sequence.Insert(start, kind);
    }
  }
  // Dispose finds and kills the sequence by this id.
  _sequence.SetId(this);
  // The flight's end lands any icon whose own arrival was not reported (a
  // nested move can end with the flight without its callback), so the
  // flight always ends.
  _sequence.OnComplete([this] { LandStragglers(); });
}

// Works on a copy, because OnEndAnimation erases from _flying. The end is checked again before
// each icon, since a listener called for the previous one may have finished the action.
void CurrencyFlyToHudAction::LandStragglers() {
  std::vector<CurrencyFlyToHudEffect*> flying;
  for (const auto& icon : _flying)
    if (CurrencyFlyToHudEffect* alive = icon.Get()) flying.push_back(alive);
  for (CurrencyFlyToHudEffect* icon : flying) {
    if (!IsEnded()) OnEndAnimation(icon, icon->Type());
  }
}

engine::Vector3 CurrencyFlyToHudAction::CameraStart(float z) const {
  engine::Vector3 start = _gameView != nullptr ? _gameView->CameraPosition() : engine::Vector3::Zero();
  start.z = z;
  return start;
}

std::shared_ptr<AsyncSprite> CurrencyFlyToHudAction::EntitySprite(const std::string& name) const {
  return _spriteManager != nullptr ? _spriteManager->GetSprite("Currency/" + name) : nullptr;
}

// A rect with zero extents on both axes means that the kind has no place in the HUD; the rect
// registered for EntityType::None is used instead.
engine::Sequence CurrencyFlyToHudAction::RunEntity(const Entity& entity) {
  const EntityType kind = entity.Id;
  engine::Bounds rect = _uiLinkManager != nullptr ? _uiLinkManager->GetCurrencyRect(kind) : engine::Bounds();
  if (rect.extents.x == 0.0f && rect.extents.y == 0.0f) {
    Log::Warning(Channel::UI, kMissingPlace + engine::EnumName(kind));
    if (_uiLinkManager != nullptr) rect = _uiLinkManager->GetCurrencyRect(EntityType::None);
  }
  const Positions path = ArcPath(CameraStart(rect.center.z), rect.center);
  // Extents are half sizes, so (30, 20) gives an icon of 60 by 40.
  const engine::Vector2 size(2.0f * rect.extents.x, 2.0f * rect.extents.y);
  return FlyIcons(kind, GetCountEntity(kind, entity.Count), path, size, EntitySprite(engine::EnumName(kind)));
}

// All icons share the path and differ only in their delay: three icons start at 0, 0.1 and 0.2 s.
// If a view cannot be created, the icons made so far still fly.
engine::Sequence CurrencyFlyToHudAction::FlyIcons(EntityType kind, int count, const Positions& path,
                                                  const engine::Vector2& size,
                                                  std::shared_ptr<AsyncSprite> sprite, bool isTailActive) {
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  for (int i = 0; i < count; ++i) {
    CurrencyFlyToHudEffect* icon = CreateRectTransformEffect<CurrencyFlyToHudEffect>();
    if (icon == nullptr) break;  // logged; the same template fails for every icon
    // The icon is listened to and listed as flying before its move is built, so its arrival finds
    // both in place.
    icon->END_ANIMATION.Add({this, &CurrencyFlyToHudAction::OnEndAnimation});
    _flying.emplace_back(icon);
    if (isTailActive) icon->SetActiveTail(true);
    sequence.Join(icon->StartMove(path, size, sprite, kind, static_cast<float>(i) * kDelay));
    _effects.emplace_back(icon);
  }
  PlayStartSound(kind);
  return sequence;
}

// The generic sound is the default, which a more specific group overrides.
void CurrencyFlyToHudAction::PlayStartSound(EntityType kind) {
  if (_audioManager == nullptr) return;
  SoundType sound = SoundType::CollectOtherCurrency;
  if (IsCoins(kind)) sound = SoundType::CollectCoins;
  if (kind == EntityType::Gems) sound = SoundType::CollectGems;
  if (IsLiveOpsToken(kind)) sound = SoundType::CollectLiveopsCurrency;
  _audioManager->PlaySound(sound);
}

// Handles one arrival, reported by the icon itself or forced by LandStragglers. Removing the
// listener and the _flying entry first keeps the same icon from landing twice. EndMove then starts
// the wait that leads to OnReleaseEffect.
void CurrencyFlyToHudAction::OnEndAnimation(CurrencyFlyToHudEffect* icon, EntityType kind) {
  icon->END_ANIMATION.Remove({this, &CurrencyFlyToHudAction::OnEndAnimation});
  _flying.erase(std::remove_if(_flying.begin(), _flying.end(),
                               [icon](const auto& flying) { return flying.Get() == icon || !flying; }),
                _flying.end());
  OnEntityFlyComplete(kind);
  icon->EndMove();
  icon->RELEASE_EFFECT.Add({this, &CurrencyFlyToHudAction::OnReleaseEffect});
  END_MOVE.Invoke(this, kind);
}

// The whole stored balance is assigned, not a share per icon, so later icons of the same kind
// write the same value again.
void CurrencyFlyToHudAction::OnEntityFlyComplete(EntityType kind) {
  if (_currencyModel != nullptr && _storageManager != nullptr) {
    if (kind == EntityType::Gems) _currencyModel->Gems = _storageManager->Gems();
    if (IsCoins(kind)) _currencyModel->Coins = _storageManager->GetCoins(CurrentCoins());
    if (kind == EntityType::FameBucks) _currencyModel->FameBucks = _storageManager->FameBucks();
  }
  if (_audioManager != nullptr)
    _audioManager->PlaySound(kind == EntityType::Rewards ? SoundType::CollectRewards : SoundType::WinSmall);
  if (_effectManager != nullptr) _effectManager->FireFlyToHudEnded(kind);
  if (_currencyModel != nullptr) _currencyModel->SetChanged();
}

// Entries whose view was destroyed are dropped as well; otherwise they would keep the remaining
// count above zero and the flight would not end.
void CurrencyFlyToHudAction::ForgetIcon(CurrencyFlyToHudEffect* icon) {
  _effects.erase(std::remove_if(_effects.begin(), _effects.end(),
                                [icon](const auto& alive) { return alive.Get() == icon || !alive; }),
                 _effects.end());
}

void CurrencyFlyToHudAction::OnReleaseEffect(CurrencyFlyToHudEffect* icon, EntityType kind) {
  // Holds a shared owner, if there is one, until the method returns, as a listener below may let
  // go of the action.
  const auto self = weak_from_this().lock();
  icon->RELEASE_EFFECT.Remove({this, &CurrencyFlyToHudAction::OnReleaseEffect});
  ForgetIcon(icon);
  if (_effectManager != nullptr) _effectManager->FireFlyToHudEnded(kind);
  ReleaseView(icon);
  // The count is taken after the icon is forgotten, so three icons report 2, 1 and 0. Zero starts
  // the closing delay, unless a listener has already ended the action.
  const int remaining = static_cast<int>(_effects.size());
  RELEASE_EFFECT.Invoke(this, kind, remaining);
  if (remaining == 0 && !IsEnded())
    _timerDelayer.DelayAction(kEndDuration, [this] { OnAnimationCompleted(); });
}

// Drives the closing delay, which advances only while the action is subscribed to POST_TICK.
void CurrencyFlyToHudAction::OnPostTick() {
  _timerDelayer.Tick();
}

// The early return makes repeated calls raise the completion events once. The base ending runs
// before the currency event, so its listeners find the action already ended. Rewards are looked up
// in the original request, including entities that did not fly.
void CurrencyFlyToHudAction::OnAnimationCompleted() {
  if (IsEnded()) return;
  const auto self = weak_from_this().lock();  // the base ending may drop the last owner
  EffectAction::OnAnimationCompleted();
  const bool hasRewards = std::any_of(_requested.begin(), _requested.end(),
                                      [](const auto& entity) { return entity->Id == EntityType::Rewards; });
  if (!hasRewards && _effectManager != nullptr) _effectManager->FireCompleteFlyCurrency();
}

// The tweens go first, so that none of them runs on while the icons are released. The flags are
// cleared after use, which keeps a second call from unlocking or unsubscribing again.
void CurrencyFlyToHudAction::Dispose() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
  _sequence = engine::Sequence();
  if (_locked && _inputManager != nullptr) _inputManager->UnlockTouches(typeid(*this));
  _locked = false;
  if (_subscribed && _timer != nullptr) _timer->POST_TICK.Remove({this, &CurrencyFlyToHudAction::OnPostTick});
  _subscribed = false;
  _timerDelayer.Dispose();
  for (CurrencyFlyToHudEffect* icon : Icons()) {
    // Both listeners are removed before the view is disposed and released, so it can no longer
    // call back into this action.
    icon->END_ANIMATION.Remove({this, &CurrencyFlyToHudAction::OnEndAnimation});
    icon->RELEASE_EFFECT.Remove({this, &CurrencyFlyToHudAction::OnReleaseEffect});
    icon->Dispose();
    ReleaseView(icon);
  }
  _effects.clear();
  _flying.clear();
  EffectAction::Dispose();
}

}  // namespace game
