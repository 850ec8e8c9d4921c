// The weather pages drawn from the decoded report, the request state, the winds aloft and the
// warning list, and their keys.
#include <string>

#include "Device/WeatherPages.h"
#include "Foundation/Identity.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class WeatherPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::ResetWeatherPagesState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentAirport = vt::CurrentAirportRec{};
    vt::ProfileSettings.MetarSource = 0;
    vt::SimConnectLinkOpen = 1;  // the simulator's weather can be asked for
  }
  void TearDown() override {
    vt::SimConnectLinkOpen = 0;
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::SimStateRecord.HeadingGyro = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    DeviceTest::TearDown();
  }
  // A report of `station` decoded as the simulator's answer leaves it.
  static void Decoded(const char* station, const char* metar) {
    vt::scpy_s(vt::MetarText, vt::kMetarTextSize, metar, 0);
    vt::scpy_s(vt::MetarStation, vt::kStationSize, station, 0);
    vt::ParseMetar(2);
    vt::SetWeatherRequestState(1, vt::kWxErrorNone);
    vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, station, 0);
  }
  static void Show(int page) {
    OnPage(page, 4);
    vt::DrawVcduPage();
  }
  static std::string Row(int row, int alignment = vt::kAlignLeft) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
  static void Press(int code) {
    vt::PageKeyCodes.FunctionEnabled[code - 1] = 1;
    vt::ProcessAcarsKey(code);
  }
};

// The decoded report: wind, temperature, pressure, visibility, ceiling, precipitation, with its
// station, time and source; <RAW shows the report's own text wrapped to the screen.
TEST_F(WeatherPagesTest, AReceivedReportShowsDecodedAndRaw) {
  vt::SimulatorKind.Generation = 10;
  Decoded("KDEN", "KDEN 121853Z 27012G20KT 10SM -RA FEW020 BKN045 15/05 A2992 RMK AO2 SLP132 T01500050");
  Show(vt::kPageWeatherReport);
  EXPECT_EQ(Row(0, vt::kAlignCentre), "Weather");
  EXPECT_EQ(Row(2), "KDEN 1853Z FSX");
  EXPECT_EQ(Row(3), "Wind: 270 at 12G20KT");
  EXPECT_EQ(Row(4), "Temp: 15C Dewp: 5");
  EXPECT_EQ(Row(5), "Pres: 29.92 in");
  EXPECT_EQ(Row(6), "Visibility: 10.00 SM");
  EXPECT_EQ(Row(7), "Ceiling: FEW 2000FT");
  EXPECT_EQ(Row(8), "Precip: Light Rain");
  EXPECT_EQ(vt::PageLive, 1);
  Press(3);  // the format
  EXPECT_EQ(Row(3), "KDEN 121853Z 27012G20KT");
  EXPECT_EQ(Row(4), "10SM -RA FEW020 BKN045");
  EXPECT_EQ(Row(5), "15/05 A2992 RMK AO2");
  EXPECT_EQ(Row(6), "SLP132 T01500050");
  Press(5);  // the TAF, which this answer did not bring
  EXPECT_EQ(Row(5, vt::kAlignCentre), "(TAF for KDEN was");
}

// A failed request says why, by the failure, and offers the airport where the aircraft stands.
TEST_F(WeatherPagesTest, AFailedRequestSaysWhy) {
  struct Case {
    int metarSource;
    int error;
    const char* row5;
  };
  const Case cases[] = {
      {0, vt::kWxErrorNoObservation, "(Station KXYZ not set)"},
      {0, vt::kWxErrorUnknownStation, "No METAR for KXYZ:"},
      {0, 7, "(Exception 7)"},
      {1, vt::kWxErrorNoObservation, "No METAR for KXYZ in"},
  };
  for (const Case& c : cases) {
    SetUp();
    vt::ProfileSettings.MetarSource = c.metarSource;
    vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, "KXYZ", 0);
    vt::scpy_s(vt::MetarStation, vt::kStationSize, "KXYZ", 0);
    vt::SetWeatherRequestState(1, c.error);
    vt::CurrentAirport.Index = 3;
    vt::scpy_s(vt::CurrentAirport.Icao, vt::kIcaoSize, "KDEN", 0);
    Show(vt::kPageWeatherReport);
    EXPECT_EQ(Row(3, vt::kAlignCentre), "Report for KXYZ") << c.error;
    EXPECT_EQ(Row(5, vt::kAlignCentre), c.row5) << c.error;
    EXPECT_NE(Find("WX @KDEN>"), nullptr);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[10], 6);
  }
  // With the reporting stations listed, the one nearest the airport is offered instead.
  vt::AirportTableRec& t = vt::AirportTable;
  t.Count = 4;
  t.Lat[3] = 39.8617;
  t.Lon[3] = -104.6731;
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\stations.cfg", "KCOS,38.8058,-104.7008\nKBKF,39.7017,-104.7517\n"));
  vt::WeatherPages.InsteadOf[0] = 0;
  vt::DrawVcduPage();
  EXPECT_NE(Find("WX @KBKF>"), nullptr);
  vt::ProcessAcarsKey(6);
  EXPECT_STREQ(vt::WeatherPages.Station, "KBKF");
  t.Count = 0;
  // Without SimConnect and FSUIPC the simulator's weather cannot be had at all.
  vt::ProfileSettings.MetarSource = 0;
  vt::SimConnectLinkOpen = 0;
  vt::FsuipcLinked = 0;
  vt::DrawVcduPage();
  EXPECT_NE(Find("Weather is not available"), nullptr);
}

// "FEW020 BKN///": the second layer's base was not reported.
TEST_F(WeatherPagesTest, CloudLayersShowEachLayerAndAnUnreportedBase) {
  Decoded("KDEN", "KDEN 121853Z 27012KT 10SM FEW020 BKN/// 15/05 A2992");
  Show(vt::kPageWeatherReport);
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageCloudLayers);
  EXPECT_EQ(Row(2, vt::kAlignCentre), "KDEN");
  EXPECT_EQ(Row(3), "FEW 2000FT");
  EXPECT_EQ(Row(4), "BROKEN, base ///");
  EXPECT_EQ(Row(5), "");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
}

// The levels with the cursor, the wind along the heading at the selected level, and ACCEPT.
TEST_F(WeatherPagesTest, WindsAloftFollowTheCursorAndAcceptTheLevel) {
  const int levels[][3] = {{3000, 270, 10}, {6000, 280, 25}, {9000, 90, 40}, {12000, 300, 55}};
  vt::WindsAloftTable.count = 4;
  for (int i = 0; i < 4; ++i) {
    vt::WindsAloftTable.level[i] = levels[i][0];
    vt::WindsAloftTable.direction[i] = levels[i][1];
    vt::WindsAloftTable.speed[i] = levels[i][2];
  }
  vt::SimStateRecord.HeadingGyro = 90.2;  // flying east
  vt::WeatherPages.WindCursor = 9;        // left beyond the table: the first level
  Show(vt::kPageWindsAloft);
  EXPECT_EQ(Row(2, vt::kAlignCentre), "> 3000 270/10");
  EXPECT_EQ(Row(3, vt::kAlignCentre), "  6000 280/25");
  EXPECT_EQ(Row(9, vt::kAlignCentre), "Heading: 90 Adjust: +10");  // from the west: a tailwind
  struct Step {
    int code;
    const char* marked;
    int row;
    const char* adjust;
  };
  const Step steps[] = {{1, "> 6000 280/25", 3, "Heading: 90 Adjust: +25"},
                        {1, "> 9000 090/40", 4, "Heading: 90 Adjust: -40"},
                        {1, ">12000 300/55", 5, "Heading: 90 Adjust: +48"},
                        {1, ">12000 300/55", 5, "Heading: 90 Adjust: +48"},
                        {2, "> 9000 090/40", 4, "Heading: 90 Adjust: -40"}};
  for (const Step& s : steps) {
    Press(s.code);
    EXPECT_EQ(Row(s.row, vt::kAlignCentre), s.marked) << s.code;
    EXPECT_EQ(Row(9, vt::kAlignCentre), s.adjust) << s.code;
  }
  Press(3);  // ACCEPT
  EXPECT_EQ(vt::WeatherPages.AcceptedLevel, 9000);
  EXPECT_EQ(vt::WeatherPages.AcceptedWind, -40);
  EXPECT_EQ(Row(10, vt::kAlignCentre), "Accepted: 9000 ft");
  // Without levels the page says so.
  vt::WindsAloftTable.count = 0;
  vt::DrawVcduPage();
  EXPECT_NE(Find("Winds Aloft Data"), nullptr);
}

// The request page asks for the flight's airports or a typed station and returns where the WX key
// came from.
TEST_F(WeatherPagesTest, TheRequestPageAsksForTheFlightsAirportsOrATypedStation) {
  vt::scpy_s(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN", 0);
  vt::scpy_s(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS", 0);
  vt::ReturnPages.Wx = 26;
  Show(vt::kPageWxRequest);
  EXPECT_NE(Find("<DEST KCOS"), nullptr);
  EXPECT_NE(Find("<DEPT KDEN"), nullptr);
  EXPECT_EQ(Find("<ALTN"), nullptr);  // no alternate
  EXPECT_EQ(vt::PageKeyCodes.Lsk[1], 0);
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
  EXPECT_STREQ(vt::WeatherPages.Station, "KCOS");
  EXPECT_TRUE(ts::LogHas("Weather Request: KCOS"));
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageWxRequest);
  // STATION> without a station typed asks for one; with one it is requested.
  Press(5);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[vt::ScratchpadMessages.Count - 1], "ENTER STATION ICAO");
  EXPECT_EQ(vt::CurrentPage, vt::kPageWxRequest);
  Type("KSEA");
  Press(5);
  EXPECT_STREQ(vt::WeatherPages.Station, "KSEA");
  EXPECT_EQ(vt::Scratchpad.Length, 0);
  Press(9);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 26);
}

// The significant weather of the flight, wrapped to the screen, a screen at a time.
TEST_F(WeatherPagesTest, SignificantWeatherListsTheWarningLines) {
  vt::WarningList.count = 2;
  vt::scpy_s(vt::WarningList.text[0], vt::kWarningTextSize, "KDEN: MODERATE ICING REPORTED BETWEEN 6000 AND 9000 FT", 0);
  vt::scpy_s(vt::WarningList.text[1], vt::kWarningTextSize, "KCOS: THUNDERSTORMS", 0);
  OnPage(vt::kPageSignificantWeather, 4);
  vt::WeatherPages.SubPage = 4;  // beyond the list: the first screen
  vt::DrawVcduPage();
  EXPECT_EQ(Row(0, vt::kAlignCentre), "Significant Weather");
  EXPECT_EQ(Row(2), "KDEN: MODERATE ICING");
  EXPECT_EQ(Row(3), "REPORTED BETWEEN 6000");
  EXPECT_EQ(Row(4), "AND 9000 FT");
  EXPECT_EQ(Row(5), "KCOS: THUNDERSTORMS");
  EXPECT_EQ(vt::WeatherPages.SubPage, 0);
  vt::WarningList.count = 0;
  vt::DrawVcduPage();
  EXPECT_NE(Find("No significant weather"), nullptr);
}

}  // namespace
