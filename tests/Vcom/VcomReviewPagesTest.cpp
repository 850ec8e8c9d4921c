// The VCOM's Flight Review (13) and Revise Block Time before departure (14): rows by row, column and
// colour, the fuel loads only with a known fuel capacity, the block-time limits and the keys.
#include "Device/CommandProcessor.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

class VcomReviewPages : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::CurrentFlight.Payload = 2000;
    vt::CurrentFlight.Fuel = 3000;
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::ResetAirportState();
    vt::PlannedFlight = vt::PlannedFlightRec{};
    vt::LegPlan = vt::LegPlanRec{};
    vt::RoutePlan.GroundMinTotal = 10;
    vt::SelectionPages = vt::SelectionPagesRec{};
  }
  void TearDown() override {
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::ResetAirportState();
    vt::PlannedFlight = vt::PlannedFlightRec{};
    vt::LegPlan = vt::LegPlanRec{};
    vt::RoutePlan.GroundMinTotal = 0;
    vt::SelectionPages = vt::SelectionPagesRec{};
    vt::SimConnectLinkOpen = 0;
    vt::AirlineConfig.LOADWHAT = 3;
    VcomTest::TearDown();
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
};

// The review of the accepted flight. The adjusted block time by hand (150 NM, 10 ground minutes,
// 12000 ft at 1000 fpm, climb 180, descent 200, cruise 250 kt, no wind): T 12, Dc 36, Dd 36,
// Mcr 18, Md 10, Mc 12: 12 + 10 + 10 + 18 + 1 = 51.
TEST_F(VcomReviewPages, FlightReviewRowsAndTheFuelLoads) {
  vt::AircraftConfig.CRUISESPEED = 250;
  vt::AircraftConfig.CLIMBFPM = 1000;
  vt::AircraftConfig.CLIMBSPEED = 180;
  vt::AircraftConfig.DESCENTSPEED = 200;
  vt::AircraftConfig.CRUISEALT = 12000;
  vt::LegPlan.Course = 160;
  vt::LegPlan.Distance = 150;
  vt::PlannedFlight.BlockMinutes = 45;
  vt::PlannedFlight.ExcessFuel = 2500;  // more than the tanks hold
  vt::PageLive = 1;
  Draw(vt::kPageFlightAccepted);
  ExpectCells({{0, 14, vt::kColourWhite, "Flight Review"},
               {2, 1, vt::kColourGreen, "Flight : 181"},
               {3, 1, vt::kColourGreen, "From   : KDEN"},
               {3, 20, vt::kColourGreen, "Heading: 160"},
               {4, 1, vt::kColourGreen, "To     : KCOS"},
               {4, 20, vt::kColourGreen, "Dist   : 150"},
               {5, 1, vt::kColourGreen, "ALT    :"},
               {5, 10, vt::kColourGreen, "(none)"},
               {5, 20, vt::kColourGreen, "Speed  : 250KT"},
               {6, 1, vt::kColourGreen, "Payld  : 2000LB"},
               {6, 20, vt::kColourGreen, "Est IN :  0:45"},
               // No fuel capacity: no number of fuel loads (and no division by 0).
               {7, 1, vt::kColourGreen, "Fuel   : 3000LB"},
               {7, 20, vt::kColourGreen, "Adjstd :  0:51"},
               {11, 1, vt::kColourBlue, "F2=Manual Load"},
               {10, 29, vt::kColourBlue, "F5=KCOS Wx"},
               {10, 17, vt::kColourBlue, "F3=Revise"},
               {11, 17, vt::kColourBlue, "F4=Manifest F9=Return"}});
  EXPECT_EQ(std::string(At(8, 1)->Text).rfind("Flags  : ", 0), 0u);
  EXPECT_EQ(At(10, 1), nullptr);  // no normal load without the simulator link
  EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, 12000);  // the aircraft's cruise altitude planned
  EXPECT_EQ(vt::VcomAdjustedBlockMinutes, 51);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F9 RST");
  EXPECT_EQ(vt::PageLive, 1);  // left as it was

  // With the tanks known: 2500 / 2000 + 1 loads; an alternate of two letters or more is shown.
  vt::AircraftConfig.FUELCAPACITY = 2000;
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  vt::SimConnectLinkOpen = 1;
  vt::AirlineConfig.LOADWHAT = 3;
  vt::PageLive = 0;
  Draw(vt::kPageFlightAccepted);
  ExpectCells({{7, 1, vt::kColourGreen, "Fuel   : 3000LB X2"},
               {5, 10, vt::kColourGreen, "KPUB"},
               {10, 1, vt::kColourBlue, "F1=Normal Load"}});
  EXPECT_EQ(vt::PageLive, 0);
  // Nothing beyond the tanks: no loads either.
  vt::PlannedFlight.ExcessFuel = 0;
  Draw(vt::kPageFlightAccepted);
  ExpectCells({{7, 1, vt::kColourGreen, "Fuel   : 3000LB"}});

  // Ferry mode proceeds and shows the planned time.
  vt::SelectionPages.FerryMark = 1;
  Draw(vt::kPageFlightAccepted);
  ExpectCells({{10, 1, vt::kColourBlue, "F1=Proceed"}, {7, 20, vt::kColourGreen, "Adjstd :  0:45"}});
  EXPECT_EQ(At(11, 1), nullptr);
}

// F5 asks for the weather its prompt names and then offers the other airport; F9 returns to the
// offered flights.
TEST_F(VcomReviewPages, FlightReviewWeatherAndReturnKeys) {
  Draw(vt::kPageFlightAccepted);
  Press(5);
  EXPECT_EQ(vt::CurrentPage, 38);
  EXPECT_EQ(vt::SelectionPages.WeatherToggle, 1);
  Draw(vt::kPageFlightAccepted);
  ExpectCells({{10, 29, vt::kColourBlue, "F5=KDEN Wx"}});
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 11);
}

// The limits by hand: no climb (no climb rate), cruise 300 kt, maximum wind 60, 300 NM, 10 ground
// minutes: tailwind 300 x 100 / 360 x 60 / 100 = 49 + 11 = 60; headwind 300 x 100 / 240 x 60 / 100
// = 75 + 11 = 86.
TEST_F(VcomReviewPages, ReviseBlockTimeStepsWithinItsLimits) {
  vt::AircraftConfig.CRUISESPEED = 300;
  vt::AircraftConfig.MAXHEADWIND = 60;
  vt::LegPlan.Distance = 300;
  vt::SelectionPages.SavedBlockMinutes = 75;
  vt::SelectionPages.RevisedBlockMinutes = 75;
  vt::PageLive = 1;
  Draw(vt::kPageBlockRevision);
  ExpectCells({{0, 12, vt::kColourWhite, "Revise Block Time"},
               {2, 3, vt::kColourGreen, "Flt 181 KDEN to KCOS Block: 1H 15M"},
               {3, 2, vt::kColourGreen, "(Dist 300NM Speed 300KT Ground 10M)"},
               {6, 0, vt::kColourGreen, "You may revise Block Time in increments"},
               {7, 6, vt::kColourGreen, "of :05 within these limits:"},
               {8, 2, vt::kColourGreen, "Minimum Block: 1:00, Maximum: 1:26."},
               {10, 1, vt::kColourBlue, "F1=Decrease"},
               {11, 1, vt::kColourBlue, "F2=Increase"},
               {10, 15, vt::kColourBlue, "F3=Reset"},
               {11, 15, vt::kColourBlue, "F4=Accept"},
               {11, 27, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9 RST");
  EXPECT_EQ(vt::PageLive, 0);
  EXPECT_EQ(vt::VcomBlockLimits.Minimum, 60);
  EXPECT_EQ(vt::VcomBlockLimits.Maximum, 86);

  // Down to the minimum: F1 gone and off.
  for (int i = 0; i < 3; ++i) Press(1);
  EXPECT_EQ(vt::SelectionPages.RevisedBlockMinutes, 60);
  EXPECT_EQ(At(10, 1), nullptr);
  EXPECT_EQ(Keys(), "F2 F3 F4 F9 RST");
  Press(1);  // dropped: the key is off
  EXPECT_EQ(vt::SelectionPages.RevisedBlockMinutes, 60);
  // Up to the maximum: the last step stops at it; F2 stays on without its prompt.
  for (int i = 0; i < 6; ++i) Press(2);
  EXPECT_EQ(vt::SelectionPages.RevisedBlockMinutes, 86);
  EXPECT_EQ(At(11, 1), nullptr);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9 RST");
  ExpectCells({{2, 3, vt::kColourGreen, "Flt 181 KDEN to KCOS Block: 1H 26M"}});
  Press(2);
  EXPECT_EQ(vt::SelectionPages.RevisedBlockMinutes, 86);
  // F3 goes back to the time before the revision; F4 accepts it for the flight.
  Press(3);
  EXPECT_EQ(vt::SelectionPages.RevisedBlockMinutes, 75);
  Press(1);
  Press(4);
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 70);
  EXPECT_EQ(vt::CurrentPage, vt::kPageReviseFlight);
}

// Both airports known: the distance between them and the ground minutes from their sizes.
TEST_F(VcomReviewPages, ReviseBlockTimeMeasuresTheAirports) {
  const char* icaos[] = {"KDEN", "KCOS"};
  const double lats[] = {35.0, 40.0};
  const int runways[] = {12000, 9000};
  for (int i = 0; i < 2; ++i) {
    vt::scpy(vt::AirportTable.Icao[i], sizeof vt::AirportTable.Icao[i], icaos[i]);
    vt::AirportTable.Lat[i] = lats[i];
    vt::AirportTable.Lon[i] = -105.0;
    vt::AirportTable.Rwy[i] = static_cast<uint16_t>(runways[i]);
  }
  vt::AirportTable.Count = 2;
  vt::AircraftConfig.CRUISESPEED = 300;
  vt::SelectionPages.RevisedBlockMinutes = 75;
  Draw(vt::kPageBlockRevision);
  EXPECT_EQ(vt::CurrentFlight.DepIdx, 0);
  EXPECT_EQ(vt::CurrentFlight.DestIdx, 1);
  // Five degrees of latitude are 300 NM; (12000 + 9000) / 1000 + 3 = 24 ground minutes.
  EXPECT_NEAR(vt::LegPlan.Distance, 300, 1);
  EXPECT_EQ(vt::RoutePlan.GroundMinTotal, 24);
  EXPECT_NE(std::string(At(3, 2) ? At(3, 2)->Text : Row(3)).find("Ground 24M)"), std::string::npos) << Row(3);
}

}  // namespace
