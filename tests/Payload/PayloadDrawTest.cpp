// The payload draw: a trace worked by hand from the generator's sequence, the rules of the
// passenger, baggage and special-handling draws, and seeded runs over several aircraft that keep
// the draw's limits, with the manifest built from each draw adding up to its payload.
#include <set>

#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

// Fixture for the draw tests. Its helpers only fill in global records, and the base SetUp clears
// those before each test, so a test sets just the fields its case depends on. Flight type 1 is the
// starting value; passenger cases set 2 themselves.
class PayloadDraw : public PayloadWorld {
 protected:
  void Speeds() {
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    a.CRUISESPEED = 250;
    a.CLIMBSPEED = 180;
    a.DESCENTSPEED = 200;
    a.CLIMBFPM = 1500;
    a.CRUISEALT = 25000;
    a.CruiseBurn = 40;
    a.ClimbBurn = 80;
    a.DescentBurn = 21;
  }
  // The crew's weight comes off what the aircraft can lift: one copilot and no attendants make 2 x
  // 170 = 340 lb in the hand-worked trace.
  void Crew(int copilot, int attendants) {
    vt::AircraftConfig.COPILOT = copilot;
    vt::AircraftConfig.ATTENDANTS = attendants;
    vt::AircraftConfig.EXTRA_COCKPIT_CREW = 0;
  }
  void Weights(int takeoff, int empty, int maxPayload, int fuelCapacity) {
    vt::AircraftConfig.MAXTAKEOFFWEIGHT = takeoff;
    vt::AircraftConfig.EMPTYWEIGHT = empty;
    vt::AircraftConfig.MAXPAYLOAD = maxPayload;
    vt::AircraftConfig.FUELCAPACITY = fuelCapacity;
  }
  // Writes the two codes only. Unless Airport() has also put them in the table, the leg has no
  // known position and its fuel estimate is -1.
  void Route(const char* from, const char* to) {
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, from);
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, to);
  }
  // Finds the text anywhere in a message, where LoggedStart matches only its beginning.
  bool LoggedContains(const std::string& part) const {
    for (const std::string& m : Messages())
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  // A passenger aircraft without a load map: 100 seats, weights that never bind.
  void HundredSeats() {
    // 100 passengers at 170 lb with the 40 lb bag allowance of this cabin size weigh 21000 lb,
    // under the maximum payload of 30000, so the seats and the load factor decide the count.
    Speeds();
    Crew(1, 2);
    Weights(200000, 80000, 30000, 20000);
    vt::AircraftConfig.PAXSEATS = 100;
    vt::AircraftConfig.JUMPSEATS = 2;
    vt::FlightType = 2;
    Route("KAAA", "KBBB");
  }
};

TEST_F(PayloadDraw, BagAllowanceBySeats) {
  // The order of the cases matters. 150 seats gives 40 after 149, 15 after 500 and 10 after 0:
  // from 150 up to 499 the allowance set last is kept, so moving an entry changes what the next
  // ones expect.
  const std::pair<int, int> cases[] = {{1, 10},  {4, 10},   {5, 20},   {19, 20},  {20, 30},
                                       {89, 30}, {90, 40},  {149, 40}, {150, 40}, {499, 40},
                                       {500, 15}, {150, 15}, {0, 10},  {150, 10}};
  for (const auto& [seats, allowance] : cases) EXPECT_EQ(vt::SetBagAllowance(seats), allowance) << seats;
}

// A cargo flight of a twin with two jump seats, worked through the draw by hand. The generator
// (x = x * 214013 + 2531011, the value (x >> 16) & 32767) seeded with 1 gives 41, 18467, 6334,
// 26500, 19169, 15724, 11478, 29358, 26962 ...
//  1. cargo shift: 5 + 41 % 6 (5) + (18467 % 100 = 67) / 100 = 10.67
//  6. special handling: 6334 % 100 = 34, not below 10: none
//  9. the airports are unknown: the fuel estimate is -1
// 10. Cap1 = 20000 - (12000 - 1 + 340) = 7661; Cap2 = the maximum payload 4000; no map: 4000
// 11. seats 2; 26500 % 100 = 0 < 25: a chance of jump-seat passengers, 19169 % 3 = 2 of them
// 12. crew 340 + 2 x 170 + bags of 10 + (15724 % 2, 11478 % 2 = 0) - 1 each: 18 -> 698
// 13. cargo at load factor 50: 2000 + 29358 % 1001 (329), 26962 % 101 = 96 keeps the sign: 2329
// 14. 698 + 2329 = 3027
TEST_F(PayloadDraw, HandWorkedTrace) {
  Speeds();
  Crew(1, 0);
  Weights(20000, 12000, 4000, 5000);
  vt::AircraftConfig.JUMPSEATS = 2;
  vt::AircraftConfig.PAXSEATS = 0;
  vt::FlightType = 1;
  vt::AirlineConfig.LOADAVG = 50;
  Route("KAAA", "KBBB");
  // Seed right before the draw: one more random number taken in between would shift the sequence
  // and every figure below.
  vplat::SeedRand(1);
  ASSERT_EQ(vt::MakePayload(0), 1);
  const vt::PayloadResultRec& r = vt::PayloadResult;
  EXPECT_EQ(r.Passengers, 2);
  EXPECT_EQ(r.BaggageWeight, 18);
  EXPECT_EQ(r.CrewWeight, 340);
  EXPECT_EQ(r.Cargo, 2329);
  EXPECT_EQ(r.Payload, 3027);
  EXPECT_EQ(r.Capacity, 4000);
  EXPECT_EQ(r.LoadFactorUsed, 50);
  EXPECT_EQ(r.LegFuel, -1);
  EXPECT_EQ(vt::CurrentFlight.Payload, 3027);
  EXPECT_EQ(vt::CurrentFlight.Passengers, 2);
  EXPECT_EQ(vt::CurrentFlight.SpecialLoad, 0);
  // TOW:15026 is the empty 12000 plus the payload 3027 with the estimate's -1 added in, as in
  // Cap1.
  EXPECT_TRUE(Logged("MP() EM:0, LF:50, LFV:21, PL:3027, PEW:12000, SCW:340, ABW:10, MS:9997, MP:0, D:0, MFU:-1, "
                     "MLO:4000, HC:2000, PC:2, P:2, ALT:0, LD:-18, TPA:300, SX:400, TOW:15026, TOW2:20000."));
  // The running load can be followed through this line: 340 for the crew, 698 with the jump-seat
  // passengers and their bags, 3027 with the cargo. Only the start of the message is compared.
  EXPECT_TRUE(LoggedStart("ML1:Cap1:7661 ML2:Cap2:4000 ML5:4000 TL:340 ML6:4000 TL2:698 ML7:4000 TL3:698 C:2329 "
                          "ML9:4000 LD:-18 TL5:698 C3:2329 PBO:0 MLA:4000 TL6:3027 C4:2329 "));
}

// With an airline average of 95 the passenger count must not fall below 90 of the 100 seats,
// whatever the seed.
TEST_F(PayloadDraw, AHighAverageLoadSetsTheMinimum) {
  HundredSeats();
  vt::AirlineConfig.LOADAVG = 95;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    vplat::SeedRand(seed);
    ASSERT_EQ(vt::MakePayload(0), 1);
    EXPECT_GE(vt::PayloadResult.Passengers, 90) << seed;
    EXPECT_LE(vt::PayloadResult.Passengers, 100) << seed;
  }
  // One match among the 30 draws is enough here; the loop above is what checks each of them.
  EXPECT_TRUE(LoggedContains(", MS:9995, MP:90, "));
}

TEST_F(PayloadDraw, TheVarianceSetsTheRangeAroundTheLoadFactor) {
  HundredSeats();
  vt::AirlineConfig.LOADAVG = 50;
  // At a load factor of 50, a variance of 10 spans 40 to 60 passengers, while 5 reaches down to 40
  // but not above 50.
  for (const auto& [variance, low, high] : {std::tuple{10, 40, 60}, std::tuple{5, 40, 50}}) {
    vt::OptionSettings.PAYLOAD_VARIANCE = variance;
    std::set<int> seen;
    // The seeds are fixed, so the outcome repeats. 400 of them are enough for both ends of the
    // range to turn up, which the exact comparisons below need.
    for (unsigned seed = 1; seed <= 400; ++seed) {
      vplat::SeedRand(seed);
      ASSERT_EQ(vt::MakePayload(0), 1);
      seen.insert(vt::PayloadResult.Passengers);
    }
    // The set is sorted: its first element is the smallest count seen and its last the largest.
    EXPECT_EQ(*seen.begin(), low) << variance;
    EXPECT_EQ(*seen.rbegin(), high) << variance;
  }
}

TEST_F(PayloadDraw, SpecialHandlingRanges) {
  HundredSeats();
  vt::AirlineConfig.LOADAVG = 60;
  struct Case {
    int flightType;
    int specialization;
    std::set<int> allowed;
    // How many different values the 300 seeds must produce, so that a draw stuck on one allowed
    // value fails.
    size_t atLeast;
  };
  // Without a specialization a cargo flight may draw any code from 0 to 6 and a passenger flight
  // only 0. Specialization 1 gives 1 or 3 on both flight types.
  const Case cases[] = {{1, 0, {0, 1, 2, 3, 4, 5, 6}, 3}, {2, 0, {0}, 1}, {1, 1, {1, 3}, 2}, {2, 1, {1, 3}, 2}};
  for (const Case& c : cases) {
    vt::FlightType = c.flightType;
    vt::AirlineConfig.SPECIALIZATION = c.specialization;
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      vplat::SeedRand(seed);
      // Cleared before each draw so that a code left by the previous seed is not counted as drawn.
      vt::CurrentFlight.SpecialLoad = 0;
      ASSERT_EQ(vt::MakePayload(0), 1);
      seen.insert(vt::CurrentFlight.SpecialLoad);
    }
    for (int s : seen) EXPECT_TRUE(c.allowed.count(s)) << s << " type " << c.flightType;
    EXPECT_GE(seen.size(), c.atLeast) << "type " << c.flightType << " specialization " << c.specialization;
    if (c.flightType == 1 && c.specialization == 0) {
      EXPECT_TRUE(seen.count(0));
    }
  }
}

TEST_F(PayloadDraw, BaggageOnlyAircraftCarryNoCargo) {
  Speeds();
  Crew(1, 1);
  Weights(60000, 30000, 8000, 10000);
  vt::AircraftConfig.PAXSEATS = 19;
  vt::AircraftConfig.BAGGAGE_ONLY = 1;
  vt::FlightType = 2;
  Route("KAAA", "KBBB");
  for (unsigned seed = 1; seed <= 40; ++seed) {
    vplat::SeedRand(seed);
    ASSERT_EQ(vt::MakePayload(0), 1);
    const vt::PayloadResultRec& r = vt::PayloadResult;
    EXPECT_EQ(r.Cargo, 0);
    // Crew, passengers and bags, and no quarter-capacity top-up on an aircraft with seats.
    EXPECT_EQ(r.Payload, r.CrewWeight + r.Passengers * 170 + r.BaggageWeight) << seed;
  }
  // Without seats the top-up applies: crew + a quarter of the capacity.
  vt::AircraftConfig.PAXSEATS = 0;
  // A cargo flight seats its passengers in the jump seats, so these must be 0 as well for the
  // aircraft to count as having no seats.
  vt::AircraftConfig.JUMPSEATS = 0;
  vt::FlightType = 1;
  vplat::SeedRand(3);
  ASSERT_EQ(vt::MakePayload(0), 1);
  EXPECT_EQ(vt::PayloadResult.Passengers, 0);
  // The capacity is the maximum payload of 8000, since the take-off weight leaves far more than
  // that, and the top-up is 2000 lb.
  EXPECT_EQ(vt::PayloadResult.Payload, vt::PayloadResult.CrewWeight + 8000 / 4);
}

TEST_F(PayloadDraw, LargePayloadsAreWholeHundreds) {
  Speeds();
  Crew(1, 0);
  Weights(300000, 150000, 60000, 80000);
  vt::AircraftConfig.JUMPSEATS = 4;
  vt::AircraftConfig.PAXSEATS = 0;
  vt::FlightType = 1;
  Route("KAAA", "KBBB");
  int large = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    vplat::SeedRand(seed);
    // Odd seeds draw with an average of 0 and even ones with 70, 30 of each.
    vt::AirlineConfig.LOADAVG = seed % 2 ? 0 : 70;
    ASSERT_EQ(vt::MakePayload(0), 1);
    // Payloads up to 5000 lb keep their odd pounds, as the 3027 of the hand-worked trace does.
    if (vt::PayloadResult.Payload <= 5000) continue;
    ++large;
    EXPECT_EQ(vt::PayloadResult.Payload % 100, 0) << seed;
  }
  // Guards against a loop that skips nearly everything. As each average has only 30 seeds, more
  // than 40 large payloads must come from both.
  EXPECT_GT(large, 40);
}

TEST_F(PayloadDraw, TypedPassengersOnHeavyAndLightFuelLegs) {
  Speeds();
  // A high cruise burn over 30 degrees of the equator, about 1800 nm, asks for more fuel than the
  // tanks hold, so the tank capacity becomes the leg's fuel.
  vt::AircraftConfig.CruiseBurn = 200;
  Crew(1, 0);
  Weights(60000, 40000, -1, 16000);
  vt::AircraftConfig.PAXSEATS = 10;
  vt::FlightType = 2;
  Airport("KAAA", 0.0, 0.0, 0);
  Airport("KBBB", 0.0, 30.0, 0);
  Route("KAAA", "KBBB");
  // Twice the 10 seats. The value stays set for both draws below.
  vt::PayloadResult.TypedPassengers = 20;
  // Heavy: the tanks take their 16000 lb; 20 typed passengers (20 x 190 = 3800 lb) do not fit
  // beside them, so the count stays and the fuel gives way by 3800 - 3660.
  ASSERT_EQ(vt::MakePayload(0), 1);
  EXPECT_EQ(vt::PayloadResult.Passengers, 20);
  // The 3660 is what the take-off weight leaves: 60000 - 40000 empty - 16000 fuel - 340 crew. The
  // fuel comes out at 15860.
  EXPECT_EQ(vt::PayloadResult.LegFuel, 16000 - (3800 - 3660));
  // Light: with 1000 lb of fuel the seats limit the count.
  vt::AircraftConfig.FUELCAPACITY = 1000;
  ASSERT_EQ(vt::MakePayload(0), 1);
  // Now 60000 - 40000 - 1000 - 340 leaves 18660 lb, so weight is no limit: the typed 20 are cut to
  // the 10 seats and the fuel stays whole.
  EXPECT_EQ(vt::PayloadResult.Passengers, 10);
  EXPECT_EQ(vt::PayloadResult.LegFuel, 1000);
}

// Weights as large as an int and a load factor far past 100 (an airline's average times a large
// comparison ratio) keep every product and sum of the cargo draw defined.
TEST_F(PayloadDraw, HugeWeightsAndLoadFactorsStayInRange) {
  Speeds();
  Crew(1, 0);
  vt::AircraftConfig.PAXSEATS = 0;
  vt::AircraftConfig.JUMPSEATS = 0;
  vt::FlightType = 1;
  Route("KAAA", "KBBB");
  // Even 95 times a payload of this size does not fit in 32 bits; the second average goes far
  // beyond.
  for (int average : {95, 1000000}) {
    // The take-off weight is the largest int and the empty weight is small, so both capacity
    // limits lie close to the top of the range.
    Weights(2147483647, 1000, 2147483000, 100);
    vt::AirlineConfig.LOADAVG = average;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      vplat::SeedRand(seed);
      ASSERT_EQ(vt::MakePayload(0), 1) << average << " " << seed;
      EXPECT_GE(vt::PayloadResult.Cargo, 0) << average << " " << seed;
      EXPECT_GE(vt::PayloadResult.Payload, 0) << average << " " << seed;
    }
  }
}

TEST_F(PayloadDraw, CapacityBelowOneHundredPounds) {
  Speeds();
  Crew(0, 0);
  Weights(3000, 2000, 50, 300);
  vt::FlightType = 1;
  // A maximum payload of 50 lb ends the draw with -1, before its summary line is logged.
  EXPECT_EQ(vt::MakePayload(0), -1);
  EXPECT_FALSE(LoggedStart("MP() EM:"));
}

TEST_F(PayloadDraw, JumpseatPassengersLimitedByTheSimulatorsPayload) {
  vt::AircraftConfig.JUMPSEATS = 6;
  vt::AircraftConfig.PAXSEATS = 50;
  vt::FlightType = 1;
  SimStations({300, 200});
  EXPECT_EQ(vt::CapJumpseatPax(), 2);  // 500 / (170 + 30)
  SimStations({3000});
  // 3000 / 200 would allow 15, but a cargo flight has only its 6 jump seats.
  EXPECT_EQ(vt::CapJumpseatPax(), 6);
  vt::FlightType = 2;
  // On a passenger flight the jump seats no longer cap the count, so the 15 that the weight allows
  // stands.
  EXPECT_EQ(vt::CapJumpseatPax(), 15);
  EXPECT_EQ(vt::PayloadResult.JumpseatPaxLimit, 15);
}

TEST_F(PayloadDraw, LegFuelCodes) {
  Speeds();
  vt::AircraftConfig.FUELCAPACITY = 5000;
  // Asked before the airports are added: unknown airports give -1.
  EXPECT_EQ(vt::EstimateLegFuel("KAAA", "KBBB", 5000), -1);
  Airport("KAAA", 0.0, 0.0, 0);
  Airport("KBBB", 0.0, 3.0, 0);
  // Three degrees along the equator are about 180 nm. The limit of 50000 is out of reach, so this
  // is the plain estimate.
  const int fuel = vt::EstimateLegFuel("KAAA", "KBBB", 50000);
  EXPECT_GT(fuel, 0);
  EXPECT_LT(fuel, 50000);
  // The third argument caps the result: an estimate above it returns the cap itself.
  EXPECT_EQ(vt::EstimateLegFuel("KAAA", "KBBB", 1000), 1000);
  // A climb rate of 0 has a code of its own, distinct from that of unknown airports.
  vt::AircraftConfig.CLIMBFPM = 0;
  EXPECT_EQ(vt::EstimateLegFuel("KAAA", "KBBB", 5000), -3);
}

// Seeded draws over three aircraft keep the draw's limits, and the manifest built from each draw
// adds up to its payload with the drawn passengers aboard.
struct Aircraft {
  // Selects the crew and weights in SetUp, names the map file and becomes the test's name suffix,
  // so it may hold only letters, digits and underscores. A name other than FRTR or JET1 gets the
  // small aircraft's figures.
  const char* name;
  int flightType;
  const char* map;  // a load map of the type, or nullptr
};

class SeededDraws : public PayloadDraw, public ::testing::WithParamInterface<Aircraft> {
 protected:
  // The base SetUp must run first: it creates the folders that InstallItems and MapFile write to
  // and resets the state filled in here.
  void SetUp() override {
    PayloadDraw::SetUp();
    InstallItems();
    Speeds();
    Airport("KAAA", 39.0, -104.0, 5400);
    Airport("KBBB", 41.0, -96.0, 1000);
    Route("KAAA", "KBBB");
    const Aircraft& a = GetParam();
    vt::FlightType = a.flightType;
    if (std::strcmp(a.name, "FRTR") == 0) {
      Crew(1, 0);
      Weights(100000, 55000, 30000, 40000);
      vt::AircraftConfig.VOLUMECLASS = 3;
    } else if (std::strcmp(a.name, "JET1") == 0) {
      Crew(1, 4);
      Weights(170000, 90000, 40000, 50000);
      vt::AircraftConfig.VOLUMECLASS = 3;
    } else {
      Crew(0, 0);
      Weights(12500, 8000, 3000, 2500);
      // This aircraft comes without a load map, so its seats are given directly.
      vt::AircraftConfig.PAXSEATS = 9;
      vt::AircraftConfig.JUMPSEATS = 1;
      vt::AircraftConfig.VOLUMECLASS = 1;
    }
    vt::scpy(vt::AircraftConfig.TYPE, vt::kAircraftTypeSize, a.name);
    if (a.map) {
      MapFile(std::string(a.flightType == 1 ? "Cargo\\" : "PAX\\") + a.name + ".cfg", a.map);
      // A map that fails to load stops the test here instead of letting it run as if the aircraft
      // had none.
      ASSERT_EQ(vt::FM(a.name, "", 1), 1);
    }
  }
};

TEST_P(SeededDraws, KeepTheLimitsAndBuildAManifestOfThePayload) {
  const Aircraft& a = GetParam();
  const vt::AircraftConfigRec& ac = vt::AircraftConfig;
  // Cargo flights carry their passengers in the jump seats, passenger flights in the cabin.
  const int seats = a.flightType == 2 ? ac.PAXSEATS : ac.JUMPSEATS;
  const int stationWeight = vt::StationCapacity(0);
  for (int loadAverage : {0, 60, 95, -1}) {
    vt::AirlineConfig.LOADAVG = loadAverage;
    for (unsigned seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "LOADAVG " << loadAverage << " seed " << seed);
      vplat::SeedRand(seed);
      // Both values are cleared so that nothing from the previous seed enters this draw or its
      // checks.
      vt::CurrentFlight.SpecialLoad = 0;
      vt::PayloadResult.BaggageWeight = 0;
      ASSERT_EQ(vt::MakePayload(0), 1);
      const vt::PayloadResultRec r = vt::PayloadResult;
      EXPECT_GE(r.Passengers, 0);
      EXPECT_LE(r.Passengers, seats);
      EXPECT_GE(r.Payload, 0);
      // The estimate's negative codes mean no figure, and count as no fuel in the weight check.
      const int fuel = r.LegFuel > 0 ? r.LegFuel : 0;
      EXPECT_LE(ac.EMPTYWEIGHT + fuel + r.Payload, ac.MAXTAKEOFFWEIGHT);
      const int special = vt::CurrentFlight.SpecialLoad;
      if (a.flightType == 1) {
        EXPECT_TRUE(special >= 0 && special <= 6);
        if (stationWeight > 0) {
          // The crew is allowed on top of what the stations hold.
          EXPECT_LE(r.Payload, stationWeight + r.CrewWeight);
        }
      } else {
        EXPECT_EQ(special, 0);
        const int people = r.Passengers * vt::WeightOfHumans + r.BaggageWeight + r.CrewWeight;
        // The payload must cover everyone aboard only where they fit under the take-off weight.
        // Full tanks leave the small aircraft 12500 - 8000 - 2500 = 2000 lb, and nine passengers
        // take 1530 of it before bags and crew.
        if (ac.EMPTYWEIGHT + fuel + people <= ac.MAXTAKEOFFWEIGHT) {
          EXPECT_GE(r.Payload, people);
        }
      }

      // Builds the manifest from the draw just made, so it has to follow MakePayload within the
      // same pass.
      vt::BMa(0);
      EXPECT_EQ(vt::CMW(0), vt::CurrentFlight.Payload);
      EXPECT_EQ(vt::ManifestState.Passengers, vt::CurrentFlight.Passengers);
      EXPECT_LE(vt::ManifestTable.Leg[0].LineCount, vt::kManifestLines);
      // Adds the lines up independently of CMW, so a total that agrees with the payload while the
      // lines do not is still caught.
      int sum = 0;
      for (int i = 0; i < vt::ManifestTable.Leg[0].LineCount; ++i) sum += vt::ManifestTable.Leg[0].Line[i].Weight;
      EXPECT_EQ(sum, vt::CurrentFlight.Payload);
    }
  }
}

// Station 1 holds the crew, 2 x 170 = 340 lb, and each of the four holds takes 10 pieces of 500
// lb, its 5000 lb limit. AC_Stations matches the number of Station lines.
constexpr const char* kFreighterMap =
    "Type=FRTR\r\nConfig=Cargo\r\nPAXSeats=0\r\nJumpseats=4\r\nAttendants=0\r\nAC_Stations=5\r\n"
    "Station=1,0,340,Crew\r\nLoad=1,C,2,170,CREW,0\r\n"
    "Station=2,1,5000\r\nLoad=2,G,10,500,H1,1\r\n"
    "Station=3,1,5000\r\nLoad=3,G,10,500,H2,2\r\n"
    "Station=4,2,5000\r\nLoad=4,G,10,500,H3,3\r\n"
    "Station=5,2,5000\r\nLoad=5,G,10,500,H4,4\r\n";
// Three cabin sections of 50 seats make the 150 of PAXSeats, each 50 x 170 = 8500 lb, and two
// holds take 10 x 400 = 4000 lb each.
constexpr const char* kJetMap =
    "Type=JET1\r\nConfig=Passenger\r\nPAXSeats=150\r\nJumpseats=2\r\nAttendants=4\r\nAC_Stations=6\r\n"
    "Station=1,0,340,Crew\r\nLoad=1,C,2,170,CREW,0\r\n"
    "Station=2,1,8500\r\nLoad=2,Y,50,170,FWD,1\r\n"
    "Station=3,1,8500\r\nLoad=3,Y,50,170,MID,2\r\n"
    "Station=4,1,8500\r\nLoad=4,Y,50,170,AFT,3\r\n"
    "Station=5,1,4000\r\nLoad=5,G,10,400,FH,4\r\n"
    "Station=6,1,4000\r\nLoad=6,G,10,400,AH,5\r\n";

// The flight type has to agree with the map: 1 files it under Cargo, 2 under PAX. PROP passes no
// map and so covers the draw without stations.
INSTANTIATE_TEST_SUITE_P(Aircraft, SeededDraws,
                         ::testing::Values(Aircraft{"FRTR", 1, kFreighterMap}, Aircraft{"JET1", 2, kJetMap},
                                           Aircraft{"PROP", 2, nullptr}),
                         [](const ::testing::TestParamInfo<Aircraft>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paytest
