/*
 * Holds a text field's edit state: the text, the caret in characters, focus and the all-selected
 * flag. Setters, typing and deletion build a whole proposed text and hand it to Change, which
 * filters it, stores it, moves the caret and notifies. Focus gates only the start and end of an
 * edit; the editing calls do not check it.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/text/filters.h"

namespace ui {
namespace {
int Length(std::string_view s) { return static_cast<int>(::text::Utf8Length(s)); }
// Byte offset of the character at index `chars`.
size_t ByteOffset(std::string_view s, int chars) {
  // The byte length of the prefix is the offset, so a cut never splits a multi-byte character.
  return ::text::Utf8Truncate(s, static_cast<size_t>(std::max(0, chars))).size();
}
}  // namespace

std::string InputField::Filter(std::string_view proposed) const {
  std::string s;
  if (contentType_ == ContentType::IntegerNumber) {
    // A minus counts only in first place: "-1-2" becomes "-12", and a lone "-" stays so a negative
    // number can be begun.
    const bool negative = !proposed.empty() && proposed.front() == '-';
    s = (negative ? "-" : "") + ::text::KeepDigits(negative ? proposed.substr(1) : proposed);
  } else {
    s = std::string(proposed);
  }
  if (validator_) s = validator_(s);
  // The limit comes last, so it also holds for what the validator returns.
  if (characterLimit_ > 0) s = ::text::Utf8Truncate(s, static_cast<size_t>(characterLimit_));
  return s;
}

bool InputField::Change(std::string_view proposed, bool notify, CaretAfter caret) {
  std::string next = Filter(proposed);
  if (next == text_) return false;
  const int oldLength = Length(text_);
  text_ = std::move(next);
  const int newLength = Length(text_);
  // The shift uses the filtered length: two characters typed at caret 3 move it to 5, or to 4 if
  // the filter drops one.
  if (caret == CaretAfter::Shift) caret_ += newLength - oldLength;
  caret_ = std::clamp(caret_, 0, newLength);
  UpdateDisplay();
  if (notify) onValueChanged.Invoke(text_);
  return true;
}

void InputField::UpdateDisplay() {
  if (Text* t = textComponent.get()) {
    t->richText = false;  // typed text shows as typed
    t->SetText(text_);
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Change(text_, true, CaretAfter::Clamp);
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Change(text_, true, CaretAfter::Clamp);
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, Length(text_));
  allSelected_ = false;
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = Length(text_);
  allSelected_ = onFocusSelectAll && !text_.empty();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  allSelected_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view utf8) {
  if (allSelected_) {
    allSelected_ = false;
    Change(utf8, true, CaretAfter::Clamp);
    caret_ = Length(text_);
    return;
  }
  std::string insert(utf8);
  // At the limit further typing is refused rather than pushing the end of the text out.
  if (characterLimit_ > 0)
    insert = ::text::Utf8Truncate(insert, static_cast<size_t>(std::max(0, characterLimit_ - Length(text_))));
  if (insert.empty()) return;
  const size_t at = ByteOffset(text_, caret_);
  Change(text_.substr(0, at) + insert + text_.substr(at), true, CaretAfter::Shift);
}

void InputField::Backspace() {
  if (allSelected_) {
    allSelected_ = false;
    Change("", true, CaretAfter::Clamp);
    return;
  }
  if (caret_ <= 0) return;
  const size_t from = ByteOffset(text_, caret_ - 1), to = ByteOffset(text_, caret_);
  Change(text_.substr(0, from) + text_.substr(to), true, CaretAfter::Shift);
}

void InputField::Submit() {
  // Focus is cleared before the events, so a deselection they cause finds the edit over and does
  // not fire onEndEdit twice.
  focused_ = false;
  allSelected_ = false;
  onSubmit.Invoke(text_);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) ActivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace ui
