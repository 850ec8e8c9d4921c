/*
 * Builds the surroundings that simulator tests run in, all of it process-wide state under vt:: and
 * the fixed clock of vplat. MakeSimRoot empties and rebuilds a scratch folder and points
 * vt::SimRoot at it, so a test that must leave the settings as it found them calls
 * SavedProfile::Save before it and Restore at the end. LogHas and LogHasStart read the log file
 * anew through LogMessages, which splits it with Lines.
 */
#include "tests/support/SimRootFixture.h"

#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Schedule.h"
#include "tests/support/TestSupport.h"

namespace ts {

void ResetConfigLogTokenizer() {
  vt::ResetConfigState();
  vt::ResetDiagnosticLogState();
  vt::ResetTokenizerState();
}

void ResetAirlineWorld() {
  ResetConfigLogTokenizer();
  vt::ResetAirlineState();
  vt::ResetScheduleState();
  vt::ResetBlockTimesState();
  vt::ResetAirportState();
}

// The weekday and day of the year are stored as given, not worked out from the date, so the caller
// must pass values that agree with it.
void FreezeClock(int year, int month, int day, int dayOfWeek, int dayOfYear, int hour, int minute, int second) {
  vplat::CivilTime t{};
  t.year = year;
  t.month = month;
  t.day = day;
  t.dayOfWeek = dayOfWeek;
  t.dayOfYear = dayOfYear;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  vplat::SetFixedTime(&t, 0);
}

bool MakeSimRoot(std::string_view name, std::initializer_list<std::string_view> folders, std::string* root) {
  *root = FreshDir(name);
  bool made = true;
  // A failed folder does not stop the loop; the others are still made and vt::SimRoot is still
  // set.
  for (std::string_view folder : folders)
    if (vplat::FolderCreateAll((*root + std::string(folder)).c_str()) != 0) made = false;
  vt::scpy(vt::SimRoot, vt::kPathSize, root->c_str());
  return made;
}

void SavedProfile::Save() {
  profile_ = vt::ProfileSettings;
  std::memcpy(root_, vt::SimRoot, sizeof root_);
  loaded_ = vt::ProfileLoaded;
  deliverable_ = vt::CurrentDeliverable;
}

// Needs an earlier Save: root_ has no initial value.
void SavedProfile::Restore() const {
  vt::ProfileSettings = profile_;
  std::memcpy(vt::SimRoot, root_, sizeof root_);
  vt::ProfileLoaded = loaded_;
  vt::CurrentDeliverable = deliverable_;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  // "a\r\nb" gives "a" and "b"; "a\r\n" gives only "a", since the loop ends once start reaches the
  // size.
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(bytes.substr(start));
      break;
    }
    out.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::vector<std::string> LogMessages() {
  std::vector<std::string> out;
  if (vt::LogFilePath()[0] == 0) return out;
  for (const std::string& line : Lines(ReadFile(vt::LogFilePath()))) {
    size_t at = line.find(":: ");
    // The 12 skips ":: " (3) and "09:00:00 " (9); a line without the tag is kept whole.
    out.push_back(at == std::string::npos ? line : line.substr(at + 12));
  }
  return out;
}

bool LogHas(const std::string& message) {
  for (const std::string& m : LogMessages())
    if (m == message) return true;
  return false;
}

bool LogHasStart(const std::string& prefix) {
  for (const std::string& m : LogMessages())
    if (m.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

}  // namespace ts
