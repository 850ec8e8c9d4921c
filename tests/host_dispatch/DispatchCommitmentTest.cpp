// What a commitment leaves for the gauges, checked against the files' own formats: a new two-leg
// trip (the demo's 301, Denver - Colorado Springs - Pueblo) writes one open record, and for each leg
// a manifest, a preflight file and a final release; a re-dispatch of that open commitment rewrites
// them but keeps both manifests; a manifest that already holds the planned payload is not built
// again; a charter takes its times when it is committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Cabin/Manifest.h"
#include "Papers/PreflightFile.h"
#include "Foundation/Logbook.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Weather/FuelEstimate.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchCommitment : public dispatchtest::DemoDispatchFixture {
 protected:
  void SetUp() override {
    DemoDispatchFixture::SetUp();
    // 301: 0955 to Colorado Springs, on at 1130 to Pueblo (arriving 1205), every day.
    const std::string schedule = root_ + "Valtorine\\Airlines\\RDG_schedule.txt";
    ASSERT_TRUE(ts::WriteFile(schedule, ts::ReadFile(schedule) +
                                            "Flight=301,KDEN,KCOS,2,955,1234567,KPUB,,,,\r\n"
                                            "Expand=301,,1040,1,1130,1205,1\r\n"));
  }
  void TearDown() override {
    vt::PreflightFile = vt::PreflightFileRec{};
    vt::ResetDispatchPageState();
    vt::ResetDispatchPlanningState();
    vt::ResetDispatchState();
    vt::ResetPlanningState();
    DemoDispatchFixture::TearDown();
  }
  std::string Manifests() const { return root_ + "Valtorine\\Data\\Manifests\\"; }
  // The final release of flight 301's leg to the destination (named with the airline's short name).
  std::string ReleaseName(const std::string& to) const {
    struct Found {
      std::string suffix, name;
    } found{"_release_301_" + to + ".txt", ""};
    vplat::FolderList(Manifests().c_str(), "*_release_301_*.txt", [](const vplat::FolderEntry& e, void* c) {
      Found& f = *static_cast<Found*>(c);
      const std::string n = e.name;
      if (n.size() >= f.suffix.size() && n.compare(n.size() - f.suffix.size(), f.suffix.size(), f.suffix) == 0) f.name = n;
      return 1;
    }, &found);
    return found.name;
  }
  std::string ReleaseOf(const std::string& to) const {
    const std::string name = ReleaseName(to);
    return name.empty() ? "" : Read(name);
  }
  std::string Read(const std::string& name) const { return ts::ReadFile(Manifests() + name); }
  // Lists the hub's flights and selects the one of the number.
  WindowHandle Selected(int number, void (*prepare)() = nullptr) {
    WindowHandle p = Open();
    if (prepare) prepare();
    vdrive::Click(p, kList);
    const auto rows = vdrive::Rows(p, kFlights);
    int row = -1;
    for (size_t r = 0; r < rows.size(); ++r)
      if (rows[r][0] == std::to_string(number)) row = static_cast<int>(r);
    EXPECT_GE(row, 0) << number;
    vdrive::ChooseRow(p, kFlights, row < 0 ? 0 : row);
    vdrive::Click(p, kSelect);
    return p;
  }
  // The value of a KEY=value line, "" when the key is missing.
  static std::string Value(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& l : lines)
      if (l.rfind(key + "=", 0) == 0) return l.substr(key.size() + 1);
    return "";
  }
  // The `count` lines of a release from the one that begins with `first`.
  static std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& first, size_t count) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(first, 0) == 0)
        return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                        lines.begin() + static_cast<long>(std::min(lines.size(), i + count)));
    return {};
  }
  static std::vector<std::string> Keys(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const std::string& l : lines) keys.push_back(l.substr(0, l.find('=')));
    return keys;
  }
  // A manifest's lines: "%d,%s,%s,%d,%d", count and weight above 0; the passengers and the payload.
  static void ExpectManifest(const std::string& text, int* passengers, int* payload, const std::string& what) {
    const std::vector<std::string> lines = airtest::SplitLines(text);
    ASSERT_FALSE(lines.empty()) << what;
    const std::regex line("([0-9]+),([^,]+),([^,]+),([0-9]+),([0-9]+)");
    *passengers = *payload = 0;
    for (const std::string& l : lines) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(l, m, line)) << what << ": " << l;
      EXPECT_GT(std::stoi(m[1]), 0) << what << ": " << l;
      EXPECT_GT(std::stoi(m[4]), 0) << what << ": " << l;
      if (m[2] == "PAX" || m[2] == "VIP" || m[2] == "GROUP") *passengers += std::stoi(m[1]);
      *payload += std::stoi(m[4]);
    }
  }
};

// The preflight file's keys in the order of its format, for a leg with an alternate and a planned
// altitude, without a load plan, code-share or gate.
const std::vector<std::string> kPreflightKeys = {
    "FROM",        "TO",           "ALT",         "DATE",         "TIME",      "DEPART",    "ARRIVE",
    "LEG_SEQ",     "FLIGHT_SEQ",   "FLIGHTPLAN",  "ALTITUDE",     "ETE",       "FUEL",      "TAXI_FUEL",
    "TRIP_FUEL",   "ALT_FUEL",     "RESERVE_FUEL", "HOLD_FUEL",   "ADJUSTED_FUEL", "PAX",   "PAYLOAD",
    "NO_LOPL",     "SPECIAL",      "SERVICE_CODE", "WINDCALC",    "WALTS",     "SRC",       "TAF"};

TEST_F(DispatchCommitment, ANewTwoLegTripWritesTheRecordAndEachLegsFiles) {
  WindowHandle p = Selected(301);
  EXPECT_EQ(vdrive::Text(p, kLegNumber), "1");
  vdrive::Click(p, kNext);
  EXPECT_EQ(vdrive::Text(p, kLegNumber), "2");
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  // The question names the leg shown.
  EXPECT_EQ(vdrive::Boxes().back().Text, "Really want to commit to flight 301 KCOS to KPUB in B738?");

  // One open record, for the first leg: the search date (3 June 2024 is day 155) and the schedule's
  // times (the clock's offset is 0: zulu and local alike), the planned block and payload.
  ASSERT_EQ(vt::LogCount, 1);
  const vt::logrec& r = vt::Logbook[0];
  EXPECT_EQ(r.Logno, 301);
  EXPECT_EQ(r.Seq, 0);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.PilotNo, vt::ProfileSettings.CurrentPilot);
  EXPECT_STREQ(r.ACType, "B738");
  EXPECT_EQ(r.ACID[0], 0);
  EXPECT_EQ(r.Type, 2);
  EXPECT_EQ(std::string(r.SRC, 4), "KDEN");
  EXPECT_EQ(std::string(r.DST, 4), "KCOS");
  EXPECT_EQ((std::vector<int>{r.OutYear, r.OutDay, r.OutHour, r.LogOutMin}), (std::vector<int>{2024, 155, 9, 55}));
  EXPECT_EQ((std::vector<int>{r.InYear, r.InDay, r.InHour, r.Min}), (std::vector<int>{2024, 155, 10, 40}));
  EXPECT_EQ((std::vector<int>{r.LocalOutHour, r.LocalOutMin, r.LocalInHour, r.LocalInMin}),
            (std::vector<int>{9, 55, 10, 40}));
  EXPECT_GT(r.ETE, 0);
  EXPECT_EQ(r.Service, 1);
  EXPECT_STREQ(r.Remarks[0], "KPUB");  // the later leg, for the gauges and a re-dispatch
  EXPECT_EQ(r.Remarks[1][0], 0);

  // Each leg's manifest, preflight file (and its copy with the sequence) and final release, with the
  // fuel worked by hand from the demo's 737-800 (B738.cfg: climb 290 kt at 2000 ft/min, cruise 450 kt,
  // descent 290 kt; 9000, 5400 and 2400 lb an hour, that is 150, 90 and 40 lb a minute on the page;
  // a fixed reserve of 5000 lb; empty 91300 lb, landing 146300 lb, take-off 174200 lb, 46000 lb of
  // fuel), the options (45 minutes of reserve, 15 of holding) and the airline's ground times (out and
  // in: KDEN 18/14, KCOS 10/8, KPUB 8/6).
  //
  // Leg 1, KDEN (5434 ft) to KCOS (6187 ft): 63 NM at 181 degrees. 63 x 100 is below the 737's
  // 35000 ft, so the leg takes the altitude chosen for 63 NM: 6000 ft, raised to clear KCOS's
  // 6187 + 1000 (a high airport) + 1400 (its size) = 8587 ft, to 9000 ft, then made even westbound
  // (181 degrees): 10000 ft.
  //   The page's plan (CP): climb (10000 - 5434) / 2000 min x 290/60 NM = 11 NM, descent
  //   (10000 - 6187) / 2000 x 290/60 = 9 NM, cruise 43 NM; minutes 1100/290 = 3 x 60/100 = 1,
  //   4300/450 = 9 x 60/100 = 5, 900/290 = 3 -> 1, with 18 + 8 ground minutes: block 33. Its speed
  //   (290 x 11 + 450 x 43 + 290 x 9) / 63 = 399 kt.
  //   Its fuel (NewDes with 33 minutes): the climb is held to (63/3 = 21) x 60/290 x 2000 = 8689 ft;
  //   climb (8689 - 5434)/2000 x 290/60 = 7.9 NM -> 700/290 = 2 x 60/100 = 1 min, descent
  //   (8689 - 6187)/2000 x 290/60 = 6.0 NM -> 1 min, cruise 49 NM at 399 kt -> 4900/399 = 12 x 60/100 =
  //   7 min; 9 minutes are below 0.95 x 33 = 31, so the cruise takes 31 - 9 more: 29 minutes.
  //   At 10000 ft or below the cruise burn is 90 x 1050/1000 = 94 lb a minute and the alternate's speed
  //   240 kt. Trip 1 x 150 + 29 x 94 + 1 x 40 = 2916; taxi 26 x (40/2) = 520; KCOS to KASE 104 NM:
  //   10400/240 = 43 x 60/100 = 25 min, 25 x 94 = 2350; reserve 45 x 94 = 4230; holding 15 x 94 =
  //   1410; total 2916 + 520 + 2350 + 4230 + 1410 + 5000 + 0 added = 16426.
  // Leg 2, KCOS to KPUB (4726 ft): 32 NM at 162 degrees, the altitude chosen for 32 NM: 3000 ft, raised
  //   to clear KCOS (8587 ft) to 9000 ft, odd eastbound: 9000 ft.
  //   CP: climb (9000 - 6187)/2000 x 290/60 = 6 NM, descent (9000 - 4726)/2000 x 290/60 = 10 NM, cruise
  //   16 NM; 600/290 = 2 -> 1, 1600/450 = 3 -> 1, 1000/290 = 3 -> 1, with 10 + 6 ground minutes:
  //   block 19; speed (290 x 6 + 450 x 16 + 290 x 10) / 32 = 370, 250 below 10000 ft.
  //   NewDes with 19 minutes: the climb is held to (32/3 = 10) x 60/290 x 2000 = 4137 ft, and 32 x 100
  //   is below that: the altitude chosen for 32 NM again, 9000 ft; climb 6.8 NM -> 1 min, descent
  //   10.3 NM -> 1 min, cruise 14 NM at 250 kt -> 1400/250 = 5 x 60/100 = 3 min; 5 minutes are below
  //   0.95 x 19 = 18: cruise 3 + 13 = 16 minutes. Trip 150 + 16 x 94 + 40 = 1694; taxi 16 x 20 = 320;
  //   KPUB to KASE 124 NM: 12400/240 = 51 x 60/100 = 30 min, 30 x 94 = 2820; reserve 4230; holding
  //   1410; total 1694 + 320 + 2820 + 4230 + 1410 + 5000 = 15474.
  // The release's fuel block shows those parts and the minimum; its total is the leg's fuel (as the
  // gauge takes it at sign-on). Weights: ZFW = 91300 + the manifest's payload; take-off fuel = total -
  // half the taxi; landing = ZFW + total - trip - half the taxi; destination = total - trip - taxi;
  // alternate = that - the alternate's fuel. Minutes: taxi = the ground minutes, en route = block - taxi.
  // The navigation log plans the leg's route again with its total kept: from the total less half the
  // taxi, the leg's fuel at the planning speeds (150 x 11/(290/60) = 341, 90 x 43/7.5 = 516,
  // 40 x 9/(290/60) = 74: 931, and 150 x 6/(290/60) = 186, 90 x 16/7.5 = 192, 40 x 10/(290/60) = 82:
  // 460) and the other half of the taxi: 16426 - 260 - 1191 = 14975 at KCOS, 15474 - 160 - 620 = 14694
  // at KPUB; the alternate's line less its fuel.
  struct Leg {
    const char *from, *to, *depart, *arrive;
    int payload;
    std::vector<std::string> preflightFuel;  // ALTITUDE to ADJUSTED_FUEL
    std::vector<std::string> fuelBlock, navigationLog;
  } legs[] = {
      {"KDEN", "KCOS", "09,55", "10,40", 30959,
       {"ALTITUDE=10000", "ETE=33", "FUEL=16426", "TAXI_FUEL=520", "TRIP_FUEL=2916", "ALT_FUEL=2350",
        "RESERVE_FUEL=4230", "HOLD_FUEL=1410", "ADJUSTED_FUEL=0"},
       {"FUEL CALCULATION                WEIGHT/FUEL BREAKDOWN",
        "MIN      5000LB                         ZFW 122259LB",
        "TAXI      520LB     26MIN           T/O FOB  16166LB (MAX: 46000LB)",
        "KCOS     2916LB      7MIN       PLANNED TOW 138425LB (MAX: 174200LB)",
        "KASE     2350LB     25MIN      ENROUTE BURN   2916LB",
        "RSV      4230LB     45MIN       PLANNED LDW 135509LB (MAX: 146300LB)",
        "HOLD     1410LB     15MIN   DESTINATION FOB  12990LB",
        "EXTRA       0LB                             ALTERNATE FOB  10640LB",
        "*************************",
        "TOTAL   16426LB    118MIN"},
       {"FLIGHT PLAN:        (CRUISE ALT: 10000FT)",
        "VIA    POS    HDG   ALT   DIST  TIME BLOCK  FUEL    WIND DIR SPD ADJ",
        "--------------------------------------------------------------------",
        "       KDEN   000  5434FT    0  0:00  0:33 16426LB    0 000   0   0",
        "       KCOS   181  6187FT   63  0:33  0:00 14975LB    0 000 399   0",
        "(ALT)  KASE   284  7820FT  104  0:25  0:25 12625LB    0 000 399   0"}},
      {"KCOS", "KPUB", "11,30", "12,05", 22129,
       {"ALTITUDE=9000", "ETE=19", "FUEL=15474", "TAXI_FUEL=320", "TRIP_FUEL=1694", "ALT_FUEL=2820",
        "RESERVE_FUEL=4230", "HOLD_FUEL=1410", "ADJUSTED_FUEL=0"},
       {"FUEL CALCULATION                WEIGHT/FUEL BREAKDOWN",
        "MIN      5000LB                         ZFW 113429LB",
        "TAXI      320LB     16MIN           T/O FOB  15314LB (MAX: 46000LB)",
        "KPUB     1694LB      3MIN       PLANNED TOW 128743LB (MAX: 174200LB)",
        "KASE     2820LB     30MIN      ENROUTE BURN   1694LB",
        "RSV      4230LB     45MIN       PLANNED LDW 127049LB (MAX: 146300LB)",
        "HOLD     1410LB     15MIN   DESTINATION FOB  13460LB",
        "EXTRA       0LB                             ALTERNATE FOB  10640LB",
        "*************************",
        "TOTAL   15474LB    109MIN"},
       {"FLIGHT PLAN:        (CRUISE ALT: 9000FT)",
        "VIA    POS    HDG   ALT   DIST  TIME BLOCK  FUEL    WIND DIR SPD ADJ",
        "--------------------------------------------------------------------",
        "       KCOS   000  6187FT    0  0:00  0:19 15474LB    0 000   0   0",
        "       KPUB   162  4726FT   32  0:19  0:00 14694LB    0 000 250   0",
        "(ALT)  KASE   297  7820FT  124  0:30  0:30 11874LB    0 000 250   0"}},
  };
  EXPECT_EQ(r.ETE, 33);
  for (int i = 0; i < 2; ++i) {
    const Leg& l = legs[i];
    int passengers = 0, payload = 0;
    ExpectManifest(Read(std::string("RDG_manifest_301_") + l.to + ".txt"), &passengers, &payload, l.to);
    EXPECT_EQ(payload, l.payload) << l.to;  // the seeded draw, which the weights below are worked from
    if (i == 0) {
      EXPECT_EQ(r.PAX, passengers);
      EXPECT_EQ(r.Payload, payload);
    }
    const std::string preflight = Read(std::string("RDG_preflight_301_") + l.to + ".txt");
    EXPECT_EQ(Read(std::string("RDG_preflight_301_") + l.to + "_0.txt"), preflight) << l.to;
    const std::vector<std::string> lines = airtest::SplitLines(preflight);
    EXPECT_EQ(Keys(lines), kPreflightKeys) << l.to;
    EXPECT_EQ(Value(lines, "FROM"), l.from);
    EXPECT_EQ(Value(lines, "TO"), l.to);
    EXPECT_EQ(Value(lines, "DATE"), "24155");
    EXPECT_TRUE(std::regex_match(Value(lines, "TIME"), std::regex("[0-9]{4}"))) << Value(lines, "TIME");
    EXPECT_EQ(Value(lines, "DEPART"), l.depart) << l.to;
    EXPECT_EQ(Value(lines, "ARRIVE"), l.arrive) << l.to;
    EXPECT_EQ(Value(lines, "FLIGHT_SEQ"), "0");
    EXPECT_EQ(Value(lines, "PAX"), std::to_string(passengers)) << l.to;
    EXPECT_EQ(Value(lines, "PAYLOAD"), std::to_string(payload)) << l.to;
    EXPECT_EQ(Value(lines, "SRC"), "0");
    std::vector<std::string> fuel;
    for (const char* key : {"ALTITUDE", "ETE", "FUEL", "TAXI_FUEL", "TRIP_FUEL", "ALT_FUEL", "RESERVE_FUEL",
                                   "HOLD_FUEL", "ADJUSTED_FUEL"})
      fuel.push_back(std::string(key) + "=" + Value(lines, key));
    EXPECT_EQ(fuel, l.preflightFuel) << l.to;

    const std::string release = ReleaseOf(l.to);
    EXPECT_NE(release.find("DISPATCH RELEASE"), std::string::npos) << l.to;
    EXPECT_NE(release.find(std::string("FLIGHT 301 ") + l.from + " (" + (l.from + 1) + ") -- " + l.to + " (" +
                           (l.to + 1) + ")"),
              std::string::npos)
        << release;
    const std::vector<std::string> text = airtest::SplitLines(release);
    EXPECT_EQ(Block(text, "FUEL CALCULATION", l.fuelBlock.size()), l.fuelBlock) << l.to;
    EXPECT_EQ(Block(text, "FLIGHT PLAN:", l.navigationLog.size()), l.navigationLog) << l.to;
  }
}

// Fuel typed on the page (SHIFT-Recalculate: 20000 lb where the parts come to 16426, so 3574 lb
// added) reaches the gauges: the first leg's preflight file gives FUEL=20000 with the 3574 lb as its
// adjusted fuel, and its release shows them as EXTRA in a TOTAL of 20000 lb (the fuel the gauge then
// takes), the weights worked from it: take-off fuel 20000 - 260 = 19740, TOW 122259 + 19740 = 141999,
// LDW 122259 + 20000 - 2916 - 260 = 139083, destination 20000 - 2916 - 520 = 16564, alternate
// 16564 - 2350 = 14214. The second leg, planned without added fuel, keeps its own figures.
TEST_F(DispatchCommitment, FuelTypedOnThePageIsTheLegsFuelInItsFiles) {
  WindowHandle p = Selected(301);
  vdrive::HoldShift(1);
  vdrive::Type(p, kFuel, "20000");
  vdrive::Click(p, kRecalculate);
  vdrive::HoldShift(0);
  int32_t parts[7];
  vt::CurrentFuelParts(parts);
  ASSERT_EQ(parts[6], 3574);
  vdrive::Click(p, kNext);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  const std::vector<std::string> first = airtest::SplitLines(Read("RDG_preflight_301_KCOS.txt"));
  EXPECT_EQ(Value(first, "FUEL"), "20000");
  EXPECT_EQ(Value(first, "ADJUSTED_FUEL"), "3574");
  EXPECT_EQ(Value(first, "TRIP_FUEL"), "2916");
  EXPECT_EQ(Block(airtest::SplitLines(ReleaseOf("KCOS")), "FUEL CALCULATION", 10),
            (std::vector<std::string>{"FUEL CALCULATION                WEIGHT/FUEL BREAKDOWN",
                                      "MIN      5000LB                         ZFW 122259LB",
                                      "TAXI      520LB     26MIN           T/O FOB  19740LB (MAX: 46000LB)",
                                      "KCOS     2916LB      7MIN       PLANNED TOW 141999LB (MAX: 174200LB)",
                                      "KASE     2350LB     25MIN      ENROUTE BURN   2916LB",
                                      "RSV      4230LB     45MIN       PLANNED LDW 139083LB (MAX: 146300LB)",
                                      "HOLD     1410LB     15MIN   DESTINATION FOB  16564LB",
                                      "EXTRA    3574LB                             ALTERNATE FOB  14214LB",
                                      "*************************",
                                      "TOTAL   20000LB    118MIN"}));
  const std::vector<std::string> second = airtest::SplitLines(Read("RDG_preflight_301_KPUB.txt"));
  EXPECT_EQ(Value(second, "FUEL"), "15474");
  EXPECT_EQ(Value(second, "ADJUSTED_FUEL"), "0");
  EXPECT_EQ(Block(airtest::SplitLines(ReleaseOf("KPUB")), "TOTAL ", 1),
            (std::vector<std::string>{"TOTAL   15474LB    109MIN"}));
  EXPECT_EQ(vt::PlannedFlight.AdjustedFuel, 0);  // the planning's own value back
}

// The open two-leg commitment reloaded (both legs again, from the record's later destinations) and
// committed again: the record, both preflight files and releases rewritten, both manifests kept.
TEST_F(DispatchCommitment, ARedispatchKeepsBothManifests) {
  WindowHandle p = Selected(301);
  vdrive::Click(p, kNext);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  const std::string first = Read("RDG_manifest_301_KCOS.txt"), second = Read("RDG_manifest_301_KPUB.txt");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  for (const char* to : {"KCOS", "KPUB"}) {
    ASSERT_FALSE(ReleaseName(to).empty()) << to;
    ASSERT_EQ(vplat::FileDelete((Manifests() + ReleaseName(to)).c_str()), 0);
  }
  // The preflight files' copies (with the sequence) are made again by every write.
  for (const char* to : {"KCOS", "KPUB"}) {
    ASSERT_EQ(vplat::FileDelete((Manifests() + "RDG_preflight_301_" + to + "_0.txt").c_str()), 0);
  }
  vdrive::ResetDialogs();
  p = Open();
  vdrive::AnswerBox(vplat::kIdYes);  // the offer
  vdrive::AnswerBox(vplat::kIdOk);   // what was reloaded
  vdrive::Click(p, kList);
  ASSERT_GE(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Do you want to re-dispatch existing commitment flt 301 KDEN to KCOS in B738?");
  EXPECT_EQ(vdrive::Text(p, kCommit), "Re-Dispatch");
  vdrive::Click(p, kNext);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  EXPECT_EQ(vdrive::Boxes().back().Text, "Ready to update flight 301 KCOS to KPUB in B738?");
  EXPECT_EQ(vt::LogCount, 1);
  EXPECT_EQ(vt::Logbook[0].Logno, 301);
  EXPECT_EQ(Read("RDG_manifest_301_KCOS.txt"), first);
  EXPECT_EQ(Read("RDG_manifest_301_KPUB.txt"), second);
  for (const char* to : {"KCOS", "KPUB"}) {
    EXPECT_EQ(Read(std::string("RDG_preflight_301_") + to + "_0.txt"), Read(std::string("RDG_preflight_301_") + to + ".txt"))
        << to;
    EXPECT_FALSE(Read(std::string("RDG_preflight_301_") + to + "_0.txt").empty()) << to;
    EXPECT_NE(ReleaseOf(to).find("DISPATCH RELEASE"), std::string::npos) << to;
  }
}

// The sums of a leg's manifest against the planned payload: passengers from PAX, VIP and GROUP lines,
// baggage from "Baggage" lines, the rest cargo, fixed weights passed over; nothing planned is no match.
TEST_F(DispatchCommitment, ManifestMatchesPayloadCountsTheLinesByKind) {
  vt::ManifestLeg& m = vt::ManifestTable.Leg[0];
  m = vt::ManifestLeg{};
  struct Line {
    int count;
    const char *category, *description;
    int weight;
  } lines[] = {{40, "PAX", "Passengers", 6800}, {2, "VIP", "Crew guests", 340}, {10, "GROUP", "Tour", 1700},
               {1, "Bag", "Baggage", 1500},     {1, "Unit", "Fixed Weight", 900}, {5, "Units", "Mail", 400},
               {2, "Bags", "Baggage", 200}};
  for (const Line& l : lines) {
    vt::ManifestLine& x = m.Line[m.LineCount++];
    x = vt::ManifestLine{};
    x.Count = l.count;
    std::snprintf(x.Category, sizeof x.Category, "%s", l.category);
    std::snprintf(x.Description, sizeof x.Description, "%s", l.description);
    x.Weight = l.weight;
  }
  struct Case {
    int passengers, baggage, cargo, result;
  } cases[] = {{52, 1700, 400, 1}, {52, 1700, 1300, 0}, {40, 1700, 400, 0}, {52, 1500, 400, 0},
               {-1, -1, -1, 0},    {0, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(vt::ManifestMatchesPayload(c.passengers, c.baggage, c.cargo, 0), c.result)
        << c.passengers << "/" << c.baggage << "/" << c.cargo;
  }
  m = vt::ManifestLeg{};
}

// A leg whose manifest already holds the planned payload keeps it: the file written is that manifest.
TEST_F(DispatchCommitment, AManifestHoldingThePlannedPayloadIsNotBuiltAgain) {
  WindowHandle p = Selected(181);
  vdrive::OnDialog(vt::kDialogViewer, [](WindowHandle v) { vdrive::Click(v, 1); });
  vdrive::Click(p, kViewRelease);  // builds the leg's manifest for the preview
  vt::ManifestLeg& m = vt::ManifestTable.Leg[0];
  ASSERT_GT(m.LineCount, 0);
  int pax = 0, bags = 0, other = 0;
  for (int i = 0; i < m.LineCount; ++i) {
    const vt::ManifestLine& l = m.Line[i];
    if (!std::strcmp(l.Category, "PAX") || !std::strcmp(l.Category, "VIP") || !std::strcmp(l.Category, "GROUP"))
      pax += l.Count;
    else if (!std::strcmp(l.Description, "Baggage"))
      bags += l.Weight;
    else if (std::strcmp(l.Description, "Fixed Weight"))
      other += l.Weight;
  }
  vt::LegPlanSlot& s = vt::LegPlanning.Slot[0];
  s.Passengers = pax;
  s.Baggage = bags;
  s.Cargo = other;
  std::string expected;
  for (int i = 0; i < m.LineCount; ++i) {
    const vt::ManifestLine& l = m.Line[i];
    if (l.Count <= 0 || l.Weight <= 0) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%d,%s,%s,%d,%d\n", l.Count, l.Category, l.Description, l.Weight, l.Special);
    expected += line;
  }
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  std::string written = Read("RDG_manifest_181_KCOS.txt");
  written.erase(std::remove(written.begin(), written.end(), '\r'), written.end());
  EXPECT_EQ(written, expected);
}

// A charter has no scheduled times: its departure is the UTC time of the commitment and its arrival
// hour the departure's plus (block + 30 minutes) in whole hours.
TEST_F(DispatchCommitment, ACharterTakesItsTimesAtTheCommitment) {
  vplat::CivilTime now{};
  now.year = 2024, now.month = 6, now.day = 3, now.hour = 13, now.minute = 17;
  vplat::SetFixedTime(&now, 0);
  WindowHandle p = Selected(777, [] {
    std::snprintf(vt::FlightSpecification.Destination, sizeof vt::FlightSpecification.Destination, "KCOS");
    vt::FlightSpecification.FlightNumber = 777;
  });
  EXPECT_EQ(vt::CurrentFlight.SchedDep, -1);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  const vt::logrec& r = vt::Logbook[0];
  const int block = vt::PlannedFlight.BlockMinutes;
  EXPECT_EQ(r.Logno, 777);
  EXPECT_EQ(r.OutHour, 13);
  EXPECT_EQ(r.LogOutMin, 17);
  EXPECT_EQ(r.InHour, (13 + (block + 30) / 60) % 24) << block;
  EXPECT_EQ(r.Min, 17);
}

}  // namespace
