// The dispatch release: the two fixture flights against their hand-written text and HTML releases,
// the file names and copies, the stored release text, the text wrappers, the load-plan failure texts
// and the preflight file's round trip.
#include <gtest/gtest.h>

#include <string>

#include "Papers/HtmlText.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

TEST_F(ReleaseWorld, FinalReleaseWithAlternateManifestAndLoadPlan) {
  Flight1207();
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  EXPECT_EQ(Written("CASCADE_release_1207_KPDX.txt"), Golden("release_1207_KPDX.txt"));
  EXPECT_EQ(Written("Latest_DispatchRelease.htm"), Golden("release_1207_KPDX.htm"));
  EXPECT_EQ(Written("Latest_DispatchRelease.txt"), Golden("release_1207_KPDX.txt"));
  // Lines end with CRLF in the files, as text mode writes them.
  EXPECT_NE(ts::ReadFile(Manifests() + "CASCADE_release_1207_KPDX.txt").find("VALTORINE 1.8.3\r\n"), std::string::npos);
  // A final release makes no plain-name copy.
  EXPECT_FALSE(vplat::FileExists((Manifests() + "CASCADE_release_1207_KPDX_preliminary.txt").c_str()));
  EXPECT_TRUE(LoggedStart("WriteRelease() " + Manifests() + "CASCADE_release_1207_KPDX.txt called from (11)"));
  EXPECT_TRUE(Logged("WR() CEN=1 @ Location A, LN=0"));
  EXPECT_TRUE(Logged("Dispatch Release data written."));
  // The release wrote the missing preflight file of the leg.
  EXPECT_TRUE(vplat::FileExists((Manifests() + "CSC_preflight_1207_KPDX.txt").c_str()));
  // The values kept for the closing sections.
  EXPECT_EQ(vt::ReleaseState.TotalFuel, 7120);
  EXPECT_EQ(vt::ReleaseState.HighestAltitude, 25000);
  EXPECT_EQ(vt::ReleaseState.Weather[vt::kLegDestination].Known, 1);
  EXPECT_EQ(vt::ReleaseState.Weather[vt::kLegDestination].Gust, 18);
  EXPECT_EQ(vt::ReleaseState.Weather[vt::kLegDeparture].Pressure, 3012);
}

TEST_F(ReleaseWorld, PreliminaryReleaseWithoutAlternateOnADirectRoute) {
  Flight88();
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleasePreliminary, "R-G", 0, 0), 1);
  // The release planned the direct route itself.
  EXPECT_EQ(vt::FlightPlan.WaypointCount, 2);
  EXPECT_STREQ(vt::FlightPlan.Title, "DCT");
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 41);
  EXPECT_EQ(vt::PlannedFlight.TripFuel, 1085);
  // Flight 88 has sequence 2: the name carries it; the plain-name copy is the same document.
  const std::string golden = Golden("release_88_KPDX.txt");
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX_preliminary.txt"), golden);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX.txt"), golden);
  EXPECT_EQ(Written("Latest_DispatchRelease.txt"), golden);
  EXPECT_EQ(Written("Latest_DispatchRelease.htm"), Golden("release_88_KPDX.htm"));
  EXPECT_TRUE(LoggedStart("Writing Release: FLIGHT 88 KSEA (SEA) -- KPDX (PDX)    11-MAR-24 07:15Z "));
}

TEST_F(ReleaseWorld, ReleaseNames) {
  struct Case {
    const char* airline;
    int type;
    int seq;
    const char* dest;
    const char* name;
    const char* plain;
  } cases[] = {
      {"CSC", vt::kReleasePreliminary, 0, "KXYZ", "CASCADE_release_123_KXYZ_preliminary.txt", "CASCADE_release_123_KXYZ.txt"},
      {"CSC", vt::kReleaseIn, 4, "KXYZ", "CASCADE_release_123_4_KXYZ_IN.txt", "CASCADE_release_123_4_KXYZ.txt"},
      {"CSC", vt::kReleaseFinal, 0, "KXYZ", "CASCADE_release_123_KXYZ.txt", ""},
      {"CSC", 7, 0, "KXYZ", "CASCADE_release_123_KXYZ.txt", ""},  // other types name as final
      {"", vt::kReleasePreliminary, 0, "KXYZ", "Release_KXYZ_preliminary.txt", "Release_KXYZ.txt"},
      {"", vt::kReleaseFinal, 0, "", "Temp.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vt::CurrentFlight.FlightNo = 123;
    vt::CurrentFlight.Seq = c.seq;
    vt::scpy(vt::CurrentFlight.Dest, 5, c.dest);
    vt::ReleaseNamesRec names;
    ASSERT_EQ(vt::ReleaseFileNames(c.airline, c.type, "11", &names), 1);
    EXPECT_EQ(names.Release, Manifests() + c.name);
    EXPECT_EQ(names.Plain, c.plain[0] ? Manifests() + c.plain : std::string());
    EXPECT_EQ(names.LatestText, Manifests() + "Latest_DispatchRelease.txt");
    EXPECT_EQ(names.LatestHtml, Manifests() + "Latest_DispatchRelease.htm");
    EXPECT_EQ(names.Temp, c.dest[0] ? 0 : 1);
  }
  // The latest copies go to the folders of the options when they are set.
  vt::scpy(vt::OptionSettings.PATH_DISPATCH_TXT, vt::kOptionTextSize, "D:\\Kneeboard");
  vt::scpy(vt::OptionSettings.PATH_DISPATCH_HTM, vt::kOptionTextSize, "E:\\Pages");
  vt::ReleaseNamesRec names;
  vt::ReleaseFileNames("CSC", vt::kReleaseFinal, "11", &names);
  EXPECT_STREQ(names.LatestText, "D:\\Kneeboard\\Latest_DispatchRelease.txt");
  EXPECT_STREQ(names.LatestHtml, "E:\\Pages\\Latest_DispatchRelease.htm");
  // A caller label with a backslash names the file: a full path as it is, else below the data folder.
  vt::ReleaseFileNames("CSC", vt::kReleaseFinal, "C:\\Elsewhere\\r.txt", &names);
  EXPECT_STREQ(names.Release, "C:\\Elsewhere\\r.txt");
  EXPECT_EQ(names.Direct, 1);
  vt::ReleaseFileNames("CSC", vt::kReleaseFinal, "Manifests\\again.txt", &names);
  EXPECT_EQ(names.Release, Manifests() + "again.txt");
}

TEST_F(ReleaseWorld, LatestCopyInTheOptionsFolder) {
  Flight88();
  const std::string folder = root_ + "Kneeboard";
  ASSERT_EQ(vplat::FolderCreateAll(folder.c_str()), 0);
  vt::scpy(vt::OptionSettings.PATH_DISPATCH_TXT, vt::kOptionTextSize, folder.c_str());
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "20", 0, 0), 1);
  EXPECT_EQ(plantest::Unix(ts::ReadFile(folder + "\\Latest_DispatchRelease.txt")), Written("CASCADE_release_88_2_KPDX.txt"));
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.txt").c_str()));
}

TEST_F(ReleaseWorld, WithoutDestinationOnlyTheTemporaryRelease) {
  Flight88();
  vt::CurrentFlight.Dest[0] = 0;
  // The document ends at the unknown destination (0), but only Temp.txt was made.
  EXPECT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "21", 0, 0), 0);
  EXPECT_TRUE(vplat::FileExists((Manifests() + "Temp.txt").c_str()));
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.htm").c_str()));
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.txt").c_str()));
}

TEST_F(ReleaseWorld, UnknownAirportEndsTheDocument) {
  Flight88();
  vt::scpy(vt::CurrentFlight.Alt, 5, "ZZZZ");
  EXPECT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "32", 0, 0), 0);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX.txt"), "");
  EXPECT_FALSE(Logged("Dispatch Release data written."));
}

TEST_F(ReleaseWorld, TextFileThatCannotBeOpened) {
  Flight88();
  ASSERT_EQ(vplat::RemoveTree((data_ + "Manifests").c_str()), 0);
  EXPECT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "64", 0, 0), -1);
  EXPECT_TRUE(LoggedStart("WriteRelease " + Manifests() + "CASCADE_release_88_2_KPDX.txt not written because of error "));
}

TEST_F(ReleaseWorld, StoredReleaseTextReplacesTheDocumentFrom69Characters) {
  Flight88();
  const std::string text68(68, 'R');
  vt::scpy(vt::StoredReleaseText, vt::kStoredReleaseSize, text68.c_str());
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleasePreliminary, "Ferry 22 (1)", 0, 0), 1);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX_preliminary.txt"), Golden("release_88_KPDX.txt"));

  vplat::FileDelete((Manifests() + "Latest_DispatchRelease.htm").c_str());
  const std::string text69 = "STORED RELEASE\n" + std::string(54, 'S');
  vt::scpy(vt::StoredReleaseText, vt::kStoredReleaseSize, text69.c_str());
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleasePreliminary, "Ferry 22 (1)", 0, 0), 1);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX_preliminary.txt"), text69);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX.txt"), text69);  // the plain-name copy
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.htm").c_str()));
}

TEST_F(ReleaseWorld, FlagSuppressesHtmlAndLatestCopy) {
  Flight88();
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "Out", 0, 1), 1);
  EXPECT_EQ(Written("CASCADE_release_88_2_KPDX.txt"), Golden("release_88_KPDX.txt"));
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.htm").c_str()));
  EXPECT_FALSE(vplat::FileExists((Manifests() + "Latest_DispatchRelease.txt").c_str()));
}

TEST_F(ReleaseWorld, LegNumbersOutsideTheTrip) {
  Flight1207();
  // Legs 7 and -1 are taken as leg 0 (its manifest is printed); leg 6 is a leg of its own, but the
  // six-entry leg tables are never read past their end: it reads as leg 0 there too.
  for (int leg : {7, -1, 6}) {
    SCOPED_TRACE(leg);
    ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", leg, 0), 1);
    EXPECT_NE(Written("CASCADE_release_1207_KPDX.txt").find("LOAD MANIFEST:"), std::string::npos);
  }
  EXPECT_TRUE(Logged("WR() CEN=1 @ Location A, LN=0"));
  EXPECT_TRUE(Logged("WR() CEN=3 @ Location A, LN=6"));
  EXPECT_EQ(vt::LegSlot(6), 0);
  EXPECT_EQ(vt::LegSlot(5), 5);
  EXPECT_EQ(vt::LegSlot(-3), 0);
}

TEST_F(ReleaseWorld, LimitsDefaultsAndALoggedFlight) {
  Flight1207();
  // No scheduled departure: the FLIGHT line carries the simulator's zulu date and time.
  vt::CurrentFlight.SchedDep = -1;
  plantest::Numbers()["(E:ZULU YEAR,number)"] = 2024;
  plantest::Numbers()["(E:ZULU DAY OF YEAR,number)"] = 72;
  plantest::Numbers()["(E:ZULU TIME,number)"] = 9 * 3600 + 5 * 60;
  vt::ProfileSettings.DispatcherCount = 0;  // the default dispatcher
  vt::CurrentRecord.Rec.ACID[0] = 0;        // no registration yet
  vt::AircraftConfig.MAXTAKEOFFWEIGHT = 109000;
  vt::AircraftConfig.MAXLANDINGWEIGHT = 105000;
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  const std::vector<std::string> lines = plantest::Lines(ts::ReadFile(Manifests() + "CASCADE_release_1207_KPDX.txt"));
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[2], "FLIGHT 1207 KSEA (SEA) -- KPDX (PDX) -- ALT KSLE (SLE)  LOGGED  12-MAR-24 09:05Z");
  EXPECT_EQ(lines[4].substr(0, 25), "AIRCRAFT (TBA)           ");
  EXPECT_EQ(lines[8], "DISP: FLIGHT DISPATCH     / ____________________________ (signed)");
  // Take-off 109420 lb over 109000; landing 107450 over 105000; 2500 lb of fuel at most on landing.
  EXPECT_EQ(lines[15], "KPDX     1970LB     22MIN       PLANNED TOW 109420LB (MAX: 109000LB) **");
  EXPECT_EQ(lines[16], "KSLE      900LB     25MIN      ENROUTE BURN   1970LB (Burn 4420LB for MLW)");
  EXPECT_EQ(lines[17], "RSV      2250LB     45MIN       PLANNED LDW 107450LB (MAX: 105000LB) **");
}

TEST_F(ReleaseWorld, LoadPlanFailureTexts) {
  struct Case {
    int result;
    const char* text;
  } cases[] = {{-6, "NO LOADSTATIONS FOUND"}, {-5, "NO LOADMAP FOUND"}, {-4, "OVERLOAD BY 120"},
               {-2, "CARGO OVERLOAD BY 120"}, {-1, "PAX OVERLOAD"},     {-3, "INTERNAL ERROR"},
               {0, "INTERNAL ERROR"}};
  for (const Case& c : cases) {
    char text[64];
    vt::LoadPlanFailureText(c.result, 120, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.result;
  }
  // A leg whose load sheet cannot be built says why, in place of the load plan.
  Flight1207();
  for (int i = 0; i < 2; ++i) vt::WorkingMap.Station[i] = vt::LoadStation{};  // a map without stations
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  const std::string text = Written("CASCADE_release_1207_KPDX.txt");
  EXPECT_NE(text.find("\n(NO LOAD PLAN: NO LOADSTATIONS FOUND)\n\n"), std::string::npos);
  EXPECT_EQ(text.find("Load Plan"), std::string::npos);
}

TEST(ReleaseText, WrappedLinesOfSeventyColumns) {
  // 150 characters of words: three lines, the second and third beginning with five blanks.
  std::string text;
  for (int i = 0; text.size() < 150; ++i) text += (i ? " " : "") + std::string("WORD") + std::to_string(i % 10);
  text.resize(150);
  const std::string path = ts::Path("wrap.txt");
  vplat::File* f = vplat::FileOpen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(vt::WriteReleaseLine(text.c_str(), f, nullptr), 126);
  vplat::FileClose(f);
  const std::vector<std::string> lines = plantest::Lines(ts::ReadFile(path));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_LE(lines[0].size(), 70u);
  EXPECT_EQ(lines[0].back(), ' ');  // the blank it broke at stays on the line
  EXPECT_EQ(lines[1].substr(0, 5), "     ");
  EXPECT_EQ(lines[2].substr(0, 5), "     ");
  EXPECT_NE(lines[1][5], ' ');
  // Taking the continuation blanks away again gives the text back.
  std::string joined = lines[0] + lines[1].substr(5) + lines[2].substr(5);
  EXPECT_EQ(joined, text);
  // A word longer than the line is broken hard at the width.
  f = vplat::FileOpen(path.c_str(), "w");
  vt::WriteReleaseLine(std::string(100, 'X').c_str(), f, nullptr);
  vplat::FileClose(f);
  const std::vector<std::string> hard = plantest::Lines(ts::ReadFile(path));
  ASSERT_EQ(hard.size(), 2u);
  EXPECT_EQ(hard[0], std::string(70, 'X'));
  EXPECT_EQ(hard[1], "    " + std::string(30, 'X'));
}

TEST(ReleaseText, WrapTextIntoTheTable) {
  // A line is broken when it grows past the width: a blank that makes it one longer stays on it.
  EXPECT_EQ(vt::WrapText("KSEA SEA V23 BTG V23 BTG V23 BTG V23 BTG KPDX", 20, 1), 3);
  EXPECT_STREQ(vt::WrappedLines.Line[0], "KSEA SEA V23 BTG V23 \n");
  EXPECT_STREQ(vt::WrappedLines.Line[1], "     BTG V23 BTG V23 \n");
  EXPECT_STREQ(vt::WrappedLines.Line[2], "     BTG KPDX\n");
  EXPECT_EQ(vt::WrapText("KSEA SEAT V23 BTG V23", 20, 1), 2);
  EXPECT_STREQ(vt::WrappedLines.Line[0], "KSEA SEAT V23 BTG \n");
  EXPECT_STREQ(vt::WrappedLines.Line[1], "     V23\n");
  // Without the indent the blank a line broke at is removed from the next.
  EXPECT_EQ(vt::WrapText("ALPHA BRAVO CHARLIE DELTA", 12, 0), 3);
  EXPECT_STREQ(vt::WrappedLines.Line[0], "ALPHA BRAVO \n");
  EXPECT_STREQ(vt::WrappedLines.Line[1], "CHARLIE \n");
  EXPECT_STREQ(vt::WrappedLines.Line[2], "DELTA\n");
  // The table holds 64 lines.
  std::string many;
  for (int i = 0; i < 200; ++i) many += "WORD ";
  EXPECT_EQ(vt::WrapText(many.c_str(), 10, 0), vt::kWrappedLines);
  EXPECT_EQ(vt::WrapText("", 68, 1), 0);
}

TEST(ReleaseText, HtmlEscaping) {
  char out[64];
  EXPECT_EQ(vt::HtmlEscape("A&B <C> \"D\" 'E'", out, sizeof out), 43);
  EXPECT_STREQ(out, "A&amp;B &lt;C&gt; &quot;D&quot; &#39;E&#39;");
  // An entity that does not fit is left out whole.
  char small[8];
  vt::HtmlEscape("AB&CD", small, sizeof small);
  EXPECT_STREQ(small, "AB&amp;");
  vt::HtmlEscape("ABC&D", small, sizeof small);
  EXPECT_STREQ(small, "ABC");
}

// ---- the preflight file ------------------------------------------------------------------------

TEST_F(ReleaseWorld, PreflightRoundTrip) {
  Flight1207();
  vt::CurrentFlight.Seq = 3;
  vt::CurrentFlight.Leg = 1;
  vt::CurrentFlight.Gate = 12;
  vt::CurrentFlight.GateIndex = 40;
  vt::CurrentFlight.SpecialLoad = 3;
  vt::CurrentFlight.Fuel = 7120;
  vt::scpy(vt::CurrentFlight.Codeshare, 8, "NWA");
  vt::PreflightFile.Altitude = 25000;
  vt::RoutePlan.WindsCalculated = 1;
  vt::RouteWeatherPoints.point[0].altitude = 433;
  vt::RouteWeatherPoints.point[0].direction = 180;
  vt::RouteWeatherPoints.point[0].speed = 8;
  vt::RouteWeatherPoints.point[0].temperature = 9;
  vt::scpy(vt::RouteWeatherPoints.point[0].fdLine, vt::kRouteTextSize, "KSEA 1808 2014+06\n");
  ASSERT_EQ(vt::WritePreflight("KPDX"), 1);
  EXPECT_TRUE(Logged("Preflight data written."));
  const std::string name = Manifests() + "CSC_preflight_1207_KPDX.txt";
  const std::string copy = Manifests() + "CSC_preflight_1207_KPDX_3.txt";
  EXPECT_EQ(ts::ReadFile(name), ts::ReadFile(copy));
  EXPECT_TRUE(Logged("Preflight data copied to " + copy + "."));

  // The lines in their order (the winds text on its one line).
  const std::vector<std::string> lines = plantest::Lines(ts::ReadFile(name));
  const std::vector<std::string> expected = {
      "FROM=KSEA", "TO=KPDX", "ALT=KSLE", "DATE=24071", "TIME=0000", "DEPART=14,30", "ARRIVE=15,35", "CODESHARE=NWA",
      "LEG_SEQ=1", "FLIGHT_SEQ=3", "FLIGHTPLAN=" + root_ + "KSEA_KPDX.pln", "ALTITUDE=25000", "ETE=44", "FUEL=7120",
      "TAXI_FUEL=400", "TRIP_FUEL=1970", "ALT_FUEL=900", "RESERVE_FUEL=2250", "HOLD_FUEL=750", "ADJUSTED_FUEL=-150",
      "PAX=58", "PAYLOAD=12500", "LOPL=\\MAPS\\PAX\\B737.CFG,1,58,9860,2,1,2640", "SPECIAL=3", "SERVICE_CODE=2",
      "GATE=12,40", "WINDCALC=1", "WIND=KSEA,433,180,8,9,KSEA 1808 2014+06 ", "WIND=KPDX,0,0,0,0,",
      "WALTS=3000,6000,9000,12000,18000,24000,30000,34000,39000", "SRC=0",
      "TAF=TAF KSEA 111120Z 1112/1218 18010KT P6SM BKN040 FM111800 20012KT P6SM OVC030 FM120200 22015G25KT 5SM -RA "
      "OVC015"};
  EXPECT_EQ(lines, expected);

  // Read back into a cleared flight.
  vt::ResetScheduleState();
  vt::ResetWindsAloftState();
  vt::PlannedFlight = vt::PlannedFlightRec{};
  vt::RoutePlan = vt::RoutePlanRec{};
  vt::ResetPreflightFileState();
  vt::CurrentFlight.FlightNo = 1207;
  vt::CurrentFlight.Seq = 3;
  ASSERT_EQ(vt::ReadPreflight("KPDX"), 1);
  const vt::CurrentFlightRec& f = vt::CurrentFlight;
  EXPECT_STREQ(f.Dep, "KSEA");
  EXPECT_STREQ(f.Dest, "KPDX");
  EXPECT_STREQ(f.Alt, "KSLE");
  EXPECT_EQ(f.SchedDep, 1430);
  EXPECT_EQ(f.SchedArr, 1535);
  EXPECT_STREQ(f.Codeshare, "NWA");
  EXPECT_EQ(f.Leg, 1);
  EXPECT_EQ(f.Seq, 3);
  EXPECT_EQ(f.Fuel, 7120);
  EXPECT_EQ(f.Passengers, 58);
  EXPECT_EQ(f.Payload, 12500);
  EXPECT_EQ(f.SpecialLoad, 3);
  EXPECT_EQ(f.Service, 2);
  EXPECT_EQ(f.Gate, 12);
  EXPECT_EQ(f.GateIndex, 40);
  EXPECT_EQ(vt::FlightPlan.Path, root_ + "KSEA_KPDX.pln");
  EXPECT_EQ(vt::PreflightFile.Altitude, 25000);
  EXPECT_EQ(vt::RoutePlan.MaxExpectedAltitude, 25000);
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 44);
  EXPECT_EQ(vt::PreflightFile.TaxiFuel, 400);
  EXPECT_EQ(vt::PreflightFile.TripFuel, 1970);
  EXPECT_EQ(vt::PreflightFile.AltFuel, 900);
  EXPECT_EQ(vt::PreflightFile.ReserveFuel, 2250);
  EXPECT_EQ(vt::PreflightFile.HoldFuel, 750);
  EXPECT_EQ(vt::PreflightFile.AdjustedFuel, -150);
  EXPECT_EQ(vt::PreflightFile.Date, 24071);
  EXPECT_EQ(vt::RoutePlan.WindsCalculated, 1);
  ASSERT_EQ(vt::RouteWeatherPoints.count, 2);
  EXPECT_STREQ(vt::RouteWeatherPoints.point[0].station, "KSEA");
  EXPECT_EQ(vt::RouteWeatherPoints.point[0].direction, 180);
  EXPECT_EQ(vt::RouteWeatherPoints.point[0].temperature, 9);
  EXPECT_STREQ(vt::RouteWeatherPoints.point[0].fdLine, "KSEA 1808 2014+06 ");
  EXPECT_EQ(vt::FtTable.levelCount, 9);
  EXPECT_EQ(vt::FtTable.level[8], 39000);
  EXPECT_EQ(std::string(vt::PreflightFile.Taf).substr(0, 9), "TAF KSEA ");
  EXPECT_EQ(vt::LoadPlanInPlace, 1);
  EXPECT_EQ(vt::WorkingMap.Station[1].SheetWeight, 2640);
  EXPECT_TRUE(Logged("Preflight Read with Block Time=44 Fuel=7120"));
}

TEST_F(ReleaseWorld, PreflightWithoutAlternateOrAltitude) {
  Flight88();
  ASSERT_EQ(vt::WritePreflight("KPDX"), 1);
  const std::string text = ts::ReadFile(Manifests() + "CSC_preflight_88_KPDX.txt");
  EXPECT_NE(text.find("ALT=\r\n"), std::string::npos);
  EXPECT_EQ(text.find("ALT_FUEL="), std::string::npos);
  EXPECT_EQ(text.find("ALTITUDE="), std::string::npos);
  EXPECT_EQ(text.find("GATE="), std::string::npos);
  EXPECT_EQ(text.find("CODESHARE="), std::string::npos);
  EXPECT_NE(text.find("DEPART=07,15\r\n"), std::string::npos);
  EXPECT_NE(text.find("ARRIVE=-1\r\n"), std::string::npos);
  EXPECT_NE(text.find("NO_LOPL=0\r\n"), std::string::npos);
  // Reading it leaves the plan's own cruising altitude in force (no preflight altitude).
  vt::PreflightFile.Altitude = 9999;
  ASSERT_EQ(vt::ReadPreflight("KPDX"), 1);
  EXPECT_EQ(vt::PreflightFile.Altitude, 0);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, -1);
  EXPECT_EQ(vt::CurrentFlight.Gate, -1);
  // Scheduled hours past the int range (the number saturated when read) stay at its end.
  std::string huge = text;
  huge.replace(huge.find("DEPART=07,15"), 12, "DEPART=555555555555,15");
  huge.replace(huge.find("ARRIVE=-1"), 9, "ARRIVE=21474836,99");
  ASSERT_TRUE(ts::WriteFile(Manifests() + "CSC_preflight_88_KPDX.txt", huge));
  ASSERT_EQ(vt::ReadPreflight("KPDX"), 1);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 2147483647);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 2147483647);
  ASSERT_TRUE(ts::WriteFile(Manifests() + "CSC_preflight_88_KPDX.txt", text));
  ASSERT_EQ(vt::ReadPreflight("KPDX"), 1);
  const std::string plan = Fixture("KSEA_KPDX_fs9.pln", root_ + "fs9.pln");
  ASSERT_EQ(vt::ReadFlightPlan(plan.c_str(), 0), 1);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 23000);
  // With a preflight altitude the gauges' plan takes it; the administrator's keeps its own.
  vt::PreflightFile.Altitude = 17000;
  ASSERT_EQ(vt::ReadFlightPlan(plan.c_str(), 0), 1);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 23000);
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  ASSERT_EQ(vt::ReadFlightPlan(plan.c_str(), 0), 1);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 17000);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude2, 17000);
  EXPECT_TRUE(Logged("Using Preflight Altitude of 17000FT"));
  // The copy with the sequence number is replaced on every write.
  vt::CurrentFlight.Passengers = 77;
  ASSERT_EQ(vt::WritePreflight("KPDX"), 1);
  EXPECT_NE(ts::ReadFile(Manifests() + "CSC_preflight_88_KPDX_2.txt").find("PAX=77\r\n"), std::string::npos);
}

TEST_F(ReleaseWorld, PreflightFindAndMissing) {
  Flight88();
  EXPECT_EQ(vt::FindPreflightFile("KPDX"), 0);
  EXPECT_TRUE(Logged("No existing preflight file was found"));
  EXPECT_EQ(vt::ReadPreflight("KPDX"), -1);
  EXPECT_TRUE(Logged("No preflight information found."));
  ASSERT_EQ(vt::WritePreflight("KPDX"), 1);
  EXPECT_TRUE(Logged("WPND-2"));  // there was no old file
  EXPECT_EQ(vt::FindPreflightFile("KPDX"), 1);
  EXPECT_TRUE(Logged("Preflight file is in place"));
  ASSERT_EQ(vt::WritePreflight("KPDX"), 1);
  EXPECT_TRUE(Logged("WritePreflight deleted " + Manifests() + "CSC_preflight_88_KPDX.txt"));
  // Without a destination text the name has none.
  ASSERT_EQ(vt::WritePreflight(""), 1);
  EXPECT_TRUE(vplat::FileExists((Manifests() + "CSC_preflight_88.txt").c_str()));
  EXPECT_TRUE(vplat::FileExists((Manifests() + "CSC_preflight_88_2.txt").c_str()));
  // A destination that would leave the Manifests folder names no file.
  EXPECT_EQ(vt::WritePreflight("..\\..\\X"), -1);
  EXPECT_EQ(vt::ReadPreflight("..\\..\\X"), -1);
}

}  // namespace
