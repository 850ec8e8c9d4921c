// The airline's companion files: route and competition fares, economics, charter nodes, the
// preferred parking; and the demo airline as one coherent whole.
#include <cstring>
#include <set>
#include <string>

#include "WorldData/Airline.h"
#include "tests/Airline/AirlineWorld.h"

namespace {

using airtest::AirlineWorld;
using vt::AirlineConfig;

class AirlineFares : public AirlineWorld {};

// A TICKET line gives two airports, a lower and an upper distance and then the fares. A line with
// an empty airport or fewer than seven fares takes no place in the table, so the good entries stay
// next to each other from index 0.
TEST_F(AirlineFares, TicketLinesNeedSevenFaresAndDefaultTheEighth) {
  Airline(".cfg", "NAME=Test\n");
  Airline("_Routes.cfg",
          "; origin, destination, bounds, fares\n"
          "TICKET=kden,kslc,0,600,100,300,500,0.4,0.6,0.5,0.7,222\n"  // eight fares
          "TICKET=KDEN,*,0,400,100,200,0,0.4,0.6,0.5,0.7\n"           // seven: the eighth is 150
          "TICKET=KDEN,KPHX,0,700,100,200,0,0.4,0.6,0.5\n"            // six: not counted
          "TICKET=KDEN,,0,700,100,200,0,0.4,0.6,0.5,0.7\n"            // empty destination: not counted
          "OTHER=KDEN,KPHX,0,700,100,200,0,0.4,0.6,0.5,0.7\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // This check must end the test on a wrong count, because the lines below index the table by
  // position.
  ASSERT_EQ(AirlineConfig.RouteCount, 2);
  // RoutesLoaded is a flag and not a count: it is 1 here with two routes in the table.
  EXPECT_EQ(AirlineConfig.RoutesLoaded, 1);
  const vt::TicketEntry& a = AirlineConfig.RouteFares[0];
  EXPECT_STREQ(a.Origin, "KDEN");       // the origin is upper-cased
  EXPECT_STREQ(a.Destination, "kslc");  // the destination stays as written
  EXPECT_EQ(a.LowerNm, 0);
  EXPECT_EQ(a.UpperNm, 600);
  EXPECT_DOUBLE_EQ(a.Fare[0], 100);
  EXPECT_DOUBLE_EQ(a.Fare[3], 0.4);
  EXPECT_DOUBLE_EQ(a.Fare[7], 222);
  const vt::TicketEntry& b = AirlineConfig.RouteFares[1];
  EXPECT_STREQ(b.Destination, "*");
  EXPECT_DOUBLE_EQ(b.Fare[6], 0.7);
  // The default of 150 lies midway between the first two fares of this line, 100 and 200.
  EXPECT_DOUBLE_EQ(b.Fare[7], 150);
  EXPECT_TRUE(Logged("2 airline routes loaded."));
}

// Follows LoadCompetition through its three outcomes: the airline's own file, then the shared file
// once that one is deleted, then -1 when neither is left. Unlike route fares, competition fares
// have the destination upper-cased as well as the origin.
TEST_F(AirlineFares, CompetitionUpperCasesBothAirportsAndFallsBackToTheSharedFile) {
  Airline(".cfg", "NAME=Test\n");
  // LoadAirline reads the competition only when a routes file was found, so this one line is
  // needed for the checks below.
  Airline("_Routes.cfg", "TICKET=KDEN,KSLC,0,600,1,2,3,4,5,6,7\n");
  Airline("_Competition.cfg", "TICKET=kden,ksea,0,1000,159,399,0,0.46,0.65,0.59,0.74\n");
  // The shared file holds two entries and the airline's own file one, so the count alone tells
  // which of them was read.
  Shared("Competition.cfg", "TICKET=*,*,0,500,1,2,3,4,5,6,7\nTICKET=*,*,500,3000,1,2,3,4,5,6,7\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  ASSERT_EQ(AirlineConfig.CompetitionCount, 1);
  EXPECT_STREQ(AirlineConfig.CompetitionFares[0].Origin, "KDEN");
  EXPECT_STREQ(AirlineConfig.CompetitionFares[0].Destination, "KSEA");
  EXPECT_TRUE(Logged("Reading " + airlines_ + "TST_Competition.cfg"));
  EXPECT_TRUE(Logged("1 chunks of competition data loaded."));

  ASSERT_EQ(vplat::FileDelete((airlines_ + "TST_Competition.cfg").c_str()), 0);
  EXPECT_EQ(vt::LoadCompetition(), 1);
  // The count is 2 and not 3, so a new read replaces the earlier entries and does not add to them.
  EXPECT_EQ(AirlineConfig.CompetitionCount, 2);
  EXPECT_TRUE(Logged("Reading " + config_ + "Competition.cfg"));

  ASSERT_EQ(vplat::FileDelete((config_ + "Competition.cfg").c_str()), 0);
  EXPECT_EQ(vt::LoadCompetition(), -1);
  EXPECT_TRUE(Logged("Competition data not found."));
}

// The competition file exists here, but it is left unread because the routes are missing. That is
// no failure of the airline, and LoadAirline still returns 1.
TEST_F(AirlineFares, WithoutARoutesFileThereIsNoCompetitionRead) {
  Airline(".cfg", "NAME=Test\n");
  Airline("_Competition.cfg", "TICKET=KDEN,KSEA,0,1000,1,2,3,4,5,6,7\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(AirlineConfig.RoutesLoaded, 0);
  EXPECT_EQ(AirlineConfig.CompetitionCount, 0);
  EXPECT_TRUE(Logged("Checking for airline routes."));
  EXPECT_TRUE(Logged("Airline routes not found."));
}

// Of 530 valid lines the first 512 are kept in file order and the other 18 are dropped, with the
// load still reported as good. The last slot, 511, therefore holds the line written for i = 511.
TEST_F(AirlineFares, TheRouteTableHolds512Entries) {
  std::string routes;
  for (int i = 0; i < 530; ++i) routes += "TICKET=KDEN,K" + std::to_string(1000 + i) + ",0,600,1,2,3,4,5,6,7\n";
  Airline("_Routes.cfg", routes);
  // LoadRoutes is called directly, with no main airline file on disk. It needs only the airline
  // code to find its own file.
  EXPECT_EQ(vt::LoadRoutes(), 1);
  EXPECT_EQ(AirlineConfig.RouteCount, vt::kFareTableSize);
  EXPECT_STREQ(AirlineConfig.RouteFares[511].Destination, "K1511");
}

class AirlineEconomics : public AirlineWorld {};

// Covers each kind of line in the economics file. The prices are divided on reading, the service
// costs go to fixed slots in the order Y, J, F, W, and the lists fill their arrays from index 0.
TEST_F(AirlineEconomics, FiguresOfTheAirlineFile) {
  Airline("_Economics.cfg",
          "JETA=67\nAVGAS=9\nSERVCOSTY=9\nSERVCOSTJ=24\nSERVCOSTF=41\nSERVCOSTW=14\n"
          "PAX=0.10,0.20,0.30\nCARGO=0.4,0.6,0.5,0.7\nLOADFACTOR=-10,-5,0,5,10,15\nAIRLINE_USAGE=5\n");
  ASSERT_EQ(vt::LoadEconomics(), 1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 10.0, 1e-9);  // 67 a gallon is 10 a pound
  // Avgas uses a divisor of its own: 9 a gallon is stored as 1.5 a pound, so it divides by 6 where
  // jet fuel divides by 6.7.
  EXPECT_NEAR(AirlineConfig.AvgasPrice, 1.5, 1e-9);
  EXPECT_EQ(AirlineConfig.ServiceCost[0], 9);
  EXPECT_EQ(AirlineConfig.ServiceCost[1], 24);
  EXPECT_EQ(AirlineConfig.ServiceCost[2], 41);
  EXPECT_EQ(AirlineConfig.ServiceCost[3], 14);
  EXPECT_DOUBLE_EQ(AirlineConfig.PaxFigures[2], 0.30);
  EXPECT_NEAR(AirlineConfig.PaxFigures[3], 0.15, 1e-12);  // empty: the mean of the first two
  EXPECT_DOUBLE_EQ(AirlineConfig.CargoFigures[3], 0.7);
  EXPECT_EQ(AirlineConfig.LoadFactorAdjust[0], -10);
  EXPECT_EQ(AirlineConfig.LoadFactorAdjust[5], 15);
  EXPECT_EQ(AirlineConfig.CPAPU, 10);  // clamped to 10..100
  EXPECT_TRUE(Logged("Reading " + airlines_ + "TST_Economics.cfg"));
  EXPECT_TRUE(Logged("JETA=10"));
  EXPECT_TRUE(Logged("AVGAS=1"));
  EXPECT_TRUE(Logged("Economics read"));
  EXPECT_TRUE(Logged("CPAPU = 10.0"));
}

// Three stages share one record, so each result depends on the one before. The price of 20 set in
// the first stage must survive the other two.
TEST_F(AirlineEconomics, SharedFileEmptyCodeAndMissingFiles) {
  Shared("Economics.cfg", "JETA=134\nPAX=1,2,3,4\nAIRLINE_USAGE=100\n");
  ASSERT_EQ(vt::LoadEconomics(), 1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 20.0, 1e-9);
  EXPECT_DOUBLE_EQ(AirlineConfig.PaxFigures[3], 4);
  // At full usage the CPAPU line is left out of the log, while the clamped value of 10 in the test
  // above is logged.
  EXPECT_FALSE(Logged("CPAPU = 100.0"));

  // With no airline code nothing is read.
  vt::AirlineCode[0] = 0;
  Shared("Economics.cfg", "JETA=67\n");
  // An empty code counts as success although the file was not read. The price shows it: the new
  // figure of 67 would have turned 20 into 10.
  EXPECT_EQ(vt::LoadEconomics(), 1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 20.0, 1e-9);

  // The code has to be back in place before the next call, or the early return for an empty code
  // would hide the missing file.
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
  ASSERT_EQ(vplat::FileDelete((config_ + "Economics.cfg").c_str()), 0);
  EXPECT_EQ(vt::LoadEconomics(), -1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 20.0, 1e-9);  // unchanged
  EXPECT_TRUE(Logged("Economics data not found."));
}

// LoadCompetition needs the prices, so it reads the economics itself when they are still unknown.
// Nothing in this test calls LoadEconomics.
TEST_F(AirlineEconomics, CompetitionLoadsMissingEconomicsFirst) {
  Airline("_Economics.cfg", "JETA=67\nAVGAS=6\nSERVCOSTY=9\nCARGO=1,2,3,4\n");
  Airline("_Competition.cfg", "TICKET=KDEN,KSEA,0,1000,1,2,3,4,5,6,7\n");
  ASSERT_EQ(vt::LoadCompetition(), 1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 10.0, 1e-9);
  // With every price known the economics file is not read again.
  Airline("_Economics.cfg", "JETA=134\n");
  ASSERT_EQ(vt::LoadCompetition(), 1);
  EXPECT_NEAR(AirlineConfig.JetAPrice, 10.0, 1e-9);
}

class AirlineNodes : public AirlineWorld {};

// A node line gives a name and a weight. The name is upper-cased and ends at the first blank or
// semicolon, yet the weight is still taken from behind the comma, as the 12 for KSLC shows.
TEST_F(AirlineNodes, NodeLinesNamesAndWeights) {
  // The percentage has no effect on which nodes are stored. It is set here because the log line
  // with the node count repeats it.
  vt::OptionSettings.PERCENTNODE = 70;
  Airline("_nodes.txt",
          "; charter destinations\n"
          "NODE=kden,40\n"
          "NODE=  KSLC;x,12\n"   // ends at ';' after the first character
          "NODE=KPHX extra,9\n"  // ends at the blank
          "NODE=,5\n"            // no name: skipped
          "NODE=KABQ\n"          // no weight: 0
          "NODE=KLONGNAME,3\n"); // cut to 7 characters
  ASSERT_EQ(vt::LoadNodes(), 1);
  ASSERT_EQ(AirlineConfig.NodeCount, 5);
  EXPECT_STREQ(AirlineConfig.NodeName[0], "KDEN");
  EXPECT_EQ(AirlineConfig.NodeWeight[0], 40);
  EXPECT_STREQ(AirlineConfig.NodeName[1], "KSLC");
  EXPECT_EQ(AirlineConfig.NodeWeight[1], 12);
  EXPECT_STREQ(AirlineConfig.NodeName[2], "KPHX");
  EXPECT_EQ(AirlineConfig.NodeWeight[2], 9);
  EXPECT_STREQ(AirlineConfig.NodeName[3], "KABQ");
  EXPECT_EQ(AirlineConfig.NodeWeight[3], 0);
  EXPECT_STREQ(AirlineConfig.NodeName[4], "KLONGNA");
  EXPECT_TRUE(Logged("SSF I101"));
  EXPECT_TRUE(Logged("5 nodes loaded - Pct=70"));
  EXPECT_TRUE(Logged("Looking for Airline Nodes file: " + airlines_ + "TST_nodes.txt"));

  // The lookup compares the whole name exactly. Stored names are upper-case, so a caller has to
  // pass an upper-case name, and the first letters of one are not enough.
  EXPECT_EQ(vt::NodeExists("KDEN"), 1);
  EXPECT_EQ(vt::NodeExists("kden"), 0);  // case-sensitive
  EXPECT_EQ(vt::NodeExists("KDE"), 0);
  EXPECT_EQ(vt::NodeExists(""), 0);

  ASSERT_EQ(vplat::FileDelete((airlines_ + "TST_nodes.txt").c_str()), 0);
  EXPECT_EQ(vt::LoadNodes(), -1);
  // A failed load empties the list. This differs from LoadAirline and LoadEconomics, which keep
  // the old values when their file is missing.
  EXPECT_EQ(AirlineConfig.NodeCount, 0);
  EXPECT_EQ(vt::NodeExists("KDEN"), 0);
  EXPECT_TRUE(Logged("Nodes file not found."));
}

// The names run from N0 to N4099 and the first 4096 are kept, so N4095 is the last one found and
// N4096 the first one dropped.
TEST_F(AirlineNodes, TheListHolds4096Nodes) {
  std::string nodes;
  for (int i = 0; i < 4100; ++i) nodes += "NODE=N" + std::to_string(i) + "," + std::to_string(i % 7) + "\n";
  Airline("_nodes.txt", nodes);
  ASSERT_EQ(vt::LoadNodes(), 1);
  EXPECT_EQ(AirlineConfig.NodeCount, vt::kNodeTableSize);
  EXPECT_EQ(vt::NodeExists("N4095"), 1);
  EXPECT_EQ(vt::NodeExists("N4096"), 0);
}

// LoadAirlineParking only adds codes to spots that are already in the global table, so each test
// must fill that table before it calls the loader.
class AirlineParking : public AirlineWorld {
 protected:
  // A parking table of three spots at KDEN: GATE 12, GATE 14 and PARK 3.
  void SetUpSpots() {
    // The table belongs to one airport, and its code here is the one the tests pass to the loader.
    vt::scpy(vt::ParkingSpotTable.Icao, vt::kIcaoSize, "KDEN");
    const int spots[3][2] = {{10, 12}, {10, 14}, {1, 3}};
    for (int i = 0; i < 3; ++i) {
      // The table is global, so each entry is cleared first. Codes left by another test would
      // otherwise push the new ones into later slots.
      vt::ParkingSpotTable.Entry[i] = vt::ParkingSpotRec{};
      vt::ParkingSpotTable.Entry[i].NameCode = static_cast<uint16_t>(spots[i][0]);
      vt::ParkingSpotTable.Entry[i].Number = static_cast<uint16_t>(spots[i][1]);
    }
    // Last is the index of the final spot and not a count, so three spots give 2.
    vt::ParkingSpotTable.Last = 2;
  }
  const char* Code(int spot, int slot) { return vt::ParkingSpotTable.Entry[spot].Airlines[slot]; }
};

// A line names an airport, a kind, a number and then any count of codes. Airport and kind must
// match as written, while the codes are upper-cased before they are stored. A line that matches no
// spot is passed over and the reading goes on.
TEST_F(AirlineParking, CodesAreStoredAgainstTheMatchingSpots) {
  SetUpSpots();
  Airline("_Parking.txt",
          "; airport kind number codes\n"
          "KDEN GATE 12 rdg abc\n"
          "kden GATE 14 XYZ\n"    // the ICAO is case-sensitive
          "KDEN GATE 14 DEF GH\n" // a two-letter code at the end of a line is not read
          "KDEN PARK 3 NWR JETWAY\n"
          "KDEN GATE 99 QQQ\n"    // no such spot
          "KDEN gate 12 LOW\n"    // the kind is matched as written: no such kind
          "KLAX GATE 12 LLL\n");
  // The second argument picks the file: 1 reads the airline's own parking file and 0 the shared
  // one.
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 1), 1);
  EXPECT_STREQ(Code(0, 0), "RDG");
  EXPECT_STREQ(Code(0, 1), "ABC");
  EXPECT_STREQ(Code(0, 2), "");  // "gate 12" names no spot: LOW is not stored
  EXPECT_FALSE(Logged("Found APC LOW"));
  // DEF in slot 0 also shows that XYZ, from the line with the lower-case airport, was not stored
  // for this spot.
  EXPECT_STREQ(Code(1, 0), "DEF");
  EXPECT_STREQ(Code(1, 1), "");
  EXPECT_STREQ(Code(2, 0), "JETWAY");  // the jetway mark takes slot 0, the code moves behind it
  EXPECT_STREQ(Code(2, 1), "NWR");
  EXPECT_TRUE(Logged("Airline parking pathname (" + airlines_ + "TST_Parking.txt) found"));
  EXPECT_TRUE(Logged("Found APC RDG"));
  EXPECT_TRUE(Logged("Found a JETWAY"));

  // A second reading appends behind the codes already held.
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 1), 1);
  // RDG is stored again behind RDG and ABC, so duplicates are not filtered and repeated loads use
  // up the slots. Only the jetway mark is kept single, which is why NWR lands in slot 2 of its
  // spot and not in slot 3.
  EXPECT_STREQ(Code(0, 2), "RDG");
  EXPECT_STREQ(Code(2, 0), "JETWAY");
  EXPECT_STREQ(Code(2, 2), "NWR");
}

// The result has three levels: -1 when the file is missing or no spot matched, 0 when a spot
// matched but no airline code was stored, and 1 when at least one was. The jetway mark does not
// count as a code, so a line with nothing else gives 0 even though it changes the spot.
TEST_F(AirlineParking, ResultsOfTheSharedFile) {
  SetUpSpots();
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 0), -1);
  EXPECT_TRUE(Logged("Airline parking pathname (" + config_ + "Preferred_Parking.txt) not found"));

  Shared("Preferred_Parking.txt", "KDEN GATE 77 RDG\n");
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 0), -1);  // no spot matched
  Shared("Preferred_Parking.txt", "KDEN GATE 12 AB\n");
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 0), 0);  // a spot matched, no code stored
  Shared("Preferred_Parking.txt", "KDEN GATE 12 JETWAY\n");
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 0), 0);
  EXPECT_STREQ(Code(0, 0), "JETWAY");
  Shared("Preferred_Parking.txt", "KDEN GATE 12 JETWAY RDG\n");
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 0), 1);
  EXPECT_STREQ(Code(0, 0), "JETWAY");  // already marked: no second mark
  EXPECT_STREQ(Code(0, 1), "RDG");
}

TEST_F(AirlineParking, AFullListTakesNoMoreCodes) {
  SetUpSpots();
  // Fills every slot with a code of its own, C0, C1 and so on, so that an overwritten slot could
  // be recognised.
  for (int i = 0; i < vt::kSpotAirlineCodes; ++i)
    std::snprintf(vt::ParkingSpotTable.Entry[0].Airlines[i], vt::kSpotAirlineCodeSize, "C%d", i);
  Airline("_Parking.txt", "KDEN GATE 12 RDG\n");
  // The spot matches but has no free slot, so the result is 0, the same as for a line without a
  // usable code.
  EXPECT_EQ(vt::LoadAirlineParking("KDEN", 1), 0);
  EXPECT_STREQ(Code(0, 95), "C95");
}

class DemoAirline : public AirlineWorld {};

// Loads the demo files together and checks that they agree with each other. The counts and values
// are those of the installed files, so a change to the demo data has to be repeated here.
TEST_F(DemoAirline, LoadsAsOneCoherentAirline) {
  InstallDemoAirline();
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_STREQ(AirlineConfig.NAME, "Ridgeline Air");
  EXPECT_STREQ(AirlineConfig.CODE, "RDG");
  EXPECT_STREQ(AirlineConfig.HOMEBASE, "KDEN");
  EXPECT_EQ(AirlineConfig.ARRIVALMAX, 90);
  EXPECT_EQ(AirlineConfig.ARRIVALMIN, 20);
  EXPECT_EQ(AirlineConfig.POLICYLIGHTS_LL, 1);
  EXPECT_EQ(AirlineConfig.POLICY_BLOCK_TIME, 1);
  EXPECT_EQ(AirlineConfig.PositionReportMode, 2);
  EXPECT_STREQ(AirlineConfig.PayLevelName[9], "Chief Pilot");
  EXPECT_STREQ(AirlineConfig.PayLevelName[4], "Level 5");  // "Senior First Officer" is 20 characters
  EXPECT_EQ(AirlineConfig.RouteCount, 9);
  EXPECT_EQ(AirlineConfig.CompetitionCount, 4);
  // The file's price is 4 a gallon, and the expected value uses the same division by 6.7 as the
  // economics tests.
  EXPECT_NEAR(AirlineConfig.JetAPrice, 4 / 6.7, 1e-12);
  EXPECT_EQ(AirlineConfig.CPAPU, 85);
  EXPECT_EQ(vt::LoadNodes(), 1);
  EXPECT_EQ(AirlineConfig.NodeCount, 16);

  ASSERT_EQ(vt::LoadSchedule(), 1);
  EXPECT_EQ(vt::ScheduleCount, 29);
  EXPECT_EQ(vt::SchMaxNo, 231);
  // Every flight of the week touches the hub, every airport it serves is a charter node, and every
  // day of the week has flights.
  std::set<char> days;
  for (int i = 0; i < vt::ScheduleCount; ++i) {
    const vt::ScheduledFlight& e = vt::ScheduleTable[i];
    // A flight counts as touching the hub when it starts there, ends there or has it among its
    // legs, so the verdict has to wait until the legs have been walked.
    bool hub = std::strcmp(e.From, "KDEN") == 0 || std::strcmp(e.To, "KDEN") == 0;
    EXPECT_EQ(vt::NodeExists(e.From), 1) << e.FlightNumber;
    EXPECT_EQ(vt::NodeExists(e.To), 1) << e.FlightNumber;
    for (int k = 0; k < e.LegCount; ++k) {
      EXPECT_EQ(vt::NodeExists(e.Legs[k]), 1) << e.FlightNumber;
      hub = hub || std::strcmp(e.Legs[k], "KDEN") == 0;
    }
    EXPECT_TRUE(hub) << e.FlightNumber;
    // A '0' in the day list stands for every day, like '*', so both are stored as one mark. The
    // check below then accepts a day that is either listed itself or covered by that mark.
    for (const char* d = e.Days; *d; ++d) days.insert(*d == '0' ? '*' : *d);
  }
  for (char d : std::string("1234567")) EXPECT_TRUE(days.count(d) || days.count('*')) << d;

  int out = 0, in = 0;
  // The times come back through the two pointers, and the result only tells that they were found.
  EXPECT_EQ(vt::GetGroundTimes("KDEN", 12000, &out, &in), 1);
  EXPECT_EQ(out, 18);
  EXPECT_EQ(in, 14);
  // The same variables are passed again, so 20 in place of the earlier 18 shows that this call
  // wrote its own value.
  EXPECT_EQ(vt::GetGroundTimes("KLAX", 12000, &out, &in), 1);  // from the shared file
  EXPECT_EQ(out, 20);
}

}  // namespace
