// The flight pages from the end of loading to the stand (FlightPages.h).
#include "Device/FlightPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/Manifest.h"
#include "Cabin/PendingCabin.h"
#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/GroundServicePages.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Papers/Kneeboard.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/Deicing.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightStart.h"
#include "Monitor/InFlightEffects.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Readiness.h"
#include "Monitor/Touchdown.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "Weather/FlightPlanFile.h"
#include "Device/StartUp.h"
#include "Weather/Notams.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Codes of page 22.
constexpr int kCodeStartFlight = 1;
constexpr int kCodeOverride = 2;
constexpr int kCodeRelease = 3;
constexpr int kCodePushback = 4;
constexpr int kCodeDeicing = 5;
constexpr int kCodeMute = 8;
constexpr int kCodeReturn = 9;
constexpr int kCodeRequestRelease = kLoadCompleteRequestRelease;
// The dispatch reply to a weather-release request lifts the holds (reply kind 6).
constexpr int kReplyHoldsReleased = 6;
constexpr int kReleaseDelaySeconds = 25;
constexpr int kReleaseDelaySpread = 24;

// Pages the flight menu leads to (the request pages are built by their own files).
constexpr int kPageDivert = 25;
constexpr int kPageComms = 35;
constexpr int kPageEmergency = 36;
constexpr int kPageWeatherRequest = 37;
constexpr int kPageInformation = 59;
constexpr int kPageAlternate = 54;

constexpr int kTaxiSpeedLimit = 30;     // knots off the runways
constexpr int kDestinationWeatherCode = 702;  // the weather request of the destination
constexpr int kSetdownAgl = 500;        // feet: a helicopter below it is setting down
constexpr int kValueColumns = 8;        // page 26: the columns of a value beside its label

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }

void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

// The rollout after the touchdown: landed and still at runway speed.
bool Rollout() { return FlightStage == 5 && OnGround && FlightSensors.groundSpeed > 40.0; }
// A helicopter in its descent below 500 ft.
bool HelicopterSetdown() {
  return IsRotorcraft() && FlightStage == 4 && AirPhase == 3 && !OnGround && FlightSensors.agl < kSetdownAgl;
}
bool AlternateSet() { return CurrentFlight.Alt[0] != 0 && std::strcmp(CurrentFlight.Alt, "TBD") != 0; }
bool GatesRequired() { return AirlineConfig.ASSIGNGATES != 0; }
int PlannedMinutes() { return CurrentRecord.Rec.ETE; }
int ActualMinutes() { return FlightOutText[0] ? MinutesSinceOut : 0; }

// ---- page 22 ------------------------------------------------------------------------------------
int WeatherHoldShown() { return GroundHold[0] != 0 || GroundHold[1] != 0; }
int ReleaseRequestPending() { return PendingReply.Pending && PendingReply.Kind == kReplyHoldsReleased; }

void RequestWeatherRelease() {
  if (ReleaseRequestPending()) return;
  LogFormat("Weather release requested - Hold: %d, Icing: %d", GroundHold[0], GroundHold[1]);
  PostDelayedReply(0, kReplyHoldsReleased, "WEATHER RELEASE GRANTED", "AT PIC REQUEST",
                   kReleaseDelaySeconds + RandomBelow(kReleaseDelaySpread), 1);
}

void DrawLoadComplete() {
  OverrideOffered = 0;
  const int problems = ReadyToFlyCheck(0);
  WritePageHeader(0, 1, "Load Complete", kPageLoadComplete);
  char line[kScreenTextSize];
  int r1 = kCodeRelease, r3 = 0, r4 = 0, r5 = 0, r6 = 0;
  AddLskLabel(7, "RELEASE>");
  if (problems > 0) {
    Centre(3, "Not Cleared for Departure", kColourWhite);
    FillConditionList(4, 6);
    if (OverrideOffered && FaultOverride[1] == 0) {
      AddLskLabel(11, "OVERRIDE>");
      r5 = kCodeOverride;
    }
  } else if (WeatherHoldShown()) {
    Centre(5, "WEATHER HOLD", kColourYellow);
    AddScreenText(6, kAlignCentre, kFontSmall, WeatherHoldScope(), kColourWhite);
    AddScreenText(7, kAlignCentre, kFontSmall, WeatherHoldReason(), kColourWhite);
    if (ReleaseRequestPending()) {
      AddScreenText(9, kAlignCentre, kFontSmall, "(Release Requested)", kColourWhite);
    } else {
      AddLskLabel(11, "REQUEST RELEASE>");
      r5 = kCodeRequestRelease;
    }
  } else {
    Centre(5, "CLEARED FOR DEPARTURE", kColourGreen);
    const bool commit = AirlineConfig.STRICTMODE == 1;
    std::snprintf(line, sizeof line, "%s Flt %d to %s", commit ? "COMMIT" : "Start", CurrentFlight.FlightNo,
                  CurrentFlight.Dest);
    AddScreenText(9, kAlignCentre, kFontSmall, line, kColourWhite);
    AddLskLabel(12, commit ? "COMMIT>" : "START FLIGHT>");
    r6 = kCodeStartFlight;
    // The pushback page, grey while the parking brake is off but still open.
    AddLskText(10, kFontByRow, "PUSHBACK>", PageParkingBrake ? kColourGreen : kColourGrey);
    r4 = kCodePushback;
    if (DeicingOffered()) {
      AddLskLabel(9, "DEICING>");
      r3 = kCodeDeicing;
    }
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(kCodeMute, 0, 0, 0, 0, kCodeReturn, r1, 0, r3, r4, r5, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
  ScreenDirty = 1;
}

void LoadCompleteCode(int code) {
  switch (code) {
    case kCodeStartFlight:
      // The flight starts with the Flight Menu: drawing it takes OUT. A weather hold keeps it here.
      SetPage(ReadyToFlyCheck(0) > 0 || WeatherHoldShown() ? kPageLoadComplete : kPageFlightMenu);
      break;
    case kCodeOverride:
      // The departure's override is used, and the faults that may be overridden no longer hold the
      // flight (the fly check drops them with the first flag).
      FaultOverride[1] = 1;
      FaultOverride[0] = 1;
      SetPage(kPageLoadComplete);
      break;
    case kCodeRequestRelease:
      if (!WeatherHoldShown()) return;
      RequestWeatherRelease();
      SetPage(kPageLoadComplete);
      break;
    case kCodePushback:
      SetPage(kPagePushback);
      break;
    case kCodeDeicing:
      if (!DeicingOffered()) return;
      DeiceReturnPage = kPageLoadComplete;
      SetPage(kPageDeicing);
      break;
    case kCodeRelease: {
      const int written = WriteRelease(AirlineCode, kReleaseFinal, "22", CurrentFlight.Leg, 0);
      if (written > 0) CopyReleaseToKneeboard(AirlineCode, 5, "22");
      PushScratchpadMessage(written > 0 ? "RELEASE TRANSMITTED" : "RELEASE NOT WRITTEN");
      SetPage(kPageLoadComplete);
      break;
    }
    case kCodeMute:
      VoicesMuted = VoicesMuted ? 0 : 1;
      SetPage(kPageLoadComplete);
      break;
    case kCodeReturn:
      SetPage(LoadingPages.ReturnPage);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 23 ------------------------------------------------------------------------------------
void GroundSpeedRow(int row) {
  const double gs = FlightSensors.groundSpeed;
  if (!OnGround || gs <= 1.0) return;
  char runway[16] = "--";
  const bool onRunway = IdentifiedRunway.Id > 0;
  if (onRunway) RunwayOrientationText(IdentifiedRunway.Id, runway, sizeof runway);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Ground speed: %d (%s)", static_cast<int>(gs), runway);
  int colour = kColourGreen;
  if (!onRunway && gs > kTaxiSpeedLimit) colour = kColourRed;
  else if (!onRunway && gs > kTaxiSpeedLimit / 2.0) colour = kColourYellow;
  Centre(row, line, colour);
}

// Row 7 after the touchdown: the runway landed on with the rate, or the rate alone off a known
// runway; yellow above the nice rate, red above the hard rate.
void RolloutRow() {
  char line[kScreenTextSize];
  const int rate = std::abs(Touchdown.VerticalSpeed);
  if (IdentifiedRunway.Id > 0) {
    char runway[16] = "";
    RunwayOrientationText(IdentifiedRunway.Id, runway, sizeof runway);
    std::snprintf(line, sizeof line, "%s, VS:%d", runway, -rate);
  } else {
    std::snprintf(line, sizeof line, "VSpeed:%d", -rate);
  }
  int colour = kColourGreen;
  if (rate > GLimitTable[0].LandingFpm[2]) colour = kColourRed;
  else if (rate > OptionSettings.NiceLandingMaxRate) colour = kColourYellow;
  Centre(7, line, colour);
}

// Row 7 on descent and approach: the arrival forecast, the block minutes flown and still to fly
// against the plan and its tolerances (without an estimate, what is left of the plan).
void ArrivalForecastRow() {
  int late = 0, early = 0;
  const int remaining = DestinationEstimate.Known ? DestinationEstimate.RemainingMinutes : 0;
  const int left = OnTimeTolerance(PlannedMinutes(), ActualMinutes() + remaining, &late, &early);
  char line[kScreenTextSize];
  if (left < -late) {
    const int by = -left - late;
    std::snprintf(line, sizeof line, "%d MIN%s LATE", by, by > 1 ? "S" : "");
  } else if (left > early) {
    const int by = left - early;
    std::snprintf(line, sizeof line, "%d MIN%s EARLY", by, by > 1 ? "S" : "");
  } else {
    std::snprintf(line, sizeof line, "ON-TIME");
  }
  Centre(7, line, kColourWhite);
}

// Rows 7 and 8 once landed: where to park, then the brake and the engines.
// Returns 1 when row 8 holds a stop-and-park prompt.
int ParkingRows() {
  char line[kScreenTextSize];
  if (!GatesRequired()) {
    Centre(7, "When Ready", kColourWhite);
  } else {
    GateGuidanceRec gate;
    if (FindGuidanceGate(&gate) < 0) {
      Centre(7, "When At Ramp", kColourWhite);
    } else {
      // The bearing and distance only on the way: beyond twice the gate's radius and inside 4 km.
      char where[24] = "";
      if (gate.Metres > 2.0 * gate.Radius && gate.Metres < kGateGuidanceMetres)
        std::snprintf(where, sizeof where, " (%d/%dM)", gate.Bearing, static_cast<int>(gate.Metres));
      std::snprintf(line, sizeof line, "%s %s%s", gate.Assigned ? "Assigned" : "Nearest:", gate.Name, where);
      Centre(7, line, kColourWhite);
    }
  }
  if (FlightSensors.groundSpeed >= 1.0) return 0;
  // Floats, amphibians and helicopters are not held by a parking brake at the stand.
  const bool brakeHolds = AircraftConfig.UndercarriageCode == 0 && !IsRotorcraft();
  if (brakeHolds && !PageParkingBrake) {
    Centre(8, "Set Parking Brake", kColourWhite);
    return 1;
  }
  const int engine = EngineTypeCode(AircraftConfig.ENGINETYPE);
  if ((engine == 1 || engine == 5) && AnyEngineRunningAsRead()) {
    Centre(8, "Shut Down All Engines", kColourWhite);
    return 1;
  }
  return 0;
}

// Row 7 (row 11 on page 26) while the cabin service runs or is suspended, a dispatch reply is
// awaited, the holdover runs, or the V-speeds are known: the first that applies. 1 when written.
int FlightStatusLine(int row, bool replyLine) {
  char line[kScreenTextSize];
  const CabinServiceStateRec& c = CabinServiceState;
  const int service = CabinServiceStatus();
  if (service != 0 && (c.Aboard <= 0 || c.Served < c.Aboard)) {
    char text[kCabinServiceTextSize] = "";
    CabinServiceText(text, service == 1 ? 1 : 2);
    AddScreenText(row, kAlignCentre, kFontSmall, text, service == 1 ? kColourGreen : kColourYellow);
    return 1;
  }
  if (replyLine && PendingReply.Pending && PendingReply.Hold == 0) {
    Centre(row, "(Reply Pending)", kColourWhite);
    return 1;
  }
  if (FlightStage == 3 && HoldoverMinutesLeft() >= 0) {
    HotRemainingLine(row, kColourWhite);
    return 1;
  }
  if (FlightStage <= 3 && !IsRotorcraft() && (GetV1() > 0 || GetVR() > 0 || GetV2() > 0)) {
    std::snprintf(line, sizeof line, "Flaps %d V1=%d VR=%d V2=%d", GetFlapsHandle(), GetV1(), GetVR(), GetV2());
    Centre(row, line, kColourWhite);
    return 1;
  }
  if (FlightStage == 4 && AirPhase == 3 && GetVRef() > 0) {
    std::snprintf(line, sizeof line, "Flaps %d VRef=%d", GetFlapsHandle(), GetVRef());
    Centre(row, line, kColourWhite);
    return 1;
  }
  return 0;
}

// The VCDU ends a gear-up landing with the inspection page.
int GearUpLanding() {
  if (!GearUpLandingDue()) return 0;
  EndGearUpLanding(true, "ACARS reset - 3");
  SetPage(kPageInspection);
  DrawVcduPage();
  return 1;
}

// The destination's weather asked for when the METAR held of it is older than the stale limit.
void RefreshDestinationWeather() {
  if (MetarAge("metar", CurrentFlight.Dest) > CurrentStaleLimit) RequestAcm(kDestinationWeatherCode, CurrentFlight.Dest);
}

// The de-icing hint at taxi-out while de-icing is required and no holdover runs: the phase on row
// 5, the facility and its distance on rows 6 and 7. 1 shown, 0 not, -1 the aircraft is inside the
// facility's radius and the de-icing page was shown instead.
int DeicingHint() {
  if (FlightStage != 3 || !OnGround || GroundHold[1] != kHoldIcing || HoldoverMinutesLeft() >= 0) return 0;
  if (!OptionSettings.ENABLE_DESIGNATED_DEICING) return 0;
  int metres = 0, bearing = 0;
  const int sizeClass = AircraftConfig.VOLUMECLASS > 0 ? AircraftConfig.VOLUMECLASS : 1;
  const int pad = NearestDeicePad(sizeClass, &metres, &bearing);
  if (pad < 0) return 0;
  const DeicingFacilityRec& f = DeicingFacilityTable.Entry[pad];
  const int radius = f.Radius >= 1.0 ? static_cast<int>(f.Radius) : kDeicePadRadius;
  if (metres <= radius) {
    DeiceReturnPage = kPageFlightMenu;
    SetPage(kPageDeicing);
    DrawVcduPage();
    return -1;
  }
  Centre(5, DeicingFacilityTable.Count > 1 ? "Taxi to Best Deicing Facility" : "Taxi to Deicing Facility", kColourWhite);
  Centre(6, f.Name[0] ? f.Name : "Deicing Facility", kColourWhite);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, " (%3.1f/%dM)", metres / 1852.0, radius);
  Centre(7, line, kColourWhite);
  return 1;
}

void DrawFlightMenu() {
  // The Flight Menu before OUT starts the flight.
  if (MonitorStage < 3 && FlightOutText[0] == 0) SOT(kPageFlightMenu);
  if (GearUpLanding()) return;
  WritePageHeader(0, 1, "Flight Menu", kPageFlightMenu);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "%s %d %s", AirlineConfig.SHORTNAME, CurrentFlight.FlightNo, CurrentFlight.Dest);
  Centre(2, line, kColourGreen);
  BlockTimeText(line, sizeof line, "Block Time %d:%02d%s", PlannedMinutes(), ActualMinutes());
  Centre(4, line, BlockTimeColour(PlannedMinutes(), ActualMinutes()));
  if (OnGround) GroundSpeedRow(5);
  const int hint = DeicingHint();
  if (hint < 0) return;  // inside the facility's radius: the de-icing page took over
  if (!hint) Centre(6, PhaseText(), kColourWhite);
  if (!hint && HelicopterSetdown()) {
    std::snprintf(line, sizeof line, "GS: %f  AGL: %d", FlightSensors.groundSpeed, FlightSensors.agl);
    Centre(5, line, kColourWhite);
  }
  int row8Taken = 0;
  if (hint) {
    // the hint holds rows 6 and 7
  } else if (Rollout()) {
    RolloutRow();
  } else if (FlightStatusLine(7, true)) {
    // row 7 taken
  } else if (FlightStage >= 5) {
    row8Taken = ParkingRows();
  } else if (FlightStage == 4 && AirPhase > 1) {
    ArrivalForecastRow();
  }
  const bool revise = PlannedMinutes() - ActualMinutes() >= kReviseBlockMinimum;
  int l4 = 0, r4 = 0, l5 = 2;
  if (!row8Taken) {
    AddLskText(4, kFontByRow, "<REVISE BLOCK", revise ? kColourGreen : kColourGrey);
    l4 = revise ? 1 : 0;
    AddLskLabel(10, "COMMS>");
    r4 = 4;
  }
  if (FlightStage >= 5 && GatesRequired()) {
    // No parking while a refuelling stop is planned: the flight goes on from here.
    const bool refuelStop = EmergencyState.RefuelStopMark != 0;
    AddLskText(5, kFontByRow, "<PARKING", refuelStop ? kColourGrey : kColourGreen);
    if (refuelStop) l5 = 0;
  } else {
    AddLskLabel(5, AlternateSet() ? "<DIVERT" : "<ALTERNATE");
  }
  AddLskLabel(11, "EMERGENCY>");
  CaptainAwayLine(11, kColourCyan);
  AddLskLabel(6, "<CANCEL FLT");
  AddLskLabel(12, "PROGRESS>");
  BindLineSelectKeys(kCodeMute, 0, 0, l4, l5, 9, 0, 0, 0, r4, 5, 3);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

// The airport entry sets the alternate and comes back to the Flight Menu.
void OpenAlternateEntry() {
  SelectionPages.SelectMode = kEntryAlternate;
  SelectionPages.SelectReturn = kPageFlightMenu;
  SelectionPages.SelectNext = kPageFlightMenu;
  SetUpPages.EntryStatus[0] = 0;
  SetPage(kPageAlternate);
}

void FlightMenuCode(int code) {
  switch (code) {
    case 1:
      if (PlannedMinutes() - ActualMinutes() < kReviseBlockMinimum) return;
      EnterBlockRevision();
      break;
    case 2:
      GroundPages.parkingReassign = 0;
      if (FlightStage >= 5 && GatesRequired()) {
        if (EmergencyState.RefuelStopMark) return;
        SetPage(kPageParking);
      } else if (AlternateSet()) {
        // The divert page starts from the alternate, with the destination's weather asked afresh.
        RequestAcm(kDestinationWeatherCode, CurrentFlight.Dest);
        EmergencyState.TypedAirport[0] = 0;
        SetPage(kPageDivert);
      } else {
        OpenAlternateEntry();
      }
      break;
    case 3:
      SetPage(kPageProgress);
      break;
    case 4:
      SetPage(kPageComms);
      break;
    case 5:
      SetPage(kPageEmergency);
      break;
    case kCodeMute:
      VoicesMuted = VoicesMuted ? 0 : 1;
      SetPage(kPageFlightMenu);
      break;
    case 9:
      RefreshDestinationWeather();
      OpenCancelFlight(kPageFlightMenu);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 26 ------------------------------------------------------------------------------------
// The great-circle distance from the aircraft to the destination, NM; -1 when it is not known.
int DistanceToDestination() {
  const int dest = FindAirport(CurrentFlight.Dest);
  if (dest < 0) return -1;
  return DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                            AirportTable.Lon[dest], 0.0);
}

void DistanceValue(int nm, char* out, int size) { FormatDistance(nm < 0 ? 0 : nm, ProfileSettings.Distance, 0, out, size); }
// Row 6 left: the payload while the altimeter rule is off, else the transition altitude of the
// departure (before the descent) or the level of the destination, its value right-aligned in the
// eight columns beside the label as the other values of the page; red above it with the altimeter
// off standard, yellow within 2000 ft of it (not once the approach is cleared, nor in an emergency).
void TransitionRow() {
  char line[kScreenTextSize], value[kUnitTextSize + 8];
  if (OptionSettings.DISABLE_STD) {
    FormatWeight(CurrentFlight.Payload, ProfileSettings.Weight == kWeightPounds, 0, value, 8);
    std::snprintf(line, sizeof line, "Payld : %s", value);
    AddScreenText(6, kAlignLeft, kFontSmall, line, kColourGreen);
    return;
  }
  const bool descending = FlightStage == 4 && AirPhase == 3;
  int feet = 0;
  if (!descending) {
    feet = TransitionAltitude(CurrentFlight.Dep);
    if (feet <= 0) return;
    std::snprintf(value, sizeof value, "%dFT", feet);
    std::snprintf(line, sizeof line, "TA    :%*s", kValueColumns + 1, value);
  } else {
    char level[16] = "";
    feet = TransitionLevelText(CurrentFlight.Dest, level, sizeof level);
    if (feet <= 0) return;
    if (feet < 1000) feet *= 100;  // a level is given in hundreds of feet
    std::snprintf(value, sizeof value, "FL%03d", feet / 100);
    std::snprintf(line, sizeof line, "TL    :%*s", kValueColumns + 1, value);
  }
  int colour = kColourGreen;
  if (!ApproachCleared && !EmergencyDeclared && !OnGround) {
    const int mb = GetKohlsman();
    const bool standard = mb >= 1012 && mb <= 1014;
    const int altitude = FlightSensors.indicatedAltitude;
    if (!standard && altitude > feet) colour = kColourRed;
    else if (std::abs(altitude - feet) <= 2000) colour = kColourYellow;
  }
  AddScreenText(6, kAlignLeft, kFontSmall, line, colour);
}

// Row 6 right: the aircraft's weight, white above the maximum landing weight.
void GrossWeightRow() {
  char line[kScreenTextSize], value[kUnitTextSize + 8];
  const int gross = GetTotalWeight();
  FormatWeight(gross, ProfileSettings.Weight == kWeightPounds, 0, value, 8);
  std::snprintf(line, sizeof line, "Gross : %8s", value);
  const int maxLanding = AircraftConfig.MAXLANDINGWEIGHT;
  AddScreenText(6, kAlignRight, kFontSmall, line, maxLanding > 0 && gross > maxLanding ? kColourWhite : kColourGreen);
}

// Row 8 left: the turbulence felt in flight; heavy and severe in yellow.
void TurbulenceRow() {
  static const char* const kLevels[] = {"None", "Light", "Moderate", "HEAVY", "SEVERE"};
  const int level = EffectsState.TurbulenceLevel;
  const bool known = !OnGround && level >= 0 && level <= 4;
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Turb  : %s", known ? kLevels[level] : "N/A");
  AddScreenText(8, kAlignLeft, kFontSmall, line, known && level >= 3 ? kColourYellow : kColourGreen);
}

void DrawProgress() {
  WritePageHeader(0, 1, "Progress", kPageProgress);
  const DestinationEstimateRec& e = DestinationEstimate;
  char line[kScreenTextSize], value[24];
  std::snprintf(line, sizeof line, "%s %d %s->%s", AirlineConfig.SHORTNAME, CurrentFlight.FlightNo, CurrentFlight.Dep,
                CurrentFlight.Dest);
  Centre(2, line, kColourGreen);
  BlockTimeText(line, sizeof line, "Block : %02d:%02d%s", PlannedMinutes(), ActualMinutes());
  AddScreenText(4, kAlignLeft, kFontSmall, line, BlockTimeColour(PlannedMinutes(), ActualMinutes()));
  // Est IN: the minutes still to fly as h:mm, "P" along the plan or "D" direct; white once the
  // block at IN passes the planned block.
  if (!e.Known) {
    AddScreenText(4, kAlignRight, kFontSmall, "Est IN: N/A     ", kColourGreen);
  } else {
    std::snprintf(line, sizeof line, "Est IN:  %02d:%02d %s", e.RemainingMinutes / 60, e.RemainingMinutes % 60,
                  e.AlongPlan ? "P" : "D");
    AddScreenText(4, kAlignRight, kFontSmall, line, e.EstimatedIn > PlannedMinutes() ? kColourWhite : kColourGreen);
  }
  const int nm = DistanceToDestination();
  std::snprintf(line, sizeof line, "Dist  : %dNM", nm < 0 ? 0 : nm);
  AddScreenText(5, kAlignLeft, kFontSmall, line, kColourGreen);
  DistanceValue(e.RemainingNm, value, 8);
  std::snprintf(line, sizeof line, "Rem   : %8s", value);
  AddScreenText(5, kAlignRight, kFontSmall, line, kColourGreen);
  TransitionRow();
  GrossWeightRow();
  std::snprintf(line, sizeof line, "Gndsp : %d", static_cast<int>(FlightSensors.groundSpeed));
  AddScreenText(7, kAlignLeft, kFontSmall, line, kColourGreen);
  // Range on the fuel aboard: white when it does not reach the destination along the way flown.
  if (!e.Known || e.RangeNm < 0) {
    AddScreenText(7, kAlignRight, kFontSmall, "Range : N/A     ", kColourGreen);
  } else {
    DistanceValue(e.RangeNm, value, 8);
    std::snprintf(line, sizeof line, "Range : %8s", value);
    AddScreenText(7, kAlignRight, kFontSmall, line, e.RangeNm < e.RemainingNm ? kColourWhite : kColourGreen);
  }
  TurbulenceRow();
  std::snprintf(line, sizeof line, "Fuel  : %8d", FuelOnBoardPounds());
  AddScreenText(8, kAlignRight, kFontSmall, line, kColourGreen);
  DescribeFlight(line, sizeof line);
  AddScreenText(9, kAlignCentre, kFontSmall, line, kColourGreen);
  if (!CaptainAwayLine(11, kColourCyan)) FlightStatusLine(11, false);
  AddLskLabel(5, "<WEATHER");
  AddLskLabel(11, "INFO>");
  AddLskLabel(6, "<RETURN");
  int r6 = 0;
  if (FlightPlan.Loaded) {
    AddLskLabel(12, DirectRouting ? "PLANNED>" : "DIRECT>");
    r6 = 3;
  }
  BindLineSelectKeys(kCodeMute, 0, 0, 0, 1, 9, 0, 0, 0, 0, 2, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

void ProgressCode(int code) {
  switch (code) {
    case 1:
      ReturnPages.Wx = kPageProgress;  // the request page's RETURN comes back here
      SetPage(kPageWeatherRequest);
      break;
    case 2:
      ReturnPages.Stat = kPageProgress;
      SetPage(kPageInformation);
      break;
    case 3:
      // Direct routing on, or off again while a flight plan is loaded.
      if (!DirectRouting) DirectRouting = 1;
      else if (FlightPlan.Loaded) DirectRouting = 0;
      UpdateDestinationEstimate();
      SetPage(kPageProgress);
      break;
    case kCodeMute:
      VoicesMuted = VoicesMuted ? 0 : 1;
      SetPage(kPageProgress);
      break;
    case 9:
      SetPage(kPageFlightMenu);
      break;
    default:
      return;
  }
  Done();
}

}  // namespace

int GearUpLandingDue() {
  if (FlightStage != 5 || FlightInText[0] != 0 || StageTransition.recordWritten) return 0;
  if (OptionSettings.DISABLE_CRASH || !FailureDrawMade || AircraftConfig.UndercarriageCode == 2) return 0;
  return GearIsUp() == 1 ? 1 : 0;
}

void EndGearUpLanding(bool inspection, const char* resetLine) {
  std::snprintf(CurrentRecord.Rec.Code, sizeof CurrentRecord.Rec.Code, "XX");
  if (FlightOnText[0] == 0) SOnT(1);
  SIT();
  FlightSummary.LogDamage = 999;
  CurrentRecord.Rec.LogDamage = 999;
  if (inspection) RequestInspection(5, 1);
  TAGI("Writelog(0) Location 17", 0);
  LogMessage(resetLine);
}

int BlockTimeColour(int planned, int actual) {
  int late = 0, early = 0;
  const int left = OnTimeTolerance(planned, actual, &late, &early);
  if (left < 0) return -left > late ? kColourRed : kColourWhite;
  return left <= early ? kColourWhite : kColourGreen;
}

void BlockTimeText(char* out, int size, const char* format, int planned, int actual) {
  const int left = planned - actual;
  const int magnitude = left < 0 ? -left : left;
  std::snprintf(out, static_cast<size_t>(size), format, magnitude / 60, magnitude % 60, left < 0 ? "-" : "");
}

const char* WeatherHoldScope() {
  if (GroundHold[0] < 0) return "(Destination below minimums)";
  if (GroundHold[0] > 0) return "(Departure below minimums)";
  return "(Icing conditions)";
}

const char* WeatherHoldReason() {
  const int code = GroundHold[0] < 0 ? -GroundHold[0] : GroundHold[0];
  switch (code) {
    case kHoldVisibility: return "Low visibility";
    case kHoldCeiling: return "Low ceiling";
    case kHoldContamination: return "Runway contamination";
    case kHoldWindLimit: return "Wind at the landing limit";
    case kHoldGale: return "Gale force winds";
    case kHoldStorm: return "Storm force winds";
    case kHoldCyclone: return "Hurricane force winds";
    case 0: break;
    default: return "Weather hazard";
  }
  return GroundHold[1] == kHoldIcing ? "Airframe icing: de-ice" : "";
}

const char* PhaseText() {
  // The texts follow the stage before the one the flight is in: OUT taxis for departure, OFF flies
  // by its air phase, ON taxis in.
  switch (FlightStage - 1) {
    case -1:
      return "Login";
    case 0:
      return "Pre-Load";
    case 1:
      return "Loading";
    case 2:
      return IsRotorcraft() ? "Prepare for Departure" : "Taxi for Departure";
    case 3:
      switch (AirPhase) {
        case 1:
          return "Climb";
        case 2:
          return "Cruise";
        case 3:
          if (StageTransition.goArounds > 0) return "Missed Approach";
          return HelicopterSetdown() ? "Setdown" : "Descent";
        default:
          // After a go-around the air phase restarts: "Go Around" while the go-around is verified.
          if (StageTransition.goArounds > 0) return ALP == 4 ? "Go Around" : "Missed Approach";
          return "Enroute";
      }
    case 4:
      if (Rollout()) return "Rollout";
      if (EmergencyState.RefuelStopMark) return "Taxi to Fuel";
      return AirlineConfig.ROLE == 1 ? "Taxi to Ramp" : "Taxi to Gate";
    case 5:
      return "At Ramp";
    case 6:
      return "Unloading";
    default:
      return FlightStage - 1 >= 7 ? "Parked" : "Unknown!";
  }
}

int DrawFlightPage(int page) {
  switch (page) {
    case kPageLoadComplete:
      DrawLoadComplete();
      return 1;
    case kPageFlightMenu:
      DrawFlightMenu();
      return 1;
    case kPageProgress:
      DrawProgress();
      return 1;
    default:
      return 0;
  }
}

int FlightPageCode(int page, int code) {
  switch (page) {
    case kPageLoadComplete:
      LoadCompleteCode(code);
      return 1;
    case kPageFlightMenu:
      FlightMenuCode(code);
      return 1;
    case kPageProgress:
      ProgressCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
