// The exchange runner in the real game: a refused query moves nothing and says why; a run pays
// through the wallet, and every save made while it runs (the wallet's own ticket save among them)
// reaches the disk only with the others, before its signals.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/exchange/exchange.h"
#include "tests/economy/exchange/exchange_game.h"

namespace {

using Exchanges::Exchange;
using Exchanges::ExchangeRunner;
using Exchanges::Refusal;
using Exchanges::Verdict;
using exchangetest::Game;
using Services::MoneyMovementCatalog;

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

Services::MoneyMovementArgs Payment(double price) {
  return MoneyMovementCatalog::Immediate(-price, MoneyMovementCatalog::TypePurchase, "test_goods");
}

struct RefusedCase {
  const char* name;
  Exchange exchange;
  Refusal reason;
};

TEST(ExchangeRunner, ARefusedQueryMovesNothingAndSaysWhy) {
  Game g;
  g.Credit(100);
  const RefusedCase cases[] = {
      {"price above the balance", {.Kind = "test", .Money = {Payment(100.01)}}, Refusal::Funds},
      {"a credit does not pay a price", {.Kind = "test", .Money = {Payment(150), Payment(-100)}}, Refusal::Funds},
      {"tickets not held", {.Kind = "test", .Tickets = -1}, Refusal::Funds},
      {"sold out",
       {.Kind = "test", .Money = {Payment(1)}, .Query = [] { return Verdict::No(Refusal::Supply, "sold out"); }},
       Refusal::Supply},
  };
  for (RefusedCase c : cases) {
    SCOPED_TRACE(c.name);
    int ran = 0;
    c.exchange.Execute = c.exchange.Save = c.exchange.After = [&] { ++ran; };
    const Verdict verdict = ExchangeRunner::From(g.container()).Run(c.exchange);
    EXPECT_EQ(verdict.Reason, c.reason);
    EXPECT_FALSE(verdict.Detail.empty());
    EXPECT_EQ(ran, 0);
    EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 100);
    EXPECT_EQ(g.wallet().Tickets(), 0);
  }
}

TEST(ExchangeRunner, SavesMadeWhileItRunsReachTheDiskTogetherBeforeItsSignals) {
  Game g;
  g.Credit(100);
  const auto balanceFile = g.h->SaveFile("PlayerBalance.json");
  const auto recordFile = g.h->SaveFile("ExchangeTestRecord.json");
  std::vector<std::string> order;
  const Exchange exchange{
      .Kind = "test",
      .Money = {Payment(30)},
      .Tickets = 2,
      .Execute =
          [&] {
            // The wallet has saved the tickets on their signal; the file still holds the old ones.
            order.push_back("execute");
            EXPECT_EQ(g.wallet().Tickets(), 2);
            EXPECT_EQ(ReadJson(balanceFile)["Tickets"], 0);
          },
      .Save =
          [&] {
            order.push_back("save");
            g.save().SaveData(std::string(R"({"Bought":true})"), "ExchangeTestRecord");
            EXPECT_FALSE(std::filesystem::exists(recordFile));
          },
      .After =
          [&] {
            order.push_back("after");
            EXPECT_EQ(ReadJson(balanceFile)["Tickets"], 2);
            EXPECT_DOUBLE_EQ(ReadJson(balanceFile)["Balance"].get<double>(), 70);
            EXPECT_TRUE(std::filesystem::exists(recordFile));
          }};
  EXPECT_TRUE(ExchangeRunner::From(g.container()).Run(exchange).Allowed());
  EXPECT_EQ(order, (std::vector<std::string>{"execute", "save", "after"}));
  EXPECT_DOUBLE_EQ(g.wallet().BalanceValue(), 70);
}

}  // namespace
