// Readers of the simulator's flight-plan files (.PLN) in both forms, the cleaning of waypoint
// names and coordinates, and the look-up of VOR, DME and NDB stations in wpNavAID.txt.
//
// Both readers take the file line by line (at most 255 characters) through the shared LineBuffer.
// The INI form is KEY=value under "[FLIGHTPLAN]"; the XML form has one element to a line (the
// element scanner of Weather/DirectRoute.h takes a line apart). Waypoint indices never pass the
// 256-slot table: past it the last waypoint (the destination) takes the last slot and the ones it
// gave way to are left out and counted in the log.
#include "Weather/FlightPlanFile.h"

#include <cstdio>
#include <cstring>

#include "WorldData/PreflightRecord.h"
#include "Papers/PendingDocuments.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/PendingWeather.h"
#include "Weather/WeatherContext.h"
#include "WorldData/Airports.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/Schedule.h"

namespace vt {

FlightPlanRec FlightPlan{};
ChangedPlanRec ChangedPlan{};
LegNavaidsRec LegNavaids{};
int FlightPlanRead = 0;

namespace {

constexpr int kPlanLineChars = 255;

// The VOR and NDB waypoints collected while a plan is read.
NavaidCandidate Candidates[kNavaidCandidates];
int CandidateCount = 0;
int CandidateNdb = 0;

// What the file read gave: which waypoint slots it wrote, which of them with a position, and
// whether the departure and destination came with theirs. Newer simulators write waypoints and
// airports without any position; those must not stand at 0N 0E.
bool SlotGiven[kPlanWaypoints];
bool SlotPositioned[kPlanWaypoints];
bool DeparturePositioned = false;
bool DestinationPositioned = false;
// A plan longer than the table keeps its last waypoint (the destination) in the last slot: the
// waypoints it gave way to are counted, and the file's own index of the one kept there (INI form).
constexpr int kLastSlot = kPlanWaypoints - 1;
int WaypointsLeftOut = 0;
int LastSlotSource = -1;

// The last slot takes a later waypoint: the one it held is left out, with its navaid candidate.
void FreeLastSlot() {
  ++WaypointsLeftOut;
  int kept = 0;
  for (int i = 0; i < CandidateCount; ++i)
    if (Candidates[i].Index != kLastSlot) Candidates[kept++] = Candidates[i];
  CandidateCount = kept;
}

// A cruising level above this is no level at all (newer simulators write 1000000 for none).
constexpr int32_t kHighestCruisingAltitude = 60000;

// The fields of either record that a reader fills; null where the record has no such field.
struct PlanView {
  bool changed;
  char* title;
  char* description;
  int32_t* type;
  int32_t* routeType;
  int32_t* cruising;
  int32_t* cruising2;
  char* departureId;
  char* destinationId;
  char* departureName;
  char* destinationName;
  double* departureLat;
  double* departureLon;
  double* destinationLat;
  double* destinationLon;
  char* parking;
  int32_t* count;
  PlanWaypoint* waypoint;
};

PlanView LoadedView() {
  FlightPlanRec& p = FlightPlan;
  return PlanView{false,           p.Title,           p.Description,         &p.Type,
                  &p.RouteType,    &p.CruisingAltitude, &p.CruisingAltitude2, p.DepartureId,
                  p.DestinationId, p.DepartureName,   p.DestinationName,     &p.DepartureLatitude,
                  &p.DepartureLongitude, &p.DestinationLatitude, &p.DestinationLongitude, p.DepartureParking,
                  &p.WaypointCount, p.Waypoint};
}

PlanView ChangedView() {
  ChangedPlanRec& p = ChangedPlan;
  return PlanView{true,            p.Title,           p.Description,         &p.Type,
                  &p.RouteType,    &p.CruisingAltitude, nullptr,             p.DepartureId,
                  p.DestinationId, p.DepartureName,   p.DestinationName,     &p.DepartureLatitude,
                  &p.DepartureLongitude, &p.DestinationLatitude, &p.DestinationLongitude, nullptr,
                  &p.WaypointCount, p.Waypoint};
}

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

void ClearWaypoint(PlanWaypoint* w) { std::memset(w, 0, sizeof *w); }

// The navaid option names a folder when it holds 3 characters or more.
bool NavdataSet() { return std::strlen(OptionSettings.PATH_NAVDATA) >= 3; }

// Collects a finished waypoint for the navaid look-up when its type names a VOR or an NDB.
void CollectCandidate(int index, const PlanWaypoint& w) {
  if (!NavdataSet() || CandidateCount >= kNavaidCandidates) return;
  const char* v = std::strchr(w.Type, 'V');
  const char* n = std::strchr(w.Type, 'N');
  if (!v && !n) return;
  NavaidCandidate& c = Candidates[CandidateCount++];
  c.Index = index;
  std::snprintf(c.Name, sizeof c.Name, "%.9s", w.Name);
  c.Type = (v && (!n || v < n)) ? 'V' : 'N';
  c.Latitude = w.Latitude;
  c.Longitude = w.Longitude;
  if (c.Type == 'N') CandidateNdb = 1;
}

// The next comma-separated field of the line, cleaned, into out. The cursor steps over the comma.
void NextField(char* out, int size) {
  GetTokenN(4 | 0x20 | 0x40, kTokenSize);
  StepOverSeparator();
  TrimBlanks(Token);
  CleanWaypointName(out, size, Token);
}

// ---- INI form ----------------------------------------------------------------------------------

void ReadIniLine(const PlanView& v, int* appVersion) {
  if (LineLength == 0 || LineBuffer[0] == ';' || LineBuffer[0] == '\n' || LineBuffer[0] == '\r') return;
  Cursor = 0;
  GetTokenN(1 | 4 | 0x20 | 0x80, kTokenSize);
  char key[64];
  scpy(key, sizeof key, Token);
  TrimBlanks(key);
  if (LineBuffer[Cursor] != '=') return;
  StepOverSeparator();
  char field[kPlanTextSize];

  if (std::strcmp(key, "APPVERSION") == 0) {
    GetTokenN(4 | 0x20 | 0x40 | 0x80, kTokenSize);
    *appVersion = DecimalValue(Token);
  } else if ((std::strcmp(key, "TITLE") == 0 || std::strcmp(key, "DESCRIPTION") == 0) && !v.changed) {
    GetRestOfLine(0);
    scpy(std::strcmp(key, "TITLE") == 0 ? v.title : v.description, kPlanTextSize, Token);
  } else if (std::strcmp(key, "DEPARTURE_NAME") == 0 || std::strcmp(key, "DESTINATION_NAME") == 0) {
    GetRestOfLine(0);
    scpy(key[1] == 'E' && key[2] == 'P' ? v.departureName : v.destinationName, kPlanTextSize, Token);
  } else if (std::strcmp(key, "TYPE") == 0) {
    GetTokenN(1 | 4 | 0x20 | 0x40 | 0x80, kTokenSize);
    TrimBlanks(Token);
    if (std::strcmp(Token, "IFR") == 0) *v.type = kPlanTypeIfr;
  } else if (std::strcmp(key, "ROUTETYPE") == 0) {
    GetTokenN(4, kTokenSize);
    *v.routeType = DecimalValue(Token);
  } else if (std::strcmp(key, "CRUISING_ALTITUDE") == 0) {
    GetTokenN(4, kTokenSize);
    *v.cruising = DecimalValue(Token);
    if (v.cruising2) *v.cruising2 = *v.cruising;
  } else if (std::strcmp(key, "DEPARTURE_ID") == 0 || std::strcmp(key, "DESTINATION_ID") == 0) {
    const bool departure = key[2] == 'P';
    NextField(field, sizeof field);
    scpy(departure ? v.departureId : v.destinationId, kPlanIdSize, field);
    char lon[kPlanTextSize];
    NextField(field, sizeof field);
    NextField(lon, sizeof lon);
    *(departure ? v.departureLat : v.destinationLat) = ParsePlnCoordinate(field);
    *(departure ? v.departureLon : v.destinationLon) = ParsePlnCoordinate(lon);
    (departure ? DeparturePositioned : DestinationPositioned) = field[0] != 0 && lon[0] != 0;
    NextField(field, sizeof field);  // the altitude is read and not kept
  } else if (StartsWith(key, "WAYPOINT.")) {
    const char* digits = key + 9;
    if (*digits < '0' || *digits > '9') return;
    int index = DecimalValue(digits);
    if (index < 0) return;
    if (index >= kLastSlot) {
      // Past the table: the highest index read stands in the last slot.
      if (index <= LastSlotSource) {
        ++WaypointsLeftOut;
        return;
      }
      if (LastSlotSource >= 0) FreeLastSlot();
      LastSlotSource = index;
      index = kLastSlot;
    }
    if (index > *v.count) *v.count = index;
    PlanWaypoint& w = v.waypoint[index];
    ClearWaypoint(&w);
    if (*appVersion != 0) {
      NextField(w.Region, sizeof w.Region);
      NextField(w.Name, sizeof w.Name);
      NextField(w.Airway, sizeof w.Airway);
      NextField(w.Ident, sizeof w.Ident);
    } else {
      NextField(w.Name, sizeof w.Name);
    }
    NextField(w.Type, sizeof w.Type);
    char lon[kPlanTextSize];
    NextField(field, sizeof field);
    NextField(lon, sizeof lon);
    w.Latitude = ParsePlnCoordinate(field);
    w.Longitude = ParsePlnCoordinate(lon);
    SlotGiven[index] = true;
    SlotPositioned[index] = field[0] != 0 && lon[0] != 0;
    NextField(field, sizeof field);
    if (!v.changed) w.Altitude = DecimalValue(field);
    CollectCandidate(index, w);
  }
}

// ---- XML form ------------------------------------------------------------------------------------

void CopyElementText(char* out, int size) { scpy(out, size, PlanElement.Text); }

// Splits "lat,lon,alt" into its three parts; true when the latitude and longitude are both there.
bool SplitPosition(const char* text, double* lat, double* lon, int32_t* alt) {
  char part[3][kPlanTextSize] = {};
  int k = 0, n = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == ',') {
      if (++k >= 3) break;
      n = 0;
      continue;
    }
    if (n < kPlanTextSize - 1) part[k][n++] = *p;
  }
  if (lat) *lat = ParsePlnCoordinate(part[0]);
  if (lon) *lon = ParsePlnCoordinate(part[1]);
  if (alt) *alt = TruncatedInt(FractionValue(part[2]));
  TrimBlanks(part[0]);
  TrimBlanks(part[1]);
  return part[0][0] != 0 && part[1][0] != 0;
}

// The waypoint being filled by the XML reader (-1 before the first ATCWaypoint).
void XmlElement(const PlanView& v, int* current) {
  const char* name = PlanElement.Name;
  if (std::strcmp(name, "Title") == 0) {
    CopyElementText(v.title, kPlanTextSize);
  } else if (std::strcmp(name, "Descr") == 0) {
    CopyElementText(v.description, kPlanTextSize);
  } else if (std::strcmp(name, "DepartureName") == 0) {
    CopyElementText(v.departureName, kPlanTextSize);
  } else if (std::strcmp(name, "DestinationName") == 0) {
    CopyElementText(v.destinationName, kPlanTextSize);
  } else if (std::strcmp(name, "DeparturePosition") == 0) {
    if (v.parking && OptionSettings.DISPLAY_DEPARTURE_PARKING_NAME == 1) CopyElementText(v.parking, kParkingNameSize);
  } else if (std::strcmp(name, "FPType") == 0) {
    *v.type = std::strcmp(PlanElement.Text, "IFR") == 0 ? kPlanTypeIfr : kPlanTypeVfr;
  } else if (std::strcmp(name, "RouteType") == 0) {
    *v.routeType = std::strcmp(PlanElement.Text, "HighAlt") == 0 ? 3 : 1;
  } else if (std::strcmp(name, "CruisingAlt") == 0) {
    *v.cruising = TruncatedInt(FractionValue(PlanElement.Text));
    if (v.cruising2) *v.cruising2 = *v.cruising;
  } else if (std::strcmp(name, "DepartureID") == 0) {
    CopyElementText(v.departureId, kPlanIdSize);
  } else if (std::strcmp(name, "DestinationID") == 0) {
    CopyElementText(v.destinationId, kPlanIdSize);
  } else if (std::strcmp(name, "DepartureLLA") == 0) {
    DeparturePositioned = SplitPosition(PlanElement.Text, v.departureLat, v.departureLon, nullptr);
  } else if (std::strcmp(name, "DestinationLLA") == 0) {
    DestinationPositioned = SplitPosition(PlanElement.Text, v.destinationLat, v.destinationLon, nullptr);
  } else if (std::strcmp(name, "ATCWaypoint") == 0) {
    if (*current >= 0) CollectCandidate(*current, v.waypoint[*current]);
    int index = *v.count + 1;
    if (index >= kPlanWaypoints) {  // the table is full: a later waypoint takes the last slot
      FreeLastSlot();
      index = kLastSlot;
    }
    *v.count = index;
    *current = index;
    PlanWaypoint& w = v.waypoint[index];
    ClearWaypoint(&w);
    SlotGiven[index] = true;
    SlotPositioned[index] = false;
    char id[kPlanTextSize];
    scpy(id, sizeof id, PlanElement.AttributeCount > 0 ? PlanElement.AttributeValue[0] : "");
    CleanWaypointName(w.Name, sizeof w.Name, id);
  } else if (*current >= 0) {
    PlanWaypoint& w = v.waypoint[*current];
    if (std::strcmp(name, "ICAOIdent") == 0) {
      CopyElementText(w.Ident, sizeof w.Ident);
    } else if (std::strcmp(name, "ICAORegion") == 0) {
      CopyElementText(w.Region, sizeof w.Region);
    } else if (std::strcmp(name, "ATCAirway") == 0) {
      CopyElementText(w.Airway, sizeof w.Airway);
    } else if (std::strcmp(name, "ATCWaypointType") == 0) {
      const char* t = PlanElement.Text;
      const char* code = std::strcmp(t, "VOR") == 0            ? "V"
                         : std::strcmp(t, "NDB") == 0          ? "N"
                         : std::strcmp(t, "Intersection") == 0 ? "I"
                         : std::strcmp(t, "Airport") == 0      ? "A"
                                                               : "";
      scpy(w.Type, sizeof w.Type, code);
    } else if (std::strcmp(name, "WorldPosition") == 0) {
      int32_t altitude = 0;
      SlotPositioned[*current] = SplitPosition(PlanElement.Text, &w.Latitude, &w.Longitude, &altitude);
      if (!v.changed) w.Altitude = altitude;
    }
  }
}

void ReadXmlLine(const PlanView& v, int* current) {
  if (LineLength < 3) return;
  Cursor = 0;
  while (Cursor < kPlanLineChars) {
    int length = ScanPlanElement();
    if (length < 0) break;
    XmlElement(v, current);
    if (length == 0) break;  // an element without text ends the line
  }
}

// ---- the common reading steps -------------------------------------------------------------------

// Reads the open file into the view. Returns 1, or -1 when the first line is missing.
int ReadPlanLines(vplat::File* file, const PlanView& v) {
  CandidateCount = 0;
  CandidateNdb = 0;
  std::memset(SlotGiven, 0, sizeof SlotGiven);
  std::memset(SlotPositioned, 0, sizeof SlotPositioned);
  DeparturePositioned = DestinationPositioned = false;
  WaypointsLeftOut = 0;
  LastSlotSource = -1;
  if (ReadLine(file, kPlanLineChars) < 0) return -1;
  Cursor = 0;
  GetTokenN(1 | 4, kTokenSize);
  TrimBlanks(Token);
  const bool ini = std::strcmp(Token, "[FLIGHTPLAN]") == 0;
  int appVersion = 0;
  int current = -1;
  if (!ini) ReadXmlLine(v, &current);
  while (ReadLine(file, kPlanLineChars) >= 0) {
    if (ini) ReadIniLine(v, &appVersion);
    else ReadXmlLine(v, &current);
  }
  if (!ini && current >= 0) CollectCandidate(current, v.waypoint[current]);
  *v.count += 1;  // the highest index becomes the count
  if (WaypointsLeftOut > 0)
    LogFormat("Flight plan longer than %d waypoints: %d left out, the last kept as the destination", kPlanWaypoints,
              WaypointsLeftOut);
  return 1;
}

// Leaves out the waypoints that the file gave without a position (slots it never wrote stay as
// they are), moving the later ones up and the collected navaid waypoints with them.
void DropUnplacedWaypoints(const PlanView& v) {
  int newIndex[kPlanWaypoints];
  int kept = 0;
  const int count = *v.count;
  for (int i = 0; i < count && i < kPlanWaypoints; ++i) {
    if (SlotGiven[i] && !SlotPositioned[i]) {
      LogFormat("Waypoint %d (%s) has no position: left out of the plan.", i, v.waypoint[i].Name);
      newIndex[i] = -1;
      continue;
    }
    newIndex[i] = kept;
    if (kept != i) v.waypoint[kept] = v.waypoint[i];
    ++kept;
  }
  for (int i = kept; i < count && i < kPlanWaypoints; ++i) ClearWaypoint(&v.waypoint[i]);
  *v.count = kept;
  int n = 0;
  for (int k = 0; k < CandidateCount; ++k) {
    const int index = Candidates[k].Index;
    if (index < 0 || index >= count || newIndex[index] < 0) continue;
    Candidates[n] = Candidates[k];
    Candidates[n++].Index = newIndex[index];
  }
  CandidateCount = n;
}

// An airport of the plan given without a position takes its position from the airport database.
// False when the airport is not found there (the plan cannot be used).
bool PlaceAirport(const char* which, const char* id, double* lat, double* lon) {
  char ident[kPlanIdSize];
  scpy(ident, sizeof ident, id);
  TrimBlanks(ident);
  UpperCase(ident);
  int i = FindAirportAnyIcao(ident);
  if (i == kNoAirport) {
    LogFormat("FlightPlan %s (%s) has no position and is not in the airport database.", which, ident);
    return false;
  }
  if (i < 0) i = -i;
  *lat = AirportTable.Lat[i];
  *lon = AirportTable.Lon[i];
  LogFormat("FlightPlan %s (%s) has no position: %.6f %.6f from the airport database.", which, ident, *lat, *lon);
  return true;
}

// What a read plan must hold before it is used: positions for its waypoints and airports, and a
// plausible cruising level. False when an airport has no position anywhere.
bool SettlePlan(const PlanView& v) {
  DropUnplacedWaypoints(v);
  if (*v.cruising > kHighestCruisingAltitude) {
    LogFormat("FlightPlan cruising altitude %d ignored.", *v.cruising);
    *v.cruising = 0;
    if (v.cruising2) *v.cruising2 = 0;
  }
  if (!DeparturePositioned && !PlaceAirport("departure", v.departureId, v.departureLat, v.departureLon)) return false;
  if (!DestinationPositioned &&
      !PlaceAirport("destination", v.destinationId, v.destinationLat, v.destinationLon))
    return false;
  return true;
}

void LogWaypointNames(const char* heading, const PlanView& v) {
  char text[kLogTextSize];
  scpy(text, sizeof text, heading);
  for (int i = 0; i < *v.count; ++i) {
    if (i > 0) AppendBoundedEx(text, " ", sizeof text, 1);
    AppendBoundedEx(text, v.waypoint[i].Name, sizeof text, 1);
  }
  LogMessage(text);
}

// The navaid texts of a leg: "%s %s (%s)  %s".
void SetLegNavaid(int leg, int airport, const char* frequency, const char* ident, const char* name,
                  const char* label, int distance) {
  std::snprintf(LegNavaids.Text[leg][airport], kLegNavaidTextSize, "%s %s (%s)  %s", frequency, ident, name, label);
  LegNavaids.Distance[leg][airport] = distance;
}

// Copies count characters of the line from column *at (tabs dropped), trailing blanks removed.
void FixedField(int* at, int count, char* out, int size, bool skipBlanks) {
  if (skipBlanks)
    while (*at < kLineBufferSize - 1 && (LineBuffer[*at] == ' ' || LineBuffer[*at] == '\t')) ++*at;
  int n = 0;
  for (int k = 0; k < count && *at < kLineBufferSize - 1; ++k) {
    char c = LineBuffer[*at];
    if (c == 0 || c == '\r' || c == '\n') break;
    ++*at;
    if (c == '\t') continue;
    if (n < size - 1) out[n++] = c;
  }
  out[n] = 0;
  while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
}

}  // namespace

// ---- names and coordinates ----------------------------------------------------------------------

void CleanWaypointName(char* destination, int size, char* source) {
  if (destination && size > 0) destination[0] = 0;
  if (!source) return;
  size_t skip = 0;
  while (source[skip] == ' ' || source[skip] == '\t') ++skip;
  if (skip > 0) std::memmove(source, source + skip, std::strlen(source + skip) + 1);
  if (StartsWith(source, "*RW")) std::memmove(source, source + 1, std::strlen(source));
  if (source[0] >= '0' && source[0] <= '9') {
    char* dash = std::strchr(source + 1, '-');
    if (dash) {
      dash[0] = dash[1];
      if (dash[1] != 0) dash[1] = 0;
    }
  }
  static const char* const kWords[][2] = {
      {"Altitude", "[ALT]"}, {"Manual", "[MAN]"}, {"Intercept", "[INT]"}, {"Single", "[SNG]"}, {"User_WP", "[USR]"}};
  for (const auto& w : kWords)
    if (StartsWith(source, w[0])) std::memcpy(source, w[1], std::strlen(w[1]) + 1);
  if (!destination || size <= 0) return;
  int n = 0;
  for (const char* p = source; *p && n < size - 1; ++p)
    if (*p != '"' && *p != '\'') destination[n++] = *p;
  destination[n] = 0;
}

double ParsePlnCoordinate(const char* text) {
  if (!text) return 0.0;
  while (*text == ' ' || *text == '\t') ++text;
  if (*text == 0) return 0.0;
  const char hemisphere = text[0];
  const double sign = (hemisphere == 'S' || hemisphere == 'W') ? -1.0 : 1.0;
  const char* star = std::strchr(text, '*');
  const char* degreeSign = std::strchr(text, '\xB0');
  if (star) {
    double degrees = DecimalValue(text + 1);
    double minutes = FractionValue(star + 1);
    return sign * (degrees + minutes / 60.0);
  }
  if (degreeSign) {
    const char* first = std::strchr(text, ' ');
    if (!first) return -1.0;
    const char* second = std::strchr(first + 1, ' ');
    if (!second) return -1.0;
    double degrees = DecimalValue(text + 1);
    double minutes = FractionValue(first + 1);
    double seconds = FractionValue(second + 1);
    return sign * (degrees + minutes / 60.0 + seconds / 3600.0);
  }
  return FractionValue(text);
}

void SetPlnName(const char* path) {
  char upper[kPlanTextSize];
  scpy(upper, sizeof upper, path ? path : "");
  UpperCase(upper);
  char* pln = std::strstr(upper, ".PLN");
  if (pln) *pln = 0;
  const char* slash = std::strrchr(upper, '\\');
  scpy(FlightPlan.Name, kPlanTextSize, slash ? slash + 1 : upper);
}

// ---- clearing -----------------------------------------------------------------------------------

void ClearPlanWaypoints(int first) {
  if (first < 0) first = 0;
  for (int i = first; i < kPlanWaypoints; ++i) {
    ClearWaypoint(&FlightPlan.Waypoint[i]);
    RoutePlanRec& p = RoutePlan;
    p.PlannedAltitude[i] = 0;
    p.LegDistance[i] = 0;
    p.LegCourse[i] = 0;
    p.LegPhase[i] = 0;
    p.LegMinutes[i] = 0;
    p.LegFuel[i] = 0;
    p.WindDirection[i] = 0;
    p.WindSpeed[i] = 0;
    p.WindTemperature[i] = 0;
    p.PlannedSpeed[i] = 0;
    p.WindAdjustment[i] = 0;
    p.WindStation[i][0] = 0;
  }
}

void ClearFlightPlan() {
  FlightPlanRec& p = FlightPlan;
  p.Path[0] = 0;
  p.Name[0] = 0;
  p.Loaded = 0;
  FlightPlanRead = 0;
  p.Type = kPlanTypeVfr;
  p.Title[0] = 0;
  p.Description[0] = 0;
  p.RouteType = 1;
  p.CruisingAltitude = 0;
  p.CruisingAltitude2 = 0;
  p.DepartureId[0] = 0;
  p.DestinationId[0] = 0;
  p.DepartureName[0] = 0;
  p.DestinationName[0] = 0;
  p.DepartureLatitude = p.DepartureLongitude = 0;
  p.DestinationLatitude = p.DestinationLongitude = 0;
  p.DepartureParking[0] = 0;
  p.DepartureRunway[0] = 0;
  p.ArrivalRunway[0] = 0;
  p.WaypointCount = -1;
  p.PreviousWaypoint = -1;
  p.PreviousLatitude = p.PreviousLongitude = 0;
  p.PendingPath[0] = 0;
  ClearPlanWaypoints(0);
  RoutePlan.BlockRevisionNeeded = 0;
}

void ClearChangedPlan() {
  std::memset(&ChangedPlan, 0, sizeof ChangedPlan);
  ChangedPlan.Type = kPlanTypeVfr;
  ChangedPlan.RouteType = 1;
  ChangedPlan.WaypointCount = -1;
}

// ---- reading ------------------------------------------------------------------------------------

int ReadFlightPlan(const char* pathIn, int leg) {
  leg = LegSlot(leg);
  // The path may be FlightPlan's own, which the clearing empties.
  char pathCopy[kPlanTextSize];
  scpy(pathCopy, sizeof pathCopy, pathIn ? pathIn : "");
  const char* path = pathCopy;
  LogFormat("Opening FlightPlan: %s", path);
  ReadFile in(path);
  if (!in.file) {
    LogMessage("FlightPlan not found.");
    return -1;
  }
  ClearFlightPlan();
  scpy(FlightPlan.Path, kPlanTextSize, path);
  SetPlnName(path);
  const PlanView view = LoadedView();
  if (ReadPlanLines(in.file, view) < 0) {
    LogMessage("FlightPlan appears empty.");
    return -1;
  }
  if (!SettlePlan(view)) {
    ClearFlightPlan();
    return -1;
  }
  LogWaypointNames("Flight Plan read: ", view);
  in.Close();

  char altitude[kUnitTextSize];
  // The preflight altitude rules the gauges' plan; the administrator keeps the plan's own.
  if (IsGaugeLibrary() && PreflightFile.Altitude != 0 && PreflightFile.Altitude != FlightPlan.CruisingAltitude) {
    FlightPlan.CruisingAltitude = FlightPlan.CruisingAltitude2 = PreflightFile.Altitude;
    FormatAltitude(PreflightFile.Altitude, ProfileSettings.Altitude, 0, altitude, 8);
    LogFormat("Using Preflight Altitude of %s", altitude);
  }
  // A plan without a cruising level leaves the maximum expected altitude as it is.
  if (FlightPlan.CruisingAltitude > 0 && RoutePlan.MaxExpectedAltitude > FlightPlan.CruisingAltitude) {
    RoutePlan.MaxExpectedAltitude = FlightPlan.CruisingAltitude;
    FormatAltitude(RoutePlan.MaxExpectedAltitude, ProfileSettings.Altitude, 0, altitude, 8);
    LogFormat("Setting Maximum Expected Altitude to %s", altitude);
  }
  if (CandidateCount > 0) FindNavaid(0, CandidateNdb, CandidateCount, Candidates, leg);

  const int count = FlightPlan.WaypointCount;
  if (MonitorStage < 4 && count > 1 && std::strstr(FlightPlan.Waypoint[1].Name, "RW"))
    std::snprintf(FlightPlan.DepartureRunway, kPlanRunwaySize, "%s", FlightPlan.Waypoint[1].Name + 2);
  if (MonitorStage < 5 && count > 3) {
    int k = count - 2;
    if (k < 2) k = 2;
    if (std::strstr(FlightPlan.Waypoint[k].Name, "RW"))
      std::snprintf(FlightPlan.ArrivalRunway, kPlanRunwaySize, "%s", FlightPlan.Waypoint[k].Name + 2);
  }
  FlightPlan.Loaded = 1;
  FlightPlanRead = 1;
  return 1;
}

int ReadChangedFlightPlan(const char* pathIn) {
  char pathCopy[kPlanTextSize];
  scpy(pathCopy, sizeof pathCopy, pathIn ? pathIn : "");
  const char* path = pathCopy;
  LogFormat("Opening Changed FlightPlan: %s", path);
  ReadFile in(path);
  if (!in.file) {
    LogMessage("Changed FlightPlan not found.");
    return -1;
  }
  // Read aside first, so that an empty file leaves the changed plan as it was.
  static ChangedPlanRec before;
  before = ChangedPlan;
  ClearChangedPlan();
  scpy(ChangedPlan.Path, kPlanTextSize, path);
  const PlanView view = ChangedView();
  if (ReadPlanLines(in.file, view) < 0) {
    LogMessage("Changed FlightPlan appears empty.");
    ChangedPlan = before;
    return -1;
  }
  if (!SettlePlan(view)) {
    ChangedPlan = before;
    return -1;
  }
  LogWaypointNames("New Flight Plan read: ", view);
  in.Close();
  if (CandidateCount > 0) FindNavaid(1, CandidateNdb, CandidateCount, Candidates, CurrentFlight.Leg);

  // The splice point: the last changed waypoint (from the second-to-last down) whose name holds
  // the name of a waypoint already flown.
  int result = 1;
  const int changedCount = ChangedPlan.WaypointCount;
  const int loadedCount = FlightPlan.WaypointCount;
  int previous = FlightPlan.PreviousWaypoint;
  if (previous >= loadedCount) previous = loadedCount - 1;
  bool found = false;
  for (int c = changedCount - 2; c >= 0 && !found; --c) {
    for (int l = previous; l >= 0; --l) {
      const char* loadedName = FlightPlan.Waypoint[l].Name;
      if (loadedName[0] == 0 || !std::strstr(ChangedPlan.Waypoint[c].Name, loadedName)) continue;
      found = true;
      result = c;
      if (l + 1 < loadedCount) {
        double lat = 0, lon = 0;
        AircraftPosition(&lat, &lon);
        const PlanWaypoint& next = FlightPlan.Waypoint[l + 1];
        DistanceAndBearing(lat, lon, next.Latitude, next.Longitude, GetMagvar());
        int course = static_cast<int>(LastBearing);
        if (AbsAngleDiff(course, RoutePlan.LegCourse[l + 1]) > 90) result = c + 1;
      }
      break;
    }
  }
  return result;
}

// ---- navaids --------------------------------------------------------------------------------------

int FindNavaid(int plan, int includeNdb, int count, const NavaidCandidate* candidates, int leg) {
  leg = LegSlot(leg);
  if (!NavdataSet()) return 0;
  if (count > kNavaidCandidates) count = kNavaidCandidates;
  if (count < 0 || !candidates) count = 0;
  const char* idents[3] = {CurrentFlight.Dep, CurrentFlight.Dest, CurrentFlight.Alt};
  int airport[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k)
    if (idents[k][0] != 0) airport[k] = FindAirport(idents[k]);

  char path[kPathSize];
  scpy(path, sizeof path, OptionSettings.PATH_NAVDATA);
  AppendBoundedEx(path, "\\Navdata\\wpNavAID.txt", sizeof path, 1);
  LogFormat("Opening wpNavAID.txt: %s", path);
  ReadFile in(path);
  if (!in.file) {
    LogMessage("wpNavAID.txt not found.");
    return 0;
  }
  if (ReadLine(in.file, kPlanLineChars) < 0) {  // the heading line
    LogMessage("wpNavAID.txt appears empty.");
    return 0;
  }
  for (int k = 0; k < 3; ++k) {
    LegNavaids.Text[leg][k][0] = 0;
    LegNavaids.Distance[leg][k] = 999;
  }
  bool done[kNavaidCandidates] = {};
  int matched = 0;
  PlanWaypoint* waypoints = plan == 1 ? ChangedPlan.Waypoint : FlightPlan.Waypoint;

  while (ReadLine(in.file, kPlanLineChars) >= 0) {
    if (LineLength == 0 || LineBuffer[0] == ';' || LineBuffer[0] == '\n' || LineBuffer[0] == '\r') continue;
    int at = 0;
    char name[32], ident[8], kind[8], lat[16], lon[16], frequency[8], stationClass[4];
    FixedField(&at, 24, name, sizeof name, false);
    if (std::strlen(name) < 2) continue;
    FixedField(&at, 5, ident, sizeof ident, true);
    if (std::strlen(ident) < 2) continue;
    FixedField(&at, 4, kind, sizeof kind, true);
    if (std::strlen(kind) < 2) continue;
    char letter = 0;
    if (std::strstr(kind, "NDB")) letter = 'N';
    if (std::strstr(kind, "VOR")) letter = 'V';
    if (std::strstr(kind, "DME")) letter = 'D';
    if (letter == 0 || (letter == 'N' && !includeNdb)) continue;
    FixedField(&at, 10, lat, sizeof lat, false);
    if (std::strlen(lat) < 2) continue;
    FixedField(&at, 11, lon, sizeof lon, false);
    if (std::strlen(lon) < 2) continue;
    FixedField(&at, 6, frequency, sizeof frequency, false);
    if (std::strlen(frequency) < 2) continue;
    FixedField(&at, 1, stationClass, sizeof stationClass, true);
    const double stationLat = FractionValue(lat);
    const double stationLon = FractionValue(lon);
    TrimBlanks(frequency);

    if (letter != 'N' && static_cast<int>(stationLon) != 999) {
      const bool terminal = stationClass[0] == 'T';
      const char* label = letter == 'V' ? (terminal ? "VORD-L" : "VORD-H") : (terminal ? "DME-T" : "DME");
      for (int k = 0; k < 3; ++k) {
        if (airport[k] < 0) continue;
        double nm = GreatCircle(nullptr, AirportTable.Lat[airport[k]], AirportTable.Lon[airport[k]], stationLat, stationLon);
        int tenths = static_cast<int>(nm * 10.0);
        if (tenths >= LegNavaids.Distance[leg][k]) continue;
        LegNavaids.Distance[leg][k] = tenths;
        if (tenths < 150) SetLegNavaid(leg, k, frequency, ident, name, label, tenths);
        break;
      }
    }
    for (int i = 0; i < count; ++i) {
      const NavaidCandidate& c = candidates[i];
      if (done[i] || c.Index < 0 || c.Index >= kPlanWaypoints) continue;
      if (!std::strchr(waypoints[c.Index].Type, letter)) continue;
      if (std::strcmp(c.Name, ident) != 0) continue;
      int nm = static_cast<int>(GreatCircle(nullptr, c.Latitude, c.Longitude, stationLat, stationLon));
      if (nm >= 50) continue;
      scpy(waypoints[c.Index].Frequency, kWaypointFrequencySize, frequency);
      done[i] = true;
      ++matched;
      break;
    }
    if (matched >= count && LegNavaids.Text[leg][kLegDeparture][0] && LegNavaids.Text[leg][kLegDestination][0] &&
        CurrentFlight.Alt[0] && LegNavaids.Text[leg][kLegAlternate][0])
      return 1;
  }
  return 0;
}

// ---- what the route weather points read -----------------------------------------------------------

int FlightPlanWaypointCount() { return FlightPlan.WaypointCount > 0 ? FlightPlan.WaypointCount : 0; }

int GetFlightPlanWaypoint(int index, RouteWaypointView* out) {
  if (!out || index < 0 || index >= FlightPlanWaypointCount() || index >= kPlanWaypoints) return 0;
  const PlanWaypoint& w = FlightPlan.Waypoint[index];
  *out = RouteWaypointView{};
  scpy(out->name, sizeof out->name, w.Name);
  out->type = w.Type[0];
  out->latitude = w.Latitude;
  out->longitude = w.Longitude;
  out->altitude = RoutePlan.PointCount == FlightPlan.WaypointCount ? RoutePlan.PlannedAltitude[index] : w.Altitude;
  return 1;
}

void ResetFlightPlanFileState() {
  std::memset(&FlightPlan, 0, sizeof FlightPlan);
  ClearFlightPlan();
  ClearChangedPlan();
  std::memset(&LegNavaids, 0, sizeof LegNavaids);
  for (auto& leg : LegNavaids.Distance)
    for (auto& d : leg) d = 999;
  CandidateCount = 0;
  CandidateNdb = 0;
}

}  // namespace vt
