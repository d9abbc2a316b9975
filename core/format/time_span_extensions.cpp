/*
 * Picks a timer text of the current language and fills it with numbers taken from the span. The
 * variants for seconds convert to a span first, so both forms share the same rules.
 */
#include "core/format/time_span_extensions.h"

#include <cstdint>

#include "core/format/string_format.h"
#include "core/localization/localization_keys.h"
#include "platform/localization/localization.h"

namespace Extensions {
namespace {

using Timer = Game::Localization::LocalizationKeys::General::Timer;

// Whole total hours, the fraction cut off towards zero.
int64_t WholeHours(base::TimeSpan span) { return span.Microseconds() / 3'600'000'000LL; }

}  // namespace

// A span of 1 day, 2 hours, 5 minutes and 9 seconds passes 26, 5 and 9.
std::string TimeSpanExtensions::ToTimeFormat(base::TimeSpan span) {
  return StringFormat(loc::GetText(Timer::HoursMinutesSeconds), WholeHours(span), span.Minutes(),
                      span.Seconds());
}

std::string TimeSpanExtensions::ToTimeFormatShort(base::TimeSpan span) {
  // Seconds play no part here: 2 hours and 40 seconds takes the hours-only text with 2, and 40
  // seconds alone takes it with 0.
  if (span.Minutes() != 0)
    return StringFormat(loc::GetText(Timer::HoursMinutes), WholeHours(span), span.Minutes());
  return StringFormat(loc::GetText(Timer::HoursOnly), WholeHours(span));
}

std::string TimeSpanExtensions::ToTimeMinSec(base::TimeSpan span) {
  return StringFormat(loc::GetText(Timer::MinutesSeconds), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtensions::ToTimeFormatFromSeconds(float seconds) {
  return ToTimeFormat(base::TimeSpan::FromSeconds(seconds));
}

std::string TimeSpanExtensions::ToTimeFormatShortFromSeconds(float seconds) {
  return ToTimeFormatShort(base::TimeSpan::FromSeconds(seconds));
}

}  // namespace Extensions
