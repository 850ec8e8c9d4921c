// The mission's stage machine.
#include "Missions/MissionRun.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/Loader.h"
#include "Cabin/SoundOutput.h"
#include "Device/PageModel.h"
#include "Papers/Kneeboard.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Missions/Carriers.h"
#include "Missions/ContractReader.h"
#include "Missions/CombatCompanion.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/TargetMarking.h"
#include "Monitor/CheckRide.h"
#include "Monitor/FlightStages.h"
#include "Monitor/Exits.h"
#include "Monitor/MonitorState.h"
#include "Platform/Api/Random.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Drives one mission stage from start pending through outbound, engaged and inbound to complete,
// fed by the aircraft's position and ground speed. MissionControl is the periodic entry: it takes
// one aircraft snapshot, runs the common clock and damage steps, then either releases the next
// load or runs the handler of the current state. This record is the shared memory of it all:
// handlers pass control on by writing State, and talk to the crew through Prompt and SubState (0
// idle, 1 prompted, 2 authorised). SetUpStageTarget must have filled Target before the zone tests
// mean anything, and StartMissionTracking puts the machine into its first state.
MissionRunRec MissionRun;

namespace {

constexpr double kMetresPerNm = 1852.0;

// The format attribute lets the compiler check the arguments against the format string, as it does
// for printf.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  // Longer lines are cut at 511 characters; vsnprintf still terminates them.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

// The text goes through "%s", so a percent sign in a prompt is shown as it is, and a long prompt
// is cut to the field.
void Prompt(const char* text) { std::snprintf(MissionRun.Prompt, sizeof MissionRun.Prompt, "%s", text); }
void ClearPrompt() { MissionRun.Prompt[0] = 0; }

// A place such as "$KSEA" is an airport and is looked up as "KSEA"; a lone "$" is not, and falls
// through to the target and object lookups.
bool IsAirportPlace(const char* place) { return place[0] == '$' && place[1] != 0; }

// The states are read afresh on each call. A numbered slot counts as open for any value but zero,
// while the combined slot must be above zero.
int ExitsOpen() {
  ReadExitStates();
  for (int i = 0; i < kExitOpenSlots; i++)
    if (ExitState[i] != 0) return 1;
  return ExitState[kSlotAnyOpen] > 0 ? 1 : 0;
}

int CurrentPayloadPounds() {
  int n = GetPayloadStationCount();
  double sum = 0;
  // Payload stations are numbered from 1, so the loop includes n.
  for (int i = 1; i <= n; i++) sum += GetPayloadStationWeight(i);
  return static_cast<int>(sum);
}

// The stage's position for a place: an airport, a target or an object. 1 found, 0 resolves to
// nothing, -1 an object that the simulator does not list.
int PlacePosition(const char* place, double* lat, double* lon, int* objectIndex) {
  *objectIndex = -1;
  if (IsAirportPlace(place)) {
    int a = FindAirport(place + 1);
    // An unknown airport gives -2, apart from 0 for an unknown target or object; AtStagePosition
    // treats the two alike.
    if (a < 0) return -2;
    *lat = AirportTable.Lat[a];
    *lon = AirportTable.Lon[a];
    return 1;
  }
  // Targets are searched before objects, so a name found in both resolves to the target and
  // objectIndex stays -1. Inbound relies on that to log the right kind.
  int t = FindMissionTarget(place);
  if (t >= 0) {
    *lat = MissionTarget[t].Latitude;
    *lon = MissionTarget[t].Longitude;
    return 1;
  }
  int o = FindMissionObjectByName(place);
  if (o < 0) return 0;
  *objectIndex = o;
  MissionObjectRec& m = MissionObject[o];
  // An object with no simulator id yet cannot be looked up and is reported as not listed (-1).
  int row = m.ObjectId ? FindNearbyObject(m.ObjectId) : -1;
  if (row < 0) return -1;
  // The object may move, so its stored position is refreshed from the simulator's row whenever its
  // place is asked for.
  m.Latitude = AiObjectTable.Rows[row].Latitude;
  m.Longitude = AiObjectTable.Rows[row].Longitude;
  *lat = m.Latitude;
  *lon = m.Longitude;
  return 1;
}

const char* PlaceOf(int place) {
  return place == kPlaceStart ? ContractStage.Start : place == kPlaceDest ? ContractStage.Dest : ContractStage.End;
}
const char* PlaceWord(int place) { return place == kPlaceStart ? "START" : place == kPlaceDest ? "DEST" : "END"; }

bool IsCombat() { return CombatContract != 0; }

double AbsoluteTime() {
  double t = 0;
  GetEvar("(E:ABSOLUTE TIME,seconds)", &t, nullptr, nullptr);
  return t;
}
int LocalSeconds() {
  double t = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &t, nullptr, nullptr);
  return static_cast<int>(t);
}

// Sets the mark from which Engaged counts its next interval. It must be renewed on every entry to
// the engaged state, or the time spent outside it would be counted too.
void NoteLocalTime() { MissionRun.LastLocalSeconds = LocalSeconds(); }

void Engage() {
  MissionRun.State = kMissionEngaged;
  Log("MISSION: Transition to ENGAGED");
  PAS("beep3.wav", "", 0);
  NoteLocalTime();
}

// The zone of the stage target: within the radius and the height limits.
bool InZone(const AircraftNowRec& a) {
  // A height limit below 1 means no limit, so an airport target, whose limits stay 0, is tested on
  // distance alone.
  const StageTargetRec& t = MissionRun.Target;
  if (MetresBetween(a.Latitude, a.Longitude, t.Latitude, t.Longitude) > t.Radius) return false;
  if (t.MinAgl >= 1 && a.Agl < t.MinAgl) return false;
  if (t.MaxAgl >= 1 && a.Agl > t.MaxAgl) return false;
  return true;
}

// The load or unload sequence on the ground at a place: the door and speed prompts, then the
// authorisation. True once authorised (sub-state 2).
bool GroundSequence(const AircraftNowRec& a, const char* authorise) {
  MissionRunRec& r = MissionRun;
  // The authorisation is tested before doors and speed, so once given it holds even if a door is
  // closed again. The caller must set SubState back to 0 when it has acted, or the next ground
  // sequence would pass at once.
  if (r.SubState == 2) return true;
  if (!ExitsOpen()) {
    Prompt("Open the Door(s)");
    return false;
  }
  if (a.GroundSpeed > 1.0) {
    Prompt("Stop the Aircraft");
    return false;
  }
  if (a.GroundSpeed < 2.0 && r.SubState == 0) {
    Prompt(authorise);
    r.SubState = 1;
  } else if (r.SubState == 1) {
    Prompt(authorise);
  }
  return false;
}

void SetFlightDestination(const char* place) {
  // A target or object name leaves the flight's destination as it was; the "$" is stripped from an
  // airport.
  if (IsAirportPlace(place)) std::snprintf(CurrentFlight.Dest, sizeof CurrentFlight.Dest, "%s", place + 1);
}

// Releases one load of a running series and arms the wait for the next. With a DropDelay of 3 the
// counter goes 3, 2, 1 and reaches 0 on the third pass, when an automatic load falls in that same
// pass. A manual object instead gets a new prompt at 0 and waits for SubState 2.
void DropNextLoad(const AircraftNowRec& a) {
  MissionRunRec& r = MissionRun;
  if (r.DropDelayCounter > 0) {
    r.DropDelayCounter--;
    if (r.DropDelayCounter > 0) return;
    if (r.DropObject >= 0 && MissionObject[r.DropObject].Manual == 1) {
      // Withdraws the last authorisation, so each manual load needs its own.
      r.SubState = 0;
      char text[kMissionPromptSize];
      std::snprintf(text, sizeof text, "Drop Object %d of %d", r.NextLoad, r.TotalLoads);
      Prompt(text);
      return;
    }
  }
  if (r.SubState != 2 && r.DropObject >= 0 && MissionObject[r.DropObject].Manual == 1) return;
  int payload = CurrentPayloadPounds() - r.WeightPerLoad;
  // The payload handed to AllocateCargo is kept at 1 pound or more, even when the load weighs more
  // than what is aboard.
  if (payload < 1) payload = 1;
  AllocateCargo(payload);
  const MissionObjectRec& o = MissionObject[r.DropObject >= 0 ? r.DropObject : 0];
  char title[kObjectTitleSize];
  ResolveObjectTitle(o.Title, title, sizeof title);
  // The object is created 20 feet below the aircraft, with its heading and speed.
  DropSimObject(title, a.Latitude, a.Longitude, a.Altitude - 20.0, a.Heading, a.GroundSpeed);
  Log("MISSION: Object '%s' Dropped at %dFT HDG %d Speed %d", o.Name, static_cast<int>(a.Altitude),
      static_cast<int>(a.Heading), static_cast<int>(a.GroundSpeed));
  r.LoadsDropped++;
  r.LoadsRemaining--;
  r.NextLoad++;
  // At least 1, because the branch that asks for the next manual load is entered only with a
  // counter above zero.
  r.DropDelayCounter = r.DropDelay > 0 ? r.DropDelay : 1;
  if (r.LoadsRemaining <= 0) r.DropRunning = 0;
  ClearPrompt();
}

void Outbound(const AircraftNowRec& a) {
  MissionRunRec& r = MissionRun;
  // The first outbound pass restarts the clock set by StartMissionTracking, so time spent loading
  // is not part of the mission time.
  if (!r.OutboundSeen) {
    r.OutboundSeen = 1;
    r.ClockStart = AbsoluteTime();
    r.ClockStarted = 1;
    r.ObjectivesMet = 0;
  }
  // The zone is tested on every 18th pass; the clock start above must not wait for that.
  if (r.UpdateCounter % 18 != 0) return;
  // Flying is required here, so a mission that starts inside its own zone becomes engaged after
  // take-off.
  if (InZone(a) && !a.OnGround) {
    r.NotedPayload = CurrentPayloadPounds();
    Engage();
  }
}

void ToInbound() {
  MissionRun.State = kMissionInbound;
  MissionRun.ObjectivesMet = 1;
  Log("MISSION: Transition to INBOUND");
}

void Engaged(const AircraftNowRec& a) {
  MissionRunRec& r = MissionRun;
  if (r.UpdateCounter % 18 != 0) return;
  int now = LocalSeconds();
  int passed = now - r.LastLocalSeconds;
  // The local time falls back to 0 at midnight: from 86390 to 8 the difference is -86382, and
  // adding 86400 gives the 18 seconds that passed.
  if (passed < 0) passed += 86400;
  r.EngagedSeconds += passed;
  r.LastLocalSeconds = now;
  if (MissionTimeLimit.Kind == 1) r.EngagedShown = 5;
  bool zone = InZone(a);
  switch (r.Target.Landing) {
    case kLandingNone:
      // With nothing to load or drop, the objective is met by leaving the zone, or by reaching the
      // end place while still inside it.
      if (!zone || AtStagePosition(kPlaceEnd)) ToInbound();
      break;
    case kLandingLoad:
      if (zone && a.OnGround && GroundSequence(a, "Authorize Load")) {
        LoadMissionPayload();
        r.LoadDone = 1;
        // LoadMissionPayload leaves SubState at 2. Without this reset the "Authorize Unload"
        // sequence in Inbound would count as authorised already.
        r.SubState = 0;
        ClearPrompt();
        r.State = kMissionInbound;
        r.ObjectivesMet = 1;
        Log("MISSION: Transition to INBOUND");
      }
      break;
    case kLandingUnload:
      if (zone && a.OnGround && GroundSequence(a, "Authorize Unload")) {
        UnloadOrDrop();
        r.UnloadDone = 1;
        r.SubState = 0;
        ClearPrompt();
        r.State = kMissionInbound;
        r.ObjectivesMet = 1;
        Log("MISSION: Transition to INBOUND");
      }
      break;
    case kLandingAirdrop:
      // Leaving the zone cancels the prompt and the authorisation, so a new approach starts with a
      // new prompt. This is not tested while a series is running, since MissionControl then skips
      // this handler.
      if (!zone) {
        ClearPrompt();
        r.SubState = 0;
        break;
      }
      if (!ExitsOpen()) {
        Prompt("Open the Door(s)");
        break;
      }
      if (r.SubState == 0) {
        Prompt("Authorize Drop");
        int drop = FirstDropObject();
        if (drop >= 0 && MissionObject[drop].Manual == 1 && !r.DropRunning) {
          // The counts are set before the drop starts so that the prompt can show them, such as
          // "Object 1 of 3 Ready".
          r.NextLoad = 1;
          r.TotalLoads = MissionObject[drop].Times;
          char text[kMissionPromptSize];
          if (r.TotalLoads > 1)
            std::snprintf(text, sizeof text, "Object %d of %d Ready", r.NextLoad, r.TotalLoads);
          else
            std::snprintf(text, sizeof text, "Ready");
          Prompt(text);
        }
        // The position of the no smoking switch is noted with the prompt; any change from it
        // afterwards is the crew's authorisation, whichever way the switch was set.
        r.SmokingSign = GetNoSmoking(0);
        r.SubState = 1;
        break;
      }
      if (r.SubState == 1 && GetNoSmoking(0) != r.SmokingSign) r.SubState = 2;
      if (r.SubState == 2 && !r.DropRunning) {
        // Several loads take two visits here: on the first UnloadOrDrop returns 0 and starts the
        // series, and once DropNextLoad has released the last one this test ends the stage without
        // starting another. A single load is done within the first call.
        bool allGone = r.TotalLoads > 0 && r.LoadsDropped >= r.TotalLoads;
        if (allGone || UnloadOrDrop() == 1) {
          r.DropDone = 1;
          r.ObjectivesMet = 1;
          r.State = kMissionInbound;
          ClearPrompt();
          Log("MISSION: Transition to INBOUND");
        }
      }
      break;
    default:
      break;
  }
}

void CompleteAt(const char* kind, const char* name) {
  Log("MISSION: Transition to COMPLETE (%s=%s)", kind, name);
  MissionRun.State = kMissionComplete;
}

void Inbound(const AircraftNowRec& a) {
  MissionRunRec& r = MissionRun;
  if (r.UpdateCounter % 18 != 0) return;
  // A mission that picked up its load at the target completes by unloading at the end place;
  // merely landing there is not enough.
  if (r.Target.Landing == kLandingLoad) {
    if (a.OnGround && AtStagePosition(kPlaceEnd) && GroundSequence(a, "Authorize Unload")) {
      UnloadOrDrop();
      r.UnloadDone = 1;
      r.ObjectivesMet = 1;
      r.SubState = 0;
      ClearPrompt();
      r.State = kMissionComplete;
      Log("MISSION: Transition to COMPLETE");
    }
    return;
  }
  const char* end = ContractStage.End;
  double lat = 0, lon = 0;
  int object = -1;
  int found = PlacePosition(end, &lat, &lon, &object);
  // A place that could not be resolved, or an object not listed by the simulator, is never near.
  bool near = found == 1 && MetresBetween(a.Latitude, a.Longitude, lat, lon) < 7000.0;
  if (a.OnGround && a.GroundSpeed < 2.0 && near) {
    if (IsAirportPlace(end))
      CompleteAt("ICAO", end + 1);
    else if (object >= 0)
      CompleteAt("Object", end);
    else
      CompleteAt("Target", end);
    return;
  }
  // An airdrop with loads left, a survey or an attack may go back to its zone for another run.
  // Being at the end place rules this out, as the end may lie inside the zone.
  char cls = MissionClass;
  bool again = (cls == 'D' && (r.LoadsRemaining > 0 || (r.TotalLoads > 0 && r.LoadsDropped < r.TotalLoads))) ||
               cls == 'R' || cls == 'A';
  if (again && InZone(a) && !AtStagePosition(kPlaceEnd)) {
    r.State = kMissionEngaged;
    Log("MISSION: Transition BACK to ENGAGED");
    PAS("beep3.wav", "", 0);
    // EngagedSeconds keeps its total over several runs; the new mark leaves out the inbound time
    // between them.
    NoteLocalTime();
  }
}

void StartPending(const AircraftNowRec& a) {
  MissionRunRec& r = MissionRun;
  int landing = r.Target.Landing;
  // These have nothing to do on the ground at the start: no payload work outside combat, a load
  // waiting at the target, or a combat flight already in the air.
  if ((landing == kLandingNone && !IsCombat()) || landing == kLandingLoad || (!a.OnGround && IsCombat())) {
    ClearPrompt();
    r.State = kMissionOutbound;
    Log("MISSION: Transition to OUTBOUND");
    return;
  }
  if (!a.OnGround) return;
  if (IsCombat()) {
    // Tested before the prompt below, which writes SubState 1 and would otherwise wipe out the
    // confirmation.
    if (r.SubState == 2) {
      ClearPrompt();
      r.SubState = 0;
      r.State = kMissionOutbound;
      Log("MISSION: Transition to OUTBOUND");
      return;
    }
    Prompt("Verify Loadout");
    r.SubState = 1;
    return;
  }
  if (!AtStagePosition(kPlaceStart)) {
    ClearPrompt();
    return;
  }
  if (!GroundSequence(a, "Authorize Load")) return;
  // Must run before State changes: LoadMissionPayload tells a start load from a pickup by the
  // start pending state.
  LoadMissionPayload();
  r.LoadDone = 1;
  r.SmokingSign = GetNoSmoking(0);
  r.State = kMissionOutbound;
  r.SubState = 0;
  ClearPrompt();
  Log("MISSION: Transition to OUTBOUND");
}

void CommonSteps() {
  MissionRunRec& r = MissionRun;
  if (r.ClockStarted) {
    int elapsed = static_cast<int>(AbsoluteTime() - r.ClockStart);
    // The simulator's clock can be set back during a flight; the elapsed time then shows 0 instead
    // of a negative value.
    if (elapsed < 0) elapsed = 0;
    MissionElapsedSeconds = elapsed;
    r.ClockHours = elapsed / 3600;
    // For 3725 seconds the three fields become 1, 2 and 5.
    r.ClockMinutes = elapsed / 60 % 60;
    r.ClockSeconds = elapsed % 60;
  } else {
    r.ClockHours = r.ClockMinutes = r.ClockSeconds = 0;
  }
  if (r.DamageCountdown > 0) {
    // Damage is applied on the pass where the countdown stands at 1, so a countdown of 5 takes
    // effect on the fifth pass.
    if (r.DamageCountdown == 1) CombatDamage(r.DamageLevel);
    r.DamageCountdown--;
  }
  int level = TakeCompanionHit();
  if (level >= 1) {
    Log("MISSION: VLRAI Reports Combat Hit Level %d", level);
    r.HitsOnUs += level;
    CombatDamage(level);
  }
  if (r.UpdateCounter % 18 == 0) {
    int damaged = 0, destroyed = 0;
    GetLvar("(L:VLRAI_DAMAGED,number)", nullptr, &damaged, nullptr);
    GetLvar("(L:VLRAI_DESTROYED,number)", nullptr, &destroyed, nullptr);
    r.CombatPoints = damaged + destroyed + r.ExplosionPoints;
    RefreshSpawnedObjects();
  }
}

}  // namespace

AircraftNowRec ReadAircraftNow() {
  AircraftNowRec a{};
  a.Latitude = AvarReal("(A:PLANE LATITUDE,degrees)");
  a.Longitude = AvarReal("(A:PLANE LONGITUDE,degrees)");
  a.Altitude = AvarReal("(A:PLANE ALTITUDE,feet)");
  a.Agl = AvarReal("(A:PLANE ALT ABOVE GROUND,feet)");
  a.Heading = AvarReal("(A:PLANE HEADING DEGREES TRUE,degrees)");
  a.GroundSpeed = AvarReal("(A:GROUND VELOCITY,knots)");
  // Reduced to 0 or 1, whatever non-zero value the simulator gives.
  a.OnGround = AvarInt("(A:SIM ON GROUND,bool)") != 0 ? 1 : 0;
  return a;
}

double MetresBetween(double lat1, double lon1, double lat2, double lon2) {
  // GreatCircle gives nautical miles, hence the factor; the null pointer says the course is not
  // wanted.
  return GreatCircle(nullptr, lat1, lon1, lat2, lon2) * kMetresPerNm;
}

double BearingTo(double lat1, double lon1, double lat2, double lon2) {
  double course = 0;
  GreatCircle(&course, lat2, lon2, lat1, lon1);
  course = std::fmod(course, 360.0);
  // fmod keeps the sign, so -90 becomes 270 and the result lies from 0 up to 360.
  return course < 0 ? course + 360.0 : course;
}

int SetUpStageTarget() {
  StageTargetRec& t = MissionRun.Target;
  // Cleared first, so that no height limit or landing kind of the previous stage survives.
  t = StageTargetRec{};
  const char* dest = ContractStage.Dest;
  if (IsAirportPlace(dest)) {
    int a = FindAirport(dest + 1);
    if (a < 0) {
      Log("MISSION: Contract ID %d - Unable to locate airport '%s'\n", ContractHeader.Number, dest + 1);
      // On failure the payload fields below keep their earlier values, so the caller must look at
      // the result: 1 found, -1 no such target, -2 no such airport.
      return -2;
    }
    t.Latitude = AirportTable.Lat[a];
    t.Longitude = AirportTable.Lon[a];
    t.Radius = 10000;
    // An airport is a delivery when the stage carries anything; with neither passengers nor cargo
    // the flight just has to reach it.
    t.Landing = (ContractStage.Pax > 0 || ContractStage.Cargo > 0) ? kLandingUnload : kLandingNone;
  } else {
    int i = FindMissionTarget(dest);
    if (i < 0) {
      Log("MISSION: Contract ID %d - Unable to locate target '%s'\n", ContractHeader.Number, dest);
      return -1;
    }
    const MissionTargetRec& m = MissionTarget[i];
    t.Latitude = m.Latitude;
    t.Longitude = m.Longitude;
    t.Radius = m.Meters;
    t.MinAgl = m.MinAgl;
    t.MaxAgl = m.MaxAgl;
    char action = m.Action[0];
    t.Landing = action == 'D' ? kLandingAirdrop : action == 'U' ? kLandingUnload : action == 'L' ? kLandingLoad : 0;
  }
  MissionRun.PayloadPax = ContractStage.Pax;
  MissionRun.PayloadCargo = ContractStage.Cargo;
  // Passengers are turned into weight: 10 passengers at a WeightOfHumans of 170 with 500 of cargo
  // make 2200.
  MissionRun.PayloadTotal = ContractStage.Pax * WeightOfHumans + ContractStage.Cargo;
  return 1;
}

void StartMissionTracking() {
  MissionRunRec& r = MissionRun;
  r.ObjectivesMet = 0;
  SCR();
  r.State = kMissionStartPending;
  SetLvarInt(r.MissionNumber, "(L:VALTORINE_MISSION,number)");
  r.HitsOnUs = r.CombatPoints = r.FriendlyKills = 0;
  MissionRunCounters.FriendlyLosses = 0;
  MissionRunCounters.DestroyedObjects = 0;
  MissionRunCounters.ContractNumber = r.MissionNumber;
  MissionRunning = 1;
  // The practice flight goes OUT here, as a check ride does; with the running flag set the OUT
  // keeps the practice stage. Its minutes since OUT are the mission flight's minutes. It has no
  // loading stage: the fuel it starts with is its fuel loaded (what IN judges a fuel overload on).
  if (FlightOutText[0] == 0 || FlightInText[0] != 0) StageTimes.fuelLoaded = FuelOnBoardPounds();
  SOT(2);
  WriteMissionLog("------------------------  TRACKING  ----------------------------");
  Log("MISSION: Number %d Flight %d Class '%s' STARTED", r.MissionNumber, CurrentFlight.FlightNo,
      MissionClassName(MissionLogLetter()));
  r.ClockStart = AbsoluteTime();
  r.ClockStarted = 1;
  if (CampaignFile[0]) {
    // The campaign file is read first, since the marking that follows works on the campaign's
    // state.
    ReadCampaignFile(CampaignFile);
    MarkCampaignObjectsDestroyed();
  }
  if (IsCombat() || VlraiRequired) StartVlrcai();
  if (OptionSettings.KNEEBOARD) CopyToKneeboard(1);
  LoadVehicleTable();
}

// Tells whether the aircraft is at the stage's start, destination or end, with its own fresh
// reading of the aircraft. An airport needs 9260 metres (5 nautical miles) and a standstill, a
// target its radius, an object close range and the object itself nearly still.
int AtStagePosition(int place) {
  const char* name = PlaceOf(place);
  AircraftNowRec a = ReadAircraftNow();
  if (IsAirportPlace(name)) {
    int i = FindAirport(name + 1);
    if (i < 0) {
      LogFormat("MISSION ERROR Airport ICAO in Stage %s invalid: %s", PlaceWord(place), name + 1);
      // A place that cannot be resolved counts as reached, here and below, so the stage is not
      // held up by it.
      return 1;
    }
    // An airport place is reached only while the aircraft stands (START included: a pilot rolling
    // there is prompted once stopped).
    return MetresBetween(a.Latitude, a.Longitude, AirportTable.Lat[i], AirportTable.Lon[i]) <= 9260.0 &&
                   a.GroundSpeed < 1.0
               ? 1
               : 0;
  }
  if (place == kPlaceDest && FindMissionTarget(name) >= 0) {
    const StageTargetRec& t = MissionRun.Target;
    return MetresBetween(a.Latitude, a.Longitude, t.Latitude, t.Longitude) <= t.Radius ? 1 : 0;
  }
  double lat = 0, lon = 0;
  int object = -1;
  int found = PlacePosition(name, &lat, &lon, &object);
  if (found == 0 || found == -2) return 1;
  // The object exists in the mission but is not in the simulator's list at the moment, so it
  // cannot have been reached.
  if (found < 0) return 0;
  if (object < 0) return MetresBetween(a.Latitude, a.Longitude, lat, lon) <= MissionRun.Target.Radius ? 1 : 0;
  int row = FindNearbyObject(MissionObject[object].ObjectId);
  // The reach grows with the aircraft's size, as a wide wing keeps it further from the object.
  double reach = ClassWingspan(AircraftVolumeClass()) + 40.0;
  return MetresBetween(a.Latitude, a.Longitude, lat, lon) <= reach && row >= 0 &&
                 AiObjectTable.Rows[row].GroundSpeed < 1.0
             ? 1
             : 0;
}

// At the start the payload is raised to the stage's total if it is lower, so what the crew loaded
// beforehand counts towards it; a pickup is added on top. With 1500 aboard and a total of 2000,
// the start gives 2000 and a pickup 3500.
void LoadMissionPayload() {
  MissionRunRec& r = MissionRun;
  int payload = CurrentPayloadPounds();
  int fuel = FuelOnBoardPounds();
  const char* kind;
  if (r.State == kMissionStartPending) {
    if (payload < r.PayloadTotal) payload = r.PayloadTotal;
    kind = "U";
  } else {
    payload += r.PayloadTotal;
    kind = "L";
  }
  AllocateCargo(payload);
  LoadingState.BoardedPassengers = ContractStage.Pax;
  LogFormat("MISSION: [Type %s] Loaded, finals: Fuel=%d Payload=%d PAX=%d", kind, fuel, payload, ContractStage.Pax);
  r.SubState = 2;
}

// Returns 1 when the whole payload has left at once, and 0 when it has only started a series that
// DropNextLoad carries out on later passes.
int UnloadOrDrop() {
  MissionRunRec& r = MissionRun;
  AircraftNowRec a = ReadAircraftNow();
  int drop = FirstDropObject();
  if (drop < 0 || MissionObject[drop].Times <= 1) {
    // The whole stage payload is taken off, whether or not an object is dropped with it.
    int payload = CurrentPayloadPounds() - r.PayloadTotal;
    if (payload < 1) payload = 1;
    if (drop >= 0) {
      const MissionObjectRec& o = MissionObject[drop];
      char title[kObjectTitleSize];
      ResolveObjectTitle(o.Title, title, sizeof title);
      DropSimObject(title, a.Latitude, a.Longitude, a.Altitude - 20.0, a.Heading, a.GroundSpeed);
      Log("MISSION: Object '%s' Unloaded at %dFT HDG %d Speed %d", o.Name, static_cast<int>(a.Altitude),
          static_cast<int>(a.Heading), static_cast<int>(a.GroundSpeed));
      r.LoadsDropped++;
      r.TotalLoads = 1;
    }
    AllocateCargo(payload);
    LoadingState.BoardedPassengers = 0;
    LogFormat("MISSION: Unloaded, finals: Fuel=%d Payload=%d (StageTargetLand=%d)", FuelOnBoardPounds(), payload,
              r.Target.Landing);
    return 1;
  }
  // Several loads: the drop starts. The weight per load only for one load or more.
  const MissionObjectRec& o = MissionObject[drop];
  int times = o.Times;
  r.DropObject = drop;
  // Integer division: 1000 over 3 loads takes off 333 each, and the remaining 1 stays aboard.
  r.WeightPerLoad = times >= 1 ? r.PayloadTotal / times : 0;
  r.LoadsRemaining = r.TotalLoads = times;
  if (r.NextLoad < 1 || r.LoadsDropped == 0) r.NextLoad = 1;
  r.DropDelay = o.Delay;
  // Zero lets the first load go without a wait; the delay applies between loads.
  r.DropDelayCounter = 0;
  r.DropRunning = 1;
  return 0;
}

void MissionControl() {
  MissionRunRec& r = MissionRun;
  if (!r.Initialised) {
    r.Initialised = 1;
    r.LoadDone = r.UnloadDone = r.DropDone = 0;
    r.DropRunning = 0;
    r.EngagedSeconds = 0;
    vplat::SeedRand(static_cast<unsigned>(LocalSeconds()));  // the time of day
    DrawAlertPeriod();
  }
  // Written on every pass, before any early return, so the value holds even with no mission in
  // progress.
  FlightStage = -2;
  r.NotedFuel = FuelOnBoardPounds();
  r.UpdateCounter++;
  AircraftNowRec a = ReadAircraftNow();
  if (CurrentFlight.FlightNo == 0 && !a.OnGround && AircraftCombatCapable() && !IsCombat() && CurrentPage == 51)
    CombatMissionAlert();
  // Ahead of the state test, so mission objects and effects keep running while a confirmation is
  // pending.
  if (MissionRunning && (MissionObjectCount > 0 || MissionEffectCount > 0)) RunMissionObjects();
  // An unanswered confirmation freezes the whole stage machine, its clock display included.
  if (r.State <= 0 || r.Confirm != 0) return;
  if (!r.FriendliesListed && NoHostileLeftToAppear()) {
    r.FriendliesListed = 1;
    WriteFriendlyObjectList();
  }
  if (r.State == kMissionOutbound)
    SetFlightDestination(IsAirportPlace(ContractStage.Dest) ? ContractStage.Dest : ContractStage.End);
  else if (r.State == kMissionInbound)
    SetFlightDestination(ContractStage.End);
  if (r.UpdateCounter % 18 == 0) {
    UpdateLaserSnap();
    if (OnCarrier) FollowCarrier();
  }
  // A start that completes here changes State at once, so the outbound handler runs in this same
  // pass.
  if (r.State == kMissionStartPending) StartPending(a);
  CommonSteps();
  if (r.DropRunning && r.LoadsRemaining > 0) {
    DropNextLoad(a);
    // While a series runs the stage handlers are skipped, so the state cannot change between
    // loads.
    return;
  }
  switch (r.State) {
    case kMissionOutbound: Outbound(a); break;
    case kMissionEngaged: Engaged(a); break;
    case kMissionInbound: Inbound(a); break;
    case kMissionComplete:
      // Completion is not final: moving off or lifting again returns to inbound, and the end
      // conditions must be met once more.
      if (!a.OnGround || a.GroundSpeed > 1.0) {
        Log("MISSION: Transition back to INBOUND");
        r.State = kMissionInbound;
      }
      break;
    default: break;
  }
}

const char* MissionClassName(char letter) {
  switch (letter) {
    case 'L': return "Pickup";
    case 'U': return "Deliver";
    case 'D': return "Airdrop";
    case 'R': return "Survey";
    case 'A': return "Attack";
    default: return "Unknown";
  }
}

// With no class set, a delivery is still recognised by its target; otherwise the 0 makes
// MissionClassName answer "Unknown".
char MissionLogLetter() {
  if (MissionClass != 0) return MissionClass;
  return MissionRun.Target.Landing == kLandingUnload ? 'U' : 0;
}

void ResetMissionRunState() {
  // Clearing everything also clears Initialised, so the next MissionControl pass seeds the random
  // numbers again. The fields below start at values other than zero and must be set after it.
  std::memset(&MissionRun, 0, sizeof MissionRun);
  MissionRun.NextObjectRequest = kFirstObjectRequest;
  MissionRun.NextEffectRequest = kFirstEffectRequest;
  MissionRun.CompletedContract = -1;
  MissionRun.SmokeColour = 1;
  MissionRunning = 0;
}

}  // namespace vt
