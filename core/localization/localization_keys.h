/*
 * Names translation keys as compile-time constants, so that a misspelt constant fails to compile
 * where a misspelt literal would merely miss its table entry. The nested structs hold no state and
 * serve as namespaces; calling code passes a constant on to the text lookup. Two of the groups
 * also have a GetLocalization function that picks one of their constants from an id. The string is
 * what must match the tables: renaming a constant or moving it to another struct changes nothing
 * at run time, while editing its string needs the same edit in the tables.
 */
#pragma once
// The localization keys that code names, grouped by screen. Their texts live in the tables of
// data/localization; a key used as a format says so by its holes ("{0}") in those texts.
namespace Game::Localization {

// Every constant points to a string literal, so it is never null, lives for the whole run and must
// not be freed. Comparing two of them with == compares addresses; compare the texts through
// std::string_view instead.
struct LocalizationKeys {
  struct General {
    struct Text {
      static constexpr const char* Balance = "General.Text.Balance";
      static constexpr const char* Price = "General.Text.Price";
      static constexpr const char* PurchasePrice = "General.Text.PurchasePrice";
      static constexpr const char* SellPrice = "General.Text.SellPrice";
      // This key sits under General.Pretext, not General.Text like its neighbours, so a search of
      // the tables by the struct's path misses it.
      static constexpr const char* OutOfFormat = "General.Pretext.OutOfFormat";
    };
    // The key endings shorten the constant names to initials: HoursMinutesSeconds is HMS and
    // HoursOnly is H. A new form needs its own constant, as no code here builds these keys from
    // parts.
    struct Timer {
      static constexpr const char* HoursMinutesSeconds = "General.Timer.HMS";
      static constexpr const char* HoursMinutes = "General.Timer.HM";
      static constexpr const char* MinutesSeconds = "General.Timer.MS";
      static constexpr const char* HoursOnly = "General.Timer.H";
    };
  };
  // The keys drop the word Screen and begin with Investments; LuxeScreen and IncomeScreen follow
  // the same pattern, while ShopScreen keeps the word.
  struct InvestmentsScreen {
    struct Stock {
      static constexpr const char* NonAvailable = "Investments.Stock.NonAvailable";
      static constexpr const char* Available = "Investments.Stock.Available";
      // Its key is under Investments.Share.Portfolio, unlike the two above, which are under
      // Investments.Stock.
      static constexpr const char* PortfolioSuffix = "Investments.Share.Portfolio.PortfolioSuffix";
    };
    struct MyProperty {
      static constexpr const char* IncomePerHour = "Investments.MyProperty.IncomePerHour";
      static constexpr const char* MarketValue = "Investments.MyProperty.MarketValue";
    };
    struct RealEstate {
      static constexpr const char* BaseIncome = "Investments.RealEstate.BaseIncome";
      static constexpr const char* BonusIncome = "Investments.RealEstate.BonusIncome";
    };
  };
  struct LuxeScreen {
    struct Shop {
      static constexpr const char* VehiclePriceFrom = "Luxe.Shop.Vehicle.PriceFrom";
      static constexpr const char* VehicleSummary = "Luxe.Shop.Vehicle.Summary";
    };
    struct MyTransport {
      static constexpr const char* PurchasePrice = "Luxe.MyTransport.PurchasePrice";
      static constexpr const char* SellPrice = "Luxe.MyTransport.SellPrice";
      static constexpr const char* GiftPrice = "Luxe.MyTransport.GiftPrice";
      static constexpr const char* GiftSellPrice = "Luxe.MyTransport.GiftSellPrice";
    };
  };
  // ProfitPerClick occurs in both groups below with different keys, Income.Title.ProfitPerClick
  // and Income.BoostButton.ProfitPerClick, so the two texts can differ in wording and in holes.
  struct IncomeScreen {
    struct Title {
      static constexpr const char* ProfitPerClick = "Income.Title.ProfitPerClick";
      static constexpr const char* LevelUp = "Income.Title.LevelUp";
    };
    struct BoostButton {
      static constexpr const char* ProfitPerClick = "Income.BoostButton.ProfitPerClick";
      static constexpr const char* TimeLeft = "Income.BoostButton.TimeLeft";
      static constexpr const char* BoostDuration = "Income.BoostButton.Time";
    };
  };
  struct ShopScreen {
    struct Tickets {
      static constexpr const char* YouHavePrefix = "ShopScreen.Tickets.YouHavePrefix";
    };
    // The keys have one more segment than the path of the constant, such as Ticket, Autoclicker,
    // Price or PremiumCards: PriceSoldOut is ShopScreen.Product.Price.SoldOut.
    struct Product {
      static constexpr const char* TicketsSuffix = "ShopScreen.Product.Ticket.TicketsSuffix";
      static constexpr const char* AutoclickerDuration = "ShopScreen.Product.Autoclicker.Duration";
      static constexpr const char* PricePurchased = "ShopScreen.Product.Price.Purchased";
      static constexpr const char* PriceSoldOut = "ShopScreen.Product.Price.SoldOut";
      static constexpr const char* PremiumTapBonus = "ShopScreen.Product.PremiumCards.TapBonus";
      static constexpr const char* PremiumIncomeBonus = "ShopScreen.Product.PremiumCards.IncomeBonus";
    };
    struct SpecialOffer {
      static constexpr const char* Special = "ShopScreen.SpecialOffer.Special";
      static constexpr const char* Offer = "ShopScreen.SpecialOffer.Offer";
      static constexpr const char* Refresh = "ShopScreen.SpecialOffer.Refresh";
      static constexpr const char* HoursTo = "ShopScreen.SpecialOffer.HoursTo";
      static constexpr const char* MinutesTo = "ShopScreen.SpecialOffer.MinutesTo";
    };
  };
  // The spelling of FakeForbs is part of the keys; changing it here alone would make both lookups
  // miss. The keys also have a Text segment that the struct does not.
  struct FakeForbs {
    static constexpr const char* YourPlace = "FakeForbs.Text.YourPlace";
    static constexpr const char* PlaceCondition = "FakeForbs.Text.PlaceCondition";
  };
  struct DailyRewards {
    static constexpr const char* AllCollected = "DailyReward.Message.AllCollected";
    static constexpr const char* ComebackTomorrow = "DailyReward.Message.ComebackTomorrow";
    static constexpr const char* GetReward = "DailyReward.Message.GetReward";
    static constexpr const char* DayPrefix = "DailyReward.Message.DayPrefix";
    static constexpr const char* Congratulations = "DailyReward.Message.Congratulations";
    static constexpr const char* AdsReward = "DailyReward.Message.TakeAdditional";
    static constexpr const char* NoNetworkTime = "DailyReward.Message.NoNetworkTime";
  };
  struct Businesses {
    struct Main {
      static constexpr const char* ButtonRaiseIncome = "Businesses.Main.RaiseIncome";
      static constexpr const char* LevelSuffix = "Businesses.Main.LevelSuffix";
      static constexpr const char* Used = "Businesses.Main.Used";
      static constexpr const char* TimeLeft = "Businesses.Main.TimeLeft";
      static constexpr const char* ButtonRaiseCompaniesIncome = "Businesses.Main.RaiseCompaniesIncome";
    };
    // The keys are under Businesses.Repair and end in Short, so Luxury is
    // Businesses.Repair.LuxuryShort. The struct's own name appears in no key, so renaming it
    // touches code and no table.
    struct RepairSpecializtions {
      static constexpr const char* Ordinary = "Businesses.Repair.OrdinaryShort";
      static constexpr const char* Luxury = "Businesses.Repair.LuxuryShort";
      static constexpr const char* Premium = "Businesses.Repair.PremiumShort";
      // 2 Premium, 1 Luxury, any other id Ordinary.
      static const char* GetLocalization(int id);
    };
    // The constants are flat, but their keys branch: class names under ClinicClass, experience
    // names under DoctorExperience and the two prefixes under ClinicInfo. The class scale has four
    // steps, Low to Full, and the experience scale three, Little to High, so one index cannot
    // serve both.
    struct Clinic {
      static constexpr const char* ClinicClassPrefix = "Businesses.Clinic.ClinicInfo.ClinicClassPrefix";
      static constexpr const char* ExperiencePrefix = "Businesses.Clinic.ClinicInfo.ExperiencePrefix";
      static constexpr const char* ClinicClassLow = "Businesses.Clinic.ClinicClass.Low";
      static constexpr const char* ClinicClassMedium = "Businesses.Clinic.ClinicClass.Medium";
      static constexpr const char* ClinicClassHigh = "Businesses.Clinic.ClinicClass.High";
      static constexpr const char* ClinicClassFull = "Businesses.Clinic.ClinicClass.Full";
      static constexpr const char* DoctorExperienceLittle = "Businesses.Clinic.DoctorExperience.Little";
      static constexpr const char* DoctorExperienceMedium = "Businesses.Clinic.DoctorExperience.Medium";
      static constexpr const char* DoctorExperienceHigh = "Businesses.Clinic.DoctorExperience.High";
      static constexpr const char* ButtonPurchase = "Businesses.Clinic.Button.PurchaseEquipment";
      static constexpr const char* PurchasingProgress = "Businesses.Clinic.PurchasingProgress";
      static constexpr const char* OpertionButtonProfit = "Businesses.Clinic.OperationButton.PossibleProfit";
    };
    // The keys say GasOil without the And. Gas and oil both have a plain key and one ending in
    // Icon, so a text change may concern two rows.
    struct GasAndOil {
      static constexpr const char* GasProduction = "Businesses.GasOil.GasProduction";
      static constexpr const char* OilProduction = "Businesses.GasOil.OilProduction";
      static constexpr const char* GasProductionIcon = "Businesses.GasOil.GasProductionIcon";
      static constexpr const char* OilProductionIcon = "Businesses.GasOil.OilProductionIcon";
    };
    // These keys begin with Construction, without the Businesses segment that the keys of the
    // other businesses carry, so a search for that segment does not list them.
    struct Construction {
      struct NewObject {
        static constexpr const char* Metal = "Construction.NewObject.Metal";
        static constexpr const char* Wood = "Construction.NewObject.Wood";
        static constexpr const char* Builders = "Construction.NewObject.Builders";
        static constexpr const char* Concrete = "Construction.NewObject.Concrete";
        static constexpr const char* Time = "Construction.NewObject.Time";
        static constexpr const char* Price = "Construction.NewObject.Price";
      };
    };
    struct Bank {
      static constexpr const char* ValueFormat = "Businesses.Bank.PercentageSetting.Value";
    };
    // Key segments vary here: the staff keys are split between Employees and EmployeesScreen, and
    // PlacesFormat is under MyOffice. ProjectsCount ends in ProjectsPrefix, so search the tables
    // for the string and not for the constant.
    struct ITCompany {
      static constexpr const char* ProjectsCount = "Businesses.ITCompany.ProjectsPrefix";
      static constexpr const char* StaffPrefix = "Businesses.ITCompany.Employees.StaffMembers";
      static constexpr const char* InvolvedPrefix = "Businesses.ITCompany.Employees.InvolvedPrefix";
      static constexpr const char* TotalPriceFormat = "Businesses.ITCompany.EmployeesScreen.TotalPrice";
      static constexpr const char* TotalEmployeesPrefix = "Businesses.ITCompany.TotalEmployeesPrefix";
      static constexpr const char* PlacesFormat = "Businesses.ITCompany.MyOffice.PlacesFormat";
      // The keys are under Project, not NewProject. ProjectFormat and LeadTimeFormat end in
      // ProjectPrefix and LeadTimePrefix, whereas OfFormat keeps its name.
      struct NewProject {
        static constexpr const char* ProjectFormat = "Businesses.ITCompany.Project.ProjectPrefix";
        static constexpr const char* OfFormat = "Businesses.ITCompany.Project.OfFormat";
        static constexpr const char* LeadTimeFormat = "Businesses.ITCompany.Project.LeadTimePrefix";
      };
    };
    // The ids taken by GetLocalization count from 0 and the key numbers from 1: id 2 gives
    // Difficulty3. The numbered Training and Stage keys have no such function in this struct.
    struct Mma {
      static constexpr const char* Difficulty1 = "Businesses.Mma.Difficulty1";
      static constexpr const char* Difficulty2 = "Businesses.Mma.Difficulty2";
      static constexpr const char* Difficulty3 = "Businesses.Mma.Difficulty3";
      static constexpr const char* Difficulty4 = "Businesses.Mma.Difficulty4";
      static constexpr const char* Training1 = "Businesses.Mma.Training1";
      static constexpr const char* Training2 = "Businesses.Mma.Training2";
      static constexpr const char* Training3 = "Businesses.Mma.Training3";
      static constexpr const char* Motivation = "Businesses.Mma.MotivationChance";
      static constexpr const char* Improved = "Businesses.Mma.ImprovedChance";
      static constexpr const char* Stage = "Businesses.Mma.Stage";
      static constexpr const char* Stage1 = "Businesses.Mma.Stage1";
      static constexpr const char* Stage2 = "Businesses.Mma.Stage2";
      static constexpr const char* Stage3 = "Businesses.Mma.Stage3";
      static constexpr const char* Stage4 = "Businesses.Mma.Stage4";
      static constexpr const char* Stage5 = "Businesses.Mma.Stage5";
      static constexpr const char* Strength = "Businesses.Mma.Strength";
      // 1 to 3 give Difficulty2 to Difficulty4, any other id Difficulty1.
      static const char* GetLocalization(int id);
    };
    struct Delivery {
      static constexpr const char* ExpandInProgress = "Businesses.Delivery.ExpandInProgress";
      static constexpr const char* TotalPriceFormat = "Businesses.Delivery.TotalPrice";
      // Car covers keys under CarInShop and MyCar the one under CarInPark. Both have a
      // ResourceFormat, so taking the wrong struct still compiles and shows the other text.
      struct Car {
        static constexpr const char* ResourceFormat = "Businesses.Delivery.CarInShop.ResourceFormat";
        static constexpr const char* TypeOfTransport = "Businesses.Delivery.CarInShop.TypeOfTransport";
        static constexpr const char* Category = "Businesses.Delivery.CarInShop.Category";
      };
      struct MyCar {
        static constexpr const char* ResourceFormat = "Businesses.Delivery.CarInPark.ResourceFormat";
      };
      // These keys are nested under CarInShop although the struct stands beside Car.
      // TypeOfTransport in Car is a single key, whereas this struct is a group of eight. Premium
      // is unrelated to RepairSpecializtions::Premium and has its own text.
      struct TransportType {
        static constexpr const char* City = "Businesses.Delivery.CarInShop.TransportType.City";
        static constexpr const char* LongDistance =
            "Businesses.Delivery.CarInShop.TransportType.LongDistance";
        static constexpr const char* Economy = "Businesses.Delivery.CarInShop.TransportType.Economy";
        static constexpr const char* Business = "Businesses.Delivery.CarInShop.TransportType.Business";
        static constexpr const char* Comfort = "Businesses.Delivery.CarInShop.TransportType.Comfort";
        static constexpr const char* ComfortPlus = "Businesses.Delivery.CarInShop.TransportType.ComfortPlus";
        static constexpr const char* Premium = "Businesses.Delivery.CarInShop.TransportType.Premium";
        static constexpr const char* Elite = "Businesses.Delivery.CarInShop.TransportType.Elite";
      };
    };
  };
  // The keys begin with the singular Popup, except those of SpecialistsPopuop, which begin with
  // Specialists.Popup.
  struct Popups {
    struct BuySlotsPopup {
      static constexpr const char* NextQuantityPrefix = "Popup.BuySlots.NextQuantity";
    };
    // Headers and descriptions are numbered 1 to 3 in parallel, so a further variant takes a
    // constant of both kinds and a row for both in the tables.
    struct RateUsPopup {
      static constexpr const char* Header1 = "Popup.RateUsPopup.Header1";
      static constexpr const char* Header2 = "Popup.RateUsPopup.Header2";
      static constexpr const char* Header3 = "Popup.RateUsPopup.Header3";
      static constexpr const char* Description1 = "Popup.RateUsPopup.Description1";
      static constexpr const char* Description2 = "Popup.RateUsPopup.Description2";
      static constexpr const char* Description3 = "Popup.RateUsPopup.Description3";
      static constexpr const char* Rate = "Popup.RateUsPopup.Rate";
    };
    struct InterstitialCountdownPopup {
      static constexpr const char* TimerText = "Popup.InterstitialCountdownPopup.TimerText";
    };
    // The five Specialist constants drop that word in their keys: ITSpecialist is
    // Specialists.Popup.IT.
    struct SpecialistsPopuop {
      static constexpr const char* BusinessIncomePerHour = "Specialists.Popup.IncomePerHour";
      static constexpr const char* ConstructionSpecialist = "Specialists.Popup.Construction";
      static constexpr const char* ITSpecialist = "Specialists.Popup.IT";
      static constexpr const char* AutorepairSpecialist = "Specialists.Popup.Autorepair";
      static constexpr const char* StocksSpecialist = "Specialists.Popup.Stocks";
      static constexpr const char* RealEstateSpecialist = "Specialists.Popup.RealEstate";
    };
    struct OfflineIncomePopup {
      static constexpr const char* AdBonus = "Popup.OfflineIncome.Button.AdBonus";
      static constexpr const char* LimitReached = "Popup.OfflineIncome.LimitReached";
    };
  };
  // The struct is flat, while a few keys go one level deeper: Days is Quests.Timer.Days and
  // RewardTickets is Quests.Reward.Tickets. Daily and DailyTitle, like Weekly and WeeklyTitle, are
  // distinct keys, so changing a title leaves its shorter namesake alone.
  struct Quests {
    static constexpr const char* Button = "Quests.Button";
    static constexpr const char* Daily = "Quests.Daily";
    static constexpr const char* Weekly = "Quests.Weekly";
    static constexpr const char* DailyTitle = "Quests.DailyTitle";
    static constexpr const char* WeeklyTitle = "Quests.WeeklyTitle";
    static constexpr const char* ResetsIn = "Quests.ResetsIn";
    static constexpr const char* Days = "Quests.Timer.Days";
    static constexpr const char* Claim = "Quests.Claim";
    static constexpr const char* Claimed = "Quests.Claimed";
    static constexpr const char* DoubleReward = "Quests.DoubleReward";
    static constexpr const char* RerollFree = "Quests.RerollFree";
    static constexpr const char* RerollAd = "Quests.RerollAd";
    static constexpr const char* RewardTickets = "Quests.Reward.Tickets";
    static constexpr const char* RewardAutoclicker = "Quests.Reward.Autoclicker";
  };
};

}  // namespace Game::Localization
