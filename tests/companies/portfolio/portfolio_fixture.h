#pragma once
// The real game through the harness, with the portfolio at hand: buying as the purchase screens
// do, selling as the info panel does, and reading what the game saved and reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "companies/business_config.h"
#include "companies/catalog/business_info_screen.h"
#include "companies/my_company.h"
#include "companies/portfolio/my_companies.h"
#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "tests/support/harness.h"

namespace portfoliotest {

using Companies::BusinessType;
using Companies::MyCompany;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Every value a signal of one argument type carried while it lives.
template <class Args>
struct SignalLog {
  explicit SignalLog(const SignalBusLogic::Signal<Args>& signal)
      : subscription(SignalBus<Args>::SubscribeScoped(signal, [this](const Args& a) { fired.push_back(a); })) {}
  std::vector<Args> fired;
  SignalBusLogic::SignalSubscription subscription;
};

// How often a no-value signal fired while it lives.
struct SignalCount {
  explicit SignalCount(const SignalBusLogic::Signal<SignalBusLogic::EventArgs>& signal)
      : subscription(SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
            signal, [this](const SignalBusLogic::EventArgs&) { ++count; })) {}
  int count = 0;
  SignalBusLogic::SignalSubscription subscription;
};

struct PortfolioTest : ::testing::Test {
  testsupport::GameHarness h;

  Companies::MyCompanies& portfolio() { return *h.FindObjectOfType<Companies::MyCompanies>(); }
  const std::vector<MyCompany*>& businesses() { return portfolio().MyBusinessCompanies(); }

  // The catalog's configuration of a kind.
  const Companies::BusinessConfig* Config(BusinessType type) {
    for (const auto& config : portfolio()._businessConfigsList)
      if (config->BusinessType == type) return config.get();
    return nullptr;
  }

  // As a purchase screen does once it has taken the price; null when nothing was made.
  MyCompany* Buy(BusinessType type, const std::string& name, int idForStars = 0) {
    return Buy(Config(type), name, idForStars);
  }
  MyCompany* Buy(const Companies::BusinessConfig* config, const std::string& name, int idForStars = 0) {
    const size_t before = businesses().size();
    portfolio().Initialize(config, name, idForStars);
    return businesses().size() > before ? businesses().back() : nullptr;
  }

  // As the info panel does after paying for it.
  static void Close(MyCompany* company) {
    SignalBus<SignalArgs<MyCompany*>>::Fire(SignalNames::CLOSE_BUSINESS, SignalArgs<MyCompany*>(company));
  }

  // Money from elsewhere in the game, as any reward would pay it.
  static void Credit(double amount) {
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward,
                                                  "test_grant"));
  }

  bool Shown(const std::string& path) {
    engine::GameObject* object = h.Find(path);
    return object && object->activeInHierarchy();
  }

  nlohmann::json SavedJson(const std::string& key) const {
    return nlohmann::json::parse(ReadFile(h.SaveFile(key + ".json")), nullptr, false);
  }

  // The parameters of every logged event of that name, as the analytics stand-in wrote them.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> events;
    std::ifstream in(h.SaveFile("analytics.jsonl"));
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_discarded() && event.value("name", "") == name) events.push_back(event["params"]);
    }
    return events;
  }
};

}  // namespace portfoliotest
