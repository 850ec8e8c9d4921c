// Target marking and lasers.
#include "Missions/TargetMarking.h"

#include <cstdio>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airports.h"

namespace vt {

// -1 stands for "no such object" and 4 is red, the default smoke colour. ResetTargetMarkingState
// restores these same values.
MarkingScanRec MarkingScan{-1, -1, -1, 0, 4, 0};

namespace {

constexpr uint32_t kPanelToggleEvent = 66506;
constexpr uint32_t kFlashWindow = 14478;

int FlashCountdown = 0;  // updates to the next flash of the panel window

bool Active(const MissionObjectRec& o) { return !o.Destroyed; }

// Starts from the position stored in the mission table and replaces it with the simulator's when
// the object is listed there, so moving objects are measured where they are now. Ids 0 and 1 are
// not looked up.
void ObjectPosition(int index, double* lat, double* lon) {
  const MissionObjectRec& o = MissionObject[index];
  *lat = o.Latitude;
  *lon = o.Longitude;
  int row = o.ObjectId > 1 ? FindNearbyObject(o.ObjectId) : -1;
  if (row >= 0) {
    *lat = AiObjectTable.Rows[row].Latitude;
    *lon = AiObjectTable.Rows[row].Longitude;
  }
}

// The simulator's row of an object, -1 when it is not listed.
int RowOf(int index) { return MissionObject[index].ObjectId > 1 ? FindNearbyObject(MissionObject[index].ObjectId) : -1; }

// The object's kind: the surface type of its row in the simulator's object list (6 long grass,
// 10 urban, 11 forest, 12 dirt, 21 sand ...), 0 for an object the list does not hold.
int KindOf(int index) {
  int row = RowOf(index);
  return row >= 0 ? static_cast<int>(AiObjectTable.Rows[row].SurfaceType) : 0;
}

// The kind given here is the number DeliverMarkingReply acts on: 10 ends a report, 11 to 15 place
// a marker, and others have no effect there.
void Reply(int kind, const char* line1, const char* line2, int seconds) {
  PostDelayedReply(1, kind, line1, line2, seconds, 0);
}

// Text that does not fit is cut at the end of the buffer, and a full buffer is left unchanged, so
// the report can be built up without checking its length each time.
void Append(char* out, size_t size, const char* text) {
  size_t n = std::strlen(out);
  if (n + 1 < size) std::snprintf(out + n, size - n, "%s", text);
}

void NotFound(const char* text) { Reply(0, text, "", 3); }

const char* NameOf(int index) { return index >= 0 ? MissionObject[index].Name : ""; }

// Builds a two-line report: distance and bearing with the vehicle counts around the chosen
// friendly, then the mission's progress. It runs ScanMarkingTargets itself, so it also replaces
// the shared scan result.
void SituationReport() {
  const StageTargetRec& t = MissionRun.Target;
  AircraftNowRec a = ReadAircraftNow();
  char line1[256];
  double nm = GreatCircle(nullptr, a.Latitude, a.Longitude, t.Latitude, t.Longitude);
  int bearing = static_cast<int>(BearingTo(a.Latitude, a.Longitude, t.Latitude, t.Longitude));
  int here = CurrentAirport.Icao[0] ? FindAirport(CurrentAirport.Icao) : -1;
  // While inbound and still 10 NM or more from the target, the bearing is to the current airport
  // if that is known. At 25.7 NM the airport line is used; at 9.9 NM the line reads TARGET 9NM, as
  // the distance is cut to whole miles.
  if (MissionRun.State == kMissionInbound && nm >= 10.0 && here >= 0) {
    double anm = GreatCircle(nullptr, a.Latitude, a.Longitude, AirportTable.Lat[here], AirportTable.Lon[here]);
    int ab = static_cast<int>(BearingTo(a.Latitude, a.Longitude, AirportTable.Lat[here], AirportTable.Lon[here]));
    std::snprintf(line1, sizeof line1, "%s %dNM BEARING %d", CurrentAirport.Icao, static_cast<int>(anm), ab);
  } else {
    std::snprintf(line1, sizeof line1, "TARGET %dNM BEARING %d", static_cast<int>(nm), bearing);
  }
  // Must run before the counting, which needs the friendly object and the radius it chooses.
  ScanMarkingTargets();
  int red = 0, blue = 0, neutral = 0, gun = 0, aa = 0, flak = 0, sam = 0;
  if (MarkingScan.Friendly >= 0) {
    double flat = 0, flon = 0;
    ObjectPosition(MarkingScan.Friendly, &flat, &flon);
    for (int i = 0; i < MissionObjectCount; i++) {
      if (!Active(MissionObject[i])) continue;
      double lat = 0, lon = 0;
      ObjectPosition(i, &lat, &lon);
      // Only objects within the scan radius of the friendly are counted, so the same target area
      // can give different numbers when another friendly is chosen.
      if (MetresBetween(flat, flon, lat, lon) > MarkingScan.Radius) continue;
      int role = MissionObject[i].Role;
      // The tens of the role give the side: 10 to 19 blue, 20 to 29 red, 0 to 9 neutral.
      if (role >= 10 && role <= 19) blue++;
      else if (role >= 20 && role <= 29) red++;
      else if (role >= 0 && role <= 9) neutral++;
      // Each comparison adds 1 or 0. These four roles are already in the red count, so the threat
      // figures break that number down and do not add to it.
      gun += role == 21;
      aa += role == 22;
      flak += role == 23;
      sam += role == 24;
    }
  }
  char part[128];
  // A friendly with no red or blue in range adds nothing to the line. The "NO FAC" text below is
  // for a combat contract without any friendly found.
  if (MarkingScan.Friendly >= 0 && (red > 0 || blue > 0)) {
    std::snprintf(part, sizeof part, " VEH OBSRVD: RED %d BLU %d NEU %d", red, blue, neutral);
    Append(line1, sizeof line1, part);
    if (gun + aa + flak + sam > 0) {
      Append(line1, sizeof line1, " THREAT: ");
      const struct {
        const char* format;
        int n;
      } threats[] = {{"GUN %d ", gun}, {"AA %d ", aa}, {"FLK %d ", flak}, {"SAM %d ", sam}};
      for (const auto& th : threats) {
        if (th.n <= 0) continue;
        std::snprintf(part, sizeof part, th.format, th.n);
        Append(line1, sizeof line1, part);
      }
    }
  } else if (MarkingScan.Friendly < 0 && CombatContract) {
    Append(line1, sizeof line1, " NO FAC AVAIL");
  }
  char line2[128];
  // Combat is tested first, so a combat contract shows its hits even when its landing type is an
  // airdrop.
  if (CombatContract) {
    std::snprintf(line2, sizeof line2, " HITS: RED %d BLUE %d US %d", MissionRun.CombatPoints, MissionRun.FriendlyKills,
                  MissionRun.HitsOnUs);
  } else if (MissionRun.Target.Landing == kLandingAirdrop) {
    int inZone = 0;
    for (int i = 0; i < MissionRun.DropTrackCount && i < kMaxDropTracks; i++) inZone += MissionRun.Drops[i].Hit;
    std::snprintf(line2, sizeof line2, " DROPPED %d OF %d IN ZONE %d", MissionRun.LoadsDropped, MissionRun.TotalLoads,
                  inZone);
  } else {
    std::snprintf(line2, sizeof line2, "%s", MissionRun.ObjectivesMet ? " BASE OBJ MET" : " BASE OBJ PENDING");
  }
  // Kind 10 comes back through DeliverMarkingReply, which clears ReportPending.
  Reply(10, line1, line2, 5 + RandomBelow(5));
}

}  // namespace

void SmokeColourName(int colour, char* out, int size) {
  const char* names[] = {"WHITE", "ORANGE", "GREEN", "RED", "BLUE"};
  std::snprintf(out, static_cast<size_t>(size), "%s", colour >= 1 && colour <= 5 ? names[colour - 1] : "WHITE");
}

// Fills MarkingScan in two passes: the first finds the friendly nearest the stage target and
// counts the hostiles, the second picks target and threat around that friendly. The order matters,
// since the radius used in the second pass depends on the friendly. Returns the role of the last
// object not destroyed, or 0 when there is none.
int ScanMarkingTargets() {
  MarkingScanRec& s = MarkingScan;
  s.Friendly = s.Target = s.Threat = -1;
  s.Hostiles = 0;
  s.Colour = 4;
  int last = 0;
  const StageTargetRec& t = MissionRun.Target;
  double nearest = 1e18;
  for (int i = 0; i < MissionObjectCount; i++) {
    const MissionObjectRec& o = MissionObject[i];
    if (!Active(o)) continue;
    last = o.Role;
    if (o.Role >= 20 && o.Role <= 29) s.Hostiles++;
    // Only roles 11 to 13 can be chosen as the friendly, a narrower range than the 10 to 19
    // counted as blue in the report.
    if (o.Role >= 11 && o.Role <= 13) {
      double lat = 0, lon = 0;
      ObjectPosition(i, &lat, &lon);
      double d = MetresBetween(lat, lon, t.Latitude, t.Longitude);
      if (d < nearest) {
        nearest = d;
        s.Friendly = i;
      }
    }
  }
  s.Radius = 5000;
  if (s.Friendly >= 0) {
    int row = RowOf(s.Friendly);
    // An airborne friendly gets a radius of at least 10000 m: a target radius of 6000 gives 10000,
    // one of 15000 gives 15000.
    if (row >= 0 && AiObjectTable.Rows[row].OnGround == 0.0) {
      s.Radius = t.Radius > 10000 ? t.Radius : 10000;
    } else {
      int kind = KindOf(s.Friendly);
      // On the ground the surface sets the radius: 2500 m in long grass, 400 m in urban areas, 800
      // m in forest and 5000 m elsewhere, including objects the simulator does not list.
      s.Radius = kind == 6 ? 2500 : kind == 10 ? 400 : kind == 11 ? 800 : 5000;
    }
  }
  if (s.Hostiles > 0) {
    // Without a friendly, both distance tests below are measured from the stage target, so the
    // smaller of the two radii decides.
    double flat = t.Latitude, flon = t.Longitude;
    if (s.Friendly >= 0) ObjectPosition(s.Friendly, &flat, &flon);
    int highest = 0;
    for (int i = 0; i < MissionObjectCount; i++) {
      const MissionObjectRec& o = MissionObject[i];
      if (!Active(o)) continue;
      double lat = 0, lon = 0;
      ObjectPosition(i, &lat, &lon);
      if (MetresBetween(lat, lon, t.Latitude, t.Longitude) > t.Radius) continue;
      if (MetresBetween(lat, lon, flat, flon) > s.Radius) continue;
      // The highest role wins, so a SAM (24) is chosen over a gun (21) whatever their distances;
      // between equal roles the first in the table stays.
      if (o.Role >= 21 && o.Role <= 29 && o.Role > highest) {
        highest = o.Role;
        s.Threat = i;
      }
      // Role 20 is the plain target, and the first one in range is kept.
      if (o.Role == 20 && s.Target < 0) s.Target = i;
    }
    if (s.Threat >= 0) {
      // The smoke colour follows the ground under the threat: orange in forest, green on dirt or
      // sand, otherwise red. Without a threat the colour stays red, also for smoke on the target.
      int kind = KindOf(s.Threat);
      if (kind == 11) s.Colour = 2;
      if (kind == 12 || kind == 21) s.Colour = 3;
    }
  }
  return last;
}

// Looks for another friendly that is not an aircraft, within range metres of the given object.
// Returns -1 for an invalid index or when none is close enough.
int NearestFriendly(int object, int range) {
  if (object < 0 || object >= MissionObjectCount) return -1;
  double flat = 0, flon = 0;
  ObjectPosition(object, &flat, &flon);
  int best = -1;
  // The range serves as the first distance to beat, so an object exactly at the limit still
  // counts.
  double nearest = range;
  for (int i = 0; i < MissionObjectCount; i++) {
    const MissionObjectRec& o = MissionObject[i];
    if (i == object || !Active(o) || o.Role < 10 || o.Role > 19 || std::strcmp(o.Type, "AIR") == 0) continue;
    double lat = 0, lon = 0;
    ObjectPosition(i, &lat, &lon);
    double d = MetresBetween(flat, flon, lat, lon);
    if (d <= nearest) {
      nearest = d;
      best = i;
    }
  }
  return best;
}

// Kinds 1 and 2 put smoke on target and threat, 3 puts it on the friendly, and 4 and 5 point the
// laser at target and threat. The objects come from the latest scan, which may be newer than the
// one made when the marker was requested.
void PlaceMarker(int kind) {
  int object = -1;
  if (kind == 1 || kind == 4) object = MarkingScan.Target;
  if (kind == 2 || kind == 5) object = MarkingScan.Threat;
  if (kind == 3) {
    object = MarkingScan.Friendly;
    // An aircraft cannot be marked with ground smoke, so the nearest friendly that is not an
    // aircraft, within 10000 m, takes its place; with none, no marker is placed.
    if (object >= 0 && std::strcmp(MissionObject[object].Type, "AIR") == 0) object = NearestFriendly(object, 10000);
  }
  // Cleared before the object is checked, so the request ends even when there is nothing left to
  // mark.
  MissionRun.MarkerPending = 0;
  if (object < 0 || object >= MissionObjectCount) return;
  double lat = 0, lon = 0;
  ObjectPosition(object, &lat, &lon);
  double x = 0, y = 0;
  // The mark lands a random distance and direction away from the object; the laser kinds use this
  // offset position too.
  DestinationPoint(lat, lon, 20 + RandomBelow(30), RandomBelow(360), &x, &y);
  if (kind == 4 || kind == 5) {
    SetLvarInt(1, "(L:VRSLaserUpdateFlag,bool)");
    SetLvarFloat(x, "(L:VRSLaserLatUpdate,degrees)");
    SetLvarFloat(y, "(L:VRSLaserLongUpdate,degrees)");
    SetLvarFloat(MissionObject[object].Altitude, "(L:VRSLaserAltUpdate,degrees)");
    return;
  }
  // Smoke on a friendly is always blue (5), whatever colour the scan chose, matching the reply
  // text sent by MarkTarget.
  int colour = kind == 3 ? 5 : MissionRun.SmokeColour;
  static const char* const kTitles[] = {"AAM_Smoke_White", "AAM_Smoke_Orange", "AAM_Smoke_Green", "AAM_Smoke_Red",
                                        "AAM_Smoke_Blue"};
  char name[kMissionNameSize];
  std::snprintf(name, sizeof name, "BRND%u", MissionObject[object].ObjectId);
  AddMissionEffect(name, kTitles[colour >= 1 && colour <= 5 ? colour - 1 : 0], x, y, 900, 0);
}

// Handles a menu choice. Choices 2 to 6 only scan and post a delayed reply; the marker itself is
// placed when that reply reaches DeliverMarkingReply. Until then MarkerPending stays 1, except
// when nothing was found.
void MarkTarget(int choice) {
  MissionRunRec& r = MissionRun;
  if (choice >= 2 && choice <= 6) {
    ScanMarkingTargets();
    r.MarkerPending = 1;
    // Kept in the run record because the smoke is placed later, and a scan made for a report in
    // the meantime could change MarkingScan.Colour.
    r.SmokeColour = MarkingScan.Colour;
  }
  char colour[16];
  SmokeColourName(r.SmokeColour, colour, sizeof colour);
  char line[96];
  switch (choice) {
    case 1:
      r.ReportPending = 1;
      SituationReport();
      break;
    case 2:
    case 3: {
      int object = choice == 2 ? MarkingScan.Target : MarkingScan.Threat;
      if (object < 0) {
        NotFound(choice == 2 ? "TARGET NOT FOUND" : "THREAT NOT FOUND");
        // No marker reply was posted, so DeliverMarkingReply will not clear the flag and it has to
        // be done here.
        r.MarkerPending = 0;
        break;
      }
      std::snprintf(line, sizeof line, choice == 2 ? "%s SMOKE DOWN ON TARGET %s" : "%s SMOKE DOWN ON THREAT %s", colour,
                    NameOf(object));
      // Choice 2 is sent as kind 11, which DeliverMarkingReply turns into marker kind 1; choice 3
      // becomes 12 and then 2.
      Reply(10 + (choice - 1), line, "", 30 + RandomBelow(30));
      break;
    }
    case 4: {
      int near = MarkingScan.Friendly >= 0 ? MarkingScan.Friendly : -1;
      if (near < 0) {
        NotFound("NO FRIENDLIES WITHIN RANGE");
        r.MarkerPending = 0;
        break;
      }
      Reply(13, "BLUE SMOKE ON FRIENDLY POSITION", "", 5 + RandomBelow(5));
      break;
    }
    case 5:
    case 6: {
      int object = choice == 5 ? MarkingScan.Target : MarkingScan.Threat;
      if (object < 0) {
        NotFound(choice == 5 ? "TARGET NOT FOUND" : "THREAT NOT FOUND");
        r.MarkerPending = 0;
        break;
      }
      std::snprintf(line, sizeof line, choice == 5 ? "LASER LOCKED ON TARGET %s" : "LASER LOCKED ON THREAT %s",
                    NameOf(object));
      // The same sum sends choice 5 as kind 14, marker kind 4, and choice 6 as kind 15, marker
      // kind 5, the two laser kinds.
      Reply(10 + (choice - 1), line, "", 5 + RandomBelow(5));
      break;
    }
    case 9:
      SetPage(51);
      DrawVcduPage();
      // Returns at once because the new page has already been drawn.
      return;
    case 10:
    case 11:
    case 12:
      // Choices 10, 11 and 12 blank prompts 0, 1 and 2.
      r.Prompts[choice - 10][0] = 0;
      break;
    default:
      break;
  }
  DrawVcduPage();
}

// The second half of MarkTarget: takes 10 off the reply kind to get the marker kind, so 13 places
// smoke on the friendly. Kind 0, used by the "not found" replies, does nothing.
void DeliverMarkingReply(int kind) {
  if (kind == 10) {
    MissionRun.ReportPending = 0;
    return;
  }
  if (kind >= 11 && kind <= 15) PlaceMarker(kind - 10);
}

// Answers a request to move the laser to the nearest object on the ground. Returns 1 when a new
// position was written and 0 otherwise.
int UpdateLaserSnap() {
  int request = 0;
  GetLvar("(L:VRSLaserUpdateReq,bool)", nullptr, &request, nullptr);
  if (!request) return 0;
  // Cleared before any other check, so each request is handled once even when it leads to no
  // result.
  SetLvarInt(0, "(L:VRSLaserUpdateReq,bool)");
  double lat = 0, lon = 0;
  GetLvar("(L:VRSLaserLat,degrees)", &lat, nullptr, nullptr);
  GetLvar("(L:VRSLaserLong,degrees)", &lon, nullptr, nullptr);
  // A latitude or longitude of exactly 0 is taken as no laser position.
  if (AiObjectTable.Count <= 0 || lat == 0.0 || lon == 0.0) return 0;
  int best = -1;
  double nearest = 1e18;
  for (int row = 0; row < AiObjectTable.Count && row < kMaxAiObjects; row++) {
    const AiObjectRow& o = AiObjectTable.Rows[row];
    // Airborne objects are passed over, so the laser does not jump to an aircraft.
    if (o.OnGround < 1.0) continue;
    double d = MetresBetween(lat, lon, o.Latitude, o.Longitude);
    if (d < nearest) {
      nearest = d;
      best = row;
    }
  }
  if (best < 0) {
    // With no object on the ground the distance is set to 0, while heading and position variables
    // keep their earlier values.
    SetLvarFloat(0, "(L:LaserDistance,meters)");
    return 0;
  }
  const AiObjectRow& o = AiObjectTable.Rows[best];
  SetLvarFloat(nearest, "(L:LaserDistance,meters)");
  SetLvarFloat(BearingTo(lat, lon, o.Latitude, o.Longitude), "(L:LaserHeading,degrees)");
  // These are the same update variables PlaceMarker writes, but here they get the object's exact
  // position without a random offset.
  SetLvarInt(1, "(L:VRSLaserUpdateFlag,bool)");
  SetLvarFloat(o.Latitude, "(L:VRSLaserLatUpdate,degrees)");
  SetLvarFloat(o.Longitude, "(L:VRSLaserLongUpdate,degrees)");
  SetLvarFloat(o.Altitude, "(L:VRSLaserAltUpdate,degrees)");
  return 1;
}

// Each call counts as one update. While the countdown is above 0 it is only lowered; at 0 one
// flash is sent and a new random wait is set.
void LaserFlash() {
  if (FlashCountdown > 0) {
    FlashCountdown--;
    return;
  }
  if (LaserFlashCount <= 0) LaserFlashCount = 1 + RandomBelow(3);  // the last flash was shown: a new series
  // The toggle is sent twice so that the window changes and then returns to the state it was in; a
  // single event would leave it switched.
  SendKeyEvent(kPanelToggleEvent, kFlashWindow);
  SendKeyEvent(kPanelToggleEvent, kFlashWindow);
  LaserFlashCount--;
  // The wait is at least 18 updates, with a random part so that the flashes do not come at an even
  // rhythm.
  FlashCountdown = 18 + RandomBelow(55);
}

// Clears the scan and the flash counters. With the countdown at 0, the next LaserFlash call starts
// a new series at once.
void ResetTargetMarkingState() {
  MarkingScan = MarkingScanRec{-1, -1, -1, 0, 4, 0};
  LaserFlashCount = 0;
  FlashCountdown = 0;
}

}  // namespace vt
