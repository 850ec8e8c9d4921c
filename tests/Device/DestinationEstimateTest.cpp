// The estimate to the destination in the air between Denver and Colorado Springs: from the GPS time
// to go, along the loaded plan, direct, or none below 50 knots; page 26's Est IN, Rem, Range and
// DIRECT>/PLANNED>; page 23's arrival forecast from it; and a destination change under way, from
// page 54 and from the diversion's reply, taken by the flight once.
#include <cstdio>
#include <map>
#include <string>

#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Monitor/AirPhases.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/FlightStages.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Panel.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "tests/Device/FlightLegFixture.h"

namespace {

std::map<std::string, double>& Gps() {
  static std::map<std::string, double> v;
  return v;
}
int32_t Execute(const char* code, double* f, int32_t* i, const char**) {
  auto n = Gps().find(code ? code : "");
  const double value = n == Gps().end() ? 0.0 : n->second;
  if (f) *f = value;
  if (i) *i = static_cast<int32_t>(value);
  return 1;
}
int32_t Trigger(uint32_t, uint32_t) { return 1; }
vplat::PanelServices& Services() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

class DestinationEstimateTest : public FlightLegTest {
 protected:
  void SetUp() override {
    FlightLegTest::SetUp();
    vt::ResetFlightPlanFileState();
    vt::ResetAirPhasesState();
    Gps().clear();
    ImportTable.panels.pointer = &Services();
    vt::FlightSensors.groundSpeed = 300;
    vt::FlightSensors.fuelGallons = 1000;
    vt::SimStateRecord.EstimatedFuelFlow = 3000;
    vt::scpy(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 15:30Z");
    vt::MinutesSinceOut = 50;
    OnPage(vt::kPageFlightMenu, 4);
  }
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vt::SimStateRecord.EstimatedFuelFlow = 0;
    vt::FlightSensors.fuelGallons = 0;
    vt::MinutesSinceOut = 0;
    vt::ResetFlightPlanFileState();
    vt::ResetDestinationEstimateState();
    vt::AirlineConfig.ASSIGNGATES = 0;
    FlightLegTest::TearDown();
  }
  // A plan to Colorado Springs with a dog-leg east over BLUFF, MESAS passed (waypoint 1).
  static void DoglegPlan() {
    vt::FlightPlanRec& p = vt::FlightPlan;
    p.Loaded = 1;
    vt::scpy(p.DestinationId, sizeof p.DestinationId, "KCOS");
    const struct {
      const char* name;
      double lat, lon;
    } points[] = {{"KDEN", 39.8617, -104.6731}, {"MESAS", 39.35, -104.698}, {"BLUFF", 39.10, -104.30},
                  {"KCOS", 38.8058, -104.7008}};
    p.WaypointCount = 4;
    for (int i = 0; i < 4; ++i) {
      vt::scpy(p.Waypoint[i].Name, sizeof p.Waypoint[i].Name, points[i].name);
      p.Waypoint[i].Latitude = points[i].lat;
      p.Waypoint[i].Longitude = points[i].lon;
    }
    p.PreviousWaypoint = 1;
  }
  static std::string Text(int row, int alignment) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
};

// From the aircraft (39.30 N 104.69 W) to Colorado Springs: 29.6 NM direct; along the plan 21.7 NM
// to BLUFF and 25.7 NM on, 47 NM.
TEST_F(DestinationEstimateTest, TheMinutesComeFromTheGpsThePlanOrTheDirectLine) {
  struct Case {
    const char* name;
    bool plan, direct, gps;
    double knots;
    int known, alongPlan, fromGps, nmLow, nmHigh, minutes;
  };
  const Case cases[] = {
      {"GPS time to go", true, false, true, 300, 1, 1, 1, 46, 48, 20},
      {"along the plan", true, false, false, 300, 1, 1, 0, 46, 48, -1},
      {"direct flag", true, true, false, 300, 1, 0, 0, 29, 29, 5},
      {"no plan", false, false, false, 300, 1, 0, 0, 29, 29, 5},
      {"below 50 kt", true, false, true, 40, 0, 1, 0, 46, 48, 0},
  };
  for (const Case& c : cases) {
    vt::ResetFlightPlanFileState();
    vt::ResetDestinationEstimateState();
    if (c.plan) DoglegPlan();
    vt::DirectRouting = c.direct ? 1 : 0;
    Gps()["(A:GPS IS ACTIVE FLIGHT PLAN, bool)"] = c.gps ? 1 : 0;
    Gps()["(A:GPS ETE,seconds)"] = c.gps ? 1230 : 0;
    vt::FlightSensors.groundSpeed = c.knots;
    vt::UpdateDestinationEstimate();
    const vt::DestinationEstimateRec& e = vt::DestinationEstimate;
    EXPECT_EQ(e.Known, c.known) << c.name;
    EXPECT_EQ(e.AlongPlan, c.alongPlan) << c.name;
    EXPECT_EQ(e.FromGps, c.fromGps) << c.name;
    EXPECT_EQ(e.DirectNm, 29) << c.name;
    EXPECT_GE(e.RemainingNm, c.nmLow) << c.name;
    EXPECT_LE(e.RemainingNm, c.nmHigh) << c.name;
    if (!c.known) continue;
    const int minutes = c.minutes >= 0 ? c.minutes : e.RemainingNm * 60 / 300;
    EXPECT_EQ(e.RemainingMinutes, minutes) << c.name;
    EXPECT_EQ(e.EstimatedIn, 50 + minutes) << c.name;
    const int aboard = vt::FuelOnBoardPounds();
    EXPECT_EQ(e.FuelAtArrival, aboard - 3000 * minutes / 60) << c.name;
    EXPECT_EQ(e.RangeNm, aboard * 300 / 3000) << c.name;
  }
}

TEST_F(DestinationEstimateTest, ProgressShowsTheEstimateAndSwitchesBetweenDirectAndPlanned) {
  DoglegPlan();
  vt::MinutesSinceOut = 55;
  vt::UpdateDestinationEstimate();
  const int minutes = vt::DestinationEstimate.RemainingMinutes;
  Draw(vt::kPageProgress);
  char line[32];
  std::snprintf(line, sizeof line, "Est IN:  %02d:%02d P", minutes / 60, minutes % 60);
  EXPECT_EQ(Text(4, vt::kAlignRight), line);
  EXPECT_EQ(Entry(4, vt::kAlignRight)->Colour, vt::kColourWhite);  // 55 + 9 past the planned 60
  EXPECT_EQ(Text(5, vt::kAlignLeft), "Dist  : 29NM");
  EXPECT_EQ(Text(5, vt::kAlignRight).rfind("Rem   : ", 0), 0u);
  EXPECT_NE(Text(5, vt::kAlignRight).find("47"), std::string::npos);
  EXPECT_EQ(Text(7, vt::kAlignRight).rfind("Range : ", 0), 0u);
  EXPECT_EQ(Text(12, vt::kAlignRight), "DIRECT>");
  ASSERT_EQ(Code(12), 3);

  Press(12);  // direct
  EXPECT_EQ(vt::DirectRouting, 1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageProgress);
  EXPECT_EQ(Text(12, vt::kAlignRight), "PLANNED>");
  EXPECT_EQ(Text(4, vt::kAlignRight), "Est IN:  00:05 D");
  EXPECT_EQ(Entry(4, vt::kAlignRight)->Colour, vt::kColourGreen);  // 55 + 5 within the planned 60
  Press(12);  // along the plan again
  EXPECT_EQ(vt::DirectRouting, 0);
  EXPECT_EQ(Text(12, vt::kAlignRight), "DIRECT>");

  // Without a plan there is no choice; below 50 knots no estimate.
  vt::ResetFlightPlanFileState();
  vt::FlightSensors.groundSpeed = 40;
  vt::UpdateDestinationEstimate();
  Draw(vt::kPageProgress);
  EXPECT_EQ(Text(12, vt::kAlignRight), "");
  EXPECT_EQ(Code(12), 0);
  EXPECT_EQ(Text(4, vt::kAlignRight), "Est IN: N/A     ");
  EXPECT_EQ(Text(7, vt::kAlignRight), "Range : N/A     ");
}

// Planned 60 minutes, 50 flown: what is left of the plan (10) is on time, the 20 minutes the GPS
// still gives are 5 minutes beyond the late tolerance (5).
TEST_F(DestinationEstimateTest, TheFlightMenuForecastsFromTheEstimate) {
  vt::AirPhase = 3;
  Gps()["(A:GPS IS ACTIVE FLIGHT PLAN, bool)"] = 1;
  Gps()["(A:GPS ETE,seconds)"] = 0;
  vt::FlightSensors.groundSpeed = 40;  // no estimate: the plan's rest
  vt::UpdateDestinationEstimate();
  Draw(23);
  EXPECT_EQ(Text(7, vt::kAlignCentre), "ON-TIME");
  Gps()["(A:GPS ETE,seconds)"] = 1200;
  vt::FlightSensors.groundSpeed = 300;
  vt::UpdateDestinationEstimate();
  Draw(23);
  EXPECT_EQ(Text(7, vt::kAlignCentre), "5 MINS LATE");
  Gps()["(A:GPS ETE,seconds)"] = 60;  // 51 of 60: 9 early, within the early tolerance of 10
  vt::UpdateDestinationEstimate();
  Draw(23);
  EXPECT_EQ(Text(7, vt::kAlignCentre), "ON-TIME");
  vt::AirPhase = 0;
}

TEST_F(DestinationEstimateTest, ADestinationChangeUnderWayIsTakenOnce) {
  vt::AirlineConfig.ASSIGNGATES = 1;
  vt::CurrentFlight.Gate = 5;
  vt::CurrentFlight.GateIndex = 3;
  // Page 54 after OUT: the new destination with its index and stands; the old stand is none.
  vt::SelectionPages.SelectMode = vt::kEntryDestination;
  vt::SelectionPages.SelectReturn = 23;
  vt::SelectionPages.SelectNext = 23;
  Draw(vt::kPageAirportEntry);
  Type("KPUB");
  Press(12);  // ACCEPT>
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KPUB");  // the alternate stays as it was
  EXPECT_EQ(vt::CurrentFlight.DestIdx, 2);
  EXPECT_EQ(vt::CurrentFlight.GateIndex, -1);
  EXPECT_EQ(vt::DestinationChange.Set, 0);
  vt::UpdateDestinationEstimate();
  EXPECT_EQ(vt::DestinationEstimate.DirectNm, 61);  // 39.30 N 104.69 W to Pueblo

  // Nothing pending: the end of the flight changes nothing.
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KCOS");
  vt::ApplyDestinationChange();
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KCOS");

  // The diversion's reply: the alternate becomes the destination, no alternate is left.
  vt::PendingReply = vt::PendingReplyRec{};
  Draw(vt::kPageDivertRequest);
  Press(11);  // DIVERT>
  Updates(40 * vt::kUpdatesPerSecond);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KCOS");
  EXPECT_STREQ(vt::CurrentFlight.Alt, "");
  EXPECT_EQ(vt::CurrentFlight.DestIdx, 1);
  EXPECT_EQ(vt::PlannedFlight.AlternateIndex, -1);
  EXPECT_EQ(vt::DestinationChange.Set, 0);
  vt::UpdateDestinationEstimate();
  EXPECT_EQ(vt::DestinationEstimate.DirectNm, 29);
}

// FERRY> on the preflight menu: with a GPS plan active, its destination stands ready to accept.
TEST_F(DestinationEstimateTest, FerryOffersTheLoadedPlansDestinationWhileTheGpsFliesIt) {
  vt::FlightPlan.Loaded = 1;
  vt::scpy(vt::FlightPlan.DestinationId, sizeof vt::FlightPlan.DestinationId, "KASE");
  for (int gps : {0, 1}) {
    Gps()["(A:GPS IS ACTIVE FLIGHT PLAN, bool)"] = gps;
    Type("KXYZ");
    vt::SelectionPageCode(vt::kPagePreflightMenu, 6);
    EXPECT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
    EXPECT_EQ(vt::SelectionPages.FerryMark, 1);
    EXPECT_STREQ(vt::Scratchpad.Text, gps ? "KASE" : "") << gps;
    EXPECT_EQ(vt::GpsPlanFlags.Plan, gps);
  }
}

}  // namespace
