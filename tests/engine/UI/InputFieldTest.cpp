/*
 * Drives a text input field through focus, typing, deleting and selection, and compares its text
 * with the events it raised. Typed input passes only while the field has focus, whereas text set
 * from code needs none. Both routes respect the character limit and update the label and
 * placeholder. Listeners append to three vectors, so a check can prove both the order of events
 * and the absence of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Events/BaseEventData.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"

namespace {

using engine::InputField;

class UiInputField : public ::testing::Test {
 protected:
  // Builds the field with separate child objects for label and placeholder, and connects the
  // listeners last, so the vectors hold nothing from the wiring itself.
  void SetUp() override {
    root = engine::GameObject::CreateWithRect("Name Input");
    field = root->AddComponent<InputField>();
    label = engine::GameObject::CreateWithRect("Text", root->GetTransform())->AddComponent<engine::Text>();
    placeholder =
        engine::GameObject::CreateWithRect("Placeholder", root->GetTransform())->AddComponent<engine::Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->OnValueChanged().AddListener([this](const std::string& s) { changed.push_back(s); });
    field->OnEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    field->OnSelectEvent().AddListener([this](const std::string& s) { selected.push_back(s); });
  }

  // Members are constructed in this order, and before SetUp runs, so the loop and the scene exist
  // when the first object is created.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiInputField"};
  engine::GameObject* root = nullptr;
  InputField* field = nullptr;
  engine::Text* label = nullptr;
  engine::Text* placeholder = nullptr;
  std::vector<std::string> changed, ended, selected;
};

TEST_F(UiInputField, TypingNeedsFocusAndEndEditReportsTheText) {
  // Without focus, both typing and deleting leave the text empty. The exact list of changes
  // checked further down also proves that these two calls raised no event.
  field->AppendText("ignored");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "");
  field->ActivateInputField();
  EXPECT_TRUE(field->IsFocused());
  field->AppendText("Ch");
  field->AppendText("ef");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "Che");
  EXPECT_EQ(changed, (std::vector<std::string>{"Ch", "Chef", "Che"}));
  field->DeactivateInputField();
  field->DeactivateInputField();  // already unfocused: no second end-edit
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Che"}));
  // Ending the edit closes the field to typing again, so the text stays as it was reported.
  field->AppendText("x");
  EXPECT_EQ(field->GetText(), "Che");
}

TEST_F(UiInputField, CharacterLimitCountsCharactersNotBytes) {
  struct Case {
    int limit;
    std::string typed, expected;
  };
  const Case cases[] = {
      {0, "unlimited text", "unlimited text"},
      {4, "abcdef", "abcd"},
      {3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},           // é x4 -> x3
      {2, "\xF0\x9F\x8D\x95\xF0\x9F\x8D\x94!", "\xF0\x9F\x8D\x95\xF0\x9F\x8D\x94"},  // two emoji
      {5,
       "a\xE2\x82\xAC"
       "bcdef",
       "a\xE2\x82\xAC"
       "bcd"},  // a€bcd
  };
  for (const Case& c : cases) {
    // Limit 0 means unlimited. Lifting the old limit and clearing the text gives each row an empty
    // field before its own limit applies.
    field->SetCharacterLimit(0);
    field->SetText("");
    field->SetCharacterLimit(c.limit);
    field->ActivateInputField();
    // The whole string arrives in one call, so the field has to keep the part that fits instead of
    // refusing the input. With limit 4, "abcdef" becomes "abcd".
    field->AppendText(c.typed);
    EXPECT_EQ(field->GetText(), c.expected) << "limit " << c.limit;
    field->SetText(c.typed);  // set from code: limited too
    EXPECT_EQ(field->GetText(), c.expected) << "limit " << c.limit;
  }
  // Typing at the limit changes nothing and raises nothing.
  field->SetCharacterLimit(3);
  // The text already fills the limit of 3. Setting it may raise an event, so the record is cleared
  // before the keystroke under test.
  field->SetText("abc");
  changed.clear();
  field->AppendText("d");
  EXPECT_EQ(field->GetText(), "abc");
  EXPECT_TRUE(changed.empty());
  // A negative limit is stored as 0, the unlimited setting.
  field->SetCharacterLimit(-4);
  EXPECT_EQ(field->CharacterLimit(), 0);
}

TEST_F(UiInputField, BackspaceRemovesAWholeMultiByteCharacter) {
  field->ActivateInputField();
  field->AppendText("caf\xC3\xA9\xF0\x9F\x8D\x95");  // café + emoji
  field->Backspace();
  EXPECT_EQ(field->GetText(), "caf\xC3\xA9");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "caf");
  // Three characters remain, so the last two of these five calls meet an empty field and must do
  // no harm.
  for (int i = 0; i < 5; ++i) field->Backspace();
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(changed.back(), "");
}

TEST_F(UiInputField, LabelShowsTheTextLiterallyAndPlaceholderOnlyWhileEmpty) {
  EXPECT_TRUE(placeholder->Enabled());
  field->SetText("<b>Bo</b>");
  EXPECT_EQ(label->GetText(), "<b>Bo</b>");
  // Rich text is off on the label, which is why the typed tags appear as characters and not as
  // bold text.
  EXPECT_FALSE(label->RichTextEnabled());
  EXPECT_FALSE(placeholder->Enabled());
  // The silent setter skips the listeners but still refreshes label and placeholder. The single
  // entry in the list of changes below confirms it.
  field->SetTextWithoutNotify("");
  EXPECT_EQ(label->GetText(), "");
  EXPECT_TRUE(placeholder->Enabled());
  EXPECT_EQ(changed, (std::vector<std::string>{"<b>Bo</b>"}));
}

TEST_F(UiInputField, SelectFocusesAndDeselectEndsTheEditUnlessNotInteractable) {
  field->SetText("Ann");
  // One event object serves both calls; select and deselect report the current text, not anything
  // from the event.
  engine::BaseEventData e(nullptr);
  field->OnSelect(e);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(selected, (std::vector<std::string>{"Ann"}));
  field->OnDeselect(e);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  // A group above that blocks interaction keeps it from taking focus.
  root->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  // The field's own flag cannot outrank the blocking group. It still has no focus, so the typed
  // character is dropped.
  field->SetInteractable(true);
  field->AppendText("x");
  EXPECT_EQ(field->GetText(), "Ann");
}

}  // namespace
