// The route builder through the built gauge library in the stand-in simulator: the pilot opens it
// from the MENU overlay's FLTSIM> and works its keys on the device's face.
#include <string>

#include "tests/e2e/E2eSupport.h"

namespace {

class RouteBuilderDevice : public e2e::WorldRun {
 protected:
  static void PressKey(const char* name) { ASSERT_EQ(simhost::PressKeyByName("ACARS", name), 1) << name; }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(RouteBuilderDevice, FltSimOpensThePageAndItsKeysAnswer) {
  Start();
  simhost::RunUpdates(2);
  PressKey("ON");
  simhost::RunUpdates(2);
  PressKey("MENU");
  simhost::RunUpdate();
  PressKey("R5");  // FLTSIM>
  simhost::RunUpdate();
  EXPECT_NE(ScreenRow(0).find("Route Builder"), std::string::npos) << ScreenRow(0);
  std::string row2 = ScreenRow(2);
  EXPECT_EQ(row2.rfind("<CREATE", 0), 0u) << row2;
  EXPECT_TRUE(EndsWith(row2, "RECORD>")) << row2;
  EXPECT_EQ(ScreenRow(11).rfind("POS=", 0), 0u) << ScreenRow(11);
  EXPECT_EQ(ScreenRow(12), "<RETURN");

  PressKey("R1");  // RECORD> before a route is created
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "MUST CREATE FIRST");
  PressKey("CLR");
  for (const char* key : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}) PressKey(key);
  PressKey("L1");  // <CREATE with eleven characters
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "ROUTE NAME TOO LONG");
  EXPECT_NE(ScreenRow(0).find("Route Builder"), std::string::npos);
}

}  // namespace
