#pragma once
// The two writes every popup view makes on a model change, each skipped when
// the template lacks the object:
//
//   ViewWrites::Text(_txtPrice, model->Price);
//   ViewWrites::Show(_oldPrice, model->HasDiscount);
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ViewWrites {
 public:
  static void Text(engine::Text* label, const std::string& text);
  static void Show(engine::GameObject* object, bool shown);
};

}  // namespace game
