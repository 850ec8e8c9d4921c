// The mission object interpreter.
#include "Missions/MissionObjects.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "Missions/CombatCompanion.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/Statements.h"
#include "Monitor/Exits.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"

namespace vt {


namespace {

// Drives a mission stage's objects and effects through the simulator, one step per
// RunMissionObjects call. RunObjects requests an object, waits until its simulator id arrives
// through SetMissionObjectSimId, then lets RunRoute move it to points or hand bracketed entries to
// RunAction. Actions change the shared tables MissionObject, MissionEffect and MissionRun, and
// other passes act on those changes: RunBombardments adds explosion effects, RunEffects sets them
// off through ExplosionAt, and a fire removes its victim when it burns out. Finished entries are
// flagged Destroyed or Inactive and mostly keep their place, because other records refer to them
// by index.
constexpr int kCompanionCheckUpdates = 1080;
constexpr int kFireSeconds = 60;
constexpr int kSceneryFireSeconds = 3600;

// Declared apart from the definition so that it can carry the printf attribute, which makes the
// compiler check the arguments against the format.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts a longer line at 511 characters and still terminates it.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

bool IsType(const MissionObjectRec& o, const char* type) { return std::strcmp(o.Type, type) == 0; }

// The object's position from the simulator's object list; false when it is not listed.
bool ListedPosition(const MissionObjectRec& o, double* lat, double* lon, double* alt) {
  // Ids 0 and 1 count as not listed, the same limit that guards the RemoveSimObject calls in this
  // file.
  int row = o.ObjectId > 1 ? FindNearbyObject(o.ObjectId) : -1;
  if (row < 0) return false;
  *lat = AiObjectTable.Rows[row].Latitude;
  *lon = AiObjectTable.Rows[row].Longitude;
  if (alt) *alt = AiObjectTable.Rows[row].Altitude;
  return true;
}

// The object's latest known position.
void Position(const MissionObjectRec& o, double* lat, double* lon) {
  // The fallback is the position in the record, which RefreshSpawnedObjects keeps up to date. An
  // object that has not spawned therefore still has its planned position.
  if (!ListedPosition(o, lat, lon, nullptr)) {
    *lat = o.Latitude;
    *lon = o.Longitude;
  }
}

// Hold lines appear once per entry.
void Hold(MissionObjectRec& o, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Hold(MissionObjectRec& o, const char* format, ...) {
  // A holding action runs again on every update, so without this flag it would write its line each
  // time. Advance, JUMP and XFR clear the flag for the next entry.
  if (o.HoldLogged) return;
  o.HoldLogged = 1;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

// An unknown route counts as length 0, so Advance leaves the step of such an object alone.
int RouteLength(const MissionObjectRec& o) {
  int r = FindMissionRoute(o.RouteName);
  return r < 0 ? 0 : MissionRoute[r].Count;
}

// Advances to the next entry while the step is inside the route.
void Advance(MissionObjectRec& o) {
  o.HoldLogged = 0;
  // Step may come to equal the route length, which means the route is finished; RunRoute then
  // returns without doing anything.
  if (o.Step < RouteLength(o)) o.Step++;
}

int LocalTimeHhmmss() {
  double t = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &t, nullptr, nullptr);
  // The modulo keeps the value within one day. For example, 3661 seconds become 1 * 10000 + 1 *
  // 100 + 1 = 10101, which reads as 01:01:01.
  int s = static_cast<int>(t) % 86400;
  return s / 3600 * 10000 + s / 60 % 60 * 100 + s % 60;
}

// Uses the distances ScoreDrops stored, whether or not the load has been scored yet.
bool AnyDropInZone() {
  for (int i = 0; i < MissionRun.DropTrackCount && i < kMaxDropTracks; i++)
    if (MissionRun.Drops[i].Tracked && MissionRun.Drops[i].Distance <= DropZone) return true;
  return false;
}

void Destroy(int index) {
  MissionObjectRec& o = MissionObject[index];
  // The flag takes the object out of RunObjects; its table entry stays, so OBJUP can bring it
  // back.
  o.Destroyed = 1;
  if (o.ObjectId > 1) RemoveSimObject(o.ObjectId);
}

// Runs one route action; the command's own hold/advance rules.
void RunAction(int index, const char* entry) {
  MissionObjectRec& o = MissionObject[index];
  // The parser leaves its result in the shared ActionCommand, ActionName and ActionNum values, so
  // they must be used before another entry is parsed.
  int parsed = ParseRouteAction(entry);
  if (parsed < 1) {
    // The step is not advanced, so an entry that cannot be parsed stops the object here, with one
    // line in the log.
    Hold(o, "Mission ERROR: Route '%s': Action #%d can't be Parsed: '%s'", o.RouteName, o.Step + 1, entry);
    return;
  }
  const char* c = ActionCommand;
  const char* name = ActionName;
  AircraftNowRec a = ReadAircraftNow();
  double lat = 0, lon = 0;
  Position(o, &lat, &lon);
  // Distance between the user's aircraft and this object, which HUC and HUF compare with their
  // limit in metres.
  double fromUs = MetresBetween(a.Latitude, a.Longitude, lat, lon);
  int n1 = static_cast<int>(ActionNum1);
  int n2 = static_cast<int>(ActionNum2);
  auto is = [c](const char* w) { return std::strcmp(c, w) == 0; };
  if (is("HUC")) {
    Hold(o, "Mission Object %s Holding Until Close (%dm)", o.Name, n1);
    // The limit itself counts as close: with 500, a distance of 500.0 satisfies HUC and 500.1
    // satisfies HUF.
    if (fromUs <= n1) Advance(o);
  } else if (is("HUF")) {
    Hold(o, "Mission Object %s Holding Until Far (%dm)", o.Name, n1);
    if (fromUs > n1) Advance(o);
  } else if (is("HUU")) {
    Hold(o, "Mission Object %s Holding Until Unload Complete", o.Name);
    if (MissionRun.UnloadDone) Advance(o);
  } else if (is("HUL")) {
    Hold(o, "Mission Object %s Holding Until Load Complete", o.Name);
    if (MissionRun.LoadDone) Advance(o);
  } else if (is("HUD")) {
    Hold(o, "Mission Object %s Holding Until Airdrop Done", o.Name);
    if (MissionRun.DropDone) Advance(o);
  } else if (is("HUEO") || is("HUEC")) {
    bool open = is("HUEO");
    Hold(o, open ? "Mission Object %s Holding Until Exit(s) Open" : "Mission Object %s Holding Until Exit(s) Closed",
         o.Name);
    ReadExitStates();
    bool any = ExitState[kSlotAnyOpen] > 0;
    // The combined slot and the single exits are both consulted, so one open exit is enough for
    // HUEO, while HUEC needs every one of them closed.
    for (int i = 0; i < kExitOpenSlots; i++) any = any || ExitState[i] != 0;
    if (any == open) Advance(o);
  } else if (is("HUOD") || is("HUOA")) {
    bool destroyed = is("HUOD");
    Hold(o, destroyed ? "Mission Object %s Holding Until Object %s is destroyed"
                      : "Mission Object %s Holding Until Object %s is active",
         o.Name, name);
    int other = FindMissionObjectByName(name);
    // An unknown name keeps the object holding. For HUOA, active means only that the other object
    // is not flagged destroyed; it may still be waiting to spawn.
    if (other >= 0 && (MissionObject[other].Destroyed != 0) == destroyed) Advance(o);
  } else if (is("HUOC") || is("HUOF")) {
    bool close = is("HUOC");
    Hold(o, close ? "Mission Object %s Holding Until Object %s within %d meters"
                  : "Mission Object %s Holding Until Object %s at least %d meters away",
         o.Name, name, n2);
    int other = FindMissionObjectByName(name);
    if (other >= 0) {
      double olat = 0, olon = 0;
      Position(MissionObject[other], &olat, &olon);
      // Measured between the two mission objects, not from the user's aircraft.
      double d = MetresBetween(lat, lon, olat, olon);
      if (close ? d <= n2 : d > n2) Advance(o);
    }
  } else if (is("HUR")) {
    Hold(o, "Mission Object %s Holding For Input #%d", o.Name, n1);
    if (n1 < 0 || n1 >= kPromptSlots) {
      LogFormat("Mission Object %s: prompt slot %d outside 0 to 2", o.Name, n1);
      // There is no such slot to wait for, so the route goes on instead of holding forever.
      Advance(o);
    } else if (MissionRun.Prompts[n1][0] == 0) {
      // An empty slot means that the prompt is gone. SET fills the slot, and HUR with the same
      // number waits until it has been cleared.
      Advance(o);
    }
  } else if (is("ROLE")) {
    Log("Mission Object %s Set %s Role to %d", o.Name, name, n2);
    int other = FindMissionObjectByName(name);
    if (other >= 0) MissionObject[other].Role = n2;
    Advance(o);
  } else if (is("SET")) {
    Log("Mission Object %s Prompting %s as #%d", o.Name, name, n2);
    // The slot number comes from the mission text, so it is checked before it is used as an index
    // into Prompts.
    if (n2 >= 0 && n2 < kPromptSlots)
      std::snprintf(MissionRun.Prompts[n2], kPromptSlotSize, "<%s", name);
    else
      LogFormat("Mission Object %s: prompt slot %d outside 0 to 2", o.Name, n2);
    Advance(o);
  } else if (is("MSG")) {
    int m = FindMissionMessage(name);
    const char* text = m >= 0 ? MissionMessage[m].Text : "";
    Hold(o, "Mission Message: %s='%s'", name, text);
    // Posted once, since the step advances in the same update. An unknown message name is logged
    // with an empty text and posts nothing.
    if (m >= 0) PostDispatchMessage(0, "MISSION", text, "", 0, 0, 1);
    Advance(o);
  } else if (is("IFHIT")) {
    Hold(o, "Mission Object %s Holding Until Airdrop Hit Flag", o.Name);
    if (AnyDropInZone()) Advance(o);
  } else if (is("TOD")) {
    Hold(o, "Mission Object %s Holding Time of Day is NOT between %06d and %06d", o.Name, n1, n2);
    int t = LocalTimeHhmmss();
    // When the end is smaller than the start, the window runs over midnight. With 220000 to
    // 060000, 233000 passes through t >= n1 and 013000 through t <= n2, while 120000 holds.
    bool inside = n2 < n1 ? (t >= n1 || t <= n2) : (n1 <= t && t <= n2);
    if (inside) Advance(o);
  } else if (is("PTADJ")) {
    int points = MissionRun.ActionPoints + n1;
    // The points stay within 0 to 15: 14 plus 5 gives 15, and 2 minus 5 gives 0. The log line
    // below reports the requested change, not the clamped one.
    MissionRun.ActionPoints = points > 15 ? 15 : points < 0 ? 0 : points;
    Log("Mission Score adjusted by %d points", n1);
    Advance(o);
  } else if (is("BOMB")) {
    Log("Mission Object %s Shooting at %s Radius %d Count %d Interval %d", o.Name, name, n2,
        static_cast<int>(ActionNum3), static_cast<int>(ActionNum4));
    if (MissionRun.BombardmentCount >= kMaxBombardments) {
      Log("Mission: %s Too Many Bombardments Active", o.Name);
    } else {
      // Takes the next free entry. The action only registers the bombardment; RunBombardments
      // fires it while this object goes on along its route.
      BombardmentRec& b = MissionRun.Bombardments[MissionRun.BombardmentCount++];
      b = BombardmentRec{};
      std::snprintf(b.Shooter, sizeof b.Shooter, "%s", o.Name);
      std::snprintf(b.Aim, sizeof b.Aim, "%s", name);
      // Keeps the radius at 1 or more, as it is later the bound of a random draw.
      b.Radius = n2 > 0 ? n2 : 1;
      b.Left = static_cast<int>(ActionNum3);
      b.Interval = static_cast<int>(ActionNum4);
      // The first shot comes after one full interval, without the random extra that later shots
      // get.
      b.Countdown = b.Interval;
    }
    Advance(o);
  } else if (is("WAIT")) {
    Hold(o, "Mission Object %s Holding for %d seconds", o.Name, n1);
    // Zero means that the wait has not begun. The count is in updates, 18 to a second: 1 second
    // sets 18, seventeen updates bring it down to 1, and the eighteenth advances.
    if (o.WaitCounter == 0) o.WaitCounter = n1 * 18;
    if (o.WaitCounter <= 1) {
      // Must return to zero, or the next WAIT of this object would take it for a wait already
      // under way.
      o.WaitCounter = 0;
      Advance(o);
    } else {
      o.WaitCounter--;
    }
  } else if (is("JUMP")) {
    // Entries are counted from 1; a target outside the route leaves the object on the JUMP.
    if (n1 >= 1 && n1 < RouteLength(o)) {
      o.HoldLogged = 0;
      // Step counts from 0 and the entry numbers from 1, so JUMP 3 sets Step to 2.
      o.Step = n1 - 1;
    }
  } else if (is("XFR")) {
    // With an unknown route name the object stays on this entry and tries again on the next
    // update.
    if (FindMissionRoute(name) >= 0) {
      Log("Mission Object %s Transferring to Route %s", o.Name, name);
      std::snprintf(o.RouteName, sizeof o.RouteName, "%s", name);
      o.Step = 0;
      o.HoldLogged = 0;
      // RunRoute tests this flag before it sends an AIR object's waypoints, so clearing it lets
      // the new route be flown.
      o.Sent[0] = 0;
    }
  } else if (is("KILL")) {
    Log("Mission Object %s Destroyed Itself", o.Name);
    // No Advance is needed, because RunObjects skips destroyed objects.
    Destroy(index);
  } else if (is("OBJDN")) {
    int other = FindMissionObjectByName(name);
    if (other >= 0 && !MissionObject[other].Destroyed) {
      Log("Mission Object %s Destroyed Object %s", o.Name, name);
      Destroy(other);
    }
    Advance(o);
  } else if (is("EFFDN")) {
    int e = FindMissionEffectByName(name);
    if (e >= 0 && !MissionEffect[e].Inactive) {
      Log("Mission Object %s Shutoff Effect %s", o.Name, name);
      // Goes by request id and leaves the entry in the table marked inactive, where EFFUP can find
      // it again.
      RemoveMissionEffect(MissionEffect[e].RequestId);
    }
    Advance(o);
  } else if (is("OBJUP")) {
    int other = FindMissionObjectByName(name);
    if (other < 0) {
      Log("Mission Object %s Undefined Object Name in OBJUP: %s", o.Name, name);
    } else if (MissionObject[other].Destroyed) {
      // Puts the record back to its state before spawning. With RequestId at 0, RunObjects
      // requests a new simulator object and the route begins again at its first entry.
      MissionObjectRec& x = MissionObject[other];
      x.Destroyed = 0;
      x.Started = 0;
      x.RequestId = 0;
      x.ObjectId = 0;
      x.Step = 0;
      x.HoldLogged = 0;
      // The odds are rolled again on the way to spawning; 100 is set so that an object called up
      // by name is not dropped by that roll.
      x.Odds = 100;
      // Without this, the points reached in the earlier life would count as already sent and the
      // object would not be driven to them.
      std::memset(x.Sent, 0, sizeof x.Sent);
      Log("Mission Object %s is Spawning Object %s", o.Name, name);
    }
    Advance(o);
  } else if (is("EFFUP")) {
    int e = FindMissionEffectByName(name);
    if (e < 0) {
      Log("Mission Object %s Undefined Effect Name in EFFUP: %s", o.Name, name);
    } else if (MissionEffect[e].Inactive) {
      // With RequestId at 0, RunEffects spawns the effect again, and with Running at 0 it starts
      // the new duration once the effect has its simulator id.
      MissionEffectRec& x = MissionEffect[e];
      x.Inactive = 0;
      x.Duration = n2;
      x.RequestId = 0;
      x.ObjectId = 0;
      x.Running = 0;
      x.Remaining = 0;
      Log("Mission Object %s is Spawning Effect %s Duration %d", o.Name, name, n2);
    }
    Advance(o);
  } else {
    // A command that parses but is not handled above is passed over, so that it cannot block the
    // route.
    Advance(o);
  }
}

// Collects the points of the route, from its first entry on, into the one shared waypoint buffer.
// The buffer must go out through FlySimObject before another object fills it.
void FlyRoute(MissionObjectRec& o, const MissionRouteRec& route) {
  SimWaypointBuffer.Count = 0;
  for (int i = 0; i < route.Count && SimWaypointBuffer.Count < kMaxSimWaypoints; i++) {
    const char* entry = route.Entry[i];
    // Bracketed entries are actions, which RunRoute runs as the step reaches them; they are no
    // waypoints.
    if (entry[0] == '[') continue;
    int p = FindMissionPoint(entry);
    if (p < 0) {
      Log("Mission Object %s Invalid Flight Point: '%s' -- skipped", o.Name, entry);
      continue;
    }
    auto& w = SimWaypointBuffer.Points[SimWaypointBuffer.Count++];
    w.Latitude = MissionPoint[p].Latitude;
    w.Longitude = MissionPoint[p].Longitude;
    w.Altitude = MissionPoint[p].Altitude;
    w.Speed = MissionPoint[p].Speed;
  }
  Log("Mission Object %s Flying Route", o.Name);
  FlySimObject(o.ObjectId, 1);
}

// One route step of an object.
void RunRoute(int index) {
  MissionObjectRec& o = MissionObject[index];
  int r = FindMissionRoute(o.RouteName);
  if (r < 0) return;
  const MissionRouteRec& route = MissionRoute[r];
  // A finished route has Step equal to Count and ends here.
  if (o.Step < 0 || o.Step >= route.Count) return;
  const char* entry = route.Entry[o.Step];
  if (entry[0] == '[') {
    RunAction(index, entry);
    return;
  }
  // A CONTROL object has nothing to move, so it runs actions only; a point entry stops it.
  if (IsType(o, "CONTROL")) return;
  if (IsType(o, "AIR")) {
    // An aircraft gets its whole route at the first point it meets. Later points are then stepped
    // over one per update, wherever the aircraft is, and the actions between them run on that
    // schedule.
    if (!o.Sent[0]) {
      o.Sent[0] = 1;
      FlyRoute(o, route);
    }
    Advance(o);
    return;
  }
  int p = FindMissionPoint(entry);
  if (p < 0) return;  // an unknown point stops the object
  const MissionPointRec& point = MissionPoint[p];
  // The drive order goes out once per step; later updates only test for arrival.
  if (!o.Sent[o.Step]) {
    o.Sent[o.Step] = 1;
    SimWaypointBuffer.Count = 1;
    SimWaypointBuffer.Points[0] = {point.Latitude, point.Longitude, point.Altitude, point.Speed};
    Log("Mission Object %s Driving to Point %s", o.Name, point.Name);
    DriveSimObject(o.ObjectId, 1);
  }
  double lat = 0, lon = 0;
  // Arrival needs a live position from the simulator's list. The stored position is not used, as
  // it could be out of date. Within 10 m counts as reached.
  if (ListedPosition(o, &lat, &lon, nullptr) && MetresBetween(lat, lon, point.Latitude, point.Longitude) <= 10.0)
    Advance(o);
}

// Follows each dropped load while the simulator lists it and judges it once, from the last values
// seen, when it has left the list. The tracks run parallel to DropList by index.
void ScoreDrops() {
  MissionRunRec& r = MissionRun;
  for (int i = 0; i < DropList.Count && i < kMaxDropTracks; i++) {
    uint32_t id = DropList.Entries[i].ObjectId;
    if (id == 0) continue;
    // Holds the highest index in use plus one, so entries skipped for having no id do not shorten
    // the range AnyDropInZone searches.
    if (r.DropTrackCount < i + 1) r.DropTrackCount = i + 1;
    DropTrackRec& d = r.Drops[i];
    d.ObjectId = id;
    int row = FindNearbyObject(id);
    if (row >= 0) {
      const AiObjectRow& o = AiObjectTable.Rows[row];
      // Cuts off the fraction and adds 1, so a tracked load has a distance of at least 1. With a
      // zone of 50, 49.9 m gives 50 and is a hit, while 50.0 m gives 51 and is a miss.
      d.Distance = static_cast<int>(MetresBetween(o.Latitude, o.Longitude, r.Target.Latitude, r.Target.Longitude)) + 1;
      d.Altitude = static_cast<int>(o.Altitude);
      d.OnGround = o.OnGround != 0.0 ? 1 : 0;
      d.Tracked = 1;
      continue;
    }
    // A load that was never seen in the list has no distance to judge, and one already scored must
    // not be logged twice.
    if (!d.Tracked || d.Scored) continue;
    // A load last seen above 400 and not on the ground is a miss even when it was over the zone.
    bool missed = (d.Altitude > 400 && !d.OnGround) || d.Distance > DropZone;
    Log(missed ? "Mission Airdrop MISSED - %d meters (zone=%d)" : "Mission Airdrop HIT - %d meters (zone=%d)",
        d.Distance, DropZone);
    std::snprintf(r.DropStatus, sizeof r.DropStatus, "%s", missed ? "Drop MISSED" : "Drop HIT");
    // RunMissionObjects counts this down and clears the text when it reaches zero.
    r.DropStatusCycles = 30;
    d.Hit = missed ? 0 : 1;
    d.Scored = 1;
  }
}

// The control decision; true when this gauge runs the objects.
bool DecideControl() {
  MissionRunRec& r = MissionRun;
  // State 0 is undecided, 1 means that this side runs the objects, and 2 means that it leaves them
  // alone. Once made, the decision is not revisited here.
  if (r.ControlState == 0) {
    // An empty list says nothing about whether a control marker exists, so the decision waits for
    // the first entries.
    if (AiObjectTable.Count <= 0) return false;
    if (FindListedObjectByName("VLRCTL") >= 0) {
      r.ControlState = 2;
      return false;
    }
    AircraftNowRec a = ReadAircraftNow();
    double lat = 0, lon = 0;
    // Puts the marker 5000 m away from the aircraft on bearing 0.
    DestinationPoint(a.Latitude, a.Longitude, 5000.0, 0.0, &lat, &lon);
    SpawnMissionObject("AAM_CTL", lat, lon, kControlMarkerRequest);
    r.ControlState = 1;
  }
  return r.ControlState == 1;
}

// Takes each object through request, wait, start and route. CONTROL objects skip the first three,
// since nothing is created for them. DROP objects are not requested here and wait until an id is
// set from elsewhere.
void RunObjects() {
  for (int i = 0; i < MissionObjectCount; i++) {
    MissionObjectRec& o = MissionObject[i];
    if (o.Destroyed) continue;
    bool control = IsType(o, "CONTROL");
    if (!o.Started) {
      if (o.RequestId == 0 && !control && !IsType(o, "DROP")) {
        // The odds are rolled once. An object that loses the roll is marked destroyed, so it does
        // not get another chance on the next update.
        if (RandomBelow(100) < o.Odds) {
          // The request id must be set before the create call, which passes it on, and its
          // non-zero value stops a second request.
          o.RequestId = MissionRun.NextObjectRequest++;
          CreateMissionObject(i);
        } else {
          o.Destroyed = 1;
        }
        continue;
      }
      // Requested, but the simulator's id has not arrived yet.
      if (!control && o.ObjectId == 0) continue;
      if (!control) {
        o.Started = 1;
        // Done once, at the start and before the first route step sends any movement.
        if (o.ObjectId > 1) ReleaseSimObjectControl(o.ObjectId);
      }
    }
    RunRoute(i);
  }
}

// An effect passes through request, wait for its id, running and removal, one stage per update.
// ExplosionAt may append fires during this loop, and the growing count lets the same pass request
// them.
void RunEffects() {
  for (int i = 0; i < MissionEffectCount; i++) {
    MissionEffectRec& e = MissionEffect[i];
    if (e.Inactive) continue;
    if (e.RequestId == 0) {
      e.RequestId = MissionRun.NextEffectRequest++;
      SpawnMissionEffect(i);
      continue;
    }
    if (e.ObjectId == 0) continue;
    if (!e.Running) {
      e.Running = 1;
      // Converts seconds to updates, so 60 seconds become 1080.
      e.Remaining = e.Duration * 18;
      // The blast happens when the explosion effect has appeared in the simulator, not when it was
      // requested.
      if (std::strncmp(e.Name, "XPLD", 4) == 0) ExplosionAt(e.Latitude, e.Longitude);
      continue;
    }
    if (e.Remaining > 1) {
      e.Remaining--;
      continue;
    }
    // Read before the removal, because RemoveMissionEffect clears DestroyedWith.
    int victim = e.DestroyedWith;
    RemoveMissionEffect(e.RequestId);
    if (victim > 0 && victim <= MissionObjectCount) {
      // DestroyedWith holds the table index plus 1, so that 0 can mean no victim.
      MissionObjectRec& v = MissionObject[victim - 1];
      Log("Mission Object %s Destroyed By Explosion", v.Name);
      v.Destroyed = 1;
      if (v.ObjectId > 1) RemoveSimObject(v.ObjectId);
    }
  }
}

void RunBombardments() {
  MissionRunRec& r = MissionRun;
  for (int i = 0; i < r.BombardmentCount; i++) {
    BombardmentRec& b = r.Bombardments[i];
    if (b.Ceased) continue;
    int shooter = FindMissionObjectByName(b.Shooter);
    // Without its shooter in the table a bombardment can never fire, so it ends without a log
    // line.
    if (shooter < 0) {
      b.Ceased = 1;
      continue;
    }
    // Destroying the shooter is how a mission ends a bombardment early.
    if (MissionObject[shooter].Destroyed) {
      if (!b.CeaseLogged) Log("Mission Object %s Ceased Shooting", b.Shooter);
      b.CeaseLogged = 1;
      b.Ceased = 1;
      continue;
    }
    if (b.Left <= 0) continue;
    // Called on every 18th update, so the countdown is in seconds: 10 fires on the tenth call.
    if (--b.Countdown > 0) continue;
    double lat = 0, lon = 0;
    bool found = false;
    // The aim may name an object or a point. The object is tried first and followed to its latest
    // position.
    int aim = FindMissionObjectByName(b.Aim);
    if (aim >= 0) {
      Position(MissionObject[aim], &lat, &lon);
      found = true;
    } else {
      int p = FindMissionPoint(b.Aim);
      if (p >= 0) {
        lat = MissionPoint[p].Latitude;
        lon = MissionPoint[p].Longitude;
        found = true;
      }
    }
    if (found) {
      double x = 0, y = 0;
      // A random distance below the radius and a random bearing put the impact somewhere around
      // the aim.
      DestinationPoint(lat, lon, RandomBelow(b.Radius), RandomBelow(360), &x, &y);
      char name[kMissionNameSize];
      std::snprintf(name, sizeof name, "XPLD%d", ++r.ExplosionNumber);
      AddMissionEffect(name, "AAM_Exp_Grd_SM", x, y, 360, 0);
      // A round counts as spent only when the aim was found; otherwise the countdown merely starts
      // again.
      b.Left--;
    }
    // Adds a random part of up to about half the interval, so an interval of 10 gives 10 plus a
    // draw below 5.
    b.Countdown = b.Interval + RandomBelow(b.Interval / 2);
  }
}

// Frees the table space of finished explosions, but only from the end, so the entries that remain
// keep their indexes. A fire or a live effect at the end stops the trimming until it is out of the
// way.
void DropSpentExplosions() {
  while (MissionEffectCount > 0) {
    const MissionEffectRec& e = MissionEffect[MissionEffectCount - 1];
    if (!e.Inactive || std::strncmp(e.Name, "XPLD", 4) != 0) break;
    MissionEffectCount--;
  }
}

}  // namespace

void RunMissionObjects() {
  MissionRunRec& r = MissionRun;
  // 1080 updates at 18 a second make one check a minute.
  if ((CombatContract || VlraiRequired) && !r.CompanionGaveUp && ++r.CompanionCountdown >= kCompanionCheckUpdates) {
    r.CompanionCountdown = 0;
    CheckCompanionAlive();
  }
  // Runs before the control decision, so loads are scored even when another side runs the objects.
  ScoreDrops();
  if (r.DropStatusCycles > 0 && --r.DropStatusCycles == 0) r.DropStatus[0] = 0;
  if (!DecideControl()) return;
  RunObjects();
  RunEffects();
  // One call a second, which lets the bombardment intervals be counted in seconds.
  if (r.UpdateCounter % 18 == 0) RunBombardments();
  DropSpentExplosions();
}

// Expects the caller to have set RequestId. The simulator's answer is matched to the record later
// by that number.
void CreateMissionObject(int index) {
  MissionObjectRec& o = MissionObject[index];
  bool air = IsType(o, "AIR");
  double speed = 0;
  double altitude = o.Altitude;
  if (air) {
    int r = FindMissionRoute(o.RouteName);
    // An aircraft starts with the speed and altitude of the first entry in its route that names a
    // known point. Without one it keeps its own altitude and speed 0.
    for (int i = 0; r >= 0 && i < MissionRoute[r].Count; i++) {
      int p = FindMissionPoint(MissionRoute[r].Entry[i]);
      if (p >= 0) {
        speed = MissionPoint[p].Speed;
        altitude = MissionPoint[p].Altitude;
        break;
      }
    }
  }
  double heading = o.Heading;
  // 361 and 362 lie outside the compass and act as orders: 361 turns the object towards the user's
  // aircraft, 362 away from it.
  if (heading == 361.0 || heading == 362.0) {
    AircraftNowRec a = ReadAircraftNow();
    heading = heading == 361.0 ? BearingTo(o.Latitude, o.Longitude, a.Latitude, a.Longitude)
                               : BearingTo(a.Latitude, a.Longitude, o.Latitude, o.Longitude);
  }
  char title[kObjectTitleSize];
  ResolveObjectTitle(o.Title, title, sizeof title);
  // Objects that are not AIR are placed at altitude 0 with the ground flag set, whatever altitude
  // their record holds.
  CreateSimObject(title, o.Latitude, o.Longitude, air ? altitude : 0.0, heading, air ? 0 : 1, static_cast<int>(speed),
                  o.RequestId);
  Log("Mission Object %s '%s' Spawned at %f/%f REQID=%d", o.Name, title, o.Latitude, o.Longitude,
      static_cast<int>(o.RequestId));
}

void SpawnMissionEffect(int index) {
  MissionEffectRec& e = MissionEffect[index];
  // An altitude of exactly 0 means on the ground.
  CreateSimObject(e.Title, e.Latitude, e.Longitude, e.Altitude, 360.0, e.Altitude == 0.0 ? 1 : 0, 0, e.RequestId);
  // Fires and explosions are made in numbers by the code itself, so they are kept out of the
  // mission log.
  bool marker = std::strncmp(e.Name, "BRND", 4) == 0 || std::strncmp(e.Name, "XPLD", 4) == 0;
  if (!marker)
    Log("Mission Effect '%s' Spawned at %f/%f REQID=%d", e.Name, e.Latitude, e.Longitude, static_cast<int>(e.RequestId));
}

void SpawnMissionObject(const char* title, double latitude, double longitude, uint32_t requestId) {
  CreateSimObject(title, latitude, longitude, 0.0, 0.0, 1, 0, requestId);
}

int AddMissionEffect(const char* name, const char* title, double latitude, double longitude, int seconds,
                     int victimObject) {
  if (MissionEffectCount >= kMaxEffects) return -1;
  int i = MissionEffectCount++;
  MissionEffectRec& e = MissionEffect[i];
  // Clears what a trimmed explosion may have left in this entry; a zero RequestId is what makes
  // RunEffects spawn it.
  e = MissionEffectRec{};
  std::snprintf(e.Name, sizeof e.Name, "%s", name);
  std::snprintf(e.Title, sizeof e.Title, "%s", title);
  e.Latitude = latitude;
  e.Longitude = longitude;
  e.Duration = seconds;
  e.DestroyedWith = victimObject;
  return i;
}

void RemoveMissionEffect(uint32_t requestId) {
  int i = FindMissionEffect(requestId);
  if (i < 0) return;
  MissionEffectRec& e = MissionEffect[i];
  if (e.ObjectId > 1) RemoveSimObject(e.ObjectId);
  // The entry keeps its name and RequestId but is no longer run, so a second call for the same
  // request finds it and removes nothing more.
  e.Inactive = 1;
  e.Running = 0;
  e.ObjectId = 0;
  e.DestroyedWith = 0;
}

void RemoveMissionObject(uint32_t objectId) {
  // The record is looked up by simulator id, and the object is removed even when no record
  // matches.
  int i = FindMissionObjectBySimId(objectId);
  if (objectId > 1) RemoveSimObject(objectId);
  if (i >= 0) MissionObject[i].Destroyed = 1;
}

void ExplosionAt(double latitude, double longitude) {
  AircraftNowRec a = ReadAircraftNow();
  if (a.OnGround) {
    // Takes the wingspan off the distance between the centres, so large aircraft are hit from
    // farther away. At 45 m with a wingspan of 30, the 15 that remain give level 4.
    double d = MetresBetween(a.Latitude, a.Longitude, latitude, longitude) - ClassWingspan(AircraftVolumeClass());
    int level = d < 10 ? 5 : d < 20 ? 4 : d < 30 ? 3 : d < 40 ? 2 : d < 60 ? 1 : 0;
    if (level > 0) {
      MissionRun.DamageLevel = level;
      MissionRun.DamageCountdown = 10;
    }
  }
  for (int i = 0; i < MissionObjectCount; i++) {
    MissionObjectRec& o = MissionObject[i];
    if (o.Destroyed || o.ObjectId <= 1) continue;
    double lat = 0, lon = 0;
    Position(o, &lat, &lon);
    if (MetresBetween(lat, lon, latitude, longitude) >= 30.0) continue;
    // Flagged at once so that its route stops, while the frozen object stays visible until its
    // fire ends and RunEffects removes it.
    o.Destroyed = 1;
    if (o.Role >= 20) MissionRun.ExplosionPoints++;
    FreezeSimObject(o.ObjectId);
    char name[kMissionNameSize];
    std::snprintf(name, sizeof name, "BRND%d", i);
    // Passes i + 1 as the victim, the form RunEffects expects.
    AddMissionEffect(name, "AAM_Exp_Gen_Fire_MD", lat, lon, kFireSeconds, i + 1);
  }
  // Other objects on the ground; never the user's aircraft, whichever entry of the list it is.
  for (int row = 0; row < AiObjectTable.Count && row < kMaxAiObjects; row++) {
    const AiObjectRow& o = AiObjectTable.Rows[row];
    if (o.ObjectId <= 1 || o.OnGround == 0.0) continue;
    if (MetresBetween(o.Latitude, o.Longitude, a.Latitude, a.Longitude) < 5.0) continue;
    // Mission objects were handled above, and effects such as the explosion itself must not catch
    // fire.
    if (FindMissionObjectBySimId(o.ObjectId) >= 0 || FindMissionEffectBySimId(o.ObjectId) >= 0) continue;
    if (MetresBetween(o.Latitude, o.Longitude, latitude, longitude) >= 30.0) continue;
    FreezeSimObject(o.ObjectId);
    char name[kMissionNameSize];
    std::snprintf(name, sizeof name, "BRND%u", o.ObjectId);
    // The victim is 0, so this object is not removed when its fire ends.
    AddMissionEffect(name, "AAM_Exp_Gen_Fire_MD", o.Latitude, o.Longitude, kSceneryFireSeconds, 0);
  }
}

void ReleaseMissionObjects() {
  for (int i = 0; i < MissionObjectCount; i++)
    if (MissionObject[i].ObjectId > 1 && !MissionObject[i].Destroyed) RemoveSimObject(MissionObject[i].ObjectId);
  // Uses the old count for the size, so it must come before the count is cleared.
  std::memset(MissionObject, 0, sizeof(MissionObjectRec) * static_cast<size_t>(MissionObjectCount));
  MissionObjectCount = 0;
}

void ReleaseMissionEffects() {
  for (int i = 0; i < MissionEffectCount; i++)
    if (MissionEffect[i].ObjectId > 1 && !MissionEffect[i].Inactive) RemoveSimObject(MissionEffect[i].ObjectId);
  std::memset(MissionEffect, 0, sizeof(MissionEffectRec) * static_cast<size_t>(MissionEffectCount));
  MissionEffectCount = 0;
}

int FindMissionObjectByRequest(uint32_t requestId) {
  // 0 marks records not yet requested, so searching for it would match the first of those.
  if (requestId == 0) return -1;
  for (int i = 0; i < MissionObjectCount; i++)
    if (MissionObject[i].RequestId == requestId) return i;
  return -1;
}

int FindMissionObject(uint32_t objectId) { return FindMissionObjectBySimId(objectId); }

int FindMissionObjectBySimId(uint32_t objectId) {
  if (objectId == 0) return -1;
  for (int i = 0; i < MissionObjectCount; i++)
    if (MissionObject[i].ObjectId == objectId) return i;
  return -1;
}

int FindMissionEffect(uint32_t requestId) {
  if (requestId == 0) return -1;
  for (int i = 0; i < MissionEffectCount; i++)
    if (MissionEffect[i].RequestId == requestId) return i;
  return -1;
}

int FindMissionEffectBySimId(uint32_t objectId) {
  if (objectId == 0) return -1;
  for (int i = 0; i < MissionEffectCount; i++)
    if (MissionEffect[i].ObjectId == objectId) return i;
  return -1;
}

int FirstDropObject() {
  for (int i = 0; i < MissionObjectCount; i++)
    if (IsType(MissionObject[i], "DROP")) return i;
  return -1;
}

int FindListedObjectByName(const char* name) {
  for (int row = 0; row < AiObjectTable.Count && row < kMaxAiObjects; row++) {
    const AiObjectRow& o = AiObjectTable.Rows[row];
    // An exact, case-sensitive match on any one of the three texts is enough.
    if (std::strcmp(o.AtcId, name) == 0 || std::strcmp(o.AtcType, name) == 0 || std::strcmp(o.AtcModel, name) == 0)
      return row;
  }
  return -1;
}

int NoHostileLeftToAppear() {
  for (int i = 0; i < MissionObjectCount; i++) {
    const MissionObjectRec& o = MissionObject[i];
    // RunObjects gives these two types no request, so counting them would keep the answer at 0.
    if (IsType(o, "CONTROL") || IsType(o, "DROP")) continue;
    if (!o.Destroyed && !o.Started && o.RequestId == 0) return 0;
  }
  return 1;
}

void RefreshSpawnedObjects() {
  for (int i = 0; i < MissionObjectCount; i++) {
    MissionObjectRec& o = MissionObject[i];
    if (o.Destroyed || o.ObjectId <= 1) continue;
    int row = FindNearbyObject(o.ObjectId);
    if (row < 0) continue;
    const AiObjectRow& a = AiObjectTable.Rows[row];
    o.Latitude = a.Latitude;
    o.Longitude = a.Longitude;
    o.Altitude = a.Altitude;
    o.Heading = a.Heading;
    // Lets the drop zone follow a moving target, since ScoreDrops measures from MissionRun.Target.
    if (std::strcmp(o.Name, ContractStage.Dest) == 0) {
      MissionRun.Target.Latitude = a.Latitude;
      MissionRun.Target.Longitude = a.Longitude;
    }
  }
}

void MarkCampaignObjectsDestroyed() {
  for (int i = 0; i < CampaignObjectCount && i < kMaxCampaignObjects; i++) {
    if (CampaignObjects[i].Mark != 1) continue;
    int o = FindMissionObjectByName(CampaignObjects[i].Name);
    // Sets the flag only and removes nothing from the simulator; RunObjects then does not request
    // the object.
    if (o >= 0) MissionObject[o].Destroyed = 1;
  }
}

// ---- what the simulator link reads and writes of the objects ----------------------------------
int GetMissionObjectView(int index, MissionObjectView* out) {
  // On a bad index or a null pointer the output is left untouched and 0 is returned.
  if (index < 0 || index >= MissionObjectCount || !out) return 0;
  const MissionObjectRec& o = MissionObject[index];
  MissionObjectView v;
  v.ObjectId = o.ObjectId;
  v.State = std::strcmp(o.Type, "CONTROL") == 0 ? 1 : 0;
  v.Class = o.Role;
  v.Destroyed = o.Destroyed;
  v.Latitude = o.Latitude;
  v.Longitude = o.Longitude;
  std::snprintf(v.Name, sizeof v.Name, "%s", o.Name);
  *out = v;
  return 1;
}

void MarkMissionObjectSpawnFailed(int index) {
  // Without this the object would wait for its simulator id for as long as the mission runs.
  if (index >= 0 && index < MissionObjectCount) MissionObject[index].Destroyed = 1;
}

void MarkMissionObjectDestroyed(int index) {
  if (index < 0 || index >= MissionObjectCount) return;
  MissionObjectRec& o = MissionObject[index];
  o.Destroyed = 1;
  // Roles 1 to 19 are counted as friendly here. The value is copied from the running counter, not
  // added to, so a repeated call does not count twice.
  if (o.Role >= 1 && o.Role <= 19) MissionRun.FriendlyKills = MissionRunCounters.FriendlyLosses;
}

void SetMissionObjectSimId(int index, uint32_t objectId) {
  // A non-zero id is what lets RunObjects start the object on its next pass.
  if (index >= 0 && index < MissionObjectCount) MissionObject[index].ObjectId = objectId;
}

void SetMissionEffectSimId(int index, uint32_t objectId) {
  if (index >= 0 && index < MissionEffectCount) MissionEffect[index].ObjectId = objectId;
}

}  // namespace vt
