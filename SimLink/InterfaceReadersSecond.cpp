// The readers of the interfaces 24 to 70 that report no exits: switches, biases and bits, the
// simulator syncs, the configuration writes, the pressurisation-failure write-backs, and the
// stateful readers (26 belts, 36 periodic values, 44 latches, 54 variant).
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "Foundation/DiagnosticLog.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/MonitorLinkCalls.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/ReaderRules.h"
#include "Foundation/AircraftRecord.h"

namespace vt::rr {
namespace {

// Returns a reference to the shared record, so a reader writes straight into it. A field that a
// branch leaves alone keeps the value of an earlier call.
AircraftSignalsRec& S() { return AircraftSignals; }
// Holds what a few readers must remember between calls, such as switch latches, an update counter
// and the previous altitude.
InterfaceReaderStateRec& St() { return InterfaceReaderState; }

// The comparison is exact and done in double, so a lever at an in-between value such as 0.5 counts
// as not matching.
void SwitchEquals(int32_t* field, const char* variable, double value) { *field = Sw(Lr(variable) == value); }
// Callers add the results together. Each engine has its own power of two, so the sum equals a
// bitwise OR: engines 1 and 2 give 1 + 2 = 3.
int Bit(bool on, int bit) { return on ? bit : 0; }

// Folds only ASCII a to z before comparing, so the result does not depend on the locale. Both
// pointers must be non-null, because they are dereferenced at once.
bool SameTextNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const char ca = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 32) : *a;
    const char cb = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 32) : *b;
    if (ca != cb) return false;
  }
  // At least one text has ended here. They match only if both have, so "Maddog" against "MaddogX"
  // compares a terminator with 'X' and fails.
  return *a == *b;
}

void Emb1xx() {
  auto& s = S();
  Signs(0, 1, "(L:EmbSmokeLt,number)", "(L:EmbFstnLt,number)");
  // The variable is read before the running result is tested, so all three are read even after one
  // has failed. The galley needs all three at 1.
  bool all = true;
  for (const char* v : {"(L:EmbBatt1,number)", "(L:EmbBatt2,number)", "(L:EmbDcBusTies,number)"})
    all = Li(v) == 1 && all;
  s.GALLEY = Sw(all);
  SwitchEquals(&s.LGTLL, "(L:EmbLandLt,number)", 1);
  SwitchEquals(&s.LGTNAV, "(L:EmbNavLt,number)", 1);
  SwitchEquals(&s.LGTBEAC, "(L:EmbBcnLt,number)", 1);
  // The first reading goes into a local that stands on the right of &&. With the operands swapped,
  // a left value other than 1 would skip reading the right one. Many readers below use this
  // pattern.
  const bool left = Li("(L:EmbIgnitionL,number)") == 1;
  s.IGNITION = Sw(Li("(L:EmbIgnitionR,number)") == 1 && left);
}

void Erj() {
  auto& s = S();
  Signs(0, 1, "(L:ErjSmokeLt,number)", "(L:ErjFstnLt,number)");
  // The shed value picks which power sources count: 2 needs both batteries, 1 accepts the APU
  // variable or either engine turning, and other values leave the galley off.
  const int32_t shed = Li("(L:ErjShedBus,number)");
  bool on = false;
  if (shed == 2) {
    const bool b1 = Li("(L:ErjBatt1,number)") == 1;
    on = Li("(L:ErjBatt2,number)") == 1 && b1;
  } else if (shed == 1) {
    // One revolution per minute is enough here, so an engine that is still spooling up or down
    // already counts as a source.
    const bool rpm1 = Ar("(A:GENERAL ENG RPM:1,Rpm)") >= 1;
    const bool rpm2 = Ar("(A:GENERAL ENG RPM:2,Rpm)") >= 1;
    on = Li("(L:EmbApu,number)") == 1 || rpm1 || rpm2;
  }
  s.GALLEY = Sw(on);
  SwitchEquals(&s.LGTLL, "(L:ErjLandLt,number)", 1);
  SwitchEquals(&s.LGTNAV, "(L:ErjNavLt,number)", 1);
  SwitchEquals(&s.LGTBEAC, "(L:ErjBcnLt,number)", 1);
}

// Keeps the belt sign in step in both directions: a change in the cockpit variable updates BELTS,
// and a change of BELTS made elsewhere is passed to the cockpit as a click. The last raw value and
// the last state tell the two apart.
void Phenom() {
  auto& s = S();
  const int32_t raw = Li("(L:EmbFstnLt,number)");
  // The cockpit side is examined first, so it wins if both sides changed since the previous call.
  if (raw != s.BeltsLastRaw) {
    s.BeltsLastRaw = raw;
    s.BELTS = Biased(-static_cast<double>(raw), 2);
    // Records the new state as already handled. Without this the next test would take the
    // cockpit's own change for an outside one and click the switch back.
    s.BeltsLastState = s.BELTS;
  }
  // Reached with a difference only when something other than this reader has changed BELTS. The
  // state is stored along with the click, so one change gives one click rather than one per call.
  if (s.BELTS != s.BeltsLastState) {
    s.BeltsLastState = s.BELTS;
    s.BeltsLastRaw = raw;
    Put("(L:EmbFstnLtClick,number)", 1);
  }
  const bool w1 = Lr("(L:PhWshld1,number)") == 0;
  // Either windshield switch at 0 makes the inverted condition true, so both must be away from 0
  // for the other result.
  s.HEAT = Inv(Lr("(L:PhWshld2,number)") == 0 || w1);
  const bool i1 = Lr("(L:EmbIgnitionL,number)") == 2;
  s.IGNITION = Inv(Lr("(L:EmbIgnitionR,number)") == 2 || i1);
  SwitchEquals(&s.LGTLL, "(L:EmbLandLt,number)", 1);
  // The beacon follows the engines here and not a light switch of its own.
  s.LGTBEAC = Sw(AnyEngineRunning() != 0);
  SwitchEquals(&s.LGTNAV, "(L:EmbNavLt,number)", 1);
}

void Atr72() {
  auto& s = S();
  Signs(0, 1, "(L:ATRNoSmoking,number)", "(L:ATRSeatbelts,number)");
  const bool left = Li("(L:ATRLdgLeft,number)") == 1;
  s.LGTLL = Sw(Li("(L:ATRLdgRight,number)") == 1 && left);
  s.LGTNAV = Sw(Li("(L:ATRNav,number)") == 1);
  s.CABINTEMP = Biased(Li("(L:ATRCabinTemp,number)"), 100);
  s.IGNITION = Sw(Li("(L:ATREngStart,number)") == 4);
  const bool c1 = Ai("(A:GENERAL ENG COMBUSTION:1,bool)") == 1;
  const bool c2 = Ai("(A:GENERAL ENG COMBUSTION:2,bool)") == 1;
  const bool brakeOff = Li("(L:ATRPropBrake,number)") == 0;
  // The right engine counts only with the propeller brake released. With both engines burning and
  // the brake set the mask is 1; with the brake released it is 1 + 2 = 3.
  s.ENGINES = TwinEngines(Bit(c1, 1) + Bit(c2 && brakeOff, 2));
  // Goes together with ENGINES: the readers here that build that mask themselves also declare two
  // engines.
  EnginesWatched = 2;
}

void C441() {
  auto& s = S();
  // The set-up runs while the signs are not yet initialised, so it is tested ahead of the Signs
  // call. This function does not set the flag itself.
  if (!SignsInitialised) {
    AircraftConfig.BeaconLight_INOP = 1;
    LogMessage("The C441 cabin is initialized.");
  }
  Signs(0, 1, "(L:NOSMOKING402,number)", "(L:SEATBELTS402,number)");
  s.HEAT = Sw(Li("(L:WSHIELDHEATER,number)") == 1);
  const bool i1 = Lr("(L:IGNITION_OVERRIDE1_LIGHT,number)") != 0;
  s.IGNITION = Sw(Lr("(L:IGNITION_OVERRIDE2_LIGHT,number)") != 0 && i1);
}

void Lear35() {
  auto& s = S();
  // One variable covers both taxi and landing lights, and only the value 1 counts as landing
  // lights.
  s.LGTLL = Sw(Li("(L:TAXI_LAND,number)") == 1);
  s.HEAT = Sw(Li("(L:WSHLD_HEAT,number)") == 1);
  const bool i1 = Lr("(L:LTS_IGN1,number)") == 1;
  s.IGNITION = Sw(Lr("(L:LTS_IGN2,number)") == 1 && i1);
  s.AUTOPILOT = ApBit(Lr("(L:AUTOPILOT,number)") == 1);
}

void Hs748() {
  auto& s = S();
  Signs(1, 0, "(L:NO_SMOKING,number)", "(L:FASTEN_BELTS,number)");
  const bool port = Li("(L:PORT_WS_HEAT,number)") != 0;
  s.HEAT = Sw(Li("(L:STBD_WS_HEAT,number)") != 0 && port);
  const int e1 = Bit(Li("(L:NO1_PUD,number)") != 0, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:NO2_PUD,number)") != 0, 2));
  s.STRUC = Sw(Li("(L:Pneumatic_Deicer,number)") != 0);
  // An engine counts as running when its TGT reading is above 150, so exactly 150 is still
  // stopped. No combustion flag is consulted.
  const int r1 = Bit(Li("(L:No1_TGT,number)") > 150, 1);
  s.ENGINES = TwinEngines(r1 + Bit(Li("(L:No2_TGT,number)") > 150, 2));
  EnginesWatched = 2;
  const double flaps = Ar("(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)");
  // Speeds are refreshed only in phases 0, 1 and 3. In the others the last values stay in the
  // record.
  if (AirPhase == 0 || AirPhase == 1) {
    // The flap angle picks the V2 source: 14.9 percent reads the plain variable, 15 and above the
    // flap 15 one.
    s.V2 = Li(flaps < 15 ? "(L:V2,enum)" : "(L:V2_FLAP15,enum)");
    s.VR = Li("(L:VR,enum)");
  } else if (AirPhase == 3) {
    // Both tests are strict, so flaps at 35 take Vat22 and at 45 take Vat27, while 30 or less and
    // exactly 40 leave VREF as it was.
    if (flaps > 30 && flaps < 40) s.VREF = Li("(L:Vat22,enum)");
    if (flaps > 40) s.VREF = Li("(L:Vat27,enum)");
  }
  s.CABINROC = Biased(Li("(L:Cabin_ROC,number)"), 10000);
  s.CABINALT = Biased(Li("(L:Cabin_Altimeter,feet)"), 1000);
  const bool r = Li("(L:No1_Relight,number)") != 0;
  s.IGNITION = Sw(Li("(L:No2_Relight,number)") != 0 && r);
}

void Ifly737() {
  auto& s = S();
  // Tested ahead of Signs so that the autopilot is marked as inoperative and the message logged
  // during start-up only, not on each call.
  if (!SignsInitialised) {
    AircraftConfig.Autopilot_INOP = 1;
    LogMessage("The i737 cabin is initialized.");
  }
  Signs(0, 2, "(L:VC_No_Smoking_SW_VAL,enum)", "(L:VC_Fasten_Belts_SW_VAL,enum)");
  // During a pressurisation failure the needles are not read, so both cabin fields keep what they
  // last held.
  if (!Failure()) {
    // The needle rests at 50 and each unit is worth 100, with a fixed correction of 12: a needle
    // at 60 gives 10 * 100 - 12 = 988.
    s.CABINROC = Biased((Lr("(L:VC_Cabin_Rate_Indicator_neddle_val,enum)") - 50) * 100 - 12, 10000);
    // Each needle unit is worth 500, so 16 becomes 16 * 1000 / 2 = 8000.
    s.CABINALT = Biased(Lr("(L:VC_Cabin_Alt_Indicator_neddle_val,enum)") * 1000 / 2, 1000);
  }
  s.GALLEY = Sw(Lr("(L:VC_CAB_UTIL_SW_VAL,enum)") > 0);
  // One heater switch below 1 is enough to set this. The read comes first in the expression, so
  // all four switches are still read.
  bool low = false;
  for (const char* v : {"(L:VC_Window_Heat_Switch_1_SW_VAL,number)", "(L:VC_Window_Heat_Switch_2_SW_VAL,number)",
                        "(L:VC_Window_Heat_Switch_3_SW_VAL,number)", "(L:VC_Window_Heat_Switch_4_SW_VAL,number)"})
    low = Lr(v) < 1 || low;
  s.HEAT = Inv(low);
  const bool e1 = Li("(L:VC_Engine_1_Start_SW_VAL,number)") == 2;
  s.IGNITION = Sw(Li("(L:VC_Engine_2_Start_SW_VAL,number)") == 2 && e1);
}

void Ifly747() {
  auto& s = S();
  Signs(0, 2, "(L:VC_744_Smoking_Signs_SW_VAL,enum)", "(L:VC_744_Seatbelts_Signs_SW_VAL,enum)");
  static const char* const kLanding[] = {
      "(L:VC_744_Landing_light_OUTBD_L_SW_VAL,bool)", "(L:VC_744_Landing_light_INBD_L_SW_VAL,bool)",
      "(L:VC_744_Landing_light_INBD_R_SW_VAL,bool)", "(L:VC_744_Landing_light_OUTBD_R_SW_VAL,bool)"};
  s.LGTLL = Sw(AnyNonZero(kLanding, 4));
  s.LGTNAV = Sw(Li("(L:iFly_744_Animation_Nav_Light_Display_VAL,number)") == 1);
  s.STRUC = Sw(Li("(L:VC_744_Wing_AntiIce_SW_VAL,enum)") == 2);
  char name[48];
  int ice = 0;
  // Variable names count engines from 1 while the bits start at 0. Engines 1 and 4 with their
  // switch at 2 give 1 + 8 = 9.
  for (int e = 0; e < 4; ++e) {
    std::snprintf(name, sizeof name, "(L:VC_744_Engine_AntiIce_%d_SW_VAL,enum)", e + 1);
    ice += Bit(Li(name) == 2, 1 << e);
  }
  s.ENGICE = IceBits(ice);
  const bool w1 = Li("(L:VC_744_Window_Heat_1_SW_VAL,number)") == 2;
  s.HEAT = Sw(Li("(L:VC_744_Window_Heat_2_SW_VAL,number)") == 2 && w1);
  s.IGNITION = Sw(Li("(L:VC_744_Continuous_Ignition_SW_VAL,number)") == 1);
  const bool u1 = Li("(L:VC_744_Utlity_L_SW_VAL,number)") == 2;
  // Either utility switch is enough for the galley, whereas the window heat above needs both of
  // its switches.
  s.GALLEY = Sw(Li("(L:VC_744_Utlity_R_SW_VAL,number)") == 2 || u1);
}

// Serves two variants of the aircraft that share some variable names but differ in scales, switch
// values and a few names. The flag a selects the variant, and each conversion further down must
// use the branch that belongs to it.
void Maddog() {
  auto& s = S();
  const double smoke = Lr("(L:Ovhd_No_Smoke_Switch1,enum)");
  const char* type = ConfiguredAircraftType();
  // The configured type decides first. Failing that, a smoking switch at 1 or 2 selects the same
  // variant. The choice is made afresh on each call and is not remembered.
  const bool a = SameTextNoCase(type, "MaddogX") || smoke == 1 || smoke == 2;
  if (a) {
    Signs(1, 2, "(L:Ovhd_No_Smoke_Switch1,enum)", "(L:Ovhd_Seat_Belt_Switch1,enum)");
    s.LGTNAV = Sw(Lr("(L:CM2_strobe_switch1,enum)") > 0);
    s.LGTBEAC = Sw(Lr("(L:CM2_anticollision_switch1,enum)") > 0);
  } else {
    Signs(50, 0, "(L:Ovhd_No_Smoke_Switch1,enum)", "(L:Ovhd_Seat_Belts_Switch1,enum)");
  }
  const double knob = Lr("(L:Ovhd_Tempsel_Knob1,enum)");
  // The needle is used only with the selector at 100; any other position reports a fixed 21. A
  // needle at 120 gives 120 / 30 * 5 = 20.
  s.CABINTEMP = Biased(knob != 100 ? 21 : Lr("(L:Ovhd_temp_needle1,enum)") / 30 * 5, 100);
  if (!Failure()) {
    const double climb = Lr("(L:Ovhd_Cabin_Climb_Needle1,enum)");
    // The first variant reads in hundreds and is held at 0 when offline or when no type is
    // configured. The second rests at 180 with 12.5 per unit, so 260 gives 80 * 12.5 = 1000.
    const double rate = a ? (OfflineMode || type[0] == 0 ? 0 : climb * 100) : (climb - 180) * 12.5;
    s.CABINROC = Biased(rate, 10000);
    const double needle = Lr("(L:Ovhd_Cab_Alt_Needle1,enum)");
    s.CABINALT = Biased(needle * (a ? 1000 : 58), 1000);
  } else {
    // Turns the model's rate back into needle units, the reverse of the conversion above: 1000
    // becomes 10 on the first variant and 1000 / 12.5 + 180 = 260 on the second. A change to one
    // scale has to be made in both places.
    const int32_t climb = Whole(a ? ModelRate() / 100.0 : ModelRate() / 12.5 + 180);
    Put("(L:Ovhd_Cabin_Climb_Needle1,enum)", climb);
    Put("(L:ORVOCABINROC,number)", Biased(climb, 10000));
    // The reverse of the altitude scale: 5800 becomes 5800 / 58 = 100 on the second variant.
    const int32_t altitude = Whole(a ? ModelAlt() / 1000.0 : ModelAlt() / 58.0);
    Put("(L:Ovhd_Cab_Alt_Needle1,enum)", altitude);
    Put("(L:ORVOCABINALT,number)", Biased(altitude, 1000));
  }
  // The two variants use opposite values for a powered galley, 1 on the first and 0 on the second.
  s.GALLEY = Sw(Lr("(L:Ovhd_Galley_Switch1,enum)") == (a ? 1 : 0));
  BrakeWarning(349.99);
  // Converts the needle to a temperature: 140 gives 140 / 70 * 100 = 200.
  s.BRAKETEMP = Biased(Lr("(L:CM2_braketemp_needle1,enum)") / 70 * 100, 1000);
  const bool wingL = Lr("(L:CM1_Winglightl_switch1,enum)") > 1;
  s.LGTLL = Sw(Lr("(L:CM1_Winglightr_switch1,enum)") > 1 || wingL);
  s.HEAT = Sw(Lr("(L:OVHD_WIND_ANTI_ICE_SWITCH1,enum)") > 0);
  const double ignition = Lr("(L:OVHD_IGN_SWITCH1,enum)");
  s.IGNITION = Inv(ignition == 25 || ignition == 1);
  // Besides the differently spelled variable, the active value differs as well: 1 on the first
  // variant and 0 on the second.
  s.STRUC = a ? Sw(Lr("(L:OVHD_L_AIRFOIL_SWITCH1,enum)") == 1) : Sw(Lr("(L:OVHD_L_AIRFOLI_SWITCH1,enum)") == 0);
  const int32_t sim = Ai("(A:STRUCTURAL DEICE SWITCH,bool)");
  // The event only flips the simulator's switch, so it goes out just when the two disagree: field
  // off at 1 with the simulator on, or field on at 2 with it off. Sending it unconditionally would
  // reverse the switch on each call.
  if ((s.STRUC == 1 && sim == 1) || (s.STRUC == 2 && sim == 0)) Send("(>K:TOGGLE_STRUCTURAL_DEICE)", 0);
  s.AUTOPILOT = ApBit(Li("(L:FGCP_AUTOPILOT_SWITCH1,BOOL)") != 0);
}

void Kodiak() {
  S().IGNITION = Sw(Li("(L:LHC JET IGNITER,number)") != 0);
  S().HEAT = Sw(Li("(L:Windscreen Deicer Switch,number)") != 0);
}

// Maps the raw flap position to 100 plus the flap setting of 0, 5, 10, 15 or 35. Each limit
// belongs to the next step, so 29 gives 105 and 30 gives 110. Negative values fall into the first
// step.
int32_t Q400Flap(int32_t v) {
  if (v < 10) return 100;
  if (v < 30) return 105;
  if (v < 50) return 110;
  if (v < 70) return 115;
  return 135;
}

// Steps depend on one another: the engine mask has to be set before the icing and cabin
// temperature that use it, and the altitude sample is carried from call to call for the vertical
// speed.
void Q400() {
  auto& s = S();
  auto& st = St();
  // Gives both fields their resting value of 10000 and stores a starting altitude. Without that
  // sample the first vertical speed would be measured from whatever altitude the state held.
  if (!ReaderFirstRunDone) {
    ReaderFirstRunDone = 1;
    s.GFORCE = s.VSPEED = 10000;
    st.Q400PreviousAltitude = Ai("(A:PLANE ALTITUDE,feet)");
  }
  Signs(0, 1, "(L:OHD_EMER_LT_NO_SMOKING_SW,number)", "(L:OHD_EMER_LT_FASTEN_BELTS_SW,number)");
  static const char* const kLanding[] = {"(L:Q400_FLARELIGHT,number)", "(L:Q400_LANDLIGHT,number)"};
  s.LGTLL = Sw(AnyNonZero(kLanding, 2));
  s.LGTNAV = Sw(Li("(L:Q400_NAV_LIGHTS,number)") != 0);
  s.LGTBEAC = Sw(Li("(L:OHD_EXT_LT_ACOL_SW,number)") != 0);
  static const char* const kBuses[] = {"(L:OHD_DC_CNTRL_PNL_MASTER_SW,number)", "(L:OHD_DC_CNTRL_PNL_STB_SW,number)",
                                       "(L:OHD_DC_CNTRL_PNL_AUX_SW,number)", "(L:OHD_DC_CNTRL_PNL_MAIN_SW,number)",
                                       "(L:OHD_DC_CNTRL_PNL_EXTPWR_SW,number)"};
  // Any one of the five supplies will do, but the galley also needs the tie switch at 1.
  const bool bus = AnyNonZero(kBuses, 5);
  s.GALLEY = Sw(Li("(L:OHD_DC_CNTRL_PNL_TIE_SW,number)") == 1 && bus);
  if (!Failure()) {
    s.CABINALT = Whole(Lr("(L:OHD_PRESSCOMP_CABALT_IND_ANGLE,number)") * 240 - 1000);
    // The rate needle is centred on 50 and spans 3000 either side: 75 gives 25 / 50 * 3000 = 1500.
    s.CABINROC = Biased((Lr("(L:OHD_PRESSCOMP_RATE_IND_ANGLE,number)") - 50) / 50 * 3000, 10000);
  } else {
    // Reverses the altitude scale of the other branch: 8000 gives 9000 / 240 = 37.5, which that
    // branch would read back as 8000. Only the altitude needle is driven here, not the rate
    // needle.
    Put("(L:OHD_PRESSCOMP_CABALT_IND_ANGLE,number)", (ModelAlt() + 1000.0) / 240);
  }
  s.HEAT = Sw(Li("(L:OHD_WSHIELD_HEAT_KNOB_ANGLE,number)") != 0);
  s.IGNITION = Sw(Li("(L:OHD_ENGSTART_IGN1_KNOB_SW,number)") > 0);
  const int left = Bit(Li("(L:PROP_LEFT_RPM,number)") > 60, 1);
  s.ENGINES = TwinEngines(left + Bit(Li("(L:PROP_RIGHT_RPM,number)") > 60, 2));
  EnginesWatched = 2;
  s.STRUC = Sw(Li("(L:OHD_AICE_AFRAME_MODE_KNOB_ANGLE,number)") >= 1);
  const int32_t ambient = Ai("(A:AMBIENT TEMPERATURE,celsius)");
  // Below 15 degrees the icing field repeats the engine mask computed just above, so a stopped
  // engine has no bit. At 15 and warmer it holds the fixed value 16.
  s.ENGICE = ambient < 15 ? s.ENGINES : 16;
  if (OfflineMode == 1) {
    s.GFORCE = 10000;
  } else {
    // Divides an acceleration in feet per second squared by standard gravity with the sign
    // reversed, so -32.174 becomes 1 g and is stored as 10000.
    const double g = Lr("(L:Q400_GFORCE_FPS,number)") / -32.174048556;
    // A reading of zero is ignored and the last load factor stays in place.
    if (g != 0) s.GFORCE = Whole(g * 10000);
  }
  int32_t bleed1 = Li("(L:OHD_AIR_COND_BLEED1_SW,number)");
  int32_t bleed2 = Li("(L:OHD_AIR_COND_BLEED2_SW,number)");
  const int32_t packs1 = Li("(L:OHD_AIR_COND_PACKS1_SW,number)");
  const int32_t packs2 = Li("(L:OHD_AIR_COND_PACKS2_SW,number)");
  const int32_t apu = Li("(L:OHD_APU_PUSHBUTTONS,number)");
  // These two button states supply both bleeds whatever the bleed switches say, so the override
  // must come before the conditioning test.
  if (apu == 9 || apu == 13) bleed1 = bleed2 = 1;
  // Held in 64 bits so that the multiplication by 12 below cannot overflow, whatever the variable
  // returns.
  const int64_t knob = Li("(L:OHD_AIR_COND_TEMP_CABIN_KNOB,number)");
  // Each side needs its own bleed and its own pack; a bleed on one side does not combine with the
  // pack on the other.
  const bool conditioned = (bleed1 == 1 && packs1 != 2) || (bleed2 == 1 && packs2 != 2);
  // The division is on whole numbers and drops the fraction: knob 50 gives 55 * 12 / 100 = 6,
  // stored as 121. With no engine running or no conditioned air the field is 0.
  s.CABINTEMP = s.ENGINES != 0 && conditioned ? Whole(static_cast<double>((knob + 5) * 12 / 100 + 115)) : 0;
  // True on each 18th call. The altitude difference is taken over that whole interval, so the
  // scale factor below is tied to this count and to how often the reader is called.
  if (++st.Q400Updates > 17) {
    st.Q400Updates = 0;
    const int32_t altitude = Ai("(A:PLANE ALTITUDE,feet)");
    // A gain of 10 feet since the last sample gives 10 * 60 * 0.8 = 480. The cast makes the
    // subtraction run in double, out of reach of integer overflow.
    s.VSPEED = Biased((static_cast<double>(altitude) - st.Q400PreviousAltitude) * 60 * 0.8, 10000);
    st.Q400PreviousAltitude = altitude;
    // The brake temperature takes the outside temperature and is refreshed only at this slower
    // pace.
    s.BRAKETEMP = Biased(ambient, 1000);
  }
  const bool gearL = Li("(L:FC_GEAR_POS_LEFT,number)") > 90;
  // Both main legs must be past 90 for the value 3. One leg still travelling keeps the field at 2.
  s.GEAR = Li("(L:FC_GEAR_POS_RIGHT,number)") > 90 && gearL ? 3 : 2;
  s.FLAP_L = Q400Flap(Li("(L:FC_FLAPS_LEFT,number)"));
  s.FLAP_R = Q400Flap(Li("(L:FC_FLAPS_RIGHT,number)"));
}

void Milviz737() {
  auto& s = S();
  Signs(0, 1, "(L:B737_SmokingSign,enum)", "(L:B737_SeatBeltsSign,enum)");
  // Converts Fahrenheit to Celsius: 68 gives 36 * 5 / 9 = 20.
  const double t = (Lr("(L:B737_PressCabinTemperature,number)") - 32) * 5 / 9;
  // Here the first-run flag means that a believable temperature has been seen, strictly between 15
  // and 25. Until then CABINTEMP is left alone; afterwards any reading is passed on, even outside
  // that range.
  if (!ReaderFirstRunDone && t > 15 && t < 25) ReaderFirstRunDone = 1;
  if (ReaderFirstRunDone) s.CABINTEMP = Biased(t, 100);
  s.GALLEY = Biased(Lr("(L:B737_GalleyPower,enum)"), 1);
  if (!Failure()) {
    // The scaled rate is held within 975 either way: a reading of 1.5 gives 750, while 3 would
    // give 1500 and is cut to 975.
    s.CABINROC = Biased(std::clamp(Lr("(L:Cabin_Vertical_Speed,number)") * 1000 / 2, -975.0, 975.0), 10000);
    s.CABINALT = Biased(std::min(Lr("(L:Cabin_Alt_Ind,number)"), 9500.0), 1000);
  } else {
    // In a failure the model drives the cockpit gauges directly, and the same figures go out a
    // second time with their bias through the ORVO variables. The record's own cabin fields are
    // not written in this branch.
    Put("(L:Cabin_Vertical_Speed,number)", ModelRate());
    Put("(L:ORVOCABINROC,number)", Biased(ModelRate(), 10000));
    Put("(L:Cabin_Alt_Ind,number)", ModelAlt());
    Put("(L:ORVOCABINALT,number)", Biased(ModelAlt(), 1000));
  }
  // The first operand is widened before the addition, so two large readings cannot overflow 32
  // bits.
  const int64_t ll = static_cast<int64_t>(Li("(L:B737_LL_Left_InboardSwitch,enum)")) +
                     Li("(L:B737_LL_Right_InboardSwitch,enum)");
  s.LGTLL = Sw(ll > 0);
  const int64_t ign = static_cast<int64_t>(Li("(L:B737_L_EngineSwitch,enum)")) + Li("(L:B737_R_EngineSwitch,enum)");
  s.IGNITION = Sw(ign == 2);
  int64_t heat = 0;
  for (const char* v : {"(L:B737_WinHeat_LFWD_Switch,enum)", "(L:B737_WinHeat_RFWD_Switch,enum)",
                        "(L:B737_WinHeat_LSide_Switch,enum)", "(L:B737_WinHeat_RSide_Switch,enum)"})
    heat += Li(v);
  // Four switches at 1 add up to 4; with one of them at 0 the sum is 3 and the heat counts as off.
  s.HEAT = Sw(heat == 4);
  const int e1 = Bit(Li("(L:B737_Eng1AntiIce_Switch,enum)") != 0, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:B737_Eng2AntiIce_Switch,enum)") != 0, 2));
  s.STRUC = Sw(Li("(L:B737_WingAntiIce_Switch,enum)") != 0);
  const int32_t pitot = Li("(L:B737_PitotStatic_A_Switch,enum)");
  // The event flips the simulator's pitot heat, so it is sent only when the cockpit switch and the
  // simulator differ. Once they agree nothing more goes out.
  if (pitot != Ai("(A:PITOT HEAT,bool)")) Send("(>K:PITOT_HEAT_TOGGLE)", 0);
  // The three speeds come from variables numbered downwards: 4 for V1, 3 for VR and 2 for V2.
  s.V1 = Li("(L:B737_Vref4,enum)");
  s.VR = Li("(L:B737_Vref3,enum)");
  s.V2 = Li("(L:B737_Vref2,enum)");
}

void Pmdg747Classic() {
  auto& s = S();
  Signs(0, 20, "(L:PaxSigns_NoSmokingKnob_var,enum)", "(L:PaxSigns_SeatBeltsKnob_var,enum)");
  const bool u1 = Li("(L:UtilityPowerSwitchLEFT_var,number)") == 3;
  s.GALLEY = Sw(Li("(L:UtilityPowerSwitchRIGHT_var,number)") == 3 || u1);
  const bool h1 = Li("(L:LeftWindshieldHeatSwitch_var,number)") == 3;
  s.HEAT = Sw(Li("(L:RightWindshieldHeatSwitch_var,number)") == 3 && h1);
  s.IGNITION = Sw(Lr("(L:ContinousIgnitionSwitch_var,number)") == 3);
  char addon[40], sim[40], event[40];
  int ice = 0;
  for (int e = 0; e < 4; ++e) {
    // The add-on numbers its engine switches from 0, while the simulator variable and the event
    // count from 1. Mixing up the two would steer the neighbouring engine.
    std::snprintf(addon, sizeof addon, "(L:NAISwitch%d_var,number)", e);
    std::snprintf(sim, sizeof sim, "(A:ENG ANTI ICE:%d,bool)", e + 1);
    std::snprintf(event, sizeof event, "(>K:ANTI_ICE_SET_ENG%d)", e + 1);
    const bool on = Lr(addon) != 0;
    const bool simOn = Ar(sim) != 0;
    ice += Bit(on, 1 << e);
    // This event carries the wanted state and does not toggle. It is sent only on a mismatch, so a
    // steady switch causes no traffic.
    if (on && !simOn) Send(event, 1);
    if (!on && simOn) Send(event, 0);
  }
  s.ENGICE = IceBits(ice);
  const bool wing = Lr("(L:WAISwitch_var,number)") != 0;
  s.STRUC = Sw(wing);
  SyncToggle(wing, "(A:STRUCTURAL DEICE SWITCH,bool)", "(>K:TOGGLE_STRUCTURAL_DEICE)");
  if (Lr("(L:EFIS_L_BARO_STD_Switch_var,number)") > 0) Send("(>K:KEY_BAROMETRIC)", 0);
  static const char* const kAp[] = {"(L:MCP_CMD_L_Switch_var,number)", "(L:MCP_CMD_C_Switch_var,number)",
                                    "(L:MCP_CMD_R_Switch_var,number)"};
  s.AUTOPILOT = ApBit(AnyNonZero(kAp, 3));
}

void Js41() {
  auto& s = S();
  Signs(0, 1, "(L:NoSmokingSigns,number)", "(L:FastenSeatbeltSigns,number)");
  s.CABINTEMP = Biased(Lr("(L:CabinTempAdjusted,number)"), 100);
  if (!Failure()) {
    // The needle rests at 50 with 50 per unit: 60 gives 500. The altitude needle below starts at
    // 20 with 100 per unit, so 100 gives 8000.
    s.CABINROC = Biased((Lr("(L:CabRateNeedle,number)") - 50) * 50, 10000);
    s.CABINALT = Biased((Lr("(L:CabAltNeedle,number)") - 20) * 100, 1000);
  } else {
    // The exact reverse of the reading scales, so a rate of 500 puts the needle at 60 and an
    // altitude of 8000 puts it at 100. Keep both directions in step.
    Put("(L:CabRateNeedle,number)", ModelRate() / 50.0 + 50);
    Put("(L:CabAltNeedle,number)", ModelAlt() / 100.0 + 20);
  }
  const bool g1 = Lr("(L:BusLeftEssPowered,number)") > 0;
  s.GALLEY = Sw(Lr("(L:BusRightEssPowered,number)") > 0 || g1);
  bool cold = Lr("(L:LEFTWSANTICE,number)") == 1;
  cold = Lr("(L:RIGHTWSANTICE,number)") == 0 || cold;
  for (const char* v : {"(L:OheadWSIceLeftInbd,number)", "(L:OheadWSIceLeftOutbd,number)",
                        "(L:OheadWSIceRightOutbd,number)", "(L:OheadWSIceRightInbd,number)"})
    cold = Lr(v) == 1 || cold;
  s.HEAT = Inv(cold);
  const bool i1 = Lr("(L:LEFTIGNITION,number)") == 0;
  s.IGNITION = Inv(Lr("(L:RIGHTIGNITION,number)") == 0 || i1);
  const bool air1 = Li("(L:LeftAirData,enum)") == 1;
  const bool air2 = Li("(L:RightAirData,enum)") == 1;
  bool circuit = false;
  for (const char* v : {"(L:OheadAiframeDeiceCCT1,enum)", "(L:OheadAiframeDeiceCCT2,enum)",
                        "(L:OheadAiframeDeiceCCT3,enum)"})
    circuit = Li(v) == 1 || circuit;
  // True when the fault variable reads 0, so the name stands for the healthy case. The
  // low-pressure flag on the next line works the same way.
  const bool fault = Li("(L:OheadAiframeDeiceFault,enum)") == 0;
  const bool pressure = Li("(L:OheadAiframeDeiceLopress,enum)") == 0;
  // With neither warning present, the boots count as on either with both air data switches at 1 or
  // with any one of the three circuits at 1.
  s.STRUC = Sw(fault && pressure && ((air1 && air2) || circuit));
  const bool lh = Li("(L:LeftElevHornAntice,enum)") == 1;
  const bool lp = Li("(L:LeftPropDeice,enum)") != 1;
  const bool rh = Li("(L:RightElevHornAntice,enum)") == 1;
  const bool rp = Li("(L:RightPropDeice,enum)") != 1;
  s.ENGICE = IceBits(Bit(lh && lp, 1) + Bit(rh && rp, 2));
}

// A momentary switch: a value of exactly 1 while the latch is clear flips the field and sets the
// latch; while it is set, a value below 1 clears it.
void Momentary(int32_t* field, int32_t* latch, const char* variable) {
  const double v = Lr(variable);
  // The latch makes a held switch act once. Readings of 1, 1, 0, 1 on a field at 2 leave it at 1,
  // 1, 1 and then 2.
  if (!*latch) {
    if (v == 1) {
      *field = *field == 2 ? 1 : 2;
      *latch = 1;
    }
  } else if (v < 1) {
    *latch = 0;
  }
}

void Md11() {
  auto& s = S();
  auto& st = St();
  // The galley and ignition switches only report presses, so their fields need a starting state
  // for the first flip to work from: galley at 2, ignition at 1.
  if (!ReaderFirstRunDone) {
    ReaderFirstRunDone = 1;
    s.GALLEY = 2;
    s.IGNITION = 1;
    st.Md11GalleyLatch = 0;
  }
  Signs(0, 2, "(L:Lights_smoke_switch_var,enum)", "(L:Lights_belts_switch_var,enum)");
  // The field itself is the memory of the switch position, so anything else that writes GALLEY
  // changes what the next press leads to.
  Momentary(&s.GALLEY, &st.Md11GalleyLatch, "(L:ELEC_CAB_BUS_SWITCH_VAR,number)");
  const bool w1 = Lr("(L:AI_windshield_L_switch_var,number)") == 0;
  s.HEAT = Inv(Lr("(L:AI_windshield_R_switch_var,number)") == 0 || w1);
  Momentary(&s.IGNITION, &st.Md11IgnitionLatch, "(L:FADEC_IGN_OVRD_SWITCH_VAR,number)");
  s.LGTNAV = Sw(Lr("(L:Nav_lights_var,number)") > 0);
  const bool r = Lr("(L:Ldg_light_R_var,number)") > 0;
  s.LGTLL = Sw(Lr("(L:Ldg_light_L_var,number)") > 0 || r);
}

void Qw757() {
  auto& s = S();
  Signs(-1, 1, "(L:No smoking sign,number)", "(L:Seatbelt sign,number)");
  const bool l = Li("(L:l_utility_bus,number)") == 1;
  // Both utility buses are required here, unlike readers where one is enough.
  s.GALLEY = Sw(Li("(L:r_utility_bus,number)") == 1 && l);
  const int e1 = Bit(Li("(L:l_eng_anti_ice_valve,number)") > 1, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:r_eng_anti_ice_valve,number)") > 1, 2));
  s.STRUC = Sw(Li("(L:wing_anti_ice_valve,number)") >= 2);
}

void QwBa46() {
  auto& s = S();
  Signs(0, 1, "(L:no_smoking_switch,enum)", "(L:fasten_seat_belts_switch,enum)");
  s.AUTOPILOT = ApBit(Li("(L:autopilot_master_switch,number)") == 1);
  s.LGTLL = Sw(Li("(L:taxi_landing_lights_switch,number)") == 1);
  const bool bus1 = Li("(L:annun_dc_bus1_off,number)") != 0;
  const bool bus2 = Li("(L:annun_dc_bus2_off,number)") != 0;
  // One dead bus is tolerated: the inverted condition needs both buses off, or the galley switch
  // away from 1.
  s.GALLEY = Inv((bus1 && bus2) || Li("(L:elec_galley_switch,number)") != 1);
  const bool a = Li("(L:cont_ign_a_switch,number)") == 1;
  s.IGNITION = Sw(Li("(L:cont_ign_b_switch,number)") == 1 && a);
  const bool hl = Li("(L:l_screen_heat_switch,number)") == 1;
  s.HEAT = Sw(Li("(L:r_screen_heat_switch,number)") == 1 && hl);
  char sw[48], low[48];
  int ice = 0;
  for (int e = 0; e < 4; ++e) {
    std::snprintf(sw, sizeof sw, "(L:eng_eng%d_anti_ice_switch,number)", e + 1);
    std::snprintf(low, sizeof low, "(L:annun_ice_intake%d_lo,number)", e + 1);
    const bool on = Li(sw) == 1;
    // An engine's bit needs its switch at 1 and its low annunciator dark, so a switch that is on
    // while the annunciator is lit does not count.
    ice += Bit(Li(low) == 0 && on, 1 << e);
  }
  s.ENGICE = IceBits(ice);
  static const char* const kStruc[] = {"(L:inner_wing_anti_ice_switch,number)", "(L:outer_wing_anti_ice_switch,number)",
                                       "(L:tail_anti_ice_switch,number)"};
  s.STRUC = Sw(AllNonZero(kStruc, 3));
  const bool tms = Li("(L:QW_TMS_ON,number)") >= 1;
  // The speed bugs are taken over only with the knob at 1 or more or with the TMS on. Otherwise
  // the previous speeds remain.
  if (Li("(L:trp_knob_pos,number)") >= 1 || tms) {
    const int32_t yellow = Li("(L:ias_y_bug,number)");
    s.V1 = Li("(L:ias_r_bug,number)");
    s.VR = yellow;
    // One bug serves two speeds: VR takes it as it is and V2 takes it with a bias of 5.
    s.V2 = Biased(yellow, 5);
  }
  s.CABINTEMP = Biased(Li("(L:cabin_tmp_knob_pos,number)"), 117);
}

void Metroliner() {
  auto& s = S();
  Belts(0, 1, "(L:MP_LTS_SEATBELTS_Switch,number)", 0);
  Smoking(1, 0, "(L:MP_LTS_CABIN_Switch,number)", 1);
  SignsInitialised = 1;
  SwitchEquals(&s.LGTLL, "(L:MP_LTS_LDG_Switch,number)", 2);
  s.LGTNAV = Inv(Lr("(L:MP_LTS_NAV_Switch,number)") == 1);
  if (Lr("(L:MP_LTS_BEACON_Switch,number)") != 1) {
    s.LGTBEAC = 2;
    BeaconOffCount = 0;  // the switch reads on: the count starts again
  } else {
    // A reading of 1 must last for 37 calls in a row before the beacon is reported as 1, since the
    // count has to exceed 36. A variable that leaves 1 sooner, as a flashing lamp does, keeps the
    // field at 2.
    ++BeaconOffCount;
    s.LGTBEAC = BeaconOffCount > 36 ? 1 : 2;
  }
  s.HEAT = Inv(Lr("(L:MP_DEICE_WdShld_Heat_Switch,number)") == 1);
  const bool i1 = Lr("(L:MP_ENG_01_IGNITION_Switch,number)") == 1;
  s.IGNITION = Sw(Lr("(L:MP_ENG_02_IGNITION_Switch,number)") == 1 || i1);
  // Converts Fahrenheit to Celsius and adds the bias of 100 by hand: 77 gives 45 * 5 / 9 + 100 =
  // 125.
  s.CABINTEMP = Whole((Lr("(L:MP_CP_Cabin_Temp_Needle,number)") - 32) * 5 / 9 + 100);
  s.CABINALT = Whole(Lr("(L:M3_CABIN_PRESS_ALTITUDE,feet)") + 1000);
  s.CABINROC = Whole(Lr("(L:M3_CABIN_PRESS_CLIMB_RATE,fpm)") + 10000);
  // The value 1 is the off position of these switches, so the bit is set for any other reading.
  const int e1 = Bit(Lr("(L:MP_DEICE_Engine_L_Switch,number)") != 1, 1);
  s.ENGICE = IceBits(e1 + Bit(Lr("(L:MP_DEICE_Engine_R_Switch,number)") != 1, 2));
  s.STRUC = Inv(Lr("(L:MP_DEICE_Boots_Switch,number)") == 1);
}

void Duke() {
  auto& s = S();
  s.HEAT = Sw(Lr("(L:Duke_Wshield_Heat,number)") != 0);
  const bool l = Lr("(L:ignSwL,number)") == 1;
  s.IGNITION = Inv(Lr("(L:ignSwR,number)") == 1 || l);
  if (!Failure()) {
    s.CABINROC = Biased(Lr("(L:CabinAltRate,number)"), 10000);
    s.CABINALT = Biased(Lr("(L:cabinAlt,feet)"), 1000);
  } else {
    // In a failure the model feeds the cockpit variables and the record alike, so the cabin fields
    // keep moving with it and are not frozen at the last reading.
    Put("(L:CabinAltRate,number)", ModelRate());
    Put("(L:cabinAlt,feet)", ModelAlt());
    s.CABINROC = Biased(ModelRate(), 10000);
    s.CABINALT = Biased(ModelAlt(), 1000);
  }
  const int e1 = Bit(Lr("(L:fuelVentHeatL,bool)") != 0, 1);
  s.ENGICE = IceBits(e1 + Bit(Lr("(L:fuelVentHeatR,bool)") != 0, 2));
}

void Tfdi717() {
  auto& s = S();
  s.IGNITION = Sw(Li("(L:B717_ovhd_eng_ignition,number)") == 1);
  static const char* const kHeat[] = {"(L:B717_ovhd_ice_antifog,number)", "(L:B717_ovhd_ice_antiice,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  s.GALLEY = Sw(Li("(L:B717_ovhd_elec_galley,number)") != 0);
  s.LGTBEAC = Sw(Li("(L:B717_ovhd_lights_bcn,number)") != 0);
  const bool nose = Li("(L:B717_ovhd_lights_noselt,number)") != 0;
  // The two wing landing lights count only at exactly 50, while the nose light counts at any value
  // other than 0. One of the three is enough.
  const bool left = Li("(L:B717_ovhd_lights_ldgltl,number)") == 50;
  s.LGTLL = Sw(Li("(L:B717_ovhd_lights_ldgltr,number)") == 50 || nose || left);
  const int e1 = Bit(Li("(L:B717_ovhd_ice_engl,number)") != 0, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:B717_ovhd_ice_engr,number)") != 0, 2));
  static const char* const kStruc[] = {"(L:B717_ovhd_ice_tail,number)", "(L:B717_ovhd_ice_wing,number)"};
  s.STRUC = Sw(AllNonZero(kStruc, 2));
}

void VcolAtr() {
  auto& s = S();
  s.CABINTEMP = Biased(Li("(L:totaltemp_cabin,number)"), 100);
  s.STRUC = Sw(Li("(L:AIRFRAMEDEICE,number)") == 2);
  const int32_t rpm1 = Ai("(A:GENERAL ENG RPM:1,Rpm)");
  const int32_t rpm2 = Ai("(A:GENERAL ENG RPM:2,Rpm)");
  s.ENGINES = TwinEngines(Bit(rpm1 > 600, 1) + Bit(rpm2 > 600, 2));
  EnginesWatched = 2;
  const bool ice1 = Li("(L:ENGICE1,number)") == 2;
  const bool ice2 = Li("(L:ENGICE2,number)") == 2;
  // The icing limit of 100 rpm is lower than the 600 that counts as running. At 300 rpm with the
  // switch at 2 the icing bit is set while the engine bit is still clear.
  s.ENGICE = IceBits(Bit(rpm1 > 100 && ice1, 1) + Bit(rpm2 > 100 && ice2, 2));
  const bool w1 = Li("(L:WINDSHLD1,number)") == 2;
  s.HEAT = Sw(Li("(L:WINDSHLD2,number)") == 2 && w1);
  s.IGNITION = Sw(Li("(L:IGNICION1,number)") != 0);
  const bool battery = Li("(L:OVHD_bat,number)") == 1;
  const bool crossfeed = Li("(L:ELEC_XFEED,number)") == 1;
  const bool isolation = Li("(L:OVHD_dc_isol,number)") == 0;
  const bool gen1 = Li("(L:ELECGEN1,number)") == 2;
  const bool gen2 = Li("(L:ELECGEN2,number)") == 2;
  const bool ground = Li("(L:GND_ELECTRIC_ON,number)") == 2;
  const bool charger = Li("(L:BatteryCharger,number)") == 1;
  // Battery, crossfeed and isolation are needed in each case. The supply is then either both
  // generators or ground power with the charger on; a single generator is not enough.
  s.GALLEY = Sw(battery && crossfeed && isolation && ((gen1 && gen2) || (ground && charger)));
}

void VcolCrj() {
  auto& s = S();
  Smoking(0, 1, "(L:NOSMOKING_SWITCH,number)", 0);
  s.STRUC = Sw(Li("(L:STRUCTURAL_DEICE_SWITCH,number)") != 0);
  static const char* const kHeat[] = {"(L:heatwindow1_switch,number)", "(L:heatwindow2_switch,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  const bool fan = Li("(L:switch_acfan,number)") != 0;
  const bool pack = Li("(L:PACK2_flow,number)") != 0;
  int32_t t;
  // With the fan and the pack both working the cabin takes the selected temperature. Otherwise it
  // is estimated from the outside air.
  if (fan && pack) {
    t = Li("(L:Aircond_cabin_sel,number)");
  } else {
    t = Whole(Ar("(A:AMBIENT TEMPERATURE,celsius)") + 0.5);
    // Pushes the estimate away from the comfortable range: 25 becomes 30 and 10 becomes 5, while
    // 17 to 23 stay unchanged.
    if (t > 23) {
      t += 5;
    } else if (t < 17) {
      t -= 5;
    }
  }
  s.CABINTEMP = Biased(t, 100);
  s.IGNITION = Sw(Li("(L:IGNITIONACTIVE,number)") != 0);
  // Rewritten on each call, so this setting follows the cockpit switch and overrides a value set
  // elsewhere.
  AircraftConfig.GPWS = Li("(L:GPWS_ARM,number)") != 0 ? 1 : 0;
  bool on = false;
  // Without this indicator at 2 the galley is off and none of the sources below are looked at.
  if (Li("(L:AC_indicator,number)") == 2) {
    const bool lock2 = Li("(L:AC_lockdisc2,number)") == 0;
    const bool fail2 = Li("(L:AC2_failure,number)") == 0;
    // Both flags are true when their variables read 0, so generator 2 is usable if neither
    // disconnected nor failed. Only when it is not are generator 1 with the transfer, or the
    // essential transfer, considered.
    if (lock2 && fail2) {
      on = true;
    } else {
      const bool lock1 = Li("(L:AC_lockdisc1,number)") == 0;
      const bool fail1 = Li("(L:AC1_failure,number)") == 0;
      const bool transfer = Li("(L:AC_XFER,number)") != 0;
      on = (lock1 && fail1 && transfer) || Li("(L:AC_essxfer,number)") != 0;
    }
  }
  s.GALLEY = Sw(on);
  // Duct temperature stands in for a running engine, with 1.45 itself already counting.
  const int d1 = Bit(Lr("(L:TEMP_DUCTENG1,number)") >= 1.45, 1);
  s.ENGINES = TwinEngines(d1 + Bit(Lr("(L:TEMP_DUCTENG2,number)") >= 1.45, 2));
  EnginesWatched = 2;
}

void VcolEmbraer() {
  auto& s = S();
  Signs(0, 1, "(L:Smoke sign,number)", "(L:Seatbelt sign,number)");
  // With this exit reported open the cabin is treated as unpressurised: the rate is the neutral
  // 10000 and the cabin altitude follows the aircraft's indicated altitude.
  if (CallSlot(MonitorLinkCalls.ExitOpenState, 0) == 1) {
    s.CABINROC = 10000;
    s.CABINALT = Biased(Ar("(A:INDICATED ALTITUDE,FEET)"), 1000);
  } else {
    const bool pressure = Li("(L:PRESSURIZATION_CABIN,number)") == 1;
    const bool recirc = Li("(L:RECIRC,number)") == 1;
    if (pressure && recirc) {
      s.CABINALT = Biased(Li("(L:CabinAlt,number)"), 1000);
      s.CABINROC = Biased(Li("(L:CabinRate,number)"), 10000);
    } else {
      // Without both pressurisation and recirculation the two fields get a plain 0, which differs
      // from the 10000 that stands for a zero rate above.
      s.CABINALT = s.CABINROC = 0;
    }
  }
  BrakeWarning(319.99);
  const double left = Lr("(L:BRAKE_LEFT_TEMP,number)");
  // Reports the hotter of the two sides, so one overheated brake is not hidden by a cool one.
  s.BRAKETEMP = Biased(std::max(left, Lr("(L:BRAKE_RIGHT_TEMP,number)")), 1000);
  static const char* const kGalley[] = {"(L:ELECTRICAL_TRU1,number)", "(L:ELECTRICAL_TRU2,number)",
                                        "(L:ELECTRICAL_DC_BUS_TIES,number)"};
  // The condition is inverted: it is true as soon as one of the three variables is nonzero.
  s.GALLEY = Inv(AnyNonZero(kGalley, 3));
  const bool i1 = Li("(L:Ignition1,number)") == 2;
  s.IGNITION = Sw(Li("(L:Ignition2,number)") == 2 && i1);
  static const char* const kHeat[] = {"(L:WINDSHILD1,number)", "(L:WINDSHILD2,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  s.STRUC = Sw(Li("(L:WING_ANTI_ICE,number)") != 0);
  s.CABINTEMP = Biased(Lr("(L:CABIN_TEMP_ACT,number)") + 0.5, 100);
}

void VcolSaab() {
  auto& s = S();
  auto& st = St();
  const bool left = Li("(L:VCOL_LIGHTLAND_L,number)") == 1;
  const bool right = Li("(L:VCOL_LIGHTLAND_R,number)") == 1;
  if (left || right) {
    s.LGTLL = 2;
    // Remembers that these light variables exist in the loaded aircraft, shown by one of them
    // reading 1. This reader never clears the mark, so switching the lights off later does not
    // change the variant back.
    st.SaabVariant = 1;
  } else if (st.SaabVariant) {
    s.LGTLL = 1;
  }
  // Taken after the lights have been examined, so the call that discovers the variant already uses
  // its branches below.
  const bool variant = st.SaabVariant != 0;
  if (variant) {
    Smoking(0, 1, "(L:NOSMOKING_SWITCH,number)", 0);
  } else {
    Signs(0, 1, "(L:Smoke sign,number)", "(L:Seatbelt sign,number)");
  }
  if (!ReaderFirstRunDone) {
    ReaderFirstRunDone = 1;
    Put("(L:Temp_Cabin,number)", 12);
  }
  s.CABINTEMP = 120;
  if (variant) {
    static const char* const kHeat[] = {"(L:heatwindow1_switch,number)", "(L:heatwindow2_switch,number)"};
    s.HEAT = Sw(AllNonZero(kHeat, 2));
    s.GALLEY = 2;
  } else {
    static const char* const kHeat[] = {"(L:DEICE_SIDE_L,number)", "(L:DEICE_SIDE_R,number)",
                                        "(L:DEICE_FRONT_L,number)", "(L:DEICE_FRONT_R,number)"};
    s.HEAT = Sw(AllNonZero(kHeat, 4));
    const bool batL = Li("(L:BATTERY_L,bool)") != 0;
    const bool batR = Li("(L:BATTERY_R,bool)") != 0;
    const bool gen1 = Li("(L:ELECGEN_BTN1,bool)") != 0;
    const bool gen2 = Li("(L:ELECGEN_BTN2,bool)") != 0;
    const bool external = Li("(L:ALERT_EXTPWR,bool)") != 0;
    // Both batteries are needed in each case, together with either both generators or external
    // power.
    s.GALLEY = Sw(batL && batR && ((gen1 && gen2) || external));
  }
  // Fuel pressure above 100 serves as the sign of a running engine. The two flags are used again
  // for the icing mask at the end.
  const bool fuel1 = Li("(L:FUEL_ENG1_PRESSURE,number)") > 100;
  const bool fuel2 = Li("(L:FUEL_ENG2_PRESSURE,number)") > 100;
  s.ENGINES = TwinEngines(Bit(fuel1, 1) + Bit(fuel2, 2));
  EnginesWatched = 2;
  if (variant) {
    // This variant has its ignition, wing ice and engine ice marked as inoperative and returns
    // early, so IGNITION, STRUC and ENGICE are not written for it.
    AircraftConfig.Ignition_INOP = AircraftConfig.WingIce_INOP = AircraftConfig.EngineIce_INOP = 1;
    return;
  }
  static const char* const kIgnition[] = {"(L:IGNICION1,number)", "(L:IGNICION2,number)"};
  s.IGNITION = Sw(AllNonZero(kIgnition, 2));
  static const char* const kManual[] = {"(L:MAN_STAB,number)", "(L:MAN_WINB,number)", "(L:MAN_WOUT,number)"};
  const bool manual = AllNonZero(kManual, 3);
  // The automatic cycle is enough by itself; by hand all three sections must be on together.
  s.STRUC = Sw(Li("(L:DEICE_AUTOCYC,number)") != 0 || manual);
  const bool iceL = Li("(L:DEICE_ENGINE_L,number)") != 0;
  const bool iceR = Li("(L:DEICE_ENGINE_R,number)") != 0;
  s.ENGICE = IceBits(Bit(fuel1 && iceL, 1) + Bit(fuel2 && iceR, 2));
}

void Da62() {
  auto& s = S();
  s.LGTBEAC = Sw(Li("(L:light:Strobe:State,number)") != 0);
  // The call comes before StructuralDeiceOn is tested, and the flag counts only if the call
  // returned 1. A failed call therefore gives no icing rather than an old state.
  const bool took = CallSlot(MonitorLinkCalls.ReadAntiIceSwitches) == 1;
  // A single flag covers both engines, so the mask is 3 or 0 and never one engine alone.
  s.ENGICE = IceBits(took && StructuralDeiceOn ? 3 : 0);
}

void Jf757() {
  auto& s = S();
  Signs(0, 2, "(L:No_smoking_sign,number)", "(L:Seatbelt_sign,number)");
  const bool k1 = Li("(L:eng_1_start_knob,number)") >= 3;
  s.IGNITION = Sw(Li("(L:eng_2_start_knob,number)") >= 3 && k1);
  static const char* const kHeat[] = {"(L:Heat_4,number)", "(L:Heat_5,number)", "(L:Heat_6,number)",
                                      "(L:Heat_7,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 4));
  s.STRUC = Sw(Li("(L:General_wing_anti_ice_position,number)") != 0);
  static const char* const kGalley[] = {"(L:L_bus_Utility_button,number)", "(L:R_bus_Utility_button,number)",
                                        "(L:L_bus_tie_button,number)", "(L:R_bus_tie_button,number)"};
  s.GALLEY = Sw(AllNonZero(kGalley, 4));
  // This reader reports the gear as 2 or 1, with an average of 50 already giving 2.
  s.GEAR = Li("(L:GearAverage,number)") > 49 ? 2 : 1;
  // The order matters because the entries are used by index: 0 and 1 are the two temperature
  // selectors, 2 the trim air, 3 and 4 the APU supply, 5 to 7 the left side and 8 to 10 the right
  // side.
  const char* const kCabin[11] = {"(L:CAB_TEMP_MID,number)", "(L:CAB_TEMP_AFT,number)", "(L:Trim_Air_AC,number)",
                                  "(L:APU_BLEED_AIR,number)", "(L:APU_Eng_bleed,number)", "(L:L_FAN_AC,number)",
                                  "(L:L_PACK_RESET,number)", "(L:L_Eng_bleed,number)", "(L:R_FAN_AC,number)",
                                  "(L:R_PACK_RESET,number)", "(L:R_Eng_bleed,number)"};
  // Held in 64 bits so that the sums of up to four readings cannot overflow.
  int64_t v[11];
  for (int i = 0; i < 11; ++i) v[i] = Li(kCabin[i]);
  // Air counts as conditioned through the APU path, or through either side when its three entries
  // and the trim air add up to at least 4, as four switches at 1 do.
  const bool conditioned = (v[2] == 1 && v[3] == 80 && v[4] == 1) || v[2] + v[5] + v[6] + v[7] >= 4 ||
                           v[2] + v[8] + v[9] + v[10] >= 4;
  int32_t t = 10;
  if (conditioned) {
    static constexpr int32_t kTable[8] = {0, 4, 9, 13, 17, 22, 25, 30};
    const int64_t mean = (v[0] + v[1]) / 2;
    // The range check guards the table of eight entries. Selectors at 5 and 6 give a whole-number
    // mean of 5, hence 22 and a stored 122; a mean outside 0 to 7 gives 0. Without conditioned air
    // the value is 10.
    t = mean >= 0 && mean <= 7 ? kTable[mean] : 0;
  }
  s.CABINTEMP = t + 100;
}

void VcolA220() {
  auto& s = S();
  Smoking(0, 1, "(L:NOSMOKING_SWITCH,number)", 0);
  static const char* const kHeat[] = {"(L:heatwindow1_switch,number)", "(L:heatwindow2_switch,number)",
                                      "(L:VCOL_WNDSHLD_L,number)", "(L:VCOL_WNDSHLD_R,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 4));
  const int32_t f = Li("(L:VCOL_aircabin_f,number)");
  const int32_t a = Li("(L:VCOL_aircabin_a,number)");
  // Three bands for the front selector, where the last one also catches negative values. With
  // front 5 and aft 10 the result is (17 + 22) / 2 = 19 after dropping the half, stored as 119.
  const int front = f >= 0 && f <= 6 ? 17 : f >= 7 && f <= 13 ? 20 : 25;
  const int aft = a >= 0 && a <= 6 ? 16 : a >= 7 && a <= 13 ? 22 : 29;
  s.CABINTEMP = (front + aft) / 2 + 100;
  s.GALLEY = Sw(Li("(L:VCOL_cabpwrstatus,number)") != 0);
  const int e1 = Bit(Li("(L:Vcol_knob_Antiice_eng0,number)") == 2, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:Vcol_knob_Antiice_eng1,number)") == 2, 2));
  s.STRUC = Sw(Li("(L:Vcol_knob_Antiice_wing,number)") == 2);
}

void A300() {
  auto& s = S();
  Belts(1, 0, "(L:Seatbelts, enum)", 1);
  Smoking(2, 0, "(L:NoSmoking, enum)", 2);
  s.IGNITION = Inv(Li("(L:StartSelect,enum)") < 3);
  // The cast on the first reading makes the whole sum run in double, so nothing overflows and the
  // mean keeps its fraction: 20, 21 and 23 give 21.33.
  const double sum = static_cast<double>(Li("(L:A300_FE_TEMP_2,number)")) + Li("(L:A300_FE_TEMP_3,number)") +
                     Li("(L:A300_FE_TEMP_4,number)");
  s.CABINTEMP = Biased(sum / 3, 100);
  const bool w1 = Li("(L:WindowH1,enum)") == 1;
  const bool w2 = Li("(L:WindowH2,enum)") == 1;
  const bool w3 = Li("(L:WindowH3,enum)") != 0;
  // The first two windows must read exactly 1, while the last two only need to be nonzero.
  s.HEAT = Sw(Li("(L:WindowH4,enum)") != 0 && w1 && w2 && w3);
  s.GALLEY = Sw(Li("(L:A300_FE_ELEC_LOADSHED,number)") == 2);
  s.STRUC = Inv(Li("(L:DIceValve,number)") != 0);
  static const char* const kBattery[] = {"(L:A300_FE_ELEC_BATT_1,number)", "(L:A300_FE_ELEC_BATT_2,number)",
                                         "(L:A300_FE_ELEC_BATT_3,number)"};
  s.BATTERY = Sw(AllNonZero(kBattery, 3));
  s.AUTOPILOT = ApBit(Li("(L:AutopilotSwitch1,number)") != 0);
}

void VcolEmbraerV4() {
  auto& s = S();
  Smoking(0, 1, "(L:NOSMOKING_SWITCH, enum)", 0);
  const bool l = Li("(L:VCOL_WNDSHLD_L,enum)") == 1;
  s.HEAT = Sw(Li("(L:VCOL_WNDSHLD_R,enum)") == 1 && l);
  const double n1 = Ar("(A:Eng1 N1 RPM,percent)");
  const double n2 = Ar("(A:Eng2 N1 RPM,percent)");
  s.ENGINES = TwinEngines(Bit(n1 >= 5, 1) + Bit(n2 >= 5, 2));
  EnginesWatched = 2;
  const bool ice1 = Li("(L:VCOL_ANTIICE_ENG1,number)") == 1;
  const bool ice2 = Li("(L:VCOL_ANTIICE_ENG2,number)") == 1;
  // Icing needs 6 percent N1 although 5 already counts as running, so an engine at 5.5 has its
  // engine bit set but no icing bit.
  s.ENGICE = IceBits(Bit(ice1 && n1 >= 6, 1) + Bit(ice2 && n2 >= 6, 2));
  s.STRUC = Sw(Li("(L:VCOL_ANTIICE_WING,number)") == 1);
  static const char* const kIgnition[] = {"(L:Ignition1,enum)", "(L:Ignition2,enum)"};
  s.IGNITION = Sw(AllNonZero(kIgnition, 2));
  static const char* const kLanding[] = {"(L:VCOL_TAXI_S,number)", "(L:VCOL_LIGHTLAND_N,number)",
                                         "(L:VCOL_LIGHTLAND_L,number)", "(L:VCOL_LIGHTLAND_R,number)"};
  s.LGTLL = Sw(AnyNonZero(kLanding, 4));
}

void B350() {
  auto& s = S();
  // Both signs are driven by the same variable. Only the remaining arguments tell the smoking call
  // from the belts call.
  Smoking(0, 1, "(L:0x11115, enum)", -1);
  Belts(0, -1, "(L:0x11115, enum)", 0);
  s.BATTERY = Biased(Li("(L:B350i_BatterySwitch,bool)"), 1);
  static const char* const kLanding[] = {"(L:B350i_switch_landing_light_left,bool)",
                                         "(L:B350i_switch_landing_light_right,bool)", "(L:B350i_RecognitionLights,bool)"};
  s.LGTLL = Sw(AnyNonZero(kLanding, 3));
  s.LGTNAV = Biased(Li("(L:B350i_NavigationLights,bool)"), 1);
  s.LGTBEAC = Biased(Li("(L:B350i_BeaconLights,bool)"), 1);
  static const char* const kHeat[] = {"(L:B350i_WindshieldHeatPilot,bool)", "(L:B350i_WindshieldHeatCoPilot,bool)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  static const char* const kIgnition[] = {"(L:B350i_EngIgnition:1,bool)", "(L:B350i_EngIgnition:2,bool)"};
  s.IGNITION = Sw(AnyNonZero(kIgnition, 2));
  s.CABINTEMP = Biased(Lr("(L:KA350i_CabinAirTemp,celsius)"), 100);
  // The gauge reads in hundreds, and the bias is added by hand: 5 gives 500 + 10000 = 10500. The
  // altitude below works alike, 80 giving 8000 + 1000 = 9000.
  s.CABINROC = Whole(Lr("(L:KA350i_CabinClimbVS,number)") * 100 + 10000);
  s.CABINALT = Whole(Lr("(L:KA350i_CabinPressAltitude,number)") * 100 + 1000);
  s.AUTOPILOT = ApBit(Li("(L:B350i_APMaster,bool)") != 0);
  const int e1 = Bit(Li("(L:B350i_EngineAntiIceLeft,bool)") != 0, 1);
  s.ENGICE = IceBits(e1 + Bit(Li("(L:B350i_EngineAntiIceRight,bool)") != 0, 2));
  static const char* const kStruc[] = {"(L:B350i_SurfaceDeice,bool)", "(L:B350i_WingDeice,bool)",
                                       "(L:B350i_TailDeice,bool)"};
  s.STRUC = Sw(AnyNonZero(kStruc, 3));
}

}  // namespace

// Runs the reader for an interface number and returns 1, or returns 0 without touching the record
// when the number has no reader here, as with 31 or 38. The readers are local to this namespace
// block, so a new one can be reached only by adding its case.
int RunSecondGroupReader(int number) {
  switch (number) {
    case 24: Emb1xx(); break;
    case 25: Erj(); break;
    case 26: Phenom(); break;
    case 27: Atr72(); break;
    case 28: C441(); break;
    case 29: Lear35(); break;
    case 30: Hs748(); break;
    case 32: Ifly737(); break;
    case 33: Ifly747(); break;
    case 34: Maddog(); break;
    case 35: Kodiak(); break;
    case 36: Q400(); break;
    case 37: Milviz737(); break;
    case 39: Pmdg747Classic(); break;
    case 43: Js41(); break;
    case 44: Md11(); break;
    case 45: Qw757(); break;
    case 47: QwBa46(); break;
    case 48: Metroliner(); break;
    case 49: Duke(); break;
    case 50: Tfdi717(); break;
    case 51: VcolAtr(); break;
    case 52: VcolCrj(); break;
    case 53: VcolEmbraer(); break;
    case 54: VcolSaab(); break;
    case 59: Da62(); break;
    case 61: Jf757(); break;
    case 65: VcolA220(); break;
    case 66: A300(); break;
    case 67: VcolEmbraerV4(); break;
    case 70: B350(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt::rr
