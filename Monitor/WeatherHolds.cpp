// The weather watch of the slow pass: observations, contamination, holds, stops, advisories,
// the alternate's weather and the applause.
#include "Monitor/WeatherHolds.h"

#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "WorldData/BlockTimes.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/AirPhases.h"
#include "Monitor/ApproachClearance.h"
#include "Record/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "Foundation/CommsState.h"
#include "Foundation/EmergencyState.h"
#include "Foundation/MessagePosting.h"

namespace vt {

// Judges the weather around a flight and turns it into ground holds, stops, runway reports,
// advisories and a landing applause. WeatherHolds runs the steps in a fixed order once a slow
// pass, and they pass results on through globals: one observation slot, the decoded MetarReport,
// RunwayContamination and GroundHold. A step asks for a station's weather through
// RequestObservation, and a later step or pass uses the report once it is decoded for that
// station. ImpactSounds stands apart with its own mark and count, and the reset functions bring
// the shared state back for a new flight.
WeatherObservationRec WeatherObservation;
WeatherReleaseRequestRec WeatherReleaseRequest;
int32_t GroundHold[2] = {0, 0};
int32_t RunwayContamination = 0;
int32_t GroundHoldsSuppressed = 0;
int32_t AircraftDeiceLevel = 0;
WeatherHoldStateRec WeatherHoldState;
ImpactMarkRec ImpactMark;

namespace {

// The count is raised before it is compared, so an observation fails on its 101st waiting pass and
// a release request lapses on its 201st.
constexpr int kObservationTimeout = 101;
constexpr int kReleaseTimeout = 201;
constexpr int kContaminationPeriod = 120;
constexpr int kStopPeriod = 300;
constexpr int kAlternatePeriod = 300;

// Asks for a station's weather under a purpose code. An answer that has not come yet from the
// simulator leaves the observation pending; any other answer completes it at once.
void RequestObservation(int purpose, const char* station) {
  WeatherObservationRec& o = WeatherObservation;
  std::snprintf(o.station, sizeof o.station, "%s", station);
  const int result = RequestAcm(purpose, station);
  o.passes = 0;
  o.failed = result == -1 ? 1 : 0;
  // Waiting makes sense only when the simulator can still answer. A result of 0 with the link
  // closed, or with MetarSource 1, is therefore finished at once and not counted as failed.
  o.pending = result == 0 && SimConnectLinkOpen && ProfileSettings.MetarSource != 1 ? 1 : 0;
  o.done = o.pending ? 0 : 1;
}

// MetarReport is one shared record that holds whichever station was decoded last, so callers must
// pass this test before they use its values. A null or empty station never matches.
bool DecodedReportOf(const char* station) {
  return station && station[0] && std::strcmp(MetarReport.station, station) == 0;
}

// How far the decoded weather is towards the landing limits: the largest of the limit ratios.
double Severity(int visibilityMetres, int ceilingFeet, int windKnots) {
  const AirlineConfigRec& a = AirlineConfig;
  double s = 0.0;
  // With a limit of 800 m, 1600 m gives 0.5 and 800 m gives 1.0. The largest ratio wins: 0.5 for
  // visibility, 0.8 for a 250 ft ceiling against 200 ft and 0.6 for wind give 0.8.
  if (visibilityMetres > 0 && a.LANDVISIBILITY > 0) s = static_cast<double>(a.LANDVISIBILITY) / visibilityMetres;
  else if (visibilityMetres <= 0) s = 10.0;
  if (ceilingFeet > 0 && ceilingFeet < kNoLayerBase && a.LANDCEILING > 0) {
    const double c = static_cast<double>(a.LANDCEILING) / ceilingFeet;
    if (c > s) s = c;
  }
  if (a.LANDMAXWIND > 0) {
    const double w = static_cast<double>(windKnots) / a.LANDMAXWIND;
    if (w > s) s = w;
  }
  return s;
}

// A value exactly at its limit still passes here, while WeatherHoldCode counts wind equal to
// LANDMAXWIND as a hold.
bool BelowLandingLimits(int visibilityMetres, int ceilingFeet, int windKnots) {
  const AirlineConfigRec& a = AirlineConfig;
  return visibilityMetres < a.LANDVISIBILITY || ceilingFeet < a.LANDCEILING || windKnots > a.LANDMAXWIND;
}

// 1. The observation's time-out.
void ObservationTimeout() {
  WeatherObservationRec& o = WeatherObservation;
  if (!o.pending) return;
  if (DecodedReportOf(o.station)) {  // the answer arrived and was decoded
    o.pending = 0;
    o.done = 1;
    return;
  }
  if (++o.passes < kObservationTimeout) return;
  LogFormat("Sim Weather Timeout for %s", o.station);
  o.pending = 0;
  // done means finished, not successful: a time-out sets failed as well, and users of the
  // observation have to look at both.
  o.done = 1;
  o.failed = 1;
  o.retry = 15;
  o.passes = 0;
}

// 2. The release's weather request.
void PendingRelease() {
  WeatherReleaseRequestRec& r = WeatherReleaseRequest;
  // The count stands still while the link is closed, so only passes with a simulator use up the
  // waiting time.
  if (!r.pending || !SimConnectLinkOpen) return;
  if (WeatherObservation.done) {
    // Success and failure both end the request, but only a successful observation leads to the
    // call.
    if (!WeatherObservation.failed) PFSXM(999);
    r.pending = 0;
    return;
  }
  if (++r.passes >= kReleaseTimeout) r.pending = 0;
}

// 3. The departure's contamination check.
void DepartureCheck(const char* departure) {
  WeatherHoldStateRec& s = WeatherHoldState;
  // Once the holds are released the check stops too, so RunwayContamination keeps the 0 that
  // ReleaseGroundHolds gave it.
  if (MonitorStage >= 4 || GroundHoldsSuppressed) return;
  if (s.contaminationCountdown > 0) s.contaminationCountdown--;
  PostPendingIcingMessage();
  // The countdown rests at 0 while an observation is pending, so the check runs on the first pass
  // after that one is settled. From its starting value of 15 the first check is due on the 15th
  // pass.
  if (s.contaminationCountdown > 0 || !departure[0] || WeatherObservation.pending) return;
  RequestObservation(101, departure);
  ResetWarningCount();
  WeatherWarnings(departure, FindAirport(departure));
  ReadPrecipState();
  ReadAmbientWeather();
  InitialIcingAdvisory();
  s.contaminationCountdown = kContaminationPeriod;
  const int previous = RunwayContamination;
  // The level only rises during the preparation; a better report later does not lower it. The
  // release and the flight reset are what set it back to 0.
  if (ReportedBrakingClass > RunwayContamination) RunwayContamination = ReportedBrakingClass;
  const int now = RunwayContamination;
  // Small steps stay quiet: 3 to 4 gives no report, while 1 to 3 and 4 to 5 do.
  if ((now == 5 && previous != 5) || now - previous >= 2 || (now < 2 && previous >= 3)) BrakingReport(0);
  LogFormat("Runway Contamination Check for %s reports %d.", departure, now);
}

// Shared by the weather hold and the icing hold, so whichever comes first in a flight flushes the
// log and the other does not repeat it.
void FirstHoldFlush() {
  if (WeatherHoldState.firstHoldLogged) return;
  WeatherHoldState.firstHoldLogged = 1;
  FlushLogBuffer(0);
}

// 4. The weather hold at the departure.
void DepartureHold(const char* departure) {
  // A hold that stands is not judged again, and a destination stop in the same slot, being
  // non-zero, blocks a departure hold as well.
  if (MonitorStage >= 3 || GroundHoldsSuppressed || GroundHold[0] != 0 || !departure[0]) return;
  int code = 0;
  if (DecodedReportOf(departure)) {
    // CeilingFeet takes no station, so it is called only after the decoded report has proved to be
    // this airport's.
    const int ceiling = CeilingFeet();
    code = WeatherHoldCode(MetarReport.visibilityMetres, ceiling, MetarReport.windSpeed, RunwayContamination, 0);
    // The floor can only raise the code: a floor of 10 turns 0 or 4 into 10, while 12 stays 12. It
    // can thus declare a hold in good weather.
    if (code < WeatherHoldFloor()) code = WeatherHoldFloor();
    if (code == 0) return;
    GroundHold[0] = code;
    LogFormat("Ground hold declared due to local weather - Wind: %d, Visibility: %d, Ceiling: %d, Other: %d, Hold: %d",
              MetarReport.windSpeed, MetarReport.visibilityMetres, ceiling, RunwayContamination, code);
  } else {
    // Without a decoded report the simulator's sensor values stand in. They bring no ceiling here,
    // so kNoLayerBase is passed in its place.
    const int wind = FlightSensors.windSpeed;
    const int visibility = FlightSensors.visibility;
    code = WeatherHoldCode(visibility, kNoLayerBase, wind, RunwayContamination, 0);
    if (code < WeatherHoldFloor()) code = WeatherHoldFloor();
    if (code == 0) return;
    GroundHold[0] = code;
    LogFormat("Ground hold declared due to ambient weather - Wind: %d, Visibility: %d, Other: %d, Hold: %d", wind,
              visibility, RunwayContamination, code);
  }
  FirstHoldFlush();
}

// 5. The runway hazard report in the descent.
void RunwayHazardReport(const char* destination) {
  WeatherHoldStateRec& s = WeatherHoldState;
  if (!ProfileSettings.HazardRwy || s.runwayReportGiven || AirPhase != 3 || !destination[0]) return;
  if (s.runwayCountdown > 0) {
    s.runwayCountdown--;
    return;
  }
  if (MetarAge("metar", destination) > 10) RequestObservation(102, destination);
  // From contamination 2 upward the level is taken as it stands and the next look waits 300
  // passes; below that the condition is worked out anew and looked at again after 120.
  if (DestinationContamination >= 2) {
    s.runwayCountdown = 300;
  } else {
    UpdateRunwayCondition();
    s.runwayCountdown = 120;
  }
  const int level = RunwayCondition.level;
  // runwayLevel starts at 0, so a level of 0 gives no report and the watch goes on. The first
  // other level is reported and ends the watch for the flight.
  if (level != s.runwayLevel) {
    s.runwayLevel = level;
    BrakingReport(1);
    s.runwayReportGiven = 1;
  }
}

// 6. The icing hold.
void IcingHold() {
  // With the taxi option a hold can still be declared in stage 3, otherwise only up to stage 2.
  const int stageLimit = OptionSettings.GROUND_ICE_DURING_TAXI ? 3 : 2;
  if (!OptionSettings.STRICT_DEICE_PROCS || GroundHoldsSuppressed || DeicingHoldoverTime > 0 || GroundHold[1] != 0 ||
      MonitorStage > stageLimit)
    return;
  const int ground = GroundIcing();
  // Treatment must at least match the ice: level 1 against 2 declares a hold, 2 against 2 does
  // not. The icing hold has its own slot and can stand beside a weather hold or stop.
  if (AircraftDeiceLevel >= ground) return;
  GroundHold[1] = kHoldIcing;
  LogFormat("Ground hold declared due to icing - Ice: %d / %d", AircraftDeiceLevel, ground);
  FirstHoldFlush();
}

// 7 and 8. The destination's ground stop and the advisory of worse weather there.
void DestinationWatch(const char* destination) {
  WeatherHoldStateRec& s = WeatherHoldState;
  if (!destination[0]) return;
  if (s.stopCountdown > 0) {
    s.stopCountdown--;
    return;
  }
  const bool stageOk = MonitorStage < 3 || (MonitorStage == 3 && AirPhaseWatch.Diverting);
  // The countdown is restarted only past this test, so a watch that was blocked runs on the first
  // pass that allows it.
  if (!stageOk || GroundHold[0] != 0) return;
  s.stopCountdown = kStopPeriod;
  RequestObservation(103, destination);
  // This opens AlternateWeather, which runs later in the same pass, even when the destination's
  // report is not decoded yet.
  s.destinationChecked = 1;
  // The countdown is already running, so a report that arrives after this pass is judged at the
  // next check.
  if (!DecodedReportOf(destination)) return;
  const int ceiling = CeilingFeet();
  const int visibility = MetarReport.visibilityMetres;
  const int wind = MetarReport.windSpeed;
  const int level = RunwayCondition.level;
  const int code = WeatherHoldCode(visibility, ceiling, wind, level, 1);
  if (code != 0) {
    // The sign tells a stop from a departure hold in the same slot: a ceiling below the full limit
    // gives code 5 and is stored as -5. The advisory below is still considered in this pass.
    GroundHold[0] = -code;
    if (!s.stopLogged)
      LogFormat("Ground stop declared due to weather at destination - Wind: %d, Visibility: %d, Ceiling: %d Other:%d%d%d", wind,
                visibility, ceiling, level, DestinationContamination, ArrivalHoldLevel);
    s.stopLogged = 1;
  }
  // 8.
  const double severity = Severity(visibility, ceiling, wind);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%s %d %d %d %d", destination, MetarReport.time, visibility, ceiling, wind);
  // An advisory needs a changed report, more than half of a limit, and worse weather than the last
  // one advised. After one at 0.6, a report at 0.55 stays silent and one at 0.9 is posted.
  if (std::strcmp(stamp, s.advisedMetar) != 0 && severity > 0.5 && severity > s.advisedSeverity) {
    std::snprintf(s.advisedMetar, sizeof s.advisedMetar, "%s", stamp);
    s.advisedSeverity = severity;
    char line1[64];
    std::snprintf(line1, sizeof line1, "BE ADVISED WX AT %s RPTED:", destination);
    PostDispatchMessage(0, "DISPATCH", line1, ShortWeatherLine(), 10, 9999, 1);
    s.advisoryPosted++;
  }
}

// 9. The alternate's weather.
void AlternateWeather(const char* alternate) {
  WeatherHoldStateRec& s = WeatherHoldState;
  if (MonitorStage < 2 || !alternate[0] || !s.destinationChecked) return;
  if (s.alternateState == 1) {
    if (WeatherObservation.pending) return;
    // Other steps use the same observation slot, so the station is compared before the answer is
    // taken as the alternate's. It is parsed here only if it is not decoded already.
    if (!WeatherObservation.failed && std::strcmp(WeatherObservation.station, alternate) == 0 &&
        !DecodedReportOf(alternate)) {
      scpy_s(MetarStation, kStationSize, alternate, 0);
      ParseMetar(105);
    }
    // The wait starts whether the observation succeeded or failed, so a failure is not asked for
    // again at once.
    s.alternateCountdown = kAlternatePeriod;
    s.alternateState = 2;
    return;
  }
  if (s.alternateCountdown > 0) {
    s.alternateCountdown--;
    return;
  }
  if (MetarAge("metar", alternate) > 10) {
    RequestObservation(105, alternate);
    s.alternateState = 1;
  } else {
    s.alternateCountdown = kAlternatePeriod;
  }
}

// 11. The applause after a landing in bad weather.
void Applause(const char* destination) {
  WeatherHoldStateRec& s = WeatherHoldState;
  // Arming is judged only when nearly stopped in stage 5, and once armed it stays so even if the
  // weather or speed changes afterwards.
  if (!s.applauseArmed && MonitorStage == 5 && FlightSensors.groundSpeed < 10 && SimConnectLinkOpen &&
      !FlightQuality.EmergencyLandingLogged) {
    bool bad = s.weatherDivertAdvised != 0 || RunwayCondition.level >= 2;
    if (DecodedReportOf(destination))
      bad = bad || BelowLandingLimits(MetarReport.visibilityMetres, CeilingFeet(), MetarReport.windSpeed);
    if (bad) s.applauseArmed = 1;
  }
  if (!s.applauseArmed || s.applausePlayed) return;
  const int passengers = CabinServiceValues.Passengers;
  // With no passengers the applause is not marked as played, so a later pass can still play it.
  // With one to five it is marked but stays silent.
  if (passengers <= 0) return;
  s.applausePlayed = 1;
  if (passengers >= 6 && !s.applauseSuppressed) PAS(AircraftConfig.VOLUMECLASS >= 3 ? "applausel.wav" : "applausem.wav", "", 0);
}

}  // namespace

int WeatherHoldFloor() { return DepartureHoldLevel; }

// Later tests overwrite earlier ones, and since the codes rise in that order the result is the
// highest that applies. With limits of 800 m, 200 ft and 30 kt and full = 0, 300 m gives 4; adding
// a 90 ft ceiling gives 5, and a wind of 35 kt gives 10.
int WeatherHoldCode(int visibilityMetres, int ceilingFeet, int windKnots, int other, int full) {
  const AirlineConfigRec& a = AirlineConfig;
  // The departure holds at half the landing limits; the destination stops at the full ones.
  const int visibilityLimit = full ? a.LANDVISIBILITY : a.LANDVISIBILITY / 2;
  const int ceilingLimit = full ? a.LANDCEILING : a.LANDCEILING / 2;
  const int otherLimit = full ? 4 : 5;
  int code = 0;
  if (visibilityMetres < visibilityLimit) code = kHoldVisibility;
  if (ceilingFeet < ceilingLimit) code = kHoldCeiling;
  if (other >= otherLimit) code = kHoldContamination;
  // The airline's own limit counts only up to 33 kt. From 34 kt the fixed steps apply, even for an
  // airline whose limit is higher.
  if (windKnots >= a.LANDMAXWIND && windKnots <= 33) code = kHoldWindLimit;
  if (windKnots >= 34) code = kHoldGale;
  if (windKnots >= 48) code = kHoldStorm;
  if (windKnots >= 74) code = kHoldCyclone;
  return code;
}

void MarkImpact() {
  ImpactMark.marked = 1;
  // A second impact during the count starts the sequence again from the beginning.
  ImpactMark.passes = 0;
}

void ImpactSounds() {
  ImpactMarkRec& m = ImpactMark;
  if (!m.marked) return;
  ++m.passes;
  const double speed = FlightSensors.groundSpeed;
  if (m.passes == 2 && speed > 20.0) PAS("bang_soft.wav", "", 0);
  if (m.passes == 4 && speed > 50.0) PAS("bang_loud.wav", "", 0);
  // Unlike the sounds, this step does not depend on the speed.
  if (m.passes >= 6) {
    EmergencyState.Mode = 4;
    m = ImpactMarkRec{};
  }
}

void ApproachRequestDue() {
  if (MonitorStage != 4 || ApproachCleared || CommsState.ApproachRequested) return;
  int out = 0, in = 0;
  GetGroundTimes(FlightDestinationIdent(), 0, &out, &in);
  // Before the OUT time is set the whole ETE remains. With ETE 120, 95 minutes since OUT and 8
  // minutes taxi-in, 25 - 10 = 15 is not yet due; one minute later 14 is.
  const int toIn = CurrentRecord.Rec.ETE - (FlightOutText[0] ? MinutesSinceOut : 0);
  if (toIn - (in + 2) < 15) CommsState.ApproachRequested = 1;
}

void WeatherHolds() {
  const char* departure = FlightDepartureIdent();
  const char* destination = FlightDestinationIdent();
  // Settling the observation comes first so that the steps below see its outcome in this same
  // pass. DepartureCheck must likewise precede DepartureHold, which reads the contamination it
  // raises.
  ObservationTimeout();
  PendingRelease();
  DepartureCheck(departure);
  DepartureHold(departure);
  RunwayHazardReport(destination);
  IcingHold();
  DestinationWatch(destination);
  AlternateWeather(FlightAlternateIdent());
  ApproachRequestDue();
  Applause(destination);
}

int ReleaseGroundHolds() {
  // Taken before the slots are cleared, since the caller is told whether there was anything to
  // lift.
  const int any = GroundHold[0] != 0 || GroundHold[1] != 0 ? 1 : 0;
  GroundHold[0] = GroundHold[1] = 0;
  RunwayContamination = 0;
  // The release stands for the flight being prepared: the next pass would otherwise find the same
  // weather and ice and declare the holds again at once.
  GroundHoldsSuppressed = 1;
  return any;
}

// Assigning fresh records restores their starting values, such as the countdown of 15, not just
// zeros. AircraftDeiceLevel is kept here; only ResetWeatherHoldsState clears it.
void ResetWeatherHoldsForFlight() {
  GroundHold[0] = GroundHold[1] = 0;
  GroundHoldsSuppressed = 0;
  ImpactMark = ImpactMarkRec{};
  RunwayContamination = 0;
  WeatherObservation = WeatherObservationRec{};
  WeatherReleaseRequest = WeatherReleaseRequestRec{};
  WeatherHoldState = WeatherHoldStateRec{};
  ResetIcingAdvisoryState();
}

void ResetWeatherHoldsState() {
  ResetWeatherHoldsForFlight();
  GroundHoldsSuppressed = 0;
  AircraftDeiceLevel = 0;
}

}  // namespace vt
