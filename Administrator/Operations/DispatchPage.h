// The Flight Dispatch page (162): the search of the airline schedule for a flight (List Flights,
// the random pick from a blank departure, the re-dispatch offer), the flight list, Get Assignment's
// draw, Select, the leg planning panel, and Commit. The page's routines are spread over
// DispatchPage.cpp (controls, search and list), DispatchAssignment.cpp (the search proper, the
// draw and Select), DispatchPlanning.cpp (legs, recalculation, fuel texts, the release preview and
// the dispatch aircraft) and DispatchCommit.cpp (the commitment).
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"
#include "Selection/FlightSelection.h"

namespace vt {

constexpr int kDialogRejectedTypes = 1826;
constexpr const char* kUnlistedType = "<Unlisted Type>";
constexpr const char* kNoFleetAircraft = "<No Aircraft found.  Check your 'My Fleet' tab.>";

// Control ids of the page.
namespace dfp {
constexpr int kDay = 1008, kMonth = 1009, kYear = 1019, kAircraft = 1323, kPax = 1067, kCargo = 1068, kFerry = 1069,
              kDeparture = 1018, kTimeConstraint = 1010, kCodeshare = 1013, kSpecify = 1349, kList = 1088,
              kAssignment = 1354, kFlights = 1000, kSelect = 1089, kLoadFactor = 1825, kTitle = 1392, kRoute = 1012,
              kPrevious = 1335, kNext = 1336, kLegNumber = 1337, kSelectPlan = 1318, kWeather = 1326, kWinds = 1338,
              kAltitude = 1011, kGroundSpeed = 1017, kRecalculate = 1087, kBlock = 1014, kFuel = 1016, kParking = 1329,
              kAlternate = 1015, kAlternateName = 1319, kVaNumber = 1332, kViewRelease = 1327, kCommit = 1, kReject = 2;
}  // namespace dfp

// The flights the last search found (the schedule finder's offered list).
inline FlightChoicesRec& FoundFlights = FlightChoices;

// One leg of the planned trip as the page keeps it between << and >>.
constexpr int kLegPlanSlots = 6;
constexpr int kLegWeatherSize = 1024;
struct LegPlanSlot {
  int32_t Seq = 0;
  char PlanFile[256] = "";
  int32_t TotalFuel = 0;
  int32_t FuelParts[7] = {};  // TF, TF, alternate, reserve, holding, PMF, added
  int32_t BlockMinutes = 0;
  int32_t Passengers = 0;
  int32_t Baggage = -1;
  int32_t Cargo = -1;
  int32_t ServiceCode = 0;
  int32_t Payload = 0;
  int32_t SchedDep = -1, SchedArr = -1;
  int32_t SpotNumber = -1, SpotType = -1;
  char SpotText[64] = "";
  char Departure[8] = "", Destination[8] = "", Alternate[8] = "";
  int32_t PlannedAltitude = 0;
  // What the leg's fuel figures were planned with: the ground minutes of its two airports and the
  // minutes from its destination to its alternate (its release shows them).
  int32_t GroundMinutes = 0, AlternateMinutes = 0;
  int32_t Shown = 0;    // the leg was shown on the page
  int32_t Planned = 0;  // its first visit with >> was made
  // METARs of departure, destination and alternate, then their TAFs.
  char Weather[6][kLegWeatherSize] = {};
};
struct LegPlanningRec {
  LegPlanSlot Slot[kLegPlanSlots];
  int32_t Current = 0;
  int32_t LegCount = 1;
  char RouteLine[256] = "";
};
extern LegPlanningRec LegPlanning;

// ---- DispatchPage.cpp ----
intptr_t VT_WINDOW_CALL DFP(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL RejectedTypesDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);
// Fills the aircraft list (1323) and RejectedTypes; the number of aircraft listed.
int BuildDispatchAircraftList(vplat::WindowHandle page);
void ShowSearchType(vplat::WindowHandle page);
// The controls of search mode disabled (after a search or a reloaded commitment).
void DisableDispatchControls(vplat::WindowHandle page);
// Back to search mode (Reject and the end of a commitment).
void ReturnToSearchMode(vplat::WindowHandle page, int assignmentToo);
void FillFlightList(vplat::WindowHandle page);
void ShowLoadFactor(vplat::WindowHandle page);
// The flight list's cells of a found flight.
constexpr int kFlightColumns = 14;
constexpr int kFlightCellSize = 96;
void FlightRowCells(int row, char cells[kFlightColumns][kFlightCellSize]);
// 1 when a valid date; the messages of the date checks otherwise.
int CheckSearchDate(int day, int month, int year);
// The offer to re-dispatch an open commitment of the selected aircraft type from the departure, over
// the logbook in order. 1 when one was taken (reloaded and shown; the search ends there), else 0.
int OfferRedispatch(vplat::WindowHandle page, const char* departure);

// ---- DispatchAssignment.cpp ----
// The search after the checks: the schedule, a special, ferry or drawn flight. 1 the list is filled.
int RunFlightSearch(vplat::WindowHandle page);
void GetAssignment(vplat::WindowHandle page);
void SelectFlight(vplat::WindowHandle page);
// The draw's tiers over the found flights; the drawn row or -1. now is HHMM.
int DrawAssignment(int searchIsToday, int now, int timeConstraint);

// ---- DispatchPlanning.cpp ----
void ShowLegPlan(vplat::WindowHandle page, int leg);
void SaveLegPlan(int leg);
void LoadLegPlan(int leg);
void ResetLegPlanning();
void NextLeg(vplat::WindowHandle page);
void PreviousLeg(vplat::WindowHandle page);
void Recalculate(vplat::WindowHandle page);
int GDIFP(vplat::WindowHandle page);
int FuelTextToPounds(const char* text);
void ViewRelease(vplat::WindowHandle page);
void ChooseParking(vplat::WindowHandle page);
int LoadDispatchAircraft(const char* line);
void ApplyAircraftToDispatch();
// The sum of the seven fuel parts of the current plan.
int FuelPartsSum();
// The fuel parts of the current plan (TF, TF, alternate, reserve, holding, PMF, added).
void CurrentFuelParts(int32_t parts[7]);
void SetFuelParts(const int32_t parts[7]);

// ---- DispatchWeather.cpp ----
void SelectPlan(vplat::WindowHandle page);
void GetWeather(vplat::WindowHandle page);
// The nearest station's report (kind 1 METAR, 2 TAF) within 24 NM of the station, its station
// group made the asked station's, into text (kWeatherTextSize bytes): the distance used, or -1.
int GNW(int kind, const char* station, char* text);
void ResetDispatchWeatherState();

// ---- DispatchCommit.cpp ----
// A time of the record in the flight's base (zulu or local) and in the other; the other's day rolls
// over the year's end either way (a leap year's last day is 366).
struct LegTimeRec {
  int Year, Day, Hour, Minute;
  int OtherYear, OtherDay, OtherHour;
};
LegTimeRec ConvertLegTime(int year, int day, int hour, int minute, int zulu, int bias);
void CommitFlight(vplat::WindowHandle page);
int ManifestMatchesPayload(int passengers, int baggage, int cargo, int leg);

// The flight number of the random pick (-1 none) and whether the aircraft file of a type exists.
int DispatchPageRandomFlight();
int DispatchAircraftFileExists(const char* type);
// Makes the folder a file is written into when it is not there (the data folder's Manifests).
void EnsureFolderOf(const char* path);

void ResetDispatchPageState();
void ResetDispatchPlanningState();

}  // namespace vt
