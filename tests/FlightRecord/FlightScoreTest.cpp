// The score of a logged flight: sheets written by hand from the scoring rules for the clean flight
// with one thing changed, the four shared rules, and the rules that must read the record only.
#include <functional>

#include "tests/FlightRecord/ScoreFixture.h"

#include "Monitor/CabinCrew.h"
#include "Monitor/Touchdown.h"

namespace {

using sct::CleanRecord;
using sct::Lines;
using sct::ScoreTest;
using sct::SheetLines;

// One row of the sheet table. The change is applied to a fresh CleanRecord, score is what
// ScoreFlight must return, lines is the whole sheet in order, and goodwill is PaxGoodwill after
// that single call. Because the sheet is compared as a whole, a missing line, a swapped order or
// an omitted zero-point line such as "Landed at KCCC" fails the row.
struct SheetCase {
  const char* name;
  std::function<void(vt::logrec&)> change;
  int score;
  Lines lines;
  int goodwill;
};

// Adds nothing to ScoreTest; it only gives these tests their own suite name while SetUp, Add and
// the reset state come from the shared fixture.
class FlightScore : public ScoreTest {};

TEST_F(FlightScore, SheetsOfOneChangeToTheCleanFlight) {
  // The unchanged flight gives 85 + 5 = 90, and each row departs from that by its own lines. A
  // priority flight 12 minutes late loses the on-time 5, then 5 for the delay and 5 again for the
  // doubling: 85 - 5 - 5 = 75. The score stops at zero: "penalties above the base" sums to 90 - 95
  // = -5 but must return 0. There is no such stop at 100, since the bonus row reaches 105. A crash
  // and a checkride end the sheet without a "Final Computed Score" line.
  const SheetCase cases[] = {
      {"clean", [](vt::logrec&) {}, 90,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Final Computed Score", 90}}, 1},
      {"crashed", [](vt::logrec& r) { std::strcpy(r.Code, "XX"); }, 0,
       {{"Base Score", 85}, {"Aircraft crashed", -85}}, -50},
      {"12 late of 100", [](vt::logrec& r) { r.Minutes = 112; }, 80,
       {{"Base Score", 85}, {"Late by 12 minutes", -5}, {"Final Computed Score", 80}}, -4},
      {"12 late, priority", [](vt::logrec& r) { r.Minutes = 112; r.Special = 1; }, 75,
       {{"Base Score", 85}, {"Late by 12 minutes", -5}, {"Points doubled (priority)", -5},
        {"Final Computed Score", 75}}, -9},
      // A waived timing item leaves the flight on time.
      {"late waived", [](vt::logrec& r) { r.Minutes = 112; r.PenaltyWaivers = 1; }, 90,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Final Computed Score", 90}}, 1},
      {"20 early of 100", [](vt::logrec& r) { r.Minutes = 80; }, 80,
       {{"Base Score", 85}, {"Early by 20 minutes", -5}, {"Final Computed Score", 80}}, 0},
      {"early waived by the late bit", [](vt::logrec& r) { r.Minutes = 80; r.PenaltyWaivers = 1; }, 90,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Final Computed Score", 90}}, 1},
      {"return to the departure", [](vt::logrec& r) { std::strcpy(r.DST, "KAAA"); }, 85,
       {{"Base Score", 85}, {"Checkride", 85}}, 0},
      {"flap and 250 kt speeds waived by one bit",
       [](vt::logrec& r) { r.Violations = 0x40 | 0x80; r.PenaltyWaivers = uint64_t{0x8} << 32; }, 90,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Final Computed Score", 90}}, 1},
      {"flap and 250 kt speeds", [](vt::logrec& r) { r.Violations = 0x40 | 0x80; }, 80,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Flaps speed exceeded", -5},
        {"Exceeded 250K under 10K ft", -5}, {"Final Computed Score", 80}}, 1},
      {"penalties above the base",
       [](vt::logrec& r) { r.Violations = 0x8 | 0x10 | 0x20 | 0x200 | 0x2000 | 0x4000 | 0x8000; }, 0,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Gear damaged", -20}, {"Gear speed exceeded", -5},
        {"Flaps damaged by overspeed", -20}, {"Belly Landing", -20}, {"A/C Max Speed Exceeded", -10},
        {"Failed to promptly unload", -10}, {"Stalled aircraft enroute", -10}, {"Final Computed Score", 0}}, -10},
      {"bonuses only", [](vt::logrec& r) { r.Comment = 0x40 | 0x80 | 0x400; }, 105,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"PAXCOM: Smooth Flight!", 5},
        {"PAXCOM: Very nice landing", 5}, {"PAXCOM: Professional Job", 5}, {"Final Computed Score", 105}}, 6},
      // Beyond the first row's 700 fpm only: one point of the rating; a type-3 flight's hard landing costs 5.
      {"hard landing on a type-3 flight", [](vt::logrec& r) { r.LandSpeed = -750; r.Type = 3; }, 75,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Damage: L", -10}, {"PAXCOM: Hard Landing", -5},
        {"Final Computed Score", 75}}, -10},
      {"fragile cargo undamaged", [](vt::logrec& r) { r.Special = 2; r.PAX = 0; r.Type = 1; }, 95,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Fragile/Live Undamaged", 5},
        {"Final Computed Score", 95}}, 1},
      {"weather cancellation without weather", [](vt::logrec& r) { std::strcpy(r.Code, "CW"); }, 60,
       {{"Base Score", 85}, {"Unjustified Wx Cancel", -25}, {"Final Computed Score", 60}}, -5},
      {"weather cancellation in low visibility",
       [](vt::logrec& r) { std::strcpy(r.Code, "CW"); r.SnapFlag = 1; r.SnapVis = 1000; r.SnapWind = 5; r.SnapCeil = 3000; },
       85, {{"Base Score", 85}, {"Final Computed Score", 85}}, 0},
      {"pilot-error cancellation on a priority flight", [](vt::logrec& r) { std::strcpy(r.Code, "CP"); r.Special = 1; },
       55, {{"Base Score", 85}, {"Cancellation/Pilot Error", -30}, {"Final Computed Score", 55}}, -1},
      {"emergency declared and landed", [](vt::logrec& r) { r.Comment = 0x3000; }, 85,
       {{"Base Score", 85}, {"Emergency Reported", 0}, {"Landed w/o Incident", 0}, {"Final Computed Score", 85}}, 0},
      {"landed elsewhere", [](vt::logrec& r) { std::strcpy(r.InAirport, "KCCC"); }, 90,
       {{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Landed at KCCC", 0}, {"Final Computed Score", 90}}, 1},
  };
  for (const SheetCase& c : cases) {
    // GoogleTest runs SetUp once per test, not per row, so it is called again here. Without it the
    // logbook would keep growing and the goodwill and sheet of the row before would still be in
    // the globals.
    SetUp();
    vt::logrec r = CleanRecord();
    c.change(r);
    Add(CleanRecord());  // the flight scored is not the first of the logbook
    const int index = Add(r);
    // ScoreFlight has to run before the sheet and the goodwill are read: its return value is only
    // one of three results, the other two being left in vt::ScoreSheet and vt::PaxGoodwill.
    const int score = vt::ScoreFlight(index);
    EXPECT_EQ(score, c.score) << c.name;
    EXPECT_EQ(SheetLines(), c.lines) << c.name;
    EXPECT_EQ(vt::PaxGoodwill, c.goodwill) << c.name;
  }
}

// Leaving the taxiway costs points under the airline's grass policy, unless either end of the flight
// has a runway longer than its longest hard one (a grass field, where there is no taxiway to keep).
TEST_F(FlightScore, TaxiwayViolationUnderTheGrassPolicy) {
  // The first three rows hold the policy and the violation fixed and move only the grass field, so
  // they show that one grass end, whichever it is, lifts the penalty. The other three show that
  // neither the policy nor the violation bit costs anything alone.
  struct Case {
    int policy, violation, grassAt;  // grassAt: 0 none, 1 the departure, 2 the destination
    bool penalised;
  } cases[] = {
      {1, 1, 0, true}, {1, 1, 1, false}, {1, 1, 2, false}, {0, 1, 0, false}, {1, 0, 0, false}, {0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    vt::AirlineConfig.POLICYGRASS = c.policy;
    vt::AirportTable.Count = 2;
    const char* idents[] = {"KAAA", "KBBB"};
    // The two table entries carry the SRC and DST of CleanRecord, so the scoring can find both
    // ends of the flight. At a grass end the longest runway is 4000 and the longest hard one 0;
    // elsewhere both are 9000, and equal lengths do not count as grass.
    for (int i = 0; i < 2; ++i) {
      std::strcpy(vt::AirportTable.Icao[i], idents[i]);
      std::strcpy(vt::AirportTable.Icao1[i], idents[i]);
      vt::AirportTable.Rwy[i] = c.grassAt == i + 1 ? 4000 : 9000;
      vt::AirportTable.HardRwy[i] = c.grassAt == i + 1 ? 0 : 9000;
    }
    vt::logrec r = CleanRecord();
    // Bit 0x1000 is the same one the flight summary sets when the aircraft left the hard surface.
    r.Violations = c.violation ? 0x1000 : 0;
    Add(CleanRecord());
    vt::ScoreFlight(Add(r));
    // Stays false when the line is absent, and also when it is there with points other than -5, so
    // a penalised row checks both the text and the amount.
    bool found = false;
    for (const auto& line : SheetLines())
      if (line.first == "Did not stay on taxiway") found = line.second == -5;
    // The three numbers are printed without separators: "110" means policy 1, violation 1 and no
    // grass field.
    EXPECT_EQ(found, c.penalised) << c.policy << c.violation << c.grassAt;
  }
}

// Against an arrival of 1200, read as 12:00, one band at most may add its line. 12:01 lies within
// 2, 5 and 10 minutes of the schedule but gets the 10 points alone, and 12:45 costs 5, not 2 + 5.
// Between the bands nothing is added, as at 12:12.
TEST_F(FlightScore, ScheduledArrivalBandsDoNotAddUp) {
  vt::AirlineConfig.SCORELOCAL = 1;
  struct Case {
    int inHour, inMin;
    Lines items;  // between the on-time line and the final line
  } cases[] = {
      {12, 16, {{"Sched. Arrival Late", -2}}},
      {12, 45, {{"Sched. Arrival Late", -5}}},
      {12, 12, {}},
      {11, 56, {{"Sched. Arrival <= 5 mins", 5}}},
      {11, 52, {{"Sched. Arrival <= 10 mins", 2}}},
      {12, 1, {{"Sched. Arrival <= 2 mins!", 10}}},
  };
  for (const Case& c : cases) {
    // Emptying the logbook by its count lets each row reuse index 0. A full SetUp here would reset
    // the airline configuration and with it SCORELOCAL, which is set once before the loop.
    vt::LogCount = 0;
    vt::logrec r = CleanRecord();
    // CleanRecord leaves Arrival at -1, and the sheets of the other tests show no arrival line;
    // this test needs a real time to compare with.
    r.Arrival = 1200;
    r.LocalInHour = static_cast<int16_t>(c.inHour);
    r.LocalInMin = static_cast<int16_t>(c.inMin);
    r.InHour = 3;  // the zulu time is read only when the pilot flies on zulu time
    const int score = vt::ScoreFlight(Add(r));
    Lines want{{"Base Score", 85}, {"Ontime with no Block revs", 5}};
    // Starts from 85 + 5 and adds the band's points, so the expected final line follows from the
    // row: at 12:45 it is 90 - 5 = 85.
    int total = 90;
    for (const auto& item : c.items) {
      want.push_back(item);
      total += item.second;
    }
    want.emplace_back("Final Computed Score", total);
    EXPECT_EQ(SheetLines(), want) << c.inHour << ":" << c.inMin;
    EXPECT_EQ(score, total);
  }
}

// With one record only index 0 is valid. Index 1 is the first one past the end, and -7 covers the
// negative side. The return value is 0 although the sheet shows the base 85, so a caller cannot
// take the score from the lines here. As nothing is reset between the calls, the single line also
// proves that every call starts a new sheet.
TEST_F(FlightScore, AnIndexOutsideTheLogbookGivesTheBaseLineAlone) {
  Add(CleanRecord());
  for (int index : {1, 4096, -7}) {
    EXPECT_EQ(vt::ScoreFlight(index), 0) << index;
    EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}})) << index;
  }
}

// Index 0 is an ordinary flight, not a mark for "no flight": the fault adds its line and the sum
// is 85 + 5 + 10 = 100.
TEST_F(FlightScore, TheFirstRecordGetsTheFailureBonus) {
  vt::logrec r = CleanRecord();
  r.Fault = 312;
  Add(r);
  EXPECT_EQ(vt::ScoreFlight(0), 100);
  EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}, {"Ontime with no Block revs", 5},
                                 {"Completed w/mech fault 312", 10}, {"Final Computed Score", 100}}));
}

TEST_F(FlightScore, TheComplainingPassengerComesFromTheRecord) {
  vt::logrec r = CleanRecord();
  r.Minutes = 130;  // 30 minutes late: a complaint only with a complainer aboard (above 24)
  // The waiver removes the late item, so the on-time 5 remains and the passenger complaint is the
  // only thing that can still change the score: 85 + 5 - 6 = 84.
  r.PenaltyWaivers = 1;
  r.Complainer = 11;
  const int with = Add(r);
  // 11 and 10 are the two sides of the limit: a Complainer value of 10, which CleanRecord also
  // uses, means that nobody complains.
  r.Complainer = 10;
  const int without = Add(r);
  vt::StageTransition.complainer = 1;  // the current flight's flag must not count for logged flights
  vt::CurrentRecord.ComplainerValue = 1;
  vt::ScoreFlight(with);
  EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"PAXCOM: Late Arrival", -6},
                                 {"Final Computed Score", 84}}));
  vt::ScoreFlight(without);
  EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}, {"Ontime with no Block revs", 5}, {"Final Computed Score", 90}}));
}

TEST_F(FlightScore, TheCurrentFlightsStateCountsOnlyForTheFlightJustFlown) {
  vt::logrec r = CleanRecord();
  r.Logno = 42;
  r.Seq = 1;
  std::strcpy(r.Code, "DM");
  r.Comment = 0x80;
  const int earlier = Add(r);
  const int last = Add(r);
  // The newest entry of the logbook and CurrentRecord now hold the same flight. The earlier entry
  // is an identical copy, with the same Logno and Seq, so only its place in the logbook tells the
  // two apart.
  vt::CurrentRecord.Rec = r;
  // Both values are global and stay set for the two calls below. The later flight is scored first,
  // so the earlier one also shows that Justified does not carry over: it must still lose 20 for
  // the delay and keep the 5 for the professional job, 85 + 5 - 20 = 70.
  vt::FailureActive = 1;
  vt::StageTransition.bounceUpdates = 40;
  // The flight just flown: the active failure justifies the mechanical delay, the bounce spoils the
  // professional job.
  EXPECT_EQ(vt::ScoreFlight(last), 85);
  EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}, {"Final Computed Score", 85}}));
  EXPECT_EQ(vt::ScoreSheet.Justified, 1);
  // A flight of the past keeps its own score while the current flight goes on.
  EXPECT_EQ(vt::ScoreFlight(earlier), 70);
  EXPECT_EQ(SheetLines(), (Lines{{"Base Score", 85}, {"PAXCOM: Professional Job", 5}, {"Mechanical Delay", -20},
                                 {"Final Computed Score", 70}}));
}

// The result is planned minus actual with its sign, negative when late, and is not cut to 0 inside
// the tolerance: 300 planned and 290 flown return 10 although 46 minutes early are allowed. Both
// tolerances grow with the planned time, from 5 and 10 at the short end to 16 and 46 at 300
// minutes. For the sheets above, 100 minutes allow 6 late and 16 early, so 12 late and 20 early
// are both outside.
TEST(ScoreRules, OnTimeTolerance) {
  struct {
    int planned, actual, result, late, early;
  } cases[] = {{30, 30, 0, 5, 10}, {100, 112, -12, 6, 16}, {300, 290, 10, 16, 46}, {0, 5, -5, 5, 10}};
  for (const auto& c : cases) {
    int late = 0, early = 0;
    EXPECT_EQ(vt::OnTimeTolerance(c.planned, c.actual, &late, &early), c.result) << c.planned;
    EXPECT_EQ(late, c.late) << c.planned;
    EXPECT_EQ(early, c.early) << c.planned;
  }
}

// G values are in ten-thousandths, so 25000 is 2.5 G. The rating starts at 10 and loses a point
// for each limit passed, with a letter naming the kind of damage; a crash or hypoxia of live cargo
// drops it to 0 at once. The ferry row comes out at 10 even with the crash code, so that exemption
// goes before the crash.
TEST(ScoreRules, CargoDamageRating) {
  struct {
    int special, minG, maxG, fpm, altMins;
    const char* code;
    int rating;
    const char* letters;
  } cases[] = {
      {8, 0, 40000, 2000, 90, "XX", 10, ""},   // ferry: always undamaged
      {4, 9000, 11000, -150, 35, "--", 0, "H"}, // live cargo above the hypoxia level
      {4, 9000, 11000, -150, 30, "--", 10, ""},
      {0, 9000, 25000, -150, 0, "--", 9, "G"},  // above row 0 (2.4) only
      {0, 9000, 33000, -950, 0, "--", 4, "GL"},
      {2, 600, 11000, -150, 0, "--", 8, "g"},   // fragile: below 0.12 and 0.07, not 0.055
      {0, 9000, 11000, -150, 0, "XX", 0, "C"},
  };
  for (const auto& c : cases) {
    // Left uninitialised on purpose of the check: the function must end the string itself, even
    // when there is no damage and the expected text is empty.
    char letters[8];
    EXPECT_EQ(vt::CargoDamageRating(c.special, 0, c.minG, c.maxG, c.fpm, c.altMins, c.code, letters), c.rating)
        << c.special << " " << c.maxG;
    EXPECT_STREQ(letters, c.letters);
  }
}

// Each row sets one source of the bonus and leaves the others at 0. The message prints the fault
// number alone, so the four rows with fault 0 can be told apart only by their expected values 20,
// 25, 35 and 1.
TEST(ScoreRules, FailureScoreBonus) {
  struct {
    int fault, faultAlt, writer, cabin, active, bonus;
  } cases[] = {
      {312, 0, 183, 0, 0, 20},  // folded to 300: no row of its own
      {200, 0, 183, 0, 0, 15},  // the row's bonus
      {401, 0, 183, 0, 0, 40},  // folded to 400, and the fuel-leak row
      {701, 0, 183, 0, 0, 30},
      {100, 0, 183, 0, 0, 0},
      {0, 0, 183, 0, 1, 20},    // a failure active on the flight just flown
      {0, 0, 183, 1, 0, 25},
      {0, 0, 183, 2, 0, 35},
      {0, 2500, 16, 0, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::FailureScoreBonus(c.fault, c.faultAlt, c.writer, c.cabin, c.active), c.bonus) << c.fault;
}

// The flags are bits and can be combined: 31 minutes at altitude and a delay of 40 minutes give 4
// | 8. A complainer makes the passengers stricter, since a landing at -550 raises bit 1 only with
// one aboard, while a bank of 46 raises bit 2 without any. A delay of 39 minutes passes where 40
// does not.
TEST(ScoreRules, PaxComplaintFlags) {
  struct {
    int minG, maxG, fpm, altMins, turb, bank, planned, actual, complainer, flags;
  } cases[] = {
      {9000, 11000, -150, 0, 0, 0, 100, 100, 0, 0},
      {9000, 18000, -150, 0, 0, 0, 100, 100, 1, 2},  // above 1.7 with a complainer aboard
      {9000, 18000, -150, 0, 2, 0, 100, 100, 1, 0},  // turbulence excuses the G
      {9000, 11000, -150, 0, 0, 46, 100, 100, 0, 2},
      {9000, 11000, -550, 0, 0, 0, 100, 100, 1, 1},
      {9000, 11000, -550, 0, 0, 0, 100, 100, 0, 0},
      {9000, 11000, -150, 31, 0, 0, 100, 140, 0, 4 | 8},
      {9000, 11000, -150, 0, 0, 0, 100, 139, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::PaxComplaintFlags(c.minG, c.maxG, c.fpm, c.altMins, c.turb, c.bank, c.planned, c.actual,
                                    c.complainer),
              c.flags)
        << c.maxG << " " << c.fpm;
}

// PassengersPleased takes no index and reads the marks of the current flight, not the logbook. One
// spoiled mark is enough to turn the answer to 0. The pair at 30 and 31 degrees fixes the bank
// limit, and leaving the hard surface is forgiven when the aircraft is capable of unpaved ground.
TEST_F(FlightScore, PassengersPleasedByTheFlightJustFlown) {
  struct {
    const char* name;
    void (*change)();
    int pleased;
  } cases[] = {
      {"clean", [] {}, 1},
      {"banked 31 degrees", [] { vt::FlightMarks.MaxBank = 31; }, 0},
      {"banked 30 degrees", [] { vt::FlightMarks.MaxBank = 30; }, 1},
      {"taxied at 38 kt", [] { vt::FlightMarks.MaxTaxiSpeed = 38; }, 0},
      {"ear pain", [] { vt::FlightMarks.EarPain = 1; }, 0},
      {"cabin temperature", [] { vt::FlightMarks.CabinTemperature = 1; }, 0},
      {"off the hard surface", [] { vt::FlightMarks.LeftHardSurface = 1; }, 0},
      {"off the hard surface, allowed", [] { vt::FlightMarks.LeftHardSurface = vt::FlightMarks.UnpavedCapable = 1; }, 1},
      {"firm landing", [] { vt::CurrentRecord.Rec.LandSpeed = -250; }, 0},
      {"a go-around", [] { vt::StageTransition.goArounds = 1; }, 0},
      {"service planned, not done", [] { vt::FlightQuality.ServicePlanned = 1; vt::FlightQuality.DescentAnnounced = 1; }, 0},
      {"cancelled", [] { std::strcpy(vt::CurrentRecord.Rec.Code, "CP"); }, 0},
  };
  for (const auto& c : cases) {
    vt::ResetTouchdownState();
    vt::ResetFlightScoreState();
    // Cleared by hand in each pass so that the go-around row cannot spoil the rows after it.
    vt::StageTransition.goArounds = 0;
    vt::CurrentRecord.Rec = CleanRecord();
    // Applied last, because the resets and the copy of CleanRecord before it would wipe out what
    // the row sets.
    c.change();
    EXPECT_EQ(vt::PassengersPleased(), c.pleased) << c.name;
  }
}

}  // namespace
