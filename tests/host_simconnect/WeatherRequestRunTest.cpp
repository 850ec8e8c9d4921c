// The device's weather request against the stand-in simulator: the destination's weather is asked
// for on page 37, page 38 shows the request pending, and once the simulator's observation has
// arrived through the dispatch, the decoded report; a station the simulator has no data for is
// told as such.
#include "Device/CommandProcessor.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/WeatherPages.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "SimLink/GaugeModule.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

constexpr double kSeaLat = 47.4490;
constexpr double kSeaLon = -122.3093;

class WeatherRequestRun : public simtest::HostSimConnectFixture {
 protected:
  void SetUp() override {
    simtest::HostSimConnectFixture::SetUp();
    vt::ResetAirportState();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::ResetWeatherPagesState();
    Put("KSEA", kSeaLat, kSeaLon);
    Put("KPDX", 45.5887, -122.5975);
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KPDX");
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KSEA");
    vt::ProfileSettings.MetarSource = 0;
    vt::UnitPowered = 1;
    vt::MonitorStage = 4;
  }
  void TearDown() override {
    vt::UnitPowered = 0;
    vt::MonitorStage = 0;
    vt::ResetAirportState();
    simtest::HostSimConnectFixture::TearDown();
  }
  static void Put(const char* icao, double lat, double lon) {
    vt::AirportTableRec& t = vt::AirportTable;
    const int i = t.Count++;
    vt::scpy(t.Icao[i], vt::kIcaoSize, icao);
    vt::scpy(t.Icao1[i], vt::kIcaoSize, icao);
    t.Lat[i] = lat;
    t.Lon[i] = lon;
  }
  static bool Shows(const char* text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (std::strcmp(vt::ScreenTable.Entries[i].Text, text) == 0) return true;
    return false;
  }
  // The device's code as its key sends it (the function keys of the VCOM alike).
  static void Key(int code) {
    vt::PageKeyCodes.FunctionEnabled[code - 1] = 1;
    vt::ProcessAcarsKey(code);
  }
};

TEST_F(WeatherRequestRun, TheDestinationsWeatherIsPendingThenDecoded) {
  simhost::SetStationMetar("KSEA", kSeaLat, kSeaLon, "KSEA 031053Z 18008KT 10SM FEW045 BKN250 14/07 A3012");
  Connect();
  vt::SetPage(vt::kPageWxRequest);
  vt::DrawVcduPage();
  ASSERT_TRUE(Shows("<DEST KSEA"));
  Key(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
  EXPECT_TRUE(Shows("Requesting Wx data..."));
  EXPECT_EQ(vt::PageLive, 1);  // drawn again until the answer is there
  ASSERT_GT(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }), 0);
  vt::DrawVcduPage();
  EXPECT_FALSE(Shows("Requesting Wx data..."));
  EXPECT_TRUE(Shows("KSEA 1053Z FSX"));
  EXPECT_TRUE(Shows("Wind: 180 at 8KT"));
  EXPECT_TRUE(Shows("Temp: 14C Dewp: 7"));
  EXPECT_TRUE(Shows("Pres: 30.12 in"));
  EXPECT_TRUE(Shows("Ceiling: FEW 4500FT"));
  // The clouds of the same report.
  Key(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageCloudLayers);
  EXPECT_TRUE(Shows("FEW 4500FT"));
  EXPECT_TRUE(Shows("BROKEN 25000FT"));
}

TEST_F(WeatherRequestRun, AStationWithoutAnObservationIsToldAsSuch) {
  Connect();
  vt::SetPage(vt::kPageWxRequest);
  vt::DrawVcduPage();
  Key(3);  // the departure: the simulator holds no observation there
  ASSERT_EQ(vt::CurrentPage, vt::kPageWeatherReport);
  ASSERT_GT(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }), 0);
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("Report for KPDX"));
  EXPECT_TRUE(Shows("(Station KPDX not set)"));
}

}  // namespace
