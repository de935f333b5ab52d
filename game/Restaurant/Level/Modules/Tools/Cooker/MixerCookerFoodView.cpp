/*
 * Draws a blender slot from its countdown: every model change picks a look from the time left, and
 * a change of look also restarts the jug's pump. The remembered look ties the steps together,
 * since it decides whether the fill is drawn, whether the pump starts anew and whether the burnt
 * object shows. Sprites come from the record of the current level, and a level without a record
 * draws no food. The resting scale taken on waking is what each pump starts from and returns to.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/MixerCookerFoodView.h"

#include <algorithm>
#include <cmath>

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void MixerCookerFoodView::Awake() { _startLocalScale = GetTransform()->LocalScale(); }

// The pump's completion callback holds this view, so the tween is ended with the component. The
// scale is not restored here; the next MakeDrink or SetEmptySprite does that.
void MixerCookerFoodView::OnComponentDisabled() {
  BaseCookerFoodView::OnComponentDisabled();
  engine::Tweens::Kill(GetTransform());
}

// Null for a negative level or one past the records, so callers must check before drawing.
const DrinkMakerContent* MixerCookerFoodView::Content() const {
  if (_level < 0 || static_cast<size_t>(_level) >= _drinkMakerContents.size()) return nullptr;
  return &_drinkMakerContents[static_cast<size_t>(_level)];
}

void MixerCookerFoodView::ApplyShadows() {
  if (_level < 0 || _shadowRenderer == nullptr || static_cast<size_t>(_level) >= _shadowSprites.size()) return;
  _shadowRenderer->SetSprite(_shadowSprites[static_cast<size_t>(_level)]);
}

void MixerCookerFoodView::OnApplyModel(BaseCookerModel* model) {
  BaseCookerFoodView::OnApplyModel(model);
  // Forgetting the old look makes the new model's first look count as a change, which starts its
  // pump.
  _type = CookerFoodType::None;
  if (_goBurnt != nullptr && _goBurnt->ActiveSelf()) _goBurnt->SetActive(false);
}

void MixerCookerFoodView::OnModelChanged(BaseCookerModel* model) {
  INGREDIENT_CHANGED.Invoke();
  // This reads the look left by the previous change, so the fill renderers turn on one change
  // after food arrives and off one change after it leaves.
  const bool drawn = _type != CookerFoodType::None;
  for (const DrinkMakerContent& content : _drinkMakerContents)
    if (content.SrFillStage != nullptr && content.SrFillStage->Enabled() != drawn)
      content.SrFillStage->SetEnabled(drawn);
  if (model->IsEmpty()) {
    // The countdown runs down through raw to burnt: with BurntDuration 5, 5.1 is raw, 5 and 0 are
    // cooked, and -0.1 is burnt. Emptiness is tested first because an empty slot may still have
    // time left.
    SetEmptySprite();
  } else if (model->Duration > model->BurntDuration) {
    SetFoodSprite(CookerFoodType::Raw);
  } else if (model->Duration >= 0) {
    SetFoodSprite(CookerFoodType::Fried);
  } else {
    SetFoodSprite(CookerFoodType::Burnt);
  }
}

void MixerCookerFoodView::SetEmptySprite() {
  if (_level < 0) return;
  if (const DrinkMakerContent* content = Content(); content != nullptr && !content->SprtFillStages.empty())
    ToolObjects::SetSprite(content->SrFillStage, content->SprtFillStages.front());
  _type = CookerFoodType::None;
  SetBurnt();
  ResetScale();
  engine::Tweens::Kill(GetTransform());
}

void MixerCookerFoodView::SetFoodSprite(CookerFoodType type) {
  const DrinkMakerContent* content = Content();
  if (content == nullptr || Model() == nullptr) return;
  const auto& stages = content->SprtFillStages;
  const BaseCookerModel& model = *Model();
  if (type == CookerFoodType::Raw && !stages.empty()) {
    // The fill share grows as the countdown nears BurntDuration. With BurntDuration 10,
    // FireDuration 4 and five stages, 13 left gives 1 - 3/6 = 0.5 and stage 2, while 19 left gives
    // -0.5, held at stage 0.
    float x = 1.0f - (model.Duration - model.BurntDuration) / (model.BurntDuration - model.FireDuration);
    // Only NaN differs from itself; a 0/0 share counts as an empty jug.
    if (x != x) x = 0;
    // Held within the stages: a frying time above B - W starts below stage 0.
    const float last = static_cast<float>(stages.size() - 1);
    const float index = std::clamp(std::floor(x * last), 0.0f, last);
    ToolObjects::SetSprite(content->SrFillStage, stages[static_cast<size_t>(index)]);
  }
  // Raw food moves its stage above on each change; the steps below are for a new look only, or the
  // pump would restart at every countdown step.
  if (type == _type) return;
  MakeDrink(model.Duration);
  if (type == CookerFoodType::Burnt) {
    if (static_cast<size_t>(_level) < _burntSprites.size())
      ToolObjects::SetSprite(content->SrFillStage, _burntSprites[static_cast<size_t>(_level)]);
  } else if (!stages.empty()) {
    ToolObjects::SetSprite(content->SrFillStage, stages.back());
  }
  _type = type;
  SetBurnt();
}

void MixerCookerFoodView::SetBurnt() {
  const bool burnt = _type == CookerFoodType::Burnt;
  if (_goBurnt != nullptr && _goBurnt->ActiveSelf() != burnt) _goBurnt->SetActive(burnt);
}

void MixerCookerFoodView::MakeDrink(float duration) {
  engine::Transform* transform = GetTransform();
  // The old pump has to end first, or two tweens would write the same scale.
  engine::Tweens::Kill(transform);
  transform->SetLocalScale(_startLocalScale);
  // A burnt jug (its countdown already below 0) does not pump.
  if (!(duration > 0.0f)) return;
  // Each leg lasts at most half a second and the legs fill the duration exactly: 2.25 s gives 5
  // legs of 0.45 s. An odd number of legs ends stretched, which is why completion resets the
  // scale.
  const int loops = static_cast<int>(std::ceil(2.0f * duration));
  engine::TransformTweens::ScaleY(transform, _startLocalScale.y + kPulseHeight, duration / static_cast<float>(loops))
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetId(transform)
      .OnComplete([this] { ResetScale(); });
}

void MixerCookerFoodView::ResetScale() { GetTransform()->SetLocalScale(_startLocalScale); }

void MixerCookerFoodView::DeclareFields(engine::FieldList& f) {
  f.Add("_drinkMakerContents", &MixerCookerFoodView::_drinkMakerContents);
  f.Add("_burntSprites", &MixerCookerFoodView::_burntSprites);
  f.Add("_shadowSprites", &MixerCookerFoodView::_shadowSprites);
  f.Add("_shadowRenderer", &MixerCookerFoodView::_shadowRenderer);
  f.Add("_goBurnt", &MixerCookerFoodView::_goBurnt);
}

}  // namespace game

PD_COMPONENT(game::MixerCookerFoodView, "MixerCookerFoodView")
