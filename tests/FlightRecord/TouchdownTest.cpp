// IN and the flight summary: the guards, the fuel burn report, the violation and comment bits with
// the nice, hard and smooth rules, and the substitute touchdown G.
#include <cstring>

#include "Foundation/Options.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Units.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Random.h"
#include "WorldData/AircraftConfig.h"
#include "tests/FlightRecord/FlightLogFixture.h"

namespace {

// Shared state for the tests of vt::SIT and the touchdown functions. They take their input from
// globals and leave their results in FlightSummary, CurrentRecord.Rec, Touchdown and the log, so
// the helpers below fill those globals and the tests read the results back. The helpers are static
// because they touch no member of the fixture.
class Summary : public frtest::FlightLogTest {
 protected:
  void SetUp() override {
    // The base comes first: it resets the monitor state and sets the simulator clock, and the
    // values below are laid on top of that. Table tests call this method again for each row and
    // pair it with TearDown.
    FlightLogTest::SetUp();
    vt::ResetTouchdownState();
    vt::ResetLogbookOpsState();
    // Empty ON and IN texts stand for a flight that has not landed yet; SIT refuses to work until
    // ON is filled.
    vt::FlightOnText[0] = 0;
    vt::FlightInText[0] = 0;
    vt::OptionSettings.NiceLandingMinRate = 0;
    vt::OptionSettings.NiceLandingMaxRate = 200;
  }
  void TearDown() override {
    // The texts are globals that outlive the test, so a landing left here would let a later SIT
    // pass its ON guard.
    vt::FlightOnText[0] = 0;
    vt::FlightInText[0] = 0;
    FlightLogTest::TearDown();
  }
  // A landed passenger flight, on time, with a gentle touchdown of `fpm`.
  static void Landed(int fpm, int pax = 100) {
    // ON filled and IN empty is the one combination that SIT accepts. Call this before setting
    // anything special, since it overwrites the code, the planned time, the G range and the cabin
    // crew mark.
    std::strcpy(vt::FlightOnText, "14-MAR-24 11:00Z");
    vt::FlightInText[0] = 0;
    std::strcpy(vt::CurrentRecord.Rec.Code, "--");
    // No planned time and no cabin crew keep the bad-service comment out of the tests that are
    // about something else.
    vt::CurrentRecord.Rec.ETE = 0;
    vt::CurrentFlight.Passengers = pax;
    vt::Touchdown.VerticalSpeed = fpm;
    // In ten-thousandths of a G: 0.9 to 1.2 lies well inside the 0.6 to 1.4 that still counts as a
    // smooth flight.
    vt::StageTransition.gMin = 9000;
    vt::StageTransition.gMax = 12000;
    vt::FlightMarks.CabinCrewAboard = 0;
  }
  static void StageTimes(int off, int toc, int tod, int on, int in) {
    // Minutes are counted from OUT, which is therefore 0 and has no parameter. Inside this class
    // the plain name StageTimes means this helper, so the global needs its vt:: prefix.
    vt::StageTimes.minutesAtOff = off;
    vt::StageTimes.minutesAtToc = toc;
    vt::StageTimes.minutesAtTod = tod;
    vt::StageTimes.minutesAtOn = on;
    vt::StageTimes.minutesAtIn = in;
  }
  static void Fuel(int loaded, int out, int off, int toc, int tod, int on, int in) {
    // These are the amounts left in the tanks at each stage, not the amounts burned; the report
    // forms the differences.
    vt::StageTimes.fuelLoaded = loaded;
    vt::StageTimes.fuelOut = out;
    vt::StageTimes.fuelOff = off;
    vt::StageTimes.fuelToc = toc;
    vt::StageTimes.fuelTod = tod;
    vt::StageTimes.fuelOn = on;
    vt::StageTimes.fuelIn = in;
  }
};

TEST_F(Summary, FuelBurnByPhase) {
  StageTimes(10, 30, 90, 110, 120);
  // Climb burns 19500 - 17500 = 2000 in 30 - 10 = 20 minutes, or 6000 an hour; cruise 3000 in 60
  // minutes gives 3000, and descent 500 in 20 gives 1500. The block total runs from OUT to IN,
  // 19900 - 13900 = 6000, so the 100 burned between loading and OUT are not in it.
  Fuel(20000, 19900, 19500, 17500, 14500, 14000, 13900);
  vt::ReportFuelBurn();
  for (const char* line :
       {"Fuel Burn Data for Flight", "Fuel @ LOADED = 20000", "Minutes @ TOC = 30", "Fuel @ IN = 13900",
        "Fuel Used:  Taxi out=400, Climb=2000, Cruise=3000, Descent=500, Taxi in=100, Total Taxi=500, Total Flight=5500, "
        "Total Block=6000.",
        "Minutes:  Taxi out=10, Climb=20, Cruise=60, Descent=20, Taxi in=10, Total Taxi=20, Total Flight=100, Total "
        "Block=120.",
        "CLB PPH = 6000.0", "CRZ PPH = 3000.0", "DES PPH = 1500.0"})
    EXPECT_TRUE(Logged(line)) << line;

  // A stage time of 0 counts as a stage never reached, and the report logs a failure with all its
  // inputs. The times are put right again before the fuel reading at ON is set to 0, so that each
  // failure is caused by one value alone.
  StageTimes(10, 0, 90, 110, 120);
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CFBFF Time Failure - Out:0, Off:10, TOC:0, TOD:90, On:110, In:120."));
  StageTimes(10, 30, 90, 110, 120);
  Fuel(20000, 19900, 19500, 17500, 14500, 0, 13900);
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CFBFF Fuel Failure - Loaded:20000, Out:19900, Off:19500, TOC:17500, TOD:14500, On:0, In:13900."));
  // The top of climb in the minute of OFF: a climb of 0 minutes has no flow.
  StageTimes(10, 10, 90, 110, 120);
  Fuel(20000, 19900, 19500, 17500, 14500, 14000, 13900);
  // TOC equals OFF here, but neither is 0, so the time check lets it through and the flow has to
  // be given as 0.0 without dividing by the 0 minutes. The blanks before the number belong to the
  // expected text.
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CLB PPH =   0.0"));
}

TEST_F(Summary, GuardsWithoutOnAndAfterIn) {
  vt::SIT();
  EXPECT_TRUE(Logged("SIT(On)"));
  EXPECT_EQ(vt::FlightSummary.Done, 0);
  Landed(-150);
  // Has to follow Landed, which empties the IN text. With both texts filled the flight is already
  // in, and SIT must leave Done at 0 instead of writing a second summary.
  std::strcpy(vt::FlightInText, "14-MAR-24 11:10Z");
  vt::SIT();
  EXPECT_TRUE(Logged("SIT(In)"));
  EXPECT_EQ(vt::FlightSummary.Done, 0);
}

// In the Comment bits 0x40 is the nice landing, 0x400 the smooth flight and 0x80 the pro service.
// A hard touchdown loses the first and the last but can stay smooth; a G outside the limits loses
// only 0x400. Gear damage is violation 0x8 on the cancelled flight, but not under a declared
// emergency, where the landing earns 0x3000.
TEST_F(Summary, ViolationsAndComments) {
  struct Case {
    const char* name;
    void (*prepare)();
    int violations, comment;
    const char* text;  // a piece of the "Comments:" or "Violations:" line, or 0
  } cases[] = {
      {"gentle", [] {}, 0, 0x40 | 0x400 | 0x80, " Nice Landing! Smooth flight! Pro service!"},
      {"declared emergency and landing", [] { vt::EmergencyDeclared = 1; vt::FlightMarks.GearDamaged = 1; }, 0, 0x3000,
       " Emergency declared! Successful Emergency Landing!"},
      {"cancelled", [] { std::strcpy(vt::CurrentRecord.Rec.Code, "CP"); vt::FlightMarks.GearDamaged = 1; }, 0x8, 0, nullptr},
      {"no passengers", [] { vt::CurrentFlight.Passengers = 0; }, 0, 0, " ACI=0. None."},
      {"hard within MLW",
       [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = 60000; vt::Touchdown.Weight = 55000; },
       0, 0x400, nullptr},
      {"hard above MLW",
       [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = 60000; vt::Touchdown.Weight = 65000; },
       0, 0x400, " VERY HARD Landing!"},
      {"hard, no MLW", [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = -1; }, 0, 0x400,
       " HARD Landing!"},
      {"smooth at the edges", [] { vt::StageTransition.gMin = 6000; vt::StageTransition.gMax = 14000; }, 0, 0x40 | 0x400 | 0x80,
       nullptr},
      {"below 0.6 G", [] { vt::StageTransition.gMin = 5999; }, 0, 0x40 | 0x80, nullptr},
      {"above 1.4 G", [] { vt::StageTransition.gMax = 14001; }, 0, 0x40 | 0x80, nullptr},
      {"off the hard surface", [] { vt::FlightMarks.LeftHardSurface = 1; }, 0x1000, 0x40 | 0x400, " Off hard surface."},
  };
  for (const Case& c : cases) {
    SetUp();
    // -1 means that no maximum landing weight is known. This and Landed go before prepare, so that
    // a row can replace any of the defaults.
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    Landed(-150);
    c.prepare();
    vt::SIT();
    EXPECT_EQ(vt::FlightSummary.Violations, c.violations) << c.name;
    EXPECT_EQ(vt::FlightSummary.Comment, c.comment) << c.name;
    EXPECT_EQ(vt::CurrentRecord.Rec.Comment, c.comment) << c.name;
    // Rows without a text start as found and so check the bits alone; the others need their piece
    // in a line that begins with "Comments:" or "Violations:".
    bool found = c.text == nullptr;
    for (const std::string& line : LogLines())
      if (c.text && (line.rfind("Comments:", 0) == 0 || line.rfind("Violations:", 0) == 0) &&
          line.find(c.text) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << c.name;
    vt::EmergencyDeclared = 0;
    TearDown();
  }
}

// The touchdown rate is negative and its size is compared with the window, so -250 is nice in
// 100..300 but not in 0..200. When the touchdown zone rule is on, its result replaces the option
// window in both directions: result 1 accepts -480 although the maximum is 200, and result 2
// refuses -150 although it lies inside.
TEST_F(Summary, NiceLandingWindows) {
  struct {
    int min, max, rating, tdzMode, tdzResult, fpm;
    bool nice;
  } cases[] = {
      {0, 200, 0, 0, 0, -150, true},  {0, 200, 0, 0, 0, -250, false},  {100, 300, 1, 0, 0, -250, true},
      {100, 300, 1, 0, 0, -50, false}, {200, 400, 2, 0, 0, -390, true}, {200, 500, 3, 0, 0, -480, true},
      {0, 200, 0, 1, 1, -480, true},  // the touchdown zone's 0..500
      {0, 200, 0, 1, 2, -150, false},
  };
  for (const auto& c : cases) {
    SetUp();
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    // These replace the 0..200 window from SetUp and must therefore come after it, as must the
    // touchdown zone result.
    vt::OptionSettings.NiceLandingMinRate = c.min;
    vt::OptionSettings.NiceLandingMaxRate = c.max;
    vt::OptionSettings.LANDING_RATE_NICE = c.rating;
    vt::OptionSettings.ENABLE_TDZ_NICE_LANDING = c.tdzMode;
    vt::FlightEventResult.TdzResult = c.tdzResult;
    Landed(c.fpm);
    vt::SIT();
    EXPECT_EQ((vt::FlightSummary.Comment & 0x40) != 0, c.nice) << c.min << ".." << c.max << " " << c.fpm;
    if (c.tdzMode && c.tdzResult == 1) {
      EXPECT_TRUE(Logged("Using TDZ Landing Criteria for 'Nice Landing'."));
    }
    // SetUp of this class restores the two window limits but not this switch, so it is turned off
    // here for the rows and tests that follow.
    vt::OptionSettings.ENABLE_TDZ_NICE_LANDING = 0;
    TearDown();
  }
}

// The substitute is random, so each seed checks only the range: at least 10200 and below 30200,
// that is 1.02 G up to 3.02 G. The event inputs must receive the same number, not a second draw.
TEST_F(Summary, ASoftTouchdownGetsASubstituteGWithinTheSpread) {
  for (unsigned seed : {1u, 7u, 12345u}) {
    vplat::SeedRand(seed);
    vt::FlightSensors.gForce = 10000;
    Set("(A:G FORCE,Gforce)", 1.0);
    vt::TouchdownMeasurements();
    EXPECT_GE(vt::Touchdown.G, 10200) << seed;
    EXPECT_LT(vt::Touchdown.G, 10200 + 20000) << seed;
    EXPECT_EQ(vt::FlightEventInputs.TouchdownG, vt::Touchdown.G);
  }
  // The simulator variable still answers 1.0, so the 14500 expected below can only come from the
  // sensor value.
  vt::FlightSensors.gForce = 14500;  // a firm touchdown is kept
  vt::TouchdownMeasurements();
  EXPECT_EQ(vt::Touchdown.G, 14500);
}

// The line "Comments:" of the last SIT.
static std::string CommentsLine(const std::vector<std::string>& lines) {
  // A log may hold several such lines, so the last one wins; the result is empty when there is
  // none. Searching backwards from position 0 is a test for the beginning of the line.
  std::string last;
  for (const std::string& line : lines)
    if (line.rfind("Comments:", 0) == 0) last = line;
  return last;
}

TEST_F(Summary, BadServiceOfAPassengerFlight) {
  // A 90-minute passenger flight with its cabin crew and one service ordered.
  const auto prepare = [](int ordered, int done, int skipped, int complainer) {
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    Landed(-150);
    // Set after Landed, which puts the planned time to 0. 90 minutes are enough for a service to
    // be expected, while the row with 60 shows that exactly an hour is not.
    vt::CurrentRecord.Rec.ETE = 90;
    vt::FlightMarks.CabinCrewAboard = 1;
    vt::FlightMarks.TakeoffAlertGiven = vt::FlightMarks.LandingAlertGiven = 1;
    vt::CabinServiceValues.SC = 1;
    vt::CabinServiceValues.SCO = 1;
    vt::FlightMarks.ServicesOrdered = ordered;
    vt::FlightMarks.ServicesCompleted = done;
    vt::FlightMarks.ServicesSkipped = skipped;
    vt::StageTransition.complainer = complainer;
  };
  // The first two rows are blamed on the service, once for a skipped one and once because only 1
  // of 2 was completed. Every row after them takes away one condition, and that alone must silence
  // the comment.
  struct {
    const char* name;
    int ordered, done, skipped, complainer;
    void (*also)();
    const char* text;  // nullptr: no bad-service comment
  } cases[] = {
      {"skipped, complainer", 2, 1, 1, 1, [] {}, " Bad service (1) NSP:1 SC1:1 SC2:1 SCO:1."},
      {"short, complainer", 2, 1, 0, 1, [] {}, " Bad service (1) NSP:0 SC1:1 SC2:1 SCO:1."},
      {"all done", 2, 2, 0, 1, [] {}, nullptr},
      {"service switched off", 2, 0, 1, 1, [] { vt::OptionSettings.DISABLE_NOSERV = 1; }, nullptr},
      {"an hour planned", 2, 0, 1, 1, [] { vt::CurrentRecord.Rec.ETE = 60; }, nullptr},
      {"medical emergency", 2, 0, 1, 1, [] { vt::MedicalEmergency = 1; }, nullptr},
      {"no cabin crew", 2, 0, 1, 1, [] { vt::FlightMarks.CabinCrewAboard = 0; }, nullptr},
      {"no service code", 2, 0, 1, 1, [] { vt::CabinServiceValues.SC = 0; }, nullptr},
  };
  for (const auto& c : cases) {
    SetUp();
    prepare(c.ordered, c.done, c.skipped, c.complainer);
    // Runs after prepare, since several rows undo a value that prepare has just set.
    c.also();
    vt::SIT();
    const std::string line = CommentsLine(LogLines());
    EXPECT_EQ((vt::FlightSummary.Comment & 0x8) != 0, c.text != nullptr) << c.name << ": " << line;
    if (c.text) {
      EXPECT_NE(line.find(c.text), std::string::npos) << c.name << ": " << line;
    }
    EXPECT_EQ(vt::FlightSummary.Comment & 0x80, 0) << c.name;  // never with a complainer aboard
    // Put back by hand because the rows change them through globals, and a switch left on would
    // hide the bad service in the next row.
    vt::OptionSettings.DISABLE_NOSERV = 0;
    vt::MedicalEmergency = 0;
    vt::CabinServiceValues = vt::CabinServiceValuesRec{};
    TearDown();
  }
  // Without a complainer the passengers draw: (1) when a random 0..pax is below pax/2 + skipped,
  // else (2) when a random 0 .. completed - 4 x ordered + 14 is below 7. Seeds for each outcome.
  struct {
    const char* text;
    unsigned seed = 0;
  } draws[] = {{" Bad service (1) NSP:0 SC1:1 SC2:1 SCO:2."}, {" Bad service (2) SC1:1 SC2:1 SCO:2."}, {nullptr}};
  // Repeats the two draws of SIT in the same order for 100 passengers, 2 services ordered and 1
  // completed. The first is compared with 50; the second is one of 0..7, from 1 - 8 + 14 = 7, so
  // only a 7 escapes the comment. The first seed for each outcome is kept. A further draw in SIT
  // ahead of these two would make the seeds pick other outcomes.
  for (unsigned seed = 1; seed < 500; ++seed) {
    vplat::SeedRand(seed);
    const int first = vt::RandomBelow(101);
    const int second = vt::RandomBelow(1 - 8 + 14 + 1);
    const int outcome = first < 50 ? 0 : second < 7 ? 1 : 2;
    if (draws[outcome].seed == 0) draws[outcome].seed = seed;
  }
  for (const auto& d : draws) {
    // A seed of 0 means that the search found none for this outcome; the test stops here, as the
    // checks below would say nothing.
    ASSERT_NE(d.seed, 0u);
    SetUp();
    prepare(2, 1, 0, 0);
    vt::CabinServiceValues.SCO = 2;
    // Seeded directly before SIT, so that no draw during the setup can shift the sequence the
    // search relied on.
    vplat::SeedRand(d.seed);
    vt::SIT();
    const std::string line = CommentsLine(LogLines());
    EXPECT_EQ((vt::FlightSummary.Comment & 0x8) != 0, d.text != nullptr) << d.seed << ": " << line;
    if (d.text) {
      EXPECT_NE(line.find(d.text), std::string::npos) << d.seed << ": " << line;
    }
    vt::CabinServiceValues = vt::CabinServiceValuesRec{};
    TearDown();
  }
}

TEST_F(Summary, TheTwoAircraftWithoutTrustedGDrawTheirSmoothFlight) {
  // Pass 0 marks the aircraft by its interface number and pass 1 by its type text, each alone, to
  // show that either is enough.
  for (int exempt = 0; exempt < 2; ++exempt) {
    // A rough mark: the plain text, no bit.
    SetUp();
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    Landed(-150);
    if (exempt == 0) vt::FlightMarks.AircraftInterface = 36;
    else std::strcpy(vt::AircraftConfig.TYPE, "MJ/Q-400");
    // A bank of 35 is rough by itself, so there is no draw and the text carries no number in
    // brackets.
    vt::FlightMarks.MaxBank = 35;
    vt::SIT();
    EXPECT_EQ(vt::FlightSummary.Comment & 0x400, 0);
    EXPECT_NE(CommentsLine(LogLines()).find(" Not a smooth flight this time."), std::string::npos);
    TearDown();
    // A clean flight draws 0..100: above 94 no bit, else the bit with the number.
    for (unsigned seed : {3u, 17u, 99u, 2024u}) {
      SetUp();
      vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
      Landed(-150);
      // 0.3 G would cost any other aircraft the smooth flight, as it lies below the 0.6 limit.
      vt::StageTransition.gMin = 3000;  // the G readings of these aircraft do not count
      if (exempt == 0) vt::FlightMarks.AircraftInterface = 36;
      else std::strcpy(vt::AircraftConfig.TYPE, "MJ/Q-400");
      vplat::SeedRand(seed);
      vt::SIT();
      const std::string line = CommentsLine(LogLines());
      std::smatch m;
      // The test does not say which seed gives which outcome; it requires that the bit, the
      // wording and the number agree. The match results point into line, which must stay alive
      // while m is read.
      if (vt::FlightSummary.Comment & 0x400) {
        ASSERT_TRUE(std::regex_search(line, m, std::regex(" Smooth flight \\((\\d+)\\) !"))) << line;
        EXPECT_LE(std::atoi(m[1].str().c_str()), 94) << line;
      } else {
        ASSERT_TRUE(std::regex_search(line, m, std::regex(" Not a smooth flight this time \\((\\d+)\\)!"))) << line;
        EXPECT_GT(std::atoi(m[1].str().c_str()), 94) << line;
      }
      TearDown();
    }
    // Both marks are cleared so that the interface number of pass 0 cannot answer for the type
    // text in pass 1, or either of them for a later test.
    vt::FlightMarks.AircraftInterface = 0;
    vt::AircraftConfig.TYPE[0] = 0;
  }
}

TEST_F(Summary, TheRecordsFaultDamageAndInTimes) {
  struct {
    int gear, flaps, fault;
    int damage;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 101}, {0, 1, 0, 102}, {0, 0, 305, 0}};
  // Damage and fault are separate fields: gear gives 101 and flaps 102 in LogDamage, while a fault
  // already in the record, such as 305, must come through SIT unchanged and add no damage.
  for (const auto& c : cases) {
    SetUp();
    Landed(-150);
    vt::FlightMarks.GearDamaged = c.gear;
    vt::FlightMarks.FlapDamaged = c.flaps;
    vt::CurrentRecord.Rec.Fault = c.fault;  // the in-flight failure the failure model put in
    vt::SIT();
    const vt::logrec& rec = vt::CurrentRecord.Rec;
    EXPECT_EQ(rec.LogDamage, c.damage);
    EXPECT_EQ(rec.Fault, c.fault);
    EXPECT_TRUE(ts::LogHasStart("Dam:" + std::to_string(c.damage) + " MaG:"));
    // IN at 12:05Z on day 74 of 2024, 05:05 on the simulator's local clock.
    EXPECT_EQ(rec.InYear, 2024);
    EXPECT_EQ(rec.InDay, 74);
    // The fixture's ZULU TIME is 43500 seconds: 12 hours are 43200, and the remaining 300 seconds
    // are the 5 minutes. The local clock's 18300 seconds give 05:05 in the same way.
    EXPECT_EQ(rec.InHour, 12);
    EXPECT_EQ(rec.Min, 5);
    EXPECT_EQ(rec.LocalInHour, 5);
    EXPECT_EQ(rec.LocalInMin, 5);
    TearDown();
  }
}

TEST_F(Summary, SoothingVoicesMollifyTheComplainer) {
  vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
  Landed(-150);
  vt::StageTransition.complainer = 1;
  vt::FlightMarks.SoothingAnnouncements = 1;
  vt::SIT();
  const std::string line = CommentsLine(LogLines());
  // A result of 0 from rfind means that the line begins with this text, so the mollified
  // complainer has to be reported before the landing.
  EXPECT_EQ(line.rfind("Comments: Complainer mollified by soothing voices. Nice Landing!", 0), 0u) << line;
  // The complainer is removed before the service is judged; otherwise the pro service bit checked
  // next could not be set.
  EXPECT_EQ(vt::StageTransition.complainer, 0);
  EXPECT_NE(vt::FlightSummary.Comment & 0x80, 0);  // no complainer left: the pro service stands
  EXPECT_EQ(vt::CurrentRecord.ComplainerValue, 0);
}

TEST_F(Summary, TheOnLinesAndThePassengersStayingForTheNextLeg) {
  // Starts from an empty record so that values of an earlier touchdown cannot appear in the ON
  // line.
  vt::Touchdown = vt::TouchdownRec{};
  vt::Touchdown.VerticalSpeed = -150;
  vt::Touchdown.Ias = 140;
  vt::Touchdown.Pitch = 250;
  vt::Touchdown.Bank = -120;
  vt::Touchdown.G = 12500;
  vt::Touchdown.InstantG = 12600;
  vt::Touchdown.ReaderG = 12500;
  vt::Touchdown.Count = 1;
  vt::PreviousVerticalSpeed = -300;
  std::strcpy(vt::FlightOnText, "14-MAR-24 11:00Z");
  vt::LogTouchdownLines();
  EXPECT_TRUE(Logged("ON V:-150(-300), K:140, P:250, B:-120, G:12500, ILG:12600, GFD:0, GT:12500, GC:1, L:14-MAR-24 11:00Z"));
  EXPECT_TRUE(ts::LogHasStart("GFTs: 0: "));

  vt::CurrentFlight.Passengers = 100;
  // The text at the current leg's index names the next stop. While it is filled some passengers
  // stay aboard; for 100 of them that is 50 less 0 to 24, so 26 to 50.
  vt::CurrentFlight.Leg = 0;
  std::strcpy(vt::CurrentFlight.Legs[0], "KPDX");
  for (unsigned seed : {1u, 5u, 77u}) {
    vplat::SeedRand(seed);
    vt::TouchdownServices();
    EXPECT_GE(vt::Touchdown.PassengersStaying, 50 - 24) << seed;  // pax/2 less a random 0 .. pax/4 - 1
    EXPECT_LE(vt::Touchdown.PassengersStaying, 50) << seed;
  }
  vt::CurrentFlight.Legs[0][0] = 0;  // the trip ends here: everyone leaves
  vt::TouchdownServices();
  EXPECT_EQ(vt::Touchdown.PassengersStaying, 0);
  // The passenger count is global too, so it is emptied for the tests that come after.
  vt::CurrentFlight.Passengers = 0;
}

}  // namespace
