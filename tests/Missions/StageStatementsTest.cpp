// The effect, message, requirement, campaign, briefing and timed statements.
#include <string>
#include <vector>

#include "Foundation/Units.h"
#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// Feeds single statement lines to their parsers and checks three things: the returned code, the
// last line of the mission log and the globals the parser fills. Run prepares a clean log and
// refusal status, sets the line and calls the parser for mission 12, stage 1, which is why the log
// lines carry "12-1". A result of 1 means the statement was taken, and a negative one that it was
// refused. Requirements builds on this, because there an unmet condition still returns 1 and shows
// in ContractOk and RefusalReason instead. The tables are not cleared by Run, so entries add up
// within a test.
class StageStatements : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    // The lower-case letters matter: an Effect statement looks for 'HILL' and does not find this
    // point, while the all-capital P1 is found.
    SetLine("POINT=Hill,LAT=47.1,LONG=-122.2,ALTITUDE=400");
    ASSERT_EQ(vt::ProcessPointStmt(12, 1), 1);
  }
  // Runs one statement line on a fresh mission log and requirement status.
  int Run(const std::string& line, int (*parser)(int, int)) {
    FreshMissionLog();
    // Starting from an offerable contract means that a 0 afterwards was set by this very line.
    // Tests about a refusal that carries over must call the parser directly instead.
    vt::ContractOk = 1;
    vt::RefusalReason[0] = 0;
    SetLine(line);
    return parser(12, 1);
  }
  // A file in the user's documents folder (as the system reports it).
  static void WriteDocument(const std::string& relative) {
    char documents[vt::kPathSize];
    ASSERT_GT(vplat::GetDocumentsFolder(documents, sizeof documents), 0);
    std::string path = std::string(documents) + "\\" + relative;
    // Creates the folder up to the last backslash: for "Briefs\Notes.txt" that is Briefs below the
    // documents folder.
    vplat::FolderCreateAll(path.substr(0, path.rfind('\\')).c_str());
    ASSERT_TRUE(ts::WriteFile(path, "doc\n"));
  }
  static void DropDocument(const std::string& relative) {
    char documents[vt::kPathSize];
    vplat::GetDocumentsFolder(documents, sizeof documents);
    // Deletes the file alone; folders made by WriteDocument stay.
    vplat::FileDelete((std::string(documents) + "\\" + relative).c_str());
  }
};

// Fields are checked from left to right. Each refused line is correct up to the one field it
// tests, so that the code and log line belong to that field and not to an earlier one.
TEST_F(StageStatements, EffectCodesAndPosition) {
  struct Case {
    std::string line;
    int code;
    std::string logLine;
  } const cases[] = {
      {"EFFECT=SeventeenCharsXXX,TITLE=fx", -1, "Contract ID 12-1 - Effect name 'SeventeenCharsXXX' longer than max allowed"},
      {"EFFECT=Fire,TITLE=fx", -2, "Contract ID 12-1 - Effect name 'Fire' duplicated"},
      {"EFFECT=Smoke,NAME=fx", -3, "Contract ID 12-1 - Syntax error: 'Title' is not the 2nd parameter in Effect statement"},
      {"EFFECT=Smoke,TITLE=fx,AT=Hill", -6,
       "Contract ID 12-1 - Syntax error: 'Point' is not the 3rd parameter in Effect statement"},
      {"EFFECT=Smoke,TITLE=fx,POINT=Hill", -7, "Contract ID 12-1 - Syntax error: Point 'HILL' is not defined"},
      {"EFFECT=Smoke,TITLE=fx,POINT=P1,ON=1", -8,
       "Contract ID 12-1 - Syntax error: 'Active' is not the 4th parameter in Effect statement"},
      {"EFFECT=Smoke,TITLE=fx,POINT=P1,ACTIVE=2", -9, "Contract ID 12-1 - Syntax error: 'Active' is not 0 or 1"},
      {"EFFECT=Smoke,TITLE=fx,POINT=P1,ACTIVE=0,SECONDS=5", -10,
       "Contract ID 12-1 - Syntax error: 'Duration' is not the 5th parameter in Effect statement"},
      {"EFFECT=Smoke,TITLE=fx_smoke_W,POINT=P1,ACTIVE=0,DURATION=90", 1, ""},
  };
  SetLine("POINT=P1,LAT=47.3,LONG=-122.4,ALTITUDE=120");
  ASSERT_EQ(vt::ProcessPointStmt(12, 1), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Every case starts again with Fire as the single effect. The duplicate case needs that name
    // to clash with, and the accepted Smoke then lands at index 1.
    vt::MissionEffectCount = 0;
    SetLine("EFFECT=Fire,TITLE=fx_fire,POINT=P1,ACTIVE=1,DURATION=1");
    ASSERT_EQ(vt::ProcessEffectStmt(12, 1), 1);
    EXPECT_EQ(Run(c.line, vt::ProcessEffectStmt), c.code);
    if (c.logLine.empty()) EXPECT_TRUE(MissionLog().empty());
    else EXPECT_EQ(LastMissionLog(), c.logLine);
  }
  ASSERT_EQ(vt::MissionEffectCount, 2);
  const vt::MissionEffectRec& e = vt::MissionEffect[1];
  EXPECT_STREQ(e.Name, "Smoke");
  EXPECT_STREQ(e.Title, "fx_smoke_W");
  // The effect has no position of its own in the statement; these values were taken from point P1.
  EXPECT_DOUBLE_EQ(e.Latitude, 47.3);
  EXPECT_DOUBLE_EQ(e.Longitude, -122.4);
  EXPECT_DOUBLE_EQ(e.Altitude, 120.0);
  // The stored flag is the reverse of the statement's: ACTIVE=0 gives Inactive 1, and the ACTIVE=1
  // of Fire gives 0.
  EXPECT_EQ(e.Inactive, 1);
  EXPECT_EQ(e.Duration, 90);
  EXPECT_EQ(vt::MissionEffect[0].Inactive, 0);
}

TEST_F(StageStatements, MessageCodesAndTexts) {
  // An empty text is accepted, unlike an empty campaign or briefing name.
  EXPECT_EQ(Run("MESSAGE=M1,TEXT=", vt::ProcessMessageStmt), 1);
  // Everything after TEXT= belongs to the message, so commas, colons and equals signs do not split
  // it.
  EXPECT_EQ(Run("MESSAGE=Go,TEXT=Turn left: now, then climb=500", vt::ProcessMessageStmt), 1);
  // 63 characters is the longest text taken; the case with 64 below gets -4.
  EXPECT_EQ(Run("MESSAGE=Max,TEXT=" + std::string(63, 'm'), vt::ProcessMessageStmt), 1);
  ASSERT_EQ(vt::MissionMessageCount, 3);
  EXPECT_STREQ(vt::MissionMessage[0].Text, "");
  EXPECT_STREQ(vt::MissionMessage[1].Text, "Turn left: now, then climb=500");
  // The result is the index in the table, and Go was the second message added.
  EXPECT_EQ(vt::FindMissionMessage("Go"), 1);
  struct Case {
    std::string line;
    int code;
    std::string logLine;
  } const cases[] = {
      {"MESSAGE=SeventeenCharsXXX,TEXT=x", -1, "Contract ID 12-1 - Message name 'SeventeenCharsXXX' longer than max allowed"},
      {"MESSAGE=Go,TEXT=x", -2, "Contract ID 12-1 - Message name 'Go' duplicated"},
      {"MESSAGE=M2,WORDS=x", -3, "Contract ID 12-1 - Syntax error: 'Text' is not the 2nd parameter in Message statement"},
      {"MESSAGE=M2,TEXT=" + std::string(64, 'm'), -4, "Contract ID 12-1 - Syntax error: Message text longer than 63 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run(c.line, vt::ProcessMessageStmt), c.code);
    EXPECT_EQ(LastMissionLog(), c.logLine);
  }
  // The refused statements added nothing to the three messages.
  EXPECT_EQ(vt::MissionMessageCount, 3);
}

TEST_F(StageStatements, TheMessageTableRefusesTheTwoHundredFiftySeventh) {
  // The names must differ, since a repeated one would be refused as a duplicate before the table
  // is full.
  for (int i = 0; i < vt::kMaxMessages; i++)
    ASSERT_EQ(Run("MESSAGE=M" + std::to_string(i) + ",TEXT=t", vt::ProcessMessageStmt), 1);
  // The name is new and the text is valid, which leaves the full table as the reason for -5.
  EXPECT_EQ(Run("MESSAGE=ONE MORE,TEXT=t", vt::ProcessMessageStmt), -5);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Too many Message statements");
}

// ---- requirements ---------------------------------------------------------------------------

struct RequirementCase {
  std::string line;
  int passes;             // ContractOk afterwards
  std::string reason;     // RefusalReason
  std::string logLine;    // the mission log's last line
};

class Requirements : public StageStatements {
 protected:
  void Check(const std::vector<RequirementCase>& cases) {
    for (const RequirementCase& c : cases) {
      SCOPED_TRACE(c.line);
      // The parser returns 1 whether or not the requirement is met, as long as the statement can
      // be read. A line with a syntax error therefore needs its own test and cannot go through
      // Check.
      EXPECT_EQ(Run(c.line, vt::ProcessRequirementStmt), 1);
      EXPECT_EQ(vt::ContractOk, c.passes);
      EXPECT_STREQ(vt::RefusalReason, c.reason.c_str());
      if (c.logLine.empty()) EXPECT_TRUE(MissionLog().empty()) << LastMissionLog();
      else EXPECT_EQ(LastMissionLog(), c.logLine);
    }
  }
};

TEST_F(Requirements, HelicopterOrFixedWing) {
  Check({{"REQUIREMENT=HELICOPTER", 0, "Requires Helicopter", "Contract ID 12-1 - Not Offered, requires helicopter"},
         {"REQUIREMENT=!HELICOPTER", 1, "", ""}});
  // Turns the aircraft into a helicopter, which swaps the two outcomes. The lower-case option that
  // follows shows that letter case does not matter.
  vt::AircraftConfig.ROTOR = 1;
  Check({{"REQUIREMENT=helicopter", 1, "", ""},
         {"REQUIREMENT=!HELICOPTER", 0, "Requires Fixed Wing", "Contract ID 12-1 - Not Offered, requires NOT a helicopter"}});
}

TEST_F(Requirements, AnUnknownOptionLeavesTheContractOfferable) {
  FreshMissionLog();
  // One letter too many: an option has to match as a whole, not just by its beginning. The error
  // leaves ContractOk at 1, so a misspelt requirement does not block the contract.
  SetLine("REQUIREMENT=HELICOPTERS");
  EXPECT_EQ(vt::ProcessRequirementStmt(12, 1), -1);
  EXPECT_EQ(vt::ContractOk, 1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Syntax error: Invalid option on Requirement statement");
}

TEST_F(Requirements, VlraiAndTacpack) {
  Check({{"REQUIREMENT=VLRAI", 1, "", ""}});
  // VLRAI does not refuse the contract; it passes and leaves this flag for others to read.
  EXPECT_EQ(vt::VlraiRequired, 1);
  // This refusal gives a reason but writes no line to the mission log.
  Check({{"REQUIREMENT=TACPACK", 0, "Requires Tacpack", ""}});
  missiontest::Variables()["(L:VRSTP TACPACK PRESENT,number)"] = 1.0;
  Check({{"REQUIREMENT=TACPACK", 1, "", ""}});
  // The administrator reads no simulator variables: there TACPACK always passes.
  missiontest::Variables().clear();
  vt::SetDeliverable(vt::Deliverable::Administrator);
  Check({{"REQUIREMENT=TACPACK", 1, "", ""}});
}

TEST_F(Requirements, FilesDocumentsAndPacks) {
  char current[vt::kPathSize];
  ASSERT_GT(vplat::GetCurrentFolder(current, sizeof current), 0);
  // FILE is looked up in the current folder. The statement asks for this file in lower case and
  // finds it, so the letter case of a name is not significant.
  std::string relative = std::string(current) + "\\VT_MISSION_REQ.TMP";
  ASSERT_TRUE(ts::WriteFile(relative, "x"));
  WriteDocument("Briefs\\Notes.txt");
  // PACK names are searched in this folder below the documents, whereas DOCUMENT paths start at
  // the documents folder itself.
  WriteDocument("FSXatWar\\Packs\\Pack1.pak");
  Check({
      {"REQUIREMENT=FILE,vt_mission_req.tmp", 1, "", ""},
      {"REQUIREMENT=FILE,missing.dat", 0, "File Missing", "Contract ID 12-1 - Not Offered, file not found: 'MISSING.DAT'"},
      {"REQUIREMENT=DOCUMENT,Briefs\\Notes.txt", 1, "", ""},
      {"REQUIREMENT=DOCUMENT,Gone.txt", 0, "Document Missing",
       "Contract ID 12-1 - Not Offered, file not found in 'My Documents': 'GONE.TXT'"},
      {"REQUIREMENT=PACK,pack1.pak", 1, "", ""},
      {"REQUIREMENT=PACK,Pack2.pak", 0, "FSX@War Pack Missing",
       "Contract ID 12-1 - Not Offered, FSX@War pack not found in 'My Documents': 'PACK2.PAK'"},
  });
  // These files were put in the current folder and the documents folder, so the test takes them
  // away itself.
  vplat::FileDelete(relative.c_str());
  DropDocument("Briefs\\Notes.txt");
  DropDocument("FSXatWar\\Packs\\Pack1.pak");
}

TEST_F(Requirements, SceneryOfTheAirports) {
  // SOURCE compares the scenery file an airport comes from. STOCK needs every listed airport to be
  // stock, while NOTSTOCK is content with one custom airport: KSEA with CYVR passes, KSEA with
  // KBFI does not. An unknown airport refuses the contract in both SOURCE and STOCK, but SOURCE
  // leaves the reason empty.
  Check({
      {"REQUIREMENT=SOURCE,KSEA,apx21190.bgl", 1, "", ""},
      {"REQUIREMENT=SOURCE,KSEA,KSEA_CUSTOM.BGL", 0, "Incorrect Airport BGL",
       "Contract ID 12-1 - Not Offered, requires 'KSEA' from bgl 'KSEA_CUSTOM.BGL' is from 'APX21190.BGL'"},
      {"REQUIREMENT=SOURCE,XXXX,A.BGL", 0, "", "MISSION: [12-1] Invalid ICAO in Requirement=SOURCE: 'XXXX'"},
      {"REQUIREMENT=STOCK,KSEA,KBFI", 1, "", ""},
      {"REQUIREMENT=STOCK,KSEA,XXXX", 0, "Requires Stock Airport",
       "MISSION: [12-1] Invalid ICAO in Requirement=STOCK: 'XXXX'"},
      {"REQUIREMENT=STOCK,CYVR,KSEA", 0, "Requires Stock Airport",
       "Contract ID 12-1 - Not Offered because 'CYVR' not a stock airport (is from 'CYVR_ADEX.BGL')"},
      {"REQUIREMENT=NOTSTOCK,KSEA,CYVR", 1, "", ""},
      {"REQUIREMENT=NOTSTOCK,KSEA,KBFI", 0, "Requires Custom Airport",
       "Contract ID 12-1 - Not Offered because all NOTSTOCK airports were stock"},
  });
  // STOCK writes its line for each custom airport.
  SetLine("REQUIREMENT=STOCK,CYVR,KSEA,CYVR");
  FreshMissionLog();
  vt::ProcessRequirementStmt(12, 1);
  EXPECT_EQ(MissionLog().size(), 1u);  // the same line twice in a row is written once
}

TEST_F(Requirements, LoggedMissionsAndHits) {
  // The refusal lines quote this name, followed by a space before the end of the line.
  vt::scpy(vt::CurrentPilotName, sizeof vt::CurrentPilotName, "Jo Pilot");
  // The last argument is the number of hits. KSEA has 3 + 4 + 5 = 12 in total, of which 3 + 4 = 7
  // are on mission 12, so the cases below test each limit exactly and one above it.
  LogFlight("KSEA", 12, 3);
  LogFlight("KSEA", 12, 4);
  LogFlight("KSEA", 30, 5);
  LogFlight("KBFI", 40, 9);
  // Has to follow directly on the KBFI 40 flight, since it marks the newest record. Mission 40
  // then counts as not logged and its 9 hits as 0.
  vt::Logbook[vt::LogCount - 1].Logno = 0;  // a record not in use
  LogFlight("KBFI", 41, 1);
  Check({
      {"REQUIREMENT=MISSION,KSEA,12", 1, "", ""},
      {"REQUIREMENT=MISSION,KBFI,40", 0, "Requires Pre-requisite Mission",
       "Contract ID 12-1 - Not Offered because mission 40 has not been logged for Jo Pilot "},
      {"REQUIREMENT=MISSION,KBFI,0", 0, "Requires Pre-requisite Mission",
       "Contract ID 12-1 - Not Offered because mission 0 has not been logged for Jo Pilot "},
      {"REQUIREMENT=TOTALHITS,KSEA,12", 1, "", ""},
      {"REQUIREMENT=TOTALHITS,KSEA,13", 0, "Requires Pre-requisite Success",
       "Contract ID 12-1 - Not Offered because mission requires 13 hits but counted only 12"},
      {"REQUIREMENT=MISSIONHITS,KSEA,12,7", 1, "", ""},
      {"REQUIREMENT=MISSIONHITS,KSEA,12,8", 0, "Requires Pre-requisite Success",
       "Contract ID 12-1 - Not Offered because mission requires 8 hits on mission 12 but counted only 7"},
      {"REQUIREMENT=MISSIONHITS,KBFI,40,1", 0, "Requires Pre-requisite Success",
       "Contract ID 12-1 - Not Offered because mission requires 1 hits on mission 40 but counted only 0"},
  });
}

TEST_F(Requirements, AMetRequirementNeverClearsAnEarlierRefusal) {
  Check({{"REQUIREMENT=HELICOPTER", 0, "Requires Helicopter", "Contract ID 12-1 - Not Offered, requires helicopter"}});
  // Set and parsed without Run, which would put ContractOk back to 1 and hide the effect. The
  // requirement is met here, yet the refusal of the line before must stand.
  SetLine("REQUIREMENT=!HELICOPTER");
  EXPECT_EQ(vt::ProcessRequirementStmt(12, 1), 1);
  EXPECT_EQ(vt::ContractOk, 0);
}

// ---- campaign, briefing, timed --------------------------------------------------------------

TEST_F(StageStatements, CampaignNamesMustBePlainFileNames) {
  // One message serves every refused name, whether too short, too long or containing a path.
  const std::string invalid = "Contract ID 12-1 - Syntax error: Campaign Filename Missing or Invalid";
  struct Case {
    std::string line;
    int code;
    std::string stored;
  } const cases[] = {
      {"CAMPAIGN=war1.cmp", 1, "WAR1.CMP"},
      {"CAMPAIGN=abc", 1, "ABC"},
      {"CAMPAIGN=ab", -1, ""},
      {"CAMPAIGN=", -1, ""},
      {"CAMPAIGN=..\\x", -1, ""},
      {"CAMPAIGN=sub/war.cmp", -1, ""},
      {"CAMPAIGN=war..cmp", -1, ""},
      {"CAMPAIGN=" + std::string(256, 'c'), -1, ""},
      {"CAMPAIGN=" + std::string(255, 'c'), 1, std::string(255, 'C')},
  };
  // Names of 3 to 255 characters are taken and stored in upper case. Slashes and backslashes are
  // refused, and so are two dots in a row, even inside a name such as war..cmp.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    // Emptied for each case, so an empty result shows that a refused name was not stored.
    vt::CampaignFile[0] = 0;
    EXPECT_EQ(Run(c.line, vt::ProcessCampaignStmt), c.code);
    EXPECT_EQ(std::string(vt::CampaignFile), c.stored);
    if (c.code < 0) {
      EXPECT_EQ(LastMissionLog(), invalid);
    }
  }
}

TEST_F(StageStatements, BriefingInTheContractSetsFolder) {
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  WriteContract("KSEA", "");
  Write("Valtorine\\Contracts\\KSEA\\BRIEF.HTM", "<p>brief</p>\n");
  // This file does exist, so the "..\KBFI.HTM" case is refused for leaving the set's folder and
  // not because there is nothing to find.
  Write("Valtorine\\Contracts\\KBFI.HTM", "outside the set's folder\n");
  std::string folder = root_ + "Valtorine\\Contracts\\KSEA\\";
  EXPECT_EQ(Run("BRIEFING=brief.htm", vt::ProcessBriefingStmt), 1);
  EXPECT_EQ(vt::ContractOk, 1);
  // The stored path is the full one, with the name from the statement in upper case.
  EXPECT_EQ(std::string(vt::BriefingFile), folder + "BRIEF.HTM");
  struct Case {
    const char* line;
    std::string shown;
  } const cases[] = {
      {"BRIEFING=none.htm", folder + "NONE.HTM"},
      {"BRIEFING=..\\KBFI.HTM", "..\\KBFI.HTM"},
      {"BRIEFING=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run(c.line, vt::ProcessBriefingStmt), -1);
    // A missing briefing both returns -1 and makes the contract unofferable, unlike the unknown
    // requirement option, which leaves ContractOk at 1.
    EXPECT_EQ(vt::ContractOk, 0);
    // A plain name is reported with its full path, but the one with dots and the empty one just as
    // they were given.
    EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Briefing file not found: '" + c.shown + "'");
  }
  // The three refusals left the briefing found earlier in place.
  EXPECT_EQ(std::string(vt::BriefingFile), folder + "BRIEF.HTM");
}

TEST_F(StageStatements, TimedFormsReadTheSame) {
  vt::OptionSettings.ENABLE_MISSION_DETAILS = 1;
  // The equals sign, comma and colon all separate the option from its minutes, and letter case is
  // ignored.
  for (const char* line : {"TIMED=MAXMINUTES=90", "TIMED=MAXMINUTES,90", "timed=maxminutes:90"}) {
    SCOPED_TRACE(line);
    // Reset on each pass, so that the 90 minutes of the pass before cannot stand in for a form
    // that was not read.
    vt::MissionTimeLimit = vt::MissionTimeLimitRec{};
    // Any value but 0 would do: it makes visible that the statement restarts the elapsed time.
    vt::MissionElapsedSeconds = 500;
    EXPECT_EQ(Run(line, vt::ProcessTimedStmt), 1);
    EXPECT_EQ(vt::MissionTimeLimit.Minutes, 90);
    // Kind 2 is a MAXMINUTES limit and 1 a MINMINUTES one; 0 is what remains when a stage has no
    // limit.
    EXPECT_EQ(vt::MissionTimeLimit.Kind, 2);
    EXPECT_EQ(vt::MissionElapsedSeconds, 0);
    // With mission details on, the timed statement's trace goes to the mission log.
    EXPECT_EQ(LastMissionLog(), std::string("MISSION: [12-1] ProcessTimedStmt '") + line + "'");
  }
  EXPECT_EQ(Run("TIMED=MINMINUTES,15", vt::ProcessTimedStmt), 1);
  EXPECT_EQ(vt::MissionTimeLimit.Kind, 1);
  EXPECT_EQ(vt::MissionTimeLimit.Minutes, 15);
  vt::OptionSettings.ENABLE_MISSION_DETAILS = 0;
  EXPECT_EQ(Run("TIMED=HOURS,2", vt::ProcessTimedStmt), -1);
  EXPECT_EQ(LastMissionLog(), "Contract ID 12-1 - Syntax error: Invalid option on Timed statement");
  // The refused option left the MINMINUTES limit untouched.
  EXPECT_EQ(vt::MissionTimeLimit.Kind, 1);
}

TEST_F(StageStatements, TheReaderClearsTheTimeLimitOfAnEarlierStage) {
  // Stands for a limit left behind by an earlier stage. The contract below has no Timed statement,
  // so without the reader's own reset these values would apply to the new stage.
  vt::MissionTimeLimit = {30, 2};
  WriteContract("KSEA", "MISSION=12,OFFERED=KSEA,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=TIMED OR NOT\n"
                        "STAGE=2,START=A,DEST=$KSEA,END=B,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n");
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  // The arguments are mission 12 and stage 2, the same numbers as in the contract text above.
  ASSERT_EQ(vt::ProcessContractFile(12, 2), 1);
  EXPECT_EQ(vt::MissionTimeLimit.Kind, 0);
  EXPECT_EQ(vt::MissionTimeLimit.Minutes, 0);
}

}  // namespace
