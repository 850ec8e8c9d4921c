// The Route Builder page of the device: the pilot names a route, chooses the simulator object
// that will follow it, records points at the aircraft's position, and closing the route appends
// ready-made point, route and object statements to Contracts\Routes.cfg.
#pragma once
#include <cstdint>

#include "Foundation/MissionCalls.h"  // kRouteBuilderPageId

namespace vt {

constexpr int kChooseObjectPageId = 73;
constexpr int kMaxRecordedPoints = 256;
// Point 1 (the object's start) and the 64 entries a route holds.
constexpr int kMaxRoutePointsRecorded = 65;
constexpr int kRouteNameChars = 10;

struct RecordedPointRec {
  double Latitude;   // degrees
  double Longitude;  // degrees
  double Altitude;   // feet
  double Heading;    // degrees true
  double Speed;      // knots, always 20
};
// The recorded points (also the flight plan buffer of AIR mission objects while a mission runs).
extern RecordedPointRec RecordedPoints[kMaxRecordedPoints];
extern int RecordedPointCount;
extern char RecordedRouteName[kRouteNameChars + 1];

struct RouteBuilderStateRec {
  char ObjectName[33] = "";  // the chosen definition's name
  char ObjectType[8] = "";   // and its type
  int32_t Recording = 0;
  int32_t RecordedShown = 0;  // drawings that still show "RECORDED"
};
extern RouteBuilderStateRec RouteBuilder;

// The key codes of the page.
constexpr int kRouteKeyCreateClose = 1;
constexpr int kRouteKeyRecord = 2;
constexpr int kRouteKeyReturn = 9;
constexpr int kRouteKeyDraw = 86;  // the simulator's flight opened the page: draw it only

// Draws the page into the screen table and binds its keys.
void RouteBuilderPage();
// The page's keys. 1 handled, 0 for a code the page does not know.
int RecordRoutePoint(int code);
// What the Choose Object page's uplink does: the chosen definition starts the recording.
void StartRouteRecording(const char* name, const char* type);
// Appends the recorded route's statements to Routes.cfg. 1, or -1 when it cannot be opened.
int WriteRecordedRoute();

// Empties the page's state, for tests.
void ResetRouteBuilderState();

}  // namespace vt
