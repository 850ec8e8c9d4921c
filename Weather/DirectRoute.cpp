// The direct two-point route and the element scanner of XML flight plans.
#include "Weather/DirectRoute.h"

#include <cstring>

#include "Foundation/Tokenizer.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/Airports.h"

namespace vt {

// Builds a two-point plan straight from the airport table and splits one line of plan XML into
// name, attributes and text. SetupRoute resolves both idents first, then fills FlightPlan and
// clears the matching RoutePlan figures. ScanPlanElement reads the shared LineBuffer from Cursor
// into PlanElement and moves Cursor on, so repeated calls walk along a line; its result stands
// until the next call.
PlanElementRec PlanElement{};

namespace {

constexpr int kLastPosition = 255;

void SetRoutePoint(PlanWaypoint* w, int airport) {
  std::memset(w, 0, sizeof *w);
  scpy(w->Name, sizeof w->Name, AirportTable.Icao[airport]);
  scpy(w->Ident, sizeof w->Ident, AirportTable.Icao[airport]);
  scpy(w->Type, sizeof w->Type, "A");
  w->Latitude = AirportTable.Lat[airport];
  w->Longitude = AirportTable.Lon[airport];
  w->Altitude = 0;
}

// RoutePlan's arrays run parallel to the waypoints, so an index left uncleared would show the
// figures of the plan before.
void ClearPlanPoint(int i) {
  RoutePlan.PlannedAltitude[i] = 0;
  RoutePlan.LegDistance[i] = 0;
  RoutePlan.LegCourse[i] = 0;
  RoutePlan.LegMinutes[i] = 0;
  RoutePlan.LegFuel[i] = 0;
}

// A position outside the buffer reads as 0, which the scan loops take for the end of the line.
inline char LineAt(int p) { return (p >= 0 && p < kLineBufferSize) ? LineBuffer[p] : 0; }

}  // namespace

int SetupRoute(const char* title, const char* departure, const char* destination, int altitude) {
  const int dep = FindAirport(departure);
  const int dst = FindAirport(destination);
  // Tested before the first write, so a failed lookup leaves FlightPlan as it was.
  if (dep < 0 || dst < 0) return -1;

  FlightPlanRec& p = FlightPlan;
  scpy(p.Title, kPlanTextSize, title ? title : "");
  scpy(p.Description, kPlanTextSize, title ? title : "");
  p.Type = kPlanTypeIfr;
  p.RouteType = 0;
  p.CruisingAltitude = p.CruisingAltitude2 = altitude;
  PlannedFlight.CruiseAltitude = altitude;
  scpy(p.DepartureId, kPlanIdSize, AirportTable.Icao[dep]);
  scpy(p.DestinationId, kPlanIdSize, AirportTable.Icao[dst]);
  scpy(p.DepartureName, kPlanTextSize, AirportTable.Name[dep]);
  scpy(p.DestinationName, kPlanTextSize, AirportTable.Name[dst]);
  p.DepartureLatitude = AirportTable.Lat[dep];
  p.DepartureLongitude = AirportTable.Lon[dep];
  p.DestinationLatitude = AirportTable.Lat[dst];
  p.DestinationLongitude = AirportTable.Lon[dst];

  // Waypoints past the second are not wiped; the count is what ends the route.
  p.WaypointCount = 2;
  SetRoutePoint(&p.Waypoint[0], dep);
  SetRoutePoint(&p.Waypoint[1], dst);
  ClearPlanPoint(0);
  ClearPlanPoint(1);
  return 1;
}

int ScanPlanElement() {
  PlanElementRec& e = PlanElement;
  e.Name[0] = 0;
  e.Text[0] = 0;
  // Needs the old count to know which slots are in use, so the count is zeroed after the loop.
  for (int i = 0; i < e.AttributeCount && i < kPlanAttributes; ++i) {
    e.AttributeName[i][0] = 0;
    e.AttributeValue[i][0] = 0;
  }
  e.AttributeCount = 0;

  int p = Cursor < 0 ? 0 : Cursor;
  while (LineAt(p) != '<') {
    if (LineAt(p) == 0 || ++p > kLastPosition) return -1;
  }
  ++p;
  int n = 0;
  // A line holding just a closing tag yields a name that begins with the slash. Longer names are
  // cut, but p still runs to their end.
  for (char c = LineAt(p); c != '>' && c != ' '; c = LineAt(p)) {
    if (c == 0 || ++p > kLastPosition) return -1;
    if (n < kPlanTextSize - 1) e.Name[n++] = c;
  }
  e.Name[n] = 0;

  // Attributes: name="value" pairs, the quotes left out.
  while (LineAt(p) == ' ' || LineAt(p) == '\t') {
    while (LineAt(p) == ' ' || LineAt(p) == '\t')
      if (++p > kLastPosition) return -1;
    if (LineAt(p) == '>') break;
    // Attributes beyond the table share the last slot, so the latest of them stays there.
    const int slot = e.AttributeCount < kPlanAttributes ? e.AttributeCount : kPlanAttributes - 1;
    char* name = e.AttributeName[slot];
    char* value = e.AttributeValue[slot];
    n = 0;
    for (char c = LineAt(p); c != '=' && c != '>'; c = LineAt(p)) {
      if (c == 0 || ++p > kLastPosition) return -1;
      if (c != '"' && n < kPlanTextSize - 1) name[n++] = c;
    }
    name[n] = 0;
    // A name that ended at '>' has no '=' and gets an empty value.
    if (LineAt(p) == '=') ++p;
    n = 0;
    for (char c = LineAt(p); c != '>' && c != ' ' && c != '\t'; c = LineAt(p)) {
      if (c == 0 || ++p > kLastPosition) return -1;
      if (c != '"' && n < kPlanTextSize - 1) value[n++] = c;
    }
    value[n] = 0;
    if (e.AttributeCount < kPlanAttributes) e.AttributeCount++;
  }
  if (LineAt(p) != '>') return -1;
  ++p;

  // The text up to the next '<' or the end of the line.
  n = 0;
  // Here a 0 ends the text without failing, so an element with no closing tag on its line is
  // accepted.
  for (char c = LineAt(p); c != '<' && c != 0 && c != '\r' && c != '\n'; c = LineAt(p)) {
    if (++p > kLastPosition) return -1;
    if (n < kPlanTextSize - 1) e.Text[n++] = c;
  }
  e.Text[n] = 0;

  // The closing tag, up to its '>' (or the end of the line).
  if (LineAt(p) == '<') {
    while (p <= kLastPosition && LineAt(p) != '>' && LineAt(p) != 0) ++p;
    if (LineAt(p) == '>') ++p;
  }
  // Reached on success alone: a return of -1 leaves Cursor in place, though PlanElement may be
  // partly filled. For <A b="1">xy</A> from 0, Cursor becomes 15 and the result is 2.
  Cursor = p;
  return n;
}

}  // namespace vt
