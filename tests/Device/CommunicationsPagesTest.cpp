// The communications pages: page 35's lines by the flight's state, the reports and what they
// change, the report-time row's colours; page 55's announcements and their counts; page 63's
// requests and their replies; page 77's cruise altitude entry.
#include <cstring>
#include <map>
#include <string>

#include "Cabin/Loader.h"
#include "Cabin/PendingCabin.h"
#include "Device/CommunicationsPages.h"
#include "Device/FlightPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Papers/PositionLog.h"
#include "Foundation/Units.h"
#include "Platform/Api/Random.h"
#include "Monitor/AirPhases.h"
#include "Monitor/EngineIntake.h"
#include "Monitor/PendingHeaderValues.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/RunwayCondition.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/FlightLegFixture.h"

namespace {

class CommunicationsPagesTest : public FlightLegTest {
 protected:
  void SetUp() override {
    FlightLegTest::SetUp();
    vt::ResetAirPhasesState();
    vt::ResetFlightLimitsState();
    vt::ResetInFlightEffectsState();
    vt::ResetUnattendedState();
    vt::ResetRunwayConditionState();
    vt::ResetPositionLogState();
    vt::ATC250 = 0;
    // In cruise at FL250, 20 minutes after OUT.
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 16:40Z");
    vt::MinutesSinceOut = 20;
    vt::StageTimes.minutesAtOff = 10;
    vt::AirPhase = 1;
    vt::FlightSensors.altitude = 25000;
    vt::PlannedFlight.CruiseAltitude = 25000;
    vt::LoadingState.BoardedPassengers = 100;
    vt::FirstOfficerAboard = 1;
    OnPage(vt::kPageComms, 4);
  }
  static bool Logged(const std::string& part) {
    for (const std::string& m : ts::LogMessages())
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  static std::string Scratch() {
    const int n = vt::ScratchpadMessages.Count;
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
  // Runs the reply's delay out and returns the delivered message's lines.
  static std::string Reply() {
    Updates(200 * vt::kUpdatesPerSecond);
    const int n = vt::MessageQueue.Count;
    if (n == 0) return "";
    return std::string(vt::MessageQueue.Entries[n - 1].Line1) + " / " + vt::MessageQueue.Entries[n - 1].Line2;
  }
};

// Each line of page 35 by the flight's state: the report lines by TOC, TOD, the monitor's descent
// and the missed reports; the announcements by passengers and first officer.
TEST_F(CommunicationsPagesTest, CommunicationsLinesFollowTheFlightsState) {
  struct Case {
    const char* name;
    int onGround, toc, tod, descent, missed, pax, fo;
    const char* l2;
    int l2Code, l3Code, l5Code;
  };
  const Case cases[] = {
      {"ground", 1, 0, 0, 0, 0, 100, 1, "<TOP OF CLIMB", 0, 0, 4},
      {"climb", 0, 0, 0, 0, 0, 100, 1, "<TOP OF CLIMB", 1, 0, 4},
      {"climb, 2 missed", 0, 0, 0, 0, 2, 100, 1, "<TOP OF CLIMB", 0, 0, 4},
      {"cruise", 0, 1, 0, 0, 0, 100, 1, "<TOP OF DESCENT", 1, 2, 4},
      {"cruise, 1 missed", 0, 1, 0, 0, 1, 100, 1, "<TOP OF DESCENT", 1, 2, 4},
      {"cruise, 2 missed", 0, 1, 0, 0, 2, 100, 1, "<TOP OF DESCENT", 1, 0, 4},
      {"descent begun", 0, 1, 0, 1, 0, 100, 1, "<TOP OF DESCENT", 0, 2, 4},
      {"after TOD", 0, 1, 1, 0, 0, 100, 1, "<TOP OF DESCENT", 0, 0, 4},
      {"no passengers", 0, 1, 0, 0, 0, 0, 1, "<TOP OF DESCENT", 1, 2, 0},
      {"no first officer", 0, 1, 0, 0, 0, 100, 0, "<TOP OF DESCENT", 1, 2, 0},
  };
  for (const Case& c : cases) {
    vt::OnGround = c.onGround;
    vt::CommsState.TocReported = c.toc;
    vt::AirPhaseWatch.TodReported = c.tod;
    vt::AirPhaseWatch.DescentStarted = c.descent;
    vt::FlightMarks.MissedReports = c.missed;
    vt::LoadingState.BoardedPassengers = c.pax;
    vt::FirstOfficerAboard = c.fo;
    Draw(vt::kPageComms);
    const vt::ScreenText* l2 = Find(c.l2);
    ASSERT_NE(l2, nullptr) << c.name;
    EXPECT_EQ(l2->Colour, c.l2Code ? vt::kColourGreen : vt::kColourGrey) << c.name;
    EXPECT_EQ(Code(2), c.l2Code) << c.name;
    EXPECT_EQ(Code(3), c.l3Code) << c.name;
    EXPECT_EQ(Find("<POSITION")->Colour, c.l3Code ? vt::kColourGreen : vt::kColourGrey) << c.name;
    EXPECT_EQ(Code(4), 3) << c.name;  // <DISPATCH always
    EXPECT_EQ(Code(5), c.l5Code) << c.name;
    EXPECT_EQ(Code(6), 9) << c.name;
  }
}

// TOC then TOD: the air phase goes to cruise and then descent, each report is a flight event, the
// TOC counts as a report and takes the time and fuel; TOD clears the 250-knot waiver.
TEST_F(CommunicationsPagesTest, TopOfClimbThenTopOfDescentSetTheAirPhase) {
  vt::FlightLimits.Speed250Authorised = 1;
  Draw(vt::kPageComms);
  Press(2);
  EXPECT_EQ(vt::AirPhase, 2);
  EXPECT_EQ(vt::CommsState.TocReported, 1);
  EXPECT_EQ(vt::AirPhaseWatch.PositionReports, 1);
  EXPECT_EQ(vt::StageTimes.minutesAtToc, 20);
  EXPECT_EQ(Scratch(), "TOC Report Transmitted");
  EXPECT_EQ(vt::CurrentPage, vt::kPageComms);
  EXPECT_NE(Find("<TOP OF DESCENT"), nullptr);
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 25000);  // at the planned altitude: kept
  Press(2);
  EXPECT_EQ(vt::AirPhase, 3);
  EXPECT_EQ(vt::AirPhaseWatch.TodReported, 1);
  EXPECT_EQ(vt::CommsState.DescentNoticesArmed, 1);
  EXPECT_EQ(vt::FlightLimits.Speed250Authorised, 0);
  EXPECT_EQ(Scratch(), "TOD Report Transmitted");
  EXPECT_EQ(Code(2), 0);  // no third report
  EXPECT_TRUE(Logged("TOC"));
  EXPECT_TRUE(Logged("TOD"));
}

// A top of climb below 90 % of the planned cruise altitude lowers the plan to the present altitude;
// at 90 % it is kept.
TEST_F(CommunicationsPagesTest, TopOfClimbBelowNinetyPercentLowersTheCruiseAltitude) {
  struct Case {
    int present, planned;
  };
  const Case cases[] = {{22499, 22499}, {22500, 25000}};
  for (const Case& c : cases) {
    vt::ResetCommunicationsState();
    vt::PlannedFlight.CruiseAltitude = 25000;
    vt::FlightSensors.altitude = c.present;
    Draw(vt::kPageComms);
    Press(2);
    EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, c.planned) << c.present;
  }
}

// A position report counts, takes the minute and writes a position row: the flight's first
// confirmed row reads CONFIRMED, the next CONFIRM COORDINATES.
TEST_F(CommunicationsPagesTest, PositionReportsWriteConfirmedRows) {
  vt::CommsState.TocReported = 1;
  Draw(vt::kPageComms);
  Press(3);
  EXPECT_EQ(Scratch(), "Position Report Transmitted");
  EXPECT_EQ(vt::AirPhaseWatch.PositionReports, 1);
  EXPECT_EQ(vt::AirPhaseWatch.LastReportMinute, 20);
  vt::MinutesSinceOut = 35;
  Draw(vt::kPageComms);
  Press(3);
  EXPECT_EQ(vt::AirPhaseWatch.PositionReports, 2);
  EXPECT_EQ(vt::AirPhaseWatch.LastReportMinute, 35);
  ASSERT_NE(vt::DrActiveName[0], 0);
  const std::string rows = ts::ReadFile(vt::DrActiveName);
  const size_t first = rows.find("CONFIRMED,");
  const size_t second = rows.find("CONFIRM COORDINATES,");
  ASSERT_NE(first, std::string::npos) << rows;
  ASSERT_NE(second, std::string::npos) << rows;
  EXPECT_LT(first, second);
}

// Row 2 in the air: the time since OFF, then since the last report; yellow after one missed report,
// red after two.
TEST_F(CommunicationsPagesTest, ReportTimeRowColours) {
  struct Case {
    int toc, missed, lastReport;
    const char* text;
    int colour;
  };
  const Case cases[] = {
      {0, 0, 0, "Time since OFF 0:10", vt::kColourGreen},
      {1, 0, 15, "Time since last report 0:05", vt::kColourGreen},
      {1, 1, 5, "Time since missed report 0:15", vt::kColourYellow},
      {1, 2, 5, "Time since missed report 0:15", vt::kColourRed},
  };
  vt::AirlineConfig.POLICYPOS = 20;
  for (const Case& c : cases) {
    vt::CommsState.TocReported = c.toc;
    vt::FlightMarks.MissedReports = c.missed;
    vt::AirPhaseWatch.LastReportMinute = c.lastReport;
    Draw(vt::kPageComms);
    const vt::ScreenText* row = Entry(2, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << c.text;
    EXPECT_STREQ(row->Text, c.text);
    EXPECT_EQ(row->Colour, c.colour) << c.text;
  }
  // Twice the report interval without a report: grey.
  vt::FlightMarks.MissedReports = 0;
  vt::AirPhaseWatch.LastReportMinute = 0;
  vt::MinutesSinceOut = 41;
  Draw(vt::kPageComms);
  EXPECT_STREQ(Entry(2, vt::kAlignCentre)->Text, "Time since last report 0:41");
  EXPECT_EQ(Entry(2, vt::kAlignCentre)->Colour, vt::kColourGrey);
  vt::AirlineConfig.POLICYPOS = 1;
  vt::OnGround = 1;
  Draw(vt::kPageComms);
  EXPECT_EQ(Entry(2, vt::kAlignCentre), nullptr);
}

// The turbulence announcements count as useful only at their level or above (light 1, moderate 2,
// heavy 3); the others count as the Part gives; each returns to page 35.
TEST_F(CommunicationsPagesTest, AnnouncementsCountUsefulOrNot) {
  struct Case {
    int key;  // line-select key on page 55: L3, L4 light and moderate, R1 heavy, R2 and R3 the delays
    int code;
    int turbulence;
    int useful;
  };
  const Case cases[] = {
      {3, 3, 0, 0}, {3, 3, 1, 1}, {4, 4, 1, 0}, {4, 4, 2, 1}, {7, 5, 2, 0}, {7, 5, 3, 1},
      {8, 6, 3, 0}, {9, 7, 0, 0},
  };
  for (const Case& c : cases) {
    vt::CurrentRecord.Rec.AnnounceCountA = vt::CurrentRecord.Rec.AnnounceCountB = 0;
    vt::EffectsState.TurbulenceLevel = c.turbulence;
    Draw(vt::kPageAnnouncements);
    const int lsk = c.key;
    ASSERT_EQ(Code(lsk), c.code) << c.code;
    Press(lsk);
    EXPECT_EQ(vt::CommsState.NextAnnouncement, c.code);
    EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountA, c.useful) << c.code << " at " << c.turbulence;
    EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountB, 1 - c.useful) << c.code << " at " << c.turbulence;
    EXPECT_EQ(vt::CurrentPage, vt::kPageComms);
  }
}

// The welcome counts as useful and goes grey; the landing-soon announcement is live only after the
// TOD report, once, and records its minute; on the ground the in-air announcements are dead.
TEST_F(CommunicationsPagesTest, WelcomeLandingSoonAndTheGround) {
  vt::OnGround = 1;
  vt::FlightOffText[0] = 0;
  Draw(vt::kPageAnnouncements);
  EXPECT_EQ(Code(1), 1);
  EXPECT_EQ(Code(2), 2);  // T/O delay before OFF
  EXPECT_EQ(Code(3), 0);
  EXPECT_EQ(Find("<LIGHT TURB")->Colour, vt::kColourGrey);
  EXPECT_EQ(Code(10), 0);
  Press(1);
  EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountA, 1);
  Draw(vt::kPageAnnouncements);
  EXPECT_EQ(Code(1), 0);
  EXPECT_EQ(Find("<WELCOME")->Colour, vt::kColourGrey);
  vt::OnGround = 0;
  vt::AirPhaseWatch.TodReported = 1;
  vt::MinutesSinceOut = 48;
  Draw(vt::kPageAnnouncements);
  ASSERT_EQ(Code(10), 8);
  Press(10);
  EXPECT_EQ(vt::CommsState.LandingSoonMinute, 48);
  EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountA, 2);
  Draw(vt::kPageAnnouncements);
  EXPECT_EQ(Code(10), 0);
}

// The 250-knot waiver: granted when the flight's ATC decision is not set, refused when it is; the
// request line goes dead after one request.
TEST_F(CommunicationsPagesTest, SpeedLimitWaiverGrantedAndRefused) {
  struct Case {
    int atc250;
    const char* reply;
    int authorised;
  };
  const Case cases[] = {
      {0, "ATC AUTHORIZES 250KT LIMIT / SUSPENDED THIS FLT ONLY", 1},
      {2, "ATC CANNOT SUSPEND THE 250KT / SPEED LIMIT AT THIS TIME", 0},
  };
  for (const Case& c : cases) {
    vt::ResetCommunicationsState();
    vt::FlightLimits.Speed250Authorised = 0;
    vt::ATC250 = c.atc250;
    Draw(vt::kPageRequest);
    ASSERT_EQ(Code(2), 1);
    Press(2);
    EXPECT_EQ(Scratch(), "Request Sent");
    EXPECT_GE(vt::PendingReply.Delay, 35);
    EXPECT_LT(vt::PendingReply.Delay, 70);
    EXPECT_EQ(Reply(), c.reply);
    EXPECT_EQ(vt::FlightLimits.Speed250Authorised, c.authorised);
    Draw(vt::kPageRequest);
    EXPECT_EQ(Code(2), 0);
    EXPECT_EQ(Find("<REQ SUSPEND")->Colour, vt::kColourGrey);
  }
}

// The braking reply's lines by class and runway-clearing time (updates, 1080 a minute).
TEST_F(CommunicationsPagesTest, BrakingReplyByClassAndClearingTime) {
  struct Case {
    int cls, t;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {0, 1080, "KCOS RWYS DRY NO BRKNG ISSUES RPTD", ""},
      {1, 1079, "KCOS BRAKING RPRTD GOOD ALL RWYS", "NO EST ON UPGRADE TIME AVAIL"},
      {2, 1080, "KCOS PILOTS RPT BRKNG FAIR ALL RWYS", "EXPCT UPDATE IN 1 MIN APPROX"},
      {3, 64798, "KCOS RPTS BRAKING MEDIUM ALL RWYS", "EXPCT UPDATE IN 59 MIN APPROX"},
      {4, 64799, "WARNING KCOS BRAKING POOR ALL RWYS", "NO EST ON UPGRADE TIME AVAIL"},
      {5, 600000, "DANGER KCOS BRAKING NIL ALL RWYS", "NO EQUIP AVAIL FOR CLEARANCE"},
      {6, 599999, "DANGER KCOS BRAKING NIL ALL RWYS", "NO EST ON UPGRADE TIME AVAIL"},
  };
  for (const Case& c : cases) {
    char line1[128], line2[128];
    vt::BrakingReplyLines(c.cls, c.t, "KCOS", line1, line2, sizeof line1);
    EXPECT_STREQ(line1, c.line1) << c.cls << " " << c.t;
    EXPECT_STREQ(line2, c.line2) << c.cls << " " << c.t;
  }
}

// The braking request through the page: the destination after TOC from its present weather (near)
// with the clearing time of the runway condition; before TOC the origin; the VCOM build answers
// that no reports are available.
TEST_F(CommunicationsPagesTest, BrakingRequestStationAndTheVcomsAnswer) {
  vt::CommsState.TocReported = 1;
  vt::FlightSensors.latitude = 38.85;  // 3 NM north of Colorado Springs
  vt::FlightSensors.longitude = -104.70;
  vt::RunwayCondition.level = 4;
  vt::RunwayCondition.timer = 600;  // s: 10800 updates, 10 minutes
  Draw(vt::kPageRequest);
  EXPECT_NE(Find("Runways at KCOS"), nullptr);
  Press(3);
  EXPECT_EQ(Reply(), "WARNING KCOS BRAKING POOR ALL RWYS / EXPCT UPDATE IN 10 MIN APPROX");
  // Before TOC, away from both airports: the origin, from its remarks (the runway line still names
  // the destination; within 10 NM of the origin it names the origin).
  vt::CommsState.TocReported = 0;
  vt::FlightSensors.latitude = 39.3;
  vt::RunwayBrakingClass = 0;
  Draw(vt::kPageRequest);
  EXPECT_NE(Find("Runways at KCOS"), nullptr);
  Press(3);
  EXPECT_EQ(Reply(), "KDEN RWYS DRY NO BRKNG ISSUES RPTD / ");
  vt::FlightSensors.latitude = 39.90;  // 3 NM north of Denver
  Draw(vt::kPageRequest);
  EXPECT_NE(Find("Runways at KDEN"), nullptr);
  vt::SetDeliverable(vt::Deliverable::Vcom);
  vt::CommunicationsPageCode(vt::kPageRequest, 2);
  EXPECT_EQ(Reply(), "NO BRAKING REPORTS AVAIL / AT THIS TIME - CHK LATER");
}

// The gate status: no gate assigned, or the assigned spot's name; the key only with gates required.
TEST_F(CommunicationsPagesTest, GateStatus) {
  vt::AirlineConfig.ASSIGNGATES = 0;
  Draw(vt::kPageRequest);
  EXPECT_EQ(Code(4), 0);
  vt::AirlineConfig.ASSIGNGATES = 1;
  Draw(vt::kPageRequest);
  ASSERT_EQ(Code(4), 3);
  Press(4);
  EXPECT_EQ(Reply(), "CURRENT GATE STATUS: / KCOS NO ASSIGNED GATE");
  // A gate assigned whose stand is not among the loaded ones.
  vt::CurrentFlight.GateIndex = 3;
  Draw(vt::kPageRequest);
  Press(4);
  EXPECT_EQ(Reply(), "CURRENT GATE STATUS: / KCOS EXPCT GATE TBA");
  vt::AirlineConfig.ASSIGNGATES = 0;
}

// A possible diversion: authorised when the destination weather is below one of the airline's
// limits, not authorised otherwise (and without weather of the destination).
TEST_F(CommunicationsPagesTest, DivertAuthorisedByTheDestinationWeather) {
  struct Case {
    const char* name;
    const char* station;
    int visibility, wind, ceiling, runway, hazard;
    const char* reply;
  };
  const char* yes = "WX BELW MINS DIVERT AUTHORIZED / UNLESS CONDITIONS IMPROVE";
  const char* no = "WX DIVERT NOT AUTHORIZED / UNLESS CONDITIONS DEGRADE";
  const Case cases[] = {
      {"good", "KCOS", 9999, 10, 5000, 0, 2, no},
      {"visibility at the limit", "KCOS", 2100, 10, 5000, 0, 2, yes},
      {"wind at the limit", "KCOS", 9999, 30, 5000, 0, 2, yes},
      {"ceiling at the limit", "KCOS", 9999, 10, 400, 0, 2, yes},
      {"runway fair", "KCOS", 9999, 10, 5000, 2, 2, yes},
      {"thunderstorm", "KCOS", 9999, 10, 5000, 0, 3, yes},
      {"other station's weather", "KDEN", 100, 10, 5000, 0, 2, no},
  };
  vt::AirlineConfig.LANDVISIBILITY = 2100;
  vt::AirlineConfig.LANDMAXWIND = 30;
  vt::AirlineConfig.LANDCEILING = 400;
  for (const Case& c : cases) {
    std::snprintf(vt::DestinationWeather.station, sizeof vt::DestinationWeather.station, "%s", c.station);
    vt::DestinationWeather.visibilityMetres = c.visibility;
    vt::DestinationWeather.windSpeed = c.wind;
    vt::DestinationWeather.ceiling = c.ceiling;
    vt::DestinationWeather.hazardClass = c.hazard;
    vt::RunwayCondition.level = c.runway;
    Draw(vt::kPageRequest);
    ASSERT_EQ(Code(9), 6) << c.name;
    Press(9);
    EXPECT_GE(vt::PendingReply.Delay, 60) << c.name;
    EXPECT_EQ(Reply(), c.reply) << c.name;
  }
  vt::DestinationWeather = vt::DestinationWeatherRec{};
}

// The engine report: a serious failure (8xx), a degradation (7xx), ice ingestion, else one of the
// five good reports drawn from the generator (singular wording for one engine; the last waits
// longer).
TEST_F(CommunicationsPagesTest, EngineReports) {
  vt::FaultList.Count = 1;
  vt::FaultList.Entry[0] = 1805;
  Draw(vt::kPageRequest);
  ASSERT_EQ(Code(11), 8);
  Press(11);
  EXPECT_EQ(Reply(), "WARNING: ENG DATA INDICATES / =SERIOUS= PROBLEM W/ENG #5");
  vt::FaultList.Entry[0] = 2703;
  Draw(vt::kPageRequest);
  Press(11);
  EXPECT_EQ(Reply(), "ALERT: ENG DATA INDICATES / POSSIBLE DEGRADATION ENG #3");
  vt::FaultList.Count = 0;
  // The count is compared in units of 2160 updates, as the header's alert compares it.
  vt::EnginePrecipLimits[0] = 6;
  vt::EnginePrecipCount = 6 * 2160 - 1;
  Draw(vt::kPageRequest);
  Press(11);
  EXPECT_NE(Reply(), "WARNING: ENG DATA INDICATES / ICE INGESTION IS OCCURING.");
  vt::EnginePrecipCount = 6 * 2160;
  Draw(vt::kPageRequest);
  Press(11);
  EXPECT_EQ(Reply(), "WARNING: ENG DATA INDICATES / ICE INGESTION IS OCCURING.");
  vt::EnginePrecipCount = 0;
  const char* good[] = {"NO PROBLEMS W/ENGINES", "ENGINES PERFORMANCE GOOD", "NO ISSUES W/ENGINES",
                        "ENGINES PERFORMANCE NOMINAL", "NO PROBLEMS - GOOD FLIGHT!"};
  vt::KeepEngineCount(2);
  for (int seed = 1; seed <= 12; ++seed) {
    vplat::SeedRand(static_cast<unsigned>(seed));
    const int pick = vt::RandomBelow(5);
    vplat::SeedRand(static_cast<unsigned>(seed));
    Draw(vt::kPageRequest);
    Press(11);
    EXPECT_GE(vt::PendingReply.Delay, pick == 4 ? 90 : 60) << seed;
    EXPECT_EQ(Reply(), std::string("REPORT: DATA TREND INDICATES / ") + good[pick]) << seed;
  }
  vt::KeepEngineCount(1);
  vplat::SeedRand(3u);
  const int pick = vt::RandomBelow(5);
  vplat::SeedRand(3u);
  Draw(vt::kPageRequest);
  Press(11);
  const std::string reply = Reply();
  if (pick < 4) {
    EXPECT_EQ(reply.find("ENGINES"), std::string::npos) << reply;
  }
  vt::KeepEngineCount(0);
}

// On the ground the divert and delay keys are dead and R5 checks the contamination (page 70); a
// possible delay in the air sets the early-approach mark without a reply; a reply pending shows
// only "(Reply Pending)".
TEST_F(CommunicationsPagesTest, GroundKeysDelayMarkAndReplyPending) {
  vt::OnGround = 1;
  Draw(vt::kPageRequest);
  EXPECT_EQ(Code(9), 0);
  EXPECT_EQ(Code(10), 0);
  EXPECT_NE(Find("CHECK>"), nullptr);
  Press(11);
  EXPECT_EQ(vt::CurrentPage, 70);
  vt::OnGround = 0;
  Draw(vt::kPageRequest);
  Press(10);
  EXPECT_EQ(Scratch(), "Message Transmitted");
  EXPECT_EQ(vt::EarlyApproachMark, 1);
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  vt::PostDelayedReply(1, 0, "A", "B", 30, 0);
  Draw(vt::kPageRequest);
  EXPECT_NE(Find("(Reply Pending)"), nullptr);
  EXPECT_EQ(Code(2), 0);
  EXPECT_EQ(Code(6), 9);
}

// Page 77: 4 or 5 digits within the plan's limits light the execute mark; anything else, "35O00"
// among them, is "INVALID ALTITUDE VALUE"; EXEC makes the entry the planned cruise altitude; CANCEL
// leaves it.
TEST_F(CommunicationsPagesTest, CruiseAltitudeEntry) {
  vt::AircraftConfig.CRUISEALT = 30000;
  vt::AircraftConfig.PRESSURIZED = 1;
  int minimum = 0, maximum = 0;
  vt::PlanAltitudeLimits(&minimum, &maximum);
  ASSERT_GT(maximum, 28000);
  ASSERT_LT(minimum, 18000);
  Draw(vt::kPageRequest);
  Press(8);
  ASSERT_EQ(vt::CurrentPage, vt::kPageCruiseAltitude);
  EXPECT_NE(Find("Current: 25000"), nullptr);
  const char* refused[] = {"35O00", "12AB", " 2800", "280000", "280", "", "-2800"};
  for (const char* text : refused) {
    Type(text);
    Press(12);
    EXPECT_EQ(Scratch(), "INVALID ALTITUDE VALUE") << text;
    EXPECT_EQ(vt::ExecPending, 0) << text;
    vt::ScratchpadMessages.Count = 0;
  }
  char above[8];
  std::snprintf(above, sizeof above, "%d", maximum + 1000);
  Type(above);
  Press(12);
  EXPECT_EQ(Scratch(), "INVALID ALTITUDE VALUE");
  vt::ScratchpadMessages.Count = 0;
  Type("28000");
  Press(12);
  EXPECT_EQ(vt::ExecPending, 1);
  EXPECT_EQ(vt::Scratchpad.Text[0], 0);
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 25000);
  Exec();
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 28000);
  EXPECT_EQ(vt::ExecPending, 0);
  EXPECT_EQ(vt::CurrentPage, vt::kPageRequest);
  Press(8);
  Type("9000");
  Press(12);
  Press(6);  // <CANCEL
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 28000);
  EXPECT_EQ(vt::CurrentPage, vt::kPageRequest);
  vt::AircraftConfig.CRUISEALT = 0;
  vt::AircraftConfig.PRESSURIZED = 0;
}

// The service keys: START, then SUSPEND once running, RESUME once suspended; PROHIBIT toggles before
// the start, ABORT after.
TEST_F(CommunicationsPagesTest, CabinServiceKeys) {
  vt::CurrentFlight.Service = 1;
  vt::AirPhase = 2;
  Draw(vt::kPageComms);
  ASSERT_NE(Find("START SVC>"), nullptr);
  ASSERT_EQ(Code(8), 5);
  Press(9);
  EXPECT_EQ(vt::UnattendedState.ServiceProhibited, 1);
  EXPECT_NE(Find("ALLOW SVC>"), nullptr);
  EXPECT_EQ(Code(8), 0);  // prohibited: no start
  Press(9);
  EXPECT_EQ(vt::UnattendedState.ServiceProhibited, 0);
  Press(8);
  EXPECT_EQ(vt::CommsState.ServiceRequest, 1);
  vt::CabinServiceState.Started = 1;
  vt::CabinServiceState.Status = vt::kServiceRunning;  // the cabin crew took the request
  Draw(vt::kPageComms);
  EXPECT_NE(Find("SUSPEND SVC>"), nullptr);
  EXPECT_NE(Find("ABORT SVC>"), nullptr);
  Press(8);
  EXPECT_EQ(vt::CommsState.ServiceRequest, 2);
  EXPECT_NE(Find("RESUME SVC>"), nullptr);
  Press(8);
  EXPECT_EQ(vt::CommsState.ServiceRequest, 1);
  Press(9);
  EXPECT_EQ(vt::CommsState.ServiceRequest, 3);
  vt::CabinServiceState = vt::CabinServiceStateRec{};
  vt::CurrentFlight.Service = 0;
}

}  // namespace

namespace {

// The simulator's variables the engine intake reads, answered from a table.
std::map<std::string, double>& IntakeVars() {
  static std::map<std::string, double> vars;
  return vars;
}
int32_t IntakeCalculator(const char* code, double* value, int32_t* integer, const char**) {
  auto it = IntakeVars().find(code ? code : "");
  const double v = it == IntakeVars().end() ? 0.0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

// Anti-ice off in icing precipitation the count rises update by update; the header's "ENGINE
// PRECIP" turns yellow and red at CPI_MINS' first two levels (in units of 2160 updates) and the
// engine report tells of ice ingestion from the first; with anti-ice on the count falls again.
TEST_F(CommunicationsPagesTest, EngineIntakeOfIcingPrecipitation) {
  vplat::PanelServices panels{};
  panels.executeCalculatorCode = IntakeCalculator;
  ImportTable.panels.pointer = &panels;
  IntakeVars() = {{"(A:AMBIENT PRECIP STATE,enum)", 4},
                  {"(A:GENERAL ENG COMBUSTION:1,bool)", 1},
                  {"(A:GENERAL ENG COMBUSTION:2,bool)", 1},
                  {"(A:ENG ANTI ICE:1,bool)", 0},
                  {"(A:ENG ANTI ICE:2,bool)", 1}};
  vt::KeepEngineCount(2);
  vt::MonitorStage = 4;
  vt::FlightSensors.onGround = 0;
  vt::FlightSensors.ambientTemperature = -3;
  vt::ResetEngineIntakeState();
  auto header = [] {
    vt::WritePageHeader(1, 1, "Progress", 26);
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (std::strcmp(vt::ScreenTable.Entries[i].Text, "ENGINE PRECIP") == 0) return vt::ScreenTable.Entries[i].Colour;
    return -1;
  };
  for (int i = 0; i < 6 * 2160 - 1; ++i) vt::UpdateEngineIntake();
  EXPECT_EQ(vt::EngineIntake.count[0], 6 * 2160 - 1);
  EXPECT_EQ(vt::EngineIntake.count[1], 0);  // its anti-ice is on
  EXPECT_EQ(vt::EnginePrecipLimits[0], 6);
  EXPECT_EQ(vt::EnginePrecipLimits[1], 13);
  EXPECT_EQ(header(), vt::kColourCyan);
  vt::UpdateEngineIntake();
  EXPECT_EQ(vt::EnginePrecipUnits(), 6);
  EXPECT_EQ(header(), vt::kColourYellow);
  Draw(vt::kPageRequest);
  Press(11);
  EXPECT_EQ(Reply(), "WARNING: ENG DATA INDICATES / ICE INGESTION IS OCCURING.");
  while (vt::EnginePrecipUnits() < 13) vt::UpdateEngineIntake();
  EXPECT_EQ(header(), vt::kColourRed);
  // Anti-ice on: it falls, never below 0.
  IntakeVars()["(A:ENG ANTI ICE:1,bool)"] = 1;
  const int high = vt::EnginePrecipCount;
  for (int i = 0; i < 10; ++i) vt::UpdateEngineIntake();
  EXPECT_EQ(vt::EnginePrecipCount, high - 10);
  vt::EngineIntake.count[0] = 1;
  vt::UpdateEngineIntake();
  vt::UpdateEngineIntake();
  EXPECT_EQ(vt::EnginePrecipCount, 0);
  // Warm air: no intake even with anti-ice off.
  IntakeVars()["(A:ENG ANTI ICE:1,bool)"] = 0;
  vt::FlightSensors.ambientTemperature = 8;
  vt::UpdateEngineIntake();
  EXPECT_EQ(vt::EnginePrecipCount, 0);
  ImportTable.panels.pointer = nullptr;
  vt::ResetEngineIntakeState();
}

}  // namespace
