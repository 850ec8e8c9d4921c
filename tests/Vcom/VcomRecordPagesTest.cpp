// The VCOM's history, flight record, score audit and weather pages: their cells by row and column,
// the keys they offer, and the function keys acting on the same cases as the VCDU's.
#include "Device/RecordPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "tests/FlightRecord/ScoreFixture.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

// Runs the record and weather pages against a logbook of two flights, driving them as a user
// would: Draw puts up a page, Press sends a function key to the command processor, and the checks
// read the resulting screen cells, key list and current page. SetUp clears the shared page, score
// and weather state and then fills the logbook, so each test starts from flights 181 and 182.
class VcomRecordPages : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetFlightScoreState();
    vt::ResetPilotTotalsState();
    vt::ResetRecordPagesState();
    vt::ResetWeatherPagesState();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::ProfileSettings.CurrentPilot = 1;
    vt::AirlineConfig.POLICYPOS = 0;
    // Add writes at the current count, so zeroing it puts 181 in the first slot and 182 after it.
    vt::LogCount = 0;
    vt::logrec r = sct::CleanRecord();
    r.Logno = 181;
    std::strcpy(r.ACType, "B738");
    Add(r);
    // The same record is reused: 182 keeps the B738 and all else of 181, differing only in its
    // number and the CW code.
    r.Logno = 182;
    std::strcpy(r.Code, "CW");
    Add(r);
  }
  void TearDown() override {
    vt::LogCount = 0;
    VcomTest::TearDown();
  }
  static void Add(const vt::logrec& r) { vt::Logbook[vt::LogCount++] = r; }
  static void Press(int code) { vt::ProcessAcarsKey(code); }
};

// Walks from the summary to the newest record, back to the older one, into its audit and out
// again. The CW code makes 182 read as canceled for weather with arrival N/A, while 181, without
// it, reads ON-TIME.
TEST_F(VcomRecordPages, TheHistoryAndTheRecordsOnTheVcom) {
  Draw(vt::kPageHistorySummary);
  ExpectCells({{2, 1, vt::kColourGreen, "Total Flights : 2"},
               {3, 1, vt::kColourGreen, "Total Time    : 3:20"},
               {9, 1, vt::kColourGreen, "Next Level    : $40/hr Qualifier"},
               {11, 3, vt::kColourBlue, "F1=Review Details       F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F9 RST");
  Press(1);  // the newest record
  ASSERT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
  ExpectCells({{2, 1, vt::kColourGreen, "Flight 182 B738 KAAA to KBBB"},
               {6, 1, vt::kColourGreen, "Arrival  : N/A"},
               {9, 13, vt::kColourYellow, "(Reason Not Accepted)"},
               {11, 2, vt::kColourBlue, "F2=Previous"}});
  EXPECT_NE(Row(8).find("(Canceled/Weather)"), std::string::npos);
  EXPECT_EQ(At(10, 2), nullptr);  // no later record: no F1
  EXPECT_EQ(Keys(), "F2 F3 F4 F5 F9 RST");
  Press(2);
  // 181 has a later record, so F1=Next appears here though it was absent on 182.
  ExpectCells({{6, 1, vt::kColourGreen, "Arrival  : ON-TIME"}, {10, 2, vt::kColourBlue, "F1=Next"}});
  Press(5);  // Justify: the audit of the record
  ASSERT_EQ(vt::CurrentPage, vt::kPageScoreAudit);
  ExpectCells({{2, 1, vt::kColourGreen, "Base Score"},
               {2, 32, vt::kColourGreen, "+"},
               {2, 34, vt::kColourGreen, "85"},
               {11, 29, vt::kColourBlue, "F9=Return"}});
  Press(9);
  // F9 leads back to the record the audit was opened from, not to the history summary.
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
}

// Follows one METAR from text to screen: 121853Z gives 1853Z, 27012KT gives 270 at 12KT, FEW020
// gives 2000 feet, and BKN/// keeps its slashes as the height of a broken layer.
TEST_F(VcomRecordPages, TheWeatherPagesOnTheVcom) {
  vt::scpy_s(vt::MetarText, vt::kMetarTextSize, "KDEN 121853Z 27012KT 10SM FEW020 BKN/// 15/05 A2992", 0);
  vt::scpy_s(vt::MetarStation, vt::kStationSize, "KDEN", 0);
  // The call takes no text, so the report and station must already be in the shared buffers.
  vt::ParseMetar(2);
  vt::SetWeatherRequestState(1, vt::kWxErrorNone);
  vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, "KDEN", 0);
  vt::SimConnectLinkOpen = 1;
  vt::SimulatorKind.Generation = 10;
  Draw(vt::kPageWeatherReport);
  ExpectCells({{2, 1, vt::kColourGreen, "KDEN 1853Z data from FSX:"},
               {4, 1, vt::kColourGreen, "Wind: 270 at 12KT"},
               {11, 1, vt::kColourBlue, "F1=Clouds F2=Wnds F3=Form F4=Src F9=Rtn"}});
  Press(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageCloudLayers);
  EXPECT_EQ(Row(2).substr(0, 16), " 2000 FEW 2000FT");
  EXPECT_EQ(Row(3).substr(0, 12), "  /// BROKEN");
  EXPECT_EQ(Keys(), "F9");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
  // This fixture's TearDown leaves the link and simulator kind alone, so the test puts them back
  // itself.
  vt::SimConnectLinkOpen = 0;
  vt::SimulatorKind = vt::SimulatorKindRec{};
}

// The notices and the weather request through the VCOM's function keys: the shared cases act as
// the VCDU's keys do on the same ids.
TEST_F(VcomRecordPages, TheFunctionKeysReachTheNoticeAndWeatherCases) {
  Draw(4);
  EXPECT_EQ(Keys(), "F1 RST");
  Press(1);  // F1=Continue
  EXPECT_EQ(vt::CurrentPage, 10);
  Draw(7);
  Press(9);  // F9=Return
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  // Both airports must be set before the draw, which writes them into the F1 and F3 prompts.
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
  Draw(vt::kPageWxRequest);
  ExpectCells({{4, 8, vt::kColourGreen, "F1=Destination KCOS"}, {6, 8, vt::kColourGreen, "F3=Departure KDEN"}});
  EXPECT_EQ(Keys(), "F1 F3 F4 F5 F9");
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
  // F1 hands the destination, not the departure, to the report page.
  EXPECT_STREQ(vt::WeatherPages.Station, "KCOS");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWxRequest);
}

}  // namespace
