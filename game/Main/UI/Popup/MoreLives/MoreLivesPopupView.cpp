/*
 * Turns the popup's model into what the player sees and button clicks into inputs for the
 * mediator. OnApplyModel writes the texts that stay the same for a model, while OnModelChanged
 * redraws whatever can change while the popup is open: the lives, the timers, and which objects
 * are active. Both go through small helpers that skip a template object that is not alive, so a
 * template may leave a field out. The listeners live from one enable to the next disable.
 */
#include "Main/UI/Popup/MoreLives/MoreLivesPopupView.h"

#include <cctype>

#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/DateUtils.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

// The pattern must hold "{0}": without it find returns npos and replace throws. Only the first one
// is filled, so "X{0}" with "5" gives "X5".
std::string Fill(const char* pattern, const std::string& value) {
  std::string text = pattern;
  text.replace(text.find("{0}"), 3, value);
  return text;
}

void SetText(TextOverride* label, const std::string& text) {
  if (engine::Object::IsAlive(label)) label->SetText(text);
}

void Show(engine::GameObject* object, bool shown) {
  if (engine::Object::IsAlive(object)) object->SetActive(shown);
}

// Switches the component's whole game object, not just the component.
void Show(engine::Component* component, bool shown) {
  if (engine::Object::IsAlive(component)) component->GetGameObject()->SetActive(shown);
}

// Reads the colour back first so that only the alpha changes and the label keeps its tint.
void SetAlpha(TextOverride* label, float alpha) {
  if (!engine::Object::IsAlive(label)) return;
  engine::Color color = label->GetColor();
  color.a = alpha;
  label->SetColor(color);
}

// A time left, never below zero.
engine::TimeSpan Left(engine::TimeSpan time) {
  return time < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : time;
}

}  // namespace

// The time is clamped before the format is chosen, so an overdue timer reads as zero. 45 minutes
// has no hours and goes to minutes and seconds; 90 minutes goes to hours and minutes, as 1 and 30.
std::string MoreLivesPopupView::UnlimitedTimeText(engine::TimeSpan time) {
  time = Left(time);
  return time.Hours() <= 0 ? DateUtils::TimeToMS(time) : DateUtils::TimeToHM(time);
}

// A word starts at the beginning or after white space, and only its first character is touched:
// "lives full" becomes "Lives Full", but "(full" stays as it is because the bracket uses up the
// start.
std::string MoreLivesPopupView::TitleCase(std::string text) {
  bool start = true;
  for (char& c : text) {
    // isspace and toupper are undefined for negative values, which a plain char can hold for bytes
    // of non-ASCII text.
    const auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) {
      start = true;
    } else if (start) {
      c = static_cast<char>(std::toupper(u));
      start = false;
    }
  }
  return text;
}

// The quoted names are the template's field names, so change one only together with the template.
void MoreLivesPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleTxt", &MoreLivesPopupView::_titleTxt);
  f.Add("_livesCountTxt", &MoreLivesPopupView::_livesCountTxt);
  f.Add("_infinityIcon", &MoreLivesPopupView::_infinityIcon);
  f.Add("_timerLine", &MoreLivesPopupView::_timerLine);
  f.Add("_timerTxt", &MoreLivesPopupView::_timerTxt);
  f.Add("_startBtn", &MoreLivesPopupView::_startBtn);
  f.Add("_startTxt", &MoreLivesPopupView::_startTxt);
  f.Add("_refillBtn", &MoreLivesPopupView::_refillBtn);
  f.Add("_refillTxt", &MoreLivesPopupView::_refillTxt);
  f.Add("_refillPriceTxt", &MoreLivesPopupView::_refillPriceTxt);
  f.Add("_freeLifeBtn", &MoreLivesPopupView::_freeLifeBtn);
  f.Add("_freeLifeTxt", &MoreLivesPopupView::_freeLifeTxt);
  f.Add("_unlimitedPanel", &MoreLivesPopupView::_unlimitedPanel);
  f.Add("_unlimitedTitleTxt", &MoreLivesPopupView::_unlimitedTitleTxt);
  f.Add("_dailyLimitTxt", &MoreLivesPopupView::_dailyLimitTxt);
  f.Add("_unlimitedTimerFrame", &MoreLivesPopupView::_unlimitedTimerFrame);
  f.Add("_unlimitedTimerTxt", &MoreLivesPopupView::_unlimitedTimerTxt);
  f.Add("_unlimitedBuyBtn", &MoreLivesPopupView::_unlimitedBuyBtn);
  f.Add("_unlimitedCurrentPriceTxt", &MoreLivesPopupView::_unlimitedCurrentPriceTxt);
  f.Add("_unlimitedOldPriceTxt", &MoreLivesPopupView::_unlimitedOldPriceTxt);
  f.Add("_oldPrice", &MoreLivesPopupView::_oldPrice);
  f.Add("_discount", &MoreLivesPopupView::_discount);
  f.Add("_discountTxt", &MoreLivesPopupView::_discountTxt);
  f.Add("_sideWindow", &MoreLivesPopupView::_sideWindow);
  f.Add("_dealPanel", &MoreLivesPopupView::_dealPanel);
  f.Add("_packView", &MoreLivesPopupView::_packView);
  f.Add("_dealGetTxt", &MoreLivesPopupView::_dealGetTxt);
  f.Add("_boostersFactory", &MoreLivesPopupView::_boostersFactory);
  f.Add("_effects", &MoreLivesPopupView::_effects);
}

// Runs on both enable and disable, so an effect left active by the template or by the last showing
// does not carry over.
void MoreLivesPopupView::HideEffects() {
  for (engine::GameObject* effect : _effects) Show(effect, false);
}

void MoreLivesPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  HideEffects();
  // Added again at each enable because the base disposes the listeners at disable.
  AddListener(_refillBtn, MoreLivesPopupInput::BuyMore);
  AddListener(_unlimitedBuyBtn, MoreLivesPopupInput::BuyUnlimited);
  AddListener(_freeLifeBtn, MoreLivesPopupInput::FreeLives);
  AddListener(_startBtn, MoreLivesPopupInput::Start);
}

void MoreLivesPopupView::OnComponentDisabled() {
  BaseWindowViewWithModel::OnComponentDisabled();  // disposes the button listeners
  HideEffects();
}

// Of these labels OnModelChanged rewrites only the lives count, so a price or discount changed
// later in the same model does not reach its label from there. A null model leaves the old texts
// standing.
void MoreLivesPopupView::OnApplyModel(MoreLivesPopupModel* model) {
  if (model == nullptr) return;
  SetText(_titleTxt, model->LocalizationMoreLivesTitle);
  SetText(_freeLifeTxt, model->LocalizationMoreLivesFreeLives);
  SetText(_dailyLimitTxt, model->LocalizationUnlimitedDailyLimit + " " + std::to_string(model->UnlimitedLivesDailyLimit));
  SetText(_unlimitedTitleTxt, model->LocalizationUnlimitedTitle);
  SetText(_refillPriceTxt, Fill(kPatternCount, std::to_string(model->MorePrice)));
  SetText(_unlimitedCurrentPriceTxt, model->UnlimitedCurrentPrice);
  SetText(_unlimitedOldPriceTxt, model->UnlimitedOldPrice);
  // The discount is in percent, not a fraction, and the cast cuts off decimals: 29.9 shows "29%".
  SetText(_discountTxt, Fill(kPatternDiscount, std::to_string(static_cast<int>(model->UnlimitedDiscount))));
  SetText(_livesCountTxt, Fill(kPatternCount, std::to_string(model->LivesCount)));
  SetText(_dealGetTxt, model->LocalizationGet);
}

// Sets each switchable object on or off at every call instead of relying on its earlier state, so
// the calls may come in any order of model states.
void MoreLivesPopupView::OnModelChanged(MoreLivesPopupModel* model) {
  SetText(_livesCountTxt, Fill(kPatternCount, std::to_string(model->LivesCount)));
  SetText(_startTxt, model->LocalizationStart);
  SetText(_refillTxt, model->kLocalizationRefillLives);

  // The unlimited pack: hidden without a configured one.
  Show(_unlimitedPanel, model->HasUnlimitedPack);
  // The badge and the old price go together: a discount of zero hides both.
  const bool discounted = model->UnlimitedDiscount > 0.0f;
  Show(_discount, discounted);
  Show(_oldPrice, discounted);

  // The deal panel or the plain side window.
  const bool deal = model->BankPackModel != nullptr && engine::Object::IsAlive(_packView);
  // The offer is set before its panel is shown. With no offer, or no live pack view to draw it,
  // the side window is shown, so the two panels never replace each other halfway.
  if (deal) _packView->SetModel(model->BankPackModel);
  Show(_sideWindow, !deal);
  Show(_dealPanel, deal);

  // The unlimited pack's cool-down.
  const bool coolingDown = model->UnlimitedRespawnTime > engine::TimeSpan::Zero();
  // The daily limit and the cool-down timer take turns. A remaining time of exactly zero already
  // counts as ready.
  Show(_dailyLimitTxt, !coolingDown);
  Show(_unlimitedTimerFrame, coolingDown);
  Show(_unlimitedTimerTxt, coolingDown);
  if (coolingDown) SetText(_unlimitedTimerTxt, DateUtils::TimeToHMS(model->UnlimitedRespawnTime));
  // Dims the prices along with the disabled button, and restores full alpha once the cool-down is
  // over.
  SetAlpha(_unlimitedCurrentPriceTxt, coolingDown ? kDisabledAlpha : 1.0f);
  SetAlpha(_unlimitedOldPriceTxt, coolingDown ? kDisabledAlpha : 1.0f);
  if (engine::Object::IsAlive(_unlimitedBuyBtn)) _unlimitedBuyBtn->SetInteractable(!coolingDown);

  // The lives: the count or the infinity icon.
  Show(_livesCountTxt, !model->UnlimitedActive);
  Show(_infinityIcon, model->UnlimitedActive);
  // Zero lives dims the count to 0.7; one life or more shows it at full strength.
  SetAlpha(_livesCountTxt, model->LivesCount >= 1 ? 1.0f : kNoLivesAlpha);

  // The timer line and the buttons.
  if (model->UnlimitedActive) {
    // Unlimited lives are tested before full lives because RespawnTime then holds the unlimited
    // time left, not the time to the next life.
    SetText(_timerTxt, model->LocalizationOfUnlimitedLives + " " + UnlimitedTimeText(model->RespawnTime));
    Show(_timerLine, true);
    Show(_startBtn, true);
    Show(_refillBtn, false);
    Show(_freeLifeBtn, false);
  } else if (model->LivesFull) {
    SetText(_timerTxt, model->LocalizationMoreLivesTimerTitle + " " + TitleCase(model->LocalizationLivesFull));
    // At the maximum there is no life to wait for, buy or earn, so Start is the only one of the
    // three life buttons left.
    Show(_timerLine, false);
    Show(_startBtn, true);
    Show(_refillBtn, false);
    Show(_freeLifeBtn, false);
  } else {
    // Left keeps the text at zero when the respawn time has run slightly below it.
    SetText(_timerTxt, model->LocalizationMoreLivesTimerTitle + " " + DateUtils::TimeToMS(Left(model->RespawnTime)));
    Show(_timerLine, true);
    // Below the maximum Start is hidden whatever the count, and refill takes its turn.
    Show(_startBtn, false);
    Show(_refillBtn, true);
    // The ad button also depends on today's allowance; the refill button does not.
    Show(_freeLifeBtn, model->RewardAdsAviable);
  }
}

}  // namespace game

// This name differs from the one given to PD_TYPE_NAME in the header, so a rename has to consider
// both.
PD_COMPONENT(game::MoreLivesPopupView, "MoreLivesPopupView")
