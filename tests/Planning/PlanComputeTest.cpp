// The plan computation against hand computations: phases, altitudes, leg minutes and leg fuel of
// a three-leg route, the 250-knot rule, a direct route with winds aloft, the fallbacks, the direct
// route and the element scanner, wind components and the winds-aloft text lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Weather/RunwayWind.h"
#include "tests/Planning/PlanningWorld.h"

namespace {

using plantest::PlanningWorld;
using vt::RoutePlan;

// A route due north along 120 W from 45 N, with legs of the given whole NM (each a thousandth of a
// mile long, so the truncated distance is the whole number).
class RouteWorld : public PlanningWorld {
 protected:
  void SetUp() override {
    PlanningWorld::SetUp();
    vt::SetDeliverable(vt::Deliverable::Administrator);  // the aircraft is set here, not identified
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    a.SimEngineType = 1;
    a.CLIMBSPEED = 240;
    a.CRUISESPEED = 420;
    a.DESCENTSPEED = 300;
    a.CLIMBFPM = 2000;
    a.CRUISEALT = 30000;
    a.ClimbBurn = 50;
    a.CruiseBurn = 30;
    a.DescentBurn = 10;
    RoutePlan.ClimbRate = 2000;
    RoutePlan.ClimbSpeed = 240;
    RoutePlan.CruiseSpeed = 420;
    RoutePlan.DescentSpeed = 300;
  }

  void Route(const std::vector<int>& legs, int departureElevation = 0, int destinationElevation = 0) {
    double lat = 45.0;
    int count = 0;
    auto point = [&](const char* name) {
      vt::PlanWaypoint& w = vt::FlightPlan.Waypoint[count++];
      w = vt::PlanWaypoint{};
      vt::scpy(w.Name, sizeof w.Name, name);
      w.Latitude = lat;
      w.Longitude = -120.0;
    };
    Airport("KDEP", "", "Departure", lat, -120.0, departureElevation, 8000);
    point("KDEP");
    for (size_t i = 0; i < legs.size(); ++i) {
      lat += (legs[i] + 0.001) / 60.0;
      point(i + 1 == legs.size() ? "KARR" : ("WP" + std::to_string(i + 1)).c_str());
    }
    Airport("KARR", "", "Arrival", lat, -120.0, destinationElevation, 9000);
    vt::FlightPlan.WaypointCount = count;
    vt::scpy(vt::CurrentFlight.Dep, 5, "KDEP");
    vt::scpy(vt::CurrentFlight.Dest, 5, "KARR");
    vt::CacheGroundTimes("KDEP", 12, 7);
    vt::CacheGroundTimes("KARR", 10, 6);
  }
};

TEST_F(RouteWorld, ThreeLegsAgainstAHandComputation) {
  Route({40, 100, 40});
  vt::FlightPlan.CruisingAltitude = 30000;
  vt::PlannedFlight.TotalFuel = 10000;
  vt::PlannedFlight.TaxiFuel = 400;
  int fuel = 0;  // keep the block fuel, spread it over the legs
  const int minutes = vt::CP(&fuel);

  // Top of climb: 30000 ft / 2000 ft/min = 15 min at 4 NM/min = 60 NM; top of descent: 180 - 15 min
  // at 5 NM/min = 105 NM.
  EXPECT_TRUE(LoggedStart("CP(t60:t105)"));
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 30000);
  EXPECT_EQ(RoutePlan.PointCount, 4);
  EXPECT_EQ(RoutePlan.LegDistance[1], 40);
  EXPECT_EQ(RoutePlan.LegDistance[2], 100);
  EXPECT_EQ(RoutePlan.LegDistance[3], 40);
  // Leg 1 (0..40) climbs; leg 2 (40..140) climbs 20, cruises 45 and descends 35; leg 3 descends.
  EXPECT_EQ(RoutePlan.LegPhase[1], vt::kPhaseClimb);
  EXPECT_EQ(RoutePlan.LegPhase[2], vt::kPhaseAll);
  EXPECT_EQ(RoutePlan.LegPhase[3], vt::kPhaseDescent);
  int c1 = 0, c2 = 0, c3 = 0;
  vt::LegPhaseSplit(2, 60, 105, 140, 40, &c1, &c2, &c3);
  EXPECT_EQ(c1, 20);
  EXPECT_EQ(c2, 45);
  EXPECT_EQ(c3, 35);
  // Altitudes: 0 + 2000 x 10 min; 30000 - 2000 x 7 min of descent so far; leg 3's 30000 - 2000 x 15
  // is 0, replaced by the one before; the destination's elevation last.
  EXPECT_EQ(RoutePlan.PlannedAltitude[0], 0);
  EXPECT_EQ(RoutePlan.PlannedAltitude[1], 20000);
  EXPECT_EQ(RoutePlan.PlannedAltitude[2], 16000);
  EXPECT_EQ(RoutePlan.PlannedAltitude[3], 0);
  // Minutes at the aircraft's speeds with no wind, in whole steps: leg 1 (4000/240)x60/100 = 9 plus
  // 12 out minutes; leg 2 4 + 6 + 6; leg 3 7 plus 6 in minutes.
  EXPECT_EQ(RoutePlan.LegMinutes[1], 21);
  EXPECT_EQ(RoutePlan.LegMinutes[2], 16);
  EXPECT_EQ(RoutePlan.LegMinutes[3], 13);
  EXPECT_EQ(minutes, 50);
  // Speeds: the aircraft's climb speed above 10500 ft; the mean (240x20 + 420x45 + 300x35) / 100;
  // leg 3 at the destination's level: 0.7 x 300 capped at 140.
  EXPECT_EQ(RoutePlan.PlannedSpeed[1], 240);
  EXPECT_EQ(RoutePlan.PlannedSpeed[2], 342);
  EXPECT_EQ(RoutePlan.PlannedSpeed[3], 140);
  // Fuel at the planning speeds: 50 x 10; 50 x 5 + 30 x 6.43 (192) + 10 x 7; 10 x 8 plus half the taxi fuel.
  EXPECT_EQ(RoutePlan.LegFuel[1], 500);
  EXPECT_EQ(RoutePlan.LegFuel[2], 512);
  EXPECT_EQ(RoutePlan.LegFuel[3], 280);
  EXPECT_EQ(vt::PlannedFlight.TripFuel, 1092);
  EXPECT_EQ(vt::PlannedFlight.TotalFuel, 10000);  // kept
  EXPECT_EQ(fuel, 10000 - 200 - 1092);
  EXPECT_NEAR(RoutePlan.ClimbMinutes, 15.0, 1e-9);
  EXPECT_NEAR(RoutePlan.DescentMinutes, 15.0, 1e-9);
  EXPECT_NEAR(RoutePlan.CruiseMinutes, 45.0 / 7.0, 1e-9);
  // No weather stations: no wind anywhere.
  EXPECT_EQ(RoutePlan.WindAdjustment[2], 0);
  EXPECT_STREQ(RoutePlan.WindStation[2], "");
  EXPECT_TRUE(Logged("CP() Exiting"));
}

TEST_F(RouteWorld, NewBlockFuelFromTheFuelEstimate) {
  Route({40, 100, 40});
  vt::FlightPlan.CruisingAltitude = 30000;
  int fuel = vt::kPlanNewFuel;
  vt::CP(&fuel);
  EXPECT_GT(vt::PlannedFlight.TotalFuel, 0);
  EXPECT_EQ(fuel, vt::PlannedFlight.TotalFuel - vt::PlannedFlight.TaxiFuel / 2 - vt::PlannedFlight.TripFuel);
}

TEST_F(RouteWorld, TwoHundredFiftyKnotsBelowTenThousandFeet) {
  for (int cruise : {9000, 10000}) {
    SCOPED_TRACE(cruise);
    Route({40, 100, 40});
    RoutePlan.CruiseSpeed = 260;
    vt::FlightPlan.CruisingAltitude = cruise;
    int fuel = 0;
    vt::CP(&fuel);
    ASSERT_EQ(RoutePlan.LegPhase[2], vt::kPhaseCruise);
    EXPECT_EQ(RoutePlan.PlannedAltitude[2], cruise);
    EXPECT_EQ(RoutePlan.PlannedSpeed[2], cruise < 10000 ? 250 : 260);
    vt::ResetAirportState();
  }
}

TEST_F(RouteWorld, CruiseBelowTheDepartureClimbsAllTheWayCapped) {
  Route({40, 40, 40, 40}, 5000, 100);
  vt::FlightPlan.CruisingAltitude = 4000;
  int fuel = 0;
  vt::CP(&fuel);
  EXPECT_TRUE(LoggedStart("CP(DBZ) hl1 = 29999"));
  // The top of climb lies far beyond the route: every leg climbs, the last one (which holds the
  // top of descent, 3900 ft above the destination) also descends; the altitudes stay capped.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(RoutePlan.LegPhase[r], vt::kPhaseClimb) << r;
  EXPECT_EQ(RoutePlan.LegPhase[4], vt::kPhaseAll);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(RoutePlan.PlannedAltitude[r], 4000) << r;
  EXPECT_EQ(RoutePlan.PlannedAltitude[4], 100);
}

TEST_F(RouteWorld, LegPhaseSplits) {
  RoutePlan.PointCount = 4;
  struct Case {
    int t1, t2, start, end, phase, climb, cruise, descent;
  } cases[] = {
      {60, 120, 0, 40, vt::kPhaseClimb, 40, 0, 0},
      {60, 120, 0, 60, vt::kPhaseCruise, 0, 60, 0},          // ends exactly at the top of climb
      {60, 120, 60, 120, vt::kPhaseCruise, 0, 60, 0},        // from the top of climb to the top of descent
      {60, 120, 40, 100, vt::kPhaseClimbCruise, 20, 40, 0},
      {60, 120, 80, 100, vt::kPhaseCruise, 0, 20, 0},
      {60, 120, 100, 160, vt::kPhaseCruiseDescent, 0, 20, 40},
      {60, 120, 130, 180, vt::kPhaseDescent, 0, 0, 50},
      {60, 120, 0, 180, vt::kPhaseAll, 60, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    RoutePlan.LegDistance[1] = c.end - c.start;
    int climb = -1, cruise = -1, descent = -1;
    vt::LegPhaseSplit(1, c.t1, c.t2, c.end, c.start, &climb, &cruise, &descent);
    EXPECT_EQ(RoutePlan.LegPhase[1], c.phase);
    EXPECT_EQ(climb, c.climb);
    EXPECT_EQ(cruise, c.cruise);
    EXPECT_EQ(descent, c.descent);
  }
  // One leg: climb to the top of climb, descent from the top of descent, the rest cruise; a leg too
  // short for both gives them its length in proportion, never more.
  RoutePlan.PointCount = 2;
  RoutePlan.LegDistance[1] = 200;
  int climb = 0, cruise = 0, descent = 0;
  vt::LegPhaseSplit(1, 60, 125, 200, 0, &climb, &cruise, &descent);
  EXPECT_EQ(RoutePlan.LegPhase[1], vt::kPhaseAll);
  EXPECT_EQ(climb, 60);
  EXPECT_EQ(descent, 75);
  EXPECT_EQ(cruise, 65);
  RoutePlan.LegDistance[1] = 20;
  vt::LegPhaseSplit(1, 50, -30, 20, 0, &climb, &cruise, &descent);
  EXPECT_EQ(climb, 10);
  EXPECT_EQ(descent, 10);
  EXPECT_EQ(cruise, 0);
}

TEST_F(RouteWorld, DirectRouteWithWindsAloftAtCruise) {
  Route({150}, 400, 30);
  vt::FlightPlan.CruisingAltitude = 25000;
  // Winds aloft of the destination's station: 24000 ft is the level below the cruise altitude.
  vt::FtTable.levelCount = 9;
  const int levels[9] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
  vt::FtStationRec& s = vt::FtTable.station[0];
  vt::scpy(s.ident, sizeof s.ident, "KARR");
  for (int k = 0; k < 9; ++k) {
    vt::FtTable.level[k] = levels[k];
    s.direction[k] = 90;
    s.speed[k] = 10;
    s.temperature[k] = -k;
  }
  s.speed[5] = 40;  // 24000 ft: 40 kt on the nose (the route runs north: course 0 or 360)
  s.direction[5] = 360;
  vt::FtTable.stationCount = 1;
  vt::RouteWeatherPoints.count = 2;
  vt::scpy(vt::RouteWeatherPoints.point[0].waypoint, 32, "KDEP");
  vt::scpy(vt::RouteWeatherPoints.point[0].station, 32, "KDEP");
  vt::RouteWeatherPoints.point[0].latitude = 45.0;
  vt::RouteWeatherPoints.point[0].longitude = -120.0;
  vt::scpy(vt::RouteWeatherPoints.point[1].waypoint, 32, "KARR");
  vt::scpy(vt::RouteWeatherPoints.point[1].station, 32, "KARR");
  vt::RouteWeatherPoints.point[1].latitude = vt::FlightPlan.Waypoint[1].Latitude;
  vt::RouteWeatherPoints.point[1].longitude = -120.0;
  int fuel = 0;
  vt::CP(&fuel);
  EXPECT_EQ(RoutePlan.LegPhase[1], vt::kPhaseAll);
  EXPECT_STREQ(RoutePlan.WindStation[1], "KARR");
  EXPECT_EQ(RoutePlan.WindSpeed[1], 40);
  EXPECT_EQ(RoutePlan.WindTemperature[1], -5);
  EXPECT_EQ(RoutePlan.WindAdjustment[1], -40);  // a 40 kt headwind
  // The destination's elevation is restored after the winds were taken at cruise altitude.
  EXPECT_EQ(RoutePlan.PlannedAltitude[1], 30);
  EXPECT_EQ(RoutePlan.PlannedAltitude[0], 400);
}

TEST_F(RouteWorld, FallbacksByEngineType) {
  struct Case {
    int engine, rate, climb, cruise, descent;
  } cases[] = {{1, 2000, 300, 285, 270}, {5, 1400, 220, 230, 200}, {3, 500, 110, 190, 110}, {0, 700, 90, 120, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.engine);
    RoutePlan = vt::RoutePlanRec{};
    vt::AircraftConfig.SimEngineType = c.engine;
    vt::AircraftConfig.CLIMBFPM = -1;  // not given
    vt::FlightPlan.WaypointCount = 0;
    int fuel = 0;
    EXPECT_EQ(vt::CP(&fuel), 0);
    EXPECT_EQ(RoutePlan.ClimbRate, c.rate);
    EXPECT_EQ(RoutePlan.ClimbSpeed, c.climb);
    EXPECT_EQ(RoutePlan.CruiseSpeed, c.cruise);
    EXPECT_EQ(RoutePlan.DescentSpeed, c.descent);
  }
  EXPECT_TRUE(Logged("CP(DBZ) PFPM1"));
  EXPECT_TRUE(Logged("CP(DBZ) PFPM2"));
  EXPECT_TRUE(Logged("CP(DBZ)PSCL(0)"));
}

TEST_F(PlanningWorld, DirectRouteBetweenTwoAirports) {
  NorthwestAirports();
  ASSERT_EQ(vt::SetupRoute("TEMP", "KSEA", "KPDX", 17000), 1);
  EXPECT_EQ(vt::FlightPlan.WaypointCount, 2);
  EXPECT_EQ(vt::FlightPlan.RouteType, 0);
  EXPECT_EQ(vt::FlightPlan.Type, vt::kPlanTypeIfr);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 17000);
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 17000);
  EXPECT_STREQ(vt::FlightPlan.Title, "TEMP");
  EXPECT_STREQ(vt::FlightPlan.Description, "TEMP");
  EXPECT_STREQ(vt::FlightPlan.DepartureName, "Seattle-Tacoma Intl");
  EXPECT_STREQ(vt::FlightPlan.Waypoint[0].Name, "KSEA");
  EXPECT_STREQ(vt::FlightPlan.Waypoint[1].Ident, "KPDX");
  EXPECT_STREQ(vt::FlightPlan.Waypoint[1].Type, "A");
  EXPECT_NEAR(vt::FlightPlan.Waypoint[1].Latitude, 45.588722, 1e-9);
  EXPECT_EQ(vt::FlightPlan.Waypoint[1].Altitude, 0);
  EXPECT_EQ(vt::SetupRoute("TEMP", "KSEA", "ZZZZ", 17000), -1);
}

TEST(PlanElements, Scanner) {
  struct Case {
    const char* line;
    int result;
    const char* name;
    const char* text;
    int attributes;
  } cases[] = {
      {"        <Title>KSEA to KPDX</Title>", 12, "Title", "KSEA to KPDX", 0},
      {"<ATCWaypoint id=\"KSEA\">", 0, "ATCWaypoint", "", 1},
      {"<SimBase.Document Type=\"AceXML\" version=\"1,0\">", 0, "SimBase.Document", "", 2},
      {"<CruisingAlt>25000</CruisingAlt>", 5, "CruisingAlt", "25000", 0},
      {"no element here", -1, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    vt::scpy(vt::LineBuffer, vt::kLineBufferSize, c.line);
    vt::Cursor = 0;
    EXPECT_EQ(vt::ScanPlanElement(), c.result);
    EXPECT_STREQ(vt::PlanElement.Name, c.name);
    EXPECT_STREQ(vt::PlanElement.Text, c.text);
    EXPECT_EQ(vt::PlanElement.AttributeCount, c.attributes);
  }
  vt::scpy(vt::LineBuffer, vt::kLineBufferSize, "<ATCWaypoint id=\"User_WP 1\">");
  vt::Cursor = 0;
  vt::ScanPlanElement();
  EXPECT_STREQ(vt::PlanElement.AttributeName[0], "id");
  EXPECT_STREQ(vt::PlanElement.AttributeValue[0], "User_WP");
  // An element that does not end before position 255.
  std::string longLine = "<Title>" + std::string(300, 'x') + "</Title>";
  vt::scpy(vt::LineBuffer, vt::kLineBufferSize, longLine.c_str());
  vt::Cursor = 0;
  EXPECT_EQ(vt::ScanPlanElement(), -1);
  // Two elements on one line are read one after the other.
  vt::scpy(vt::LineBuffer, vt::kLineBufferSize, "<A>1</A><B>2</B>");
  vt::Cursor = 0;
  EXPECT_EQ(vt::ScanPlanElement(), 1);
  EXPECT_EQ(vt::ScanPlanElement(), 1);
  EXPECT_STREQ(vt::PlanElement.Name, "B");
}

TEST(Winds, Components) {
  struct Case {
    int heading, direction, speed, otherDirection, otherSpeed;
    int along;  // positive = tailwind
    double head, cross;
  } cases[] = {
      {360, 360, 20, 0, 0, -20, 20.0, 0.0},      // on the nose
      {90, 270, 15, 0, 0, 15, -15.0, 0.0},       // from behind
      {0, 90, 10, 0, 0, 0, 0.0, -10.0},          // from the right
      {0, 270, 10, 0, 0, 0, 0.0, 10.0},          // from the left
      {0, 0, 0, 180, 30, 30, -30.0, 0.0},        // no wind of its own: the other reading's
      {0, 350, 10, 10, 20, -15, 15.0, 0.0},      // two readings: 15 kt from 360, along the shorter arc
      {0, 0, 0, 0, 0, 0, 0.0, 0.0},              // calm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.heading) + "/" + std::to_string(c.direction));
    double head = 99, cross = 99;
    EXPECT_EQ(vt::WindComponents(c.heading, c.direction, c.speed, c.otherDirection, c.otherSpeed, 5000, 5000, 300, 0, 0,
                                 &head, &cross),
              c.along);
    EXPECT_NEAR(head, c.head, 1e-6);
    EXPECT_NEAR(cross, c.cross, 1e-6);
  }
}

TEST(Winds, AloftLines) {
  vt::ResetWindsAloftState();
  vt::FtTable.levelCount = 9;
  const int levels[9] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
  vt::FtStationRec& s = vt::FtTable.station[0];
  vt::scpy(s.ident, sizeof s.ident, "KSEA");
  const int direction[9] = {270, 270, 280, 290, 300, 310, 320, 230, 250};
  const int speed[9] = {10, 105, 25, 35, 44, 62, 83, 96, 99};
  const int temperature[9] = {0, 5, 0, -4, -9, -21, -46, -53, -57};
  for (int k = 0; k < 9; ++k) {
    vt::FtTable.level[k] = levels[k];
    s.direction[k] = direction[k];
    s.speed[k] = speed[k];
    s.temperature[k] = temperature[k];
  }
  vt::FtTable.stationCount = 1;
  char line[256];
  EXPECT_GT(vt::WindsAloftLine("KSEA", line, sizeof line), 0);
  // 105 kt at 270 is written 77 05; level 0 has no temperature.
  EXPECT_STREQ(line, "KSEA 2710 7705+05 2825+00 2935-04 3044-09 3162-21 3283-46 2396-53 2599-57\n");
  EXPECT_EQ(vt::WindsAloftLine("KXXX", line, sizeof line), -1);
  vt::FtLine();
  EXPECT_STREQ(vt::FtHeaderLine, "FT   3000   06000   09000   12000   18000   24000   30000   34000   39000\n");
  vt::ResetWindsAloftState();
}

}  // namespace
