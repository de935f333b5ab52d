/*
 * Reverses Latin text for right-to-left languages as it is set, and matches font and material to
 * the lists held by LocalizationManager. The rules are static functions without object state, so
 * Text3DOverride can share them. Enabling and SetFontMaterial both end in ApplyMaterialRule, which
 * asks ChooseMaterial for a font and a material and writes back only what differs. The language
 * state is read at each call, so a later change of language reaches an element here only at its
 * next call.
 */
#include "Main/UI/TextOverride.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/FontAsset.h"

namespace game {

namespace {

// The same test as the kLatin pattern: one or more of its characters.
bool IsLatinRun(const std::string& text) {
  // Needed because all_of is true for an empty range, while the pattern asks for at least one
  // character.
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // The ASCII limit keeps bytes of multi-byte UTF-8 characters out in any locale.
    if (u < 0x80 && std::isalnum(u) != 0) return true;
    // strchr also finds the terminating zero, so a zero character is ruled out first.
    return c != '\0' && std::strchr(",.\"()!'?", c) != nullptr;
  });
}

int IndexOf(const std::vector<std::shared_ptr<engine::Material>>& list, const engine::Material* material) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == material) return static_cast<int>(i);
  return -1;
}

int IndexOfName(const std::vector<std::shared_ptr<engine::Material>>& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->Name() == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void TextOverride::DeclareFields(engine::FieldList& f) {
  engine::Text::DeclareFields(f);
}

bool TextOverride::IsMatch(const std::string& value) {
  std::string rest;
  rest.reserve(value.size());
  for (char c : value)
    if (c != '\n' && c != '\r' && c != ' ') rest.push_back(c);
  return IsLatinRun(rest);
}

std::string TextOverride::ApplyRightToLeft(std::string value, const std::string& fontName) {
  if (!LocalizationManager::IsRightToLeft || value.empty()) return value;
  // A space is not in the accepted set, so "Level 5" is returned unchanged while "Level5" becomes
  // "5leveL".
  const bool rightToLeft = fontName.find(kLatinotype) != std::string::npos && IsLatinRun(value);
  if (!rightToLeft) return value;
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= value.size()) {
    size_t space = value.find(kSpace, start);
    if (space == std::string::npos) space = value.size();
    words.push_back(value.substr(start, space - start));
    start = space + 1;
  }
  for (const auto& word : words) {
    if (word.empty() || !IsLatinRun(word)) continue;
    std::string reversed(word.rbegin(), word.rend());
    // Searching on from behind the replaced word keeps a palindrome such as "101" from being found
    // again without end.
    for (size_t at = value.find(word); at != std::string::npos;
         at = value.find(word, at + reversed.size())) {
      value.replace(at, word.size(), reversed);
    }
  }
  return value;
}

std::shared_ptr<engine::Material> TextOverride::ChooseMaterial(
    const std::shared_ptr<engine::Material>& reference, std::shared_ptr<engine::FontAsset>& font) {
  LocalizationManager* localization = LocalizationManager::Instance;
  if (localization == nullptr) return nullptr;
  const auto& main = localization->MainMaterials;
  const auto& secondary = localization->SecondaryMaterials;
  // The two lists correspond by position: a reference at index 2 of either one yields index 2 of
  // the list chosen below, the main list for the engine's default font and the secondary one
  // otherwise.
  int index = std::max(IndexOf(main, reference.get()), IndexOf(secondary, reference.get()));
  if (index < 0 && reference) {
    // The name finds a material that is a different object from the listed one but shares its
    // name.
    index = std::max(IndexOfName(main, reference->Name()), IndexOfName(secondary, reference->Name()));
  }
  // Done before the index is checked, so a text with an unlisted material still gets the
  // language's font.
  if (localization->MainFont && font != localization->MainFont) font = localization->MainFont;
  if (index < 0) return nullptr;
  const bool isDefault = localization->MainFont == engine::FontAsset::Default();
  const auto& list = isDefault ? main : secondary;
  if (list.empty()) return nullptr;
  // The lists may differ in length: index 4 in a list of three falls back to the first material.
  return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : list.front();
}

void TextOverride::ApplyMaterialRule(const std::shared_ptr<engine::Material>& reference) {
  std::shared_ptr<engine::FontAsset> font = Font();
  auto material = ChooseMaterial(reference, font);
  if (font != Font()) SetFont(font);
  if (material && material != FontSharedMaterial()) {
    SetFontSharedMaterial(material);
    SetAllDirty();
  }
}

void TextOverride::SetText(std::string text) {
  engine::FontAsset* font = ResolvedFont();
  engine::Text::SetText(ApplyRightToLeft(std::move(text), font != nullptr ? font->Name() : std::string()));
}

void TextOverride::SetFontMaterial(std::shared_ptr<engine::Material> material) {
  ApplyMaterialRule(material);
}

void TextOverride::OnEnable() {
  engine::Text::OnEnable();
  std::shared_ptr<engine::Material> current = FontSharedMaterial();
  if (!current && ResolvedFont() != nullptr) current = ResolvedFont()->GetMaterial();
  ApplyMaterialRule(current);
}

}  // namespace game

PD_COMPONENT(game::TextOverride, "TextOverride")
