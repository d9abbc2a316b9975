#pragma once
// Stand-in for the crash-report service: nothing is reported; the switch is kept so that the
// game's choice can be read back.
namespace sdk {

class CrashReports {
 public:
  // Whether an uncaught exception is to be reported as a fatal crash (off until switched).
  static void SetReportUncaughtExceptionsAsFatal(bool fatal) { fatal_ = fatal; }
  static bool ReportUncaughtExceptionsAsFatal() { return fatal_; }

 private:
  friend class App;
  static inline bool fatal_ = false;
};

}  // namespace sdk
