// The communications and request pages (CommunicationsPages.h).
#include "Device/CommunicationsPages.h"
#include "Device/GroundServicePages.h"
#include "Monitor/Deicing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PendingCabin.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Papers/PositionLog.h"
#include "Monitor/EngineIntake.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/FlightStages.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Foundation/Units.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/Notams.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

constexpr int kPageSignOnMenu = 23;  // the Flight Menu
constexpr int kPagePaxCount = 57;

constexpr int kCodeReturn = 9;
constexpr int kCodeAcceptAltitude = 21;
constexpr int kCodeExec = 3;

constexpr int kNearOriginNm = 10;   // within this the origin's runways and braking are reported
constexpr int kRemarksBeyondNm = 20;  // beyond this the station's remarks give the braking class
constexpr int kServiceAltitude = 10000;  // feet: the service starts above it in climb or cruise

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }

// The common end of a handled code: it runs after SetPage, so the log line and the drawing both
// take the page the code led to. Handlers return before it on codes they do not know, which leaves
// the screen as it was.
void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

void Transmitted(const char* text) { PushScratchpadMessage(text); }

bool Airborne() { return !OnGround; }
int Passengers() { return LoadingState.BoardedPassengers; }
int MissedReports() { return FlightMarks.MissedReports; }
bool PassengerAirline() { return AirlineConfig.SPECIALIZATION != 1; }  // 1: a cargo-only airline

// Distance from the aircraft to an airport by ICAO, NM; -1 unknown.
int DistanceTo(const char* icao) {
  const int index = FindAirport(icao);
  if (index < 0) return -1;
  return DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[index],
                            AirportTable.Lon[index], 0.0);
}

// The airport of page 63's runway line: the destination, or the origin while within 10 NM of it.
const char* RunwayStation() {
  const int origin = DistanceTo(CurrentFlight.Dep);
  // An origin missing from the airport table gives -1, which would pass the 10 NM test by itself;
  // the check for 0 or more sends that case to the destination.
  return origin >= 0 && origin <= kNearOriginNm ? CurrentFlight.Dep : CurrentFlight.Dest;
}

// The station the braking request is about: the destination after the top of climb, the origin
// before, and the origin while within 10 NM of it.
const char* RequestStation() {
  const int origin = DistanceTo(CurrentFlight.Dep);
  // Nearness comes before the top-of-climb mark: 6 NM from the origin the answer is the origin
  // even after a TOC report. With the origin's distance unknown, the mark alone decides.
  if (origin >= 0 && origin <= kNearOriginNm) return CurrentFlight.Dep;
  return CommsState.TocReported ? CurrentFlight.Dest : CurrentFlight.Dep;
}

// Loads the destination's stands when the airline assigns gates.
void LoadDestinationParking() {
  if (AirlineConfig.ASSIGNGATES == 0) return;
  LogMessage("Loading parking for destination...");
  if (LoadParkingSpots(CurrentFlight.Dest, 0) > 0) LogFormat("Loaded parking for %s.", CurrentFlight.Dest);
}

// ---- page 35 ------------------------------------------------------------------------------------
bool TocAvailable() { return Airborne() && !CommsState.TocReported && MissedReports() < 2; }
// Does not ask for a TOC report itself; DrawComms and CommunicationsCode turn to this test only
// once TocReported is set.
bool TodAvailable() { return Airborne() && !AirPhaseWatch.TodReported && !AirPhaseWatch.DescentStarted; }
// Position reports are open between the TOC and TOD reports, and two missed reports close them
// just as they close the TOC report.
bool PositionAvailable() {
  return CommsState.TocReported && !AirPhaseWatch.TodReported && Airborne() && MissedReports() < 2;
}
bool AnnouncementsAvailable() { return Passengers() > 0 && FirstOfficerAboard; }

int ServiceStatus() { return CabinServiceStatus(); }
// Served is measured against Aboard once that is above 0, else against the boarded passengers.
// With Aboard 0 and 140 boarded, the service is offered while Served is 139 or less, and both
// service keys vanish at 140.
bool ServiceOffered() {
  return CurrentFlight.Service != 0 && Passengers() > 0 && PassengerAirline() &&
         CabinServiceState.Served < (CabinServiceState.Aboard > 0 ? CabinServiceState.Aboard : Passengers());
}
// Applies to a new start only: exactly 10000 feet is still too low, and AirPhase 3, which
// TodReport sets, rules it out.
bool ServiceMayStart() {
  return Airborne() && (AirPhase == 1 || AirPhase == 2) && FlightSensors.altitude > kServiceAltitude &&
         !EmergencyDeclared && !UnattendedState.ServiceProhibited;
}
// A service already running or suspended keeps its key outside the start limits, so it can still
// be suspended or resumed at 8000 feet or in descent.
bool ServiceKeyLive() { return ServiceOffered() && (ServiceStatus() != 0 || ServiceMayStart()); }
bool ProhibitKeyLive() { return ServiceOffered(); }

// 1 take-off alert, 2 landing alert, 0 none due.
int AlertDue() {
  // Each alert mark is set by AlertCode, which makes the alert drop out here and its key disappear
  // at the next drawing. The landing alert also needs AirPhase 3.
  if (MonitorStage == 3 && OnGround && !CommsState.TakeoffAlertGiven) return 1;
  if (MonitorStage == 4 && Airborne() && AirPhase == 3 && !CommsState.LandingAlertGiven) return 2;
  return 0;
}
bool BeltsKeyLive() { return Passengers() > 0 && FirstOfficerAboard && BeltSignInUse; }

void Line(int key, const char* text, bool live) { AddLskText(key, kFontByRow, text, live ? kColourGreen : kColourGrey); }

void ReportTimeRow() {
  const char* since = "OFF";
  const int minutes = MinutesSinceReport(&since);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Time since %s %d:%02d", since, minutes / 60, minutes % 60);
  // Missed reports outrank elapsed time: two or more give red and one yellow. Grey comes only with
  // none missed and a positive POLICYPOS; with 30, minute 60 is still green and minute 61 is grey.
  int colour = kColourGreen;
  if (MissedReports() >= 2) colour = kColourRed;
  else if (MissedReports() == 1) colour = kColourYellow;
  else if (AirlineConfig.POLICYPOS > 0 && minutes > 2 * AirlineConfig.POLICYPOS) colour = kColourGrey;
  AddScreenText(2, kAlignCentre, kFontSmall, line, colour);
}

// Row 3: the cabin service line while the service runs (cyan) or is suspended (yellow).
void ServiceRow() {
  const int status = ServiceStatus();
  if (status == 0) return;
  char text[kCabinServiceTextSize] = "";
  CabinServiceText(text, status);
  if (text[0]) AddScreenText(3, kAlignCentre, kFontSmall, text, status == 1 ? kColourCyan : kColourYellow);
}

void DrawComms() {
  WritePageHeader(0, 1, "Communications", kPageComms);
  if (Airborne()) ReportTimeRow();
  ServiceRow();
  // Each variable holds the code bound to its key and stays 0 while the line is missing or grey,
  // so a greyed line can be read but does nothing. The numbers are the cases of CommunicationsCode
  // and must change together with them.
  int l2 = 0, l3 = 0, l5 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;
  // Both lines share code 1; CommunicationsCode looks at TocReported again to tell which report is
  // meant.
  if (!CommsState.TocReported) {
    Line(2, "<TOP OF CLIMB", TocAvailable());
    l2 = TocAvailable() ? 1 : 0;
  } else {
    Line(2, "<TOP OF DESCENT", TodAvailable());
    l2 = TodAvailable() ? 1 : 0;
  }
  Line(3, "<POSITION", PositionAvailable());
  l3 = PositionAvailable() ? 2 : 0;
  Line(4, "<DISPATCH", true);
  Line(5, "<ANNOUNCEMENTS", AnnouncementsAvailable());
  l5 = AnnouncementsAvailable() ? 4 : 0;
  const int status = ServiceStatus();
  if (ServiceOffered()) {
    // The label follows the status: 0 starts, 1 suspends, 2 resumes. ServiceCode reads the same
    // status when the key comes, so label and action agree as long as the status has not changed
    // since the drawing.
    Line(8, status == 0 ? "START SVC>" : status == 1 ? "SUSPEND SVC>" : "RESUME SVC>", ServiceKeyLive());
    r2 = ServiceKeyLive() ? 5 : 0;
    const char* r3Text = status != 0 ? "ABORT SVC>" : UnattendedState.ServiceProhibited ? "ALLOW SVC>" : "PROHIBIT SVC>";
    Line(9, r3Text, ProhibitKeyLive());
    r3 = ProhibitKeyLive() ? 6 : 0;
  }
  const int alert = AlertDue();
  if (alert != 0) {
    Line(10, alert == 1 ? "T/O ALERT>" : "LDG ALERT>", true);
    r4 = 7;
  }
  if (Passengers() > 0 && FirstOfficerAboard) {
    Line(11, CommsState.CaptainBelts ? "CAPT BELTS>" : "FO BELTS>", BeltsKeyLive());
    r5 = BeltsKeyLive() ? 8 : 0;
  }
  CaptainAwayLine(11, kColourWhite);
  AddLskLabel(6, "<RETURN");
  // The arguments run down the left side and then the right, so key 8 of the Line calls is the
  // eighth argument, r2.
  BindLineSelectKeys(0, l2, l3, 3, l5, kCodeReturn, 0, r2, r3, r4, r5, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

// Besides logging the event, the report switches several other tests: TocReported turns L2 into
// the descent report, opens position reports, and makes RequestStation answer for the destination.
void TocReport() {
  const int minute = MinutesSinceOut;  // the flight event block reads the block minutes afresh
  Transmitted("TOC Report Transmitted");
  LogFlightEvent("TOC", kEventToc);
  CommsState.TocReported = 1;
  AirPhaseWatch.PositionReports++;
  AirPhaseWatch.LastReportMinute = minute;
  StageTimes.minutesAtToc = minute;
  StageTimes.fuelToc = FuelOnBoardPounds();
  AirPhase = 2;
  AirPhaseWatch.CruiseReached = 1;
  TransitionLevelText(CurrentFlight.Dest, AirPhaseWatch.TransitionLevel, sizeof AirPhaseWatch.TransitionLevel);
  // The cabin emergency is placed a third of the way through the time left. With an ETE of 120 and
  // TOC at minute 30, 90 minutes remain and it falls at minute 60. A flight already past its ETE
  // has 0 left, so it falls at the present minute.
  if (FailurePlan.MedicalPending || FailurePlan.SmokePending) {
    int left = CurrentRecord.Rec.ETE - minute;
    if (left < 0) left = 0;
    FailurePlan.CabinEmergencyMinute = minute + left / 3;
  }
  const int present = FlightSensors.altitude;
  // Levelling off more than a tenth below plan makes the present altitude the new plan. For 35000
  // planned the threshold is 31500: TOC at 31000 lowers the plan to 31000, while 31500 leaves it.
  // A plan of 0 is skipped, and the log line comes first because it needs the old value.
  if (PlannedFlight.CruiseAltitude > 0 && present < PlannedFlight.CruiseAltitude * 9 / 10) {
    LogFormat("Cruise altitude lowered from %d to %d at TOC.", PlannedFlight.CruiseAltitude, present);
    PlannedFlight.CruiseAltitude = present;
  }
  LoadDestinationParking();
}

// TodReported closes position reports and the cruise change on page 63, and becomes the start of
// the report clock. AirPhase 3 then opens the early approach request and, at monitor stage 4, the
// landing alert.
void TodReport() {
  const int minute = MinutesSinceOut;  // the flight event block reads the block minutes afresh
  Transmitted("TOD Report Transmitted");
  LogFlightEvent("TOD", kEventTod);
  AirPhaseWatch.TodReported = 1;
  StageTimes.minutesAtTod = minute;
  StageTimes.fuelTod = FuelOnBoardPounds();
  AirPhase = 3;
  CommsState.DescentNoticesArmed = 1;
  // Withdraws a suspension that SpeedRequest granted. SpeedRequestMade is not touched here, so the
  // request line stays grey in the descent.
  FlightLimits.Speed250Authorised = 0;
  LoadDestinationParking();
}

// LastReportMinute restarts the clock shown on page 35, which MinutesSinceReport reads until the
// descent report.
void PositionReport() {
  const int minute = MinutesSinceOut;  // the flight event block reads the block minutes afresh
  Transmitted("Position Report Transmitted");
  LogFlightEvent("Position Report", kEventPosition);
  WriteDrLog(1);
  AirPhaseWatch.PositionReports++;
  AirPhaseWatch.LastReportMinute = minute;
  FlightMarks.ReportOverdue = 0;
}

// Leaves only a request in ServiceRequest: 1 to start or resume, 2 to suspend, with 3 for an abort
// coming from ProhibitCode. The service itself is not changed here, but CabinServiceStatus already
// counts a waiting suspend as suspended.
void ServiceCode() {
  switch (ServiceStatus()) {
    case 0:
      CommsState.ServiceRequest = 1;
      UnattendedState.ServiceProhibited = 0;
      break;
    case 1:
      CommsState.ServiceRequest = 2;
      break;
    default:
      CommsState.ServiceRequest = 1;
      // Without this CabinServiceStatus would go on returning 2 after the resume request, and the
      // key would stay at RESUME.
      FailurePlan.ServiceSuspended = 0;
      break;
  }
}

// One key with two meanings: with no service it toggles the prohibition that ServiceMayStart
// checks, and with one running or suspended it asks for the abort.
void ProhibitCode() {
  if (ServiceStatus() == 0) {
    UnattendedState.ServiceProhibited = UnattendedState.ServiceProhibited ? 0 : 1;
  } else {
    CommsState.ServiceRequest = 3;
  }
}

void AlertCode() {
  const int alert = AlertDue();
  // the cabin crew's own announcement may have come already: each is said once a flight
  if (alert == 1) {
    // The mark is set even when the crew's own call has come and nothing is played, so the key
    // counts as used. The callout flag is set after the test, since setting it earlier would
    // silence PlayFA.
    CommsState.TakeoffAlertGiven = 1;
    if (!FaCalloutFlags[kFaTakeoff]) PlayFA("TAKEOF", "", 0, AttendantNumber);
    FaCalloutFlags[kFaTakeoff] = 1;
  } else if (alert == 2) {
    CommsState.LandingAlertGiven = 1;
    if (!FaCalloutFlags[kFaDescent]) PlayFA("DESBLT", "", 0, AttendantNumber);
    FaCalloutFlags[kFaDescent] = 1;
  }
}

// ---- page 55 ------------------------------------------------------------------------------------
bool WelcomeLive() { return !CommsState.WelcomeGiven && !CommsState.TocReported && Passengers() > 0; }
// An empty FlightOffText means the flight has not yet taken off, which keeps this announcement
// from returning after landing.
bool DelayLive() { return OnGround && FlightOffText[0] == 0 && Passengers() > 0 && !CommsState.DelayAnnounced; }
bool InAirWithPassengers() { return Airborne() && Passengers() > 0; }
// A negative LandingSoonMinute means not yet announced; AnnouncementCode stores the minute there
// and so retires the line.
bool LandingSoonLive() { return AirPhaseWatch.TodReported && CommsState.LandingSoonMinute < 0; }

void DrawAnnouncements() {
  WritePageHeader(0, 1, "Announcements", kPageAnnouncements);
  const bool air = InAirWithPassengers();
  struct Entry {
    int key;
    const char* text;
    bool live;
    int code;
  };
  const Entry entries[] = {
      {1, "<WELCOME", WelcomeLive(), 1},   {2, "<T/O DELAY", DelayLive(), 2},   {3, "<LIGHT TURB", air, 3},
      {4, "<MOD TURB", air, 4},            {7, "HEAVY TURB>", air, 5},          {8, "APCH DELAY>", air, 6},
      {9, "HOLDING DELAY>", air, 7},       {10, "LANDING SOON>", LandingSoonLive(), 8},
  };
  int codes[kLineSelectKeys] = {};
  for (const Entry& e : entries) {
    // Keys 1..4 and 7..10 sit on rows 4, 6, 8, 10.
    const int row = 2 + 2 * ((e.key - 1) % 6 + 1);
    AddScreenText(row, e.key <= 6 ? kAlignLeft : kAlignRight, kFontByRow, e.text, e.live ? kColourGreen : kColourGrey);
    // Right-hand keys are stored one place lower because key 6 is the RETURN key and key 7 is the
    // first on the right. Key 8 gives row 6 and codes[7], which is bound as the second right-hand
    // key.
    codes[e.key <= 6 ? e.key : e.key - 1] = e.live ? e.code : 0;
  }
  AddLskLabel(6, "<RETURN");
  // Keys 1..4 are L1..L4 (rows 4..10), keys 7..10 R1..R4 (rows 4..10).
  BindLineSelectKeys(codes[1], codes[2], codes[3], codes[4], 0, kCodeReturn, codes[6], codes[7], codes[8], codes[9], 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

// The counters are single bytes in the flight record, so they stop at 255 instead of wrapping to
// 0.
void CountAnnouncement(bool useful) {
  uint8_t& count = useful ? CurrentRecord.Rec.AnnounceCountA : CurrentRecord.Rec.AnnounceCountB;
  if (count < 255) count++;
}

// Notes the announcement in NextAnnouncement and books it as useful or not. Codes 1 to 8 and
// RETURN all lead back to page 35; any other code is ignored without a redraw.
void AnnouncementCode(int code) {
  if (code >= 1 && code <= 8) {
    CommsState.NextAnnouncement = code;
    const int turbulence = EffectsState.TurbulenceLevel;
    switch (code) {
      case 1:
        CountAnnouncement(true);
        CommsState.WelcomeGiven = 1;
        break;
      case 2:
        CountAnnouncement(false);
        CommsState.DelayAnnounced = 1;
        break;
      case 3: case 4: case 5:
        // Codes 3, 4 and 5 need turbulence levels 1, 2 and 3. At level 2 the light and moderate
        // announcements count as useful, and the heavy one goes to the other counter.
        CountAnnouncement(turbulence >= code - 2);
        break;
      case 8:
        CountAnnouncement(true);
        CommsState.LandingSoonMinute = MinutesSinceOut;
        break;
      // The approach and holding delay announcements, codes 6 and 7, land here and count as not
      // useful whatever the situation.
      default:
        CountAnnouncement(false);
        break;
    }
  } else if (code != kCodeReturn) {
    return;
  }
  SetPage(kPageComms);
  Done();
}

// ---- page 63 ------------------------------------------------------------------------------------
bool ReplyPending() { return PendingReply.Pending != 0; }
bool GatesRequired() { return AirlineConfig.ASSIGNGATES != 0; }
bool DeicingFacilityKnown() { return OnGround && DeicingFacilityTable.Count > 0; }
bool ParkingOffered() { return OfflineMode && FlightStage >= 5 && OnGround; }

void DrawRequest() {
  WritePageHeader(0, 1, "Request", kPageRequest);
  // While a reply is outstanding the whole menu gives way to this notice with only RETURN bound,
  // so a second request cannot be sent from this page before the first is answered.
  if (ReplyPending()) {
    Centre(6, "(Reply Pending)", kColourWhite);
    AddLskLabel(6, "<RETURN");
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
    BindPageKeys(0, 0, 0, 1);
    PageLive = 1;
    ScreenDirty = 1;
    return;
  }
  char line[kScreenTextSize];
  const bool air = Airborne();
  AddScreenText(3, kAlignLeft, kFontSmall, "250KT Speed Limit", kColourWhite);
  Line(2, "<REQ SUSPEND", !CommsState.SpeedRequestMade);
  const int l2 = CommsState.SpeedRequestMade ? 0 : 1;
  std::snprintf(line, sizeof line, "Runways at %s", RunwayStation());
  AddScreenText(5, kAlignLeft, kFontSmall, line, kColourWhite);
  Line(3, "<REQ STATUS", true);
  int l4 = 0;
  if (GatesRequired()) {
    std::snprintf(line, sizeof line, "Gates at %s", CurrentFlight.Dest);
    AddScreenText(7, kAlignLeft, kFontSmall, line, kColourWhite);
    Line(4, "<REQ STATUS", true);
    l4 = 3;
  }
  const bool early = air && AirPhase == 3 && !CommsState.ApproachRequested;
  AddScreenText(9, kAlignLeft, kFontSmall, "Early Approach", kColourWhite);
  Line(5, "<REQUEST", early);
  const int l5 = early ? 4 : 0;
  // Code 5 serves both lines: RequestCode makes the same FlightOutText test and opens the cruise
  // altitude page after the out time is set, the passenger count before.
  int r2 = 5;
  if (FlightOutText[0] != 0) {
    AddScreenText(3, kAlignRight, kFontSmall, "Change Cruise", kColourWhite);
    const bool live = !AirPhaseWatch.TodReported;
    Line(8, "ALTITUDE>", live);
    if (!live) r2 = 0;
  } else {
    AddScreenText(3, kAlignRight, kFontSmall, "PAX Count", kColourWhite);
    Line(8, "UPDATE>", true);
  }
  AddScreenText(5, kAlignRight, kFontSmall, "Possible Divert", kColourWhite);
  Line(9, "TRANSMIT>", air);
  AddScreenText(7, kAlignRight, kFontSmall, "Possible Delay", kColourWhite);
  Line(10, "TRANSMIT>", air);
  if (air) {
    AddScreenText(9, kAlignRight, kFontSmall, "Engine Report", kColourWhite);
    Line(11, "TRANSMIT>", true);
  } else {
    AddScreenText(9, kAlignRight, kFontSmall, "Contamination", kColourWhite);
    Line(11, "CHECK>", true);
  }
  int r6 = 6;
  // When a deicing facility is known its line takes the place of PARKING. Both use code 10, which
  // opens the parking page while on the ground.
  if (DeicingFacilityKnown()) {
    AddScreenText(11, kAlignRight, kFontSmall, "DDF Deicing", kColourWhite);
    Line(12, "REQUEST>", true);
    r6 = 10;
  } else if (ParkingOffered()) {
    Line(12, "PARKING>", true);
    r6 = 10;
  }
  AddLskLabel(6, "<RETURN");
  // The divert and delay keys get 0 on the ground to match their grey lines. Code 11 is accepted
  // by RequestCode but does no more than redraw the page.
  BindLineSelectKeys(0, l2, 2, l4, l5, kCodeReturn, 11, r2, air ? 6 : 0, air ? 7 : 0, 8, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

// RandomBelow(5) also picks from five texts in EngineReport, so its results run from 0 to one less
// than its argument: Delay(35, 35) gives 35 to 69.
int Delay(int base, int spread) { return base + RandomBelow(spread); }

// The mark is set before the answer is known, so a refusal uses up the request as well. When
// granted, the authorisation applies at once, while the text telling of it arrives after the
// delay.
void SpeedRequest() {
  CommsState.SpeedRequestMade = 1;
  Transmitted("Request Sent");
  if (ATC250 != 0) {
    PostDelayedReply(1, 0, "ATC CANNOT SUSPEND THE 250KT", "SPEED LIMIT AT THIS TIME", Delay(35, 35), 0);
  } else {
    FlightLimits.Speed250Authorised = 1;
    PostDelayedReply(1, 0, "ATC AUTHORIZES 250KT LIMIT", "SUSPENDED THIS FLT ONLY", Delay(35, 35), 0);
  }
}

// The braking class for a station: the station's remarks beyond 20 NM, the present weather nearer.
int BrakingClassFor(const char* station) {
  const int nm = DistanceTo(station);
  // An airport of unknown distance is treated like a distant one. At exactly 20 NM the present
  // runway condition is already used.
  if (nm < 0 || nm > kRemarksBeyondNm) return RunwayBrakingClass;
  return RunwayCondition.level;
}

void ArmHazardLine(int brakingClass, bool destination) {
  if (brakingClass < 2) return;
  // Classes 2 and 3 share the first line, 4 takes the second, and 5 or more the third. Class 4 at
  // the destination plays HAZPOR, and at the origin HAZTXB.
  const int step = brakingClass >= 5 ? 2 : brakingClass == 4 ? 1 : 0;
  static const char* const kDestination[] = {"HAZFAR", "HAZPOR", "HAZNIL"};
  static const char* const kOrigin[] = {"HAZTXA", "HAZTXB", "HAZTXC"};
  PlayFO(destination ? kDestination[step] : kOrigin[step], "", 0, 0);
}

// The station is chosen once and used for the class, the reply text and the spoken line, so all
// three speak of the same airport. The VCOM gets a fixed answer before any of this is worked out.
void BrakingRequest() {
  Transmitted("Request Sent");
  if (CurrentDeliverable == Deliverable::Vcom) {
    PostDelayedReply(1, 0, "NO BRAKING REPORTS AVAIL", "AT THIS TIME - CHK LATER", Delay(25, 25), 0);
    return;
  }
  const char* station = RequestStation();
  const int cls = BrakingClassFor(station);
  char line1[kMessageLineSize], line2[kMessageLineSize];
  // Multiplied in 64 bits and capped at 2000000000, because a long timer times the update rate
  // could overflow the int that BrakingReplyLines takes. The capped value still falls in its
  // no-equipment band.
  const long long updates = static_cast<long long>(RunwayCondition.timer) * kUpdatesPerSecond;
  BrakingReplyLines(cls, updates > 2000000000LL ? 2000000000 : static_cast<int>(updates), station, line1, line2,
                    kMessageLineSize);
  ArmHazardLine(cls, std::strcmp(station, CurrentFlight.Dest) == 0);
  PostDelayedReply(1, 0, line1, line2, Delay(25, 25), 0);
}

void GateRequest() {
  Transmitted("Request Sent");
  char line2[kMessageLineSize];
  if (CurrentFlight.GateIndex < 0) {
    std::snprintf(line2, sizeof line2, "%s NO ASSIGNED GATE", CurrentFlight.Dest);
  } else {
    char name[kScreenTextSize] = "";
    // An index beyond the loaded parking table is not looked up; the name stays empty and the
    // reply says GATE TBA.
    if (CurrentFlight.GateIndex <= ParkingSpotTable.Last) ParkingSpotName(CurrentFlight.GateIndex, name, sizeof name, 0);
    std::snprintf(line2, sizeof line2, "%s EXPCT %s", CurrentFlight.Dest, name[0] ? name : "GATE TBA");
  }
  PostDelayedReply(1, 0, "CURRENT GATE STATUS:", line2, Delay(25, 25), 0);
}

void DivertRequest() {
  Transmitted("Request Sent");
  // DestinationBelowLimits returns 0 when the weather held is not the destination's, so without a
  // matching report the divert is refused.
  if (DestinationBelowLimits())
    PostDelayedReply(1, 0, "WX BELW MINS DIVERT AUTHORIZED", "UNLESS CONDITIONS IMPROVE", Delay(60, 60), 0);
  else
    PostDelayedReply(1, 0, "WX DIVERT NOT AUTHORIZED", "UNLESS CONDITIONS DEGRADE", Delay(60, 60), 0);
}

// Sends one reply for the gravest finding: a fault of the 800 group anywhere in the list outranks
// the 700 group, which outranks ice ingestion, and the good report comes last. Each finding
// returns at once so that no second reply follows.
void EngineReport() {
  Transmitted("Request Sent");
  char line2[kMessageLineSize];
  for (int i = 0; i < FaultList.Count && i < kMaxActiveFaults; ++i) {
    // The remainder drops the thousands of the entry, and the last two digits name the engine:
    // 2803 becomes 803 and reports engine 3. A plain 800 has no engine digits and is reported as
    // engine 1.
    const int code = FaultList.Entry[i] % 1000;
    if (code >= 800 && code <= 808) {
      std::snprintf(line2, sizeof line2, "=SERIOUS= PROBLEM W/ENG #%d", code % 100 ? code % 100 : 1);
      PostDelayedReply(1, 0, "WARNING: ENG DATA INDICATES", line2, Delay(60, 60), 0);
      return;
    }
  }
  for (int i = 0; i < FaultList.Count && i < kMaxActiveFaults; ++i) {
    const int code = FaultList.Entry[i] % 1000;
    if (code >= 700 && code <= 708) {
      std::snprintf(line2, sizeof line2, "POSSIBLE DEGRADATION ENG #%d", code % 100 ? code % 100 : 1);
      PostDelayedReply(1, 0, "ALERT: ENG DATA INDICATES", line2, Delay(60, 60), 0);
      return;
    }
  }
  // A limit of 0 or less turns this check off. The count is first divided by its unit, so it is
  // whole units that are compared with the limit.
  if (EnginePrecipLimits[0] > 0 && EnginePrecipCount / kEnginePrecipUnit >= EnginePrecipLimits[0]) {
    PostDelayedReply(1, 0, "WARNING: ENG DATA INDICATES", "ICE INGESTION IS OCCURING.", Delay(60, 60), 0);
    return;
  }
  static const char* const kPlural[] = {"NO PROBLEMS W/ENGINES", "ENGINES PERFORMANCE GOOD", "NO ISSUES W/ENGINES",
                                        "ENGINES PERFORMANCE NOMINAL", "NO PROBLEMS - GOOD FLIGHT!"};
  static const char* const kSingle[] = {"NO PROBLEMS W/ENGINE", "ENGINE PERFORMANCE GOOD", "NO ISSUES W/ENGINE",
                                        "ENGINE PERFORMANCE NOMINAL", "NO PROBLEMS - GOOD FLIGHT!"};
  // One index serves both tables, so their entries must stay paired and number five each. Index 4
  // also has a longer wait, 90 to 149 instead of 60 to 119.
  const int pick = RandomBelow(5);
  const char* text = GetEngineCount() == 1 ? kSingle[pick] : kPlural[pick];
  PostDelayedReply(1, 0, "REPORT: DATA TREND INDICATES", text, pick == 4 ? Delay(90, 60) : Delay(60, 60), 0);
}

void RequestCode(int code) {
  switch (code) {
    case 1:
      SpeedRequest();
      break;
    case 2:
      BrakingRequest();
      break;
    case 3:
      GateRequest();
      break;
    case 4:
      Transmitted("Request Transmitted");
      // No dispatch reply is posted for this request. The mark greys the line, and RequestStation
      // and the other reply requests are unaffected.
      CommsState.ApproachRequested = 1;
      SetPage(kPageComms);
      break;
    case 5:
      // Must be set before leaving, as the cruise altitude page goes back to ReturnPage on both
      // CANCEL and EXEC.
      CommsState.ReturnPage = kPageRequest;
      SetPage(FlightOutText[0] != 0 ? kPageCruiseAltitude : kPagePaxCount);
      break;
    case 6:
      if (OnGround) {
        CommsState.ReturnPage = kPageRequest;
        DeiceReturnPage = kPageRequest;
        SetPage(kPageDeicing);
      } else {
        DivertRequest();
      }
      break;
    case 7:
      Transmitted("Message Transmitted");
      // Sent by the Possible Delay line: the mark is what lets a following block time revision
      // through, so the delay notice prepares page 24.
      EarlyApproachMark = 1;
      break;
    case 8:
      if (Airborne() || FlightOnText[0] != 0) {
        EngineReport();
      } else {
        CommsState.ReturnPage = kPageRequest;
        DeiceReturnPage = kPageRequest;
        SetPage(kPageDeicing);
      }
      break;
    case kCodeReturn:
      SetPage(kPageComms);
      break;
    case 10:
      if (OnGround) {
        CommsState.ReturnPage = kPageRequest;
        GroundPages.parkingReassign = 1;
        SetPage(kPageParking);
      }
      break;
    case 11:
      break;
    default:
      return;
  }
  Done();
}

// ---- page 77 ------------------------------------------------------------------------------------
void DrawCruiseAltitude() {
  WritePageHeader(0, 1, "Change Cruise Altitude", kPageCruiseAltitude);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Current: %d", PlannedFlight.CruiseAltitude);
  Centre(3, line, kColourWhite);
  int minimum = 0, maximum = 0;
  PlanAltitudeLimits(&minimum, &maximum);
  std::snprintf(line, sizeof line, "Minimum: %d", minimum);
  Centre(5, line, kColourYellow);
  std::snprintf(line, sizeof line, "Maximum: %d", maximum);
  Centre(6, line, kColourYellow);
  if (CommsState.TypedAltitude > 0) {
    std::snprintf(line, sizeof line, "New: %d", CommsState.TypedAltitude);
    Centre(8, line, kColourWhite);
  }
  AddLskLabel(6, "<CANCEL");
  AddLskLabel(12, "ACCEPT SCRATCHPAD>");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, kCodeAcceptAltitude);
  // EXEC is bound even before an altitude has been accepted; CruiseAltitudeCode ignores it while
  // TypedAltitude is 0.
  BindPageKeys(0, 0, kCodeExec, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

// The change takes two steps: ACCEPT checks the scratchpad and holds the value in TypedAltitude,
// and EXEC copies it into the plan. CANCEL drops it, leaving the plan unchanged. Both ways out
// clear TypedAltitude and the EXEC mark, so nothing stays pending for the next visit.
void CruiseAltitudeCode(int code) {
  const int back = CommsState.ReturnPage > 0 ? CommsState.ReturnPage : kPageRequest;
  switch (code) {
    case kCodeAcceptAltitude: {
      int minimum = 0, maximum = 0;
      PlanAltitudeLimits(&minimum, &maximum);
      // Anything but four or five digits becomes -1 and fails the range test, so 350 or FL350 is
      // refused and 35000 is read as feet. A maximum of 0 means no upper limit.
      const int value = AltitudeDigits(Scratchpad.Text) ? std::atoi(Scratchpad.Text) : -1;
      if (value < 0 || value < minimum || (maximum > 0 && value > maximum)) {
        PushScratchpadMessage("INVALID ALTITUDE VALUE");
        LogFormat("ACARS 77(21): INVALID ALTITUDE VALUE %s", Scratchpad.Text);
        SetPage(kPageCruiseAltitude);
        break;
      }
      CommsState.TypedAltitude = value;
      EmptyScratchpad();
      SetExecPending(1);
      SetPage(kPageCruiseAltitude);
      break;
    }
    case kCodeExec:
      if (CommsState.TypedAltitude <= 0) return;
      // Logged before the assignment, while the old altitude is still in the plan.
      LogFormat("Cruise altitude changed from %d to %d.", PlannedFlight.CruiseAltitude, CommsState.TypedAltitude);
      PlannedFlight.CruiseAltitude = CommsState.TypedAltitude;
      CommsState.TypedAltitude = 0;
      SetExecPending(0);
      SetPage(back);
      break;
    case kCodeReturn:
      CommsState.TypedAltitude = 0;
      SetExecPending(0);
      SetPage(back);
      break;
    default:
      return;
  }
  Done();
}

}  // namespace

// ---- shared -------------------------------------------------------------------------------------
void BrakingReplyLines(int brakingClass, int clearingUpdates, const char* station, char* line1, char* line2, int size) {
  const size_t n = static_cast<size_t>(size);
  // A negative class is read as 0, dry, and everything from 5 up falls to the default, braking
  // nil.
  switch (brakingClass < 0 ? 0 : brakingClass) {
    case 0:
      std::snprintf(line1, n, "%s RWYS DRY NO BRKNG ISSUES RPTD", station);
      break;
    case 1:
      std::snprintf(line1, n, "%s BRAKING RPRTD GOOD ALL RWYS", station);
      break;
    case 2:
      std::snprintf(line1, n, "%s PILOTS RPT BRKNG FAIR ALL RWYS", station);
      break;
    case 3:
      std::snprintf(line1, n, "%s RPTS BRAKING MEDIUM ALL RWYS", station);
      break;
    case 4:
      std::snprintf(line1, n, "WARNING %s BRAKING POOR ALL RWYS", station);
      break;
    default:
      std::snprintf(line1, n, "DANGER %s BRAKING NIL ALL RWYS", station);
      break;
  }
  // Emptied first because a dry runway returns with no second line, and the caller's buffer is not
  // initialised.
  line2[0] = 0;
  if (brakingClass < 1) return;
  // 1080 updates make one minute: 5400 prints 5, and the highest value let in, 64798, prints 59.
  // Less than a minute, or 64799 up to 599999, gives no estimate; from 600000 on, the text says no
  // equipment is available.
  if (clearingUpdates >= 1080 && clearingUpdates < 64799)
    std::snprintf(line2, n, "EXPCT UPDATE IN %d MIN APPROX", clearingUpdates / 1080);
  else if (clearingUpdates >= 600000)
    std::snprintf(line2, n, "NO EQUIP AVAIL FOR CLEARANCE");
  else
    std::snprintf(line2, n, "NO EST ON UPGRADE TIME AVAIL");
}

// Compares station names so that a report left from another airport is not taken for the
// destination's.
int DestinationWeatherHeld() {
  return CurrentFlight.Dest[0] != 0 && std::strcmp(DestinationWeather.station, CurrentFlight.Dest) == 0;
}

int DestinationBelowLimits() {
  if (!DestinationWeatherHeld()) return 0;
  const DestinationWeatherRec& w = DestinationWeather;
  // One criterion is enough, and the limits themselves count as below: visibility equal to
  // LANDVISIBILITY already returns 1. So does a runway level of 2, which BrakingReplyLines words
  // as fair braking.
  return w.visibilityMetres <= AirlineConfig.LANDVISIBILITY || w.windSpeed >= AirlineConfig.LANDMAXWIND ||
                 w.ceiling <= AirlineConfig.LANDCEILING || RunwayCondition.level >= 2 || w.hazardClass >= 3
             ? 1
             : 0;
}

// The first match sets the starting point: the descent report, then a missed report, then the last
// report after TOC, and otherwise the off time. With TOC at minute 25 and now 70, it returns 45
// and "last report". A start later than the present minute gives 0, and since may be null.
int MinutesSinceReport(const char** since) {
  const char* what = "OFF";
  int from = StageTimes.minutesAtOff;
  if (AirPhaseWatch.TodReported) {
    what = "TOD";
    from = StageTimes.minutesAtTod;
  } else if (MissedReports() > 0) {
    what = "missed report";
    from = AirPhaseWatch.LastReportMinute;
  } else if (CommsState.TocReported) {
    what = "last report";
    from = AirPhaseWatch.LastReportMinute;
  }
  if (since) *since = what;
  const int minutes = MinutesSinceOut - from;
  return minutes < 0 ? 0 : minutes;
}

// Uses the same tests as DrawComms, so a caller sees the keys as page 35 would offer them. Alert
// carries 0, 1 or 2 rather than a plain flag.
void CommsAvailability(CommsAvailabilityRec* out) {
  if (!out) return;
  CommsAvailabilityRec a;
  a.Toc = TocAvailable() ? 1 : 0;
  a.Tod = TodAvailable() ? 1 : 0;
  a.Position = PositionAvailable() ? 1 : 0;
  a.Announcements = AnnouncementsAvailable() ? 1 : 0;
  a.ServiceOffered = ServiceOffered() ? 1 : 0;
  a.ServiceKey = ServiceKeyLive() ? 1 : 0;
  a.ProhibitKey = ProhibitKeyLive() ? 1 : 0;
  a.Alert = AlertDue();
  a.Belts = BeltsKeyLive() ? 1 : 0;
  *out = a;
}

const char* RequestRunwayStation() { return RunwayStation(); }

// Checks the form only: 4 or 5 characters, all digits, with null giving 0. The range is left to
// CruiseAltitudeCode.
int AltitudeDigits(const char* text) {
  if (!text) return 0;
  const size_t length = std::strlen(text);
  return (length == 4 || length == 5) && AllDigits(text) == 1 ? 1 : 0;
}

void DrawCommunicationsPage() { DrawComms(); }

void CommunicationsCode(int code) {
  switch (code) {
    case 1:
      if (!CommsState.TocReported) {
        // Tested again because the flight can move on between the drawing of the page and the key;
        // a report no longer due is dropped without a redraw.
        if (!TocAvailable()) return;
        TocReport();
      } else {
        if (!TodAvailable()) return;
        TodReport();
      }
      SetPage(kPageComms);
      break;
    case 2:
      if (!PositionAvailable()) return;
      PositionReport();
      SetPage(kPageComms);
      break;
    case 3:
      SetPage(kPageRequest);
      break;
    case 4:
      SetPage(kPageAnnouncements);
      break;
    case 5:
      ServiceCode();
      SetPage(kPageComms);
      break;
    case 6:
      ProhibitCode();
      SetPage(kPageComms);
      break;
    case 7:
      AlertCode();
      SetPage(kPageComms);
      break;
    case 8:
      CommsState.CaptainBelts = CommsState.CaptainBelts ? 0 : 1;
      SetPage(kPageComms);
      break;
    case kCodeReturn:
      SetPage(kPageSignOnMenu);
      break;
    default:
      return;
  }
  Done();
}

int CabinServiceStatus() {
  // With no service under way the result is 0 even if a suspend mark is set. Otherwise a failure
  // suspension, the service's own state or a waiting suspend request each give 2, so the key
  // offers RESUME before the request is carried out.
  if (CabinServiceState.Status == kServiceNone) return 0;
  return FailurePlan.ServiceSuspended || CabinServiceState.Status == kServiceSuspended ||
                 CommsState.ServiceRequest == kServiceSuspend
             ? 2
             : 1;
}

// Returns 1 when the line was drawn and 0 while IbbArmed is clear. The minutes are counted from
// IbbStartMinute on the block clock.
int CaptainAwayLine(int row, int colour) {
  if (!UnattendedState.IbbArmed) return 0;
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Captain Away: %d m (%d kt)", MinutesSinceOut - UnattendedState.IbbStartMinute,
                UnattendedState.IbbGroundSpeed);
  AddScreenText(row, kAlignCentre, kFontSmall, line, colour);
  return 1;
}

// The 0 for a page that is not handled here lets a caller offer it elsewhere.
int DrawCommunicationsPages(int page) {
  switch (page) {
    case kPageComms:
      DrawCommunicationsPage();
      return 1;
    case kPageAnnouncements:
      DrawAnnouncements();
      return 1;
    case kPageRequest:
      DrawRequest();
      return 1;
    case kPageCruiseAltitude:
      DrawCruiseAltitude();
      return 1;
    default:
      return 0;
  }
}

// The 1 says that the page belongs here, not that the code did anything: an unknown code on page
// 35 also returns 1.
int CommunicationsPageCode(int page, int code) {
  switch (page) {
    case kPageComms:
      CommunicationsCode(code);
      return 1;
    case kPageAnnouncements:
      AnnouncementCode(code);
      return 1;
    case kPageRequest:
      RequestCode(code);
      return 1;
    case kPageCruiseAltitude:
      CruiseAltitudeCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
