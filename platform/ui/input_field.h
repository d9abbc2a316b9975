#pragma once
// InputField: a text box the player types into.
//
// Every change goes through one pipeline, whoever makes it (SetText from code, AppendText and
// Backspace from the renderer's text entry or a script): the content type's filter
// (IntegerNumber keeps digits and one leading minus), then the validation hook, then the
// character limit (in UTF-8 characters, 0 = none). When the result differs from the current
// text it replaces it and onValueChanged fires — for SetText too, as the game expects.
//
// Focus: selecting the field (a tap, Select()) activates it; isFocused is then true, the caret
// goes to the end and, with onFocusSelectAll, the first typing replaces the whole text. Losing
// the selection or DeactivateInputField() ends the edit (onEndEdit). Submit() (Enter) fires
// onSubmit, then onEndEdit, and leaves the field unfocused.
//
// The field writes its text to textComponent (rich text off) and shows placeholder only while
// the text is empty.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace ui {

enum class ContentType { Standard, IntegerNumber };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  using Validator = std::function<std::string(const std::string& proposed)>;

  engine::Ref<Text> textComponent;
  engine::Ref<Graphic> placeholder;
  bool onFocusSelectAll = true;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { Change(text, true, CaretAfter::Clamp); }
  void SetTextWithoutNotify(std::string_view text) { Change(text, false, CaretAfter::Clamp); }

  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);  // re-applies to the current text
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);  // re-applies to the current text
  // Sees the filtered proposal and returns what to keep (the current text to refuse it).
  void SetValidation(Validator validator) { validator_ = std::move(validator); }

  bool isFocused() const { return focused_; }
  // Whether the whole text is selected (the next typing replaces it).
  bool isAllSelected() const { return allSelected_; }
  // In characters from the start.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);

  void ActivateInputField();
  void DeactivateInputField();
  // Inserts at the caret (replacing everything when all is selected).
  void AppendText(std::string_view utf8);
  // Deletes the character before the caret (everything when all is selected).
  void Backspace();
  void Submit();

  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnPointerClick(PointerEventData& e) override;
  void Start() override {
    Selectable::Start();
    UpdateDisplay();
  }
  void OnDisable() override;

 private:
  enum class CaretAfter { Clamp, Shift };
  // Runs the pipeline on a proposed text; returns whether the text changed.
  bool Change(std::string_view proposed, bool notify, CaretAfter caret);
  std::string Filter(std::string_view proposed) const;
  void UpdateDisplay();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Validator validator_;
  bool focused_ = false;
  bool allSelected_ = false;
  int caret_ = 0;
};

}  // namespace ui
