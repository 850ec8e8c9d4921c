// Specify Flight Details and Enroute Winds.
#include "Administrator/Operations/FlightDetailsDialogs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/PageFields.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/PayloadDraw.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Runs two dispatch dialogs: one takes the wanted destination, alternate, load and times of a
// flight, the other the winds along its route. Each window procedure fills its fields when the
// dialog opens and, on OK, hands over to a routine that checks the fields in a fixed order, shows
// a message at the first bad one and keeps the dialog open. Accepted values go straight into the
// shared FlightSpecification or RouteWeatherPoints as their own checks pass, so those already
// taken stay when a later one is refused. The open flags in DispatchPage follow each dialog from
// start to end.
constexpr int kDestination = 1021, kFlightNumber = 1350, kAlternate = 1352, kPassengers = 1346, kCargo = 1347,
              kDeparture = 1348, kArrival = 1345, kService = 1351, kDepartureLabel = 1353, kArrivalLabel = 1344;
constexpr int kWaypointsButton = 1339, kPageWindsButton = 1338;
constexpr const char* kSpecError = "Flight Specification Error";

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// accented letters can give.
void Upper(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// Returning 0 lets a check show its message and fail in a single return statement.
int Refuse(const char* text) {
  DispatchBox(kSpecError, vplat::kMbOk, "%s", text);
  return 0;
}

// A number field: 1 with the value when the field holds text, 0 when it is empty.
int ReadNumber(vplat::WindowHandle d, int id, int chars, int* value) {
  char text[16] = "";
  GetItemTrimmed(d, id, text, chars);
  // The caller's value is left as it was, so each caller presets what an empty field means: -1 for
  // flight number and passengers, 0 for the service code.
  if (!text[0]) return 0;
  *value = std::atoi(text);
  return 1;
}

// A planned time field into value (-1 when empty): 0 when refused (the message is shown).
int ReadTime(vplat::WindowHandle d, int id, const char* message, int* value) {
  char text[16] = "";
  GetItemTrimmed(d, id, text, 9);
  *value = -1;
  if (!text[0]) return 1;
  int hhmm = 0;
  if (!ParsePlannedTime(text, &hhmm)) return Refuse(message);
  // Writes the accepted time back in one form, so the user sees how it was understood: 930 shows
  // as "930" and 45 as "045".
  char shown[16];
  std::snprintf(shown, sizeof shown, "%d%02d", hhmm / 100, hhmm % 100);
  vplat::ItemSetText(d, id, shown);
  *value = hhmm;
  return 1;
}

// The payload capacity of the aircraft and its basis (1 load map .. 5 landing weight), 0 none.
int PayloadCapacity(int* basis) {
  const DispatchAircraftRec& a = DispatchAircraft;
  struct Source {
    int value;
    int basis;
  } sources[] = {{StationCapacity(1), 1}, {a.MaxPayload, 2}, {a.TakeoffWeight, 3},
                 {a.GrossWeight - a.EmptyWeight, 4}, {a.LandingWeight, 5}};
  // The first source with a positive value wins, even if a later one is smaller. The basis matters
  // to the caller, which takes the fuel off the capacity for bases 3 to 5 but not for 1 and 2.
  for (const Source& s : sources)
    if (s.value > 0) {
      *basis = s.basis;
      return s.value;
    }
  *basis = 0;
  return 0;
}

// The checks of OK in their order; 1 when every value was taken.
int TakeSpecification(vplat::WindowHandle d) {
  FlightSpecificationRec& f = FlightSpecification;
  const DispatchAircraftRec& a = DispatchAircraft;
  char dest[8] = "";
  GetItemTrimmed(d, kDestination, dest, 5);
  if (!dest[0]) return Refuse("The Destination ICAO is a required field");
  // Uppercased before the comparison and the lookup, so a departure typed in small letters is
  // still recognised as the same airport.
  Upper(dest);
  if (std::strcmp(dest, DispatchPage.Departure) == 0) return Refuse("That Destination airport is your Departure airport");
  if (FindAirportAnyIcao(dest) == kNoAirport) {
    DispatchBox(kSpecError, vplat::kMbOk, "The Destination ICAO ( %s ) was not found in the Airline's database", dest);
    return 0;
  }
  std::snprintf(f.Destination, sizeof f.Destination, "%s", dest);
  LSA(dest, 0, DispatchReserveDistance(), a.RequiredRunway);

  char alt[8] = "";
  GetItemTrimmed(d, kAlternate, alt, 5);
  // The alternate is optional; an empty field skips the lookup and is stored as an empty text.
  if (alt[0]) {
    Upper(alt);
    int found = LoadAirportsByIcaoList(alt);
    // A result of 0 leads to the rebuild prompt and one more lookup, while a negative one is
    // refused at once. The endings Spe0 and Spe-1 tell the two refusals apart.
    if (found == 0) {
      DispatchRebuildPrompt("APDB-DlgSp()");
      found = LoadAirportsByIcaoList(alt);
      if (found < 0) {
        DispatchBox(kSpecError, vplat::kMbOk,
                    "Your requested Alternate's ICAO ( %s ) was not found in the Airline's database. Spe0", alt);
        return 0;
      }
    } else if (found < 0) {
      DispatchBox(kSpecError, vplat::kMbOk,
                  "Your requested Alternate's ICAO ( %s ) was not found in the Airline's database. Spe-1", alt);
      return 0;
    }
  }
  std::snprintf(f.Alternate, sizeof f.Alternate, "%s", alt);

  // -1 stands for "no number given" and is stored as such. A typed number must lie from 1 to
  // MAXFLIGHTNO, both included.
  int number = -1;
  if (ReadNumber(d, kFlightNumber, 5, &number)) {
    if (number < 1) return Refuse("You can't specify a flight number less than 1");
    if (number > AirlineConfig.MAXFLIGHTNO) {
      DispatchBox(kSpecError, vplat::kMbOk, "You can't specify a flight number greater than %d", AirlineConfig.MAXFLIGHTNO);
      return 0;
    }
  }
  f.FlightNumber = number;

  int passengers = -1, paxPayload = 0;
  if (ReadNumber(d, kPassengers, 3, &passengers) && passengers > 0) {
    // Seats come from the load map when it has them. Otherwise a passenger search uses the
    // aircraft's seats and other searches its jump seats.
    int capacity = StationSeats(2);
    if (capacity == 0) capacity = DispatchPage.SearchType == kSearchPassenger ? a.Seats : a.JumpSeats;
    if (passengers > capacity) {
      DispatchBox(kSpecError, vplat::kMbOk, "Max PAX capacity on this %s aircraft is %d.", a.Type, capacity);
      return 0;
    }
    // Stays 0 when no passengers were given, so the weight checks below then see cargo alone.
    paxPayload = passengers * WeightOfHumans;
  }
  f.Passengers = passengers;

  char cargoText[16] = "";
  GetItemTrimmed(d, kCargo, cargoText, 8);
  int cargo = -1;
  if (cargoText[0]) {
    // atof stops at the first letter, so the unit may follow the number directly. Uppercasing
    // afterwards makes "kg" and "KG" equal.
    double value = std::atof(cargoText);
    Upper(cargoText);
    // Kilograms become pounds, and the added 1 offsets the cut to a whole number: 100KG gives
    // 220.46 + 1 = 221.46, stored as 221.
    if (std::strstr(cargoText, "KG")) value = value * 2.204622621848776 + 1;
    // A negative entry counts as 0 pounds; -1 is kept for an empty field.
    cargo = value < 0 ? 0 : static_cast<int>(value);
  }

  int basis = 0;
  int capacity = PayloadCapacity(&basis);
  // Without a capacity there is nothing to check the load against, so the specification is refused
  // even when no load was typed.
  if (basis == 0) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "Max payload capacity on this %s cannot be calculated.  No Detailed Load Map, MTOW, Absolute Max "
                  "Payload, Landing Weight, nor Load Capacity could be found.",
                  a.Type);
    LogMessage(text);
    return Refuse(text);
  }

  // Tries the flight at the aircraft's cruise altitude and goes down 1000 at a time while the
  // route is too short for it. From 3500 the tries are 3500, 2500 and 1500; 500 is below the limit
  // and ends in a refusal. An unknown airport is refused at once, since no altitude would help,
  // and any other result is accepted.
  int altitude = a.CruiseAltitude;
  for (;;) {
    const int result = NewDes(-1, capacity, 0, altitude, DispatchPage.Departure, dest);
    char text[256] = "";
    if (result == kNewDesNoAirport) {
      std::snprintf(text, sizeof text,
                    "The Departure ICAO ( %s ) cannot be found in the Airline database to calculate the flight. Spe-1",
                    DispatchPage.Departure);
    } else if (result == kNewDesTooShort) {
      altitude -= 1000;
      if (altitude >= 1000) continue;
      std::snprintf(text, sizeof text,
                    "A suitable cruise altitude for this flight ( %s - %s ) cannot be calculated in this %s aircraft. Spe-2",
                    DispatchPage.Departure, dest, a.Type);
    }
    if (text[0]) {
      LogMessage(text);
      return Refuse(text);
    }
    break;
  }

  const int weight = (cargo > 0 ? cargo : 0) + paxPayload;
  // Bases 3 to 5 rest on weights that have to cover the fuel as well, so the fuel comes off first.
  // It is read only after the loop above has settled on an altitude.
  if (basis >= 3) capacity -= CurrentFlight.Fuel;
  if (capacity <= 0) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "With an estimated fuel load of %d in a %s aircraft, you do not have an effective Payload Capacity "
                  "to carry the requested weight of %dLB.",
                  CurrentFlight.Fuel, a.Type, weight);
    LogMessage(text);
    return Refuse(text);
  }
  // What the passengers leave for cargo: capacity 30000 with 20000 of passengers gives 10000, so
  // cargo of 10000 passes and 10001 is refused. An empty cargo field compares as -1, so passengers
  // heavier than the capacity by more than one pound are refused here too.
  const int room = capacity - paxPayload;
  if (cargo > room) {
    char text[160];
    std::snprintf(text, sizeof text, "Max extra cargo capacity on this %s for this flight is %dLB.", a.Type, room);
    LogMessage(text);
    return Refuse(text);
  }
  f.Cargo = cargo;

  int departure = -1, arrival = -1;
  // ReadTime has shown its own message when it returns 0. An empty field is accepted and leaves
  // -1.
  if (!ReadTime(d, kDeparture, "Departure Time Incorrect format.  Use four-digit 24-hour time.", &departure)) return 0;
  f.DepartureTime = departure;
  if (!ReadTime(d, kArrival, "Arrival Time Incorrect format.  Use four-digit 24-hour time.", &arrival)) return 0;
  f.ArrivalTime = arrival;

  // An empty field means 0 here, not -1, because -1 is itself a valid service code.
  int service = 0;
  if (ReadNumber(d, kService, 2, &service) && (service < -1 || service > 2))
    return Refuse("The Service code must be -1, 0, 1, or 2 only.");
  f.ServiceCode = service;

  LogFormat("Specifications for search: Dest: %s, Alt: %s, Flight Number: %d, Pax: %d, Cargo: %d, Depart: %d, "
            "Arrival: %d, Code: %d -- Pax Payload: %d, Load: %d, Basis: %d.",
            f.Destination, f.Alternate, f.FlightNumber, f.Passengers, f.Cargo, f.DepartureTime, f.ArrivalTime,
            f.ServiceCode, paxPayload, capacity, basis);
  return 1;
}

void ShowSpecification(vplat::WindowHandle d) {
  const FlightSpecificationRec& f = FlightSpecification;
  vplat::ItemSetText(d, kDestination, f.Destination);
  vplat::ItemSetText(d, kAlternate, f.Alternate);
  char text[16];
  // One row per number field, with its own rule for being shown. Cargo needs more than 0, so a
  // stored 0 leaves its field empty, while the other fields do show a 0. Times are padded to four
  // digits: 45 appears as "0045", a form ParsePlannedTime reads back as 45.
  struct Field {
    int id, value;
    const char* format;
    int shown;
  } fields[] = {{kFlightNumber, f.FlightNumber, "%d", f.FlightNumber >= 0},
                {kPassengers, f.Passengers, "%d", f.Passengers >= 0},
                {kCargo, f.Cargo, "%d", f.Cargo > 0},
                {kDeparture, f.DepartureTime, "%04d", f.DepartureTime >= 0},
                {kArrival, f.ArrivalTime, "%04d", f.ArrivalTime >= 0},
                {kService, f.ServiceCode, "%d", f.ServiceCode >= 0}};
  for (const Field& field : fields) {
    if (!field.shown) continue;
    std::snprintf(text, sizeof text, field.format, field.value);
    vplat::ItemSetText(d, field.id, text);
  }
  const int zulu = OptionSettings.USE_ZULU_TIME;
  vplat::ItemSetText(d, kDepartureLabel, zulu ? "Planned Departure time (hHMM) Zulu:" : "Planned Departure time (hHMM) Local:");
  vplat::ItemSetText(d, kArrivalLabel, zulu ? "Planned Arrival time (hHMM) Zulu:" : "Planned Arrival time (hHMM) Local:");
}

// ---- Enroute Winds ---------------------------------------------------------------------------------

// The waypoint of the route table with that name, -1 when none.
int RouteWaypoint(const char* name) {
  // Bounded by the array size as well as by the count, so a longer route cannot lead past the
  // table. The comparison is case-sensitive; names from the dialog arrive uppercased.
  for (int i = 0; i < FlightPlan.WaypointCount && i < kPlanWaypoints; ++i)
    if (std::strcmp(FlightPlan.Waypoint[i].Name, name) == 0 || std::strcmp(FlightPlan.Waypoint[i].Ident, name) == 0)
      return i;
  return -1;
}

int WindsRow(const char* name) {
  // Finds the row already held for a waypoint, so that OK updates it instead of adding a second
  // one.
  for (int i = 0; i < RouteWeatherPoints.count; ++i)
    if (std::strcmp(RouteWeatherPoints.point[i].waypoint, name) == 0) return i;
  return -1;
}

void SetWindsText(RouteWeatherPointRec& p) {
  // Rebuilds the row's text from its numbers, for example "35000 270/80/-52", and has to run after
  // any of them changes.
  std::snprintf(p.metar, sizeof p.metar, "%d %d/%d/%d", p.altitude, p.direction, p.speed, p.temperature);
}

// A winds row with no wind at a position (the caller checks the table's room).
void AddWindsRow(const char* name, double lat, double lon, int altitude) {
  // Takes the slot and raises the count in one step. The row is then reset, because the slot may
  // still hold values from an earlier, longer table.
  RouteWeatherPointRec& p = RouteWeatherPoints.point[RouteWeatherPoints.count++];
  p = RouteWeatherPointRec{};
  std::snprintf(p.waypoint, sizeof p.waypoint, "%s", name);
  std::snprintf(p.station, sizeof p.station, "%s", name);
  p.latitude = lat;
  p.longitude = lon;
  p.altitude = altitude;
}

// Waypoints: the winds rows made from the route, kept every WINDGAP miles and at each airport.
void WindsFromRoute() {
  int fuel = kPlanNewFuel;
  CP(&fuel);
  // Starts from an empty table; earlier rows are replaced, not merged.
  RouteWeatherPoints.count = 0;
  const int planned = DispatchPage.PlannedAltitude;
  const int n = FlightPlan.WaypointCount < kPlanWaypoints ? FlightPlan.WaypointCount : kPlanWaypoints;
  // With no route waypoints the table gets just the two airports, both at the planned altitude. An
  // airport that is not found gets position 0, 0.
  if (n <= 0) {
    const int dep = FindAirport(CurrentFlight.Dep), dst = FindAirport(CurrentFlight.Dest);
    const int altitude = RoutePlan.PlannedAltitude[0];
    AddWindsRow(CurrentFlight.Dep, dep >= 0 ? AirportTable.Lat[dep] : 0, dep >= 0 ? AirportTable.Lon[dep] : 0,
                altitude);
    AddWindsRow(CurrentFlight.Dest, dst >= 0 ? AirportTable.Lat[dst] : 0,
                dst >= 0 ? AirportTable.Lon[dst] : 0, altitude);
    return;
  }
  // Index of the last waypoint that got a row, -1 before the first. Until then the distance stays
  // 0 and only an airport can be kept, so the rows begin at the route's first airport.
  int kept = -1;
  for (int i = 0; i < n; ++i) {
    const PlanWaypoint& w = FlightPlan.Waypoint[i];
    double distance = 0;
    if (kept >= 0) {
      const PlanWaypoint& k = FlightPlan.Waypoint[kept];
      double course = 0;
      distance = GreatCircle(&course, k.Latitude, k.Longitude, w.Latitude, w.Longitude);
    }
    // The gap is measured from the last kept waypoint, not from the previous one. With WINDGAP 100
    // and waypoints 60, 110, 180 and 230 miles along a straight line from the airport, 110 is
    // kept, 180 is dropped at 70 miles from it, and 230 is kept at 120. The WINDGAP_MAX test
    // applies only to routes of fewer than 16 waypoints.
    const int keep = std::strcmp(w.Type, "A") == 0 || (kept >= 0 && distance >= OptionSettings.WINDGAP) ||
                     (OptionSettings.WINDGAP_MAX >= 1 && distance > OptionSettings.WINDGAP_MAX && n < 16);
    if (!keep) continue;
    // The last free slot is held back for the route's final waypoint, so a long route cannot fill
    // the table before its end is reached.
    const int room = RouteWeatherPoints.count < kRouteWeatherPoints - 1 ||
                     (RouteWeatherPoints.count == kRouteWeatherPoints - 1 && i == n - 1);
    if (!room) continue;
    AddWindsRow(w.Name, w.Latitude, w.Longitude, 0);
    // Moved only when a row was really added, so the next gap starts at a waypoint that is in the
    // table.
    kept = i;
  }
  // A table of exactly two rows gets the planned altitude on its second row when that is at least
  // 3000; other rows made from waypoints keep altitude 0.
  if (RouteWeatherPoints.count == 2 && planned >= 3000) RouteWeatherPoints.point[1].altitude = planned;
}

// OK: every typed row checked and taken in order. 1 when all were taken.
int TakeWindsRows(vplat::WindowHandle d) {
  char names[kEnrouteRows][32] = {};
  // All names are read before any row is checked, so the duplicate test can compare with later
  // rows as well as earlier ones.
  for (int r = 0; r < kEnrouteRows; ++r) {
    int ids[5];
    EnrouteRowIds(r, ids);
    GetItemTrimmed(d, ids[0], names[r], 31);
    Upper(names[r]);
  }
  for (int r = 0; r < kEnrouteRows; ++r) {
    // Blank rows may lie between filled ones; they are skipped, and the row number in messages
    // still matches the place on screen.
    if (!names[r][0]) continue;
    int ids[5];
    EnrouteRowIds(r, ids);
    const int row = r + 1;
    const int waypoint = RouteWaypoint(names[r]);
    int duplicate = 0;
    for (int o = 0; o < kEnrouteRows; ++o) duplicate |= o != r && std::strcmp(names[o], names[r]) == 0;
    const int altitude = GetItemInt(d, ids[1]), direction = GetItemInt(d, ids[2]), speed = GetItemInt(d, ids[3]),
              temperature = GetItemInt(d, ids[4]);
    // The first failing test picks the message, so a row with several errors reports only one.
    // Each text must keep exactly one %d, which receives the row number.
    const char* error = waypoint < 0                            ? "Waypoint #%d is not in your flightplan."
                        : duplicate                             ? "Waypoint #%d: that waypoint is a duplicate."
                        : altitude < -500 || altitude > 60000   ? "Waypoint #%d Altitude is invalid."
                        : direction < 0 || direction > 360      ? "Waypoint #%d Direction is invalid."
                        : speed < 0 || speed > 250              ? "Waypoint #%d Speed is invalid."
                        : temperature > 60                      ? "Waypoint #%d Temp is invalid."
                                                                : nullptr;
    if (error) {
      char text[96];
      std::snprintf(text, sizeof text, error, row);
      DispatchBox("Input Error", vplat::kMbOk, "%s", text);
      return 0;
    }
    int slot = WindsRow(names[r]);
    if (slot < 0) {
      // A full table skips this row with a log line only; the remaining rows are still handled and
      // the dialog can close.
      if (RouteWeatherPoints.count >= kRouteWeatherPoints) {
        LogFormat("Winds row %s not added: the winds table is full (%d rows).", names[r], kRouteWeatherPoints);
        continue;
      }
      // The position comes from the flight plan, as the dialog has no fields for it. The index is
      // valid here because an unknown name was refused above.
      const PlanWaypoint& w = FlightPlan.Waypoint[waypoint];
      AddWindsRow(names[r], w.Latitude, w.Longitude, 0);
      slot = RouteWeatherPoints.count - 1;
    }
    RouteWeatherPointRec& p = RouteWeatherPoints.point[slot];
    p.altitude = altitude;
    p.direction = direction;
    p.speed = speed;
    p.temperature = temperature;
    SetWindsText(p);
  }
  return 1;
}

}  // namespace

int ParsePlannedTime(const char* text, int* hhmm) {
  const size_t n = std::strlen(text);
  int hours = 0, minutes = 0;
  if (std::strchr(text, ':')) {
    char h[3] = "", m[3] = "";
    std::memcpy(h, text, n < 2 ? n : 2);
    if (n > 3) std::memcpy(m, text + 3, n - 3 < 2 ? n - 3 : 2);
    hours = std::atoi(h);
    minutes = std::atoi(m);
  } else {
    // Without a colon the last two digits are the minutes: "930" and "0930" both give 9 and 30,
    // "93" is refused for its length, and "1275" fails the range test below with 75 minutes. On
    // refusal *hhmm is not written.
    if (n != 3 && n != 4) return 0;
    const int value = std::atoi(text);
    hours = value / 100;
    minutes = value % 100;
  }
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return 0;
  *hhmm = hours * 100 + minutes;
  return 1;
}

// Gives a row's control ids in the order name, altitude, direction, speed, temperature, which the
// filling and the reading code both rely on. The first row has ids outside the pattern of the
// others.
void EnrouteRowIds(int row, int ids[5]) {
  if (row == 0) {
    const int first[5] = {1018, 1019, 1010, 1011, 1012};
    std::memcpy(ids, first, sizeof first);
    return;
  }
  ids[0] = 1020 + row - 1;
  ids[1] = 1035 + row - 1;
  // Rows 1 to 5 use 1013 to 1017; the next ids, 1018 and 1019, belong to row 0, so the column goes
  // on at 1050. Row 6 as a whole is 1025, 1040, 1050, 1065, 1080.
  ids[2] = row <= 5 ? 1013 + row - 1 : 1050 + row - 6;
  ids[3] = 1060 + row - 1;
  ids[4] = 1075 + row - 1;
}

void FillEnrouteWinds(vplat::WindowHandle dialog) {
  for (int r = 0; r < kEnrouteRows; ++r) {
    int ids[5];
    EnrouteRowIds(r, ids);
    // Rows beyond the table are blanked, so nothing from an earlier fill remains to be read as
    // input on OK.
    if (r >= RouteWeatherPoints.count) {
      for (int id : ids) vplat::ItemSetText(dialog, id, "");
      continue;
    }
    const RouteWeatherPointRec& p = RouteWeatherPoints.point[r];
    // Must stay in the order of ids[1] to ids[4], since the loop below pairs them by position.
    const int values[4] = {p.altitude, p.direction, p.speed, p.temperature};
    vplat::ItemSetText(dialog, ids[0], p.waypoint);
    for (int k = 0; k < 4; ++k) SetItemInt(dialog, ids[k + 1], values[k]);
  }
}

// Window procedure of the flight specification dialog; it returns 1 for what it handled and 0 for
// the rest. OK closes the dialog only when TakeSpecification accepted everything, and the open
// flag is cleared before either way of closing.
intptr_t VT_WINDOW_CALL DlgSp(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      DispatchPage.SpecifyOpen = 1;
      ShowSpecification(dialog);
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case vplat::kIdOk:
          if (TakeSpecification(dialog)) {
            DispatchPage.SpecifyOpen = 0;
            vplat::DialogEnd(dialog, vplat::kIdOk);
          }
          return 1;
        case vplat::kIdCancel:
          DispatchPage.SpecifyOpen = 0;
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL EnrouteWindsDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      DispatchPage.WindsOpen = 1;
      FillEnrouteWinds(dialog);
      // Offered only while the table is empty, because building rows from the route discards those
      // already there.
      vplat::ItemEnable(dialog, kWaypointsButton, RouteWeatherPoints.count == 0);
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case kWaypointsButton:
          // Disabled before the rows are built, so they are made from the route once per opening
          // of the dialog.
          vplat::ItemEnable(dialog, kWaypointsButton, 0);
          WindsFromRoute();
          FillEnrouteWinds(dialog);
          return 1;
        case vplat::kIdOk:
          if (TakeWindsRows(dialog)) {
            DispatchPage.WindsOpen = 0;
            vplat::DialogEnd(dialog, vplat::kIdOk);
          }
          return 1;
        case vplat::kIdCancel:
          // Cancel gives the dispatch page its winds button back, provided that page's window
          // exists; OK leaves the button as it is.
          if (DispatchPage.Window) vplat::ItemEnable(DispatchPage.Window, kPageWindsButton, 1);
          DispatchPage.WindsOpen = 0;
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

}  // namespace vt
