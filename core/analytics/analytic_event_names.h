#pragma once
// Analytics event and parameter names.
namespace AnalyticEvents {

struct AnalyticEventNames {
  static constexpr const char* APP_STARTING = "app_loading";
  static constexpr const char* APP_STARTING_PARAM_STEP = "step";
  static constexpr const char* APP_STARTING_LOADSCREEN_SHOWN = "start_loadscreen";
  static constexpr const char* APP_STARTING_LOADSCREEN_HIDDEN = "finish_loadscreen";
};

}  // namespace AnalyticEvents
