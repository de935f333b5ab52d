#pragma once
// What the pack machinery needs of a bank view: the pool of reward icons,
// the holders of the first and of later pages, and the anchors of their
// first column.
namespace engine {
class Transform;
}

namespace game {

class ComponentPoolFactory;

class IBankView {
 public:
  virtual ~IBankView() = default;
  virtual ComponentPoolFactory* BoosterFactory() const = 0;
  virtual engine::Transform* GetContentTransform(bool isShowMore) const = 0;
  // The later-pages holder gets this width (and no height).
  virtual void SetBankMoreViews(float width) = 0;
  virtual engine::Transform* GetStartPosition() const = 0;
  virtual engine::Transform* GetStartMorePosition() const = 0;

 protected:
  // One holder shows at a time: the first page's or the later pages'.
  static engine::Transform* ShowHolder(engine::Transform* first, engine::Transform* more, bool isShowMore);
  static void SetHolderWidth(engine::Transform* more, float width);
};

}  // namespace game
