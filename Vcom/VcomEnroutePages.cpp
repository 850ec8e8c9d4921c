// The VCOM's en-route pages: Flight Status (23) with its gear-up landing check, Revise Block Time
// (24), Divert to Alternate (25), Enroute Progress (26), Request Delay (27), Cancel Flight (28),
// Communications (35), EMERGENCY (36), Emergency (48), Announcements (55) and Request (63). Their
// function keys give the codes the shared cases act on (Device/FlightPages, BlockTimePages,
// EmergencyPages, CommunicationsPages); VcomEnroutePageCode maps the keys whose code differs.
#include <cstdio>
#include <cstring>

#include "Cabin/CabinService.h"
#include "Cabin/Loader.h"
#include "Cabin/PendingCabin.h"
#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/Failures.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/DestinationEstimate.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/VariableAccess.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Nothing in the monitor produces a one-shot line for Flight Status: the row stays empty in a flight
// and shows what a caller sets (the tests set it).
VcomStatusLineRec VcomStatusLine;

namespace {

int PlannedMinutes() { return CurrentRecord.Rec.ETE; }
// The minutes since OUT count only once an OUT time is recorded; before that the flight has used
// none of its block.
int ActualMinutes() { return FlightOutText[0] ? MinutesSinceOut : 0; }
// Slower than 1 knot counts as standing for the ramp and gate prompts. Stopped, used for
// emergencies, is stricter and also needs the aircraft on the ground.
bool Standing() { return FlightSensors.groundSpeed < 1.0; }
// Gate guidance needs both the pilot's profile and the airline to ask for it.
bool GateRule() { return ProfileSettings.RequireGate != 0 && AirlineConfig.ASSIGNGATES != 0; }
// "TBD" is a placeholder, so it counts as no alternate, just as an empty field does.
bool AlternateSet() { return CurrentFlight.Alt[0] != 0 && std::strcmp(CurrentFlight.Alt, "TBD") != 0; }
// Only engine type codes 1 and 5 bring the shutdown prompt, and only while an engine is read as
// running.
bool EnginesMustStop() {
  const int rule = EngineTypeCode(AircraftConfig.ENGINETYPE);
  return (rule == 1 || rule == 5) && AnyEngineRunningAsRead();
}
// Floats, amphibians and rotorcraft are not held by a parking brake at the stand.
bool BrakeMustBeSet() { return AircraftConfig.UndercarriageCode == 0 && !IsRotorcraft() && !PageParkingBrake; }

// The on-time verdict of the estimated arrival (block minutes flown plus the minutes still to fly)
// against the plan: planned - estimated, with the late and early tolerances.
int ArrivalMargin(int* late, int* early) {
  // Without a known estimate the remaining minutes count as 0, so the margin then compares the
  // plan with the time flown alone.
  const int remaining = DestinationEstimate.Known ? DestinationEstimate.RemainingMinutes : 0;
  return OnTimeTolerance(PlannedMinutes(), ActualMinutes() + remaining, late, early);
}
// Red when the estimate is later than the late tolerance allows, green when it beats the early
// tolerance, white between. With a plan of 120, an estimate of 130 and a tolerance of 5, the
// margin is -10, below -5, so red.
int MarginColour() {
  int late = 0, early = 0;
  const int margin = ArrivalMargin(&late, &early);
  if (margin < -late) return kColourRed;
  return margin > early ? kColourGreen : kColourWhite;
}

// "%d:%02d%s": hours and minutes of the remaining planned block, "-" when overrun, else a blank.
void RemainingText(char* out, int size) {
  // The sign is taken off before splitting into hours and minutes and comes back as a trailing
  // "-": 90 planned and 100 flown give "0:10-". The blank used otherwise keeps the digits in the
  // same columns when the text is set against the right edge.
  const int left = PlannedMinutes() - ActualMinutes();
  const int magnitude = left < 0 ? -left : left;
  std::snprintf(out, static_cast<size_t>(size), "%d:%02d%s", magnitude / 60, magnitude % 60, left < 0 ? "-" : " ");
}

// ---- 23 -----------------------------------------------------------------------------------------
// The page's stage (the monitor's stage + 1, as the VCOM counts them) as text.
const char* StageText() {
  switch (FlightStage + 1) {
    case 0: return "Parked";
    case 1: return "Login";
    case 2: return "Pre-Load";
    case 3: return "Loading";
    case 4: return "Taxi for Departure";
    case 5:
      // Only the en-route stage is divided further, by the air phase; an air phase outside 1 to 3
      // reads as plain "Enroute".
      switch (AirPhase) {
        case 1: return "Climb";
        case 2: return "Cruise";
        case 3: return "Descent";
        default: return "Enroute";
      }
    case 6:
      // A fuel stop is tested first, so it takes the place of the ramp or gate wording whatever
      // the airline's role.
      if (EmergencyState.RefuelStopMark) return "Taxi to Fuel";
      return AirlineConfig.ROLE == 1 ? "Taxi to Ramp" : "Taxi to Gate";
    case 7: return "At Ramp";
    case 8: return "Unloading";
    default: return "Unknown!";
  }
}

// Row 7 at stage 5 under the gate rule: the assigned or nearest spot, and rows 8 once inside it.
// 1 when row 7 was written.
int GateRows() {
  GateGuidanceRec gate;
  // With no gate found nothing is written, and the 0 tells the caller that row 7 is still as it
  // was.
  if (FindGuidanceGate(&gate) < 0) return 0;
  char where[24] = "";
  const bool inside = gate.Metres <= gate.Radius;
  // The distance is added only between the spot's own radius and the guidance range; inside or
  // farther out the name stands alone. At 40 metres from a spot of radius 15, within range, it
  // reads " (40/15M)".
  if (!inside && gate.Metres <= kGateGuidanceMetres)
    std::snprintf(where, sizeof where, " (%d/%dM)", static_cast<int>(gate.Metres), gate.Radius);
  char line[64];
  std::snprintf(line, sizeof line, "%s %s%s", gate.Assigned ? "Assigned" : "Nearest:", gate.Name, where);
  int written = 0;
  // A line as wide as the screen or wider is left out altogether, and the result then stays 0.
  if (std::strlen(line) < static_cast<size_t>(kVcomColumns)) {
    VcomLine(7, kVcomCentre, line);
    written = 1;
  }
  // Both prompts go to row 8 and are padded to the same 36 characters, so when both apply the
  // brake prompt, written second, fully covers the engine one. They appear even if row 7 was not
  // written.
  if (inside && Standing()) {
    if (EnginesMustStop()) VcomText(8, kVcomCentre, "   >>> Shut Down All Engines <<<    ", kColourWhite);
    if (BrakeMustBeSet()) VcomText(8, kVcomCentre, "     >>> Set Parking Brake <<<      ", kColourWhite);
  }
  return written;
}

// Offers row 7 to one source after another, and a later one overwrites an earlier one, so the
// order of the blocks is their priority. The row7 flag records that something was written, and the
// ramp prompts and the on-time line show only when nothing was.
void FlightStatusRow7() {
  char line[64];
  bool row7 = false;
  VcomStatusLineRec& status = VcomStatusLine;
  if (status.Shown > 0) {
    // Counts draws, not time: the line is shown for as many draws of the page as Shown held, then
    // gives way.
    status.Shown--;
    VcomText(7, kVcomCentre, status.Text, kColourWhite);
    row7 = true;
  }
  const CabinServiceStateRec& c = CabinServiceState;
  // 1 is a service under way and 2 a suspended one; any other status writes nothing here.
  const int service = CabinServiceStatus();
  if (service == 1) {
    const char* kind = c.Level == 1 ? "Snack" : c.Level == 2 ? "Meal" : "Cabin";
    VcomTextF(7, kVcomCentre, kColourGreen, "%s Service: %d/%d PAX", kind, c.Served, c.Aboard);
    row7 = true;
  } else if (service == 2) {
    VcomTextF(7, kVcomCentre, kColourGreen, "Service: Suspended %d/%d PAX", c.Served, c.Aboard);
    row7 = true;
  }
  if (PendingReply.Pending && PendingReply.Hold == 0) {
    // The row is cleared first because this text is shorter than the service lines it may replace,
    // whose ends would otherwise remain on both sides.
    HideScreenRow(7);
    VcomLine(7, kVcomCentre, "(Reply Pending)");
    row7 = true;
  }
  // Shown while taxiing out, and only once a V1 has been set.
  if (FlightStage == 3 && GetV1() > 0) {
    VcomTextF(7, kVcomCentre, kColourGreen, "Flaps %d V1=%d VR=%d V2=%d", GetFlapsHandle(), GetV1(), GetVR(), GetV2());
    row7 = true;
  }
  // Needs the descent phase, a landing speed already set and the flaps out, so it does not show in
  // a clean descent.
  if (FlightStage == 4 && GetVRef() > 0 && AirPhase == 3 && AvarReal("(A:TRAILING EDGE FLAPS LEFT ANGLE,degrees)") > 0) {
    VcomTextF(7, kVcomCentre, kColourGreen, "VRef=%d", GetVRef());
    row7 = true;
  }
  // When the gate rule applies, the ramp prompts of the other branch are not tried, even if
  // GateRows wrote nothing.
  if (FlightStage == 5 && GateRule()) {
    if (GateRows()) row7 = true;
  } else if (FlightStage == 5 && !row7 && Standing()) {
    // One prompt at a time, engines first: the brake is asked for only once no engine shutdown is
    // due.
    if (EnginesMustStop()) {
      VcomText(7, kVcomCentre, "   >>>     When At Ramp      <<<    ", kColourWhite);
      VcomText(8, kVcomCentre, "   >>> Shut Down All Engines <<<    ", kColourWhite);
      row7 = true;
    } else if (BrakeMustBeSet()) {
      VcomText(7, kVcomCentre, "     >>>   When At Ramp    <<<      ", kColourWhite);
      VcomText(8, kVcomCentre, "     >>> Set Parking Brake <<<      ", kColourWhite);
      row7 = true;
    }
  }
  // The fallback in flight. Being this late in the function, it appears only when no message above
  // has claimed the row.
  if (FlightStage == 4 && !row7) {
    int late = 0, early = 0;
    const int margin = ArrivalMargin(&late, &early);
    if (margin < -late) {
      // Counts the minutes beyond the tolerance, not the whole delay: a margin of -20 with a late
      // tolerance of 5 gives 15 MINS LATE.
      const int by = -margin - late;
      std::snprintf(line, sizeof line, "%d MIN%s LATE", by, by > 1 ? "S" : "");
    } else if (margin > early) {
      // The same for early arrivals: a margin of 12 with a tolerance of 10 reads 2 MINS EARLY.
      const int by = margin - early;
      std::snprintf(line, sizeof line, "%d MIN%s EARLY", by, by > 1 ? "S" : "");
    } else {
      std::snprintf(line, sizeof line, "ON-TIME");
    }
    VcomLine(7, kVcomCentre, line);
  }
}

void DrawFlightStatus() {
  // The Flight Status page before OUT starts the flight, as the VCDU's Flight Menu does.
  if (MonitorStage < 3 && FlightOutText[0] == 0) SOT(kPageFlightMenu);
  // Tested before anything is written, because a gear-up landing ends the flight and another page
  // has to be shown instead.
  if (GearUpLandingDue()) {
    // Landed with the gear up: the flight ends as a crash and the device returns to the sign-on.
    EndGearUpLanding(false, "ACARS reset - 4");
    // The page is changed before the redraw so that the sign-on is what gets drawn; the return
    // then keeps Flight Status from being written over it.
    SetPage(kPageSignOn);
    DrawVcomPage();
    return;
  }
  WriteVcomPageHeader("Flight Status", kPageFlightMenu);
  VcomTextF(2, kVcomCentre, kColourGreen, "%s Flight %d to %s", AirlineConfig.SHORTNAME, CurrentFlight.FlightNo,
            CurrentFlight.Dest);
  VcomLine(4, kVcomCentre, " Remaining Block is   :  ");
  char text[24];
  RemainingText(text, sizeof text);
  // Placed by its length so that it ends at the right edge. The colour follows the estimated
  // arrival, not the number shown: with 120 planned, 60 flown and 80 still to fly, "1:00" is 20
  // minutes late and turns red if the tolerance is smaller.
  VcomText(4, kVcomColumns - static_cast<int>(std::strlen(text)), text, MarginColour());
  VcomTextF(6, kVcomCentre, kColourGreen, "Flight Stage: %s", StageText());
  FlightStatusRow7();
  VcomText(9, 2, "F1=Revise Block Time  F4=Communication", kColourBlue);
  // F2 has three meanings, tried in this order: parking once landed at an airline that assigns
  // gates, diverting when an alternate is set, and otherwise choosing one. The key is in the mask
  // in all three cases.
  if (FlightStage >= 5 && AirlineConfig.ASSIGNGATES != 0) VcomText(10, 2, "F2=Parking", kColourBlue);
  else if (AlternateSet()) VcomTextF(10, 2, kColourBlue, "F2=Divert to %s", CurrentFlight.Alt);
  else VcomText(10, 2, "F2=Select ALT", kColourBlue);
  VcomText(10, 21, "F5=Emergency", kColourBlue);
  VcomText(11, 2, "F3=Progress        F9=Save/Cancel", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(9));
  PageLive = 1;
}

// ---- 24 -----------------------------------------------------------------------------------------
void Hmm(char* out, int size, int minutes) {
  // A negative time is shown as 0:00; 95 gives 1:35.
  if (minutes < 0) minutes = 0;
  std::snprintf(out, static_cast<size_t>(size), "%d:%02d", minutes / 60, minutes % 60);
}

void DrawReviseBlock() {
  // The limits are worked out anew on each draw, ahead of the reads of the requested block and the
  // remaining minutes below.
  ComputeRevisionLimits();
  WriteVcomPageHeader("Revise Block Time", kPageReviseBlock);
  VcomLine(2, 1, "Exceeding maximum will file a delay.");
  VcomTextF(3, 1, kColourGreen, "%d change per flight allowed, more", AirlineConfig.POLICY_BLOCK_TIME);
  const DelayEvidenceRec& d = DelayEvidenceState;
  // Any one sign of an outside delay (a ground delay, a hold flown or a go-around) is enough for
  // the wording that accepts extra revisions.
  if (d.GroundDelay || d.HoldFlown || StageTransition.goArounds > 0) {
    VcomLine(4, 1, "will reduce your score. Extra revisions");
    VcomLine(5, 1, "due to ATC delays will be accepted.");
  } else {
    VcomLine(4, 1, "will reduce your score.");
  }
  const int overdue = ActualMinutes() - PlannedMinutes();
  if (overdue > 0) VcomTextF(7, kVcomCentre, kColourGreen, "You are overdue by %d", overdue);
  char text[16];
  Hmm(text, sizeof text, BlockRevision.Requested);
  VcomTextF(8, kVcomCentre, kColourGreen, "Current Block is %s", text);
  // With no en-route minutes left there is nothing to revise, so only F9 is offered.
  if (RemainingEnrouteMinutes() > 0) {
    VcomText(10, 3, "F1=Decrease        F3=Accept", kColourBlue);
    VcomText(11, 3, "F2=Increase        F9=Cancel", kColourBlue);
    VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9));
  } else {
    VcomText(11, kVcomCentre, "F9=Cancel", kColourBlue);
    VcomKeys(VcomF(9));
  }
  PageLive = 0;
}

// ---- 25, 27, 28 ---------------------------------------------------------------------------------
// The weather case of the destination's report: visibility, wind, ceiling or the weather flag at
// the airline's landing limits.
bool WeatherAuthorised() {
  // One condition is enough, and the limits themselves count: visibility exactly at LANDVISIBILITY
  // or wind exactly at LANDMAXWIND already authorises.
  const DestinationWeatherRec& w = DestinationWeather;
  return w.visibilityMetres <= AirlineConfig.LANDVISIBILITY || w.windSpeed >= AirlineConfig.LANDMAXWIND ||
         w.ceiling <= AirlineConfig.LANDCEILING || w.hazardClass > 2;
}

// Row 6's weather verdict (row 7 the report's figures in debug mode). 1 when authorised.
int WeatherVerdict(const char* authorised, const char* refused) {
  // Without a report for the destination the answer is 0, the same as a refusal; only the text on
  // the row tells them apart.
  if (!DestinationWeatherHeld()) {
    VcomTextF(6, kVcomCentre, kColourRed, "(No Wx Report for %s)", CurrentFlight.Dest);
    return 0;
  }
  const bool yes = WeatherAuthorised();
  VcomLine(6, kVcomCentre, yes ? authorised : refused);
  const DestinationWeatherRec& w = DestinationWeather;
  if (VcomDebugMode)
    VcomTextF(7, kVcomCentre, kColourGreen, "(Flag %d Vis %dM Wnd %dK Ceil %d)", w.hazardClass, w.visibilityMetres,
              w.windSpeed, w.ceiling);
  return yes ? 1 : 0;
}

// Null covers both an empty reason and an unknown code. DrawDivert then hides F4, and
// VcomEnroutePageCode refuses to act on it.
const char* DivertReasonName() {
  const char* r = EmergencyState.DivertReason;
  if (std::strcmp(r, "AW") == 0) return "Weather";
  if (std::strcmp(r, "AM") == 0) return "Mechanical";
  if (std::strcmp(r, "AC") == 0) return "Cabin Emergency";
  return nullptr;
}

// The cabin emergency as the divert page weighs it: 3 the crew advises to declare, 2 a cabin
// emergency (smoke), 1 a medical one, 0 none.
int CabinEmergencyState() {
  // The gravest state is tested first, since more than one of these marks can be set at once.
  if (EmergencySevere) return 3;
  if (CabinEmergency) return 2;
  return MedicalEmergency ? 1 : 0;
}

// A later verdict of row 6 replaces what the row shows: the row is blanked first, so that a shorter
// line never leaves the ends of a longer one around it.
void ReplaceVerdict(const char* text) {
  HideScreenRow(6);
  VcomLine(6, kVcomCentre, text);
}

// Row 6 is built up by successive verdicts, each replacing the one before, so their order sets the
// priority. The verdict is only displayed; the prompts and keys depend on the chosen reason.
void DrawDivert() {
  WriteVcomPageHeader("Divert to Alternate", kPageDivertRequest);
  VcomLine(2, 2, "Select the reason for the diversion");
  // F4 (Divert) is the key that changes the destination; F3 chooses the cabin emergency reason.
  VcomLine(3, 2, "then press F4 to change destination");
  const char* reason = DivertReasonName();
  VcomTextF(5, kVcomCentre, kColourGreen, "Current Reason: %s", reason ? reason : "None Selected");
  int authorised = 0;
  // The weather is judged only in the en-route stage. In the others authorised stays 0 and a
  // failure or cabin event has to justify the diversion.
  if (FlightStage == 4) authorised = WeatherVerdict("(Weather Divert Authorized)", "(Weather Divert NOT Authorized)");
  if (FailureActive) {
    ReplaceVerdict("(Mechanical Divert Authorized)");
    authorised = 1;
  }
  const int cabin = CabinEmergencyState();
  // A lesser cabin or medical event replaces even a weather or mechanical verdict. The refusal is
  // written only when none of these grounds holds.
  if (cabin == 1 || cabin == 2) ReplaceVerdict("(Medical/Other Divert Authorized)");
  else if (!authorised) ReplaceVerdict("(Diversion NOT Authorized)");
  // Comes last so that it also covers the refusal, which the line above writes when a severe
  // emergency is the only ground.
  if (cabin == 3) ReplaceVerdict("(Emergency Declaration Authorized)");
  VcomLine(8, 4, "Reasons:              Actions:");
  int keys = VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9);
  VcomText(9, 4, "F1=Weather", kColourBlue);
  // F4 appears and works only once a reason is chosen; the check mirrors the one in
  // VcomEnroutePageCode.
  if (reason) {
    VcomText(9, 26, "F4=Divert", kColourBlue);
    keys |= VcomF(4);
  }
  VcomText(10, 4, "F2=Mechanical                  ", kColourBlue);
  VcomText(11, 4, "F3=Cabin Emergency    F9=Cancel", kColourBlue);
  VcomKeys(keys);
  PageLive = 1;
}

// Pages 27 and 28: the reason chosen of the page's group ('D' delay, 'C' cancellation).
const char* RequestReasonName(char group) {
  // The first letter ties the reason to its page: with "DW" stored, the delay page shows Weather
  // while the cancellation page shows none selected, so a reason picked on one is not carried over
  // to the other.
  if (BlockRevision.Reason[0] != group) return nullptr;
  switch (BlockRevision.Reason[1]) {
    case 'P': return "Pilot Error";
    case 'W': return "Weather";
    case 'M': return "Mechanical";
    default: return nullptr;
  }
}

// Draws both request pages. They share their rows and keys, apart from the wording, the reason's
// colour, the place of the column titles and the F7 key that only cancelling has.
void DrawReasonPage(int page) {
  const bool cancel = page == kPageCancelFlight;
  WriteVcomPageHeader(cancel ? "Cancel Flight" : "Request Delay", page);
  VcomLine(2, 2, cancel ? "Select the reason for cancellation" : "Select the reason for the delay");
  VcomLine(3, 2, "then press F4 to proceed.");
  const char* reason = RequestReasonName(cancel ? 'C' : 'D');
  VcomTextF(5, kVcomCentre, cancel ? kColourWhite : kColourGreen, "Current Reason: %s",
            reason ? reason : "None Selected");
  // The verdict's return value is not used: here the weather line informs, and F4 depends on a
  // reason being chosen.
  if (cancel) WeatherVerdict("(Weather Cancel Authorized)", "(Weather Cancel NOT Authorized)");
  else WeatherVerdict("(Weather Delay Authorized)", "(Weather Delay NOT Authorized)");
  VcomLine(cancel ? 8 : 7, 4, "Reasons:              Actions:");
  int keys = VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9);
  VcomText(9, 4, "F1=Pilot Error", kColourBlue);
  if (reason) {
    VcomText(9, 26, "F4=Proceed", kColourBlue);
    keys |= VcomF(4);
  }
  if (cancel) {
    VcomText(10, 26, "F7=Save", kColourBlue);
    keys |= VcomF(7);
  }
  VcomText(10, 4, "F2=Weather", kColourBlue);
  VcomText(11, 4, "F3=Mechanical         F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 26 -----------------------------------------------------------------------------------------
void DistanceText(char* out, int size, int nm) {
  // A negative distance is the sign for unknown and prints N/A, so callers can pass -1 instead of
  // testing first. The formatter is told of at most 10 characters even when the buffer is larger,
  // which keeps the value within its column.
  if (nm < 0) std::snprintf(out, static_cast<size_t>(size), "N/A");
  else FormatDistance(nm, ProfileSettings.Distance, 0, out, size > 11 ? 10 : size - 1);
}
void WeightText(char* out, int size, int pounds) {
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1);
}

// The great-circle distance from the departure to the destination, NM; -1 unknown.
int FlightDistance() {
  const int from = FindAirport(CurrentFlight.Dep), to = FindAirport(CurrentFlight.Dest);
  // Both airports must be in the table, since their indexes are used to read the coordinates next.
  if (from < 0 || to < 0) return -1;
  return DistanceAndBearing(AirportTable.Lat[from], AirportTable.Lon[from], AirportTable.Lat[to], AirportTable.Lon[to],
                            0.0);
}

void DrawProgress() {
  WriteVcomPageHeader("Enroute Progress", kPageProgress);
  const DestinationEstimateRec& e = DestinationEstimate;
  char value[24], line[48];
  VcomTextF(2, 1, kColourGreen, "Flight: %d", CurrentFlight.FlightNo);
  VcomTextF(3, 1, kColourGreen, "From  : %s", CurrentFlight.Dep);
  VcomTextF(4, 1, kColourGreen, "To    : %s", CurrentFlight.Dest);
  DistanceText(value, sizeof value, FlightDistance());
  VcomTextF(5, 1, kColourGreen, "Dist  : %s", value);
  WeightText(value, sizeof value, CurrentFlight.Payload);
  VcomTextF(6, 1, kColourGreen, "Payld : %s", value);
  VcomLine(7, 1, "Est IN:");
  char revisions[8] = "";
  // The count of revisions made, such as "2R", follows the remaining time; with none the text
  // stays empty.
  if (CurrentRecord.BlockRevisions > 0) std::snprintf(revisions, sizeof revisions, "%dR", CurrentRecord.BlockRevisions);
  const int left = PlannedMinutes() - ActualMinutes();
  const int magnitude = left < 0 ? -left : left;
  std::snprintf(line, sizeof line, "%d:%02d%s %s", magnitude / 60, magnitude % 60, left < 0 ? "-" : "", revisions);
  VcomText(7, 9, line, BlockTimeColour(PlannedMinutes(), ActualMinutes()));
  static const char* const kLevels[] = {"None", "Light", "Moderate", "HEAVY", "SEVERE"};
  const int level = EffectsState.Highest;
  // The level is an index into the five names, so the range test guards the array read. Below 50
  // knots the turbulence shows as N/A whatever was recorded.
  const bool known = FlightSensors.groundSpeed >= 50.0 && level >= 0 && level <= 4;
  VcomTextF(8, 1, kColourGreen, "Turb  : %s", known ? kLevels[level] : "N/A");
  DescribeFlight(line, sizeof line);
  VcomTextF(9, 1, kColourGreen, "Flags : %s", line);
  FormatSpeed(static_cast<int>(FlightSensors.groundSpeed), ProfileSettings.Speed, 0, value, 10);
  VcomTextF(2, 20, kColourGreen, "Ground Spd: %s", value);
  const int fuelType = AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67;
  FormatFuel(FuelOnBoardPounds(), ProfileSettings.Liquid, 0, fuelType, value, 10);
  VcomTextF(3, 20, kColourGreen, "Fuel Rem  : %s", value);
  VcomLine(4, 20, "Gross Wgt :");
  WeightText(value, sizeof value, GetTotalWeight());
  VcomLine(4, 32, value);
  VcomLine(5, 20, "Dist Rem  :");
  // An unknown estimate is passed on as -1, which DistanceText turns into N/A.
  DistanceText(value, sizeof value, e.Known ? e.RemainingNm : -1);
  VcomLine(5, 32, value);
  VcomLine(6, 20, "Max Range :");
  DistanceText(value, sizeof value, e.Known ? e.RangeNm : -1);
  VcomLine(6, 32, value);
  if (!e.Known) {
    VcomLine(7, 20, "Est. Time : N/A");
  } else {
    VcomLine(7, 20, "Est. Time :");
    VcomTextF(7, 32, kColourGreen, "%d:%02d", e.RemainingMinutes / 60, e.RemainingMinutes % 60);
  }
  VcomLine(8, 20, "Cabin Alt :");
  FormatAltitude(GetCabinAltitude(), ProfileSettings.Altitude, 0, value, 10);
  VcomLine(8, 32, value);
  VcomText(11, 1, "F1=Weather F2=Info", kColourBlue);
  // F3 switches between direct and planned routing and names the one it would change to. "Planned"
  // is grey while no flight plan is loaded.
  if (DirectRouting) VcomText(11, 20, "F3=Planned", FlightPlan.Loaded ? kColourBlue : kColourGrey);
  else VcomText(11, 20, "F3=Direct", kColourBlue);
  VcomText(11, 32, "F9=Retrn", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9));
  PageLive = 1;
}

// ---- 35 -----------------------------------------------------------------------------------------
void DrawComms() {
  WriteVcomPageHeader("Communications", kPageComms);
  CommsAvailabilityRec a;
  // All the colours and optional keys below follow this one reading, so a prompt and its key agree
  // within a draw.
  CommsAvailability(&a);
  VcomLine(2, 1, "----- Reports ---- ---- Cabin Crew ----");
  // Blanks the rows before the labels are written, because the labels change length between
  // states: "F5=Suspend Service" is longer than "F5=Start Service".
  for (int row = 3; row <= 5; ++row) VcomLine(row, 1, "                                       ");
  int keys = VcomF(1) | VcomF(3) | VcomF(9);
  // F1 serves two reports in turn: top of climb until it has been reported, then top of descent.
  const bool toc = !CommsState.TocReported;
  const bool first = toc ? a.Toc != 0 : a.Tod != 0;
  VcomText(3, 1, toc ? "F1=Top of Climb  " : "F1=Top of Descent", first ? kColourGreen : kColourGrey);
  VcomText(4, 1, "F2=Position Report", a.Position ? kColourGreen : kColourGrey);
  if (a.Position) keys |= VcomF(2);
  VcomLine(5, 1, "F3=Dispatch Reqst");
  VcomText(6, 1, "F4=Announcements                       ", a.Announcements ? kColourGreen : kColourGrey);
  if (a.Announcements) keys |= VcomF(4);
  const int service = CabinServiceStatus();
  // Status 0 is no service, 1 a running one, and the remaining case is a suspended one, which can
  // be resumed.
  const char* f5 = service == 0 ? "F5=Start Service" : service == 1 ? "F5=Suspend Service" : "F5=Resume Service";
  // While a service exists F6 ends it; with none it turns the prohibition on or off.
  const char* f6 = service != 0 ? "F6=End Service"
                   : UnattendedState.ServiceProhibited ? "F6=Allow Service"
                                                       : "F6=Prohibit Service";
  VcomText(3, 20, f5, a.ServiceKey ? kColourGreen : kColourGrey);
  if (a.ServiceKey) keys |= VcomF(5);
  VcomText(4, 20, f6, a.ProhibitKey ? kColourGreen : kColourGrey);
  if (a.ProhibitKey) keys |= VcomF(6);
  // In the air, from monitor stage 4 on, F7 prepares for landing; otherwise it is the takeoff
  // call.
  const bool landing = MonitorStage >= 4 && !OnGround;
  VcomText(5, 20, landing ? "F7=Ready for Landing" : "F7=Ready for Takeoff", a.Alert ? kColourGreen : kColourGrey);
  if (a.Alert) keys |= VcomF(7);
  VcomText(6, 20, CommsState.CaptainBelts ? "F8=Belt Sign Mine" : "F8=Belt Sign Yours",
           a.Belts ? kColourGreen : kColourGrey);
  if (a.Belts) keys |= VcomF(8);
  const char* since = "OFF";
  // Supplies the minutes and may replace the label, which starts as "OFF"; 75 minutes show as
  // 1:15.
  const int minutes = MinutesSinceReport(&since);
  VcomTextF(8, kVcomCentre, kColourGreen, "Time since %s: %d:%02d", since, minutes / 60, minutes % 60);
  VcomTextF(9, kVcomCentre, kColourGreen, "Switches: Smoking=%s Belts=%s", CabinSignSwitches.Smoking ? "ON" : "OFF",
            CabinSignSwitches.Belts ? "ON" : "OFF");
  VcomText(11, kVcomCentre, "Press F1-F8 or F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 36, 48 -------------------------------------------------------------------------------------
void DrawDeclare() {
  WriteVcomPageHeader("EMERGENCY", kPageDeclareEmergency);
  // The same page has two uses: F1 declares the emergency first and orders the evacuation
  // afterwards. VcomEnroutePageCode tests the same flag, so the prompt and the key's effect change
  // together.
  if (!EmergencyDeclared) {
    VcomLine(3, 1, "Press F1 to transmit an emergency");
    VcomTextF(4, 1, kColourGreen, "declaration to %s Dispatch. Your", AirlineConfig.SHORTNAME);
    VcomLine(5, 1, "flight will be canceled and you");
    VcomLine(6, 1, "are authorized to land immediately.");
    VcomText(11, kVcomCentre, "F1=Declare Emergency     F9=Cancel", kColourBlue);
  } else {
    VcomText(5, kVcomCentre, "Press F1 to order an evacuation", kColourWhite);
    VcomText(11, kVcomCentre, "F1=Evacuate NOW     F9=Return", kColourBlue);
  }
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 0;
}

bool Stopped() { return OnGround && FlightSensors.groundSpeed < 0.5; }

void DrawEmergency() {
  WriteVcomPageHeader("Emergency", kPageEmergency);
  // Stays 0 while the aircraft is still moving or airborne, so the page offers no key until it has
  // come to a stop.
  int keys = 0;
  if (!Stopped()) {
    VcomLine(6, kVcomCentre, OnGround ? "Emergency Stop Pending" : "Emergency Landing Pending");
  } else if (EmergencyState.Mode >= kEvacuationMode) {
    // Called on each draw in evacuation mode, and the number it returns is the one shown. The
    // flight can be closed with F1 only when that number is exactly 0.
    const int remaining = EvacuationStep();
    VcomText(5, kVcomCentre, "Evacuation in Progress", kColourRed);
    VcomTextF(7, kVcomCentre, kColourGreen, "PAX Remaining: %d", remaining);
    if (remaining == 0) {
      VcomText(11, kVcomCentre, "F1=Cabin Secure", kColourBlue);
      keys = VcomF(1);
    }
  } else {
    VcomText(6, kVcomCentre, "Press F1 or F5 to Close Flight", kColourWhite);
    VcomText(11, kVcomCentre, "F1=Cabin Secure   F5=Evacuation NOW", kColourBlue);
    keys = VcomF(1) | VcomF(5);
  }
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 55 -----------------------------------------------------------------------------------------
void DrawAnnouncements() {
  WriteVcomPageHeader("Announcements", kPageAnnouncements);
  VcomLine(3, 1, "     Announcements to Passengers:");
  const bool aboard = LoadingState.BoardedPassengers > 0;
  // The ground announcements need passengers on board and an air phase below 2, so they are not
  // offered again after a flight has reached cruise and landed, as long as that phase stands.
  const bool ground = OnGround && AirPhase < 2 && aboard;
  const bool air = !OnGround;
  struct Entry {
    int row, column;
    const char* text;
    bool live;
  };
  // The position in the table is the key: entry 0 belongs to F1 and entry 7 to F8. Reordering the
  // entries would put a text beside the wrong key.
  const Entry entries[8] = {
      {5, 1, "F1=Welcome", ground},           {6, 1, "F2=Takeoff Delay", ground},
      {7, 1, "F3=Light Turb.", air},          {8, 1, "F4=Moderate Turb.", air},
      {5, 21, "F5=Heavy Turb.      ", air},   {6, 21, "F6=Approach Delay   ", air},
      {7, 21, "F7=Holding Delay    ", air},   {8, 21, "F8=Landing Soon     ", air},
  };
  int keys = VcomF(9) | kVcomRst;
  for (int i = 0; i < 8; ++i) {
    const Entry& e = entries[i];
    VcomText(e.row, e.column, e.text, e.live ? kColourGreen : kColourGrey);
    // An entry that does not apply stays visible in grey, but its key is left out of the mask.
    if (e.live) keys |= VcomF(i + 1);
  }
  VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 63 -----------------------------------------------------------------------------------------
// The requests of page 63 that apply now, by key (F1..F8).
void RequestsApplying(bool (&live)[8]) {
  const bool air = !OnGround;
  // Can be asked once; after the request is made the entry goes grey.
  live[0] = !CommsState.SpeedRequestMade;
  live[1] = true;
  live[2] = AirlineConfig.ASSIGNGATES != 0;
  // Only in cruise or descent, and only until it has been requested.
  live[3] = air && (AirPhase == 2 || AirPhase == 3) && !CommsState.ApproachRequested;
  // Available in flight and also after landing, once an ON time is recorded.
  live[4] = air || FlightOnText[0] != 0;
  live[5] = air;
  live[6] = true;
  // The passenger count can be updated only until the OUT time is recorded.
  live[7] = FlightOutText[0] == 0;
}

void DrawRequest() {
  WriteVcomPageHeader("Request", kPageRequest);
  // While a reply is awaited the list is replaced by a notice and only F9 works, so a second
  // request cannot be started from here.
  if (PendingReply.Pending) {
    VcomLine(6, kVcomCentre, "(Reply Pending)");
    VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
    VcomKeys(VcomF(9));
    PageLive = 0;
    return;
  }
  bool live[8];
  RequestsApplying(live);
  char runway[40], gate[40];
  std::snprintf(runway, sizeof runway, "F2=Request Runway Status %s", RequestRunwayStation());
  std::snprintf(gate, sizeof gate, "F3=Request Gate Status %s", CurrentFlight.Dest);
  // Holds pointers to the two local buffers above, so those must be filled first and remain in
  // scope until the loop has written them. The index also gives the row (2 + i) and the key (i +
  // 1).
  const char* texts[8] = {"F1=Request Suspend 250KT Limit", runway,
                          gate,                             "F4=Request Early Approach",
                          "F5=Send Engine Data Report",     "F6=Send Considering Diversion",
                          "F7=Send Expect Arrival Delay",   "F8=Send Updated PAX Count"};
  int keys = VcomF(9);
  for (int i = 0; i < 8; ++i) {
    VcomText(2 + i, 5, texts[i], live[i] ? kColourGreen : kColourGrey);
    if (live[i] || i == 6) keys |= VcomF(i + 1);
  }
  VcomText(11, kVcomCentre, "Press F1-F8 or F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 1;
}

}  // namespace

// Returns 0 without drawing for a page that is not one of these. The delay and cancellation pages
// share one drawing function, which is told the page number.
int DrawVcomEnroutePage(int page) {
  switch (page) {
    case kPageFlightMenu: DrawFlightStatus(); break;
    case kPageReviseBlock: DrawReviseBlock(); break;
    case kPageDivertRequest: DrawDivert(); break;
    case kPageProgress: DrawProgress(); break;
    case kPageRequestDelay:
    case kPageCancelFlight: DrawReasonPage(page); break;
    case kPageComms: DrawComms(); break;
    case kPageDeclareEmergency: DrawDeclare(); break;
    case kPageEmergency: DrawEmergency(); break;
    case kPageAnnouncements: DrawAnnouncements(); break;
    case kPageRequest: DrawRequest(); break;
    default: return 0;
  }
  return 1;
}

// Clears the one-shot line together with its draw counter, so no leftover message appears on the
// next Flight Status page.
void ResetVcomEnrouteState() { VcomStatusLine = VcomStatusLineRec{}; }

// Returns 1 when the key was carried out here, and 0 when the caller is to go on with the code,
// which the request page may have changed.
int VcomEnroutePageCode(int page, int* code) {
  const int key = *code;
  // F9 is not caught here, so cancelling goes on to the caller.
  if (page == kPageDivertRequest && key >= 1 && key <= 4) {
    // F1..F3 choose the reason; F4 sends the diversion for it.
    static const char* const kReasons[3] = {"AW", "AM", "AC"};
    if (key == 4) {
      // Without a reason F4 is used up silently: no request is made, the page is not redrawn and
      // the caller has nothing left to do.
      if (!DivertReasonName()) return 1;
      RequestDiversion(EmergencyState.DivertReason);
      // Leaving for Flight Status before the redraw below means that page is shown after the
      // request, and its number is the one logged.
      SetPage(kPageFlightMenu);
    } else {
      // The key picks the code by position: F2 gives kReasons[1], "AM", which DivertReasonName
      // shows as Mechanical. Choosing again overwrites the earlier reason.
      std::snprintf(EmergencyState.DivertReason, sizeof EmergencyState.DivertReason, "%s", kReasons[key - 1]);
    }
    LogFormat("R:%d", CurrentPage);
    DrawVcomPage();
    return 1;
  }
  if (page == kPageDeclareEmergency && key == 1 && EmergencyDeclared) {
    // Declared already: F1 orders the evacuation (the emergency page's own evacuation once the
    // aircraft stands with passengers aboard).
    SetPage(kPageEmergency);
    // The evacuation starts only when the aircraft is stopped, none is running yet and passengers
    // are aboard. Otherwise the emergency page is simply drawn and shows the pending stop or the
    // evacuation in progress.
    if (Stopped() && EmergencyState.Mode < kEvacuationMode && LoadingState.BoardedPassengers > 0) {
      // Code 5 is that page's own F5, "Evacuation NOW", so the order follows the same path as
      // pressing it there.
      ProcessPageCode(kPageEmergency, 5);
    } else {
      DrawVcomPage();
    }
    return 1;
  }
  // Codes 5 and 8 are exchanged. The tests read the saved key rather than the code being changed,
  // so one swap cannot trigger the other.
  if (page == kPageRequest) {
    // F5 the engine report, F6 the possible diversion, F8 the passenger count (the shared codes 8,
    // 6 and 5); the others are the shared codes of their keys.
    if (key == 5) *code = 8;
    else if (key == 8) *code = 5;
  }
  return 0;
}

}  // namespace vt
