#pragma once
#include <string>

#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

// Renders its subtree's renderers as one unit at its own layer and order.
class SortingGroup : public Component {
 public:
  const std::string& SortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  static void DeclareFields(FieldList& f);

 private:
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
};

}  // namespace engine
