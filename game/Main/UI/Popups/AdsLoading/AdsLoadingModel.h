#pragma once
// The ads-loading popup shows nothing from its model.
#include "Main/Core/Observable.h"

namespace game {

class AdsLoadingModel : public Observable {};

}  // namespace game
