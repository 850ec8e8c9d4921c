// The import of an AI-traffic tool's flight plans into the schedule table (dialog 147): the tool's
// aircraft list, the airline's fleet picked from it (saved and loaded as a fleet file), the flight
// plans of the fleet's aircraft turned into schedule entries with a time-zone adjustment.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

// Control ids of dialog 147.
namespace dli {
constexpr int kAircraftList = 1000, kFleetList = 1124, kBrowseAircraft = 1087, kBrowsePlans = 1088,
              kAircraftPath = 1012, kPlansPath = 1013, kFindText = 1010, kTimeZone = 1011, kLoadFleet = 1122,
              kSaveFleet = 1123, kToFleet = 1125, kFromFleet = 1126, kFind = 1127, kImport = 1, kCancel = 2;
}  // namespace dli

constexpr int kTrafficAircraftRows = 4097;
constexpr int kTrafficIdSize = 16;
constexpr int kTrafficTitleSize = 256;

struct TrafficAircraftRow {
  char Id[kTrafficIdSize];
  int32_t Number;
  char Title[kTrafficTitleSize];
  int32_t Moved;  // the row was moved to the fleet
};
struct TrafficAircraftRec {
  int32_t Count = 0;
  TrafficAircraftRow Row[kTrafficAircraftRows];
};
// The tool's aircraft list and the airline's fleet (the right-hand list).
extern TrafficAircraftRec TrafficAircraft;
extern TrafficAircraftRec TrafficFleet;

// The paths remembered from one opening of the dialog to the next.
struct ImportPathsRec {
  char Aircraft[260] = "";
  char Plans[260] = "";
};
extern ImportPathsRec ImportPaths;

intptr_t VT_WINDOW_CALL ImportFlightPlansDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                                 intptr_t lParam);
// The aircraft list file into TrafficAircraft: 1 read; -1 it cannot be opened or is not an
// aircraft list (a first field without "AC#" refuses the whole file).
int ReadTrafficAircraft(const char* path);
// The flights of the fleet's aircraft appended to the schedule table, times moved by timeZone
// hours: 1 read (a full table stops the import, logged); -1 the file cannot be opened.
int ImportTrafficFlightPlans(const char* path, int timeZone);
// Orders two weekday digits by their code.
int CompareDayDigits(char a, char b);
// A departure field of a flight plan ("d/hh:mm" or "hh:mm") as HHMM moved by timeZone hours, with
// its day digit (1 Monday .. 7 Sunday) moved along when the time crosses midnight. weekly: a plan
// whose times without a day get a drawn day. 1 read; 0 not a time.
int TrafficDeparture(const char* field, int weekly, int timeZone, int* hhmm, int* day);

void ResetFlightPlanImportState();

}  // namespace vt
