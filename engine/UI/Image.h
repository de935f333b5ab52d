#pragma once
// A UI image: a sprite drawn simple (optionally keeping its aspect), sliced
// by its border, or filled horizontally, vertically or radially by an amount.
// Without a sprite it draws a plain rectangle in its colour.
#include <memory>

#include "engine/Core/EnumNames.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/MaskableGraphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public MaskableGraphic {
 public:
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
  // Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  virtual void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType Type() const { return _type; }
  void SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
  }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) {
    _fillMethod = m;
    SetVerticesDirty();
  }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
  }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool cw) {
    _fillClockwise = cw;
    SetVerticesDirty();
  }
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool v) {
    _fillCenter = v;
    SetVerticesDirty();
  }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v) {
    _preserveAspect = v;
    SetVerticesDirty();
  }
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float m) {
    _pixelsPerUnitMultiplier = m > 0.01f ? m : 0.01f;
    SetVerticesDirty();
  }

  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();

  const PixelBuffer* MainTexture() const override;
  float PreferredWidth() override;
  float PreferredHeight() override;
  static void DeclareFields(FieldList& f);

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  // Units of the rect per sprite pixel.
  float UnitsPerPixel() const;
  void GenerateSimple(VertexHelper& vh, const Rect& r);
  void GenerateSliced(VertexHelper& vh, const Rect& r);
  void GenerateFilled(VertexHelper& vh, const Rect& r);

  std::shared_ptr<Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1.0f;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine

PD_ENUM_NAMES(engine::ImageType, "Engine.ImageType", {"Simple", engine::ImageType::Simple},
              {"Sliced", engine::ImageType::Sliced}, {"Tiled", engine::ImageType::Tiled},
              {"Filled", engine::ImageType::Filled})
PD_ENUM_NAMES(engine::FillMethod, "Engine.FillMethod", {"Horizontal", engine::FillMethod::Horizontal},
              {"Vertical", engine::FillMethod::Vertical}, {"Radial90", engine::FillMethod::Radial90},
              {"Radial180", engine::FillMethod::Radial180}, {"Radial360", engine::FillMethod::Radial360})
