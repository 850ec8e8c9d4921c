// The administrator's HTTP exchange against the tests' loopback server, on both targets (the
// host's POSIX sockets and, under wine, Windows Sockets): answers read to their length, their last
// chunk or the close; everything else refused with its reason; URL encoding of form values.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/NetExchange.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

class NetExchange : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetNetExchangeState();
    vt::NetState.PollMs = 20;
  }
  void TearDown() override {
    server_.Idle();
    vt::ResetNetExchangeState();
    AdminFixture::TearDown();
  }
  // One GET exchange; the result of NetReceiveAnswer and the body in body_.
  int Exchange(const ts::HttpReply& reply, int capacity, int polls = 16) {
    server_.Queue(reply);
    if (vt::NetConnect(server_.Host().c_str(), 0) != 1) return -100;
    const std::string request = "GET /x HTTP/1.1\r\nHost: here\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(vt::NetSend(request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
    const int r = vt::NetReceiveAnswer(body_, capacity, polls, nullptr, nullptr, nullptr);
    vt::NetClose();
    server_.Idle();
    return r;
  }
  ts::LoopbackHttpServer server_;
  char body_[70000];
};

TEST_F(NetExchange, OnlyACompleteOkAnswerCounts) {
  const std::string page = "<html>" + std::string(3000, 'w') + "</html>";
  struct Case {
    const char* name;
    ts::HttpReply reply;
    int capacity;
    int result;
  } cases[] = {
      {"length", ts::HttpOk(page), 8192, static_cast<int>(page.size())},
      {"split", ts::HttpSplit(page, 700, 5), 8192, static_cast<int>(page.size())},
      {"chunked", ts::HttpChunked({page.substr(0, 1000), page.substr(1000)}), 8192, static_cast<int>(page.size())},
      {"to the close", ts::HttpReply{{{"HTTP/1.1 200 OK\r\n\r\n" + page, 0}}, 0}, 8192, static_cast<int>(page.size())},
      {"status", ts::HttpOk(page, "404 Not Found"), 8192, vt::kNetStatus},
      {"short", ts::HttpShort(page, page.size() + 1), 8192, vt::kNetCut},
      {"past the buffer", ts::HttpOk(page), 2048, vt::kNetTooLarge},
      {"chunked past the buffer", ts::HttpChunked({page, page}), 4096, vt::kNetTooLarge},
      {"slow", ts::HttpSplit(page, 1000, 250), 8192, vt::kNetTooSlow},
      {"silent", ts::HttpSilent(500), 8192, vt::kNetNothing},
      {"not http", ts::HttpReply{{{"hello there\r\n\r\n", 0}}, 0}, 8192, vt::kNetBadAnswer},
  };
  for (const Case& c : cases) {
    const int r = Exchange(c.reply, c.capacity, 8);
    EXPECT_EQ(r, c.result) << c.name;
    if (r > 0) EXPECT_EQ(std::string(body_), page) << c.name;
    else EXPECT_STREQ(body_, "") << c.name;
  }
  EXPECT_TRUE(admintest::Logged("NC(7)"));
}

TEST_F(NetExchange, UnknownHostAndRefusedConnection) {
  EXPECT_LT(vt::NetConnect("", 0), 0);  // no name to resolve (wine resolves "" to this machine: refused)
  EXPECT_EQ(vt::NetConnect("127.0.0.1:1", 0), -2);
  EXPECT_TRUE(admintest::Logged("NC(6)"));
  EXPECT_EQ(vt::NetConnected(), 0);
}

TEST_F(NetExchange, FormValuesAreUrlEncoded) {
  char out[64] = "a=";
  EXPECT_EQ(vt::UrlEncodeAppend(out, sizeof out, "p&w d+%~_.-"), 0);
  EXPECT_STREQ(out, "a=p%26w+d%2B%25~_.-");
  char small[6] = "";
  EXPECT_EQ(vt::UrlEncodeAppend(small, sizeof small, "&&"), -1);
  EXPECT_STREQ(small, "%26");
}

}  // namespace
