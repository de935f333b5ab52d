#pragma once
// The one service through which the game asks for visual effects. Nobody
// waits for an effect: a request builds an effect action and raises
// EFFECT_ADDED with it; the effects module of the current game state runs it
// and forgets it when it ends, on KILL_ALL_EFFECTS and at every state change
// (then without any completion event). A request while no module runs is
// dropped.
//
//   _effectManager->FireCurrencyFlyToHud(rewards, false);     // after the grant went into the store
//   _effectManager->ShowEffect<TapEffect>({point});           // a particle burst in the world
//   _effectManager->COMPLETE_FLY_CURRENCY.Add({this, &GiftAction::OnFlown});
//   _effectManager->SelectItem(cooker);                        // a tween recipe, applied at once
//
// It also relays events between the level, the lobby and the effects
// (a kitchen item flying to an order, instant-cook effects, flights into the
// lobby's dropdown HUD, the two announcements of a currency flight), marks
// the objects the fly-items module is flying, and holds the direct tween
// recipes of the kitchen, the order bubbles and the badges. Installed once;
// not a Manager; its Dispose does nothing. Main thread only.
#include <memory>
#include <set>
#include <vector>

#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/KitchenType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Entity.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/EffectManager/Effects/MoveType.h"
#include "Main/Managers/EffectManager/Effects/ParticleRectTransformAction.h"
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/Tween.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class BadgeView;
class ITemporaryModel;

class EffectManager : public virtual IInjectable, public virtual IDisposable {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;
  using Positions = std::vector<engine::Vector3>;
  using EffectList = std::vector<std::shared_ptr<EffectAction>>;

  static constexpr float kFlyDuration = 0.2f;
  static constexpr float kShowItemDuration = 0.5f;
  static constexpr float kStartOrderScale = -0.05f;
  static constexpr float kEndOrderScale = 0.05f;
  static constexpr float kOrderTime = 0.15f;
  static constexpr float kDurationScale = 0.15f;

  OneListener<std::shared_ptr<EffectAction>> EFFECT_ADDED;
  // One icon of a currency flight reached its counter; raised again when the
  // icon is released.
  OneListener<EntityType> FLY_TO_HUD_ENDED;
  // A currency flight ended (not for a flight that carried Rewards).
  OneListener<> COMPLETE_FLY_CURRENCY;
  OneListener<> KILL_ALL_EFFECTS;
  // (item, targetItem, duration): a kitchen item flies to an order.
  OneListener<engine::GameObject*, engine::GameObject*, float> ITEM_FLY_ORDER;
  OneListener<KitchenType, int> INSTANT_COOK_EFFECTS;
  OneListener<const EntityList&, bool> DROP_DOWN_HUD_FLY;

  // World positions of the level HUD's goal counters, written by the goal
  // HUD when it shows and read by the start bar.
  engine::Vector3 MainGoalPosition;
  engine::Vector3 DurationPosition;
  engine::Vector3 SecondaryGoalPosition;

  // The running effect actions of the current effects module; none before
  // the first module starts, then that module's list (empty once it went).
  const std::shared_ptr<EffectList>& Effects() const { return _effects; }
  void SetEffects(std::shared_ptr<EffectList> effects) { _effects = std::move(effects); }
  int EffectsCount() const { return _effects ? static_cast<int>(_effects->size()) : 0; }

  // --- effect requests ---
  void FireEffectAdd(std::shared_ptr<EffectAction> action);
  template <class T>
  void ShowEffect(const Positions& positions, engine::Transform* parent = nullptr,
                  const Arguments& args = {}) {
    FireEffectAdd(std::make_shared<ParticleTransformAction<T>>(positions, parent, args));
  }
  template <class T>
  void ShowUIEffect(const Positions& positions, engine::Transform* parent, const Arguments& args = {}) {
    FireEffectAdd(std::make_shared<ParticleRectTransformAction<T>>(positions, parent, args));
  }
  template <class T>
  void ShowUIEffect(const Positions& positions) {
    ShowUIEffect<T>(positions, nullptr);
  }
  void FireCoinsDropOnOrder(const Positions& positions);
  void FireCurrencyFlyToHud(const EntityList& entities, bool isSimultaneously);
  // From the main camera's position to the rectangle (its world position and size).
  void FireCustomCurrencyFlyToHud(const EntityList& entities, engine::RectTransform* target,
                                  bool isEffectCameraEnableAfterEnd);
  void FireEntityFly(EntityType entityType, const Positions& path);
  void FireMainGoalEffect(const Positions& positions, MainGoalType mainGoalType, bool isSound,
                          MoveType moveType);
  void FireDurationGoalEffect(const Positions& positions, DurationObjectiveType durationType, bool isSound);
  void FireSecondaryGoalEffect(const Positions& positions, SecondaryGoalType secondaryGoalType, bool isSound);
  // args = [dishes (int), coins (int), coin sprite (std::shared_ptr<AsyncSprite>)].
  void FireComboFlyEffect(const engine::Vector3& position, const Arguments& args);
  void FireBoosterFlyEffect(BoosterType type, const Positions& positions, float time, float delay);
  void FireTemporaryBoosterFlyEffect(ITemporaryModel* model, BoosterType type, const Positions& positions,
                                     float time, float delay);

  // --- relays ---
  void FlyItemOrder(engine::GameObject* item, engine::GameObject* targetItem, float duration);
  void FireInstantCookEffect(KitchenType kitchen, int index);
  void FireCurrencyFlyToDropdownHud(const EntityList& entities, bool isSimultaneously);
  void FireFlyToHudEnded(EntityType entity);
  void FireCompleteFlyCurrency();
  void FireKillAllEffects();

  // --- processing marks ---
  void AddProcess(const engine::Transform* transform);
  void RemoveProcess(const engine::Transform* transform);
  // A tween with the transform as target or id exists (running or not), or
  // the transform is marked.
  bool IsProcessing(const engine::Transform* transform) const;

  // --- tween recipes (ids are the object's transform unless said otherwise) ---
  // Clears the completion callbacks of every tween whose target or id is the
  // component's transform, then completes those tweens: the object jumps to
  // the end values and no completion callback runs. A failed look-up is
  // logged on Core; the completion runs in any case.
  void Kill(const engine::Component* component);
  void Kill(const engine::GameObject* object);
  void ShowGlass(engine::Component* glass, float scale);
  void SelectItem(engine::Component* item, float scale);
  void SelectItem(engine::Component* item) { SelectItem(item, 1.0f); }
  void PutInSpot(engine::Component* item, const engine::Vector3& startPosition);
  // Grows from 0 to the scale; the tween's id is the item component.
  engine::Tween ShowItem(engine::Component* item, float scale);
  // Squashes the order bubble and settles it at exactly the scale, z 0.
  void ShowOrder(engine::Component* order, const engine::Vector2& scale);
  void ShowOrder(engine::Component* order, float scaleX, float scaleY) { ShowOrder(order, {scaleX, scaleY}); }
  // Pulses the y scale ⌈2 × duration⌉ times over the duration.
  void MakeDrink(engine::Component* component, float duration);
  // The same pulse on the x scale.
  void MakeSoup(engine::Component* component, float duration);
  void ShowBadge(BadgeView* view);
  void EndBadge(BadgeView* view);
  // Pulses to 1.2 and back unless the transform is tweening already.
  void ScaleElement(engine::Transform* transform);

  void Dispose() override {}

 private:
  void Pulse(engine::Component* component, float duration, bool isY);

  std::shared_ptr<EffectList> _effects;
  // Instance ids of the marked transforms (never reused, so a freed object
  // cannot alias a new one).
  std::set<int64_t> _processingItems;
  std::vector<engine::Tween> _tempList;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectManager, "Game.Managers.EffectManager")
