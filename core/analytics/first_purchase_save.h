#pragma once
// The first-purchase flag's typed save and load pair: "FirstPurchaseTrackedData"; the load is
// false when no file yields a record.
namespace Services {

class SaveDataService;

void SaveFirstPurchaseTracked(SaveDataService& service, bool value);
bool LoadFirstPurchaseTracked(SaveDataService& service);

}  // namespace Services
