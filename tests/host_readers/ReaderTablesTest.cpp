// Every reader against two fixtures of its add-on's variables: one that turns its fields on and
// one with every variable 0 (a missing variable reads as 0). The expected fields are worked out by
// hand from the readers' rows: switches 2 on / 1 off, biases 100 / 1000 / 10000, anti-ice 16 + bits,
// engines 48 + running bits, autopilot 32768 + 1.
#include "tests/host_readers/ReaderFixture.h"

namespace {

using rt::ReaderTest;

// One row of a table test: the interface to run, what to put in the simulator variables first, and
// what the signals must hold afterwards. The rows are filled by position, and the last two members
// have the same type, so a row with its two strings swapped still compiles and goes wrong only
// when the test runs. Long strings are built from adjacent literals that the compiler joins with
// nothing between them. Each piece therefore has to end with its own separator, a semicolon in
// settings and a space in expected, or two entries fuse into one.
struct Case {
  // Interface number handed to Run, and also the label printed when the row fails. It need not be
  // unique or in order: kOn has two rows for 38, and both tables jump from 69 back to 24. A row
  // can be added anywhere, because the loops prepare the fixture afresh for each one. The two
  // tables do not cover the same set: 12, 13, 26, 36, 39, 44, 54, 55 and 59 have a row in kZero
  // alone, so a change to one of those readers is checked here only against its resting values.
  int number;
  // Entries are split by semicolons because the variable names themselves hold spaces, commas and
  // colons, as in (A:GENERAL ENG RPM:1,Rpm). The unit is part of the written name, and the
  // spelling differs between rows: 52 has (L:NOSMOKING_SWITCH,number) while 67 has
  // (L:NOSMOKING_SWITCH, enum) with a space. Keep each name exactly as its row has it. An empty
  // string sets nothing. Values may be negative or fractional, which the rounding cases need, for
  // example -250.4 in row 48.
  const char* settings;  // "variable=value;..." (A: variables the row reads are given too)
  // Values are the encoded ones, not the raw readings. A cabin rate of -300 is written 9700, since
  // 10000 is added, and an altitude of 6000 is written 7000. In the bit fields engine 1 is worth
  // 1, engine 2 is 2, engine 3 is 4 and engine 4 is 8: row 19 in kOn runs engines 1 and 3, so
  // ENGINES is 48 + 1 + 4 = 53, and heats all four, so ENGICE is 16 + 15 = 31. A plain 0 differs
  // from off, which is 1 for a switch field.
  const char* expected;  // "FIELD=value ..."
};

// Every variable 0.
constexpr Case kZero[] = {
    {2, "(A:LIGHT BEACON,bool)=0",
     "SMOKE=1 BELTS=1 CABINTEMP=100 CABINROC=10000 CABINALT=1000 GALLEY=1 BRAKETEMP=1000 HEAT=1 IGNITION=1 STRUC=1 "
     "LGTBEAC=1 AUTOPILOT=32768 BATTERY=0"},
    {3, "", "SMOKE=2 BELTS=2 LGTBEAC=1 LGTNAV=1 LGTLL=1 GEAR=1"},  // signs off at 1: 0 is on
    {4, "", "SMOKE=1 BELTS=1 HEAT=1 IGNITION=1 ENGICE=16 STRUC=1 FAULT=0 AUTOPILOT=32768"},
    {5, "", "CABINTEMP=122 SMOKE=2 BELTS=1 GALLEY=1 CABINROC=10000 CABINALT=1000 LGTLL=1 IGNITION=2 HEAT=2 V1=0 VR=0 V2=0"},
    {6, "", "SMOKE=1 BELTS=1 GALLEY=2 CABINALT=0 CABINROC=0 CABINTEMP=100 IGNITION=1 HEAT=1 LGTNAV=1 LGTLL=1 V1=0 V2=0"},
    {7, "", "SMOKE=2 BELTS=2 GALLEY=1 CABINTEMP=100 LGTNAV=1 LGTLL=1 HEAT=1 CABINALT=1000 CABINROC=10000 IGNITION=1"},
    {8, "",  // the first zone, 0 K, is below 19 C: -273 + 100
     "SMOKE=1 BELTS=1 LGTLL=1 CABINALT=1000 CABINROC=10000 CABINTEMP=-173 GALLEY=1 IGNITION=1 HEAT=2 STRUC=1 ENGICE=16"},
    {9, "", "SMOKE=1 BELTS=1 LGTLL=1 LGTNAV=1 LGTBEAC=1 GALLEY=1 IGNITION=1 HEAT=1 STRUC=1 ENGICE=16"},
    {10, "(A:ELECTRICAL MASTER BATTERY,bool)=1",  // powered: the lamps at 0 mean on
     "SMOKE=1 BELTS=1 GALLEY=2 LGTNAV=2 LGTBEAC=2 IGNITION=1 HEAT=2 CABINROC=8000 CABINALT=1000 CABINTEMP=83 STRUC=0"},
    {11, "(A:ELECTRICAL MASTER BATTERY,bool)=1;(A:AMBIENT TEMPERATURE,celsius)=12",
     "HEAT=1 GALLEY=2 CABINTEMP=112 STRUC=1 ENGICE=16"},
    {12, "(A:AMBIENT TEMPERATURE,celsius)=20", "SMOKE=1 BELTS=1 GALLEY=1 HEAT=1 CABINTEMP=121"},
    {13, "", "SMOKE=1 BELTS=1 GALLEY=1 ENGICE=16 STRUC=1 HEAT=1 EXITS=0"},
    {14, "", "SMOKE=1 BELTS=1 CABINTEMP=117"},
    {15, "", "BELTS=1 HEAT=1 ENGICE=16 STRUC=1"},
    {16, "", "SMOKE=1 BELTS=1 HEAT=1"},
    {17, "", "SMOKE=1 BELTS=1 HEAT=1 LGTLL=1 STRUC=1 CABINTEMP=111"},
    {18, "", "SMOKE=1 BELTS=1 HEAT=1 IGNITION=1 LGTLL=1"},
    {19, "",
     "BELTS=1 SMOKE=1 GALLEY=1 CABINTEMP=100 BRAKETEMP=1000 HEAT=1 IGNITION=1 STRUC=1 ENGICE=16 ENGINES=48 BATTERY=1 "
     "EXITS=4096"},
    {20, "", "SMOKE=1 BELTS=1 V1=0 VR=0 V2=0 VREF=0 GALLEY=1 IGNITION=2 HEAT=1 STRUC=1 EXITS=4096"},
    {21, "(A:Light landing,bool)=0",
     "SMOKE=1 BELTS=1 CABINTEMP=0 CABINROC=9900 CABINALT=1000 GALLEY=1 HEAT=1 IGNITION=2 LGTLL=1 LGTBEAC=1 ENGICE=16 "
     "STRUC=1"},
    {22, "", "SMOKE=1 BELTS=1 GALLEY=1 LGTLL=1 LGTNAV=1 CABINROC=10000 CABINALT=1000 BRAKETEMP=1000 ENGICE=16 STRUC=1 "
             "IGNITION=2 HEAT=1"},
    {23, "", "SMOKE=1 BELTS=1 ENGINES=48 V1=0 V2=0 VR=0 CABINALT=1000"},
    {55, "", "SMOKE=0 STRUC=1 HEAT=1"},  // signs marked taken on the first update: no change seen yet
    {56, "", "SMOKE=1 BELTS=1 BATTERY=1 CABINALT=1000 CABINROC=10000 GALLEY=1 IGNITION=1 HEAT=1 LGTNAV=1 LGTBEAC=1 "
             "LGTLL=1 CABINTEMP=83 STRUC=2 ENGICE=16"},
    {57, "(A:ELECTRICAL MASTER BATTERY,bool)=1", "GALLEY=2 LGTNAV=1 LGTBEAC=1 LGTLL=1 HEAT=1 CABINROC=10000 CABINALT=1000"},
    {58, "", "SMOKE=1 BELTS=1 IGNITION=1 HEAT=1 CABINTEMP=100 STRUC=1"},
    {60, "(A:ELECTRICAL MASTER BATTERY,bool)=0", "GALLEY=1 CABINALT=1000 CABINROC=10000 CABINTEMP=100"},
    {62, "", "SMOKE=1 BELTS=1 STRUC=1 ENGICE=16 CABINTEMP=122"},
    {63, "", "ENGICE=16 HEAT=1 CABINTEMP=118"},
    {69, "(A:LIGHT BEACON,bool)=0",
     "SMOKE=1 BELTS=1 CABINTEMP=100 CABINROC=10000 CABINALT=1000 BRAKETEMP=1000 STRUC=1 LGTBEAC=1 AUTOPILOT=32768 "
     "BATTERY=1 LGTNAV=1 LGTLL=1 IGNITION=1 GALLEY=2 HEAT=1"},
    {24, "", "SMOKE=1 BELTS=1 GALLEY=1 LGTLL=1 LGTNAV=1 LGTBEAC=1 IGNITION=1"},
    {25, "", "SMOKE=1 BELTS=1 GALLEY=1 LGTLL=1 LGTNAV=1 LGTBEAC=1"},
    {26, "", "BELTS=0 HEAT=1 IGNITION=2 LGTLL=1 LGTBEAC=1 LGTNAV=1"},
    {27, "", "SMOKE=1 BELTS=1 LGTLL=1 LGTNAV=1 CABINTEMP=100 IGNITION=1 ENGINES=48"},
    {28, "", "SMOKE=1 BELTS=1 HEAT=1 IGNITION=1"},
    {29, "", "LGTLL=1 HEAT=1 IGNITION=1 AUTOPILOT=32768"},
    {30, "(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)=0",  // signs off at 1: 0 is on
     "SMOKE=2 BELTS=2 HEAT=1 ENGICE=16 STRUC=1 ENGINES=48 V2=0 VR=0 CABINROC=10000 CABINALT=1000 IGNITION=1"},
    {32, "", "SMOKE=1 BELTS=1 CABINROC=4988 CABINALT=1000 GALLEY=1 HEAT=1 IGNITION=1"},
    {33, "", "SMOKE=1 BELTS=1 LGTLL=1 LGTNAV=1 STRUC=1 ENGICE=16 HEAT=1 IGNITION=1 GALLEY=1"},
    {34, "",  // variant B (no type, the switch at 0): signs off at 50
     "SMOKE=2 BELTS=2 LGTNAV=0 LGTBEAC=0 CABINTEMP=121 CABINROC=7750 CABINALT=1000 GALLEY=2 BRAKETEMP=1000 LGTLL=1 "
     "HEAT=1 IGNITION=2 STRUC=2 AUTOPILOT=32768"},
    {35, "", "IGNITION=1 HEAT=1"},
    {37, "",  // -17.8 C is outside the first reading's window: no CABINTEMP
     "SMOKE=1 BELTS=1 CABINTEMP=0 GALLEY=1 CABINROC=10000 CABINALT=1000 LGTLL=1 IGNITION=1 HEAT=1 ENGICE=16 STRUC=1 V1=0"},
    {39, "", "SMOKE=1 BELTS=1 GALLEY=1 HEAT=1 IGNITION=1 ENGICE=16 STRUC=1 AUTOPILOT=32768"},
    {43, "", "SMOKE=1 BELTS=1 CABINTEMP=100 CABINROC=7500 CABINALT=-1000 GALLEY=1 HEAT=1 IGNITION=1 STRUC=1 ENGICE=16"},
    {45, "", "SMOKE=2 BELTS=2 GALLEY=1 ENGICE=16 STRUC=1"},  // signs off at -1: 0 is on
    {47, "", "SMOKE=1 BELTS=1 AUTOPILOT=32768 LGTLL=1 GALLEY=1 IGNITION=1 HEAT=1 ENGICE=16 STRUC=1 V1=0 CABINTEMP=117"},
    {48, "", "BELTS=1 SMOKE=2 LGTLL=1 LGTNAV=2 LGTBEAC=2 HEAT=2 IGNITION=1 CABINTEMP=82 CABINALT=1000 CABINROC=10000 "
             "ENGICE=19 STRUC=2"},
    {49, "", "HEAT=1 IGNITION=2 CABINROC=10000 CABINALT=1000 ENGICE=16"},
    {50, "", "IGNITION=1 HEAT=1 GALLEY=1 LGTBEAC=1 LGTLL=1 ENGICE=16 STRUC=1"},
    {51, "(A:GENERAL ENG RPM:1,Rpm)=0;(A:GENERAL ENG RPM:2,Rpm)=0",
     "CABINTEMP=100 STRUC=1 ENGINES=48 ENGICE=16 HEAT=1 IGNITION=1 GALLEY=1"},
    {52, "(A:AMBIENT TEMPERATURE,celsius)=20", "SMOKE=1 STRUC=1 HEAT=1 CABINTEMP=120 IGNITION=1 GALLEY=1 ENGINES=48"},
    {53, "", "SMOKE=1 BELTS=1 CABINROC=0 CABINALT=0 BRAKETEMP=1000 GALLEY=2 IGNITION=1 HEAT=1 STRUC=1 CABINTEMP=100"},
    {54, "", "LGTLL=0 SMOKE=1 BELTS=1 CABINTEMP=120 HEAT=1 GALLEY=1 ENGINES=48 IGNITION=1 STRUC=1 ENGICE=16"},
    {59, "", "LGTBEAC=1 ENGICE=16"},
    {61, "", "SMOKE=1 BELTS=1 IGNITION=1 HEAT=1 STRUC=1 GALLEY=1 GEAR=1 CABINTEMP=110"},
    {65, "", "SMOKE=1 HEAT=1 CABINTEMP=116 GALLEY=1 ENGICE=16 STRUC=1"},
    {66, "",  // signs off at 1 and 2: 0 is on
     "BELTS=2 SMOKE=2 IGNITION=1 CABINTEMP=100 HEAT=1 GALLEY=1 STRUC=2 BATTERY=1 AUTOPILOT=32768"},
    {67, "(A:Eng1 N1 RPM,percent)=0;(A:Eng2 N1 RPM,percent)=0",
     "SMOKE=1 HEAT=1 ENGINES=48 ENGICE=16 STRUC=1 IGNITION=1 LGTLL=1"},
    {70, "", "SMOKE=1 BELTS=1 BATTERY=1 LGTLL=1 LGTNAV=1 LGTBEAC=1 HEAT=1 IGNITION=1 CABINTEMP=100 CABINROC=10000 "
             "CABINALT=1000 AUTOPILOT=32768 ENGICE=16 STRUC=1"},
    {31, "", "BELTS=1 SMOKE=1 PBRAKE=1 HEAT=1 LGTBEAC=1 LGTNAV=1 LGTLL=1 BATTERY=1 GALLEY=1 ENGICE=16 STRUC=1 "
             "AUTOPILOT=32768 EXITS=4096"},
    {36, "(A:AMBIENT TEMPERATURE,celsius)=15",
     "SMOKE=1 BELTS=1 LGTLL=1 LGTNAV=1 LGTBEAC=1 GALLEY=1 CABINALT=-1000 CABINROC=7000 HEAT=1 IGNITION=1 ENGINES=48 "
     "STRUC=1 ENGICE=16 GFORCE=10000 VSPEED=10000 CABINTEMP=0 GEAR=2 FLAP_L=100 FLAP_R=100"},
    {38, "", "SMOKE=1 BELTS=1 CABINTEMP=121 CABINROC=7500 CABINALT=1000 GALLEY=1 HEAT=1 IGNITION=1 AUTOPILOT=32768 "
             "EXITS=4096"},
    {40, "", "SMOKE=1 IGNITION=1 HEAT=1 STRUC=1 LGTLL=1 ENGICE=16 GALLEY=1 AUTOPILOT=32768 EXITS=4096"},
    {41, "", "SMOKE=1 BELTS=1 GALLEY=1 HEAT=1 CABINTEMP=93 ENGICE=16 STRUC=1 BATTERY=1 IGNITION=1 EXITS=4096"},
    {42, "", "SMOKE=1 BELTS=1 LGTNAV=1 LGTBEAC=1 CABINTEMP=118 CABINALT=1000 CABINROC=8000 ENGICE=16 AUTOPILOT=32768 "
             "EXITS=4096"},
    {44, "", "SMOKE=1 BELTS=1 GALLEY=2 HEAT=1 IGNITION=1 LGTNAV=1 LGTLL=1"},  // the first update's start values
    {46, "", "SMOKE=1 BELTS=1 GALLEY=1 CABINALT=1000 CABINROC=10000 HEAT=1 ENGICE=16 STRUC=1 AUTOPILOT=32768 LGTLL=1 "
             "BRAKETEMP=1000 EXITS=4096"},
    {64, "", "SMOKE=1 BELTS=1 AUTOPILOT=32768 BATTERY=1 GALLEY=1 HEAT=1 IGNITION=1 EXITS=4096 FLAP_L=0 FLAP_R=0"},
};

// A fixture that turns the reader's fields on.
constexpr Case kOn[] = {
    {2,
     "(L:AB_OVH_NO_SMOKING,number)=50;(L:AB_OVH_SEATBELT,number)=50;(L:AB_OVH_ZONETEMP2_disp,number)=20;"
     "(L:AB_OVH_ZONETEMP3_disp,number)=23;(L:Cab_climrate,number)=500;(L:Cab_altitude,number)=6000;"
     "(L:DC1_Avail,bool)=1;(L:DC2_Avail,bool)=1;(L:Left1_wheel_temp,number)=100;(L:Left2_wheel_temp,number)=250.7;"
     "(L:Right3_wheel_temp,number)=90;(L:Right4_wheel_temp,number)=10;(L:AB_OVH_ANTIICE_PROBEWINDOW,number)=1;"
     "(L:AB_PDS_ignition,number)=1;(L:AB_OVH_ANTIICE_WING,bool)=1;(A:LIGHT BEACON,bool)=0;(L:LIGHT_BEACON,bool)=1;"
     "(L:AB_AP_AP2,number)=1",
     "SMOKE=2 BELTS=2 CABINTEMP=121 CABINROC=10500 CABINALT=7000 GALLEY=2 BRAKETEMP=1250 HEAT=2 IGNITION=2 STRUC=2 "
     "LGTBEAC=2 AUTOPILOT=32769 BATTERY=0"},
    {3,
     "(L:ASCRJ_OVHD_NO_SMOKING,number)=2;(L:ASCRJ_OVHD_SEAT_BELTS,number)=1;(L:ASCRJ_EXTL_BEACON,number)=1;"
     "(L:ASCRJ_NAV_LIGHTS_NIGHT,number)=1;(L:ASCRJ_TAXI_LIGHT_RIGHT,number)=1;(L:ASCRJ_GEAR_NOSE_POS,number)=1",
     "SMOKE=2 BELTS=1 LGTBEAC=2 LGTNAV=2 LGTLL=2 GEAR=2"},
    {4,
     "(L:No_Smoking_sw,number)=100;(L:Seatbelts_sw,number)=100;(L:FDR_Windowheat_Sw,number)=1;"
     "(L:Ign_Mode_Guard,number)=1;(L:FDR_PropDeice,number)=1;(L:FDR_Intake_DeflectorL_val,number)=1;"
     "(L:FDR_EngL_Intake_De_ice,number)=1;(L:FDR_Intake_DeflectorR_val,number)=1;(L:FDR_EngR_Intake_De_ice,number)=1;"
     "(L:AI_ManAuto_sw,number)=1;(L:Twot_Enge1_Fire,number)=1;(L:Engine_Failure_L,number)=1;(L:FDR_AP_Master,number)=1",
     "SMOKE=2 BELTS=2 HEAT=2 IGNITION=2 ENGICE=19 STRUC=2 FAULT=701 AUTOPILOT=32769"},
    {5,
     "(L:DUMMY_SMOKE_SWITCH,position)=1;(L:O13_001_SW2, number)=1;(L:bus_battery,enum)=1.7;"
     "(L:U11_015_NDL,number)=-300.5;(L:U11_010_NDL,number)=5000;(L:O17_005_state, number)=1;"
     "(L:O06_002_GL5,number)=1;(L:O22_004_SW3,number)=1;(L:L04_003_FLAG1,enum)=40;(L:L04_003_FLAG2,enum)=45;"
     "(L:L04_003_FLAG3,enum)=50",
     "CABINTEMP=122 SMOKE=2 BELTS=2 GALLEY=2 CABINROC=9700 CABINALT=6000 LGTLL=2 IGNITION=1 HEAT=1 V1=150 VR=160 V2=170"},
    {6,
     "(L:CABCALL_O14_001_SW2_POS,position)=100;(L:CABCALL_O14_002_SW2_POS,position)=100;"
     "(L:ELEC_U02_010_SW2_POS,enum)=1;(L:ELEC_U02_011_SW2_POS,enum)=1;(L:PRESS_U11_010_NDL2_POS,enum)=4000;"
     "(L:PRESS_U11_015_NDL_POS,enum)=-200;(L:PRESS_U11_004_NDL_POS,position)=22;(L:ENG_O12_002_SW2_POS,position)=1;"
     "(L:ANTIICE_O17_001_SW2_POS,position)=1;(L:ANTIICE_O17_002_SW2_POS,position)=1;"
     "(L:ANTIICE_O17_011_SW2_POS,position)=1;(L:ANTIICE_O17_013_SW2_POS,position)=1;(L:LIGHT_NAV_ON,enum)=1;"
     "(L:LIGHT_LLOB_LEFT_ON,enum)=1;(L:L04_003_MARKER2_POS,enum)=60;(L:L04_003_MARKER3_POS,enum)=65",
     "SMOKE=2 BELTS=2 GALLEY=1 CABINALT=5000 CABINROC=9800 CABINTEMP=122 IGNITION=2 HEAT=2 LGTNAV=2 LGTLL=2 V1=190 "
     "VR=190 V2=200"},
    {7,
     "(L:O14_003_SW3,position)=-1;(L:O14_004_SW3,position)=1;(L:O07_008_SW2,position)=1;(L:O26_005_NDL,number)=21;"
     "(L:light_nav,bool)=1;(L:O06_003_SW2,position)=1;(L:O06_004_SW2,position)=1;(L:O19_005_LT,position)=1;"
     "(L:O19_006_LT,position)=1;(L:O19_007_LT,position)=1;(L:O19_008_LT,position)=1;(L:O25_001_NDL2,number)=5.5;"
     "(L:O25_003_NDL1,feet per minute)=800.4;(L:O18_001_GL4,position)=2;(L:O18_002_GL4,position)=3",
     "SMOKE=1 BELTS=2 GALLEY=2 CABINTEMP=121 LGTNAV=2 LGTLL=2 HEAT=2 CABINALT=6500 CABINROC=10800 IGNITION=2"},
    {8,
     "(L:HB001KN3POS,enum)=100;(L:HB002KN3POS,enum)=100;(L:LL02POS,position)=1;(L:HD002_ARROWALT,number)=20000;"
     "(L:HD003_ARROWRATE,fpm)=-500.4;(L:AirTemp_HH001,position)=295.15;(L:AirTemp_HH002,position)=296.15;"
     "(L:AirTemp_HH003,position)=297.15;(L:LUtilityBus,position)=1;(L:RUtilityBus,position)=1;"
     "(L:OR006kn5Pos,number)=51;(L:OR007kn5Pos,number)=51;(L:EI_WINDOW_HEAT,number)=1;(L:AIceSw_OU001,number)=1;"
     "(L:AIceLSw_OU004,number)=1;(L:AIceRSw_OU005,number)=1;(L:AIceRLt_OU005,number)=1",
     "SMOKE=2 BELTS=2 LGTLL=2 CABINALT=9292 CABINROC=9500 CABINTEMP=123 GALLEY=2 IGNITION=2 HEAT=1 STRUC=2 ENGICE=17"},
    {9,
     "(L:O08_001_GL3,position)=100;(L:O08_007_GL3,position)=100;(L:O08_013_SW2,number)=1;(L:O14_002_BUT,number)=1;"
     "(L:O14_001_BUT,number)=1;(L:O03_006_BUT,number)=1;(L:O10_003_GL3,number)=2;(L:O10_005_GL3,number)=2;"
     "(L:O06_001_LT1,number)=1;(L:O06_002_LT1,number)=1;(L:O06_003_LT1,number)=1;(L:O06_004_LT1,number)=1;"
     "(L:O13_001_GL3,number)=1;(L:O13_002_GL3,number)=1;(L:O13_003_GL3,number)=1",
     "SMOKE=2 BELTS=2 LGTLL=2 LGTNAV=2 LGTBEAC=2 GALLEY=2 IGNITION=2 HEAT=2 STRUC=2 ENGICE=19"},
    {10,  // no power: the power rows are off whatever the lamps say
     "(A:ELECTRICAL MASTER BATTERY,bool)=0;(L:O25_005_BUT,bool)=1;(L:O25_002_BUT,bool)=1;(L:O15_001_LT0,bool)=1;"
     "(L:U09_004_NDL,number)=25;(L:U09_006_NDL,number)=3;(L:U10_012_NDL,position)=77",
     "SMOKE=2 BELTS=2 GALLEY=1 LGTNAV=1 LGTBEAC=1 IGNITION=2 HEAT=1 CABINROC=10500 CABINALT=4000 CABINTEMP=125"},
    {11,
     "(A:ELECTRICAL MASTER BATTERY,bool)=0;(L:ASD_SWITCH_WSHLD_ANTIICE_PILOT,number)=1;"
     "(L:ASD_SWITCH_WSHLD_ANTIICE_COPILOT,number)=1;(L:ASD_KNOB_CABIN_TEMP_MODE,number)=1;"
     "(L:ASD_KNOB_CABIN_TEMP,number)=75.2;(L:ASD_SWITCH_SURFACE_DEICE,number)=1;(A:ENG ANTI ICE:1,number)=1;"
     "(A:ENG ANTI ICE:2,number)=1",
     "HEAT=2 GALLEY=1 CABINTEMP=124 STRUC=2 ENGICE=19"},
    {14, "(L:ASD_SWITCH_F406_NO_SMOKING,number)=1;(L:ASD_SWITCH_F406_SEAT_BELT,number)=1;"
         "(L:ASD_F406_KNOB_CABIN_HEAT_AUTO,number)=57",
     "SMOKE=2 BELTS=2 CABINTEMP=122"},
    {15,
     "(L:ASD_SWITCH_PASS_SAFETY,number)=1;(L:ASD_SWITCH_C2_WS_BLEED,number)=1;(L:ASD_SWITCH_C2_ANTIICE_L,number)=1;"
     "(L:ASD_SWITCH_C2_ANTIICE_R,number)=1;(L:ASD_SWITCH_C2_SURFACE,number)=1",
     "BELTS=2 HEAT=2 ENGICE=19 STRUC=2"},
    {16, "(L:ASD_SWITCH_F406_NO_SMOKING,number)=1;(L:ASD_DO228_SWITCH_SHIELD_METALIC,number)=1", "SMOKE=2 BELTS=1 HEAT=2"},
    {17,
     "(L:ASD_SWITCH_SIGNS_OUTLET_EMB100,number)=2;(L:WindshieldHeatersLeft,number)=1;"
     "(L:WindshieldHeatersRight,number)=1;(L:ASD_SWITCH_LANDING_TAXI_EMB500,number)=1;"
     "(L:ASD_SWITCH_WINGSTAB_EMB100,number)=1;(L:ASD_KNOB_CABIN_TEMP_EBM100,number)=100",
     "SMOKE=2 BELTS=2 HEAT=2 LGTLL=2 STRUC=2 CABINTEMP=131"},
    {18,
     "(L:ASD_BTN_PC12_NOSMOKE,number)=1;(L:ASD_BTN_PC12_SEATBELT,number)=1;(L:ASD_BTN_PC12_LH_WSH,number)=1;"
     "(L:ASD_BTN_PC12_RH_WSH,number)=1;(L:ASD_BTN_PC12_IGNITION,number)=1;(L:ASD_BTN_PC12_LANDING,number)=1",
     "SMOKE=2 BELTS=2 HEAT=2 IGNITION=2 LGTLL=2"},
    {19,
     "(L:CLSB146_SEATBELTS,enum)=2;(L:CLSB146_NO_SMOKING,enum)=1;(L:CLSB146_GALLEY_SW,enum)=1;"
     "(L:CLSB146_CABIN_TEMP,celsius)=22;(L:CLSB146_BRAKE_TEMP_LEFT,celsius)=100;(L:CLSB146_BRAKE_TEMP_RIGHT,celsius)=201;"
     "(L:CLSB146_HEAT_SCREEN_L,enum)=1;(L:CLSB146_HEAT_SCREEN_R,enum)=1;(L:CLSB146_CONT_IGN_A_MODE,enum)=1;"
     "(L:CLSB146_CONT_IGN_B_MODE,enum)=1;(L:CLSB146_ICE_HEAT_TAIL,enum)=1;(L:CLSB146_ICE_WING_INNER,enum)=1;"
     "(L:CLSB146_ICE_WING_OUTER,enum)=1;(L:CLSB146_ICE_ENG_1,enum)=1;(L:CLSB146_ICE_ENG_2,enum)=1;"
     "(L:CLSB146_ICE_ENG_3,enum)=1;(L:CLSB146_ICE_ENG_4,enum)=1;(L:CLSB146_PUMP_ENG_1_ACTIVE,enum)=1;"
     "(L:CLSB146_PUMP_ENG_3_ACTIVE,enum)=1;(L:CLSB146_BATT_1_MODE,enum)=1;(L:CLSB146_BATT_2_MODE,enum)=1;"
     "(L:BAe146_GH_DOOR2,enum)=1;(L:BAe146_GH_DOOR4,enum)=1",
     "BELTS=2 SMOKE=2 GALLEY=2 CABINTEMP=122 BRAKETEMP=1150 HEAT=2 IGNITION=2 STRUC=2 ENGICE=31 ENGINES=53 BATTERY=2 "
     "EXITS=4099"},
    {20,
     "(L:SMOKING SIGN,number)=1;(L:SEATBELT SIGN,number)=1;(L:V1,number)=80;(L:VR,number)=85;(L:V2,number)=90;"
     "(L:VFR,number)=60;(L:GLY_BUS_TIE_1,number)=1;(L:GLY_BUS_TIE_2,number)=1;(L:GLY_BUS_TIE_3,number)=1;"
     "(L:IGN_MODE_SET,number)=2;(L:WINDSHLD_HEAT_L,number)=1;(L:WINDSHLD_HEAT_R,number)=1;"
     "(L:WING_ANTI_ICE_SW,number)=1;(L:D10DOOR5,enum)=1;(L:D10DOORFB,enum)=1;(L:D10DOOR6,enum)=1",
     "SMOKE=2 BELTS=2 V1=150 VR=155 V2=160 VREF=130 GALLEY=2 IGNITION=1 HEAT=2 STRUC=2 EXITS=4103"},
    {21,
     "(L:dc9_no_smoking,number)=2;(L:dc9_seatbelt,number)=2;(L:dc9_aircond_press_left,number)=10;"
     "(L:dc9_aircond_press_right,number)=8;(L:dc9_aircond_temperature,number)=71.7;"
     "(L:dc9_cabin_press_cabin_climb,number)=150;(L:dc9_cabin_press_needle_2,number)=45;(L:dc9_elec_galley_pwr,bool)=1;"
     "(L:dc9_antiice_ws_anti_ice,bool)=1;(L:dc9_ignition,number)=2;(A:Light landing,bool)=1;"
     "(L:dc9_anti_collision_lights,number)=1;(L:dc9_antiice_engine_left,bool)=1;(L:dc9_antiice_engine_right,bool)=1;"
     "(L:dc9_antiice_air_foil_1,bool)=1;(L:dc9_antiice_air_foil_2,bool)=1",
     "SMOKE=2 BELTS=2 CABINTEMP=122 CABINROC=10050 CABINALT=5500 GALLEY=2 HEAT=2 IGNITION=1 LGTLL=2 LGTBEAC=2 ENGICE=19 "
     "STRUC=2"},
    {22,
     "(L:XML_PAX_NOSMKNG,number)=1;(L:XML_PAX_SEATBELT,number)=1;(L:ELEC_XML_Switch_GALLEY,bool)=1;"
     "(L:XML_LIGHT_LandLeft_Switch,number)=2;(L:XML_LIGHT_LandRight_Switch,number)=2;(L:XML_LIGHT_Nav_Switch,bool)=1;"
     "(L:PRESS_XML_CabVS,number)=-300;(L:PRESS_XML_CabAlt,number)=2500;(L:XML_BRAKE_TEMP_L,number)=120;"
     "(L:XML_BRAKE_TEMP_R,number)=130;(L:XML_Switch_ANTIICE_ENG1,enum)=1;(L:XML_Switch_ANTIICE_ENG2,enum)=1;"
     "(L:XML_Switch_ANTIICE_TAIL,number)=1;(L:XML_Switch_ANTIICE_WING,number)=1;(L:XML_Switch_ENG_IGNITION,number)=1;"
     "(L:XML_Switch_HEAT_WindowL,number)=1;(L:XML_Switch_HEAT_WindowR,number)=1",
     "SMOKE=2 BELTS=2 GALLEY=2 LGTLL=2 LGTNAV=2 CABINROC=9700 CABINALT=3500 BRAKETEMP=1130 ENGICE=19 STRUC=2 "
     "IGNITION=1 HEAT=2"},
    {56,
     "(L:DC8_Smoke,number)=1;(L:DC8_Belt,number)=1;(L:Batt_Bus_Pwr,number)=1;(L:DC8_Cabin_Altitude,feet)=3000;"
     "(L:DC8_Cabin_VS, feet per minute)=500.4;(L:DC8_ice_galley_sw,number)=1;(L:DC8_cont_ign_sw,number)=1;"
     "(L:DC8_WS_heat,number)=1;(L:DC8_nav_lights_sw,number)=1;(L:DC8_Strobe_sw,number)=1;(L:DC8_Land_Lights,number)=1;"
     "(L:DC8_cabin_temp,fahrenheit)=-300;(L:DC8_ice_timer_sw,number)=1;(L:DC8_IE_ice_sw,number)=1;"
     "(L:DC8_OE_ice_sw,number)=1",
     "SMOKE=2 BELTS=2 BATTERY=2 CABINALT=4000 CABINROC=10500 GALLEY=2 IGNITION=2 HEAT=2 LGTNAV=2 LGTBEAC=2 LGTLL=2 "
     "CABINTEMP=0 STRUC=1 ENGICE=31"},
    {57,
     "(A:ELECTRICAL MASTER BATTERY,bool)=1;(L:tr122light,enum)=2;(L:tr124light,enum)=2;(L:tr069Light,bool)=1;"
     "(L:b202SwVar,number)=1;(L:b204SwVar,number)=1;(L:iCabinVertical,position)=2.5;(L:iCabinAlt,feet)=3000",
     "GALLEY=2 LGTNAV=2 LGTBEAC=2 LGTLL=2 HEAT=2 CABINROC=10500 CABINALT=4000"},
    {58,
     "(L:ASD_SAAB340B_SWITCH_NO_SMOKING,number)=1;(L:ASD_SAAB340B_TAPADO_SWITCH_IGN_START_L,number)=2;"
     "(L:ASD_SAAB340B_TAPADO_SWITCH_IGN_START_R,number)=2;(L:ASD_SAAB340B_SWITCH_L_SIDE,number)=1;"
     "(L:ASD_SAAB340B_SWITCH_R_SIDE,number)=1;(L:ASD_SAAB340B_SWITCH_L_FRONT,number)=1;"
     "(L:ASD_SAAB340B_SWITCH_R_FRONT,number)=1;(L:SAAB340B_NEEDLE_CABIN_TEMP,number)=-150;"
     "(L:ASD_SAAB340B_SWITCH_AUTO_CYCLING,number)=1",
     "SMOKE=2 BELTS=1 IGNITION=2 HEAT=2 CABINTEMP=0 STRUC=2"},
    {60,
     "(A:ELECTRICAL MASTER BATTERY,bool)=1;(L:CabinAlt,feet)=5000;(L:CabinAltRate,fpm)=-400.4;(L:CabinTemp,celsius)=21",
     "GALLEY=2 CABINALT=6000 CABINROC=9600 CABINTEMP=121"},
    {62, "(L:ASD_ATR42_BTN_DE_ICING_AIR_FRAME,number)=1;(L:ASD_ATR42_BTN_ANTI_ICING_PROP1,number)=1;"
         "(L:ASD_ATR42_BTN_ANTI_ICING_PROP2,number)=1",
     "STRUC=2 ENGICE=19 CABINTEMP=122"},
    {63, "(L:ASD_PA46500TP_SWITCH_PROP_HEAT,number)=1;(L:ASD_PA46500TP_SWITCH_WINDSHIELD,number)=1;"
         "(L:ASD_PA46500TP_KNOB_ECS_TEMP,number)=1",
     "ENGICE=17 HEAT=2 CABINTEMP=122"},
    {69,
     "(A:LIGHT BEACON,bool)=1;(L:AB_VC_OVH_ELEC_BAT2_OFF_PB,number)=1;(L:AB_VC_OVH_ExtLight_NavLogo_Sw,number)=1;"
     "(L:AB_VC_OVH_ExtLight_Landing_Sw,number)=1;(L:AB_PDS_ignition,number)=2;(L:AB_VC_OVH_ELEC_GALLEY_OFF,number)=1;"
     "(L:AB_OVH_ANTIICE_PROBEWINDOW,number)=1",
     "LGTBEAC=2 BATTERY=2 LGTNAV=2 LGTLL=2 IGNITION=2 GALLEY=1 HEAT=2"},
    {24,
     "(L:EmbSmokeLt,number)=1;(L:EmbFstnLt,number)=1;(L:EmbBatt1,number)=1;(L:EmbBatt2,number)=1;"
     "(L:EmbDcBusTies,number)=1;(L:EmbLandLt,number)=1;(L:EmbNavLt,number)=1;(L:EmbBcnLt,number)=1;"
     "(L:EmbIgnitionL,number)=1;(L:EmbIgnitionR,number)=1",
     "SMOKE=2 BELTS=2 GALLEY=2 LGTLL=2 LGTNAV=2 LGTBEAC=2 IGNITION=2"},
    {25,  // shed bus 1: the second engine turning is power enough
     "(L:ErjSmokeLt,number)=1;(L:ErjFstnLt,number)=1;(L:ErjShedBus,number)=1;(A:GENERAL ENG RPM:1,Rpm)=0;"
     "(A:GENERAL ENG RPM:2,Rpm)=5;(L:ErjLandLt,number)=1;(L:ErjNavLt,number)=1;(L:ErjBcnLt,number)=1",
     "SMOKE=2 BELTS=2 GALLEY=2 LGTLL=2 LGTNAV=2 LGTBEAC=2"},
    {27,
     "(L:ATRNoSmoking,number)=1;(L:ATRSeatbelts,number)=1;(L:ATRLdgLeft,number)=1;(L:ATRLdgRight,number)=1;"
     "(L:ATRNav,number)=1;(L:ATRCabinTemp,number)=22;(L:ATREngStart,number)=4;(A:GENERAL ENG COMBUSTION:1,bool)=1;"
     "(A:GENERAL ENG COMBUSTION:2,bool)=1;(L:ATRPropBrake,number)=1",
     "SMOKE=2 BELTS=2 LGTLL=2 LGTNAV=2 CABINTEMP=122 IGNITION=2 ENGINES=49"},  // the brake holds propeller 2
    {28,
     "(L:NOSMOKING402,number)=1;(L:SEATBELTS402,number)=1;(L:WSHIELDHEATER,number)=1;"
     "(L:IGNITION_OVERRIDE1_LIGHT,number)=1;(L:IGNITION_OVERRIDE2_LIGHT,number)=1",
     "SMOKE=2 BELTS=2 HEAT=2 IGNITION=2"},
    {29, "(L:TAXI_LAND,number)=1;(L:WSHLD_HEAT,number)=1;(L:LTS_IGN1,number)=1;(L:LTS_IGN2,number)=1;(L:AUTOPILOT,number)=1",
     "LGTLL=2 HEAT=2 IGNITION=2 AUTOPILOT=32769"},
    {32,
     "(L:VC_No_Smoking_SW_VAL,enum)=2;(L:VC_Fasten_Belts_SW_VAL,enum)=2;(L:VC_Cabin_Rate_Indicator_neddle_val,enum)=55;"
     "(L:VC_Cabin_Alt_Indicator_neddle_val,enum)=3;(L:VC_CAB_UTIL_SW_VAL,enum)=1;"
     "(L:VC_Window_Heat_Switch_1_SW_VAL,number)=1;(L:VC_Window_Heat_Switch_2_SW_VAL,number)=1;"
     "(L:VC_Window_Heat_Switch_3_SW_VAL,number)=1;(L:VC_Window_Heat_Switch_4_SW_VAL,number)=1;"
     "(L:VC_Engine_1_Start_SW_VAL,number)=2;(L:VC_Engine_2_Start_SW_VAL,number)=2",
     "SMOKE=2 BELTS=2 CABINROC=10488 CABINALT=2500 GALLEY=2 HEAT=2 IGNITION=2"},
    {33,
     "(L:VC_744_Smoking_Signs_SW_VAL,enum)=2;(L:VC_744_Seatbelts_Signs_SW_VAL,enum)=2;"
     "(L:VC_744_Landing_light_INBD_L_SW_VAL,bool)=1;(L:iFly_744_Animation_Nav_Light_Display_VAL,number)=1;"
     "(L:VC_744_Wing_AntiIce_SW_VAL,enum)=2;(L:VC_744_Engine_AntiIce_1_SW_VAL,enum)=2;"
     "(L:VC_744_Engine_AntiIce_2_SW_VAL,enum)=2;(L:VC_744_Engine_AntiIce_3_SW_VAL,enum)=2;"
     "(L:VC_744_Engine_AntiIce_4_SW_VAL,enum)=2;(L:VC_744_Window_Heat_1_SW_VAL,number)=2;"
     "(L:VC_744_Window_Heat_2_SW_VAL,number)=2;(L:VC_744_Continuous_Ignition_SW_VAL,number)=1;"
     "(L:VC_744_Utlity_R_SW_VAL,number)=2",
     "SMOKE=2 BELTS=2 LGTLL=2 LGTNAV=2 STRUC=2 ENGICE=31 HEAT=2 IGNITION=2 GALLEY=2"},
    {35, "(L:LHC JET IGNITER,number)=1;(L:Windscreen Deicer Switch,number)=1", "IGNITION=2 HEAT=2"},
    {43,
     "(L:NoSmokingSigns,number)=1;(L:FastenSeatbeltSigns,number)=1;(L:CabinTempAdjusted,number)=21.5;"
     "(L:CabRateNeedle,number)=56;(L:CabAltNeedle,number)=50;(L:BusRightEssPowered,number)=1;"
     "(L:RIGHTWSANTICE,number)=1;(L:LEFTIGNITION,number)=1;(L:RIGHTIGNITION,number)=1;(L:LeftAirData,enum)=1;"
     "(L:RightAirData,enum)=1;(L:LeftElevHornAntice,enum)=1;(L:RightElevHornAntice,enum)=1;(L:RightPropDeice,enum)=1",
     "SMOKE=2 BELTS=2 CABINTEMP=121 CABINROC=10300 CABINALT=4000 GALLEY=2 HEAT=2 IGNITION=2 STRUC=2 ENGICE=17"},
    {45,
     "(L:No smoking sign,number)=-1;(L:Seatbelt sign,number)=1;(L:l_utility_bus,number)=1;(L:r_utility_bus,number)=1;"
     "(L:l_eng_anti_ice_valve,number)=2;(L:r_eng_anti_ice_valve,number)=2;(L:wing_anti_ice_valve,number)=2",
     "SMOKE=1 BELTS=2 GALLEY=2 ENGICE=19 STRUC=2"},
    {47,
     "(L:no_smoking_switch,enum)=1;(L:fasten_seat_belts_switch,enum)=1;(L:autopilot_master_switch,number)=1;"
     "(L:taxi_landing_lights_switch,number)=1;(L:elec_galley_switch,number)=1;(L:cont_ign_a_switch,number)=1;"
     "(L:cont_ign_b_switch,number)=1;(L:l_screen_heat_switch,number)=1;(L:r_screen_heat_switch,number)=1;"
     "(L:eng_eng1_anti_ice_switch,number)=1;(L:eng_eng2_anti_ice_switch,number)=1;(L:annun_ice_intake2_lo,number)=1;"
     "(L:inner_wing_anti_ice_switch,number)=1;(L:outer_wing_anti_ice_switch,number)=1;(L:tail_anti_ice_switch,number)=1;"
     "(L:QW_TMS_ON,number)=1;(L:ias_y_bug,number)=130;(L:ias_r_bug,number)=125;(L:cabin_tmp_knob_pos,number)=5",
     "SMOKE=2 BELTS=2 AUTOPILOT=32769 LGTLL=2 GALLEY=2 IGNITION=2 HEAT=2 ENGICE=17 STRUC=2 V1=125 VR=130 V2=135 "
     "CABINTEMP=122"},
    {48,
     "(L:MP_LTS_SEATBELTS_Switch,number)=1;(L:MP_LTS_CABIN_Switch,number)=0;(L:MP_LTS_LDG_Switch,number)=2;"
     "(L:MP_LTS_NAV_Switch,number)=1;(L:MP_LTS_BEACON_Switch,number)=0;(L:MP_DEICE_WdShld_Heat_Switch,number)=1;"
     "(L:MP_ENG_02_IGNITION_Switch,number)=1;(L:MP_CP_Cabin_Temp_Needle,number)=71.7;"
     "(L:M3_CABIN_PRESS_ALTITUDE,feet)=4500.7;(L:M3_CABIN_PRESS_CLIMB_RATE,fpm)=-250.4;"
     "(L:MP_DEICE_Engine_L_Switch,number)=1;(L:MP_DEICE_Engine_R_Switch,number)=1;(L:MP_DEICE_Boots_Switch,number)=1",
     "BELTS=2 SMOKE=2 LGTLL=2 LGTNAV=1 LGTBEAC=2 HEAT=1 IGNITION=2 CABINTEMP=122 CABINALT=5500 CABINROC=9749 ENGICE=16 "
     "STRUC=1"},
    {49,
     "(L:Duke_Wshield_Heat,number)=1;(L:ignSwR,number)=1;(L:CabinAltRate,number)=300;(L:cabinAlt,feet)=6000;"
     "(L:fuelVentHeatL,bool)=1;(L:fuelVentHeatR,bool)=1",
     "HEAT=2 IGNITION=1 CABINROC=10300 CABINALT=7000 ENGICE=19"},
    {50,
     "(L:B717_ovhd_eng_ignition,number)=1;(L:B717_ovhd_ice_antifog,number)=1;(L:B717_ovhd_ice_antiice,number)=1;"
     "(L:B717_ovhd_elec_galley,number)=1;(L:B717_ovhd_lights_bcn,number)=1;(L:B717_ovhd_lights_ldgltr,number)=50;"
     "(L:B717_ovhd_ice_engl,number)=1;(L:B717_ovhd_ice_engr,number)=1;(L:B717_ovhd_ice_tail,number)=1;"
     "(L:B717_ovhd_ice_wing,number)=1",
     "IGNITION=2 HEAT=2 GALLEY=2 LGTBEAC=2 LGTLL=2 ENGICE=19 STRUC=2"},
    {51,
     "(L:totaltemp_cabin,number)=23;(L:AIRFRAMEDEICE,number)=2;(A:GENERAL ENG RPM:1,Rpm)=700;"
     "(A:GENERAL ENG RPM:2,Rpm)=500;(L:ENGICE1,number)=2;(L:ENGICE2,number)=2;(L:WINDSHLD1,number)=2;"
     "(L:WINDSHLD2,number)=2;(L:IGNICION1,number)=1;(L:OVHD_bat,number)=1;(L:ELEC_XFEED,number)=1;"
     "(L:GND_ELECTRIC_ON,number)=2;(L:BatteryCharger,number)=1",
     "CABINTEMP=123 STRUC=2 ENGINES=49 ENGICE=19 HEAT=2 IGNITION=2 GALLEY=2"},
    {52,  // fan and pack 2 off: the ambient 25.6 rounds to 26, above 23: 31
     "(A:AMBIENT TEMPERATURE,celsius)=25.6;(L:NOSMOKING_SWITCH,number)=1;(L:STRUCTURAL_DEICE_SWITCH,number)=1;"
     "(L:heatwindow1_switch,number)=1;(L:heatwindow2_switch,number)=1;(L:IGNITIONACTIVE,number)=1;"
     "(L:AC_indicator,number)=2;(L:AC_lockdisc2,number)=1;(L:AC_essxfer,number)=1;(L:TEMP_DUCTENG1,number)=1.45;"
     "(L:TEMP_DUCTENG2,number)=1.44",
     "SMOKE=2 STRUC=2 HEAT=2 CABINTEMP=131 IGNITION=2 GALLEY=2 ENGINES=49"},
    {53,
     "(L:Smoke sign,number)=1;(L:Seatbelt sign,number)=1;(L:PRESSURIZATION_CABIN,number)=1;(L:RECIRC,number)=1;"
     "(L:CabinAlt,number)=3000;(L:CabinRate,number)=-200;(L:BRAKE_LEFT_TEMP,number)=150;(L:BRAKE_RIGHT_TEMP,number)=90;"
     "(L:Ignition1,number)=2;(L:Ignition2,number)=2;(L:WINDSHILD1,number)=1;(L:WINDSHILD2,number)=1;"
     "(L:WING_ANTI_ICE,number)=1;(L:CABIN_TEMP_ACT,number)=21.6",
     "SMOKE=2 BELTS=2 CABINALT=4000 CABINROC=9800 BRAKETEMP=1150 GALLEY=2 IGNITION=2 HEAT=2 STRUC=2 CABINTEMP=122"},
    {61,
     "(L:No_smoking_sign,number)=2;(L:Seatbelt_sign,number)=2;(L:eng_1_start_knob,number)=3;"
     "(L:eng_2_start_knob,number)=4;(L:Heat_4,number)=1;(L:Heat_5,number)=1;(L:Heat_6,number)=1;(L:Heat_7,number)=1;"
     "(L:General_wing_anti_ice_position,number)=1;(L:L_bus_Utility_button,number)=1;(L:R_bus_Utility_button,number)=1;"
     "(L:L_bus_tie_button,number)=1;(L:R_bus_tie_button,number)=1;(L:GearAverage,number)=50;"
     "(L:CAB_TEMP_MID,number)=4;(L:CAB_TEMP_AFT,number)=6;(L:Trim_Air_AC,number)=1;(L:APU_BLEED_AIR,number)=80;"
     "(L:APU_Eng_bleed,number)=1",
     "SMOKE=2 BELTS=2 IGNITION=2 HEAT=2 STRUC=2 GALLEY=2 GEAR=2 CABINTEMP=122"},  // mean 5: table 22
    {65,
     "(L:NOSMOKING_SWITCH,number)=1;(L:heatwindow1_switch,number)=1;(L:heatwindow2_switch,number)=1;"
     "(L:VCOL_WNDSHLD_L,number)=1;(L:VCOL_WNDSHLD_R,number)=1;(L:VCOL_aircabin_f,number)=10;"
     "(L:VCOL_aircabin_a,number)=14;(L:VCOL_cabpwrstatus,number)=1;(L:Vcol_knob_Antiice_eng0,number)=2;"
     "(L:Vcol_knob_Antiice_eng1,number)=2;(L:Vcol_knob_Antiice_wing,number)=2",
     "SMOKE=2 HEAT=2 CABINTEMP=124 GALLEY=2 ENGICE=19 STRUC=2"},  // (20 + 29) / 2 = 24
    {66,
     "(L:Seatbelts, enum)=1;(L:NoSmoking, enum)=2;(L:StartSelect,enum)=3;(L:A300_FE_TEMP_2,number)=20;"
     "(L:A300_FE_TEMP_3,number)=21;(L:A300_FE_TEMP_4,number)=25;(L:WindowH1,enum)=1;(L:WindowH2,enum)=1;"
     "(L:WindowH3,enum)=2;(L:WindowH4,enum)=2;(L:A300_FE_ELEC_LOADSHED,number)=2;(L:DIceValve,number)=1;"
     "(L:A300_FE_ELEC_BATT_1,number)=1;(L:A300_FE_ELEC_BATT_2,number)=1;(L:A300_FE_ELEC_BATT_3,number)=1;"
     "(L:AutopilotSwitch1,number)=1",
     "BELTS=1 SMOKE=1 IGNITION=2 CABINTEMP=122 HEAT=2 GALLEY=2 STRUC=1 BATTERY=2 AUTOPILOT=32769"},
    {67,
     "(L:NOSMOKING_SWITCH, enum)=1;(L:VCOL_WNDSHLD_L,enum)=1;(L:VCOL_WNDSHLD_R,enum)=1;(A:Eng1 N1 RPM,percent)=20;"
     "(A:Eng2 N1 RPM,percent)=5.5;(L:VCOL_ANTIICE_ENG1,number)=1;(L:VCOL_ANTIICE_ENG2,number)=1;"
     "(L:VCOL_ANTIICE_WING,number)=1;(L:Ignition1,enum)=1;(L:Ignition2,enum)=1;(L:VCOL_TAXI_S,number)=1",
     "SMOKE=2 HEAT=2 ENGINES=51 ENGICE=17 STRUC=2 IGNITION=2 LGTLL=2"},  // engine 2 below 6 % N1: no anti-ice
    {70,
     "(L:0x11115, enum)=1;(L:B350i_BatterySwitch,bool)=1;(L:B350i_RecognitionLights,bool)=1;"
     "(L:B350i_NavigationLights,bool)=1;(L:B350i_BeaconLights,bool)=1;(L:B350i_WindshieldHeatPilot,bool)=1;"
     "(L:B350i_WindshieldHeatCoPilot,bool)=1;(L:B350i_EngIgnition:2,bool)=1;(L:KA350i_CabinAirTemp,celsius)=22;"
     "(L:KA350i_CabinClimbVS,number)=-3.5;(L:KA350i_CabinPressAltitude,number)=45;(L:B350i_APMaster,bool)=1;"
     "(L:B350i_EngineAntiIceLeft,bool)=1;(L:B350i_TailDeice,bool)=1",
     "SMOKE=2 BELTS=2 BATTERY=2 LGTLL=2 LGTNAV=2 LGTBEAC=2 HEAT=2 IGNITION=2 CABINTEMP=122 CABINROC=9650 CABINALT=5500 "
     "AUTOPILOT=32769 ENGICE=17 STRUC=2"},
    {23,
     "(L:DM NO SMOKING,number)=1;(L:DM SEATBELTS,number)=1;(L:DM EGT1,number)=151;(L:DM EGT2,number)=151;"
     "(L:DM REF V1,enum)=130;(L:DM REF V2,enum)=140;(L:DM REF VR,enum)=135;(L:DM CABIN ALT CURRENT,feet)=4000",
     "SMOKE=2 BELTS=2 ENGINES=51 V1=130 V2=140 VR=135 CABINALT=5000"},
    {30,
     "(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)=0;(L:NO_SMOKING,number)=1;(L:FASTEN_BELTS,number)=0;"
     "(L:PORT_WS_HEAT,number)=1;(L:STBD_WS_HEAT,number)=1;(L:NO1_PUD,number)=1;(L:NO2_PUD,number)=1;"
     "(L:Pneumatic_Deicer,number)=1;(L:No1_TGT,number)=151;(L:No2_TGT,number)=151;(L:V2,enum)=110;(L:VR,enum)=105;"
     "(L:Cabin_ROC,number)=-300;(L:Cabin_Altimeter,feet)=2000;(L:No1_Relight,number)=1;(L:No2_Relight,number)=1",
     "SMOKE=1 BELTS=2 HEAT=2 ENGICE=19 STRUC=2 ENGINES=51 V2=110 VR=105 CABINROC=9700 CABINALT=3000 IGNITION=2"},
    {31,
     "(L:VC_OVHD_SIGNS_SeatBelts_Switch,number)=20;(L:VC_OVHD_SIGNS_NoSmoking_Switch,number)=10;"
     "(L:VC_PED_PARK_BRAKE_Switch,number)=1;(L:VC_OVHD_Probe_Window_Heat_Button,number)=1;"
     "(L:VC_OVHD_EXTLT_Beacon_Switch,number)=1;(L:VC_OVHD_EXTLT_NavLogo_Switch,number)=1;"
     "(L:VC_OVHD_EXTLT_Land_L_Switch,number)=20;(L:VC_OVHD_EXTLT_Land_R_Switch,number)=20;"
     "(L:AB_OVH_ELECBAT1,number)=1;(L:AB_OVH_ELECBAT2,number)=1;(L:VC_OVHD_AI_Eng_1_Anti_Ice_Button,number)=1;"
     "(L:VC_OVHD_AI_Eng_2_Anti_Ice_Button,number)=1;(L:VC_OVHD_AI_Wing_Anti_Ice_Button,number)=1;"
     "(L:VC_GSLD_FCU_AP2_Brt_Lt,bool)=1",
     "BELTS=2 SMOKE=2 PBRAKE=2 HEAT=2 LGTBEAC=2 LGTNAV=2 LGTLL=2 BATTERY=2 GALLEY=2 ENGICE=19 STRUC=2 AUTOPILOT=32769 "
     "EXITS=4096"},
    {34,  // variant A by the switch; no aircraft type: no cabin rate
     "(L:Ovhd_No_Smoke_Switch1,enum)=2;(L:Ovhd_Seat_Belt_Switch1,enum)=2;(L:CM2_strobe_switch1,enum)=1;"
     "(L:CM2_anticollision_switch1,enum)=1;(L:Ovhd_Tempsel_Knob1,enum)=100;(L:Ovhd_temp_needle1,enum)=132;"
     "(L:Ovhd_Cabin_Climb_Needle1,enum)=5;(L:Ovhd_Cab_Alt_Needle1,enum)=3;(L:Ovhd_Galley_Switch1,enum)=1;"
     "(L:CM2_braketemp_needle1,enum)=70;(L:CM1_Winglightr_switch1,enum)=2;(L:OVHD_WIND_ANTI_ICE_SWITCH1,enum)=1;"
     "(L:OVHD_IGN_SWITCH1,enum)=25;(L:OVHD_L_AIRFOIL_SWITCH1,enum)=1;(L:FGCP_AUTOPILOT_SWITCH1,BOOL)=1",
     "SMOKE=2 BELTS=2 LGTNAV=2 LGTBEAC=2 CABINTEMP=122 CABINROC=10000 CABINALT=4000 GALLEY=2 BRAKETEMP=1100 LGTLL=2 "
     "HEAT=2 IGNITION=1 STRUC=2 AUTOPILOT=32769"},
    {37,
     "(L:B737_SmokingSign,enum)=1;(L:B737_SeatBeltsSign,enum)=1;(L:B737_PressCabinTemperature,number)=71.7;"
     "(L:B737_GalleyPower,enum)=1;(L:Cabin_Vertical_Speed,number)=3;(L:Cabin_Alt_Ind,number)=12000;"
     "(L:B737_LL_Left_InboardSwitch,enum)=1;(L:B737_L_EngineSwitch,enum)=1;(L:B737_R_EngineSwitch,enum)=1;"
     "(L:B737_WinHeat_LFWD_Switch,enum)=1;(L:B737_WinHeat_RFWD_Switch,enum)=1;(L:B737_WinHeat_LSide_Switch,enum)=1;"
     "(L:B737_WinHeat_RSide_Switch,enum)=1;(L:B737_Eng1AntiIce_Switch,enum)=1;(L:B737_Eng2AntiIce_Switch,enum)=1;"
     "(L:B737_WingAntiIce_Switch,enum)=1;(L:B737_Vref4,enum)=140;(L:B737_Vref3,enum)=145;(L:B737_Vref2,enum)=150",
     "SMOKE=2 BELTS=2 CABINTEMP=122 GALLEY=2 CABINROC=10975 CABINALT=10500 LGTLL=2 IGNITION=2 HEAT=2 ENGICE=19 STRUC=2 "
     "V1=140 VR=145 V2=150"},
    {38,
     "(L:Ngx_Switch_103_a,enum)=100;(L:Ngx_Switch_104_a,enum)=100;(L:NGX_Switch_313_a,enum)=30;"
     "(L:NGX_Switch_312_a,enum)=225;(L:NGX_Switch_184_a,enum)=600;(L:NGX_Switch_181_a,enum)=10;"
     "(L:NGX_Switch_05_a,enum)=100;(L:NGX_Switch_135_a,enum)=1;(L:NGX_Switch_136_a,enum)=1;(L:NGX_Switch_138_a,enum)=1;"
     "(L:NGX_Switch_139_a,enum)=1;(L:NGX_Switch_119_a,enum)=20;(L:NGX_Switch_121_a,enum)=20;(L:NGX_MCP_CMDB,bool)=1",
     "SMOKE=2 BELTS=2 CABINTEMP=122 CABINROC=10500 CABINALT=1500 GALLEY=2 HEAT=2 IGNITION=2 AUTOPILOT=32769 EXITS=4096"},
    {38, "(L:NGX_Switch_184_a,enum)=-2500;(A:INDICATED ALTITUDE,FEET)=433", "CABINROC=10000 CABINALT=1433"},
    {40,
     "(L:switch_1100_74X,number)=100;(L:switch_096_74X,number)=100;(L:switch_141_74X,number)=1;"
     "(L:switch_142_74X,number)=1;(L:switch_135_74X,number)=1;(L:switch_223_74X,number)=1;(L:switch_131_74X,number)=1;"
     "(L:switch_132_74X,number)=1;(L:switch_133_74X,number)=1;(L:switch_134_74X,number)=1;(L:switch_715_74X,number)=1;"
     "(L:switch_010_74X,number)=1;(L:PMDG_747_MCP_CMD_C,number)=1",
     "SMOKE=2 IGNITION=2 HEAT=2 STRUC=2 LGTLL=2 ENGICE=31 GALLEY=2 AUTOPILOT=32769 EXITS=4096"},
    {41,
     "(L:switch_29_a,number)=100;(L:switch_30_a,number)=100;(L:switch_17_a,number)=1;(L:switch_18_a,number)=1;"
     "(L:switch_45_a,number)=100;(L:switch_46_a,number)=100;(L:switch_47_a,number)=100;(L:switch_48_a,number)=100;"
     "(L:switch_140_a,number)=28;(L:switch_112_a,number)=100;(L:switch_113_a,number)=100;(L:switch_111_a,number)=1;"
     "(L:switch_01_a,number)=1;(A:GENERAL ENG COMBUSTION:1,bool)=1",
     "SMOKE=2 BELTS=2 GALLEY=2 HEAT=2 CABINTEMP=121 ENGICE=19 STRUC=2 BATTERY=2 IGNITION=2 EXITS=4096"},
    {42,
     "(L:dc6_038_obj,number)=1;(L:dc6_039_obj,number)=1;(L:lights_nav,number)=1;(L:lights_beacon,number)=1;"
     "(L:DC6_223_OBJ,number)=70;(L:DC6_241_OBJ,number)=80;(L:DC6_252_OBJ, number)=110;(L:dc6_218_obj,number)=1;"
     "(L:dc6_219_obj,number)=1;(L:dc6_220_obj,number)=1;(L:dc6_221_obj,number)=1;(L:DC6_434_OBJ,bool)=1",
     "SMOKE=2 BELTS=2 LGTNAV=2 LGTBEAC=2 CABINTEMP=133 CABINALT=5000 CABINROC=10200 ENGICE=31 AUTOPILOT=1 EXITS=4096"},
    {46,
     "(L:QW_VLR_CHIME,number)=2;(L:QW_OH_SEATB_Sign_Switch,number)=2;(L:QW_OH_CAB_UTIL_Button,number)=1;"
     "(L:QW_Cabin_Alt,number)=6000;(L:QW_Cabin_Rate,number)=300;(L:QW_OH_PRMY_R_FWD_Button,number)=1;"
     "(L:QW_OH_PRMY_R_SIDE_Button,number)=1;(L:QW_OH_PRMY_L_FWD_Button,number)=1;(L:QW_OH_PRMY_L_SIDE_Button,number)=1;"
     "(L:QW_OH_AI_L_ENG_Switch,number)=2;(L:QW_OH_AI_R_ENG_Switch,number)=2;(L:QW_OH_WING_ANTICE_Switch,number)=2;"
     "(L:QW_ap_master_r,number)=1;(L:QW_OH_LDG_NSE_Switch,number)=1;(L:QW_Brake_Temp1,number)=3",
     "SMOKE=2 BELTS=2 GALLEY=2 CABINALT=7000 CABINROC=10300 HEAT=2 ENGICE=19 STRUC=2 AUTOPILOT=32769 LGTLL=2 "
     "BRAKETEMP=1300 EXITS=4096"},
    {64,
     "(L:switch_103_73X,number)=100;(L:switch_104_73X,number)=100;(L:ngx_MCP_FDLeft,number)=1;"
     "(L:switch_01_73X,number)=1;(L:switch_05_73X,number)=100;(L:switch_135_73X,number)=1;(L:switch_136_73X,number)=1;"
     "(L:ngx_switch_138_a,number)=1;(L:ngx_switch_139_a,number)=1;(L:switch_119_73X,enum)=20",
     "SMOKE=2 BELTS=2 AUTOPILOT=32769 BATTERY=2 GALLEY=2 HEAT=2 IGNITION=2 EXITS=4096"},
};

// Pins down what each reader makes of a variable at rest, which is where reversed switches and
// added offsets show up. The result is not off everywhere: row 7 expects SMOKE=2 and BELTS=2,
// because that reader takes 0 as on. Offsets can combine with a unit conversion too. Zero degrees
// Fahrenheit is -17.8 C, and rows 10 and 56 expect 83, which is -17 + 100, while row 48 expects
// 82, which is -18 + 100. The first two drop the fraction and the last rounds down, so one shared
// rounding helper would break one side or the other.
TEST_F(ReaderTest, EveryVariableZeroGivesOffAndTheBiasesAlone) {
  // A handful of rows give an aircraft variable a value other than 0, because the reader's result
  // at rest depends on it. Rows 10 and 57 switch the master battery on, and rows 11, 12, 36 and 52
  // supply an outside temperature. In row 11 the 12 degrees come back as CABINTEMP=112, and in row
  // 52 the 20 degrees as 120. Clearing those settings to make the table uniform would change the
  // expected values as well.
  for (const Case& c : kZero) {
    // GoogleTest calls SetUp once, before the test body, so the loop has to call it again to give
    // every row its own start. Rows 44 and 55 depend on this, as their values are those of a first
    // update and would differ if an earlier row had already used it up. The first row gets SetUp
    // twice in succession, and the framework's TearDown comes only once, after the last row.
    // Whatever SetUp does must therefore stand being repeated without a TearDown in between.
    SetUp();
    // Has to come after SetUp, which prepares the fixture for the row, and before Run, which reads
    // the variables. For most rows here the string is empty, and the reader then works on
    // variables nobody has set. The rows that do name a variable at 0, such as the beacon light in
    // rows 2 and 69, state the value outright instead of leaning on the default.
    rt::SetAll(c.settings);
    // One call makes one update of the reader, so the expected values are those after the first
    // update and nothing later. That matters for readers that remember something between updates:
    // row 55 expects SMOKE=0, neither on nor off, because the first pass only records where the
    // signs stand and there is no change to report yet. A second Run here could change such rows.
    Run(c.number);
    // An empty result means that the signals agree with the row. EXPECT is used rather than ASSERT
    // so that one wrong row does not hide those after it, and a single run lists every interface
    // that fails. The number is added because all rows share this one source line, which alone
    // would not say which reader is wrong. Entries with 0 are checks in their own right: STRUC=0
    // in row 10 says the field must hold 0, and writing 1 for off there would fail.
    EXPECT_EQ(rt::Differences(c.expected), "") << "interface " << c.number;
  }
}

// Feeds each reader active values, and also the conditions that hold a field back. In row 27 both
// engines burn, yet ENGINES is 48 + 1 = 49, because the propeller brake holds the second one. In
// row 67 both anti-ice switches are on, but ENGICE is 16 + 1 = 17 with engine 2 at 5.5 percent.
// Some rows test a switch that works backwards and so expect 1: row 3 sets the seat belt switch to
// 1 and gets BELTS=1, although the same switch at 0 gives 2.
TEST_F(ReaderTest, EachFieldOnFromItsVariables) {
  // Rounding is fixed row by row and is not uniform. Row 48 rounds down: 4500.7 feet gives 4500 +
  // 1000 = 5500, and -250.4 gives -251 + 10000 = 9749. Row 60 expects 9600 for -400.4, so the
  // fraction is dropped there. Row 53 rounds 21.6 up to 122, while row 43 turns 21.5 into 121. Low
  // temperatures vary as well: row 58 expects 0 for a needle at -150, not -50, though interface 8
  // lets the sum go negative in the other table. Check these rows before sharing conversion code
  // between readers.
  for (const Case& c : kOn) {
    // Without a fresh start, values from one row would leak into the next. The two rows for 38
    // show it: the first sets NGX_Switch_181_a to 10 and expects CABINROC=10500, and the second
    // does not set it and expects the bare 10000. Variable names are also shared between
    // interfaces, such as heatwindow1_switch in rows 52 and 65, so a leftover could turn a field
    // on for the wrong reader and let a broken row pass.
    SetUp();
    // Some rows need several variables together before one field turns on, so dropping one that
    // looks redundant can switch the field off or alter a mean. Row 8 gives three zone
    // temperatures in kelvin, 295.15, 296.15 and 297.15, which are 22, 23 and 24 C, and the mean
    // of 23 gives CABINTEMP=123. Other readings are in Fahrenheit: 75.2 in row 11 is 24 C and
    // gives 124. The second row for 38 supplies an indicated altitude of 433, and the expected
    // CABINALT is 433 + 1000 = 1433.
    rt::SetAll(c.settings);
    // A single update is enough for switches and gauges, but it cannot show anything that unfolds
    // over time. Row 46 sets the chime variable to 2 and sees only SMOKE=2 after one pass; how the
    // chime ends needs many calls to Run in succession, as the flight-state test makes. Scaling
    // done by the reader is covered here: a brake reading of 3 in row 46 gives 1000 + 3 x 100 =
    // 1300, and a cabin rate of 2.5 in row 57 gives 10000 + 2.5 x 200 = 10500.
    Run(c.number);
    // A row may name only part of what its reader writes. The second row for 38 lists CABINROC and
    // CABINALT alone, though the zero table expects SMOKE, BELTS and others from the same
    // interface, so a field left out of a row is simply not described by it. When a reader gains a
    // field, add it to the rows by hand or it goes unchecked. Both rows for 38 print the same
    // interface number on failure, so tell them apart by the fields reported.
    EXPECT_EQ(rt::Differences(c.expected), "") << "interface " << c.number;
  }
}

}  // namespace
