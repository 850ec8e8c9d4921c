// The airline file: every key with its range, the text keys, pay levels, dispatchers, the log
// lines, and a second airline that must leave nothing of the first one behind.
#include <cstdint>
#include <cstring>
#include <string>

#include "WorldData/Airline.h"
#include "tests/Airline/AirlineWorld.h"

namespace {

using airtest::AirlineWorld;
using vt::AirlineConfig;
using vt::AirlineConfigRec;

// The start values, kept aside (the record is too large for the stack of a wine thread).
const AirlineConfigRec& Start() {
  // A function-local static is built on the first call and shared by reference from then on. It is
  // a separate object from the global AirlineConfig, so the start values in it stay the same
  // whatever LoadAirline writes to the global.
  static const AirlineConfigRec start{};
  return start;
}

// One row holds the text of a whole airline file, the record member that text should set, and the
// value expected there. The pointer to member lets one loop check fields of different names, but
// it accepts int32_t members only. The text may hold several lines joined by a newline, and then
// their order matters: ARRIVALMAX=30 read before ARRIVALMIN=40 stays 30, while the other order
// raises it to 40.
struct NumericCase {
  const char* line;
  int32_t AirlineConfigRec::*field;
  int expected;
};

// Every numeric key of the airline file, its clamps, its second names and its letter case.
const NumericCase kNumericCases[] = {
    {"SETCODE=42", &AirlineConfigRec::SETCODE, 42},
    {"SETCODE=123456789", &AirlineConfigRec::SETCODE, 1234567},  // the first 7 characters
    {"ROLE=2", &AirlineConfigRec::ROLE, 2},
    {"LOADAVG=-1", &AirlineConfigRec::LOADAVG, -1},
    {"SPECIALIZATION=1", &AirlineConfigRec::SPECIALIZATION, 1},
    {"ASSIGNGATES=1", &AirlineConfigRec::ASSIGNGATES, 1},
    {"SCORELOCAL=1", &AirlineConfigRec::SCORELOCAL, 1},
    {"MILITARY=1", &AirlineConfigRec::MILITARY, 1},
    {"MILITARY=5", &AirlineConfigRec::MILITARY, 2},
    {"MILITARY=-1", &AirlineConfigRec::MILITARY, -1},  // only the upper bound applies
    {"NUMERIC=1", &AirlineConfigRec::NUMERIC, 1},
    {"NEEDILS=1", &AirlineConfigRec::NEEDILS, 1},
    {"NEEDCT=2", &AirlineConfigRec::NEEDCT, 2},
    {"MUSICBOARD=0", &AirlineConfigRec::MUSICBOARD, 0},
    {"MUSICTAXI=1", &AirlineConfigRec::MUSICTAXI, 1},
    {"REQUIREDAC=1", &AirlineConfigRec::REQUIREDAC, 1},
    {"STRICTMODE=2", &AirlineConfigRec::STRICTMODE, 2},
    {"CHECKRIDE=2", &AirlineConfigRec::CHECKRIDE, 2},
    {"DROPHOURS=24", &AirlineConfigRec::DROPHOURS, 24},
    {"DROPHOURS=0", &AirlineConfigRec::DROPHOURS, 1},
    {"DROPHOURS=200", &AirlineConfigRec::DROPHOURS, 168},
    {"DROPHOURS=-3", &AirlineConfigRec::DROPHOURS, 1},
    {"LOADWHAT=1", &AirlineConfigRec::LOADWHAT, 1},
    {"ITEMFLOOR=500", &AirlineConfigRec::ITEMFLOOR, 500},
    {"MAXFLIGHTNO=4999", &AirlineConfigRec::MAXFLIGHTNO, 4999},
    {"FODOESBELT=1", &AirlineConfigRec::FODOESBELT, 1},
    {"CREWDOEXITS=0", &AirlineConfigRec::CREWDOEXITS, 0},
    {"SPECIALPCT=15", &AirlineConfigRec::SPECIALPCT, 15},
    {"PAXPCT=30", &AirlineConfigRec::PAXPCT, 30},
    {"DEFTIMELIMIT=240", &AirlineConfigRec::DEFTIMELIMIT, 240},
    {"TRANSITION=5000", &AirlineConfigRec::TRANSITION, 5000},
    {"HOMEBIAS=80", &AirlineConfigRec::HOMEBIAS, 80},
    {"MAXFLIGHTS=8", &AirlineConfigRec::MAXFLIGHTS, 8},
    {"LANDVISIBILITY=1200", &AirlineConfigRec::LANDVISIBILITY, 1200},
    {"LANDCEILING=200", &AirlineConfigRec::LANDCEILING, 200},
    {"LANDMAXWIND=40", &AirlineConfigRec::LANDMAXWIND, 40},
    {"AUTOSERVICE=20", &AirlineConfigRec::AUTOSERVICE, 20},
    {"POLICY_BLOCK_TIME=0", &AirlineConfigRec::POLICY_BLOCK_TIME, 0},
    {"POLICY_BLOCK_TIME=5", &AirlineConfigRec::POLICY_BLOCK_TIME, 1},
    {"POLICY_BLOCK_TIME=-5", &AirlineConfigRec::POLICY_BLOCK_TIME, -5},
    {"POLICYETE=0", &AirlineConfigRec::POLICY_BLOCK_TIME, 0},
    {"ETEDENYMIN=30", &AirlineConfigRec::ETEDENYMIN, 30},
    {"POLICYFUEL=0", &AirlineConfigRec::POLICYFUEL, 0},
    {"POLICYCARGO=0", &AirlineConfigRec::POLICYCARGO, 0},
    {"POLICYLIGHTS_LL=1", &AirlineConfigRec::POLICYLIGHTS_LL, 1},
    {"POLICYLIGHTS=1", &AirlineConfigRec::POLICYLIGHTS_LL, 1},
    {"POLICYLIGHTS_LL_OFF_ABOVE=0", &AirlineConfigRec::POLICYLIGHTS_LL_OFF_ABOVE, 0},
    {"POLICYLIGHTS_LL_ALTITUDE=12000", &AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 12000},
    {"POLICYLIGHTS_LL_ALTITUDE=0", &AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 6000},
    {"POLICYLIGHTS_LL_ALTITUDE=30000", &AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 21000},
    {"POLICYGRASS=0", &AirlineConfigRec::POLICYGRASS, 0},
    {"CHARTERPCT=50", &AirlineConfigRec::CHARTERPCT, 50},
    {"RAMPOPTIONAL=1", &AirlineConfigRec::RAMPOPTIONAL, 1},
    {"CHARTERMAX=3", &AirlineConfigRec::CHARTERMAX, 3},
    {"ARRIVALMIN=5", &AirlineConfigRec::ARRIVALMIN, 15},
    {"ARRIVALMIN=300", &AirlineConfigRec::ARRIVALMIN, 239},
    {"ARRIVALMIN=45", &AirlineConfigRec::ARRIVALMIN, 45},
    {"ARRIVALMAX=10", &AirlineConfigRec::ARRIVALMAX, 15},  // at least ARRIVALMIN (15)
    {"ARRIVALMAX=300", &AirlineConfigRec::ARRIVALMAX, 240},
    {"ARRIVALMIN=40\nARRIVALMAX=30", &AirlineConfigRec::ARRIVALMAX, 40},
    {"ARRIVALMAX=30\nARRIVALMIN=40", &AirlineConfigRec::ARRIVALMAX, 30},  // the bound in force when read
    {"GATEREADY=5", &AirlineConfigRec::GATEREADY, 10},
    {"GATEREADY=90", &AirlineConfigRec::GATEREADY, 60},
    {"GATEREADY=45", &AirlineConfigRec::GATEREADY, 45},
    {"HOURS_BETWEEN_MEALS=1", &AirlineConfigRec::HOURS_BETWEEN_MEALS, 3},
    {"HOURS_BETWEEN_MEALS=20", &AirlineConfigRec::HOURS_BETWEEN_MEALS, 12},
    {"MAINTENANCE=C", &AirlineConfigRec::MAINTENANCE, 2},
    {"MAINTENANCE=d", &AirlineConfigRec::MAINTENANCE, 3},
    {"MAINTENANCE=X", &AirlineConfigRec::MAINTENANCE, 0},
    {"homebias=70", &AirlineConfigRec::HOMEBIAS, 70},          // keys are upper-cased
    {"  HOMEBIAS=71", &AirlineConfigRec::HOMEBIAS, 71},        // leading blanks skipped
    {"HOMEBIAS=72\t\t; a comment", &AirlineConfigRec::HOMEBIAS, 72},
    {"HOMEBIAS= 73", &AirlineConfigRec::HOMEBIAS, 0},          // a number must follow '=' directly
    {"HOMEBIAS =74", &AirlineConfigRec::HOMEBIAS, 0},          // no blank before '=' either
    {"HOMEBIAS=abc", &AirlineConfigRec::HOMEBIAS, 0},
    {"HOMEBIAS:75", &AirlineConfigRec::HOMEBIAS, 75},
};

// The fixture adds nothing to AirlineWorld. It only gives the key tests a suite name of their own.
class AirlineKeys : public AirlineWorld {};

// Writes each row to disk as the complete airline file, loads it, and reads back the one field the
// row names. Out-of-range values are pulled to the nearest bound, not refused: DROPHOURS=200
// becomes 168 and DROPHOURS=0 becomes 1. Text after '=' that is no number, as in HOMEBIAS=abc,
// stores 0 and does not keep the start value.
TEST_F(AirlineKeys, EveryNumericKeyIsReadWithItsRange) {
  for (const NumericCase& c : kNumericCases) {
    // All rows share one global record, so each must begin from the start state. The airline code
    // is set again after the reset, because it decides which file the helper writes and which one
    // LoadAirline opens.
    vt::ResetAirlineState();
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    Airline(".cfg", std::string(c.line) + "\n");
    // A failed load would leave nothing worth comparing, so this check ends the test, while a
    // wrong value below only marks its own row and lets the loop go on.
    ASSERT_EQ(vt::LoadAirline(), 1) << c.line;
    EXPECT_EQ(AirlineConfig.*c.field, c.expected) << c.line;
  }
}

// The text members are character arrays of different lengths, so no single pointer-to-member type
// fits them all. Each row therefore carries a lambda without captures, which converts to a plain
// function pointer and returns the start of its array.
struct TextCase {
  const char* line;
  const char* (*field)();
  const char* expected;
};

// Rules the rows pin down: a comma ends a value, a tab inside it is dropped, and a blank before
// '=' means the key is not recognised. HOMEBASE, LANGUAGE and CURRENCY are upper-cased, CODE is
// not. The two PREFERRED keys keep their case except for the word "none", which becomes "NONE"
// however it is written. Long values are cut to fit: CODE keeps 7 characters and PREFERREDFA keeps
// 15, so "Alexandra Whitfield" ends after "Whitf".
const TextCase kTextCases[] = {
    {"NAME=Ridgeline Air", [] { return (const char*)AirlineConfig.NAME; }, "Ridgeline Air"},
    {"NAME =Ridgeline Air", [] { return (const char*)AirlineConfig.NAME; }, ""},
    {"NAME=Ridgeline, Air", [] { return (const char*)AirlineConfig.NAME; }, "Ridgeline"},
    {"SHORTNAME=Ridge\tline", [] { return (const char*)AirlineConfig.SHORTNAME; }, "Ridgeline"},
    {"DISPLAYNAME=RIDGELINE", [] { return (const char*)AirlineConfig.DISPLAYNAME; }, "RIDGELINE"},
    {"ATCNAME=Ridge Runner", [] { return (const char*)AirlineConfig.ATCNAME; }, "Ridge Runner"},
    {"CODE=rdg", [] { return (const char*)AirlineConfig.CODE; }, "rdg"},
    {"CODE=RDGX12345", [] { return (const char*)AirlineConfig.CODE; }, "RDGX123"},
    {"HOMEBASE=kden", [] { return (const char*)AirlineConfig.HOMEBASE; }, "KDEN"},
    {"LANGUAGE=de", [] { return (const char*)AirlineConfig.LANGUAGE; }, "DE"},
    {"CURRENCY=eur", [] { return (const char*)AirlineConfig.CURRENCY; }, "EUR"},
    {"PREFERREDFO=Marcus", [] { return (const char*)AirlineConfig.PREFERREDFO; }, "Marcus"},
    {"PREFERREDFO=none", [] { return (const char*)AirlineConfig.PREFERREDFO; }, "NONE"},
    {"PREFERREDFA=NoNe", [] { return (const char*)AirlineConfig.PREFERREDFA; }, "NONE"},
    {"PREFERREDFA=Alexandra Whitfield", [] { return (const char*)AirlineConfig.PREFERREDFA; },
     "Alexandra Whitf"},
};

// Runs the table in the same way as the numeric test, then checks the longest name separately,
// because there the log line about the cut matters as well as the stored text.
TEST_F(AirlineKeys, TextKeysKeepOrUpperCaseTheirValueAndCutIt) {
  for (const TextCase& c : kTextCases) {
    vt::ResetAirlineState();
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    Airline(".cfg", std::string(c.line) + "\n");
    ASSERT_EQ(vt::LoadAirline(), 1) << c.line;
    EXPECT_STREQ(c.field(), c.expected) << c.line;
  }
  // LANGUAGE starts as "EN"; a 70-character name keeps 63 and the overrun is reported.
  vt::ResetAirlineState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
  // Read after the reset and before any load, so this is the start value itself and not something
  // a file has set.
  EXPECT_STREQ(AirlineConfig.LANGUAGE, "EN");
  // The name buffer has room for 64 characters including the terminator, so 63 of the 70 survive.
  Airline(".cfg", "NAME=" + std::string(70, 'n') + "\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(std::string(AirlineConfig.NAME), std::string(63, 'n'));
  bool reported = false;
  // Calling rfind with position 0 is a starts-with test, so the message may carry more text after
  // the two sizes. Here ds is the size of the target buffer and ss the length of the text offered
  // to it.
  for (const std::string& m : Messages()) reported = reported || m.rfind("scpy_s() overrun - ds=64, ss=70", 0) == 0;
  EXPECT_TRUE(reported);
}

// One key drives four fields: the stored distance, the report mode and both ends of the window.
// They have to be checked together, since a change to the clamp shifts the window too.
TEST_F(AirlineKeys, PolicyPosSetsTheReportModeAndWindow) {
  struct Case {
    const char* value;
    int policy, mode, high, low;
  };
  // The distance is held within 10 to 70, and the window runs from 5 below it to 10 above it. So 5
  // becomes 10 with the window 5 to 20, and 90 becomes 70 with the window 65 to 80. A value of 0
  // escapes the lower bound: it is stored as 0, turns the mode to 0 and gives the same window, 25
  // to 40, as a distance of 30.
  const Case cases[] = {{"5", 10, 2, 20, 5}, {"30", 30, 2, 40, 25}, {"90", 70, 2, 80, 65}, {"0", 0, 0, 40, 25}};
  for (const Case& c : cases) {
    vt::ResetAirlineState();
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    Airline(".cfg", std::string("POLICYPOS=") + c.value + "\n");
    ASSERT_EQ(vt::LoadAirline(), 1);
    EXPECT_EQ(AirlineConfig.POLICYPOS, c.policy) << c.value;
    EXPECT_EQ(AirlineConfig.PositionReportMode, c.mode) << c.value;
    EXPECT_EQ(AirlineConfig.PositionWindowHigh, c.high) << c.value;
    EXPECT_EQ(AirlineConfig.PositionWindowLow, c.low) << c.value;
  }
}

// A line holds an index from 0, a rate and a name. A name of 20 characters or more is replaced by
// "Level" and the index plus one, so index 3 reads "Level 4", but the rate on that line is still
// stored. All the lines are in one file, so a bad line must not disturb its neighbours either.
TEST_F(AirlineKeys, PayLevels) {
  Airline(".cfg",
          "PAYLEVEL=3,90,Twenty-one characters\n"   // 21 characters: "Level 4"
          "PAYLEVEL=4,80,Nineteen characters\n"     // 19 characters: kept
          "PAYLEVEL=5,85,Twenty characters ok\n"    // 20 characters: "Level 6"
          "PAYLEVEL=0,25,\n"                        // no name: the name stays
          "PAYLEVEL=1,,Nobody\n"                    // no rate: the line is ignored
          "PAYLEVEL=10,500,Too High\n"
          "PAYLEVEL=-1,500,Too Low\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(AirlineConfig.PayRate[3], 90);
  EXPECT_STREQ(AirlineConfig.PayLevelName[3], "Level 4");
  EXPECT_EQ(AirlineConfig.PayRate[4], 80);
  EXPECT_STREQ(AirlineConfig.PayLevelName[4], "Nineteen characters");
  EXPECT_EQ(AirlineConfig.PayRate[5], 85);
  EXPECT_STREQ(AirlineConfig.PayLevelName[5], "Level 6");
  EXPECT_EQ(AirlineConfig.PayRate[0], 25);
  EXPECT_STREQ(AirlineConfig.PayLevelName[0], "Qualifier");
  // The line for index 1 has a name but no rate, and the whole line is dropped. Both the rate 40
  // and the name are start values.
  EXPECT_EQ(AirlineConfig.PayRate[1], 40);
  EXPECT_STREQ(AirlineConfig.PayLevelName[1], "Probationary");
  // Index 9 is the last level. Its start values show that the line for index 10 was not pulled
  // back onto it, just as the rate 25 at index 0 shows the same for the line with index -1.
  EXPECT_EQ(AirlineConfig.PayRate[9], 200);
  EXPECT_STREQ(AirlineConfig.PayLevelName[9], "Ace");
}

// The dispatchers are kept in ProfileSettings and not in the airline record, so a load adds to
// whatever the profile already holds.
TEST_F(AirlineKeys, DispatchersAreAppendedToTheProfilesListUntilItIsFull) {
  // Starting at 62 leaves two free places out of 64. The first two names take slots 62 and 63, and
  // the third is dropped without making the load fail.
  vt::ProfileSettings.DispatcherCount = 62;
  Airline(".cfg", "DISPATCHER=J K Wallace\nDISPATCHER=M R Okafor\nDISPATCHER=One Too Many\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(vt::ProfileSettings.DispatcherCount, 64);
  EXPECT_STREQ(vt::ProfileSettings.Dispatchers[62], "J K Wallace");
  EXPECT_STREQ(vt::ProfileSettings.Dispatchers[63], "M R Okafor");
}

// None of these lines is an error: the load still returns 1 and marks the airline as loaded. A key
// must match in full, so HOMEBIASX is not read as HOMEBIAS.
TEST_F(AirlineKeys, CommentsShortLinesAndUnknownKeysChangeNothing) {
  Airline(".cfg",
          "; HOMEBIAS=99\n"
          "\n"
          "X\n"
          "UNKNOWN_KEY=5\n"
          "HOMEBIASX=7\n"
          "POSREPORTS=2\n"
          "=80\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // The value 50 is the start value. Each line that could be mistaken for HOMEBIAS carries a
  // different number, so a wrong result of 99, 7 or 80 tells which line was misread.
  EXPECT_EQ(AirlineConfig.HOMEBIAS, 50);
  EXPECT_EQ(AirlineConfig.PositionReportMode, 1);
  EXPECT_EQ(vt::AirlineLoaded, 1);
}

// A carriage return left at the end of a line would become part of the text values, so the exact
// comparisons of NAME and CODE are the ones that would notice it.
TEST_F(AirlineKeys, CrLfFileReadsLikeLfFile) {
  Airline(".cfg", "NAME=Ridgeline Air\r\nHOMEBIAS=61\r\nCODE=RDG\r\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_STREQ(AirlineConfig.NAME, "Ridgeline Air");
  EXPECT_STREQ(AirlineConfig.CODE, "RDG");
  EXPECT_EQ(AirlineConfig.HOMEBIAS, 61);
}

// These tests load more than once in the same process, where values left over from an earlier
// airline could show.
class AirlineSwitch : public AirlineWorld {};

// The values a busy airline sets in every part of the record.
const char kFirstAirline[] =
    "NAME=First Air\nCODE=FST\nHOMEBASE=KDEN\nHOMEBIAS=80\nARRIVALMIN=30\nARRIVALMAX=120\n"
    "STRICTMODE=2\nMILITARY=2\nNEEDILS=1\nPOLICYPOS=40\nMAINTENANCE=C\nPREFERREDFO=Marcus\n"
    "PREFERREDFA=Alexandra\nLANGUAGE=FR\nCURRENCY=EUR\nPAYLEVEL=0,99,Cadet\nSPECIALIZATION=1\n"
    "HOURS_BETWEEN_MEALS=4\nPOLICYLIGHTS_LL_ALTITUDE=15000\n";

// Loads an airline that changes the record widely, companion files included, then loads one that
// sets only its name. Everything the second does not set must equal the start values. A new field
// in the record needs a value in the first airline's file and a check here, or a leftover in it
// would go unnoticed.
TEST_F(AirlineSwitch, TheSecondAirlineKeepsNoneOfTheFirstOnesValues) {
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FST");
  Airline(".cfg", kFirstAirline);
  Airline("_Routes.cfg", "TICKET=KDEN,KSLC,0,600,1,2,3,4,5,6,7\n");
  Airline("_Competition.cfg", "TICKET=KDEN,KSLC,0,600,1,2,3,4,5,6,7\n");
  Airline("_Economics.cfg", "JETA=67\nAVGAS=6\nSERVCOSTY=9\nCARGO=1,2,3,4\nLOADFACTOR=1,2,3,4,5,6\nAIRLINE_USAGE=50\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // These checks prove that the first airline really took effect. Without them the comparisons
  // with the start values further down would pass even if nothing had ever been loaded.
  ASSERT_EQ(AirlineConfig.HOMEBIAS, 80);
  ASSERT_EQ(AirlineConfig.RouteCount, 1);
  ASSERT_EQ(AirlineConfig.CompetitionCount, 1);
  ASSERT_EQ(AirlineConfig.CPAPU, 50);
  ASSERT_STREQ(AirlineConfig.PayLevelName[0], "Cadet");

  // The second airline names itself and nothing else, and has no companion files.
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "SND");
  // The helper writes under the code set just above, so the first airline's files stay on disk
  // under FST. They must not be picked up for SND.
  Airline(".cfg", "NAME=Second Air\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  const AirlineConfigRec& s = Start();
  EXPECT_STREQ(AirlineConfig.NAME, "Second Air");
  // The table serves here only as a list of fields. Its expected values are not used, and a field
  // named by several rows is simply compared several times.
  for (const NumericCase& c : kNumericCases)
    EXPECT_EQ(AirlineConfig.*c.field, s.*c.field) << "field of " << c.line;
  EXPECT_STREQ(AirlineConfig.CODE, "");
  EXPECT_STREQ(AirlineConfig.HOMEBASE, "");
  EXPECT_STREQ(AirlineConfig.LANGUAGE, "EN");
  EXPECT_STREQ(AirlineConfig.CURRENCY, "");
  // Without voice sets of its own the airline gets a default one, never the first airline's.
  const std::string fo = AirlineConfig.PREFERREDFO, fa = AirlineConfig.PREFERREDFA;
  // The choice is random, so any of the three default names is accepted. The first airline's two
  // names are not among them.
  EXPECT_TRUE(fo == "Kestrow" || fo == "Telmar" || fo == "Dravin") << fo;
  EXPECT_TRUE(fa == "Mirenth" || fa == "Solbeck" || fa == "Velora") << fa;
  EXPECT_EQ(AirlineConfig.PositionReportMode, s.PositionReportMode);
  EXPECT_EQ(AirlineConfig.PositionWindowHigh, s.PositionWindowHigh);
  EXPECT_EQ(AirlineConfig.PositionWindowLow, s.PositionWindowLow);
  // The first airline changed only level 0, to the rate 99 and the name "Cadet", but the whole
  // table is compared.
  for (int i = 0; i < vt::kPayLevels; ++i) {
    EXPECT_EQ(AirlineConfig.PayRate[i], s.PayRate[i]);
    EXPECT_STREQ(AirlineConfig.PayLevelName[i], s.PayLevelName[i]);
  }
  EXPECT_EQ(AirlineConfig.RouteCount, 0);
  EXPECT_EQ(AirlineConfig.RoutesLoaded, 0);
  EXPECT_EQ(AirlineConfig.CompetitionCount, 0);
  // The first airline's prices must be gone, not just hidden: LoadCompetition skips the economics
  // file when it finds every price known.
  EXPECT_EQ(AirlineConfig.JetAPrice, 0);
  EXPECT_EQ(AirlineConfig.AvgasPrice, 0);
  EXPECT_EQ(AirlineConfig.ServiceCost[0], 0);
  EXPECT_EQ(AirlineConfig.CargoFigures[0], 0);
  // Usage goes back to 100 from the 50 that the first airline's economics file set.
  EXPECT_EQ(AirlineConfig.CPAPU, 100);
  for (int i = 0; i < vt::kAirportSizeClasses; ++i)
    EXPECT_EQ(AirlineConfig.LoadFactorAdjust[i], s.LoadFactorAdjust[i]);
}

// The second airline has no routes file, and without one the competition fares are not read
// either. Its economics must therefore not depend on those steps, or the first airline's prices
// would stay in use.
TEST_F(AirlineSwitch, TheSecondAirlinesEconomicsAreReadEvenWithoutRoutes) {
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FST");
  Airline(".cfg", kFirstAirline);
  Airline("_Economics.cfg", "JETA=67\nLOADFACTOR=1,2,3,4,5,6\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_EQ(AirlineConfig.LoadFactorAdjust[5], 6);

  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "SND");
  Airline(".cfg", "NAME=Second Air\n");
  // SND has no economics file of its own, so the shared one is read. Its figures differ from those
  // of FST, which makes a leftover visible.
  Shared("Economics.cfg", "JETA=134\nLOADFACTOR=0,0,0,0,0,9\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // The file gives a price per gallon and the record holds one per pound: 134 / 6.7 is 20, where
  // the first airline's 67 gave 10.
  EXPECT_NEAR(AirlineConfig.JetAPrice, 20.0, 1e-9);
  EXPECT_EQ(AirlineConfig.LoadFactorAdjust[5], 9);
}

// A failed load returns -1 and keeps the airline already in memory. The record may therefore be
// reset only after the new file has been opened.
TEST_F(AirlineSwitch, AMissingFileLeavesTheRecordAsItWas) {
  Airline(".cfg", "HOMEBIAS=80\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "NONE");
  EXPECT_EQ(vt::LoadAirline(), -1);
  EXPECT_EQ(AirlineConfig.HOMEBIAS, 80);
  EXPECT_TRUE(Logged("ERROR: LoadAirline not opened (" + airlines_ + "NONE.cfg)"));
}

// The code becomes part of a file name, so one that holds a path separator or a drive, or is
// empty, gives -1. LoadSchedule builds on the same code and is held to the same rule.
TEST_F(AirlineSwitch, ACodeThatNamesAnotherFolderIsNotOpened) {
  // Reading this file would set HOMEBIAS to 80, which the check after the loop would show.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Elsewhere.cfg", "HOMEBIAS=80\n"));
  for (const char* code : {"..\\Elsewhere", "../Elsewhere", "C:\\Elsewhere", ""}) {
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, code);
    EXPECT_EQ(vt::LoadAirline(), -1) << code;
    EXPECT_EQ(vt::LoadSchedule(), -1) << code;
  }
  EXPECT_EQ(AirlineConfig.HOMEBIAS, 50);
}

class AirlineLog : public AirlineWorld {};

// AirlineQuiet is the switch between the two reads: the first load logs the values and sets it to
// 1, and later loads find it set and leave the value lines out.
TEST_F(AirlineLog, TheFirstReadLogsTheValuesAndLaterReadsDoNot) {
  Airline(".cfg",
          "NAME=Ridgeline Air\nCODE=RDG\nHOMEBASE=kden\nPOLICYPOS=5\nARRIVALMAX=300\nMAINTENANCE=b\n"
          "LANDVISIBILITY=2400\nPOLICYETE=1\nHOURS_BETWEEN_MEALS=6\nPREFERREDFO=Marcus\nPREFERREDFA=Ann\n"
          "ATCNAME=Ridgeline\nSETCODE=7\nDISPATCHER=J K Wallace\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // The log shows values as stored, not as written: kden appears as KDEN, POLICYPOS=5 as 10 and
  // ARRIVALMAX=300 as 240. MAINTENANCE is held as a number but logged as its upper-case letter.
  for (const char* line :
       {"Code: RDG", "HomeBase: KDEN", "PolicyPOS: 10", "ArrivalMax: 240", "Maintenance: B", "Visibility: 2400",
        "Policy Block Time: 1", "Hours_Between_Meals: 6", "ATCName: Ridgeline", "SetCode: 7"})
    EXPECT_TRUE(Logged(line)) << line;
  EXPECT_TRUE(Logged("Loaded Airline: " + airlines_ + "TST.cfg"));
  for (const std::string& m : Messages()) {
    EXPECT_EQ(m.find("Ridgeline Air"), std::string::npos) << m;  // NAME is not logged
    EXPECT_EQ(m.find("Wallace"), std::string::npos) << m;
    EXPECT_EQ(m.find("Marcus"), std::string::npos) << m;
  }
  EXPECT_EQ(vt::OptionSettings.AirlineQuiet, 1);

  size_t before = Messages().size();
  // This code and this HOMEBIAS value do not occur in the first file, so finding either in the log
  // could only come from the second load.
  Airline(".cfg", "CODE=XYZ\nHOMEBIAS=70\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  EXPECT_FALSE(Logged("Code: XYZ"));
  EXPECT_FALSE(Logged("HomeBias: 70"));
  EXPECT_GT(Messages().size(), before);  // the load itself is still logged
}

// Both settings are in place before the first read, so even that one logs neither its values nor
// the line that names the loaded file. The error line for a file that cannot be opened is dropped
// too, although AMissingFileLeavesTheRecordAsItWas, which leaves OptionsLoadCount alone, does find
// it.
TEST_F(AirlineLog, DontDisplayAirlineAndTheOptionsLoadSilenceTheirLines) {
  vt::OptionSettings.AirlineQuiet = 1;
  vt::OptionSettings.OptionsLoadCount = 1;
  Airline(".cfg", "CODE=RDG\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "NONE");
  EXPECT_EQ(vt::LoadAirline(), -1);
  for (const std::string& m : Messages()) {
    EXPECT_EQ(m.find("Code: "), std::string::npos) << m;
    EXPECT_EQ(m.find("Loaded Airline"), std::string::npos) << m;
    EXPECT_EQ(m.find("ERROR: LoadAirline"), std::string::npos) << m;
  }
}

// An empty value and an absent key count the same: PREFERREDFO is given without text, PREFERREDFA
// is not given at all, and a name is drawn for each.
TEST_F(AirlineLog, EmptyVoiceSetsAskForARandomOne) {
  Airline(".cfg", "PREFERREDFO=\n");
  ASSERT_EQ(vt::LoadAirline(), 1);
  // The drawn name cannot be known beforehand, so the expected log line is built from what the
  // record now holds.
  EXPECT_TRUE(Logged("Random FO selected: " + std::string(AirlineConfig.PREFERREDFO)));
  EXPECT_TRUE(Logged("Random FA selected: " + std::string(AirlineConfig.PREFERREDFA)));
}

}  // namespace
