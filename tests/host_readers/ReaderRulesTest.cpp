// The readers' rules beyond a single reading: the simulator kinds, the three-way and phase rows,
// the stateful readers over many updates, the syncs, the configuration writes, values no number
// can hold, and the GSX reader.
#include <cmath>
#include <limits>

#include "tests/host_readers/ReaderFixture.h"

namespace {

using rt::ReaderTest;

// Switch fields in this test hold 0 when unsupplied, 1 for off and 2 for on. The settings made
// here stay in place for all three runs, so apart from the second battery the differing records
// come from P3dVersion alone.
TEST_F(ReaderTest, AerosOnPrepar3dVersion4ReadsTheBatteriesAndTheVersion4Beacon) {
  vt::SimulatorKind.P3dVersion = 4;
  rt::SetAll("(A:LIGHT BEACON,bool)=0;(L:LIGHT_BEACON,bool)=0;(L:AB_VC_OVH_ExtLight_Beacon_Sw,bool)=1;"
             "(L:AB_OVH_ELECBAT1,number)=1;(L:AB_OVH_ELECBAT2,number)=1;(L:Cab_climrate,number)=500");
  Run(2);
  // The rows that version 4 skips leave their fields unsupplied.
  EXPECT_EQ(rt::Differences("LGTBEAC=2 BATTERY=2 CABINROC=0 CABINALT=0 GALLEY=0 BRAKETEMP=0 HEAT=0"), "");
  // With both batteries at 1 the field was 2; one battery at 0 is enough to bring it down to 1.
  rt::Set("(L:AB_OVH_ELECBAT2,number)", 0);
  Run(2);
  EXPECT_EQ(vt::AircraftSignals.BATTERY, 1);
  // Elsewhere the battery is left to the simulator and the beacon comes from the other variable.
  vt::SimulatorKind.P3dVersion = 3;
  Run(2);
  // The climb rate of 500 was already set when version 4 left CABINROC at 0. It now arrives as 500
  // + 10000 = 10500, the bias letting a descent be stored as a positive number. BATTERY goes from
  // 1 back to 0, so the old value is not kept.
  EXPECT_EQ(rt::Differences("LGTBEAC=1 BATTERY=0 CABINROC=10500"), "");
  EXPECT_DOUBLE_EQ(vt::AircraftConfig.BRAKE_TEMP_WARNING, 299.99);
}

// The sign switch has three positions: 0 turns both signs off, 1 turns both on, and -1 lights the
// seat belts alone. A value outside these, such as 3, writes neither field.
TEST_F(ReaderTest, B200ThreeWaySignAndCabinTemperatureKnob) {
  struct Sign {
    double value;
    int belts, smoke;
  };
  // The row with 3 has to come after another row. The record is emptied once before the first
  // reader call, which would wipe the 7 that this row expects to find untouched.
  for (const Sign& c : {Sign{0, 1, 1}, Sign{1, 2, 2}, Sign{-1, 2, 1}, Sign{3, 7, 7}}) {
    vt::AircraftSignals.BELTS = vt::AircraftSignals.SMOKE = 7;  // a value the reader leaves alone shows
    rt::Set("(L:ASD_SWITCH_NO_SMOKING,enum)", c.value);
    Run(12);
    EXPECT_EQ(vt::AircraftSignals.BELTS, c.belts) << c.value;
    EXPECT_EQ(vt::AircraftSignals.SMOKE, c.smoke) << c.value;
  }
  struct Temp {
    int mode, knob;
    double ambient;
    int expected;
  };
  // The expected numbers depend on the mode as well as on the knob: at knob 50 and 20 degrees
  // outside, mode -1 gives 126 and mode -2 gives 116. Knob 0 gives 121 in both mode 0 and mode 1.
  for (const Temp& c : {Temp{0, 0, 20, 121}, Temp{0, 90, 20, 117}, Temp{0, 100, -5, 105}, Temp{1, 0, 30, 121},
                        Temp{-1, 50, 20, 126}, Temp{-2, 50, 20, 116}}) {
    rt::SetAll("(L:ASD_KNOB_CABIN_TEMP_MODE,enum)=" + std::to_string(c.mode) + ";(L:ASD_KNOB_CABIN_TEMP,enum)=" +
               std::to_string(c.knob) + ";(A:AMBIENT TEMPERATURE,celsius)=" + std::to_string(c.ambient));
    Run(12);
    EXPECT_EQ(vt::AircraftSignals.CABINTEMP, c.expected) << c.mode << " " << c.knob;
  }
  EXPECT_EQ(vt::CabinTempAsRead, 1);
}

// Phases 0 and 1 supply V2 and VR, with V2 switching from 110 to the flap-15 speed of 115 at
// exactly 15 percent. Phase 3 supplies only VREF: 120 at 35 percent and 125 at 41, but nothing at
// 30 or at 40. Phase 2 supplies none of the three even at 35 percent.
TEST_F(ReaderTest, Hs748SpeedsByPhaseAndFlapBoundaries) {
  rt::SetAll("(L:V2,enum)=110;(L:V2_FLAP15,enum)=115;(L:VR,enum)=105;(L:Vat22,enum)=120;(L:Vat27,enum)=125");
  struct Row {
    int phase;
    double flaps;
    const char* expected;
  };
  const Row rows[] = {
      {0, 14.9, "V2=110 VR=105 VREF=77"}, {1, 15, "V2=115 VR=105 VREF=77"}, {3, 30, "V2=0 VR=0 VREF=77"},
      {3, 35, "V2=0 VR=0 VREF=120"},      {3, 40, "V2=0 VR=0 VREF=77"},     {3, 41, "V2=0 VR=0 VREF=125"},
      {2, 35, "V2=0 VR=0 VREF=77"},
  };
  Run(30);  // the first run starts from an empty record; the rows below set their own values
  for (const Row& r : rows) {
    // These start values differ from each speed set above, so a field the reader skips keeps its 0
    // or 77 and can be told from one it wrote.
    vt::AircraftSignals.V2 = vt::AircraftSignals.VR = 0;
    vt::AircraftSignals.VREF = 77;
    vt::AirPhase = r.phase;
    rt::Set("(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)", r.flaps);
    Run(30);
    EXPECT_EQ(rt::Differences(r.expected), "") << "phase " << r.phase << " flaps " << r.flaps;
  }
}

// The first update writes the periodic fields at once, and the next write comes on the 18th.
// VSPEED and GFORCE both use 10000 as their resting value, for level flight and for 1 g, while
// BRAKETEMP carries a bias of 1000, so 20 degrees outside gives 1020.
TEST_F(ReaderTest, Q400PeriodicValuesEvery18thUpdateAndAZeroGLeavesTheField) {
  rt::Set("(A:PLANE ALTITUDE,feet)", 1000);
  rt::Set("(A:AMBIENT TEMPERATURE,celsius)", 20);
  rt::Set("(L:Q400_GFORCE_FPS,number)", -32.174048556);  // 1 g
  vt::AircraftSignals.FAULT = 801;  // left by detection: gone before the first reader call
  Run(36);
  EXPECT_EQ(vt::AircraftSignals.FAULT, 0);
  EXPECT_EQ(vt::ReaderFirstRunDone, 1);
  EXPECT_EQ(vt::AircraftSignals.VSPEED, 10000);  // set by the first update
  EXPECT_EQ(vt::AircraftSignals.GFORCE, 10000);
  rt::Set("(A:PLANE ALTITUDE,feet)", 1025);
  rt::Set("(L:Q400_GFORCE_FPS,number)", 0);
  // A value that neither 1 g nor a zero reading would produce, so any write to the field during
  // the following updates shows.
  vt::AircraftSignals.GFORCE = 12345;
  // Counting starts at 2 because the run above was update 1. The altitude has already risen by 25
  // ft, so a step taken too early would change VSPEED.
  for (int u = 2; u <= 17; ++u) Run(36);
  EXPECT_EQ(vt::AircraftSignals.VSPEED, 10000);  // updates 2..17 keep it
  EXPECT_EQ(vt::AircraftSignals.BRAKETEMP, 0);
  EXPECT_EQ(vt::AircraftSignals.GFORCE, 12345);  // a g of 0 leaves the last value
  Run(36);                                       // the 18th update
  EXPECT_EQ(vt::AircraftSignals.VSPEED, 10000 + 1200);  // 25 ft x 60 x 0.8
  EXPECT_EQ(vt::AircraftSignals.BRAKETEMP, 1020);
  Run(36);
  EXPECT_EQ(vt::AircraftSignals.VSPEED, 11200);
  // The add-on's g variable is still 0 here, which online leaves the field alone. Offline the
  // reader writes the 1 g value of 10000 over the 12345 instead.
  vt::OfflineMode = 1;
  Run(36);
  EXPECT_EQ(vt::AircraftSignals.GFORCE, 10000);
}

TEST_F(ReaderTest, Q400GearFlapsEnginesAndCabin) {
  rt::SetAll("(L:FC_GEAR_POS_LEFT,number)=91;(L:FC_GEAR_POS_RIGHT,number)=95;(L:FC_FLAPS_LEFT,number)=35;"
             "(L:FC_FLAPS_RIGHT,number)=70;(L:PROP_LEFT_RPM,number)=61;(L:PROP_RIGHT_RPM,number)=61;"
             "(A:AMBIENT TEMPERATURE,celsius)=5;(L:OHD_APU_PUSHBUTTONS,number)=9;"
             "(L:OHD_AIR_COND_TEMP_CABIN_KNOB,number)=45;(L:OHD_PRESSCOMP_CABALT_IND_ANGLE,number)=10;"
             "(L:OHD_PRESSCOMP_RATE_IND_ANGLE,number)=75");
  // One run is enough, since it is the first update. The two flap inputs differ, 35 giving 110 and
  // 70 giving 135, so exchanging left and right would show.
  Run(36);
  // (45 + 5) x 12 / 100 = 6 in whole numbers; 10 x 240 - 1000; (75 - 50) / 50 x 3000 + 10000.
  EXPECT_EQ(rt::Differences("GEAR=3 FLAP_L=110 FLAP_R=135 ENGINES=51 ENGICE=51 CABINTEMP=121 CABINALT=1400 "
                            "CABINROC=11500"),
            "");
}

// The reading is converted from Fahrenheit and stored with a bias of 100: (68 - 32) x 5 / 9 = 20,
// so 120. Until one reading lies strictly between 15 and 25 C the field stays at 0; 59 F and 77 F
// land exactly on the two limits and are refused.
TEST_F(ReaderTest, Milviz737WritesNoCabinTemperatureUntilTheFirstPlausibleReading) {
  const double fahrenheit[] = {50, 59, 77, 90};  // 10, 15, 25, 32.2 C: none strictly inside 15..25
  for (double f : fahrenheit) {
    rt::Set("(L:B737_PressCabinTemperature,number)", f);
    Run(37);
    EXPECT_EQ(vt::AircraftSignals.CABINTEMP, 0) << f;
  }
  rt::Set("(L:B737_PressCabinTemperature,number)", 68);  // 20 C
  Run(37);
  EXPECT_EQ(vt::AircraftSignals.CABINTEMP, 120);
  // The same 50 F was refused at the start of the test. It is taken now only because the 68 F
  // reading came first, so the order of these steps matters.
  rt::Set("(L:B737_PressCabinTemperature,number)", 50);  // afterwards every reading counts
  Run(37);
  EXPECT_EQ(vt::AircraftSignals.CABINTEMP, 110);
}

// The add-on's switch is momentary, so the reader flips its own stored state when the switch goes
// to 1 and then latches until it is released. Each switch has its own state: pressing the cabin
// bus never moves IGNITION.
TEST_F(ReaderTest, Md11MomentarySwitchHeldFlipsOnce) {
  Run(44);
  EXPECT_EQ(vt::AircraftSignals.GALLEY, 2);  // the first update's start values
  EXPECT_EQ(vt::AircraftSignals.IGNITION, 1);
  rt::Set("(L:ELEC_CAB_BUS_SWITCH_VAR,number)", 1);
  // The count is even on purpose for the check below: a reader that flipped on every update would
  // be back at 2 after 30 of them, while one flip leaves 1.
  for (int u = 0; u < 30; ++u) Run(44);
  EXPECT_EQ(vt::AircraftSignals.GALLEY, 1);
  rt::Set("(L:ELEC_CAB_BUS_SWITCH_VAR,number)", 0.5);  // released: the latch clears
  Run(44);
  EXPECT_EQ(vt::AircraftSignals.GALLEY, 1);
  rt::Set("(L:ELEC_CAB_BUS_SWITCH_VAR,number)", 1);
  Run(44);
  EXPECT_EQ(vt::AircraftSignals.GALLEY, 2);
  EXPECT_EQ(vt::AircraftSignals.IGNITION, 1);  // its own switch was never pressed
  rt::Set("(L:FADEC_IGN_OVRD_SWITCH_VAR,number)", 1);
  Run(44);
  EXPECT_EQ(vt::AircraftSignals.IGNITION, 2);
}

// One landing light seen on sets SaabVariant, and from then on the reader follows the variant's
// rows even with the light off again. The choice is a latch, so the steps of this test depend on
// their order.
TEST_F(ReaderTest, SaabStaysInItsVariantOnceALandingLightWasOn) {
  rt::SetAll("(L:Smoke sign,number)=1;(L:NOSMOKING_SWITCH,number)=0;(L:DEICE_SIDE_L,number)=1;"
             "(L:DEICE_SIDE_R,number)=1;(L:DEICE_FRONT_L,number)=1;(L:DEICE_FRONT_R,number)=1");
  Run(54);
  EXPECT_EQ(rt::Differences("LGTLL=0 SMOKE=2 HEAT=2 CABINTEMP=120"), "");
  EXPECT_EQ(rt::Get("(L:Temp_Cabin,number)"), 12);
  // The four de-ice variables set above stay at 1, yet HEAT drops from 2 to 1, because the variant
  // reads different switches.
  rt::Set("(L:VCOL_LIGHTLAND_R,number)", 1);
  Run(54);
  EXPECT_EQ(rt::Differences("LGTLL=2 GALLEY=2 HEAT=1"), "");  // the variant's heat switches are off
  EXPECT_EQ(vt::AircraftConfig.Ignition_INOP, 1);
  EXPECT_EQ(vt::AircraftConfig.WingIce_INOP, 1);
  EXPECT_EQ(vt::AircraftConfig.EngineIce_INOP, 1);
  rt::Set("(L:VCOL_LIGHTLAND_R,number)", 0);
  // A marker no switch state would give: IGNITION still holding 7 after the run shows the reader
  // never reached that row.
  vt::AircraftSignals.IGNITION = 7;
  Run(54);
  EXPECT_EQ(rt::Differences("LGTLL=1 GALLEY=2 IGNITION=7"), "");  // still the variant: it stops before IGNITION
  EXPECT_EQ(vt::InterfaceReaderState.SaabVariant, 1);
}

// The mid and aft zone settings are averaged and the mean selects a temperature, stored with a
// bias of 100. A mean of 7 gives 30, so 130, while means such as 8.5 or -1.5 fall off the ends and
// give 0, stored as 100.
TEST_F(ReaderTest, JustFlight757ZoneMeansOutsideTheTableGiveZero) {
  rt::SetAll("(L:Trim_Air_AC,number)=1;(L:APU_BLEED_AIR,number)=80;(L:APU_Eng_bleed,number)=1");
  struct Zone {
    int mid, aft, expected;
  };
  for (const Zone& z : {Zone{7, 7, 130}, Zone{8, 9, 100}, Zone{-1, -2, 100}, Zone{0, 1, 100}, Zone{2, 3, 109}}) {
    rt::Set("(L:CAB_TEMP_MID,number)", z.mid);
    rt::Set("(L:CAB_TEMP_AFT,number)", z.aft);
    Run(61);
    EXPECT_EQ(vt::AircraftSignals.CABINTEMP, z.expected) << z.mid << " " << z.aft;
  }
  // The limit for bleed air is 80. The zones stay at 2 and 3 from the last row, which gave 109, so
  // 110 shows that they are no longer used.
  rt::Set("(L:APU_BLEED_AIR,number)", 79);  // no longer conditioned
  Run(61);
  EXPECT_EQ(vt::AircraftSignals.CABINTEMP, 110);
}

// ENGICE is both output and input here: each run starts from the bits the previous one left. The
// value is 16 plus a bit for each engine, so 16 is both off and 19 = 16 + 1 + 2 is both on.
TEST_F(ReaderTest, Da62EngineIceFromTheAntiIceSwitches) {
  vt::AircraftSignals.ENGICE = 0;
  rt::Set("(A:STRUCTURAL DEICE SWITCH,bool)", 1);
  Run(59);
  EXPECT_EQ(vt::AircraftSignals.ENGICE, 16);  // no ENGICE bits yet: the switches came from the simulator
  Run(59);
  EXPECT_EQ(vt::AircraftSignals.ENGICE, 19);  // now from the bits, with the structural de-ice on
  rt::Set("(A:STRUCTURAL DEICE SWITCH,bool)", 0);
  Run(59);
  EXPECT_EQ(vt::AircraftSignals.ENGICE, 16);
}

// The add-on's switches lead and the simulator's are brought into line, with an event sent only
// for a pair that differs. Engine 1 is on only in the add-on and gets a 1, engine 2 is on only in
// the simulator and gets a 0, and engine 3 agrees and gets nothing.
TEST_F(ReaderTest, Pmdg747ClassicSyncsTheSimulatorSwitches) {
  Run(39);  // everything off on both sides
  for (const char* e : {"ANTI_ICE_SET_ENG1", "ANTI_ICE_SET_ENG2", "ANTI_ICE_SET_ENG3", "ANTI_ICE_SET_ENG4",
                        "TOGGLE_STRUCTURAL_DEICE", "KEY_BAROMETRIC"})
    EXPECT_EQ(Events(e), 0) << e;
  rt::SetAll("(L:NAISwitch0_var,number)=1;(A:ENG ANTI ICE:2,bool)=1;(L:WAISwitch_var,number)=1;"
             "(L:EFIS_L_BARO_STD_Switch_var,number)=1");
  simhost::ClearEvents();
  Run(39);
  EXPECT_EQ(Events("ANTI_ICE_SET_ENG1"), 1);
  EXPECT_EQ(LastEventValue("ANTI_ICE_SET_ENG1"), 1u);
  EXPECT_EQ(Events("ANTI_ICE_SET_ENG2"), 1);
  EXPECT_EQ(LastEventValue("ANTI_ICE_SET_ENG2"), 0u);
  EXPECT_EQ(Events("ANTI_ICE_SET_ENG3"), 0);
  EXPECT_EQ(Events("TOGGLE_STRUCTURAL_DEICE"), 1);
  EXPECT_EQ(Events("KEY_BAROMETRIC"), 1);
  // 17 is 16 plus the bit of engine 1. The bit of engine 2 is absent although the simulator has it
  // on, so the record follows the add-on.
  EXPECT_EQ(rt::Differences("ENGICE=17 STRUC=2"), "");
}

TEST_F(ReaderTest, TogglesAndSetsAreSentOnlyWhileTheSwitchesDisagree) {
  struct Row {
    int number;
    const char* settings;
    const char* event;
    int count;
  };
  // A toggle event carries no target state, so sending it while both sides agree would drive them
  // apart. Interface 34 reads its switch the other way round: a 1 with the simulator on asks for a
  // toggle, and a 1 with it off does not.
  const Row rows[] = {
      {10, "(L:O22_003_LT1,bool)=1;(L:O22_004_LT1,bool)=1", "TOGGLE_STRUCTURAL_DEICE", 1},
      {10, "(L:O22_003_LT1,bool)=1;(L:O22_004_LT1,bool)=1;(A:STRUCTURAL DEICE SWITCH,bool)=1", "TOGGLE_STRUCTURAL_DEICE", 0},
      {10, "(A:STRUCTURAL DEICE SWITCH,bool)=1", "TOGGLE_STRUCTURAL_DEICE", 1},
      {37, "(L:B737_PitotStatic_A_Switch,enum)=1", "PITOT_HEAT_TOGGLE", 1},
      {37, "(L:B737_PitotStatic_A_Switch,enum)=1;(A:PITOT HEAT,bool)=1", "PITOT_HEAT_TOGGLE", 0},
      {34, "(L:OVHD_L_AIRFOLI_SWITCH1,enum)=1;(A:STRUCTURAL DEICE SWITCH,bool)=1", "TOGGLE_STRUCTURAL_DEICE", 1},
      {34, "(L:OVHD_L_AIRFOLI_SWITCH1,enum)=1", "TOGGLE_STRUCTURAL_DEICE", 0},
  };
  for (const Row& r : rows) {
    // Called again for each row, so that settings, events and reader state left by the row before
    // cannot affect the count.
    SetUp();
    rt::SetAll(r.settings);
    Run(r.number);
    EXPECT_EQ(Events(r.event), r.count) << r.number << " " << r.settings;
  }
}

// The four display digits are joined into a whole number, 1, 0, 2, 1 giving 1021, and sent in
// sixteenths of a millibar as KOHLSMAN_SET expects: 1021 x 16 = 16336. With the standard setting
// on, the digits are ignored and 1013 is sent, without its fraction.
TEST_F(ReaderTest, FokkerSendsTheAltimeterSettingEveryUpdate) {
  rt::SetAll("(L:BARO_DispL_0,number)=1;(L:BARO_DispL_1,number)=0;(L:BARO_DispL_2,number)=2;(L:BARO_DispL_3,number)=1");
  Run(22);
  EXPECT_EQ(Events("KOHLSMAN_SET"), 1);
  EXPECT_EQ(LastEventValue("KOHLSMAN_SET"), 16u * 1021u);
  rt::Set("(L:BARO1_Std,number)", 1);
  Run(22);
  EXPECT_EQ(Events("KOHLSMAN_SET"), 2);
  EXPECT_EQ(LastEventValue("KOHLSMAN_SET"), 16u * 1013u);
}

// State travels both ways. A change of the add-on's light is copied into BELTS as 2 minus the raw
// value, while a change of BELTS made by the product is passed on by writing 1 to the add-on's
// click variable.
TEST_F(ReaderTest, PhenomSeatBeltsFollowTheAddOnAndOperateItsSwitch) {
  rt::Set("(L:EmbFstnLt,number)", 1);
  Run(26);
  EXPECT_EQ(vt::AircraftSignals.BELTS, 1);  // 2 minus the raw value
  // The result is the fallback of Get, meaning the variable was never defined: taking over the
  // add-on's state must not click its switch.
  EXPECT_EQ(rt::Get("(L:EmbFstnLtClick,number)"), -12345);
  vt::AircraftSignals.BELTS = 2;  // the product's own seat-belt toggle
  Run(26);
  EXPECT_EQ(rt::Get("(L:EmbFstnLtClick,number)"), 1);
  EXPECT_EQ(vt::AircraftSignals.BeltsLastState, 2);
  // The test clears the click itself, so a repeated one would show as 1. The light variable still
  // reads 1, so the add-on has not answered, and even then the reader does not click again.
  rt::Set("(L:EmbFstnLtClick,number)", 0);
  Run(26);  // nothing changed since: no second click
  EXPECT_EQ(rt::Get("(L:EmbFstnLtClick,number)"), 0);
  rt::Set("(L:EmbFstnLt,number)", 0);  // the add-on's switch moved: its state is taken
  Run(26);
  EXPECT_EQ(vt::AircraftSignals.BELTS, 2);
}

TEST_F(ReaderTest, QualityWings787ChimeRunsTwentyUpdatesThenWritesZero) {
  rt::Set("(L:QW_OH_CAB_CHM_Button,number)", 1);
  Run(46);
  // The button is released after one update; the chime must run on from the reader's own count and
  // not from the button.
  rt::Set("(L:QW_OH_CAB_CHM_Button,number)", 0);
  EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 2);
  for (int u = 2; u <= 20; ++u) {
    Run(46);
    EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 2) << u;
  }
  EXPECT_EQ(vt::AircraftSignals.SMOKE, 2);  // the chime variable is the no-smoking sign's
  Run(46);                                  // the 21st update
  EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 0);
  EXPECT_EQ(vt::InterfaceReaderState.ChimeRunning, 0);
  EXPECT_EQ(vt::InterfaceReaderState.ChimeCount, 0);
  Run(46);
  EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 0);  // not pressed again: stays silent
  // The brake temperature is the largest of the four, whichever it is.
  rt::SetAll("(L:QW_Brake_Temp1,number)=1.5;(L:QW_Brake_Temp8,number)=0.5;(L:QW_Brake_Temp3,number)=2.25;"
             "(L:QW_Brake_Temp6,number)=2");
  // The largest reading is 2.25, stored as 2.25 x 100 + 1000 = 1225.
  Run(46);
  EXPECT_EQ(vt::AircraftSignals.BRAKETEMP, 1225);
  EXPECT_DOUBLE_EQ(vt::AircraftConfig.BRAKE_TEMP_WARNING, 499.99);
}

// This switch is inverted: 1 is off and 0 is on. Off is believed only once it has lasted longer
// than 36 updates, so updates 1 to 36 still report 2 and the 37th is the first to report 1.
// BeaconOffCount keeps rising after that, to 40 here.
TEST_F(ReaderTest, MetrolinerBeaconOffIsReportedAfter36Updates) {
  rt::Set("(L:MP_LTS_BEACON_Switch,number)", 1);
  for (int u = 1; u <= 36; ++u) {
    Run(48);
    EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 2) << u;
  }
  for (int u = 37; u <= 40; ++u) {
    Run(48);
    EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 1) << u;
  }
  EXPECT_EQ(vt::BeaconOffCount, 40);
  EXPECT_EQ(vt::SignsInitialised, 1);
  // On again: reported on and the count starts again; off: on for another 36 updates.
  rt::Set("(L:MP_LTS_BEACON_Switch,number)", 0);
  Run(48);
  EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 2);
  EXPECT_EQ(vt::BeaconOffCount, 0);
  rt::Set("(L:MP_LTS_BEACON_Switch,number)", 1);
  // The full wait applies again. Had the count carried on from 40, the first of these updates
  // would already report the beacon off.
  for (int u = 1; u <= 36; ++u) Run(48);
  EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 2);
  Run(48);
  EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 1);
}

TEST_F(ReaderTest, FirstUpdateStepsAndConfigurationWrites) {
  struct Row {
    int number;
    const char* log;  // "" none
    // A pointer to member, so that one loop can check a different configuration flag for each
    // interface.
    int32_t vt::AircraftConfigRec::*flag;
  };
  const Row rows[] = {
      {21, "The DC9 cabin is initialized.", &vt::AircraftConfigRec::Autopilot_INOP},
      {28, "The C441 cabin is initialized.", &vt::AircraftConfigRec::BeaconLight_INOP},
      {32, "The i737 cabin is initialized.", &vt::AircraftConfigRec::Autopilot_INOP},
      {41, "The P777 cabin is initialized.", &vt::AircraftConfigRec::Autopilot_INOP},
      {55, "The F50 cabin is initialized.", &vt::AircraftConfigRec::Ignition_INOP},
      {17, "", &vt::AircraftConfigRec::BeaconLight_INOP},
  };
  for (const Row& r : rows) {
    SetUp();
    Run(r.number);
    EXPECT_EQ(vt::AircraftConfig.*r.flag, 1) << r.number;
    if (r.log[0]) {
      EXPECT_TRUE(ts::LogHas(r.log)) << r.number;
    }
  }
  SetUp();
  Run(56);
  EXPECT_TRUE(ts::LogHas("The DC8 cabin is initialized."));
  // GPWS follows the add-on's switch on every update.
  SetUp();
  rt::Set("(L:GPWS_SWITCH,bool)", 1);
  Run(20);
  EXPECT_EQ(vt::AircraftConfig.GPWS, 1);
  rt::Set("(L:GPWS_SWITCH,bool)", 0);
  Run(20);
  EXPECT_EQ(vt::AircraftConfig.GPWS, 0);
  // GPWS is 0 from the step above and there is no SetUp in between, so the 1 checked below can
  // only come from interface 52.
  rt::Set("(L:GPWS_ARM,number)", 3);
  Run(52);
  EXPECT_EQ(vt::AircraftConfig.GPWS, 1);
  struct Warning {
    int number;
    double celsius;
  };
  // These four run one after another on the same configuration. No two limits are equal, so each
  // reader has to overwrite the value of the one before it.
  for (const Warning& w : {Warning{19, 749.99}, Warning{22, 384.99}, Warning{34, 349.99}, Warning{53, 319.99}}) {
    Run(w.number);
    EXPECT_DOUBLE_EQ(vt::AircraftConfig.BRAKE_TEMP_WARNING, w.celsius) << w.number;
  }
}

// Values a third-party gauge may publish that no whole number holds are cut to the 32-bit range
// (not a number counts as 0) before the reader truncates or biases them.
TEST_F(ReaderTest, ValuesOutsideTheRangeOrNotANumberAreCutBeforeUse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double value;
    int32_t cabinTemp;  // interface 7: the needle read as a whole number, bias 100
    int32_t cabinAlt;   // interface 7: the needle times 1000, bias 1000
  };
  // The cut comes before the bias, and the biased sum is held to the range as well. 1e300 becomes
  // INT32_MAX and stays there instead of wrapping when 100 is added, while -1e300 becomes
  // INT32_MIN and has room for the bias. Not a number counts as 0 and leaves the bare bias.
  for (const Row& r : {Row{nan, 100, 1000}, Row{1e300, INT32_MAX, INT32_MAX}, Row{-1e300, INT32_MIN + 100, INT32_MIN + 1000},
                       Row{std::numeric_limits<double>::infinity(), INT32_MAX, INT32_MAX}}) {
    rt::Set("(L:O26_005_NDL,number)", r.value);
    rt::Set("(L:O25_001_NDL2,number)", r.value);
    Run(7);
    EXPECT_EQ(vt::AircraftSignals.CABINTEMP, r.cabinTemp) << r.value;
    EXPECT_EQ(vt::AircraftSignals.CABINALT, r.cabinAlt) << r.value;
  }
  // The altitude step of interface 36 is taken in floating point before the cut.
  rt::Set("(A:PLANE ALTITUDE,feet)", -3e9);
  // This first update stores -3e9 as the altitude to compare with. On the 18th the step is 6e9 ft,
  // far beyond 32 bits, and it must end at the upper limit rather than wrap to a small or negative
  // rate.
  Run(36);
  rt::Set("(A:PLANE ALTITUDE,feet)", 3e9);
  for (int u = 2; u <= 18; ++u) Run(36);
  EXPECT_EQ(vt::AircraftSignals.VSPEED, INT32_MAX);
  // A switch at not-a-number is a switch at 0.
  rt::Set("(L:ASCRJ_EXTL_BEACON,number)", nan);
  Run(3);
  EXPECT_EQ(vt::AircraftSignals.LGTBEAC, 1);
}

// ---- the GSX reader ------------------------------------------------------------------------------
class GsxTest : public ReaderTest {
 protected:
  // The base runs first because it resets the world and the simulator state; anything set before
  // it could be lost. Surface type 4 keeps these tests off the water, which is type 2.
  void SetUp() override {
    ReaderTest::SetUp();
    std::snprintf(vt::GroundService.Name, sizeof vt::GroundService.Name, "%s", "FSDT/GSX");
    vt::GroundService.State = 1;
    rt::Set("(A:SURFACE TYPE,enum)", 4);
  }
};

// A -1 in the record's state fields is the request for a reset. The other values start non-zero so
// that clearing them is visible, and the add-on's variables are filled so that reading them by
// mistake would be visible too.
TEST_F(GsxTest, AResetWritesOneIntoEveryStateZeroesTheCountsAndTakesTheWholeUpdate) {
  auto& s = vt::AircraftSignals;
  s.GsxBoarding = s.GsxCatering = s.GsxDeboarding = s.GsxRefueling = s.GsxDeparture = s.GsxDeicing = -1;
  s.GsxFuelHose = 1;
  vt::GsxPassengers.Total = 40;
  vt::DeiceState = vt::DeiceStatePrevious = 3;
  rt::SetAll("(L:FSDT_GSX_BOARDING_STATE,enum)=5;(L:FSDT_GSX_NUMPASSENGERS_BOARDING,enum)=120;"
             "(L:FSDT_GSX_NUMCREW,number)=4;(L:FSDT_GSX_NUMPASSENGERS_DEBOARDING,enum)=80;"
             "(L:FSDT_GSX_FUELHOSE_CONNECTED,number)=1");
  Run(0);
  for (const char* v : {"(L:FSDT_GSX_BOARDING_STATE,enum)", "(L:FSDT_GSX_CATERING_STATE,enum)",
                        "(L:FSDT_GSX_DEBOARDING_STATE,enum)", "(L:FSDT_GSX_REFUELING_STATE,enum)",
                        "(L:FSDT_GSX_DEICING_STATE,enum)", "(L:FSDT_GSX_DEPARTURE_STATE,enum)"})
    EXPECT_EQ(rt::Get(v), 1) << v;
  // The last three were never set by the test, and Get would return -12345 for an undefined
  // variable, so a 0 proves that the reset wrote them.
  for (const char* v : {"(L:FSDT_GSX_NUMPASSENGERS_BOARDING,enum)", "(L:FSDT_GSX_NUMPASSENGERS_DEBOARDING,enum)",
                        "(L:FSDT_GSX_NUMCREW,number)", "(L:FSDT_GSX_NUMPILOTS,number)",
                        "(L:FSDT_GSX_PILOTS_NOT_BOARDING,number)", "(L:FSDT_GSX_CREW_NOT_DEBOARDING,number)"})
    EXPECT_EQ(rt::Get(v), 0) << v;
  EXPECT_EQ(s.GsxBoarding, 1);
  EXPECT_EQ(s.GsxDeparture, 1);
  EXPECT_EQ(s.GsxFuelHose, 0);  // the reset's, not the add-on's 1: nothing else is read
  EXPECT_EQ(vt::GsxPassengers.Total, 0);
  EXPECT_EQ(vt::DeiceState, 0);
  EXPECT_EQ(vt::DeiceStatePrevious, 0);
  EXPECT_TRUE(ts::LogHas("The Ground Service Reset has been processed and services have reinitialized."));
  // The next update reads the add-on again.
  rt::Set("(L:FSDT_GSX_BOARDING_STATE,enum)", 5);
  // The reset replaced each -1 with 1, so it is not repeated. The hose variable was not touched by
  // it and still holds 1, which now reaches the record.
  Run(0);
  EXPECT_EQ(s.GsxBoarding, 5);
  EXPECT_EQ(s.GsxFuelHose, 1);
}

// A single -1, here in catering, is enough to start a reset, and the water rule waits for the
// following update. From then on the add-on's 5 for boarding and its connected hose are ignored.
TEST_F(GsxTest, OnWaterAllSixStatesAreTwoButAResetIsWrittenFirst) {
  auto& s = vt::AircraftSignals;
  rt::SetAll("(A:SURFACE TYPE,enum)=2;(L:FSDT_GSX_BOARDING_STATE,enum)=5;(L:FSDT_GSX_FUELHOSE_CONNECTED,number)=1");
  s.GsxCatering = -1;
  Run(0);
  EXPECT_EQ(rt::Get("(L:FSDT_GSX_CATERING_STATE,enum)"), 1);
  EXPECT_EQ(s.GsxBoarding, 0);  // the reset took the update
  Run(0);
  for (int32_t v : {s.GsxBoarding, s.GsxCatering, s.GsxDeboarding, s.GsxRefueling, s.GsxDeparture, s.GsxDeicing})
    EXPECT_EQ(v, 2);
  EXPECT_EQ(s.GsxFuelHose, 0);
}

TEST_F(GsxTest, NothingOnMsfsAndNoReaderWithoutTheAddOn) {
  vt::SimulatorKind.Msfs = 1;
  rt::Set("(L:FSDT_GSX_BOARDING_STATE,enum)", 5);
  // Called directly and not through the dispatcher, so the 0 comes from the reader's own check of
  // the simulator kind.
  vt::RunGroundServiceReader();
  EXPECT_EQ(vt::AircraftSignals.GsxBoarding, 0);
  vt::SimulatorKind.Msfs = 0;
  vt::GroundService.Name[0] = 0;
  Run(0);
  EXPECT_EQ(vt::AircraftSignals.GsxBoarding, 0);
  // A longer name that begins with the same text is accepted as well, and the waiting boarding
  // state of 5 is read.
  std::snprintf(vt::GroundService.Name, sizeof vt::GroundService.Name, "%s", "FSDT/GSX L2");
  Run(0);
  EXPECT_EQ(vt::AircraftSignals.GsxBoarding, 5);
}

}  // namespace

namespace {

using rt::ReaderTest;

// COSASBOOL is the hold: 1 keeps the aircraft, 0 releases it. The reader writes it only while
// engine 1 runs, and the rows take ground contact, speed and stage one branch at a time.
TEST_F(ReaderTest, Caravan208HoldsThePushbackOnlyWithTheEngineRunning) {
  struct Row {
    int engine, onGround, stage, hold;
    double speed;
    double expected;  // COSASBOOL afterwards
  };
  const Row rows[] = {
      {1, 1, 1, 1, 0.5, 0},  // on the ground and slow: the hold is released
      {1, 1, 1, 0, 0.2, 1},  // stopped outside stages 3..5: the hold is set
      {1, 1, 4, 0, 0.2, 0},  // stage 4: left alone
      {1, 0, 1, 1, 0.2, 1},  // in the air: nothing to release, and the value is not 0
      {0, 1, 1, 0, 0.2, 0},  // engine 1 stopped: nothing is written
  };
  for (const Row& r : rows) {
    SetUp();
    rt::Set("(A:GENERAL ENG COMBUSTION:1,bool)", r.engine);
    rt::Set("(L:COSASBOOL,number)", r.hold);
    vt::OnGround = r.onGround;
    vt::GroundSpeed = r.speed;
    vt::MonitorStage = r.stage;
    // Both switches are on in every row, so the stopped engine alone explains the 16 and 1 in the
    // last one.
    rt::SetAll("(A:ENG ANTI ICE:1,bool)=1;(L:ASD_SWITCH_DEFROST,number)=1");
    Run(13);
    EXPECT_EQ(rt::Get("(L:COSASBOOL,number)"), r.expected) << r.engine << r.onGround << r.stage << r.hold;
    // The engine and heat rows count as 0 without the engine.
    EXPECT_EQ(rt::Differences(r.engine ? "ENGICE=17 HEAT=2" : "ENGICE=16 HEAT=1"), "");
  }
  // Puts the stage back so that the value of the last row does not carry into later tests of the
  // same process.
  vt::MonitorStage = 0;
}

TEST_F(ReaderTest, VcolEmbraerCabinFollowsTheOpenMainExit) {
  rt::SetAll("(A:INDICATED ALTITUDE,FEET)=433;(L:PRESSURIZATION_CABIN,number)=1;(L:RECIRC,number)=1;"
             "(L:CabinAlt,number)=3000;(L:CabinRate,number)=-200");
  // With the main exit open the cabin takes the outside altitude, 433 + 1000 = 1433, and a rate of
  // zero, stored as 10000. Once it is closed the add-on's own values count: 3000 + 1000 = 4000 and
  // -200 + 10000 = 9800.
  vt::ExitState[0] = 1;
  Run(53);
  EXPECT_EQ(rt::Differences("CABINROC=10000 CABINALT=1433"), "");
  vt::ExitState[0] = 0;
  Run(53);
  EXPECT_EQ(rt::Differences("CABINROC=9800 CABINALT=4000"), "");
}

TEST_F(ReaderTest, Erj145GalleyByTheShedBus) {
  struct Row {
    const char* settings;
    int galley;
  };
  // The bus position decides which source counts. Position 2 needs both batteries, position 1 is
  // satisfied by the APU but not by an engine turning at 0.5 rpm, and position 3 leaves the galley
  // off whatever is running.
  const Row rows[] = {
      {"(L:ErjShedBus,number)=2;(L:ErjBatt1,number)=1;(L:ErjBatt2,number)=1", 2},
      {"(L:ErjShedBus,number)=2;(L:ErjBatt1,number)=1", 1},
      {"(L:ErjShedBus,number)=1;(L:EmbApu,number)=1", 2},
      {"(L:ErjShedBus,number)=1;(A:GENERAL ENG RPM:1,Rpm)=0.5", 1},
      {"(L:ErjShedBus,number)=3;(L:ErjBatt1,number)=1;(L:ErjBatt2,number)=1;(L:EmbApu,number)=1", 1},
  };
  for (const Row& r : rows) {
    SetUp();
    rt::SetAll(r.settings);
    Run(25);
    EXPECT_EQ(vt::AircraftSignals.GALLEY, r.galley) << r.settings;
  }
}

TEST_F(ReaderTest, F50TakesItsSignOnTheUpdatesAfterItsCabinIsInitialised) {
  // The first update goes to initialising the cabin and sets SignsInitialised. The switches are
  // set only after it, because the sign is read from the second update on.
  Run(55);
  EXPECT_EQ(vt::AircraftConfig.Ignition_INOP, 1);
  EXPECT_EQ(vt::SignsInitialised, 1);
  rt::SetAll("(L:ASD_F50_KNOB_NOSMOKE,number)=2;(L:STRUCTURAL_DEICE_SWITCH,number)=1;"
             "(L:ASD_F50_KNOB_PROBEHEAT_VANE,number)=1");
  Run(55);
  EXPECT_EQ(rt::Differences("SMOKE=2 STRUC=2 HEAT=2"), "");
}

// The result goes back into the simulator as a variable: 17 with the switch at 100, 16 with it at
// 0. The second run shows that it is rewritten when the switch goes off and not only when it comes
// on.
TEST_F(ReaderTest, Pmdg777PublishesItsEngineAntiIceEveryUpdate) {
  rt::Set("(L:switch_112_a,number)", 100);
  Run(41);
  EXPECT_EQ(rt::Get("(L:ORVOENGICE,enum)"), 17);
  rt::Set("(L:switch_112_a,number)", 0);
  Run(41);
  EXPECT_EQ(rt::Get("(L:ORVOENGICE,enum)"), 16);
}

}  // namespace
