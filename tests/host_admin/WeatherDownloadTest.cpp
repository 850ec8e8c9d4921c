// The administrator's weather download against the tests' loopback HTTP server: the exact
// request bytes, the product's weather file and both services' pages (our own HTML with the
// services' markers), station files written and reused, every refused answer leaving the files
// as they were, the progress bar, and the winds-aloft table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Platform/Api/Clock.h"
#include "Platform/Host/DialogDriver.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

const std::string kSfoMetar = "KSFO 031853Z 28012KT 10SM FEW010 18/12 A3001";
const std::string kSfoTaf = "TAF KSFO 031720Z 0318/0424 28012KT P6SM FEW010";
// wx.txt in its double-colon form: station, METAR, TAF, winds.
const std::string kWxFile = "KSFO::" + kSfoMetar + "::" + kSfoTaf + "::\r\nKOAK::KOAK 031853Z 29010KT 10SM CLR 17/10 A3001::::\r\n";
const std::string kOldWx = "KLAX::KLAX 021853Z 25008KT 10SM CLR 20/12 A2999::::\r\n";

std::string Get(const std::string& path, const std::string& host, bool reload) {
  return "GET /" + path + " HTTP/1.1\r\nHost: " + host +
         "\r\n"
         "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 5,1; en-US; rv:1.9.0.16)\r\n"
         "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"
         "Accept-Language: en-us,en;q=0.5\r\n"
         "Accept-Encoding: identity\r\n"
         "Accept-Charset: ISO-8859-1,utf-8;q=0.7,*;q=0.7\r\n"
         "Keep-Alive: 300\r\n"
         "Connection: close\r\n" +
         (reload ? "Cache-Control: no-cache\r\nPragma: no-cache\r\n" : "") + "\r\n";
}

// The second service's pages: the METAR after the station in a table cell, the TAF in <PRE>.
std::string NoaaPage(const std::string& report, bool taf) {
  if (taf) return "<html><body><PRE>" + report + "\n</PRE></body></html>";
  return "<html><body><table><tr><td>" + report + "</td></tr></table></body></html>";
}
// The first service's pages: "<pre>METAR KSFO ..." and the TAF in a CDATA section.
std::string JepPage(const std::string& report, bool taf) {
  if (taf) return "<xml><wx><![CDATA[" + report + "\n]]></wx></xml>";
  return "<html><pre>METAR " + report + "\n</pre></html>";
}

class WeatherDownload : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetWeatherDownloadState();
    vt::ResetWeatherFilesState();
    vt::ResetAirportState();
    vt::ResetWindsAloftState();
    vt::NetState.PollMs = 20;
    vt::WeatherDownload.RetryMs = 5;
    vt::WeatherDownload.Consent = vplat::kIdYes;
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    metars_ = root_ + "Valtorine\\Data\\Metars\\";
    vplat::FolderCreateAll(metars_.c_str());
    const std::string host = server_.Host();
    std::snprintf(vt::OptionSettings.WXFILE_URL, sizeof vt::OptionSettings.WXFILE_URL, "%s/metars/wx.txt", host.c_str());
    std::snprintf(vt::OptionSettings.WXSITE1, sizeof vt::OptionSettings.WXSITE1, "%s", host.c_str());
    std::snprintf(vt::OptionSettings.WXSITE2, sizeof vt::OptionSettings.WXSITE2, "%s", host.c_str());
    std::snprintf(vt::OptionSettings.WINDSITE1, sizeof vt::OptionSettings.WINDSITE1, "%s", host.c_str());
  }
  void TearDown() override {
    server_.Idle();
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetWeatherDownloadState();
    AdminFixture::TearDown();
  }
  int Fetch(const char* kind, const char* station) {
    out_[0] = 0;
    const int r = vt::GetWeatherData(1, kind, station, out_, sizeof out_);
    server_.Idle();
    return r;
  }
  // Freezes the clock `hours` after the file's last write.
  void HoursAfter(const std::string& path, int hours) {
    vplat::CivilTime t{};
    vplat::UnixToCivil(vplat::FileLastWriteUtc(path.c_str()) + hours * 3600LL, &t);
    vplat::SetFixedTime(&t, 0);
  }
  std::string Wx() { return ts::ReadFile(metars_ + "wx.txt"); }
  std::string NoaaPath(const char* kind, const char* station) {
    return std::string("adds/metars/?std_trans=standard&chk_") + kind +
           "s=on&hoursStr=most+recent+only&station_ids=" + station + "&submitmet=Submit";
  }
  ts::LoopbackHttpServer server_;
  std::string metars_;
  char out_[vt::kWeatherTextSize];
};

TEST_F(WeatherDownload, NoSourceWithoutConsentGivesNoWxAvailable) {
  vt::WeatherDownload.Consent = vplat::kIdNo;  // as at the module's start
  EXPECT_EQ(Fetch("metar", "KSFO"), -1);
  EXPECT_STREQ(out_, "KSFO NO WX AVAILABLE\n");
  EXPECT_TRUE(admintest::Logged("KSFO NO WX AVAILABLE (UIW:7, UIWX:1)"));
  EXPECT_TRUE(server_.Requests().empty());
}

// A missing local data file asks; Yes opens the internet sources for the session.
TEST_F(WeatherDownload, MissingLocalFileAnsweredYesOpensTheInternet) {
  vt::WeatherDownload.Consent = vplat::kIdNo;
  std::snprintf(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, "%sWX\\none.txt", root_.c_str());
  vt::ProfileSettings.MetarFormat = 2;
  std::snprintf(vt::ProfileSettings.MetarType, sizeof vt::ProfileSettings.MetarType, "ActiveSky");
  server_.Queue(ts::HttpOk(kWxFile));
  vdrive::AnswerBox(vplat::kIdYes);
  EXPECT_EQ(Fetch("metar", "KSFO"), static_cast<int>(kSfoMetar.size()));
  EXPECT_EQ(out_, kSfoMetar);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Weather Data");
  EXPECT_EQ(vdrive::Boxes()[0].Text.rfind("Your ActiveSky weather data file was not found here:\n" + root_ + "WX\\none.txt\n", 0), 0u);
  EXPECT_TRUE(admintest::Logged("ActiveSky weather data file was not found. Option 6 was chosen."));
  // The local source is skipped for the rest of the session: no second question.
  EXPECT_EQ(Fetch("taf", "KSFO"), static_cast<int>(kSfoTaf.size()));
  EXPECT_EQ(vdrive::Boxes().size(), 1u);
}

// wx.txt missing: downloaded with the reload request, stored as served, the bar stepped per block.
TEST_F(WeatherDownload, ProductWeatherFileIsDownloadedOnce) {
  std::string big = kWxFile;
  while (big.size() < 3 * 65536 + 10) big += "ZZZZ::ZZZZ 031853Z 00000KT 10SM CLR 10/05 A3000::::\r\n";
  server_.Queue(ts::HttpSplit(big, 50000, 1));
  EXPECT_EQ(Fetch("metar", "KSFO"), static_cast<int>(kSfoMetar.size()));
  EXPECT_EQ(out_, kSfoMetar);
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0], Get("metars/wx.txt", server_.Host(), true));
  EXPECT_EQ(Wx(), big);
  EXPECT_FALSE(vplat::FileExists((metars_ + "wx.txt.part").c_str()));
  int steps = 0;
  for (const auto& s : vdrive::ProgressSteps()) steps += s.Dialog == vt::kDialogStatus && s.Control == 1216;
  EXPECT_EQ(steps, 3);  // three whole 64 KB blocks
  EXPECT_TRUE(admintest::Logged("Metar found"));
  EXPECT_EQ(vt::StatusDialog.Window, nullptr);
  // Now it stands: the TAF comes from the file, no new request.
  EXPECT_EQ(Fetch("taf", "KSFO"), static_cast<int>(kSfoTaf.size()));
  EXPECT_EQ(server_.Requests().size(), 1u);
}

// Refused answers: logged with their reason, "No data could be downloaded", the old file kept.
TEST_F(WeatherDownload, RefusedWeatherFileAnswersKeepTheOldFile) {
  struct Case {
    const char* name;
    ts::HttpReply reply;
    std::string reason;
  } cases[] = {
      {"status 500", ts::HttpOk(kWxFile, "500 Internal Server Error"), "the answer's status is 500"},
      {"short", ts::HttpShort(kWxFile, kWxFile.size() + 40), "the answer was cut before its end"},
      {"chunked cut", ts::HttpReply{{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nKSFO::KSFO 0318", 0}}, 0},
       "the answer was cut before its end"},
      {"too slow", ts::HttpSplit(kWxFile, 20, 200), "the answer was too slow"},
      {"too large", ts::HttpOk(std::string(vt::kWxFileCap + 1, 'A')), "the answer is larger than its buffer"},
      {"silent", ts::HttpSilent(600), "nothing was received"},
      {"binary", ts::HttpOk(std::string("KSFO::\0\1\2", 9)), ""},
  };
  for (Case& c : cases) {
    ts::WriteFile(metars_ + "wx.txt", kOldWx);
    HoursAfter(metars_ + "wx.txt", 13);  // older than METARSTALE 12: downloaded again
    server_.Queue(c.reply);
    server_.Queue(ts::HttpOk("<html>nothing</html>"));  // the second service
    server_.Queue(ts::HttpOk("<html>nothing</html>"));  // the first service, three tries
    server_.Queue(ts::HttpOk("<html>nothing</html>"));
    server_.Queue(ts::HttpOk("<html>nothing</html>"));
    EXPECT_EQ(Fetch("metar", "KSFO"), 0) << c.name;
    EXPECT_EQ(Wx(), kOldWx) << c.name;
    if (!c.reason.empty()) {
      bool seen = false;
      for (const std::string& l : admintest::LogLines()) seen |= l.rfind("HTTP answer refused: " + c.reason, 0) == 0;
      EXPECT_TRUE(seen) << c.name;
    }
    EXPECT_TRUE(admintest::Logged("No data could be downloaded")) << c.name;
    EXPECT_FALSE(vplat::FileExists((metars_ + "wx.txt.part").c_str())) << c.name;
    EXPECT_FALSE(vplat::FileExists((metars_ + "NOAA_metar_KSFO.txt").c_str())) << c.name;
    EXPECT_FALSE(vplat::FileExists((metars_ + "JEP_metar_KSFO.txt").c_str())) << c.name;
  }
}

// Nothing came and no file stood: the marker is written (and is downloaded again next time).
TEST_F(WeatherDownload, MarkerOnlyWhenNoFileAndNothingCame) {
  server_.Queue(ts::HttpOk("x", "404 Not Found"));
  EXPECT_EQ(Fetch("metar", "ABC"), 0);  // three letters: no services
  EXPECT_EQ(Wx(), "NONE AVAILABLE\r\n");
  EXPECT_EQ(server_.Requests().size(), 1u);
  server_.Queue(ts::HttpOk(kWxFile));
  EXPECT_EQ(Fetch("metar", "KOAK"), 41);
  EXPECT_EQ(Wx(), kWxFile);
  // A file that lacks the station is kept as it is; a 3-letter station then ends with 0.
  EXPECT_EQ(Fetch("metar", "ABC"), 0);
  EXPECT_EQ(Wx(), kWxFile);
  EXPECT_EQ(server_.Requests().size(), 2u);
}

// Both services' pages, the exact requests, the station files written and then reused.
TEST_F(WeatherDownload, ServicesPagesGiveTheReportAndAStationFile) {
  struct Case {
    const char* kind;
    bool first;  // from the first service (the second finds nothing)
    std::string page;
    std::string report;
    std::string file;
  } cases[] = {
      {"metar", false, NoaaPage(kSfoMetar, false), kSfoMetar, "NOAA_metar_KSFO.txt"},
      // The report runs from the station ident on.
      {"taf", false, NoaaPage(kSfoTaf, true), kSfoTaf.substr(4), "NOAA_taf_KSFO.txt"},
      {"metar", true, JepPage("KSFO 031853Z\t28012KT  10SM FEW010 18/12 A3001", false), kSfoMetar, "JEP_metar_KSFO.txt"},
      {"taf", true, JepPage(kSfoTaf, true), kSfoTaf.substr(4), "JEP_taf_KSFO.txt"},
  };
  for (Case& c : cases) {
    vplat::RemoveTree(metars_.c_str());
    vplat::FolderCreateAll(metars_.c_str());
    ts::WriteFile(metars_ + "wx.txt", kOldWx);  // fresh, but without the station
    const size_t before = server_.Requests().size();
    if (c.first) server_.Queue(ts::HttpOk("<html><body>no report</body></html>"));
    server_.Queue(ts::HttpChunked({c.page.substr(0, 20), c.page.substr(20)}));
    const int r = Fetch(c.kind, "ksfo");
    EXPECT_EQ(r, static_cast<int>(c.report.size()) + 1) << c.file;
    EXPECT_EQ(out_, c.report + "\n") << c.file;
    EXPECT_EQ(ts::ReadFile(metars_ + c.file), c.report + "\r\n") << c.file;
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), before + (c.first ? 2 : 1)) << c.file;
    EXPECT_EQ(requests[before], Get(NoaaPath(c.kind, "KSFO"), server_.Host(), false)) << c.file;
    if (c.first) {
      const std::string path = std::string(c.kind) == "taf"
                                   ? "jeppesen/weatherServlet?query=325&wxStation=KSFO&wxType=ft&notamFilterName="
                                   : "jeppesen/jsp/weather/getFreeTxtWx.jsp?airports=KSFO&reports=METAR";
      EXPECT_EQ(requests[before + 1], Get(path, server_.Host(), false)) << c.file;
    }
    // The station file is reused within METARSTALE, without a request to its service (the second
    // service, which had nothing, is asked again first).
    if (c.first) server_.Queue(ts::HttpOk("<html><body>no report</body></html>"));
    EXPECT_EQ(Fetch(c.kind, "KSFO"), static_cast<int>(c.report.size())) << c.file;
    EXPECT_EQ(server_.Requests().size(), requests.size() + (c.first ? 1 : 0)) << c.file;
  }
}

// The second service's page past its 8192-byte buffer, or refused, writes no station file.
TEST_F(WeatherDownload, RefusedServicePagesWriteNoStationFile) {
  const ts::HttpReply replies[] = {ts::HttpOk(NoaaPage(kSfoMetar, false) + std::string(8200, ' ')),
                                   ts::HttpOk(NoaaPage(kSfoMetar, false), "503 Service Unavailable"),
                                   ts::HttpShort(NoaaPage(kSfoMetar, false), 400)};
  const std::string oldReport = "KSFO 010000Z 00000KT 1SM FG 05/05 A2990\r\n";
  for (const ts::HttpReply& reply : replies) {
    ts::WriteFile(metars_ + "wx.txt", kOldWx);
    ts::WriteFile(metars_ + "JEP_metar_KSFO.txt", oldReport);
    HoursAfter(metars_ + "JEP_metar_KSFO.txt", 13);  // stale: both files are asked for again
    vt::ProfileSettings.MetarStale = 12;
    server_.Queue(ts::HttpOk(kOldWx));  // wx.txt, still without KSFO
    server_.Queue(reply);               // the second service
    for (int i = 0; i < 3; ++i) server_.Queue(ts::HttpOk("<html>nothing</html>"));  // the first service, three tries
    EXPECT_EQ(Fetch("metar", "KSFO"), 0);
    EXPECT_FALSE(vplat::FileExists((metars_ + "NOAA_metar_KSFO.txt").c_str()));
    EXPECT_EQ(ts::ReadFile(metars_ + "JEP_metar_KSFO.txt"), oldReport);
    EXPECT_EQ(Wx(), kOldWx);
  }
  EXPECT_TRUE(admintest::Logged("No data could be downloaded"));
}

// Station files older than METARSTALE are asked for again; a failed exchange writes none.
TEST_F(WeatherDownload, StaleStationFileIsRefreshedAndFailuresWriteNothing) {
  ts::WriteFile(metars_ + "wx.txt", kOldWx);
  ts::WriteFile(metars_ + "NOAA_metar_KSFO.txt", "KSFO 010000Z 00000KT 1SM FG 05/05 A2990\r\n");
  HoursAfter(metars_ + "NOAA_metar_KSFO.txt", 13);
  server_.Queue(ts::HttpOk(kOldWx));  // wx.txt is 13 hours old too: fetched again, still without KSFO
  server_.Queue(ts::HttpOk(NoaaPage(kSfoMetar, false)));
  EXPECT_EQ(Fetch("metar", "KSFO"), static_cast<int>(kSfoMetar.size()) + 1);
  ASSERT_EQ(server_.Requests().size(), 2u);
  EXPECT_EQ(ts::ReadFile(metars_ + "NOAA_metar_KSFO.txt"), kSfoMetar + "\r\n");

  // The second service fails at the connection: -1, no station file.
  vt::ResetWeatherDownloadState();
  vt::WeatherDownload.Consent = vplat::kIdYes;
  vt::NetState.PollMs = 20;
  vplat::SetFixedTime(nullptr, 0);
  ts::WriteFile(metars_ + "wx.txt", kOldWx);
  std::snprintf(vt::OptionSettings.WXSITE2, sizeof vt::OptionSettings.WXSITE2, "127.0.0.1:1");
  EXPECT_EQ(Fetch("metar", "KJFK"), -1);
  EXPECT_FALSE(vplat::FileExists((metars_ + "NOAA_metar_KJFK.txt").c_str()));
}

// A station ident that is not letters and digits names no file and no request.
TEST_F(WeatherDownload, UnusableIdentsAndKindsAreRefused) {
  for (const char* station : {"..\\X", "K/FO", "KSFO%n", ""}) EXPECT_EQ(Fetch("metar", station), 0) << station;
  EXPECT_EQ(Fetch("..\\metar", "KSFO"), 0);
  EXPECT_TRUE(server_.Requests().empty());
}

// Local data 13 hours old with METARSTALE 12 asks; a path with "\ISO_" does not.
TEST_F(WeatherDownload, OldLocalDataAsksUnlessIsoTemplate) {
  struct Case {
    const char* file;
    bool asks;
  } cases[] = {{"WX\\wx_now.txt", true}, {"WX\\ISO_\\current.txt", false}};
  for (const Case& c : cases) {
    vt::ResetWeatherDownloadState();
    vt::ResetWeatherFilesState();
    vdrive::ResetDialogs();
    const std::string path = root_ + c.file;
    vplat::FolderCreateAll(path.substr(0, path.rfind('\\')).c_str());
    ts::WriteFile(path, kSfoMetar + "\r\n");
    std::snprintf(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, "%s", path.c_str());
    vt::ProfileSettings.MetarFormat = 2;
    vt::ProfileSettings.MetarSource = 1;
    HoursAfter(path, 13);
    if (c.asks) vdrive::AnswerBox(vplat::kIdYes);
    EXPECT_EQ(Fetch("metar", "KSFO"), static_cast<int>(kSfoMetar.size())) << c.file;
    EXPECT_EQ(vdrive::Boxes().size(), c.asks ? 1u : 0u) << c.file;
    if (c.asks) {
      EXPECT_EQ(vdrive::Boxes()[0].Text, "Your (none) data is 13 hours old.  Do you want to use it?");
    }
  }
  EXPECT_EQ(vt::WeatherAgeHours(20990101, 0), 0);  // a stamp in the future counts 0
}

// ---- winds aloft ----------------------------------------------------------------------------------

// An FD answer written by hand: a header line of levels and the station's line, groups 8 apart.
std::string FdAnswer(int baseHour, const std::string& levels) {
  char based[64];
  std::snprintf(based, sizeof based, "DATA BASED ON 03%02d00Z\n", baseHour);
  return std::string("<html><pre>") + based + "FT  " + levels +
         "\n"
         "KSFO 12Z  2712+15 2815+10 2920+05 3025+00 3130M10 3235M20 3340M30 3445M40 3550M50\n"
         "     00Z  0505+20 0606+15 0707+10 0808+05 0909M05 1010M15 1111M25 1212M35 1313M45\n"
         "</pre></html>";
}
const std::string kAllLevels = "3000    6000    9000   12000   18000   24000   30000   34000   39000";

TEST_F(WeatherDownload, WindsAnswerGivesTheHeaderTheStationLineAndTheTable) {
  ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\");
  vt::ProfileSettings.MetarStale = 0;
  server_.Queue(ts::HttpOk("<html>no wx file</html>", "404 Not Found"));  // wx.txt
  server_.Queue(ts::HttpOk(FdAnswer(7, kAllLevels)));
  static char out[vt::kWindsTextSize];
  const int index = vt::DownloadWindsAloft("KSFO", out, 0, 0);
  server_.Idle();
  EXPECT_EQ(std::string(out),
            "FT   3000   06000   09000   12000   18000   24000   30000   34000   39000\n"
            "KSFO 2712 2815+10 2920+05 3025+00 3130-10 3235-20 3340-30 3445-40 3550-50\n");
  ASSERT_GE(index, 0);
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1], Get("jeppesen/weatherServlet?query=325&wxStation=KSFO&wxType=fd&notamFilterName=",
                             server_.Host(), false));
  EXPECT_EQ(vt::FtTable.station[index].direction[1], 280);
  EXPECT_EQ(vt::FtTable.station[index].speed[1], 15);
  EXPECT_EQ(vt::FtTable.station[index].temperature[1], 10);
}

TEST_F(WeatherDownload, BaseHourChoosesTheBlockAndMissingLevelsGiveNoHeader) {
  struct Case {
    int base;
    std::string levels;
    std::string expected;
  } cases[] = {
      {7, kAllLevels, "KSFO 2712 2815+10 2920+05 3025+00 3130-10 3235-20 3340-30 3445-40 3550-50"},
      {19, kAllLevels, "KSFO 0505 0606+15 0707+10 0808+05 0909-05 1010-15 1111-25 1212-35 1313-45"},
      {7, "3000    6000   12000", "KSFO 2712 2815+10 2920+05 3025+00 3130-10 3235-20 3340-30 3445-40 3550-50"},
  };
  for (const Case& c : cases) {
    const std::string text = FdAnswer(c.base, c.levels);
    vt::WeatherDownload.BaseHour = c.base;
    char line[256] = "";
    ASSERT_EQ(vt::ParseWindsAloftText("KSFO", text.c_str(), static_cast<int>(text.size()), line, sizeof line), 1);
    EXPECT_EQ(std::string(line), c.expected) << c.base;
  }
  // "6000" without "9000": only the station's line.
  server_.Queue(ts::HttpOk("404", "404 Not Found"));
  server_.Queue(ts::HttpOk(FdAnswer(7, "3000    6000   12000")));
  static char out[vt::kWindsTextSize];
  vt::DownloadWindsAloft("KSFO", out, 0, 0);
  EXPECT_EQ(std::string(out).rfind("KSFO 2712 2815+10", 0), 0u);
  // A short answer gives no line: the groups are read only inside the received text.
  const std::string cut = FdAnswer(7, kAllLevels).substr(0, 120);
  char line[256] = "";
  EXPECT_EQ(vt::ParseWindsAloftText("KSFO", cut.c_str(), static_cast<int>(cut.size()), line, sizeof line), 0);
  EXPECT_STREQ(line, "");
}

// No airport database at all: the prompt, the rebuild's questions, then "Pwa0".
TEST_F(WeatherDownload, MissingAirportDatabaseOffersTheRebuild) {
  const std::string text =
      "FT   3000   06000   09000   12000   18000   24000   30000   34000   39000\n"
      "KSFO 2712 2815+10 2920+05 3025+00 3130-10 3235-20 3340-30 3445-40 3550-50\n";
  vdrive::AnswerBox(vplat::kIdOk);  // rebuild
  vdrive::AnswerBox(vplat::kIdNo);  // without the outside builder
  vdrive::AnswerBox(vplat::kIdOk);  // AirportIndexer is missing here
  vdrive::AnswerBox(vplat::kIdOk);  // still unknown
  EXPECT_EQ(vt::AdminPWA(text.c_str()), 0);
  std::vector<std::string> captions;
  for (const auto& b : vdrive::Boxes()) captions.push_back(b.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Flights", "Valtorine Airport Database Check", "Rebuild Airports Failed",
                                                "Parse Winds"}));
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Unable to Load Airport Database.\nClick 'OK' to rebuild.");
  EXPECT_EQ(vdrive::Boxes()[3].Text, "The Departure ICAO ( KSFO ) was not found in the Airline's database. Pwa0");
  EXPECT_TRUE(admintest::Logged("APDB-PWA()"));
}

TEST_F(WeatherDownload, StationThatIsNoAirportEndsTheParse) {
  ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\");
  const std::string text =
      "FT   3000   06000   09000   12000   18000   24000   30000   34000   39000\n"
      "XQZW 2712 2815+10 2920+05 3025+00 3130-10 3235-20 3340-30 3445-40 3550-50\n";
  EXPECT_EQ(vt::AdminPWA(text.c_str()), 0);
  EXPECT_TRUE(admintest::Logged("The Departure ICAO ( XQZW ) was not found in the Airline's database. Pwa-1"));
}

}  // namespace
