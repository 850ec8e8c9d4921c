// The administrator's winds-aloft download keeps to the weather file while the stale limit
// allows it, on both targets: METARSTALE 0 is no limit, so a day-old wx.txt answers and no site
// is asked; with METARSTALE 12, a file 13 hours old is fetched again.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Foundation/Options.h"
#include "Platform/Api/Clock.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

// Runs the winds download against a weather file on disk and a loopback server, and tells from the
// server's request list whether the file was fetched again. SetUp points both the weather file
// address and the winds site at that server, so a request to either would show there. A test sets
// the stale limit, moves the clock relative to the file's write time, and only then downloads. The
// clock and the settings are globals, which is why SetUp and TearDown reset state around each
// test.
class WindsStaleLimit : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetWeatherDownloadState();
    vt::ResetWeatherFilesState();
    vt::ResetAirportState();
    vt::ResetWindsAloftState();
    vt::ResetNetExchangeState();
    // Short poll and retry waits keep a failing exchange from slowing the test.
    vt::NetState.PollMs = 20;
    vt::WeatherDownload.RetryMs = 5;
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    metars_ = root_ + "Valtorine\\Data\\Metars\\";
    vplat::FolderCreateAll(metars_.c_str());
    const std::string host = server_.Host();
    std::snprintf(vt::OptionSettings.WXFILE_URL, sizeof vt::OptionSettings.WXFILE_URL, "%s/metars/wx.txt", host.c_str());
    std::snprintf(vt::OptionSettings.WINDSITE1, sizeof vt::OptionSettings.WINDSITE1, "%s", host.c_str());
    vt::OptionSettings.USE_INTERNET_WEATHER = 1;
    vt::ProfileSettings.MetarFormat = 0;
    ASSERT_TRUE(ts::CopyFixtureTree("weather/world", root_));
    ASSERT_TRUE(ts::CopyFixtureTree("weather/files", root_ + "files\\"));
    ts::WriteFile(metars_ + "wx.txt", ts::ReadFile(root_ + "files\\doublecolon.txt"));
  }
  void TearDown() override {
    server_.Idle();
    // The fixed clock is shared by the whole process, so it is dropped here before another test
    // runs.
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetWeatherDownloadState();
    AdminFixture::TearDown();
  }
  // Ages the file by moving the clock, not by touching the file: 13 hours adds 13 * 3600 = 46800
  // seconds to its last write in UTC. wx.txt must already exist.
  void HoursAfterTheFile(int hours) {
    vplat::CivilTime t{};
    vplat::UnixToCivil(vplat::FileLastWriteUtc((metars_ + "wx.txt").c_str()) + hours * 3600LL, &t);
    vplat::SetFixedTime(&t, 0);
  }
  ts::LoopbackHttpServer server_;
  std::string metars_;
  char out_[vt::kWindsTextSize];
};

TEST_F(WindsStaleLimit, NoLimitTakesADayOldFileAndAsksNoSite) {
  vt::ProfileSettings.MetarStale = 0;
  HoursAfterTheFile(24);
  EXPECT_GE(vt::DownloadWindsAloft("KBOS", out_, 0, 0), 0);
  server_.Idle();
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(server_.Requests().empty()) << server_.Requests().front().substr(0, 80);
  // The line break before and the blank after make this match a line that begins with the station,
  // not a mention elsewhere.
  EXPECT_NE(std::string(out_).find("\nKBOS "), std::string::npos) << out_;
}

TEST_F(WindsStaleLimit, AFileOlderThanTheLimitIsFetchedAgain) {
  vt::ProfileSettings.MetarStale = 12;
  HoursAfterTheFile(13);
  // The result is not checked; this test is about the request that goes out.
  vt::DownloadWindsAloft("KBOS", out_, 0, 0);
  server_.Idle();
  // Must stop the test here, since front() below needs at least one request. rfind with position 0
  // then tests for a prefix.
  ASSERT_FALSE(server_.Requests().empty());
  EXPECT_EQ(server_.Requests().front().rfind("GET /metars/wx.txt HTTP/1.1\r\n", 0), 0u) << server_.Requests().front();
}

}  // namespace
