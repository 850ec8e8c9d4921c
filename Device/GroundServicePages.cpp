// The ground-service pages (GroundServicePages.h).
#include "Device/GroundServicePages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/CommunicationsPages.h"
#include "Device/FlightPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/Deicing.h"
#include "Monitor/Exits.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightStages.h"
#include "Monitor/GateTraffic.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/WeatherHolds.h"
#include "Monitor/Pushback.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/VariableAccess.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Builds the pages for pushback, parking, de-icing and inspection, and carries out their keys.
// DrawGroundServicePage picks a Draw routine that fills the screen table, binds a code to each
// line-select key and marks the screen dirty. A pressed key returns its code through
// GroundServicePageCode to the matching Code routine, which changes the shared state, sets a page
// and redraws through Done. PushbackState and DeiceState decide what a page shows, and signals
// from the ground add-on can move the display between pushback and de-icing. DeiceReturnPage must
// be set before de-icing is entered, since it is the page gone back to.
GroundPagesRec GroundPages;

namespace {

constexpr int kPageLoadComplete = 22;
constexpr int kPageFlightMenu = 23;
constexpr int kPageRequestPage = 63;
constexpr double kFeetPerMetreExact = 3.280839895013123;
// Feet are divided by this to give metres for display.
constexpr double kMetresPerFootTug = 3.28084;

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }
void Left(int row, const char* text, int colour) { AddScreenText(row, kAlignLeft, kFontByRow, text, colour); }
void Right(int row, const char* text, int colour) { AddScreenText(row, kAlignRight, kFontByRow, text, colour); }

bool AddonInUse() { return GroundService.State > 0; }
// Falls back to a fixed name, so labels and log lines are not left with a gap.
const char* AddonName() { return GroundService.ShortName[0] ? GroundService.ShortName : "GSX"; }
void GroundLog(const char* text) {
  if (!OptionSettings.DISABLE_LOG_GROUND_SERVICES) LogMessage(text);
}
// A missing or negative class counts as 1, so the distance derived from it in DeicingCode is at
// least 30 feet.
int SizeClass() { return AircraftConfig.VOLUMECLASS > 0 ? AircraftConfig.VOLUMECLASS : 1; }

void Done() {
  // Callers use SetPage first, so the log and the redraw are for the page that is to be shown.
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

// ---- page 56 ------------------------------------------------------------------------------------

const char* TugStatus(int* colour) {
  *colour = kColourGreen;
  // Null means there is no wording for the state, and the caller then prints the number. State 2
  // depends on the parking brake, as the tug waits for its release.
  switch (PushbackState) {
    case 1: return "    Request   ";
    case 2: return GetParkingBrake() ? "    Waiting   " : "  Preparation ";
    case 3:
    case 4: return "  In Progress ";
    case 5: return "  Stopping..  ";
    case 6: return "  Stopping... ";
    case 7: return " Releasing tug";
    case 8: return " Completing... ";
    default: return nullptr;
  }
}

void DrawPushback() {
  const int deicing = AircraftSignals.GsxDeicing;
  // The add-on's de-icing takes the display over. DrawDeicing sends it back only at signal value
  // 6, so one value of the signal cannot bounce the two pages against each other.
  if (deicing == 4 || deicing == 5) {
    DeiceReturnPage = kPagePushback;
    char line[64];
    std::snprintf(line, sizeof line, "%s Trigger: #70 forced from #56", AddonName());
    GroundLog(line);
    SetPage(kPageDeicing);
    DrawGroundServicePage(kPageDeicing);
    // Nothing more may run here: the code below would replace the keys the de-icing page has just
    // bound.
    return;
  }
  const int departure = AircraftSignals.GsxDeparture;
  // A pushback requested in the add-on itself starts the sequence here too, so this draw already
  // takes the add-on branch below instead of the settings.
  if (AddonInUse() && departure == 4 && PushbackState == 0) PushbackState = 1;
  WritePageHeader(0, 1, "Pushback", kPagePushback);
  char line[kScreenTextSize];
  if (AddonInUse() && PushbackState == 0) Centre(2, AddonName(), kColourGreen);
  // There are three views: the settings while idle, the add-on's progress once it has taken the
  // departure, and otherwise the sequence of the tug.
  if (PushbackState == 0 && departure <= 3) {
    Left(3, "Distance", kColourGreen);
    std::snprintf(line, sizeof line, "%d", PushDistanceShown());
    Left(4, line, kColourWhite);
    Right(3, "Units", kColourGreen);
    Right(4, PushSettings.metres ? "Meters" : "Feet", kColourWhite);
    Left(5, "Direction", kColourGreen);
    Left(6, PushSettings.direction ? "Tail Right" : "Tail Left", kColourWhite);
    Left(7, "Angle", kColourGreen);
    std::snprintf(line, sizeof line, "%d", PushSettings.angle);
    Left(8, line, kColourWhite);
    if (GsxServiceAvailable(departure)) {
      std::snprintf(line, sizeof line, "You may start %s Pushback now", AddonName());
      Centre(9, line, kColourWhite);
    }
  } else if (departure > 3 && PushbackState != 0) {
    std::snprintf(line, sizeof line, "PUSHBACK BY %s", AddonName());
    Centre(6, line, kColourGreen);
    switch (departure) {
      case 4: std::snprintf(line, sizeof line, "Requested"); break;
      case 5: std::snprintf(line, sizeof line, "In Progress"); break;
      case 6: std::snprintf(line, sizeof line, "Completed"); break;
      // A value beyond 6 is shown as its number, so 7 reads "Other (7)".
      default: std::snprintf(line, sizeof line, "Other (%d)", departure); break;
    }
    Centre(7, line, kColourWhite);
  } else {
    Centre(6, "PUSHBACK SEQUENCE", kColourGreen);
    int colour = kColourGreen;
    const char* status = TugStatus(&colour);
    if (status) {
      Centre(7, status, colour);
    } else {
      std::snprintf(line, sizeof line, "Status %d", PushbackState);
      Centre(7, line, colour);
    }
    if (PushbackState == 2 && GetParkingBrake()) Centre(9, "Release Parking Brake", kColourYellow);
    if (PushbackState == 3) {
      // Distance is shown while the aircraft is pushed straight (state 3) and the angle while it
      // turns (state 4).
      std::snprintf(line, sizeof line, "Distance %d", static_cast<int>(PushbackWork.pushedMetres));
      Centre(9, line, kColourWhite);
    }
    if (PushbackState == 4) {
      std::snprintf(line, sizeof line, "Angle %d", PushbackWork.headingDifference);
      Centre(9, line, kColourWhite);
    }
    if (PushbackState >= 5 && !GetParkingBrake()) Centre(9, "Set Parking Brake", kColourYellow);
  }
  int r5 = 0, r6 = 0, l6 = 0;
  if (DeicingOffered()) {
    AddLskLabel(11, "DEICING>");
    r5 = 35;
  }
  // Once the add-on has the departure, from 4 upwards, neither START nor STOP is offered.
  if (!AddonInUse() || departure < 4) {
    if (PushbackState == 0) {
      // START and STOP share code 8; PushbackCode tells them apart by PushbackState. From state 6
      // there is no key, as the stop is already under way.
      AddLskLabel(12, GsxServiceAvailable(departure) ? "ORVO START>" : "START>");
      r6 = 8;
    } else if (PushbackState <= 5) {
      AddLskLabel(12, "STOP>");
      r6 = 8;
    }
  }
  const bool addonPushing = departure == 5 || departure == 6;
  const bool tugRunning = PushbackState >= 3 && !PushbackWork.addon;
  // The page cannot be left while an aircraft is being moved: neither in the add-on's states 5 and
  // 6 nor with our own tug from state 3. Without the label L6 stays at 0.
  if (!addonPushing && !tugRunning) {
    AddLskLabel(6, "<RETURN");
    l6 = 9;
  }
  // The arguments run from L1 to L6 and then R1 to R6. L2, L3 and L4 change distance, direction
  // and angle, and R2 the units, each beside its value on the screen.
  BindLineSelectKeys(0, 31, 32, 33, 0, l6, 0, 34, 0, 0, r5, r6);
  BindPageKeys(0, 0, 0, 1);
  // A non-zero PageLive lets FinishDeviceUpdate redraw the page regularly, so the progress moves
  // on without a key.
  PageLive = 1;
  ScreenDirty = 1;
}

void PushbackCode(int code) {
  // Leaving the switch by break stays on the page and redraws it; codes that go elsewhere, or are
  // unknown, return directly.
  PushSettingsRec& p = PushSettings;
  switch (code) {
    case 1: p.distanceFeet += 10; break;
    case 2: p.distanceFeet += 1; break;
    case 3:
      // The distance is kept in feet and stops at 0: 25 becomes 15, but 7 becomes 0.
      if (p.distanceFeet >= 1) p.distanceFeet = p.distanceFeet >= 10 ? p.distanceFeet - 10 : 0;
      break;
    case 4:
      if (p.distanceFeet >= 1) p.distanceFeet -= 1;
      break;
    case 5:
    case 33:
      // 0 -> 90 -> 45 -> 0; an angle set elsewhere stays.
      if (p.angle == 0) p.angle = 90;
      else if (p.angle == 90) p.angle = 45;
      else if (p.angle == 45) p.angle = 0;
      break;
    case 6:
    case 32: p.direction = p.direction ? 0 : 1; break;
    case 8:
      if (PushbackState != 0) {
        p.stop = 1;
      } else {
        // An old stop request is cleared before the state changes, so that it cannot end the new
        // pushback.
        p.stop = 0;
        PushbackState = 1;
      }
      break;
    case 9:
      // With the add-on in use the state is left alone, because the sequence is then the add-on's.
      if (!AddonInUse()) PushbackState = 0;
      SetPage(kPageLoadComplete);
      Done();
      return;
    case 31:
      // An empty scratchpad gets the present distance to edit; a filled one is taken as the new
      // value. Text that is refused stays there to be corrected.
      if (Scratchpad.Text[0] == 0) {
        char value[16];
        std::snprintf(value, sizeof value, "%d", PushDistanceShown());
        std::snprintf(Scratchpad.Text, sizeof Scratchpad.Text, "%s", value);
        Scratchpad.Length = static_cast<int32_t>(std::strlen(value));
      } else if (TakePushDistance(Scratchpad.Text)) {
        EmptyScratchpad();
      }
      break;
    case 34: p.metres = p.metres ? 0 : 1; break;
    case 35:
      // De-icing opened from here must return here, not to the page an earlier procedure came
      // from.
      DeiceReturnPage = kPagePushback;
      SetPage(kPageDeicing);
      Done();
      return;
    default:
      return;
  }
  SetPage(kPagePushback);
  Done();
}

// ---- page 61 ------------------------------------------------------------------------------------
bool GatesRequired() { return AirlineConfig.ASSIGNGATES != 0; }
// The parking page's sentences are longer than a row of the large font.
void Small(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontSmall, text, colour); }

void DrawParking() {
  WritePageHeader(0, 1, "Parking", kPageParking);
  int l1 = 0, l5 = 0, r1 = 0, r5 = 0, r6 = 0;
  // The airline may not assign gates at all; then only the free choice and RETURN are shown.
  if (!GatesRequired() || GroundPages.cmpUsed) {
    AddScreenText(3, kAlignCentre, kFontSmall, "Park anywhere on the airport.", kColourGreen);
  } else {
    // The destination counts first and the current airport only without one. The spots are
    // reloaded only if the table holds another airport.
    const char* icao = CurrentFlight.Dest[0] ? CurrentFlight.Dest : CurrentAirport.Icao;
    if (std::strcmp(ParkingSpotTable.Icao, icao) != 0) LoadParkingSpots(icao, 0);
    int spot = -1;
    // Last is the highest valid index, not a count, so it is included in the range.
    if (CurrentFlight.GateIndex >= 0 && CurrentFlight.GateIndex <= ParkingSpotTable.Last) {
      spot = CurrentFlight.GateIndex;
      FindNearestParkingSpot(0);  // the distance and bearing of the assigned spot follow
      const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
      LocateParkingSpot(s.Number, s.NameCode);
      Small(3, "Parking location is assigned", kColourGreen);
      Small(4, "You must unload there -", kColourGreen);
    } else {
      FindNearestParkingSpot(0);
      // The nearest spot is used only if its index fits the loaded table; -1 leads to "None in
      // range" below.
      spot = GateIndex.Index >= 0 && GateIndex.Index <= ParkingSpotTable.Last ? GateIndex.Index : -1;
      const bool gates = ParkingSpotTable.Last >= 0 && AirlineConfig.ROLE != 1;
      Small(3, gates ? "Park at any gate, ramp or dock," : "Park anywhere on the airport -", kColourGreen);
      Small(4, "the nearest location is:", kColourGreen);
    }
    char line[kScreenTextSize];
    if (spot >= 0) {
      char name[kScreenTextSize] = "";
      ParkingSpotName(spot, name, sizeof name, 0);
      char where[24] = "";
      const int radius = ParkingSpotTable.Entry[spot].Radius;
      // Course and distance are left out within twice the spot's radius, and from 2000 metres on.
      // With a radius of 20 they show from 41 to 1999.
      if (GateIndex.Distance > 2 * radius && GateIndex.Distance < 2000)
        std::snprintf(where, sizeof where, "(%d/%dM)", GateIndex.Course, GateIndex.Distance);
      std::snprintf(line, sizeof line, "%s %s %s", icao, name, where);
      Centre(6, line, kColourWhite);
      const int ok = GateOK(spot, ClassWingspan(AircraftConfig.VOLUMECLASS));
      // This wording stays for 0 and for negative results without their own text.
      const char* text = "That space does not seem available";
      if (ok >= 1) text = "That space is available";
      else if (ok == -1) text = "That space is too small";
      else if (ok == -2) text = "That space is too close to fuel";
      else if (ok == -3) text = "That space is occupied";
      else if (ok == -4) text = "Information not available.";
      Small(8, text, ok >= 1 ? kColourGreen : kColourYellow);
      // ZAP is offered only for an occupied spot, as it removes the traffic standing there.
      if (ok == -3) {
        AddLskLabel(5, "<ZAP");
        l5 = 3;
      }
    } else {
      Centre(6, "[None in range]", kColourWhite);
    }
    AddLskLabel(11, "CLEAR>");
    // These numbers are the codes ParkingCode receives; label 11 belongs to R5 and label 12 to R6.
    r5 = 2;
    AddLskLabel(12, "REASSIGN>");
    r6 = 1;
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(l1, 0, 0, 0, l5, 9, r1, 0, 0, 0, r5, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

void ParkingCode(int code) {
  switch (code) {
    case 1: {
      // Without a destination the current airport becomes it, because DrawParking looks at Dest
      // before the current airport.
      if (GroundPages.parkingReassign && !CurrentFlight.Dest[0] && CurrentAirport.Icao[0]) {
        std::snprintf(CurrentFlight.Dest, sizeof CurrentFlight.Dest, "%s", CurrentAirport.Icao);
        LoadParkingSpots(CurrentFlight.Dest, 0);
      } else if (CurrentAirport.Icao[0] && std::strcmp(ParkingSpotTable.Icao, CurrentAirport.Icao) != 0) {
        LoadParkingSpots(CurrentAirport.Icao, 0);
      }
      CurrentFlight.GateIndex = AssignGate(GroundPages.parkingReassign ? 0 : 1);
      break;
    }
    // With -1 no gate is assigned, and the redraw shows the nearest spot instead.
    case 2: CurrentFlight.GateIndex = -1; break;
    case 3:
      // The assigned gate goes first and the nearest one is the fallback, the same order in which
      // DrawParking picks the spot it shows.
      if (CurrentFlight.GateIndex >= 0) ZapAiAtGate(CurrentFlight.GateIndex);
      else if (GateIndex.Index >= 0 && GateIndex.Index <= ParkingSpotTable.Last) ZapAiAtGate(GateIndex.Index);
      break;
    case 9:
      SetPage(GroundPages.parkingReassign ? kPageRequestPage : kPageFlightMenu);
      Done();
      return;
    default:
      return;
  }
  SetPage(kPageParking);
  Done();
}

// ---- page 70 ------------------------------------------------------------------------------------
const char* FluidName(int type) {
  static const char* const kNames[6] = {"None", "Type I", "Type II", "Type III", "Type IV", "Alcohol Mix"};
  // Numbers outside the table also read "None", so a stray value cannot index past it.
  return type >= 0 && type <= 5 ? kNames[type] : "None";
}

// The manual procedure, 1, needs no fluid to go on.
bool FluidChosen() { return Deicing.procedure == 1 || Deicing.deiceFluid > 0; }
bool AnyAntiIceOffered() { return NextAntiIceFluid(0) != 0; }
// States 2 to 10 are steps of our own procedure and 11 to 14 those of the add-on; 1 is still the
// choice of options.
bool ProcedureRunning() { return DeiceState >= 2 && DeiceState <= 14; }

// The minutes of the holdover the chosen fluids give (-1 none).
int ProjectedHot() {
  const int icing = AmbientIcingClass();
  // The manual figure depends on the icing and on whether the anti-ice is type 5, the alcohol mix,
  // while the other depends on both fluids and the mix.
  if (Deicing.procedure == 1) return ManualHoldoverMinutes(icing, Deicing.antiIceFluid == 5);
  return FluidHoldoverMinutes(Deicing.deiceFluid, Deicing.antiIceFluid, Deicing.fluidMix);
}

// The start of a procedure: the airport's fluids, the mix and the manual choice without fluids.
void OfferProcedure() {
  // Must come first, as the choice below and the anti-ice offer read the DeiceConfig it fills.
  ReadDeiceConfig(CurrentAirport.Icao);
  int first = 0;
  // Takes the lowest type on offer: with types 2 and 4 the page starts at Type II. With none, the
  // procedure becomes the manual one.
  for (int t = 1; t <= 5 && !first; ++t)
    if (DeiceConfig.fluid[t]) first = t;
  Deicing.procedure = first ? 2 : 1;
  Deicing.deiceFluid = first;
  Deicing.antiIceFluid = 0;
  SetDeiceFluidMix(FlightSensors.ambientTemperature);
  // The facility is used only if de-icing was entered from the Flight Menu or the request page,
  // the option is on and a facility is known. Otherwise the aircraft is treated where it stands.
  Deicing.atPad = (DeiceReturnPage == kPageFlightMenu || DeiceReturnPage == kPageRequestPage) &&
                          OptionSettings.ENABLE_DESIGNATED_DEICING && DeicingFacilityTable.Count > 0
                      ? 1
                      : 0;
}

void DrawDeicingOptions() {
  WritePageHeader(0, 1, "Deicing Options", kPageDeicing);
  char line[kScreenTextSize];
  if (Deicing.procedure == 1) {
    AddLskLabel(2, "<Manual Procedure");
  } else if (Deicing.deiceFluid == 0) {
    AddLskLabel(2, "<None");
  } else {
    std::snprintf(line, sizeof line, "<Deicing Fluid: %s", FluidName(Deicing.deiceFluid));
    AddLskLabel(2, line);
  }
  if (!AnyAntiIceOffered()) {
    Left(6, " Anti-ice not available", kColourGreen);
  } else if (Deicing.antiIceFluid == 0) {
    AddLskLabel(3, "<None");
  } else {
    std::snprintf(line, sizeof line, "<Anti-ice Fluid: %s", FluidName(Deicing.antiIceFluid));
    AddLskLabel(3, line);
  }
  int l4 = 0;
  // The mixture key exists only where the airport mixes; DeicingCode tests the same flag.
  if (DeiceConfig.mixing) {
    std::snprintf(line, sizeof line, "<Mixture: %d%%", Deicing.fluidMix);
    AddLskLabel(4, line);
    l4 = 4;
  }
  int r6 = 0;
  if (FluidChosen()) {
    const int hot = ProjectedHot();
    // A negative result means no holdover, and the line is left out while PROCEED stays. 75
    // minutes read 01:15.
    if (hot >= 0) {
      std::snprintf(line, sizeof line, "Projected HOT: %02d:%02d", hot / 60, hot % 60);
      Centre(10, line, kColourWhite);
    }
    AddLskLabel(12, "PROCEED>");
    r6 = 1;
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 2, AnyAntiIceOffered() ? 3 : 0, l4, 0, 9, 0, 0, 0, 0, 0, r6);
}

// The place line of the prep view and of page 23's hint: the facility or the spot, distance and
// radius; red while outside the radius.
void PlaceRow(int row) {
  const DeicingRec& d = Deicing;
  // Nothing is written before a place has been found.
  if (d.place < 0) return;
  char name[kScreenTextSize] = "";
  char line[kScreenTextSize];
  if (d.atPad) {
    std::snprintf(name, sizeof name, "%s", DeicingFacilityTable.Entry[d.place].Name);
    Centre(row, name[0] ? name : "Deicing Facility", kColourWhite);
    // The distance is turned into nautical miles but the radius stays in metres: 926 with a radius
    // of 50 reads (0.5/50M). At a stand both are metres.
    std::snprintf(line, sizeof line, " (%3.1f/%dM)", d.placeMetres / 1852.0, d.placeRadius);
  } else {
    ParkingSpotName(d.place, name, sizeof name, 0);
    Centre(row, name, kColourWhite);
    std::snprintf(line, sizeof line, " (%d/%dM)", d.placeMetres, d.placeRadius);
  }
  Centre(row + 1, line, d.placeMetres > d.placeRadius ? kColourRed : kColourGreen);
}

void DrawDeicingPrep() {
  WritePageHeader(0, 1, "Deicing Prep", kPageDeicing);
  Centre(2, "Deicing Checklist:", kColourGreen);
  const bool manual = Deicing.procedure == 1;
  // At a facility a jet may keep its engines running, so that item is shown grey and not asked
  // for.
  const bool jetAtPad = Deicing.atPad && AircraftConfig.SimEngineType == 1;
  const int engines = GetEngineCount();
  struct Item {
    const char* text;
    bool asked, met;
  } items[4] = {
      {"Parking Brake Set", true, GetParkingBrake() != 0},
      {"External Exit(s) Closed", true, ExitState[kSlotAnyOpen] == 0},
      {engines > 1 ? "Engines Off" : "Engine Off", !jetAtPad, !AnyEngineRunningAsRead()},
      {"Flaps Extended", !manual, GetFlapsHandle() >= 2},
  };
  // Grey for an item that is not asked takes precedence over its state; otherwise green is met and
  // red is open.
  for (int i = 0; i < 4; ++i)
    Centre(4 + i, items[i].text, !items[i].asked ? kColourGrey : items[i].met ? kColourGreen : kColourRed);
  PlaceRow(8);
  AddLskLabel(6, "<STOP DEICING");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
}

const char* StepText(char* extra, int size) {
  // The second line is emptied first, since only steps 5, 6 and 7 write one. A state without
  // wording returns null, and the caller prints an empty text instead.
  extra[0] = 0;
  const DeicingRec& d = Deicing;
  const bool manual = d.procedure == 1;
  switch (DeiceState) {
    case 1: return d.atPad ? "Start, then taxi to DDF" : "Prepare to deice";
    case 2: return "Initialize";
    case 3: return "Contact and Response";
    case 4: return manual ? "Preparation" : "Equipment Enroute";
    case 5: {
      const char* prompt = "";
      switch (d.warning) {
        case kDeiceWarnBrake: prompt = "Set your Brakes"; break;
        case kDeiceWarnMoving: prompt = "Stop the Aircraft"; break;
        case kDeiceWarnEngines: prompt = GetEngineCount() > 1 ? "Stop your Engines" : "Stop your Engine"; break;
        case kDeiceWarnFlaps: prompt = "Extend your Flaps"; break;
        case kDeiceWarnPad: prompt = "Taxi to Deicing Facility"; break;
        case kDeiceWarnStand: prompt = "Taxi to Deicing Position"; break;
        default: break;
      }
      std::snprintf(extra, static_cast<size_t>(size), "%s", prompt);
      return "Confirm Aircraft Configured";
    }
    case 6:
      // A manual removal has no fluid to name, so it gets a fixed text rather than type and mix.
      if (manual) std::snprintf(extra, static_cast<size_t>(size), "Removal in Process");
      else std::snprintf(extra, static_cast<size_t>(size), "%s %d%% Fluid", FluidName(d.deiceFluid), d.fluidMix);
      return "Deicing Underway";
    case 7:
      if (manual || d.antiIceFluid == 0) std::snprintf(extra, static_cast<size_t>(size), "Applying Anti-Ice Fluid");
      else std::snprintf(extra, static_cast<size_t>(size), "%s %d%% Anti-Ice", FluidName(d.antiIceFluid), d.fluidMix);
      return "Anti-Ice Application Underway";
    case 8:
    case 9: return "Withdrawing equipment";
    case 10: return "Procedure Complete";
    default: return nullptr;
  }
}

void DrawDeicingStatus() {
  WritePageHeader(0, 1, "Deicing Status", kPageDeicing);
  char line[kScreenTextSize];
  Centre(2, "Ambient Conditions", kColourGreen);
  std::snprintf(line, sizeof line, "OAT %dC  Vis %dM", FlightSensors.ambientTemperature, FlightSensors.visibility);
  Centre(3, line, kColourWhite);
  Centre(4, "Structural Icing", kColourGreen);
  const int ice = GroundIcing();
  const char* iceText = "Extreme Accumulation";
  static const char* const kIce[4] = {"Slight Accumulation", "Minor Accumulation", "Moderate Accumulation",
                                      "Severe Accumulation"};
  // Below 100 counts as clear, as do states 7 to 10, where the ice has been removed. Otherwise
  // each 10000 is one grade: 25000 gives index 2, Moderate, and from 40000 on Extreme stays.
  if (ice < 100 || (DeiceState >= 7 && DeiceState <= 10)) iceText = "Clear of Ice";
  else if (ice / 10000 <= 3) iceText = kIce[ice / 10000];
  Centre(5, iceText, kColourWhite);
  Centre(6, "Trend", kColourGreen);
  static const char* const kTrend[9] = {"Melting Very Rapidly", "Melting Rapidly", "Melting", "Melting Slowly",
                                        "No Change", "Accumulating Slowly", "Accumulating", "Accumulating Rapidly",
                                        "Accumulating Very Rapidly"};
  int rate = AmbientIcingClass();
  // Limited to -4..4 so that adding 4 gives an index of 0 to 8: 0 reads "No Change" and 2 reads
  // "Accumulating".
  rate = rate < -4 ? -4 : rate > 4 ? 4 : rate;
  Centre(7, kTrend[rate + 4], kColourWhite);
  int r6 = 0, l6 = 0;
  const bool addonProcedure = DeiceState >= 11;
  if (ProcedureRunning() || DeiceState == 1) {
    Centre(8, "Status:", kColourGreen);
    char extra[kScreenTextSize];
    const char* step = StepText(extra, sizeof extra);
    if (addonProcedure) {
      static const char* const kAddon[4] = {"%s Trucks Enroute", "%s Procedure Initiating", "%s Procedure in Progress",
                                            "%s Procedure Ending"};
      // This branch ends at state 14, so the index stays within 0 to 3; state 13 gives "Procedure
      // in Progress".
      std::snprintf(line, sizeof line, kAddon[DeiceState - 11], AddonName());
    } else {
      std::snprintf(line, sizeof line, "%s", step ? step : "");
    }
    // Only with discovery logging: the countdown divided by 18 is put behind the step, so 144
    // shows as 8.
    if (OptionSettings.ENABLE_DISCOVERY_LOGGING && Deicing.countdown > 0) {
      const size_t n = std::strlen(line);
      std::snprintf(line + n, sizeof line - n, " %d", Deicing.countdown / 18);
    }
    Centre(9, line, kColourWhite);
    if (extra[0] && !addonProcedure) Centre(10, extra, DeiceState == 5 ? kColourRed : kColourWhite);
    // A procedure run by the add-on cannot be stopped from here, so L6 stays unbound.
    if (!addonProcedure) {
      AddLskLabel(6, "<STOP");
      l6 = 9;
    }
  } else {
    Centre(8, "Recommendation:", kColourGreen);
    // An icing hold makes de-icing required whatever the amount of ice; otherwise 5000 does. From
    // 100 it is recommended.
    const bool required = GroundHold[1] == kHoldIcing || ice >= 5000;
    const bool recommended = ice >= 100;
    if (required) Centre(9, "DEICING REQUIRED", kColourRed);
    else Centre(9, recommended ? "Deicing Recommended" : "Deicing Not Required", kColourWhite);
    const int icing = AmbientIcingClass();
    bool antiIce = false;
    if (!AnyAntiIceOffered()) {
      Centre(10, "Anti-Ice Not Available", kColourWhite);
    } else if (icing >= 3) {
      Centre(10, "ANTI-ICE REQUIRED", kColourRed);
      antiIce = true;
    } else if (icing >= 1) {
      Centre(10, "Anti-Ice Recommended", kColourWhite);
      antiIce = true;
    } else {
      Centre(10, "Anti-Ice Not Required", kColourWhite);
    }
    if (!Deicing.atPad && GsxServiceAvailable(AircraftSignals.GsxDeicing)) {
      std::snprintf(line, sizeof line, "To Choose %s Start Procedure Now", AddonName());
      AddScreenText(11, kAlignCentre, kFontSmall, line, kColourWhite);
    }
    // Anti-ice alone is enough to offer the procedure, even on a clean aircraft.
    if (required || recommended || antiIce) {
      const bool voice = SoundPlaying("voice") != 0;
      AddLskText(12, kFontByRow, "PROCEED>", voice ? kColourGrey : kColourGreen);
      // While the voice channel plays, the label turns grey and the key is unbound, so a new
      // procedure cannot start over a running announcement.
      r6 = voice ? 0 : 1;
    }
    AddLskLabel(6, "<RETURN");
    l6 = 9;
  }
  BindLineSelectKeys(0, 0, 0, 0, 0, l6, 0, 0, 0, 0, 0, r6);
}

void DrawDeicing() {
  // The departure under way leaves the de-icing for the Flight Menu.
  if (MonitorStage == 2 && (PushbackComplete() || (FlightSensors.groundSpeed > 1.0 && !GsxPushbackActive()))) {
    Transit(6);
    SetPage(kPageFlightMenu);
    DrawVcduPage();
    return;
  }
  // In the air, or with a holdover still running and no procedure open, there is nothing to do
  // here. The way out depends on where the de-icing took place.
  if (!OnGround || (HoldoverMinutesLeft() >= 0 && DeiceState == 0)) {
    SetPage(Deicing.atPad ? kPageFlightMenu : kPageLoadComplete);
    DrawVcduPage();
    return;
  }
  const int departure = AircraftSignals.GsxDeparture;
  // The add-on has finished de-icing and its departure goes on, so the display returns to the
  // pushback page at state 2.
  if ((DeiceState == 0 || DeiceState == 10) && departure > 4 && AircraftSignals.GsxDeicing == 6) {
    char log[64];
    std::snprintf(log, sizeof log, "%s Trigger: #56 forced from #70", AddonName());
    GroundLog(log);
    PushbackState = 2;
    SetPage(kPagePushback);
    DrawVcduPage();
    return;
  }
  // The options appear only before the start, and the checklist only while a warning is open
  // during steps 2 to 9. Everything else is the status view.
  if (DeiceState == 1 && AircraftSignals.GsxDeicing != 4) DrawDeicingOptions();
  else if (DeiceState >= 2 && DeiceState <= 9 && Deicing.warning != 0) DrawDeicingPrep();
  else DrawDeicingStatus();
  // The page redraws itself regularly, so only each tenth draw is logged.
  if (++GroundPages.deicingDraws % 10 == 0) {
    LogFormat("Deicing page: DIS %d, DIP %d, DDC %d, DIT %d, T %d, W %d", DeiceState, DeiceStatePrevious,
              Deicing.atPad, Deicing.procedure, Deicing.countdown, Deicing.warning);
    LogFormat("Deicing page: HOT %d, left %d, fluids %d/%d/%d, GI %d", DeicingHoldoverTime, HoldoverMinutesLeft(),
              Deicing.deiceFluid, Deicing.antiIceFluid, Deicing.fluidMix, GroundIcing());
    LogFormat("Deicing page: icing %d, hold %d, keys L2 %d L3 %d L4 %d L6 %d R6 %d", AmbientIcingClass(), GroundHold[1],
              PageKeyCodes.Lsk[1], PageKeyCodes.Lsk[2], PageKeyCodes.Lsk[3], PageKeyCodes.Lsk[5], PageKeyCodes.Lsk[11]);
  }
  BindPageKeys(0, 0, 0, 1);
  PageLive = 2;
  ScreenDirty = 1;
}

void DeicingCode(int code) {
  switch (code) {
    case 1:
      // PROCEED depends on the state: at 1 it starts the procedure with the chosen options, at 10
      // it closes it, and otherwise it prepares the options and goes to 1.
      if (DeiceState == 1) {
        DeiceStatePrevious = DeiceState;
        DeiceState = 2;
      } else if (DeiceState == 10) {
        DeiceStatePrevious = DeiceState;
        DeiceState = 0;
        SetPage(DeiceReturnPage);
        Done();
        return;
      } else {
        // The defaults are set before the state becomes 1, because the options view reads them at
        // the redraw below.
        OfferProcedure();
        DeiceStatePrevious = DeiceState;
        DeiceState = 1;
        // The wait starts at 90 and grows in steps of 18, the unit the status view divides by: a
        // random 3 gives 144.
        Deicing.countdown = RandomBelow(5) * 18 + 90;
      }
      break;
    case 2:
      Deicing.procedure = 2;
      Deicing.deiceFluid = 1;
      break;
    // Steps to the next type on offer and back to none after the last: with 2 and 4 it goes 0, 2,
    // 4, 0.
    case 3: Deicing.antiIceFluid = NextAntiIceFluid(Deicing.antiIceFluid); break;
    case 4:
      if (!DeiceConfig.mixing) return;
      // Runs 50, 75, 100 and back to 50; any other value also becomes 50.
      Deicing.fluidMix = Deicing.fluidMix == 50 ? 75 : Deicing.fluidMix == 75 ? 100 : 50;
      break;
    case 5:
      // The push distance follows the aircraft's size: class 3 gives 90. It is in feet, so the
      // units are set to feet with it.
      PushSettings.distanceFeet = SizeClass() * 30;
      PushSettings.metres = 0;
      PushSettings.stop = 0;
      DeiceReturnPage = kPageDeicing;
      SetPage(kPagePushback);
      Done();
      return;
    case 6:
      Transit(7);
      SetPage(kPageFlightMenu);
      Done();
      return;
    case 9:
      // Serves both RETURN and STOP, so it must clear up after a running procedure as well as
      // leave an idle page.
      if (SoundState.PushbackSoundOn) SS("ss_pushback");
      DeiceStatePrevious = DeiceState;
      DeiceState = 0;
      RemoveDeicers(0);  // the trucks of a stopped procedure leave with it
      // The two angles of the de-icing equipment are set back to 0 with the trucks gone.
      SetLvarInt(0, "(L:FSDT_Deice_Angle1,enum)");
      SetLvarInt(0, "(L:FSDT_Deice_Rotation1,enum)");
      SetPage(DeiceReturnPage);
      Done();
      return;
    default:
      return;
  }
  SetPage(kPageDeicing);
  Done();
}

// ---- page 74 ------------------------------------------------------------------------------------
void DrawInspection() {
  WritePageHeader(0, 1, "A/C Inspection Required", CurrentPage);
  const FailurePlanRec& f = FailurePlan;
  // Kept within 1 to 5 because it indexes kLasts and gives the rating: level 1 rates 8 and level 5
  // rates 0.
  const int level = f.InspectionLevel < 1 ? 1 : f.InspectionLevel > 5 ? 5 : f.InspectionLevel;
  const int phase = f.InspectionPhase;
  const int gtod = FlightSensors.timeOfDay + 1;  // 1 dawn, 2 day, 3 dusk, 4 night
  // Completes a "t" in the sentences below, which gives "tonight" or "today".
  const char* tod = gtod == 4 ? "onight" : "oday";
  const bool good = level <= 2;  // hours of inspections: praise; days: blame
  const int rating = 10 - 2 * level;
  char row[3][kScreenTextSize];
  switch (phase) {
    case 1:
      std::snprintf(row[0], kScreenTextSize, "   Things can occur before takeoff,");
      std::snprintf(row[1], kScreenTextSize, "as t%s's flight has proven. You", tod);
      std::snprintf(row[2], kScreenTextSize, "%s", good ? "did well in managing everything!" : "did far less than expected from us.");
      break;
    case 2:
      std::snprintf(row[0], kScreenTextSize, "   Most incidents occur in-flight,");
      // Both formats must keep exactly one %s for the time of day, as the argument is passed with
      // either.
      std::snprintf(row[1], kScreenTextSize, good ? "and your actions t%s seem to have" : "and your actions t%s where not", tod);
      std::snprintf(row[2], kScreenTextSize, "%s", good ? "been quite appropriate!!" : "expected of someone in your rank!");
      break;
    case 3:
      std::snprintf(row[0], kScreenTextSize, "   Landings are the most difficult");
      std::snprintf(row[1], kScreenTextSize, "flight phase for Captains to manage");
      std::snprintf(row[2], kScreenTextSize, good ? "and t%s you performed superbly!" : "and t%s you did so very poorly!", tod);
      break;
    default:
      std::snprintf(row[0], kScreenTextSize, "   Accidents are always to be");
      std::snprintf(row[1], kScreenTextSize, "avoided, but with the airmanship you");
      std::snprintf(row[2], kScreenTextSize, good ? "showed t%s, it's possible!" : "showed t%s, it's difficult.", tod);
      break;
  }
  for (int i = 0; i < 3; ++i) AddScreenText(2 + i, kAlignLeft, kFontSmall, row[i], kColourGreen);
  const char* five;
  const char* six;
  // Injuries are mentioned only with passengers aboard and beyond stage 1; otherwise the text is
  // about damage.
  if (CurrentFlight.Passengers > 0 && MonitorStage > 1) {
    // By rating, level 5 gives major injuries, levels 3 and 4 minor ones, and levels 1 and 2
    // superficial ones.
    if (rating <= 1) five = "   We need not remind you of the", six = "major injuries to PAX and crew.";
    else if (rating <= 4) five = "   There were injuries, thankfully", six = "none were reported as serious.";
    else five = "   Fortunately, there were only", six = "superficial injuries all around.";
  } else {
    five = "   Damage to the aircraft and cargo";
    six = rating <= 3 ? "will be checked by all insurers." : rating <= 7 ? "is extensive, but not severe." : "appears minimal, fortunately.";
  }
  AddScreenText(5, kAlignLeft, kFontSmall, five, kColourGreen);
  AddScreenText(6, kAlignLeft, kFontSmall, six, kColourGreen);
  static const char* const kLasts[5] = {"an hour or so", "several hours", "a day or so", "several days", "several weeks"};
  char line[kScreenTextSize];
  AddScreenText(7, kAlignLeft, kFontSmall, "   This aircraft is currently not", kColourGreen);
  std::snprintf(line, sizeof line, "flightworthy - it needs %s", kLasts[level - 1]);
  AddScreenText(8, kAlignLeft, kFontSmall, line, kColourGreen);
  AddScreenText(9, kAlignLeft, kFontSmall, "of inspections before flying again.", kColourGreen);
  AddScreenText(10, kAlignLeft, kFontSmall, "   Your assignment in this time is", kColourGreen);
  AddScreenText(11, kAlignLeft, kFontSmall, "to prepare yourself for several", kColourGreen);
  std::snprintf(line, sizeof line, "%s of briefings and paperwork!", level <= 2 ? "hours" : "days");
  AddScreenText(12, kAlignLeft, kFontSmall, line, kColourGreen);
  std::snprintf(line, sizeof line, "-%s Flight Ops", AirlineConfig.SHORTNAME);
  AddScreenText(13, kAlignRight, kFontSmall, line, kColourGreen);
  LogFormat("Inspection required - GTOD:%d, AD:%d, Ph:%d, Le:%d, i:%d", gtod, rating, phase, level, InspectionRequired());
  // No key is bound and the page is not live, so it is drawn once and no key leads away from it.
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
  ScreenDirty = 1;
}

}  // namespace

int DeicingOffered() {
  // De-icing is offered only before a pushback begins, without a holdover still running, away from
  // a facility and with an icing class below 8. The pushback page adds its R5 key by this answer.
  return PushbackState == 0 && HoldoverMinutesLeft() < 0 && !Deicing.atPad && AmbientIcingClass() < 8 &&
                 !GsxPushbackActive()
             ? 1
             : 0;
}

int PushDistanceShown() {
  // The stored value is in feet; for metres the fraction is cut off, so 100 feet show as 30.
  return PushSettings.metres ? static_cast<int>(PushSettings.distanceFeet / kMetresPerFootTug) : PushSettings.distanceFeet;
}

int TakePushDistance(const char* typed) {
  if (!typed || !typed[0]) return 0;
  long value = 0;
  for (const char* c = typed; *c; ++c) {
    if (*c < '0' || *c > '9') return 0;
    // Growth stops once the value has reached 100000, so a long row of digits cannot overflow,
    // while the remaining characters are still checked.
    if (value < 100000) value = value * 10 + (*c - '0');
  }
  // The limit applies to the number as typed, in whichever unit is chosen. Only this refusal shows
  // a message; empty or non-numeric text just returns 0.
  if (value >= 1000) {
    PushScratchpadMessage("MAX IS 999");
    return 0;
  }
  // Typed metres are stored as whole feet: 30 becomes 98, and the highest entry, 999, becomes
  // 3277.
  PushSettings.distanceFeet = PushSettings.metres ? static_cast<int>(value * kFeetPerMetreExact) : static_cast<int>(value);
  return 1;
}

int NextAntiIceFluid(int current) {
  // The airport's offered types, Type I never; without a DeIce.cfg line of them, Type III and the
  // alcohol mix only.
  bool offered[6] = {false, false, false, false, false, false};
  bool any = false;
  for (int t = 2; t <= 5; ++t) {
    offered[t] = DeiceConfig.fluid[t] != 0;
    any = any || offered[t];
  }
  if (!any) offered[3] = offered[5] = true;
  for (int t = current + 1; t <= 5; ++t)
    if (t >= 2 && offered[t]) return t;
  return 0;
}

int DrawGroundServicePage(int page) {
  // Returns 0 for a page that is not one of these four, so the caller can tell that nothing was
  // drawn.
  switch (page) {
    case kPagePushback: DrawPushback(); return 1;
    case kPageParking: DrawParking(); return 1;
    case kPageDeicing: DrawDeicing(); return 1;
    case kPageInspection: DrawInspection(); return 1;
    default: return 0;
  }
}

int GroundServicePageCode(int page, int code) {
  // The result says whose page it is, not whether the code had an effect: an unknown code on one
  // of these pages still gives 1.
  switch (page) {
    case kPagePushback: PushbackCode(code); return 1;
    case kPageParking: ParkingCode(code); return 1;
    case kPageDeicing: DeicingCode(code); return 1;
    case kPageInspection: return 1;  // no key acts on it
    default: return 0;
  }
}

// Clears only this record; the pushback and de-icing states live elsewhere and keep their values.
void ResetGroundPagesState() { GroundPages = GroundPagesRec{}; }

}  // namespace vt
