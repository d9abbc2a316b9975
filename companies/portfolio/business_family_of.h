#pragma once
// The generic business family: what every family does the same way, for businesses of class
// `Company` made from configurations of class `Config`, saved as one `RecordList` file and shown on
// one `Screen`. A kind derives from it and adds only what is its own: its place and save key, the
// ids its configurations are bound under, which configuration a record needs, what makes a record
// unusable, and its achievements.
//
// What the types must offer:
//   Company    derives from MyCompany; Initialize(config, name, id, idForStars) leaves CurrentConfig
//              null when it refuses; InitializeFromData(const Config*, const Record&) -> bool;
//              ToSaveData() -> Record
//   RecordList a save record whose Records() is the list of the family's records, each with the
//              common BusinessData (and IdForStars, when the kind has star variants)
//   Screen     a component with Initialize(const Config*, Company*, int idForStars)
//
// A record the family cannot restore now (its configuration did not load, it names no kind of the
// family, a value is out of range, its id is negative or listed before) is not dropped: it is kept
// as read and written back with the family's file, earning nothing, so its business returns once
// the data is repaired (Services::KeptRecords).
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "companies/portfolio/business_family.h"
#include "companies/portfolio/my_companies.h"
#include "core/save/kept_records.h"
#include "core/save/save_data_service.h"
#include "platform/base/strformat.h"
#include "platform/engine/log.h"
#include "platform/json/plain.h"

namespace Companies {

// A family's file, indented unless asked otherwise, with the text check; none when no file yields a record.
template <class RecordList>
bool SaveFamilyRecords(Services::SaveDataService& service, std::string_view key, const RecordList& list,
                       bool indented = true) {
  return service.SaveData(serial::ToJson(list, indented), std::string(key));
}
template <class RecordList>
std::optional<RecordList> LoadFamilyRecords(Services::SaveDataService& service, std::string_view key) {
  return service.LoadData<RecordList>(std::string(key));
}
// The records of the members of `companies` of class `Company`, in the portfolio's order.
template <class Company, class RecordList>
RecordList FamilyRecordsOf(const std::vector<MyCompany*>& companies) {
  RecordList list;
  for (const MyCompany* company : companies)
    if (const auto* member = dynamic_cast<const Company*>(company))
      list.Records().push_back(member->ToSaveData());
  return list;
}

template <class Company, class Config, class RecordList, class Screen>
class BusinessFamilyOf : public BusinessFamily {
 public:
  using ConfigType = Config;
  using Record = typename std::remove_cvref_t<decltype(std::declval<RecordList&>().Records())>::value_type;

  // `configIds`: the ids the kind's configurations are bound under, in the catalog's order.
  BusinessFamilyOf(std::span<const std::string_view> configIds, engine::Prefab businessTemplate,
                   Screen* screen)
      : _configIds(configIds.begin(), configIds.end()),
        _template(std::move(businessTemplate)),
        _screen(screen) {}

  void Construct(di::Container& container) override {
    _saveDataService = container.TryResolve<Services::SaveDataService>();
    _configs.clear();
    for (const std::string_view id : _configIds) _configs.push_back(container.TryResolve<Config>(id));
  }

  const BusinessConfig* ConfigAt(std::string_view resourcePath) const override {
    constexpr std::string_view folder = "Businesses/";
    if (!resourcePath.starts_with(folder)) return nullptr;
    return ConfigById(resourcePath.substr(folder.size()));
  }
  bool Creates(const BusinessConfig& config) const override {
    return dynamic_cast<const Config*>(&config) != nullptr;
  }
  bool Holds(const MyCompany& company) const override {
    return dynamic_cast<const Company*>(&company) != nullptr;
  }

  MyCompany* Create(MyCompanies& portfolio, const BusinessConfig& config, const std::string& name, int id,
                    int idForStars) override {
    Company* company = Make(portfolio);
    if (!company) return nullptr;
    company->Initialize(&config, name, id, idForStars);
    // The kind refuses what it cannot make (and says why); it then has no configuration.
    if (!company->CurrentConfig) {
      portfolio.DiscardBusiness(*company,
                                base::StrFormat("a business of star variant {0} cannot be made", idForStars));
      return nullptr;
    }
    return company;
  }

  bool Restore(MyCompanies& portfolio) override {
    _kept.Begin(SaveKey());
    if (!_saveDataService) return false;
    const std::optional<RecordList> list = LoadFamilyRecords<RecordList>(*_saveDataService, SaveKey());
    if (!list) return false;
    for (const Record& record : list->Records()) {
      const std::string& name = record.BusinessData.CompanyName;
      const int companyId = record.BusinessData.CompanyID;
      if (!_kept.IsNewId(companyId)) {
        Keep(record, companyId < 0 ? "a business of a negative id earns nothing"
                                   : "a business whose id is listed before earns nothing");
        continue;
      }
      std::string problem;
      const std::string_view id = ConfigIdOf(record, problem);
      const Config* config = id.empty() ? nullptr : ConfigById(id);
      if (!id.empty() && !config) {
        Keep(record, base::StrFormat("the configuration '{0}' did not load; its businesses stay as they are",
                                     std::string(id)));
        continue;
      }
      if (!config || !(problem = RecordProblem(record)).empty()) {
        engine::Log::WarningFormat("[MyCompanies] a business is not restored: {0}", problem);
        Keep(record, "a business the game cannot restore now stays as it is");
        continue;
      }
      Company* company = Make(portfolio);
      // A template that makes no business of the family restores nothing and keeps the file.
      if (!company) return false;
      if (!company->InitializeFromData(config, record)) {
        portfolio.DiscardBusiness(*company, base::StrFormat("'{0}' cannot be restored", name));
        Keep(record, "a business the game cannot restore now stays as it is");
      } else {
        if (company->IncomeHeldOnRestore())
          _saveDataService->NoteLoadChanged(std::string(SaveKey()),
                                            "a business's saved income above what its level allows is held to it");
        portfolio.AdoptRestoredBusiness(*this, *company, *config, IdForStarsOf(record));
      }
    }
    return true;
  }

  bool Save(Services::SaveDataService& saveDataService, const std::vector<MyCompany*>& companies) override {
    RecordList list = FamilyRecordsOf<Company, RecordList>(companies);
    _kept.AppendTo(list.Records());
    return SaveFamilyRecords(saveDataService, SaveKey(), list, SavesIndented());
  }

  int HighestKeptId() const override {
    int highest = 0;
    for (const Record& record : _kept.Records()) highest = std::max(highest, record.BusinessData.CompanyID);
    return highest;
  }

  engine::GameObject* OpenScreen(const BusinessConfig& config, MyCompany& company, int idForStars) override {
    const auto* kindConfig = dynamic_cast<const Config*>(&config);
    auto* business = dynamic_cast<Company*>(&company);
    if (!_screen || !kindConfig || !business) return nullptr;
    _screen->gameObject().SetActive(true);
    _screen->Initialize(kindConfig, business, idForStars);
    return &_screen->gameObject();
  }

 protected:
  // Whether the family's file is written indented; a kind whose file format is compact says no.
  virtual bool SavesIndented() const { return true; }
  // The id of the configuration the record needs; empty, with the reason in `problem`, for a
  // record that names no kind of the family.
  virtual std::string_view ConfigIdOf(const Record& record, std::string& problem) const = 0;
  // Why a record cannot be restored though its configuration is there; empty when it can.
  virtual std::string RecordProblem(const Record& /*record*/) const { return {}; }

  // The configuration bound under `id`; null when it did not load.
  const Config* ConfigById(std::string_view id) const {
    for (size_t i = 0; i < _configIds.size() && i < _configs.size(); ++i)
      if (_configIds[i] == id) return _configs[i];
    return nullptr;
  }

 private:
  static int IdForStarsOf(const Record& record) {
    if constexpr (requires { record.IdForStars; })
      return record.IdForStars;
    else
      return 0;
  }

  void Keep(const Record& record, std::string_view why) { _kept.Keep(_saveDataService, record, why); }

  Company* Make(MyCompanies& portfolio) const {
    MyCompany* made = portfolio.MakeBusiness(_template);
    auto* company = dynamic_cast<Company*>(made);
    if (!company && made)
      portfolio.DiscardBusiness(*made,
                                base::StrFormat("the template '{0}' makes another class", _template.name));
    return company;
  }

  std::vector<std::string_view> _configIds;
  engine::Prefab _template;
  engine::Ref<Screen> _screen;
  Services::SaveDataService* _saveDataService = nullptr;
  std::vector<const Config*> _configs;
  Services::KeptRecords<Record> _kept;
};

}  // namespace Companies
