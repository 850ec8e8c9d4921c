// The accepted leg's fuel: planned as the leg's dispatch release plans it, so that the fuel the
// flight loads, the preflight file's FUEL= and the release's TOTAL are one figure; the tanks and the
// weights still cap it, and a leg whose airports are unknown keeps its own estimate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

// The figure of a text's first line beginning with key ("TOTAL    7120LB ...", "FUEL=7120"), or -1.
int Figure(const std::string& text, const std::string& key) {
  for (const std::string& line : plantest::Lines(text))
    if (line.rfind(key, 0) == 0) return std::atoi(line.c_str() + key.size());
  return -1;
}

// Flight 88 on its direct route, its fuel first estimated as the leg planner does it (whole climb,
// cruise and descent minutes): the release plans the route leg by leg, and its TOTAL is what the
// flight takes, in the release and in the preflight file the release writes.
TEST_F(ReleaseWorld, TheAcceptedDirectLegTakesTheReleasesTotal) {
  Flight88();
  vt::PlannedFlight.TotalFuel = 0;  // a new leg: no block fuel planned yet
  vt::CurrentFlight.Payload = 9000;
  ASSERT_GT(vt::NewDes(3, vt::CurrentFlight.Payload, 1, vt::AircraftConfig.CRUISEALT, "KSEA", "KPDX"), 0);
  const int estimate = vt::CurrentFlight.Fuel;
  ASSERT_GT(estimate, 0);

  ASSERT_EQ(vt::PlanAcceptedLegFuel(), 1);
  const int fuel = vt::CurrentFlight.Fuel;
  EXPECT_NE(fuel, estimate);  // the two plans of the leg differ: the release's is taken
  EXPECT_EQ(vt::PlannedFlight.TotalFuel, fuel);
  EXPECT_EQ(vt::CurrentFlight.Payload, 9000);  // within both weights with it

  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  EXPECT_EQ(vt::ReleaseState.TotalFuel, fuel);
  EXPECT_EQ(Figure(Written("CASCADE_release_88_2_KPDX.txt"), "TOTAL "), fuel);
  EXPECT_EQ(Figure(ts::ReadFile(Manifests() + "CSC_preflight_88_KPDX.txt"), "FUEL="), fuel);
}

// Flight 1207 on its three-leg plan, planned already: the release's parts are 400 taxi + 1970 trip
// + 900 alternate + 2250 reserve + 750 hold - 150 extra + 1000 minimum = 7120. The tanks or a
// take-off weight that cannot carry it cap the fuel as the leg planner does (the excess recorded);
// the payload stays within both weights.
TEST_F(ReleaseWorld, TheAcceptedPlannedLegTakesTheReleasesTotalWithinTheTanksAndWeights) {
  const struct {
    const char* what;
    int capacity, takeoff;
    int fuel, excess;
  } cases[] = {
      {"room for all of it", 40000, 150000, 7120, 0},
      {"tanks of 7000 lb", 7000, 150000, 7000, 120},
      {"take-off weight 109000 lb: 109000 - 90000 empty - 12500 payload", 40000, 109000, 6500, 620},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flight1207();
    vt::AircraftConfig.FUELCAPACITY = c.capacity;
    vt::AircraftConfig.MAXTAKEOFFWEIGHT = c.takeoff;
    vt::PlannedFlight.ExcessFuel = 0;
    vt::CurrentFlight.Fuel = 5000;  // the leg planner's estimate
    ASSERT_EQ(vt::PlanAcceptedLegFuel(), 1);
    const vt::CurrentFlightRec& f = vt::CurrentFlight;
    EXPECT_EQ(f.Fuel, c.fuel);
    EXPECT_EQ(vt::PlannedFlight.TotalFuel, c.fuel);
    EXPECT_EQ(vt::PlannedFlight.ExcessFuel, c.excess);
    EXPECT_EQ(f.Payload, 12500);
    EXPECT_LE(f.Payload + f.Fuel + 90000, c.takeoff);
    EXPECT_LE(f.Payload + f.Fuel + 90000 - (1970 + 400), 115000);
    EXPECT_EQ(f.LoadMinutes, 12500 / 2000 * vt::ProfileSettings.SecsPerTon / 60 + 1);
    ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
    EXPECT_EQ(Figure(Written("CASCADE_release_1207_KPDX.txt"), "TOTAL "), 7120);
  }
}

// A departure, destination or alternate the airport database does not hold: no route is planned
// and the leg keeps its estimate.
TEST_F(ReleaseWorld, AnAcceptedLegWithAnUnknownAirportKeepsItsEstimate) {
  vt::CurrentFlightRec& f = vt::CurrentFlight;
  const struct {
    const char* what;
    char* icao;
  } cases[] = {{"departure", f.Dep}, {"destination", f.Dest}, {"alternate", f.Alt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flight88();
    vt::scpy(f.Alt, 5, "KSLE");
    vt::scpy(c.icao, 5, "ZZZZ");
    f.Fuel = 4321;
    vt::PlannedFlight.TotalFuel = 0;
    EXPECT_EQ(vt::PlanAcceptedLegFuel(), 0);
    EXPECT_EQ(f.Fuel, 4321);
    EXPECT_EQ(vt::PlannedFlight.TotalFuel, 0);
    EXPECT_LT(vt::FlightPlan.WaypointCount, 2);  // no route set up
  }
}

}  // namespace
