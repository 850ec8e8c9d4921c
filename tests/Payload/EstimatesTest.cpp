// Time, altitude and fuel estimates, worked by hand from the aircraft's figures.
#include "Foundation/Geodesy.h"
#include "Weather/WindsAloft.h"
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

class Estimates : public PayloadWorld {
 protected:
  void SetUp() override {
    PayloadWorld::SetUp();
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    a.CLIMBFPM = 2000;
    a.CLIMBSPEED = 250;
    a.CRUISESPEED = 450;
    a.DESCENTSPEED = 300;
    a.CRUISEALT = 35000;
    a.FUELCAPACITY = 10000;
    a.MAXHEADWIND = 0;
    a.VOLUMECLASS = 2;
  }
  // The fuel figures of a jet: burns in pounds per minute.
  void FuelAircraft() {
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    a.CRUISESPEED = 300;
    a.ClimbBurn = 100;
    a.CruiseBurn = 50;
    a.DescentBurn = 26;
    a.FUELCAPACITY = 40000;
    a.FUELRESERVE = -1;
    a.TAXI_PPM_MULTIPLIER = 1000;
    vt::PlannedFlight.CruiseAltitude = 30000;
  }
};

TEST_F(Estimates, DirectFlightTime) {
  // 20 nm at 10000 ft: climb 5 min x 4 nm = 20, descent 5 x 5 = 25, more than the distance: half
  // climb (10 nm: 2 min), half descent (10 nm: 1 min), no cruise; + 10 ground + 1.
  EXPECT_EQ(vt::EstimateFlightTime(20, 10, 10000), 14);
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 14);
  EXPECT_EQ(vt::PlannedFlightMinutes(), 14);
  // 300 nm at 30000 ft: climb 60 nm (14 min), descent 75 nm (15 min), cruise 165 nm (21 min).
  EXPECT_EQ(vt::EstimateFlightTime(300, 20, 30000), 71);
  // Excess fuel of 1.5 tank capacities: 2 stops, each 10 minutes and an altitude allowance.
  vt::PlannedFlight.ExcessFuel = 15000;
  EXPECT_EQ(vt::EstimateFlightTime(300, 20, 30000), 50 + 2 * 10 + 20 + 1 + 2 * 30);
}

TEST_F(Estimates, TimeEstimatesWithoutSpeedsNeverDivideByZero) {
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  a.CLIMBFPM = 0;     // taken as 700 ft/min
  a.CLIMBSPEED = -1;  // taken as half the cruise speed
  a.DESCENTSPEED = 0; // taken as three quarters of it, at most 290
  // climb (7000/700 = 10 min) x (225/60 = 3) = 30 nm; descent 10 x (290/60 = 4) = 40; cruise 130.
  EXPECT_EQ(vt::EstimateFlightTime(200, 0, 7000), 30 * 100 / 225 * 60 / 100 + 130 * 100 / 450 * 60 / 100 +
                                                      40 * 100 / 290 * 60 / 100 + 1);
  a.CRUISESPEED = 0;
  EXPECT_EQ(vt::EstimateFlightTime(200, 0, 7000), vt::kNoCruiseSpeed);
  EXPECT_EQ(vt::EstimateAlternateTime(200, 0, 7000), vt::kNoCruiseSpeed);
  EXPECT_TRUE(Logged("EstimateFlightTime(): the aircraft has no cruise speed (0)."));
  // An excess with no known tank capacity counts one stop.
  a.CRUISESPEED = 450;
  a.FUELCAPACITY = 0;
  vt::PlannedFlight.ExcessFuel = 5000;
  EXPECT_GT(vt::EstimateFlightTime(200, 0, 7000), 0);
}

TEST_F(Estimates, AlternateTime) {
  // Descent 5 x 5 = 25 nm (4 min), cruise 75 nm (9 min), + 11, x 1.1.
  EXPECT_EQ(vt::EstimateAlternateTime(100, 10, 10000), 26);
  EXPECT_EQ(vt::PlannedFlight.AlternateBlockMinutes, 26);
  EXPECT_TRUE(Logged("Est direct time to alternate: 26 minutes."));
}

TEST_F(Estimates, CruiseAltitudeOfADirectFlight) {
  struct Case {
    int distance;
    int course;
    int expected;
  };
  const Case cases[] = {
      {100, 90, 11000},   // 10000 ft, eastbound: odd thousands
      {100, 180, 10000},  // exactly 180: westbound, even
      {100, 270, 10000},  {90, 270, 10000},   // 9000 raised to even
      {25, 90, 2000},     // 30 nm or less: no parity rule
      {5, 90, 1000},      // at least 1000 ft
      {400, 10, 35000},   // at most the aircraft's cruise altitude
  };
  for (const Case& c : cases)
    EXPECT_EQ(vt::ChooseCruiseAltitude(c.distance, c.course, -1, -1), c.expected) << c.distance << " " << c.course;
  // Above the airports' elevation and minimum safe distance: 6000 ft + 1000 (high airport) + 500.
  const int high = Airport("KHGH", 39, -106, 6000, 3000);
  EXPECT_EQ(vt::ChooseCruiseAltitude(50, 90, high, -1), 9000);
  EXPECT_EQ(vt::ChooseCruiseAltitude(50, 200, -1, high), 8000);
  vt::AircraftConfig.CRUISEALT = -1;  // none given: 10000 ft
  EXPECT_EQ(vt::ChooseCruiseAltitude(400, 10, -1, -1), 10000);
}

TEST_F(Estimates, FuelFiguresOfTheEstimate) {
  FuelAircraft();
  // No alternate: A2 = 45 x 10 / 60 x 300 / 100 = 21 nm, 4 minutes.
  EXPECT_EQ(vt::EF(1, 20, 60, 25, 12, 0), 9006);
  const vt::PlannedFlightRec& p = vt::PlannedFlight;
  EXPECT_EQ(p.TripFuel, 20 * 100 + 60 * 50 + 25 * 26);
  EXPECT_EQ(p.TripFuelPerMinute, 5650 / 105);
  EXPECT_EQ(p.TaxiFuel, 12 * 13);
  EXPECT_EQ(p.ReserveFuel, 50 * 45);
  EXPECT_EQ(p.AlternateMinutes, 4);
  EXPECT_EQ(p.AlternateFuel, 200);
  EXPECT_EQ(p.HoldingFuel, 50 * 15);
  EXPECT_EQ(p.ExcessFuel, 0);
  EXPECT_TRUE(LoggedStart("EF-A2:21 CSFF:300 CBR:50 mta:4 r1:2000 r2:5000 r3:5650 r4:5806 r5:8056 r6:8256 r7:9006"));
  EXPECT_TRUE(LoggedStart("EF(1 - ): Wp_1:0, Wp_2: 0, at_1:20, at_2:60, at_3:25, gt:12, pl:0 Tr:5650, Ta:156"));
}

TEST_F(Estimates, FuelLogCountsTheRouteWeatherStations) {
  FuelAircraft();
  const int before = vt::RouteWeatherPoints.count;
  vt::RouteWeatherPoints.count = 3;
  vt::PlannedFlight.PointCount = 4;
  vt::EF(1, 20, 60, 25, 12, 0);
  vt::RouteWeatherPoints.count = before;
  EXPECT_TRUE(LoggedStart("EF(1 - ): Wp_1:4, Wp_2: 3, at_1:20,"));
  EXPECT_EQ(vt::PlannedFlight.WeatherStationCount, 3);
}

TEST_F(Estimates, MinimumFuelDispatchDropsHoldingThenReserve) {
  FuelAircraft();
  const std::pair<int, int> cases[] = {{0, 9006}, {1, 9006 - 750}, {2, 9006 - 750 - 2250}};
  for (const auto& [setting, fuel] : cases) {
    vt::OptionSettings.DISPATCH_REQUIRES_MIN_FUEL = setting;
    EXPECT_EQ(vt::EF(1, 20, 60, 25, 12, 0), fuel) << setting;
  }
}

TEST_F(Estimates, WithoutAlternateOrRangeFactorTheReserveMinutesApply) {
  FuelAircraft();
  vt::OptionSettings.RANGE_FACTOR_SANS_ALTERNATE = 0;
  // A4 = 45 x 85 / 60 x 300 / 100 = 189 nm, 37 minutes: 1850 lb.
  EXPECT_EQ(vt::EF(1, 20, 60, 25, 12, 0), 5806 + 2250 + 1850 + 750);
  EXPECT_EQ(vt::PlannedFlight.AlternateMinutes, 37);
  // An alternate 60 nm behind the destination.
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KDST");
  vt::scpy(vt::CurrentFlight.Alt, vt::kFlightCodeSize, "KALT");
  Airport("KDST", 40.0, -100.0, 0);
  const int alt = Airport("KALT", 41.0, -100.0, 0);
  vt::EF(1, 20, 60, 25, 12, 0);
  const int nm = vt::DistanceAndBearing(40.0, -100.0, 41.0, -100.0, 0);
  EXPECT_EQ(nm, 60);
  EXPECT_EQ(vt::PlannedFlight.AlternateIndex, alt);
  EXPECT_EQ(vt::PlannedFlight.AlternateMinutes, ((nm * 100 / 300) * 60) / 100);
}

TEST_F(Estimates, FuelWithoutACruiseSpeedHasNoAlternateLeg) {
  FuelAircraft();
  vt::AircraftConfig.CRUISESPEED = 0;
  EXPECT_EQ(vt::EF(1, 20, 60, 25, 12, 0), 9006 - 200);
  EXPECT_EQ(vt::PlannedFlight.AlternateMinutes, 0);
  EXPECT_TRUE(Logged("EF(): no cruise speed (0) - no alternate distance or minutes."));
}

TEST_F(Estimates, LowCruiseCapsTheFuelSpeedAndRaisesTheBurn) {
  FuelAircraft();
  vt::PlannedFlight.CruiseAltitude = 8000;
  vt::EF(1, 20, 60, 25, 12, 0);
  EXPECT_TRUE(LoggedStart("EF-A2:16 CSFF:240 CBR:52 "));
}

TEST_F(Estimates, WeightsAndCapacityCapTheFuel) {
  FuelAircraft();
  vt::AircraftConfig.FUELCAPACITY = 9000;
  EXPECT_EQ(vt::EF(1, 20, 60, 25, 12, 0), 9000);
  EXPECT_EQ(vt::PlannedFlight.ExcessFuel, 6);
  vt::AircraftConfig.FUELCAPACITY = 40000;
  vt::AircraftConfig.EMPTYWEIGHT = 50000;
  vt::AircraftConfig.MAXLANDINGWEIGHT = 60000;
  vt::AircraftConfig.MAXTAKEOFFWEIGHT = 70000;
  EXPECT_EQ(vt::MaxFuelForWeights(0, 30000), 30000);  // no payload: no weight limit
  EXPECT_EQ(vt::MaxFuelForWeights(5000, 30000), 5000);
  EXPECT_EQ(vt::PlannedFlight.ExcessFuel, 25000);
  // A limit that comes out at 0 or below falls back to the capacity.
  EXPECT_EQ(vt::MaxFuelForWeights(20000, 30000), 30000);
}

TEST_F(Estimates, DefaultGroundMinutes) {
  EXPECT_EQ(vt::DefaultGroundMinutes(7999), 10);
  vt::AircraftConfig.ROTOR = 1;
  EXPECT_EQ(vt::DefaultGroundMinutes(7999), 2);
}

TEST_F(Estimates, AltitudeLimits) {
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KDST");
  Airport("KDST", 40.0, -100.0, 1000);
  int low = 0, high = 0;
  vt::AircraftConfig.PRESSURIZED = 1;
  EXPECT_EQ(vt::PlanAltitudeLimits(&low, &high), 0);
  EXPECT_EQ(low, 4000);
  EXPECT_EQ(high, 46000);  // 35000 + 17500, capped
  vt::AircraftConfig.PRESSURIZED = 0;
  vt::PlanAltitudeLimits(&low, &high);
  EXPECT_EQ(high, 24000);
  vt::PlannedFlight.CruiseAltitude = 25000;  // above the cap: it raises the maximum
  vt::PlanAltitudeLimits(&low, &high);
  EXPECT_EQ(low, 11000);
  EXPECT_EQ(high, 25000);
}

TEST_F(Estimates, TopOfClimbAllowance) {
  const int dep = Airport("KDEP", 40.0, -100.0, 5000);
  vt::AirlineConfig.POLICYPOS = 10;
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 20);  // twice the position-report interval
  EXPECT_TRUE(Logged("CLFT(0) = 25."));
  vt::AirlineConfig.POLICYPOS = 40;
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 30);  // at most 30 minutes
  vt::AirlineConfig.POLICYPOS = 0;
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 30);
  vt::OptionSettings.TOC_POLICY = 1;   // from the aircraft's figures: 30000 ft at 2000 ft/min x 1.5
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 22);
  vt::AircraftConfig.CRUISEALT = 7000;  // at least 10 minutes
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 10);
  vt::PlannedFlight.BlockMinutes = 16;  // at most half the block time
  EXPECT_EQ(vt::CLFT(dep, 5), 5 + 8);
  EXPECT_EQ(vt::PlannedFlight.TocMinutes, 13);
}

TEST_F(Estimates, LandingLightAltitude) {
  vt::AirlineConfig.POLICYLIGHTS_LL_ALTITUDE = 10000;
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KLOW");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KMID");
  Airport("KLOW", 40.0, -100.0, 0);
  const int mid = Airport("KMID", 40.0, -101.0, 8000);
  EXPECT_EQ(vt::LandingLightAltitude(), 7000 + 10000 + 1000);
  vt::AirportTable.Alt[mid] = 15000;  // never above 21000 ft
  EXPECT_EQ(vt::LandingLightAltitude(), 21000);
  EXPECT_EQ(vt::PlannedFlight.LandingLightAltitude, 21000);
}

TEST_F(Estimates, TrueAirspeedChangeWithAltitude) {
  // 20000 ft: I x 1.4 + 0.5 reaches 300 knots at I = 214; 10000 ft higher: 10 x 0.02 x 214.
  EXPECT_EQ(vt::WindAltitudeFactor(20000, 300, 30000), 42);
  EXPECT_EQ(vt::WindAltitudeFactor(20000, 300, 20000), 0);
  EXPECT_EQ(vt::WindAltitudeFactor(0, 50, 10000), 20);  // the search starts at 100 knots
}

TEST_F(Estimates, ProjectedAltitudeStaysBetweenDestinationAndHighestSeen) {
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KDST");
  Airport("KDST", 40.0, -100.0, 2000);
  vt::SimStateRecord.PlaneAltitude = 30000;
  vt::SimStateRecord.VerticalSpeed = 1000;
  EXPECT_DOUBLE_EQ(vt::ProjectedAltitude(5), 30000);  // not above the highest altitude seen
  vt::SimStateRecord.VerticalSpeed = -2000;
  EXPECT_DOUBLE_EQ(vt::ProjectedAltitude(5), 20000);
  EXPECT_DOUBLE_EQ(vt::ProjectedAltitude(60), 2000);  // not below the destination
}

}  // namespace
}  // namespace paytest
