// Mission choice: the offered and refused lists with their reasons and order, the pick, and the
// exclusions.
#include <string>
#include <vector>

#include "Missions/MissionChoice.h"
#include "Missions/MissionState.h"
#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// Each test writes a contract file, calls the choice functions for volume class 2 at KSEA, and
// reads the answer from the global lists OfferedMissions and RefusedMissions. Those lists and the
// logbook are cleared or rebuilt per test, so a test's numbers need only be unique within itself.
class MissionChoice : public MissionFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it replaces AircraftConfig with a blank record; a
    // VOLUMECLASS set before it would be lost.
    MissionFixture::SetUp();
    std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
    vt::AircraftConfig.VOLUMECLASS = 2;
  }
  // A contract offered at `offered` with one stage from KSEA to KBFI.
  static std::string Contract(int number, const char* offered, int priority, int times, int volMin, int volMax,
                              const char* name) {
    char line[256];
    // The text is cut at 255 characters, and a long name would push the cut into the STAGE line,
    // so names must stay short.
    std::snprintf(line, sizeof line,
                  "MISSION=%d,OFFERED=%s,PRIORITY=%d,TIMES=%d,VOLMIN=%d,VOLMAX=%d,NAME=%s\n"
                  "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=2,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n",
                  number, offered, priority, times, volMin, volMax, name);
    return line;
  }
  // The same contracts in the files of both airports: a contract offered at KBFI reads its stages
  // from KBFI's file.
  void WriteBoth(const std::string& bytes) {
    WriteContract("KSEA", bytes);
    WriteContract("KBFI", bytes);
  }
  // Keeps the list's own order, so comparing with an expected vector checks the sorting as well as
  // the membership.
  static std::vector<int> Numbers(const vt::MissionListRec& list) {
    std::vector<int> out;
    for (int i = 0; i < list.Count; i++) out.push_back(list.Entries[i].Number);
    return out;
  }
  // An empty answer means the contract is not in the refused list; the tests use that to show it
  // was not turned away.
  static std::string ReasonOf(int number) {
    for (int i = 0; i < vt::RefusedMissions.Count; i++)
      if (vt::RefusedMissions.Entries[i].Number == number) return vt::RefusedMissions.Entries[i].Reason;
    return "";
  }
};

TEST_F(MissionChoice, PriorityHundredIsAlwaysOfferedAndPriorityZeroMostlyNot) {
  WriteContract("KSEA", Contract(1, "KSEA", 100, 9, 0, 4, "ALWAYS OFFERED") + Contract(2, "KSEA", 0, 9, 0, 4, "RARELY OFFERED"));
  int zeroRefused = 0;
  // The clock stays frozen, so a day here is simply another build of the lists with its own draw.
  for (int day = 0; day < 20; day++) {
    ASSERT_EQ(vt::BuildMissionArray("KSEA", 2), vt::OfferedMissions.Count);
    ASSERT_GE(vt::OfferedMissions.Count, 1);
    EXPECT_EQ(vt::OfferedMissions.Entries[0].Number, 1);
    EXPECT_EQ(ReasonOf(1), "");
    if (ReasonOf(2) == "Not Available This Day") zeroRefused++;
  }
  // Three keeps in twenty builds are tolerated; at one in a hundred, a fourth has a chance of
  // roughly 1 in 20,000.
  EXPECT_GE(zeroRefused, 17);  // a draw of 0 keeps it on about one day in a hundred
}

TEST_F(MissionChoice, TheLastFailedCheckGivesTheReason) {
  // Number 3 fails two checks at once, the airport and VOLMIN 3 against class 2. Number 5 fails on
  // VOLMAX 1, and number 6 on TIMES=2 once two flights are logged.
  WriteBoth(Contract(3, "KBFI", 100, 9, 3, 4, "WRONG PLACE TOO SMALL") +
                            Contract(4, "KBFI", 100, 9, 0, 4, "ONLY WRONG PLACE") +
                            Contract(5, "KSEA", 100, 9, 0, 1, "NEEDS A SMALLER ONE") +
                            Contract(6, "KSEA", 100, 2, 0, 4, "FLOWN OUT ALREADY"));
  LogFlight("KSEA", 6, 0);
  LogFlight("KSEA", 6, 0);
  // Zero says the file was read but nothing can be offered; a set without a file gives -1 instead.
  EXPECT_EQ(vt::BuildMissionArray("KSEA", 2), 0);
  EXPECT_EQ(ReasonOf(3), "Need Larger A/C");  // over "At Wrong Airport"
  EXPECT_EQ(ReasonOf(4), "At Wrong Airport");
  EXPECT_EQ(ReasonOf(5), "Need Smaller A/C");
  EXPECT_EQ(ReasonOf(6), "Already done 2 times");
  // Number 6 is still flown out, yet the combat reason replaces that one. The reasons are stored
  // by the build, so the lists must be built again after the change.
  vt::AircraftConfig.COMBAT = 1;
  vt::BuildMissionArray("KSEA", 2);
  EXPECT_EQ(ReasonOf(6), "Need Non-combat A/C");
}

TEST_F(MissionChoice, ListsRunByFlightsFromHereWithNinetyNineAndMoreTogether) {
  WriteContract("KSEA", Contract(10, "KSEA", 100, 999, 0, 4, "FLOWN 120 TIMES") +
                            Contract(11, "KSEA", 100, 999, 0, 4, "FLOWN 99 TIMES") +
                            Contract(12, "KSEA", 100, 999, 0, 4, "FLOWN 98 TIMES") +
                            Contract(13, "KSEA", 100, 999, 0, 4, "NEVER FLOWN YET"));
  // The four loops append 322 records in all, so Logbook must have room for at least that many.
  for (int i = 0; i < 120; i++) LogFlight("KSEA", 10, 0);
  for (int i = 0; i < 99; i++) LogFlight("KSEA", 11, 0);
  for (int i = 0; i < 98; i++) LogFlight("KSEA", 12, 0);
  for (int i = 0; i < 5; i++) LogFlight("KBFI", 13, 0);  // flights from elsewhere do not count
  EXPECT_EQ(vt::BuildMissionArray("KSEA", 2), 4);
  EXPECT_EQ(Numbers(vt::OfferedMissions), (std::vector<int>{13, 12, 10, 11}));  // 120 and 99 keep file order
  // The limit of 99 affects the sorting alone: the entry still carries the true count.
  EXPECT_EQ(vt::OfferedMissions.Entries[2].Flights, 120);
}

TEST_F(MissionChoice, ExclusionsHideAContractAndTheSixtyFifthIsIgnored) {
  WriteContract("KSEA", Contract(20, "KSEA", 100, 9, 0, 4, "EXCLUDED SOON") + Contract(21, "KSEA", 100, 9, 0, 4, "STAYS ON LIST"));
  vt::ExcludeMission(20);
  EXPECT_EQ(Numbers(vt::OfferedMissions), std::vector<int>{21});  // rebuilt at once while no mission runs
  // Numbers 100 to 162 join number 20 and fill the table to exactly 64 entries.
  for (int i = 0; i < 63; i++) vt::ExcludeMission(100 + i);
  EXPECT_EQ(vt::MissionRun.ExcludedCount, 64);
  // With the table full, the call changes neither the count nor the offered list, and 21 stays
  // available.
  vt::ExcludeMission(21);
  EXPECT_EQ(vt::MissionRun.ExcludedCount, 64);
  EXPECT_EQ(vt::IsMissionExcluded(21), 0);
  EXPECT_EQ(Numbers(vt::OfferedMissions), std::vector<int>{21});
}

TEST_F(MissionChoice, FindMissionPicksByChanceAndWritesItsReasons) {
  WriteContract("KSEA", Contract(30, "KSEA", 0, 9, 0, 4, "NEVER PICKED AT ALL"));
  EXPECT_EQ(vt::FindMission("KSEA", 2), 0);  // a single candidate of PRIORITY 0 is never picked
  EXPECT_TRUE(ts::LogHas("MISSION: FindMission called for KSEA volclass 2 "));
  EXPECT_TRUE(ts::LogHas("MISSION: Pass 255 Considering #30 Odds=0 Count=0"));

  WriteBoth(Contract(31, "KSEA", 0, 9, 0, 4, "ZERO PRIORITY HERE") + Contract(32, "KSEA", 60, 9, 0, 4, "SIXTY PERCENT HERE") +
                            Contract(33, "KSEA", 100, 9, 3, 4, "MUCH TOO SMALL HERE") + Contract(34, "KBFI", 100, 9, 0, 4, "OFFERED AT BOEING"));
  // Of the four, 31 has no chance, 33 needs class 3 and 34 is offered elsewhere, which leaves 32.
  // A single try at 60 percent would often miss, so ten picks in a row rest on the repeated
  // passes.
  for (int i = 0; i < 10; i++) EXPECT_EQ(vt::FindMission("KSEA", 2), 32);
  EXPECT_TRUE(MissionLogHas(
      "MISSION: Number 33 not offered because you're in a volume class 2 airplane but the minimum is 3"));
  EXPECT_TRUE(MissionLogHas("MISSION: Number 34 not offered because it's offered at 'KBFI' but you are at 'KSEA'"));
  // No contract file at all.
  EXPECT_EQ(vt::FindMission("KXXX", 2), -1);
  // The missing file is reported as -1 by both functions, distinct from the 0 of a file that
  // yields no mission.
  EXPECT_EQ(vt::BuildMissionArray("KXXX", 2), -1);
}

}  // namespace
