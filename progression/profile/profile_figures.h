#pragma once
// The figures the profile shows, most of them kept by layers above it (the businesses, the
// markets, the real estate and the possessions): the scene binds a reader that gathers them into
// one record, so the profile reads them without knowing their keepers.
namespace Items {

struct ProfileFigures {
  // The seven parts of net worth, in the chart's sector order; only the balance is in double.
  double Balance = 0;
  float Businesses = 0;
  float Shares = 0;
  float RealEstate = 0;
  float Vehicles = 0;
  float Collections = 0;  // the possessions: the collectables and the islands
  float Cryptocurrencies = 0;
  // Counts. A vehicle category the possessions have not reported counts 0.
  int NumberOfBusinesses = 0;
  int BoughtRealEstate = 0;
  int BoughtOutCompanies = 0;
  int Cars = 0;
  int Aircrafts = 0;
  int Yachts = 0;
  int CollectionsItems = 0;
  int Islands = 0;
  // Lifetime earnings.
  float EarnedInClicker = 0;
  float EarnedInBusiness = 0;
  float EarnedRent = 0;
  float EarnedFromDividends = 0;
  float EarnedOnTrading = 0;
  float EarnedOnCryptoTrading = 0;

  bool operator==(const ProfileFigures&) const = default;
};

class IProfileFigures {
 public:
  virtual ~IProfileFigures() = default;
  // The figures as their keepers hold them now.
  virtual ProfileFigures Read() = 0;
};

}  // namespace Items
