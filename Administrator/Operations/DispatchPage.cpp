// The Flight Dispatch page: its controls and messages, creation, the aircraft list and the
// rejected types dialog, the search type, List Flights up to the search, the random pick, the
// re-dispatch offer, the flight list with its load factor, and Reject.
#include "Administrator/Operations/DispatchPage.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/AirlineAircraft.h"
#include "Administrator/Operations/CodeshareParking.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Operations/FlightDetailsDialogs.h"
#include "Administrator/Operations/LogCorrections.h"
#include "Administrator/Operations/PilotRoster.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Record/LoggedFlight.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Papers/PreflightFile.h"
#include "SimLink/SimState.h"

#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

// Runs the dispatch dialog: DFP receives the window messages, Create fills the controls, and
// Command hands each button to its handler. ListFlights is the main path. It loads airline,
// schedule, departure and aircraft in that order, offers open log records for re-dispatch, checks
// date and limits, loads the airports in range, and turns the search's FoundFlights into list
// rows. Search, DispatchPage and LegPlanning carry the values between the steps, and CommitFlight
// reads the last two. The search controls stay locked from a finished search or re-dispatch until
// ReturnToSearchMode opens them again.
LegPlanningRec LegPlanning;

namespace {

using namespace dfp;

constexpr uint32_t kWmShowWindow = 0x0018;
constexpr uint32_t kWmHelp = 0x0053;
constexpr const char* kCaption = "Flights";
constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// The search's own values beside the page's module values.
struct SearchRec {
  int Day = 0, Month = 0, Year = 0;          // the search date
  int TodayDay = 0, TodayMonth = 0, TodayYear = 0;
  int RandomFlight = -1;                     // flight number of the random pick, -1 none
  // The radius last used to load the airport table. ListFlights compares it and RangeDeparture
  // with the new search to decide whether the table is loaded again.
  int Range = 0;                             // LARFM
  char RangeDeparture[8] = "";               // the departure LARFM was computed for
  // Both are worked out from the loaded aircraft in ListFlights; their difference is the widest
  // radius a search may use.
  int MaxRange = 0, Reserve = 0;
  // Minutes when positive, no limit when zero, a departure time when negative; stored only after
  // ListFlights has accepted it.
  int TimeConstraint = 0;
};
SearchRec Search;

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold for accented letters.
void Upper(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// The text goes in as an argument and not as the format, so a percent sign in a composed message,
// such as the list of issues, prints as it is.
int Say(const char* text) { return DispatchBox(kCaption, vplat::kMbOk, "%s", text); }

void EnableAll(vplat::WindowHandle page, std::initializer_list<int> ids, int enabled) {
  for (int id : ids) vplat::ItemEnable(page, id, enabled);
}

// The airline's aircraft list (Airlines\<airline>_Aircraft.cfg): whether the airline keeps one, and
// whether it names the type.
int AirlineKeepsAircraftList() {
  char path[300];
  std::snprintf(path, sizeof path, "%sValtorine\\Airlines\\%s_Aircraft.cfg", SimRoot, AirlineConfig.CODE);
  return vplat::FileExists(path);
}
// Any result other than 1 counts as not listed. Ask this only when AirlineKeepsAircraftList holds,
// since an airline without the file accepts all types.
int AirlineListsAircraft(const char* type) { return ReadAirlineAircraft(type, 1) == 1; }

// Both the pilot's profile and the airline must ask for gates; the codeshare edit is usable only
// then.
int GatesAssigned() { return ProfileSettings.RequireGate != 0 && AirlineConfig.ASSIGNGATES != 0; }

void SetCodeshareEdit(vplat::WindowHandle page) {
  vplat::ItemEnable(page, kCodeshare, GatesAssigned());
  vplat::ItemSetText(page, kCodeshare, AirlineConfig.CODE);
}

// An assignment lets the program choose the flight, so it is offered only while no destination is
// specified. A ferry flight is left out because ListFlights refuses one without a destination.
void SetAssignmentButton(vplat::WindowHandle page) {
  vplat::ItemEnable(page, kAssignment, FlightSpecification.Destination[0] == 0 && DispatchPage.SearchType != kSearchFerry);
}

// The departure the page offers: the gauge's airport, else the logbook's default, else the hub.
void WriteDefaultDeparture(vplat::WindowHandle page) {
  char departure[32] = "";
  if (PullGaugeValues() == 1 && GaugeValues.Airport[0]) std::snprintf(departure, sizeof departure, "%s", GaugeValues.Airport);
  // Each source is asked only while the text is still empty, so a gauge airport wins over the
  // default, and the default over the home base.
  if (!departure[0]) GetDefaultDepartureAirport(departure, sizeof departure);
  if (!departure[0]) std::snprintf(departure, sizeof departure, "%s", AirlineConfig.HOMEBASE);
  vplat::ItemSetText(page, kDeparture, departure);
}

// Drops the route's weather points and the plan file name of every leg. The name matters at
// commit: a leg with a name reads that file again, one without gets a direct route.
void ClearWeatherTexts() {
  RouteWeatherPoints.count = 0;
  for (LegPlanSlot& s : LegPlanning.Slot) s.PlanFile[0] = 0;
}

// The controls that need a chosen flight. Commit and Reject are not among them because they are
// switched separately: a re-dispatch or a search enables Reject on its own.
const int kPlanningControls[] = {kFlights, kSelect, kRoute, kSelectPlan, kNext, kPrevious, kWinds, kAlternate,
                                 kVaNumber, kAlternateName, kBlock, kFuel, kParking, kRecalculate, kAltitude,
                                 kGroundSpeed, kWeather, kViewRelease};

void DisablePlanning(vplat::WindowHandle page) {
  for (int id : kPlanningControls) vplat::ItemEnable(page, id, 0);
}

// Runs once, when the dialog is created. The flight specification is cleared before
// SetAssignmentButton is called, because that button's state depends on the specified destination.
void Create(vplat::WindowHandle page) {
  DispatchPage.Window = page;
  ReportWriteFailure();
  struct Tip {
    int id;
    const char* text;
  } tips[] = {
      {kAircraft, "Select your aircraft. If your aircraft is not in the list, select '<Unlisted Type>' to see why."},
      {kList, "This will search for a list of Scheduled or Charter flights."},
      {kAssignment, "This will search for a single flight."},
      {kDeparture, "This is your Departure airport."},
      {kTimeConstraint,
       "Average duration of flight to search for - in minutes. Use '0' to only restrict to the aircraft's maximum range."},
      {kCodeshare, "Aircraft Parking Code to use when searching for parking at your Destination."},
      {kSelectPlan, "Click to select a .PLN file for your flight."},
      {kWeather, "Click to read your external weather file for the chosen PLN and Cruise Altitude."},
      {kAltitude, "Your chosen Cruise Altitude for the flight."},
      {kAlternate, "Your Alternate Destination for this flight. If edited, you must click on 'Recalculate' to accept."},
      {kParking, "Your chosen Parking Location at your Destination."},
      {kBlock, "Your Block Time. If manually edited, you must 'SHIFT-Recalculate' to accept."},
      {kFuel, "Your allocated Fuel. If manually edited, you must 'SHIFT-Recalculate' to accept."},
      {kRecalculate, "Click to recalculate Block and Fuel values. SHIFT-Click to accept edited Block and Fuel values."},
      {kViewRelease, "View the current Dispatch Release."},
      {kCommit, "Commit to the flight as it is."},
      {kReject, "Reject this flight."},
      {kVaNumber, "."},
      {kWinds, "."},
  };
  for (const Tip& t : tips) AddToolTip(t.id, page, t.text);
  ClearFlightSpecification();
  DisablePlanning(page);
  vplat::ItemSetText(page, kCommit, "Commit");
  EnableAll(page, {kCommit, kReject}, 0);
  WriteDefaultDeparture(page);
  BuildDispatchAircraftList(page);

  int type = AirlineConfig.ROLE;
  // A specialization of 1 overrides the airline's role, so such an airline starts on cargo
  // whatever ROLE says.
  if (AirlineConfig.SPECIALIZATION == 1) type = kSearchCargo;
  DispatchPage.SearchType = type;
  LogFormat("Initializing flight search type of %d.", type);
  ShowSearchType(page);
  SetAssignmentButton(page);

  vplat::CivilTime now{};
  vplat::LocalTime(&now);
  // Kept for the check in ListFlights that refuses an assignment for a day already past.
  Search.TodayDay = now.day;
  Search.TodayMonth = now.month;
  Search.TodayYear = now.year;
  SetItemInt(page, kDay, now.day);
  SetItemInt(page, kYear, now.year);
  vplat::ComboClear(page, kMonth);
  for (const char* m : kMonths) vplat::ComboAdd(page, kMonth, m);
  // Months count from 1 and combo entries from 0, so March, month 3, selects entry 2.
  vplat::ComboSelect(page, kMonth, now.month - 1);
  SetItemInt(page, kTimeConstraint, AirlineConfig.DEFTIMELIMIT);
  ClearWeatherTexts();
  SetCodeshareEdit(page);
}

void Shown(vplat::WindowHandle page) {
  // The show message does nothing unless a refresh is armed. When it is, the aircraft, departure,
  // time limit and codeshare are filled again, while the date and the search type stay as the
  // pilot left them.
  if (!DispatchRefreshArmed) return;
  BuildDispatchAircraftList(page);
  WriteDefaultDeparture(page);
  SetItemInt(page, kTimeConstraint, AirlineConfig.DEFTIMELIMIT);
  ClearWeatherTexts();
  SetCodeshareEdit(page);
}

// ---- the aircraft list ------------------------------------------------------------------------

void Reject(const char* type, const char* format, const char* value) {
  // A full table still counts the rejection in Dropped. BuildDispatchAircraftList compares Count
  // plus Dropped before and after its checks, so the aircraft is kept out of the list even when
  // its reason is not stored.
  if (RejectedTypes.Count >= kMaxRejectedTypes) {
    ++RejectedTypes.Dropped;
    LogFormat("Rejected a/c not kept (%d kept already): %s", kMaxRejectedTypes, type);
    return;
  }
  RejectedTypeRec& r = RejectedTypes.Entry[RejectedTypes.Count++];
  std::snprintf(r.Type, sizeof r.Type, "%s", type);
  // The caller's text is used as the format, so it must hold exactly one %s, which takes the
  // value. Longer reasons are cut to the field.
  std::snprintf(r.Reason, sizeof r.Reason, format, value);
}

// The rejected types dialog's text: the heading and one line per entry while it is short.
void RejectedText(char* out, int size) {
  int n = std::snprintf(out, static_cast<size_t>(size),
                        "The following %d aircraft types were not included in\r\nthe Dispatch list for the reasons "
                        "indicated:\r\n\r\n",
                        RejectedTypes.Count);
  for (int i = 0; i < RejectedTypes.Count; ++i) {
    const RejectedTypeRec& r = RejectedTypes.Entry[i];
    LogFormat("Rejected a/c: %s: %s", r.Type, r.Reason);
    // Past 8000 characters the text stops growing, but the loop goes on so that every entry still
    // reaches the log. An entry of 60 characters added at 7990 gives 8050, and the following ones
    // are only logged.
    if (n >= 8000 || n >= size - 1) continue;
    n += std::snprintf(out + n, static_cast<size_t>(size - n), "%s: %s\r\n", r.Type, r.Reason);
    // snprintf returns the length it wanted, not what it wrote. Without this limit n could pass
    // the buffer's end, and size - n would turn into a huge unsigned size.
    if (n >= size) n = size - 1;
  }
}

void ShowRejectedTypes() {
  vplat::DialogRun(AdminShell.Instance, kDialogRejectedTypes, AdminShell.CurrentWindow, RejectedTypesDlgProc, 0);
}

// The aircraft line chosen; 0 when the command stops (unlisted or empty, with its message).
int ReadAircraftLine(vplat::WindowHandle page, char* line, int size, const char* emptyMessage) {
  line[0] = 0;
  int selected = vplat::ComboSelected(page, kAircraft);
  // With nothing selected the line stays empty and falls through to the caller's message below.
  if (selected >= 0) vplat::ComboEntryText(page, kAircraft, selected, line, size);
  // The last entry of the combo is a command and not an aircraft: choosing it opens the list of
  // reasons and stops the caller without a further message.
  if (std::strcmp(line, kUnlistedType) == 0) {
    ShowRejectedTypes();
    return 0;
  }
  if (!line[0] || std::strcmp(line, kNoFleetAircraft) == 0) {
    Say(emptyMessage);
    return 0;
  }
  return 1;
}

// ---- List Flights -----------------------------------------------------------------------------

int ReadDeparture(vplat::WindowHandle page, char* departure) {
  char text[8] = "";
  GetItemTrimmed(page, kDeparture, text, 5);
  Upper(text);
  // The caller's buffer must hold 8 bytes. A blank field gives *ANY and a return of 0, which
  // ListFlights takes as the request for a random pick.
  std::snprintf(departure, 8, "%s", text[0] ? text : "*ANY");
  return text[0] != 0;
}

// The departure loaded into the airport table, with the rebuild prompt. 1 go on, 0 stop.
int LoadNamedDeparture(char* departure) {
  // The result has three cases: above zero airports were loaded, below zero the code is unknown,
  // and zero leads to the offer of a database rebuild.
  int found = LoadAirportsByIcaoList(departure);
  // A positive result is not enough: the departure itself must be in the table, since later steps
  // look it up there by its code.
  if (found > 0) return FindAirport(departure) >= 0 ? 1 : (Say("Departure not loaded"), 0);
  if (found < 0) {
    DispatchBox(kCaption, vplat::kMbOk,
                "The Departure ICAO ( %s ) was not found in the airports database. Fli0-1-1-1", departure);
    return 0;
  }
  if (DispatchRebuildPrompt("APDB-DFP(0)") != 1) return 0;
  found = LoadAirportsByIcaoList(departure);
  if (found < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the airports database. Fli0-1-1",
                departure);
    return 0;
  }
  if (found > 0) return 0;  // found after the rebuild: the pilot starts the search again
  if (DispatchRebuildPrompt("APDB-DFP(1)") == 1 && LoadAirportsByIcaoList(departure) < 0)
    DispatchBox(kCaption, vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the airports database. Fli0-1",
                departure);
  return 0;
}

// The random pick from a blank departure: 1 picked (the departure is written), 0 none.
int RandomPick(vplat::WindowHandle page, char* departure, const char* type) {
  char text[16] = "";
  GetItemTrimmed(page, kTimeConstraint, text, 5);
  const int constraint = std::atoi(text);
  // A negative constraint is a time of day instead of a duration: -830 gives a window from 830 to
  // 930, both ends included. Zero or more gives -1, which turns the window off.
  const int window = constraint < 0 ? -constraint : -1;
  // The budget limits the costly part. Only lines that reach the airport checks and fail use it
  // up; lines dropped by time, chance, type or size cost nothing.
  int budget = 255, airports = 0, inWindow = 0, mismatches = 0, small = 0;
  for (int i = 0; i < ScheduleCount && budget > 0; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (window >= 0) {
      if (e.Dep < window || e.Dep > window + 100) continue;
      ++inWindow;
    }
    // Only draws below 5 out of 100 go on, about one line in twenty, so the pick is not simply the
    // first match in the schedule. The table is walked once, so a run can end without a flight
    // although matching lines exist.
    if (RandomBelow(100) >= 5) continue;
    // An expanded line that names a type needs exactly that type. Any other line is judged by
    // size: the aircraft's volume class must be at least the line's.
    if (e.Expanded && e.Type[0]) {
      if (std::strcmp(e.Type, DispatchAircraft.Type) != 0) {
        ++mismatches;
        continue;
      }
    } else if (DispatchAircraft.VolumeClass < e.Size) {
      ++small;
      continue;
    }
    char origin[8], dest[8];
    std::snprintf(origin, sizeof origin, "%s", e.From);
    std::snprintf(dest, sizeof dest, "%s", e.To);
    int found = LoadAirportsByIcaoList(origin);
    // When the pilot declines the rebuild, found stays 0 and the line goes on to the checks below,
    // where airports missing from the table make it count as a failure.
    if (found == 0 && DispatchRebuildPrompt("APDB-DFP(2)") == 1) {
      found = LoadAirportsByIcaoList(origin);
      if (found < 0) {
        DispatchBox(kCaption, vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the airports database. Fli0", origin);
        return 0;
      }
    }
    if (found < 0) {
      DispatchBox(kCaption, vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the airports database. Fli-1", origin);
      return 0;
    }
    const int from = FindAirport(origin), to = FindAirport(dest);
    char issues[1024] = "";
    int customs = 0;
    // IAA puts its objections into issues, so a text still empty afterwards means the pair is
    // accepted. The check is skipped when either airport is missing, and the test below then
    // refuses the line as well.
    if (from >= 0 && to >= 0) IAA(from, to, -1, issues, sizeof issues, &customs, 0);
    if (from >= 0 && to >= 0 && !issues[0]) {
      std::snprintf(departure, 8, "%s", origin);
      vplat::ItemSetText(page, kDeparture, origin);
      // The flight number is kept beside the departure, and DispatchPageRandomFlight hands it to
      // callers outside this unit.
      Search.RandomFlight = e.FlightNumber;
      return 1;
    }
    ++airports;
    --budget;
  }
  // The four counts are, in order: failed airport checks, lines inside the time window (0 without
  // a window), type mismatches, and lines too large for the aircraft.
  LogFormat("Failed to find a flight for %s from (%s). %d schedule lines checked against %d nodes.  Failure counts: A: "
            "%d, T: %d, T: %d, V: %d.",
            type, departure, ScheduleCount, AirlineConfig.NodeCount, airports, window >= 0 ? inWindow : 0, mismatches,
            small);
  Say("Didn't find any flights matching this aircraft, choose an airport or a different airplane.");
  vplat::ItemSetText(page, kDeparture, "");
  return 0;
}

// The status dialog of the search; each stage advances it by 10.
void OpenStatus() {
  StatusDialog.Steps = 100;
  std::snprintf(StatusDialog.Text, sizeof StatusDialog.Text, "Searching for Flights");
  vplat::DialogCreate(AdminShell.Instance, 148, AdminShell.CurrentWindow, StatusDlgProc, 0);
}
void StepStatus() {
  // The test is needed because ListFlights takes its first step before OpenStatus has run.
  if (StatusDialog.Window) vplat::ProgressStep(StatusDialog.Window, 1216);
}
void CloseStatus() {
  if (StatusDialog.Window) vplat::WindowDestroy(StatusDialog.Window);
  // Cleared so that a later step or a second close does not act on a destroyed window.
  StatusDialog.Window = nullptr;
}

}  // namespace

int CheckSearchDate(int day, int month, int year) {
  static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first because it indexes kDays. ListFlights passes month 0 when the
  // combo's text matches no name, and that is refused here.
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) {
    Say("That's an invalid day number");
    return 0;
  }
  // From 1903 to 2099 every year divisible by four is a leap year, 2000 included, so the plain
  // year % 4 rule that moves days at commit holds for the dates accepted here.
  if (year < 1903 || year > 2099) {
    Say("That's an invalid year number");
    return 0;
  }
  return 1;
}

int OfferRedispatch(vplat::WindowHandle page, const char* departure) {
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    // An open commitment has status 0 and no aircraft ID yet, just as FillRecordValues writes a
    // new record. The departure is compared by field width because SetText may fill the field
    // without a terminating zero.
    if (r.Status != 0 || r.ACID[0] || std::strcmp(r.ACType, DispatchAircraft.Type) != 0 ||
        std::strncmp(r.SRC, departure, sizeof r.SRC) != 0)
      continue;
    char src[8] = "", dst[8] = "";
    // Copied into zeroed buffers, so that a code filling its whole field still ends in a zero when
    // printed or used for a file.
    std::memcpy(src, r.SRC, sizeof r.SRC);
    std::memcpy(dst, r.DST, sizeof r.DST);
    char question[256];
    if (r.Seq != 0)
      std::snprintf(question, sizeof question, "Do you want to re-dispatch existing commitment flt %d-%d %s to %s in %s?",
                    r.Logno, r.Seq, src, dst, DispatchAircraft.Type);
    else
      std::snprintf(question, sizeof question, "Do you want to re-dispatch existing commitment flt %d %s to %s in %s?",
                    r.Logno, src, dst, DispatchAircraft.Type);
    LogMessage(question);
    // A refusal goes on to the next matching record, so several open flights are offered one after
    // the other. When all are declined the function returns 0 and the normal search continues.
    if (DispatchBox(kCaption, vplat::kMbYesNo, "%s", question) != vplat::kIdYes) continue;
    // An index of 0 or more is what marks a re-dispatch for CommitFlight, which then keeps the
    // sequence number and zulu setting of the logged flight.
    DispatchPage.RedispatchIndex = i;
    CFL(i);
    ReadPreflight(dst);
    LoadManifest(dst, 0);
    const int32_t none[7] = {};
    // Fuel parts, total and block time are zeroed before the leg is shown, so the planning does
    // not start from older figures.
    SetFuelParts(none);
    PlannedFlight.TotalFuel = 0;
    PlannedFlight.BlockMinutes = 0;
    if (CurrentFlight.Codeshare[0]) vplat::ItemSetText(page, kCodeshare, CurrentFlight.Codeshare);
    FlightPlan.WaypointCount = 0;
    DisableDispatchControls(page);
    // The altitude from the flight's route data is used when there is one, otherwise the
    // aircraft's cruise altitude.
    DispatchPage.PlannedAltitude = RoutePlan.MaxExpectedAltitude > 0 ? RoutePlan.MaxExpectedAltitude : DispatchAircraft.CruiseAltitude;
    ResetLegPlanning();
    ShowLegPlan(page, 0);
    LegPlanning.Slot[0].Planned = 1;
    // CommitFlight refuses the flight while a later leg has not been shown, so with two or more
    // legs this button must be usable.
    vplat::ItemEnable(page, kNext, LegPlanning.LegCount >= 2);
    vplat::ItemSetText(page, kCommit, "Re-Dispatch");
    EnableAll(page, {kReject}, 1);
    char text[512];
    std::snprintf(text, sizeof text,
                  "Data for flight %d has been reloaded with the following:\n-No flight plan.\n-Original %s "
                  "aircraft.\n-Original manifest.\n-Original weather.",
                  r.Logno, DispatchAircraft.Type);
    vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Re-Dispatch details", vplat::kMbOk);
    return 1;
  }
  return 0;
}

namespace {

// List Flights, and Get Assignment after its own checks.
void ListFlights(vplat::WindowHandle page) {
  ReleaseView.Text[0] = 0;
  // Each search starts as a new flight; only an accepted offer in OfferRedispatch sets the index
  // again.
  DispatchPage.RedispatchIndex = -1;
  vplat::ItemEnable(page, kReject, 1);
  DispatchPage.ShiftHeld = vplat::ShiftKeyHeld();
  // Cleared so that the number picked by an earlier search is not reported for this one.
  Search.RandomFlight = -1;

  if (LoadCfg() < 0) {
    Say("Unable to load the base configuration profile");
    return;
  }
  LegPlanning.Slot[LegPlanning.Current].Passengers = -1;
  StepStatus();
  // Done before the copy below, so that AirlineCode holds the capital letters when the airline is
  // loaded.
  Upper(ProfileSettings.CurrentAirline);
  std::snprintf(AirlineCode, sizeof AirlineCode, "%s", ProfileSettings.CurrentAirline);
  if (LoadAirline() < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "Unable to load Airline Configuration: %s", ProfileSettings.CurrentAirline);
    return;
  }
  if (OptionSettings.PERCENTNODE >= 1) LoadNodes();

  char departure[8];
  const int named = ReadDeparture(page, departure);
  // The schedule must be loaded before RandomPick, which walks its table. A named departure is
  // checked right away, while a blank one waits until the aircraft is known.
  LoadSchedule();
  if (named && !LoadNamedDeparture(departure)) return;

  char line[160];
  if (!ReadAircraftLine(page, line, sizeof line, "You must select an aircraft type to find matching flights for.")) return;
  const int loaded = LoadDispatchAircraft(line);
  if (loaded < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "Unable to Load Aircraft Configuration: %s, Reason: %d", line, loaded);
    return;
  }
  LogFormat("Using Aircraft Configuration: %s", line);
  const DispatchAircraftRec& a = DispatchAircraft;
  // Configuration 1 rules out passenger searches and 2 rules out cargo searches; a ferry search
  // passes both tests.
  if (DispatchPage.SearchType == kSearchPassenger && a.Configuration == 1) {
    DispatchBox(kCaption, vplat::kMbOk, "Cannot find PAX flights for a cargo-only configured aircraft - for %s", line);
    return;
  }
  if (DispatchPage.SearchType == kSearchCargo && a.Configuration == 2) {
    DispatchBox(kCaption, vplat::kMbOk, "Cannot find cargo flights for a passenger configured aircraft - for %s", line);
    return;
  }
  // Placed after the aircraft is loaded because the pick compares each schedule line with its type
  // and volume class. On success departure holds a real code instead of *ANY.
  if (!named && !RandomPick(page, departure, a.Type)) return;
  std::snprintf(DispatchPage.Departure, sizeof DispatchPage.Departure, "%s", departure);

  // At least 1, so that the division below cannot be by zero.
  const int burn = a.BurnPerMinute < 1 ? 1 : a.BurnPerMinute;
  // Integer arithmetic from left to right: whole hours of fuel, times cruise speed, rounded down
  // to hundreds. With 40000 of fuel, a burn of 100 a minute and a speed of 455, this is 6 hours,
  // 2730, and then 2700.
  Search.MaxRange = a.FuelCapacity / (60 * burn) * a.CruiseSpeed / 100 * 100;
  Search.Reserve = DispatchReserveDistance();

  // Asked before the date is read, because a re-dispatch does not use the search date:
  // CommitFlight takes the current UTC date for it.
  if (OfferRedispatch(page, departure)) return;

  char monthText[16] = "";
  vplat::ComboEntryText(page, kMonth, vplat::ComboSelected(page, kMonth), monthText, sizeof monthText);
  int month = 0;
  // A text that matches no month leaves 0, which CheckSearchDate refuses.
  for (int m = 0; m < 12; ++m)
    if (std::strcmp(monthText, kMonths[m]) == 0) month = m + 1;
  const int day = GetItemInt(page, kDay), year = GetItemInt(page, kYear);
  if (!CheckSearchDate(day, month, year)) return;
  Search.Day = day;
  Search.Month = month;
  Search.Year = year;
  // CommitFlight takes the departure date of a new flight from these two values, so they are set
  // only once the date has passed its check.
  DispatchPage.SearchYear = year;
  DispatchPage.SearchDayOfYear = DayOfYear(year, month, day);
  if (DispatchPage.AssignmentMode) {
    // Year, month and day are packed into one number that sorts by date: month 3 and day 5 add 305
    // to the year times 10000. A flight for today is still allowed.
    const long wanted = year * 10000L + month * 100 + day;
    const long today = Search.TodayYear * 10000L + Search.TodayMonth * 100 + Search.TodayDay;
    if (wanted < today) {
      DispatchPage.AssignmentMode = 0;
      Say("You can't get an assignment for a date that's passed.");
      return;
    }
  }

  char text[16] = "";
  GetItemTrimmed(page, kTimeConstraint, text, 5);
  const int constraint = std::atoi(text);
  // The longest duration accepted is 1440 minutes, one full day.
  if (constraint >= 1441) {
    Say("That's not a valid time constraint");
    return;
  }
  // A negative value only has meaning for RandomPick, which runs when the departure is blank.
  if (constraint < 0 && named) {
    Say("You can only specify a time if the departure airport is blank");
    return;
  }
  Search.TimeConstraint = constraint;
  if (DispatchPage.SearchType == kSearchFerry && !FlightSpecification.Destination[0]) {
    Say("You need a destination for a ferry flight.  Use the 'Specify Flight Details' button.");
    return;
  }
  // Zero or less means that no passenger count was specified. Passenger flights are held to the
  // aircraft's seats, the other types to its jump seats.
  if (FlightSpecification.Passengers > 0) {
    if (DispatchPage.SearchType == kSearchPassenger && FlightSpecification.Passengers > a.Seats) {
      DispatchBox(kCaption, vplat::kMbOk, "You specified %d PAX but the seating capacity for this %s is %d.",
                  FlightSpecification.Passengers, a.Type, a.Seats);
      return;
    }
    if (DispatchPage.SearchType != kSearchPassenger && FlightSpecification.Passengers > a.JumpSeats) {
      DispatchBox(kCaption, vplat::kMbOk, "You specified %d PAX but the seating capacity is cargo-configured %s is %d.",
                  FlightSpecification.Passengers, a.Type, a.JumpSeats);
      return;
    }
  }

  OpenStatus();
  // With no destination and no time limit the range is the aircraft's (the tooltip's promise).
  int range = Search.MaxRange - Search.Reserve;
  if (!FlightSpecification.Destination[0] && constraint > 0) {
    // The time limit can only shorten the range: 90 minutes at a speed of 450 give 675. A
    // specified destination leaves the limit out.
    const int byTime = constraint * a.CruiseSpeed / 60;
    if (byTime < range) range = byTime;
  }
  // The airports are loaded again when departure or range has changed, and also when the table
  // holds fewer than ten entries.
  if (std::strcmp(Search.RangeDeparture, departure) != 0 || range != Search.Range || AirportTable.Count < 10) {
    for (;;) {
      char centre[8];
      std::snprintf(centre, sizeof centre, "%s", departure);
      if (LSA(centre, 0, range, a.RequiredRunway) >= 1 && AirportTable.Count > 0) break;
      // After an accepted rebuild the loop tries again from a fresh copy of the departure;
      // declining is the way out when the airports cannot be loaded.
      if (DispatchRebuildPrompt("APDB-DFP(2.5)") != 1) {
        CloseStatus();
        return;
      }
    }
    // Noted only after a successful load, so a declined rebuild does not mark the new range as
    // loaded.
    Search.Range = range;
    std::snprintf(Search.RangeDeparture, sizeof Search.RangeDeparture, "%s", departure);
  }
  StepStatus();
  // A flight needs at least two airports, the departure and somewhere to go.
  if (AirportTable.Count < 2) {
    CloseStatus();
    DispatchBox(kCaption, vplat::kMbOk, "No Valid Airports Loaded: %s (Range %d Runway Required %d)", departure, range,
                a.RequiredRunway);
    return;
  }
  const int from = FindAirport(departure);
  if (from < 0) {
    CloseStatus();
    DispatchBox(kCaption, vplat::kMbOk, "Origin ICAO not found in valid airport list: %s", departure);
    return;
  }
  // The index is -1 both without a specified destination and when the one named is not among the
  // airports in range.
  const int to = FlightSpecification.Destination[0] ? FindAirport(FlightSpecification.Destination) : -1;
  if (FlightSpecification.DepartureTime >= 0 || to >= 0) {
    char issues[1024] = "";
    int customs = 0;
    IAA(from, to, -1, issues, sizeof issues, &customs, FlightSpecification.DepartureTime >= 0);
    // The issues are only shown to the pilot; the search goes on afterwards.
    if (issues[0]) {
      char text2[1100];
      std::snprintf(text2, sizeof text2, "This flight has these issues:\n\n%s", issues);
      Say(text2);
    }
  }
  StepStatus();
  // The search controls are locked only after this succeeds, so a failed search leaves the pilot
  // free to change the entries and try again.
  if (!RunFlightSearch(page)) {
    CloseStatus();
    return;
  }
  DisableDispatchControls(page);
  FillFlightList(page);
  vplat::ItemEnable(page, kFlights, 1);
  vplat::ItemEnable(page, kSelect, 1);
  CloseStatus();
  RouteWeatherPoints.count = 0;
  FlightPlan.WaypointCount = 0;
  // A plan file name left from an earlier flight would otherwise be read as this flight's route at
  // commit.
  for (LegPlanSlot& s : LegPlanning.Slot) s.PlanFile[0] = 0;
  vplat::ItemSetText(page, kCommit, DispatchPage.RedispatchIndex >= 0 ? "Re-Dispatch" : "Commit");
  ShowLoadFactor(page);
}

void Specify(vplat::WindowHandle page) {
  DispatchPage.RedispatchIndex = -1;
  if (DispatchPage.SpecifyOpen) return;
  char departure[8];
  ReadDeparture(page, departure);
  std::snprintf(DispatchPage.Departure, sizeof DispatchPage.Departure, "%s", departure);
  char line[160];
  if (!ReadAircraftLine(page, line, sizeof line, "You must select an aircraft type to find matching flights for.")) return;
  if (DispatchPage.SearchType != kSearchFerry) LogFormat("Specifying flight type of %d.", DispatchPage.SearchType);
  const int loaded = LoadDispatchAircraft(line);
  // A result of -1 gets the message for a configuration that was not found, and the other negative
  // results the one for a configuration that did not load.
  if (loaded == -1) {
    DispatchBox(kCaption, vplat::kMbOk, "Unable to find Aircraft Configuration: %s Reason %d", line, loaded);
    return;
  }
  if (loaded < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "Unable to Load Aircraft Configuration: %s Reason %d", line, loaded);
    return;
  }
  vplat::DialogRun(AdminShell.Instance, kDialogSpecifyFlight, AdminShell.CurrentWindow, DlgSp, 0);
  // Set again after the dialog, because a destination specified there takes the assignment away.
  SetAssignmentButton(page);
}

void OpenWinds(vplat::WindowHandle page) {
  if (DispatchPage.WindsOpen) return;
  vplat::ItemEnable(page, kWinds, 0);
  vplat::DialogRun(AdminShell.Instance, kDialogEnrouteWinds, AdminShell.CurrentWindow, EnrouteWindsDlgProc, 0);
}

void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  switch (id) {
    case kRecalculate: Recalculate(page); return;
    case kPax: DispatchPage.SearchType = kSearchPassenger; ShowSearchType(page); SetAssignmentButton(page); return;
    case kCargo: DispatchPage.SearchType = kSearchCargo; ShowSearchType(page); SetAssignmentButton(page); return;
    case kFerry: DispatchPage.SearchType = kSearchFerry; ShowSearchType(page); vplat::ItemEnable(page, kAssignment, 0); return;
    case kCommit: CommitFlight(page); return;
    // The 1 makes ReturnToSearchMode throw away the found flights and route; a completed commit
    // passes 0 and keeps them.
    case kReject: ReturnToSearchMode(page, 1); return;
    case kSpecify: Specify(page); return;
    case kAssignment: GetAssignment(page); return;
    case kList: ListFlights(page); return;
    case kSelect: SelectFlight(page); return;
    case kViewRelease: ViewRelease(page); return;
    case kSelectPlan: SelectPlan(page); return;
    case kWeather: GetWeather(page); return;
    case kParking:
      // A combo box also notifies when it opens, closes or gains the focus; only a changed
      // selection counts as a choice of parking.
      if (code == vplat::kCbnSelChange) ChooseParking(page);
      return;
    case kVaNumber: AssignDispatchVaFlightNumber(AdminShell.CurrentWindow, CurrentFlight.FlightNo); return;
    case kPrevious: PreviousLeg(page); return;
    case kNext: NextLeg(page); return;
    case kWinds: OpenWinds(page); return;
    default: return;
  }
}

}  // namespace

// ListFlights is private to this unit, so this is the way in for callers outside it, such as an
// assignment that has done its own checks.
void RunListFlights(vplat::WindowHandle page) { ListFlights(page); }
int DispatchPageRandomFlight() { return Search.RandomFlight; }

intptr_t VT_WINDOW_CALL DFP(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      Create(page);
      return 1;
    case kWmShowWindow:
      // wParam is nonzero when the window is being shown and zero when it is being hidden; only
      // showing refreshes the page.
      if (wParam) Shown(page);
      return 0;
    case vplat::kWmNotify:
      if (lParam && vplat::NotifyOf(lParam)->Code == vplat::kPsnApply) {
        ConfirmSaveChanges(1, 2, 0);
        return 1;
      }
      return 0;
    case kWmHelp:
      return 1;
    case vplat::kWmCommand:
      Command(page, vplat::CommandId(wParam), vplat::CommandCode(wParam));
      return 1;
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL RejectedTypesDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  // Static to keep 9000 bytes off the stack; each opening of the dialog fills it anew. The size
  // leaves room above the 8000 characters at which RejectedText stops adding entries.
  static char text[9000];
  switch (message) {
    case vplat::kWmInitDialog:
      RejectedText(text, sizeof text);
      vplat::ItemSetText(dialog, 1827, text);
      return 1;
    case vplat::kWmCommand:
      if (vplat::CommandId(wParam) == vplat::kIdOk || vplat::CommandId(wParam) == vplat::kIdCancel) {
        vplat::DialogEnd(dialog, static_cast<intptr_t>(vplat::CommandId(wParam)));
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

int BuildDispatchAircraftList(vplat::WindowHandle page) {
  vplat::ComboClear(page, kAircraft);
  RejectedTypes.Count = RejectedTypes.Dropped = 0;
  int listed = 0;
  for (int i = 0; i < ScannedAircraft.Count && i < kMaxScannedAircraft; ++i) {
    const ScannedAircraftEntry& e = ScannedAircraft.Entry[i];
    // Taken before the checks. They all run, so one aircraft can collect several reasons, and any
    // rise in this sum keeps it out of the combo.
    const int before = RejectedTypes.Count + RejectedTypes.Dropped;
    const char* type = e.Type;
    // Only earlier entries are compared, so the first of several identical aircraft can still be
    // listed and the later ones are rejected as duplicates.
    for (int k = 0; k < i; ++k) {
      const ScannedAircraftEntry& o = ScannedAircraft.Entry[k];
      if (std::strcmp(o.FolderName, e.FolderName) == 0 && std::strcmp(o.Type, e.Type) == 0 &&
          std::strcmp(o.DisplayName, e.DisplayName) == 0) {
        char what[sizeof e.Type + sizeof e.DisplayName + sizeof e.FolderName + 4];
        std::snprintf(what, sizeof what, "%s %s %s", e.FolderName, e.Type, e.DisplayName);
        Reject(type, "Duplicate Model ID - %s", what);
        break;
      }
    }
    if (e.Type[0] && !DispatchAircraftFileExists(e.Type)) Reject(type, "No %s.cfg found in Valtorine\\Aircraft", e.Type);
    // The airline's list restricts the choice only when its file exists.
    if (AirlineKeepsAircraftList() && !AirlineListsAircraft(e.Type)) {
      char file[32];
      std::snprintf(file, sizeof file, "%s_Aircraft.cfg", AirlineConfig.CODE);
      Reject(type, "Not defined in %s", file);
    }
    if (!e.Registrations[0] || e.Registrations[0] == kRegistrationEnd) Reject(type, "%sATC_ID not defined, or blank", "");
    if (!e.Type[0]) Reject(type, "No ATC_MODEL or ATC_TYPE in %s", e.ConfigFile);
    if (e.MaxGrossWeight < 2000) Reject(type, "MAX GROSS WEIGHT too low in %s", e.ConfigFile);
    if (e.EmptyWeight < 1000) Reject(type, "EMPTY WEIGHT too low in %s", e.ConfigFile);
    if (RejectedTypes.Count + RejectedTypes.Dropped != before) continue;
    char line[160];
    std::snprintf(line, sizeof line, "%s %s", e.Type, e.DisplayName);
    vplat::ComboAdd(page, kAircraft, line);
    // Brings back the aircraft used before the rebuild. The index listed is right because each
    // accepted line is added in turn and counted just below, so rejected aircraft take up no
    // position.
    if (std::strcmp(line, DispatchAircraft.Line) == 0) vplat::ComboSelect(page, kAircraft, listed);
    ++listed;
  }
  if (vplat::ComboSelected(page, kAircraft) < 0 && listed > 0) vplat::ComboSelect(page, kAircraft, 0);
  // The extra entries come after the counted ones and are not part of the result. Flight Simulator
  // 2020-style installations get a placeholder only when nothing was listed; the others always get
  // the entry that opens the reasons.
  if (SimulatorKind.Msfs && listed == 0) {
    vplat::ComboAdd(page, kAircraft, kNoFleetAircraft);
  } else if (!SimulatorKind.Msfs) {
    vplat::ComboAdd(page, kAircraft, kUnlistedType);
  }
  return listed;
}

void ShowSearchType(vplat::WindowHandle page) {
  // All three marks are derived from the one stored search type, so at most one is set.
  vplat::ItemCheck(page, kCargo, DispatchPage.SearchType == kSearchCargo);
  vplat::ItemCheck(page, kPax, DispatchPage.SearchType == kSearchPassenger);
  vplat::ItemCheck(page, kFerry, DispatchPage.SearchType == kSearchFerry);
}

// Locks the search entries so that they cannot drift away from the flights already found for them;
// ReturnToSearchMode is the counterpart.
void DisableDispatchControls(vplat::WindowHandle page) {
  EnableAll(page, {kDeparture, kDay, kMonth, kYear, kTimeConstraint, kAircraft, kPax, kCargo, kFerry, kList, kCodeshare,
                   kAssignment, kSpecify},
            0);
}

void ReturnToSearchMode(vplat::WindowHandle page, int rejected) {
  // A rejection clears the flights, the route, the plan file names and the planning texts. After a
  // commit they stay, and only the controls change back.
  if (rejected) {
    FoundFlights.Count = 0;
    RouteWeatherPoints.count = 0;
    FlightPlan.WaypointCount = 0;
    for (LegPlanSlot& s : LegPlanning.Slot) s.PlanFile[0] = 0;
    CurrentFlight.Alt[0] = 0;
    for (int id : {kRoute, kGroundSpeed, kAlternate, kTitle, kAlternateName, kAltitude, kBlock, kFuel})
      vplat::ItemSetText(page, id, "");
    vplat::ComboClear(page, kParking);
  }
  DisablePlanning(page);
  EnableAll(page, {kCommit, kReject}, 0);
  EnableAll(page, {kDeparture, kDay, kMonth, kYear, kTimeConstraint, kAircraft, kPax, kCargo, kFerry, kList, kSpecify}, 1);
  // Not simply switched on with the rest, because the codeshare is only of use where gates are
  // assigned.
  vplat::ItemEnable(page, kCodeshare, GatesAssigned());
  if (rejected) {
    SetAssignmentButton(page);
  } else {
    vplat::ItemEnable(page, kAssignment, 1);
  }
  vplat::ItemSetText(page, kCommit, "Commit");
  // Ends a re-dispatch, so that the next commit is treated as a new flight.
  DispatchPage.RedispatchIndex = -1;
}

void FlightRowCells(int row, char cells[kFlightColumns][kFlightCellSize]) {
  const FlightChoice& f = FoundFlights.Entry[row];
  char departs[16] = "Charter";
  // Times are stored as hours times 100 plus minutes: 1435 shows as 14:35 with Z or L. Zero or
  // less leaves the word Charter.
  if (f.DepTime > 0)
    std::snprintf(departs, sizeof departs, "%02d:%02d%s", f.DepTime / 100, f.DepTime % 100,
                  OptionSettings.USE_ZULU_TIME ? "Z" : "L");
  const int to = FindAirport(f.Arr), from = FindAirport(f.Dep);
  double course = 0;
  if (to >= 0 && from >= 0) {
    // Called for LastBearing, which it sets; the distance it returns is not used, since the row
    // shows the one stored with the flight.
    DistanceAndBearing(AirportTable.Lat[from], AirportTable.Lon[from], AirportTable.Lat[to], AirportTable.Lon[to], 0);
    course = LastBearing;
  }
  char distance[kUnitTextSize], payload[16], fuel[24], flags[128] = "";
  FormatDistance(f.Distance, ProfileSettings.Distance, 0, distance, sizeof distance);
  FormatWeightEx(f.Payload, ProfileSettings.Weight, 0, payload, 12, 0);
  // Without a positive FUELTYPE the figure is 67, the same fallback the log record uses for its
  // fuel density.
  FormatFuelEx(f.Fuel, ProfileSettings.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, fuel, 12, 0);
  if (f.OverCapacity > 0 && DispatchAircraft.FuelCapacity > 0) {
    const size_t n = std::strlen(fuel);
    // Whole multiples of the tank above capacity, plus one: 50000 over with tanks of 40000 shows
    // x2, and 10000 over shows x1.
    std::snprintf(fuel + n, sizeof fuel - n, "x%d", f.OverCapacity / DispatchAircraft.FuelCapacity + 1);
  }
  // DescribeFlight is given only a buffer, so the row's load is put into CurrentFlight first.
  // Filling the list therefore overwrites these two values for each row.
  CurrentFlight.Passengers = f.Passengers;
  CurrentFlight.SpecialLoad = f.SpecialLoad;
  DescribeFlight(flags, sizeof flags);
  std::snprintf(cells[0], kFlightCellSize, "%d", f.FlightNo);
  std::snprintf(cells[1], kFlightCellSize, "%s", departs);
  std::snprintf(cells[2], kFlightCellSize, "%s %s", f.Arr, to >= 0 ? AirportTable.Name[to] : "");
  std::snprintf(cells[3], kFlightCellSize, "%s", distance);
  // The course is cut to whole degrees and padded to three digits, so 87.6 shows as 087.
  std::snprintf(cells[4], kFlightCellSize, "%03d", static_cast<int>(course));
  std::snprintf(cells[5], kFlightCellSize, "%d:%02d", f.BlockMinutes / 60, f.BlockMinutes % 60);
  std::snprintf(cells[6], kFlightCellSize, "%s", payload);
  std::snprintf(cells[7], kFlightCellSize, "%s", fuel);
  std::snprintf(cells[8], kFlightCellSize, "%s", flags);
  // The legs fill the columns from the tenth on, so the column count must be 9 plus kFlightLegs.
  for (int k = 0; k < kFlightLegs; ++k) std::snprintf(cells[9 + k], kFlightCellSize, "%s", f.Flight.Legs[k]);
}

void FillFlightList(vplat::WindowHandle page) {
  static const vplat::ListColumn kColumns[kFlightColumns] = {
      {"Flight", 40}, {"Departs", 50}, {"To", 210},   {"Distance", 56}, {"HDG", 40},   {"Block", 50},   {"Payload", 65},
      {"Fuel", 65},   {"Flags", 100},  {"Leg 2", 45}, {"Leg 3", 45},    {"Leg 4", 45}, {"Leg 5", 45},   {"Leg 6", 45}};
  vplat::ListViewSetColumns(page, kFlights, kColumns, kFlightColumns);
  char cells[kFlightColumns][kFlightCellSize];
  const char* row[kFlightColumns];
  // The pointers are set once, because each pass refills the same cell storage.
  for (int c = 0; c < kFlightColumns; ++c) row[c] = cells[c];
  for (int i = 0; i < FoundFlights.Count; ++i) {
    FlightRowCells(i, cells);
    vplat::ListViewAddRow(page, kFlights, row, kFlightColumns);
  }
}

void ShowLoadFactor(vplat::WindowHandle page) {
  const int list = AirlineKeepsAircraftList();
  // With neither an aircraft list nor a configured average, the text on the page is left as it is.
  if (!list && AirlineConfig.LOADAVG == 0) return;
  char text[32];
  if (!list && AirlineConfig.LOADAVG >= 1) {
    std::snprintf(text, sizeof text, "Load Factor: %d%%", AirlineConfig.LOADAVG);
  } else {
    int counted = 0, sum = 0;
    for (int i = 0; i < FoundFlights.Count; ++i) {
      const int seats = DispatchAircraft.Seats;
      // A whole percentage: 45 passengers on 60 seats give 75. An aircraft without seats gives 0,
      // which also avoids a division by zero.
      const int factor = seats > 0 ? FoundFlights.Entry[i].Passengers * 100 / seats : 0;
      if (factor >= 1) {
        ++counted;
        sum += factor;
      }
    }
    // Flights below one percent are left out of the average, so 70, 81 and 0 give 75. With fewer
    // than two counted flights the factor used by the payload draw is shown instead.
    std::snprintf(text, sizeof text, "Load Factor: %d%%", counted > 1 ? sum / counted : PayloadResult.LoadFactorUsed);
  }
  vplat::ItemSetText(page, kLoadFactor, text);
}

void ResetDispatchPageState() {
  LegPlanning = LegPlanningRec{};
  // This also empties the remembered range departure, so the next search loads its airports again.
  Search = SearchRec{};
}

}  // namespace vt
