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
#include "Documents/PreflightFile.h"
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

  // Each leg's manifest, preflight file (and its copy with the sequence) and final release.
  struct Leg {
    const char *from, *to, *depart, *arrive;
  } legs[] = {{"KDEN", "KCOS", "09,55", "10,40"}, {"KCOS", "KPUB", "11,30", "12,05"}};
  for (int i = 0; i < 2; ++i) {
    const Leg& l = legs[i];
    int passengers = 0, payload = 0;
    ExpectManifest(Read(std::string("RDG_manifest_301_") + l.to + ".txt"), &passengers, &payload, l.to);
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
    EXPECT_GT(std::stoi(Value(lines, "ALTITUDE")), 0) << l.to;
    EXPECT_EQ(Value(lines, "DEPART"), l.depart) << l.to;
    EXPECT_EQ(Value(lines, "ARRIVE"), l.arrive) << l.to;
    EXPECT_EQ(Value(lines, "FLIGHT_SEQ"), "0");
    EXPECT_EQ(Value(lines, "PAX"), std::to_string(passengers)) << l.to;
    EXPECT_EQ(Value(lines, "PAYLOAD"), std::to_string(payload)) << l.to;
    EXPECT_EQ(Value(lines, "SRC"), "0");
    // The fuel is the sum of its parts.
    int parts = 0;
    for (const char* key : {"TAXI_FUEL", "TRIP_FUEL", "ALT_FUEL", "RESERVE_FUEL", "HOLD_FUEL", "ADJUSTED_FUEL"})
      parts += std::stoi(Value(lines, key));
    EXPECT_GT(parts, 0) << l.to;
    if (i == 0) {
      EXPECT_EQ(Value(lines, "ETE"), std::to_string(r.ETE));
    }
    const std::string release = ReleaseOf(l.to);
    EXPECT_NE(release.find("DISPATCH RELEASE"), std::string::npos) << l.to;
    EXPECT_NE(release.find(std::string("FLIGHT 301 ") + l.from + " (" + (l.from + 1) + ") -- " + l.to + " (" +
                           (l.to + 1) + ")"),
              std::string::npos)
        << release;
  }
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
