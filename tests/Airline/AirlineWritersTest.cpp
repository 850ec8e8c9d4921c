// The airline and schedule writers: hand-written goldens, read-back round trips, the values the
// writer brings into range, and failed writes that leave the old file in place.
#include <cstring>
#include <string>

#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "tests/Airline/AirlineWorld.h"

namespace {

using airtest::AirlineWorld;
using vt::AirlineConfig;

// Puts WriteAirline and WriteSchedule through whole passes: a test fills the global AirlineConfig
// or ScheduleTable, by hand or by a load, writes it, then compares the text on disk or loads it
// back. Those records outlive a single write, so a test that writes more than once has to clear or
// reload them itself. Paths follow vt::AirlineCode, so the code must be set before a load, a write
// or a call of File().
class AirlineWriters : public AirlineWorld {
 protected:
  std::string File(const std::string& suffix) const { return airlines_ + vt::AirlineCode + suffix; }
  // Makes the writer's temporary file impossible to create (a folder holds its name).
  void BlockWrite(const std::string& suffix) {
    // For ".cfg" the folder is TST.cfg.tmp. A failed ASSERT leaves only this helper: the test is
    // marked as failed but runs on.
    ASSERT_GE(vplat::FolderCreate((File(suffix) + ".tmp").c_str()), 0);
  }
  // A hand-written golden file of tests/fixtures/written.
  std::string Golden(const std::string& name) {
    // Copied on the first call only. The goldens go to a folder of their own beside Valtorine, so
    // a writer under test cannot overwrite the text it is compared with.
    if (!copied_) copied_ = ts::CopyFixtureTree("written", root_ + "Golden");
    return ts::ReadFile(root_ + "Golden\\" + name);
  }
  // GoogleTest builds a new fixture object for each test, so this starts false every time and each
  // test makes its own copy.
  bool copied_ = false;
};

TEST_F(AirlineWriters, DemoAirlineIsWrittenAsTheGoldenFile) {
  InstallDemoAirline();
  // Has to follow InstallDemoAirline, which switches the code to RDG; before that the load would
  // look for the TST file.
  ASSERT_EQ(vt::LoadAirline(), 1);
  ASSERT_EQ(vt::WriteAirline(), 1);
  // Dispatcher lines are gone, a 20-character level name comes back as "Level 5", the crew member
  // picked at random is not written, the header carries the product's address.
  EXPECT_EQ(ts::ReadFile(File(".cfg")), Golden("RDG.cfg"));
}

// Every key the page edits, set to a value of its own, comes back from the written file.
TEST_F(AirlineWriters, EveryEditedKeyRoundTrips) {
  struct IntField {
    // A pointer to member rather than an address, so one table can both set the fields and check
    // them after the reload.
    int32_t vt::AirlineConfigRec::*field;
    int value;
  };
  // The values must survive the trip unchanged. POLICYPOS, for example, is 25 because the writer
  // holds it between 10 and 70; a 5 would come back as 10 and fail here.
  const IntField ints[] = {
      {&vt::AirlineConfigRec::ARRIVALMAX, 120}, {&vt::AirlineConfigRec::ARRIVALMIN, 40},
      {&vt::AirlineConfigRec::ASSIGNGATES, 1}, {&vt::AirlineConfigRec::AUTOSERVICE, 12},
      {&vt::AirlineConfigRec::CHARTERMAX, 7}, {&vt::AirlineConfigRec::CHARTERPCT, 33},
      {&vt::AirlineConfigRec::CHECKRIDE, 2}, {&vt::AirlineConfigRec::CREWDOEXITS, 0},
      {&vt::AirlineConfigRec::DEFTIMELIMIT, 450}, {&vt::AirlineConfigRec::DROPHOURS, 48},
      {&vt::AirlineConfigRec::ETEDENYMIN, 17}, {&vt::AirlineConfigRec::FODOESBELT, 1},
      {&vt::AirlineConfigRec::GATEREADY, 45}, {&vt::AirlineConfigRec::HOMEBIAS, 70},
      {&vt::AirlineConfigRec::HOURS_BETWEEN_MEALS, 5}, {&vt::AirlineConfigRec::LANDCEILING, 900},
      {&vt::AirlineConfigRec::LANDMAXWIND, 44}, {&vt::AirlineConfigRec::LANDVISIBILITY, 3300},
      {&vt::AirlineConfigRec::LOADAVG, 81}, {&vt::AirlineConfigRec::MAINTENANCE, 2},
      {&vt::AirlineConfigRec::MAXFLIGHTS, 9}, {&vt::AirlineConfigRec::MAXFLIGHTNO, 4321},
      {&vt::AirlineConfigRec::MILITARY, 2}, {&vt::AirlineConfigRec::MUSICBOARD, 0},
      {&vt::AirlineConfigRec::MUSICTAXI, 1}, {&vt::AirlineConfigRec::NEEDCT, 2},
      {&vt::AirlineConfigRec::NEEDILS, 1}, {&vt::AirlineConfigRec::NUMERIC, 1},
      {&vt::AirlineConfigRec::PAXPCT, 12}, {&vt::AirlineConfigRec::POLICYFUEL, 0},
      {&vt::AirlineConfigRec::POLICYGRASS, 0}, {&vt::AirlineConfigRec::POLICYLIGHTS_LL, 1},
      {&vt::AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 12000},
      {&vt::AirlineConfigRec::POLICYLIGHTS_LL_OFF_ABOVE, 0}, {&vt::AirlineConfigRec::POLICYPOS, 25},
      {&vt::AirlineConfigRec::RAMPOPTIONAL, 1}, {&vt::AirlineConfigRec::REQUIREDAC, 1},
      {&vt::AirlineConfigRec::ROLE, 1}, {&vt::AirlineConfigRec::SETCODE, 1},
      {&vt::AirlineConfigRec::SPECIALIZATION, 1}, {&vt::AirlineConfigRec::STRICTMODE, 2},
      {&vt::AirlineConfigRec::SCORELOCAL, 1}, {&vt::AirlineConfigRec::SPECIALPCT, 15},
  };
  struct TextField {
    // Points into the global AirlineConfig, so after the reload it shows the loaded text, not the
    // one that was set; value keeps the expected text.
    char* field;
    int size;
    const char* value;
  };
  // The order matters: the array back below lists the same eight fields in the same order, and the
  // two are compared by index.
  const TextField texts[] = {
      {AirlineConfig.NAME, vt::kAirlineNameSize, "Test Airways of the West"},
      {AirlineConfig.SHORTNAME, vt::kAirlineNameSize, "TestAir"},
      {AirlineConfig.DISPLAYNAME, vt::kAirlineNameSize, "TEST AIR"},
      {AirlineConfig.ATCNAME, vt::kAirlineNameSize, "Testbird"},
      {AirlineConfig.CODE, vt::kAirlineShortSize, "TST"},
      {AirlineConfig.HOMEBASE, vt::kAirlineShortSize, "KDEN"},
      {AirlineConfig.PREFERREDFO, vt::kVoiceSetNameSize, "Marcus"},
      {AirlineConfig.PREFERREDFA, vt::kVoiceSetNameSize, "NONE"},
  };
  // The member access f.field binds tighter than .*, so this reads as AirlineConfig.*(f.field).
  for (const IntField& f : ints) AirlineConfig.*f.field = f.value;
  for (const TextField& t : texts) vt::scpy(t.field, t.size, t.value);
  // Each level gets its own rate and name (30 and "Grade A", 41 and "Grade B", and so on), so
  // levels that change places are noticed.
  for (int n = 0; n < vt::kPayLevels; ++n) {
    AirlineConfig.PayRate[n] = 30 + 11 * n;
    std::snprintf(AirlineConfig.PayLevelName[n], vt::kPayLevelNameSize, "Grade %c", 'A' + n);
  }
  ASSERT_EQ(vt::WriteAirline(), 1);

  // Without this reset the values set above would still be in memory, and a key the writer leaves
  // out could pass. The code is set again afterwards, as in SetUp, because the load finds its file
  // by it.
  vt::ResetAirlineState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
  ASSERT_EQ(vt::LoadAirline(), 1);
  for (const IntField& f : ints) EXPECT_EQ(AirlineConfig.*f.field, f.value) << "value " << f.value;
  // The table above names the fields by address; compare the texts again by their values.
  const char* back[] = {AirlineConfig.NAME, AirlineConfig.SHORTNAME, AirlineConfig.DISPLAYNAME,
                        AirlineConfig.ATCNAME, AirlineConfig.CODE, AirlineConfig.HOMEBASE,
                        AirlineConfig.PREFERREDFO, AirlineConfig.PREFERREDFA};
  // The 8 is the length of both texts and back; a new text field needs an entry in each and a
  // higher bound.
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(back[i], texts[i].value);
  for (int n = 0; n < vt::kPayLevels; ++n) {
    EXPECT_EQ(AirlineConfig.PayRate[n], 30 + 11 * n);
    // The std::string on the right makes this a comparison of contents, not of pointers.
    EXPECT_EQ(AirlineConfig.PayLevelName[n], std::string("Grade ") + static_cast<char>('A' + n));
  }
  // The test sets no field of this name, so the line is looked for in the text; here it is written
  // with POLICYPOS at 25.
  EXPECT_TRUE(ts::ReadFile(File(".cfg")).find("POSREPORTS=2\r\n") != std::string::npos);
}

// The values the writer or the reader brings into range on the way through the file.
TEST_F(AirlineWriters, RangedValuesComeBackInRange) {
  struct Case {
    int32_t vt::AirlineConfigRec::*field;
    int written;
    // Together with line this shows which side corrects a value. An altitude of 0 is written as 0
    // and becomes 6000 on reading, while a POLICYPOS of 5 already stands as 10 in the file.
    int read;
    const char* line;  // a line the file must hold
  } cases[] = {
      {&vt::AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 0, 6000, "POLICYLIGHTS_LL_ALTITUDE=0\r\n"},
      {&vt::AirlineConfigRec::POLICYPOS, 0, 0, "POSREPORTS=0\r\n"},
      {&vt::AirlineConfigRec::POLICYPOS, 5, 10, "POLICYPOS=10\r\n"},
      {&vt::AirlineConfigRec::POLICYPOS, 90, 70, "POLICYPOS=70\r\n"},
      {&vt::AirlineConfigRec::MAINTENANCE, 3, 3, "MAINTENANCE=D\r\n"},
  };
  for (const Case& c : cases) {
    // The previous round ended with a load, so the record is blanked to leave the field under test
    // as the only one set.
    AirlineConfig = vt::AirlineConfigRec{};
    AirlineConfig.*c.field = c.written;
    ASSERT_EQ(vt::WriteAirline(), 1);
    // Checked before the load, so a wrong value can be traced to the writer or to the reader.
    EXPECT_NE(ts::ReadFile(File(".cfg")).find(c.line), std::string::npos) << c.line;
    ASSERT_EQ(vt::LoadAirline(), 1);
    EXPECT_EQ(AirlineConfig.*c.field, c.read) << c.line;
  }
}

TEST_F(AirlineWriters, CurrencySignIsDroppedAndTheLettersWrittenBack) {
  // The literal is split because a hex escape takes every hex digit that follows: in "\x80EUR" the
  // E would become part of the number.
  Airline(".cfg", "CURRENCY=\x80" "EUR\nCODE=TST\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_STREQ(AirlineConfig.CURRENCY, "EUR");
  ASSERT_EQ(vt::WriteAirline(), 1);
  // The line ends on both sides pin the whole line, so a sign left in front of the letters would
  // fail.
  EXPECT_NE(ts::ReadFile(File(".cfg")).find("\r\nCURRENCY=EUR\r\n"), std::string::npos);
  Airline(".cfg", "CURRENCY=\xa3\n");  // the sign alone is kept as it stands
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_STREQ(AirlineConfig.CURRENCY, "\xa3");
}

TEST_F(AirlineWriters, AliasesComeBackUnderTheirMainNames) {
  // Both keys are read into the fields that the writer knows as POLICY_BLOCK_TIME and
  // POLICYLIGHTS_LL.
  Airline(".cfg", "POLICYETE=0\nPOLICYLIGHTS=1\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  ASSERT_EQ(vt::WriteAirline(), 1);
  std::string text = ts::ReadFile(File(".cfg"));
  EXPECT_EQ(text.find("POLICYETE"), std::string::npos);
  // The newline in front ties the key to the start of a line; the tabs and the remark are part of
  // what the writer puts out.
  EXPECT_NE(text.find("\nPOLICY_BLOCK_TIME=0\t\t\t\t\t\t; 1 = Two"), std::string::npos);
  EXPECT_NE(text.find("\nPOLICYLIGHTS_LL=1\t\t\t\t\t\t\t; 1 = Landing"), std::string::npos);
}

TEST_F(AirlineWriters, CrewPickedAtRandomIsWrittenEmptyUnlessChosen) {
  Airline(".cfg", "PREFERREDFO=\nPREFERREDFA=\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // An empty key makes the loader pick a name and raise the flag for that crew member.
  EXPECT_EQ(vt::AirlineRandomFO, 1);
  EXPECT_EQ(vt::AirlineRandomFA, 1);
  vt::scpy(AirlineConfig.PREFERREDFA, vt::kVoiceSetNameSize, "Chosen");
  // Name and flag belong together: the writer goes by the flag, so a name set while it is still 1
  // would be written as empty.
  vt::AirlineRandomFA = 0;  // the user picked a flight attendant
  ASSERT_EQ(vt::WriteAirline(), 1);
  std::string text = ts::ReadFile(File(".cfg"));
  // The first officer's flag is still 1, so his key stays empty and the next load picks again.
  EXPECT_NE(text.find("\r\nPREFERREDFA=Chosen\r\nPREFERREDFO=\r\n"), std::string::npos);
}

TEST_F(AirlineWriters, FileAloneReadsNoRoutes) {
  InstallDemoAirline();
  // Asks the next LoadAirline to leave out the routes; the load itself sets the flag back to 0.
  vt::AirlineFileAlone = 1;
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(AirlineConfig.RouteCount, 0);
  EXPECT_EQ(vt::AirlineFileAlone, 0);
  // The missing message shows that the route step was not entered, rather than entered without
  // finding a route.
  EXPECT_FALSE(Logged("Checking for airline routes."));
  ASSERT_EQ(vt::LoadAirline(), 1);  // the flag served one read
  EXPECT_GT(AirlineConfig.RouteCount, 0);
}

TEST_F(AirlineWriters, FailedWritesLeaveTheOldFiles) {
  // The old texts end their lines with a bare newline, while the writers use CR LF, so even a
  // rewrite of the same content would show.
  Airline(".cfg", "CODE=OLD\n");
  Airline("_schedule.txt", "Flight=1,KDEN,KSLC,2,700,0\n");
  BlockWrite(".cfg");
  BlockWrite("_schedule.txt");
  // The new text goes to the temporary file first, so when that cannot be created the old file has
  // not been touched.
  EXPECT_EQ(vt::WriteAirline(), -1);
  EXPECT_TRUE(Logged("ERROR: WriteAirline not written (" + File(".cfg") + ")"));
  EXPECT_EQ(vt::WriteSchedule(), -1);
  EXPECT_TRUE(Logged("ERROR: WriteSchedule not written (" + File("_schedule.txt") + ")"));
  EXPECT_EQ(ts::ReadFile(File(".cfg")), "CODE=OLD\n");
  EXPECT_EQ(ts::ReadFile(File("_schedule.txt")), "Flight=1,KDEN,KSLC,2,700,0\n");
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "..\\Config\\X");  // a code that leaves the folder
  // The folders made by BlockWrite carry TST names, so this -1 comes from the code itself.
  EXPECT_EQ(vt::WriteAirline(), -1);
}

TEST_F(AirlineWriters, ScheduleIsWrittenAsTheGoldenFile) {
  Airline("_schedule.txt",
          "; hand-made\n"
          "Expand=5,X,1,1\n"                                   // before any flight
          "flight=10,kden,kslc,2,0700,135\n"                   // lower case
          "expand=10,b738,825,1\n"
          "Flight=11,KDEN,KSLC,2,700,,,\n"                     // no weekdays
          "Flight=12,KDEN,KORD,3,615,0,KMSP,KSEA,,,\n"
          "Expand=99,,1,1\n"                                   // another flight's number
          "Flight=13,KDEN,KABQ,1,845,12345,KA,KB,KC,KD,KE,KF\n"  // six further airports
          "Expand=13,,900,0,1,2,0,3,4,1,5,6,2,7,8,0,9,10,1\n"
          "Flight=14,KDEN,KPHX,2,730,0,KLAS,KDEN,,,\n"
          "Expand=14,,940,2,1030,1130,1,1230,1330,0\n");
  ASSERT_EQ(vt::LoadSchedule(), 1);
  // Flights 10, 12, 13 and 14 remain. Flight 11 is dropped for its missing weekdays, and the
  // Expand lines for 5 and 99 match no entry read just before them.
  ASSERT_EQ(vt::ScheduleCount, 4);
  ASSERT_EQ(vt::WriteSchedule(), 1);
  std::string golden = Golden("TST_schedule.txt");
  EXPECT_EQ(ts::ReadFile(File("_schedule.txt")), golden);
  // A second pass that gives the same text shows that the written form is stable and loses nothing
  // more.
  ASSERT_EQ(vt::LoadSchedule(), 1);  // and the written file reads back to the same file
  ASSERT_EQ(vt::WriteSchedule(), 1);
  EXPECT_EQ(ts::ReadFile(File("_schedule.txt")), golden);
}

TEST_F(AirlineWriters, ExpansionGroupsFollowTheFurtherLegs) {
  // A reference into the table, so the change the writer makes to the entry can be seen at the
  // end.
  vt::ScheduledFlight& e = vt::ScheduleTable[0];
  e = vt::ScheduledFlight{};
  e.FlightNumber = 7;
  vt::scpy(e.From, sizeof e.From, "KDEN");
  vt::scpy(e.To, sizeof e.To, "KSLC");
  e.Dep = 700;
  vt::scpy(e.Days, sizeof e.Days, "0");
  vt::scpy(e.Legs[0], sizeof e.Legs[0], "KBOI");
  vt::scpy(e.Legs[1], sizeof e.Legs[1], "KSEA");
  e.Expanded = 1;  // a count of 0 with two airports: the slots are counted
  e.Arr = 815;
  e.LegDep[0] = 900, e.LegArr[0] = 1000, e.LegService[0] = 1;
  e.LegDep[1] = 1100, e.LegArr[1] = 1200, e.LegService[1] = 2;
  // The entry was filled by hand, so the count has to be set as well for the writer to reach it.
  vt::ScheduleCount = 1;
  ASSERT_EQ(vt::WriteSchedule(), 1);
  std::string text = ts::ReadFile(File("_schedule.txt"));
  // The Flight line pads its airports to five fields. Expand gives the empty type, arrival 815 and
  // service 0, then one group of departure, arrival and service per further leg: 900,1000,1 and
  // 1100,1200,2.
  EXPECT_NE(text.find("\r\nFlight=7,KDEN,KSLC,0,700,0,KBOI,KSEA,,,\r\nExpand=7,,815,0,900,1000,1,1100,1200,2\r\n"),
            std::string::npos);
  // Writing also stores the counted legs in the entry, so it alters the table in memory.
  EXPECT_EQ(e.LegCount, 2);
}

}  // namespace
