// The VCOM's loading and departure pages 20, 21, 32, 34, 56 and 61: their rows by row, column and
// colour, their keys, and the shared cases their function keys reach.
#include <cmath>
#include <cstring>
#include <string>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/StationReaders.h"
#include "Device/ArrivalPages.h"
#include "Device/CommandProcessor.h"
#include "Device/GroundServicePages.h"
#include "Device/LoadingPages.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/Exits.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/Pushback.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

class VcomLoadingFlow : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    // Nothing of the aircraft stands in the way of loading: the brake and exits are not modelled.
    vt::AircraftConfig.ParkingBrake_INOP = 1;
    vt::AircraftConfig.Exits_INOP = 1;
    vt::ProfileSettings.Weight = 1;  // pounds
    vt::FaultOverride[0] = vt::FaultOverride[1] = 0;
    vt::ResetLoadingPagesState();
    vt::LoadRunMarks = vt::LoadRunMarksRec{};
    vt::LoadReconciled = 0;
    vt::WeightOfHumans = 170;
  }
  void TearDown() override {
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::FaultOverride[0] = vt::FaultOverride[1] = 0;
    vt::OptionSettings.DISABLE_IFFD = 0;
    vt::ResetLoadingPagesState();
    vt::LoadRunMarks = vt::LoadRunMarksRec{};
    vt::LoadReconciled = 0;
    vt::WeightOfHumans = 170;
    vt::PayloadStationTable = vt::PayloadStationTableRec{};
    vt::LoadRun = vt::LoadRunRec{};
    vt::SelectionPages = vt::SelectionPagesRec{};
    vt::ArrivalPages = vt::ArrivalPagesRec{};
    vt::ResetPushbackState();
    vt::ResetScheduleState();
    vt::ParkingSpotTable.Last = -1;
    vt::ParkingSpotTable.Icao[0] = 0;
    vt::GateIndex = vt::GateIndexRec{};
    vt::ProfileSettings.RequireGate = 0;
    vt::AirlineConfig.ASSIGNGATES = 0;
    vt::OptionSettings.FlightZuluTimes = 0;
    for (int& s : vt::ExitState) s = 0;
    vt::LoadMap.PaxExits.Sign = vt::LoadMap.CargoExits.Sign = 0;
    VcomTest::TearDown();
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
  // The aircraft carries `payload` pounds on one station.
  static void Aboard(int payload) {
    vt::PayloadStationTable.Count = 1;
    vt::PayloadStationTable.Total = payload;
    vcomtest::Vars["(A:PAYLOAD STATION COUNT,number)"] = 1;
    vcomtest::Vars["(A:PAYLOAD STATION WEIGHT:1,pounds)"] = payload;
  }
};

// Cleared for loading: F1 starts it, F9 stands beside the prompt. An overridable fault is listed
// with "F2=Override *", which the pilot may use once: then the fault is neither listed nor offered.
TEST_F(VcomLoadingFlow, ReadyToLoadOffersTheOverrideOnce) {
  Draw(vt::kPageReadyToLoad);
  ExpectCells({{0, 14, vt::kColourWhite, "Ready to Load"},
               {5, 12, vt::kColourGreen, "CLEARED FOR LOAD"},
               {9, 3, vt::kColourWhite, "Press the F1 key to start loading"},
               {11, 6, vt::kColourBlue, "F1=Start Load"},
               {11, 25, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F1 F9 RST");
  EXPECT_EQ(vt::PageLive, 1);

  vcomtest::Vars["(A:PARTIAL PANEL COMPASS,enum)"] = 1;  // a fault that does not ground the aircraft
  vt::PageLive = 0;
  Draw(vt::kPageReadyToLoad);
  ExpectCells({{2, 6, vt::kColourGreen, "Not Cleared for Load Start:"},
               {4, 6, vt::kColourWhite, "- Magnetic Compass INOP *"},
               {11, 6, vt::kColourBlue, "F2=Override *"},
               {11, 25, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Row(5), "");
  EXPECT_EQ(Keys(), "F2 F9 RST");
  EXPECT_EQ(vt::PageLive, 1);
  Press(2);
  EXPECT_EQ(vt::FaultOverride[0], 1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageReadyToLoad);
  EXPECT_NE(At(5, 12), nullptr);  // the overridden fault no longer holds the load
  EXPECT_EQ(Keys(), "F1 F9 RST");

  // A fault that grounds the aircraft is never offered: F9 is centred.
  vcomtest::Vars["(A:PARTIAL PANEL COMPASS,enum)"] = 0;
  vcomtest::Vars["(A:PARTIAL PANEL NAV,enum)"] = 1;
  vt::FaultOverride[0] = 0;
  Draw(vt::kPageReadyToLoad);
  EXPECT_EQ(At(11, 6), nullptr);
  ExpectCells({{4, 6, vt::kColourWhite, "- NAV1 INOP"}, {11, 15, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F9 RST");
  // F9 goes back to where the load was asked for.
  vt::LoadingPages.ReturnPage = 13;
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 13);
}

// Load in Progress: what is required, aboard and still needed, and the status of row 9 in the order
// the page tries them.
TEST_F(VcomLoadingFlow, LoadInProgressRowsAndStatus) {
  vt::AircraftConfig.Exits_INOP = 0;
  vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
  vt::CurrentFlight.Payload = 2000;
  vt::CurrentFlight.Passengers = 10;
  vt::CurrentFlight.Fuel = 0;
  Aboard(1500);
  vt::LoadRunMarks.Active = 1;
  vt::LoadRun.Prepared = 1;
  vt::LoadRun.Boarded = 4;
  Draw(vt::kPageLoadProgress);
  ExpectCells({{0, 13, vt::kColourWhite, "Load in Progress"},
               {2, 3, vt::kColourGreen, "Ridgeline Flight 181 KDEN to KCOS"},
               {4, 10, vt::kColourBlue, "Required   Current   Needed"},
               {5, 1, vt::kColourGreen, "PAX    :"},
               {6, 1, vt::kColourGreen, "Payload:"},
               {7, 1, vt::kColourGreen, "Fuel   :"},
               {5, 9, vt::kColourWhite, "       10         4"},
               {6, 9, vt::kColourWhite, "   2000LB    1500LB"},
               {5, 31, vt::kColourWhite, "      6"},
               {6, 31, vt::kColourWhite, "  500LB"},
               {7, 31, vt::kColourWhite, "READY"},
               {9, 3, vt::kColourWhite, "Do Not Move Aircraft or Close Exit"},
               {11, 14, vt::kColourBlue, "F9=Interrupt"}});
  EXPECT_EQ(Keys(), "F9 RST");
  EXPECT_EQ(vt::PageLive, 1);

  // Everything aboard with the exits closed: ready to proceed.
  Aboard(2000);
  vt::LoadRun.Boarded = 10;
  Draw(vt::kPageLoadProgress);
  ExpectCells({{5, 31, vt::kColourWhite, "READY"},
               {6, 31, vt::kColourWhite, "READY"},
               {9, 12, vt::kColourWhite, "Ready To Proceed"},
               {11, 8, vt::kColourBlue, "F1=Proceed    F9=Return"}});
  EXPECT_EQ(vt::LoadReconciled, 1);  // the all-loaded state noted
  EXPECT_EQ(Keys(), "F1 F9 RST");

  // The load that the pilot makes by hand.
  vt::LoadingPages.DeviceLoads = 0;
  vt::LoadRunMarks.Active = 0;
  Aboard(1000);
  Draw(vt::kPageLoadProgress);
  ExpectCells({{9, 5, vt::kColourWhite, "(Manually Adjust Payload/Fuel)"}, {11, 15, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F9 RST");

  // Fuel: more than 2 % missing is "+" the amount; far too much is the amount beyond.
  vt::LoadingPages.DeviceLoads = 1;
  vt::CurrentFlight.Fuel = 5000;
  Draw(vt::kPageLoadProgress);
  ExpectCells({{7, 31, vt::kColourWhite, "+5000LB"}});
}

// While the ground service boards the passengers the count aboard follows the payload over the
// weight of a passenger; with no weight known nobody is counted (and nothing is divided by 0).
TEST_F(VcomLoadingFlow, LoadInProgressCountsBoardingPassengersByWeight) {
  vt::CurrentFlight.Payload = 2000;
  vt::CurrentFlight.Passengers = 10;
  vt::AircraftSignals.GsxBoarding = 5;
  vt::LoadRunMarks.Active = 0;
  vt::AircraftConfig.Exits_INOP = 0;
  vt::ExitState[vt::kSlotPaxOpen] = 1;
  vt::OptionSettings.CREW_OPERATES_DOORS = 1;
  vt::LoadMap.PaxExits.Sign = vt::LoadMap.CargoExits.Sign = 1;  // the device may close the exits
  Aboard(850);
  Draw(vt::kPageLoadProgress);
  EXPECT_EQ(Row(9), "Press F1 to Proceed");
  ExpectCells({{5, 9, vt::kColourWhite, "       10         5"},
               {5, 31, vt::kColourWhite, "      5"},
               {9, 10, vt::kColourWhite, "Press F1 to Proceed"},
               {11, 2, vt::kColourBlue, "F1=Proceed  F2=Revise PAX  F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  // Never more than the flight carries.
  Aboard(5000);
  Draw(vt::kPageLoadProgress);
  ExpectCells({{5, 9, vt::kColourWhite, "       10        10"}});
  // No passenger weight: none counted aboard.
  vt::WeightOfHumans = 0;
  Aboard(850);
  Draw(vt::kPageLoadProgress);
  ExpectCells({{5, 9, vt::kColourWhite, "       10         0"}, {5, 31, vt::kColourWhite, "     10"}});
  // F2 revises the count and comes back here.
  Press(2);
  EXPECT_EQ(vt::CurrentPage, 65);
  EXPECT_EQ(vt::SetUpPages.PaxReturn, vt::kPageLoadProgress);
  vt::OptionSettings.CREW_OPERATES_DOORS = 0;
  vt::OptionSettings.DISABLE_IFFD = 0;
}

// Reconciliation counts the passengers of a load taken as done by weight, with the default weight
// of a passenger when none is known (no division by 0).
TEST_F(VcomLoadingFlow, ReconciliationWithoutAPassengerWeight) {
  vt::CurrentFlight.Passengers = 10;
  vt::LoadingPages.TakenAsDone = 1;
  vt::WeightOfHumans = 0;
  Aboard(850);
  Draw(64);
  ExpectCells({{2, 10, vt::kColourBlue, "Manifest  Aircraft   Differ"},
               {3, 9, vt::kColourWhite, "       10         5"},
               {3, 31, vt::kColourWhite, "      5"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9 RST");
}

// A ferry flight carries what is aboard: the requirement becomes the aircraft's load.
TEST_F(VcomLoadingFlow, LoadInProgressInFerryModeTakesWhatIsAboard) {
  vt::AircraftConfig.Exits_INOP = 0;
  vt::SelectionPages.FerryMark = 1;
  vt::CurrentFlight.Payload = 2000;
  Aboard(700);
  Draw(vt::kPageLoadProgress);
  EXPECT_EQ(vt::CurrentFlight.Payload, 700);
  ExpectCells({{6, 9, vt::kColourWhite, "    700LB     700LB"}, {6, 31, vt::kColourWhite, "READY"}});
}

// Load Suspended lists what stops the load; F1 resumes once nothing does.
TEST_F(VcomLoadingFlow, LoadSuspendedHaltsTheLoadUntilConfigured) {
  vt::VcomLoadHalt = 0;
  vcomtest::Vars["(A:PARTIAL PANEL NAV,enum)"] = 1;
  Draw(vt::kPageLoadSuspended);
  ExpectCells({{0, 14, vt::kColourWhite, "Load Suspended"},
               {2, 3, vt::kColourGreen, "Aircraft not properly configured:"},
               {4, 6, vt::kColourWhite, "- NAV1 INOP"}});
  EXPECT_EQ(Row(11), "");
  EXPECT_EQ(vt::VcomLoadHalt, 1);
  EXPECT_EQ(Keys(), "F1 F9");
  EXPECT_EQ(vt::PageLive, 1);
  vcomtest::Vars["(A:PARTIAL PANEL NAV,enum)"] = 0;
  Draw(vt::kPageLoadSuspended);
  ExpectCells({{11, 3, vt::kColourBlue, "F1=Resume Load   F9=Cancel Flight"}});
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageReadyToLoad);
}

// Resume Flight names the flight or the leg, its schedule and the cabin service.
TEST_F(VcomLoadingFlow, ResumeFlightShowsTheScheduleAndService) {
  vt::CurrentFlight.SchedDep = 905;
  vt::CurrentFlight.SchedArr = 1010;
  vt::CurrentFlight.Passengers = 40;
  vt::CurrentFlight.Service = 2;
  vt::AircraftConfig.ATTENDANTS = 1;
  vt::OptionSettings.FlightZuluTimes = 1;
  vt::ScheduledFlight& e = vt::ScheduleTable[0];
  e = vt::ScheduledFlight{};
  e.FlightNumber = 181;
  vt::scpy(e.From, sizeof e.From, "KDEN");
  vt::scpy(e.To, sizeof e.To, "KCOS");
  e.Dep = 905;
  e.Arr = 1010;
  e.Service = 2;
  vt::ScheduleCount = 1;
  Draw(vt::kPageResumeFlight);
  ExpectCells({{0, 14, vt::kColourWhite, "Resume Flight"},
               {5, 6, vt::kColourGreen, "Starting Flight 181 to KCOS"},
               {6, 12, vt::kColourGreen, "Scheduled 09:05Z"},
               {7, 6, vt::kColourGreen, "SCHED DEPT 09:05 ARRV 10:10"},
               {8, 11, vt::kColourGreen, "MEAL SERVICE REQD"},
               {11, 7, vt::kColourBlue, "F1=Review      F2=Manifest"}});
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  EXPECT_EQ(vt::PageLive, 0);
  // A leg not in the schedule, without cabin crew: no schedule line, no service line.
  vt::ArrivalPages.NextLeg = 1;
  vt::CurrentFlight.Leg = 1;
  vt::AircraftConfig.ATTENDANTS = 0;
  Draw(vt::kPageResumeFlight);
  ExpectCells({{5, 6, vt::kColourGreen, "Resuming Flight 181 to KCOS"}});
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(Row(8), "");
  Press(2);
  EXPECT_EQ(vt::CurrentPage, 41);
}

// Pushback: F5 cycles the angle 0 -> 90 -> 45 -> 0 as its prompt says; the adjustments are grey
// while the push runs, when F8 stops it.
TEST_F(VcomLoadingFlow, PushbackAdjustsAndRuns) {
  vt::PushSettings.distanceFeet = 30;
  Draw(vt::kPagePushback);
  ExpectCells({{0, 17, vt::kColourWhite, "Pushback"},
               {4, 13, vt::kColourGreen, "Distance: 30FT"},
               {5, 11, vt::kColourGreen, "Angle: 0 tail left"},
               {8, 4, vt::kColourBlue, "F1=Increase x10      F5=Angle 90"},
               {9, 4, vt::kColourBlue, "F2=Increase x1       F6=Right"},
               {10, 4, vt::kColourBlue, "F3=Decrease x10"},
               {11, 4, vt::kColourBlue, "F4=Decrease x1"},
               {10, 25, vt::kColourBlue, "F8=Start"},
               {11, 25, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F8 F9 RST");
  EXPECT_EQ(vt::PageLive, 1);
  const int angles[] = {90, 45, 0};
  const char* prompts[] = {"F1=Increase x10      F5=Angle 45", "F1=Increase x10      F5=Angle 0",
                           "F1=Increase x10      F5=Angle 90"};
  for (int i = 0; i < 3; ++i) {
    Press(5);
    EXPECT_EQ(vt::PushSettings.angle, angles[i]);
    ASSERT_NE(At(8, 4), nullptr);
    EXPECT_STREQ(At(8, 4)->Text, prompts[i]);
  }
  Press(1);
  Press(2);
  Press(6);
  EXPECT_EQ(vt::PushSettings.distanceFeet, 41);
  ExpectCells({{4, 13, vt::kColourGreen, "Distance: 41FT"},
               {5, 10, vt::kColourGreen, "Angle: 0 tail right"},
               {9, 4, vt::kColourBlue, "F2=Increase x1       F6=Left"}});
  Press(3);
  Press(4);
  EXPECT_EQ(vt::PushSettings.distanceFeet, 30);
  Press(8);
  EXPECT_EQ(vt::PushbackState, 1);
  for (int row : {8, 9}) EXPECT_EQ(At(row, 4)->Colour, vt::kColourGrey) << row;
  for (int row : {10, 11}) EXPECT_EQ(At(row, 4)->Colour, vt::kColourGrey) << row;
  ExpectCells({{10, 25, vt::kColourBlue, "F8=Stop"}});
  Press(8);
  EXPECT_EQ(vt::PushSettings.stop, 1);
}

// Parking: the nearest spot with its distance and radius, or the assigned one; F2 clears it.
TEST_F(VcomLoadingFlow, ParkingShowsTheNearestOrTheAssignedSpot) {
  vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KCOS");
  vt::scpy(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotRec& s = vt::ParkingSpotTable.Entry[0];
  s = vt::ParkingSpotRec{};
  s.Number = 12;
  s.NameCode = 10;  // GATE
  s.Radius = 20;
  s.Lat = 38.8;
  s.Lon = -104.7;
  vt::FlightSensors.latitude = 38.8;
  vt::FlightSensors.longitude = -104.7 + 250.0 / 1852.0 / 60.0 / std::cos(38.8 * 3.14159265358979 / 180.0);
  vt::SimStateRecord.PlaneLatitude = vt::FlightSensors.latitude;
  vt::SimStateRecord.PlaneLongitude = vt::FlightSensors.longitude;
  vt::CurrentFlight.GateIndex = -1;
  Draw(vt::kPageParking);
  ExpectCells({{0, 17, vt::kColourWhite, "Parking"},
               {3, 1, vt::kColourGreen, "You may park anywhere on the airport -"},
               {4, 4, vt::kColourGreen, "the nearest parking location is:"},
               {11, 3, vt::kColourBlue, "F1=Reassign   F2=Clear   F9=Return"}});
  ASSERT_NE(At(6, 10), nullptr);
  EXPECT_EQ(std::string(At(6, 10)->Text).rfind("GATE 12", 0), 0u) << At(6, 10)->Text;
  EXPECT_NE(std::string(At(6, 10)->Text).find("/20M)"), std::string::npos) << At(6, 10)->Text;
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  EXPECT_EQ(vt::PageLive, 1);
  vt::ProfileSettings.RequireGate = 1;
  vt::AirlineConfig.ASSIGNGATES = 1;
  Draw(vt::kPageParking);
  ExpectCells({{3, 0, vt::kColourGreen, "You may park at any gate, ramp or dock,"}});
  // Assigned: located at the destination; F2 clears the assignment.
  vt::CurrentFlight.GateIndex = 0;
  Draw(vt::kPageParking);
  ExpectCells({{3, 2, vt::kColourGreen, "You have been assigned to a parking"},
               {4, 4, vt::kColourGreen, "location and must unload there:"}});
  Press(2);
  EXPECT_EQ(vt::CurrentFlight.GateIndex, -1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageParking);
  ExpectCells({{4, 4, vt::kColourGreen, "the nearest parking location is:"}});
  // No spot at all.
  vt::ParkingSpotTable.Last = -1;
  Draw(vt::kPageParking);
  ExpectCells({{6, 10, vt::kColourGreen, "[None in range]"}, {3, 1, vt::kColourGreen, "You may park anywhere on the airport -"}});
}

}  // namespace
