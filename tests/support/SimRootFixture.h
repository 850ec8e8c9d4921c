// Helpers of the fixtures that set up a scratch simulator root: clean state, the root with its
// folders, a frozen clock, the run's settings saved and put back, and the diagnostic log read back.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Identity.h"
#include "Foundation/Profile.h"

namespace ts {

// Clean configuration, diagnostic log and tokenizer state.
void ResetConfigLogTokenizer();
// The above, then clean airline, schedule, block-time and airport state.
void ResetAirlineWorld();

// Freezes the local clock (UTC offset 0) at the given time.
void FreezeClock(int year, int month, int day, int dayOfWeek, int dayOfYear, int hour, int minute = 0,
                 int second = 0);

// Makes FreshDir(name) the simulator root: creates the folders (relative to it) and sets
// vt::SimRoot. *root receives the root, ending in "\". False when a folder could not be made.
bool MakeSimRoot(std::string_view name, std::initializer_list<std::string_view> folders, std::string* root);

// The profile, simulator root, logging switch and deliverable, saved and put back.
class SavedProfile {
 public:
  void Save();
  void Restore() const;

 private:
  vt::ProfileSettingsRec profile_;
  char root_[vt::kPathSize];
  int loaded_ = 0;
  vt::Deliverable deliverable_ = vt::Deliverable::Vcdub;
};

// Splits a file's bytes into its CRLF-ended lines (without the CRLF); a tail without one is a line too.
std::vector<std::string> Lines(const std::string& bytes);
// The run's log (vt::LogFilePath(); none while no log is open) as messages: each line without its
// module tag and time ("VCDU.GAU:: 09:00:00 ").
std::vector<std::string> LogMessages();
// Whether a message of the run's log is `message` / starts with `prefix`.
bool LogHas(const std::string& message);
bool LogHasStart(const std::string& prefix);

}  // namespace ts
