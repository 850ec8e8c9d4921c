// The two fixture flights of the release tests, on the Cascade Air airline:
// - flight 1207 KSEA - KPDX with alternate KSLE, flown on the FSX plan of the fixtures (three legs,
//   planned by hand below), with stored METARs, winds aloft, TAFs, a manifest and a load plan;
// - flight 88 KSEA - KPDX without alternate, without plan (the release plans a direct route), without
//   manifest or weather: a preliminary release.
// Their hand-written releases are tests/fixtures/planning/release_1207_KPDX.* and release_88_KPDX.*.
#pragma once
#include "tests/Planning/PlanningWorld.h"

namespace plantest {

// Puts the program's global records into a known state for the release writers. SetUp gives the
// airline, profile and aircraft common to both flights; a test may then call Flight1207 or
// Flight88 and change single fields before it writes. The flights set only the fields they name,
// so a second call puts those back but leaves others a test has changed, such as SpecialLoad or
// AircraftConfig.
class ReleaseWorld : public PlanningWorld {
 protected:
  void SetUp() override {
    PlanningWorld::SetUp();
    // The administrator's build: the aircraft below is the one planned, not identified again.
    vt::SetDeliverable(vt::Deliverable::Administrator);
    NorthwestAirports();
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "CSC");
    vt::scpy(vt::AirlineConfig.NAME, vt::kAirlineNameSize, "Cascade Air");
    vt::scpy(vt::AirlineConfig.SHORTNAME, vt::kAirlineNameSize, "CASCADE");
    vt::scpy(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "CSC");
    vt::ProfileSettingsRec& p = vt::ProfileSettings;
    p.Weight = 1;
    p.Liquid = 3;
    p.Altitude = 1;
    p.DispatcherCount = 1;
    vt::scpy(p.Dispatchers[0], vt::kProfileNameSize, "Dana Whitfield");
    p.PilotCount = 2;
    p.Pilots[0].Id = 3;
    vt::scpy(p.Pilots[0].Name, vt::kPilotNameSize, "Lee Park");
    p.Pilots[1].Id = 7;
    vt::scpy(p.Pilots[1].Name, vt::kPilotNameSize, "Sam O'Neil");
    // Matches a pilot's Id, not a place in the list: 7 is the second entry, Pilots[1].
    p.CurrentPilot = 7;
    vt::OptionSettings.USE_ZULU_TIME = 1;

    vt::AircraftConfigRec& a = vt::AircraftConfig;
    vt::scpy(a.TYPE, sizeof a.TYPE, "B737");
    a.SimEngineType = 1;
    a.EMPTYWEIGHT = 90000;
    a.MAXTAKEOFFWEIGHT = 150000;
    a.MAXLANDINGWEIGHT = 115000;
    a.FUELCAPACITY = 40000;
    a.FUELRESERVE = 1000;
    a.PRESSURIZED = 1;
    a.CLIMBSPEED = 280;
    a.CRUISESPEED = 480;
    a.DESCENTSPEED = 240;
    a.CLIMBFPM = 2500;
    a.CRUISEALT = 35000;
    a.ClimbBurn = 90;
    a.CruiseBurn = 45;
    a.DescentBurn = 15;
    vt::scpy(vt::CurrentRecord.Rec.ACID, sizeof vt::CurrentRecord.Rec.ACID, "N737CA");
    vt::scpy(vt::CurrentRecord.Rec.ACType, sizeof vt::CurrentRecord.Rec.ACType, "B737");
  }

  // Fills the flight, route, weather, manifest and load plan with figures that agree with one
  // another. If the plan cannot be read, the ASSERT leaves only this method: the rest of it is
  // skipped, but the calling test runs on.
  void Flight1207() {
    vt::CurrentFlightRec& f = vt::CurrentFlight;
    f.FlightNo = 1207;
    f.Seq = 0;
    vt::scpy(f.Dep, 5, "KSEA");
    vt::scpy(f.Dest, 5, "KPDX");
    vt::scpy(f.Alt, 5, "KSLE");
    f.SchedDep = 1430;
    f.SchedArr = 1535;
    f.DateYear = 2024;
    // Day of the year: January and February of the leap year 2024 have 31 + 29 = 60 days, so 71 is
    // 11 March, the day in the METARs' 111453Z.
    f.DateDay = 71;
    // Equals the manifest weights below, 9860 + 1450 + 640 + 550, so the release finds no payload
    // change. The 58 passengers weigh 170 each, 9860.
    f.Payload = 12500;
    f.Passengers = 58;
    f.Service = 2;

    // The plan: the FSX file of the fixtures, with the navaid file's frequencies.
    Fixture("wpNavAID.txt", navdata_ + "\\Navdata\\wpNavAID.txt");
    const std::string plan = Fixture("KSEA_KPDX_fsx.pln", root_ + "KSEA_KPDX.pln");
    ASSERT_EQ(vt::ReadFlightPlan(plan.c_str(), 0), 1);
    // Its planning, by hand.
    vt::RoutePlanRec& r = vt::RoutePlan;
    // Four points make three legs. Index 0 is the departure and has no leg; index i holds the leg
    // that ends at point i. The leg to point 2, 19 minutes at 25000 ft, is the one the
    // unpressurised flights are warned about.
    r.PointCount = 4;
    const int altitude[4] = {433, 4000, 25000, 31}, distance[4] = {0, 1, 101, 10}, course[4] = {0, 175, 187, 179};
    const int minutes[4] = {0, 13, 19, 12}, fuel[4] = {0, 310, 1460, 400};
    const int windSpeed[4] = {0, 5, 42, 8}, windDirection[4] = {0, 180, 250, 200};
    const int speed[4] = {0, 250, 450, 210}, adjust[4] = {0, -5, -25, -6};
    for (int i = 0; i < 4; ++i) {
      r.PlannedAltitude[i] = altitude[i];
      r.LegDistance[i] = distance[i];
      r.LegCourse[i] = course[i];
      r.LegMinutes[i] = minutes[i];
      r.LegFuel[i] = fuel[i];
      r.WindSpeed[i] = windSpeed[i];
      r.WindDirection[i] = windDirection[i];
      r.PlannedSpeed[i] = speed[i];
      r.WindAdjustment[i] = adjust[i];
    }
    r.GroundMinTotal = 22;
    vt::PlannedFlightRec& pf = vt::PlannedFlight;
    pf.CruiseAltitude = 25000;
    // The legs' 13 + 19 + 12 minutes; the 22 ground minutes above are not in it.
    pf.BlockMinutes = 44;
    pf.TaxiFuel = 400;
    pf.TripFuel = 1970;
    pf.AlternateFuel = 900;
    pf.AlternateMinutes = 25;
    pf.ReserveFuel = 2250;
    pf.HoldingFuel = 750;
    pf.AdjustedFuel = -150;

    // Weather: the stored METARs, the winds aloft of the two route stations, the cached TAFs.
    vt::scpy(vt::DepartureMetarText, vt::kParsedMetarSize, "KSEA 111453Z 18008KT 10SM FEW040 BKN250 09/04 A3012");
    // The <TEST&GO> at the end puts markup characters into the report, as "Books & <Maps>" does in
    // the manifest, so the HTML copy has something to escape.
    vt::scpy(vt::DestinationMetarText, vt::kParsedMetarSize,
             "KPDX 111453Z 20010G18KT 10SM -RA SCT045 BKN080 OVC120 11/05 A3010 RMK AO2 SLP195 P0002 T01110050 "
             "<TEST&GO>");
    vt::scpy(vt::AlternateMetarText, vt::kParsedMetarSize, "KSLE 111456Z 19012KT 10SM OVC060 10/05 A3009");
    // Entry k of each array below belongs to level k: a level added here must also go into all six
    // arrays, levelCount and the loop.
    const int levels[9] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
    const int seaDirection[9] = {180, 200, 220, 230, 240, 250, 250, 250, 260};
    const int seaSpeed[9] = {8, 14, 20, 28, 40, 52, 62, 70, 50};
    const int seaTemperature[9] = {0, 6, 2, -3, -10, -22, -38, -45, -51};
    const int pdxDirection[9] = {200, 210, 220, 230, 240, 250, 250, 250, 270};
    // Plain values, not coded groups: 105 knots from 270 at 39000 ft stands as it is, where a
    // coded winds-aloft group would add 50 to the direction.
    const int pdxSpeed[9] = {10, 15, 22, 30, 42, 55, 65, 72, 105};
    const int pdxTemperature[9] = {0, 7, 3, -2, -9, -21, -37, -44, -50};
    vt::FtTable.levelCount = 9;
    vt::FtTable.stationCount = 2;
    for (int k = 0; k < 9; ++k) {
      vt::FtTable.level[k] = levels[k];
      vt::FtTable.station[0].direction[k] = seaDirection[k];
      vt::FtTable.station[0].speed[k] = seaSpeed[k];
      vt::FtTable.station[0].temperature[k] = seaTemperature[k];
      vt::FtTable.station[1].direction[k] = pdxDirection[k];
      vt::FtTable.station[1].speed[k] = pdxSpeed[k];
      vt::FtTable.station[1].temperature[k] = pdxTemperature[k];
    }
    vt::scpy(vt::FtTable.station[0].ident, 8, "KSEA");
    vt::scpy(vt::FtTable.station[1].ident, 8, "KPDX");
    vt::RouteWeatherPoints.count = 2;
    vt::scpy(vt::RouteWeatherPoints.point[0].station, 32, "KSEA");
    vt::scpy(vt::RouteWeatherPoints.point[1].station, 32, "KPDX");
    Taf(1, "KSEA",
        "TAF KSEA 111120Z 1112/1218 18010KT P6SM BKN040 FM111800 20012KT P6SM OVC030 FM120200 22015G25KT 5SM -RA OVC015");
    Taf(2, "KPDX", "TAF KPDX 111120Z 1112/1212 20012G20KT P6SM -RA OVC040");

    // The manifest of the leg and its load plan.
    Line(0, 58, "PAX", "Passengers", 9860, vt::kLinePassengers);
    Line(1, 1, "Bag", "Baggage", 1450, vt::kLineOther);
    Line(2, 3, "Crates", "Books & <Maps>", 640, vt::kLineOther);
    Line(3, 1, "Unit", "Mail", 550, vt::kLineOther);
    Station(0, 'Y', 60, "Seat", 9860, "Cabin");
    // The hold carries baggage, crates and mail: 1450 + 640 + 550 = 2640. With the cabin's 9860
    // that is the planned payload.
    Station(1, 'G', 1, "Hold", 2640, "Forward hold");
    vt::WorkingMap.Loaded = 1;
    vt::WorkingMap.StationLinesRead = 2;
  }

  // Does not write Alt, the weather or the manifest, so it gives a bare flight only on a fresh
  // set-up; after Flight1207 the alternate would still be KSLE.
  void Flight88() {
    vt::CurrentFlightRec& f = vt::CurrentFlight;
    f.FlightNo = 88;
    f.Seq = 2;
    vt::scpy(f.Dep, 5, "KSEA");
    vt::scpy(f.Dest, 5, "KPDX");
    // 07:15 as an hhmm number, without a leading zero because C++ reads 0715 as octal, which is
    // 461.
    f.SchedDep = 715;
    f.SchedArr = -1;
    f.DateYear = 2024;
    f.DateDay = 71;
    vt::PlannedFlightRec& pf = vt::PlannedFlight;
    pf.CruiseAltitude = 21000;
    pf.TotalFuel = 6000;  // planned: the release spreads it, it does not ask for a new one
    pf.TaxiFuel = 300;
    pf.ReserveFuel = 2000;
    pf.HoldingFuel = 700;
    vt::CacheGroundTimes("KSEA", 14, 8);
    vt::CacheGroundTimes("KPDX", 11, 9);
  }

  void Taf(int slot, const char* station, const char* taf) {
    vt::MetarCacheEntry& e = vt::MetarCache.entry[slot];
    e.target = vt::kTargetFiles;
    vt::scpy(e.station, vt::kStationSize, station);
    vt::scpy(e.taf, vt::kMetarTextSize, taf);
  }
  void Line(int i, int count, const char* category, const char* description, int weight, int kind) {
    vt::ManifestLine& l = vt::ManifestTable.Leg[0].Line[i];
    l.Count = count;
    vt::scpy(l.Category, vt::kManifestCategorySize, category);
    vt::scpy(l.Description, vt::kManifestDescriptionSize, description);
    l.Weight = weight;
    l.Kind = kind;
    l.ItemType = -1;
    if (vt::ManifestTable.Leg[0].LineCount < i + 1) vt::ManifestTable.Leg[0].LineCount = i + 1;
  }
  void Station(int i, char kind, int units, const char* unit, int weight, const char* name) {
    vt::LoadStation& s = vt::WorkingMap.Station[i];
    s.Defined = 1;
    s.Priority = 1;
    s.Capacity = 20000;
    s.Class = kind;
    s.Units = units;
    s.SimIndex = i;
    vt::scpy(s.Description, vt::kStationDescriptionSize, unit);
    s.SheetWeight = weight;
    // The whole record is copied first and the name written after it, since the copy would
    // overwrite a name set earlier. The working map's own Name is not touched.
    vt::LoadMap.Station[i] = s;
    vt::scpy(vt::LoadMap.Station[i].Name, vt::kStationNameSize, name);
    vt::scpy(vt::LoadMap.Path, sizeof vt::LoadMap.Path,
             (root_ + "Valtorine\\Aircraft\\Maps\\PAX\\B737.cfg").c_str());
  }

  std::string Manifests() const { return data_ + "Manifests\\"; }
  std::string Golden(const std::string& name) { return plantest::Unix(ts::ReadFile(fixtures_ + name)); }
  std::string Written(const std::string& name) { return plantest::Unix(ts::ReadFile(Manifests() + name)); }
};

}  // namespace plantest
