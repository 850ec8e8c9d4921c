// Carriers: the list, the deck check, the airport entry and the ship it follows.
#include "Missions/Carriers.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/StatementReading.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airports.h"

namespace vt {

// Lets a ship's deck serve as an airport. CarrierCheck compares the aircraft's position with the
// list that LoadCarriers read, enters the nearest match in AirportTable through AddCarrierAirport
// and makes it CurrentAirport. FollowCarrier ties that airport code to the nearest boat in
// AiObjectTable and copies the boat's position into the airport's row on each call that finds
// both. It takes the code from CurrentAirport, so CarrierCheck has to have set that before the
// call that picks the ship.
CarrierRec CarrierList[kMaxCarriers];
int CarrierCount = 0;
int CarrierFound = -1;
FollowedShipRec FollowedShip;

namespace {
// GreatCircle's result is taken as nautical miles: 0.5 becomes 926 metres, the unit of Radius.
constexpr double kMetresPerNm = 1852.0;

void AircraftPosition(double* latitude, double* longitude) {
  *latitude = 0.0;
  *longitude = 0.0;
  GetAvar("(A:PLANE LATITUDE,degrees)", latitude, nullptr, nullptr);
  GetAvar("(A:PLANE LONGITUDE,degrees)", longitude, nullptr, nullptr);
}

double MetresBetween(double lat1, double lon1, double lat2, double lon2) {
  return GreatCircle(nullptr, lat1, lon1, lat2, lon2) * kMetresPerNm;
}
}  // namespace

int LoadCarriers() {
  char path[kPathSize];
  ContractsPath(path, sizeof path, "carriers.cfg");
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  // The old list is dropped only once the file is open, so a failed open leaves it as it was.
  CarrierCount = 0;
  int result = 1;
  int lineNumber = 0;
  while (true) {
    // Tested before the next line is read, so a file with exactly 64 carriers also gives 255.
    if (CarrierCount >= kMaxCarriers) {
      result = 255;
      break;
    }
    int next = NextDataLine(f, path, &lineNumber);
    if (next < 0) break;
    if (next == 0) continue;
    CarrierRec carrier{};
    // Token is shared by all these reads, so each field is copied or converted before the next
    // call replaces it. The order is code, latitude, longitude, radius.
    GetToken(1);
    std::snprintf(carrier.Code, sizeof carrier.Code, "%s", Token);
    if (carrier.Code[0] == 0) continue;
    NextToken(0);
    carrier.Latitude = ReadReal(Token);
    NextToken(0);
    carrier.Longitude = ReadReal(Token);
    NextToken(0);
    carrier.Radius = ReadReal(Token);
    CarrierList[CarrierCount++] = carrier;
  }
  vplat::FileClose(f);
  return result;
}

int CarrierCheck() {
  // Reset first, so the early return below leaves no carrier from an earlier check. A return of 1
  // speaks only of the deck; this index tells whether a carrier was matched.
  CarrierFound = -1;
  int surface = 0;
  int onGround = 0;
  GetAvar("(A:SURFACE TYPE,enum)", nullptr, &surface, nullptr);
  GetAvar("(A:SIM ON GROUND,bool)", nullptr, &onGround, nullptr);
  if (!(surface == 2 || surface == 20 || surface == 23) || onGround == 0) return 0;
  // Loaded on first need. While the list is empty, each check on a deck tries the file again.
  if (CarrierCount == 0) LoadCarriers();
  double latitude = 0.0;
  double longitude = 0.0;
  AircraftPosition(&latitude, &longitude);
  double nearest = 0.0;
  for (int i = 0; i < CarrierCount; i++) {
    double metres = MetresBetween(latitude, longitude, CarrierList[i].Latitude, CarrierList[i].Longitude);
    // Each carrier is held to its own radius before distances are compared. At 150 m with radius
    // 100 it is skipped, and one at 180 m with radius 200 is taken instead.
    if (CarrierList[i].Radius < metres) continue;
    if (CarrierFound < 0 || metres < nearest) {
      CarrierFound = i;
      nearest = metres;
    }
  }
  if (CarrierFound >= 0) {
    const CarrierRec& carrier = CarrierList[CarrierFound];
    // An entry this check added earlier is the carrier itself, not a conflicting airport.
    int index = AirportKnown(carrier.Code);
    bool ownEntry = index >= 0 && std::strcmp(AirportTable.Name[index], "Carrier") == 0 &&
                    std::strcmp(AirportTable.Country[index], "At Sea") == 0;
    if (index >= 0 && !ownEntry) {
      char text[96];
      std::snprintf(text, sizeof text, "MISSION ERROR: Carrier Code '%s' conflicts with existing airport ICAO",
                    carrier.Code);
      WriteMissionLog(text);
      CarrierFound = -1;
    } else {
      std::snprintf(CurrentAirport.Icao, sizeof CurrentAirport.Icao, "%s", carrier.Code);
      // A row from an earlier check is used again, so repeated checks add no duplicates. With a
      // full table the index becomes -1 although the code is already set.
      if (index < 0) index = AddCarrierAirport(carrier.Code, carrier.Latitude, carrier.Longitude);
      CurrentAirport.Index = index;
    }
  }
  return 1;
}

int AddCarrierAirport(const char* code, double latitude, double longitude) {
  if (AirportTable.Count >= kMaxAirports) return -1;
  int i = AirportTable.Count;
  std::snprintf(AirportTable.Icao[i], kIcaoSize, "%s", code ? code : "");
  std::snprintf(AirportTable.Icao1[i], kIcaoSize, "%s", code ? code : "");
  AirportTable.Lat[i] = latitude;
  AirportTable.Lon[i] = longitude;
  AirportTable.Alt[i] = 0;
  AirportTable.Rwy[i] = 8000;
  AirportTable.Hard[i] = 1;
  AirportTable.Tower[i] = 1;
  AirportTable.Ils[i] = 1;
  // CarrierCheck recognises its own rows by this name together with the country "At Sea", so the
  // texts must stay the same in both places.
  std::snprintf(AirportTable.Name[i], kAirportNameSize, "Carrier");
  AirportTable.Surface[i] = 0;
  AirportTable.HardRwy[i] = 8000;
  AirportTable.Private[i] = 0;
  AirportTable.Helicopter[i] = 1;
  AirportTable.Military[i] = 1;
  AirportTable.Iata[i][0] = 0;
  AirportTable.Ta[i] = 18000;
  AirportTable.Tl[i] = 18000;
  AirportTable.Ground[i] = 1;
  AirportTable.Customs[i] = 0;
  AirportTable.NewIcao[i][0] = 0;
  AirportTable.Status[i] = 0;
  std::snprintf(AirportTable.Country[i], kAirportNameSize, "At Sea");
  AirportTable.Scenery[i][0] = 0;
  AirportTable.Bgl[i][0] = 0;
  AirportTable.Utco[i] = 999;
  AirportTable.Distance[i] = 0;
  AirportTable.Selected[i] = 0;
  AirportTable.Work[i] = 0;
  // Raised last, after the columns of row i have been filled.
  AirportTable.Count = i + 1;
  return i;
}

void FollowCarrier() {
  ++FollowedShip.Calls;
  // Only the first two calls look for a ship. If neither finds one, later calls do nothing until
  // FollowedShip is reset.
  if (FollowedShip.ObjectId == 0 && FollowedShip.Calls <= 2) {
    double latitude = 0.0;
    double longitude = 0.0;
    AircraftPosition(&latitude, &longitude);
    int count = AiObjectTable.Count < kMaxAiObjects ? AiObjectTable.Count : kMaxAiObjects;
    int best = -1;
    double nearest = 0.0;
    for (int i = 0; i < count; i++) {
      const AiObjectRow& row = AiObjectTable.Rows[i];
      // ObjectId 0 stands for no ship in FollowedShip, so a row with that id cannot be followed.
      if (std::strcmp(row.Category, "Boat") != 0 || row.ObjectId == 0) continue;
      double metres = MetresBetween(latitude, longitude, row.Latitude, row.Longitude);
      if (best < 0 || metres < nearest) {
        best = i;
        nearest = metres;
      }
    }
    if (best >= 0) {
      FollowedShip.ObjectId = AiObjectTable.Rows[best].ObjectId;
      FollowedShip.Speed = AiObjectTable.Rows[best].GroundSpeed;
      FollowedShip.Heading = AiObjectTable.Rows[best].Heading;
      // The code is noted with the ship, so a later change of CurrentAirport does not make the
      // ship move another airport.
      std::snprintf(FollowedShip.Airport, sizeof FollowedShip.Airport, "%s", CurrentAirport.Icao);
    }
  }
  if (FollowedShip.ObjectId == 0) return;
  int count = AiObjectTable.Count < kMaxAiObjects ? AiObjectTable.Count : kMaxAiObjects;
  for (int i = 0; i < count; i++) {
    const AiObjectRow& row = AiObjectTable.Rows[i];
    // The ship is looked up by id on each call rather than by a remembered row. When it is not
    // listed, the airport keeps its last position.
    if (row.ObjectId != FollowedShip.ObjectId) continue;
    int airport = SearchAirportTable(FollowedShip.Airport);
    if (airport < 0) return;
    AirportTable.Lat[airport] = row.Latitude;
    AirportTable.Lon[airport] = row.Longitude;
    FollowedShip.Speed = row.GroundSpeed;
    FollowedShip.Heading = row.Heading;
    return;
  }
}

void ResetCarrierState() {
  std::memset(CarrierList, 0, sizeof CarrierList);
  CarrierCount = 0;
  CarrierFound = -1;
  FollowedShip = FollowedShipRec{};
}

}  // namespace vt
