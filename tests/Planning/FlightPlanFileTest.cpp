// The .PLN reader: both file forms against fixtures written to the simulators' formats, the
// coordinate and name cleaning rules, malformed files, the table limits and the navaid look-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Papers/PendingDocuments.h"
#include "tests/Planning/PlanningWorld.h"

namespace {

using plantest::PlanningWorld;
using vt::FlightPlan;

struct Expected {
  const char* name;
  const char* type;
  double latitude;
  double longitude;
  int altitude;
};

void ExpectWaypoints(const std::vector<Expected>& expected) {
  ASSERT_EQ(FlightPlan.WaypointCount, static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("waypoint " + std::to_string(i));
    const vt::PlanWaypoint& w = FlightPlan.Waypoint[i];
    EXPECT_STREQ(w.Name, expected[i].name);
    EXPECT_STREQ(w.Type, expected[i].type);
    EXPECT_NEAR(w.Latitude, expected[i].latitude, 1e-5);
    EXPECT_NEAR(w.Longitude, expected[i].longitude, 1e-5);
    EXPECT_EQ(w.Altitude, expected[i].altitude);
  }
}

TEST_F(PlanningWorld, XmlPlanOfFsx) {
  NorthwestAirports();
  vt::scpy(vt::CurrentFlight.Dep, 5, "KSEA");
  vt::scpy(vt::CurrentFlight.Dest, 5, "KPDX");
  Fixture("wpNavAID.txt", navdata_ + "\\Navdata\\wpNavAID.txt");
  ASSERT_EQ(vplat::FolderCreateAll((root_ + "Plans").c_str()), 0);
  const std::string path = Fixture("KSEA_KPDX_fsx.pln", root_ + "Plans\\KSEA_KPDX_fsx.pln");
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);

  EXPECT_EQ(FlightPlan.Loaded, 1);
  EXPECT_STREQ(FlightPlan.Name, "KSEA_KPDX_FSX");
  EXPECT_STREQ(FlightPlan.Title, "KSEA to KPDX");
  EXPECT_STREQ(FlightPlan.Description, "KSEA, KPDX");  // the plan's own Descr, after the document's
  EXPECT_EQ(FlightPlan.Type, vt::kPlanTypeIfr);
  EXPECT_EQ(FlightPlan.RouteType, 3);
  EXPECT_EQ(FlightPlan.CruisingAltitude, 25000);
  EXPECT_EQ(FlightPlan.CruisingAltitude2, 25000);
  EXPECT_STREQ(FlightPlan.DepartureId, "KSEA");
  EXPECT_STREQ(FlightPlan.DestinationId, "KPDX");
  EXPECT_STREQ(FlightPlan.DepartureName, "Seattle-Tacoma Intl");
  EXPECT_STREQ(FlightPlan.DestinationName, "Portland Intl");
  EXPECT_STREQ(FlightPlan.DepartureParking, "GATE S 12");
  // N47 26' 59.60" and W122 18' 42.40".
  EXPECT_NEAR(FlightPlan.DepartureLatitude, 47.449889, 1e-5);
  EXPECT_NEAR(FlightPlan.DepartureLongitude, -122.311778, 1e-5);
  EXPECT_NEAR(FlightPlan.DestinationLatitude, 45.588722, 1e-5);

  ExpectWaypoints({{"KSEA", "A", 47.449889, -122.311778, 433},
                   {"SEA", "V", 47.435372, -122.309617, 0},
                   {"BTG", "V", 45.747572, -122.592519, 25000},
                   {"KPDX", "A", 45.588722, -122.5975, 31}});
  EXPECT_STREQ(FlightPlan.Waypoint[0].Ident, "KSEA");
  EXPECT_STREQ(FlightPlan.Waypoint[1].Region, "K1");
  EXPECT_STREQ(FlightPlan.Waypoint[2].Airway, "V23");
  // The navaid file gave the two VORs their frequencies and the airports their stations.
  EXPECT_STREQ(FlightPlan.Waypoint[1].Frequency, "116.80");
  EXPECT_STREQ(FlightPlan.Waypoint[2].Frequency, "116.60");
  EXPECT_STREQ(FlightPlan.Waypoint[0].Frequency, "");
  EXPECT_TRUE(Logged("Flight Plan read: KSEA SEA BTG KPDX"));
}

TEST_F(PlanningWorld, XmlParkingNameOnlyWhenAsked) {
  vt::OptionSettings.DISPLAY_DEPARTURE_PARKING_NAME = 0;
  const std::string path = Fixture("KSEA_KPDX_fsx.pln", root_ + "KSEA_KPDX.pln");
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_STREQ(FlightPlan.DepartureParking, "");
}

TEST_F(PlanningWorld, IniPlanOfFs9WithRunways) {
  NorthwestAirports();
  const std::string path = Fixture("KSEA_KPDX_fs9.pln", root_ + "KSEA_KPDX_fs9.PLN");
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);

  EXPECT_STREQ(FlightPlan.Name, "KSEA_KPDX_FS9");
  EXPECT_STREQ(FlightPlan.Title, "KSEA to KPDX");
  EXPECT_EQ(FlightPlan.Type, vt::kPlanTypeIfr);
  EXPECT_EQ(FlightPlan.RouteType, 3);
  EXPECT_EQ(FlightPlan.CruisingAltitude, 23000);
  EXPECT_EQ(FlightPlan.CruisingAltitude2, 23000);
  EXPECT_STREQ(FlightPlan.DepartureId, "KSEA");
  EXPECT_NEAR(FlightPlan.DepartureLatitude, 47.449833, 1e-5);  // N47* 26.99'
  EXPECT_NEAR(FlightPlan.DepartureLongitude, -122.311833, 1e-5);
  EXPECT_STREQ(FlightPlan.DepartureName, "Seattle-Tacoma Intl");

  // APPVERSION selects region, name, airway, ident, type, latitude, longitude, altitude.
  ExpectWaypoints({{"KSEA", "A", 47.449833, -122.311833, 433},
                   {"RW34R", "I", 47.431833, -122.308333, 433},
                   {"SEA", "V", 47.435333, -122.309667, 0},
                   {"RW10R", "I", 45.590833, -122.615833, 31},
                   {"KPDX", "A", 45.588667, -122.5975, 31}});
  EXPECT_STREQ(FlightPlan.Waypoint[1].Region, "K1");
  EXPECT_STREQ(FlightPlan.Waypoint[0].Region, "");  // ", KSEA": an empty first field
  EXPECT_STREQ(FlightPlan.Waypoint[2].Airway, "V23");
  EXPECT_STREQ(FlightPlan.Waypoint[1].Airway, "");
  EXPECT_STREQ(FlightPlan.Waypoint[2].Ident, "SEA");
  // Not yet airborne: waypoint 1 names the departure runway, waypoint count-2 the arrival runway.
  EXPECT_STREQ(FlightPlan.DepartureRunway, "34R");
  EXPECT_STREQ(FlightPlan.ArrivalRunway, "10R");
}

TEST_F(PlanningWorld, RunwaysKeptOnceAirborneOrLanded) {
  const std::string path = Fixture("KSEA_KPDX_fs9.pln", root_ + "fs9.pln");
  vt::MonitorStage = 4;  // airborne: the departure runway is not taken, the arrival runway is
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_STREQ(FlightPlan.DepartureRunway, "");
  EXPECT_STREQ(FlightPlan.ArrivalRunway, "10R");
  vt::MonitorStage = 5;
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_STREQ(FlightPlan.ArrivalRunway, "");
  vt::MonitorStage = 0;
}

TEST_F(PlanningWorld, MaximumExpectedAltitudeComesDownToTheCruisingAltitude) {
  const std::string path = Fixture("KSEA_KPDX_fs9.pln", root_ + "max.pln");
  vt::RoutePlan.MaxExpectedAltitude = 41000;
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_EQ(vt::RoutePlan.MaxExpectedAltitude, 23000);
  EXPECT_TRUE(LoggedStart("Setting Maximum Expected Altitude to 23000"));
  // One at or below the cruising altitude stays.
  vt::RoutePlan.MaxExpectedAltitude = 12000;
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_EQ(vt::RoutePlan.MaxExpectedAltitude, 12000);
}

TEST_F(PlanningWorld, IniOlderLayoutAndSparseIndices) {
  const std::string path = root_ + "old.pln";
  ASSERT_TRUE(ts::WriteFile(path,
                            "[FlightPlan]\r\n"
                            "; a comment line\r\n"
                            "\r\n"
                            "type=VFR\r\n"
                            "cruising_altitude=4500\r\n"
                            "departure_id=KSEA, N47* 26.99', W122* 18.71', +000433.00\r\n"
                            "destination_id=KPDX, N45* 35.32', W122* 35.85', +000031.00\r\n"
                            "waypoint.0=KSEA, A, N47* 26.99', W122* 18.71', +000433.00,\r\n"
                            "waypoint.1=User_WP1, I, N47* 00.00', W122* 30.00', +004500.00,\r\n"
                            "waypoint.5=KPDX, A, N45* 35.32', W122* 35.85', +000031.00,\r\n"
                            "waypoint.300=FAR, I, N10* 00.00', W100* 00.00', +000000.00,\r\n"
                            "waypoint.-1=NEG, I, N10* 00.00', W100* 00.00', +000000.00,\r\n"
                            "unknown_key=whatever\r\n"));
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_EQ(FlightPlan.Type, vt::kPlanTypeVfr);
  EXPECT_EQ(FlightPlan.CruisingAltitude, 4500);
  // Indices 0, 1 and 5 give waypoints; 2 to 4 stay empty; -1 is ignored; 300, past the table,
  // stands in its last slot (as a long plan's destination does).
  ASSERT_EQ(FlightPlan.WaypointCount, vt::kPlanWaypoints);
  EXPECT_STREQ(FlightPlan.Waypoint[255].Name, "FAR");
  EXPECT_STREQ(FlightPlan.Waypoint[0].Name, "KSEA");
  EXPECT_STREQ(FlightPlan.Waypoint[0].Type, "A");
  EXPECT_STREQ(FlightPlan.Waypoint[1].Name, "[USR]");
  EXPECT_EQ(FlightPlan.Waypoint[1].Altitude, 4500);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_STREQ(FlightPlan.Waypoint[i].Name, "");
    EXPECT_EQ(FlightPlan.Waypoint[i].Latitude, 0.0);
  }
  EXPECT_STREQ(FlightPlan.Waypoint[5].Name, "KPDX");
  EXPECT_STREQ(FlightPlan.Waypoint[6].Name, "");
  EXPECT_FALSE(LoggedStart("Flight plan longer than"));  // nothing was left out
}

TEST_F(PlanningWorld, MissingEmptyAndMalformedFiles) {
  // Missing: -1, nothing cleared.
  vt::scpy(FlightPlan.Title, vt::kPlanTextSize, "before");
  EXPECT_EQ(vt::ReadFlightPlan((root_ + "none.pln").c_str(), 0), -1);
  EXPECT_TRUE(Logged("FlightPlan not found."));
  EXPECT_STREQ(FlightPlan.Title, "before");

  // Empty: -1, the record cleared.
  ASSERT_TRUE(ts::WriteFile(root_ + "empty.pln", ""));
  EXPECT_EQ(vt::ReadFlightPlan((root_ + "empty.pln").c_str(), 0), -1);
  EXPECT_TRUE(Logged("FlightPlan appears empty."));
  EXPECT_STREQ(FlightPlan.Title, "");
  EXPECT_EQ(FlightPlan.Loaded, 0);
  EXPECT_EQ(FlightPlan.WaypointCount, -1);

  // Garbage, a line far longer than the reader's line, unclosed elements, an element name without
  // its closing bracket, and bytes outside ASCII: read without harm, nothing taken.
  std::string junk = "<<<>>> \x01\x02\xff\xfe garbage\r\n";
  junk += "<DepartureLLA>N47\xb0 26' 59.60\",W122\xb0 18' 42.40\",+000433.00</DepartureLLA>\r\n";
  junk += "<DestinationLLA>N45\xb0 35' 19.40\",W122\xb0 35' 51.00\",+000031.00</DestinationLLA>\r\n";
  junk += "<Title>" + std::string(700, 'x') + "</Title>\r\n";
  junk += "<ATCWaypoint id=\"A\r\n<ATCWaypointType\r\n<ICAOIdent>Z\r\n";
  junk += std::string(300, '<') + "\r\n";
  ASSERT_TRUE(ts::WriteFile(root_ + "junk.pln", junk));
  EXPECT_EQ(vt::ReadFlightPlan((root_ + "junk.pln").c_str(), 0), 1);
  EXPECT_GE(FlightPlan.WaypointCount, 0);
  EXPECT_LE(FlightPlan.WaypointCount, vt::kPlanWaypoints);
  EXPECT_LT(std::strlen(FlightPlan.Title), static_cast<size_t>(vt::kPlanTextSize));
}

// A plan longer than the table keeps its first 255 waypoints and its last one (the destination) in
// the last slot, and logs how many it left out; in either form.
TEST_F(PlanningWorld, ALongPlanKeepsItsDestinationLast) {
  std::string xml = "<?xml version=\"1.0\"?>\r\n<FlightPlan.FlightPlan>\r\n";
  xml += "<DepartureLLA>N47\xb0 00' 00.00\",W122\xb0 00' 00.00\",+000100.00</DepartureLLA>\r\n";
  xml += "<DestinationLLA>N45\xb0 00' 00.00\",W122\xb0 00' 00.00\",+000100.00</DestinationLLA>\r\n";
  for (int i = 0; i < 300; ++i) {
    xml += "<ATCWaypoint id=\"WP" + std::to_string(i) + "\">\r\n";
    xml += "<ATCWaypointType>Intersection</ATCWaypointType>\r\n";
    xml += "<WorldPosition>N47\xb0 00' 00.00\",W122\xb0 00' 00.00\",+001000.00</WorldPosition>\r\n";
    xml += "</ATCWaypoint>\r\n";
  }
  xml += "</FlightPlan.FlightPlan>\r\n";
  ASSERT_TRUE(ts::WriteFile(root_ + "long.pln", xml));
  ASSERT_EQ(vt::ReadFlightPlan((root_ + "long.pln").c_str(), 0), 1);
  EXPECT_EQ(FlightPlan.WaypointCount, vt::kPlanWaypoints);
  EXPECT_STREQ(FlightPlan.Waypoint[254].Name, "WP254");
  EXPECT_STREQ(FlightPlan.Waypoint[255].Name, "WP299");
  EXPECT_STREQ(FlightPlan.Waypoint[255].Type, "I");
  EXPECT_EQ(FlightPlan.Waypoint[255].Altitude, 1000);
  EXPECT_TRUE(Logged("Flight plan longer than 256 waypoints: 44 left out, the last kept as the destination"));

  // 10,000 waypoints of the INI form, the destination last.
  std::string ini = "[flightplan]\r\ndeparture_id=KSEA, N47* 26.99', W122* 18.71', +000433.00\r\n"
                    "destination_id=KPDX, N45* 35.32', W122* 35.85', +000031.00\r\n";
  for (int i = 0; i < 10000; ++i) {
    const std::string name = i == 0 ? "KSEA" : i == 9999 ? "KPDX" : "WP" + std::to_string(i);
    ini += "waypoint." + std::to_string(i) + "=" + name + ", I, N46* 00.00', W122* 30.00', +004500.00,\r\n";
  }
  ASSERT_TRUE(ts::WriteFile(root_ + "longer.pln", ini));
  ASSERT_EQ(vt::ReadFlightPlan((root_ + "longer.pln").c_str(), 0), 1);
  EXPECT_EQ(FlightPlan.WaypointCount, vt::kPlanWaypoints);
  EXPECT_STREQ(FlightPlan.Waypoint[0].Name, "KSEA");
  EXPECT_STREQ(FlightPlan.Waypoint[254].Name, "WP254");
  EXPECT_STREQ(FlightPlan.Waypoint[255].Name, "KPDX");
  EXPECT_TRUE(Logged("Flight plan longer than 256 waypoints: 9744 left out, the last kept as the destination"));
}

TEST(PlnCoordinates, Forms) {
  struct Case {
    const char* text;
    double degrees;
  } cases[] = {
      {"N47* 26.99'", 47.449833},          // the older form: degrees and minutes
      {"N47* 26.99", 47.449833},           // the same after the name cleaning took the apostrophe
      {"W122\xb0 18' 30.00\"", -122.308333},  // the XML form (Latin-1 degree sign)
      {"S33\xc2\xb0 56' 24.00\"", -33.94},    // the XML form in UTF-8
      {"E151* 10.50'", 151.175},
      {"47.5", 47.5},
      {"-122.25", -122.25},
      {"   ", 0.0},
      {"", 0.0},
      {"N47\xb0", -1.0},  // the XML form without its blanks
      {"s33* 30.00'", 33.5},  // only upper-case S and W are south and west
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(vt::ParsePlnCoordinate(c.text), c.degrees, 1e-5);
  }
}

TEST(PlnNames, Cleaning) {
  struct Case {
    const char* source;
    const char* cleaned;     // what the destination receives
    const char* sourceAfter; // the source after the cleaning in place
  } cases[] = {
      {"*RW34R", "RW34R", "RW34R"},
      {"  \tSEA", "SEA", "SEA"},
      {"12-34", "123", "123"},
      {"1-", "1", "1"},
      {"-12", "-12", "-12"},
      {"User_WP1", "[USR]", "[USR]"},
      {"Altitude 5000", "[ALT]", "[ALT]"},
      {"Manual", "[MAN]", "[MAN]"},
      {"Intercept 3", "[INT]", "[INT]"},
      {"Single", "[SNG]", "[SNG]"},
      {"O'HARE\"", "OHARE", "O'HARE\""},
      {"N47* 26.99'", "N47* 26.99", "N47* 26.99'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    char source[64];
    vt::scpy(source, sizeof source, c.source);
    char out[32];
    vt::CleanWaypointName(out, sizeof out, source);
    EXPECT_STREQ(out, c.cleaned);
    EXPECT_STREQ(source, c.sourceAfter);
  }
  // The destination is bounded.
  char source[64] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  char small[8];
  vt::CleanWaypointName(small, sizeof small, source);
  EXPECT_STREQ(small, "ABCDEFG");
}

TEST(PlnNames, PlanName) {
  vt::SetPlnName("C:\\Users\\Pilot\\Documents\\Flight Plans\\kSea_kPdx.pln");
  EXPECT_STREQ(vt::FlightPlan.Name, "KSEA_KPDX");
  vt::SetPlnName("NoFolder.PLN.bak");
  EXPECT_STREQ(vt::FlightPlan.Name, "NOFOLDER");
}

// ---- the navaid file ----------------------------------------------------------------------------

class NavaidWorld : public PlanningWorld {
 protected:
  void SetUp() override {
    PlanningWorld::SetUp();
    NorthwestAirports();
    vt::scpy(vt::CurrentFlight.Dep, 5, "KSEA");
    vt::scpy(vt::CurrentFlight.Dest, 5, "KPDX");
  }
  std::string NavFile() { return navdata_ + "\\Navdata\\wpNavAID.txt"; }
};

TEST_F(NavaidWorld, AirportStationsOfTheLeg) {
  vt::scpy(vt::CurrentFlight.Alt, 5, "KSLE");
  Fixture("wpNavAID.txt", NavFile());
  const std::string path = Fixture("KSEA_KPDX_fsx.pln", root_ + "plan.pln");
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 2), 1);
  EXPECT_TRUE(LoggedStart("Opening wpNavAID.txt: "));
  // The Seattle VOR is 0.87 nm from KSEA; the Portland DME (0.5 nm) beats Battle Ground (9.6 nm).
  EXPECT_STREQ(vt::LegNavaids.Text[2][vt::kLegDeparture], "116.80 SEA (SEATTLE)  VORD-H");
  EXPECT_EQ(vt::LegNavaids.Distance[2][vt::kLegDeparture], 8);
  EXPECT_STREQ(vt::LegNavaids.Text[2][vt::kLegDestination], "111.30 PDX (PORTLAND)  DME-T");
  EXPECT_EQ(vt::LegNavaids.Distance[2][vt::kLegDestination], 5);
  // No station within 15 nm of the alternate (Salem's own line has no frequency and is skipped).
  EXPECT_STREQ(vt::LegNavaids.Text[2][vt::kLegAlternate], "");
  // Other legs' rows are untouched.
  EXPECT_STREQ(vt::LegNavaids.Text[0][vt::kLegDeparture], "");
}

TEST_F(NavaidWorld, FifteenMilesIsTooFar) {
  // Stations due north of KSEA (60 nm to the degree on the reader's sphere): 15.02 and 14.92 nm.
  auto line = [](const char* name, const char* ident, double lat, const char* freq) {
    char text[96];
    std::snprintf(text, sizeof text, "%-24s%-5s%-4s%10.6f%11.6f%6s%c\r\n", name, ident, "VORD", lat, -122.311778, freq, 'T');
    return std::string(text);
  };
  ASSERT_TRUE(ts::WriteFile(NavFile(), "HEADING\r\n" + line("FAR", "FAR", 47.449889 + 15.02 / 60, "112.00")));
  vt::FindNavaid(0, 0, 0, nullptr, 0);
  EXPECT_STREQ(vt::LegNavaids.Text[0][vt::kLegDeparture], "");
  ASSERT_TRUE(ts::WriteFile(NavFile(), "HEADING\r\n" + line("NEAR", "NER", 47.449889 + 14.92 / 60, "112.10")));
  vt::FindNavaid(0, 0, 0, nullptr, 0);
  EXPECT_STREQ(vt::LegNavaids.Text[0][vt::kLegDeparture], "112.10 NER (NEAR)  VORD-L");
  EXPECT_EQ(vt::LegNavaids.Distance[0][vt::kLegDeparture], 149);
}

TEST_F(NavaidWorld, MissingOrEmptyNavaidFile) {
  vt::LegNavaids.Distance[0][0] = 42;
  vt::FindNavaid(0, 0, 0, nullptr, 0);
  EXPECT_TRUE(Logged("wpNavAID.txt not found."));
  EXPECT_EQ(vt::LegNavaids.Distance[0][0], 42);  // nothing changes
  ASSERT_TRUE(ts::WriteFile(NavFile(), ""));
  vt::FindNavaid(0, 0, 0, nullptr, 0);
  EXPECT_TRUE(Logged("wpNavAID.txt appears empty."));
  // A navaid folder shorter than 3 characters: nothing is opened at all.
  vt::scpy(vt::OptionSettings.PATH_NAVDATA, vt::kOptionTextSize, "C:");
  EXPECT_EQ(vt::FindNavaid(0, 0, 0, nullptr, 0), 0);
}

TEST_F(NavaidWorld, StopsEarlyWhenEverythingIsFound) {
  // With an alternate whose station comes first, and every waypoint matched, the file is left early.
  vt::scpy(vt::CurrentFlight.Alt, 5, "KOLM");
  Fixture("wpNavAID.txt", NavFile());
  vt::NavaidCandidate sea{1, "SEA", 'V', 47.435372, -122.309617};
  vt::scpy(vt::FlightPlan.Waypoint[1].Type, 8, "V");
  EXPECT_EQ(vt::FindNavaid(0, 0, 1, &sea, 0), 1);
  EXPECT_STREQ(vt::FlightPlan.Waypoint[1].Frequency, "116.80");
  EXPECT_STREQ(vt::LegNavaids.Text[0][vt::kLegAlternate], "113.40 OLM (OLYMPIA)  VORD-L");
  // Without an alternate the whole file is read: 0.
  vt::CurrentFlight.Alt[0] = 0;
  EXPECT_EQ(vt::FindNavaid(0, 0, 1, &sea, 0), 0);
}

TEST_F(NavaidWorld, ChangedPlanAndItsSplicePoint) {
  Fixture("wpNavAID.txt", NavFile());
  ASSERT_EQ(vt::ReadFlightPlan(Fixture("KSEA_KPDX_fsx.pln", root_ + "a.pln").c_str(), 0), 1);
  vt::FlightPlan.PreviousWaypoint = 1;  // SEA passed, flying towards BTG
  vt::RoutePlan.LegCourse[2] = 187;
  vt::SimStateReceived = 1;
  vt::SimStateRecord.PlaneLatitude = 47.3;
  vt::SimStateRecord.PlaneLongitude = -122.33;
  // A new plan over OLM: the last changed waypoint holding a flown name is SEA (index 1).
  const std::string changed = root_ + "b.pln";
  ASSERT_TRUE(ts::WriteFile(changed,
                            "[flightplan]\r\n"
                            "title=ignored for a changed plan\r\n"
                            "cruising_altitude=21000\r\n"
                            "departure_id=KSEA, N47* 26.99', W122* 18.71', +000433.00\r\n"
                            "destination_id=KPDX, N45* 35.32', W122* 35.85', +000031.00\r\n"
                            "waypoint.0=KSEA, A, N47* 26.99', W122* 18.71', +000433.00,\r\n"
                            "waypoint.1=SEA, V, N47* 26.12', W122* 18.58', +000000.00,\r\n"
                            "waypoint.2=OLM, V, N46* 58.26', W122* 54.12', +021000.00,\r\n"
                            "waypoint.3=KPDX, A, N45* 35.32', W122* 35.85', +000031.00,\r\n"));
  EXPECT_EQ(vt::ReadChangedFlightPlan(changed.c_str()), 1);
  EXPECT_EQ(vt::ChangedPlan.WaypointCount, 4);
  EXPECT_STREQ(vt::ChangedPlan.Title, "");
  EXPECT_EQ(vt::ChangedPlan.CruisingAltitude, 21000);
  EXPECT_STREQ(vt::ChangedPlan.Waypoint[2].Name, "OLM");
  EXPECT_EQ(vt::ChangedPlan.Waypoint[2].Altitude, 0);  // a changed plan keeps no altitudes
  EXPECT_STREQ(vt::ChangedPlan.Waypoint[2].Frequency, "113.40");
  EXPECT_TRUE(Logged("New Flight Plan read: KSEA SEA OLM KPDX"));
  // The loaded plan is left as it was.
  EXPECT_EQ(vt::FlightPlan.WaypointCount, 4);
  EXPECT_STREQ(vt::FlightPlan.Waypoint[2].Name, "BTG");
  // Flying away from the next waypoint (more than 90 degrees off the leg): the next changed index.
  vt::RoutePlan.LegCourse[2] = 7;
  EXPECT_EQ(vt::ReadChangedFlightPlan(changed.c_str()), 2);
  // A changed plan with no name in common with the flown part continues from its second waypoint.
  const std::string other = root_ + "c.pln";
  ASSERT_TRUE(ts::WriteFile(other,
                            "[flightplan]\r\n"
                            "departure_id=KBFI, N47* 31.80', W122* 18.12', +000021.00\r\n"
                            "destination_id=KSLE, N44* 54.57', W123* 00.15', +000214.00\r\n"
                            "waypoint.0=KBFI, A, N47* 31.80', W122* 18.12', +000021.00,\r\n"
                            "waypoint.1=OLM, V, N46* 58.26', W122* 54.12', +021000.00,\r\n"
                            "waypoint.2=KSLE, A, N44* 54.57', W123* 00.15', +000214.00,\r\n"));
  EXPECT_EQ(vt::ReadChangedFlightPlan(other.c_str()), 1);
  ASSERT_EQ(vt::ReadChangedFlightPlan(changed.c_str()), 2);
  // A missing changed plan: -1, the changed plan untouched.
  EXPECT_EQ(vt::ReadChangedFlightPlan((root_ + "none.pln").c_str()), -1);
  EXPECT_EQ(vt::ChangedPlan.WaypointCount, 4);
  EXPECT_TRUE(Logged("Changed FlightPlan not found."));
}

// ---- plans of newer simulators: waypoints and airports without a position ---------------------

// A waypoint as the XML form writes it; an empty position writes none at all.
std::string XmlWaypoint(const char* id, const char* type, const char* position) {
  std::string w = std::string("<ATCWaypoint id=\"") + id + "\">\r\n<ATCWaypointType>" + type + "</ATCWaypointType>\r\n";
  if (position[0]) w += std::string("<WorldPosition>") + position + "</WorldPosition>\r\n";
  return w + "</ATCWaypoint>\r\n";
}

TEST_F(NavaidWorld, WaypointsWithoutAPositionAreLeftOut) {
  Fixture("wpNavAID.txt", NavFile());
  std::string xml = "<?xml version=\"1.0\"?>\r\n<FlightPlan.FlightPlan>\r\n<CruisingAlt>1000000</CruisingAlt>\r\n";
  xml += "<DepartureID>KSEA</DepartureID>\r\n<DestinationID>KPDX</DestinationID>\r\n";
  xml += "<DestinationLLA>N45\xb0 35' 19.40\",W122\xb0 35' 51.00\",+000031.00</DestinationLLA>\r\n";
  xml += XmlWaypoint("KSEA", "Airport", "N47\xb0 26' 59.60\",W122\xb0 18' 42.40\",+000433.00");
  xml += XmlWaypoint("RNAV1", "Intersection", "");
  xml += XmlWaypoint("SEA", "VOR", "N47\xb0 26' 7.34\",W122\xb0 18' 34.62\",+000000.00");
  xml += "<ATCWaypoint id=\"RNAV2\">\r\n<ATCWaypointType>User</ATCWaypointType>\r\n<WorldPosition></WorldPosition>\r\n"
         "</ATCWaypoint>\r\n";
  xml += XmlWaypoint("BTG", "VOR", "N45\xb0 44' 51.26\",W122\xb0 35' 33.07\",+025000.00");
  xml += XmlWaypoint("KPDX", "Airport", "N45\xb0 35' 19.40\",W122\xb0 35' 51.00\",+000031.00");
  xml += "</FlightPlan.FlightPlan>\r\n";
  const std::string path = root_ + "newer.pln";
  ASSERT_TRUE(ts::WriteFile(path, xml));
  vt::RoutePlan.MaxExpectedAltitude = 41000;

  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  ExpectWaypoints({{"KSEA", "A", 47.449889, -122.311778, 433},
                   {"SEA", "V", 47.435372, -122.309617, 0},
                   {"BTG", "V", 45.747572, -122.592519, 25000},
                   {"KPDX", "A", 45.588722, -122.5975, 31}});
  EXPECT_TRUE(Logged("Waypoint 1 (RNAV1) has no position: left out of the plan."));
  EXPECT_TRUE(Logged("Waypoint 3 (RNAV2) has no position: left out of the plan."));
  EXPECT_TRUE(Logged("Flight Plan read: KSEA SEA BTG KPDX"));
  // The navaid frequencies follow their waypoints to the places they moved to.
  EXPECT_STREQ(FlightPlan.Waypoint[1].Frequency, "116.80");
  EXPECT_STREQ(FlightPlan.Waypoint[2].Frequency, "116.60");
  EXPECT_STREQ(FlightPlan.Waypoint[4].Name, "");
  // The departure without a position stands where the airport database has it.
  EXPECT_NEAR(FlightPlan.DepartureLatitude, 47.449889, 1e-6);
  EXPECT_NEAR(FlightPlan.DepartureLongitude, -122.311778, 1e-6);
  EXPECT_TRUE(LoggedStart("FlightPlan departure (KSEA) has no position: 47.449889 -122.311778"));
  // A cruising level of 1000000 is none: the maximum expected altitude is not brought down to it.
  EXPECT_EQ(FlightPlan.CruisingAltitude, 0);
  EXPECT_EQ(FlightPlan.CruisingAltitude2, 0);
  EXPECT_EQ(vt::RoutePlan.MaxExpectedAltitude, 41000);
}

TEST_F(NavaidWorld, AnAirportWithoutAPositionAnywhereMakesThePlanUnreadable) {
  const std::string path = root_ + "old.pln";
  const std::string head =
      "[flightplan]\r\n"
      "cruising_altitude=9000\r\n"
      "departure_id=ksea\r\n"
      "waypoint.0=KSEA, A, N47* 26.99', W122* 18.71', +000433.00,\r\n"
      "waypoint.1=FIX, I, , , +000000.00,\r\n";
  // The destination in the database: read, the departure placed from it, the waypoint left out.
  ASSERT_TRUE(ts::WriteFile(path, head + "destination_id=KPDX, , , +000031.00\r\n"
                                         "waypoint.2=KPDX, A, N45* 35.32', W122* 35.85', +000031.00,\r\n"));
  ASSERT_EQ(vt::ReadFlightPlan(path.c_str(), 0), 1);
  EXPECT_EQ(FlightPlan.WaypointCount, 2);
  EXPECT_STREQ(FlightPlan.Waypoint[1].Name, "KPDX");
  EXPECT_NEAR(FlightPlan.DepartureLatitude, 47.449889, 1e-6);
  EXPECT_NEAR(FlightPlan.DestinationLatitude, 45.588722, 1e-6);
  EXPECT_EQ(FlightPlan.CruisingAltitude, 9000);
  EXPECT_TRUE(Logged("Waypoint 1 (FIX) has no position: left out of the plan."));

  // A destination the database does not know: -1, as for a file that cannot be read.
  ASSERT_TRUE(ts::WriteFile(path, head + "destination_id=KZZZ\r\n"));
  EXPECT_EQ(vt::ReadFlightPlan(path.c_str(), 0), -1);
  EXPECT_TRUE(Logged("FlightPlan destination (KZZZ) has no position and is not in the airport database."));
  EXPECT_EQ(FlightPlan.Loaded, 0);
  EXPECT_EQ(FlightPlan.WaypointCount, -1);
}

TEST_F(NavaidWorld, AChangedPlanFollowsTheSameRules) {
  ASSERT_EQ(vt::ReadFlightPlan(Fixture("KSEA_KPDX_fsx.pln", root_ + "a.pln").c_str(), 0), 1);
  vt::FlightPlan.PreviousWaypoint = 1;  // SEA passed, flying towards BTG
  vt::RoutePlan.LegCourse[2] = 187;
  vt::SimStateReceived = 1;
  vt::SimStateRecord.PlaneLatitude = 47.3;
  vt::SimStateRecord.PlaneLongitude = -122.33;
  const std::string changed = root_ + "b.pln";
  const std::string lines =
      "[flightplan]\r\n"
      "cruising_altitude=1000000\r\n"
      "departure_id=KSEA\r\n"
      "waypoint.0=KSEA, A, N47* 26.99', W122* 18.71', +000433.00,\r\n"
      "waypoint.1=HOLD1, I, , , +000000.00,\r\n"
      "waypoint.2=SEA, V, N47* 26.12', W122* 18.58', +000000.00,\r\n"
      "waypoint.3=OLM, V, N46* 58.26', W122* 54.12', +021000.00,\r\n"
      "waypoint.4=KPDX, A, N45* 35.32', W122* 35.85', +000031.00,\r\n";
  ASSERT_TRUE(ts::WriteFile(changed, lines + "destination_id=KPDX\r\n"));
  // The flight goes on from SEA, counted among the waypoints kept.
  EXPECT_EQ(vt::ReadChangedFlightPlan(changed.c_str()), 1);
  EXPECT_EQ(vt::ChangedPlan.WaypointCount, 4);
  EXPECT_STREQ(vt::ChangedPlan.Waypoint[1].Name, "SEA");
  EXPECT_NEAR(vt::ChangedPlan.DestinationLatitude, 45.588722, 1e-6);
  EXPECT_EQ(vt::ChangedPlan.CruisingAltitude, 0);
  EXPECT_TRUE(Logged("Waypoint 1 (HOLD1) has no position: left out of the plan."));
  EXPECT_TRUE(Logged("New Flight Plan read: KSEA SEA OLM KPDX"));
  // An airport placed nowhere: -1 and the changed plan as it was.
  ASSERT_TRUE(ts::WriteFile(changed, lines + "destination_id=KZZZ\r\n"));
  EXPECT_EQ(vt::ReadChangedFlightPlan(changed.c_str()), -1);
  EXPECT_EQ(vt::ChangedPlan.WaypointCount, 4);
  EXPECT_STREQ(vt::ChangedPlan.DestinationId, "KPDX");
}

}  // namespace
