// The VCOM's pages that the demo day does not reach, painted by the VCOM gauge in-process on the
// stand-in's panel from a state set for each: every visible text stands whole at its row and column
// of the 40 x 12 screen (none cut short or covered by another), and a picture of each on the
// labelled face is kept in the build's pictures folder (docs/screens/vcom-page-*.png are these).
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightWatchPages.h"
#include "Device/GroundServicePages.h"
#include "Device/LoadingPages.h"
#include "Device/ModuleEntry.h"
#include "Device/SelectionPages.h"
#include "Device/StatisticsPages.h"
#include "Foundation/Identity.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Pushback.h"
#include "Monitor/SimActions.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "SimHost/Picture.h"
#include "SimLink/SimState.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/InProcessRun.h"

namespace {

// Runs the VCOM gauge in-process and paints its pages one after another from a table, each entry
// pairing a page with a function that puts values into the device's global state. The loop applies
// that state, selects and draws the page, runs one update, then compares the device's own list of
// screen texts with what the panel shows. A picture of the composed gauge is saved last. The state
// is never cleared between entries, so each page builds on what the ones before it left behind,
// and the order of the table matters.
vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcom, &vt::FdrGauge, nullptr}};

// The device state is global and outlives the fixture object, so the fixture holds no fields and
// works by setting and resetting those globals.
class VcomPagesPicture : public e2e::InProcessRun {
 protected:
  // The deliverable is chosen before StartInProcess. The ASSERT_NO_FATAL_FAILURE wrapper matters
  // because a fatal failure inside a called function only leaves that function; the wrapper also
  // ends SetUp.
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    vt::SetDeliverable(vt::Deliverable::Vcom);  // as the VCOM library's entry sets it
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_linkage));
  }
  // Undoes state the table entries left in globals, so that another test in the same program does
  // not inherit it. The deliverable goes back to Vcdub last, after the base class has finished.
  void TearDown() override {
    vt::UnitPowered = 0;
    vt::ResetPushbackState();
    vt::ResetCheckRideState();
    vt::ResetEmergencyState();
    vt::ResetBlockTimePagesState();
    vt::ResetCommunicationsState();
    vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
    vt::CheckrideState = vt::CheckrideStateRec{};
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    vt::FailureActive = 0;
    vt::ResetScheduleState();
    e2e::InProcessRun::TearDown();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
  }

  // The flight the pages name: Ridgeline 181 from Denver to Colorado Springs, Pueblo the alternate.
  static void Flight() {
    vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
    vt::scpy(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
    vt::scpy(vt::CurrentFlight.Alt, vt::kFlightCodeSize, "KPUB");
    vt::CurrentFlight.Passengers = 86;
    // The reports below are measured against these limits: 9999, 10 and 9999 meet all three, while
    // 1200, 20 and 400 miss only the visibility, 1200 against 1600.
    vt::AirlineConfig.LANDVISIBILITY = 1600;
    vt::AirlineConfig.LANDMAXWIND = 35;
    vt::AirlineConfig.LANDCEILING = 200;
  }
  // Fills the report for the same KCOS that Flight makes the destination. It is static so that the
  // captureless lambdas of the page table can call it.
  static void DestinationReport(int visibility, int wind, int ceiling, int flag) {
    vt::DestinationWeatherRec& w = vt::DestinationWeather;
    vt::scpy(w.station, sizeof w.station, "KCOS");
    w.visibilityMetres = visibility;
    w.windSpeed = wind;
    w.ceiling = ceiling;
    w.hazardClass = flag;
  }
};

TEST_F(VcomPagesPicture, EachPagePaintsWholeOnTheFace) {
  // mkdir makes only the last folder, so the build folder must exist. Its result is ignored
  // because a folder kept from an earlier run makes it fail with EEXIST; a folder that is really
  // absent shows up when the picture is saved.
  const std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  Flight();
  vt::UnitPowered = 1;
  // The set member is a plain function pointer, which a lambda converts to only when it captures
  // nothing, so an entry can reach globals and static members but no local of the test.
  struct Page {
    int page;
    const char* what;
    void (*set)();
  };
  // Entries inherit from those above them: request-delay keeps stage 4 and OnGround 0 from
  // divert-to-alternate, and load-suspended keeps OnGround 1 from resume-flight. Check what a page
  // inherits before moving or inserting one.
  const Page pages[] = {
      {vt::kPageStatistics, "statistics", [] {
         vt::LandingStatsRec& s = vt::LandingStats;
         s.GroundSpeed = 112;
         s.VerticalSpeed = -240;
         s.MinG = 9500;
         s.MaxG = 14500;
         s.MaxTurbulence = 1;
         s.InitialFuel = 9800;
         s.FuelAboard = 7200;
         s.FlightMinutes = 41;
       }},
      {vt::kPageBlockRevision, "revise-block-time", [] {
         // Entries that change the stage set both variables to the same value.
         vt::MonitorStage = vt::FlightStage = 1;
         vt::AircraftConfig.CRUISESPEED = 300;
         vt::AircraftConfig.CLIMBSPEED = 250;
         vt::AircraftConfig.DESCENTSPEED = 280;
         vt::AircraftConfig.CLIMBFPM = 2000;
         vt::AircraftConfig.CRUISEALT = 24000;
         vt::AircraftConfig.MAXHEADWIND = 60;
         vt::LegPlan.Distance = 300;
         vt::RoutePlan.GroundMinTotal = 10;
         vt::SelectionPages.SavedBlockMinutes = 75;
         vt::SelectionPages.RevisedBlockMinutes = 80;
       }},
      {vt::kPageDivertRequest, "divert-to-alternate", [] {
         // In cruise with a failure: the mechanical verdict replaces the weather's on row 6.
         vt::MonitorStage = vt::FlightStage = 4;
         vt::OnGround = 0;
         DestinationReport(9999, 10, 9999, 2);
         vt::FailureActive = 1;
         vt::scpy(vt::EmergencyState.DivertReason, sizeof vt::EmergencyState.DivertReason, "AM");
       }},
      {vt::kPageRequestDelay, "request-delay", [] {
         // Ends the failure of the previous entry, so this page starts from the weather alone.
         vt::FailureActive = 0;
         DestinationReport(1200, 20, 400, 2);
         vt::scpy(vt::BlockRevision.Reason, sizeof vt::BlockRevision.Reason, "DW");
       }},
      {vt::kPageResumeFlight, "resume-flight", [] {
         vt::MonitorStage = vt::FlightStage = 2;
         vt::OnGround = 1;
         vt::CurrentFlight.SchedDep = 905;
         vt::CurrentFlight.SchedArr = 1010;
         vt::CurrentFlight.Service = 2;
         vt::AircraftConfig.ATTENDANTS = 1;
         // The schedule row repeats the current flight's number, airports, times and service. It
         // is blanked first, so fields not named here hold their defaults.
         vt::ScheduledFlight& e = vt::ScheduleTable[0];
         e = vt::ScheduledFlight{};
         e.FlightNumber = 181;
         vt::scpy(e.From, sizeof e.From, "KDEN");
         vt::scpy(e.To, sizeof e.To, "KCOS");
         e.Dep = 905;
         e.Arr = 1010;
         e.Service = 2;
         vt::ScheduleCount = 1;
       }},
      {vt::kPageLoadSuspended, "load-suspended", [] {
         vt::MonitorStage = vt::FlightStage = 1;
       }},
      {vt::kPageFailureTests, "failure-trigger-tests", [] {
         vt::MonitorStage = vt::FlightStage = 4;
         vt::OnGround = 0;
         vt::VcomFailureTestRow = 3;
         vt::ResetSimActionsState();  // nothing sent yet: "Pending"
       }},
      {vt::kPageEmergency, "emergency", [] {
         vt::EmergencyDeclared = 1;
       }},
      {vt::kPageCheckRide, "check-required", [] {
         vt::EmergencyDeclared = 0;
         vt::ResetEmergencyState();
         vt::MonitorStage = vt::FlightStage = -1;
         vt::OnGround = 1;
         vt::AirlineConfig.CHECKRIDE = 1;
       }},
      {vt::kPagePractice, "check-status", [] {
         // A check ride back on the ground after five landings, the steep turn passed.
         vt::MonitorStage = vt::FlightStage = -2;
         vt::CheckRideRec& c = vt::CheckRideState;
         c.LandingStep = 3;
         c.Landings = 5;
         c.TurnPassed = 1;
         vt::scpy(c.Result, sizeof c.Result, "Turn Success!");
       }},
      {vt::kPageAnnouncements, "announcements", [] {
         // Drops the previous entry's ride, whose landings and result would otherwise carry over
         // to the pages that follow.
         vt::ResetCheckRideState();
         vt::MonitorStage = vt::FlightStage = 4;
         vt::OnGround = 0;
         vt::AirPhase = 2;
       }},
      {vt::kPagePushback, "pushback", [] {
         vt::MonitorStage = vt::FlightStage = 2;
         vt::OnGround = 1;
         vt::PushSettings.distanceFeet = 120;
         vt::PushSettings.angle = 90;
         vt::PushSettings.direction = 1;
       }},
      {vt::kPageParking, "parking", [] {
         vt::ResetPushbackState();
         vt::MonitorStage = vt::FlightStage = 5;
         vt::CurrentFlight.GateIndex = -1;
         vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
         vt::scpy(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
         // Entry[0] is the single spot filled in, and Last is 0 for it.
         vt::ParkingSpotTable.Last = 0;
         vt::ParkingSpotRec& s = vt::ParkingSpotTable.Entry[0];
         s.Number = 5;
         s.NameCode = 10;  // GATE
         s.Radius = 40;
         s.Lat = 38.8055;
         s.Lon = -104.7040;
         // The longitude equals the spot's and the latitude is 0.0040 degrees lower, which puts
         // the aircraft about 440 metres due south of it.
         vt::SimStateRecord.PlaneLatitude = 38.8015;
         vt::SimStateRecord.PlaneLongitude = -104.7040;
       }},
      {vt::kPageRequest, "request", [] {
         vt::MonitorStage = vt::FlightStage = 4;
         vt::OnGround = 0;
         vt::AirPhase = 2;
         vt::scpy(vt::FlightOutText, sizeof vt::FlightOutText, "15-MAR-24 11:00Z");
       }},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.what);
    // State comes first, then the page, then the drawing, since the drawing works from the state
    // as it stands at that moment.
    p.set();
    vt::SetPage(p.page);
    vt::DrawVcomPage();
    simhost::RunUpdate();
    // If the update had moved to another page, the comparison below would pass or fail for the
    // wrong one.
    ASSERT_EQ(vt::CurrentPage, p.page);
    // Without a minimum, a blank page would pass, as the loop below would have nothing to compare.
    ASSERT_GT(vt::ScreenTable.Count, 3);
    const std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenAsText(simhost::ScreenContext("ACARS"), 40, 12));
    // Rows count from 0 and serve directly as an index, so twelve lines cover rows 0 to 11.
    ASSERT_GE(rows.size(), 12u);
    for (int k = 0; k < vt::ScreenTable.Count; ++k) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[k];
      // Entries with a negative colour are left out of the comparison as well.
      if (e.Colour < 0 || e.Row < 1) continue;  // the header's row carries the clock
      const std::string& row = rows[static_cast<size_t>(e.Row)];
      // substr stops at the end of the row, so a six-character text at column 36 of 40 yields four
      // characters and fails. A text partly overwritten by another fails here too.
      EXPECT_EQ(row.substr(static_cast<size_t>(e.Column), std::strlen(e.Text)), e.Text)
          << "row " << e.Row << " column " << e.Column << " painted as '" << row << "'";
    }
    // The composed picture belongs to the test, which has to destroy it.
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    char name[96];
    std::snprintf(name, sizeof name, "/vcom-page-%02d-%s.png", p.page, p.what);
    // EXPECT rather than ASSERT, so a failed save still reaches RasterDestroy and the remaining
    // pages are still painted.
    EXPECT_EQ(simhost::SaveRasterPng(picture, (pictures + name).c_str()), 1);
    vplat::RasterDestroy(picture);
  }
}

}  // namespace
