// The search proper of the Flight Dispatch page (schedule, special, ferry or drawn flight), Get
// Assignment with its draw, and Select.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/ContractOffers.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Platform/Api/Clock.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Schedule.h"

namespace vt {

// GetAssignment calls this with AssignmentMode set to 1, and RunFlightSearch reads that mode to
// decide whether to draw one flight from those found.
void RunListFlights(vplat::WindowHandle page);

namespace {

using namespace dfp;
constexpr const char* kCaption = "Flights";

// The text is passed as an argument, not as the format, so a percent sign in it is shown as
// written.
int Say(const char* text) { return DispatchBox(kCaption, vplat::kMbOk, "%s", text); }

// Clearing the handle makes a second call do nothing, which matters as several paths of the search
// close the window.
void CloseStatus() {
  if (StatusDialog.Window) vplat::WindowDestroy(StatusDialog.Window);
  StatusDialog.Window = nullptr;
}

// The current flight as the one row of the found flights.
void CurrentFlightAsOnlyRow() {
  // Gathers the row from CurrentFlight, LegPlan and PlannedFlight, so the leg must be set up and
  // stored before this runs. The whole flight is copied into the row as well, and later changes to
  // CurrentFlight do not reach that copy.
  FlightChoice& c = FoundFlights.Entry[0];
  c = FlightChoice{};
  const CurrentFlightRec& f = CurrentFlight;
  c.FlightNo = f.FlightNo;
  c.DepTime = f.SchedDep;
  std::snprintf(c.Dep, sizeof c.Dep, "%s", f.Dep);
  std::snprintf(c.Arr, sizeof c.Arr, "%s", f.Dest);
  std::snprintf(c.Alt, sizeof c.Alt, "%s", f.Alt);
  c.Distance = LegPlan.Distance;
  c.BlockMinutes = PlannedFlight.BlockMinutes;
  c.Fuel = f.Fuel;
  c.OverCapacity = PlannedFlight.ExcessFuel;
  c.Payload = f.Payload;
  c.Passengers = f.Passengers;
  c.SpecialLoad = f.SpecialLoad;
  c.Flight = f;
  FoundFlights.Count = 1;
  FoundFlights.Shown = 0;
}

// A special flight to the specified destination, stored as leg 0.
void BuildSpecialFlight(const char* destination, int ferry) {
  // Sets the departure as the current airport, passes the destination through LegChangeInputs to
  // the leg set-up, and then stores the result as the single row. Times, service and flight number
  // come from FlightSpecification, which must be filled beforehand.
  std::snprintf(CurrentAirport.Icao, sizeof CurrentAirport.Icao, "%s", DispatchPage.Departure);
  CurrentFlight = CurrentFlightRec{};
  CurrentFlight.FlightNo = FlightSpecification.FlightNumber > 0 ? FlightSpecification.FlightNumber : 0;
  CurrentFlight.SchedDep = FlightSpecification.DepartureTime;
  CurrentFlight.SchedArr = FlightSpecification.ArrivalTime;
  CurrentFlight.Service = FlightSpecification.ServiceCode;
  FindAirport(DispatchPage.Departure);
  FindAirport(destination);
  if (ferry) {
    std::snprintf(LegChangeInputs.FerryDest, sizeof LegChangeInputs.FerryDest, "%s", destination);
    std::snprintf(LegChangeInputs.FerryAlt, sizeof LegChangeInputs.FerryAlt, "%s", FlightSpecification.Alternate);
    SetupFerryFlight();
    // A ferry flight carries no passengers, whatever the set-up left here.
    CurrentFlight.Passengers = 0;
  } else {
    std::snprintf(LegChangeInputs.SpecialDest, sizeof LegChangeInputs.SpecialDest, "%s", destination);
    SetupSpecialFlight(0);
    if (FlightSpecification.Alternate[0])
      std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", FlightSpecification.Alternate);
  }
  // The specified times and service stand whatever the leg set-up chose.
  CurrentFlight.SchedDep = FlightSpecification.DepartureTime;
  CurrentFlight.SchedArr = FlightSpecification.ArrivalTime;
  CurrentFlight.Service = FlightSpecification.ServiceCode;
  // Stored only after the overrides above, so that leg 0 holds the specified times and alternate.
  StoreLeg(0);
  CurrentFlightAsOnlyRow();
}

// Today's date as the search compares it.
int SearchIsToday(int day, int month, int year) {
  vplat::CivilTime now{};
  vplat::LocalTime(&now);
  return now.day == day && now.month == month && now.year == year;
}

// Tier 1 also looks at the clock when the search is for today, tier 2 asks for a departure time,
// and tier 3 checks the block time alone. For another date tier 1 comes down to the block time
// test.
int Candidate(const FlightChoice& f, int tier, int today, int now, int constraint) {
  // A constraint of 0 means no limit. Otherwise one hour of grace is added, so 120 minutes still
  // accepts a block time of 180.
  const int block = constraint == 0 || constraint + 60 >= f.BlockMinutes;
  // Times are hours times 100 plus minutes, so adding 100 means one hour ahead: at 1430 a flight
  // must leave at 1530 or later. At 2330 the limit is 2430, which no timed flight reaches. A
  // negative departure time passes at any hour.
  if (tier == 1) return block && (!today || f.DepTime < 0 || f.DepTime >= now + 100);
  if (tier == 2) return block && f.DepTime >= 0;
  return block;
}

}  // namespace

// Collects the rows that pass a tier and draws one of them; the next tier is tried only when the
// last gave nothing. The result is an index into FoundFlights, or -1 when no row qualifies.
int DrawAssignment(int searchIsToday, int now, int timeConstraint) {
  static const char* const kTags[] = {"A-P1", "A-P2", "A-P3"};
  for (int tier = 1; tier <= 3; ++tier) {
    // The later tiers ignore the clock and could pick a flight that has already left today.
    if (tier > 1 && searchIsToday) break;
    int candidates[kMaxFlightChoices];
    int n = 0;
    for (int i = 0; i < FoundFlights.Count; ++i)
      if (Candidate(FoundFlights.Entry[i], tier, searchIsToday, now, timeConstraint)) candidates[n++] = i;
    if (n == 0) continue;
    int draw = RandomBelow(n);
    // Keeps the index inside the list should the draw ever equal n.
    if (draw >= n) draw = n - 1;
    if (!OptionSettings.DISABLE_LOG_SEARCH) LogFormat("Search %s Found = %d", kTags[tier - 1], n);
    return candidates[draw];
  }
  return -1;
}

// Takes one of three ways: a ferry flight, a specified destination, or a schedule search that may
// end in a draw. The first two build a single row themselves. The result is 1 when the search went
// through and 0 when the pilot has been told that nothing fits.
int RunFlightSearch(vplat::WindowHandle page) {
  (void)page;
  const DispatchAircraftRec& a = DispatchAircraft;
  vplat::CivilTime now{};
  vplat::LocalTime(&now);
  char dayText[8] = "", monthText[16] = "", yearText[8] = "";
  vplat::ItemGetText(page, kDay, dayText, sizeof dayText);
  vplat::ItemGetText(page, kYear, yearText, sizeof yearText);
  // List entries count from 0, so January is entry 0 and becomes month 1.
  const int month = vplat::ComboSelected(page, kMonth) + 1;
  (void)monthText;
  const int day = std::atoi(dayText), year = std::atoi(yearText);
  const int weekday = DayOfWeek(month, day, year) + 1;
  const int dayOfYear = DayOfYear(year, month, day);
  const int constraint = GetItemInt(page, kTimeConstraint);
  if (!OptionSettings.DISABLE_LOG_SEARCH)
    LogFormat("Searching - As: %d, Type: %d, Day: %d, FLT: %d, Dep1: %s, Count: %d", DispatchPage.AssignmentMode,
              DispatchPage.SearchType, weekday, FlightSpecification.FlightNumber, DispatchPage.Departure, FoundFlights.Count);

  const int special = FlightSpecification.Destination[0] != 0;
  // Tested before the destination, because a ferry flight may have one too and must not be built
  // as a special flight.
  if (DispatchPage.SearchType == kSearchFerry) {
    FoundFlights.Count = 0;
    BuildSpecialFlight(FlightSpecification.Destination, 1);
  } else if (special) {
    // A specified destination never shows the rows of an earlier search.
    FoundFlights.Count = 0;
    BuildSpecialFlight(FlightSpecification.Destination, 0);
    CurrentFlight.DateYear = year;
    CurrentFlight.DateDay = dayOfYear;
    // BuildSpecialFlight has already copied the flight into the row, so the date must be set in
    // both places.
    FoundFlights.Entry[0].Flight.DateYear = year;
    FoundFlights.Entry[0].Flight.DateDay = dayOfYear;
  } else {
    // Gives the schedule finder its time limit; a negative entry is treated like no limit.
    MaxFlightMinutes = constraint > 0 ? constraint : 0;
    // The schedule finder plans from the airport the aircraft stands at: the search's departure.
    std::snprintf(CurrentAirport.Icao, sizeof CurrentAirport.Icao, "%s", DispatchPage.Departure);
    CurrentAirport.Index = FindAirport(DispatchPage.Departure);
    MFT(weekday, DispatchPageRandomFlight(), DispatchPage.Departure, 0);
    if (FoundFlights.Count == 0) {
      // The status window goes before the message appears, so it does not linger while the box
      // waits for an answer.
      CloseStatus();
      Say("No Flights Found Matching Criteria");
      DispatchPage.AssignmentMode = 0;
      return 0;
    }
    // With a single flight found there is nothing to draw, and that row is simply shown.
    if (DispatchPage.AssignmentMode && FoundFlights.Count >= 2) {
      const int zulu = OptionSettings.USE_ZULU_TIME;
      int year2 = 0, doy = 0, hour = 0, minute = 0, bias = 0;
      GetUtcDateTime(&year2, &doy, &hour, &minute, &bias);
      if (!zulu) {
        // The bias is in hours and may carry the time past midnight either way: 2 UTC with a bias
        // of 5 gives -3, corrected to 21, and 20 UTC with a bias of -10 gives 30, corrected to 6.
        hour -= bias;
        if (hour < 0) hour += 24;
        if (hour >= 24) hour -= 24;
      }
      char text[16];
      std::snprintf(text, sizeof text, "%d%02d%s", hour, minute, zulu ? "Z" : "L");
      if (!OptionSettings.DISABLE_LOG_SEARCH) LogFormat("Search A-P1 - %s", text);
      const int row = DrawAssignment(SearchIsToday(day, month, year), hour * 100 + minute, constraint);
      if (row < 0) {
        CloseStatus();
        DispatchPage.AssignmentMode = 0;
        Say("No flights still available on that date within the provided time constraint.\nChange either date or "
            "constraint, or use List Flights.");
        return 0;
      }
      // Copied, not referenced, because BuildSpecialFlight overwrites row 0, which may be the very
      // row drawn.
      const FlightChoice drawn = FoundFlights.Entry[row];
      // The drawn flight is handed on through FlightSpecification, where BuildSpecialFlight looks
      // for times, service and alternate.
      FlightSpecification.FlightNumber = drawn.FlightNo;
      FlightSpecification.DepartureTime = drawn.DepTime;
      FlightSpecification.ArrivalTime = drawn.Flight.SchedArr;
      FlightSpecification.ServiceCode = drawn.Flight.Service;
      FlightSpecification.Passengers = drawn.Passengers;
      FlightSpecification.Cargo = drawn.Payload;
      std::snprintf(FlightSpecification.Destination, sizeof FlightSpecification.Destination, "%s", drawn.Arr);
      std::snprintf(FlightSpecification.Alternate, sizeof FlightSpecification.Alternate, "%s", drawn.Alt);
      FoundFlights.Count = 0;
      BuildSpecialFlight(drawn.Arr, 0);
      // Emptied again, or the next search would take the drawn destination for one the pilot had
      // entered, and GetAssignment would refuse to run.
      ClearFlightSpecification();
    }
    DispatchPage.AssignmentMode = 0;
  }
  (void)a;
  return 1;
}

// Checks departure and aircraft, offers a contract, and then runs the normal flight search in
// assignment mode. Each failed check tells the pilot why and leaves the flights found earlier in
// place.
void GetAssignment(vplat::WindowHandle page) {
  DispatchPage.RedispatchIndex = -1;
  char departure[8] = "";
  GetItemTrimmed(page, kDeparture, departure, 5);
  // The cast to unsigned char is needed because toupper is undefined for negative values. Upper
  // case also lets "*any" be caught below.
  for (char* p = departure; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  if (!departure[0] || std::strcmp(departure, "*ANY") == 0) {
    Say("You must specify your departure ICAO to get an assignment.");
    return;
  }
  char line[160] = "";
  const int selected = vplat::ComboSelected(page, kAircraft);
  // With no aircraft selected the line stays empty and is reported further down.
  if (selected >= 0) vplat::ComboEntryText(page, kAircraft, selected, line, sizeof line);
  if (std::strcmp(line, kUnlistedType) == 0) {
    vplat::DialogRun(nullptr, kDialogRejectedTypes, nullptr, RejectedTypesDlgProc, 0);
    return;
  }
  if (!line[0]) {
    Say("You must select an aircraft type to get an assignment.");
    return;
  }
  // Has to come before the contract offer, which compares the volume class of the aircraft loaded
  // here. A negative result is shown to the pilot as the reason.
  const int loaded = LoadDispatchAircraft(line);
  if (loaded < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "Unable to Load Aircraft Configuration: %s, Reason: %d", line, loaded);
    return;
  }
  LogFormat("Using Aircraft Configuration: %s", line);
  if (OfferContract(AdminShell.CurrentWindow, departure, DispatchAircraft.VolumeClass) < 0) return;
  LegPlanSlot& slot = LegPlanning.Slot[LegPlanning.Current];
  slot.Passengers = slot.Baggage = slot.Cargo = -1;
  // Ferry flights and specified destinations are refused because RunFlightSearch builds those
  // directly and makes no draw.
  if (DispatchPage.SearchType == kSearchFerry) {
    Say("Ferry Flights are not available through the Assignment System.");
    return;
  }
  if (FlightSpecification.Destination[0]) {
    Say("You cannot specify a destination if you are seeking an assignment - use List Flights.");
    return;
  }
  DispatchPage.AssignmentMode = 1;
  RunListFlights(page);
  // Cleared here as well, for runs that end before RunFlightSearch resets it; a later List Flights
  // would otherwise draw a flight.
  DispatchPage.AssignmentMode = 0;
}

// Turns the selected row into the flight being planned. All checks, including the contract
// question, come before SelectedRow is set, so an early return leaves the page without a new
// selection.
void SelectFlight(vplat::WindowHandle page) {
  const int row = vplat::ListViewSelected(page, kFlights);
  DispatchPage.RedispatchIndex = -1;
  if (FoundFlights.Count == 0) {
    Say("You don't have any flights yet.");
    return;
  }
  if (row < 0 || row >= FoundFlights.Count) {
    Say("Click on a flight line to first select it.");
    return;
  }
  const FlightChoice& f = FoundFlights.Entry[row];
  // Only an open log entry, status 0, blocks the number; closed flights may share it.
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i)
    if (Logbook[i].Logno == f.FlightNo && Logbook[i].Status == 0) {
      Say("A flight by that number is already open.");
      return;
    }
  // Fills CurrentFlight from the row, which the leg check and the contract match below depend on.
  SetupLegAirports(row);
  const char(*legs)[kFlightCodeSize] = CurrentFlight.Legs;
  for (int k = 0; k < kFlightLegs; ++k) {
    if (!legs[k][0]) continue;
    // A stop may equal neither the final destination nor another stop: stops KORD, KDEN, KORD are
    // refused. Empty leg places are skipped.
    int twice = std::strcmp(legs[k], CurrentFlight.Dest) == 0;
    for (int o = 0; o < kFlightLegs; ++o) twice |= o != k && legs[o][0] && std::strcmp(legs[o], legs[k]) == 0;
    if (twice) {
      Say("Can't plan a flight that returns to the same destination twice.");
      return;
    }
  }
  ContractFlightRec contract{};
  std::snprintf(contract.Departure, sizeof contract.Departure, "%s", CurrentFlight.Dep);
  std::snprintf(contract.Destination, sizeof contract.Destination, "%s", CurrentFlight.Dest);
  contract.VolumeClass = DispatchAircraft.VolumeClass;
  if (MatchContractStage(AdminShell.CurrentWindow, contract) < 0) return;
  if (contract.Modified) {
    // The stage's load becomes the flight's, and its row shows it.
    CurrentFlight.Passengers = contract.Passengers;
    CurrentFlight.Payload = contract.Payload;
    // The load is held in CurrentFlight, in the row and in the row's own copy of the flight; all
    // three must agree, or the list and the planned flight would show different figures.
    FoundFlights.Entry[row].Passengers = contract.Passengers;
    FoundFlights.Entry[row].Payload = contract.Payload;
    FoundFlights.Entry[row].Flight.Passengers = contract.Passengers;
    FoundFlights.Entry[row].Flight.Payload = contract.Payload;
    FillFlightList(page);
    // The list has just been filled anew, so the row is selected again.
    vplat::ListViewSelect(page, kFlights, row);
  }
  DispatchPage.SelectedRow = row;
  ResetLegPlanning();
  ShowLegPlan(page, 0);
  // After the reset only the first leg counts as planned; the others wait until the pilot reaches
  // them.
  for (LegPlanSlot& s : LegPlanning.Slot) s.Planned = 0;
  LegPlanning.Slot[0].Planned = 1;
  // Next has a use only when there is a second leg, and Previous has none on the first.
  vplat::ItemEnable(page, kNext, LegPlanning.LegCount >= 2);
  vplat::ItemEnable(page, kPrevious, 0);
  vplat::ItemSetText(page, kLegNumber, "1");
  // Locks the choice while the legs are planned, so that SelectedRow and the list stay in step.
  vplat::ItemEnable(page, kSelect, 0);
  vplat::ItemEnable(page, kFlights, 0);
}

}  // namespace vt
