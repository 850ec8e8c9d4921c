// The exit model against the stand-in's doors, the cabin signs and the ground-service counts.
#include <fstream>

#include "SimLink/VariableAccess.h"
#include "tests/host_loading/LoadingFixture.h"

namespace {

using lt::LoadingFixture;

constexpr uint32_t kToggleExit = 66389;

TEST_F(LoadingFixture, ExitMapsGiveSlotsCountsAndControllableClasses) {
  ReadMap("PAX_EXITMAP=1,3\r\nCARGO_EXITMAP=-2\r\n");
  EXPECT_TRUE(ts::LogHas("Exit mapping reset."));
  simhost::SetDoorPercent(0, 100);  // exit 0: slot 1
  simhost::SetDoorPercent(1, 100);  // exit 1: slot 2, the cargo door
  EXPECT_EQ(vt::ReadExitStates(), 0);
  EXPECT_EQ(vt::ExitState[1], 1);
  EXPECT_EQ(vt::ExitState[2], 1);
  EXPECT_EQ(vt::ExitState[3], 0);
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxValid], 2);
  EXPECT_EQ(vt::ExitState[vt::kSlotCargoValid], 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotExitMapsValid], 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxOpen], 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotCargoOpen], 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotAnyOpen], 2);
  EXPECT_EQ(vt::ExitControllable(vt::kExitPax), 3);
  EXPECT_EQ(vt::ExitControllable(vt::kExitCargo), 0);  // the negative map value
  // The cargo door cannot be closed by a command: it is logged and left alone.
  vt::CAE(0, 1, 0, 0, 7);
  EXPECT_TRUE(ts::LogHas("Cargo exits are defined as non-controllable in this manner for this aircraft."));
  // The log line alone would not prove the door was left alone; the zero count does.
  EXPECT_EQ(simhost::CountEvents(kToggleExit, ""), 0);
}

TEST_F(LoadingFixture, OpeningACommandedExitSendsTheToggleAndItsSelect) {
  ReadMap("PAX_EXITMAP=1,3\r\n");
  simhost::SetDoorPercent(0, 100);
  // The first argument is the wanted state, 1 open and 0 closed. The next three choose cargo,
  // other and passenger exits, and the last is the caller's number, which comes back in the log as
  // CA.
  vt::CAE(1, 0, 0, 1, 9);
  EXPECT_TRUE(ts::LogHas("Opening Passenger exits."));
  EXPECT_TRUE(ts::LogHas("CAE() - 0:T3:E0, 1:T6:E1, 2:T6:E0, 3:T6:E0, 4:E0, 5:E0, 6:E0,  CE:1, CA:9."));
  // Exit 1 is already open, and a toggle would shut it, so only exit 3 is commanded. Its two
  // events are the toggle and then the select, in that order.
  ASSERT_EQ(simhost::EventCount(), 2);
  EXPECT_EQ(simhost::EventAt(0)->id, kToggleExit);
  EXPECT_EQ(simhost::EventAt(1)->id, 65540u);  // select 3: exit 2
  EXPECT_TRUE(ts::LogHas("EC() Opening exit index 3 (0)."));
  EXPECT_TRUE(ts::LogHas("EC() E3"));
  // The door takes its two seconds; the command completes at the exit's time limit.
  Updates(18);
  // 18 updates make one second, so the two-second door is halfway here and the command must still
  // be pending.
  EXPECT_TRUE(simhost::DoorMoving(2));
  EXPECT_EQ(vt::ExitCommand.Target, 1);
  // Four seconds, or 72 updates, is the time limit of one exit. Together with the second already
  // run this covers the whole command.
  Updates(4 * 18);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(2), 100);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 100);
  // -1 in both fields means that no command is running; 0 could not serve, as it is the target of
  // a closing command.
  EXPECT_EQ(vt::ExitCommand.Target, -1);
  EXPECT_EQ(vt::ExitCommand.BeingProcessed, -1);
}

TEST_F(LoadingFixture, EachDoorHasItsOwnEvent) {
  struct Case {
    const char* map;
    int door;
    uint32_t event;
  } cases[] = {
      {"OTHER_EXITMAP=5\r\n", simhost::kDoorWingFold, 66390},
      {"OTHER_EXITMAP=6\r\n", simhost::kDoorTailHook, 66391},
      {"OTHER_EXITMAP=2\r\n", 1, 65539},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    // Drops the doors and events left by the case before, so that the last event belongs to this
    // case.
    simhost::ResetWorld();
    ReadMap(c.map);
    simhost::SetDoorPercent(c.door, 100);
    vt::CAE(0, 0, 1, 0, 3);
    ASSERT_GE(simhost::EventCount(), 1);
    // The last event is the telling one: exit 2 sends the shared toggle first and its own select
    // second, while the wing fold and tail hook events name their door by themselves. The
    // assertion above keeps the index from going below zero.
    EXPECT_EQ(simhost::EventAt(simhost::EventCount() - 1)->id, c.event);
    Updates(3 * 18);
    EXPECT_DOUBLE_EQ(simhost::DoorPercent(c.door), 0);
  }
}

TEST_F(LoadingFixture, ACommandClosesFourExitsAndTheNextCheckTheFifth) {
  CrewedPassengerFlight();
  ReadMap("PAX_EXITMAP=1,2,3\r\nCARGO_EXITMAP=4,5\r\n");
  for (int door : {0, 1, 2, 3, simhost::kDoorWingFold}) simhost::SetDoorPercent(door, 100);
  // The check does more than report: finding exits open, it issues the closing command itself and
  // keeps the exits bit set until they are shut.
  EXPECT_EQ(vt::ReadyToFlyCheck(0) & vt::kReadyExits, vt::kReadyExits);
  EXPECT_TRUE(HasCondition("- Exit(s) in transit"));
  EXPECT_TRUE(ts::LogHas("Closing Passenger Cargo Other exits."));
  // Listed in map order (pax 1, cargo 4, pax 2, cargo 5, pax 3); four places are worked.
  EXPECT_EQ(vt::ExitCommand.List[0], 1);
  EXPECT_EQ(vt::ExitCommand.List[1], 4);
  EXPECT_EQ(vt::ExitCommand.List[2], 2);
  EXPECT_EQ(vt::ExitCommand.List[3], 5);
  EXPECT_EQ(vt::ExitCommand.List[4], 3);
  // Time for five exits at four seconds each. The fifth door is thus still open because it had no
  // place in the command, not because time ran out.
  Updates(5 * 4 * 18);
  EXPECT_EQ(vt::ExitCommand.Target, -1);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(3), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(simhost::kDoorWingFold), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(2), 100);  // the fifth
  // The first command has ended, so this call finds exit 3 open and starts a new one for it.
  EXPECT_EQ(vt::ReadyToFlyCheck(0) & vt::kReadyExits, vt::kReadyExits);
  Updates(3 * 18);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(2), 0);
  EXPECT_EQ(vt::ReadyToFlyCheck(0) & vt::kReadyExits, 0);
  EXPECT_FALSE(HasCondition("- Exit(s) in transit"));
}

TEST_F(LoadingFixture, CrewOpensTheDoorsForLoadingAndClosesThemForDeparture) {
  CrewedPassengerFlight();
  ReadMap("PAX_EXITMAP=1\r\nCARGO_EXITMAP=3\r\n");
  EXPECT_EQ(vt::ReadyToLoadCheck() & vt::kReadyExits, vt::kReadyExits);
  EXPECT_TRUE(HasCondition("- Exit(s) being opened"));
  // Two exits at up to four seconds each, 144 updates.
  Updates(2 * 4 * 18);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 100);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(2), 100);
  EXPECT_EQ(vt::ReadyToLoadCheck(), 0);
  EXPECT_EQ(vt::ConditionList.Count, 0);
  // Equality, not a mask: the open exits are the only thing holding the departure, and this call
  // starts closing them.
  EXPECT_EQ(vt::ReadyToFlyCheck(0), vt::kReadyExits);
  Updates(2 * 4 * 18);
  EXPECT_EQ(vt::ReadyToFlyCheck(0), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(2), 0);
}

TEST_F(LoadingFixture, ADoorThatNeverMovesFailsTheCommandWithTheDiagnosticBlock) {
  CrewedPassengerFlight();
  ReadMap("PAX_EXITMAP=1\r\n");
  simhost::SetDoorSeconds(0, -1);
  vt::ReadyToLoadCheck();
  EXPECT_TRUE(HasCondition("- Exit(s) being opened"));
  Updates(4 * 18);
  EXPECT_EQ(vt::ExitCommand.Target, 1);  // still pending: nothing is retried
  // Taken before the second check, so that an unchanged count shows the failure is reported
  // without another toggle being sent.
  const int events = simhost::EventCount();
  EXPECT_EQ(vt::ReadyToLoadCheck() & vt::kReadyExits, vt::kReadyExits);
  EXPECT_TRUE(HasCondition("- Auto exit opening failed."));
  EXPECT_EQ(simhost::EventCount(), events);
  EXPECT_TRUE(ts::LogHas("Failure of CAE(1) process to complete."));
  EXPECT_TRUE(ts::LogHas("Caller: 9"));
  EXPECT_TRUE(ts::LogHas("========== EXIT LOGGING STARTS =========="));
  // The working map holds the exit number less one, the chart map the number as written in the
  // file.
  EXPECT_TRUE(ts::LogHas("pax_exitmap[0]=0, ChartExitmapPAX[0]=1"));
  EXPECT_TRUE(ts::LogHas("TheCommandForExits=1"));
  // 72 updates are the four seconds allowed for one exit, all used up.
  EXPECT_TRUE(ts::LogHas("ExitProcessingTicks=72"));
  EXPECT_TRUE(ts::LogHas("=========== EXIT LOGGING ENDS ==========="));
  // Without the crew, the pilot is asked to open the door (the command no longer runs).
  vt::OptionSettings.CREW_OPERATES_DOORS = 0;
  vt::ReadyToLoadCheck();
  EXPECT_TRUE(HasCondition("- Auto exit opening failed."));
  EXPECT_TRUE(ts::LogHas("Failure of CAE(2) process to complete."));
}

TEST_F(LoadingFixture, InoperativeExitsReadNothingAndHoldNothing) {
  CrewedPassengerFlight();
  ReadMap("PAX_EXITMAP=1\r\n");
  vt::AircraftConfig.Exits_INOP = 1;
  // The door really is open, so the zeros below come from the inoperative setting and not from a
  // shut door.
  simhost::SetDoorPercent(0, 100);
  EXPECT_EQ(vt::ReadExitStates(), 0);
  EXPECT_EQ(vt::ExitState[1], 0);
  EXPECT_EQ(vt::ReadyToLoadCheck() & vt::kReadyExits, 0);
  EXPECT_EQ(vt::ReadyToFlyCheck(0) & vt::kReadyExits, 0);
}

TEST_F(LoadingFixture, InterfaceExitBitsAreSummedByTheExitNumbers) {
  ReadMap("PAX_EXITMAP=1,2\r\nCARGO_EXITMAP=4\r\n");
  // Bit n stands for slot n: 2 is bit 1 and 8 is bit 3.
  vt::AircraftSignals.EXITS = 4096 + 2 + 8;  // slots 1 and 3
  // 1 tells that the states came from the interface; read from the simulator's doors the result is
  // 0.
  EXPECT_EQ(vt::ReadExitStates(), 1);
  EXPECT_EQ(vt::ExitState[1], 1);
  EXPECT_EQ(vt::ExitState[3], 1);
  // The exit number form: passenger exits 0 and 1 read slots 0 and 1, the cargo exit 3 slot 3.
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxOpen], 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotCargoOpen], 1);
  // An exit slot an interface gives outside 0..8 is the no-exit slot.
  vt::LoadMap.PaxExits.Index[2] = 42;
  vt::LoadMap.PaxExits.Index[3] = -5;
  vt::ExitState[7] = 0;
  EXPECT_EQ(vt::ReadExitStates(), 1);
  // Still 1: neither out-of-range index adds an open exit or reads outside the array.
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxOpen], 1);
}

TEST_F(LoadingFixture, SeatBeltSignFollowsTheAircraftVariableOrTheSimulator) {
  // Not a SimConnect simulator and no aircraft variable: the own switch alone.
  vt::SimulatorKind.Generation = 9;
  vt::TB(1);
  EXPECT_EQ(vt::CabinSignSwitches.Belts, 1);
  EXPECT_EQ(vt::GetBelts(), 1);  // the getter reads the own switch on FS9
  EXPECT_EQ(simhost::EventCount(), 0);
  EXPECT_TRUE(ts::LogHas("TB(1) MB:0, SV:9, WS:0, v:-1, AB:0, Alt:0."));
  EXPECT_TRUE(ts::LogHas("TB(1) MB:1, SV:9, WS:0, v:1, AB:0"));
  // The aircraft's sign: 2 (on) is turned off (1), 1 on (2).
  struct Case {
    int before, after;
  } cases[] = {{2, 1}, {1, 2}};
  for (const Case& c : cases) {
    simhost::SetVar('L', "ORVOBELTS", "enum", c.before);
    vt::TB(2);
    EXPECT_EQ(simhost::Var('L', "ORVOBELTS", "enum", -1), c.after);
  }
  // Where the aircraft has its own sign variable, the sign is changed by writing it, with no
  // simulator event.
  EXPECT_EQ(simhost::EventCount(), 0);
  // A SimConnect simulator without the variable: the simulator's toggle.
  simhost::ForgetVar('L', "ORVOBELTS");
  vt::SimulatorKind.Generation = 10;
  vt::TB(3);
  EXPECT_EQ(simhost::CountEvents(66719, ""), 1);
  EXPECT_EQ(simhost::Var('A', "CABIN SEATBELTS ALERT SWITCH", "bool", -1), 1);
  // Inoperative belts: the switch toggles, nothing is sent.
  vt::AircraftConfig.Seat_Belts_INOP = 1;
  vt::TB(4);
  // The count still includes the one event of TB(3); a second would mean the inoperative setting
  // was ignored.
  EXPECT_EQ(simhost::CountEvents(66719, ""), 1);
}

TEST_F(LoadingFixture, NoSmokingSignInoperativeDoesNothingAtAll) {
  vt::AircraftConfig.NoSmoking_INOP = 1;
  vt::TS(1);
  EXPECT_EQ(vt::CabinSignSwitches.Smoking, 0);
  EXPECT_FALSE(ts::LogHasStart("TS("));
  vt::AircraftConfig.NoSmoking_INOP = 0;
  vt::TS(1);
  EXPECT_EQ(simhost::CountEvents(66718, ""), 1);
  EXPECT_EQ(simhost::Var('A', "CABIN NO SMOKING ALERT SWITCH", "bool", -1), 0);
  EXPECT_TRUE(ts::LogHas("TS(1) MS:1, SV:10, WS:0, v:1, AS:0"));
}

TEST_F(LoadingFixture, GroundServiceCounts) {
  vt::GroundService.State = 1;
  vt::AircraftConfig.COPILOT = 1;
  vt::AircraftConfig.ATTENDANTS = 4;
  vt::CurrentFlight.Passengers = 120;
  vt::SetGsxPaxCount(0);
  // A count of zero is not sent at all, so the variable is never created.
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_NUMPASSENGERS"), 0);
  vt::SetGsxPaxCount(120);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_NUMPASSENGERS", "number", -1), 120);
  EXPECT_TRUE(ts::LogHas("120 PAX communicated to GSX."));

  // After OFF only the deboarding flags are written, with the counts.
  vt::FlightStage = 4;
  vt::SetGsxCrewCounts(0, 0, 1);
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_PILOTS_NOT_BOARDING"), 0);
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_CREW_NOT_BOARDING"), 0);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_PILOTS_NOT_DEBOARDING", "number", -1), 0);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_CREW_NOT_DEBOARDING", "number", -1), 0);
  // The captain plus the one COPILOT of the configuration.
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_NUMPILOTS", "number", -1), 2);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_NUMCREW", "number", -1), 4);
  EXPECT_TRUE(ts::LogHas("2 Cockpit Crew, and 4 Cabin Crew communicated to GSX. PNDB=0, CNDB=0."));

  // Before OFF with the start-up mark: boarding and deboarding flags; a cargo flight of a small
  // aircraft has no load crew, so the crew flags go back to 1.
  simhost::ResetWorld();
  vt::FlightStage = 1;
  vt::CurrentFlight.Passengers = 0;
  vt::AircraftConfig.VOLUMECLASS = 1;
  vt::SetGsxCrewCounts(0, 0, 0);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_PILOTS_NOT_BOARDING", "number", -1), 0);  // CREW_TRANSFER_STATE 0
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_CREW_NOT_BOARDING", "number", -1), 1);
  // ATTENDANTS is still 4, but with no passengers the figure counts load crew instead, and here
  // there is none.
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_NUMCREW", "number", -1), 0);
  EXPECT_TRUE(ts::LogHas("2 Cockpit Crew, and 0 Load Crew communicated to GSX. PNB=0, PNDB=0, CNB=1 CNDB=1."));

  // An aircraft that wants no counts reported.
  simhost::ResetWorld();
  // The world was reset just before, so variables written by the earlier steps cannot hide a count
  // that is wrongly sent.
  vt::LoadMap.NOCREWPAXREPORTS = 1;
  vt::SetGsxPaxCount(120);
  vt::SetGsxCrewCounts(0, 0, 1);
  EXPECT_TRUE(ts::LogHas("No passenger count reported to GSX for this aircraft."));
  EXPECT_TRUE(ts::LogHas("No crew count reported to GSX for this aircraft."));
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_NUMPASSENGERS"), 0);
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_NUMPILOTS"), 0);
}

TEST_F(LoadingFixture, GroundServiceResetClearsTheStatesOrDetectsAgain) {
  std::snprintf(vt::GroundService.Name, sizeof vt::GroundService.Name, "FSDT/GSX");
  vt::GroundService.State = 1;
  vt::AircraftSignals.GsxBoarding = 5;
  vt::ResetGsxState();
  // -1 means no state known; 0 would look like a value that was read.
  EXPECT_EQ(vt::AircraftSignals.GsxBoarding, -1);
  EXPECT_EQ(vt::AircraftSignals.GsxDeicing, -1);
  EXPECT_EQ(vt::GroundService.State, 0);
  EXPECT_STREQ(vt::GroundService.Name, " ");
}

}  // namespace

namespace {

using lt::LoadingFixture;

TEST_F(LoadingFixture, WorldFileStepsTheGroundServiceAndSetsDoorTimes) {
  const std::string file = ::testing::TempDir() + "vt-loading-world.cfg";
  {
    std::ofstream out(file, std::ios::binary);
    // The first line gives door 0 a time of -1. The AT lines give a time in seconds and a variable
    // to set then; they need not be in time order, and the last has no usable time.
    out << "DOORSECONDS=0,-1\n"
           "AT=2;L:FSDT_GSX_BOARDING_STATE,enum=5\n"
           "AT=10;L:FSDT_GSX_BOARDING_STATE,enum=6\n"
           "AT=5;A:TOTAL WEIGHT,pounds=150000\n"
           "AT=x;L:BAD,number=1\n";
  }
  auto run = [](int n) {
    for (int i = 0; i < n; ++i) simhost::AdvanceUpdate();
  };
  int bad = 0;
  // Four lines are accepted and the fifth is counted as bad without stopping the load. The door
  // time takes effect at once, so only the three timed settings remain pending.
  EXPECT_EQ(simhost::LoadWorldFile(file.c_str(), &bad), 4);
  EXPECT_EQ(bad, 1);
  EXPECT_EQ(simhost::PendingSettings(), 3);
  // 35 updates, one short of two seconds: the setting must not come early. The next update makes
  // it due.
  run(2 * 18 - 1);
  EXPECT_EQ(simhost::VarDefined('L', "FSDT_GSX_BOARDING_STATE"), 0);
  run(1);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_BOARDING_STATE", "enum", -1), 5);
  // Brings the total to 180 updates, ten seconds, which passes the weight due at five and reaches
  // the last state exactly.
  run(8 * 18);
  EXPECT_EQ(simhost::Var('L', "FSDT_GSX_BOARDING_STATE", "enum", -1), 6);
  EXPECT_EQ(simhost::Var('A', "TOTAL WEIGHT", "pounds", -1), 150000);
  EXPECT_EQ(simhost::PendingSettings(), 0);
  // Door 0 never moves.
  simhost::SendEvent(66389, 0);
  // Five seconds, well beyond the two a door normally takes.
  run(5 * 18);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 0);
}

}  // namespace
