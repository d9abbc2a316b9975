#pragma once
// One achievement card: locked (the lock picture, no date) or reached (its picture and the local
// date it was reached, "dd.MM.yyyy"); it never goes back.
#include <string>
#include <string_view>

#include "core/save/save_wrappers.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "progression/achievements/trophy_so.h"

namespace Items {

class Trophy : public engine::Behaviour {
 public:
  // Set on the template.
  engine::Ref<ui::Image> _image;
  engine::Ref<ui::Text> _title, _description, _date;
  std::string _lockSprite;

  bool IsAchieved = false;
  std::string Date;  // empty while locked

  void Init(const GameConfigs::TrophySO& config);
  void LoadData(const SaveWrappers::TrophyData& entry);
  // The first "dd.MM.yyyy" in the text, else the text as it is.
  static std::string NormalizeDate(std::string_view text);
  // setDate: a newly reached card is dated today (local time).
  void SetState(bool achieved, bool setDate);
  void UpdateLocalization();
  // Cards under a hidden list are never awake, so the language listener goes with the object itself.
  ~Trophy() override;

  ::TrophyType TrophyType() const { return _config.Type; }
  const GameConfigs::TrophySO& Config() const { return _config; }
  std::string TitleText() const { return _title ? _title->text() : std::string(); }

 private:
  GameConfigs::TrophySO _config;
  uint64_t _languageListener = 0;
};

}  // namespace Items
