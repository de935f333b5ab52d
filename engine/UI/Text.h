#pragma once
// Rich text on a canvas: text with <color>, <b>, <i>, <u>, <size> and <link>
// tags in a font asset with a text style material, aligned and wrapped in the
// rect, optionally auto-sized, with a visible-character limit. The game's
// text class derives from it: SetText and the hooks are virtual.
#include <memory>
#include <string>

#include "engine/Core/EnumNames.h"
#include "engine/Render/TextContent.h"
#include "engine/UI/MaskableGraphic.h"

namespace engine {

class Camera;

class Text : public MaskableGraphic {
 public:
  const std::string& GetText() const { return _content.text; }
  virtual void SetText(std::string text);
  const std::shared_ptr<FontAsset>& Font() const { return _content.font; }
  virtual void SetFont(std::shared_ptr<FontAsset> font);
  // The font asset in use (the default one when none is set).
  FontAsset* ResolvedFont() const { return _content.ResolvedFont(); }
  // The text style; null means the font's own.
  const std::shared_ptr<Material>& FontSharedMaterial() const { return _content.fontMaterial; }
  virtual void SetFontSharedMaterial(std::shared_ptr<Material> material);
  float FontSize() const { return _content.fontSize; }
  void SetFontSize(float size) {
    _content.fontSize = size;
    Changed();
  }
  bool AutoSize() const { return _content.autoSize; }
  void SetAutoSize(bool v) {
    _content.autoSize = v;
    Changed();
  }
  float FontSizeMin() const { return _content.fontSizeMin; }
  void SetFontSizeMin(float v) {
    _content.fontSizeMin = v;
    Changed();
  }
  float FontSizeMax() const { return _content.fontSizeMax; }
  void SetFontSizeMax(float v) {
    _content.fontSizeMax = v;
    Changed();
  }
  TextHorizontalAlign HorizontalAlignment() const { return _content.horizontal; }
  void SetHorizontalAlignment(TextHorizontalAlign a) {
    _content.horizontal = a;
    Changed();
  }
  TextVerticalAlign VerticalAlignment() const { return _content.vertical; }
  void SetVerticalAlignment(TextVerticalAlign a) {
    _content.vertical = a;
    Changed();
  }
  bool WordWrapping() const { return _content.wordWrap; }
  void SetWordWrapping(bool v) {
    _content.wordWrap = v;
    Changed();
  }
  bool RichTextEnabled() const { return _content.richText; }
  void SetRichTextEnabled(bool v) {
    _content.richText = v;
    Changed();
  }
  int MaxVisibleCharacters() const { return _content.maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int n) {
    _content.maxVisibleCharacters = n;
    Changed();
  }
  float LineSpacing() const { return _content.lineSpacing; }
  void SetLineSpacing(float v) {
    _content.lineSpacing = v;
    Changed();
  }
  float CharacterSpacing() const { return _content.characterSpacing; }
  void SetCharacterSpacing(float v) {
    _content.characterSpacing = v;
    Changed();
  }

  // Marks the whole text for rebuilding.
  void SetAllDirty() override;
  // Lays the text out now.
  void ForceMeshUpdate();
  // The layout of the last draw or ForceMeshUpdate (sizes, lines, links).
  const TextLayoutResult& TextInfo() const { return _content.LastLayout(); }
  // The link under a screen point (-1 when none) and its id.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;
  std::string LinkId(int index) const;

  float PreferredWidth() override;
  float PreferredHeight() override;
  void DrawTo(RenderContext& context, float alpha) override;
  static void DeclareFields(FieldList& f);

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void Changed() {
    _content.MarkDirty();
    SetVerticesDirty();
  }
  TextContent _content;
};

}  // namespace engine
