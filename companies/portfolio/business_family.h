#pragma once
// One family of business kinds as the portfolio sees it: the kinds one business class serves,
// with their template, screen, configurations and save file. The portfolio does every step the
// families share (ids, rows, the list, badges, counting, quests, saving order) and asks the
// family only for what differs. A kind's family derives from BusinessFamilyOf
// (business_family_of.h) and joins the game through the scene's list of business kinds; the
// portfolio itself does not change.
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/container.h"

namespace Services {
class SaveDataService;
}

namespace Companies {

class BusinessConfig;
class MyCompany;
class MyCompanies;

// The families in the order their files are restored and saved. Each family takes its own place;
// a place no family has taken is skipped.
enum class FamilyOrder : int {
  StoreFabricSalon = 0,
  Clinics,
  MMA,
  AutoRepair,
  IT,
  GasAndOil,
  Construction,
  Bank,
  DeliveryTaxi,
  SpaceAgency,
  ClothingHolding,
  MovieStudio,
  Count,
};

class BusinessFamily {
 public:
  virtual ~BusinessFamily() = default;

  virtual FamilyOrder Order() const = 0;
  // The save key of the family's file.
  virtual std::string_view SaveKey() const = 0;
  // Resolves the family's configurations; called when the portfolio is injected.
  virtual void Construct(di::Container& /*container*/) {}

  // The family's configuration loaded from that resource path ("Businesses/<id>"), or null.
  virtual const BusinessConfig* ConfigAt(std::string_view /*resourcePath*/) const { return nullptr; }
  // Whether the family's class makes businesses of this configuration.
  virtual bool Creates(const BusinessConfig& config) const = 0;
  // Whether the business is of the family's class.
  virtual bool Holds(const MyCompany& company) const = 0;

  // A bought business: made through portfolio.MakeBusiness and set up by the kind. Null (and
  // nothing left behind) when the kind refuses the arguments.
  virtual MyCompany* Create(MyCompanies& portfolio, const BusinessConfig& config, const std::string& name,
                            int id, int idForStars) = 0;
  // Reads the family's file and rebuilds each record in file order: portfolio.MakeBusiness, the
  // kind's restore, then portfolio.AdoptRestoredBusiness, or portfolio.DiscardBusiness for a
  // record that cannot be restored. False when the load gave no record list (or nothing could be
  // made from the template); a file that exists is then kept as it is.
  virtual bool Restore(MyCompanies& portfolio) = 0;
  // Writes the family's file from the members of `companies` of its class, also when none is left.
  virtual bool Save(Services::SaveDataService& saveDataService, const std::vector<MyCompany*>& companies) = 0;
  // The highest CompanyID among the records the restore kept without making their businesses.
  virtual int HighestKeptId() const { return 0; }
  // Shows the family's screen with the business; the portfolio then points the info panel at it.
  // Returns the screen's object, or null when there is no screen to show.
  virtual engine::GameObject* OpenScreen(const BusinessConfig& config, MyCompany& company,
                                         int idForStars) = 0;

  // Whether the catalog sells the family's kinds; the merged kinds are made only by their mergers.
  virtual bool InCatalog() const { return true; }
  // A bought clinic waits for its row to be tapped; every other kind opens its screen at once.
  virtual bool OpensScreenOnPurchase() const { return true; }
  // The families with sub-kinds count the businesses after each record, the others once after
  // their whole list.
  virtual bool CountsAfterEachRecord() const { return false; }
  // The kind's achievements at purchase and at restore (through portfolio.ReachAchievement).
  virtual void ReachPurchaseAchievements(MyCompanies& /*portfolio*/, const BusinessConfig& /*config*/) {}
  virtual void ReachRestoreAchievements(MyCompanies& /*portfolio*/, const BusinessConfig& /*config*/) {}
};

}  // namespace Companies
