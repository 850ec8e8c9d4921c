// The virtual-airline export: VADefault.cfg read and written (aliases, the writer's order, the
// password only in protected form), dialog 159 and dialog 158 driven by control id against the
// tests' loopback server: the log-in answers, the report replies and the exported marks, the
// report body against a hand-written form, and no password in the log or the list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/VaExport.h"
#include "Foundation/Logbook.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Host/DialogDriver.h"
#include "Platform/Host/NetworkDriver.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/Admin/VaFlight.h"
#include "tests/support/LoopbackHttp.h"

namespace {

using vplat::WindowHandle;

// Drives the export dialogs against a loopback server and compares the list shown, the marks on
// the logbook records and the raw requests. A test writes VADefault.cfg, fills the logbook in
// memory, queues one server reply for each expected request and only then opens the dialog, whose
// handler clicks while the dialog is open. The first request of an export is the log-in, and one
// report for each ready flight follows it. The ampersand in this password would split the form
// body if it were sent without encoding.
constexpr const char* kPassword = "s3cret&pw";
// A log-in answer with all five unit fields set to 1 and a two-line welcome, closed by the end
// mark. Each welcome line must become its own entry in the list.
const std::string kConnected =
    "<html>#Answer#connected;Weight=1&Dist=1&Liqu=1&Speed=1&Alt=1&#welcome#Welcome aboard\r\nFly safe\r\n#endwelcome#</html>";

// A status of 1 is a closed flight. The mark ends up in Reserved41: 0 is unsent, 1 exported and 2
// already known to the site.
vt::logrec Flight(int logno, int pilot, int status, int mark) { return admintest::VaFlight(logno, pilot, status, mark); }

class VaExport : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetVaExportState();
    vt::ResetAirportState();
    // Set after the state was reset, to keep waiting for the server short.
    vt::NetState.PollMs = 20;
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
    // The report gives airport names next to their codes, so the airport data must be in place
    // under the root.
    ASSERT_TRUE(ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\"));
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::ProfileSettings.CurrentPilot = 7;
    vt::ProfileSettings.PilotCount = 2;
    // Pilot 7 is current and pilot 8 exists only to own flights that must be left alone.
    vt::ProfileSettings.Pilots[0].Id = 7;
    std::snprintf(vt::ProfileSettings.Pilots[0].Name, sizeof vt::ProfileSettings.Pilots[0].Name, "Ann Lee");
    vt::ProfileSettings.Pilots[1].Id = 8;
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::ResetExtendedLogState();
    vt::ResetEconomicsExportState();
    // The name has to be set after the configuration was cleared above, or it would be lost.
    std::snprintf(vt::AirlineConfig.NAME, sizeof vt::AirlineConfig.NAME, "Ridgeline Air");
    // Zero is an empty logbook that counts as loaded. The value -1 means not loaded and makes
    // LoadLog read the file.
    vt::LogCount = 0;
  }
  void TearDown() override {
    server_.Idle();
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetVaExportState();
    // Leaves the logbook as not loaded, so the flights of this test are not taken for those of the
    // next.
    vt::LogCount = -1;
    AdminFixture::TearDown();
  }
  std::string CfgPath() { return root_ + "Valtorine\\Config\\VADefault.cfg"; }
  // Port 80 gives plain HTTP and any other port TLS. The export path is written without a leading
  // slash and with a closing semicolon, and the request line later shows /va/export.php, so
  // reading and sending must handle both.
  void Configure(int port = 80) {
    std::string text = "; the site\r\nNAME=Ridge VA\r\nSITE=" + server_.Host() + "\r\nEXPORT=va/export.php;\r\nUSER=ann lee\r\nPASSWORD=" +
                       kPassword + "\r\nSTYLE=0\r\nPORT=" + std::to_string(port) + "\r\n";
    ts::WriteFile(CfgPath(), text);
  }
  // Fills only the logbook in memory and writes no file. It replaces whatever an earlier round
  // left there.
  void AddFlights(const std::vector<vt::logrec>& flights) {
    vt::LogCount = 0;
    for (const vt::logrec& r : flights) vt::Logbook[vt::LogCount++] = r;
  }
  // Opens dialog 158 and runs the handler in it.
  void Open(std::function<void(WindowHandle)> handler) {
    // The handler is copied into the queued function. Cancel is clicked after it returns, so
    // handlers need not close the dialog themselves.
    vdrive::OnDialog(vt::kDialogVaExport, [handler](WindowHandle d) {
      handler(d);
      vdrive::Click(d, vplat::kIdCancel);
    });
    vplat::DialogRun(nullptr, vt::kDialogVaExport, nullptr, vt::VaExportDlgProc, 0);
    server_.Idle();
  }
  std::string LogText() { return ts::ReadFile(vt::LogFilePath()); }
  ts::LoopbackHttpServer server_;
};

TEST_F(VaExport, ConfigurationRoundTripKeepsNoClearPassword) {
  // Both rows must read to the same values. The first uses the plain keys and a semicolon after
  // the password, which must not become part of it; the second uses the alias keys and a comment
  // line.
  struct Case {
    const char* text;
  } cases[] = {{"NAME=Ridge VA\nSITE=va.example\nEXPORT=x.php\nUSER=ann\nPASSWORD=pw1;\nSTYLE=1\nPORT=8080\n"},
               {"; aliases\nMENU_NAME=Ridge VA\nBASE_URL=va.example\nPATH_EXPORT=x.php\nUSERNAME=ann\nPASSWORD=pw1\nSTYLE=1\nPORT=8080\n"}};
  for (const Case& c : cases) {
    ts::WriteFile(CfgPath(), c.text);
    ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
    EXPECT_STREQ(vt::VaConfig.Name, "Ridge VA");
    EXPECT_STREQ(vt::VaConfig.Site, "va.example");
    EXPECT_STREQ(vt::VaConfig.Export, "x.php");
    EXPECT_STREQ(vt::VaConfig.User, "ann");
    EXPECT_STREQ(vt::VaConfig.Password, "pw1");
    EXPECT_EQ(vt::VaConfig.Style, 1);
    EXPECT_EQ(vt::VaConfig.Port, 8080);
    // Tells that the password was found in clear form. It is 0 further down, once the protected
    // form has been read.
    EXPECT_EQ(vt::VaConfig.ClearPasswordRead, 1);
    ASSERT_EQ(vt::WriteVaConfigFile(), 1);
    const std::string written = ts::ReadFile(CfgPath());
    EXPECT_EQ(written.find("pw1"), std::string::npos);
    const size_t p = written.find("PASSWORD=DPAPI:");
    ASSERT_NE(p, std::string::npos);
    // PASSWORD= is 9 characters, so the value starts at p + 9 and its length is the distance to
    // the line end less those 9. The DPAPI: prefix stays part of it.
    const std::string sealed = written.substr(p + 9, written.find("\r\n", p) - p - 9);
    // The protected text is taken from the file, since the test cannot foretell it. Everything
    // around it is fixed: the plain key names, in alphabetical order, with CRLF line ends.
    EXPECT_EQ(written, "NAME=Ridge VA\r\nEXPORT=x.php\r\nPASSWORD=" + sealed +
                           "\r\nPORT=8080\r\nSITE=va.example\r\nSTYLE=1\r\nUSER=ann\r\n");
    // Emptied so that the password checked next can only have come from the protected text in the
    // file.
    vt::VaConfig = vt::VaConfigRec{};
    ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
    EXPECT_STREQ(vt::VaConfig.Password, "pw1");
    EXPECT_EQ(vt::VaConfig.ClearPasswordRead, 0);
  }
  // Bytes that do not open leave the password empty.
  ts::WriteFile(CfgPath(), "PASSWORD=DPAPI:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n");
  // The file still counts as read when its password cannot be opened; only a missing file gives
  // -1.
  ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
  EXPECT_STREQ(vt::VaConfig.Password, "");
  vplat::FileDelete(CfgPath().c_str());
  EXPECT_EQ(vt::ReadVaDefaultCfg(), -1);
}

TEST_F(VaExport, ConfigureDialogStoresTheFieldsOnOkOnly) {
  AddFlights({Flight(1, 7, 1, 0)});
  Open([&](WindowHandle d) {
    // No configuration file exists yet in this test, so the export button is disabled although a
    // flight is waiting.
    EXPECT_EQ(vdrive::Text(d, 1259), "(You must configure your Virtual Airline first)");
    EXPECT_EQ(vdrive::Enabled(d, 1), 0);
    // Queued from inside the first dialog's handler, before the click on 1089 that opens the
    // second dialog.
    vdrive::OnDialog(vt::kDialogVaConfigure, [](WindowHandle c) {
      EXPECT_EQ(vt::VaExportState.ConfigureBusy, 1);
      vdrive::Type(c, 1018, "Ridge VA");
      vdrive::Type(c, 1019, "va.example");
      vdrive::Type(c, 1010, "va/export.php");
      vdrive::Type(c, 1011, "ann");
      vdrive::Type(c, 1012, "pw&2");
      EXPECT_EQ(vdrive::Checked(c, 1067), 1);  // STYLE 0: FsPassengers words
      vdrive::Click(c, 1067);                  // unchecked: grade and score
      vdrive::Click(c, vplat::kIdOk);
    });
    // The click returns only after the configure dialog has closed, so the summary below must
    // already show the new name.
    vdrive::Click(d, 1089);
    EXPECT_EQ(vdrive::Text(d, 1259), "You have 1 flight ready for export to Ridge VA");
    EXPECT_EQ(vdrive::Enabled(d, 1), 1);
    vdrive::OnDialog(vt::kDialogVaConfigure, [](WindowHandle c) {
      vdrive::Type(c, 1018, "Other");
      // The name was changed before Cancel, so a summary that still says Ridge VA shows that the
      // edit was dropped.
      vdrive::Click(c, vplat::kIdCancel);
    });
    vdrive::Click(d, 1089);
    EXPECT_EQ(vdrive::Text(d, 1259), "You have 1 flight ready for export to Ridge VA");
  });
  const std::string file = ts::ReadFile(CfgPath());
  // STYLE=1 comes from unticking the box, and the cancelled second visit left it as it was.
  EXPECT_NE(file.find("STYLE=1\r\n"), std::string::npos);
  EXPECT_EQ(file.find("pw&2"), std::string::npos);
  // It was 1 while the configure dialog was open and must be back at 0 afterwards.
  EXPECT_EQ(vt::VaExportState.ConfigureBusy, 0);
}

// One rule for the count and the export: closed, mark 0, the current pilot.
TEST_F(VaExport, SummaryCountsTheCurrentPilotsClosedUnsentFlights) {
  // In the third row only flights 1 and 2 count: 3 belongs to pilot 8, 4 is not closed and 5
  // already has a mark. The rows also cover the wording for none, one and several flights.
  struct Case {
    std::vector<vt::logrec> flights;
    bool password;
    std::string summary;
  } cases[] = {
      {{Flight(1, 7, 1, 0)}, false, "(You must configure your Virtual Airline first)"},
      {{Flight(1, 7, 1, 0)}, true, "You have 1 flight ready for export to Ridge VA"},
      {{Flight(1, 7, 1, 0), Flight(2, 7, 1, 0), Flight(3, 8, 1, 0), Flight(4, 7, 0, 0), Flight(5, 7, 1, 1)},
       true,
       "You have 2 flights ready for export to Ridge VA"},
      {{Flight(3, 8, 1, 0)}, true, "You have no flights ready for export to Ridge VA"},
  };
  for (const Case& c : cases) {
    Configure();
    if (!c.password) {
      std::string t = ts::ReadFile(CfgPath());
      // Leaves the PASSWORD= key with an empty value, which has to count as not configured even
      // though name and site are present.
      t.replace(t.find(kPassword), std::strlen(kPassword), "");
      ts::WriteFile(CfgPath(), t);
    }
    AddFlights(c.flights);
    Open([&](WindowHandle d) {
      EXPECT_EQ(vdrive::Text(d, 1259), c.summary);
      // The button follows the configuration and not the number of flights: in the last row
      // nothing is ready and it is still enabled.
      EXPECT_EQ(vdrive::Enabled(d, 1), c.password ? 1 : 0);
    });
  }
}

// Marking and unmarking touch the current pilot's records only.
TEST_F(VaExport, MarkAndUnmarkChangeOnlyTheCurrentPilot) {
  Configure();
  // One unsent flight, one of another pilot and one marked 2, so marking is seen to act on a
  // record that already has a mark.
  AddFlights({Flight(1, 7, 1, 0), Flight(2, 8, 1, 0), Flight(3, 7, 1, 2)});
  Open([&](WindowHandle d) {
    vdrive::Click(d, 1088);
    EXPECT_EQ(vdrive::Text(d, 1259), "You have no flights ready for export to Ridge VA");
  });
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  EXPECT_EQ(vt::Logbook[1].Reserved41, 0);  // another pilot's unsent flight stays unsent
  // Marking overwrites the 2 with 1, so the note that the site already had the flight is not kept.
  EXPECT_EQ(vt::Logbook[2].Reserved41, 1);
  Open([&](WindowHandle d) { vdrive::Click(d, 1087); });
  EXPECT_EQ(vt::Logbook[0].Reserved41, 0);
  // Unmarking clears every mark of the pilot, which makes this flight ready for export again.
  EXPECT_EQ(vt::Logbook[2].Reserved41, 0);
  EXPECT_EQ(vt::Logbook[1].Reserved41, 0);
}

TEST_F(VaExport, LogInAnswersStopOrStartTheExport) {
  // The rows go from no reply through an unknown and a refusing one to two accepted log-ins. In
  // the fourth row the welcome text lacks its proper end mark, so none of it is listed, yet the
  // export still starts.
  struct Case {
    ts::HttpReply reply;
    std::vector<std::string> listed;  // after "Connecting to ..."
  } cases[] = {
      {ts::HttpSilent(900), {"Connection Timed Out...Disconnected"}},
      {ts::HttpOk("<html>hello</html>"),
       {"Invalid or Unknown Answer from Host... Check Your Administrator Log... Disconnected"}},
      {ts::HttpOk("#Answer#refused;"), {"Invalid Username or Password...Disconnected"}},
      {ts::HttpOk("#Answer#connected;#welcome#Hi there#end"), {"Starting Export...", "A total of 0 were exported."}},
      {ts::HttpOk(kConnected), {"Welcome aboard", "Fly safe", "Starting Export...", "A total of 0 were exported."}},
  };
  for (const Case& c : cases) {
    Configure();
    // With an empty logbook the log-in is the only request, and an accepted one ends with a total
    // of 0.
    AddFlights({});
    server_.Queue(c.reply);
    std::vector<std::string> listed;
    Open([&](WindowHandle d) {
      vdrive::Click(d, 1);
      // Copied while the dialog is still open, because Open cancels it as soon as the handler
      // returns.
      listed = vdrive::Entries(d, 1000);
    });
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0], "Connecting to " + server_.Host() + "...");
    // The connecting line was checked on its own, so the rows need to name only what follows it.
    listed.erase(listed.begin());
    EXPECT_EQ(listed, c.listed);
  }
  // The log-in request, the values URL-encoded.
  const std::string body = "FsPAskConnexion=yes&UserName=ann+lee&Password=s3cret%26pw&\r\n";
  // The request line carries the full address. Content-Length counts the CRLF that ends the body,
  // since that is part of the string measured here.
  const std::string expected = "POST http://" + server_.Host() +
                               "/va/export.php HTTP/1.1\r\nAccept: */*\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "User-Agent: Valtorine 1.8.3\r\nHost: " +
                               server_.Host() + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nCache-Control: no-cache\r\n\r\n" + body;
  EXPECT_EQ(server_.Requests().back(), expected);
  EXPECT_EQ(LogText().find(kPassword), std::string::npos);
  // The shorter text also catches the encoded form s3cret%26pw, which the check for the clear
  // password would miss.
  EXPECT_EQ(LogText().find("s3cret"), std::string::npos);
}

TEST_F(VaExport, RepliesSetTheMarksAndTheLogIsWrittenOnce) {
  Configure();
  AddFlights({Flight(11, 7, 1, 0), Flight(12, 7, 1, 0), Flight(13, 7, 1, 0), Flight(14, 7, 1, 0), Flight(15, 7, 1, 0)});
  // The replies are used in order: this one answers the log-in, and the five that follow belong to
  // flights 11 to 15.
  server_.Queue(ts::HttpOk(kConnected));
  server_.Queue(ts::HttpOk("#Answer#Ok - Saved;"));
  server_.Queue(ts::HttpOk("#Answer#Flight already exist;"));
  server_.Queue(ts::HttpOk("#Answer#Aircraft unknown;"));
  server_.Queue(ts::HttpOk("<html>nothing</html>"));
  server_.Queue(ts::HttpSilent(900));  // the site drops: the run stops, earlier marks kept
  std::vector<std::string> listed;
  Open([&](WindowHandle d) {
    vdrive::Click(d, 1);
    listed = vdrive::Entries(d, 1000);
    // Flights 13, 14 and 15 are still unsent. Flight 12 is not counted, because the mark 2 takes
    // it out as well.
    EXPECT_EQ(vdrive::Text(d, 1259), "You have 3 flights ready for export to Ridge VA");
  });
  const std::vector<std::string> tail(listed.end() - 6, listed.end());
  // The total counts only flight 11. A flight the site already has is marked but does not count as
  // exported, and an unknown reply does not stop the run while a timeout does.
  EXPECT_EQ(tail, (std::vector<std::string>{"Flight 11 Exported Successfully.", "Flight 12 Already Exists in Database.",
                                            "Flight 13 was NOT exported; the reply was: Aircraft unknown",
                                            "No answer was received from the VA ('#Answer#' not found)",
                                            "Send timed out...disconnected", "A total of 1 were exported."}));
  // Only the first two flights get a mark. The refused, the unanswered and the timed-out one stay
  // at 0, so a later export offers them again.
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  EXPECT_EQ(vt::Logbook[1].Reserved41, 2);
  EXPECT_EQ(vt::Logbook[2].Reserved41, 0);
  EXPECT_EQ(vt::Logbook[3].Reserved41, 0);
  EXPECT_EQ(vt::Logbook[4].Reserved41, 0);
  // The marks are in the file: a fresh load (as after a gauge's rewrite) reads them back.
  vt::LogCount = -1;
  ASSERT_GE(vt::LoadLog(), 0);
  ASSERT_EQ(vt::LogCount, 5);
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  EXPECT_EQ(vt::Logbook[1].Reserved41, 2);
  // A rewrite of the loaded logbook (as a gauge makes one after a change) keeps them too.
  ASSERT_EQ(vt::WriteLogBin(0), 0);
  // Not loaded once more, so the values checked next come from the file that was just rewritten.
  vt::LogCount = -1;
  ASSERT_GE(vt::LoadLog(), 0);
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  EXPECT_EQ(vt::Logbook[1].Reserved41, 2);
  EXPECT_EQ(vt::Logbook[2].Reserved41, 0);
  for (const std::string& l : listed) EXPECT_EQ(l.find("s3cret"), std::string::npos) << l;
  EXPECT_EQ(LogText().find("s3cret"), std::string::npos);
}

// Another port than 80 speaks HTTPS with the certificate checked against the site's name: the
// https request line over TLS; a certificate for another host is refused and nothing is sent.
TEST_F(VaExport, OtherPortSpeaksVerifiedTls) {
  const std::string certs = VALTORINE_TEST_CERTS;
  // The test certificates are signed by a root of their own, which must be accepted before the
  // first connection or the check would refuse the server.
  vdrive::TrustExtraRoot((certs + "/ca.pem").c_str());
  // The server has to speak TLS before the dialog connects, because port 8080 in the configuration
  // selects HTTPS.
  server_.ServeTls(certs + "/server.pem", certs + "/server.key");
  Configure(8080);
  AddFlights({Flight(1, 7, 1, 0)});
  server_.Queue(ts::HttpOk(kConnected));
  server_.Queue(ts::HttpOk("#Answer#Ok - Saved;"));
  std::vector<std::string> listed;
  Open([&](WindowHandle d) {
    vdrive::Click(d, 1);
    listed = vdrive::Entries(d, 1000);
  });
  ASSERT_GE(listed.size(), 2u);
  // The last entry is the total, so the result of the only flight is the one before it.
  EXPECT_EQ(listed[listed.size() - 2], "Flight 1 Exported Successfully.");
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  const auto requests = server_.Requests();
  // One log-in and one report, both sent with an https address as checked below.
  ASSERT_EQ(requests.size(), 2u);
  for (const std::string& r : requests)
    EXPECT_EQ(r.rfind("POST https://" + server_.Host() + "/va/export.php HTTP/1.1\r\n", 0), 0u) << r;

  // A certificate for another host name.
  server_.ServeTls(certs + "/other.pem", certs + "/other.key");
  // The first part marked this flight as exported. It is made ready again, so that the mark
  // staying 0 says something about the refused connection.
  vt::Logbook[0].Reserved41 = 0;
  // The failed connection is reported in a message box, which needs an answer waiting before the
  // dialog opens.
  vdrive::AnswerBox(vplat::kIdOk);
  Open([&](WindowHandle d) { vdrive::Click(d, 1); });
  ASSERT_FALSE(vdrive::Boxes().empty());
  EXPECT_EQ(vdrive::Boxes().back().Caption, "VA Export HTTPS Connect");
  EXPECT_EQ(vdrive::Boxes().back().Text, "Unable to connect to host https://" + server_.Host());
  EXPECT_EQ(vt::Logbook[0].Reserved41, 0);
  // The refused connection adds a third, empty entry to the server's record, which shows that not
  // even the log-in was sent.
  EXPECT_EQ(server_.Requests().size(), 3u);
  EXPECT_EQ(server_.Requests().back(), "");
  // Takes the extra root back, so later tests do not go on accepting it.
  vdrive::TrustExtraRoot(nullptr);
}

// The report body, written by hand from the form: pounds, feet and knots, then kilograms,
// metres and km/h; the values URL-encoded ('&' in the password), the form's '+' kept. The flight's
// economics over one route for any pair: 100 economy passengers at 100 and (20000 - 100 x 170) lb
// of cargo at 0.5 make 11500; the captain at 60 an hour for 95 minutes costs 95; two engines
// without a ground speed cost 75 an hour each plus 150 for the payload above 5000 lb, 475 for 95
// minutes; 9000 lb of fuel at 0.5 is 4500: profit 6430, costs other than crew 4975.
TEST_F(VaExport, ReportBodyFollowsTheForm) {
  Configure();
  // The report is built directly here without opening the dialog, so the user name and password
  // must be read first.
  ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
  AddFlights({Flight(1234, 7, 1, 0)});
  vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str());
  // An asterisk at both ends lets this route serve any pair of airports, so the flight gets its
  // fares from it.
  vt::TicketEntry route{};
  std::snprintf(route.Origin, sizeof route.Origin, "*");
  std::snprintf(route.Destination, sizeof route.Destination, "*");
  route.UpperNm = 5000;
  // Two of these enter the expected revenue: 100 passengers at the first fare make 10000, and 3000
  // lb of cargo at the fourth, 0.5, make 1500, together 11500.
  const double fares[8] = {100, 300, 500, 0.5, 1.0, 0.75, 2.0, 200};
  for (int i = 0; i < 8; ++i) route.Fare[i] = fares[i];
  vt::AirlineConfig.RouteFares[0] = route;
  vt::AirlineConfig.RouteCount = 1;
  vt::AirlineConfig.RoutesLoaded = 1;
  vt::AirlineConfig.JetAPrice = 0.5;
  vt::AirlineConfig.PayRate[0] = 60;
  vt::ComputePilotTotals(0);
  // Read after ComputePilotTotals, which sets it. The expected body uses the number twice, as the
  // passengers' opinion and as the reputation.
  const int goodwill = vt::PaxGoodwill;  // the first flight's goodwill is its change too
  struct Case {
    int units;
    std::string weights[5];  // cargo, start and end weight, start and end fuel
    std::string distance, altitude, cruise, landing;
  } cases[] = {
      {1, {"3000+lb", "149000+lb", "140000+lb", "15700+lb", "6700+lb"}, "293+nm", "0+ft", "450+kt", "0+kt"},
      {0, {"1361+kg", "67585+kg", "63503+kg", "7121+kg", "3039+kg"}, "543+km", "0+m", "833+kh", "0+kh"},
  };
  for (const Case& c : cases) {
    // All five units are switched together, so neither row depends on the order of the fields.
    vt::VaUnits = vt::VaUnitsRec{c.units, c.units, c.units, c.units, c.units};
    static char body[8192];
    ASSERT_GT(vt::BuildVaReport(0, body, sizeof body), 0);
    // The score's bonus and penalty lines, in the form's pre-encoded shape.
    std::string bonus, penalty;
    // Totals are summed alongside the text, because the form sends both the lines and their sums.
    int bonusSum = 0, penaltySum = 0;
    // Stops before the last line of the sheet, which does not go into the expected text.
    for (int i = 0; i < vt::ScoreSheet.Count - 1; ++i) {
      const vt::ScoreLine& l = vt::ScoreSheet.Line[i];
      // Headings, lines that only inform and lines worth no points appear in neither list.
      if (l.Kind == vt::kScoreHeading || l.Points == vt::kInfoPoints || l.Points == 0) continue;
      if (l.Points > 0) {
        // Decoded, a bonus of 5 reads (+5) with a space before it and a break tag and line feed
        // behind it. The plus sign has to be written as %2b, since a bare + means a space.
        bonus += "+%28%2b" + std::to_string(l.Points) + "%29%3cbr%3e%0a";
        bonusSum += l.Points;
      } else {
        // No sign is added here: to_string already gives the minus, so the penalty sum comes out
        // negative too.
        penalty += "+%28" + std::to_string(l.Points) + "%29%3cbr%3e%0a";
        penaltySum += l.Points;
      }
    }
    // The fields must follow in exactly this order, with dates and times without leading zeros,
    // such as 2024-6-3 and 8:5. The times agree with each other: 1:15 in the air and 0:20 on the
    // ground make the block time of 1:35, the 95 minutes used for pay. The money does too: 11500 -
    // 95 - 4975 = 6430.
    const std::string expected =
        "FsPAskToRegister=yes&UserName=ann+lee&Password=s3cret%26pw&"
        "CompanyName=Ridgeline+Air&PilotName=Ann+Lee&FlightId=RDG1234&OnlineNetworkNbr=0&FlightDate=2024-6-3&"
        "AircraftName=B738+N123RG&AircraftType=MEJ&NbrPassengers=100&CargoWeight=" +
        c.weights[0] + "&Mtow=0+lb&StartAircraftWeight=" + c.weights[1] + "&EndAircraftWeight=" + c.weights[2] +
        "&StartFuelQuantity=" + c.weights[3] + "&EndFuelQuantity=" + c.weights[4] +
        "&DepartureIcaoName=KSFO+San+Francisco+Intl&ArrivalIcaoName=KLAX+Los+Angeles+Intl&"
        "DepartureLocalHour=8:5&ArrivalLocalHour=9:40&DepartureGmtHour=15:5:0&ArrivalGmtHour=16:40:0&"
        "TotalBlockTime=1:35:0&TotalBlockTimeNight=0:0:0&TotalAirbornTime=1:15:0&TotalTimeOnGround=0:20:0&"
        "TotalDistance=" +
        c.distance + "&MaxAltitude=" + c.altitude + "&CruiseSpeed=" + c.cruise +
        "&CruiseMachSpeed=0.000000&CruiseTimeStartSec=0&CruiseTimeStopSec=0&CruiseFuelStart=0&CruiseFuelStop=0&"
        "LandingSpeed=" +
        c.landing +
        "&LandingPitch=0.00&TouchDownVertSpeedFt=-180&CaptainSentMayday=0&CrashFlag=0&FlightResult=+Horrible&"
        "PassengersOpinion=" + std::to_string(goodwill) + "&PassengersOpinionText=" +
        (goodwill > 0 ? "Pleased" : goodwill < 0 ? "Disappointed" : "Satisfied") +
        "&FailureText=&CasualitiesText=&PilotBonusText=" +
        bonus + "&BonusPoints=" + std::to_string(bonusSum) + "&PilotPenalityText=" + penalty +
        "&PenalityPoints=" + std::to_string(penaltySum) +
        "&BitsPenaltyDisable=0&FlightType=PAX&CurrentReputation=" + std::to_string(goodwill) +
        "&Revenue=11500.000000&CrewPay=95.000000&OperationalCosts=4975.000000&Profit=6430.000000&";
    EXPECT_EQ(std::string(body), expected) << c.units;
  }
  // An engineless record and a crash.
  vt::Logbook[0].EngineCount = 0;
  // The code XX makes the record a crash, which changes both the flag and the result text.
  std::snprintf(vt::Logbook[0].Code, sizeof vt::Logbook[0].Code, "XX");
  static char body[8192];
  ASSERT_GT(vt::BuildVaReport(0, body, sizeof body), 0);
  // Only the affected fields are looked for, with their ampersands, so that a longer value could
  // not pass as a match.
  EXPECT_NE(std::string(body).find("&AircraftType=---&"), std::string::npos);
  EXPECT_NE(std::string(body).find("&CrashFlag=1&FlightResult=+Crash&"), std::string::npos);
}

}  // namespace
