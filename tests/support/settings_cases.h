#pragma once
// A table of settings texts for a stand-in's strict parser (S::Parse(text, error)): each is
// accepted and checked, or rejected with an error that holds the expected words.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

template <class S>
struct SettingsCase {
  std::string text;
  std::string error;  // empty: accepted
  std::function<void(const S&)> check;  // none: nothing more to check
};

template <class S>
void ExpectSettingsCases(const std::vector<SettingsCase<S>>& cases) {
  for (const SettingsCase<S>& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto settings = S::Parse(c.text, error);
    if (c.error.empty()) {
      ASSERT_TRUE(settings.has_value()) << error;
      if (c.check) c.check(*settings);
    } else {
      EXPECT_FALSE(settings.has_value());
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

}  // namespace testsupport
