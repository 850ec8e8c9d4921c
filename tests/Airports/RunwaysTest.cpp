// Runways, parking spots and helipads: reading the builder's files, the runway under the aircraft,
// the favourable runways for a wind, the surface checks, the gate assignment and the gate check.
#include <cmath>
#include <cstring>
#include <string>

#include "Monitor/GateTraffic.h"
#include "Device/MessageQueue.h"
#include "Foundation/Geodesy.h"
#include "Platform/Api/Random.h"
#include "Weather/RunwaySelection.h"
#include "tests/Airports/AirportFixture.h"

namespace airtest {
namespace {

using vt::ParkingSpotTable;
using vt::RunwayTable;

class RunwaysTest : public AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    UseRealAirports();
  }
  static int RunwayIndex(int id) { return vt::FindRunwayById(id); }
  static int SpotIndex(int nameCode, int number) {
    for (int i = 0; i <= ParkingSpotTable.Last; ++i)
      if (ParkingSpotTable.Entry[i].NameCode == nameCode && ParkingSpotTable.Entry[i].Number == number) return i;
    return -1;
  }
  static std::string Name(int id) {
    char text[24];
    vt::RunwayOrientationText(id, text, sizeof text);
    return text;
  }
  // An AI aeroplane of the traffic list at a position.
  static void AiAt(int row, double lat, double lon, const char* atcId, const char* category = "Airplane") {
    vt::AiObjectRow& r = vt::AiObjectTable.Rows[row];
    r.ObjectId = 100 + row;
    vt::scpy(r.AtcId, sizeof r.AtcId, atcId);
    vt::scpy(r.Category, sizeof r.Category, category);
    r.Latitude = lat;
    r.Longitude = lon;
    if (vt::AiObjectTable.Count < row + 1) vt::AiObjectTable.Count = row + 1;
    vt::AiObjectTable.Complete = 1;
  }
};

// ---- texts ---------------------------------------------------------------------------------------

TEST_F(RunwaysTest, RunwayNamesAndSurfaceWords) {
  const struct {
    int id;
    const char* text;
  } names[] = {{271, "27L"}, {90, "9"},     {92, "9R"},       {363, "36C"}, {374, "N - S(W)"}, {440, "NE - SW"},
               {450, "N"},   {522, "NER"}, {-1, "--"},       {5, "0"}};
  for (const auto& n : names) EXPECT_EQ(Name(n.id), n.text) << n.id;
  const char* words[] = {"Ground", "Ground & Water", "Water", "Snow", "Ice", ""};
  for (int code = 0; code <= 5; ++code) {
    char text[32];
    vt::RunwaySurfaceWord(code, text, sizeof text);
    EXPECT_STREQ(text, words[code]) << code;
  }
}

TEST_F(RunwaysTest, ParkingSpotNamesWithAndWithoutTheKind) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  const struct {
    int code, number;
    const char* plain;
    const char* withKind;
  } cases[] = {
      {10, 70, "GATE 70", "GATE 70 GTHV"}, {9 + 3, 1, "GATE A1", "GATE A1 GTHV"}, {1, 1, "RAMP 1", "RAMP 1 RPMD"},
      {1, 2, "RAMP 2", "RAMP 2 RPGA"},     {2, 5, "N RAMP 5", "N RAMP 5 CRGO"},  {1, 9, "RAMP 9", "RAMP 9 UNK"},
      {0, 1, "GATE 1", "GATE 1 UNK"},  // the de-icing pad stays a spot when no facilities are asked for
  };
  for (const auto& c : cases) {
    int spot = SpotIndex(c.code, c.number);
    ASSERT_GE(spot, 0) << c.plain;
    char text[32];
    vt::ParkingSpotName(spot, text, sizeof text, 0);
    EXPECT_STREQ(text, c.plain);
    vt::ParkingSpotName(spot, text, sizeof text, 1);
    EXPECT_STREQ(text, c.withKind);
  }
}

// ---- runways -------------------------------------------------------------------------------------

TEST_F(RunwaysTest, RunwaysOfOneAirportAreReadFromItsBlock) {
  vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSFO");
  ASSERT_EQ(vt::LoadRunways("KSFO"), 1);
  EXPECT_STREQ(RunwayTable.Icao, "KSFO");
  ASSERT_EQ(RunwayTable.Last, 7);  // the KOAK block before and the KSJC line after are not read
  const vt::RunwayRec& r = RunwayTable.Entry[RunwayIndex(282)];
  EXPECT_EQ(r.Heading, 298);
  EXPECT_EQ(r.Length, 11870);
  EXPECT_EQ(r.Width, 200);
  EXPECT_NEAR(r.Ils, 111.70f, 0.001f);
  EXPECT_STREQ(r.IlsFlags, "G D ");
  EXPECT_STREQ(RunwayTable.Entry[RunwayIndex(281)].IlsFlags, "G ");
  EXPECT_NEAR(r.Course, 298.0, 0.5);
  // The corners lie half the width (30.5 m) either side of the centre line.
  EXPECT_NEAR(vt::GreatCircle(nullptr, r.ThreshLeftLat, r.ThreshLeftLon, r.ThresholdLat, r.ThresholdLon) * 1852.0,
              200 / vt::kFeetPerMetre / 2, 0.5);
  EXPECT_NEAR(vt::GreatCircle(nullptr, r.CentreRightLat, r.CentreRightLon, r.CentreLat, r.CentreLon) * 1852.0,
              200 / vt::kFeetPerMetre / 2, 0.5);
  EXPECT_TRUE(Logged("Loaded 8 runways for KSFO, file closed"));
  EXPECT_TRUE(LoggedStarting("CDP(KSFO 101 11"));
  EXPECT_TRUE(LoggedStarting("                     RwyCenterB="));
}

TEST_F(RunwaysTest, EveryAirportGetsItsRunwayGeometryNotOnlyTheFlights) {
  // The flight departs from San Francisco; Oakland's runways (a diversion, say) still need their
  // rectangles to find the runway under the aircraft there.
  vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSFO");
  ASSERT_EQ(vt::LoadRunways("KOAK"), 1);
  ASSERT_EQ(RunwayTable.Last, 1);
  EXPECT_FALSE(LoggedStarting("CDP(KOAK"));  // only the flight's airport is logged
  const vt::RunwayRec& r = RunwayTable.Entry[RunwayIndex(300)];
  EXPECT_NEAR(r.Course, 311.0, 0.5);
  EXPECT_NE(r.ThreshLeftLat, 0.0);
  // On the runway 30 touchdown half, heading 311: runway 30.
  AircraftAt(r.ThresholdLat + 0.2 * (r.CentreLat - r.ThresholdLat), r.ThresholdLon + 0.2 * (r.CentreLon - r.ThresholdLon),
             true, 311.0);
  EXPECT_EQ(vt::BAM(vt::SimStateRecord.PlaneLatitude, vt::SimStateRecord.PlaneLongitude, 1), 300);
  // Far off the strip: none.
  EXPECT_EQ(vt::BAM(37.73, -122.20, 1), 0);
}

TEST_F(RunwaysTest, AMissingRunwayFileIsNotTriedAgain) {
  ASSERT_EQ(vplat::FileDelete(BuilderPath("R5.csv").c_str()), 0);
  EXPECT_EQ(vt::LoadRunways("KSFO"), -1);
  EXPECT_EQ(vt::IdentifiedRunway.Id, -2);
  EXPECT_TRUE(Logged("ERROR: Open of R5.csv pathname (" + BuilderPath("R5.csv") + ") failed"));
  UseRealAirports();
  EXPECT_EQ(vt::LoadRunways("KSFO"), -1);
  EXPECT_EQ(RunwayTable.Last, -1);
}

// A missing database is told the pilot through the pending reply's slot, but a reply of dispatch on
// its way there is kept (it may close a cancelled flight): the alert is then shown and filed at once.
TEST_F(RunwaysTest, AMissingDatabasesAlertKeepsADispatchReplyOnItsWay) {
  struct Case {
    const char* file;
    int (*load)();
    const char* alert;
  };
  const Case cases[] = {
      {"R5.csv", [] { return vt::LoadRunways("KSFO"); }, "Runway database not loaded."},
      {"G5.csv", [] { return vt::LoadParkingSpots("KSFO", 0); }, "Parking spot database not loaded."},
      {"Helipads.csv", [] { return vt::LoadHelipads("KSFO"); }, "Helipad database not loaded."},
  };
  for (const bool replyOnItsWay : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (replyOnItsWay ? " with a reply on its way" : ""));
      vt::ResetRunwayState();
      vt::ResetMessageQueueState();
      UseRealAirports();
      vplat::FileDelete(BuilderPath(c.file).c_str());
      if (replyOnItsWay) vt::PostDelayedReply(1, 4, "FLIGHT CANCELLATION RECEIVED", "FLIGHT 181 CLOSED", 20, 0);
      EXPECT_EQ(c.load(), -1);
      ASSERT_EQ(vt::PendingReply.Pending, 1);
      if (replyOnItsWay) {
        EXPECT_STREQ(vt::PendingReply.Line1, "FLIGHT CANCELLATION RECEIVED");
        EXPECT_EQ(vt::PendingReply.Kind, 4);
        EXPECT_EQ(vt::PendingReply.Delay, 20);
        ASSERT_EQ(vt::MessageQueue.Count, 1);
        EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, c.alert);
        EXPECT_STREQ(vt::PendingMessage.Line1, c.alert);
        EXPECT_EQ(vt::PendingMessage.Acknowledge, 1);
      } else {
        EXPECT_STREQ(vt::PendingReply.Line1, c.alert);
        EXPECT_EQ(vt::PendingReply.Type, 2);
        EXPECT_EQ(vt::PendingReply.Hold, 1);
        EXPECT_EQ(vt::MessageQueue.Count, 0);
      }
    }
  }
  vt::ResetMessageQueueState();
}

TEST_F(RunwaysTest, ReadingStopsAtTheLimitAndAtTheFirstEmptyField) {
  std::string text;
  for (int i = 0; i < 70; ++i) text += "KBIG," + std::to_string(10 + i) + ",10.0,10.0,0,90,5000,0,100,0,10.0,10.01,0,,\n";
  text += "KGAP,90,10.0,10.0,0,90,,110.3,100,0,10.0,10.01,0,CT,CL\n";
  text += "KCLS,90,10.0,10.0,0,90,5000,0,100,0,10.0,10.01,120,CT,XCL\n";
  WriteBuilder("R5.csv", text);
  ASSERT_EQ(vt::LoadRunways("KBIG"), 1);
  EXPECT_EQ(RunwayTable.Last, vt::kMaxRunways - 1);
  ASSERT_EQ(vt::LoadRunways("KGAP"), 1);
  ASSERT_EQ(RunwayTable.Last, 0);
  EXPECT_EQ(RunwayTable.Entry[0].Heading, 90);
  EXPECT_EQ(RunwayTable.Entry[0].Length, 0);  // the empty length field ends the line
  EXPECT_EQ(RunwayTable.Entry[0].Ils, 0.0f);
  EXPECT_STREQ(RunwayTable.Entry[0].Closed, "");
  ASSERT_EQ(vt::LoadRunways("KCLS"), 1);
  EXPECT_STREQ(RunwayTable.Entry[0].Closed, "CT CL ");
  EXPECT_EQ(RunwayTable.Entry[0].Offset, 120);
}

TEST_F(RunwaysTest, TheThresholdMovesByItsDisplacementInTheAir) {
  WriteBuilder("R5.csv", "KDSP,90,10.0,10.0,0,90,6000,0,100,0,10.0,10.01,1000,,\n");
  AircraftAt(10.0, 9.9, true);
  ASSERT_EQ(vt::LoadRunways("KDSP"), 1);
  EXPECT_DOUBLE_EQ(RunwayTable.Entry[0].ThresholdLon, 10.0);
  AircraftAt(10.0, 9.9, false);
  ASSERT_EQ(vt::LoadRunways("KDSP"), 1);
  const double moved = vt::GreatCircle(nullptr, 10.0, 10.0, RunwayTable.Entry[0].ThresholdLat,
                                       RunwayTable.Entry[0].ThresholdLon) * 1852.0;
  EXPECT_NEAR(moved, 1000 / vt::kFeetPerMetre, 1.0);
  EXPECT_GT(RunwayTable.Entry[0].ThresholdLon, 10.0);  // towards the centre
}

TEST_F(RunwaysTest, OppositeRunwaysOfTheRealStrips) {
  ASSERT_EQ(vt::LoadRunways("KSFO"), 1);
  const struct {
    int id, opposite;
  } cases[] = {{101, 282}, {282, 101}, {102, 281}, {281, 102}, {12, 191}, {191, 12}, {11, 192}, {192, 11}};
  for (const auto& c : cases) {
    int i = vt::OppositeRunway(RunwayIndex(c.id));
    ASSERT_GE(i, 0) << Name(c.id);
    EXPECT_EQ(RunwayTable.Entry[i].Id, c.opposite) << Name(c.id);
  }
}

TEST_F(RunwaysTest, OppositeRunwayComparesTheCentresEitherWay) {
  // Runway 36 and its own 18 share a centre; another "18" lies far to the north-east. The centre
  // differences to it are large and negative: only their size tells it apart.
  WriteBuilder("R5.csv",
               "KOPP,360,10.000,10.000,0,360,8000,0,150,0,10.010,10.000,0,,\n"
               "KOPP,180,10.520,10.500,0,180,8000,0,150,0,10.510,10.500,0,,\n"
               "KOPP,180,10.020,10.000,0,180,8000,0,150,0,10.010,10.000,0,,\n"
               "KOPP,90,10.000,10.000,0,90,8000,0,150,0,10.000,10.010,0,,\n");
  ASSERT_EQ(vt::LoadRunways("KOPP"), 1);
  EXPECT_EQ(vt::OppositeRunway(0), 2);
  EXPECT_EQ(vt::OppositeRunway(3), -1);  // no runway 27
}

TEST_F(RunwaysTest, RunwayUnderTheAircraftOnTheGround) {
  AircraftAt(37.6188, -122.3754, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  ASSERT_EQ(vt::LoadRunways("KSFO"), 1);
  const vt::RunwayRec& r = RunwayTable.Entry[RunwayIndex(282)];
  const double lat = r.ThresholdLat + 0.3 * (r.CentreLat - r.ThresholdLat);
  const double lon = r.ThresholdLon + 0.3 * (r.CentreLon - r.ThresholdLon);
  const struct {
    double heading;
    int mode;
    int id;
  } cases[] = {
      {298, 0, 282}, {300, 1, 282},
      {118, 0, 101},  // facing the other way on the same strip: the opposite end
      {118, 1, 101},
      {200, 0, 0},    // across the runway
  };
  for (const auto& c : cases) {
    vt::IdentifiedRunway = vt::IdentifiedRunwayRec{};
    AircraftAt(lat, lon, true, c.heading);
    EXPECT_EQ(vt::BAM(lat, lon, c.mode), c.id) << c.heading << " mode " << c.mode;
  }
  // In the air the runway last identified stays.
  AircraftAt(lat, lon, true, 298);
  ASSERT_EQ(vt::IdentifyRunwayHere(lat, lon), 282);
  EXPECT_EQ(vt::IdentifiedRunway.Index, RunwayIndex(282));
  AircraftAt(lat, lon, false, 118);
  EXPECT_EQ(vt::BAM(lat, lon, 0), 282);
}

TEST_F(RunwaysTest, NoRunwaysLoadedAnywhere) {
  WriteBuilder("R5.csv", "; empty\n");
  AircraftAt(37.6188, -122.3754, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  EXPECT_EQ(vt::BAM(37.6188, -122.3754, 0), -1);
  EXPECT_EQ(vt::IdentifiedRunway.Index, -1);
  EXPECT_STREQ(RunwayTable.Icao, "KSFO");  // the current airport's (empty) runway list was loaded
  EXPECT_EQ(vt::SelectRunway(0, "KSFO", 280, 10, 0), 0);
}

TEST_F(RunwaysTest, FavourableRunwaysForAWind) {
  vt::scpy(vt::MetarReport.station, sizeof vt::MetarReport.station, "KSFO");  // the weather at hand
  const struct {
    int mode, direction, speed, gust, minTakeoff;
    const char* favourable;
  } cases[] = {
      {0, 300, 15, 0, 0, "28R 28L"},
      {1, 300, 15, 0, 0, "28R 28L"},
      {0, 120, 12, 0, 0, "10L 10R"},
      {0, 200, 20, 0, 0, "19L"},      // the ILS end wins alone for landing
      {1, 200, 20, 0, 0, "19L 19R"},  // for take-off both parallels
      {1, 30, 10, 25, 0, "1R 1L"},    // a gust of 25 over 10 counts as 15
      {1, 30, 15, 0, 9000, "28R 28L"},  // the 1/19 runways are too short for the aircraft
  };
  for (const auto& c : cases) {
    vt::AircraftConfig.MIN_RUNWAY_TAKEOFF = c.minTakeoff;
    ASSERT_EQ(vt::SelectRunway(c.mode, "KSFO", c.direction, c.speed, c.gust), 1);
    EXPECT_STREQ(vt::FavorableRunways.Text, c.favourable) << c.direction << "/" << c.speed;
  }
}

TEST_F(RunwaysTest, ACalmWindKeepsBothDirections) {
  vt::scpy(vt::MetarReport.station, sizeof vt::MetarReport.station, "KOAK");
  // A wind across the Oakland strip (131/311): 3 kt keeps both ends, 4 kt drops the far end.
  ASSERT_EQ(vt::SelectRunway(1, "KOAK", 41, 3, 0), 1);
  EXPECT_STREQ(vt::FavorableRunways.Text, "12 30");
  EXPECT_EQ(vt::FavorableRunways.Count, 2);
  ASSERT_EQ(vt::SelectRunway(1, "KOAK", 41, 4, 0), 1);
  EXPECT_STREQ(vt::FavorableRunways.Text, "12");
  EXPECT_EQ(vt::FavorableRunways.Count, 1);
}

TEST_F(RunwaysTest, ClosedRunwaysAreLeftOut) {
  WriteBuilder("R5.csv",
               "KCLO,90,10.0,10.0,0,90,8000,0,150,0,10.0,10.01,0,CT,\n"
               "KCLO,270,10.0,10.02,0,270,8000,0,150,0,10.0,10.01,0,-,CL\n");
  vt::scpy(vt::MetarReport.station, sizeof vt::MetarReport.station, "KCLO");
  ASSERT_EQ(vt::SelectRunway(1, "KCLO", 90, 10, 0), 1);
  EXPECT_STREQ(vt::FavorableRunways.Text, "27");  // 9 is closed for take-off
  ASSERT_EQ(vt::SelectRunway(0, "KCLO", 270, 10, 0), 1);
  EXPECT_STREQ(vt::FavorableRunways.Text, "9");  // 27 is closed for landing
}

TEST_F(RunwaysTest, RunwaySuitabilityForTheAircraft) {
  struct Case {
    const char* what;
    int surface, rwy, hardRwy;
    int rotor, reliability, grass, gear, disable, scheduled, required;
    int expected, usable;
  };
  const Case cases[] = {
      {"hard and long", 0, 8000, 8000, -1, -1, -1, 0, 0, 0, 6000, 2, 8000},
      {"hard and short", 0, 5000, 5000, -1, -1, -1, 0, 0, 0, 6000, 1, 5000},
      {"scheduled factor", 0, 5800, 5800, -1, -1, -1, 0, 0, 1, 6000, 2, 5800},  // 6000 x 0.95 = 5700
      {"grass only", 0, 6000, 0, -1, -1, -1, 0, 0, 0, 3000, 0, 0},
      {"grass, may use soft", 0, 6000, 0, -1, -1, 1, 0, 0, 0, 3000, 2, 6000},
      {"rotorcraft", 0, 0, 0, 1, -1, -1, 0, 0, 0, 3000, 2, 0},
      {"reliability 0", 0, 1000, 1000, -1, 0, -1, 0, 0, 0, 6000, 2, 1000},
      {"checks disabled", 2, 7000, 0, -1, -1, -1, 0, 1, 0, 6000, 2, 0},
      {"water, wheels", 2, 7000, 0, -1, -1, -1, 0, 0, 0, 3000, 0, 0},
      {"water, amphibian", 2, 7000, 0, -1, -1, -1, 1, 0, 0, 3000, 2, 0},
      {"water, floats", 2, 7000, 0, -1, -1, -1, 2, 0, 0, 3000, 2, 0},
      {"hard, floats", 0, 7000, 7000, -1, -1, -1, 2, 0, 0, 3000, 0, 7000},
      {"snow, wheels", 3, 7000, 7000, -1, -1, -1, 0, 0, 0, 3000, 0, 7000},
      {"snow, amphibian", 3, 7000, 7000, -1, -1, -1, 1, 0, 0, 3000, 2, 7000},
  };
  std::vector<Apt> list;
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    Apt a = At(("KR" + std::to_string(10 + k)).c_str(), 10.0 + 0.01 * k, 10.0);
    a.surface = cases[k].surface;
    a.rwy = cases[k].rwy;
    a.hardRwy = cases[k].hardRwy;
    list.push_back(a);
  }
  WriteAirports(list);
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    const Case& c = cases[k];
    vt::AircraftConfig.ROTOR = c.rotor;
    vt::AircraftConfig.RELIABILITY = c.reliability;
    vt::AircraftConfig.GRASSTAXI = c.grass;
    vt::AircraftConfig.UndercarriageCode = c.gear;
    vt::OptionSettings.DISABLE_SURFACE_CHECKS = c.disable;
    int surface = -1, usable = -1;
    EXPECT_EQ(vt::RunwaySuitable(static_cast<int>(k), c.required, &surface, &usable, c.scheduled), c.expected) << c.what;
    EXPECT_EQ(surface, c.surface) << c.what;
    EXPECT_EQ(usable, c.usable) << c.what;
  }
}

// ---- parking spots -------------------------------------------------------------------------------

TEST_F(RunwaysTest, ParkingSpotsOfOneAirport) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  EXPECT_STREQ(ParkingSpotTable.Icao, "KSFO");
  ASSERT_EQ(ParkingSpotTable.Last, 9);
  const vt::ParkingSpotRec& s = ParkingSpotTable.Entry[0];
  EXPECT_EQ(s.NameCode, 10);
  EXPECT_EQ(s.Number, 70);
  EXPECT_EQ(s.Radius, 40);
  EXPECT_EQ(s.Kind, vt::kSpotHeavyGate);
  EXPECT_STREQ(s.Airlines[0], "UAL");
  EXPECT_STREQ(s.Airlines[1], "UALX");
  EXPECT_EQ(ParkingSpotTable.Entry[SpotIndex(12, 1)].NameCode, 12);  // gate letter A
  EXPECT_EQ(vt::FuelSpotTable.Count, 1);
  EXPECT_TRUE(Logged("Checking G5 spots at KSFO"));
  EXPECT_TRUE(Logged("G5 pathname (" + BuilderPath("G5.csv") + ") found"));
  EXPECT_TRUE(Logged("Loaded 10 parking spots for KSFO, file closed. Loaded 1 fuel spots."));
}

TEST_F(RunwaysTest, DeicingPadsBecomeFacilitiesWhenAskedFor) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 1), 1);
  EXPECT_EQ(ParkingSpotTable.Last, 8);  // the pad left the spot table
  ASSERT_EQ(vt::DeicingFacilityTable.Count, 1);
  const vt::DeicingFacilityRec& d = vt::DeicingFacilityTable.Entry[0];
  EXPECT_DOUBLE_EQ(d.Radius, 60.0);  // 0.6 is taken as hundreds of metres
  EXPECT_EQ(d.Heading, 270);
  EXPECT_EQ(d.TruckPlacement, 12);
  EXPECT_STREQ(d.Runways, " /28L /28R");
  EXPECT_STREQ(d.Name, "North Pad");
  EXPECT_TRUE(Logged(" Truck placement = 12."));
  EXPECT_TRUE(Logged(" DDF(1):1 detected."));
  EXPECT_TRUE(Logged("Loaded 9 parking spots for KSFO, file closed. Loaded 1 fuel spots. Loaded 1 designated deicing facilities."));
  // With the option off the pad stays a spot.
  vt::OptionSettings.ENABLE_DESIGNATED_DEICING = 0;
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 1), 1);
  EXPECT_EQ(ParkingSpotTable.Last, 9);
  EXPECT_EQ(vt::DeicingFacilityTable.Count, 0);
}

TEST_F(RunwaysTest, FacilityNamesAndPlacementDefaults) {
  WriteBuilder("G5.csv",
               "KDDF,PAD,1,10.0,10.0,45,90,13,,/09,Mc`Donald_west\n"
               "KDDF,PAD,2,10.0,10.0,45,90,13,77,big=`O`K\n");
  WriteAirports({At("KDDF", 10.0, 10.0)});
  ASSERT_EQ(vt::LoadParkingSpots("KDDF", 1), 0);  // no spot: only facilities
  ASSERT_EQ(vt::DeicingFacilityTable.Count, 2);
  EXPECT_EQ(vt::DeicingFacilityTable.Entry[0].TruckPlacement, 33);
  EXPECT_STREQ(vt::DeicingFacilityTable.Entry[0].Runways, " /09");
  EXPECT_STREQ(vt::DeicingFacilityTable.Entry[0].Name, "McDonald West");
  EXPECT_EQ(vt::DeicingFacilityTable.Entry[1].TruckPlacement, 48);  // clamped
  EXPECT_STREQ(vt::DeicingFacilityTable.Entry[1].Name, "Big OK");
  EXPECT_TRUE(Logged(" Default truck placement = 33."));
  EXPECT_TRUE(Logged("KDDF (0) added to list of airports with no defined parking."));
}

// The builder writes a spot without a name word with an empty name field; such a spot is read in
// step with every other line, as name code 0.
const char* const kUnnamedSpots =
    "ZZZA,GATE,1,10.000000,20.000000,30,0,9,UAL\n"
    "ZZZA,,64,10.250000,20.500000,17.0,77.6,8,\n"
    "ZZZA,,65,10.251000,20.501000,40.4,180,10,BAW,AFR\n"
    "ZZZA,PARK,2,10.260000,20.510000,20,0,3\n"
    "ZZZA,,3,10.270000,20.520000,45,90,13,\n"
    "ZZZA,,4,10.280000,20.530000,50,270,11,7\n";

TEST_F(RunwaysTest, SpotsWithAnEmptyNameFieldAreReadInStep) {
  WriteBuilder("G5.csv", kUnnamedSpots);
  WriteAirports({At("ZZZA", 10.0, 20.0)});
  vt::OptionSettings.ENABLE_DESIGNATED_DEICING = 1;
  ASSERT_EQ(vt::LoadParkingSpots("ZZZA", 0), 1);  // no de-icing asked for: every line is a spot
  ASSERT_EQ(ParkingSpotTable.Last, 5);
  const struct {
    int name, number;
    double lat, lon;
    int radius, heading, kind;
    const char* first;
    const char* second;
  } spots[] = {{10, 1, 10.0, 20.0, 30, 0, 9, "UAL", ""},           {0, 64, 10.25, 20.5, 17, 77, 8, "", ""},
               {0, 65, 10.251, 20.501, 40, 180, 10, "BAW", "AFR"}, {1, 2, 10.26, 20.51, 20, 0, 3, "", ""},
               {0, 3, 10.27, 20.52, 45, 90, 13, "", ""},           {0, 4, 10.28, 20.53, 50, 270, 11, "", ""}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("spot " + std::to_string(i));
    const vt::ParkingSpotRec& s = ParkingSpotTable.Entry[i];
    EXPECT_EQ(s.NameCode, spots[i].name);
    EXPECT_EQ(s.Number, spots[i].number);
    EXPECT_DOUBLE_EQ(s.Lat, spots[i].lat);
    EXPECT_DOUBLE_EQ(s.Lon, spots[i].lon);
    EXPECT_EQ(s.Radius, spots[i].radius);
    EXPECT_EQ(s.Heading, spots[i].heading);
    EXPECT_EQ(s.Kind, spots[i].kind);
    EXPECT_STREQ(s.Airlines[0], spots[i].first);
    EXPECT_STREQ(s.Airlines[1], spots[i].second);
  }
  char name[32];
  vt::ParkingSpotName(1, name, sizeof name, 1);
  EXPECT_STREQ(name, "GATE 64 GTSM");

  // The aircraft on the unnamed gate 64 finds that gate, not one of the named spots.
  AircraftAt(10.25, 20.5001, true);
  vt::FindNearestParkingSpot(0);
  EXPECT_EQ(vt::GateIndex.Index, 1);
  EXPECT_EQ(vt::GateIndex.Distance, 10);
}

TEST_F(RunwaysTest, UnnamedVehicleSpotsAreDeicingFacilities) {
  WriteBuilder("G5.csv", kUnnamedSpots);
  WriteAirports({At("ZZZA", 10.0, 20.0)});  // surface 0: an unnamed dock is a pad too
  vt::OptionSettings.ENABLE_DESIGNATED_DEICING = 1;
  ASSERT_EQ(vt::LoadParkingSpots("ZZZA", 1), 1);
  EXPECT_EQ(ParkingSpotTable.Last, 3);
  ASSERT_EQ(vt::DeicingFacilityTable.Count, 2);
  const vt::DeicingFacilityRec& vehicles = vt::DeicingFacilityTable.Entry[0];
  EXPECT_DOUBLE_EQ(vehicles.Lat, 10.27);
  EXPECT_DOUBLE_EQ(vehicles.Lon, 20.52);
  EXPECT_DOUBLE_EQ(vehicles.Radius, 45.0);
  EXPECT_EQ(vehicles.Heading, 90);
  EXPECT_EQ(vehicles.TruckPlacement, 33);  // an empty placement field
  const vt::DeicingFacilityRec& dock = vt::DeicingFacilityTable.Entry[1];
  EXPECT_DOUBLE_EQ(dock.Lat, 10.28);
  EXPECT_EQ(dock.Heading, 270);
  EXPECT_EQ(dock.TruckPlacement, 7);
  EXPECT_EQ(SpotIndex(0, 64), 1);  // the unnamed gates stay spots
  EXPECT_EQ(SpotIndex(0, 65), 2);
}

TEST_F(RunwaysTest, AirportsWithoutParkingAreRemembered) {
  EXPECT_EQ(vt::LoadParkingSpots("KSJC", 0), 0);
  EXPECT_TRUE(Logged("KSJC (0) added to list of airports with no defined parking."));
  EXPECT_EQ(vt::LoadParkingSpots("KLAX", 0), 0);
  EXPECT_EQ(vt::NoParkingAirports.Last, 1);
  // The second time the list answers without the file.
  ASSERT_EQ(vplat::FileDelete(BuilderPath("G5.csv").c_str()), 0);
  EXPECT_EQ(vt::LoadParkingSpots("KSJC", 0), 0);
  EXPECT_EQ(vt::LoadParkingSpots("KSFO", 0), -1);
  EXPECT_TRUE(Logged("ERROR: Open of G5 pathname (" + BuilderPath("G5.csv") + ") failed"));
  UseRealAirports();
  EXPECT_EQ(vt::LoadParkingSpots("KSFO", 0), -1);  // not tried again
}

TEST_F(RunwaysTest, AirlineCodesMatchInBothForms) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  const int gate70 = SpotIndex(10, 70), gate71 = SpotIndex(10, 71), gate72 = SpotIndex(9 + 1, 72);
  const struct {
    int spot;
    const char* code;
    int listed;
  } cases[] = {{gate70, "UAL", 1}, {gate70, "UALX", 1}, {gate71, "UALX", 1}, {gate71, "UA", 0}, {gate72, "DALX", 1},
               {gate72, "DAL", 1},  {gate72, "UAL", 0},  {gate70, "", 0}};
  for (const auto& c : cases) EXPECT_EQ(vt::SpotListsAirline(c.spot, c.code, 96), c.listed) << c.code;
}

TEST_F(RunwaysTest, EachGateCheckResult) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  const int gate70 = SpotIndex(10, 70), ramp1 = SpotIndex(1, 1), ramp2 = SpotIndex(1, 2), fuel = SpotIndex(1, 9);
  const vt::ParkingSpotRec& g = ParkingSpotTable.Entry[gate70];
  EXPECT_EQ(vt::GateOK(gate70, 0), -4);  // no traffic list yet
  vt::AiObjectTable.Complete = 1;        // an answer without any AI object
  vt::scpy(vt::SimStateRecord.AtcId, sizeof vt::SimStateRecord.AtcId, "N123VT");
  EXPECT_EQ(vt::GateOK(gate70, 0), 1);
  EXPECT_EQ(vt::GateOK(ramp1, 0), 1);    // 20 m for the class-3 wingspan of 18 m
  EXPECT_EQ(vt::GateOK(ramp2, 0), -1);   // 12 m is too small
  EXPECT_EQ(vt::GateOK(ramp2, 10), 1);   // for a 10 m wingspan it is not
  EXPECT_EQ(vt::GateOK(fuel, 5), -2);    // a fuel spot within 70 m
  AiAt(0, g.Lat + 0.001, g.Lon, "N1");   // 111 m away
  EXPECT_EQ(vt::GateOK(gate70, 0), 1);
  AiAt(1, g.Lat, g.Lon, "N123VT");       // the user's own aircraft
  EXPECT_EQ(vt::GateOK(gate70, 0), 1);
  AiAt(2, g.Lat, g.Lon + 0.0001, "TUG1", "GroundVehicle");
  EXPECT_EQ(vt::GateOK(gate70, 0), 1);
  AiAt(3, g.Lat + 0.0002, g.Lon, "N456");  // 22 m: on the spot
  EXPECT_EQ(vt::GateOK(gate70, 0), -3);
}

TEST_F(RunwaysTest, GateAssignmentWithASeededGenerator) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  vt::ProfileSettings.RequireGate = 1;
  vt::scpy(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "UAL");
  EXPECT_EQ(vt::AssignGate(0), -1);  // the airline does not assign gates
  vt::AirlineConfig.ASSIGNGATES = 1;

  // The clock is frozen, so the shuffle's seed and every draw after it are the same each time.
  const int first = vt::AssignGate(0);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(first == SpotIndex(10, 70) || first == SpotIndex(10, 71)) << first;
  EXPECT_EQ(vt::GateIndex.Index, first);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(vt::AssignGate(0), first);

  // Over many draws both airline gates come up, and only they.
  bool seen70 = false, seen71 = false;
  for (int minute = 0; minute < 40; ++minute) {
    vplat::CivilTime t{};
    t.year = 2024;
    t.month = 3;
    t.day = 14;
    t.hour = 10;
    t.minute = minute;
    vplat::SetFixedTime(&t, 0);
    const int spot = vt::AssignGate(0);
    seen70 = seen70 || spot == SpotIndex(10, 70);
    seen71 = seen71 || spot == SpotIndex(10, 71);
    EXPECT_TRUE(spot == SpotIndex(10, 70) || spot == SpotIndex(10, 71)) << spot;
  }
  EXPECT_TRUE(seen70 && seen71);

  // An airline without spots of its own gets a large enough spot of any airline; a small aircraft
  // a GA ramp; a rotorcraft none.
  vt::scpy(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "SWA");
  const int other = vt::AssignGate(0);
  ASSERT_GE(other, 0);
  EXPECT_GE(ParkingSpotTable.Entry[other].Radius, 18);
  vt::AircraftConfig.VOLUMECLASS = 1;
  const int ramp = vt::AssignGate(0);
  ASSERT_GE(ramp, 0);
  EXPECT_GE(ParkingSpotTable.Entry[ramp].Kind, vt::kSpotGaRamp);
  EXPECT_LE(ParkingSpotTable.Entry[ramp].Kind, vt::kSpotLargeRamp);
  vt::AircraftConfig.ROTOR = 1;
  EXPECT_EQ(vt::AssignGate(0), -1);
}

TEST_F(RunwaysTest, CandidatesFallBackToMilitarySpots) {
  WriteBuilder("G5.csv",
               "KMIL,PARK,1,10.0,10.000,30,0,6\n"
               "KMIL,PARK,2,10.0,10.001,30,0,7\n"
               "KMIL,PARK,3,10.0,10.002,30,0,12\n");
  WriteAirports({At("KMIL", 10.0, 10.0)});
  ASSERT_EQ(vt::LoadParkingSpots("KMIL", 0), 1);
  EXPECT_EQ(vt::PickParkingCandidates(1, "", 100, 18, 0), 0);   // cargo: military cargo
  EXPECT_EQ(vt::PickParkingCandidates(4, "", 100, 18, 0) >= 0, true);
  const int gates = vt::PickParkingCandidates(2, "", 100, 18, 0);
  EXPECT_TRUE(gates == 0 || gates == 1) << gates;
  EXPECT_EQ(vt::PickParkingCandidates(2, "ABC", 100, 18, 0), -1);  // no spot lists the airline
}

// A spot smaller than the wingspan is never a candidate, whether traffic is checked or not.
TEST_F(RunwaysTest, CandidatesTakeTheWingspanWithoutTheTrafficCheck) {
  WriteBuilder("G5.csv",
               "KSML,PARK,1,10.0,10.000,10,0,7\n"
               "KSML,PARK,2,10.0,10.001,30,0,7\n");
  WriteAirports({At("KSML", 10.0, 10.0)});
  ASSERT_EQ(vt::LoadParkingSpots("KSML", 0), 1);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    vplat::SeedRand(seed);
    EXPECT_EQ(vt::PickParkingCandidates(2, "", 100, 18, 0), 1) << seed;
  }
  EXPECT_EQ(vt::PickParkingCandidates(2, "", 100, 31, 0), -1);
}

TEST_F(RunwaysTest, TheZapOfAnAiAircraftAtTheAssignedGate) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  const int gate = SpotIndex(10, 70);
  const vt::ParkingSpotRec& g = ParkingSpotTable.Entry[gate];
  vt::GateIndex.Index = gate;
  vt::AiObjectTable.Complete = 1;

  EXPECT_EQ(vt::CheckToZap(), 1);  // free
  EXPECT_TRUE(Logged("GateOK(0) returned 1 for CTZ()."));
  EXPECT_EQ(vt::ZapCountdown, 5400);

  AiAt(0, g.Lat, g.Lon, "N456");
  vt::OptionSettings.PERCENTZAP = 0;
  EXPECT_EQ(vt::CheckToZap(), -3);
  EXPECT_TRUE(Logged("ZapTraffic not enabled. Good luck in parking!"));
  EXPECT_EQ(vt::ZapCountdown, 32400);

  vt::OptionSettings.PERCENTZAP = 40;
  vt::CurrentFlight.SpecialLoad = 8;  // a ferry flight always clears its gate
  EXPECT_EQ(vt::CheckToZap(), 1);
  EXPECT_TRUE(Logged("Ferry Flight; Zap Chance set to 100!"));
  EXPECT_TRUE(Logged("Zapped AI Traffic at assigned gate GATE 70"));
  EXPECT_EQ(vt::OptionSettings.PERCENTZAP, 100);
  EXPECT_EQ(vt::ZapCountdown, 3240);
}

TEST_F(RunwaysTest, NearestAndLocatedSpots) {
  ASSERT_EQ(vt::LoadParkingSpots("KSFO", 0), 1);
  const int gate71 = SpotIndex(10, 71);
  const vt::ParkingSpotRec& g = ParkingSpotTable.Entry[gate71];
  AircraftAt(g.Lat - 0.0001, g.Lon, true);  // 11 m south of gate 71
  vt::FindNearestParkingSpot(0);
  EXPECT_EQ(vt::GateIndex.Index, gate71);
  EXPECT_EQ(vt::GateIndex.Distance, 11);
  EXPECT_NEAR(vt::GateIndex.Course, 0, 1);
  EXPECT_EQ(vt::LocateParkingSpot(2, 12), vt::GateIndex.Course);  // gate A2
  EXPECT_EQ(vt::GateIndex.Index, SpotIndex(12, 2));
  EXPECT_EQ(vt::LocateParkingSpot(99, 10), -1);
  EXPECT_EQ(vt::GateIndex.Index, -1);
  // A rotorcraft is sent to the helipad.
  ASSERT_EQ(vt::LoadHelipads("KSFO"), 1);
  EXPECT_EQ(vt::HelipadTable.Last, 0);
  EXPECT_EQ(vt::HelipadTable.Entry[0].Length, 60);
  EXPECT_TRUE(Logged("Loaded 1 helipads for KSFO, file closed"));
  vt::AircraftConfig.ROTOR = 1;
  vt::FindNearestParkingSpot(1);
  EXPECT_EQ(vt::GateIndex.Index, vt::kHelipadGate);
  vt::AircraftConfig.VOLUMECLASS = 5;  // 42 m: the 60 ft pad is too small to check in
  vt::FindNearestParkingSpot(1);
  EXPECT_EQ(vt::GateIndex.Index, -1);
}

}  // namespace
}  // namespace airtest
