#pragma once
// The developer's difficulty overlay: the band table in one rich-text label,
// the band, the rating and the level's values in the other. Hidden in the
// scene; a level that hosts DDADebugModule shows it for mandatory levels.
// Developer text: not localised.
#include <string>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Managers/DDA/DDADebugModel.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class DDADebugView : public BehaviourWithModel<DDADebugModel> {
 public:
  static constexpr const char* kPatternDifficult =
      "Blocked: {0} / {1}\nVery Easy: {2} / {3}\nEasy: {4} / {5}\nNormal: {6} / {7}\nHard: {8} / "
      "{9}\nVery Hard: {10} / {11}";
  static constexpr const char* kPatternParams =
      "Diff Group: {0} {1}\n{2}Waiting Time: {3}\nTime Bet.Cust. : {4}\nExtra Coins: {5}\n{6}\n"
      "AdditionalObjectiveTime: {7}";
  static constexpr const char* kPatternDiffValue = "(({0}) - ({1}))";
  static constexpr const char* kPatternValue = "Value: {0}\n";
  static constexpr const char* kWinningExtraCoins = "Winning Extra Coins: {0}";

  static void DeclareFields(engine::FieldList& f);

  // The two labels' texts for the model.
  static std::string DifficultText(const DDADebugModel& model);
  static std::string ParamsText(const DDADebugModel& model);

 protected:
  void OnModelChanged(DDADebugModel* model) override;

 private:
  engine::Text* _tmpTextDifficult = nullptr;
  engine::Text* _tmpTextParams = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDADebugView, "Game.Managers.DDADebugView")
