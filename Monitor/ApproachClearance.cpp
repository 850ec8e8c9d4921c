// The extended steps of the slow pass (ApproachClearance.h).
#include "Monitor/ApproachClearance.h"

#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Cabin/Music.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinCrew.h"
#include "Record/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/Notams.h"
#include "Weather/RunwayCondition.h"
#include "Weather/RunwaySelection.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "Foundation/CommsState.h"
#include "Foundation/EmergencyState.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"

namespace vt {

// Answers approach requests with a clearance, a diversion advice or an expected time, cautions and
// penalises overdue reports, and plays the cabin welcome and apology. ExtendedAnnouncements runs
// these three parts in turn on each pass, so an answer may take several passes, with ApproachState
// and ReportWatch carrying the progress. ApproachCleared is the latch that turns later requests
// into plain repeats of the clearance. ResetApproachForFlight must run between flights, or old
// latches would suppress new answers.
int ApproachCleared = 0;
ApproachStateRec ApproachState;
ReportWatchRec ReportWatch;

namespace {

constexpr int kApproachWeatherRequest = 108;
constexpr int kMetarAgeLimit = 10;    // minutes
constexpr int kEarlyAnswerMinutes = 30;
// Spacing of the NOTAM messages in seconds: if the draw gives 3, they are posted with delays of
// 24, 32, 40 and so on.
constexpr int kNotamFirstSeconds = 21, kNotamSpreadSeconds = 5, kNotamStepSeconds = 8;

ApproachStateRec& A() { return ApproachState; }
const char* Dest() { return CurrentFlight.Dest; }
bool Online() { return !OfflineMode; }

// Minutes to IN less the destination's taxi-in allowance.
int MinutesToApproach() {
  // An ETE of 90 with 40 minutes since OUT and 8 minutes of taxi-in leaves 42. Before OUT nothing
  // is deducted for elapsed time, and a late flight can give a negative result.
  int out = 0, in = 0;
  GetGroundTimes(Dest(), 0, &out, &in);
  return CurrentRecord.Rec.ETE - (FlightOutText[0] ? MinutesSinceOut : 0) - in;
}

// An airport without a positive transition altitude leaves the previous value in force.
void TakeDestinationTransition() {
  const int ta = TransitionAltitude(Dest());
  if (ta > 0) StageTransition.transitionAltitude = ta;
}

void AskDestinationWeather() {
  // One request per destination, however often this is called. A changed destination passes by
  // itself; to ask again for the same one, AskedStation must be emptied first.
  if (std::strcmp(A().AskedStation, Dest()) == 0) return;
  std::snprintf(A().AskedStation, sizeof A().AskedStation, "%s", Dest());
  RequestAcm(kApproachWeatherRequest, Dest());
}

void Reply(int kind, int type, const char* line1, const char* line2) {
  PostDelayedReply(kind, type, line1, line2, kApproachReplySeconds, 0);
}

// The clearance with its second line; the first names the gate.
void PostClearance(const char* noGate, const char* line2) {
  char line1[kMessageLineSize];
  ClearanceLine(noGate, line1, sizeof line1);
  Reply(1, 10, line1, line2);
}

void PostNotams() {
  NotamList.maximum = 0;
  // With nothing loaded for the destination, no message goes out.
  if (LoadNotams(Dest(), "ARRV", "*", FlightSensors.ambientTemperature) < 1) return;
  int delay = kNotamFirstSeconds + RandomBelow(kNotamSpreadSeconds);
  for (int i = 0; i < NotamList.count && i < kNotamCapacity; ++i) {
    // An empty text is skipped before the delay is advanced, so it leaves no gap in the spacing.
    if (NotamList.items[i].text[0] == 0) continue;
    PostDispatchMessage(0, "NOTAM --", NotamList.items[i].text, "", delay, 0, 0);
    delay += kNotamStepSeconds;
  }
}

// The destination's decoded weather against the airline's minima.
void WeatherFinished() {
  // Gives the verdict once the weather wait is over. Missing weather does not hold the flight
  // back: it is cleared with a note. Weather below minima brings one diversion advice, and a
  // further request after that is cleared with the weather line.
  ApproachStateRec& a = A();
  ReadAmbientWeather(0);  // the destination's decoded report after take-off
  const char* weather = ShortWeatherLine();
  TakeDestinationTransition();
  // A report for another station counts as none, so the minima are not tested against the wrong
  // airport's weather.
  const bool timedOut = WeatherRequestState.failed != 0 || std::strcmp(DestinationWeather.station, Dest()) != 0;
  if (timedOut || a.DiversionAdvised) {
    ApproachCleared = 1;
    PostClearance("CLRD APCH %s NO ASSGNED GATE", a.DiversionAdvised ? weather : "NO WX AVAIL AT THIS TIME");
    return;
  }
  const DestinationWeatherRec& w = DestinationWeather;
  const AirlineConfigRec& l = AirlineConfig;
  const int runway = RunwayCondition.level;
  // The limits themselves count as below minima: a ceiling equal to LANDCEILING or a wind equal to
  // LANDMAXWIND already advises diversion.
  if (w.visibilityMetres <= l.LANDVISIBILITY || w.windSpeed >= l.LANDMAXWIND || w.ceiling <= l.LANDCEILING ||
      runway >= 3 || w.hazardClass >= 3) {
    char line1[kMessageLineSize];
    // When both runway and weather fail, the runway text is the one sent; the log line below holds
    // all five values.
    std::snprintf(line1, sizeof line1, runway >= 3 ? "%s RWYS RPTD BELOW FAIR COND" : "WX AT %s BELOW MINIMUMS",
                  Dest());
    Reply(2, 0, line1, "SUGGEST DIVERT TO ALT");
    // ApproachCleared stays 0 here, so the crew has to ask again, and this flag then lets that
    // request through without another minima test.
    a.DiversionAdvised = 1;
    LogFormat("Dispatch Advises Diversion to ALT: Vi:%d, Wi:%d, Ce:%d, Ru:%d, Fl:%d.", w.visibilityMetres,
              w.windSpeed, w.ceiling, runway, w.hazardClass);
    return;
  }
  ApproachCleared = 1;
  PostClearance("CLRD APCH %s NO ASSGNED GATE", weather);
}

// A failed request counts as arrived, because there is nothing left to wait for; WeatherFinished
// sorts out the failure.
bool WeatherArrived() {
  if (WeatherRequestState.failed) return true;
  return std::strcmp(MetarReport.station, Dest()) == 0 || std::strcmp(DestinationWeather.station, Dest()) == 0;
}

void RunwayForTheWind() {
  // The runway is chosen once per destination, so later wind changes do not move it; a new
  // destination is chosen for afresh.
  if (std::strcmp(A().RunwayStation, Dest()) == 0) return;
  std::snprintf(A().RunwayStation, sizeof A().RunwayStation, "%s", Dest());
  SelectRunway(0, Dest(), AmbientCondition.windDirection, AmbientCondition.windSpeed, 0);
}

}  // namespace

// The noGate text is used as a printf format and must hold exactly one %s, for the destination. It
// serves flights with a negative gate; otherwise the gate's name is looked up, with GATE TBA if
// none is found.
void ClearanceLine(const char* noGate, char* out, int size) {
  if (CurrentFlight.Gate < 0) {
    std::snprintf(out, static_cast<size_t>(size), noGate, Dest());
    return;
  }
  // The table holds one airport at a time, so it is loaded again when empty or when it belongs to
  // another airport.
  if (ParkingSpotTable.Last < 0 || std::strcmp(ParkingSpotTable.Icao, Dest()) != 0) LoadParkingSpots(Dest(), 0);
  int spot = CurrentFlight.GateIndex;
  // The stored index may belong to an earlier table. It is kept if the entry there still has the
  // flight's gate number; otherwise the first entry with that number is used.
  if (spot < 0 || spot > ParkingSpotTable.Last || ParkingSpotTable.Entry[spot].Number != CurrentFlight.Gate) {
    spot = -1;
    for (int i = 0; i <= ParkingSpotTable.Last && i < kMaxParkingSpots; ++i)
      if (ParkingSpotTable.Entry[i].Number == CurrentFlight.Gate) {
        LocateParkingSpot(CurrentFlight.Gate, ParkingSpotTable.Entry[i].NameCode);
        spot = GateIndex.Index;
        break;
      }
  }
  char name[48] = "";
  if (spot >= 0) ParkingSpotName(spot, name, sizeof name, 0);
  std::snprintf(out, static_cast<size_t>(size), "CLRD APCH %s EXPCT %s", Dest(), name[0] ? name : "GATE TBA");
}

// Works through one pending request in stages: repeat an earlier clearance, judge weather already
// asked for, give an estimate when too early, or start the weather check. Without a SimConnect
// link it clears at once without weather.
void ApproachClearance() {
  if (!CommsState.ApproachRequested || !Online()) return;
  ApproachStateRec& a = A();
  if (ApproachCleared) {
    CommsState.ApproachRequested = 0;
    const int spot = CurrentFlight.GateIndex;
    const int nameCode = spot >= 0 && spot <= ParkingSpotTable.Last ? ParkingSpotTable.Entry[spot].NameCode : 0;
    // Logged before the clearance is built, because ClearanceLine may locate the spot anew and
    // change GateIndex.
    LogFormat("Parking details for %s.  GNo:%d, GNa:%d, GNe:%d, GI:%d.", Dest(), CurrentFlight.Gate, nameCode, spot,
              GateIndex.Index);
    PostClearance("CLRD APCH %s NO ASSGND GATE", "PROCEED WITH APPROACH");
    TakeDestinationTransition();
    AskDestinationWeather();
    PostNotams();
    return;
  }
  RunwayForTheWind();  // the destination's runway for the wind, before any answer is posted
  if (a.WeatherAsked) {
    AskDestinationWeather();
    CommsState.ApproachRequested = 0;
    if (WeatherArrived()) {
      WeatherFinished();
    } else if (++a.WeatherPasses > kApproachWeatherPasses) {
      ApproachCleared = 1;
      char line1[kMessageLineSize];
      std::snprintf(line1, sizeof line1, "APCH APPRV %s NO ASSGND GATE", Dest());
      Reply(1, 10, line1, "NO WX REPORT AVAILABLE");
    }
  } else if (MinutesToApproach() > kEarlyAnswerMinutes) {
    // The request stays pending after this single reply, so it is taken up without a new call once
    // 30 minutes or less remain. With 42 minutes to go the text says 12.
    if (!a.EarlyAnswered) {
      a.EarlyAnswered = 1;
      char line2[kMessageLineSize];
      std::snprintf(line2, sizeof line2, "APPROX %d MINUTES", MinutesToApproach() - kEarlyAnswerMinutes);
      Reply(1, 0, "EXPECT APCH APPROVAL IN", line2);
    }
    return;
  } else if (SimConnectLinkOpen) {
    if (MetarAge("metar", Dest()) > kMetarAgeLimit) {
      // The old failure and the asked station are both cleared; a leftover failure would end the
      // wait at once, and the same station would not be asked again.
      WeatherRequestState.failed = 0;
      A().AskedStation[0] = 0;
      AskDestinationWeather();
    }
    // Set for a recent METAR too, so that the next pass goes to the weather verdict instead of
    // starting over.
    a.WeatherAsked = 1;
    a.WeatherPasses = 0;
  } else {
    CommsState.ApproachRequested = 0;
    ApproachCleared = 1;
    PostClearance("CLRD APCH %s NO ASSGND GATE", "WEATHER NOT AVAILABLE");
  }
}

// Two tracks: until the TOC report is in, its lateness is watched; afterwards the gaps between
// position reports are. Each gives a caution first and a penalty second. Descent, a TOD report or
// an emergency ends both.
void ReportPenalties() {
  const AirlineConfigRec& l = AirlineConfig;
  if (l.POLICYPOS < 1 || MonitorStage != 4 || !Online() || EmergencyDeclared || AirPhaseWatch.TodReported ||
      AirPhase == 3)
    return;
  ReportWatchRec& r = ReportWatch;
  AirPhaseWatchRec& w = AirPhaseWatch;
  const FlightSensorsRec& s = FlightSensors;
  const int now = MinutesSinceOut;
  const int interval = l.POLICYPOS;
  // a report made since the last look clears the row
  if (w.LastReportMinute != r.SeenReport) {
    // A report made after the last caution makes the next miss a caution again. The first value
    // seen is just noted.
    if (r.SeenReport >= 0 && w.LastReportMinute > r.LastCaution) r.InRow = 0;
    r.SeenReport = w.LastReportMinute;
  }
  if (CommsState.TocReported) {
    // After the second miss in a row nothing more is posted until a report clears the count. An
    // aircraft with an automatic position log is exempt.
    if (w.PositionReports < 1 || r.InRow >= 2 || PositionLogMinutes != 0) return;
    // Time runs from the later of the caution and the last report, so a caution at minute 95
    // allows another whole interval plus the grace before the penalty.
    const int since = r.LastCaution > w.LastReportMinute ? r.LastCaution : w.LastReportMinute;
    if (since + interval + kReportGraceMinutes >= now) return;
    FlightMarks.MissedReports++;
    r.InRow++;
    const char* form = r.InRow == 1
                           ? "CAUTION - Missed Position Reporting time @ Lat %f Long %f Alt %d ACM %d CTim %d PTim %d "
                             "PLim %d DTim %d"
                           : "PENALTY - Missed Position Reporting time @ Lat %f Long %f Alt %d ACM %d CTim %d PTim %d "
                             "PLim %d DTim %d";
    LogFormat(form, s.latitude, s.longitude, s.altitude, now, r.LastCaution, w.LastReportMinute, interval, now - since);
    if (r.InRow == 1) {
      PostDelayedReply(1, 0, "NO POS RPT WHEN EXPCTED", "XMIT REPORT NOW.", 0, 1);
      r.LastCaution = now;
    } else {
      PostDelayedReply(1, 0, "TOO MANY MISSED POS RPTS", "DO NOT XMIT NOW.", 0, 1);
      r.PositionPenalty = 1;
      // Entered as if a report had come, to restart the interval. SeenReport is set to the same
      // minute so that the check above does not take it for a real one and clear the row.
      w.LastReportMinute = now;
      r.SeenReport = now;
    }
    return;
  }
  // Without a planned climb time the fixed limit applies. With a limit of 25 and an interval of
  // 30, the caution comes after 25 plus the grace and the penalty after 55 plus the grace.
  const int limit = PlannedFlight.TocMinutes > 0 ? PlannedFlight.TocMinutes : kTocReportLimitMinutes;
  if (r.TocLevel == 0 && limit + kReportGraceMinutes < now) {
    r.TocLevel = 1;
    // The late TOC counts as the first miss in the row, so a missed position report after it is a
    // penalty unless a newer report clears the count.
    r.InRow = 1;
    FlightMarks.MissedReports++;
    LogFormat("CAUTION - TOC Report too late @ Lat %f Long %f Alt %d ACM %d Lim %d CTim %d", s.latitude, s.longitude,
              s.altitude, now, limit, r.LastCaution);
    PostDelayedReply(1, 0, "TOC RPT NOT YET RECVD", "XMIT REPORT NOW.", 0, 1);
    r.LastCaution = now;
  } else if (r.TocLevel == 1 && limit + interval + kReportGraceMinutes < now) {
    r.TocLevel = 2;
    r.InRow = 2;
    FlightMarks.MissedReports++;
    LogFormat("PENALTY - TOC Report far too late @ Lat %f Long %f Alt %d CTim %d PTim %d DTim %d", s.latitude,
              s.longitude, s.altitude, r.LastCaution, w.LastReportMinute, now - limit);
    PostDelayedReply(1, 0, "HAVE NO RECRD OF TOC RPT", "DO NOT XMIT NOW.", 0, 1);
    TakeDestinationTransition();
    r.TocPenalty = 1;
    w.LastReportMinute = now;
    r.SeenReport = now;
  }
}

void WelcomeAndApology() {
  const FlightSensorsRec& s = FlightSensors;
  const bool passengers = CurrentFlight.Passengers > 0 && LoadingState.BoardedPassengers > 0;
  // Passengers must be both booked and boarded, and an attendant chosen; otherwise neither
  // announcement is made.
  if (!passengers || AttendantNumber == 0) return;
  if (MonitorStage == 3 && s.onGround && s.groundSpeed > 2 && !FaCalloutFlags[kFaWelcome]) {
    FaCalloutFlags[kFaWelcome] = 1;
    PlayFAI("WELCOM", "", 0, AttendantNumber);
    LogMessage("StartMusic(2, #3)");
    StartMusic(2, 5);
    // The safety talk has its own flag, so it is not repeated if it has already been given before
    // the aircraft moves.
    if (!FaCalloutFlags[kFaSafety]) {
      FaCalloutFlags[kFaSafety] = 1;
      PlayFA(AircraftConfig.SimEngineType == 1 ? "SAFJET" : "SAFPRP", "", 0, AttendantNumber);
    }
  }
  // after IN, once the record holds the flight's values
  if (MonitorStage >= 6 && FlightSummary.Done && !FaCalloutFlags[kFaApology]) {
    const logrec& rec = CurrentRecord.Rec;
    char letters[8];
    const int cargo = CargoDamageRating(rec.Special, rec.PAX, rec.MinG, rec.MaxG, rec.LandSpeed, rec.AltMins, rec.Code,
                                        letters);
    const int complaints = PaxComplaintFlags(rec.MinG, rec.MaxG, rec.LandSpeed, rec.AltMins, rec.MaxTurb,
                                             FlightMarks.MaxBank, rec.ETE, rec.Minutes, StageTransition.complainer);
    // Set whether or not the apology plays, so the ratings are worked out once per flight. A cargo
    // rating below 10 or one passenger complaint is enough to play it.
    FaCalloutFlags[kFaApology] = 1;
    if (cargo < 10 || complaints != 0) PlayFA("APOLGY", "", 0, AttendantNumber);
  }
}

void ExtendedAnnouncements() {
  WelcomeAndApology();
  ApproachClearance();
  ReportPenalties();
}

// The fresh records also empty the remembered stations, so the same destination is asked for
// weather and a runway again on the next flight.
void ResetApproachForFlight() {
  ApproachState = ApproachStateRec{};
  ReportWatch = ReportWatchRec{};
  ApproachCleared = 0;
}

void ResetApproachState() { ResetApproachForFlight(); }

}  // namespace vt
