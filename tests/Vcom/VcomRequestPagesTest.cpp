// The VCOM's request pages of the flight: Revise Block Time (24), Divert to Alternate (25),
// Enroute Progress (26), Request Delay (27), Cancel Flight (28), Communications (35), EMERGENCY
// (36), Emergency (48), Announcements (55) and Request (63), by row and column, and their function
// keys reaching the shared cases.
#include <cstring>
#include <string>

#include "Cabin/Loader.h"
#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Foundation/DateTime.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/AirPhases.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/Failures.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "Weather/MetarReport.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

namespace {

class VcomRequestPages : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetEmergencyState();
    vt::ResetBlockTimePagesState();
    vt::ResetCommunicationsState();
    vt::ResetAirportState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
    vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Vtr");
    vt::scpy(vt::FlightOutText, sizeof vt::FlightOutText, "15-MAR-24 11:00Z");
    vt::CurrentRecord.Rec.ETE = 100;
    vt::MinutesSinceOut = 40;
    vt::FlightStage = vt::MonitorStage = 4;
    vt::AirPhase = 2;
    vt::OnGround = 0;
    vt::LoadingState.BoardedPassengers = 0;
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    vt::DestinationEstimate = vt::DestinationEstimateRec{};
    vt::AirlineConfig.LANDVISIBILITY = 1600;
    vt::AirlineConfig.LANDMAXWIND = 35;
    vt::AirlineConfig.LANDCEILING = 200;
  }
  void TearDown() override {
    vt::FlightOutText[0] = vt::FlightOnText[0] = 0;
    vt::ResetEmergencyState();
    vt::ResetBlockTimePagesState();
    vt::ResetCommunicationsState();
    vt::ResetAirportState();
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    vt::DestinationEstimate = vt::DestinationEstimateRec{};
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::EffectsState = vt::EffectsStateRec{};
    vt::CabinSignSwitches = vt::CabinSignSwitchesRec{};
    vt::PendingReply = vt::PendingReplyRec{};
    vt::AirPhaseWatch = vt::AirPhaseWatchRec{};
    vt::AirlineConfig.ASSIGNGATES = 0;
    vt::DirectRouting = 0;
    vt::VcomDebugMode = 0;
    vt::CurrentFlight = vt::CurrentFlightRec{};
    VcomTest::TearDown();
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
  static std::string Scratch() {
    const int n = vt::ScratchpadMessages.Count;
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
  // A METAR of the destination with these figures.
  static void DestinationReport(int visibility, int wind, int ceiling, int flag) {
    vt::DestinationWeatherRec& w = vt::DestinationWeather;
    vt::scpy(w.station, sizeof w.station, "KCOS");
    w.visibilityMetres = visibility;
    w.windSpeed = wind;
    w.ceiling = ceiling;
    w.hazardClass = flag;
  }
};

// ---- page 25 ------------------------------------------------------------------------------------

// The destination at 800 m against LANDVISIBILITY 1600 authorises a weather diversion; the
// layout, keys and live refresh; F2 then F4 sends the diversion with the mechanical reason.
TEST_F(VcomRequestPages, DivertAuthorisedByTheWeatherAndSentForTheChosenReason) {
  DestinationReport(800, 10, 9999, 2);
  vt::PageLive = 0;
  Draw(vt::kPageDivertRequest);
  ExpectCells({{0, 11, vt::kColourWhite, "Divert to Alternate"},
               {2, 2, vt::kColourGreen, "Select the reason for the diversion"},
               {3, 2, vt::kColourGreen, "then press F4 to change destination"},
               {5, 5, vt::kColourGreen, "Current Reason: None Selected"},
               {6, 6, vt::kColourGreen, "(Weather Divert Authorized)"},
               {8, 4, vt::kColourGreen, "Reasons:              Actions:"},
               {9, 4, vt::kColourBlue, "F1=Weather"},
               {10, 4, vt::kColourBlue, "F2=Mechanical                  "},
               {11, 4, vt::kColourBlue, "F3=Cabin Emergency    F9=Cancel"}});
  EXPECT_EQ(Row(6), "(Weather Divert Authorized)");
  EXPECT_EQ(At(9, 26), nullptr);
  EXPECT_EQ(Keys(), "F1 F2 F3 F9");
  EXPECT_EQ(vt::PageLive, 1);
  Press(2);
  EXPECT_STREQ(vt::EmergencyState.DivertReason, "AM");
  EXPECT_EQ(vt::EmergencyState.DivertMark, 0);
  ExpectCells({{5, 7, vt::kColourGreen, "Current Reason: Mechanical"}, {9, 26, vt::kColourBlue, "F4=Divert"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9");
  Press(4);
  EXPECT_STREQ(vt::EmergencyState.DivertReason, "AM");
  EXPECT_EQ(vt::EmergencyState.DivertMark, 1);
  EXPECT_EQ(Scratch(), "Request Transmitted");
  EXPECT_EQ(vt::PendingReply.Kind, 3);
  EXPECT_STREQ(vt::PendingReply.Line1, "DIVERSION TO KPUB ACCEPTED");
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageFlightMenu);
}

// Row 6 shows one whole verdict, the last one given: no report (red), the weather outside the
// limits, a failure, a medical or cabin emergency, the crew's advice to declare; the weather verdict
// only in flight (stage 4); the report's figures in debug mode.
TEST_F(VcomRequestPages, DivertVerdictsOnRowSix) {
  struct Case {
    int visibility;  // 0: no report of the destination
    int flag;
    int failure, medical, cabin, severe;
    const char* seen;  // row 6 as the 40 columns show it
    int colour;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, "       (Diversion NOT Authorized)", vt::kColourGreen},
      {9999, 2, 0, 0, 0, 0, "       (Diversion NOT Authorized)", vt::kColourGreen},
      {9999, 2, 1, 0, 0, 0, "     (Mechanical Divert Authorized)", vt::kColourGreen},
      {0, 0, 1, 0, 0, 0, "     (Mechanical Divert Authorized)", vt::kColourGreen},
      {9999, 2, 0, 1, 0, 0, "   (Medical/Other Divert Authorized)", vt::kColourGreen},
      {9999, 2, 0, 0, 1, 0, "   (Medical/Other Divert Authorized)", vt::kColourGreen},
      {800, 2, 0, 1, 0, 0, "   (Medical/Other Divert Authorized)", vt::kColourGreen},
      {9999, 2, 0, 0, 0, 1, "   (Emergency Declaration Authorized)", vt::kColourGreen},
      {800, 2, 0, 0, 0, 1, "   (Emergency Declaration Authorized)", vt::kColourGreen},
      {9999, 3, 0, 0, 0, 0, "      (Weather Divert Authorized)", vt::kColourGreen},
  };
  for (const Case& c : cases) {
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    if (c.visibility) DestinationReport(c.visibility, 10, 9999, c.flag);
    vt::FailureActive = c.failure;
    vt::MedicalEmergency = c.medical;
    vt::CabinEmergency = c.cabin;
    vt::EmergencySevere = c.severe;
    Draw(vt::kPageDivertRequest);
    EXPECT_EQ(Seen(6), c.seen) << c.seen;
    const std::string shown = Row(6);
    EXPECT_EQ(shown.find('|'), std::string::npos) << shown;
    const vt::ScreenText* e = At(6, static_cast<int>(std::strspn(c.seen, " ")));
    ASSERT_NE(e, nullptr) << c.seen;
    EXPECT_EQ(e->Colour, c.colour);
  }
  vt::FailureActive = vt::MedicalEmergency = vt::CabinEmergency = vt::EmergencySevere = 0;
  // Without a report the red line is given first and replaced by the verdict that follows it.
  vt::DestinationWeather = vt::DestinationWeatherRec{};
  Draw(vt::kPageDivertRequest);
  EXPECT_EQ(At(6, 8), nullptr);
  EXPECT_NE(Row(6).find("(Diversion NOT Authorized)"), std::string::npos);
  // The weather flag above 2 (a CB layer) authorises; in debug mode row 7 gives the figures.
  DestinationReport(9999, 10, 9999, 3);
  vt::VcomDebugMode = 1;
  Draw(vt::kPageDivertRequest);
  EXPECT_EQ(Seen(6), "      (Weather Divert Authorized)");
  ExpectCells({{7, 2, vt::kColourGreen, "(Flag 3 Vis 9999M Wnd 10K Ceil 9999)"}});
  // On the ground after landing (stage 5) no weather verdict.
  vt::FlightStage = 5;
  Draw(vt::kPageDivertRequest);
  EXPECT_EQ(Seen(6), "       (Diversion NOT Authorized)");
  // F9 cancels the choice and returns to Flight Status.
  Press(1);
  EXPECT_STREQ(vt::EmergencyState.DivertReason, "AW");
  Press(9);
  EXPECT_EQ(vt::EmergencyState.DivertReason[0], 0);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
}

// ---- page 26 ------------------------------------------------------------------------------------

// At 40 knots the turbulence shows N/A, at 60 the highest level; the block time left with the
// revisions, the estimate's rows, F3's mode.
TEST_F(VcomRequestPages, EnrouteProgress) {
  vt::EffectsState.Highest = 2;
  vt::FlightSensors.groundSpeed = 40;
  vt::CurrentRecord.BlockRevisions = 2;
  Draw(vt::kPageProgress);
  ExpectCells({{0, 13, vt::kColourWhite, "Enroute Progress"},
               {2, 1, vt::kColourGreen, "Flight: 181"},
               {3, 1, vt::kColourGreen, "From  : KDEN"},
               {4, 1, vt::kColourGreen, "To    : KCOS"},
               {5, 1, vt::kColourGreen, "Dist  : N/A"},
               {7, 1, vt::kColourGreen, "Est IN:"},
               {7, 9, vt::kColourGreen, "1:00 2R"},
               {8, 1, vt::kColourGreen, "Turb  : N/A"},
               {4, 20, vt::kColourGreen, "Gross Wgt :"},
               {5, 20, vt::kColourGreen, "Dist Rem  :"},
               {5, 32, vt::kColourGreen, "N/A"},
               {6, 20, vt::kColourGreen, "Max Range :"},
               {6, 32, vt::kColourGreen, "N/A"},
               {7, 20, vt::kColourGreen, "Est. Time : N/A"},
               {8, 20, vt::kColourGreen, "Cabin Alt :"},
               {11, 1, vt::kColourBlue, "F1=Weather F2=Info"},
               {11, 20, vt::kColourBlue, "F3=Direct"},
               {11, 32, vt::kColourBlue, "F9=Retrn"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9");
  EXPECT_EQ(vt::PageLive, 1);
  vt::FlightSensors.groundSpeed = 60;
  vt::EffectsState.Highest = 3;
  vt::MinutesSinceOut = 107;  // 7 minutes over a 100-minute plan: late beyond the tolerance
  Draw(vt::kPageProgress);
  ExpectCells({{8, 1, vt::kColourGreen, "Turb  : HEAVY"}, {7, 9, vt::kColourRed, "0:07- 2R"}});
  vt::EffectsState.Highest = 7;
  Draw(vt::kPageProgress);
  ExpectCells({{8, 1, vt::kColourGreen, "Turb  : N/A"}});
  // Direct routing without a plan: F3=Planned grey.
  vt::DirectRouting = 1;
  Draw(vt::kPageProgress);
  ExpectCells({{11, 20, vt::kColourGrey, "F3=Planned"}});
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
}

// ---- page 24 ------------------------------------------------------------------------------------

// Flight Status's F1 opens the revision at the remaining block; F2/F1 step it, F9 returns. Overdue
// the page says by how much; at the destination only F9 is left.
TEST_F(VcomRequestPages, ReviseBlockTimeEnRoute) {
  vt::AirlineConfig.POLICY_BLOCK_TIME = 1;
  Draw(vt::kPageFlightMenu);
  Press(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageReviseBlock);
  ExpectCells({{0, 12, vt::kColourWhite, "Revise Block Time"},
               {2, 1, vt::kColourGreen, "Exceeding maximum will file a delay."},
               {3, 1, vt::kColourGreen, "1 change per flight allowed, more"},
               {4, 1, vt::kColourGreen, "will reduce your score."},
               {8, 9, vt::kColourGreen, "Current Block is 1:00"},
               {10, 3, vt::kColourBlue, "F1=Decrease        F3=Accept"},
               {11, 3, vt::kColourBlue, "F2=Increase        F9=Cancel"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9");
  EXPECT_EQ(vt::PageLive, 0);
  Press(2);
  Press(2);
  ExpectCells({{8, 9, vt::kColourGreen, "Current Block is 1:02"}});
  Press(1);
  ExpectCells({{8, 9, vt::kColourGreen, "Current Block is 1:01"}});
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
  // ATC delays recorded: the extra revisions lines.
  vt::DelayEvidenceState.HoldFlown = 1;
  Draw(vt::kPageReviseBlock);
  ExpectCells({{4, 1, vt::kColourGreen, "will reduce your score. Extra revisions"},
               {5, 1, vt::kColourGreen, "due to ATC delays will be accepted."}});
  vt::DelayEvidenceState.HoldFlown = 0;
  // Overdue by 5, standing over the destination: no time left en route, only F9.
  vt::MinutesSinceOut = 105;
  vt::AirportTable.Count = 1;
  vt::scpy(vt::AirportTable.Icao[0], sizeof vt::AirportTable.Icao[0], "KCOS");
  vt::AirportTable.Lat[0] = vt::FlightSensors.latitude = 38.8;
  vt::AirportTable.Lon[0] = vt::FlightSensors.longitude = -104.7;
  vt::FlightSensors.groundSpeed = 120;
  Draw(vt::kPageReviseBlock);
  ExpectCells({{7, 10, vt::kColourGreen, "You are overdue by 5"}, {11, 15, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F9");
}

// ---- pages 27 and 28 ----------------------------------------------------------------------------

// The delay page: F2 chooses the weather (authorised at the limits), F4 sends the notification
// whose reason becomes the flight's code; the cancellation page then shows no reason of its own,
// F7 saves and is always offered.
TEST_F(VcomRequestPages, DelayAndCancellationReasons) {
  DestinationReport(9999, 40, 9999, 2);
  Draw(vt::kPageRequestDelay);
  ExpectCells({{0, 14, vt::kColourWhite, "Request Delay"},
               {2, 2, vt::kColourGreen, "Select the reason for the delay"},
               {3, 2, vt::kColourGreen, "then press F4 to proceed."},
               {5, 5, vt::kColourGreen, "Current Reason: None Selected"},
               {6, 7, vt::kColourGreen, "(Weather Delay Authorized)"},
               {7, 4, vt::kColourGreen, "Reasons:              Actions:"},
               {9, 4, vt::kColourBlue, "F1=Pilot Error"},
               {10, 4, vt::kColourBlue, "F2=Weather"},
               {11, 4, vt::kColourBlue, "F3=Mechanical         F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9");
  EXPECT_EQ(vt::PageLive, 0);
  Press(2);
  EXPECT_STREQ(vt::BlockRevision.Reason, "DW");
  ExpectCells({{5, 8, vt::kColourGreen, "Current Reason: Weather"}, {9, 26, vt::kColourBlue, "F4=Proceed"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9");
  Press(4);
  EXPECT_EQ(vt::PendingReply.Kind, 1);
  EXPECT_STREQ(vt::ReplyEffects.PendingCode, "DW");
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
  vt::PendingReply = vt::PendingReplyRec{};
  // The cancellation page: the delay's reason is not its own.
  Draw(vt::kPageFlightMenu);
  Press(9);
  ASSERT_EQ(vt::CurrentPage, vt::kPageCancelFlight);
  DestinationReport(9999, 10, 9999, 2);
  Draw(vt::kPageCancelFlight);
  ExpectCells({{0, 14, vt::kColourWhite, "Cancel Flight"},
               {2, 2, vt::kColourGreen, "Select the reason for cancellation"},
               {5, 5, vt::kColourWhite, "Current Reason: None Selected"},
               {6, 4, vt::kColourGreen, "(Weather Cancel NOT Authorized)"},
               {8, 4, vt::kColourGreen, "Reasons:              Actions:"},
               {10, 26, vt::kColourBlue, "F7=Save"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F7 F9");
  Press(1);
  EXPECT_STREQ(vt::BlockRevision.Reason, "CP");
  ExpectCells({{5, 6, vt::kColourWhite, "Current Reason: Pilot Error"}, {9, 26, vt::kColourBlue, "F4=Proceed"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F7 F9");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
}

// ---- page 35 ------------------------------------------------------------------------------------

// In cruise after the top-of-climb report: the top of descent and the position report offered,
// the cabin keys grey without a service or passengers; F2 sends the position report.
TEST_F(VcomRequestPages, CommunicationsInCruise) {
  vt::CommsState.TocReported = 1;
  vt::AirPhaseWatch.LastReportMinute = 20;
  // OUT at 11:25Z: the report's event reads the block minutes afresh from the 12:05Z clock.
  const vt::TimePoint out = vt::FlightOutPoint;
  vt::FlightOutPoint = vt::TimePoint{2024, 75, 11, 25};
  vt::CabinSignSwitches.Smoking = 1;
  Draw(vt::kPageComms);
  ExpectCells({{0, 14, vt::kColourWhite, "Communications"},
               {2, 1, vt::kColourGreen, "----- Reports ---- ---- Cabin Crew ----"},
               {3, 1, vt::kColourGreen, "F1=Top of Descent"},
               {4, 1, vt::kColourGreen, "F2=Position Report"},
               {5, 1, vt::kColourGreen, "F3=Dispatch Reqst"},
               {6, 1, vt::kColourGrey, "F4=Announcements                       "},
               {3, 20, vt::kColourGrey, "F5=Start Service"},
               {4, 20, vt::kColourGrey, "F6=Prohibit Service"},
               {5, 20, vt::kColourGrey, "F7=Ready for Landing"},
               {6, 20, vt::kColourGrey, "F8=Belt Sign Yours"},
               {8, 6, vt::kColourGreen, "Time since last report: 0:20"},
               {9, 5, vt::kColourGreen, "Switches: Smoking=ON Belts=OFF"},
               {11, 8, vt::kColourBlue, "Press F1-F8 or F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9");
  EXPECT_EQ(vt::PageLive, 1);
  Press(2);
  EXPECT_EQ(Scratch(), "Position Report Transmitted");
  EXPECT_EQ(vt::AirPhaseWatch.LastReportMinute, 40);
  EXPECT_EQ(vt::CurrentPage, vt::kPageComms);
  ExpectCells({{8, 6, vt::kColourGreen, "Time since last report: 0:00"}});
  Press(3);
  EXPECT_EQ(vt::CurrentPage, vt::kPageRequest);
  vt::FlightOutPoint = out;
}

// ---- pages 36 and 48 ----------------------------------------------------------------------------

// Declared in the air: the emergency landing pends; landed and stopped with passengers the page
// offers closing or the evacuation; EMERGENCY again orders the evacuation, which empties the
// cabin and then offers the cabin secure.
TEST_F(VcomRequestPages, EmergencyDeclaredThenEvacuated) {
  Draw(vt::kPageDeclareEmergency);
  ExpectCells({{0, 16, vt::kColourWhite, "EMERGENCY"},
               {3, 1, vt::kColourGreen, "Press F1 to transmit an emergency"},
               {4, 1, vt::kColourGreen, "declaration to Vtr Dispatch. Your"},
               {5, 1, vt::kColourGreen, "flight will be canceled and you"},
               {6, 1, vt::kColourGreen, "are authorized to land immediately."},
               {11, 3, vt::kColourBlue, "F1=Declare Emergency     F9=Cancel"}});
  EXPECT_EQ(Keys(), "F1 F9");
  Press(1);
  EXPECT_EQ(vt::EmergencyDeclared, 1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageEmergency);
  ExpectCells({{0, 16, vt::kColourWhite, "Emergency"}, {6, 7, vt::kColourGreen, "Emergency Landing Pending"}});
  EXPECT_EQ(Keys(), "");
  // Landed and stopped.
  vt::OnGround = 1;
  vt::FlightSensors.groundSpeed = 0;
  vt::LoadingState.BoardedPassengers = 86;
  Draw(vt::kPageEmergency);
  ExpectCells({{6, 5, vt::kColourWhite, "Press F1 or F5 to Close Flight"},
               {11, 2, vt::kColourBlue, "F1=Cabin Secure   F5=Evacuation NOW"}});
  EXPECT_EQ(Keys(), "F1 F5");
  Draw(vt::kPageDeclareEmergency);
  ExpectCells({{5, 4, vt::kColourWhite, "Press F1 to order an evacuation"},
               {11, 5, vt::kColourBlue, "F1=Evacuate NOW     F9=Return"}});
  Press(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageEmergency);
  EXPECT_EQ(vt::EmergencyState.Mode, vt::kEvacuationMode);
  ExpectCells({{5, 9, vt::kColourRed, "Evacuation in Progress"}, {7, 11, vt::kColourGreen, "PAX Remaining: 78"}});
  EXPECT_EQ(Keys(), "");
  for (int i = 0; i < 12 && vt::EmergencyState.PaxRemaining > 0; ++i) Draw(vt::kPageEmergency);
  ExpectCells({{7, 12, vt::kColourGreen, "PAX Remaining: 0"}, {11, 12, vt::kColourBlue, "F1=Cabin Secure"}});
  EXPECT_EQ(Keys(), "F1");
}

// ---- page 55 ------------------------------------------------------------------------------------

// On the ground with passengers the welcome and the delay; in the air the other six; F3 in the air
// takes the light-turbulence announcement and returns to Communications.
TEST_F(VcomRequestPages, AnnouncementsByWhereTheAircraftIs) {
  vt::OnGround = 1;
  vt::AirPhase = 0;
  vt::LoadingState.BoardedPassengers = 50;
  Draw(vt::kPageAnnouncements);
  ExpectCells({{0, 14, vt::kColourWhite, "Announcements"},
               {3, 1, vt::kColourGreen, "     Announcements to Passengers:"},
               {5, 1, vt::kColourGreen, "F1=Welcome"},
               {6, 1, vt::kColourGreen, "F2=Takeoff Delay"},
               {7, 1, vt::kColourGrey, "F3=Light Turb."},
               {8, 1, vt::kColourGrey, "F4=Moderate Turb."},
               {5, 21, vt::kColourGrey, "F5=Heavy Turb.     "},
               {8, 21, vt::kColourGrey, "F8=Landing Soon    "},
               {11, 15, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  EXPECT_EQ(vt::PageLive, 0);
  vt::OnGround = 0;
  vt::AirPhase = 2;
  Draw(vt::kPageAnnouncements);
  ExpectCells({{5, 1, vt::kColourGrey, "F1=Welcome"}, {7, 1, vt::kColourGreen, "F3=Light Turb."},
               {6, 21, vt::kColourGreen, "F6=Approach Delay  "}});
  EXPECT_EQ(Keys(), "F3 F4 F5 F6 F7 F8 F9 RST");
  Press(3);
  EXPECT_EQ(vt::CommsState.NextAnnouncement, 3);
  EXPECT_EQ(vt::CurrentPage, vt::kPageComms);
}

// ---- page 63 ------------------------------------------------------------------------------------

// In cruise: the requests that apply, grey the others; F5 sends the engine report (the shared
// code 8), after which the page waits for the reply; before OUT F8 opens the passenger count.
TEST_F(VcomRequestPages, RequestsThatApplyAndTheirKeys) {
  Draw(vt::kPageRequest);
  ExpectCells({{0, 17, vt::kColourWhite, "Request"},
               {2, 5, vt::kColourGreen, "F1=Request Suspend 250KT Limit"},
               {3, 5, vt::kColourGreen, "F2=Request Runway Status KCOS"},
               {4, 5, vt::kColourGrey, "F3=Request Gate Status KCOS"},
               {5, 5, vt::kColourGreen, "F4=Request Early Approach"},
               {6, 5, vt::kColourGreen, "F5=Send Engine Data Report"},
               {7, 5, vt::kColourGreen, "F6=Send Considering Diversion"},
               {8, 5, vt::kColourGreen, "F7=Send Expect Arrival Delay"},
               {9, 5, vt::kColourGrey, "F8=Send Updated PAX Count"},
               {11, 8, vt::kColourBlue, "Press F1-F8 or F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F4 F5 F6 F7 F9");
  EXPECT_EQ(vt::PageLive, 1);
  Press(5);
  EXPECT_EQ(Scratch(), "Request Sent");
  ASSERT_EQ(vt::PendingReply.Pending, 1);
  EXPECT_NE(std::strstr(vt::PendingReply.Line1, "DATA"), nullptr) << vt::PendingReply.Line1;
  EXPECT_EQ(vt::CurrentPage, vt::kPageRequest);
  ExpectCells({{6, 12, vt::kColourGreen, "(Reply Pending)"}, {11, 15, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F9");
  EXPECT_EQ(vt::PageLive, 0);
  vt::PendingReply = vt::PendingReplyRec{};
  // The 250-knot waiver once asked for, and the climb: F1 and F4 grey.
  vt::CommsState.SpeedRequestMade = 1;
  vt::AirPhase = 1;
  Draw(vt::kPageRequest);
  ExpectCells({{2, 5, vt::kColourGrey, "F1=Request Suspend 250KT Limit"}, {5, 5, vt::kColourGrey, "F4=Request Early Approach"}});
  EXPECT_EQ(Keys(), "F2 F5 F6 F7 F9");
  // At the gate before OUT: the passenger count.
  vt::FlightOutText[0] = 0;
  vt::OnGround = 1;
  vt::FlightStage = vt::MonitorStage = 2;
  Draw(vt::kPageRequest);
  EXPECT_EQ(Keys(), "F2 F7 F8 F9");
  Press(8);
  EXPECT_EQ(vt::CurrentPage, 57);
}

// ---- page 66 ------------------------------------------------------------------------------------

// The landing light on reads "On" beside its line; F4 toggles it through the simulator and the page
// is drawn again.
TEST_F(VcomRequestPages, TestSignalsWithTheLandingLightOn) {
  vt::SimulatorKind.Generation = 10;
  vcomtest::Vars["(A:LIGHT LANDING,bool)"] = 1;
  Draw(66);
  ExpectCells({{5, 4, vt::kColourGreen, "F4=LANDING LIGHTS .."}, {5, 25, vt::kColourGreen, "On"},
               {4, 25, vt::kColourGreen, "Off"}});
  Press(4);
  EXPECT_TRUE(ts::LogHasStart("Test FS signal LDG LIGHTS toggled"));
  EXPECT_EQ(vt::CurrentPage, 66);
  EXPECT_EQ(vt::ScreenTable.Page, 66);
  vt::SimulatorKind = vt::SimulatorKindRec{};
}

}  // namespace
