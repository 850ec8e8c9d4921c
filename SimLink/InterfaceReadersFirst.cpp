// The readers of the interfaces 2 to 23, 55 to 58, 60, 62, 63 and 69: the AEROS family and the
// add-ons of the first table (the exit set-ups of 13, 19 and 20 are in InterfaceReadersExits.cpp).
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "Foundation/DiagnosticLog.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/ReaderRules.h"
#include "SimLink/VariableAccess.h"
#include "Foundation/AircraftRecord.h"

namespace vt::rr {

void Reader13Exits();
void Reader19Exits();
int Reader19Command();
void Reader20Exits();
int Reader20Command();

namespace {

AircraftSignalsRec& S() { return AircraftSignals; }

// Rule 9 with the add-on's own rate and altitude variables read as whole numbers and unscaled;
// under the failure the modelled values go into them and, with their biases, into the fields.
void UnscaledCabin(const char* rate, const char* altitude) {
  // The early return keeps the add-on's variables from being read back while the failure is on.
  // The fields take the modelled values directly, so they don't depend on when the two writes
  // become visible.
  if (Failure()) {
    Put(rate, ModelRate());
    Put(altitude, ModelAlt());
    S().CABINROC = Biased(ModelRate(), 10000);
    S().CABINALT = Biased(ModelAlt(), 1000);
    return;
  }
  S().CABINROC = Biased(Li(rate), 10000);
  S().CABINALT = Biased(Li(altitude), 1000);
}

// Serves interface 2 and also runs as the first half of A330. P3d4 picks the variable set: when it
// holds, cabin rate and altitude, GALLEY, BRAKETEMP and HEAT aren't written here and keep what
// they held before.
void Aeros() {
  auto& s = S();
  Signs(0, 50, "(L:AB_OVH_NO_SMOKING,number)", "(L:AB_OVH_SEATBELT,number)");
  // The mean of zones 2 and 3 stands for the whole cabin: displays of 20 and 24 give 22, stored
  // with the bias of 100.
  s.CABINTEMP = Biased((Lr("(L:AB_OVH_ZONETEMP2_disp,number)") + Lr("(L:AB_OVH_ZONETEMP3_disp,number)")) / 2, 100);
  const bool v4 = P3d4();
  if (!v4) {
    UnscaledCabin("(L:Cab_climrate,number)", "(L:Cab_altitude,number)");
    // The first value goes into a local and the second read stands left of the &&, so both
    // variables are read on every pass. With the read on the right, a zero in the first would skip
    // it. The same form recurs in the readers below.
    const bool dc1 = Lr("(L:DC1_Avail,bool)") != 0;
    s.GALLEY = Sw(Lr("(L:DC2_Avail,bool)") != 0 && dc1);
    BrakeWarning(299.99);
    // The highest of the four wheels counts, not the mean: 120, 310, 95 and 180 give 310.
    double hottest = Lr("(L:Left1_wheel_temp,number)");
    for (const char* v : {"(L:Left2_wheel_temp,number)", "(L:Right3_wheel_temp,number)", "(L:Right4_wheel_temp,number)"})
      hottest = std::max(hottest, Lr(v));
    s.BRAKETEMP = Biased(hottest, 1000);
    s.HEAT = Sw(Lr("(L:AB_OVH_ANTIICE_PROBEWINDOW,number)") != 0);
  }
  s.IGNITION = Sw(Lr("(L:AB_PDS_ignition,number)") != 0);
  s.STRUC = Sw(Lr("(L:AB_OVH_ANTIICE_WING,bool)") != 0);
  // The simulator's own beacon light has priority, and the add-on's switch is consulted only when
  // that light reads zero. The bias of 1 lifts the switch's 0 or 1 onto the scale on which 2 means
  // on.
  if (Ar("(A:LIGHT BEACON,bool)") != 0) {
    s.LGTBEAC = 2;
  } else {
    s.LGTBEAC = Biased(Lr(v4 ? "(L:AB_VC_OVH_ExtLight_Beacon_Sw,bool)" : "(L:LIGHT_BEACON,bool)"), 1);
  }
  const bool ap1 = Lr("(L:AB_AP_AP1,number)") != 0;
  s.AUTOPILOT = ApBit(Lr("(L:AB_AP_AP2,number)") != 0 || ap1);
  // Both batteries must read exactly 1. In the other branch BATTERY gets a plain 0 instead of a Sw
  // result, and A330 replaces either value after this reader returns.
  if (v4) {
    const bool b1 = Lr("(L:AB_OVH_ELECBAT1,number)") == 1;
    s.BATTERY = Sw(Lr("(L:AB_OVH_ELECBAT2,number)") == 1 && b1);
  } else {
    s.BATTERY = 0;
  }
}

void AerosoftCrj() {
  auto& s = S();
  Signs(1, 2, "(L:ASCRJ_OVHD_NO_SMOKING,number)", "(L:ASCRJ_OVHD_SEAT_BELTS,number)");
  s.LGTBEAC = Sw(Li("(L:ASCRJ_EXTL_BEACON,number)") != 0);
  static const char* const kNav[] = {"(L:ASCRJ_NAV_LIGHTS,number)", "(L:ASCRJ_NAV_LIGHTS_DAY,number)",
                                     "(L:ASCRJ_NAV_LIGHTS_NIGHT,number)"};
  s.LGTNAV = Sw(AnyNonZero(kNav, 3));
  static const char* const kLanding[] = {"(L:ASCRJ_OVHD_LDG_LEFT,number)", "(L:ASCRJ_OVHD_LDG_NOSE,number)",
                                         "(L:ASCRJ_LDG_LIGHT_RIGHT,number)", "(L:ASCRJ_TAXI_LIGHT_LEFT,number)",
                                         "(L:ASCRJ_TAXI_LIGHT_RIGHT,number)"};
  // One non-zero entry among the five is enough, and the two taxi lights count as well as the
  // landing lights.
  s.LGTLL = Sw(AnyNonZero(kLanding, 5));
  static const char* const kGear[] = {"(L:ASCRJ_GEAR_LEFT_POS,number)", "(L:ASCRJ_GEAR_NOSE_POS,number)",
                                      "(L:ASCRJ_GEAR_RIGHT_POS,number)"};
  // A single leg with a non-zero position counts, so GEAR changes over only when all three legs
  // read zero.
  s.GEAR = Sw(AnyNonZero(kGear, 3));
}

void Twotter() {
  auto& s = S();
  Signs(0, 100, "(L:No_Smoking_sw,number)", "(L:Seatbelts_sw,number)");
  s.HEAT = Sw(Lr("(L:FDR_Windowheat_Sw,number)") != 0);
  s.IGNITION = Sw(Lr("(L:Ign_Mode_Guard,number)") == 1);
  const bool prop = Lr("(L:FDR_PropDeice,number)") == 1;
  const bool deflectorL = Lr("(L:FDR_Intake_DeflectorL_val,number)") == 1;
  const bool intakeL = Lr("(L:FDR_EngL_Intake_De_ice,number)") == 1;
  const bool deflectorR = Lr("(L:FDR_Intake_DeflectorR_val,number)") == 1;
  const bool intakeR = Lr("(L:FDR_EngR_Intake_De_ice,number)") == 1;
  // Bit 0 is the left engine and bit 1 the right. Each needs the shared propeller de-ice as well
  // as its own deflector and intake switch: with all at 1 except the right intake, the sum is 1 +
  // 0 = 1.
  s.ENGICE = IceBits((prop && deflectorL && intakeL ? 1 : 0) + (prop && deflectorR && intakeR ? 2 : 0));
  const bool manual = Lr("(L:AI_ManAuto_sw,number)") == 0;
  const bool lowPressure = Lr("(L:Twot_Ann_Pneu_lowPress,number)") != 0;
  // Either condition alone decides the field: the switch in its 0 position, or a lit low pressure
  // annunciator.
  s.STRUC = Inv(manual || lowPressure);
  struct Fault {
    const char* variable;
    int code;
  };
  static constexpr Fault kFaults[] = {{"(L:Twot_Enge1_Fire,number)", 801},
                                      {"(L:Twot_Enge2_Fire,number)", 802},
                                      {"(L:Engine_Failure_L,number)", 701},
                                      {"(L:Engine_Failure_R,number)", 702}};
  // Later rows overwrite earlier ones, so the table order is a priority order with the last row
  // strongest. Fire and failure of the left engine together leave 701, not 801, and failures of
  // both engines leave 702. When no variable reads 1, FAULT keeps its former value.
  for (const Fault& f : kFaults)
    if (Lr(f.variable) == 1) s.FAULT = f.code;
  s.AUTOPILOT = ApBit(Lr("(L:FDR_AP_Master,number)") == 1);
}

// Under the failure the modelled values go into the add-on's two needles (converted) and into the
// product's own cabin variables instead of the fields.
void NeedleCabin(const char* rateNeedle, double rateOut, const char* altNeedle, double altOut) {
  Put(rateNeedle, rateOut);
  Put(altNeedle, altOut);
  PutOrvoCabin(ModelRate(), ModelAlt());
}

void Cs707() {
  auto& s = S();
  // No cabin temperature is read from this add-on, so the field gets a constant: 22 degrees with
  // the bias of 100 that other readers apply.
  s.CABINTEMP = 122;
  // A smoking switch found at 0 is moved to 1 before Signs looks at it, so the 0 position doesn't
  // last while this reader runs.
  if (Li("(L:DUMMY_SMOKE_SWITCH,position)") == 0) Put("(L:DUMMY_SMOKE_SWITCH,position)", 1);
  Signs(0, 1, "(L:DUMMY_SMOKE_SWITCH,position)", "(L:O13_001_SW2, number)");
  s.GALLEY = Biased(Lr("(L:bus_battery,enum)"), 1);
  // The needles are an output during the failure and an input otherwise. Reading them in both
  // cases would feed the modelled values back as if the add-on had produced them.
  if (Failure()) {
    NeedleCabin("(L:U11_015_NDL,number)", ModelRate(), "(L:U11_010_NDL,number)", ModelAlt());
  } else {
    s.CABINROC = Biased(Lr("(L:U11_015_NDL,number)"), 10000);
    s.CABINALT = Biased(Lr("(L:U11_010_NDL,number)"), 1000);
  }
  bool any = false;
  for (const char* v : {"(L:O17_001_state, number)", "(L:O17_002_state, number)", "(L:O17_005_state, number)",
                        "(L:O17_006_state, number)"})
    any = Lr(v) > 0 || any;
  s.LGTLL = Sw(any);
  any = false;
  for (const char* v : {"(L:O06_001_GL5,number)", "(L:O06_002_GL5,number)", "(L:O06_004_GL5,number)",
                        "(L:O06_005_GL5,number)"})
    any = Lr(v) == 1 || any;
  s.IGNITION = Inv(any);
  const bool heat1 = Lr("(L:O22_001_SW3,number)") == 1;
  s.HEAT = Inv(Lr("(L:O22_004_SW3,number)") == 1 || heat1);
  // Marker gets the address of the speed field as well as the marker value, so the store happens
  // inside the helper and not here.
  Marker(&s.V1, Lr("(L:L04_003_FLAG1,enum)"));
  Marker(&s.VR, Lr("(L:L04_003_FLAG2,enum)"));
  Marker(&s.V2, Lr("(L:L04_003_FLAG3,enum)"));
}

void Cs727() {
  auto& s = S();
  Signs(0, 100, "(L:CABCALL_O14_001_SW2_POS,position)", "(L:CABCALL_O14_002_SW2_POS,position)");
  const bool bus1 = Lr("(L:ELEC_U02_010_SW2_POS,enum)") == 0;
  s.GALLEY = Sw(Lr("(L:ELEC_U02_011_SW2_POS,enum)") == 0 || bus1);
  // Cabin_height is the preferred source, and a value of 0 counts as not available. The gauge
  // needles are tried next, and the rate is taken from the same source as the altitude so the pair
  // stays consistent. With Cabin_height at 0 and needles at 6200 and 300, the result is 6200 and
  // 300.
  int32_t altitude = Li("(L:Cabin_height,number)");
  int32_t rate = 0;
  if (altitude != 0) {
    rate = Li("(L:Cabin_roc,number)");
  } else {
    altitude = Li("(L:PRESS_U11_010_NDL2_POS,enum)");
    if (altitude != 0) rate = Li("(L:PRESS_U11_015_NDL_POS,enum)");
  }
  // When both sources give 0, the two fields get a plain 0 that bypasses Biased. That differs from
  // a biased altitude of zero feet, so a cabin at exactly sea level is treated as having no data.
  s.CABINALT = altitude != 0 ? Biased(altitude, 1000) : 0;
  s.CABINROC = altitude != 0 ? Biased(rate, 10000) : 0;
  s.CABINTEMP = Biased(Li("(L:PRESS_U11_004_NDL_POS,position)"), 100);
  s.IGNITION = Inv(Lr("(L:ENG_O12_002_SW2_POS,position)") == 0);
  bool any = false;
  for (const char* v : {"(L:ANTIICE_O17_001_SW2_POS,position)", "(L:ANTIICE_O17_002_SW2_POS,position)",
                        "(L:ANTIICE_O17_011_SW2_POS,position)", "(L:ANTIICE_O17_013_SW2_POS,position)"})
    any = Lr(v) == 0 || any;
  // One of the four switches at 0 is enough to decide HEAT for the whole group.
  s.HEAT = Inv(any);
  s.LGTNAV = Sw(Lr("(L:LIGHT_NAV_ON,enum)") > 0);
  any = false;
  for (const char* v : {"(L:LIGHT_LLIB_RIGHT_ON,enum)", "(L:LIGHT_LLIB_LEFT_ON,enum)", "(L:LIGHT_LLOB_RIGHT_ON,enum)",
                        "(L:LIGHT_LLOB_LEFT_ON,enum)"})
    any = Lr(v) > 0 || any;
  s.LGTLL = Sw(any);
  // V1 and VR share marker 2, which is read once so that both calls work from the same value.
  const double marker2 = Lr("(L:L04_003_MARKER2_POS,enum)");
  Marker(&s.V1, marker2);
  Marker(&s.VR, marker2);
  Marker(&s.V2, Lr("(L:L04_003_MARKER3_POS,enum)"));
}

void Cs737() {
  auto& s = S();
  Signs(-1, 1, "(L:O14_003_SW3,position)", "(L:O14_004_SW3,position)");
  s.GALLEY = Biased(Li("(L:O07_008_SW2,position)"), 1);
  s.CABINTEMP = Biased(Li("(L:O26_005_NDL,number)"), 100);
  s.LGTNAV = Sw(Lr("(L:light_nav,bool)") > 0);
  const bool ll1 = Li("(L:O06_003_SW2,position)") > 0;
  s.LGTLL = Sw(Li("(L:O06_004_SW2,position)") > 0 && ll1);
  // Starts true and is cleared by the first lamp that isn't exactly 1, so HEAT needs all four
  // windows.
  bool all = true;
  for (const char* v : {"(L:O19_005_LT,position)", "(L:O19_006_LT,position)", "(L:O19_007_LT,position)",
                        "(L:O19_008_LT,position)"})
    all = Li(v) == 1 && all;
  s.HEAT = Sw(all);
  // The needle counts thousands of feet: 6.5 becomes 6500 before the bias is applied.
  s.CABINALT = Biased(Lr("(L:O25_001_NDL2,number)") * 1000, 1000);
  s.CABINROC = Biased(Lr("(L:O25_003_NDL1,feet per minute)"), 10000);
  // Both selectors must stand at position 2 or higher; one alone isn't enough.
  const bool ign1 = Li("(L:O18_001_GL4,position)") >= 2;
  s.IGNITION = Sw(Li("(L:O18_002_GL4,position)") >= 2 && ign1);
}

void Cs757() {
  auto& s = S();
  Signs(0, 100, "(L:HB001KN3POS,enum)", "(L:HB002KN3POS,enum)");
  bool any = false;
  for (const char* v : {"(L:LL01POS,position)", "(L:LL02POS,position)", "(L:LL03POS,position)"}) any = Li(v) == 1 || any;
  s.LGTLL = Sw(any);
  // The arrow value is twice the altitude, and the result is capped at 8292. An arrow at 12000
  // gives 6000, and one at 20000 would give 10000 but is stored as 8292.
  s.CABINALT = Biased(std::min(Lr("(L:HD002_ARROWALT,number)") / 2, 8292.0), 1000);
  s.CABINROC = Biased(Li("(L:HD003_ARROWRATE,fpm)"), 10000);
  double t = Lr("(L:AIRTEMP_HH002,celsius)");
  // The zone variables are in kelvin, so 295.15 becomes 22 degrees Celsius.
  const double zones[3] = {Lr("(L:AirTemp_HH001,position)") - 273.15, Lr("(L:AirTemp_HH002,position)") - 273.15,
                           Lr("(L:AirTemp_HH003,position)") - 273.15};
  t = (zones[0] + zones[1] + zones[2]) / 3;
  // The mean is used only while all three zones lie strictly between 19 and 27. Otherwise the
  // first zone outside replaces it, so an extreme isn't averaged away: 21, 28 and 17 give 28,
  // because the loop stops before it reaches the third. Exactly 19 or 27 already counts as
  // outside.
  for (double z : zones) {
    if (z <= 19 || z >= 27) {
      t = z;
      break;
    }
  }
  s.CABINTEMP = Biased(t, 100);
  const bool left = Li("(L:LUtilityBus,position)") == 1;
  s.GALLEY = Sw(Li("(L:RUtilityBus,position)") == 1 && left);
  const bool ign1 = Li("(L:OR006kn5Pos,number)") > 50;
  s.IGNITION = Sw(Li("(L:OR007kn5Pos,number)") > 50 && ign1);
  s.HEAT = Inv(Li("(L:EI_WINDOW_HEAT,number)") != 0);
  // The switch alone isn't enough: the light beside it must also read 0. The two engines below
  // follow the same rule, so with both switches on and only the right light lit, the mask is 1.
  const bool wing = Li("(L:AIceSw_OU001,number)") > 0;
  s.STRUC = Sw(Li("(L:AIceLt_OU001,number)") == 0 && wing);
  const bool left1 = Li("(L:AIceLSw_OU004,number)") > 0;
  const bool leftLight = Li("(L:AIceLLt_OU004,number)") == 0;
  const bool right1 = Li("(L:AIceRSw_OU005,number)") > 0;
  const bool rightLight = Li("(L:AIceRLt_OU005,number)") == 0;
  s.ENGICE = IceBits((left1 && leftLight ? 1 : 0) + (right1 && rightLight ? 2 : 0));
}

void Cs777() {
  auto& s = S();
  Signs(0, 100, "(L:O08_001_GL3,position)", "(L:O08_007_GL3,position)");
  bool any = false;
  for (const char* v : {"(L:O08_012_SW2,number)", "(L:O08_013_SW2,number)", "(L:O08_014_SW2,number)"})
    any = Li(v) == 1 || any;
  s.LGTLL = Sw(any);
  s.LGTNAV = Sw(Li("(L:O14_002_BUT,number)") > 0);
  s.LGTBEAC = Sw(Li("(L:O14_001_BUT,number)") > 0);
  const bool galley1 = Lr("(L:O03_005_BUT,number)") == 1;
  s.GALLEY = Sw(Lr("(L:O03_006_BUT,number)") == 1 || galley1);
  const bool ign1 = Lr("(L:O10_003_GL3,number)") == 2;
  s.IGNITION = Sw(Lr("(L:O10_005_GL3,number)") == 2 && ign1);
  // The 64-bit sum can't overflow when eight 32-bit readings are added.
  int64_t sum = 0;
  for (const char* v : {"(L:O06_001_LT1,number)", "(L:O06_001_LT2,number)", "(L:O06_002_LT1,number)",
                        "(L:O06_002_LT2,number)", "(L:O06_003_LT1,number)", "(L:O06_003_LT2,number)",
                        "(L:O06_004_LT1,number)", "(L:O06_004_LT2,number)"})
    sum += Li(v);
  // Exactly four is required, not at least four: with lamps that read 0 or 1, three or five lit
  // both fail the test.
  s.HEAT = Sw(sum == 4);
  s.STRUC = Sw(Li("(L:O13_001_GL3,number)") > 0);
  const int e1 = Li("(L:O13_002_GL3,number)") > 0 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:O13_003_GL3,number)") > 0 ? 2 : 0));
}

void Cs1011() {
  auto& s = S();
  Signs(0, 1, "(L:O25_005_BUT,bool)", "(L:O25_002_BUT,bool)");
  // Several fields below treat a lamp reading of 0 as the favourable state. Lamps may read 0
  // without electrical power too, so the battery has to confirm it; otherwise a cold aircraft
  // would appear to have its lights and window heat on.
  const bool power = GetBattery() != 0;
  s.GALLEY = Inv(!power || Li("(L:S01_007_LT0,position)") != 0);
  s.LGTNAV = Sw(Lr("(L:O05_007_LT0,bool)") == 0 && power);
  s.LGTBEAC = Sw(Lr("(L:O05_009_LT0,bool)") == 0 && power);
  s.IGNITION = Sw(Lr("(L:O15_001_LT0,bool)") > 0);
  const bool heat1 = Lr("(L:O21_001_LT1,bool)") == 1;
  s.HEAT = Inv(Lr("(L:O21_002_LT1,bool)") == 1 || heat1 || !power);
  if (Failure()) {
    NeedleCabin("(L:U09_004_NDL,number)", (ModelRate() + 20.0) / 100, "(L:U09_006_NDL,number)", ModelAlt() / 1000.0);
  } else {
    // The gauge has its zero at 20 and counts hundreds: 25 gives 500 and 15 gives -500.
    s.CABINROC = Biased((Lr("(L:U09_004_NDL,number)") - 20) * 100, 10000);
    s.CABINALT = Biased(Lr("(L:U09_006_NDL,number)") * 1000, 1000);
  }
  // Fahrenheit to Celsius: 77 gives 25.
  s.CABINTEMP = Biased((Lr("(L:U10_012_NDL,position)") - 32) * 5 / 9, 100);
  const bool a = Li("(L:O22_003_LT1,bool)") != 0;
  const bool b = Li("(L:O22_004_LT1,bool)") != 0;
  const bool c = Li("(L:O22_005_LT1,bool)") != 0;
  const bool d = Li("(L:O22_006_LT1,bool)") != 0;
  // The wanted state is true when both lamps of one pair are lit: 3 with 4, or 5 with 6. One lamp
  // from each pair doesn't count. The simulator offers a toggle event here, so its present switch
  // state has to be passed along for comparison.
  SyncToggle((a && b) || (c && d), "(A:STRUCTURAL DEICE SWITCH,bool)", "(>K:TOGGLE_STRUCTURAL_DEICE)");
}

void B1900() {
  auto& s = S();
  const bool pilot = Li("(L:ASD_SWITCH_WSHLD_ANTIICE_PILOT,number)") != 0;
  s.HEAT = Sw(Li("(L:ASD_SWITCH_WSHLD_ANTIICE_COPILOT,number)") != 0 && pilot);
  s.GALLEY = Sw(GetBattery() != 0);
  double t;
  // With the mode selector off zero, the temperature comes from the knob, which is in Fahrenheit:
  // 68 gives 20. In mode 0 the outside air temperature stands in for the cabin.
  if (Li("(L:ASD_KNOB_CABIN_TEMP_MODE,number)") != 0) {
    t = (Lr("(L:ASD_KNOB_CABIN_TEMP,number)") - 32) / 1.8;
  } else {
    t = Ai("(A:AMBIENT TEMPERATURE,Celsius)");
  }
  s.CABINTEMP = Biased(t, 100);
  s.STRUC = Sw(Li("(L:ASD_SWITCH_SURFACE_DEICE,number)") != 0);
  const int e1 = Ai("(A:ENG ANTI ICE:1,number)") != 0 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Ai("(A:ENG ANTI ICE:2,number)") != 0 ? 2 : 0));
}

void B200() {
  auto& s = S();
  // One three-position switch drives both signs: 0 turns both off, 1 turns both on and -1 turns on
  // the belt sign alone. Any other value leaves both fields as they were.
  const double sign = Lr("(L:ASD_SWITCH_NO_SMOKING,enum)");
  if (sign == 0) {
    s.BELTS = s.SMOKE = 1;
  } else if (sign == 1) {
    s.BELTS = s.SMOKE = 2;
  } else if (sign == -1) {
    s.BELTS = 2;
    s.SMOKE = 1;
  }
  s.GALLEY = Sw(Lr("(L:ASD_SWITCH_COFFEE_ON,enum)") > 0);
  const bool pilot = Lr("(L:ASD_SWITCH_WSHLD_ANTIICE_PILOT,enum)") < 1;
  s.HEAT = Inv(Lr("(L:ASD_SWITCH_WSHLD_ANTIICE_COPILOT,enum)") < 1 || pilot);
  const int32_t mode = Li("(L:ASD_KNOB_CABIN_TEMP_MODE,enum)");
  const int32_t knob = Li("(L:ASD_KNOB_CABIN_TEMP,enum)");
  const double ambient = Ar("(A:AMBIENT TEMPERATURE,celsius)");
  // The offset is already included in t. In mode 0 the ambient temperature is floored at 0 before
  // the bias of 101, so -5 gives 101 and 18 gives 119; in other modes the starting point is 121.
  int32_t t = mode != 0 ? 121 : Biased(std::max(0, Whole(ambient)), 101);
  if (knob == 90) t -= 4;
  if (knob == 100) t += 4;
  // Modes -1 and -2 replace t completely, so these lines must follow the two knob corrections,
  // which therefore have no effect in those modes. The division drops the remainder: a knob at 57
  // gives 126 in mode -1 and 116 in mode -2.
  if (mode == -1) t = knob / 10 + 121;
  if (mode == -2) t = 121 - knob / 10;
  s.CABINTEMP = t;
  // Set together with a temperature that was assembled here without a final pass through Biased.
  // This reader doesn't clear the flag again.
  CabinTempAsRead = 1;
}

void C208ex() {
  auto& s = S();
  Signs(0, 1, "(L:ASD_SWITCH_NOSMOKE,enum)", "(L:ASD_SWITCH_BELT,enum)");
  s.GALLEY = Sw(Lr("(L:ASD_SWITCH_POWER_OUTLET,enum)") > 0);
  ReadEngines();
  const bool engine1 = EngineRunningTable[1] != 0;
  if (engine1) {
    const int32_t hold = Li("(L:COSASBOOL,number)");
    if (OnGround == 1 && GroundSpeed < 1.0 && hold == 1) {
      Put("(L:COSASBOOL,number)", 0);
    } else if (GroundSpeed < 0.5 && !PushbackActive && !GsxPushbackActive() && (MonitorStage > 5 || MonitorStage < 3) &&
               ServiceHolds[0] == 0 && ServiceHolds[1] == 0 && hold == 0) {
      Put("(L:COSASBOOL,number)", 1);
    }
  }
  // The switch values stay 0 unless engine 1 is running, so the de-icing and window heat fields
  // show as off with the engine stopped, whatever the switch positions are.
  int32_t engineIce = 0, fluid = 0, prop = 0, stall = 0, pitot = 0, defrost = 0;
  if (engine1) {
    engineIce = Ai("(A:ENG ANTI ICE:1,bool)");
    fluid = Li("(L:ASD_SWITCH_FLUID_CONTROL_PRIMARY_CE208EX,number)");
    prop = Li("(L:ASD_SWITCH_PROP_HEAT_C208,number)");
    stall = Li("(L:ASD_SWITCH_STALL_HEAT_CE208EX,number)");
    pitot = Ai("(A:PITOT HEAT,number)");
    defrost = Li("(L:ASD_SWITCH_DEFROST,number)");
  }
  s.ENGICE = Biased(engineIce, 16);
  s.STRUC = Sw(fluid != 0 && prop != 1 && stall != 0 && pitot != 0);
  s.HEAT = Sw(defrost > 0);
  const int32_t sim = Ai("(A:STRUCTURAL DEICE SWITCH,bool)");
  // The event flips the switch instead of setting it, so it is sent only when the two sides
  // disagree: STRUC at 2 with the simulator at 0, or 1 with 1. Without this comparison the
  // simulator's switch would change on every pass.
  if ((s.STRUC == 2 && sim == 0) || (s.STRUC == 1 && sim == 1)) Send("(>K:TOGGLE_STRUCTURAL_DEICE)", 0);
  Reader13Exits();
}

void C406() {
  Signs(0, 1, "(L:ASD_SWITCH_F406_NO_SMOKING,number)", "(L:ASD_SWITCH_F406_SEAT_BELT,number)");
  // Whole-number division, so the knob acts in steps of ten: 0 gives 117, 50 gives 122 and 59
  // still gives 122. The offset is part of the 117, so Biased isn't applied.
  S().CABINTEMP = Li("(L:ASD_F406_KNOB_CABIN_HEAT_AUTO,number)") / 10 + 117;
}

void Citation() {
  auto& s = S();
  Belts(0, 1, "(L:ASD_SWITCH_PASS_SAFETY,number)", 0);
  s.HEAT = Sw(Li("(L:ASD_SWITCH_C2_WS_BLEED,number)") != 0);
  const int e1 = Li("(L:ASD_SWITCH_C2_ANTIICE_L,number)") != 0 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:ASD_SWITCH_C2_ANTIICE_R,number)") != 0 ? 2 : 0));
  s.STRUC = Sw(Li("(L:ASD_SWITCH_C2_SURFACE,number)") == 1);
}

void Do228() {
  Signs(0, 1, "(L:ASD_SWITCH_F406_NO_SMOKING,number)", "(L:ASD_SWITCH_F406_SEAT_BELT,number)");
  S().HEAT = Sw(Li("(L:ASD_DO228_SWITCH_SHIELD_METALIC,number)") != 0);
}

void P300() {
  auto& s = S();
  // The same variable is passed twice because one switch serves both signs.
  Signs(0, 2, "(L:ASD_SWITCH_SIGNS_OUTLET_EMB100,number)", "(L:ASD_SWITCH_SIGNS_OUTLET_EMB100,number)");
  AircraftConfig.BeaconLight_INOP = 1;
  const bool left = Li("(L:WindshieldHeatersLeft,number)") != 0;
  s.HEAT = Sw(Li("(L:WindshieldHeatersRight,number)") != 0 && left);
  s.LGTLL = Sw(Li("(L:ASD_SWITCH_LANDING_TAXI_EMB500,number)") != 0);
  s.STRUC = Sw(Li("(L:ASD_SWITCH_WINGSTAB_EMB100,number)") != 0);
  const int32_t knob = Li("(L:ASD_KNOB_CABIN_TEMP_EBM100,number)");
  // Only the knob's detents are accepted, that is, multiples of 10 from 0 to 100: 0 gives 111, 50
  // gives 121 and 100 gives 131. Anything else, such as 55 or 110, falls back to 122.
  s.CABINTEMP = knob >= 0 && knob <= 100 && knob % 10 == 0 ? 111 + knob / 5 : 122;
  UpdatePushbackHold();
}

void Pc12() {
  auto& s = S();
  Signs(0, 1, "(L:ASD_BTN_PC12_NOSMOKE,number)", "(L:ASD_BTN_PC12_SEATBELT,number)");
  const bool left = Li("(L:ASD_BTN_PC12_LH_WSH,number)") != 0;
  s.HEAT = Sw(Li("(L:ASD_BTN_PC12_RH_WSH,number)") != 0 && left);
  s.IGNITION = Sw(Li("(L:ASD_BTN_PC12_IGNITION,number)") != 0);
  s.LGTLL = Sw(Li("(L:ASD_BTN_PC12_LANDING,number)") != 0);
  UpdatePushbackHold();
}

void Ba146() {
  auto& s = S();
  Belts(0, 2, "(L:CLSB146_SEATBELTS,enum)", 0);
  Smoking(0, 1, "(L:CLSB146_NO_SMOKING,enum)", 0);
  s.GALLEY = Biased(Li("(L:CLSB146_GALLEY_SW,enum)"), 1);
  s.CABINTEMP = Biased(Li("(L:CLSB146_CABIN_TEMP,celsius)"), 100);
  BrakeWarning(749.99);
  // The mean of the two sides is used here, whereas Aeros and Fokker take the hottest reading: 200
  // and 300 give 250.
  s.BRAKETEMP =
      Biased((Lr("(L:CLSB146_BRAKE_TEMP_LEFT,celsius)") + Lr("(L:CLSB146_BRAKE_TEMP_RIGHT,celsius)")) / 2, 1000);
  static const char* const kHeat[] = {"(L:CLSB146_HEAT_SCREEN_L,enum)", "(L:CLSB146_HEAT_SCREEN_R,enum)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  static const char* const kIgnition[] = {"(L:CLSB146_CONT_IGN_A_MODE,enum)", "(L:CLSB146_CONT_IGN_B_MODE,enum)"};
  s.IGNITION = Sw(AllNonZero(kIgnition, 2));
  static const char* const kStruc[] = {"(L:CLSB146_ICE_HEAT_TAIL,enum)", "(L:CLSB146_ICE_WING_INNER,enum)",
                                       "(L:CLSB146_ICE_WING_OUTER,enum)"};
  s.STRUC = Sw(AllNonZero(kStruc, 3));
  // Must hold the longest name built below, 34 characters and the terminator. A longer pattern
  // would be cut off by snprintf and would then address a different variable.
  char name[48];
  int ice = 0, pumps = 0;
  // Variable names count engines from 1 while mask bits count from 0: ice protection on engines 1
  // and 4 gives 1 + 8 = 9.
  for (int e = 0; e < 4; ++e) {
    std::snprintf(name, sizeof name, "(L:CLSB146_ICE_ENG_%d,enum)", e + 1);
    if (Li(name) != 0) ice += 1 << e;
  }
  s.ENGICE = IceBits(ice);
  // An active pump marks its engine as running, one bit per engine in the same layout as the ice
  // mask.
  for (int e = 0; e < 4; ++e) {
    std::snprintf(name, sizeof name, "(L:CLSB146_PUMP_ENG_%d_ACTIVE,enum)", e + 1);
    if (Li(name) != 0) pumps += 1 << e;
  }
  s.ENGINES = TwinEngines(pumps);
  EnginesWatched = 4;
  static const char* const kBattery[] = {"(L:CLSB146_BATT_1_MODE,enum)", "(L:CLSB146_BATT_2_MODE,enum)"};
  s.BATTERY = Sw(AllNonZero(kBattery, 2));
  Reader19Exits();
  // A non-zero result ends the reader before the door variables are read, so EXITS isn't
  // overwritten from the doors on that pass. Dc10 does the same with its own command function.
  if (Reader19Command()) return;
  const bool d1 = Li("(L:BAe146_GH_DOOR1,enum)") != 0;
  const bool d2 = Li("(L:BAe146_GH_DOOR2,enum)") != 0;
  const bool d3 = Li("(L:BAe146_GH_DOOR3,enum)") != 0;
  const bool d4 = Li("(L:BAe146_GH_DOOR4,enum)") != 0;
  // Doors are reported in pairs, so one open door is enough for its group. The third group is
  // fixed at false.
  s.EXITS = ExitBits(d1 || d2, d3 || d4, false);
}

void Dc10() {
  auto& s = S();
  Signs(0, 1, "(L:SMOKING SIGN,number)", "(L:SEATBELT SIGN,number)");
  // Pairs a field with its source through a pointer to member, so a single loop can fill all four
  // speeds.
  struct Speed {
    int32_t AircraftSignalsRec::*field;
    const char* variable;
  };
  static constexpr Speed kSpeeds[] = {{&AircraftSignalsRec::V1, "(L:V1,number)"},
                                      {&AircraftSignalsRec::VR, "(L:VR,number)"},
                                      {&AircraftSignalsRec::V2, "(L:V2,number)"},
                                      {&AircraftSignalsRec::VREF, "(L:VFR,number)"}};
  for (const Speed& v : kSpeeds) {
    const int32_t value = Li(v.variable);
    // A speed of 0 counts as not entered and leaves the earlier value in place. An entered 140 is
    // stored with the bias of 70, as 210.
    if (value != 0) s.*v.field = Biased(value, 70);
  }
  AircraftConfig.GPWS = Li("(L:GPWS_SWITCH,bool)");
  static const char* const kGalley[] = {"(L:GLY_BUS_TIE_1,number)", "(L:GLY_BUS_TIE_2,number)",
                                        "(L:GLY_BUS_TIE_3,number)"};
  s.GALLEY = Sw(AllNonZero(kGalley, 3));
  const int32_t ignition = Li("(L:IGN_MODE_SET,number)");
  // Positions 0 and 4 fall on one side and every other position on the opposite one.
  s.IGNITION = Inv(ignition != 0 && ignition != 4);
  static const char* const kHeat[] = {"(L:WINDSHLD_HEAT_L,number)", "(L:WINDSHLD_HEAT_R,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  s.STRUC = Sw(Li("(L:WING_ANTI_ICE_SW,number)") != 0);
  Reader20Exits();
  if (Reader20Command()) return;
  int32_t d[10];
  const char* const kDoors[10] = {"(L:D10DOOR1,enum)", "(L:D10DOOR3,enum)", "(L:D10DOOR5,enum)",
                                  "(L:D10DOOR7,enum)", "(L:D10DOOR8,enum)", "(L:D10DOOR9,enum)",
                                  "(L:D10DOORFB,enum)", "(L:D10DOOR2,enum)", "(L:D10DOOR4,enum)",
                                  "(L:D10DOOR6,enum)"};
  for (int i = 0; i < 10; ++i) d[i] = Li(kDoors[i]);
  // The indexes follow the order of kDoors, not the door numbers: 0 to 2 are doors 1, 3 and 5, and
  // 7 to 9 are doors 2, 4 and 6. Reordering that table would move doors into other exit groups.
  s.EXITS = ExitBits(d[0] || d[1] || d[2], d[3] || d[4] || d[6], d[7] || d[8] || d[9]);
}

void Dc9() {
  auto& s = S();
  if (!SignsInitialised) {
    AircraftConfig.Autopilot_INOP = 1;
    LogMessage("The DC9 cabin is initialized.");
  }
  Signs(0, 2, "(L:dc9_no_smoking,number)", "(L:dc9_seatbelt,number)");
  const double left = Lr("(L:dc9_aircond_press_left,number)");
  const double right = Lr("(L:dc9_aircond_press_right,number)");
  const double fahrenheit = Lr("(L:dc9_aircond_temperature,number)");
  // The gauge is trusted only while the two air conditioning pressures add up to more than 17, for
  // example 10 and 8. Below that the last stored temperature stays.
  if (left + right > 17) s.CABINTEMP = Biased((fahrenheit - 32) * 5 / 9, 100);
  // During the failure this reader leaves both cabin fields alone and writes nothing to the
  // gauges.
  if (!Failure()) {
    // The climb scale has its zero at 100, so 600 means 500. The altitude needle below counts
    // hundreds of feet: 65 means 6500.
    s.CABINROC = Biased(Lr("(L:dc9_cabin_press_cabin_climb,number)") - 100, 10000);
    s.CABINALT = Biased(Lr("(L:dc9_cabin_press_needle_2,number)") * 100, 1000);
  }
  s.GALLEY = Sw(Lr("(L:dc9_elec_galley_pwr,bool)") > 0);
  s.HEAT = Sw(Lr("(L:dc9_antiice_ws_anti_ice,bool)") == 1);
  s.IGNITION = Inv(Lr("(L:dc9_ignition,number)") == 2);
  s.LGTLL = Sw(Ar("(A:Light landing,bool)") != 0);
  s.LGTBEAC = Sw(Lr("(L:dc9_anti_collision_lights,number)") != 0);
  const int e1 = Li("(L:dc9_antiice_engine_left,bool)") != 0 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:dc9_antiice_engine_right,bool)") != 0 ? 2 : 0));
  static const char* const kFoil[] = {"(L:dc9_antiice_air_foil_1,bool)", "(L:dc9_antiice_air_foil_2,bool)"};
  s.STRUC = Sw(AllNonZero(kFoil, 2));
}

void Fokker() {
  auto& s = S();
  Signs(0, 1, "(L:XML_PAX_NOSMKNG,number)", "(L:XML_PAX_SEATBELT,number)");
  s.GALLEY = Biased(Li("(L:ELEC_XML_Switch_GALLEY,bool)"), 1);
  const bool left = Li("(L:XML_LIGHT_LandLeft_Switch,number)") == 2;
  s.LGTLL = Sw(Li("(L:XML_LIGHT_LandRight_Switch,number)") == 2 && left);
  s.LGTNAV = Biased(Li("(L:XML_LIGHT_Nav_Switch,bool)"), 1);
  s.CABINROC = Biased(Li("(L:PRESS_XML_CabVS,number)"), 10000);
  s.CABINALT = Biased(Li("(L:PRESS_XML_CabAlt,number)"), 1000);
  BrakeWarning(384.99);
  const int32_t brakeL = Li("(L:XML_BRAKE_TEMP_L,number)");
  // The hotter side counts, not the mean.
  s.BRAKETEMP = Biased(std::max(brakeL, Li("(L:XML_BRAKE_TEMP_R,number)")), 1000);
  const int32_t standard = Li("(L:BARO1_Std,number)");
  // The pressure setting is rebuilt from the four display digits: 1, 0, 0 and 9 give 1009. In
  // standard mode the digits are ignored and 1013 is used.
  double setting = 0;
  const double weights[4] = {1000, 100, 10, 1};
  const char* const kDigits[4] = {"(L:BARO_DispL_0,number)", "(L:BARO_DispL_1,number)", "(L:BARO_DispL_2,number)",
                                  "(L:BARO_DispL_3,number)"};
  for (int i = 0; i < 4; ++i) setting += weights[i] * Li(kDigits[i]);
  if (standard == 1) setting = 1013;
  // The event takes millibars times 16, so 1013 is sent as 16208. It goes out on every pass, which
  // keeps the simulator's altimeter tied to the add-on's display.
  Send("(>K:KOHLSMAN_SET)", Whole(setting * 16));
  const int e1 = Li("(L:XML_Switch_ANTIICE_ENG1,enum)") == 1 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:XML_Switch_ANTIICE_ENG2,enum)") == 1 ? 2 : 0));
  const bool tail = Li("(L:XML_Switch_ANTIICE_TAIL,number)") == 1;
  s.STRUC = Sw(Li("(L:XML_Switch_ANTIICE_WING,number)") == 1 && tail);
  const int32_t ignition = Li("(L:XML_Switch_ENG_IGNITION,number)");
  // Positions 0 and 2 fall on one side and every other position on the opposite one.
  s.IGNITION = Inv(ignition != 0 && ignition != 2);
  const bool heatL = Li("(L:XML_Switch_HEAT_WindowL,number)") == 1;
  s.HEAT = Sw(Li("(L:XML_Switch_HEAT_WindowR,number)") == 1 && heatL);
}

void Bac111() {
  auto& s = S();
  Signs(0, 1, "(L:DM NO SMOKING,number)", "(L:DM SEATBELTS,number)");
  // An engine counts as running when its exhaust gas temperature is above 150; exactly 150 doesn't
  // count. Left is bit 0 and right is bit 1.
  const int e1 = Li("(L:DM EGT1,number)") > 150 ? 1 : 0;
  s.ENGINES = TwinEngines(e1 + (Li("(L:DM EGT2,number)") > 150 ? 2 : 0));
  EnginesWatched = 2;
  // Take-off speeds are refreshed only in phases 0 and 1, and VREF only in phase 3. In other
  // phases the fields keep their last values, even if the add-on's variables change.
  if (AirPhase == 0 || AirPhase == 1) {
    s.V1 = Li("(L:DM REF V1,enum)");
    s.V2 = Li("(L:DM REF V2,enum)");
    s.VR = Li("(L:DM REF VR,enum)");
  }
  if (AirPhase == 3) s.VREF = Li("(L:DM REF VAT,enum)");
  s.CABINALT = Biased(Li("(L:DM CABIN ALT CURRENT,feet)"), 1000);
}

void F50() {
  auto& s = S();
  if (!SignsInitialised) {
    AircraftConfig.Ignition_INOP = 1;
    // Set by hand so that the message and the configuration change aren't repeated on the next
    // pass.
    SignsInitialised = 1;
    LogMessage("The F50 cabin is initialized.");
  }
  Smoking(0, 2, "(L:ASD_F50_KNOB_NOSMOKE,number)", 0);
  s.STRUC = Sw(Li("(L:STRUCTURAL_DEICE_SWITCH,number)") != 0);
  s.HEAT = Sw(Li("(L:ASD_F50_KNOB_PROBEHEAT_VANE,number)") != 0);
}

void Dc8() {
  auto& s = S();
  if (!SignsInitialised) LogMessage("The DC8 cabin is initialized.");
  Signs(0, 1, "(L:DC8_Smoke,number)", "(L:DC8_Belt,number)");
  s.BATTERY = Sw(Li("(L:Batt_Bus_Pwr,number)") != 0);
  s.CABINALT = Biased(Li("(L:DC8_Cabin_Altitude,feet)"), 1000);
  s.CABINROC = Biased(Li("(L:DC8_Cabin_VS, feet per minute)"), 10000);
  s.GALLEY = Sw(Li("(L:DC8_ice_galley_sw,number)") > 0);
  s.IGNITION = Sw(Li("(L:DC8_cont_ign_sw,number)") != 0);
  s.HEAT = Sw(Li("(L:DC8_WS_heat,number)") > 0);
  s.LGTNAV = Sw(Li("(L:DC8_nav_lights_sw,number)") != 0);
  s.LGTBEAC = Sw(Li("(L:DC8_Strobe_sw,number)") != 0);
  s.LGTLL = Sw(Li("(L:DC8_Land_Lights,number)") > 0);
  // The floor is applied after the bias, so it only catches readings below about -100 degrees
  // Celsius. A normal 77 Fahrenheit gives about 25 before the bias.
  s.CABINTEMP = std::max(0, Biased((Lr("(L:DC8_cabin_temp,fahrenheit)") - 32) * 0.5556, 100));
  s.STRUC = Inv(Li("(L:DC8_ice_timer_sw,number)") == 1);
  // One switch covers the inner engines 2 and 3 (bits 1 and 2, value 6), the other the outer
  // engines 1 and 4 (bits 0 and 3, value 9). Both on give 15.
  const int inner = Li("(L:DC8_IE_ice_sw,number)") != 0 ? 2 + 4 : 0;
  s.ENGICE = IceBits(inner + (Li("(L:DC8_OE_ice_sw,number)") != 0 ? 1 + 8 : 0));
}

void C130() {
  auto& s = S();
  const bool power = GetBattery() != 0;
  s.GALLEY = Sw(power);
  s.LGTNAV = Sw(Lr("(L:tr122light,enum)") == 2 && power);
  s.LGTBEAC = Sw(Lr("(L:tr124light,enum)") == 2 && power);
  s.LGTLL = Sw(Lr("(L:tr069Light,bool)") != 0 && power);
  const bool heat1 = Lr("(L:b202SwVar,number)") == 0;
  s.HEAT = Inv(Lr("(L:b204SwVar,number)") == 0 || heat1 || !power);
  if (Failure()) {
    // The needle holds the rate divided by 200, matching the factor used when it is read: a
    // modelled 600 is written as 3, and 3 reads back as 600.
    NeedleCabin("(L:iCabinVertical,position)", ModelRate() / 100.0 / 2, "(L:iCabinAlt,feet)", ModelAlt());
  } else {
    s.CABINROC = Biased(Lr("(L:iCabinVertical,position)") * 200, 10000);
    s.CABINALT = Biased(Lr("(L:iCabinAlt,feet)"), 1000);
  }
}

void Sf340() {
  auto& s = S();
  Signs(0, 1, "(L:ASD_SAAB340B_SWITCH_NO_SMOKING,number)", "(L:ASD_SAAB340B_SWITCH_SEAT_BELT,number)");
  const bool left = Li("(L:ASD_SAAB340B_TAPADO_SWITCH_IGN_START_L,number)") == 2;
  s.IGNITION = Sw(Li("(L:ASD_SAAB340B_TAPADO_SWITCH_IGN_START_R,number)") == 2 && left);
  static const char* const kHeat[] = {"(L:ASD_SAAB340B_SWITCH_L_SIDE,number)", "(L:ASD_SAAB340B_SWITCH_R_SIDE,number)",
                                      "(L:ASD_SAAB340B_SWITCH_L_FRONT,number)", "(L:ASD_SAAB340B_SWITCH_R_FRONT,number)"};
  // All four panes, side and front, must be heated.
  s.HEAT = Sw(AllNonZero(kHeat, 4));
  s.CABINTEMP = std::max(0, Biased(Li("(L:SAAB340B_NEEDLE_CABIN_TEMP,number)"), 100));
  s.STRUC = Sw(Li("(L:ASD_SAAB340B_SWITCH_AUTO_CYCLING,number)") != 0);
}

void Connie() {
  auto& s = S();
  s.GALLEY = Biased(Ar("(A:ELECTRICAL MASTER BATTERY,bool)"), 1);
  s.CABINALT = Biased(Lr("(L:CabinAlt,feet)"), 1000);
  s.CABINROC = Biased(Lr("(L:CabinAltRate,fpm)"), 10000);
  s.CABINTEMP = std::max(0, Biased(Li("(L:CabinTemp,celsius)"), 100));
}

void At45() {
  auto& s = S();
  Signs(0, 1, "(L:ASD_ATR42_SWITCH_NO_SMOKING,number)", "(L:ASD_ATR42_SWITCH_SEAT_BELT,number)");
  s.STRUC = Sw(Li("(L:ASD_ATR42_BTN_DE_ICING_AIR_FRAME,number)") != 0);
  const int e1 = Li("(L:ASD_ATR42_BTN_ANTI_ICING_PROP1,number)") != 0 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:ASD_ATR42_BTN_ANTI_ICING_PROP2,number)") != 0 ? 2 : 0));
  s.CABINTEMP = 122;
}

void Pa46() {
  auto& s = S();
  // Only bit 0 is used, as a single switch covers the one propeller.
  s.ENGICE = IceBits(Li("(L:ASD_PA46500TP_SWITCH_PROP_HEAT,number)") != 0 ? 1 : 0);
  s.HEAT = Sw(Li("(L:ASD_PA46500TP_SWITCH_WINDSHIELD,number)") != 0);
  // The knob is reduced to two levels: position 1 gives 122 and every other position 118.
  s.CABINTEMP = Li("(L:ASD_PA46500TP_KNOB_ECS_TEMP,number)") == 1 ? 122 : 118;
  UpdatePushbackHold();
}

void A330() {
  auto& s = S();
  // Must run first, because the lines below deliberately replace some of its results. Moved to the
  // end, it would overwrite BATTERY and IGNITION with its own rules: it accepts any non-zero
  // ignition value, while here only 2 counts. The lines below also supply GALLEY and HEAT, which
  // it skips when P3d4 holds.
  Aeros();
  const bool bat1 = Li("(L:AB_VC_OVH_ELEC_BAT1_OFF_PB,number)") == 1;
  s.BATTERY = Sw(Li("(L:AB_VC_OVH_ELEC_BAT2_OFF_PB,number)") == 1 || bat1);
  s.LGTNAV = Sw(Li("(L:AB_VC_OVH_ExtLight_NavLogo_Sw,number)") != 0);
  s.LGTLL = Sw(Li("(L:AB_VC_OVH_ExtLight_Landing_Sw,number)") != 0);
  s.IGNITION = Sw(Li("(L:AB_PDS_ignition,number)") == 2);
  // The variable reports the OFF state of the galley button, hence the inversion.
  s.GALLEY = Inv(Li("(L:AB_VC_OVH_ELEC_GALLEY_OFF,number)") != 0);
  s.HEAT = Sw(Li("(L:AB_OVH_ANTIICE_PROBEWINDOW,number)") != 0);
}

}  // namespace

// Runs the reader for one interface number and returns 1. For a number with no case here, such as
// 59 or 61, it returns 0 without touching the signals, so the caller can tell that nothing was
// read.
int RunFirstGroupReader(int number) {
  switch (number) {
    case 2: Aeros(); break;
    case 3: AerosoftCrj(); break;
    case 4: Twotter(); break;
    case 5: Cs707(); break;
    case 6: Cs727(); break;
    case 7: Cs737(); break;
    case 8: Cs757(); break;
    case 9: Cs777(); break;
    case 10: Cs1011(); break;
    case 11: B1900(); break;
    case 12: B200(); break;
    case 13: C208ex(); break;
    case 14: C406(); break;
    case 15: Citation(); break;
    case 16: Do228(); break;
    case 17: P300(); break;
    case 18: Pc12(); break;
    case 19: Ba146(); break;
    case 20: Dc10(); break;
    case 21: Dc9(); break;
    case 22: Fokker(); break;
    case 23: Bac111(); break;
    case 55: F50(); break;
    case 56: Dc8(); break;
    case 57: C130(); break;
    case 58: Sf340(); break;
    case 60: Connie(); break;
    case 62: At45(); break;
    case 63: Pa46(); break;
    case 69: A330(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt::rr
