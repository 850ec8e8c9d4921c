// The route builder: its page, its keys and the statements it writes.
#include "Missions/RouteBuilder.h"

#include <cstdio>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionTables.h"
#include "Missions/Statements.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airports.h"

namespace vt {

// Records a ground route by sampling the aircraft's position and turns it into contract
// statements. CREATE takes the name from the scratchpad, stores point 1 and opens the object page;
// StartRouteRecording then switches recording on, RECORD adds points, and CLOSE has
// WriteRecordedRoute append the result to Routes.cfg. The steps share the point array with its
// count, the route name and the RouteBuilder record, whose Recording flag decides what the first
// key does and whether RECORD is accepted.
RecordedPointRec RecordedPoints[kMaxRecordedPoints];
int RecordedPointCount = 0;
char RecordedRouteName[kRouteNameChars + 1] = "MYROUTE";
RouteBuilderStateRec RouteBuilder;

namespace {

void Message(const char* text) { PushScratchpadMessage(text); }

// Altitude and speed are kept in the record but do not reach Routes.cfg, where each point is
// written with Altitude=0 and no speed.
RecordedPointRec AircraftPoint() {
  RecordedPointRec point{};
  GetAvar("(A:PLANE LATITUDE,degrees)", &point.Latitude, nullptr, nullptr);
  GetAvar("(A:PLANE LONGITUDE,degrees)", &point.Longitude, nullptr, nullptr);
  GetAvar("(A:PLANE ALTITUDE,feet)", &point.Altitude, nullptr, nullptr);
  GetAvar("(A:PLANE HEADING DEGREES TRUE,degrees)", &point.Heading, nullptr, nullptr);
  point.Speed = 20.0;
  return point;
}

// The length of the Route statement for `points` recorded points: "Route=R,Points=" and the
// names of points 2 onward, each with its ','.
int RouteLineLength(int points) {
  int name = static_cast<int>(std::strlen(RecordedRouteName));
  // 6 is "Route=", 8 is ",Points=", and each name adds two digits and a comma. MYROUTE with 3
  // points gives 6 + 7 + 8 + 2 * 10 = 41. Keep this in step with the Route line in
  // WriteRecordedRoute.
  return 6 + name + 8 + (points - 1) * (name + 3);
}

}  // namespace

void RouteBuilderPage() {
  BeginScreen(kRouteBuilderPageId);
  PutScreenText(0, -1, "Route Builder", kColourWhite);
  AddLskLabel(1, RouteBuilder.Recording ? "<CLOSE" : "<CREATE");
  PutScreenText(2, -1, CurrentAirport.Icao, kColourGreen);
  AddLskText(7, kFontByRow, "RECORD>", RouteBuilder.Recording ? kColourGreen : kColourGrey);
  if (RouteBuilder.Recording) {
    PutScreenText(6, -1, "Recording Route for:", kColourGreen);
    char name[36];
    std::snprintf(name, sizeof name, "%.35s", RouteBuilder.ObjectName);
    PutScreenText(7, -1, name, kColourGreen);
  }
  // Drawing changes state: each pass uses up one showing of the notice.
  if (RouteBuilder.RecordedShown > 0) {
    PutScreenText(8, -1, "RECORDED", kColourGreen);
    RouteBuilder.RecordedShown--;
  }
  RecordedPointRec at = AircraftPoint();
  char position[96];
  std::snprintf(position, sizeof position, "POS=%f/%f/%d/%d", at.Latitude, at.Longitude, static_cast<int>(at.Heading),
                static_cast<int>(at.Altitude));
  PutScreenText(11, -1, position, kColourGreen);
  AddLskLabel(6, "<RETURN");
  // L1 CREATE/CLOSE, L6 RETURN, R1 RECORD.
  BindLineSelectKeys(kRouteKeyCreateClose, 0, 0, 0, 0, kRouteKeyReturn, kRouteKeyRecord, 0, 0, 0, 0, 0);
}

// Cases that break redraw this page and return 1. A successful CREATE and RETURN leave for another
// page, so they return at once; drawing here would overwrite it.
int RecordRoutePoint(int code) {
  switch (code) {
    case kRouteKeyCreateClose:
      if (RouteBuilder.Recording) {
        WriteRecordedRoute();
        RouteBuilder.Recording = 0;
        break;
      }
      // Exactly 10 characters still fit. A longer name is refused before anything is changed, so a
      // route recorded earlier stays in memory.
      if (std::strlen(Scratchpad.Text) > static_cast<size_t>(kRouteNameChars)) {
        Message("ROUTE NAME TOO LONG");
        break;
      }
      // Statement names are read upper-cased where they are referred to.
      std::snprintf(RecordedRouteName, sizeof RecordedRouteName, "%s", Scratchpad.Text[0] ? Scratchpad.Text : "MYROUTE");
      UpperCase(RecordedRouteName);
      Scratchpad.Text[0] = 0;
      Scratchpad.Length = 0;
      if (SimObjectDefCount == 0) {
        LoadSimObjects("SimObjects_STD.cfg");
        LoadSimObjects("SimObjects_USER.cfg");
      }
      // Point 1 is where the aircraft stands at CREATE, before the object is chosen, and it
      // replaces any earlier route. Recording stays 0 until the choice is made, so RECORD is
      // refused until then.
      RecordedPoints[0] = AircraftPoint();
      RecordedPointCount = 1;
      SetPage(kChooseObjectPageId);
      return 1;
    case kRouteKeyRecord:
      if (!RouteBuilder.Recording) {
        Message("MUST CREATE FIRST");
        break;
      }
      // A route holds 64 entries, and its statement must fit one contract line.
      if (RecordedPointCount >= kMaxRoutePointsRecorded ||
          RouteLineLength(RecordedPointCount + 1) > kContractLineChars) {
        Message("NO MORE WAYPOINTS THIS ROUTE");
        break;
      }
      RecordedPoints[RecordedPointCount++] = AircraftPoint();
      // The redraw at the end of this function uses the first showing, which leaves one for the
      // next drawing.
      RouteBuilder.RecordedShown = 2;
      break;
    case kRouteKeyReturn:
      KeyMENU();
      return 1;
    case kRouteKeyDraw:
      break;
    default:
      return 0;
  }
  RouteBuilderPage();
  return 1;
}

// Null arguments become empty strings, and longer ones are cut to 32 and 7 characters. The points
// are not touched, because CREATE has already stored the first.
void StartRouteRecording(const char* name, const char* type) {
  std::snprintf(RouteBuilder.ObjectName, sizeof RouteBuilder.ObjectName, "%s", name ? name : "");
  std::snprintf(RouteBuilder.ObjectType, sizeof RouteBuilder.ObjectType, "%s", type ? type : "");
  RouteBuilder.Recording = 1;
}

int WriteRecordedRoute() {
  char path[kPathSize];
  ContractsPath(path, sizeof path, "Routes.cfg");
  // Append mode keeps the routes written before.
  vplat::File* f = vplat::FileOpen(path, "a");
  if (!f) return -1;
  const char* r = RecordedRouteName;
  vplat::FilePrintf(f, "; ---- Route '%s' by RouteBuilder ----\n", r);
  // Names count from 1, so index 0 becomes MYROUTE01. Two digits suffice for the 65 points
  // allowed, and the heading loses its fraction: 359.9 is written as 359.
  for (int i = 0; i < RecordedPointCount; i++)
    vplat::FilePrintf(f, "Point=%s%02d,Lat=%f,Long=%f,Altitude=0,Heading=%d\n", r, i + 1, RecordedPoints[i].Latitude,
                      RecordedPoints[i].Longitude, static_cast<int>(RecordedPoints[i].Heading));
  // The object's name "R-T" is cut to the 16 characters an object name holds.
  char object[kMissionNameSize];
  // MYROUTE-GROUND fits with 14 characters, while a 10-character name with GROUND makes 17 and
  // loses its final D.
  std::snprintf(object, sizeof object, "%s-%s", r, RouteBuilder.ObjectType);
  // With point 1 alone there is nowhere to drive, so the object is written without a route and
  // just stands there.
  if (RecordedPointCount < 2) {
    vplat::FilePrintf(f, "Object=%s,Title=%s,Type=GROUND,Point=%s01,Odds=100,Role=0\n", object, RouteBuilder.ObjectName,
                      r);
  } else {
    vplat::FilePrintf(f, "Route=%s,Points=", r);
    // Starts at point 2, since the object is already placed at point 1. The comma after the last
    // name is counted by RouteLineLength too.
    for (int i = 1; i < RecordedPointCount; i++) vplat::FilePrintf(f, "%s%02d,", r, i + 1);
    vplat::FilePrintf(f, "\n");
    vplat::FilePrintf(f, "Object=%s,Title=%s,Type=GROUND,Point=%s01,Odds=100,Role=0,Route=%s\n", object,
                      RouteBuilder.ObjectName, r, r);
  }
  vplat::FilePrintf(f, "; ----------- End of Route -----------\n");
  // Buffered text may reach the disk only at the close, so a failed close also returns -1.
  return vplat::FileClose(f) == 0 ? 1 : -1;
}

// Restores the starting values, including the default name MYROUTE, and drops an unfinished
// recording without writing it.
void ResetRouteBuilderState() {
  std::memset(RecordedPoints, 0, sizeof RecordedPoints);
  RecordedPointCount = 0;
  std::snprintf(RecordedRouteName, sizeof RecordedRouteName, "MYROUTE");
  RouteBuilder = RouteBuilderStateRec{};
}

}  // namespace vt
