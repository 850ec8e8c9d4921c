// The keys of the VCOM's pages before a flight and the guards of its page catalogue: the pilot
// chosen on -2, the sign-on's debug-mode log-in, a shared case that would open a VCDU-only page, and
// the weather pages' no-reports line and report rows.
#include "Device/CommandProcessor.h"
#include "Device/PageCases.h"
#include "Device/StartUpPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

class VcomKeys : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetWeatherPagesState();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
  }
  void TearDown() override {
    vt::ProfileSettings.PilotCount = 0;
    vt::ProfileSettings.CurrentPilot = 0;
    vt::SimConnectLinkOpen = 0;
    vt::FsuipcLinked = 0;
    vt::SimulatorKind = vt::SimulatorKindRec{};
    VcomTest::TearDown();
  }
  static void Press(int code) { vt::ProcessAcarsKey(code); }
  static void Pilots(int count) {
    vt::ProfileSettings.PilotCount = count;
    for (int i = 0; i < count; ++i) {
      vt::ProfilePilot& p = vt::ProfileSettings.Pilots[i];
      p.Id = 0x10000 + 101 + i;  // the pilot number is the id's low 16 bits
      std::snprintf(p.Name, vt::kPilotNameSize, "Pilot %d", i + 1);
    }
    vt::ProfileSettings.CurrentPilot = 101;
    vt::SelectPilotName();
  }
};

TEST_F(VcomKeys, SelectPilotMakesTheNthPilotCurrentAndReturnsToTheSignOn) {
  // One pilot: F1 and F2 are offered, F2 lies beyond the list and changes nothing.
  Pilots(1);
  Draw(-2);
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  Press(2);
  EXPECT_EQ(vt::CurrentPage, -1);
  EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 101);
  EXPECT_STREQ(vt::CurrentPilotName, "Pilot 1");

  // Nine pilots: eight rows, F3 chooses the third, F9 returns with nothing changed.
  Pilots(9);
  Draw(-2);
  EXPECT_EQ(Row(9), "F8=Pilot 8");
  EXPECT_EQ(Row(10), "");
  Press(3);
  EXPECT_EQ(vt::CurrentPage, -1);
  EXPECT_EQ(vt::ScreenTable.Page, -1);  // the sign-on drawn
  EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 103);
  EXPECT_STREQ(vt::CurrentPilotName, "Pilot 3");
  Draw(-2);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, -1);
  EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 103);
  // The ninth pilot has no key: the page never offers F9 as a pilot, RST opens Confirm Exit.
  Draw(-2);
  Press(8);
  EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 108);
  Draw(-2);
  Press(10);
  EXPECT_EQ(vt::CurrentPage, vt::kVcomConfirmExit);
}

TEST_F(VcomKeys, DebugModesF7SignsOnAsF1DoesOnlyAfterAFailedSelfTest) {
  vt::OnGround = 1;
  // The self test passed: F7 is not offered and does nothing even when it reaches the case.
  vt::WriteAccessResult = 1;
  Draw(-1);
  EXPECT_EQ(Keys().find("F7"), std::string::npos);
  Press(7);
  vt::ProcessPageCode(-1, 7);
  EXPECT_EQ(vt::DispatchRequest, 0);
  EXPECT_EQ(vt::CurrentPage, -1);

  // Failed: F7 logs in as F1 does (a dispatch request, not offline) and keeps the debug flag.
  vt::WriteAccessResult = -12;
  Draw(-1);
  EXPECT_NE(Keys().find("F7"), std::string::npos);
  vt::OfflineMode = 1;
  Press(7);
  EXPECT_EQ(vt::OfflineMode, 0);
  EXPECT_EQ(vt::DispatchRequest, 1);
  EXPECT_EQ(vt::VcomDebugMode, 1);
  const int afterF7 = vt::CurrentPage;
  // F1 on the same state reaches the same page.
  vt::DispatchRequest = 0;
  vt::WriteAccessResult = -12;
  Draw(-1);
  Press(1);
  EXPECT_EQ(vt::DispatchRequest, 1);
  EXPECT_EQ(vt::CurrentPage, afterF7);

  // In the air F7, as F1, does not sign on.
  vt::DispatchRequest = 0;
  vt::OnGround = 0;
  vt::WriteAccessResult = -12;
  Draw(-1);
  Press(7);
  EXPECT_EQ(vt::DispatchRequest, 0);
  EXPECT_EQ(vt::CurrentPage, -1);
}

// Page 37's F4 (weather ahead) opens the VCDU's significant-weather page 71, which the VCOM lacks:
// the VCOM stays on page 37 with its rows and keys drawn again.
TEST_F(VcomKeys, ASharedCaseOpeningAVcduOnlyPageLeavesTheVcomOnItsPage) {
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
  Draw(vt::kPageWxRequest);
  vt::ScreenTable.Count = 0;  // what is drawn next is the page drawn again
  Press(4);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWxRequest);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageWxRequest);
  ExpectCells({{4, 8, vt::kColourGreen, "F1=Destination KCOS"}, {7, 8, vt::kColourGreen, "F4=Weather Ahead"}});
  EXPECT_EQ(Keys(), "F1 F3 F4 F5 F9");
  // The keys still act on page 37's case.
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
}

TEST_F(VcomKeys, NoReportsAvailableOnlyWhenNoSourceCouldAnswer) {
  vt::OptionSettings.USE_INTERNET_WEATHER = 0;
  vt::ProfileSettings.MetarFormat = 0;
  struct {
    const char* what;
    int simConnect, fsuipc, internet;
    bool none;
  } const cases[] = {
      {"no source", 0, 0, 0, true},
      {"the simulator's weather", 1, 0, 0, false},
      {"FSUIPC's weather", 0, 1, 0, false},
      {"internet weather", 0, 0, 1, false},
  };
  for (const auto& c : cases) {
    vt::SimConnectLinkOpen = c.simConnect;
    vt::FsuipcLinked = c.fsuipc;
    vt::OptionSettings.USE_INTERNET_WEATHER = c.internet;
    EXPECT_EQ(vt::NoWeatherReports(), c.none ? 1 : 0) << c.what;
    Draw(vt::kPageWxRequest);
    if (c.none) {
      ExpectCells({{10, 10, vt::kColourWhite, "No Reports Available"}});
    } else {
      EXPECT_EQ(Row(10), "") << c.what;
    }
    Draw(58);
    if (c.none) {
      ExpectCells({{9, 10, vt::kColourWhite, "No Reports Available"}});
    } else {
      EXPECT_EQ(Row(9), "Use F2 To Select Airport") << c.what;
    }
  }
  // A weather data file is a source; its folder without a file is none.
  vt::SimConnectLinkOpen = 0;
  vt::FsuipcLinked = 0;
  vt::OptionSettings.USE_INTERNET_WEATHER = 0;
  const std::string folder = std::string(vt::SimRoot) + "Wx";
  ASSERT_EQ(vplat::FolderCreateAll(folder.c_str()), 0);
  vt::ProfileSettings.MetarFormat = 1;
  vt::ProfileSettings.MetarSource = 0;
  vt::scpy_s(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, folder.c_str(), 0);
  EXPECT_EQ(vt::NoWeatherReports(), 1);
  ASSERT_TRUE(ts::WriteFile(folder + "\\metar.txt", "KDEN 121853Z 27012KT 10SM FEW020 15/05 A2992\n"));
  EXPECT_EQ(vt::NoWeatherReports(), 0);
  vt::ProfileSettings.MetarFormat = 2;
  vt::scpy_s(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, (folder + "\\none.txt").c_str(), 0);
  EXPECT_EQ(vt::NoWeatherReports(), 1);
  vt::ProfileSettings = vt::ProfileSettingsRec{};
  vt::OptionSettings.USE_INTERNET_WEATHER = 1;
}

TEST_F(VcomKeys, WeatherReportRowsAndTheStationToAskInstead) {
  vt::SimConnectLinkOpen = 1;
  vt::SimulatorKind.Generation = 10;
  // Result 15 at a known airport: the three lines and "F6=Wx @" with the airport's station.
  vt::AirportTable.Count = 1;
  vt::CurrentAirport.Index = 0;
  vt::scpy_s(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KDEN", 0);
  vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, "KXYZ", 0);
  vt::SetWeatherRequestState(1, vt::kWxErrorNoObservation);
  Draw(vt::kPageWeatherReport);
  ExpectCells({{3, 5, vt::kColourGreen, "Report for KXYZ not available"},
               {5, 6, vt::kColourGreen, "(Station KXYZ not set in FS)"},
               {7, 4, vt::kColourGreen, "The specific weather station has"},
               {8, 4, vt::kColourGreen, "not had its data set in the sim."},
               {11, 3, vt::kColourBlue, "F4=Source  F6=Wx @KDEN  F9=Return"}});
  EXPECT_NE(Keys().find("F6"), std::string::npos);
  EXPECT_EQ(Keys().find("RST"), std::string::npos);
  EXPECT_EQ(vt::PageLive, 1);
  vt::AirportTable.Count = 0;
  vt::CurrentAirport = vt::CurrentAirportRec{};

  // A TAF longer than seven rows in the raw format: 38 columns from column 1, rows 4 to 10.
  vt::scpy_s(vt::MetarText, vt::kMetarTextSize, "KDEN 121853Z 27012KT 10SM FEW020 15/05 A2992", 0);
  vt::scpy_s(vt::MetarStation, vt::kStationSize, "KDEN", 0);
  vt::ParseMetar(2);
  vt::SetWeatherRequestState(1, vt::kWxErrorNone);
  vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, "KDEN", 0);
  std::string taf = "TAF KDEN 121720Z 1218/1324";
  for (int i = 0; i < 12; ++i) taf += " FM1" + std::to_string(20 + i) + "00 27015G25KT P6SM SCT080 BKN200";
  vt::scpy_s(vt::TafText, vt::kMetarTextSize, taf.c_str(), 0);
  vt::WeatherPages.RawFormat = 1;
  vt::WeatherPages.ShowTaf = 1;
  Draw(vt::kPageWeatherReport);
  EXPECT_EQ(Row(4).rfind("TAF KDEN 121720Z 1218/1324", 0), 0u) << Row(4);
  for (int row = 4; row <= 10; ++row) {
    const vt::ScreenText* e = At(row, 1);
    ASSERT_NE(e, nullptr) << row;
    EXPECT_LE(std::strlen(e->Text), 38u) << row << ": " << e->Text;
    EXPECT_EQ(std::string(e->Text).find('\n'), std::string::npos) << row;
  }
  EXPECT_EQ(Row(11), "F1=Clouds F2=Winds F3=Format F9=Return");
  ExpectCells({{11, 1, vt::kColourBlue, "F1=Clouds F2=Winds F3=Format F9=Return"}});
}

}  // namespace
