// Destination parking over hand-made spot tables: no spot for a helicopter, the X forms of the
// airline and codeshare codes, the acceptance percentage, the type selector by weight and engine,
// the pick's log lines, and the parking box's texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/CodeshareParking.h"
#include "Administrator/Operations/DispatchState.h"
#include "Foundation/Profile.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"
#include "tests/Admin/AdminFixture.h"

namespace {

struct Spot {
  int type, number, radius, kind;
  std::vector<const char*> codes;
};

class CodeshareParking : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetRunwayState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    std::snprintf(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "ABC");
    vt::AirlineConfig.ASSIGNGATES = 1;
    vt::ProfileSettings.RequireGate = 1;
    vt::DispatchPage.SearchType = vt::kSearchPassenger;
    // A jet of volume class 3 (18 m spots at least), 50000 lb empty.
    vt::DispatchAircraft.EngineCode = vt::kEngineJet;
    vt::DispatchAircraft.VolumeClass = 3;
    vt::DispatchAircraft.EmptyWeight = 50000;
  }
  void TearDown() override {
    vt::ResetRunwayState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    AdminFixture::TearDown();
  }
  void Spots(const std::vector<Spot>& spots) {
    vt::ParkingSpotTable.Last = static_cast<int32_t>(spots.size()) - 1;
    for (size_t i = 0; i < spots.size(); ++i) {
      vt::ParkingSpotRec& r = vt::ParkingSpotTable.Entry[i];
      r = vt::ParkingSpotRec{};
      r.NameCode = static_cast<uint16_t>(spots[i].type);
      r.Number = static_cast<uint16_t>(spots[i].number);
      r.Radius = static_cast<uint16_t>(spots[i].radius);
      r.Kind = static_cast<uint16_t>(spots[i].kind);
      for (size_t c = 0; c < spots[i].codes.size(); ++c)
        std::snprintf(r.Airlines[c], sizeof r.Airlines[c], "%s", spots[i].codes[c]);
    }
  }
  void Codeshare(const char* code) { std::snprintf(vt::DispatchPage.Codeshare, sizeof vt::DispatchPage.Codeshare, "%s", code); }
  // The log lines that start with "PAG(" or "AC:" or "Missed", in order.
  std::vector<std::string> PagLines() {
    std::vector<std::string> out;
    for (const std::string& l : admintest::LogLines())
      if (l.rfind("PAG(", 0) == 0 || l.rfind("AC:", 0) == 0 || l.rfind("Missed", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(CodeshareParking, NoSpotWithoutAssignedGatesOrForAHelicopter) {
  Spots({{12, 1, 40, 9, {"ABC"}}});
  struct Case {
    int assign, require, helicopter;
  } cases[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    vt::AirlineConfig.ASSIGNGATES = c.assign;
    vt::ProfileSettings.RequireGate = c.require;
    vt::DispatchAircraft.Helicopter = c.helicopter;
    EXPECT_EQ(vt::PAG(), -1) << c.assign << c.require << c.helicopter;
  }
  EXPECT_TRUE(PagLines().empty());
}

// Three letters match the spot's code with X, four letters ending in X match the three-letter code;
// the only gate that lists the airline is the one taken, by the first try at full chance.
TEST_F(CodeshareParking, AirlineCodeMatchesInBothForms) {
  struct Case {
    const char* airline;
    const char* spotCode;
  } cases[] = {{"ABC", "ABCX"}, {"ABCX", "ABC"}, {"ABC", "ABC"}};
  for (const Case& c : cases) {
    std::snprintf(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "%s", c.airline);
    Spots({{12, 1, 40, 9, {"ZZZ"}}, {13, 2, 40, 9, {"QQQ", c.spotCode}}, {14, 3, 40, 9, {}}});
    EXPECT_EQ(vt::PAG(), 1) << c.airline << "/" << c.spotCode;
  }
  std::vector<std::string> lines = PagLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "AC:ABC, ACS:.");
  EXPECT_EQ(lines[1], "PAG(2 2 50 18 1)");  // one matching spot: 100 / 2
}

TEST_F(CodeshareParking, AcceptancePercentageAndTheMissedSmallSpots) {
  Codeshare("XYZ");
  // Three large codeshare gates and a small one: 100 / 4 = 25.
  Spots({{12, 1, 40, 9, {"XYZ"}}, {13, 2, 40, 9, {"XYZX"}}, {14, 3, 40, 9, {"XYZ"}}, {15, 4, 10, 9, {"XYZ"}},
         {16, 5, 10, 9, {"ABC"}}});
  EXPECT_GE(vt::PAG(), 0);
  std::vector<std::string> lines = PagLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "AC:ABC, ACS:XYZ.");
  EXPECT_EQ(lines[1], "Missed a Codeshare spot because of Wingspan.");
  EXPECT_EQ(lines[2], "Missed a Code spot because of Wingspan.");
  EXPECT_EQ(lines[3], "PAG(2 2 25 18 3)");
  EXPECT_EQ(lines[4], "PAG(3)");
}

// No spot lists either code: the percentage is 100, then the pick without a code at 100 / large.
TEST_F(CodeshareParking, WithoutMatchingSpotsTheAnySpotTriesAreLogged) {
  Spots({{1, 7, 40, 3, {}}, {2, 8, 40, 4, {}}});  // two large ramps, no gate for a passenger search
  EXPECT_GE(vt::PAG(), 0);
  std::vector<std::string> lines = PagLines();
  std::vector<std::string> expected = {"AC:ABC, ACS:.",          "PAG(2 2 100 18 0)", "PAG(7 2 100 18 0)",
                                       "PAG(8.1)",               "PAG(9.1 2 50 18 2)", "PAG(9.2 2 100 18 2)",
                                       "PAG(9.3 3 100 18 2)"};
  ASSERT_GE(lines.size(), expected.size());
  lines.resize(expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), expected);
  EXPECT_EQ(lines[7].rfind("PAG(10) (", 0), 0u) << lines[7];
  // An empty table: every try fails and the last line is the fourth any-spot try.
  Spots({});
  EXPECT_EQ(vt::PAG(), -1);
  lines = PagLines();
  EXPECT_EQ(lines.back(), "PAG(9.4 -1 100 18 0)");
  EXPECT_EQ(lines[lines.size() - 5], "PAG(8.2)");
}

TEST_F(CodeshareParking, TypeSelectorByWeightAndEngine) {
  struct Case {
    int engine, volume, empty, search, selector;
  } cases[] = {
      {vt::kEngineJet, 3, 12000, vt::kSearchPassenger, 2},
      {vt::kEngineJet, 3, 9000, vt::kSearchPassenger, 3},
      {vt::kEngineJet, 1, 50000, vt::kSearchCargo, 3},        // engine below 4 and a small class
      {vt::kEngineTurboprop, 1, 50000, vt::kSearchCargo, 1},  // a turboprop keeps the search type
  };
  for (const Case& c : cases) {
    vt::DispatchAircraft.EngineCode = c.engine;
    vt::DispatchAircraft.VolumeClass = c.volume;
    vt::DispatchAircraft.EmptyWeight = c.empty;
    vt::DispatchPage.SearchType = c.search;
    Spots({{12, 1, 60, 9, {}}});
    vt::PAG();
    std::string last;
    for (const std::string& l : PagLines())
      if (l.rfind("PAG(2 ", 0) == 0) last = l;
    EXPECT_EQ(last.substr(0, 8), "PAG(2 " + std::to_string(c.selector) + " ") << c.empty << " " << c.volume;
  }
}

TEST_F(CodeshareParking, BoxTextsAndTheirLookUp) {
  Codeshare("XYZ");
  Spots({{12, 5, 18, 9, {"JETWAY", "ABC"}},
         {40, 12, 30, 2, {}},
         {0, 3, 9, 5, {"XYZ"}},
         {11, 1, 20, 11, {}},
         {3, 114, 25, 6, {}},
         {37, 9, 50, 7, {"JETWAY"}},
         {10, 2, 15, 14, {}}});
  const char* expected[] = {"  GATE A  5 (18m) /J A", "UNKNOWN  12 (30m) ", "   GATE   3 (9m) C A", "   DOCK   1 (20m) D",
                            "NE RAMP 114 (25m) MC", "  GATE Z  9 (50m) MO/J", "   GATE   2 (15m) ?"};
  char text[vt::kParkingTextSize];
  for (int i = 0; i < 7; ++i) {
    vt::FormatParkingName(i, text, sizeof text);
    EXPECT_STREQ(text, expected[i]) << i;
    EXPECT_EQ(vt::FindParkingByName(expected[i]), i);
  }
  EXPECT_EQ(vt::FindParkingByName("  GATE B  5 (18m) /J A"), -1);
}

}  // namespace
