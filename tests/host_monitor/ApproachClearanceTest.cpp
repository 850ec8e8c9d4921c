// The approach clearance and the reporting discipline against the stand-in simulator: the early
// answer, the diversion advice against the airline's minima, the clearance with the destination's
// weather line and gate, the weather that never comes, and the cautions and penalties of missed
// position and top-of-climb reports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Device/CommunicationsPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/AirPhases.h"
#include "Monitor/ApproachClearance.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class Approach : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetApproachState();
    vt::ResetMessageQueueState();
    vt::ResetRunwayConditionState();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::ResetWeatherHazardsState();
    vt::CommsState = vt::CommsStateRec{};
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KPDX");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KSEA");
    vt::CurrentFlight.Gate = -1;
    FlyingAt(4);
    vt::FlightSensors.onGround = 0;
    vt::AirPhase = 2;
    vt::OfflineMode = 0;
    vt::AirlineConfig.LANDVISIBILITY = 2100;
    vt::AirlineConfig.LANDMAXWIND = 30;
    vt::AirlineConfig.LANDCEILING = 400;
  }
  void TearDown() override {
    // the device's and the airline's values stay out of the tests that follow in this program
    vt::CommsState = vt::CommsStateRec{};
    vt::AirPhaseWatch = vt::AirPhaseWatchRec{};
    vt::PlannedFlight.TocMinutes = 0;
    vt::AirlineConfig.POLICYPOS = vt::AirlineConfigRec{}.POLICYPOS;
    vt::PositionLogMinutes = 0;
    vt::ResetApproachState();
    vt::ResetMessageQueueState();
    MonitorFixture::TearDown();
  }
  // The destination's report decoded, as the clearance's weather request leaves it.
  static void DestinationReport(const char* metar) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", metar);
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KSEA");
    ASSERT_EQ(vt::ParseMetar(0), 1);
    std::snprintf(vt::ApproachState.AskedStation, sizeof vt::ApproachState.AskedStation, "KSEA");
    vt::ApproachState.WeatherAsked = 1;
  }
  static std::string Reply() {
    return std::string(vt::PendingReply.Line1) + " / " + vt::PendingReply.Line2;
  }
  static void Request() {
    vt::CommsState.ApproachRequested = 1;
    vt::ApproachClearance();
  }
};

TEST_F(Approach, AskedFortyFiveMinutesOutTheAnswerIsFifteenOnce) {
  vt::CurrentRecord.Rec.ETE = 100;
  vt::MinutesSinceOut = 55;  // 45 minutes to IN
  int in = 0, out = 0;
  vt::GetGroundTimes("KSEA", 0, &out, &in);
  vt::MinutesSinceOut -= in;  // the taxi-in allowance is not part of the approach
  Request();
  EXPECT_EQ(Reply(), "EXPECT APCH APPROVAL IN / APPROX 15 MINUTES");
  EXPECT_EQ(vt::PendingReply.Delay, vt::kApproachReplySeconds);
  vt::PendingReply = vt::PendingReplyRec{};
  Request();
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  EXPECT_EQ(vt::ApproachCleared, 0);
}

TEST_F(Approach, BelowMinimumsTheDiversionIsAdvisedThenTheClearanceCarriesTheWeather) {
  DestinationReport("KSEA 031153Z 18012KT 2000 BR OVC050 12/10 Q1012");
  EXPECT_EQ(vt::DestinationWeather.visibilityMetres, 2000);
  Request();
  EXPECT_EQ(Reply(), "WX AT KSEA BELOW MINIMUMS / SUGGEST DIVERT TO ALT");
  EXPECT_EQ(vt::CommsState.ApproachRequested, 0);
  EXPECT_EQ(vt::ApproachCleared, 0);
  EXPECT_TRUE(ts::LogHas("Dispatch Advises Diversion to ALT: Vi:2000, Wi:12, Ce:5000, Ru:0, Fl:2."));
  // the next request is cleared with the weather line
  Request();
  EXPECT_EQ(vt::ApproachCleared, 1);
  EXPECT_EQ(std::string(vt::PendingReply.Line1), "CLRD APCH KSEA NO ASSGNED GATE");
  EXPECT_EQ(std::string(vt::PendingReply.Line2), std::string(vt::ShortWeatherLines[0]));
  EXPECT_EQ(std::string(vt::PendingReply.Line2).rfind("WND 180@12 ", 0), 0u) << vt::PendingReply.Line2;
}

TEST_F(Approach, TheWeatherLineIsTheDestinationsNotTheAmbient) {
  simhost::SetVar('A', "AMBIENT WIND DIRECTION", "degrees", 90);
  simhost::SetVar('A', "AMBIENT WIND VELOCITY", "knots", 5);
  DestinationReport("KSEA 031153Z 21018KT 2SM -RA OVC008 12/10 A2990");
  Request();
  EXPECT_EQ(vt::ApproachCleared, 1);
  const std::string line2 = vt::PendingReply.Line2;
  EXPECT_EQ(line2.rfind("WND 210@18 A2990 VIS 2SM", 0), 0u) << line2;
}

TEST_F(Approach, APoorRunwayIsReportedAsBelowFair) {
  DestinationReport("KSEA 031153Z 18008KT 9999 FEW030 02/M01 Q1012");
  vt::RunwayCondition.level = 3;
  Request();
  EXPECT_EQ(Reply(), "KSEA RWYS RPTD BELOW FAIR COND / SUGGEST DIVERT TO ALT");
  EXPECT_EQ(vt::PendingReply.Type, 2);
}

TEST_F(Approach, WithoutWeatherTheApproachIsApprovedAfterEightyPasses) {
  vt::ApproachState.WeatherAsked = 1;
  std::snprintf(vt::ApproachState.AskedStation, sizeof vt::ApproachState.AskedStation, "KSEA");
  for (int i = 0; i < vt::kApproachWeatherPasses; ++i) Request();
  EXPECT_EQ(vt::ApproachCleared, 0);
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  Request();
  EXPECT_EQ(vt::ApproachCleared, 1);
  EXPECT_EQ(Reply(), "APCH APPRV KSEA NO ASSGND GATE / NO WX REPORT AVAILABLE");
}

TEST_F(Approach, TheClearanceNamesTheGateOrSaysToBeAnnounced) {
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  std::snprintf(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KSEA");
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0].NameCode = 10;  // GATE
  vt::ParkingSpotTable.Entry[0].Number = 12;
  vt::CurrentFlight.Gate = 12;
  vt::CurrentFlight.GateIndex = 0;
  char line[64];
  vt::ClearanceLine("CLRD APCH %s NO ASSGND GATE", line, sizeof line);
  EXPECT_STREQ(line, "CLRD APCH KSEA EXPCT GATE 12");
  vt::CurrentFlight.Gate = 31;  // a spot the table does not hold
  vt::CurrentFlight.GateIndex = 5;
  vt::ClearanceLine("CLRD APCH %s NO ASSGND GATE", line, sizeof line);
  EXPECT_STREQ(line, "CLRD APCH KSEA EXPCT GATE TBA");
  vt::CurrentFlight.Gate = vt::CurrentFlight.GateIndex = -1;
  vt::ClearanceLine("CLRD APCH %s NO ASSGND GATE", line, sizeof line);
  EXPECT_STREQ(line, "CLRD APCH KSEA NO ASSGND GATE");
  // once cleared, a request is answered to proceed
  vt::ApproachCleared = 1;
  Request();
  EXPECT_EQ(Reply(), "CLRD APCH KSEA NO ASSGND GATE / PROCEED WITH APPROACH");
  EXPECT_TRUE(ts::LogHasStart("Parking details for KSEA.  GNo:-1, GNa:0, GNe:-1, GI:")) << Reply();
}

class Reports : public Approach {
 protected:
  void SetUp() override {
    Approach::SetUp();
    vt::AirlineConfig.POLICYPOS = 20;
    vt::PositionLogMinutes = 0;
    vt::AirPhaseWatch = vt::AirPhaseWatchRec{};
    vt::PlannedFlight.TocMinutes = 0;
  }
  // The minute counter from..to, one slow pass each; returns the minute of each reply posted.
  static std::string Fly(int from, int to) {
    std::string replies;
    for (int m = from; m <= to; ++m) {
      vt::MinutesSinceOut = m;
      vt::PendingReply = vt::PendingReplyRec{};
      vt::ReportPenalties();
      if (vt::PendingReply.Pending) replies += std::to_string(m) + " " + vt::PendingReply.Line1 + "; ";
    }
    return replies;
  }
};

TEST_F(Reports, AMissedPositionReportIsCautionedThenPenalised) {
  vt::CommsState.TocReported = 1;
  vt::AirPhaseWatch.PositionReports = 2;
  vt::AirPhaseWatch.LastReportMinute = 100;
  EXPECT_EQ(Fly(100, 170), "123 NO POS RPT WHEN EXPCTED; 146 TOO MANY MISSED POS RPTS; ");
  EXPECT_EQ(vt::ReportWatch.PositionPenalty, 1);
  EXPECT_EQ(vt::FlightMarks.MissedReports, 2);
  EXPECT_TRUE(ts::LogHasStart("CAUTION - Missed Position Reporting time @ Lat "));
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Missed Position Reporting time @ Lat "));
  // a report after the caution clears the row
  vt::ResetApproachState();
  vt::FlightMarks.MissedReports = 0;
  vt::AirPhaseWatch.LastReportMinute = 100;
  EXPECT_EQ(Fly(100, 123), "123 NO POS RPT WHEN EXPCTED; ");
  vt::AirPhaseWatch.LastReportMinute = 130;
  EXPECT_EQ(Fly(124, 153), "153 NO POS RPT WHEN EXPCTED; ");
}

TEST_F(Reports, ALateTopOfClimbReportIsCautionedThenPenalised) {
  vt::AirPhaseWatch.PositionReports = 0;
  vt::StageTransition.transitionAltitude = 0;
  EXPECT_EQ(Fly(40, 47), "");
  EXPECT_EQ(Fly(48, 80), "48 TOC RPT NOT YET RECVD; 68 HAVE NO RECRD OF TOC RPT; ");
  EXPECT_EQ(vt::ReportWatch.TocPenalty, 1);
  EXPECT_TRUE(ts::LogHasStart("CAUTION - TOC Report too late @ Lat "));
  EXPECT_TRUE(ts::LogHasStart("PENALTY - TOC Report far too late @ Lat "));
}

TEST_F(Reports, NoPolicingWithAnAutomaticIntervalOrAfterTheTopOfDescent) {
  vt::CommsState.TocReported = 1;
  vt::AirPhaseWatch.PositionReports = 2;
  vt::AirPhaseWatch.LastReportMinute = 100;
  vt::PositionLogMinutes = 5;
  EXPECT_EQ(Fly(100, 160), "");
  vt::PositionLogMinutes = 0;
  vt::AirPhaseWatch.TodReported = 1;
  EXPECT_EQ(Fly(100, 160), "");
  vt::AirPhaseWatch.TodReported = 0;
  vt::AirlineConfig.POLICYPOS = 0;
  EXPECT_EQ(Fly(100, 160), "");
}

}  // namespace
