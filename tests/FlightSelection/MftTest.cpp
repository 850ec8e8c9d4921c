// MFT: the offered list from the schedule and the charters, its filters and its log line; the
// charter flight number and destination.
#include "tests/FlightSelection/SelectionWorld.h"

namespace seltest {
namespace {

class Mft : public SelectionWorld {
 protected:
  // The search reloads the airports around the departure from airports.cfg: the file holds the
  // table as the test set it up.
  int Search(int flightNo = -1, int keep = 0, const char* from = "KJFK") {
    if (!written_) {
      std::vector<airtest::Apt> all;
      for (int i = 0; i < vt::AirportTable.Count; ++i) {
        airtest::Apt a = airtest::At(vt::AirportTable.Icao[i], vt::AirportTable.Lat[i], vt::AirportTable.Lon[i]);
        a.alt = vt::AirportTable.Alt[i];
        a.rwy = vt::AirportTable.Rwy[i];
        all.push_back(a);
      }
      WriteAirports(all);
      written_ = true;
    }
    Here(from);
    return vt::MFT(3, flightNo, from, keep);
  }
  bool written_ = false;
  static std::string Arrivals() {
    std::string out;
    for (int i = 0; i < vt::FlightChoices.Count; ++i) out += std::string(vt::FlightChoices.Entry[i].Arr) + " ";
    return out;
  }
};

TEST_F(Mft, ListsTheScheduleInOrderAndLogsTheSearch) {
  Entry(10, "KJFK", "KBOS", 1000);
  Entry(11, "KLGA", "KBOS", 1000);  // not from here
  Entry(12, "KJFK", "KPHL", 1000);
  Entry(13, "KJFK", "KBWI", 1000);
  EXPECT_EQ(Search(), 3);
  EXPECT_EQ(Arrivals(), "KBOS KPHL KBWI ");
  const vt::FlightChoice& c = vt::FlightChoices.Entry[1];
  EXPECT_EQ(c.FlightNo, 12);
  EXPECT_STREQ(c.Dep, "KJFK");
  EXPECT_GT(c.Distance, 60);
  EXPECT_GT(c.BlockMinutes, 20);
  EXPECT_GT(c.Fuel, 0);
  EXPECT_EQ(c.Flight.FlightNo, 12);
  EXPECT_TRUE(ts::LogHasStart("MFT - d=3 f=-1 i=KJFK, l=0 l= MF=32 MP=4 CF=0 CS="));
  EXPECT_TRUE(ts::LogHasStart("AC - PW=17000 PS=19 "));
  EXPECT_TRUE(ts::LogHasStart("AP - RCA="));
  // The list is the page's own: the trip's leg table is not touched.
  EXPECT_EQ(vt::LegTableLastIndex(), -1);
}

// The plan values are the last examined flight's once the search ends: the flight accepted from
// the list gets its own distance, course, ground and block minutes, fuel and load minutes back,
// whichever place it had in the list (KBOS 163 NM, KORD 640 NM, KBWI 160 NM from KJFK).
TEST_F(Mft, TheAcceptedFlightIsPlannedAsItsOwnLeg) {
  Entry(10, "KJFK", "KBOS", 1000);
  Entry(12, "KJFK", "KORD", 1000);
  Entry(13, "KJFK", "KBWI", 1000);
  ASSERT_EQ(Search(), 3);
  for (int chosen : {0, 1, 2}) {
    SCOPED_TRACE(vt::FlightChoices.Entry[chosen].Arr);
    // Run the search again so that the last examined flight is KBWI's, whichever is accepted.
    ASSERT_EQ(Search(), 3);
    const vt::FlightChoice c = vt::FlightChoices.Entry[chosen];
    ASSERT_EQ(vt::SetupLegAirports(chosen), 1);
    EXPECT_STREQ(vt::CurrentFlight.Dest, c.Arr);
    EXPECT_EQ(vt::LegPlan.Distance, c.Distance);
    EXPECT_EQ(vt::PlannedFlight.BlockMinutes, c.BlockMinutes);
    int depOut = 0, unused = 0, destIn = 0;
    vt::GetGroundTimes("KJFK", 14511, &depOut, &unused);
    vt::GetGroundTimes(c.Arr, vt::AirportTable.Rwy[vt::FindAirport(c.Arr)], &unused, &destIn);
    EXPECT_EQ(vt::RoutePlan.GroundMinTotal, depOut + destIn);
    EXPECT_EQ(vt::LegTable.Slot[0].GroundMinutes, depOut + destIn);
    // The fuel is the chosen leg's, planned with the alternate when one was found, and the payload
    // stays within the take-off weight with it.
    if (std::strlen(vt::CurrentFlight.Alt) < 2) {
      EXPECT_EQ(vt::CurrentFlight.Fuel, c.Fuel);
      EXPECT_EQ(vt::CurrentFlight.Payload, c.Payload);
    } else {
      EXPECT_EQ(vt::PlannedFlight.AlternateIndex, vt::FindAirport(vt::CurrentFlight.Alt));
      EXPECT_LE(vt::CurrentFlight.Payload, c.Payload);
    }
    const vt::AircraftConfigRec& ac = vt::AircraftConfig;
    const int limit = ac.MAXTAKEOFFWEIGHT > 0 ? ac.MAXTAKEOFFWEIGHT : ac.MAXGROSSWEIGHT;
    if (limit > 0) {
      EXPECT_LE(vt::CurrentFlight.Payload + vt::CurrentFlight.Fuel + ac.EMPTYWEIGHT, limit);
    }
    EXPECT_EQ(vt::CurrentFlight.LoadMinutes, vt::CurrentFlight.Payload / 2000 * vt::ProfileSettings.SecsPerTon / 60 + 1);
  }
  // Planned again, each leg differs from the one examined last.
  ASSERT_EQ(Search(), 3);
  ASSERT_EQ(vt::SetupLegAirports(1), 1);
  EXPECT_GT(vt::LegPlan.Distance, 600);
}

TEST_F(Mft, FlightNumberFilterAndForcedDestination) {
  Entry(10, "KJFK", "KBOS", 1000);
  Entry(12, "KJFK", "KPHL", 1000);
  Entry(12, "KJFK", "KBWI", 1000);
  EXPECT_EQ(Search(12), 2);
  EXPECT_EQ(Arrivals(), "KPHL KBWI ");
  vt::scpy(vt::ForcedDest, vt::kForcedDestSize, "KBWI");
  EXPECT_EQ(Search(), 1);
  EXPECT_EQ(Arrivals(), "KBWI ");
}

TEST_F(Mft, ManyFlightsFillTheListNotTheLegTable) {
  // MAXFLIGHTS 256 stored flights: the list holds them all, the leg table's 6 slots stay empty.
  vt::AirlineConfig.MAXFLIGHTS = 256;
  // Idents of letters only (a numeric ident is refused as a destination).
  auto name = [](int i) { return std::string("X") + char('A' + i / 26 % 26) + char('A' + i % 26) + "Z"; };
  for (int i = 0; i < 300; ++i) Put(name(i).c_str(), 41.5 + (i % 20) * 0.05, -73.0 - (i / 20) * 0.05);
  for (int i = 0; i < 300; ++i) Entry(1000 + i, "KJFK", name(i).c_str(), 1000);
  EXPECT_EQ(Search(), 256);
  EXPECT_EQ(vt::FlightChoices.Entry[255].FlightNo, 1255);
  EXPECT_EQ(vt::LegTableLastIndex(), -1);
}

TEST_F(Mft, KeepListsFlightsWhoseFuelExceedsTheTanks) {
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  Entry(10, "KJFK", "KORD", 1000);   // 640 NM
  Entry(11, "KJFK", "KBOS", 1000);
  vt::AircraftConfig.FUELCAPACITY = 1200;
  vt::AircraftConfig.CruiseBurn = 12;
  EXPECT_EQ(Search(-1, 0), 1);
  EXPECT_EQ(Arrivals(), "KBOS ");
  const int withKeep = Search(-1, 1);
  EXPECT_EQ(withKeep, 2);
  EXPECT_GT(vt::FlightChoices.Entry[0].OverCapacity, 0);
  // The administrator never lists them and shows 0 for keep.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  EXPECT_EQ(Search(-1, 1), 1);
  EXPECT_TRUE(ts::LogHasStart("MFT - d=3 f=-1 i=KJFK, l=0 "));
}

TEST_F(Mft, ChartersWhenTheScheduleRunsOut) {
  vt::AirlineConfig.CHARTERPCT = 100;
  vt::AirlineConfig.CHARTERMAX = 3;
  vt::OptionSettings.PERCENTNODE = 0;
  Entry(10, "KJFK", "KBOS", 1000);
  const int n = Search();
  // The scheduled flight, then one to three charters to distinct airports.
  ASSERT_GE(n, 2);
  ASSERT_LE(n, 4);
  EXPECT_EQ(vt::FlightChoices.Entry[0].FlightNo, 10);
  EXPECT_LE(n - 1, vt::AllowedCharters);
  for (int i = 1; i < n; ++i) {
    const vt::FlightChoice& c = vt::FlightChoices.Entry[i];
    EXPECT_LT(c.DepTime, 0);
    EXPECT_GT(c.FlightNo, 10);
    EXPECT_STRNE(c.Arr, "KJFK");
    for (int j = 1; j < i; ++j) EXPECT_STRNE(c.Arr, vt::FlightChoices.Entry[j].Arr);
    EXPECT_EQ(vt::CharterOffered[vt::SearchAirportTable(c.Arr)], 1);
  }
  // Charters refused: the schedule alone.
  vt::AirlineConfig.CHARTERPCT = 0;
  EXPECT_EQ(Search(), 1);
}

TEST_F(Mft, HomeBiasSendsTheCharterHome) {
  vt::AirlineConfig.CHARTERPCT = 100;
  vt::AirlineConfig.CHARTERMAX = 1;
  vt::AirlineConfig.HOMEBIAS = 100;
  vt::scpy(vt::AirlineConfig.HOMEBASE, sizeof vt::AirlineConfig.HOMEBASE, "KBDL");
  EXPECT_EQ(Search(), 1);
  EXPECT_STREQ(vt::FlightChoices.Entry[0].Arr, "KBDL");
  // At home the bias does not apply.
  Here("KBDL");
  EXPECT_EQ(Search(-1, 0, "KBDL"), 1);
  EXPECT_STRNE(vt::FlightChoices.Entry[0].Arr, "KBDL");
}

TEST_F(Mft, NewFlightNumberAboveEverythingInUse) {
  vt::OptionSettings.FLIGHTGAP = 1;  // no random gap
  vt::SchMaxNo = 0;
  // Empty logbook and list: SchMaxNo + r + 1 for a start r of 1..500, 100..199 for r = 0.
  for (unsigned seed = 1; seed < 40; ++seed) {
    vplat::SeedRand(seed);
    const int r = vplat::Rand() % 501;
    vplat::SeedRand(seed);
    const int n = vt::NewFlightNumber();
    if (r > 0) {
      EXPECT_EQ(n, r + 1);
    } else {
      EXPECT_GE(n, 100);
      EXPECT_LE(n, 199);
    }
  }
  // The logbook's and the list's numbers count.
  vt::LogCount = 1;
  vt::Logbook[0].Logno = 4000;
  EXPECT_GT(vt::NewFlightNumber(), 4000);
  vt::FlightChoices.Count = 1;
  vt::FlightChoices.Entry[0].FlightNo = 6000;
  EXPECT_EQ(vt::NewFlightNumber(), 6001);
  // Above MAXFLIGHTNO: from SchMaxNo + r on, past the numbers in use.
  vt::AirlineConfig.MAXFLIGHTNO = 5000;
  vt::OptionSettings.FLIGHTGAP = 20;
  vt::FlightChoices.Count = 0;
  vt::SchMaxNo = 3990;
  const int n = vt::NewFlightNumber();
  EXPECT_GE(n, 3990);
  EXPECT_NE(n, 4000);
}

TEST_F(Mft, FindNodeNeedsAirportsAndKeepsToNodes) {
  vt::MaxRangeNM = 400;
  const int saved = vt::AirportTable.Count;
  vt::AirportTable.Count = 0;
  EXPECT_EQ(vt::FindNode(), -1);
  vt::AirportTable.Count = saved;
  // Nodes only: with PERCENTNODE 100 every pick is a node.
  vt::OptionSettings.PERCENTNODE = 100;
  vt::AirlineConfig.NodeCount = 1;
  vt::scpy(vt::AirlineConfig.NodeName[0], vt::kNodeNameSize, "KPIT");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(vt::FindNode(), vt::SearchAirportTable("KPIT"));
  vt::CharterOffered[vt::SearchAirportTable("KPIT")] = 1;
  EXPECT_EQ(vt::FindNode(), -1);
  // Without nodes any airport beyond 20 NM and within range.
  vt::OptionSettings.PERCENTNODE = 0;
  const int q = vt::FindNode();
  ASSERT_GE(q, 0);
  EXPECT_STRNE(vt::AirportTable.Icao[q], "KLGA");  // 9 NM away
  EXPECT_STRNE(vt::AirportTable.Icao[q], "KJFK");
}

}  // namespace
}  // namespace seltest
