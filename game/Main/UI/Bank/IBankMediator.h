#pragma once
// A bank of packs as other parts see it: the mediator that owns it and the
// pack rows it shows.
#include <memory>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Mediator/Mediator.h"

namespace game {

class IBankMediator {
 public:
  virtual ~IBankMediator() = default;
  virtual Mediator<>* CurrentMediator() = 0;
  virtual const std::vector<std::shared_ptr<const PacksInfo>>& CurrentPacksInfo() const = 0;
};

}  // namespace game
