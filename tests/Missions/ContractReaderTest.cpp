// The contract file look-up, the line reader with "/COPY", the three readers and the mission log.
#include <string>
#include <vector>

#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// The readers return only a result code; what they load lands in globals of vt such as
// ContractHeader, ContractStage and the Mission lists with their counts. They pick their file
// through ContractSet, so a test writes its files, sets ContractSet, calls a reader and then looks
// at the globals. A test that loops over cases has to reset that state itself.
class ContractReader : public MissionFixture {
 protected:
  // The hand-made KSEA contract file and its copied file.
  void UseKseaFixture() {
    // ASSERT_TRUE leaves the function with a plain return, so this helper must stay void.
    ASSERT_TRUE(ts::CopyFixtureTree("missions/KSEA", root_ + "Valtorine\\Contracts\\KSEA"));
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  }
  // The last line gets a line end too; a test that needs a file without one has to append that
  // line itself.
  static std::string Bytes(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
};

// OFFERED names the set that most tests select, so following it leaves ContractSet on the same
// folder. OfferedRedirectsTheLaterReadsOfTheContract covers the other case.
constexpr char kHeader12[] =
    "MISSION=12,OFFERED=KSEA,PRIORITY=100,TIMES=3,VOLMIN=0,VOLMAX=4,NAME=HARBOUR SUPPLY RUN";
// Both codes must be known airports because of their '$': the same kind of line with START=$KZZZ
// is refused with -2 in ResultsAndTheirLines, while a plain START=X is accepted.
constexpr char kStage1[] = "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=2,PAX=0,CARGO=0,TIME=0,SPECIAL=0";

// ---- look-up ------------------------------------------------------------------------------------

TEST_F(ContractReader, TheSetsOwnFileElseDefaultAslElseNothing) {
  char path[vt::kPathSize];
  // No file at all: the default's path is given untested, and every reader gives -1.
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 0);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\Default.asl");
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  EXPECT_EQ(vt::ProcessContractFile(12, 1), -1);
  EXPECT_EQ(vt::GetLastContractStage(12), -1);
  EXPECT_EQ(vt::GetContractText(12, 1), -1);

  Write("Valtorine\\Contracts\\Default.asl", Bytes({kHeader12, kStage1}));
  // The default file ends at stage 1 and KSEA's own file, written next, at stage 4, so the number
  // returned tells which of the two was read.
  EXPECT_EQ(vt::GetLastContractStage(12), 1);
  WriteContract("KSEA", Bytes({kHeader12, kStage1, "STAGE=4,START=X,DEST=$KSEA,END=X,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0"}));
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 1);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\KSEA\\KSEA.asl");
  // The result is the number of the last stage, not a count: this file has two stages, 1 and 4.
  EXPECT_EQ(vt::GetLastContractStage(12), 4);

  // The set "*" never forms a path: straight to Default.asl.
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "*"), 0);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\Default.asl");
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "*");
  EXPECT_EQ(vt::GetLastContractStage(12), 1);
}

TEST_F(ContractReader, OfferedRedirectsTheLaterReadsOfTheContract) {
  // Found through Default.asl, the contract is offered at KBFI: its stage 2 lives in KBFI's file.
  Write("Valtorine\\Contracts\\Default.asl",
        Bytes({"MISSION=7,OFFERED=KBFI,PRIORITY=100,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=FERRY TO BOEING", kStage1}));
  WriteContract("KBFI", Bytes({"MISSION=7,OFFERED=KBFI,PRIORITY=100,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=FERRY TO BOEING",
                               kStage1, "TEXT=never read: after a stage",
                               "STAGE=2,START=X,DEST=$KSEA,END=Y,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0"}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  EXPECT_EQ(vt::ProcessContractFile(7, 1), 1);
  // The redirect is kept in ContractSet and so outlives the call. The 2 on the next line can only
  // come from KBFI's file, since Default.asl has no stage after 1.
  EXPECT_STREQ(vt::ContractSet, "KBFI");
  EXPECT_EQ(vt::GetLastContractStage(7), 2);
  EXPECT_EQ(vt::ProcessContractFile(7, 2), 1);
  EXPECT_STREQ(vt::ContractStage.Start, "X");
}

// ---- the reader on the hand-made file -------------------------------------------------------

TEST_F(ContractReader, LoadsTheAskedStageWithItsCopiedLines) {
  UseKseaFixture();
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  EXPECT_EQ(vt::ContractHeader.Number, 12);
  EXPECT_STREQ(vt::ContractHeader.Name, "HARBOUR SUPPLY RUN");
  EXPECT_EQ(vt::ContractHeader.Score, 5);
  EXPECT_STREQ(vt::ContractHeader.Model, "DHC6");
  EXPECT_EQ(vt::ContractHeader.Priority, 100);
  EXPECT_EQ(vt::ContractHeader.Times, 3);
  EXPECT_STREQ(vt::ContractStage.Start, "$KSEA");
  EXPECT_STREQ(vt::ContractStage.Dest, "HARBOUR");
  EXPECT_EQ(vt::ContractStage.Cargo, 1200);
  // The target after stage 1 lies inside stage 1: not read for it.
  ASSERT_EQ(vt::MissionTargetCount, 1);
  // With one target loaded the class is 'U' and the contract is no combat contract. Stage 2 sees a
  // second target, and both values change there.
  EXPECT_EQ(vt::MissionClass, 'U');
  EXPECT_EQ(vt::CombatContract, 0);
  // P1, P2 and the copied P3; "POINT ALPHA" (no '=') and ITEM are ignored.
  ASSERT_EQ(vt::MissionPointCount, 3);
  EXPECT_STREQ(vt::MissionPoint[2].Name, "P3");
  EXPECT_DOUBLE_EQ(vt::MissionPoint[1].Speed, 15.0);
  EXPECT_DOUBLE_EQ(vt::MissionPoint[0].Speed, 20.0);
  ASSERT_EQ(vt::MissionRouteCount, 1);
  EXPECT_STREQ(vt::MissionRoute[0].Entry[1], "[WAIT,30]");
  ASSERT_EQ(vt::MissionObjectCount, 1);
  EXPECT_STREQ(vt::MissionObject[0].Name, "Truck1");
  EXPECT_STREQ(vt::MissionObject[0].Title, "Fuel Truck");
  // The message text runs to the line end, commas and all; the copy's nested /COPY is not followed.
  ASSERT_EQ(vt::MissionMessageCount, 2);
  EXPECT_STREQ(vt::MissionMessage[0].Text, "Crates loaded, go.");
  EXPECT_STREQ(vt::MissionMessage[1].Name, "M2");
  // The file does hold an effect, but it belongs to stage 2 and must not appear while stage 1 is
  // loaded.
  EXPECT_EQ(vt::MissionEffectCount, 0);
  EXPECT_TRUE(MissionLog().empty()) << MissionLog()[0];
}

TEST_F(ContractReader, StageTwoSeesTheTargetsBeforeItAndStartsWithEmptyLists) {
  UseKseaFixture();
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  // No reset stands between the two calls on purpose. The first load leaves three points, one
  // object and two messages, so the counts 1, 0 and 0 below show that the reader empties its lists
  // itself. The targets are collected anew as well: added to the one from the first load they
  // would be 3, not 2.
  ASSERT_EQ(vt::ProcessContractFile(12, 2), 1);
  EXPECT_EQ(vt::MissionTargetCount, 2);
  EXPECT_EQ(vt::MissionClass, 'A');
  EXPECT_EQ(vt::CombatContract, 1);
  EXPECT_STREQ(vt::ContractStage.Dest, "RANGE");
  EXPECT_EQ(vt::MissionPointCount, 1);
  EXPECT_EQ(vt::MissionObjectCount, 0);
  EXPECT_EQ(vt::MissionMessageCount, 0);
  ASSERT_EQ(vt::MissionEffectCount, 1);
  EXPECT_DOUBLE_EQ(vt::MissionEffect[0].Latitude, 47.53);
  // The header of contract 12 read last, after contract 30's lines stopped nothing.
  EXPECT_EQ(vt::ContractHeader.Number, 12);
}

TEST_F(ContractReader, LastStageAndTexts) {
  UseKseaFixture();
  EXPECT_EQ(vt::GetLastContractStage(12), 2);
  EXPECT_EQ(vt::GetLastContractStage(30), 3);
  // An unknown contract gives the same -1 as a missing file, so a caller can't tell the two apart
  // by the result.
  EXPECT_EQ(vt::GetLastContractStage(99), -1);
  ASSERT_EQ(vt::GetContractText(12, 1), 1);
  EXPECT_STREQ(vt::ContractText, "Fly the supplies to the harbour.\n");
  ASSERT_EQ(vt::GetContractText(12, 2), 1);
  EXPECT_STREQ(vt::ContractText, "Bring the empty crates back.\n");
  // A contract that is found but has no text still counts as success: the result is 1 and the text
  // is emptied, so nothing of contract 12's text stays behind.
  ASSERT_EQ(vt::GetContractText(30, 1), 1);
  EXPECT_STREQ(vt::ContractText, "");
}

TEST_F(ContractReader, TheLastTextBeforeTheFirstTargetOrStageCutTo256) {
  WriteContract("KSEA", Bytes({kHeader12, "TEXT=first", "TEXT=" + std::string(300, 'x'), "TEXT3=" + std::string(300, 't'),
                               "TARGET=GATE,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=U", "TEXT=after a target",
                               kStage1}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  ASSERT_EQ(vt::GetContractText(12, 3), 1);
  // The second argument picks the text: 3 takes the TEXT3 line, while 2 has no line of its own and
  // falls back to plain TEXT, where the later line replaces "first". The line end is added after
  // the cut, so 300 characters become 256 plus one, and the buffer must also hold the terminator.
  EXPECT_EQ(std::string(vt::ContractText), std::string(256, 't') + "\n");
  ASSERT_EQ(vt::GetContractText(12, 2), 1);
  EXPECT_EQ(std::string(vt::ContractText), std::string(256, 'x') + "\n");
}

TEST_F(ContractReader, MissionAndContractOpenTheSameContractWhateverTheHeaderOrder) {
  for (const char* keyword : {"MISSION", "CONTRACT"}) {
    SCOPED_TRACE(keyword);
    // The globals still hold contract 12 from the keyword before; without the reset the second
    // pass could succeed on old values.
    vt::ResetMissionState();
    // Contract 12's header stands after another contract's lines and its own target.
    std::string header = std::string(keyword) +
                         "=12,OFFERED=KSEA,PRIORITY=40,TIMES=2,VOLMIN=1,VOLMAX=3,NAME=LATE HEADER RUN,SCORE=15";
    // Contract 5 has a stage 1 as well and stands first, with priority 1. A reader that took the
    // first stage 1 it met would show up in the header values below.
    WriteContract("KSEA", Bytes({"CONTRACT=5,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=OTHER ONE",
                                 kStage1, header, kStage1}));
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
    EXPECT_EQ(vt::ContractHeader.Number, 12);
    EXPECT_EQ(vt::ContractHeader.Priority, 40);
    EXPECT_EQ(vt::ContractHeader.Score, 15);
    EXPECT_EQ(vt::GetLastContractStage(12), 1);
  }
}

TEST_F(ContractReader, AContractWithoutTheAskedStage) {
  WriteContract("KSEA", Bytes({kHeader12, kStage1}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  // A result of 1 means the contract was read without an error, not that the stage was found:
  // stage 5 doesn't exist here and nothing is logged. A caller that needs the stage must check for
  // it in another way, for example against GetLastContractStage.
  EXPECT_EQ(vt::ProcessContractFile(12, 5), 1);
  EXPECT_TRUE(MissionLog().empty());
  // A contract line without stages: no last stage.
  WriteContract("KSEA", Bytes({kHeader12}));
  EXPECT_EQ(vt::GetLastContractStage(12), -1);
}

// The results below 1 and their mission log lines.
TEST_F(ContractReader, ResultsAndTheirLines) {
  // The result tells the kind of failure: 0 for an unmet requirement, -2 for a bad stage, -3 for a
  // bad target. The last case has the same kinds of bad line, but in another contract and another
  // stage, and must still give 1.
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int result;
    std::string logLine;
  } const cases[] = {
      {"requirement", {kHeader12, kStage1, "REQUIREMENT=HELICOPTER"}, 0,
       "Contract ID 12-1 - was not offered because it did not meet stated requirements"},
      {"stage", {kHeader12, "STAGE=1,START=$KZZZ,DEST=$KBFI,END=X,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0"}, -2,
       "Contract ID 12 - Stage 1 has a syntax error."},
      {"target", {kHeader12, "TARGET=GATE,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=X", kStage1}, -3,
       "Contract ID 12 - Target GATE has a syntax error."},
      // A target of another contract, or a bad stage of another stage, stops nothing.
      {"other", {"MISSION=3,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=SOMETHING",
                 "TARGET=GATE,LAT=1,LONG=2,METERS=3,MINAGL=0,MAXAGL=9,ACTION=X", kHeader12,
                 "STAGE=2,START=$KZZZ,DEST=$KBFI,END=X,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0", kStage1},
       1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vt::ResetMissionState();
    // The log must start empty for each case, as a case without a log line expects no entry at all
    // and would otherwise see the one before.
    FreshMissionLog();
    WriteContract("KSEA", Bytes(c.lines));
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    EXPECT_EQ(vt::ProcessContractFile(12, 1), c.result);
    if (!c.logLine.empty()) EXPECT_EQ(LastMissionLog(), c.logLine);
    else EXPECT_TRUE(MissionLog().empty()) << LastMissionLog();
  }
}

// ---- "/COPY" --------------------------------------------------------------------------------

TEST_F(ContractReader, CopyLinesThatAreRefusedOrMissing) {
  // The log line shows how far a name got. NOPE.INC was looked for in the set's folder and is
  // logged with its full path; a name beginning with ".." is logged as written, without the
  // folder. "C:\\X" is cut at the colon, so the file looked for is "C" inside the folder.
  struct Case {
    const char* line;
    std::string logLine;
  } const cases[] = {
      {"/COPY=NOPE.INC", "MISSION /COPY file not found: '" + root_ + "Valtorine\\Contracts\\KSEA/NOPE.INC' -- skipped"},
      {"/COPY=../KBFI/KBFI.ASL", "MISSION /COPY file not found: '../KBFI/KBFI.ASL' -- skipped"},
      {"/COPY=..\\X", "MISSION /COPY file not found: '..\\X' -- skipped"},
      {"/COPY=C:\\X", "MISSION /COPY file not found: '" + root_ + "Valtorine\\Contracts\\KSEA/C' -- skipped"},
  };
  // This gives the "../KBFI" case a file it could reach. Without it the copy would fail merely for
  // want of a file; with it, a copy that was followed would add EVIL and make the point count 2.
  WriteContract("KBFI", Bytes({"POINT=EVIL,LAT=1,LONG=2"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    vt::ResetMissionState();
    WriteContract("KSEA", Bytes({kHeader12, kStage1, c.line, "POINT=P1,LAT=1,LONG=2"}));
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    EXPECT_EQ(vt::ProcessContractFile(12, 1), 1);
    // P1 stands after the copy line, so it also shows that a refused copy costs only its own line
    // and reading goes on behind it.
    EXPECT_EQ(vt::MissionPointCount, 1);
    EXPECT_STREQ(vt::MissionPoint[0].Name, "P1");
    EXPECT_TRUE(MissionLogHas(c.logLine)) << LastMissionLog();
  }
}

TEST_F(ContractReader, ACopyStillOpenWhenAReaderStopsIsClosed) {
  // Stage 1's reader stops inside the copied file (its STAGE=2 line); the next reader starts on
  // the main file and sees the main file's own stage 3.
  WriteContract("KSEA", Bytes({kHeader12, kStage1, "/COPY=MORE.INC",
                               "STAGE=3,START=X,DEST=$KSEA,END=X,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0"}));
  Write("Valtorine\\Contracts\\KSEA\\MORE.INC",
        Bytes({"POINT=P5,LAT=1,LONG=2", "STAGE=2,START=X,DEST=$KSEA,END=X,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0",
               "POINT=P6,LAT=1,LONG=2"}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  // Only P5 belongs to stage 1; P6 comes after the copied STAGE=2 line.
  EXPECT_EQ(vt::MissionPointCount, 1);
  EXPECT_EQ(vt::GetLastContractStage(12), 3);
  // Stage 2 begins inside the copied file. P5 lies before it and is left out, P6 is loaded, and at
  // the copy's end reading returns to the main file, where STAGE=3 closes the stage.
  ASSERT_EQ(vt::ProcessContractFile(12, 2), 1);
  ASSERT_EQ(vt::MissionPointCount, 1);
  EXPECT_STREQ(vt::MissionPoint[0].Name, "P6");
}

TEST_F(ContractReader, ErrorsNameTheFileAndLineTheyCameFrom) {
  WriteContract("KSEA", Bytes({kHeader12, kStage1, "/COPY=MORE.INC", "POINT=P1,LAT=1,LONG=2,ALT=3"}));
  Write("Valtorine\\Contracts\\KSEA\\MORE.INC", Bytes({"; copied", "POINT=P1,LAT=1,LONG=2,HEADING=4"}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  std::string folder = root_ + "Valtorine\\Contracts\\KSEA";
  EXPECT_TRUE(ts::LogHas("MISSION: " + folder + "/MORE.INC line 2: Contract ID 12-1 - Syntax error: 'Altitude' is "
                         "not the 4th parameter in Point statement"));
  EXPECT_TRUE(ts::LogHas("MISSION: " + folder + "\\KSEA.asl line 4: Contract ID 12-1 - Syntax error: 'Altitude' is "
                         "not the 4th parameter in Point statement"));
  // Both errors have the same text and the same time stamp, so the mission log drops the second as
  // a repeat. The general log keeps both because there the file and line differ.
  EXPECT_EQ(MissionLog(), (std::vector<std::string>{
                              "Contract ID 12-1 - Syntax error: 'Altitude' is not the 4th parameter in Point statement"}));
}

// ---- outside bytes --------------------------------------------------------------------------

TEST_F(ContractReader, ALineOverItsLengthIsRefusedWhole) {
  // 600 characters that would read as a point statement if the reader split them.
  std::string longLine = "MESSAGE=LONG,TEXT=" + std::string(600 - 18 - 21, 'x') + "POINT=P9,LAT=1,LONG=2";
  // 18 characters before the x's, 561 x's and 21 for the point statement make 600. The check
  // catches a change to either literal that forgets the sum.
  ASSERT_EQ(longLine.size(), 600u);
  std::string exact = "MESSAGE=FIT,TEXT=" + std::string(30, 'y');
  // The start and the y's take 47 characters, so 464 spaces fill the line to 511, the longest that
  // is still read. The spaces count as text: 494 characters, far over the 63 a message may have.
  exact += std::string(511 - exact.size(), ' ');
  WriteContract("KSEA", Bytes({kHeader12, kStage1, longLine, exact, "POINT=P1,LAT=1,LONG=2"}));
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  ASSERT_EQ(vt::MissionPointCount, 1);
  EXPECT_STREQ(vt::MissionPoint[0].Name, "P1");
  // The 511-character line is read (and refused by its statement for its text's length).
  EXPECT_EQ(vt::MissionMessageCount, 0);
  std::string file = root_ + "Valtorine\\Contracts\\KSEA\\KSEA.asl";
  std::string refusal = "MISSION: line 3 of " + file + " is longer than 511 characters and was not read";
  EXPECT_TRUE(MissionLogHas(refusal));
  EXPECT_TRUE(MissionLogHas("Contract ID 12-1 - Syntax error: Message text longer than 63 characters"));
  // The refusal names its file and line itself, because the mission log adds neither; the general
  // log puts its own in front, so here both appear twice.
  EXPECT_TRUE(ts::LogHas("MISSION: " + file + " line 3: " + refusal));
  EXPECT_TRUE(ts::LogHas("MISSION: " + file +
                         " line 4: Contract ID 12-1 - Syntax error: Message text longer than 63 characters"));
}

TEST_F(ContractReader, NulBytesAndNoFinalLineEndReadSafely) {
  std::string bytes = Bytes({kHeader12, kStage1});
  // The explicit length is needed, since a string built from the bare literal would end at the
  // zero byte: 21 characters, the zero, 21 more and the line end make 44. Only the part before the
  // zero is read, so P2 never becomes a point.
  bytes += std::string("POINT=P1,LAT=1,LONG=2\0POINT=P2,LAT=3,LONG=4\n", 44);
  // A line that begins with a zero byte reads as empty and must not be taken for the end of the
  // file; P3 after it is still loaded.
  bytes += std::string("\0\0\0\n", 4);
  bytes += "POINT=P3,LAT=5,LONG=6";  // no line end
  WriteContract("KSEA", bytes);
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  ASSERT_EQ(vt::ProcessContractFile(12, 1), 1);
  ASSERT_EQ(vt::MissionPointCount, 2);
  EXPECT_STREQ(vt::MissionPoint[0].Name, "P1");
  EXPECT_STREQ(vt::MissionPoint[1].Name, "P3");
}

TEST_F(ContractReader, IsContractKeyword) {
  // The match is on the whole word and on its case. Both keywords give a nonzero value, so the
  // result can serve as a yes or no, while 1 and 2 still tell them apart.
  EXPECT_EQ(vt::IsContractKeyword("MISSION"), 1);
  EXPECT_EQ(vt::IsContractKeyword("CONTRACT"), 2);
  EXPECT_EQ(vt::IsContractKeyword("mission"), 0);
  EXPECT_EQ(vt::IsContractKeyword("MISSIONS"), 0);
  EXPECT_EQ(vt::IsContractKeyword(""), 0);
}

// ---- the mission log ------------------------------------------------------------------------

TEST_F(ContractReader, MissionLogStartsAnewStampsAndSkipsARepeat) {
  std::string path = root_ + "Valtorine\\Contracts\\Messages.txt";
  // The first write has to replace this file, so the old line must be missing from the contents
  // compared below.
  Write("Valtorine\\Contracts\\Messages.txt", "00:00:00 an old run's line\r\n");
  EXPECT_EQ(vt::WriteMissionLog("MISSION: first"), 1);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence the stamp 01:02:05.
  vt::MissionElapsedSeconds = 3725;
  EXPECT_EQ(vt::WriteMissionLog("MISSION: second\n"), 1);
  // The line end passed in the call before was dropped, so this text equals the last entry under
  // the same stamp; it is not written, and the result is 0.
  EXPECT_EQ(vt::WriteMissionLog("MISSION: second"), 0);
  vt::MissionElapsedSeconds = 3726;  // another stamp: another line
  EXPECT_EQ(vt::WriteMissionLog("MISSION: second"), 1);
  EXPECT_EQ(vt::WriteMissionLog("MISSION: third"), 1);
  EXPECT_EQ(ts::ReadFile(path),
            "00:00:00 ------------------------- SELECTION  ---------------------------\r\n"
            "00:00:00 MISSION: first\r\n"
            "01:02:05 MISSION: second\r\n"
            "01:02:06 MISSION: second\r\n"
            "01:02:06 MISSION: third\r\n");
  // A later run of the same library appends; a new load starts the file again.
  vt::ResetMissionLogState();
  vt::MissionElapsedSeconds = 0;
  EXPECT_EQ(vt::WriteMissionLog("MISSION: next run"), 1);
  EXPECT_EQ(ts::ReadFile(path),
            "00:00:00 ------------------------- SELECTION  ---------------------------\r\n"
            "00:00:00 MISSION: next run\r\n");
}

}  // namespace
