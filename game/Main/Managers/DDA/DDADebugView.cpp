/*
 * Turns the difficulty model into the texts of two labels. A model change arrives in
 * OnModelChanged, which rebuilds both strings through the static text methods; these fill the
 * header's patterns by way of Format.
 */
#include "Main/Managers/DDA/DDADebugView.h"

#include <initializer_list>
#include <span>
#include <vector>

#include "LogLib/LogArg.h"
#include "engine/Core/EnumNames.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Arguments are matched by position, so their order must follow the pattern's {0}, {1} and so on.
// If formatting fails, the raw pattern is returned and shows up in the label.
std::string Format(const char* pattern, std::initializer_list<LogArg> args) {
  const std::vector<LogArg> list(args);
  return LogArg::FormatComposite(pattern, std::span<const LogArg>(list)).value_or(pattern);
}

}  // namespace

std::string DDADebugView::DifficultText(const DDADebugModel& m) {
  return Format(kPatternDifficult,
                {m.MinBlocked, m.MaxBlocked, m.MinVeryEasy, m.MaxVeryEasy, m.MinEasy, m.MaxEasy, m.MinNormal,
                 m.MaxNormal, m.MinHard, m.MaxHard, m.MinVeryHard, m.MaxVeryHard});
}

std::string DDADebugView::ParamsText(const DDADebugModel& m) {
  const auto [min, max] = m.Limits(m.DiffGroup);
  // Limits of -10 and 5 give "((-10) - (5))"; the inner brackets keep a minus sign apart from the
  // dash.
  const std::string range = Format(kPatternDiffValue, {min, max});
  // The line break is part of kPatternValue, so an empty rating takes its whole line away.
  const std::string value = m.Value.empty() ? std::string() : Format(kPatternValue, {m.Value});
  const std::string winning =
      m.WinningExtraCoins.empty() ? std::string() : Format(kWinningExtraCoins, {m.WinningExtraCoins});
  return Format(kPatternParams, {engine::EnumName(m.DiffGroup), range, value, m.WaitingTime, m.TimeCustomer,
                                 m.ExtraCoins, winning, m.AdditionalObjectiveTime});
}

void DDADebugView::OnModelChanged(DDADebugModel* model) {
  // The labels are checked separately, so one that is unset or destroyed does not stop the other
  // from updating.
  if (engine::Object::IsAlive(_tmpTextDifficult)) _tmpTextDifficult->SetText(DifficultText(*model));
  if (engine::Object::IsAlive(_tmpTextParams)) _tmpTextParams->SetText(ParamsText(*model));
}

void DDADebugView::DeclareFields(engine::FieldList& f) {
  f.Add("_tmpTextDifficult", &DDADebugView::_tmpTextDifficult);
  f.Add("_tmpTextParams", &DDADebugView::_tmpTextParams);
}

}  // namespace game

PD_COMPONENT(game::DDADebugView, "DDADebugView")
