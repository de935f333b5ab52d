/*
 * Parses a tutorial column by giving the shared column reader the tutorial's own trigger and
 * action types.
 */
#include "Main/Config/TutorialInfo.h"

#include "Main/Config/TutorialColumnReader.h"

namespace game {

TutorialInfo TutorialInfo::Parse(const std::vector<std::string>& data) {
  return TutorialColumnReader::Read<TutorialInfo, TriggerType, TutorialActionInfo, TutorialActionType>(data);
}

}  // namespace game
