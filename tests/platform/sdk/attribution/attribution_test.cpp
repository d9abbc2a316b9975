/*
 * Sends calls through an attribution client and reads the file they produce back as JSON lines,
 * checking their order, their exact members and that the app key stays out. Clients come from
 * GetInstance, one per key, and the engine in the fixture supplies the time stamps and the folder,
 * so it has to be running before a client is used.
 */
#include "platform/sdk/attribution/attribution.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "tests/support/harness.h"

namespace {

using Json = nlohmann::ordered_json;

class AttributionSdkTest : public ::testing::Test {
 protected:
  std::string FileText() const {
    std::ifstream in(dir_ / sdk::Attribution::FileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<Json> Lines() const {
    std::vector<Json> lines;
    std::istringstream in(FileText());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  testsupport::TempDir dir_;
  // The clock isn't moved in these tests, so the lines share one time stamp.
  engine::ManualClock clock_{base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0)};
  // Declared last because it takes the folder and the clock in its initializer; it is also
  // destroyed before them.
  engine::Engine engine_{engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string()}};
};

TEST_F(AttributionSdkTest, OneClientPerKey) {
  EXPECT_EQ(sdk::Attribution::GetInstance("key-a"), sdk::Attribution::GetInstance("key-a"));
  EXPECT_NE(sdk::Attribution::GetInstance("key-a"), sdk::Attribution::GetInstance("key-b"));
}

TEST_F(AttributionSdkTest, WritesEachCallInOrderAndNeverTheKey) {
  // The key is an unusual text so that the search at the end can't match anything else.
  auto client = sdk::Attribution::GetInstance("secret-app-key-42");
  // Writes no line of its own: the store shows up in the connect line, so five calls give four
  // lines.
  client->SetAppStoreType(sdk::AppStoreType::GooglePlay);
  client->Connect();
  client->Transaction({.ProductId = "gems_small",
                       .CurrencyCode = "EUR",
                       .Quantity = 1,
                       .UnitPrice = 1.99,
                       .TransactionId = std::nullopt,
                       .Receipt = "{\"orderId\":\"GPA.1\"}",
                       .Signature = "c2ln"});
  client->Transaction({.ProductId = "gems_big",
                       .CurrencyCode = "USD",
                       .Quantity = 2,
                       .UnitPrice = 5,
                       .TransactionId = "T-9",
                       .Receipt = "r",
                       .Signature = "s"});
  client->SendEvent("first_purchase");

  const std::vector<Json> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].dump(), R"({"type":"connect","app_store":"GooglePlay","time":"2026-03-02T09:00:00Z"})");
  // A missing transaction id is written as null and not left out. The receipt is JSON itself but
  // stays an escaped string, so its text is kept unchanged.
  EXPECT_EQ(lines[1].dump(),
            R"({"type":"transaction","product_id":"gems_small","currency":"EUR","quantity":1,)"
            R"("unit_price":1.99,"transaction_id":null,"receipt":"{\"orderId\":\"GPA.1\"}",)"
            R"("signature":"c2ln","time":"2026-03-02T09:00:00Z"})");
  EXPECT_EQ(lines[2]["transaction_id"], "T-9");
  EXPECT_EQ(lines[2]["quantity"], 2);
  // The price was given as a whole 5 and must still be written as a floating-point number.
  EXPECT_TRUE(lines[2]["unit_price"].is_number_float());
  EXPECT_EQ(lines[3].dump(), R"({"type":"event","name":"first_purchase","time":"2026-03-02T09:00:00Z"})");
  // Searches the raw text, so the key would be found in any member of any line.
  EXPECT_EQ(FileText().find("secret-app-key-42"), std::string::npos);
}

}  // namespace
