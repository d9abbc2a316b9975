#include "core/analytics/analytic_string_formatter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using AnalyticEvents::AnalyticStringFormatter;

struct Case {
  std::string in;
  std::string out;
};

TEST(AnalyticStringFormatterTest, ToSnakeCase) {
  const std::vector<Case> cases = {
      {"Golden Yacht", "golden_yacht"},
      {"SuperCarV8", "super_car_v8"},
      {"Silver-Arrow Coupe", "silverarrow_coupe"},
      {" __A  b__ ", "_a_b_"},
      {"", ""},
      {"   ", ""},
      {"\t\u00A0\u2003", ""},  // Unicode white space is blank too
      {"ABC", "abc"},
      {"aB_c", "a_b_c"},
      {"aBC", "a_bc"},  // one pass: "B" is consumed by the first break
      {"  Island  ", "island"},
      {"Caf\u00E9 Royal", "caf_royal"},  // letters outside a-z are removed
      {"Big\u2003Boat", "big_boat"},     // Unicode white space joins words like a blank
      {"V8 Engine!", "v8_engine"},
      {"x\xff", ""},  // not UTF-8
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnalyticStringFormatter::ToSnakeCase(c.in), c.out) << "'" << c.in << "'";
}

TEST(AnalyticStringFormatterTest, ItemNameFromLocalizationKey) {
  const std::vector<Case> cases = {
      {"Cars.Lambo", "lambo"},
      {"Island.Name", "island"},
      {"Luxe.Collection.Watch.ItemName", "watch"},
      {"A.B.C", "b"},
      {"Yacht", "yacht"},
      {"Items.ItemName", "items"},
      {"Atoll.ISLANDNAME", "atoll"},
      {"Boats.Title", "title"},
      {"", "unknown"},
      {"Cars.", ""},  // the empty second part is taken
      {".Name", ""},  // the empty first part is taken
      {"A..C", ""},   // empty parts count
      {"GoldenYacht", "golden_yacht"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnalyticStringFormatter::ItemNameFromLocalizationKey(c.in), c.out) << "'" << c.in << "'";
  }
}

// Every item a catalog reports by its text key's name is reported under a name of its own.
TEST(AnalyticStringFormatterTest, EveryCatalogItemHasADistinctAnalyticsName) {
  const struct {
    const char* catalog;  // under data/resources
    const char* list;
    const char* key;  // the member holding the item's text key
  } catalogs[] = {
      {"Items/IslandsCatalog.json", "_islandConfigs", "Name"},
      {"Investments/BuildingsCatalog.json", "_buildings", "Location"},
      {"Collectables/CollectableItems.json", "_itemConfigs", "Name"},
  };
  for (const auto& c : catalogs) {
    SCOPED_TRACE(c.catalog);
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/data/resources/" + c.catalog);
    const nlohmann::json catalog = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(catalog.is_object());
    const nlohmann::json& items = catalog[c.list];
    ASSERT_GT(items.size(), 1u);
    std::map<std::string, std::string> names;  // analytics name -> the key it came from
    for (const nlohmann::json& item : items) {
      const std::string key = item.value(c.key, "");
      const auto [it, added] = names.emplace(AnalyticStringFormatter::ItemNameFromLocalizationKey(key), key);
      EXPECT_TRUE(added) << "'" << key << "' and '" << it->second << "' are both reported as '" << it->first << "'";
    }
  }
}

}  // namespace
