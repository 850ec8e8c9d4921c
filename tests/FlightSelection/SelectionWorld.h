// The flight-selection tests' world: the airport fixture's scratch root with a small commuter
// aircraft, airports placed straight into the table at their real positions, schedule entries
// written into the table, an empty logbook and a seeded generator.
#pragma once
#include <cstring>
#include <string>

#include "Cabin/ItemTypes.h"
#include "Cabin/PayloadDraw.h"
#include "Papers/PreflightFile.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Platform/Api/Random.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/BlockTimes.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "tests/Airports/AirportFixture.h"

namespace seltest {

struct Place {
  const char* icao;
  double lat;
  double lon;
  int alt;
  int rwy;
};
// Real airports of the north-east and the fixture hub KDEN's neighbours.
inline constexpr Place kPlaces[] = {
    {"KJFK", 40.639751, -73.778925, 13, 14511}, {"KBOS", 42.364347, -71.005181, 20, 10083},
    {"KPHL", 39.871944, -75.241139, 36, 12000}, {"KORD", 41.978603, -87.904842, 672, 13000},
    {"KLGA", 40.777250, -73.872611, 21, 7003},  {"KEWR", 40.692500, -74.168667, 18, 11000},
    {"KBDL", 41.938889, -72.683222, 173, 9510}, {"KALB", 42.748267, -73.801692, 285, 8500},
    {"KPIT", 40.491467, -80.232872, 1203, 11500}, {"KBWI", 39.175361, -76.668333, 146, 10502},
    {"KIAD", 38.944533, -77.455811, 313, 11500}, {"KCLE", 41.411689, -81.849794, 791, 10000},
};

class SelectionWorld : public airtest::AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    vt::ResetFlightSelectionState();
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vt::ResetPlannedFlightState();
    vt::ResetFlightPlanComputeState();
    vt::ResetBlockTimesState();
    vt::ResetPreflightFileState();
    vt::PayloadResult = vt::PayloadResultRec{};
    vt::ItemTypeTable.Count = 0;
    vt::LogCount = 0;
    vplat::SeedRand(7);
    // The aircraft is set here, not identified from the simulator (the gauge build's fuel
    // estimate would identify it).
    vt::SetDeliverable(vt::Deliverable::Administrator);
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    vt::scpy(a.TYPE, sizeof a.TYPE, "B190");
    a.VOLUMECLASS = 2;
    a.MINRUNWAY = 4000;
    a.CRUISESPEED = 200;
    a.CLIMBSPEED = 150;
    a.DESCENTSPEED = 200;
    a.CLIMBFPM = 1500;
    a.CRUISEALT = 20000;
    a.EMPTYWEIGHT = 10000;
    a.MAXGROSSWEIGHT = 17000;
    a.MAXTAKEOFFWEIGHT = 17000;
    a.MAXLANDINGWEIGHT = 16500;
    a.MAXPAYLOAD = 4500;
    a.PAXSEATS = 19;
    a.FUELCAPACITY = 4000;
    a.MaxRange = 1200;
    a.ENGINES = 2;
    a.SimEngineType = 5;
    vt::AirlineConfig.CHARTERPCT = 0;
    vt::AirlineConfig.HOMEBIAS = 0;
    vt::ProfileSettings.SecsPerTon = 60;
    for (const Place& p : kPlaces) Put(p.icao, p.lat, p.lon, p.alt, p.rwy);
    Here("KJFK");
  }

  // Places an airport into the next table slot (a plain towered civil field). Its index.
  static int Put(const char* icao, double lat, double lon, int alt = 100, int rwy = 9000) {
    vt::AirportTableRec& t = vt::AirportTable;
    const int i = t.Count++;
    vt::scpy(t.Icao[i], vt::kIcaoSize, icao);
    vt::scpy(t.Icao1[i], vt::kIcaoSize, icao);
    vt::scpy(t.Name[i], vt::kAirportNameSize, "Test Field");
    vt::scpy(t.Country[i], vt::kAirportNameSize, "United States");
    t.Lat[i] = lat;
    t.Lon[i] = lon;
    t.Alt[i] = alt;
    t.Rwy[i] = static_cast<uint16_t>(rwy);
    t.HardRwy[i] = static_cast<uint16_t>(rwy);
    t.Hard[i] = t.Tower[i] = 1;
    t.Ils[i] = 2;
    t.Ground[i] = 1;
    t.Utco[i] = -5;
    return i;
  }

  static void Here(const char* icao) {
    vt::CurrentAirport.Index = vt::SearchAirportTable(icao);
    vt::scpy(vt::CurrentAirport.Icao, vt::kIcaoSize, icao);
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, icao);
  }

  // Appends a schedule entry; legs is a list of up to five further destinations.
  static vt::ScheduledFlight& Entry(int number, const char* from, const char* to, int dep,
                                    std::initializer_list<const char*> legs = {}) {
    vt::ScheduledFlight& e = vt::ScheduleTable[vt::ScheduleCount++];
    std::memset(&e, 0, sizeof e);
    e.FlightNumber = number;
    vt::scpy(e.From, sizeof e.From, from);
    vt::scpy(e.To, sizeof e.To, to);
    e.Dep = dep;
    int k = 0;
    for (const char* l : legs) vt::scpy(e.Legs[k++], sizeof e.Legs[0], l);
    e.LegCount = k;
    if (number > vt::SchMaxNo) vt::SchMaxNo = number;
    return e;
  }

  static std::string Reason() { return vt::LogText; }
};

}  // namespace seltest
