// Loading simulator plans into flight 181 Denver - Colorado Springs (alternate Pueblo): the first
// plan replans the flight, rewrites the release and tells the pilot; a changed plan to the alternate
// is spliced on from the waypoint last flown; refused changes leave the plan and the release as they
// were; a 300-waypoint change fills the table to its last slot only. And the temporary plan.
#include <cstring>
#include <string>

#include "Device/MessageQueue.h"
#include "SimLink/PendingSimConnect.h"
#include "Selection/FlightPlanLoading.h"
#include "Weather/FlightPlanLoad.h"
#include "Selection/FlightSelection.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

class FlightPlanLoad : public ReleaseWorld {
 protected:
  void SetUp() override {
    ReleaseWorld::SetUp();
    vt::AirportTable.Count = 0;
    Airport("KDEN", "DEN", "Denver Intl", 39.861656, -104.673178, 5434, 16000);
    Airport("KCOS", "COS", "City of Colorado Springs Muni", 38.805805, -104.700778, 6187, 13501);
    Airport("KPUB", "PUB", "Pueblo Memorial", 38.289083, -104.496556, 4729, 10498);
    Airport("KASE", "ASE", "Aspen Pitkin Co Sardy Field", 39.223194, -106.868833, 7820, 8006);
    vt::CurrentFlightRec& f = vt::CurrentFlight;
    f.FlightNo = 181;
    vt::scpy(f.Dep, 5, "KDEN");
    vt::scpy(f.Dest, 5, "KCOS");
    vt::scpy(f.Alt, 5, "KPUB");
    f.Payload = 12000;
    vt::PendingMessage = vt::PendingMessageRec{};
    vt::FlightStage = 0;
    vt::SetDeliverable(vt::Deliverable::Administrator);  // the aircraft of the fixture, not identified again
  }
  void TearDown() override {
    vt::FlightOffText[0] = 0;
    vt::FlightStage = 0;
    vt::SimStateReceived = 0;
    vt::PendingMessage = vt::PendingMessageRec{};
    ReleaseWorld::TearDown();
  }
  std::string Plan(const char* name) { return Fixture(name, root_ + name); }
  std::string ReleasePath() const { return data_ + "Manifests\\CASCADE_release_181_KCOS.txt"; }
  // The aircraft in cruise over a position, airborne.
  static void Airborne(double lat, double lon) {
    vt::SimStateReceived = 1;
    vt::SimStateRecord.PlaneLatitude = lat;
    vt::SimStateRecord.PlaneLongitude = lon;
    vt::scpy(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 15:40Z");
    vt::FlightStage = 4;
  }
  // The first plan loaded and MESAS (waypoint 2) passed.
  void LoadedAndPastMesas() {
    ASSERT_EQ(vt::LoadPln(Plan("KDEN_KCOS_fs9.pln").c_str()), 1);
    vt::FlightPlan.PreviousWaypoint = 2;
    vt::FlightPlan.PreviousLatitude = 39.35;
    vt::FlightPlan.PreviousLongitude = -104.698;
    Airborne(39.30, -104.698);
    vt::PendingMessage = vt::PendingMessageRec{};
  }
  static std::string Names() {
    std::string s;
    for (int i = 0; i < vt::FlightPlan.WaypointCount; ++i) s += std::string(i ? " " : "") + vt::FlightPlan.Waypoint[i].Name;
    return s;
  }
};

TEST(PlanChangeLines, TheBlockLineAtMoreThanATenthAndTheFuelLineInTheFirstFreeLine) {
  struct Case {
    int before, after, fuelBefore, fuelAfter, stage;
    int revision;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {100, 111, 0, 0, 0, 1, "BLOCK TIME REVISION MAY BE NEEDED.", ""},
      {100, 89, 0, 0, 0, 1, "BLOCK TIME REVISION MAY BE NEEDED.", ""},
      {100, 110, 0, 0, 0, 0, "", ""},
      {0, 300, 0, 0, 0, 0, "", ""},  // no block planned before
      {100, 100, 9000, 9500, 1, 0, "FUEL REQUIREMENTS ARE ADJUSTED.", ""},
      {100, 100, 9000, 9500, 4, 0, "FUEL REQUIREMENTS APPEAR GREATER.", ""},
      {100, 100, 9000, 9000, 4, 0, "", ""},
      {100, 100, 0, 9500, 1, 0, "", ""},  // no fuel planned before
      {100, 111, 9000, 9500, 4, 1, "BLOCK TIME REVISION MAY BE NEEDED.", "FUEL REQUIREMENTS APPEAR GREATER."},
  };
  for (const Case& c : cases) {
    char line1[vt::kPlanMessageLineSize], line2[vt::kPlanMessageLineSize];
    EXPECT_EQ(vt::PlanChangeLines(c.before, c.after, c.before, c.fuelBefore, c.fuelAfter, c.stage, line1, line2),
              c.revision)
        << c.before << " -> " << c.after;
    EXPECT_STREQ(line1, c.line1) << c.before << " -> " << c.after;
    EXPECT_STREQ(line2, c.line2) << c.before << " -> " << c.after;
  }
}

TEST_F(FlightPlanLoad, TheFirstPlanReplansRewritesTheReleaseAndTellsThePilot) {
  vt::PlannedFlight.BlockMinutes = 400;  // far from what the plan gives
  vt::PlannedFlight.TotalFuel = 1;
  const std::string plan = Plan("KDEN_KCOS_fs9.pln");
  vt::scpy(vt::FlightPlan.PendingPath, vt::kPlanTextSize, plan.c_str());
  ASSERT_EQ(vt::LoadPln(vt::FlightPlan.PendingPath), 1);
  EXPECT_EQ(vt::FlightPlan.Loaded, 1);
  EXPECT_STREQ(vt::FlightPlan.Path, plan.c_str());
  EXPECT_STREQ(vt::FlightPlan.PendingPath, "");
  EXPECT_EQ(Names(), "KDEN PLAIN MESAS BLUFF KCOS");
  const int block = vt::PlannedFlight.BlockMinutes;
  EXPECT_GT(block, 20);
  EXPECT_LT(block, 60);
  EXPECT_GT(vt::PlannedFlight.TotalFuel, 1);
  EXPECT_EQ(vt::RoutePlan.PlannedBlockFuel, vt::PlannedFuelPartsTotal());  // after the replanning
  EXPECT_GT(vt::RoutePlan.RouteDistance, 55);  // 63 NM direct, a little more along the fixes
  EXPECT_LT(vt::RoutePlan.RouteDistance, 70);
  // The release of the flight, written from the plan, and its kneeboard copy.
  EXPECT_TRUE(Logged("WriteRelease() " + ReleasePath() + " called from (PLN Loaded)"));
  const std::string release = ts::ReadFile(ReleasePath());
  for (const char* fix : {"PLAIN", "MESAS", "BLUFF"}) EXPECT_NE(release.find(fix), std::string::npos) << fix;
  // Dispatch's message, with the revision flag.
  EXPECT_EQ(vt::PendingMessage.Pending, 1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "PLN DATA HAS BEEN LOADED");
  EXPECT_STREQ(vt::PendingMessage.Line1, "BLOCK TIME REVISION MAY BE NEEDED.");
  EXPECT_STREQ(vt::PendingMessage.Line2, "FUEL REQUIREMENTS ARE ADJUSTED.");
  EXPECT_EQ(vt::PendingMessage.Alert, 1);
  EXPECT_EQ(vt::RoutePlan.BlockRevisionNeeded, 1);
  // The plan cleared takes the flag with it.
  vt::ClearFlightPlan();
  EXPECT_EQ(vt::RoutePlan.BlockRevisionNeeded, 0);
}

TEST_F(FlightPlanLoad, AFirstPlanThatCannotBeOpenedLoadsNothingAndKeepsThePendingPath) {
  vt::scpy(vt::FlightPlan.PendingPath, vt::kPlanTextSize, "C:\\Plans\\MISSING.PLN");
  EXPECT_EQ(vt::LoadPln(vt::FlightPlan.PendingPath), 0);
  EXPECT_EQ(vt::FlightPlan.Loaded, 0);
  EXPECT_STREQ(vt::FlightPlan.PendingPath, "C:\\Plans\\MISSING.PLN");
  EXPECT_EQ(vt::PendingMessage.Pending, 0);
  EXPECT_FALSE(LoggedStart("WriteRelease() "));
}

TEST_F(FlightPlanLoad, AChangedPlanToTheAlternateIsSplicedOnFromTheLastFixFlown) {
  LoadedAndPastMesas();
  const int firstAltitude = vt::FlightPlan.Waypoint[1].Altitude;
  const std::string changed = Plan("KDEN_KPUB_fsx.pln");
  ASSERT_EQ(vt::LoadPln(changed.c_str()), 1);
  EXPECT_EQ(Names(), "KDEN PLAIN MESAS BLUFF KPUB");
  EXPECT_STREQ(vt::FlightPlan.DestinationId, "KPUB");
  EXPECT_NEAR(vt::FlightPlan.DestinationLatitude, 38.2891, 0.001);
  EXPECT_EQ(vt::FlightPlan.Waypoint[1].Altitude, firstAltitude);  // flown: kept as loaded
  for (int i = 2; i < 5; ++i) EXPECT_EQ(vt::FlightPlan.Waypoint[i].Altitude, 0) << i;
  EXPECT_STREQ(vt::FlightPlan.Waypoint[4].Ident, "KPUB");
  EXPECT_EQ(vt::FlightPlan.PreviousWaypoint, 2);
  EXPECT_STREQ(vt::FlightPlan.Path, changed.c_str());
  EXPECT_STRNE(vt::FlightPlan.Name, "");
  EXPECT_EQ(std::string(vt::FlightPlan.Name).find("KDEN_KPUB_FSX"), 0u);
  EXPECT_TRUE(Logged("WriteRelease() " + ReleasePath() + " called from (PLN Reloaded)"));
  EXPECT_STREQ(vt::PendingMessage.Sender, "PLN DATA HAS BEEN UPDATED");
}

TEST_F(FlightPlanLoad, RefusedChangesLeaveThePlanAndTheReleaseAsTheyWere) {
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"KASE_KCOS_fsx.pln",
       "### There was a mismatch in either the Departure, or the Destination/Alternate IDs.  The VCDU PLN will not be "
       "changed."},
      {"unreadable.pln", "### A previous waypoint ID could not be found in the new PLN file.  The VCDU PLN will not be "
                         "changed."},
  };
  for (const Case& c : cases) {
    LoadedAndPastMesas();
    const std::string release = ts::ReadFile(ReleasePath());
    const std::string planFile = ts::ReadFile(vt::FlightPlan.Path);
    ASSERT_FALSE(release.empty());
    static vt::FlightPlanRec before;
    before = vt::FlightPlan;
    const vt::RoutePlanRec routeBefore = vt::RoutePlan;
    const vt::PlannedFlightRec plannedBefore = vt::PlannedFlight;
    const size_t mark = Messages().size();
    // The unreadable plan is an empty file.
    const std::string path = std::strcmp(c.file, "unreadable.pln") == 0 ? root_ + c.file : Plan(c.file);
    if (path == root_ + "unreadable.pln") {
      ASSERT_TRUE(ts::WriteFile(path, ""));
    }
    EXPECT_EQ(vt::LoadPln(path.c_str()), 0) << c.file;
    EXPECT_EQ(std::memcmp(&before, &vt::FlightPlan, sizeof before), 0) << c.file;
    EXPECT_EQ(std::memcmp(&routeBefore, &vt::RoutePlan, sizeof routeBefore), 0) << c.file;
    EXPECT_EQ(std::memcmp(&plannedBefore, &vt::PlannedFlight, sizeof plannedBefore), 0) << c.file;
    EXPECT_EQ(ts::ReadFile(ReleasePath()), release) << c.file;
    EXPECT_EQ(ts::ReadFile(vt::FlightPlan.Path), planFile) << c.file;
    // Only the one "###" line: no release written, nothing for the pilot.
    const std::vector<std::string> all = Messages();
    int refusals = 0, releases = 0, lines = 0;
    for (size_t i = mark; i < all.size(); ++i) {
      refusals += all[i].rfind("###", 0) == 0;
      releases += all[i].rfind("WriteRelease", 0) == 0;
      lines += all[i] == c.line;
    }
    EXPECT_EQ(refusals, 1) << c.file;
    EXPECT_EQ(lines, 1) << c.file;
    EXPECT_EQ(releases, 0) << c.file;
    EXPECT_EQ(vt::PendingMessage.Pending, 0) << c.file;
    vt::ClearFlightPlan();
  }
}

TEST_F(FlightPlanLoad, AChangedPlanWithNoNameInCommonContinuesFromItsSecondWaypoint) {
  LoadedAndPastMesas();
  const std::string changed = root_ + "DIRECT.PLN";
  ASSERT_TRUE(ts::WriteFile(changed,
                            "[flightplan]\r\ncruising_altitude=11000\r\n"
                            "departure_id=KDEN, N39* 51.70', W104* 40.39', +005434.00\r\n"
                            "destination_id=KCOS, N38* 48.35', W104* 42.05', +006187.00\r\n"
                            "waypoint.0=DENVR, A, N39* 51.70', W104* 40.39', +005434.00\r\n"
                            "waypoint.1=HILLS, I, N39* 10.00', W104* 42.00', +011000.00\r\n"
                            "waypoint.2=COSPR, A, N38* 48.35', W104* 42.05', +006187.00\r\n"));
  ASSERT_EQ(vt::LoadPln(changed.c_str()), 1);
  // Slots 0 .. 1 as flown; from slot 2 (the previous waypoint) the change from its second waypoint.
  EXPECT_EQ(Names(), "KDEN PLAIN HILLS COSPR");
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 11000);
}

TEST_F(FlightPlanLoad, AThreeHundredWaypointChangeFillsTheTableToItsLastSlotOnly) {
  LoadedAndPastMesas();
  ASSERT_EQ(vt::LoadPln(Plan("KDEN_KCOS_300_fsx.pln").c_str()), 1);
  // The reader keeps 256 of the 300; the splice from KDEN (changed 0 or 1) onto slot 2 leaves the
  // last ones out.
  EXPECT_EQ(vt::FlightPlan.WaypointCount, vt::kPlanWaypoints);
  EXPECT_STREQ(vt::FlightPlan.Waypoint[1].Name, "PLAIN");
  EXPECT_STRNE(vt::FlightPlan.Waypoint[255].Name, "");
  EXPECT_TRUE(LoggedStart("The plan holds 256 waypoints: "));
}

TEST_F(FlightPlanLoad, TheTemporaryPlan) {
  // No plan: the direct route "TEMP" at the preflight altitude.
  vt::PreflightFile.Altitude = 11000;
  ASSERT_EQ(vt::PrepareTempPlan(1), 1);
  EXPECT_STREQ(vt::FlightPlan.Title, "TEMP");
  EXPECT_EQ(vt::FlightPlan.WaypointCount, 2);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 11000);
  EXPECT_GT(vt::PlannedFlight.BlockMinutes, 0);
  EXPECT_EQ(vt::LegPlan.Distance, 63);
  EXPECT_EQ(vt::CurrentFlight.DestIdx, 1);

  // A plan loaded: its cruising altitude gives way to the preflight altitude.
  vt::PreflightFile.Altitude = 0;
  ASSERT_EQ(vt::ReadFlightPlan(Plan("KDEN_KCOS_fs9.pln").c_str(), 0), 1);
  vt::PreflightFile.Altitude = 14000;
  ASSERT_EQ(vt::PrepareTempPlan(1), 1);
  EXPECT_EQ(vt::FlightPlan.CruisingAltitude, 14000);
  EXPECT_EQ(vt::FlightPlan.WaypointCount, 5);

  // An unknown destination: -1, nothing planned.
  vt::scpy(vt::CurrentFlight.Dest, 5, "KXXX");
  EXPECT_EQ(vt::PrepareTempPlan(1), -1);
  vt::PreflightFile.Altitude = 0;
}

}  // namespace
