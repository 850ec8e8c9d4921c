// The flight monitor's update (UpdateCycle.h): the 42 steps of one FDR call in their fixed order.
// Steps whose work belongs to another part of the monitor call it by name.
#include "Cabin/AircraftIdentify.h"
#include "Monitor/Deicing.h"
#include "Monitor/UpdateCycle.h"

#include "Monitor/Exits.h"
#include "Monitor/LoadingDriver.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/FlightWatch.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Platform/Api/Fsuipc.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Monitor/EngineIntake.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

namespace {

constexpr int kAutoStartPowerKey = 11;
constexpr int kAutoStartLogInKey = 1;
constexpr int kAutoStartOfflineKey = 2;
// Both the page that AutoStart and WatchSlew go back to and the only page on which DetectAircraft
// works, so a return to it lets an unidentified aircraft be looked up again.
constexpr int kStartPage = -1;
constexpr uint32_t kFsuipcCrash = 0x0840;
constexpr uint32_t kFsuipcWeatherRequest = 0xCC04;
constexpr int kSlewPageRoutes = 72;
constexpr int kSlewPageObjects = 73;
constexpr int kOnGroundMargin = 20;  // feet above the start-up AGL at which on-ground is not believed

// The result starts at 0, so a read that stores nothing cannot be told from a true zero.
double Avar(const char* text) {
  double v = 0.0;
  GetAvar(text, &v, nullptr, nullptr);
  return v;
}

// ---- steps 2 to 4: the repairs of the call heights and the cabin service ------------------------

void CheckCallHeights() {
  // 200 and 2000 themselves are accepted. A bad FCA matters only from stage 4 on, a bad GCA at any
  // stage, and either one has SetFCA work the heights out again.
  const bool fcaBad = FCA > 2000 || FCA < 200;
  const bool gcaBad = GCA > 2000 || GCA < 200;
  if ((MonitorStage >= 4 && fcaBad) || gcaBad) {
    LogFormat("F/GCAGL invalid OvRn: %d / %d", FCA, GCA);
    SetFCA();
  }
  if ((MonitorStage >= 4 && PsaHeight < 1) || PsaHeight > 60000) {
    LogFormat("PSAGL invalid OvRn: %d", PsaHeight);
    PsaHeight = PlannedCruiseAltitude() / 3;
  }
}

// FDR raises updateCount just before, and the body runs only when a full second's worth has
// gathered. This comes ahead of the pause check, so the seconds go on counting while the simulator
// is paused.
void CountSecond() {
  if (MonitorClock.updateCount < kUpdatesPerSecond) return;
  MonitorClock.secondCount++;
  MonitorClock.updateCount = 0;
  CabinServiceValuesRec& c = CabinServiceValues;
  // The three values may lie between -1 and 2. One value outside puts the whole group back to its
  // starting state, after the log has recorded what was found.
  auto bad = [](int v) { return v < -1 || v > 2; };
  if (bad(c.SC) || bad(c.SCO) || bad(c.ST)) {
    LogFormat("MBWHSC: AT:%d, SCO:%d, SC:%d, ST:%d, LST:%d, LNK:%s P:%d, FA:%d", OptionSettings.AtpActive, c.SCO, c.SC,
              c.ST, c.LST, c.Link, c.Passengers, AttendantNumber);
    c.SC = 0;
    c.SCO = 0;
    c.ST = 1;
    c.LST = 1;
    c.Link[0] = 0;
  }
}

// ---- step 5: the automatic start of the device -------------------------------------------------

void AutoStart() {
  // Copied because the setting is overwritten below, while the keyboard step at the end still
  // needs the original choice.
  const int option = OptionSettings.ACARS_AUTO_START;
  if (MonitorStage != 0 || SimulatorKind.DetectedGeneration == 0 || !SimStateReceived || option < 1) return;
  // Zero means that no countdown is running. At 18 updates a second a delay of 10 sets 180; the
  // same call already lowers it to 179, and the start fires when it reaches 1. While a condition
  // above fails, the count simply holds.
  if (AutoStartCountdown == 0) {
    LogFormat("ACARS Auto-Start enabled, delayed for %d seconds", OptionSettings.ACARS_AUTO_START_DELAY);
    AutoStartCountdown = OptionSettings.ACARS_AUTO_START_DELAY * kUpdatesPerSecond;
  }
  if (AutoStartCountdown >= 1) AutoStartCountdown--;
  if (AutoStartCountdown != 1) return;
  LogMessage("ACARS Auto-Starting.");
  // The unit is marked as off before the power key is sent, whatever state it was in.
  UnitPowered = 0;
  CallSlot(DeviceCalls.ProcessAcarsKey, kAutoStartPowerKey);
  // Option 1 stops after the power key. Options 2 and 3 also log in, 4 goes offline, and 3
  // additionally turns on the keyboard capture below.
  if (option == 2 || option == 3) {
    LogMessage("ACARS Auto-Logging in to Dispatch.");
    SetPage(kStartPage);
    CallSlot(DeviceCalls.ProcessAcarsKey, kAutoStartLogInKey);
  } else if (option == 4) {
    LogMessage("ACARS Auto going Offline.");
    SetPage(kStartPage);
    CallSlot(DeviceCalls.ProcessAcarsKey, kAutoStartOfflineKey);
  }
  // -1 fails the option test at the top, so the start happens once per run.
  OptionSettings.ACARS_AUTO_START = -1;
  AutoStartCountdown = 0;
  if (option == 3 && CurrentDeliverable == Deliverable::Vcom) {
    LogMessage("ACARS Auto-activating KB switch.");
    // The call toggles, so the state is asked first; otherwise a capture that is already on would
    // be switched off.
    if (!CallSlot(DeviceCalls.KeyboardCaptureEnabled)) CallSlot(DeviceCalls.ToggleKeyboardCapture);
  }
}

// ---- step 6: the slew watch --------------------------------------------------------------------

void WatchSlew() {
  SlewWatchRec& s = SlewWatch;
  // Cleared first because the read below is conditional. With detection off, from stage 5 on, or
  // during a GSX pushback, the zero counts as not slewing and clears the marks of an earlier slew.
  s.slewReading = 0.0;
  if (OptionSettings.ENABLE_SLEW_DETECTION == 1 && MonitorStage < 5 && !GsxPushbackActive())
    GetAvar("(A:IS SLEW ACTIVE,bool)", &s.slewReading, nullptr, nullptr);
  if (s.slewReading == 1.0) {
    const double lat = Avar("(A:PLANE LATITUDE,degrees)");
    const double lon = Avar("(A:PLANE LONGITUDE,degrees)");
    // The first slewing update only notes the position, so switching slew on without moving does
    // not reset the device.
    if (!s.slewSeen) {
      s.slewSeen = 1;
      s.slewLatitude = lat;
      s.slewLongitude = lon;
    }
    // Any change of position counts. On the two slew pages or during a mission the noted position
    // is left alone, so a move made there still resets the device on the first update after the
    // exemption ends.
    if ((lat != s.slewLatitude || lon != s.slewLongitude) && CurrentPage != kSlewPageRoutes &&
        CurrentPage != kSlewPageObjects && !MissionRunning) {
      SetPage(kStartPage);
      s.slewLatitude = lat;
      s.slewLongitude = lon;
      LogMessage("ACARS reset - 5");
    }
  } else {
    s.slewSeen = 0;
    // While this mark is set, FDR stops at step 22; the end of the slew releases it.
    s.slewBlock = 0;
  }
}

// ---- step 7: FS9's crash flag ------------------------------------------------------------------

void ReadFs9CrashFlag() {
  // A crash flag once caught is kept: after it is non-zero, nothing is read again.
  // DisconnectCrashClose relies on it for this simulator generation.
  if (!FsuipcLinkOpen() || CrashFlag != 0 || SimulatorKind.Generation != 9) return;
  uint16_t crash = 0;
  uint32_t result = 0;
  // FSUIPC_Read only queues the request and FSUIPC_Process fills the variable, so the value may be
  // tested only after both have succeeded.
  if (vplat::FSUIPC_Read(kFsuipcCrash, sizeof crash, &crash, &result) && vplat::FSUIPC_Process(&result) && crash != 0)
    CrashFlag = crash;
}

// ---- steps 9 and 10: the destination guard and the airport table ---------------------------------

void GuardDestination() {
  // Remembers the first destination of two characters or more, and is not refreshed here when the
  // destination later changes.
  if (SavedDestination[0] == 0 && std::strlen(CurrentFlight.Dest) >= 2)
    scpy(SavedDestination, sizeof SavedDestination, CurrentFlight.Dest);
  // A destination equal to the departure is taken as overwritten. With departure EHAM and EGLL
  // remembered, a destination that turns into EHAM becomes EGLL again. If the remembered one is
  // also EHAM, nothing changes. At most four characters are copied back.
  if (CurrentFlight.Dest[0] != 0 && std::strcmp(CurrentFlight.Dest, CurrentFlight.Dep) == 0 && SavedDestination[0] != 0)
    std::snprintf(CurrentFlight.Dest, sizeof CurrentFlight.Dest, "%.4s", SavedDestination);
}

// Works only before stage 4, off a carrier, and when a table has been loaded already; the first
// load is not made here.
void FollowAirportTable() {
  if (MonitorStage >= 4 || AirportTable.Count < 1 || OnCarrier) return;
  const int distance = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, LastAirportLoadLat,
                                          LastAirportLoadLon, GetMagvar());
  // The distance is a whole number measured from where the table was last loaded, so 50 still
  // keeps the table and 51 reloads it.
  if (distance < 51) return;
  LogMessage("No airport within 50 miles.  Loading airport DB.");
  const int loaded = LoadAirportsNearAircraft();
  IdentifyCurrentAirport();
  LogFormat("Airports loaded: %d count: %d Distance: %d Nearest: %s", loaded, AirportTable.Count, distance,
            CurrentAirport.Icao);
}

// ---- step 11 and 12: the aircraft and its signals ------------------------------------------------

void DetectAircraft() {
  if (CurrentPage != kStartPage) return;
  // The simulator is detected once, but the aircraft is tried again on each update spent on the
  // start page until it is identified.
  if (!MonitorPeriods.detectionDone) {
    MonitorPeriods.detectionDone = 1;
    DetectSimulation();
  }
  if (!AircraftIdentified()) {
    LogMessage("SA() from FDR");
    SA(0);
  }
}

// The two readers do not exclude each other: with interface number 0 and a ground service active,
// both run. A negative number leaves out the XML reader.
void ReadCockpitSignals() {
  if (AircraftInterface.Number > 0 || GroundService.State > 0) {
    RunAircraftInterface();
    InterfaceLogging = 0;  // an exit account is written on one update per request
  }
  if (AircraftInterface.Number == 0) ReadXmlInterface();
}

// ---- step 13: the pause watch; 1 while paused ----------------------------------------------------

int WatchPause() {
  PauseWatchRec& p = PauseWatch;
  double local = 0.0;
  GetEvar("(E:LOCAL TIME,seconds)", &local, nullptr, nullptr);
  p.localSeconds = static_cast<int>(local);
  // Local time standing still is the sign of a pause, so a single change of second ends it at
  // once.
  if (p.localSeconds != p.lastSeconds) {
    p.paused = 0;
    p.sameSecondUpdates = 0;
    p.lastSeconds = p.localSeconds;
    // Holds the updates that followed the first one of the past second: 18 updates within a second
    // leave 17 here.
    p.updatesPerSimSecond = p.stillUpdates;
    p.stillUpdates = 0;
  } else {
    p.sameSecondUpdates++;
    if (p.sameSecondUpdates >= kPausedAfterUpdates) p.paused = 1;
    // Only the beep counter starts over. The paused mark stays set and stillUpdates keeps growing,
    // so the beep returns at a steady interval for as long as reasons are pending.
    if (p.sameSecondUpdates >= kPauseBeepUpdates) {
      p.sameSecondUpdates = 0;
      if (UnattendedReasonsPending()) PAS("Beep4.wav", "", 0);
    }
    p.stillUpdates++;
  }
  // For example, 37845 seconds give minute 630 of the day and second 45.
  p.minuteOfDay = p.localSeconds / 60;
  p.secondOfMinute = p.localSeconds % 60;
  if (FdrLinkToken == 0) FdrLinkToken = 8;
  return p.paused;
}

// ---- step 20: the aircraft silences the crew -------------------------------------------------------

void FollowCrewSilencing() {
  MonitorRequestsRec& m = MonitorRequests;
  // foSilenced records that this step took the first officer away. When the signal drops, only an
  // officer removed here comes back, not one who was never aboard.
  if (AircraftSignals.NOFO == 1 && FirstOfficerAboard) {
    FirstOfficerAboard = 0;
    m.foSilenced = 1;
  } else if (AircraftSignals.NOFO == 0 && m.foSilenced) {
    FirstOfficerAboard = 1;
    m.foSilenced = 0;
  }
  // The attendant's number is kept aside, with -1 meaning nobody. Attendant 3 becomes 0 while the
  // signal is 1 and returns as 3 when it falls to 0.
  if (AircraftSignals.NOFA == 1 && AttendantNumber != 0) {
    m.faPutAside = AttendantNumber;
    AttendantNumber = 0;
  } else if (AircraftSignals.NOFA == 0 && m.faPutAside >= 0) {
    AttendantNumber = m.faPutAside;
    m.faPutAside = -1;
  }
}

// ---- step 21: the administrator's requests -------------------------------------------------------

void RepeatCrewLine() {
  CrewRepeatRec& r = CrewRepeat;
  const bool faFirst = r.lastSpeaker == 2;
  const char* first = faFirst ? r.lastFa : r.lastFo;
  const char* other = faFirst ? r.lastFo : r.lastFa;
  bool useFa = faFirst;
  // Starts with whoever spoke last and switches to the other when that line is empty or was the
  // one just repeated. With both lines filled, repeated requests therefore alternate: the last
  // line, the other one, then the last again.
  if (first[0] == 0 || (std::strcmp(first, r.lastRepeated) == 0 && other[0] != 0)) useFa = !faFirst;
  const char* code = useFa ? r.lastFa : r.lastFo;
  // Reached with an empty line only when neither has spoken; the memory of the last repeat is then
  // left as it was.
  if (code[0] == 0) return;
  if (useFa)
    PlayFA(code, "", 0, r.lastFaVoice);
  else
    PlayFO(code, "", 0, 0);
  scpy(r.lastRepeated, sizeof r.lastRepeated, code);
}

void HandleAdminRequests() {
  if (!AdminLink.Linked || !AdminLink.GetSwitches) return;
  int belts = 0, smoking = 0, attendant = 0, window = 0, fifth = 0, sayAgain = 0;
  // A negative answer drops the whole request, so no switch is acted on from a failed read.
  if (AdminGetSwitches(&belts, &smoking, &attendant, &window, &fifth, &sayAgain) < 0) return;
  if (belts) TB(5);
  if (smoking) TS(2);
  if (attendant) {
    // The attendant switch only raises a request mark here, and only in the fitting situation:
    // stage 3 with the cabin secure, or stage 4 in air phase 3 below PsaHeight. Otherwise the
    // press is logged without effect.
    if (MonitorStage == 3 && CabinServiceValues.CabinSecure) MonitorRequests.takeoffChime = 1;
    if (MonitorStage == 4 && AirPhase == 3 && FlightSensors.agl < PsaHeight) MonitorRequests.landingChime = 1;
    LogFormat("TA() SV:%d, WS:%d, T:%d, L:%d.", SimulatorKind.Generation, SimulatorKind.Generation,
              MonitorRequests.takeoffChime, MonitorRequests.landingChime);
  }
  if (window) SendKeyEvent(66506, 24477);
  (void)fifth;  // read, not acted on
  if (sayAgain) RepeatCrewLine();
}

// ---- step 36: the block minutes ------------------------------------------------------------------

void CountBlockMinutes() {
  if (++MonitorPeriods.blockMinutes < kBlockMinutePeriod) return;
  MonitorPeriods.blockMinutes = 0;
  GetMinutes(4);
  // Counts a block minute once however often the period comes round. If the minutes jump by
  // several, the ground and night counters still rise by one.
  if (MinutesSinceOut == MonitorPeriods.lastBlockMinutes) return;
  MonitorPeriods.lastBlockMinutes = MinutesSinceOut;
  if (FlightSensors.onGround) MonitorPeriods.groundMinutes++;
  if (FlightSensors.timeOfDay == 3) MonitorPeriods.nightMinutes++;
  if (OptionSettings.ENABLE_TIME_LOGGING) {
    char scheduled[16];
    std::snprintf(scheduled, sizeof scheduled, "%04d", CurrentFlight.SchedDep < 0 ? 0 : CurrentFlight.SchedDep);
    const int difference = MinutesSinceOut - CurrentRecord.Rec.ETE;
    // The remainder is taken from the magnitude so that the minutes carry no sign of their own:
    // 125 minutes against 190 is -65 and prints as -1:05.
    const int magnitude = difference < 0 ? -difference : difference;
    LogFormat("ST: %s OBT: %d AMs: %d BT: %d:%02d", scheduled, CurrentRecord.Rec.ETE, MinutesSinceOut,
              difference / 60, magnitude % 60);
  }
}

void RequestFsuipcWeather() {
  if (!FsuipcLinkOpen() || !OptionSettings.FSUIPC_WX) return;
  // The period advances only while the link is open and the option is on, so time spent without
  // either does not count toward the next request.
  if (++MonitorPeriods.fsuipcWeather < kFsuipcWeatherPeriod) return;
  MonitorPeriods.fsuipcWeather = 0;
  // The weather readers' request word: a new value asks FSUIPC for a fresh answer.
  ++FsuipcWeatherRequestCounter;
  uint32_t result = 0;
  // The write is only queued; FSUIPC_Process sends it, and is skipped when the queueing failed.
  if (vplat::FSUIPC_Write(kFsuipcWeatherRequest, sizeof FsuipcWeatherRequestCounter, &FsuipcWeatherRequestCounter,
                          &result))
    vplat::FSUIPC_Process(&result);
}

}  // namespace

// ---- step 14: the sensors -----------------------------------------------------------------------

void ReadFlightSensors() {
  FlightSensorsRec& s = FlightSensors;
  // Starts from the old value, so a read that stores nothing leaves the time of day unchanged. The
  // on-ground reading below works the same way.
  int32_t timeOfDay = s.timeOfDay;
  GetEvar("(E:TIME OF DAY,enum)", nullptr, &timeOfDay, nullptr);
  s.timeOfDay = timeOfDay;
  const double agl = Avar("(A:PLANE ALT ABOVE GROUND,feet)");
  // The radio height is the second choice when the height above ground is out of range. If both
  // are, the previous value stays. The altitudes and speeds below also keep their last plausible
  // value.
  if (agl >= 0 && agl <= 99999) {
    s.agl = static_cast<int>(agl);
  } else {
    const double radio = Avar("(A:RADIO HEIGHT,feet)");
    if (radio >= 0 && radio <= 99999) s.agl = static_cast<int>(radio);
  }
  // A negative value means not yet taken, so the first update fixes the reference height that the
  // on-ground check below uses.
  if (s.startupAgl < 0) s.startupAgl = s.agl;
  const double altitude = Avar("(A:PLANE ALTITUDE,feet)");
  if (altitude > -1300 && altitude < 100000) s.altitude = static_cast<int>(altitude);
  const double indicated = Avar("(A:INDICATED ALTITUDE,feet)");
  if (indicated > -1300 && indicated < 100000) s.indicatedAltitude = static_cast<int>(indicated);
  const double ground = Avar("(A:GROUND VELOCITY,knots)");
  if (ground > -100 && ground < 2400) s.groundSpeed = ground;
  const double ias = Avar("(A:AIRSPEED INDICATED,knots)");
  if (ias > -100 && ias < 3000) s.indicatedAirspeed = ias;
  int32_t onGround = s.onGround;
  GetAvar("(A:SIM ON GROUND,bool)", nullptr, &onGround, nullptr);
  s.onGround = onGround;
  s.latitude = Avar("(A:PLANE LATITUDE,degrees)");
  s.longitude = Avar("(A:PLANE LONGITUDE,degrees)");
  s.verticalSpeed = GetVerticalSpeed();
  s.bank = GetBank();
  s.pitch = static_cast<int>(GetPitch());
  s.gForce = GetGForce();
  s.landingLights = GetLandingLights();
  s.autopilot = GetAutopilot();
  s.headingGyro = Avar("(A:PLANE HEADING DEGREES GYRO,degrees)");
  s.headingMagnetic = Avar("(A:PLANE HEADING DEGREES MAGNETIC,degrees)");
  s.headingTrue = Avar("(A:PLANE HEADING DEGREES TRUE,degrees)");
  // Outside icing conditions the weight is forced to 0, which also keeps the ice reason of the
  // unattended pause from appearing.
  s.iceWeight = IcingConditions() ? GetUnreportedWeight() : 0;
  // Read only before stage 4, so the identification stays as it was once that stage is reached.
  if (MonitorStage < 4 && WorkingMap.TankMapped[0])
    GetAvar("(A:ATC ID, string)", nullptr, nullptr, s.atcId, sizeof s.atcId);
  ReadExitStates();
  StepExitCommand();
  if (s.groundSpeed > s.peakGroundSpeed) s.peakGroundSpeed = s.groundSpeed;
  // Must follow the on-ground read, which it overrules. With 12 feet at start-up, on-ground is
  // believed up to 32 feet and refused from 33.
  if (s.agl > s.startupAgl + kOnGroundMargin) s.onGround = 0;
  s.fuelGallons = Avar("(A:FUEL TOTAL QUANTITY,gallons)");
  FuelTankTable.TotalQuantity = s.fuelGallons;
  s.fuelCapacity = FuelTankTable.TotalCapacity;  // the tanks' gallons as last read
  s.windSpeed = static_cast<int>(Avar("(A:AMBIENT WIND VELOCITY,knots)"));
  s.visibility = static_cast<int>(Avar("(A:AMBIENT VISIBILITY,meters)"));
  s.totalAirTemperature = static_cast<int>(Avar("(A:TOTAL AIR TEMPERATURE,celsius)"));
  s.ambientTemperature = static_cast<int>(Avar("(A:AMBIENT TEMPERATURE,celsius)"));
  s.brakeLeft = Avar("(A:BRAKE LEFT POSITION,position)");
  s.brakeRight = Avar("(A:BRAKE RIGHT POSITION,position)");
  ReadAntiIceSwitches();
  UpdateEngineIntake();
  // The values the lower layers read of the monitor.
  OnGround = s.onGround;
  GroundSpeed = s.groundSpeed;
  HeightAboveGround = s.agl;
  MonitorPosition.Latitude = s.latitude;
  MonitorPosition.Longitude = s.longitude;
  MonitorPosition.Altitude = s.altitude;
  MonitorPosition.IndicatedAltitude = s.indicatedAltitude;
  // Copied after the margin check, so the other layers receive the corrected on-ground value and
  // not the raw reading.
  MonitorPosition.OnGround = s.onGround;
}

// ---- the update ---------------------------------------------------------------------------------

void FDR() {
  // Two gates divide the sequence. Everything up to the pause check runs on each update, even in a
  // pause; the sensors, the unattended pause, the phases and the crew requests need a running
  // simulator; the rest also needs a powered unit and no slew block.
  MonitorClock.updateCount++;                              // 1
  CheckCallHeights();                                      // 2, 3
  CountSecond();                                           // 4
  AutoStart();                                             // 5
  WatchSlew();                                             // 6
  ReadFs9CrashFlag();                                      // 7
  // Worked out afresh on each update, before steps 19 and 35 depend on it, so a mission that
  // starts or ends takes effect at once.
  OptionSettings.AtpActive = OptionSettings.DISABLE_ATP_FEATURES == 0 && !MissionRunning ? 1 : 0;  // 8
  GuardDestination();                                      // 9
  FollowAirportTable();                                    // 10
  DetectAircraft();                                        // 11
  ReadCockpitSignals();                                    // 12
  // Leaving here keeps the last sensor values and the reasons of the unattended pause untouched
  // until time moves again.
  if (WatchPause()) return;                                // 13
  // Has to come before the next steps, since the unattended pause and the choice of air phase
  // judge this update's values.
  ReadFlightSensors();                                     // 14
  UnattendedPause();                                       // 15
  // Being off the ground is not enough: unless ALP is 1 as well, the ground branch runs.
  if (!FlightSensors.onGround && ALP == 1)                  // 16
    UpdateAirPhase();
  else
    GroundAirPhase();
  if (MissionRunning) CallSlot(MissionCalls.MissionControl);  // 17
  CallSlot(FlightStateCalls.SimAutosave);                  // 18
  if (OptionSettings.AtpActive) BackgroundSound();         // 19
  FollowCrewSilencing();                                   // 20
  HandleAdminRequests();                                   // 21
  // With the unit off or a slew block set, the flight is still sensed and its phase followed, but
  // callouts, voice queue, block minutes and stage checks all stand still.
  if (PauseWatch.paused || !UnitPowered || SlewWatch.slewBlock) return;  // 22
  if (SimConnectLinkOpen && SimConnectHandle) PumpSimConnect();          // 23
  WaypointTracking();                                      // 24
  AiTrafficWatch();                                        // 25
  if (++MonitorPeriods.cabinModel >= kCabinModelPeriod) {  // 26
    MonitorPeriods.cabinModel = 0;
    CabinModel();
  }
  GpwsCallouts();                                          // 27
  RequestFsuipcWeather();                                  // 28
  if (PushbackState != 0 || GsxPushbackActive()) Pushback();  // 29
  RefreshGsxTrafficFrozen();
  // Deicing goes first: while it is in progress, neither the GSX trigger nor the ground service
  // notices run.
  if (DeiceState != 0) {                                   // 30
    DeIce();
  } else if (GroundService.State > 0) {
    GsxDeiceTrigger();
    GroundServiceNotices();
  }
  DelayEvidence();                                         // 31
  RunVoiceQueue();                                         // 32
  RunMusic();                                              // 33
  CallSlot(DeviceCalls.DeliverMessages);                   // 34
  if (OptionSettings.AtpActive) ApproachWatch();           // 35
  CountBlockMinutes();                                     // 36
  InFlightEffects();                                       // 37
  if (CurrentPage == 21) MovementWatch();                  // 38
  CabinChimesAndHazards();                                 // 39
  TakeoffCallouts();                                       // 40
  // The comparison is strict, unlike the cabin model's above: with SCT at 10 the slow cycle runs
  // on every 11th update, while a cabin model period of 10 means every 10th.
  if (++MonitorPeriods.slowCycle > SCT) {                  // 41
    MonitorPeriods.slowCycle = 0;
    SlowCycle();
  }
  LoadingDriver();                                         // 42
  CheckRide();
  StageChecks();
}

// Clears what one flight would hand on to the next, such as go-arounds and callouts already made,
// and takes the passenger number from the current flight. It does not touch the automatic start.
void FDR_Init() {
  StageTransition.airborneUpdates = 0;
  CabinServiceValues.Passengers = CurrentFlight.Passengers;
  TakeoffAbortSpeed = AircraftConfig.SimEngineType == 1 || AircraftConfig.SimEngineType == 5 ? 80 : 50;  // jets, turboprops
  StageTransition.goArounds = 0;
  // The next slow cycle thus comes a full interval after the reset.
  MonitorPeriods.slowCycle = 0;
  MonitorVerticalSpeed = 9999;
  for (int i = 0; i < kCalloutFlags; ++i) CalloutSaid[i] = 0;
  ResetFlightWatchForFlight();
  // A pushback under way survives only in stage 3 with PUSHBACK_PREVENTS_OUT at 0; in any other
  // case it is ended here.
  if (!(MonitorStage == 3 && OptionSettings.PUSHBACK_PREVENTS_OUT == 0)) {
    PushbackState = 0;
    LogMessage("PR - Triggered #VeryLateBetaTesting");
  } else {
    LogMessage("PR - Not Triggered #VeryLateBetaTesting");
  }
  LogMessage("FDR_Init() - Flags Reset");
}

// The size is that of the whole table, which holds only while MonitorFlags is an array; for a
// pointer, just its first bytes would be cleared.
void ClearMonitorFlags() { std::memset(MonitorFlags, 0, sizeof MonitorFlags); }

// Stops a running countdown and also bars a new one. Only a positive setting is changed to -1, so
// an option that was already off keeps its value.
void CancelAutoStart() {
  AutoStartCountdown = 0;
  if (OptionSettings.ACARS_AUTO_START > 0) OptionSettings.ACARS_AUTO_START = -1;
}

// ---- the crash closing at DISCONNECT ---------------------------------------------------------------

void DisconnectCrashClose() {
  // Only stages 3 to 5 count as an open flight here, and the option to ignore crashes leaves the
  // flight untouched.
  if (FlightStage < 3 || FlightStage > 5 || OptionSettings.DISABLE_CRASH != 0) return;
  // Asks the simulator directly, because the values in FlightSensors stand still while FDR is
  // paused. A crash is closed only with the aircraft on the ground.
  if (AvarInt("(A:SIM ON GROUND,bool)") != 1) return;
  // Serves both as the sign that a crash was found and as the text passed on. The sources are
  // tried in order and the first hit wins: crash sequence, crash flag, then the flag
  // ReadFs9CrashFlag kept.
  const char* location = nullptr;
  if (AvarInt("(A:CRASH SEQUENCE,enum)") != 0)
    location = "Writelog(0) Location 01";
  else if (AvarInt("(A:CRASH FLAG,enum)") != 0)
    location = "Writelog(0) Location 02";
  else if (SimulatorKind.Generation == 9 && CrashFlag != 0)
    location = "Writelog(0) Location 03";
  if (!location) return;  // no crash: the flight stays open
  SOnT(1);
  TAGI(location, 0);
}

}  // namespace vt
