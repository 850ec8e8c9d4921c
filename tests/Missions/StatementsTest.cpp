// The contract, stage and target statements and the world statements (point, route, object,
// SimObject), with the route action grammar: every error code with its mission log line.
#include <functional>
#include <string>
#include <vector>

#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// One row of a statement table. RunCases feeds line to a parser and compares both results, so a
// row pins the return code together with its message. That matters because several parsers give
// one code to different errors, and the log line then tells them apart.
struct StatementCase {
  std::string line;
  int code;
  std::string logLine;  // the mission log's last line ("" = nothing written)
};

// Base for the tests here. The parsers work on the shared vt:: tables and on the current line set
// by SetLine, so a test is a sequence of lines followed by a look at the tables.
class Statements : public MissionFixture {
 protected:
  // Runs each line through the parser on clean stage lists (prepared by `setup`) and checks the
  // result and the mission log line.
  void RunCases(const std::vector<StatementCase>& cases, const std::function<int()>& parser,
                const std::function<void()>& setup = [] {}) {
    // The lists are emptied before each row, so no row can trip over the names or counts of the
    // one before. Nothing is emptied after the last row, and the checks that follow a RunCases
    // call rely on this: they read what the last row stored, which must therefore be the
    // successful row with the values of interest.
    for (const StatementCase& c : cases) {
      SCOPED_TRACE(c.line);
      vt::ClearStageLists();
      // The target count is reset here by hand, apart from the stage lists. Without it the targets
      // of earlier rows and of setup would add up over the table.
      vt::MissionTargetCount = 0;
      FreshMissionLog();
      // setup has to run after the lists are cleared, or its points and routes would be lost, and
      // before SetLine, because it sets lines of its own that would replace the row's line.
      setup();
      SetLine(c.line);
      EXPECT_EQ(parser(), c.code);
      // For a row without a message the whole log must be empty, which is stricter than comparing
      // the last line. If something was written, its last line is shown in the failure.
      if (c.logLine.empty()) EXPECT_TRUE(MissionLog().empty()) << LastMissionLog();
      else EXPECT_EQ(LastMissionLog(), c.logLine);
    }
  }
  // These wrappers give every parser the same int() shape, so that RunCases and Parse can take any
  // of them. The arguments 12 and 1 come back in the messages as "Contract ID 12-1", or as
  // "Contract ID 12" for targets. The contract statement instead reports the number read from its
  // line, as the row with MISSION=0 shows.
  static int Contract() { return vt::ProcessContractStmt(12); }
  static int Stage() { return vt::ProcessStageStmt(12, 1); }
  static int Target() { return vt::ProcessTargetStmt(12); }
  static int Point() { return vt::ProcessPointStmt(12, 1); }
  static int Route() { return vt::ProcessRouteStmt(12, 1); }
  static int Object() { return vt::ProcessObjectStmt(12, 1); }
  static int SimObject() { return vt::ProcessSimObjectStmt("", 12, 1); }
  // Defines a point that later statements can refer to. The altitude of 50 and heading of 270 are
  // fixed here, and ObjectStatementCodes expects exactly these two values in an object placed on
  // such a point, so change them together.
  static void AddPoint(const char* name, double lat = 47.0, double lon = -122.0) {
    SetLine(std::string("POINT=") + name + ",LAT=" + std::to_string(lat) + ",LONG=" + std::to_string(lon) +
            ",ALTITUDE=50,HEADING=270");
    // ASSERT leaves only this helper, not the calling test, so a point that fails is reported but
    // the test goes on without it.
    ASSERT_EQ(vt::ProcessPointStmt(12, 1), 1);
  }
};

// ---- contract statement ---------------------------------------------------------------------

TEST_F(Statements, ContractStatementCodes) {
  // Valid up to and including NAME, the last required parameter, so the rows that append to it
  // reach the checks for SCORE and MODEL. The rows above them are built the same way: everything
  // before the faulty parameter is valid, since parsing stops at the first error. VOLMIN=5 gives
  // -6, for example, only because OFFERED, PRIORITY and TIMES were accepted first.
  const std::string ok = "MISSION=12,OFFERED=KSEA,PRIORITY=70,TIMES=2,VOLMIN=1,VOLMAX=3,NAME=Long Enough";
  RunCases(
      {
          {"MISSION=0,OFFERED=KSEA", -99, "Contract ID 0 - Syntax error: Invalid Contract Number"},
          {"MISSION=65535,OFFERED=KSEA", -99, "Contract ID 65535 - Syntax error: Invalid Contract Number"},
          {"MISSION=99999999999,OFFERED=KSEA", -99, "Contract ID 0 - Syntax error: Invalid Contract Number"},
          {"MISSION=12,OFERED=KSEA", -1,
           "Contract ID 12 - Syntax error: 'Offered' is not the 2nd parameter in Contract statement"},
          {"MISSION=12,OFFERED=KZZZ", -2, "Contract ID 12 - Syntax error: 'KZZZ' is not a valid ICAO in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIO=1", -3,
           "Contract ID 12 - Syntax error: 'Priority' is not the 3nd parameter in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIME=1", -4,
           "Contract ID 12 - Syntax error: 'Times' is not the 4nd parameter in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOL=0", -5,
           "Contract ID 12 - Syntax error: 'VolMin' is not the 5nd parameter in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=5", -6,
           "Contract ID 12 - Syntax error: 'VolMin' must be between 0 and 4"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOL=1", -7,
           "Contract ID 12 - Syntax error: 'VolMax' is not the 6th parameter in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=-1", -8,
           "Contract ID 12 - Syntax error: 'VolMax' must be between 0 and 4"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,TITLE=X", -9,
           "Contract ID 12 - Syntax error: 'Name' is not the 7th parameter in Contract statement"},
          {"MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=SHORT", -10,
           "Contract ID 12 - Syntax error: 'Name' must be at least 8 characters in Contract statement"},
          {ok + ",SCORES=1", -11, "Contract ID 12 - Syntax error: 'Score' is not the 8th parameter in Contract statement"},
          {ok + ",SCORE=16", -12, "Contract ID 12 - Syntax error: 'Score' must be a value between 0 and 15"},
          {ok + ",SCORE=3,MOD=X", -13,
           "Contract ID 12 - Syntax error: 'Model' is not the 9th parameter in Contract statement"},
          {ok, 1, ""},
          {ok + ",", 1, ""},
          {ok + ",SCORE=3,", 1, ""},
          {"CONTRACT=12,OFFERED=*,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=ANYWHERE AT ALL", 1, ""},
      },
      Contract);
}

// Checks what an accepted contract line stores, and that optional values do not survive into the
// next contract. The three lines are parsed in sequence without clearing, so the second one finds
// score 9 and model B737 left by the first.
TEST_F(Statements, ContractStatementValues) {
  Parse("MISSION=12,OFFERED=kbfi,PRIORITY=70,TIMES=2,VOLMIN=1,VOLMAX=3,NAME=Long Enough,SCORE=9,MODEL=b737", Contract);
  // The airport goes to ContractSet, not into the header. Lower-case input is stored in upper
  // case, as are the name and the model below.
  EXPECT_STREQ(vt::ContractSet, "KBFI");
  EXPECT_EQ(vt::ContractHeader.Number, 12);
  EXPECT_EQ(vt::ContractHeader.VolMin, 1);
  EXPECT_EQ(vt::ContractHeader.VolMax, 3);
  EXPECT_STREQ(vt::ContractHeader.Name, "LONG ENOUGH");
  EXPECT_EQ(vt::ContractHeader.Score, 9);
  EXPECT_STREQ(vt::ContractHeader.Model, "B737");
  // NAME resets score and model; a bad score is set back to 0.
  Parse("MISSION=12,OFFERED=*,PRIORITY=70,TIMES=2,VOLMIN=1,VOLMAX=3,NAME=Long Enough", Contract);
  // "*" is accepted in place of an airport code and kept as it is.
  EXPECT_STREQ(vt::ContractSet, "*");
  EXPECT_EQ(vt::ContractHeader.Score, 0);
  EXPECT_STREQ(vt::ContractHeader.Model, "");
  Parse("MISSION=12,OFFERED=*,PRIORITY=70,TIMES=2,VOLMIN=1,VOLMAX=3,NAME=Long Enough,SCORE=40", Contract);
  // The number 40 is above the limit of 15, so the statement fails with the code for a bad score,
  // but the header has been written by then. Zero shows that the refused value is not left in it.
  EXPECT_EQ(vt::ContractHeader.Score, 0);
}

// ---- stage statement ------------------------------------------------------------------------

TEST_F(Statements, StageStatementCodes) {
  // Everything up to TYPE, with the trailing comma, so that a row only adds the parameters under
  // test. PAX, CARGO, TIME and SPECIAL are required as well: the row ending in TIME=3 fails with
  // -12 for want of SPECIAL.
  const std::string head = "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=2,";
  RunCases(
      {
          {"STAGE=1,BEGIN=$KSEA", -1, "Contract ID 12-1 - Syntax error: 'Start' is not the 2nd parameter in Stage statement"},
          {"STAGE=1,START=$KZZZ", -2, "Contract ID 12-1 - Syntax error: 'KZZZ' is not a valid ICAO in Stage statement"},
          {"STAGE=1,START=$KSEA,TO=X", -3,
           "Contract ID 12-1 - Syntax error: 'Dest' is not the 3rd parameter in Stage statement"},
          {"STAGE=1,START=$KSEA,DEST=$KZZZ", -4,
           "Contract ID 12-1 - Syntax error: 'KZZZ' is not a valid ICAO in Stage statement"},
          {"STAGE=1,START=$KSEA,DEST=ALPHA", -4,
           "Contract ID 12-1 - Syntax error: 'ALPHA' is not a defined target for DEST"},
          {"STAGE=1,START=$KSEA,DEST=$KBFI,FINISH=X", -5,
           "Contract ID 12-1 - Syntax error: 'End' is not the 4th parameter in Stage statement"},
          {"STAGE=1,START=$KSEA,DEST=$KBFI,END=$KZZZ", -6,
           "Contract ID 12-1 - Syntax error: 'KZZZ' is not a valid ICAO in Stage statement"},
          {"STAGE=1,START=$KSEA,DEST=$KBFI,END=X,KIND=1", -7,
           "Contract ID 12-1 - Syntax error: 'Type' is not the 5th parameter in Stage statement"},
          {"STAGE=1,START=$KSEA,DEST=$KBFI,END=X,TYPE=4", -8, "Contract ID 12-1 - Syntax error: 'Type' must be 1, 2 or 3"},
          {head + "PASSENGERS=1", -9, "Contract ID 12-1 - Syntax error: 'Pax' is not the 6th parameter in Stage statement"},
          {head + "PAX=1,LOAD=2", -10,
           "Contract ID 12-1 - Syntax error: 'Cargo' is not the 7th parameter in Stage statement"},
          {head + "PAX=1,CARGO=2,MINUTES=3", -11,
           "Contract ID 12-1 - Syntax error: 'Time' is not the 8th parameter in Stage statement"},
          {head + "PAX=1,CARGO=2,TIME=3", -12,
           "Contract ID 12-1 - Syntax error: 'Special' is not the 9th parameter in Stage statement"},
          {head + "PAX=1,CARGO=2,TIME=3,SPECIAL=8", -13,
           "Contract ID 12-1 - Syntax error: 'Special' must be between 0 and 7"},
          {head + "PAX=1,CARGO=2,TIME=3,SPECIAL=7", 1, ""},
          // A target read before the stage may be its DEST; "$KSE" is a name, not an airport.
          {"STAGE=1,START=$KSE,DEST=GATE,END=Truck1,TYPE=1,PAX=4,CARGO=500,TIME=9,SPECIAL=0", 1, ""},
      },
      Stage, [] {
        // Defines the target that the last row names as its DEST. A DEST without '$' is looked up
        // among the targets, so ALPHA fails with -4 while GATE passes. END is not looked up in
        // this way: END=X gets through to the check of TYPE though no X is defined.
        SetLine("TARGET=GATE,LAT=47.5,LONG=-122.3,METERS=100,MINAGL=0,MAXAGL=100,ACTION=L");
        ASSERT_EQ(vt::ProcessTargetStmt(12), 1);
      });
  // These values come from the last row. "$KSE" has three letters after the '$' and is kept whole,
  // whereas the four letters of "$KZZZ" are taken for an airport code and refused.
  EXPECT_STREQ(vt::ContractStage.Start, "$KSE");
  EXPECT_STREQ(vt::ContractStage.Dest, "GATE");
  // Written as Truck1 in the line; stage names are stored in upper case.
  EXPECT_STREQ(vt::ContractStage.End, "TRUCK1");
  EXPECT_EQ(vt::ContractStage.Pax, 4);
  EXPECT_EQ(vt::ContractStage.Cargo, 500);
  EXPECT_EQ(vt::ContractStage.Time, 9);
}

// ---- target statement -----------------------------------------------------------------------

TEST_F(Statements, TargetStatementCodes) {
  // Valid through METERS, so the appended text decides which of the checks from MINAGL to ACTION
  // fails. An empty ACTION gets the same -7 as a wrong letter.
  const std::string head = "TARGET=GATE,LAT=47.5,LONG=-122.3,METERS=100,";
  RunCases(
      {
          {"TARGET=GATE,LATITUDE=1", -1, "Contract ID 12 - Syntax error: 'Lat' is not the 2nd parameter in Target statement"},
          {"TARGET=GATE,LAT=1,LON=2", -2, "Contract ID 12 - Syntax error: 'Long' is not the 3rd parameter in Target statement"},
          {"TARGET=GATE,LAT=1,LONG=2,RADIUS=3", -3,
           "Contract ID 12 - Syntax error: 'Meters' is not the 4th parameter in Target statement"},
          {head + "AGL=0", -4, "Contract ID 12 - Syntax error: 'MinAGL' is not the 5th parameter in Target statement"},
          {head + "MINAGL=0,AGL=0", -5,
           "Contract ID 12 - Syntax error: 'MaxAGL' is not the 6th parameter in Target statement"},
          {head + "MINAGL=0,MAXAGL=9,DO=U", -6,
           "Contract ID 12 - Syntax error: 'Action' is not the 7th parameter in Target statement"},
          {head + "MINAGL=0,MAXAGL=9,ACTION=X", -7,
           "Contract ID 12 - Syntax error: 'Action' Must be U, L, A, D, or R in Target statement"},
          {head + "MINAGL=0,MAXAGL=9,ACTION=", -7,
           "Contract ID 12 - Syntax error: 'Action' Must be U, L, A, D, or R in Target statement"},
          {head + "MINAGL=0,MAXAGL=9,ACTION=r", 1, ""},
      },
      Target);
  // The last row is the only one that stores a target after the count was reset, so it sits in
  // slot 0. ASSERT is used because the lines below read that slot.
  ASSERT_EQ(vt::MissionTargetCount, 1);
  EXPECT_STREQ(vt::MissionTarget[0].Name, "GATE");
  EXPECT_DOUBLE_EQ(vt::MissionTarget[0].Latitude, 47.5);
  EXPECT_DOUBLE_EQ(vt::MissionTarget[0].Longitude, -122.3);
  EXPECT_EQ(vt::MissionTarget[0].Meters, 100);
  EXPECT_EQ(vt::MissionTarget[0].MaxAgl, 9);
  // The line has a small r. The letter is stored in upper case in the target and also becomes the
  // class of the whole mission, which the next test looks at more closely.
  EXPECT_STREQ(vt::MissionTarget[0].Action, "R");
  EXPECT_EQ(vt::MissionClass, 'R');
}

// A target beyond the table is not an error for the caller: the parser still returns 1. Code that
// needs the target must look it up, because the return value does not tell that it was dropped.
TEST_F(Statements, TheSixtyFifthTargetChangesTheClassButIsNotKept) {
  for (int i = 0; i < 64; i++) {
    SetLine("TARGET=T" + std::to_string(i) + ",LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=U");
    ASSERT_EQ(vt::ProcessTargetStmt(12), 1);
  }
  // The 64 targets before it all have action U, so a class of 'A' afterwards can come only from
  // this line.
  SetLine("TARGET=LAST,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=A");
  EXPECT_EQ(vt::ProcessTargetStmt(12), 1);
  EXPECT_EQ(vt::MissionTargetCount, 64);
  EXPECT_EQ(vt::MissionClass, 'A');
  EXPECT_EQ(vt::FindMissionTarget("LAST"), -1);
  // The last slot still holds the 64th target, numbered T63 because the names start at T0. The
  // extra target has not overwritten it.
  EXPECT_STREQ(vt::MissionTarget[63].Name, "T63");
}

// ---- point statement ------------------------------------------------------------------------

TEST_F(Statements, PointStatementCodesAndDefaults) {
  RunCases(
      {
          {"POINT=SeventeenCharsXXX,LAT=1,LONG=2", -2,
           "Contract ID 12-1 - Point name 'SeventeenCharsXXX' longer than max allowed"},
          {"POINT=Base,LAT=1,LONG=2", -3, "Contract ID 12-1 - Point name 'Base' duplicated"},
          {"POINT=P1,LATITUDE=1", -2, "Contract ID 12-1 - Syntax error: 'Lat' is not the 2nd parameter in Point statement"},
          {"POINT=P1,LAT=1,LONGITUDE=2", -2,
           "Contract ID 12-1 - Syntax error: 'Long' is not the 3rd parameter in Point statement"},
          {"POINT=P1,LAT=1,LONG=2,ALT=3", -2,
           "Contract ID 12-1 - Syntax error: 'Altitude' is not the 4th parameter in Point statement"},
          {"POINT=P1,LAT=1,LONG=2,ALTITUDE=3,HDG=4", -2,
           "Contract ID 12-1 - Syntax error: 'Heading' is not the 5th parameter in Point statement"},
          {"POINT=P1,LAT=1,LONG=2,ALTITUDE=3,HEADING=4,KNOTS=5", -2,
           "Contract ID 12-1 - Syntax error: 'Speed' is not the 6th parameter in Point statement"},
          {"POINT=SixteenCharsXXXX,LAT=1,LONG=2", 1, ""},
          {"POINT=P1,LAT=47.25,LONG=-122.5,ALTITUDE=300", 1, ""},
      },
      Point, [] { AddPoint("Base"); });
  // The setup point Base has slot 0 and P1 of the last row has slot 1. The sixteen-character point
  // was cleared away before that row; it shows that 16 characters are allowed and 17 are not.
  ASSERT_EQ(vt::MissionPointCount, 2);
  const vt::MissionPointRec& p = vt::MissionPoint[1];
  EXPECT_STREQ(p.Name, "P1");
  EXPECT_DOUBLE_EQ(p.Latitude, 47.25);
  EXPECT_DOUBLE_EQ(p.Longitude, -122.5);
  EXPECT_DOUBLE_EQ(p.Altitude, 300.0);
  // The line ends after ALTITUDE, so heading 0 and speed 20 are the defaults. A parameter may be
  // left out at the end, but one that is present must be the expected one: HDG in the place of
  // HEADING fails with -2.
  EXPECT_DOUBLE_EQ(p.Heading, 0.0);
  EXPECT_DOUBLE_EQ(p.Speed, 20.0);
}

TEST_F(Statements, TheFullPointTableRefusesTheNext) {
  // The temporary string lives until the end of the full expression, so the pointer from c_str
  // stays valid for the whole call to AddPoint.
  for (int i = 0; i < vt::kMaxPoints; i++) AddPoint(("P" + std::to_string(i)).c_str());
  EXPECT_EQ(Parse("POINT=ONE MORE,LAT=1,LONG=2", Point), -1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Too many Point statements");
}

// ---- route statement ------------------------------------------------------------------------

TEST_F(Statements, RouteStatementCodes) {
  // One character over the limit: 5 for "[MSG;", 58 for the X's and 1 for the bracket make 64. The
  // accepted row uses 57 and so has exactly 63.
  const std::string longAction = "[MSG;" + std::string(58, 'X') + "]";  // 64 characters
  ASSERT_EQ(longAction.size(), 64u);
  RunCases(
      {
          {"ROUTE=SeventeenCharsXXX,POINTS=P1", -2,
           "Contract ID 12-1 - Route name 'SeventeenCharsXXX' longer than max allowed"},
          {"ROUTE=Loop,POINTS=P1", -3, "Contract ID 12-1 - Route name 'Loop' duplicated"},
          {"ROUTE=R2,ENTRIES=P1", -4, "Contract ID 12-1 - Syntax error: 'Points' is not the 2nd parameter in Route statement"},
          // A point named Alpha is referred to as ALPHA.
          {"ROUTE=R2,POINTS=P1,Alpha", -6, "Contract ID 12-1 - Route 'R2' entry 'ALPHA' not a named point "},
          {"ROUTE=R2,POINTS=P1," + longAction, -7,
           "Contract ID 12-1 - Route 'R2' Action '" + longAction + "' is longer than 63 characters"},
          {"ROUTE=R2,POINTS=P1,[msg;" + std::string(57, 'x') + "],p1", 1, ""},
      },
      Route, [] {
        // The points must exist before the route, as each entry that is not an action is looked up
        // when the route is read. The lookup respects case and entries are put in upper case
        // first, so "Alpha" can be defined but never found, while the entry p1 finds P1.
        AddPoint("P1");
        AddPoint("Alpha");
        SetLine("ROUTE=Loop,POINTS=P1");
        ASSERT_EQ(vt::ProcessRouteStmt(12, 1), 1);
      });
  // Loop from setup has slot 0, so the accepted R2 is in slot 1.
  ASSERT_EQ(vt::MissionRouteCount, 2);
  EXPECT_EQ(vt::MissionRoute[1].Count, 3);
  // Inside a route line an action uses ';' between its parts, because ',' already separates the
  // entries. When the entry is stored, ';' becomes ',', which is the form ParseRouteAction reads.
  EXPECT_EQ(std::string(vt::MissionRoute[1].Entry[1]), "[MSG," + std::string(57, 'X') + "]");
  EXPECT_STREQ(vt::MissionRoute[1].Entry[2], "P1");
}

// Actions and points share the same 64 places of a route: here 63 points and one action fill it.
TEST_F(Statements, SixtyFourRouteEntriesAndOneMore) {
  AddPoint("P1");
  std::string entries;
  for (int i = 0; i < 63; i++) entries += "P1,";
  entries += "[WAIT;30]";
  EXPECT_EQ(Parse("ROUTE=FULL,POINTS=" + entries, Route), 1);
  ASSERT_EQ(vt::MissionRouteCount, 1);
  EXPECT_EQ(vt::MissionRoute[0].Count, 64);
  EXPECT_STREQ(vt::MissionRoute[0].Entry[63], "[WAIT,30]");
  // One more entry: refused, not counted, and the next route takes the slot again.
  EXPECT_EQ(Parse("ROUTE=OVER,POINTS=" + entries + ",P1", Route), -5);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Route 'OVER' Point 'P1': Too Many Points (max is 64)");
  EXPECT_EQ(vt::MissionRouteCount, 1);
  EXPECT_EQ(vt::FindMissionRoute("OVER"), -1);
  EXPECT_EQ(Parse("ROUTE=NEXT,POINTS=P1", Route), 1);
  // The count starts afresh for the new route. A count carried over from the refused one would be
  // far above 1.
  EXPECT_EQ(vt::MissionRoute[1].Count, 1);
  EXPECT_STREQ(vt::MissionRoute[1].Name, "NEXT");
}

TEST_F(Statements, TheFullRouteTableRefusesTheNext) {
  AddPoint("P1");
  // The assertion on each route makes sure that the table is really full, so the -1 that follows
  // cannot come from an earlier failure.
  for (int i = 0; i < vt::kMaxRoutes; i++) ASSERT_EQ(Parse("ROUTE=R" + std::to_string(i) + ",POINTS=P1", Route), 1);
  EXPECT_EQ(Parse("ROUTE=EXTRA,POINTS=P1", Route), -1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Too many Route statements");
}

// ---- object statement -----------------------------------------------------------------------

TEST_F(Statements, ObjectStatementCodes) {
  // The two kinds of object take different parameters after TYPE. DROP goes on with TIMES, MANUAL,
  // ZONE and an optional DELAY, the other types with POINT, ODDS, ROLE and an optional ROUTE.
  // Codes are reused between the two branches and within them, -6 for ZONE, DELAY and POINT among
  // others, so here only the log line identifies the error.
  const std::string drop = "OBJECT=Crate,TITLE=Cargo Box,TYPE=DROP,";
  const std::string ground = "OBJECT=Jeep,TITLE=Army Jeep,TYPE=GROUND,";
  RunCases(
      {
          {"OBJECT=SeventeenCharsXXX,TITLE=A", -2, "Contract ID 12-1 - Object name 'SeventeenCharsXXX' longer than max allowed"},
          {"OBJECT=Tank,TITLE=A", -3, "Contract ID 12-1 - Object name 'Tank' duplicated"},
          {"OBJECT=Jeep,NAME=A", -2, "Contract ID 12-1 - Syntax error: 'Title' is not the 2nd parameter in Object statement"},
          {"OBJECT=Jeep,TITLE=A,KIND=GROUND", -2,
           "Contract ID 12-1 - Syntax error: 'Type' is not the 3rd parameter in Object statement"},
          {"OBJECT=Jeep,TITLE=A,TYPE=TRAIN", -3, "Contract ID 12-1 - Syntax error: 'Type' is not valid in Object statement"},
          {drop + "COUNT=1", -4, "Contract ID 12-1 - Syntax error: 'Times' is not the 4th parameter in Object DROP statement"},
          {drop + "TIMES=0,MANUAL=0,ZONE=50", -4,
           "Contract ID 12-1 - Syntax error: 'Times' must be 1 or more in Object DROP statement"},
          {drop + "TIMES=-3,MANUAL=0,ZONE=50", -4,
           "Contract ID 12-1 - Syntax error: 'Times' must be 1 or more in Object DROP statement"},
          {drop + "TIMES=2,AUTO=0", -5,
           "Contract ID 12-1 - Syntax error: 'Manual' is not the 5th parameter in Object DROP statement"},
          {drop + "TIMES=2,MANUAL=0,RADIUS=50", -6,
           "Contract ID 12-1 - Syntax error: 'Zone' is not the 6th parameter in Object DROP statement"},
          {drop + "TIMES=2,MANUAL=0,ZONE=50,WAIT=3", -6,
           "Contract ID 12-1 - Syntax error: 'Delay' is not the 7th parameter in Object DROP statement"},
          {ground + "AT=P1", -6, "Contract ID 12-1 - Syntax error: 'Point' is not the 4th parameter in Object statement"},
          {ground + "POINT=P7", -6, "Contract ID 12-1 - Syntax error: Point 'P7' is not defined"},
          {ground + "POINT=P1,CHANCE=5", -7,
           "Contract ID 12-1 - Syntax error: 'Odds' is not the 5th parameter in Object statement"},
          {ground + "POINT=P1,ODDS=101", -8,
           "Contract ID 12-1 - Syntax error: 'Odds' lower than zero or greater than 100"},
          {ground + "POINT=P1,ODDS=-1", -8,
           "Contract ID 12-1 - Syntax error: 'Odds' lower than zero or greater than 100"},
          {ground + "POINT=P1,ODDS=50,SIDE=1", -9,
           "Contract ID 12-1 - Syntax error: 'Role' is not the 6th parameter in Object statement"},
          {ground + "POINT=P1,ODDS=50,ROLE=1,PATH=R1", -10,
           "Contract ID 12-1 - Syntax error: 'Route' is not the 7th parameter in Object statement"},
          {ground + "POINT=P1,ODDS=50,ROLE=1,ROUTE=R9", -11, "Contract ID 12-1 - Syntax error: Route 'R9' is not defined"},
          {ground + "POINT=P1,ODDS=50,ROLE=2,ROUTE=R1", 1, ""},
      },
      Object, [] {
        // Point, route and object in this order, since each is looked up by the next. Tank is
        // there for the duplicate-name row.
        AddPoint("P1", 47.25, -122.5);
        SetLine("ROUTE=R1,POINTS=P1");
        ASSERT_EQ(vt::ProcessRouteStmt(12, 1), 1);
        SetLine("OBJECT=Tank,TITLE=Tank,TYPE=MISC,POINT=P1,ODDS=100,ROLE=0");
        ASSERT_EQ(vt::ProcessObjectStmt(12, 1), 1);
      });
  ASSERT_EQ(vt::MissionObjectCount, 2);
  const vt::MissionObjectRec& o = vt::MissionObject[1];
  EXPECT_STREQ(o.Name, "Jeep");
  EXPECT_STREQ(o.Title, "Army Jeep");
  EXPECT_STREQ(o.Type, "GROUND");
  EXPECT_STREQ(o.PointName, "P1");
  // The line gives only POINT=P1. Latitude, altitude and heading are copied from that point into
  // the object, with 50 and 270 coming from AddPoint.
  EXPECT_DOUBLE_EQ(o.Latitude, 47.25);
  EXPECT_DOUBLE_EQ(o.Altitude, 50.0);
  EXPECT_DOUBLE_EQ(o.Heading, 270.0);
  // The accepted range for ODDS includes both ends: -1 and 101 are refused above, setup uses 100,
  // and the full-table test uses 0.
  EXPECT_EQ(o.Odds, 50);
  EXPECT_EQ(o.Role, 2);
  EXPECT_STREQ(o.RouteName, "R1");
}

TEST_F(Statements, DropObjects) {
  // One load: manual forced to 0, the delay 18 without DELAY, the zone the stage's.
  ASSERT_EQ(Parse("OBJECT=Crate,TITLE=Box,TYPE=DROP,TIMES=1,MANUAL=3,ZONE=50", Object), 1);
  EXPECT_EQ(vt::MissionObject[0].Times, 1);
  EXPECT_EQ(vt::MissionObject[0].Manual, 0);
  EXPECT_EQ(vt::MissionObject[0].Delay, 18);
  // A drop object is not tied to a point, so no name is stored.
  EXPECT_STREQ(vt::MissionObject[0].PointName, "");
  EXPECT_EQ(vt::DropZone, 50);
  // DELAY given: the slot's run-time fields are cleared; without it they are left as they were.
  vt::MissionObject[1].ObjectId = 77;
  // Slots 1 and 2 are the next to be filled, as Crate took slot 0. Marks are put into them before
  // parsing so that a cleared field can be told from one that was never touched.
  vt::MissionObject[1].Sent[5] = 1;
  vt::MissionObject[2].ObjectId = 88;
  ASSERT_EQ(Parse("OBJECT=Crate2,TITLE=Box,TYPE=DROP,TIMES=4,MANUAL=1,ZONE=80,DELAY=6", Object), 1);
  ASSERT_EQ(Parse("OBJECT=Crate3,TITLE=Box,TYPE=DROP,TIMES=4,MANUAL=1,ZONE=90", Object), 1);
  // With four loads the given MANUAL=1 is kept, unlike the single load above, where 3 became 0.
  EXPECT_EQ(vt::MissionObject[1].Manual, 1);
  EXPECT_EQ(vt::MissionObject[1].Delay, 6);
  EXPECT_EQ(vt::MissionObject[1].ObjectId, 0u);
  EXPECT_EQ(vt::MissionObject[1].Sent[5], 0);
  EXPECT_EQ(vt::MissionObject[2].ObjectId, 88u);
  // There is one DropZone shared by all drop objects, so the last statement read decides: 50, then
  // 80, then 90.
  EXPECT_EQ(vt::DropZone, 90);
}

TEST_F(Statements, TheFullObjectTableRefusesTheNext) {
  AddPoint("P1");
  for (int i = 0; i < vt::kMaxMissionObjects; i++)
    ASSERT_EQ(Parse("OBJECT=O" + std::to_string(i) + ",TITLE=T,TYPE=CONTROL,POINT=P1,ODDS=0,ROLE=0", Object), 1);
  EXPECT_EQ(Parse("OBJECT=EXTRA,TITLE=T,TYPE=CONTROL,POINT=P1,ODDS=0,ROLE=0", Object), -1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Too many Object statements");
}

// ---- SimObject statement and files ----------------------------------------------------------

TEST_F(Statements, SimObjectErrorsInContractForm) {
  // Both texts are built at run time because the expected messages quote them in full. The long
  // title comes second, after a valid "A", which shows that one overlong title fails the statement
  // even if another title in the list is fine.
  const std::string name33 = std::string(33, 'N');
  const std::string title257 = std::string(257, 't');
  RunCases(
      {
          {"SIMOBJECT=" + name33 + ",TYPE=AIR", -2, "Contract ID 12-1 - SimObject name '" + name33 + "' longer than max allowed"},
          {"SIMOBJECT=Jet,KIND=AIR", -3, "Contract ID 12-1 - Syntax error: 'Type' is not the 2nd parameter in SimObject statement"},
          {"SIMOBJECT=Jet,TYPE=SPACE", -4, "Contract ID 12-1 - Syntax error: 'Type' is not valid in SimObject statement"},
          {"SIMOBJECT=Jet,TYPE=AIR,KIND=MIL", -5,
           "Contract ID 12-1 - Syntax error: 'Class' is not the 3rd parameter in SimObject statement"},
          {"SIMOBJECT=Jet,TYPE=AIR,CLASS=UFO", -6, "Contract ID 12-1 - Syntax error: 'Class' is not valid in SimObject statement"},
          {"SIMOBJECT=Jet,TYPE=AIR,CLASS=MIL,TITLE=X", -8,
           "Contract ID 12-1 - Syntax error: 'SimObjectTitle' is not the 4th parameter in SimObject statement"},
          {"SIMOBJECT=Jet,TYPE=AIR,CLASS=MIL,SIMOBJECTTITLE=A," + title257, -9,
           "Contract ID 12-1 - SimObject Title '" + title257 + "' longer than max allowed"},
          {"SIMOBJECT=Jet,TYPE=AIR,CLASS=MIL,SIMOBJECTTITLE=Not Installed", 1, ""},
      },
      SimObject);
  // No installed title: the name is defined with an empty title.
  int jet = vt::FindSimObjectDef("Jet");
  // This check is needed before the title is compared. SimObjectDefTitle also gives an empty text
  // for an index of -1, so a name that was never defined would otherwise pass as one without an
  // installed title.
  ASSERT_GE(jet, 0);
  EXPECT_STREQ(vt::SimObjectDefTitle(jet), "");
  EXPECT_STREQ(vt::SimObjectDef[jet].Class, "MIL");
}

// Shows how a definition gets its title: the list is tried from left to right, and the first title
// installed for the object's type is taken. For Ship, Hornet is skipped because it lies under
// Airplanes, Carrier Ship is found under Boats, and Crate is not used.
TEST_F(Statements, SimObjectTitlesByTypeFolderAndPath) {
  Install("Airplanes", "Hornet", "aircraft.cfg");
  Install("Boats", "Carrier Ship", "sim.cfg");
  Install("GroundVehicles", "Fuel Truck", "sim.cfg");
  Install("Misc", "Crate", "sim.cfg");
  // Installed under other.cfg, so the first path in the Pallet row, which ends in sim.cfg, finds
  // no file and the second one supplies the title.
  Install("Misc", "Pallet", "other.cfg");
  struct Case {
    const char* line;
    const char* name;
    const char* title;
  } const cases[] = {
      {"SIMOBJECT=Jet,TYPE=AIR,CLASS=MIL,SIMOBJECTTITLE=Missing One,Hornet", "Jet", "Hornet"},
      // The title of another type's folder is not installed for this type.
      {"SIMOBJECT=Ship,TYPE=SEA,CLASS=SHIP,SIMOBJECTTITLE=Hornet,Carrier Ship,Crate", "Ship", "Carrier Ship"},
      {"SIMOBJECT=Truck,TYPE=GROUND,CLASS=TRUCK,SIMOBJECTTITLE=Fuel Truck", "Truck", "Fuel Truck"},
      {"SIMOBJECT=Box,TYPE=MISC,CLASS=STATIC,SIMOBJECTTITLE=Crate", "Box", "Crate"},
      // A '$' title: the file under SimObjects at that path, then the title to use.
      {"SIMOBJECT=Pallet,TYPE=MISC,CLASS=STATIC,SIMOBJECTTITLE=Misc\\Pallet\\sim.cfg$Nope,Misc\\Pallet\\other.cfg$Wood Pallet",
       "Pallet", "Wood Pallet"},
      // Paths that would leave SimObjects are never tried.
      {"SIMOBJECT=Out,TYPE=MISC,CLASS=STATIC,SIMOBJECTTITLE=..\\SimObjects\\Misc\\Crate\\sim.cfg$Crate,..\\Crate",
       "Out", ""},
  };
  // In the Out row the first path goes up and comes back down to the Crate file installed above.
  // The title stays empty all the same, so it is the ".." that rules the path out and not a
  // missing file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Parse(c.line, SimObject), 1);
    int index = vt::FindSimObjectDef(c.name);
    ASSERT_GE(index, 0);
    EXPECT_STREQ(vt::SimObjectDefTitle(index), c.title);
  }
  // A name defined again is redefined in place.
  int count = vt::SimObjectDefCount;
  EXPECT_EQ(Parse("SIMOBJECT=Jet,TYPE=GROUND,CLASS=TRUCK,SIMOBJECTTITLE=Fuel Truck", SimObject), 1);
  // The count is unchanged, so Jet kept its place and indexes held elsewhere still point to the
  // same names. Both its type and its title are replaced.
  EXPECT_EQ(vt::SimObjectDefCount, count);
  EXPECT_STREQ(vt::SimObjectDef[vt::FindSimObjectDef("Jet")].Type, "GROUND");
  EXPECT_STREQ(vt::SimObjectDefTitle(vt::FindSimObjectDef("Jet")), "Fuel Truck");
  EXPECT_STREQ(vt::SimObjectDefTitle(-1), "");
  // Valid indexes run from 0 to count - 1, so count is the first one past the end. Both sides of
  // the range give an empty text.
  EXPECT_STREQ(vt::SimObjectDefTitle(count), "");
}

TEST_F(Statements, SimObjectFilesInFileForm) {
  Install("GroundVehicles", "Fuel Truck", "sim.cfg");
  // The fixed part has 52 characters, which with 210 more makes 262, over the 255 that a line may
  // have.
  std::string tooLong = "SIMOBJECT=Long,TYPE=GROUND,CLASS=CAR,SIMOBJECTTITLE=" + std::string(210, 'z');
  ASSERT_EQ(tooLong.size(), 262u);
  Write("Valtorine\\Config\\SimObjects_STD.cfg",
        "; standard objects\n"
        "\n"
        "x\n"
        "SIMOBJECT=Truck,TYPE=GROUND,CLASS=TRUCK,SIMOBJECTTITLE=Fuel Truck\n"
        "SIMOBJECT=Bad,TYPE=SPACE,CLASS=TRUCK,SIMOBJECTTITLE=X\n" +
            tooLong +
            "\n"
            "SIMOBJECT ALONE\n"
            "SIMOBJECT=Last,TYPE=MISC,CLASS=MISC,SIMOBJECTTITLE=Nothing");  // no line end
  // Bad lines do not make the load fail. The result stays 1, and reading goes on after each of
  // them up to the final line, which is read even without a line end.
  EXPECT_EQ(vt::LoadSimObjects("SimObjects_STD.cfg"), 1);
  EXPECT_EQ(vt::LoadSimObjects("SimObjects_USER.cfg"), -1);
  EXPECT_EQ(vt::LoadSimObjects("..\\Contracts\\Messages.txt"), -1);
  // Only Truck and Last count. Bad, the overlong line and the line without '=' define nothing, and
  // neither do the two loads that returned -1.
  EXPECT_EQ(vt::SimObjectDefCount, 2);
  EXPECT_STREQ(vt::SimObjectDefTitle(vt::FindSimObjectDef("Truck")), "Fuel Truck");
  EXPECT_GE(vt::FindSimObjectDef("Last"), 0);
  EXPECT_EQ(vt::FindSimObjectDef("Long"), -1);
  // Errors from a file name the file and line where a contract's message has "Contract ID 12-1".
  // The same text goes to the mission log as it is and to the diagnostic log behind a prefix.
  std::string error = "Error in SimObjects_STD.cfg line 5 - 'Type' is not valid in SimObject statement";
  EXPECT_TRUE(MissionLogHas(error));
  EXPECT_TRUE(ts::LogHas("MISSION: SimObjects_STD.cfg line 5: " + error));
  // The overlong line is skipped as a whole. It is not cut at 255 characters and parsed, which
  // would have defined Long with a shortened title.
  EXPECT_TRUE(ts::LogHas("MISSION: SimObjects_STD.cfg line 6: line longer than 255 characters not read"));
}

TEST_F(Statements, TheFullDefinitionTableRefusesANewNameButRedefinesAnOld) {
  for (int i = 0; i < vt::kMaxSimObjectDefs; i++)
    ASSERT_EQ(Parse("SIMOBJECT=D" + std::to_string(i) + ",TYPE=MISC,CLASS=MISC,SIMOBJECTTITLE=X", SimObject), 1);
  EXPECT_EQ(Parse("SIMOBJECT=NEW,TYPE=MISC,CLASS=MISC,SIMOBJECTTITLE=X", SimObject), -1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Too many SimObject statements");
  // An existing name needs no free slot, so it must be found before the table is judged full. D7
  // is in slot 7 because the names were added from D0 upwards.
  EXPECT_EQ(Parse("SIMOBJECT=D7,TYPE=SEA,CLASS=SHIP,SIMOBJECTTITLE=X", SimObject), 1);
  EXPECT_STREQ(vt::SimObjectDef[7].Type, "SEA");
}

// ---- route actions --------------------------------------------------------------------------

TEST_F(Statements, RouteActionsByGroup) {
  struct Case {
    const char* entry;
    int result;
    const char* command;
    const char* name;
    double n1, n2, n3, n4;
  } const cases[] = {
      {"[HUU]", 1, "HUU", "", 0, 0, 0, 0},
      {"[kill]", 1, "KILL", "", 0, 0, 0, 0},
      {"[WAIT,30]", 1, "WAIT", "", 30, 0, 0, 0},
      {"[HUC,150.5]", 1, "HUC", "", 150.5, 0, 0, 0},
      {"[msg,hello]", 1, "MSG", "HELLO", 0, 0, 0, 0},
      {"[TOD,220000,60000]", 1, "TOD", "", 220000, 60000, 0, 0},
      {"[*******,1,2]", 1, "*******", "", 1, 2, 0, 0},
      {"[SET,Prompt1,2]", 1, "SET", "PROMPT1", 0, 2, 0, 0},
      {"[EFFUP,Smoke,45]", 1, "EFFUP", "SMOKE", 0, 45, 0, 0},
      {"[-NONE-,X,3,4]", 1, "-NONE-", "X", 0, 3, 4, 0},
      {"[BOMB,Target,200,5,36]", 1, "BOMB", "TARGET", 0, 200, 5, 36},
      {"[PTADJ,-25]", 1, "PTADJ", "", -25, 0, 0, 0},
      {"[WAIT,30", -1, "", "", 0, 0, 0, 0},
      {"", -1, "", "", 0, 0, 0, 0},
      {"[]", -2, "", "", 0, 0, 0, 0},
      {"[,5]", -2, "", "", 0, 0, 0, 0},
      {"[FLY,5]", -3, "FLY", "", 0, 0, 0, 0},
      {"[MSG,0123456789012345678901234567890]", 1, "MSG", "0123456789012345678901234567890", 0, 0, 0, 0},
  };
  // The results are globals and the rows run without a reset between them, so each row also checks
  // that nothing is left of the previous one. After [PTADJ,-25], the failing "[WAIT,30" must show
  // 0 and no command.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(vt::ParseRouteAction(c.entry), c.result);
    // An unknown command is still stored, so FLY can be read here after the -3. With -1 and -2 the
    // command stays empty.
    EXPECT_STREQ(vt::ActionCommand, c.command);
    EXPECT_STREQ(vt::ActionName, c.name);
    EXPECT_DOUBLE_EQ(vt::ActionNum1, c.n1);
    EXPECT_DOUBLE_EQ(vt::ActionNum2, c.n2);
    EXPECT_DOUBLE_EQ(vt::ActionNum3, c.n3);
    EXPECT_DOUBLE_EQ(vt::ActionNum4, c.n4);
  }
  // The failures with -1, -2 and -3 write nothing to the mission log, so a caller that wants them
  // reported has to do it. An overlong name is different, as the next test shows.
  EXPECT_TRUE(MissionLog().empty());
}

// The longest accepted name has 31 characters, as in the last row of the table above. One more
// gives -4 and a log line.
TEST_F(Statements, AnActionNameOfThirtyTwoCharactersFails) {
  // Leaves a name behind on purpose, so that the check for an empty ActionName below can catch a
  // stale one.
  ASSERT_EQ(vt::ParseRouteAction("[OBJUP,Previous]"), 1);
  // A 32-character name must not run on the name of the previous action.
  EXPECT_EQ(vt::ParseRouteAction("[OBJUP,01234567890123456789012345678901]"), -4);
  EXPECT_STREQ(vt::ActionName, "");
  EXPECT_EQ(LastMissionLog(), "Mission Parameter is too long: '01234567890123456789012345678901'");
}

// Reading a route does not check the grammar of its actions. An entry that begins with '[' is
// stored without a point lookup or a search for the closing bracket, so this mistake only comes to
// light when the action is parsed.
TEST_F(Statements, ARouteEntryStoredWithoutItsBracketFailsWhenRun) {
  AddPoint("P1");
  ASSERT_EQ(Parse("ROUTE=R1,POINTS=[WAIT;30,P1", Route), 1);
  EXPECT_STREQ(vt::MissionRoute[0].Entry[0], "[WAIT,30");
  EXPECT_EQ(vt::ParseRouteAction(vt::MissionRoute[0].Entry[0]), -1);
}

}  // namespace

namespace {

// With mission details on, each parser traces its line (without the line end) before it parses:
// to the diagnostic log, the route statement to the mission log as well.
TEST_F(Statements, MissionDetailsTraceEachStatement) {
  vt::OptionSettings.ENABLE_MISSION_DETAILS = 1;
  struct Case {
    std::string line;
    std::function<int()> parser;
    std::string trace;
    bool missionLog;
  } const cases[] = {
      {"POINT=P1,LAT=1,LONG=2\r\n", Point, "MISSION: [12-1] ProcessPointStmt 'POINT=P1,LAT=1,LONG=2'", false},
      {"ROUTE=R1,POINTS=P1\n", Route, "MISSION: [12-1] ProcessRouteStmt 'ROUTE=R1,POINTS=P1'", true},
      {"TARGET=T,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=U", Target,
       "MISSION: [12] ProcessTargetStmt 'TARGET=T,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=U'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Emptied for each case, so that a trace found in the mission log must come from the current
    // statement.
    FreshMissionLog();
    EXPECT_EQ(Parse(c.line, c.parser), 1);
    EXPECT_TRUE(ts::LogHas(c.trace));
    // Compares in both directions: the route trace must be in the mission log, and the point and
    // target traces must not.
    EXPECT_EQ(MissionLogHas(c.trace), c.missionLog);
  }
  // Switching the option off is part of the test. The same parser must now work without leaving a
  // trace.
  vt::OptionSettings.ENABLE_MISSION_DETAILS = 0;
  FreshMissionLog();
  // A new name is needed here, since P1 is already defined and its trace from the first case would
  // match the search below.
  EXPECT_EQ(Parse("POINT=P2,LAT=1,LONG=2", Point), 1);
  EXPECT_FALSE(ts::LogHasStart("MISSION: [12-1] ProcessPointStmt 'POINT=P2"));
}

}  // namespace
