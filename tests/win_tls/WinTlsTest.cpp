// The Windows build's TLS client (the system's secure channel) and per-user protection, under
// wine: the virtual-airline export to a site on another port than 80 over TLS against the host's
// TLS test server with the tests' certificates, trusted only in this run's own wine prefix; the
// refusals (an address against a name's certificate, another host's certificate, a root nobody
// trusts); records cut and split; the plain export; and the protected password of VADefault.cfg.
#include <gtest/gtest.h>
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/VaExport.h"
#include "Foundation/Logbook.h"
#include "Platform/Api/DataProtection.h"
#include "Platform/Api/Network.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/Admin/VaFlight.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/RemoteTlsServer.h"

namespace {

constexpr const char* kPassword = "s3cret&pw";
const std::string kConnected =
    "<html>#Answer#connected;Weight=1&Dist=1&Liqu=1&Speed=1&Alt=1&#welcome#Welcome aboard\r\n#endwelcome#</html>";

std::string HostFile(const std::string& unixPath) {
  std::ifstream in("Z:" + unixPath, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tests' root goes into the CurrentUser root store of this run's own prefix (wine asks no
// question); nothing else trusts it.
void TrustTestRoot() {
  const std::string pem = HostFile(std::string(VALTORINE_TEST_CERTS) + "/ca.pem");
  ASSERT_FALSE(pem.empty()) << "no ca.pem in " << VALTORINE_TEST_CERTS;
  DWORD size = 0;
  ASSERT_TRUE(CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr));
  std::vector<BYTE> der(size);
  ASSERT_TRUE(CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr));
  HCERTSTORE root = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "Root");
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING, der.data(), size, CERT_STORE_ADD_REPLACE_EXISTING,
                                               nullptr));
  CertCloseStore(root, 0);
}

vt::logrec Flight(int logno) { return admintest::VaFlight(logno); }

class WinTls : public admintest::AdminFixture {
 protected:
  static void SetUpTestSuite() { TrustTestRoot(); }
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetVaExportState();
    vt::ResetAirportState();
    vt::ResetNetExchangeState();
    vt::NetState.PollMs = 20;
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
    ASSERT_TRUE(ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\"));
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::ProfileSettings.CurrentPilot = 7;
    vt::ProfileSettings.PilotCount = 1;
    vt::ProfileSettings.Pilots[0].Id = 7;
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::ResetExtendedLogState();
    vt::ResetEconomicsExportState();
    std::snprintf(vt::AirlineConfig.NAME, sizeof vt::AirlineConfig.NAME, "Ridgeline Air");
    vt::LogCount = 1;
    vt::Logbook[0] = Flight(1);
    ASSERT_TRUE(remote_.Ready()) << "the TLS test server is not running (" << VALTORINE_TLS_PORT_FILE << ")";
  }
  void TearDown() override {
    vt::ResetVaExportState();
    vt::LogCount = -1;
    AdminFixture::TearDown();
  }
  std::string CfgPath() { return root_ + "Valtorine\\Config\\VADefault.cfg"; }
  void Configure(const std::string& site, int port) {
    ts::WriteFile(CfgPath(), "NAME=Ridge VA\r\nSITE=" + site + "\r\nEXPORT=va/export.php;\r\nUSER=ann lee\r\nPASSWORD=" +
                                 kPassword + "\r\nSTYLE=0\r\nPORT=" + std::to_string(port) + "\r\n");
    ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
  }
  std::string LogText() {
    std::string all;
    for (const std::string& l : admintest::LogLines()) all += l + "\n";
    return all;
  }
  void ExpectNoPassword() {
    const std::string log = LogText();
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
    EXPECT_EQ(log.find("s3cret%26pw"), std::string::npos);
  }
  // Every request the server recorded is empty: the client sent nothing.
  void ExpectNothingSent() {
    for (const std::string& r : remote_.Requests()) EXPECT_EQ(r, "") << r.substr(0, 80);
  }
  ts::RemoteTlsServer remote_{VALTORINE_TLS_PORT_FILE};
};

TEST_F(WinTls, ExportOverVerifiedTlsToTheSitesName) {
  ASSERT_TRUE(remote_.Serve("localhost"));
  Configure(remote_.Host(), 8080);
  remote_.Queue(ts::HttpOk(kConnected));
  remote_.Queue(ts::HttpOk("#Answer#Ok - Saved;"));
  vt::VaExportNow(nullptr);
  remote_.Idle();
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  const auto requests = remote_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const std::string& r : requests)
    EXPECT_EQ(r.rfind("POST https://" + remote_.Host() + "/va/export.php HTTP/1.1\r\n", 0), 0u) << r.substr(0, 120);
  EXPECT_NE(requests[0].find("FsPAskConnexion=yes&UserName=ann+lee&Password=s3cret%26pw&"), std::string::npos);
  EXPECT_NE(requests[1].find("\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(admintest::Logged("NC(7)"));
  ExpectNoPassword();
}

// Each refusal leaves the export's connect message, sends nothing and marks nothing: the site's
// address against a certificate for its name, a certificate for another host, and one from a
// root nobody trusts (which the SSL policy alone would let through under wine).
TEST_F(WinTls, RefusedCertificatesSendNothing) {
  struct Case {
    const char* certificate;
    int byAddress;
    const char* code;
  } cases[] = {{"localhost", 1, "-2146762481"}, {"other", 0, "-2146762481"}, {"untrusted", 0, "65536"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(remote_.Serve(c.certificate));
    const std::string site = c.byAddress ? "127.0.0.1:" + std::to_string(remote_.Port()) : remote_.Host();
    Configure(site, 8080);
    remote_.Queue(ts::HttpOk(kConnected));
    vt::Logbook[0].Reserved41 = 0;
    vt::VaExportNow(nullptr);
    remote_.Idle();
    EXPECT_TRUE(admintest::Logged("Unable to connect to host https://" + site)) << c.certificate;
    EXPECT_EQ(vt::Logbook[0].Reserved41, 0) << c.certificate;
    ExpectNothingSent();
    // The refusing code alone is logged: the policy's CERT_E_CN_NO_MATCH for a name that does not
    // match, the chain's CERT_TRUST_IS_PARTIAL_CHAIN for an unknown root.
    std::string last;
    for (const std::string& l : admintest::LogLines())
      if (l.rfind("NC(9)", 0) == 0) last = l;
    EXPECT_EQ(last, std::string("NC(9): no verified TLS connection to ") + (c.byAddress ? "127.0.0.1" : "localhost") +
                        " (code " + c.code + ")");
  }
  ExpectNoPassword();
}

// A record cut by the server ends the read as a cut answer; an answer over many records is read
// whole.
TEST_F(WinTls, CutAndSplitRecords) {
  ASSERT_TRUE(remote_.Serve("localhost"));
  const std::string page = "<html>" + std::string(6000, 'w') + "</html>";
  char body[16384];
  auto exchange = [&](const ts::HttpReply& reply) {
    remote_.Queue(reply);
    if (vt::NetConnect(remote_.Host().c_str(), 1) != 1) return -100;
    const std::string request = "GET /x HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(vt::NetSend(request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
    const int r = vt::NetReceiveAnswer(body, sizeof body, 16, nullptr, nullptr, nullptr);
    vt::NetClose();
    remote_.Idle();
    return r;
  };
  ts::HttpReply cut = ts::HttpShort("", page.size());
  ts::HttpWrite tail;
  tail.Bytes = page;
  tail.CutRecordAt = 1000;
  cut.Writes.push_back(tail);
  EXPECT_EQ(exchange(cut), vt::kNetCut);
  EXPECT_EQ(exchange(ts::HttpSplit(page, 500, 5)), static_cast<int>(page.size()));
  EXPECT_EQ(std::string(body), page);
}

// Port 80 is plain HTTP, against the in-process loopback server, as on the host.
TEST_F(WinTls, PlainExportOnPort80) {
  ts::LoopbackHttpServer plain;
  Configure(plain.Host(), 80);
  plain.Queue(ts::HttpOk(kConnected));
  plain.Queue(ts::HttpOk("#Answer#Ok - Saved;"));
  vt::VaExportNow(nullptr);
  plain.Idle();
  EXPECT_EQ(vt::Logbook[0].Reserved41, 1);
  const auto requests = plain.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind("POST http://" + plain.Host() + "/va/export.php HTTP/1.1\r\n", 0), 0u);
  ExpectNoPassword();
}

TEST_F(WinTls, PerUserProtection) {
  const char secret[] = "pilot's word";
  uint8_t sealed[512], plain[128];
  int n = 0, m = 0;
  ASSERT_TRUE(vplat::ProtectForUser(reinterpret_cast<const uint8_t*>(secret), sizeof secret - 1, sealed, sizeof sealed, &n));
  ASSERT_TRUE(vplat::UnprotectForUser(sealed, n, plain, sizeof plain, &m));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(plain), static_cast<size_t>(m)), secret);
  // Altered sealed text (wine leaves some header fields of the blob unchecked; the sealed text and
  // its signature at the end are checked on both).
  for (int back : {10, 40}) {
    uint8_t altered[512];
    std::memcpy(altered, sealed, static_cast<size_t>(n));
    altered[n - back] ^= 0x40;
    EXPECT_FALSE(vplat::UnprotectForUser(altered, n, plain, sizeof plain, &m)) << back;
  }

  // The file's forms: an altered protected line and a line sealed by the host's key-file form
  // (nonce, text, tag) both open to an empty password; a clear line is read, then replaced by the
  // protected form at the next save.
  const std::string hostForm = "DPAPI:AAECAwQFBgcICQoLx7aT0v4bEl8yb0x0qB2k4u5sZw6cQ0R1qg==";
  for (const std::string& line : {hostForm, std::string("DPAPI:AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAA")}) {
    ts::WriteFile(CfgPath(), "NAME=Ridge VA\r\nSITE=x\r\nEXPORT=y\r\nUSER=ann\r\nPASSWORD=" + line + "\r\nPORT=80\r\n");
    ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
    EXPECT_STREQ(vt::VaConfig.Password, "") << line;
  }
  ts::WriteFile(CfgPath(), "NAME=Ridge VA\r\nSITE=x\r\nEXPORT=y\r\nUSER=ann\r\nPASSWORD=" + std::string(kPassword) + "\r\nPORT=80\r\n");
  ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
  EXPECT_STREQ(vt::VaConfig.Password, kPassword);
  EXPECT_EQ(vt::VaConfig.ClearPasswordRead, 1);
  ASSERT_EQ(vt::WriteVaConfigFile(), 1);
  const std::string saved = ts::ReadFile(CfgPath());
  EXPECT_NE(saved.find("PASSWORD=DPAPI:"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("s3cret"), std::string::npos) << saved;
  vt::VaConfig = vt::VaConfigRec{};
  ASSERT_EQ(vt::ReadVaDefaultCfg(), 1);
  EXPECT_STREQ(vt::VaConfig.Password, kPassword);
  EXPECT_EQ(vt::VaConfig.ClearPasswordRead, 0);
}

}  // namespace
