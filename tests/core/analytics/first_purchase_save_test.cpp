/*
 * Checks that the first-purchase flag is kept on disk: one save service writes it, the raw file
 * text is compared, and a second service on the same folder reads it back, while a missing or
 * unparsable file loads as false.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/analytics/first_purchase_save.h"
#include "core/save/save_data_service.h"
#include "tests/support/harness.h"

namespace {

TEST(FirstPurchaseTrackedTest, FlagSurvivesARestart) {
  testsupport::TempDir dir;
  {
    Services::SaveDataService save(dir.Path().string(), nullptr);
    EXPECT_FALSE(Services::LoadFirstPurchaseTracked(save));  // no file yet
    Services::SaveFirstPurchaseTracked(save, true);
  }
  std::ifstream in(dir / "FirstPurchaseTrackedData.json");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), R"({"IsFirstPurchaseTracked":true})");

  // A second service on the same folder plays the next launch, so the value has to come from the
  // file.
  Services::SaveDataService restarted(dir.Path().string(), nullptr);
  EXPECT_TRUE(Services::LoadFirstPurchaseTracked(restarted));
  Services::SaveFirstPurchaseTracked(restarted, false);
  EXPECT_FALSE(Services::LoadFirstPurchaseTracked(restarted));
}

TEST(FirstPurchaseTrackedTest, UnreadableFileCountsAsNotReported) {
  testsupport::TempDir dir;
  std::ofstream(dir / "FirstPurchaseTrackedData.json") << "{broken";
  Services::SaveDataService save(dir.Path().string(), nullptr);
  EXPECT_FALSE(Services::LoadFirstPurchaseTracked(save));
}

}  // namespace
