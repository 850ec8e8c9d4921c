// The VCOM's loading and departure pages: Ready to Load (20), Load in Progress (21), Resume Flight
// (32), Load Suspended (34), Load Confirm (42), Aircraft Load Aborted (45), Pushback (56), Parking
// (61) and Suspend Load (62). Their function keys reach the shared cases of the same pages
// (Device/LoadingPages, Device/ArrivalPages, Device/GroundServicePages) with the codes those take.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Device/ArrivalPages.h"
#include "Device/GroundServicePages.h"
#include "Device/LoadingPages.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/Exits.h"
#include "Monitor/Pushback.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Raised by the drawing of Load Suspended (34) and Load Aborted (45), not by a key press. No draw
// function of this group lowers it again, so moving on to another of these pages does not clear
// it.
int VcomLoadHalt = 0;

namespace {

// PassengersBoarding compares the ground service's boarding signal with exactly this value; any
// other value counts as not boarding.
constexpr int kGsxUnderway = 5;

// The last argument is 10 for the 16-byte buffers used on these pages. Smaller buffers, up to 11
// bytes, would pass their size less one.
void WeightText(char* out, int size, int pounds) {
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1);
}

// ---- 20 -----------------------------------------------------------------------------------------
void DrawReadyToLoad() {
  // Taken before anything is drawn, because the count chooses between the two layouts and decides
  // whether F1 can start the load at all.
  const int problems = ReadyToLoadCheck();
  WriteVcomPageHeader("Ready to Load", kPageReadyToLoad);
  int keys = VcomF(9) | kVcomRst;
  bool prompt = false;
  // While problems remain F1 is left out of the mask, so the load cannot be started with it from
  // this page; at most F2 is offered.
  if (problems > 0) {
    VcomLine(2, kVcomCentre, "Not Cleared for Load Start:");
    WriteReadinessRows(4, 6, 6);
    // The override needs both the offer and an empty first entry of FaultOverride. Prompt and key
    // are added together, so F2 is enabled only when it is shown.
    if (OverrideOffered && FaultOverride[0] == 0) {
      VcomText(11, 6, "F2=Override *", kColourBlue);
      keys |= VcomF(2);
      prompt = true;
    }
  } else {
    VcomLine(5, kVcomCentre, "CLEARED FOR LOAD");
    VcomText(9, kVcomCentre, "Press the F1 key to start loading", kColourWhite);
    VcomText(11, 6, "F1=Start Load", kColourBlue);
    keys |= VcomF(1);
    prompt = true;
  }
  // With another prompt on the left of row 11, F9 moves to column 25; standing alone it is
  // centred.
  VcomText(11, prompt ? 25 : kVcomCentre, "F9=Cancel", kColourBlue);
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 21 -----------------------------------------------------------------------------------------
// The fuel still needed: "+amount" while more than 2 % (and a pound) is missing outside ferry mode,
// "READY" within 30 % either side, else the amount beyond.
bool FuelNeededText(char* out, int size, int required, int aboard) {
  // Negative when more fuel is aboard than required, so one number covers both shortage and
  // excess.
  const int needed = required - aboard;
  char weight[16];
  // The division comes first and truncates: 10000 required gives a threshold of 201, and 950 gives
  // 9 * 2 + 1 = 19. The added 1 keeps an exact match from counting as a shortage when the
  // requirement is below 100.
  if (needed >= required / 100 * 2 + 1 && !SelectionPages.FerryMark) {
    WeightText(weight, sizeof weight, needed);
    std::snprintf(out, static_cast<size_t>(size), "+%s", weight);
    return false;
  }
  // For 10000 required this accepts up to 3000 either way. Outside ferry mode larger shortages
  // have already returned above, so the full 30 % applies to an excess; in ferry mode it applies
  // to both sides. With nothing required, only an exact zero is ready.
  if (std::abs(needed) <= 3 * (required / 10)) {
    std::snprintf(out, static_cast<size_t>(size), "READY");
    return true;
  }
  // What is left is an excess beyond 30 %, or in ferry mode a shortage beyond it. The whole
  // difference is shown without a sign, and the false result keeps the load from counting as
  // complete.
  WeightText(weight, sizeof weight, std::abs(needed));
  std::snprintf(out, static_cast<size_t>(size), "%7s", weight);
  return false;
}

// The ground service boards the passengers: the count aboard follows the payload.
bool PassengersBoarding() { return AircraftSignals.GsxBoarding == kGsxUnderway && CurrentFlight.Passengers > 0; }

// Passengers aboard: while they board, the payload aboard over the weight of a passenger (none
// counted without a weight), never more than the flight carries; else the load run's count.
int PassengersAboard(const LoadProgressRec& p) {
  // Outside boarding the load run keeps its own count, so the payload is not converted into
  // people.
  if (!PassengersBoarding()) return p.Boarded;
  // Guards the division below against a zero weight.
  if (WeightOfHumans <= 0) return 0;
  // Truncates, so a passenger counts only once the full weight is aboard: 3500 of payload at 170
  // each gives 20. The cap then applies, so a flight of 18 would show 18.
  const int aboard = p.PayloadAboard / WeightOfHumans;
  return aboard > p.Passengers ? p.Passengers : aboard;
}

bool CrewClosesExits() { return OptionSettings.CREW_OPERATES_DOORS != 0; }
// Both the cargo and the passenger exit must have the kMayClose bit; one of them alone is not
// enough.
bool ExitsControllable() {
  return (ExitControllable(kExitCargo) & kMayClose) != 0 && (ExitControllable(kExitPax) & kMayClose) != 0;
}

void DrawLoadInProgress() {
  // Fills LoadProgress, from which the ferry adjustment and all rows below read, so it has to come
  // first.
  MeasureLoadProgress();
  if (SelectionPages.FerryMark) {
    // A ferry flight carries what is aboard.
    CurrentFlight.Payload = LoadProgress.PayloadAboard;
    CurrentFlight.Fuel = LoadProgress.FuelAboard;
    // The plan has just been changed to what is aboard, so the figures are measured again;
    // otherwise the rows would still compare against the plan from before the change.
    MeasureLoadProgress();
  }
  const LoadProgressRec& p = LoadProgress;
  const CurrentFlightRec& f = CurrentFlight;
  WriteVcomPageHeader("Load in Progress", kPageLoadProgress);
  VcomTextF(2, kVcomCentre, kColourGreen, "%s Flight %d %s to %s", AirlineConfig.SHORTNAME, f.FlightNo, f.Dep, f.Dest);
  VcomText(4, 10, "Required   Current   Needed", kColourBlue);
  VcomLine(5, 1, "PAX    :");
  VcomLine(6, 1, "Payload:");
  VcomLine(7, 1, "Fuel   :");
  const int aboard = PassengersAboard(p);
  VcomTextF(5, 9, kColourWhite, "  %7d   %7d", p.Passengers, aboard);
  char a[16], b[16], needed[24];
  WeightText(a, sizeof a, p.PayloadPlanned);
  WeightText(b, sizeof b, p.PayloadAboard);
  VcomTextF(6, 9, kColourWhite, "  %7s   %7s", a, b);
  WeightText(a, sizeof a, p.FuelPlanned);
  WeightText(b, sizeof b, p.FuelAboard);
  VcomTextF(7, 9, kColourWhite, "  %7s   %7s", a, b);
  // Using "at least" makes a flight without passengers ready at once, and leaves the count drawn
  // in the other case always above zero.
  const bool paxReady = aboard >= p.Passengers;
  if (paxReady) VcomText(5, 31, "READY", kColourWhite);
  else VcomTextF(5, 31, kColourWhite, "%7d", p.Passengers - aboard);
  VcomText(6, 31, p.PayloadReady ? "READY" : p.PayloadText, kColourWhite);
  const bool fuelReady = FuelNeededText(needed, sizeof needed, p.FuelPlanned, p.FuelAboard);
  VcomText(7, 31, needed, kColourWhite);
  // Passengers, payload and fuel must all be ready in the same draw. The fuel test allows a
  // tolerance, so a complete load need not match the plan exactly.
  const bool allLoaded = paxReady && p.PayloadReady && fuelReady;
  // Set here and not taken back by this page, so a later draw with changed figures still finds the
  // load marked as reconciled.
  if (allLoaded) LoadReconciled = 1;

  const bool boarding = PassengersBoarding();
  // Evaluated after the mark above, so a run that has just reached its figures already counts as
  // finished in this draw.
  const bool loading = LoadRunMarks.Active && LoadReconciled != 1;
  const bool paxExitOpen = ExitState[kSlotPaxOpen] > 0;
  // The limit is read in pounds, the same unit WeightText expects. A result of 0 switches off the
  // overload test below.
  const int maxGross = static_cast<int>(AvarReal("(A:MAX GROSS WEIGHT,pounds)"));
  const int total = GetTotalWeight();
  bool f1 = false;
  // The first matching branch gives the status on row 9. Overload leads, so a complete but too
  // heavy load is not reported as ready to proceed: a total of 175000 pounds against a limit of
  // 174200 reports an excess of 800, in the profile's weight unit.
  if (allLoaded && maxGross > 0 && total > maxGross) {
    char over[16], text[24];
    WeightText(over, sizeof over, total - maxGross);
    std::snprintf(text, sizeof text, "Overloaded by %s", over);
    VcomTextF(9, kVcomCentre, kColourWhite, "(%s)", text);
  } else if (!allLoaded && !LoadingPages.DeviceLoads) {
    // Without loading by the device the pilot has to bring payload and fuel to the plan, so this
    // message stays until all three figures are ready.
    VcomText(9, kVcomCentre, "(Manually Adjust Payload/Fuel)", kColourWhite);
  } else if (loading && !allLoaded) {
    VcomText(9, kVcomCentre, "Do Not Move Aircraft or Close Exit", kColourWhite);
  } else if (!ExitsInop() && !paxExitOpen) {
    VcomText(9, kVcomCentre, "Ready To Proceed", kColourWhite);
    // While passengers board, row 11 is left to the boarding prompt further down, which also
    // offers F2.
    if (!boarding) VcomText(11, kVcomCentre, "F1=Proceed    F9=Return", kColourBlue);
    f1 = true;
  } else if (loading) {
    VcomText(9, kVcomCentre, "Do Not Move Aircraft or Close Exit", kColourWhite);
  } else if (LoadRunMarks.Failed) {
    VcomText(9, kVcomCentre, "AutoLoad Failed Use Manual Load", kColourRed);
  } else if (!ExitsControllable()) {
    VcomText(9, kVcomCentre, "Close Exit to Proceed", kColourWhite);
  } else if (!ExitsInop() && paxExitOpen && !CrewClosesExits()) {
    // The exit is open and the option leaves the doors to the pilot, so the page asks for it to be
    // closed instead of closing it itself.
    VcomText(9, kVcomCentre, "Close Exit to Proceed", kColourWhite);
  } else if (boarding) {
    VcomText(9, kVcomCentre, "Press F1 to Proceed", kColourWhite);
    f1 = true;
  } else {
    VcomText(9, kVcomCentre, "Do Not Move Aircraft - Exit Closing", kColourWhite);
    // The page can be drawn again while the exit is still moving; the mark keeps the close request
    // from being sent each time. If the exit maps are not valid the mark stays clear, so a later
    // draw tries again.
    if (!LoadingPages.ExitsClosing && ExitMapsValid()) {
      // The crew closes the exits once: the aircraft interface writes its exit account with it.
      LoadingPages.ExitsClosing = 1;
      CAE(1, 1, 1, ExitState[kSlotCloseValue], 21);
    }
  }
  int keys = VcomF(9) | kVcomRst;
  // Boarding decides row 11 ahead of the status branches: F1 and F2 are then both enabled,
  // whatever f1 says.
  if (boarding) {
    VcomText(11, kVcomCentre, "F1=Proceed  F2=Revise PAX  F9=Return", kColourBlue);
    keys |= VcomF(1) | VcomF(2);
  } else if (f1) {
    // Without boarding, f1 comes only from the "Ready To Proceed" branch, which has already
    // written the prompt of row 11, so just the key is added here.
    keys |= VcomF(1);
  } else {
    // Neither boarding nor ready: F9 and RST are the only keys left, and the wording tells whether
    // F9 would break into a running load.
    VcomText(11, kVcomCentre, loading ? "F9=Interrupt" : "F9=Cancel", kColourBlue);
  }
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 32 -----------------------------------------------------------------------------------------
const char* ServiceLevelText(int level) {
  // Levels 0 to 2 have their own text; any other value, negative ones included, reads as no cabin
  // service.
  switch (level) {
    case 0: return "CABIN SERVICE OPTIONAL";
    case 1: return "SNACK SERVICE REQD";
    case 2: return "MEAL SERVICE REQD";
    default: return "NO CABIN SERVICE";
  }
}

void DrawResumeFlight() {
  WriteVcomPageHeader("Resume Flight", kPageResumeFlight);
  CurrentFlightRec& f = CurrentFlight;
  VcomTextF(5, kVcomCentre, kColourGreen, "%s Flight %d to %s", ArrivalPages.NextLeg ? "Resuming" : "Starting",
            f.FlightNo, f.Dest);
  // Only the suffix of the departure time depends on the option; the time itself is printed as
  // stored, without conversion.
  const char* zone = OptionSettings.FlightZuluTimes ? "Z" : "L";
  // Times are hours and minutes in one number: 1435 prints as 14:35. A negative value means there
  // is no scheduled departure, and the line is left out.
  if (f.SchedDep >= 0)
    VcomTextF(6, kVcomCentre, kColourGreen, "Scheduled %02d:%02d%s", f.SchedDep / 100, f.SchedDep % 100, zone);
  // The schedule's times of the flight, or of the leg being resumed.
  const int entry = f.Leg > 0 ? FindScheduledLeg(f.FlightNo, f.Dest) : FindScheduledFlight(f.FlightNo, f.Dep);
  // The entry found only proves that the schedule knows this flight or leg. The times printed come
  // from the current flight, so both must be present as well.
  if (entry >= 0 && f.SchedDep >= 0 && f.SchedArr >= 0)
    VcomTextF(7, kVcomCentre, kColourGreen, "SCHED DEPT %02d:%02d ARRV %02d:%02d", f.SchedDep / 100, f.SchedDep % 100,
              f.SchedArr / 100, f.SchedArr % 100);
  // The service line makes sense only with attendants on the aircraft and passengers aboard;
  // otherwise row 8 stays empty.
  if (AircraftConfig.ATTENDANTS > 0 && f.Passengers > 0)
    VcomLine(8, kVcomCentre, ServiceLevelText(f.Service));
  VcomText(11, kVcomCentre, "F1=Review      F2=Manifest", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 34 -----------------------------------------------------------------------------------------
void DrawLoadSuspended() {
  // Called to bring the condition list up to date before the rows and the count below are read.
  // Its return value is not needed here.
  ReadyToLoadCheck();
  WriteVcomPageHeader("Load Suspended", kPageLoadSuspended);
  VcomLine(2, kVcomCentre, "Aircraft not properly configured:");
  WriteReadinessRows(4, 8, 6);
  // The resume prompt appears only when the list has become empty, that is, when the aircraft is
  // properly configured again.
  if (ConditionList.Count <= 0) VcomText(11, kVcomCentre, "F1=Resume Load   F9=Cancel Flight", kColourBlue);
  // Set on every draw of the page, so loading is marked as halted from the moment the page
  // appears.
  VcomLoadHalt = 1;
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 1;
}

// ---- 42 -----------------------------------------------------------------------------------------
void DrawLoadConfirm() {
  WriteVcomPageHeader("Load Confirm", 42);
  VcomLine(5, kVcomCentre, "READY TO LOAD");
  VcomTextF(9, kVcomCentre, kColourWhite, "Press F1 to COMMIT Flight %d to %s", CurrentFlight.FlightNo,
            CurrentFlight.Dest);
  VcomText(11, 5, "F1=COMMIT", kColourBlue);
  VcomText(11, 22, "F9=Return", kColourBlue);
  // RST is not in the mask, so committing with F1 and returning with F9 are the two keys offered.
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 0;
}

// ---- 45 -----------------------------------------------------------------------------------------
void DrawLoadAborted() {
  // Starts a bare screen instead of writing a page header, so this notice has no title line.
  BeginScreen(45);
  VcomLine(5, kVcomCentre, "Aircraft Load Aborted!");
  VcomText(7, kVcomCentre, "Aircraft moved during load", kColourWhite);
  VcomLine(9, kVcomCentre, "Flight Canceled due to Pilot Error");
  VcomText(11, kVcomCentre, "F1=Acknowledge", kColourBlue);
  VcomLoadHalt = 1;
  // F1 is the single key offered: the pilot has to acknowledge the abort to get on from here.
  VcomKeys(VcomF(1));
  PageLive = 0;
}

// ---- 62 -----------------------------------------------------------------------------------------
void DrawSuspendLoad() {
  WriteVcomPageHeader("Suspend Load", 62);
  VcomLine(2, 2, "Aircraft Loading is Suspended");
  VcomLine(4, 2, "Options:");
  // Five strings make three options; the third and fifth are continuations of the line above them.
  // The mask below therefore holds F1, F2 and F9, and the loop bound must follow the number of
  // strings.
  static const char* const kOptions[] = {"F1 - Resume the load process.", "F2 - Stop the load process and",
                                         "     accept the current payload.", "F9 - Stop the load process and",
                                         "     return to the start page."};
  for (int i = 0; i < 5; ++i) VcomLine(5 + i, 4, kOptions[i]);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(9) | kVcomRst);
  PageLive = 0;
}


// ---- 56 -----------------------------------------------------------------------------------------
// The angle the F5 key sets next: 0 -> 90 -> 45 -> 0 (another angle stays).
int NextPushAngle(int angle) {
  if (angle == 0) return 90;
  if (angle == 90) return 45;
  if (angle == 45) return 0;
  return angle;
}

void DrawPushback() {
  const PushSettingsRec& s = PushSettings;
  // Any state other than 0 counts as a pushback under way.
  const bool running = PushbackState != 0;
  WriteVcomPageHeader("Pushback", kPagePushback);
  VcomTextF(4, kVcomCentre, kColourGreen, "Distance: %dFT", s.distanceFeet);
  VcomTextF(5, kVcomCentre, kColourGreen, "Angle: %d %s", s.angle, s.direction ? "tail right" : "tail left");
  // Only the colour of the setting keys changes while a pushback runs; the key mask below is the
  // same in both states.
  const int colour = running ? kColourGrey : kColourBlue;
  // The labels of F5 and F6 name what the key would set next, not the present value: at an angle
  // of 90 the F5 label reads 45, and with the tail to the right F6 reads Left.
  VcomTextF(8, 4, colour, "F1=Increase x10      F5=Angle %d", NextPushAngle(s.angle));
  VcomTextF(9, 4, colour, "F2=Increase x1       F6=%s", s.direction ? "Left" : "Right");
  VcomText(10, 4, "F3=Decrease x10", colour);
  VcomText(11, 4, "F4=Decrease x1", colour);
  // Kept blue in both states, because the same key starts and stops the pushback.
  VcomText(10, 25, running ? "F8=Stop" : "F8=Start", kColourBlue);
  VcomText(11, 25, "F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(6) | VcomF(8) | VcomF(9) | kVcomRst);
  PageLive = 1;
}

// ---- 61 -----------------------------------------------------------------------------------------
void DrawParking() {
  WriteVcomPageHeader("Parking", kPageParking);
  // An assigned spot is one of the destination's.
  const int assigned = CurrentFlight.GateIndex;
  // The table holds one airport at a time, so it is loaded again only when it belongs to another
  // one. Without an assignment or a destination it is left alone here.
  if (assigned >= 0 && CurrentFlight.Dest[0] && std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0)
    LoadParkingSpots(CurrentFlight.Dest, 0);
  int spot = -1;
  // Last is itself a valid index. It is tested after the possible load, so the check is against
  // the destination's table; an assignment beyond its end is treated like none and the nearest
  // spot is shown.
  if (assigned >= 0 && assigned <= ParkingSpotTable.Last) {
    const ParkingSpotRec& p = ParkingSpotTable.Entry[assigned];
    // Must come before the reads of GateIndex: the spot's index, and further down its distance,
    // are taken from there.
    LocateParkingSpot(p.Number, p.NameCode);
    spot = GateIndex.Index;
    VcomLine(3, kVcomCentre, "You have been assigned to a parking");
    VcomLine(4, kVcomCentre, "location and must unload there:");
  } else {
    // Without a usable assignment the search needs the spots of the airport the aircraft is at,
    // which may replace the destination's table.
    if (CurrentAirport.Icao[0] && std::strcmp(ParkingSpotTable.Icao, CurrentAirport.Icao) != 0)
      LoadParkingSpots(CurrentAirport.Icao, 0);
    FindNearestParkingSpot(0);
    // The index is checked at both ends before it is used on the table; -1 leads to the "None in
    // range" line.
    spot = GateIndex.Index >= 0 && GateIndex.Index <= ParkingSpotTable.Last ? GateIndex.Index : -1;
    // The stricter wording needs all three: the profile requires a gate, the airline assigns
    // gates, and a spot was found.
    const bool gates = ProfileSettings.RequireGate != 0 && AirlineConfig.ASSIGNGATES != 0 && spot >= 0;
    VcomLine(3, kVcomCentre, gates ? "You may park at any gate, ramp or dock," : "You may park anywhere on the airport -");
    VcomLine(4, kVcomCentre, "the nearest parking location is:");
  }
  if (spot >= 0) {
    char name[kScreenTextSize] = "", where[24] = "";
    ParkingSpotName(spot, name, sizeof name, 0);
    const int radius = ParkingSpotTable.Entry[spot].Radius;
    // Distance and radius are added only while the aircraft is outside the spot and no more than
    // 2000 away: 45 with a radius of 20 prints (45/20M), while 15 shows the name alone.
    if (GateIndex.Distance <= 2000 && GateIndex.Distance > radius)
      std::snprintf(where, sizeof where, " (%d/%dM)", GateIndex.Distance, radius);
    VcomTextF(6, 10, kColourGreen, "%s%s", name, where);
  } else {
    VcomLine(6, 10, "[None in range]");
  }
  VcomText(11, kVcomCentre, "F1=Reassign   F2=Clear   F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(9) | kVcomRst);
  PageLive = 1;
}

}  // namespace

// The one entry point of these nine pages. Each draw collects its figures, writes the text and
// sets the key mask and PageLive anew, so keys of an earlier draw do not linger. Other page
// numbers leave the screen untouched and return 0.
int DrawVcomLoadingPage(int page) {
  switch (page) {
    case kPageReadyToLoad: DrawReadyToLoad(); break;
    case kPageLoadProgress: DrawLoadInProgress(); break;
    case kPageResumeFlight: DrawResumeFlight(); break;
    case kPageLoadSuspended: DrawLoadSuspended(); break;
    case 42: DrawLoadConfirm(); break;
    case 45: DrawLoadAborted(); break;
    case kPagePushback: DrawPushback(); break;
    case kPageParking: DrawParking(); break;
    case 62: DrawSuspendLoad(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
