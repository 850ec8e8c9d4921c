// The VCOM's dispatch and flight selection pages: commitments (6), Dispatch Online (10), Flight
// Available (11), Flight Unavailable (12), Flight Review (13), Revise Block Time before departure
// (14), time constraint (15), the passenger count (57, 65), and the adjusted block time of the
// flight review.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Device/StatisticsPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "SimLink/SimConnectLink.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "Selection/FlightSelection.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"

namespace vt {

// Draws the VCOM screens on which a flight is found, weighed up and accepted, and handles the key
// steps of the block time revision. DrawVcomDispatchPage picks one drawing function by page
// number; that function reads the shared flight, aircraft, schedule and profile records, writes
// its rows and hands VcomKeys a mask of the keys it offers. Drawing is not free of side effects:
// the review can fill in the cruise altitude and the adjusted block time, and the revision page
// rewrites the leg's distance and ground minutes. The revision page also leaves its limits in
// VcomBlockLimits, and VcomDispatchPageCode clamps against them, so that page has to be drawn
// before its F1 and F2 are handled.
int VcomAdjustedBlockMinutes = 0;
// In minutes. DrawReviseBlockTime writes both ends on every draw and VcomDispatchPageCode only
// reads them, so a key step is held to what the pilot last saw.
VcomBlockLimitsRec VcomBlockLimits;
// A second name for SetUpPages.PaxCount, not a copy: a change through either name shows at once
// through the other.
int& VcomPaxCount = SetUpPages.PaxCount;

// Splits the leg into climb, cruise and descent, times each at its own wind-corrected speed and
// adds the ground minutes plus one. With 500 NM, 10 ground minutes, 30000 ft, 2000 ft/min, 300 kt
// climb and descent and 450 kt cruise, it gives 15 + 10 + 15 + 46 + 1 = 87 minutes. The result is
// both returned and kept in VcomAdjustedBlockMinutes.
int AdjustedBlockTime(int distance, int groundMinutes, int altitude, int wind, int plannedMinutes) {
  const int climbRate = AircraftConfig.CLIMBFPM;
  const int climb = AircraftConfig.CLIMBSPEED + wind;
  const int descent = AircraftConfig.DESCENTSPEED + wind;
  const int cruise = AircraftConfig.CRUISESPEED + wind;
  // Every divisor is an aircraft value with the wind: an aircraft without them keeps the plan.
  if (climbRate < 1 || climb < 1 || descent < 1 || cruise < 1) {
    // The fallback is stored as well as returned, so the global never keeps the figure of an
    // earlier aircraft or leg after this call.
    VcomAdjustedBlockMinutes = plannedMinutes;
    return plannedMinutes;
  }
  // Minutes to reach the altitude, in whole minutes: 30000 / 2000 = 15. The same time is used for
  // the descent, so no separate descent rate is needed.
  const int t = altitude / climbRate;
  // The speed is first cut to whole miles per minute: 300 / 60 = 5, so 15 minutes cover 75 NM. A
  // speed below 60 counts as 0 miles per minute and that part then adds neither distance nor time.
  const int dc = t * (climb / 60);
  const int dd = t * (descent / 60);
  // All integer work, with hours carried in hundredths to keep some precision: 350 NM at 450 kt is
  // 35000 / 450 = 77 hundredths, and 77 * 60 / 100 = 46 minutes. Reordering the multiplications
  // and divisions changes the rounding.
  const int mcr = ((distance - dd - dc) * 100 / cruise) * 60 / 100;
  const int md = (dd * 100 / descent) * 60 / 100;
  const int mc = (dc * 100 / climb) * 60 / 100;
  VcomAdjustedBlockMinutes = mc + groundMinutes + md + mcr + 1;
  return VcomAdjustedBlockMinutes;
}

namespace {

constexpr int kCommitmentRows = 4;

// Equal but for letter case.
bool SameText(const char* a, const char* b) {
  // Only a to z are folded, by subtracting 32, so the result does not depend on the locale. The
  // walk ends at the first difference or at a terminator both texts reach together.
  for (;; ++a, ++b) {
    const char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    const char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
    if (!x) return true;
  }
}
// An empty first code matches nothing; without that test two empty codes would count as the same
// airport.
bool SameIcao(const char* a, const char* b) { return a[0] && SameText(a, b); }

// Turns a clock value such as 1430 into minutes since midnight: 1430 - 40 * 14 = 870, which is 14
// * 60 + 30.
int MinutesOfDay(int hhmm) { return hhmm - 40 * (hhmm / 100); }

// Only the letter printed after a time; no time is converted here.
const char* ClockSuffix() { return OptionSettings.USE_ZULU_TIME ? "Z" : "L"; }

// A log entry is an open commitment when its status is 0 and it belongs to the pilot now signed
// on. Other pilots' entries in the same logbook are passed over.
bool OpenCommitment(const logrec& r) { return r.Status == 0 && r.PilotNo == ProfileSettings.CurrentPilot; }

// ---- 6 ------------------------------------------------------------------------------------------
void DrawCommitments() {
  WriteVcomPageHeader("Commitments", 6);
  VcomLine(2, 1, "Flt  From  To  Expr Aircraft");
  int y = 0, d = 0, h = 0, m = 0;
  // The present moment is taken once, before the loop, so that all rows are measured against the
  // same time.
  GetZuluTime(&y, &d, &h, &m);
  int row = 3;
  // Stops at the end of the logbook or once rows 3 to 6 are full. Further open commitments are not
  // listed, and those shown are the first in logbook order.
  for (int i = 0; i < LogCount && row < 3 + kCommitmentRows; ++i) {
    const logrec& r = Logbook[i];
    if (!OpenCommitment(r)) continue;
    char aircraft[48];
    std::snprintf(aircraft, sizeof aircraft, "%.15s-%.15s", r.ACType, r.ACID);
    // Cuts the type and registration to 20 characters to fit the row. The joined text can reach 31
    // characters, and a shorter one is unaffected because its own terminator comes earlier.
    aircraft[20] = 0;
    const int elapsed =
        MinutesBetween(y, d, h, m, std::abs(static_cast<int>(r.OutYear)), r.OutDay, r.OutHour, r.LogOutMin);
    // Hours left before the commitment expires, with the elapsed time cut to whole hours: a limit
    // of 48 and 130 minutes gone give 48 - 2 = 46. The figure turns negative once the limit has
    // passed.
    const int hours = AirlineConfig.DROPHOURS - elapsed / 60;
    VcomTextF(row, 1, kColourGreen, "%4d %4s %4s %4d %s", r.Logno, r.SRC, r.DST, hours, aircraft);
    // Writes the hours again in white over the green ones when fewer than 8 are left. Column 16 is
    // where the row's format puts them (column 1 plus 4+1+4+1+4+1), so a change to that format
    // must move this column too.
    if (hours < 8) VcomTextF(row, 16, kColourWhite, "%4d", hours);
    ++row;
  }
  VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 10 -----------------------------------------------------------------------------------------
void DrawDispatchOnline() {
  if (LogCount < 0) LogCount = 0;  // a logbook not loaded counts as empty from here on
  WriteVcomPageHeader("Dispatch Online", 10);
  if (VcomDebugMode) VcomTextF(1, kVcomCentre, kColourGreen, "Mode = %d", MonitorStage);
  VcomTextF(2, kVcomCentre, kColourGreen, "%s %s Aircraft @ %s", AircraftConfig.TYPE, SimAircraft.Registration,
            CurrentAirport.Icao);
  const AircraftConfigRec& a = AircraftConfig;
  const ProfileSettingsRec& p = ProfileSettings;
  // The density handed to FormatFuel, with 67 standing in when the aircraft gives no positive
  // value. The flight pages below use the same fallback.
  const int density = a.FUELTYPE > 0 ? a.FUELTYPE : 67;
  char text[32];
  FormatSpeed(a.CRUISESPEED, p.Speed, 0, text, sizeof text);
  VcomTextF(3, 0, kColourGreen, "Cruise Spd %6s", text);
  FormatWeight(a.EMPTYWEIGHT, p.Weight, 0, text, sizeof text);
  VcomTextF(3, 19, kColourGreen, "A/C Empty wt %8s", text);
  // The burn is multiplied by 60 to suit the hourly label: 40 becomes 2400 per hour. A missing or
  // negative burn is shown as 0.
  FormatFuel(a.CruiseBurn > 0 ? a.CruiseBurn * 60 : 0, p.Liquid, 0, density, text, sizeof text);
  VcomTextF(4, 0, kColourGreen, "Fuel Burn  %7sH", text);
  FormatWeight(a.FUELCAPACITY, p.Weight, 0, text, sizeof text);
  VcomTextF(4, 19, kColourGreen, "Max Fuel wt  %s", text);
  FormatAltitude(a.MINRUNWAY, p.Altitude, 0, text, sizeof text);
  VcomTextF(5, 0, kColourGreen, "Min Runway %7s", text);
  FormatWeight(a.MAXLANDINGWEIGHT, p.Weight, 0, text, sizeof text);
  VcomTextF(5, 19, kColourGreen, "Landing wt   %s", text);
  FormatDistance(a.MaxRange, p.Distance, 0, text, sizeof text);
  VcomTextF(6, 0, kColourGreen, "Max Range  %7s", text);
  FormatWeight(a.MAXGROSSWEIGHT, p.Weight, 0, text, sizeof text);
  VcomTextF(6, 19, kColourGreen, "Max Gross wt %s", text);
  // F1 to F6 are offered whatever the logbook holds; F7 joins the mask below only together with
  // its prompt, when there is a commitment to review.
  int mask = VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(6) | kVcomRst;
  const int commitments = OpenCommitmentCount();
  if (commitments > 0) {
    VcomTextF(7, kVcomCentre, kColourWhite, "(You have %d flight commitment%s)", commitments, commitments > 1 ? "s" : "");
    VcomText(8, kVcomCentre, "F7=Review Commitments", kColourBlue);
    mask |= VcomF(7);
  }
  VcomText(9, 1, "F1=Select Flight    F4=Destination", kColourBlue);
  VcomText(10, 1, "F2=Review History   F5=Characteristics", kColourBlue);
  VcomText(11, 1, "F3=Time Constraint  F6=Ferry Mode", kColourBlue);
  VcomKeys(mask);
  PageLive = 1;
}

// ---- 11 -----------------------------------------------------------------------------------------
// The airport's name cut to 25 characters; empty when the airport is not in the table.
void AirportLine(int row, const char* label, const char* icao) {
  // An empty code is not looked up, and the index is checked before the name table is read, so an
  // unknown airport prints its code with no name.
  const int index = icao[0] ? FindAirport(icao) : -1;
  VcomTextF(row, 1, kColourGreen, "%s: %s %.25s", label, icao, index >= 0 ? AirportTable.Name[index] : "");
}

// " X%d", the number of fuel loads, when the offer needs refuelling and the tanks are known.
void RefuelCount(char* out, int size, int fuel, int needsRefuel) {
  // The text is emptied first, so the caller can print it whether or not a count applies.
  out[0] = 0;
  // Whole tank loads plus one for the rest: 25000 of fuel with a capacity of 10000 gives 2 + 1,
  // shown as X3. The capacity test also keeps the division from dividing by zero.
  if (needsRefuel && AircraftConfig.FUELCAPACITY > 0)
    std::snprintf(out, size, " X%d", fuel / AircraftConfig.FUELCAPACITY + 1);
}

// Shows the offer at FlightChoices.Shown. The header and keys are set before the index is checked,
// so an empty list still gives a page that can be left.
void DrawFlightAvailable() {
  WriteVcomPageHeader("Flight Available", 11);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(9) | kVcomRst);
  PageLive = 0;
  const int index = FlightChoices.Shown;
  if (FlightChoices.Count <= 0 || index < 0 || index >= FlightChoices.Count) {
    VcomText(11, kVcomCentre, "F1=Next  F2=Prev  F3=Accept  F9=Return", kColourBlue);
    return;
  }
  const FlightChoice& c = FlightChoices.Entry[index];
  char when[24];
  // A negative departure time marks a charter, which has no clock time to print. Otherwise the
  // value is hours and minutes in one number: 1405 prints as 14:05.
  if (c.DepTime < 0) {
    std::snprintf(when, sizeof when, "Charter");
  } else {
    std::snprintf(when, sizeof when, "Departs %d:%02d", c.DepTime / 100, c.DepTime % 100);
  }
  VcomTextF(2, 1, kColourGreen, "Flight: %d (%d of %d) %s", c.FlightNo, index + 1, FlightChoices.Count, when);
  AirportLine(3, "From  ", c.Dep);
  AirportLine(4, "To    ", c.Arr);
  // An alternate of one character or none counts as not set.
  if (std::strlen(c.Alt) > 1) {
    AirportLine(5, "Alt   ", c.Alt);
  } else {
    VcomLine(5, 1, "Alt   : (none)");
  }
  char text[32], fuel[32], loads[16];
  FormatDistance(c.Distance, ProfileSettings.Distance, 0, text, sizeof text);
  VcomTextF(6, 1, kColourGreen, "Dist  : %7s", text);
  VcomTextF(7, 1, kColourGreen, "Est   : %2d:%02d", c.BlockMinutes / 60, c.BlockMinutes % 60);
  FormatWeight(c.Payload, ProfileSettings.Weight, 0, text, sizeof text);
  FormatFuel(c.Fuel, ProfileSettings.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, fuel,
             sizeof fuel);
  RefuelCount(loads, sizeof loads, c.Fuel, c.OverCapacity > 0);
  VcomTextF(8, 1, kColourGreen, "Payld : %8s (Fuel %7s%s)", text, fuel, loads);
  // The offer's description: its loads, passengers and service in the current flight's place.
  const CurrentFlightRec kept = CurrentFlight;
  // DescribeFlight takes no flight argument, so the offer's three fields are lent to CurrentFlight
  // just for the call.
  CurrentFlight.SpecialLoad = c.SpecialLoad;
  CurrentFlight.Passengers = c.Passengers;
  CurrentFlight.Service = c.Flight.Service;
  char flags[64];
  DescribeFlight(flags, sizeof flags);
  // Puts the real current flight back. Nothing may return between the copy and this line, or the
  // offer's loads and passengers would stay in the current flight.
  CurrentFlight = kept;
  VcomTextF(9, 1, kColourGreen, "Flags : %s", flags);
  VcomTextF(10, 30, kColourBlue, "F4=%s Wx", c.Arr);
  VcomText(11, kVcomCentre, "F1=Next  F2=Prev  F3=Accept  F9=Return", kColourBlue);
}

// ---- 12 -----------------------------------------------------------------------------------------
void DrawFlightUnavailable() {
  WriteVcomPageHeader("Flight Unavailable", 12);
  VcomTextF(2, kVcomCentre, kColourGreen, "No flights available from %s", CurrentAirport.Icao);
  // Minutes since midnight, unlike the schedule's hour-and-minute values: 870 prints below as
  // 1430.
  const int now = ScheduleTimeNow;
  VcomTextF(3, kVcomCentre, kColourGreen, "at current time of %02d%02d%s", now / 60, now % 60, ClockSuffix());
  int fromHere = 0, ofType = 0;
  int later = -1, earlier = -1;
  // 9999 lies above any minute of the day (at most 1439), so the first candidate found replaces
  // it.
  int laterBest = 9999, earlierBest = 9999;
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (!SameIcao(e.From, CurrentAirport.Icao)) continue;
    ++fromHere;
    // An entry with no type suits every aircraft; one with a type must match ours, letter case
    // aside.
    if (e.Type[0] && !SameText(e.Type, AircraftConfig.TYPE)) continue;
    ++ofType;
    // An entry without a departure time still counts as a flight for this type, but cannot be
    // named as the next one.
    if (e.Dep < 0) continue;
    const int minutes = MinutesOfDay(e.Dep);
    // Keeps the earliest departure still to come today. The comparison is strict, so a flight
    // leaving this very minute is neither later nor earlier, and of two equal times the first in
    // the table wins.
    if (minutes > now && minutes < laterBest) {
      laterBest = minutes;
      later = i;
    }
    // Keeps the earliest departure of the day among those already gone, which is the first to come
    // round after midnight. At 22:00, with flights at 06:00 and 09:00, it picks 06:00.
    if (minutes < now && minutes < earlierBest) {
      earlierBest = minutes;
      earlier = i;
    }
  }
  const int next = later >= 0 ? later : earlier;
  // The tests run from the widest cause to the narrowest, so the pilot reads the first reason that
  // applies: no schedule, none from this airport, none for this type, then the next flight.
  if (ScheduleCount <= 0) {
    VcomLine(5, kVcomCentre, "No Scheduled flights available.");
  } else if (fromHere == 0) {
    VcomTextF(5, kVcomCentre, kColourGreen, "No scheduled flights from %s.", CurrentAirport.Icao);
  } else if (ofType == 0) {
    VcomLine(5, kVcomCentre, "No scheduled flights are available");
    VcomTextF(6, kVcomCentre, kColourGreen, "for a %s type aircraft", AircraftConfig.TYPE);
  } else if (next >= 0) {
    const ScheduledFlight& e = ScheduleTable[next];
    VcomTextF(5, kVcomCentre, kColourGreen, "Next flight: %d to %s at %d:%02d%s", e.FlightNumber, e.To, e.Dep / 100,
              e.Dep % 100, ClockSuffix());
  } else {
    VcomLine(5, kVcomCentre, "No next flight found.");
  }
  VcomLine(7, kVcomCentre, "You may change your time constraint");
  // Resetting is suggested only when the airline can offer charters at all, which takes both a
  // positive percentage and a positive maximum.
  if (AirlineConfig.CHARTERPCT > 0 && AirlineConfig.CHARTERMAX > 0) {
    VcomLine(8, kVcomCentre, "or you may reset and try again to");
    VcomLine(9, kVcomCentre, "see if any charter flights appear.");
  } else {
    VcomLine(8, kVcomCentre, "or try a time nearer departure time");
    VcomLine(9, kVcomCentre, "or try with another aircraft type.");
  }
  VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(VcomF(9) | kVcomRst);
  PageLive = 0;
}


// ---- 13 -----------------------------------------------------------------------------------------
bool FerryMode() { return SelectionPages.FerryMark != 0; }
bool SimulatorLinked() { return SimConnectLinkOpen != 0 || FsuipcLinked != 0; }

void DrawFlightReview() {
  CurrentFlightRec& f = CurrentFlight;
  const ProfileSettingsRec& p = ProfileSettings;
  WriteVcomPageHeader("Flight Review", kPageFlightAccepted);
  // The wind counts only once a weather level has been accepted; before that the speed and the
  // adjusted time are for still air.
  const int wind = WeatherPages.AcceptedLevel >= 0 ? WeatherPages.AcceptedWind : 0;
  char text[32], loads[16] = "";
  VcomTextF(2, 1, kColourGreen, "Flight : %d", f.FlightNo);
  VcomTextF(3, 1, kColourGreen, "From   : %s", f.Dep);
  VcomTextF(3, 20, kColourGreen, "Heading: %d", LegPlan.Course);
  VcomTextF(4, 1, kColourGreen, "To     : %s", f.Dest);
  VcomTextF(4, 20, kColourGreen, "Dist   : %d", LegPlan.Distance);
  VcomLine(5, 1, "ALT    :");
  VcomLine(5, 10, std::strlen(f.Alt) > 1 ? f.Alt : "(none)");
  // The size given is 7, not the buffer's 32, which holds the text to the width of its column.
  FormatSpeed(AircraftConfig.CRUISESPEED + wind, p.Speed, 0, text, 7);
  VcomTextF(5, 20, kColourGreen, "Speed  : %s", text);
  FormatWeight(f.Payload, p.Weight, 0, text, 8);
  VcomTextF(6, 1, kColourGreen, "Payld  : %s", text);
  const int planned = PlannedFlight.BlockMinutes;
  VcomTextF(6, 20, kColourGreen, "Est IN : %2d:%02d", planned / 60, planned % 60);
  FormatFuel(f.Fuel, p.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, text, 7);
  // The number of fuel loads, only with the tanks' capacity known.
  const int requirement = PlannedFlight.ExcessFuel;
  if (requirement > 0 && AircraftConfig.FUELCAPACITY > 0)
    std::snprintf(loads, sizeof loads, " X%d", requirement / AircraftConfig.FUELCAPACITY + 1);
  VcomTextF(7, 1, kColourGreen, "Fuel   : %s%s", text, loads);
  // In ferry mode the adjusted time stays equal to the planned one, and VcomAdjustedBlockMinutes
  // is not touched.
  int adjusted = planned;
  if (!FerryMode()) {
    // Writes the aircraft's cruise altitude into the shared plan, where it stays after the page is
    // drawn. With an altitude of 0 the climb and descent would drop out of the calculation.
    if (PlannedFlight.CruiseAltitude == 0) PlannedFlight.CruiseAltitude = AircraftConfig.CRUISEALT;
    adjusted = AdjustedBlockTime(LegPlan.Distance, RoutePlan.GroundMinTotal, PlannedFlight.CruiseAltitude, wind, planned);
  }
  VcomTextF(7, 20, kColourGreen, "Adjstd : %2d:%02d", adjusted / 60, adjusted % 60);
  char flags[kScreenTextSize];
  DescribeFlight(flags, sizeof flags);
  VcomTextF(8, 1, kColourGreen, "Flags  : %s", flags);
  if (FerryMode()) {
    VcomText(10, 1, "F1=Proceed", kColourBlue);
  } else {
    if (SimulatorLinked() && AirlineConfig.LOADWHAT > 0) VcomText(10, 1, "F1=Normal Load", kColourBlue);
    VcomText(11, 1, "F2=Manual Load", kColourBlue);
  }
  // F5 asks for the weather its prompt names: pressing it turns the selection over.
  VcomTextF(10, 29, kColourBlue, "F5=%s Wx", SelectionPages.WeatherToggle ? f.Dep : f.Dest);
  VcomText(10, 17, "F3=Revise", kColourBlue);
  VcomText(11, 17, "F4=Manifest F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(9) | kVcomRst);
}

// ---- 14 -----------------------------------------------------------------------------------------
void DrawReviseBlockTime() {
  CurrentFlightRec& f = CurrentFlight;
  const int dep = FindAirport(f.Dep);
  const int dest = FindAirport(f.Dest);
  // The indexes are stored even when the lookup failed, so they can be -1 and need checking before
  // use.
  f.DepIdx = dep;
  f.DestIdx = dest;
  // With either airport unknown, the distance and ground minutes already in the plans are kept and
  // used below.
  if (dep >= 0 && dest >= 0) {
    double course = 0;
    LegPlan.Distance = static_cast<int>(
        GreatCircle(&course, AirportTable.Lat[dep], AirportTable.Lon[dep], AirportTable.Lat[dest], AirportTable.Lon[dest]));
    // Ground minutes grow with the two airports' runway figures: (8000 + 10000) / 1000 + 3 = 21.
    RoutePlan.GroundMinTotal = (AirportTable.Rwy[dep] + AirportTable.Rwy[dest]) / 1000 + 3;
  }
  const int distance = LegPlan.Distance;
  const int ground = RoutePlan.GroundMinTotal;
  const int block = SelectionPages.RevisedBlockMinutes;
  VcomBlockLimitsRec& l = VcomBlockLimits;
  // The limits come from the block time now being revised as well as the leg, so they are worked
  // out again on each draw, which follows every key step.
  l.Minimum = EnrouteMinutesTailwind(block, distance, ground);
  if (l.Minimum < 0) l.Minimum = 0;
  l.Maximum = EnrouteMinutesHeadwind(block, distance, ground);
  WriteVcomPageHeader("Revise Block Time", kPageBlockRevision);
  VcomTextF(2, kVcomCentre, kColourGreen, "Flt %d %s to %s Block: %dH %02dM", f.FlightNo, f.Dep, f.Dest, block / 60,
            block % 60);
  char miles[16], speed[16];
  FormatDistance(distance, ProfileSettings.Distance, 0, miles, 7);
  FormatSpeed(AircraftConfig.CRUISESPEED, ProfileSettings.Speed, 0, speed, 7);
  VcomTextF(3, kVcomCentre, kColourGreen, "(Dist %s Speed %s Ground %dM)", miles, speed, ground);
  VcomLine(6, kVcomCentre, "You may revise Block Time in increments");
  VcomLine(7, kVcomCentre, "of :05 within these limits:");
  VcomTextF(8, kVcomCentre, kColourGreen, "Minimum Block: %d:%02d, Maximum: %d:%02d.", l.Minimum / 60, l.Minimum % 60,
            l.Maximum / 60, l.Maximum % 60);
  int keys = VcomF(2) | VcomF(3) | VcomF(4) | VcomF(9) | kVcomRst;
  // At the minimum both the F1 prompt and its key go. At the maximum only the F2 prompt goes: the
  // key stays in the mask, and VcomDispatchPageCode then leaves the time as it is.
  if (block > l.Minimum) {
    VcomText(10, 1, "F1=Decrease", kColourBlue);
    keys |= VcomF(1);
  }
  if (block < l.Maximum) VcomText(11, 1, "F2=Increase", kColourBlue);
  VcomText(10, 15, "F3=Reset", kColourBlue);
  VcomText(11, 15, "F4=Accept", kColourBlue);
  VcomText(11, 27, "F9=Cancel", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 15 -----------------------------------------------------------------------------------------
void DrawTimeConstraint() {
  WriteVcomPageHeader("Time Constraint", 15);
  VcomTextF(2, 1, kColourGreen, "The %s flights presented on your", AirlineConfig.SHORTNAME);
  VcomLine(3, 1, "selection list are limited by the time");
  VcomLine(4, 1, "constraint below, which you can change.");
  VcomLine(6, 1, "Maximum duration of selected flights:");
  // The search's limit, which the airline's DEFTIMELIMIT starts and F1/F2 change.
  VcomTextF(8, 17, kColourGreen, "%dH %02dM", MaxFlightMinutes / 60, MaxFlightMinutes % 60);
  VcomText(10, 1, "F1=Decrease", kColourBlue);
  VcomText(11, 1, "F2=Increase", kColourBlue);
  VcomText(10, 22, "F3=Accept", kColourBlue);
  VcomText(11, 22, "F9=Cancel", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 57 and 65 ----------------------------------------------------------------------------------
void DrawPaxCount(int page) {
  // Pages 57 and 65 differ in their title alone; both show the one count that VcomPaxCount refers
  // to.
  WriteVcomPageHeader(page == 57 ? "Specify PAX" : "Revise PAX Count", page);
  char weight[24];
  FormatWeight(CurrentFlight.Payload, ProfileSettings.Weight, 0, weight, 7);
  VcomTextF(4, kVcomCentre, kColourGreen, "Total Payload: %s", weight);
  VcomTextF(6, kVcomCentre, kColourGreen, "PAX for this flight: %d", VcomPaxCount);
  VcomLine(7, kVcomCentre, "(leave zero to generate)");
  VcomText(9, 1, "F1=Inc x10 F3=Dec x10 F5=Inc x100", kColourBlue);
  VcomText(10, 1, "F2=Inc x1  F4=Dec x1  F6=Dec x100", kColourBlue);
  VcomText(11, 1, "F7=Accept             F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(6) | VcomF(7) | VcomF(9));
  PageLive = 0;
}

}  // namespace

int VcomPaxStep(int code) { return PaxCountStep(code); }

// Returns 1 when the key has been dealt with here, and 0 when the code, possibly rewritten, is
// left to the caller.
int VcomDispatchPageCode(int page, int* code) {
  // The review's F9 returns (the shared case's 19); its 9 opens the flight details the VCOM lacks.
  if (page == kPageFlightAccepted && *code == 9) *code = 19;
  if (page != kPageBlockRevision) return 0;
  // Five minutes at a time within the limits the page showed; F3 goes back to the time before.
  int& m = SelectionPages.RevisedBlockMinutes;
  const VcomBlockLimitsRec& l = VcomBlockLimits;
  switch (*code) {
    case 1:
      // The last step is shortened to land on the limit: with a minimum of 62, 65 goes to 62
      // rather than 60.
      m = m - 5 < l.Minimum ? l.Minimum : m - 5;
      break;
    case 2:
      // With a maximum of 93, 90 goes to 93. A time already above the limit, say 95, is left alone
      // instead of being pulled down by the increase key.
      m = m + 5 > l.Maximum ? (m > l.Maximum ? m : l.Maximum) : m + 5;
      break;
    case 3:
      m = SelectionPages.SavedBlockMinutes;
      break;
    default:
      // Accept, cancel and the rest go on with their code unchanged.
      return 0;
  }
  // Pending only while the time differs from the saved one, so stepping back to it by hand clears
  // the mark just as F3 does.
  SetExecPending(m != SelectionPages.SavedBlockMinutes ? 1 : 0);
  DrawVcomPage();
  return 1;
}

// Returns 0 without drawing when the page number is not one of these, so the caller can tell that
// nothing was drawn.
int DrawVcomDispatchPage(int page) {
  switch (page) {
    case 6: DrawCommitments(); break;
    case 10: DrawDispatchOnline(); break;
    case 11: DrawFlightAvailable(); break;
    case 12: DrawFlightUnavailable(); break;
    case kPageFlightAccepted: DrawFlightReview(); break;
    case kPageBlockRevision: DrawReviseBlockTime(); break;
    case 15: DrawTimeConstraint(); break;
    case 57:
    case 65: DrawPaxCount(page); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
