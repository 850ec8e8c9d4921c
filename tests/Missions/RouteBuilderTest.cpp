// The Route Builder page: naming, recording, the page's drawing and the statements written to
// Routes.cfg, which the contract reader reads back.
#include <string>
#include <vector>

#include "Device/ScreenTable.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "SimLink/GaugeModule.h"
#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// Plays the page's keys through one entry point, RecordRoutePoint, with a code for each key, while
// the aircraft's position comes from simulated variables. Create presses the create key, starts
// the recording with its first point and goes back to the page; further record keys add points,
// and the same create key then closes the route and writes it out. The results are read from
// globals: the recorded points, the scratchpad messages, the screen table and the bytes of the
// file. Because that state is global, it is reset both before and after each test.
// RouteBuilderOutput goes on to parse the written statements as part of a contract.
class RouteBuilderPage : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    vt::ResetPageModelState();
    vt::ResetScreenTableState();
    vt::CurrentPage = vt::kRouteBuilderPageId;
    // This code comes back as the middle text of row 2 in the drawing tests.
    vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
    Install("GroundVehicles", "Fuel Truck", "sim.cfg");
    // The definition is called Tanker and its simulator title is Fuel Truck. Tests pass the
    // definition's name, and that name, not the simulator title, ends up behind Title= in the
    // written Object statement.
    Write("Valtorine\\Config\\SimObjects_STD.cfg",
          "SIMOBJECT=Tanker,TYPE=GROUND,CLASS=TRUCK,SIMOBJECTTITLE=Fuel Truck\n");
    // The fractions matter: 812.6 and 271.9 are expected as 812 and 271 on the page, so a change
    // from cutting to rounding would show up as 813 and 272.
    At(47.5, -122.25, 812.6, 271.9);
  }
  void TearDown() override {
    vt::ResetPageModelState();
    vt::ResetScreenTableState();
    MissionFixture::TearDown();
  }
  // The aircraft's position, altitude (feet) and true heading.
  static void At(double lat, double lon, double altitude, double heading) {
    // The reference is needed, as a copy would leave the simulated variables unchanged. The keys
    // must match the requested expressions character for character, units included.
    auto& v = missiontest::Variables();
    v["(A:PLANE LATITUDE,degrees)"] = lat;
    v["(A:PLANE LONGITUDE,degrees)"] = lon;
    v["(A:PLANE ALTITUDE,feet)"] = altitude;
    v["(A:PLANE HEADING DEGREES TRUE,degrees)"] = heading;
  }
  static void Type(const char* text) {
    // Text and length are held separately, so both are set. The length is taken from the source
    // text, which therefore has to fit the buffer.
    vt::scpy(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, text);
    vt::Scratchpad.Length = static_cast<int>(std::strlen(text));
  }
  // Create, then the Choose Object page's uplink of the definition.
  void Create(const char* name, const char* object = "Tanker", const char* type = "GROUND") {
    Type(name);
    // A failed ASSERT in here leaves just this helper and the calling test runs on, so the first
    // failure reported is the one to look at.
    ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyCreateClose), 1);
    ASSERT_EQ(vt::CurrentPage, vt::kChooseObjectPageId);
    // Starting the recording takes the first point at the current position: the count is already 1
    // after Create. Call At before Create if the start matters, and expect one point more than the
    // number of accepted RECORD> presses.
    vt::StartRouteRecording(object, type);
    vt::CurrentPage = vt::kRouteBuilderPageId;
  }
  // The last status text the page stacked on the scratchpad.
  static std::string LastScratchpadMessage() {
    int n = vt::ScratchpadMessages.Count;
    // The newest message is at Count - 1; with nothing stacked the result is an empty string.
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
  std::string Routes() const { return ts::ReadFile(root_ + "Valtorine\\Contracts\\Routes.cfg"); }
  // The texts of a row of the screen table, in table order.
  static std::vector<std::string> Row(int row) {
    std::vector<std::string> out;
    // Matches come back as a whole list, so comparing a row also catches surplus texts and a
    // changed order, and an empty list means nothing is drawn there.
    for (int i = 0; i < vt::ScreenTable.Count; i++)
      if (vt::ScreenTable.Entries[i].Row == row) out.push_back(vt::ScreenTable.Entries[i].Text);
    return out;
  }
  static int ColourOf(const char* text) {
    for (int i = 0; i < vt::ScreenTable.Count; i++)
      if (std::strcmp(vt::ScreenTable.Entries[i].Text, text) == 0) return vt::ScreenTable.Entries[i].Colour;
    // Returned when no entry has this text, so a missing label differs from the colour expected of
    // it.
    return -99;
  }
};

// A route of one point has nowhere to go, so the file gets no Route statement and its Object
// statement ends without a Route field.
TEST_F(RouteBuilderPage, AnEmptyScratchpadNamesTheRouteAndCloseWritesAnObjectWithoutARoute) {
  Create("");
  EXPECT_STREQ(vt::RecordedRouteName, "MYROUTE");
  // The definitions were read for the Choose Object page.
  EXPECT_GE(vt::FindSimObjectDef("Tanker"), 0);
  ASSERT_EQ(vt::RecordedPointCount, 1);
  EXPECT_DOUBLE_EQ(vt::RecordedPoints[0].Latitude, 47.5);
  // The speed is held with the point but does not appear in the Point statement expected below.
  EXPECT_DOUBLE_EQ(vt::RecordedPoints[0].Speed, 20.0);
  // The same key code that created the route closes it now, because a recording is running.
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyCreateClose), 1);
  EXPECT_EQ(vt::RouteBuilder.Recording, 0);
  // The whole file is compared, line ends included. Heading 271.9 is written as 271, and the
  // altitude as 0 although the aircraft is at 812.6 feet.
  EXPECT_EQ(Routes(),
            "; ---- Route 'MYROUTE' by RouteBuilder ----\r\n"
            "Point=MYROUTE01,Lat=47.500000,Long=-122.250000,Altitude=0,Heading=271\r\n"
            "Object=MYROUTE-GROUND,Title=Tanker,Type=GROUND,Point=MYROUTE01,Odds=100,Role=0\r\n"
            "; ----------- End of Route -----------\r\n");
}

// The object is placed on HBR01, and the route lists what it drives to next, HBR02 and HBR03.
// Three points therefore give two entries, each followed by a comma, the last one too.
TEST_F(RouteBuilderPage, ThreePointsMakeARouteFromThePointAfterTheStart) {
  Create("hbr");
  At(47.51, -122.26, 800, 90);
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyRecord), 1);
  At(47.52, -122.27, 790, 180.4);
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyRecord), 1);
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyCreateClose), 1);
  // The name is upper-cased: the route's entries refer to its points upper-cased.
  EXPECT_EQ(Routes(),
            "; ---- Route 'HBR' by RouteBuilder ----\r\n"
            "Point=HBR01,Lat=47.500000,Long=-122.250000,Altitude=0,Heading=271\r\n"
            "Point=HBR02,Lat=47.510000,Long=-122.260000,Altitude=0,Heading=90\r\n"
            "Point=HBR03,Lat=47.520000,Long=-122.270000,Altitude=0,Heading=180\r\n"
            "Route=HBR,Points=HBR02,HBR03,\r\n"
            "Object=HBR-GROUND,Title=Tanker,Type=GROUND,Point=HBR01,Odds=100,Role=0,Route=HBR\r\n"
            "; ----------- End of Route -----------\r\n");
}

TEST_F(RouteBuilderPage, NamesAndOrderOfKeys) {
  // RECORD> first.
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyRecord), 1);
  // The refused press still returns 1: the result tells that the key belongs to the page, not that
  // a point was taken.
  EXPECT_EQ(LastScratchpadMessage(), "MUST CREATE FIRST");
  EXPECT_EQ(vt::RecordedPointCount, 0);
  // Eleven characters: the page stays and the scratchpad keeps the text.
  Type("ABCDEFGHIJK");
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyCreateClose), 1);
  EXPECT_EQ(LastScratchpadMessage(), "ROUTE NAME TOO LONG");
  EXPECT_EQ(vt::CurrentPage, vt::kRouteBuilderPageId);
  EXPECT_STREQ(vt::Scratchpad.Text, "ABCDEFGHIJK");
  EXPECT_EQ(vt::RecordedPointCount, 0);
  // Ten characters: taken, the scratchpad cleared.
  Create("ABCDEFGHIJ");
  EXPECT_STREQ(vt::RecordedRouteName, "ABCDEFGHIJ");
  EXPECT_STREQ(vt::Scratchpad.Text, "");
  // RETURN goes back to the MENU overlay; an unknown code is not the page's.
  EXPECT_EQ(vt::RecordRoutePoint(vt::kRouteKeyReturn), 1);
  EXPECT_EQ(vt::MenuOverlay, 1);
  // Zero is the answer for a code the page does not handle.
  EXPECT_EQ(vt::RecordRoutePoint(5), 0);
}

TEST_F(RouteBuilderPage, ThePageDrawing) {
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyDraw), 1);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kRouteBuilderPageId);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Route Builder"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"<CREATE", "KSEA", "RECORD>"}));
  // The label is drawn before a route exists, but in grey; once recording runs it is expected in
  // green.
  EXPECT_EQ(ColourOf("RECORD>"), vt::kColourGrey);
  EXPECT_TRUE(Row(6).empty());
  // The order is latitude, longitude, heading, altitude, with the last two cut to whole numbers.
  EXPECT_EQ(Row(11), (std::vector<std::string>{"POS=47.500000/-122.250000/271/812"}));
  EXPECT_EQ(Row(12), (std::vector<std::string>{"<RETURN"}));
  // Key entries 0 and 6 belong to the two labels of row 2, <CREATE and RECORD>, and entry 5 to
  // <RETURN on row 12.
  EXPECT_EQ(vt::PageKeyCodes.Lsk[0], vt::kRouteKeyCreateClose);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[6], vt::kRouteKeyRecord);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[5], vt::kRouteKeyReturn);

  Create("R", "A definition name that is longer than thirty-five characters");
  ASSERT_EQ(vt::RecordRoutePoint(vt::kRouteKeyRecord), 1);
  // No draw code was sent since the record key, so recording a point redraws the page by itself.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"<CLOSE", "KSEA", "RECORD>"}));
  EXPECT_EQ(ColourOf("RECORD>"), vt::kColourGreen);
  EXPECT_EQ(Row(6), (std::vector<std::string>{"Recording Route for:"}));
  // Of the long definition name, the first 32 characters are expected on the row.
  EXPECT_EQ(Row(7), (std::vector<std::string>{"A definition name that is longer"}));
  // "RECORDED" for the two drawings after the point.
  EXPECT_EQ(Row(8), (std::vector<std::string>{"RECORDED"}));
  // The record key's own drawing was the first of the two, this is the second, and the next one
  // drops the text.
  vt::RecordRoutePoint(vt::kRouteKeyDraw);
  EXPECT_EQ(Row(8), (std::vector<std::string>{"RECORDED"}));
  vt::RecordRoutePoint(vt::kRouteKeyDraw);
  EXPECT_TRUE(Row(8).empty());
}

TEST_F(RouteBuilderPage, TheDevicesRendererDrawsThePage) {
  vt::UnitPowered = 1;
  Create("hbr");
  vt::DrawVcduPage();
  // Switched off again before the checks, so the powered state does not carry over into other
  // tests.
  vt::UnitPowered = 0;
  EXPECT_EQ(vt::ScreenTable.Page, vt::kRouteBuilderPageId);
  EXPECT_EQ(Row(2), (std::vector<std::string>{"<CLOSE", "KSEA", "RECORD>"}));
}

// Reads Routes.cfg as the stage of a contract: every statement must pass.
class RouteBuilderOutput : public RouteBuilderPage {
 protected:
  void ReadBack(int points, int entries, const std::string& objectName) {
    // The mission and stage numbers here, 5 and 1, have to match the ProcessContractFile call
    // below. The recorded statements follow the STAGE line and so belong to that stage.
    std::string bytes = "MISSION=5,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=RECORDED ROUTE\n"
                        "STAGE=1,START=$KSEA,DEST=$KSEA,END=$KSEA,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n" +
                        Routes();
    WriteContract("KSEA", bytes);
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    // With a fresh log, an empty one after parsing proves that the reader had no complaint about
    // any written statement.
    FreshMissionLog();
    ASSERT_EQ(vt::ProcessContractFile(5, 1), 1);
    EXPECT_TRUE(MissionLog().empty()) << LastMissionLog();
    EXPECT_EQ(vt::MissionPointCount, points);
    // Exactly one object is expected, so Routes.cfg may hold one recorded route when this is
    // called.
    ASSERT_EQ(vt::MissionObjectCount, 1);
    EXPECT_STREQ(vt::MissionObject[0].Name, objectName.c_str());
    if (entries > 0) {
      ASSERT_EQ(vt::MissionRouteCount, 1);
      EXPECT_EQ(vt::MissionRoute[0].Count, entries);
    } else {
      EXPECT_EQ(vt::MissionRouteCount, 0);
    }
  }
  // Records until the page refuses; the points held.
  int RecordUntilRefused() {
    // The bound of 300 is well above the 65 points a route can hold, and ends the loop even if the
    // refusal does not come.
    for (int i = 0; i < 300; i++) {
      At(47.5 + i * 0.001, -122.25, 100, i % 360);
      vt::RecordRoutePoint(vt::kRouteKeyRecord);
      if (LastScratchpadMessage() == "NO MORE WAYPOINTS THIS ROUTE") break;
    }
    return vt::RecordedPointCount;
  }
};

TEST_F(RouteBuilderOutput, OnePointAndThreePointsReadBack) {
  Create("");
  vt::RecordRoutePoint(vt::kRouteKeyCreateClose);
  ReadBack(1, 0, "MYROUTE-GROUND");
  // Removes the first route, so that ReadBack finds just the object and points of the second.
  vplat::FileDelete((root_ + "Valtorine\\Contracts\\Routes.cfg").c_str());
  Create("hbr");
  // The aircraft does not move between these presses: points at the same position are each
  // recorded and not merged.
  vt::RecordRoutePoint(vt::kRouteKeyRecord);
  vt::RecordRoutePoint(vt::kRouteKeyRecord);
  vt::RecordRoutePoint(vt::kRouteKeyCreateClose);
  ReadBack(3, 2, "HBR-GROUND");
}

TEST_F(RouteBuilderOutput, RecordingStopsAtSixtyFivePoints) {
  Create("R");
  // That is the start plus 64 route entries. With the name R the Route line needs 15 + 64 * 4 =
  // 271 characters, so the point count is the limit reached first.
  EXPECT_EQ(RecordUntilRefused(), 65);
  vt::RecordRoutePoint(vt::kRouteKeyCreateClose);
  ReadBack(65, 64, "R-GROUND");
}

TEST_F(RouteBuilderOutput, ALongNameStopsWhereTheRouteLineIsFull) {
  // Ten characters a name: the Route statement's line fills its 511 characters first, and the
  // object name "R-T" is cut to the 16 characters of an object name.
  Create("ABCDEFGHIJ", "Tanker", "GROUND");
  // "Route=ABCDEFGHIJ,Points=" takes 24 characters and each entry, such as "ABCDEFGHIJ02,", takes
  // 13. 24 + 37 * 13 = 505 still fits in 511 and a 38th entry would not, so at most 37 entries
  // plus the start fit, far fewer than 65.
  int held = RecordUntilRefused();
  EXPECT_LT(held, 65);
  EXPECT_GT(held, 30);
  vt::RecordRoutePoint(vt::kRouteKeyCreateClose);
  for (const std::string& line : ts::Lines(Routes())) EXPECT_LE(line.size(), 511u);
  // "ABCDEFGHIJ-GROUND" has 17 characters, so its last letter is lost.
  ReadBack(held, held - 1, "ABCDEFGHIJ-GROUN");
}

TEST_F(RouteBuilderOutput, AFileThatCannotBeOpenedGivesMinusOne) {
  Create("");
  // The folder makes opening a file of that name fail. It is created after the recording has
  // begun, so there is a point to write.
  vplat::FolderCreateAll((root_ + "Valtorine\\Contracts\\Routes.cfg").c_str());  // a folder in its place
  EXPECT_EQ(vt::WriteRecordedRoute(), -1);
}

}  // namespace
