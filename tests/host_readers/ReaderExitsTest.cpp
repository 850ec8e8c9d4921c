// The readers that report exits: their exit profiles, the command gate, the door readings, the
// door commands the exit model hands them, the accounts in the log, and a door command end to end
// from the detection through the exit model and back.
#include "Platform/Api/Fsuipc.h"
#include "SimHost/AddonAircraft.h"
#include "SimHost/FsuipcServer.h"
#include "SimLink/SimConnectLink.h"
#include "tests/host_readers/ReaderFixture.h"

namespace {

using rt::ReaderTest;

struct Profile {
  int number;
  int map[3];  // entry 0 of the passenger, cargo and other maps
  int openValue, closeValue;
  int controllable[3];
  int crewOperatesDoors;
  int mode;  // UseInterfaceForExitCommands after the first update
  int seconds;
  const char* log;
};

// Before the first update: values that show which ones a profile leaves alone.
void MarkExitModel() {
  vt::ExitState[vt::kSlotUseInterface] = 5;
  vt::ExitCommand.OpenValue = 9;
  vt::ExitState[vt::kSlotCloseValue] = 8;
  vt::OptionSettings.CREW_OPERATES_DOORS = 1;
  for (int32_t& p : vt::ExitCommand.List) p = 2;
}

TEST_F(ReaderTest, ExitProfilesAreWrittenIntoTheExitModel) {
  const Profile profiles[] = {
      {31, {0, 1, 2}, 9, 8, {0, 0, 0}, 1, 5, 4,
       "FSLabs A3xx exit maps set to allow interface processing.  PCO exits valid.  No exit control possible."},
      {38, {0, 1, 2}, 100, 0, {0, 0, 0}, 0, -1, 6,
       "PMDG 737 exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit response timing set to "
       "6 seconds."},
      {40, {0, 1, 2}, 100, 0, {3, 3, 3}, 0, -1, 4,
       "PMDG 747 exit maps set for processing.  PCO exits valid.   Exit control via aircraft's CDU.  Exit response "
       "timing set to 4 seconds."},
      {41, {0, 0, 0}, 1, 0, {3, 0, 0}, 1, 5, 4,
       "PMDG 777 exit maps set to allow interface processing.  PCO exits valid.  Standard exit control in use."},
      {42, {0, 1, 2}, 1, 0, {0, 0, 0}, 1, -1, 12,
       "PMDG DC-6 exit maps set for processing.  PCO exits valid for reading.  Exit response timing set to 12 seconds."},
      {46, {0, 1, 2}, 1, 0, {0, 0, 0}, 0, -1, 6,
       "QW 787 exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit response timing set to 6 "
       "seconds."},
      {64, {0, 1, 2}, 100, 0, {0, 0, 0}, 0, -1, 6,
       "PMDG 737NGXu exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit response timing set "
       "to 6 seconds."},
  };
  for (const Profile& p : profiles) {
    SetUp();
    MarkExitModel();
    Run(p.number);
    const vt::ExitMap* maps[3] = {&vt::LoadMap.PaxExits, &vt::LoadMap.CargoExits, &vt::LoadMap.OtherExits};
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(maps[c]->Index[0], p.map[c]) << p.number << " class " << c;
      for (int i = 1; i < 4; ++i) EXPECT_EQ(maps[c]->Index[i], 6) << p.number;
      EXPECT_EQ(vt::ExitControllable(c), p.controllable[c]) << p.number << " class " << c;
    }
    EXPECT_EQ(vt::ExitState[vt::kSlotPaxValid], 1) << p.number;
    EXPECT_EQ(vt::ExitState[vt::kSlotCargoValid], 2) << p.number;
    EXPECT_EQ(vt::ExitState[vt::kSlotOtherValid], 4) << p.number;
    EXPECT_EQ(vt::ExitState[vt::kSlotExitMapsValid], 1) << p.number;
    EXPECT_EQ(vt::ExitCommand.OpenValue, p.openValue) << p.number;
    EXPECT_EQ(vt::ExitState[vt::kSlotCloseValue], p.closeValue) << p.number;
    EXPECT_EQ(vt::OptionSettings.CREW_OPERATES_DOORS, p.crewOperatesDoors) << p.number;
    EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], p.mode) << p.number;
    EXPECT_EQ(vt::MaxSecondsForExitProcessing(), p.seconds) << p.number;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vt::ExitQueueEntry(i), 6) << p.number;
    EXPECT_TRUE(ts::LogHas(p.log)) << p.number;
    // In place: the next update leaves the model alone.
    vt::ExitCommand.OpenValue = 9;
    Run(p.number);
    EXPECT_EQ(vt::ExitCommand.OpenValue, 9) << p.number;
  }
}

TEST_F(ReaderTest, ExitSetUpsOfTheFirstGroup) {
  Run(13);  // the slot form: the add-on supplies no exit bits, the simulator's exits are read
  EXPECT_EQ(vt::LoadMap.PaxExits.Chart[0], 3);
  EXPECT_EQ(vt::LoadMap.CargoExits.Chart[0], 2);
  EXPECT_EQ(vt::LoadMap.OtherExits.Chart[0], 0);
  EXPECT_EQ(vt::LoadMap.OtherExits.Chart[1], 1);
  EXPECT_EQ(vt::LoadMap.OtherExits.Chart[2], vt::kNoExitSlot);
  EXPECT_EQ(vt::ExitControllable(vt::kExitOther), 3);
  EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], 0);
  EXPECT_EQ(vt::AircraftSignals.EXITS, 0);
  EXPECT_TRUE(ts::LogHas(
      "Carenado 208EX exit maps set for processing.  PCO exits valid.  Exit open and close control possible."));
  SetUp();
  Run(19);
  EXPECT_EQ(vt::LoadMap.PaxExits.Index[0], 0);
  EXPECT_EQ(vt::LoadMap.CargoExits.Index[0], 1);
  EXPECT_EQ(vt::LoadMap.OtherExits.Index[0], 6);
  EXPECT_EQ(vt::ExitControllable(vt::kExitCargo), 3);
  EXPECT_EQ(vt::ExitControllable(vt::kExitOther), 0);
  EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1);
  EXPECT_TRUE(ts::LogHas("CLS BAe146 exit maps set for processing.  PC exits valid.  Exit open and close control possible."));
  SetUp();
  vt::FreighterFlag = 1;
  Run(20);
  EXPECT_EQ(vt::MaxSecondsForExitProcessing(), 24);
  EXPECT_TRUE(ts::LogHas("CLS DC10 exit maps set for processing.  PCO exits valid.  Exit open and close control "
                         "possible.  Exit response timing set to 24 seconds."));
}

TEST_F(ReaderTest, Pmdg777SetsItsProfileWheneverAnEntryZeroIsNotZero) {
  Run(41);
  vt::ExitCommand.OpenValue = 9;
  vt::LoadMap.PaxExits.Index[1] = 3;  // other entries differ: left alone
  Run(41);
  EXPECT_EQ(vt::ExitCommand.OpenValue, 9);
  EXPECT_EQ(vt::LoadMap.PaxExits.Index[1], 3);
  for (vt::ExitMap* m : {&vt::LoadMap.PaxExits, &vt::LoadMap.CargoExits, &vt::LoadMap.OtherExits}) {
    m->Index[0] = 1;
    Run(41);
    EXPECT_EQ(vt::ExitCommand.OpenValue, 1);
    EXPECT_EQ(m->Index[0], 0);
    EXPECT_EQ(vt::LoadMap.PaxExits.Index[1], 6);
    vt::ExitCommand.OpenValue = 9;
    vt::LoadMap.PaxExits.Index[1] = 3;
  }
  SetUp();
  vt::FreighterFlag = 1;
  Run(41);
  EXPECT_EQ(vt::ExitControllable(vt::kExitPax), 0);
  EXPECT_EQ(vt::ExitControllable(vt::kExitCargo), 3);
}

struct Doors {
  int freighter;
  const char* settings;
  int exits;
};

TEST_F(ReaderTest, DoorReadingsByGroup) {
  struct Row {
    int number;
    Doors d;
  };
  const Row rows[] = {
      {40, {0, "(L:7X7XCabinDoor1L,number)=1", 4099}},  // door 1L counts for the cargo group too
      {40, {0, "(L:7X7XaftcargoDoor,number)=1", 4098}},
      {40, {0, "(L:7X7XCabinDoor3L,number)=1", 4097}},
      {40, {1, "(L:7X7XCabinDoor3L,number)=1", 4096}},  // not read on a freighter
      {40, {1, "(L:7X7XmaincargoDoor,number)=1", 4098}},
      {40, {0, "(L:7X7XmaincargoDoor,number)=1", 4096}},
      {40, {0, "(L:7X7XCabinDoor4R,number)=1", 4100}},
      {40, {1, "(L:7X7XCabinDoor4R,number)=1;(L:7X7XUpperDeckDoorL,number)=1", 4100}},
      {41, {0, "(A:CANOPY OPEN,percent over 100)=1", 4099}},
      {41, {1, "(A:CANOPY OPEN,percent over 100)=1", 4099}},
      {41, {0, "(L:7X7XCabinDoor2L,number)=1;(L:7X7XEEDoor,number)=1", 4101}},
      {41, {1, "(L:7X7XCabinDoor2L,number)=1;(L:7X7XmaincargoDoor,number)=1", 4098}},
      {38, {0, "(L:NGXAftLeftCabinDoor,number)=1;(L:NGXFwdRightCabinDoor,number)=1", 4101}},
      {64, {0, "(L:NGXFwdCargoDoor,number)=1", 4098}},
      {31, {0, "(L:FSLA319_pax_door3,number)=1;(L:FSLA319_bulk_cargo_door,number)=1;(L:FSLA320_pax_door4,number)=1", 4103}},
      {42, {0, "(L:MainCabinDoor,number)=1;(L:CargoDoors,number)=1", 4097}},
      {42, {1, "(L:CargoEntrance,number)=1;(L:CargoDoors,number)=1;(L:FrontCabinDoor,number)=1", 4103}},
      {46, {0, "(L:DoorL4,number)=1;(L:QW_CargoDoor_Bulk,number)=1", 4099}},
      {46, {0, "", 4096}},
  };
  for (const Row& r : rows) {
    SetUp();
    vt::FreighterFlag = r.d.freighter;
    rt::SetAll(r.d.settings);
    Run(r.number);
    EXPECT_EQ(vt::AircraftSignals.EXITS, r.d.exits) << r.number << " " << r.d.settings;
  }
}

TEST_F(ReaderTest, CommandGate) {
  for (int number : {38, 40, 42, 46, 64}) {
    SetUp();
    Run(number);  // the profile (0), then -1 at once
    EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1) << number;
    vt::ExitState[vt::kSlotUseInterface] = 5;  // an exit operation under way
    vt::AircraftSignals.EXITS = 1234;
    rt::SetAll("(L:NGXFwdCargoDoor,number)=1;(L:7X7XaftcargoDoor,number)=1;(L:CargoMainDoor,number)=1;"
               "(L:QW_CargoDoor_Aft,number)=1;(L:ngx_switch_714_a,number)=20");
    Run(number);
    EXPECT_EQ(vt::AircraftSignals.EXITS, 1234) << number;  // the doors are not read
    EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], 5) << number;
    if (number == 64) {
      EXPECT_EQ(vt::AircraftSignals.FLAP_L, 102);  // 64 goes on with its flap row
    }
    vt::ExitState[vt::kSlotUseInterface] = 0;  // newly set up: -1, then the doors are read
    Run(number);
    EXPECT_EQ(vt::AircraftSignals.EXITS, 4098) << number;
    EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1) << number;
  }
}

TEST_F(ReaderTest, Pmdg747CarriesTheExitModelsDoorCommand) {
  static const char* const kCargo[] = {"(L:7X7XforwardcargoDoor,number)", "(L:7X7XaftcargoDoor,number)",
                                       "(L:7X7XbulkcargoDoor,number)", "(L:7X7X_mainnose_door,number)",
                                       "(L:7X7XmaincargoDoor,number)"};
  for (int freighter : {0, 1}) {
    SetUp();
    vt::FreighterFlag = freighter;
    Run(40);
    vt::ExitState[vt::kSlotUseInterface] = 999;
    vt::ExitCommand.List[0] = 1;  // the cargo exits, then three empty places
    vt::ExitCommand.Target = 1;
    vt::AircraftSignals.EXITS = 1234;
    Run(40);
    for (int d = 0; d < 5; ++d)
      EXPECT_EQ(rt::Get(kCargo[d]), d < 3 || freighter ? 1 : -12345) << kCargo[d] << " freighter " << freighter;
    EXPECT_EQ(rt::Get("(L:7X7XCabinDoor1L,number)"), -12345);
    EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1);
    EXPECT_EQ(vt::AircraftSignals.EXITS, 1234);  // not read on the update of the command
    Run(40);
    EXPECT_EQ(vt::AircraftSignals.EXITS, 4098);
  }
  // The passenger and the other exits of a passenger aircraft, closed with the close value.
  SetUp();
  Run(40);
  for (const char* d : {"(L:7X7XCabinDoor1L,number)", "(L:7X7XCabinDoor3R,number)", "(L:7X7XUpperDeckDoorR,number)"})
    rt::Set(d, 1);
  vt::ExitState[vt::kSlotUseInterface] = 999;
  vt::ExitCommand.List[0] = 0;
  vt::ExitCommand.List[1] = 2;
  vt::ExitCommand.Target = 0;
  vt::InterfaceLogging = 1;
  Run(40);
  for (const char* d : {"(L:7X7XCabinDoor1L,number)", "(L:7X7XCabinDoor2L,number)", "(L:7X7XCabinDoor5L,number)",
                        "(L:7X7XCabinDoor3R,number)", "(L:7X7XFDOverheadDoor,number)", "(L:7X7XUpperDeckDoorR,number)"})
    EXPECT_EQ(rt::Get(d), 0) << d;
  EXPECT_TRUE(ts::LogHas("Orvo.Exits will be set to=0"));
  EXPECT_TRUE(ts::LogHas("PlaneIsAFreighter=0"));
}

TEST_F(ReaderTest, Cls146AndDc10CommandsWriteTheDoorsAndReturnBeforeTheExits) {
  Run(20);
  vt::ExitState[vt::kSlotUseInterface] = 1;  // a command pending for the interface
  vt::ExitCommand.List[0] = 0;
  vt::ExitCommand.List[1] = 1;
  vt::ExitCommand.Target = 1;
  vt::AircraftSignals.EXITS = 1234;
  Run(20);
  for (const char* d : {"(L:D10DOOR1,enum)", "(L:D10DOOR3,enum)", "(L:D10DOOR5,enum)", "(L:D10DOOR7,enum)",
                        "(L:D10DOOR8,enum)"})
    EXPECT_EQ(rt::Get(d), 1) << d;
  EXPECT_EQ(rt::Get("(L:D10DOORFB,enum)"), -12345);  // a freighter's door
  EXPECT_EQ(rt::Get("(L:D10DOOR2,enum)"), -12345);
  EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1);
  EXPECT_EQ(vt::AircraftSignals.EXITS, 1234);
  Run(20);  // the next update reads the new door positions
  EXPECT_EQ(vt::AircraftSignals.EXITS, 4099);

  SetUp();
  Run(19);
  vt::ExitState[vt::kSlotUseInterface] = 1;
  vt::ExitCommand.List[0] = 1;
  vt::ExitCommand.Target = 1;
  Run(19);
  EXPECT_EQ(rt::Get("(L:BAe146_GH_DOOR3,enum)"), 1);
  EXPECT_EQ(rt::Get("(L:BAe146_GH_DOOR4,enum)"), 1);
  EXPECT_EQ(rt::Get("(L:BAe146_GH_DOOR1,enum)"), -12345);
  Run(19);
  EXPECT_EQ(vt::AircraftSignals.EXITS, 4098);
}

TEST_F(ReaderTest, Ngxu64FlapHandle) {
  struct Step {
    int handle;
    int flap;
  };
  // At 0 on the first update the fields stay 0 until the handle has moved once.
  const Step steps[] = {{0, 0}, {0, 0}, {10, 101}, {0, 100}, {40, 110}, {80, 140}, {55, 0}, {0, 0}};
  for (const Step& s : steps) {
    rt::Set("(L:ngx_switch_714_a,number)", s.handle);
    Run(64);
    EXPECT_EQ(vt::AircraftSignals.FLAP_L, s.flap) << s.handle;
    EXPECT_EQ(vt::AircraftSignals.FLAP_R, s.flap) << s.handle;
  }
}

// ---- the accounts in the log ---------------------------------------------------------------------
TEST_F(ReaderTest, AccountsOfTheExitDecoding) {
  rt::SetAll("(L:7X7XCabinDoor1L,number)=1;(L:7X7XbulkcargoDoor,number)=1;(L:switch_225_74X,number)=1");
  Run(40);
  EXPECT_FALSE(ts::LogHas("======== INTERFACE LOGGING STARTS ======="));  // not asked for
  vt::InterfaceLogging = 1;
  Run(40);
  EXPECT_TRUE(ts::LogHas("======== INTERFACE LOGGING STARTS ======="));
  EXPECT_TRUE(ts::LogHas("Orvo.Exits are in this state=4099 because of the following exit positions...."));
  EXPECT_TRUE(ts::LogHas("g=1 l1=1 l2=0 l3=0 l4=0 l5=0 l6=0 l7=0 l8=1 l9=0 l10=0 l11=0 l12=0 l13=0 l14=0 l15=0 l16=0 "
                         "l17=0 l18=0"));
  EXPECT_TRUE(ts::LogHas("PlaneIsAFreighter=0"));
  EXPECT_TRUE(ts::LogHas("======== INTERFACE LOGGING ENDS ======="));
  EXPECT_EQ(vt::InterfaceLogging, 0);

  SetUp();
  rt::SetAll("(L:NGXAftLeftCabinDoor,number)=1;(L:NGXAftCargoDoor,number)=1");
  vt::InterfaceLogging = 1;
  Run(38);
  EXPECT_TRUE(ts::LogHas("Orvo.Exits are in this state=4099 because of the following exit positions...."));
  EXPECT_TRUE(ts::LogHas("l1=0 l2=1 l3=0 l4=1 l5=0 l6=0"));
  EXPECT_EQ(vt::InterfaceLogging, 1);  // left set: the monitor clears it after the call

  SetUp();
  rt::SetAll("(L:DoorL2,number)=1;(L:DoorR4,number)=1");
  vt::InterfaceLogging = 1;
  Run(46);
  EXPECT_TRUE(ts::LogHas("l1=0 l2=1 l3=0 l4=0 l5=0 l6=0 l7=0 l8=0 l9=0 l10=0 l11=1"));
  EXPECT_EQ(vt::InterfaceLogging, 1);

  SetUp();
  rt::SetAll("(L:7X7XCabinDoor1L,number)=1;(L:7X7XforwardcargoDoor,number)=1;(L:7X7XCabinDoor5R,number)=1");
  vt::InterfaceLogging = 1;
  Run(41);
  const char* const lines41[] = {"Orvo.Exits will be set to=4096",
                                 "PAX EXITS=1L:1, 2L:0, 3L:0, 4L:0, 5L:0, CAN:0",
                                 "Orvo.Exits will be set to=4097",
                                 "CARGO EXITS=Forward:1, Aft:0, Bulk:0, Main:0, CAN:0",
                                 "Orvo.Exits will be set to=4099",
                                 "OTHER EXITS=1R:0, 2R:0, 3R:0, 4R:0, 5R:1, Av:0, EE:0",
                                 "Orvo.Exits will be set to=4103",
                                 "========= INTERFACE LOGGING ENDS ========"};
  for (const char* l : lines41) EXPECT_TRUE(ts::LogHas(l)) << l;
  EXPECT_EQ(vt::InterfaceLogging, 0);

  SetUp();
  rt::SetAll("(L:FSLA320_pax_door1,number)=1;(L:FSLA319_lower_cargo_door,number)=1;(L:FSLA319_pax_door4,number)=1");
  vt::InterfaceLogging = 1;
  Run(31);
  for (const char* l : {"Orvo.Exits will be set to=4096", "PAX EXITS=For:1, Aft:0", "Orvo.Exits will be set to=4097",
                        "Cargo EXITS=For:0, Aft:1, Bul:0", "Orvo.Exits will be set to=4099", "OTHER EXITS=For:0, Aft:1",
                        "Orvo.Exits will be set to=4103", "========= INTERFACE LOGGING ENDS ========"})
    EXPECT_TRUE(ts::LogHas(l)) << l;
  EXPECT_EQ(vt::InterfaceLogging, 0);

  // The exit log asked for by the readiness checks asks for the interface's account too.
  vt::RequestExitLog();
  EXPECT_EQ(vt::InterfaceLogging, 1);
}

// ---- end to end ----------------------------------------------------------------------------------
// A PMDG 747 at the gate: the detection chooses interface 40 by the aircraft's folder; the exit
// model opens the passenger exits by handing the command to the reader, which writes the doors;
// the next update reads them open and the exit model sees the passenger class open.
TEST_F(ReaderTest, ExitModelOpensThePassengerExitsOfInterface40) {
  vt::SimulatorKind.Generation = 9;
  ASSERT_EQ(simhost::LoadAddonAircraft(40, 0), 1);
  uint32_t result = 0;
  ASSERT_EQ(vplat::FSUIPC_Open(vplat::kFsuipcSimAny, &result), 1);
  vt::FsuipcLinked = 1;
  vt::SimulatorKind.Generation = 10;  // a SimConnect simulator, whose FSUIPC answers the path
  vt::DetectSimulation();
  ASSERT_EQ(vt::AircraftInterface.Number, 40);
  EXPECT_EQ(vt::FreighterFlag, 0);

  vt::RunAircraftInterface();  // the first update: the exit profile
  EXPECT_EQ(vt::ReadExitStates(), 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxOpen], 0);

  vt::CAE(1, 0, 0, vt::ExitCommand.OpenValue, 9);
  EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], 999);  // handed to the reader
  EXPECT_EQ(vt::ExitQueueEntry(0), 0);

  vt::RunAircraftInterface();  // the next update: the door command
  for (const char* d : {"(L:7X7XCabinDoor1L,number)", "(L:7X7XCabinDoor2L,number)", "(L:7X7XCabinDoor3L,number)",
                        "(L:7X7XCabinDoor4L,number)", "(L:7X7XCabinDoor5L,number)"})
    EXPECT_EQ(rt::Get(d), 100) << d;  // the add-on's open value
  EXPECT_EQ(rt::Get("(L:7X7XforwardcargoDoor,number)"), -12345);
  EXPECT_EQ(vt::ExitState[vt::kSlotUseInterface], -1);

  vt::RunAircraftInterface();  // and the update after reads them open
  EXPECT_EQ(vt::AircraftSignals.EXITS, 4099);
  EXPECT_EQ(vt::ReadExitStates(), 1);
  EXPECT_EQ(vt::ExitState[vt::kSlotPaxOpen], 1);
  vt::EC();
  EXPECT_EQ(vt::ExitCommand.Target, -1);  // the command is complete
  vplat::FSUIPC_Close();
  simhost::ResetFsuipcServer();
}

}  // namespace
