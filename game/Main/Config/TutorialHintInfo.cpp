/*
 * Parses a hint column with the shared column reader, then stores the column's position, which the
 * reader cannot supply because it is given only the texts.
 */
#include "Main/Config/TutorialHintInfo.h"

#include "Main/Config/TutorialColumnReader.h"

namespace game {

TutorialHintInfo TutorialHintInfo::Parse(const std::vector<std::string>& data, int32_t index) {
  auto info = TutorialColumnReader::Read<TutorialHintInfo, TriggerHintType, TutorialHintActionInfo,
                                         TutorialHintActionType>(data);
  info.Index = index;
  return info;
}

}  // namespace game
