#pragma once
// The profile text, the same for the local file and the database mirror:
//   {"AuthKey":null|"key","Id":"...","Datas":[null|"slot json",...],"Version":6,
//    "LastUpdatedTime":"yyyy-MM-ddTHH:mm:ss[.FFFFFFF]+hh:mm"}
// No white space; an empty key is written as null; each slot's JSON is stored
// as an escaped string; the last Datas entry is always null; Version is
// always 6. Reuses one text builder: main thread only.
#include <string>
#include <string_view>

#include "Main/Managers/DataManager/DataUser.h"

namespace game {

class ProfileSerializer {
 public:
  static constexpr std::string_view kDefaultDateTimeFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";

  // The text is valid until the next call.
  static const std::string& Serialize(const DataUser& user);
};

}  // namespace game
