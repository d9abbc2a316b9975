#include "platform/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <string>

namespace text {
namespace {

// One iterator per language, made once: making one loads its rules.
icu::BreakIterator* IteratorFor(std::string_view language) {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
  if (auto it = iterators.find(language); it != iterators.end()) return it->second.get();
  // Japanese breaks between phrases rather than between any two characters.
  const std::string locale = language == "ja" ? "ja@lw=phrase" : std::string(language);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale(locale.c_str()), status));
  if (U_FAILURE(status)) made.reset();
  return iterators.emplace(std::string(language), std::move(made)).first->second.get();
}

// Only at the newlines and the end, when ICU cannot read the text.
std::vector<LineBreak> NewlinesOnly(std::string_view utf8) {
  std::vector<LineBreak> breaks;
  for (size_t i = 0; i < utf8.size(); ++i)
    if (utf8[i] == '\n' && i + 1 < utf8.size()) breaks.push_back({i + 1, true});
  if (!utf8.empty()) breaks.push_back({utf8.size(), false});
  return breaks;
}

}  // namespace

std::vector<LineBreak> LineBreaks(std::string_view utf8, std::string_view language) {
  if (utf8.empty()) return {};
  icu::BreakIterator* iterator = IteratorFor(language);
  UErrorCode status = U_ZERO_ERROR;
  UText* text = iterator ? utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status) : nullptr;
  if (!text || U_FAILURE(status)) {
    if (text) utext_close(text);
    return NewlinesOnly(utf8);
  }
  iterator->setText(text, status);
  std::vector<LineBreak> breaks;
  if (U_SUCCESS(status)) {
    iterator->first();
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
      breaks.push_back({static_cast<size_t>(at), iterator->getRuleStatus() >= UBRK_LINE_HARD &&
                                                     static_cast<size_t>(at) < utf8.size()});
  }
  // The iterator reads the text in place: it lets go of it before the text can go away.
  iterator->setText(icu::UnicodeString());
  utext_close(text);
  return U_SUCCESS(status) && !breaks.empty() ? breaks : NewlinesOnly(utf8);
}

}  // namespace text
