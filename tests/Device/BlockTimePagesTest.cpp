// The block-time revision page with its free count, limits and typed-time checks, the rules of
// dispatch's answer and what the answer changes, the delay and cancellation reasons with their
// weather texts, and the cancellation that closes its record before the flight is cleared.
#include <cstring>
#include <string>

#include "Device/BlockTimePages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EntryChecks.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/AirPhases.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightStart.h"
#include "Platform/Api/Panel.h"
#include "Platform/Api/Random.h"
#include "SimLink/GaugeModule.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/PendingAircraft.h"
#include "Cabin/CrewSpeech.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

// Colorado Springs, and the aircraft 240 NM north of it in cruise at 480 kt: 30 minutes to go.
constexpr double kCosLat = 38.8058, kCosLon = -104.7008;

class BlockTimePagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetAirportState();
    vt::ResetBlockTimesState();
    vt::ResetAirPhasesState();
    vt::ResetFlightLimitsState();
    vt::ResetLogbookOpsState();
    vt::ResetScheduleState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    // The aircraft: FL300 at 2000 ft/min (15 minutes up and down), 300 kt climb and descent,
    // 450 kt cruise, 20 kt of wind at most.
    vt::AircraftConfig.CRUISEALT = 30000;
    vt::AircraftConfig.CLIMBFPM = 2000;
    vt::AircraftConfig.CLIMBSPEED = 300;
    vt::AircraftConfig.DESCENTSPEED = 300;
    vt::AircraftConfig.CRUISESPEED = 450;
    vt::AircraftConfig.MAXHEADWIND = 20;
    vt::AircraftConfig.VOLUMECLASS = 3;
    const int i = vt::AirportTable.Count++;
    std::snprintf(vt::AirportTable.Icao[i], vt::kIcaoSize, "KCOS");
    vt::AirportTable.Lat[i] = kCosLat;
    vt::AirportTable.Lon[i] = kCosLon;
    vt::AirportTable.Rwy[i] = 13500;
    vt::CacheGroundTimes("KCOS", 5, 7);  // 7 minutes in
    vt::CurrentFlight.FlightNo = 181;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::CurrentFlight.SchedArr = 1130;
    std::snprintf(vt::CurrentRecord.Rec.Code, sizeof vt::CurrentRecord.Rec.Code, "--");
    vt::FlightSensors.latitude = kCosLat + 4.001;
    vt::FlightSensors.longitude = kCosLon;
    vt::FlightSensors.groundSpeed = 480;
    vt::OnGround = 0;
    vt::FlightStage = 4;
    Block(100, 60);
    vplat::SeedRand(7);
  }
  void TearDown() override {
    // The flight, its airports and its weather stay out of the tests that follow.
    vt::FlightOutText[0] = 0;
    vt::ResetAirportState();
    vt::ResetBlockTimesState();
    vt::ResetLogbookOpsState();
    vt::ResetScheduleState();
    vt::ResetAirPhasesState();
    vt::ResetFlightLimitsState();
    vt::ResetMetarParserState();
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::OnGround = 1;
    vt::FlightStage = -1;
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AirlineConfig = vt::AirlineConfigRec{};
    DeviceTest::TearDown();
  }
  static void Block(int planned, int actual) {
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 09:55Z");
    vt::CurrentRecord.Rec.ETE = static_cast<int16_t>(planned);
    vt::MinutesSinceOut = actual;
  }
  // The Flight Menu's <REVISE BLOCK, as the pilot presses it.
  static void OpenRevision() {
    OnPage(23, 4);
    vt::DrawVcduPage();
    Lsk(4);
    ASSERT_EQ(vt::CurrentPage, vt::kPageReviseBlock);
  }
  // The line-select key (1..6 left, 7..12 right) with the code the page bound to it.
  static void Lsk(int key) { vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[key - 1]); }
  static void Exec() { vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyExec]); }
  static std::string Text(int row, int alignment) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
  static std::string LastPushed() {
    const int n = vt::ScratchpadMessages.Count;
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
  // Updates until the pending reply is delivered; the updates it took.
  static int UntilReply() {
    int n = 0;
    while (vt::PendingReply.Pending && n < 40 * 18) {
      vt::DeliverMessages();
      ++n;
    }
    return n;
  }
};

TEST(EntryChecks, DigitsOnlyForTimesAndNumbers) {
  struct Case {
    const char* text;
    int length;
    int value;
  };
  const Case cases[] = {{"0930", 4, 930}, {"12AB", 4, -1}, {" 930", 4, -1}, {"930", 4, -1}, {"09301", 4, -1},
                        {"", 4, -1},      {"35000", 0, 35000}, {"35O00", 0, -1}, {"-3500", 0, -1},
                        {"1234567890", 0, -1}, {"0", 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(vt::DigitEntry(c.text, c.length), c.value) << '"' << c.text << '"';
  EXPECT_EQ(vt::HhmmEntry("0145"), 105);
  EXPECT_EQ(vt::HhmmEntry("2359"), 1439);
  EXPECT_EQ(vt::HhmmEntry("0990"), -1);
  EXPECT_EQ(vt::HhmmEntry("2400"), -1);
}

// 2 x POLICY_BLOCK_TIME, one for each mark and each go-around.
TEST_F(BlockTimePagesTest, TheFreeRevisionCountGrowsWithThePolicyAndEachMark) {
  struct Case {
    int policy, hold, ground, goArounds, mismatch;
    const char* row3;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, "Block Rev will incur penalty"}, {1, 0, 0, 0, 0, "2 allowed w/o penalty"},
      {0, 1, 0, 0, 0, "1 allowed w/o penalty"},        {0, 0, 1, 0, 0, "1 allowed w/o penalty"},
      {0, 0, 0, 2, 0, "2 allowed w/o penalty"},        {0, 0, 0, 0, 1, "1 allowed w/o penalty"},
      {1, 1, 1, 1, 1, "6 allowed w/o penalty"},
  };
  for (const Case& c : cases) {
    vt::AirlineConfig.POLICY_BLOCK_TIME = c.policy;
    vt::DelayEvidenceState.HoldFlown = c.hold;
    vt::DelayEvidenceState.GroundDelay = c.ground;
    vt::StageTransition.goArounds = c.goArounds;
    vt::RoutePlan.BlockRevisionNeeded = c.mismatch;
    OpenRevision();
    EXPECT_EQ(Text(3, vt::kAlignCentre), c.row3);
  }
  vt::RoutePlan.BlockRevisionNeeded = 0;
}

// Headwind estimate 15 + 12 + 15 + 7 in + 1 = 50 min, x 1.1 = 55; tailwind 14 + 11 + 14 + 7 + 1 = 47,
// x 0.8 = 37. Each delay mark and go-around adds 20 before the 1.1.
TEST_F(BlockTimePagesTest, TheLimitsFollowTheEstimatesAndTheRemainingPlan) {
  struct Case {
    int planned, actual, hold, goArounds;
    const char* current;
    const char* maximum;
    const char* minimum;
  };
  const Case cases[] = {
      {100, 60, 0, 0, "0040", "0055", "0037"},
      {100, 60, 1, 0, "0040", "0117", "0037"},   // (50 + 20) x 1.1 = 77
      {100, 60, 1, 1, "0040", "0139", "0037"},   // (50 + 40) x 1.1 = 99
      {160, 60, 0, 0, "0140", "0140", "0037"},   // raised to the 100 minutes left of the plan
  };
  for (const Case& c : cases) {
    Block(c.planned, c.actual);
    vt::DelayEvidenceState.HoldFlown = c.hold;
    vt::StageTransition.goArounds = c.goArounds;
    OpenRevision();
    EXPECT_EQ(Text(6, vt::kAlignLeft), c.current) << c.planned << " " << c.hold;
    EXPECT_EQ(Entry(6, vt::kAlignLeft)->Colour, vt::kColourGreen);
    EXPECT_EQ(Text(6, vt::kAlignRight), c.maximum) << c.planned << " " << c.hold;
    EXPECT_EQ(Text(8, vt::kAlignRight), c.minimum) << c.planned << " " << c.hold;
    EXPECT_EQ(Text(12, vt::kAlignLeft), "<CANCEL");
  }
}

TEST_F(BlockTimePagesTest, TypedTimesAreCheckedInOrder) {
  struct Case {
    const char* typed;
    const char* refusal;  // "" accepted
  };
  const Case cases[] = {
      {"0990", "INVALID - FMT IS HHMM"}, {"123", "INVALID - FMT IS HHMM"},  {"12AB", "INVALID - FMT IS HHMM"},
      {" 930", "INVALID - FMT IS HHMM"}, {"2500", "INVALID - FMT IS HHMM"}, {"0056", "INVALID - MAX IS 0055"},
      {"0036", "INVALID - MIN IS 0037"}, {"0045", ""},
  };
  for (const Case& c : cases) {
    OpenRevision();
    const int pushed = vt::ScratchpadMessages.Count;
    Type(c.typed);
    Lsk(3);
    EXPECT_EQ(vt::CurrentPage, vt::kPageReviseBlock);
    if (c.refusal[0]) {
      EXPECT_EQ(vt::ScratchpadMessages.Count, pushed + 1) << c.typed;
      EXPECT_EQ(LastPushed(), c.refusal) << c.typed;
      EXPECT_EQ(vt::BlockRevision.Typed, -1) << c.typed;
      EXPECT_EQ(vt::ExecPending, 0);
    } else {
      EXPECT_EQ(vt::ScratchpadMessages.Count, pushed);
      EXPECT_EQ(vt::BlockRevision.Typed, 45);
      EXPECT_EQ(vt::ExecPending, 1);
      EXPECT_STREQ(vt::Scratchpad.Text, "");
      EXPECT_EQ(Text(6, vt::kAlignLeft), "0045");
      EXPECT_EQ(Entry(6, vt::kAlignLeft)->Colour, vt::kColourWhite);
      EXPECT_TRUE(ts::LogHas("ACARS 24(21): Block Time Revision of 0045 ready to transmit."));
    }
  }
  // With fewer than 10 planned minutes left nothing is taken, whatever was typed.
  OpenRevision();
  Block(100, 91);
  Type("12AB");
  Lsk(3);
  EXPECT_EQ(LastPushed(), "INVALID - BLOCK TOO LOW");
  // An empty scratchpad takes the current block text.
  Block(100, 60);
  Type("");
  Lsk(3);
  EXPECT_STREQ(vt::Scratchpad.Text, "0040");
}

TEST_F(BlockTimePagesTest, TheMenuKeepsTheRevisionShutUnderTenMinutesAndThePageFeedsTheEstimates) {
  Block(100, 91);
  OnPage(23, 4);
  vt::DrawVcduPage();
  EXPECT_EQ(vt::PageKeyCodes.Lsk[3], 0);
  Block(100, 60);
  int minutes = -5;
  EXPECT_EQ(vt::BlockRevisionPageMinutes(&minutes), 0);
  EXPECT_EQ(minutes, -5);
  OpenRevision();
  EXPECT_EQ(vt::BlockRevisionPageMinutes(&minutes), 1);
  EXPECT_EQ(minutes, 40);
  // The function keys move N (and V) a minute at a time.
  vt::ProcessAcarsKey(2);
  vt::ProcessAcarsKey(2);
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::BlockRevision.Requested, 41);
  EXPECT_EQ(vt::BlockRevision.Change, 1);
  EXPECT_TRUE(ts::LogHas("ACARS 24: F1 AM60 H-1 Ma55 Mb37 E100 N42 V2"));
}

TEST_F(BlockTimePagesTest, ARequestAboveTheMaximumOpensTheDelayPageAndSendsNothing) {
  OpenRevision();
  for (int i = 0; i < 16; ++i) vt::ProcessAcarsKey(2);  // N 56, above 55
  Exec();
  EXPECT_EQ(vt::CurrentPage, vt::kPageRequestDelay);
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  EXPECT_EQ(vt::PendingMessage.Pending, 0);
  EXPECT_EQ(Text(3, vt::kAlignCentre), "Select Reason");
  // The warning is one character wider than the device's 35-character rows: its last is cut.
  EXPECT_EQ(Text(4, vt::kAlignCentre), "Unauthorized Reasons incur Penaltie");
  EXPECT_EQ(Text(5, vt::kAlignCentre), "Current: None Selected");
}

// The rules of the answer, in their order; what an accepted answer changes when it arrives.
TEST_F(BlockTimePagesTest, DispatchAnswersByItsRulesAndAnAcceptedRevisionMovesThePlan) {
  struct Case {
    int ground, hold, goArounds, early, denyMinimum, approach;
    const char* line1;
    const char* line2;
    int revisions;   // counted when the answer arrived
    int planned;     // the planned block then
    const char* log;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 60, 0, "BLOCK TIME REVISION ACCEPTED", "DUE TO GROUND DELAY", 0, 110,
       "Revision will be accepted due to departure delay."},
      {0, 1, 0, 0, 60, 0, "BLOCK TIME REVISION ACCEPTED", "DUE TO ATC DELAY", 1, 110,
       "Revision will be accepted due to ATC delay."},
      {0, 0, 1, 0, 60, 0, "BLOCK TIME REVISION ACCEPTED", "DUE TO ATC DELAY", 1, 110,
       "Revision will be accepted due to ATC delay."},
      {0, 0, 0, 0, 20, 0, "BLOCK TIME REVISION ACCEPTED", "", 1, 110,
       "Revision will be accepted. E1:30, E2:20. A:0, O:0."},
      {0, 0, 0, 1, 60, 0, "BLOCK TIME REVISION ACCEPTED", "", 1, 110,
       "Revision will be accepted. E1:30, E2:60. A:0, O:0."},
      {0, 0, 0, 0, 20, 1, "BLOCK TIME REVISION DENIED", "TOO CLOSE TO DESTINATION", 0, 100,
       "Revision will be denied. E1:30, E2:20. A:1, O:0."},
      {0, 0, 0, 0, 31, 0, "BLOCK TIME REVISION DENIED", "TOO CLOSE TO DESTINATION", 0, 100,
       "Revision will be denied. E1:30, E2:31. A:0, O:0."},
  };
  for (const Case& c : cases) {
    vt::ResetMessageQueueState();
    vt::ResetBlockTimePagesState();
    vt::CurrentRecord.BlockRevisions = 0;
    vt::CurrentRecord.RevisionAllowance[0] = 0;
    vt::CurrentFlight.SchedArr = 1130;
    Block(100, 60);
    vt::DelayEvidenceState.GroundDelay = c.ground;
    vt::DelayEvidenceState.HoldFlown = c.hold;
    vt::DelayEvidenceState.HoldCount = c.hold ? 3 : 0;
    vt::StageTransition.goArounds = c.goArounds;
    vt::EarlyApproachMark = c.early;
    vt::AirlineConfig.ETEDENYMIN = c.denyMinimum;
    vt::ApproachCleared = c.approach;
    OpenRevision();
    Type("0050");  // N 50: V = 60 + 50 - 100 = 10
    Lsk(3);
    Exec();
    EXPECT_EQ(vt::CurrentPage, 23);
    EXPECT_STREQ(vt::PendingMessage.Sender, "Request Transmitted");
    EXPECT_TRUE(ts::LogHas("ACARS 24(3): Block Time Revision of 0050 transmitted."));
    EXPECT_TRUE(ts::LogHas(c.log)) << c.log;
    EXPECT_STREQ(vt::PendingReply.Line1, c.line1);
    EXPECT_STREQ(vt::PendingReply.Line2, c.line2);
    EXPECT_GE(vt::PendingReply.Delay, 15);
    EXPECT_LE(vt::PendingReply.Delay, 34);
    if (c.hold) {
      EXPECT_EQ(vt::DelayEvidenceState.HoldFlown, 0);
      EXPECT_EQ(vt::DelayEvidenceState.HoldCount, 0);
      EXPECT_EQ(vt::CurrentRecord.RevisionAllowance[0], 1);
    }
    if (c.early) {
      EXPECT_EQ(vt::EarlyApproachMark, 0) << "used by the revision it let through";
    }
    // Nothing changes before the answer.
    EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 100);
    const int updates = UntilReply();
    EXPECT_GT(updates, 15 * 18);
    EXPECT_LE(updates, 34 * 18 + 1);
    EXPECT_EQ(vt::CurrentRecord.Rec.ETE, c.planned) << c.log;
    EXPECT_EQ(vt::CurrentRecord.BlockRevisions, c.revisions) << c.log;
    EXPECT_EQ(vt::CurrentFlight.SchedArr, c.planned == 110 ? 1140 : 1130);
    EXPECT_EQ(vt::DelayEvidenceState.GroundDelay, 0);
    // A later reply of the same kind (a notice) revises nothing.
    vt::PostDelayedReply(0, 1, "FUEL LOADED:", "12000 LB", 0, 0);
    vt::DeliverMessages();
    vt::DeliverMessages();
    EXPECT_EQ(vt::CurrentRecord.Rec.ETE, c.planned);
    EXPECT_EQ(vt::CurrentRecord.BlockRevisions, c.revisions);
  }
}

TEST_F(BlockTimePagesTest, AnOverdueFlightIsDeniedAndShownOverdueWhenNoTimeIsLeft) {
  vt::FlightLimits.OverdueTold = 1;
  OpenRevision();
  Exec();
  EXPECT_STREQ(vt::PendingReply.Line1, "BLOCK TIME REVISION DENIED");
  EXPECT_EQ(vt::PendingReply.Type, 2);
  // At the destination (nothing left to fly) the maximum gives way to the overrun, in red.
  Block(100, 112);
  vt::FlightSensors.latitude = kCosLat;
  OnPage(vt::kPageReviseBlock, 4);
  vt::DrawVcduPage();
  EXPECT_EQ(Text(6, vt::kAlignRight), "O/D by 0012");
  EXPECT_EQ(Entry(6, vt::kAlignRight)->Colour, vt::kColourRed);
}

// The delay notice applies the revision in hand and makes its reason the flight's code.
TEST_F(BlockTimePagesTest, ADelayNoticeAppliesTheRevisionAndItsReason) {
  OpenRevision();
  for (int i = 0; i < 20; ++i) vt::ProcessAcarsKey(2);  // N 60, V 20: above the maximum
  Exec();
  ASSERT_EQ(vt::CurrentPage, vt::kPageRequestDelay);
  Lsk(4);  // <WEATHER
  EXPECT_EQ(vt::ExecPending, 1);
  EXPECT_EQ(Text(5, vt::kAlignCentre), "Current: Weather");
  Exec();
  EXPECT_EQ(vt::ExecPending, 0);
  EXPECT_EQ(vt::CurrentPage, 23);
  EXPECT_STREQ(vt::PendingReply.Line1, "DELAY NOTIFICATION RECEIVED");
  EXPECT_STREQ(vt::PendingReply.Line2, "FLIGHT RECORD UPDATED");
  EXPECT_EQ(vt::PendingReply.Type, 1);
  UntilReply();
  EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 120);
  EXPECT_EQ(vt::CurrentRecord.BlockRevisions, 1);
  EXPECT_STREQ(vt::CurrentRecord.Rec.Code, "DW");
}

// The destination's weather against the airline's landing limits (2100 m, 30 kt, 400 ft).
TEST_F(BlockTimePagesTest, TheWeatherLineTellsWhetherAWeatherReasonIsAuthorised) {
  struct Case {
    int page, stage;
    const char* station;
    int visibility, wind, ceiling, hazard, holdover;
    const char* row6;
    int colour;
  };
  const Case cases[] = {
      {27, 4, "", 9999, 5, 5000, 2, -1, "(No WX Report for KCOS)", vt::kColourWhite},
      {27, 4, "KCOS", 9999, 5, 5000, 2, -1, "(WX Delay NOT Authorized)", vt::kColourWhite},
      {27, 3, "KCOS", 1600, 5, 5000, 2, -1, "(WX Delay Authorized)", vt::kColourWhite},
      {27, 4, "KCOS", 9999, 35, 5000, 2, -1, "(WX Delay Authorized)", vt::kColourWhite},
      {27, 4, "KCOS", 9999, 5, 300, 2, -1, "(WX Delay Authorized)", vt::kColourWhite},
      {27, 4, "KCOS", 9999, 5, 5000, 3, -1, "(WX Delay Authorized)", vt::kColourWhite},
      {27, 5, "KCOS", 9999, 5, 5000, 2, -1, "", 0},
      {28, 4, "", 9999, 5, 5000, 2, -1, "(No Wx for KCOS)", vt::kColourRed},
      {28, 4, "KCOS", 9999, 5, 5000, 2, -1, "(Wx Cancel NOT Authorized)", vt::kColourWhite},
      {28, 4, "KCOS", 9999, 5, 5000, 4, -1, "(Wx Cancel Authorized)", vt::kColourWhite},
      {28, 4, "KCOS", 9999, 5, 5000, 2, 8, "(Wx Cancel Authorized)", vt::kColourWhite},
      {28, 3, "KCOS", 9999, 5, 5000, 2, -1, "", 0},
  };
  for (const Case& c : cases) {
    vt::FlightStage = c.stage;
    std::snprintf(vt::DestinationWeather.station, sizeof vt::DestinationWeather.station, "%s", c.station);
    vt::DestinationWeather.visibilityMetres = c.visibility;
    vt::DestinationWeather.windSpeed = c.wind;
    vt::DestinationWeather.ceiling = c.ceiling;
    vt::DestinationWeather.hazardClass = c.hazard;
    vt::DeicingHoldoverTime = c.holdover < 0 ? 0 : c.holdover;
    int year = 0, day = 0, hour = 0, minute = 0;
    vt::GetZuluTime(&year, &day, &hour, &minute);
    vt::Deicing.holdoverStart = hour * 60 + minute;
    OnPage(c.page, 4);
    vt::DrawVcduPage();
    EXPECT_EQ(Text(6, vt::kAlignCentre), c.row6) << c.page << " " << c.visibility << " " << c.hazard;
    if (c.row6[0]) {
      EXPECT_EQ(Entry(6, vt::kAlignCentre)->Colour, c.colour);
    }
  }
  vt::DeicingHoldoverTime = 0;
  vt::DestinationWeather = vt::DestinationWeatherRec{};
}

// The reports as the simulator gives them, decoded, against the limits (2100 m, 30 kt, 400 ft).
TEST_F(BlockTimePagesTest, DestinationReportsDecideTheWeatherReason) {
  struct Case {
    const char* metar;
    const char* cancel;
  };
  const Case cases[] = {
      {"KCOS 031650Z 18008KT 10SM FEW100 22/08 A3010", "(Wx Cancel NOT Authorized)"},
      {"KCOS 031650Z 18008KT 1/2SM FG OVC002 12/11 A3010", "(Wx Cancel Authorized)"},
      {"KCOS 031650Z 18008KT 10SM BKN003 12/11 A3010", "(Wx Cancel Authorized)"},
      {"KCOS 031650Z 27040G50KT 10SM FEW100 22/08 A3010", "(Wx Cancel Authorized)"},
      {"KCOS 031650Z 18008KT 10SM TS FEW050CB 22/08 A3010", "(Wx Cancel Authorized)"},
  };
  for (const Case& c : cases) {
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KCOS");
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", c.metar);
    ASSERT_EQ(vt::ParseMetar(7), 1) << c.metar;
    OnPage(vt::kPageCancelFlight, 4);
    vt::DrawVcduPage();
    EXPECT_EQ(Text(6, vt::kAlignCentre), c.cancel) << c.metar;
  }
  vt::DestinationWeather = vt::DestinationWeatherRec{};
}

// In the air the flight stops at once (stages -2, no call-outs, no messages) but keeps its values
// until the answer has closed its record; then they are cleared.
TEST_F(BlockTimePagesTest, ACancellationClosesTheRecordWithItsFlightBeforeClearingIt) {
  struct Case {
    int onGround;
    int stage;
    int suppressed;
  };
  for (const Case c : {Case{0, -2, 1}, Case{1, -1, 0}}) {
    vt::ResetMessageQueueState();
    vt::ResetBlockTimePagesState();
    vt::StageTransition.recordWritten = 0;
    vt::CurrentFlight.FlightNo = 181;
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    Block(100, 60);
    vt::OnGround = c.onGround;
    vt::PostDispatchMessage(0, "DISPATCH", "EARLIER", "MESSAGE", 0, 0, 0);
    OnPage(23, 4);
    vt::DrawVcduPage();
    Lsk(6);  // <CANCEL FLT
    ASSERT_EQ(vt::CurrentPage, vt::kPageCancelFlight);
    Lsk(4);  // <WEATHER
    EXPECT_EQ(vt::ExecPending, 1);
    EXPECT_EQ(Text(5, vt::kAlignCentre), "Current: Weather");
    Exec();
    EXPECT_EQ(vt::CurrentPage, 23);
    EXPECT_EQ(vt::FlightStage, c.stage);
    EXPECT_EQ(vt::MonitorStage, c.stage);
    EXPECT_EQ(vt::FaCalloutFlags[0], c.suppressed);
    EXPECT_EQ(vt::FoCalloutFlags[0], c.suppressed);
    EXPECT_EQ(vt::MessageQueue.Count, -1);
    EXPECT_TRUE(ts::LogHas("ACARS 28 - resetting timers and flags - FLIGHT 181 CLOSED"));
    EXPECT_STREQ(vt::PendingReply.Line1, "FLIGHT CANCELLATION RECEIVED");
    EXPECT_STREQ(vt::PendingReply.Line2, "FLIGHT 181 CLOSED");
    // The flight is still whole until the answer.
    EXPECT_EQ(vt::CurrentFlight.FlightNo, 181);
    EXPECT_STRNE(vt::FlightOutText, "");
    const int updates = UntilReply();
    EXPECT_GT(updates, 15 * 18);
    EXPECT_EQ(vt::StageTransition.recordWritten, 1);
    EXPECT_EQ(vt::CurrentPage, 30);
    // Closed, then cleared: the record went out with the flight, and the flight is gone.
    EXPECT_EQ(vt::CurrentFlight.FlightNo, 0);
    EXPECT_STREQ(vt::CurrentFlight.Dest, "");
    EXPECT_STREQ(vt::FlightOutText, "");
    EXPECT_EQ(vt::BlockRevision.CancelClosing, 0);
    EXPECT_EQ(vt::MessageQueue.Count, 1);  // the answer alone
  }
}

TEST_F(BlockTimePagesTest, TheCancellationPageReturnsToItsOpener) {
  OnPage(23, 4);
  vt::DrawVcduPage();
  Lsk(6);
  Lsk(6);  // <RETURN
  EXPECT_EQ(vt::CurrentPage, 23);
  vt::OpenCancelFlight(26);
  vt::DrawVcduPage();
  Lsk(6);
  EXPECT_EQ(vt::CurrentPage, 26);
}

// A reason chosen while the aircraft waits for an inspection opens the inspection page instead.
TEST_F(BlockTimePagesTest, AReasonWithAnInspectionDueOpensTheInspectionPage) {
  vt::OptionSettings.ENFORCE_INSPECTIONS = 1;
  vt::FailurePlan.InspectionLevel = 2;
  OnPage(23, 4);
  vt::OpenCancelFlight(23);
  vt::DrawVcduPage();
  Lsk(10);  // PILOT ERROR>
  EXPECT_EQ(vt::CurrentPage, 74);
  EXPECT_STREQ(vt::BlockRevision.Reason, "CP");
  EXPECT_EQ(vt::ExecPending, 0);
  vt::OptionSettings.ENFORCE_INSPECTIONS = 0;
  vt::FailurePlan.InspectionLevel = 0;
}

// Code 7 saves the flight where it is and tells each result, then shows the Flight Menu.
TEST_F(BlockTimePagesTest, TheCancellationPageSavesTheFlightAndTellsTheResult) {
  struct {
    const char* what;
    double latitude;
    int flight;
    bool folder;
    const char* text;
  } cases[] = {{"saved", 39.86, 181, true, "SAVE SUCCESSFUL"},
               {"no position", 0.0, 181, true, "DATA INVALID - NOT SAVED"},
               {"no flight number", 39.86, 0, true, "DATA INVALID - NOT SAVED"},
               {"no Saves folder", 39.86, 181, false, "DATA NOT SAVED"}};
  for (const auto& c : cases) {
    vplat::RemoveTree((root_ + "Valtorine\\Data\\Saves").c_str());
    NameSaveFile(c.folder);
    vt::CurrentFlight.FlightNo = c.flight;
    vt::CurrentRecord.Rec.Logno = c.flight;
    vt::ScratchpadMessages.Count = 0;
    vt::MonitorPosition.Latitude = c.latitude;
    vt::MonitorPosition.Longitude = -104.67;
    vt::MonitorPosition.IndicatedAltitude = 12000;
    OnPage(23, 4);
    vt::OpenCancelFlight(23);
    vt::DrawVcduPage();
    vt::ProcessAcarsKey(7);
    EXPECT_EQ(vt::CurrentPage, 23) << c.what;
    ASSERT_EQ(vt::ScratchpadMessages.Count, 1) << c.what;
    EXPECT_STREQ(vt::ScratchpadMessages.Text[0], c.text) << c.what;
    EXPECT_EQ(vt::LastSavePosition.Altitude, 12000);
  }
}

// The simulator's answer to the restore's position checks: where the aircraft was saved.
int32_t SavedPosition(const char* code, double* f, int32_t* i, const char**) {
  const std::string c = code ? code : "";
  double v = 0;
  if (c == "(A:PLANE LATITUDE,degrees)") v = 39.86;
  if (c == "(A:PLANE LONGITUDE,degrees)") v = -104.67;
  if (c == "(A:INDICATED ALTITUDE,feet)") v = 12000;
  if (f) *f = v;
  if (i) *i = static_cast<int32_t>(v);
  return 1;
}

// A flight saved while dispatch's answer to a request is on its way: restored, the answer still
// comes, once, and does what it would have done without the save. The timer goes on from the seconds
// that were left; an answer due at the save comes on the first update after the restore.
TEST_F(BlockTimePagesTest, AnAnswerOnItsWayAtASaveComesOnceAfterTheRestore) {
  vplat::PanelServices panels{};
  panels.executeCalculatorCode = SavedPosition;
  ::ImportTable.panels.pointer = &panels;
  NameSaveFile(true);
  vt::IdentifiedRunway.Id = -2;  // no runway database here: the restore posts no alert of it
  struct Case {
    const char* what;
    bool cancel;
    int savedAfter;  // updates after EXEC; -1: when the answer is due
  };
  const Case cases[] = {{"cancellation, 5 s after EXEC", true, 90},
                        {"accepted revision, 5 s after EXEC", false, 90},
                        {"accepted revision due at the save", false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vt::ResetMessageQueueState();
    vt::ResetBlockTimePagesState();
    vt::StageTransition.recordWritten = 0;
    vt::CurrentRecord.BlockRevisions = 0;
    vt::CurrentFlight.FlightNo = 181;
    vt::CurrentRecord.Rec.Logno = 181;
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::CurrentFlight.SchedArr = 1130;
    vt::AirlineConfig.ETEDENYMIN = 20;
    Block(100, 60);
    vt::OnGround = 0;
    vt::FlightStage = 4;
    vt::MonitorPosition.Latitude = 39.86;
    vt::MonitorPosition.Longitude = -104.67;
    vt::MonitorPosition.IndicatedAltitude = 12000;
    OnPage(23, 4);
    vt::DrawVcduPage();
    if (c.cancel) {
      Lsk(6);  // <CANCEL FLT
      Lsk(4);  // <WEATHER
    } else {
      Lsk(4);  // <REVISE BLOCK
      Type("0050");  // V = 60 + 50 - 100 = 10
      Lsk(3);
    }
    Exec();
    ASSERT_EQ(vt::PendingReply.Pending, 1);
    const int delay = vt::PendingReply.Delay;
    const int before = c.savedAfter >= 0 ? c.savedAfter : delay * 18;
    Updates(before);
    ASSERT_EQ(vt::PendingReply.Pending, 1);
    ASSERT_EQ(vt::SaveFlightAtPosition(), 1);
    // The device starts again: nothing of the requests is left until the restore.
    vt::ResetMessageQueueState();
    vt::ResetBlockTimePagesState();
    vt::CurrentRecord.Rec.ETE = 0;
    vt::FlightStage = vt::MonitorStage = 0;
    ASSERT_EQ(vt::RestoreFlight(3), 1);
    EXPECT_EQ(vt::FlightStage, c.cancel ? -2 : 4);
    EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 100);
    const int updates = UntilReply();
    if (c.savedAfter < 0) {
      EXPECT_EQ(updates, 1);
    } else {
      EXPECT_GE(updates, delay * 18 - before);
      EXPECT_LE(updates, delay * 18 - before + 18);
    }
    EXPECT_EQ(vt::PendingReply.Pending, 0);
    if (c.cancel) {
      EXPECT_EQ(vt::StageTransition.recordWritten, 1);
      EXPECT_TRUE(ts::LogHas("WCLABAF(5)"));
      EXPECT_EQ(vt::CurrentPage, 30);
      EXPECT_EQ(vt::BlockRevision.CancelClosing, 0);
      EXPECT_EQ(vt::CurrentFlight.FlightNo, 0);  // closed, then cleared
    } else {
      EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 110);
      EXPECT_EQ(vt::CurrentRecord.BlockRevisions, 1);
      EXPECT_EQ(vt::CurrentFlight.SchedArr, 1140);
    }
    // Applied once: later updates change nothing more.
    Updates(40 * 18);
    EXPECT_EQ(vt::CurrentRecord.BlockRevisions, c.cancel ? 0 : 1);
    if (!c.cancel) {
      EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 110);
    }
  }
  ::ImportTable.panels.pointer = nullptr;
  vt::IdentifiedRunway = vt::IdentifiedRunwayRec{};
}

}  // namespace
