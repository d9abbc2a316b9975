/*
 * Fills one achievement card from its config, from a saved entry or from a fresh unlock. Init
 * comes first, since SetState takes the reached picture from the stored config and the texts are
 * looked up again from it on each language change.
 */
#include "progression/achievements/trophy.h"

#include <regex>

#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/text/date_format.h"

namespace Items {

void Trophy::Init(const GameConfigs::TrophySO& config) {
  _config = config;
  // Zero means not registered, so a repeated Init adds no second listener. The callback holds
  // this, hence the removal in the destructor.
  if (!_languageListener) _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  UpdateLocalization();
}

void Trophy::UpdateLocalization() {
  if (_title) _title->SetText(loc::GetText(_config.TrophyName));
  if (_description) _description->SetText(loc::GetText(_config.TrophyDescription));
}

void Trophy::LoadData(const SaveWrappers::TrophyData& entry) {
  IsAchieved = true;
  Date = NormalizeDate(entry.AchievementDate);
  if (_date) _date->SetText(Date);
  // False keeps the saved date; true would replace it with today's.
  SetState(true, false);
}

std::string Trophy::NormalizeDate(std::string_view text) {
  if (text.empty()) return {};
  // Searches anywhere in the text: "05.03.2024 10:15" gives "05.03.2024". Only the digit layout is
  // checked, not whether the day exists.
  static const std::regex pattern(R"(\d{2}\.\d{2}\.\d{4})");
  std::cmatch match;
  if (std::regex_search(text.data(), text.data() + text.size(), match, pattern)) return match.str();
  return std::string(text);
}

void Trophy::SetState(bool achieved, bool setDate) {
  IsAchieved = achieved;
  if (_image) _image->SetSprite(achieved ? _config.TrophyImage : _lockSprite);
  if (_date) _date->gameObject().SetActive(achieved);
  if (achieved && setDate) {
    Date = text::FormatDate(text::ToLocal(engine::Time::UtcNow()), "dd.MM.yyyy");
    if (_date) _date->SetText(Date);
  }
}

Trophy::~Trophy() {
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
}

}  // namespace Items
