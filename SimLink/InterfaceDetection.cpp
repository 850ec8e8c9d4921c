// Detection of the aircraft add-on interface (override, .AIR path rules, panel-variable probes, the
// XML interface) and of the GSX ground-service add-on, and the per-update run of the reader.
#include "SimLink/InterfaceDetection.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Fsuipc.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Foundation/AircraftRecord.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

// Decides which aircraft add-on and which ground service are in use, then runs the matching
// readers on each update. DetectSimulation tries a configured override first, then the rules on
// the .AIR path, then the panel-variable probes, and last lets an XML interface take over. The
// outcome is kept in AircraftInterface and GroundService, which RunAircraftInterface consults to
// choose a reader, so detection has to come first. Some matches also change SpeedLimitIas,
// FreighterFlag or the shared signal record.
AircraftInterfaceRec AircraftInterface;
GroundServiceRec GroundService;
int SpeedLimitIas = 260;
int FreighterFlag = 0;

namespace {

constexpr int kFsuipcAirFileBytes = 260;

// What a rule does besides setting the number and the label.
enum RuleExtra : int {
  kNoExtra = 0,
  kPhenom100,
  kPmdg777,
  kQ400,
  kDc10,
  kPmdg747,
  kIfly744,
  kDc6,
  kQw757,
  kJf757,
};

// One .AIR rule: alternatives separated by '|', the fragments of one alternative by '&' (all of
// them must occur in the upper-cased path).
struct AirRule {
  // Written in capitals, because the search is case-sensitive and the path has been upper-cased.
  // Spaces count: "\\BAC 1-11 &111200.AIR" needs the blank after "1-11".
  const char* fragments;
  int number;
  const char* label;
  RuleExtra extra;
  // 1: the rule is considered only when SimulatorKind.Generation is 10.
  int simConnectOnly;
};

// Searched from the top and the first match wins, so a rule with a broad fragment must stand below
// any narrower rule it would also match. No entry may use number 0, which means "no interface"
// everywhere else.
constexpr AirRule kAirRules[] = {
    {"ERJ135FRT.AIR|ERJ145FRT.AIR|ERJ145FRTXR.AIR", 25, "FT/ERJ1x5", kNoExtra, 0},
    {"FEELTHERE&EMB175.AIR|FEELTHERE&EMB195.AIR|FEELTHERE&EMB170.AIR|FEELTHERE&EMB190.AIR", 24, "FT/EMB1xx",
     kNoExtra, 0},
    {"\\FEELTHERE PHENOM&EMB500.AIR", 26, "FT/Phenom100", kPhenom100, 0},
    {"\\REALAIR DUKE TURBINE\\&REALAIR_DUKE_TURBINE.AIR", 49, "RA/DukeTurbine", kNoExtra, 0},
    {"\\RAZBAM_METROLINERIII\\&FS_METROLINER_III.AIR", 48, "RAZ/Metroliner", kNoExtra, 0},
    {"\\CARENADO C208B_GRAND_CARAVAN_EX\\&C208EX.AIR", 13, "CARENADO/C208EX", kNoExtra, 0},
    {"\\PMDG 777", 41, "PMDG/777", kPmdg777, 0},
    {"\\CARENADO S550_CITATION II\\&S550.AIR", 15, "CARENA/Citation", kNoExtra, 0},
    {"\\FLIGHT ONE ATR 72\\", 27, "FLIGHTONE/ATR72", kNoExtra, 0},
    {"\\DIGITAL AVIATION FOKKER\\", 22, "DA/Fokker", kNoExtra, 0},
    {"\\AEROSOFT AIRBUS A318|\\AEROSOFT AIRBUS A319|\\AEROSOFT A318-A319 PROFESSIONAL|\\AEROSOFT AIRBUS X A320|"
     "\\AEROSOFT AIRBUS X A321",
     2, "AEROS/Airbus", kNoExtra, 0},
    {"\\MJC8Q400\\", 36, "MJ/Q-400", kQ400, 0},
    {"\\FLYSIM CESSNA 441|\\CESSNA441.AIR", 28, "FLYSIM/C441", kNoExtra, 0},
    {"\\FSDS3 HS.748&HS748.AIR", 30, "FSDS/HS.748", kNoExtra, 0},
    {"\\BAC 1-11 &111200.AIR|\\BAC 1-11 &111200HK.AIR|\\BAC 1-11 &111400.AIR|\\BAC 1-11 &111400HK.AIR|"
     "\\BAC 1-11 &111475.AIR|\\BAC 1-11 &111500.AIR|\\BAC 1-11 &111500HK.AIR|\\BAC 1-11 &111510.AIR|"
     "\\BAC 1-11 &111510HK.AIR",
     23, "DM/BAC 1-11", kNoExtra, 0},
    {"\\CS_B727-100|\\CS_B727-100F|\\CS_B727-200|\\CS_B727-200F", 6, "CAPTAINSIM/727", kNoExtra, 0},
    {"\\FLYSIM LEARJET 35A&\\LEARJET35A.AIR", 29, "FLYSIM/Lear35", kNoExtra, 0},
    {"\\CARENADO PC12&\\PC12.AIR", 18, "CARENADO/PC12", kNoExtra, 0},
    {"\\CARENADO B1900D&\\B1900D.AIR", 11, "CARENADO/B1900", kNoExtra, 0},
    {"\\VCOL_SAAB340&\\VCOL_S340.AIR|\\VCOL_SAAB2000&\\VCOL_S2000.AIR", 54, "VCOL/SAAB", kNoExtra, 0},
    {"\\CARENADO F406_CARAVAN_II\\F406.AIR", 14, "CARENADO/C406", kNoExtra, 0},
    {"\\VCOL_ATR423&\\VCAT42_TBP.AIR|\\VCOL_ATR425&\\VCAT45_TBP.AIR|\\VCOL_ATR426&\\VCAT46_TBP.AIR|"
     "\\VCOL_ATR722&\\VCAT72_TBP.AIR|\\VCOL_ATR725&\\VCAT72_TBP.AIR",
     51, "VCOL/ATR Series", kNoExtra, 0},
    {"\\KODIAK\\KODIAK.AIR|\\KODIAK_FLOATPLANE\\KODIAK_FLOATPLANE.AIR", 35, "LH/Kodiak", kNoExtra, 0},
    {"\\FSLABS A320|\\FSLABS A319|\\FSLABS A321", 31, "FSLABS/A3xx", kNoExtra, 0},
    {"\\CLS_BAE146_200\\|\\CLS_BAE146_300\\", 19, "CLS/BA146", kNoExtra, 0},
    {"\\CARENADO EMB505_PHENOM 300\\P300.AIR", 17, "CARENADO/P300", kNoExtra, 0},
    {"\\VCOL_EMB170_3\\EMBRAER170.AIR|\\VCOL_EMB175_3\\EMBRAER175.AIR|\\VCOL_EMB190_3\\EMBRAER190.AIR|"
     "\\VCOL_EMB195_3\\EMBRAER195.AIR",
     53, "VCOL/Embraer", kNoExtra, 0},
    {"\\CLS_DX_DC10-", 20, "CLS/DC10", kDc10, 0},
    {"\\TFDI_DESIGN_717\\AERODYNAMICS.AIR", 50, "TFDi/717", kNoExtra, 0},
    {"\\PMDG 747-400", 40, "PMDG/747 V2", kPmdg747, 1},
    {"\\CARENADO DO228_100\\DO228.AIR", 16, "CARENADO/DO228", kNoExtra, 0},
    {"\\IFLY 744\\", 33, "IFLY/747 V2", kIfly744, 0},
    {"\\IFLY 737", 32, "IFLY/737NG", kNoExtra, 0},
    {"\\AEROSOFT CRJ-700\\|\\AEROSOFT CRJ-900\\|\\AEROSOFT CRJ PROFESSIONAL\\", 3, "AEROSOFT/CRJ", kNoExtra, 0},
    {"\\PMDG DC-6A\\|\\PMDG DC-6B\\", 42, "PMDG/DC6", kDc6, 0},
    {"\\VCOL_CRJ200\\|\\VCOL_CRJ700\\|\\VCOL_CRJ900\\|\\VCOL_CRJ1000\\", 52, "VCOL/CRJ Series", kNoExtra, 0},
    {"\\QUALITYWINGS 75|\\QUALITYWINGS C-32A", 45, "QW/B757", kQw757, 0},
    {"\\QUALITYWINGS AVRO|\\QUALITYWINGS BAE146", 47, "QW/BA46", kNoExtra, 0},
    {"\\QUALITYWINGS 787-", 46, "QW/B787", kNoExtra, 0},
    {"\\CARENADO F50\\", 55, "CARENADO/F50", kNoExtra, 0},
    {"\\F1 DC-9\\", 21, "COOLSKY/DC9", kNoExtra, 0},
    {"\\DC-8_50\\DC-8_50.AIR", 56, "AEROSOFT/DC8", kNoExtra, 0},
    {"\\C-130\\C130.AIR|\\C-130H\\C130.AIR|\\C-130J\\C130J.AIR|\\C-130J-30\\C130J.AIR|\\AC-130\\C130.AIR|"
     "\\KC-130\\C130.AIR",
     57, "CAPTAINSIM/C130", kNoExtra, 0},
    {"\\CARENADO SF34&\\S340.AIR", 58, "CARENADO/SF340", kNoExtra, 0},
    {"\\VERTX DA62", 59, "VERTX/DA62", kNoExtra, 0},
    {"\\WOS_L049", 60, "A2A/CONNIE", kNoExtra, 0},
    {"\\JF_B757-", 61, "JUSTFLIGHT/B757", kJf757, 0},
    {"\\CARENADO AT45", 62, "CARENADO/AT45", kNoExtra, 0},
    {"\\CARENADO PA46_500TP_MALIBU_MERIDIAN", 63, "CARENADO/PA46", kNoExtra, 0},
    {"\\PMDG 737-800NGXU|\\PMDG 737-900ERNGXU|\\PMDG 737-900NGXU", 64, "PMDG/737NGXu", kNoExtra, 0},
    {"\\VCOL_AB220_100|\\VCOL_AB220_300", 65, "VCOL/A220", kNoExtra, 0},
    {"\\SIMCHECK A300B4-200", 66, "SIMCHECK/A300", kNoExtra, 0},
    {"\\VCOL_EMB170_4|\\VCOL_EMB175_4|\\VCOL_EMB190_4|\\VCOL_EMB195_4", 67, "VCOL/EmbraerV4", kNoExtra, 0},
    {"\\AEROSOFT A330 PROFESSIONAL", 69, "AEROSOFT/A330", kNoExtra, 0},
    {"\\MVKA350I", 70, "MILVIZ/B350", kNoExtra, 0},
};

// One alternative ("A&B&C"): 1 when every fragment occurs in the path.
bool AllFragments(const char* path, const char* alternative, size_t length) {
  size_t start = 0;
  // The bound is inclusive so that an empty last fragment is still seen. For "A&B" (length 3)
  // start runs 0, 2, 4 and the loop ends; for "A&" (length 2) it reaches 2 and meets the empty
  // fragment.
  while (start <= length) {
    size_t end = start;
    while (end < length && alternative[end] != '&') ++end;
    char fragment[128];
    // A fragment is cut to 127 characters, so only that much of a longer one would be compared.
    const size_t n = end - start < sizeof fragment - 1 ? end - start : sizeof fragment - 1;
    std::memcpy(fragment, alternative + start, n);
    fragment[n] = 0;
    // strstr finds an empty string in any path, so an empty fragment is refused here; otherwise a
    // stray '&' or "||" in the table would match every aircraft.
    if (n == 0 || !std::strstr(path, fragment)) return false;
    start = end + 1;
  }
  return true;
}

bool RuleMatches(const char* path, const char* fragments) {
  const char* p = fragments;
  while (*p) {
    const char* bar = std::strchr(p, '|');
    // The alternative is handed on as a pointer and a length, since the table text is constant and
    // cannot be cut at the bar. The last alternative has no bar and runs to the end of the string.
    const size_t length = bar ? static_cast<size_t>(bar - p) : std::strlen(p);
    if (AllFragments(path, p, length)) return true;
    if (!bar) break;
    p = bar + 1;
  }
  return false;
}

// Returns a pointer into the constant table, valid for the whole run, or nullptr when no rule
// fits. The path must already be upper-cased.
const AirRule* MatchAirRule(const char* upperPath) {
  for (const AirRule& r : kAirRules) {
    if (r.simConnectOnly && SimulatorKind.Generation != 10) continue;
    if (RuleMatches(upperPath, r.fragments)) return &r;
  }
  return nullptr;
}

// Applies the side effects of a matched rule. Values put in the signal record here last only until
// the first reader run, because StartSignSync zeroes the record then; EnginesWatched,
// SpeedLimitIas and FreighterFlag lie outside the record and stay.
void ApplyExtra(RuleExtra extra, const char* upperPath) {
  AircraftSignalsRec& s = AircraftSignals;
  switch (extra) {
    case kPhenom100: {
      s.SMOKE = 2;
      s.LGTLL = 1;
      s.LGTNAV = 1;
      s.HEAT = 1;
      s.IGNITION = 1;
      int32_t v = 0;
      GetLvar("(L:EmbFstnLt,number)", nullptr, &v, nullptr);
      s.BeltsLastRaw = v;
      // The variable counts from 0 but the record keeps 0 for "not supplied", so one is added: a
      // reading of 0 gives 1 (off), a reading of 1 gives 2 (on). BeltsLastRaw keeps the unshifted
      // value.
      s.BELTS = v + 1;
      s.BeltsLastState = v + 1;
      break;
    }
    case kPmdg777:
      SpeedLimitIas = 265;
      if (std::strstr(upperPath, "F.AIR")) FreighterFlag = 1;
      break;
    case kQ400:
      // 51 is 0x33: 0x10 + 0x20 report engines 1 and 2, and 1 + 2 mark both as running.
      // EnginesWatched is set to 2 below to agree with it.
      s.ENGINES = 51;
      s.GEAR = 3;
      // The start values are neutral ones in the record's biased units: 10000 is 1 G here, and 0
      // feet per minute in VSPEED.
      s.GFORCE = 10000;
      s.VSPEED = 10000;
      EnginesWatched = 2;
      break;
    case kDc10:
      if (std::strstr(upperPath, "-10F") || std::strstr(upperPath, "-30F") || std::strstr(upperPath, "-40F"))
        FreighterFlag = 1;
      break;
    case kPmdg747:
      SpeedLimitIas = 265;
      if (std::strstr(upperPath, "747-400M") || std::strstr(upperPath, "747-400F") ||
          std::strstr(upperPath, "747-400ERF") || std::strstr(upperPath, "747-400BCF"))
        FreighterFlag = 1;
      break;
    case kIfly744:
      SpeedLimitIas = 265;
      break;
    case kDc6:
      if (std::strstr(upperPath, "PMDG DC-6A")) FreighterFlag = 1;
      break;
    case kQw757:
      // Writes 0 as well as 1, whereas the cases above only ever raise the flag.
      FreighterFlag = std::strstr(upperPath, " FREIGHTER") ? 1 : 0;
      break;
    case kJf757:
      FreighterFlag = std::strstr(upperPath, "\\_CARGO") ? 1 : 0;
      break;
    case kNoExtra:
      break;
  }
}

// One probe: the variable, the number it gives, and whether it is read only while the group has no
// hit yet.
struct Probe {
  const char* variable;
  int number;
  // 1: the probe is skipped once an earlier probe of its group has hit.
  int onlyWhenNoHit;
};
struct ProbeGroup {
  Probe probes[3];
  int count;
  const char* label;          // nullptr: by number (group 2)
  int simConnectOnly;
  int speedLimit;             // 0, or the limit the group sets
};

// Tried from the top, and the first group with a hit ends the search. count must equal the number
// of probes filled in, because the array always has three places and an unused one holds a null
// variable name.
constexpr ProbeGroup kProbeGroups[] = {
    {{{"(L:NGX_Switch_184_a,enum)", 38, 0}, {"(L:NGX_Switch_181_a,enum)", 38, 0}, {"(L:NGX_Switch_312_a,enum)", 38, 0}},
     3, "PMDG/737NGX", 0, 0},
    {{{"(L:KA350i_AbsoluteTimeSecs,number)", 70, 0}, {"(L:Cab_climrate,number)", 2, 0},
      {"(L:AB_OVH_ZONETEMP2_disp,number)", 2, 0}},
     3, nullptr, 0, 0},
    {{{"(L:B737_Gen1_OilTemp,number)", 37, 0}, {"(L:Cabin_Alt_Ind,number)", 37, 0}}, 2, "MILVIZ/737-200", 0, 0},
    {{{"(L:OXYGEN_R_Needle_var,enum)", 44, 0}, {"(L:CVR_Needle_var,enum)", 44, 0}}, 2, "PMDG/MD11", 0, 0},
    {{{"(L:EmergencyExitLightsSwitch_var,enum)", 39, 0}, {"(L:EquipmentCoolingKnob_var,enum)", 39, 0},
      {"(L:RightBodyGear_var,enum)", 39, 0}},
     3, "PMDG/747", 1, 265},
    {{{"(L:CabRateNeedle,number)", 43, 0}, {"(L:CabAltNeedle,number)", 43, 0}, {"(L:CabinTempAdjusted,number)", 43, 0}},
     3, "PMDG/JS41", 0, 0},
    {{{"(L:Ovhd_Cabin_Climb_Needle1,enum)", 34, 0}, {"(L:Ovhd_Cab_Alt_Needle1,enum)", 34, 0},
      {"(L:Ovhd_temp_needle1,enum)", 34, 0}},
     3, "LSH/MADDOG", 0, 0},
    {{{"(L:U11_015_NDL,number)", 5, 0}, {"(L:U11_010_NDL,number)", 5, 0}, {"(L:U12_004_NDL,number)", 5, 0}},
     3, "CAPTAINSIM/707", 0, 0},
    {{{"(L:PRESS_U11_004_NDL_POS,position)", 6, 0}}, 1, "CAPTAINSIM/727", 0, 0},
    {{{"(L:O25_003_NDL1,feet per minute)", 7, 0}, {"(L:O25_001_NDL2,number)", 7, 0}, {"(L:O26_005_NDL,celsius)", 7, 0}},
     3, "CAPTAINSIM/737", 0, 0},
    {{{"(L:S01_004_NDL,number)", 10, 0}, {"(L:R07_005_BUG,number)", 10, 0}, {"(L:R07_006_BUG,number)", 10, 0}},
     3, "CAPTAINSM/L1011", 0, 0},
    {{{"(L:dc9_cabin_press_cabin_climb,number)", 21, 0}, {"(L:dc9_cabin_press_needle_2,number)", 21, 0}},
     2, "COOLSKY/DC9", 0, 0},
    {{{"(L:ASD_SWITCH_EFIS_POWER_TIMER,number)", 12, 0}, {"(L:Time_Cont_car,number)", 12, 1}}, 2, "CARENADO/B200", 0,
     0},
    {{{"(L:VC_Oxygen_needle_val,number)", 32, 0}, {"(L:rudder_trim_sw_val,number)", 32, 0}}, 2, "IFLY/737NG", 0, 0},
    {{{"(L:Wackel_ratio,number)", 4, 0}, {"(L:Twot_ADI_Bank ,number)", 4, 0}}, 2, "AEROS/TwotterX", 0, 0},
    {{{"(L:dukeCorrectedIttL,number)", 49, 0}, {"(L:dukeCorrectedNgL,number)", 49, 0}}, 2, "RA/DukeTurbine", 0, 0},
    {{{"(L:A02_007_BUG,number)", 9, 0}, {"(L:A02_008_BUG,number)", 9, 0}, {"(L:e7_r_ailerons,number)", 9, 0}},
     3, "CAPTAINSIM/777", 0, 0},
    {{{"(L:LP_S010_ANALOG_ALTIMETER_POS,number)", 8, 0}, {"(L:FOChairForeAftPos,number)", 8, 0}}, 2, "CS/757-767", 0,
     0},
};

// A null label becomes an empty one, and a label longer than the field is cut.
void SetLabel(const char* label) {
  std::snprintf(AircraftInterface.Label, sizeof AircraftInterface.Label, "%s", label ? label : "");
}

// Must be entered with AircraftInterface.Number at 0, since the test after each group looks at
// that number and not at the local hit. A variable proves its add-on only by a non-zero value; one
// that reads 0 counts the same as one that is absent.
void RunProbes() {
  for (const ProbeGroup& g : kProbeGroups) {
    if (g.simConnectOnly && SimulatorKind.Generation != 10) continue;
    int hit = 0;
    for (int i = 0; i < g.count; ++i) {
      const Probe& p = g.probes[i];
      if (p.onlyWhenNoHit && hit) continue;
      // Starts at 0 for each probe, so a value left from the previous variable cannot count as a
      // hit.
      double v = 0.0;
      GetLvar(p.variable, &v, nullptr, nullptr);
      if (v != 0.0) {
        // A later hit in the same group replaces an earlier one. In the second group,
        // KA350i_AbsoluteTimeSecs alone gives 70, but if Cab_climrate is non-zero as well the
        // result is 2.
        AircraftInterface.Number = p.number;
        hit = p.number;
      }
    }
    if (AircraftInterface.Number == 0) continue;
    if (g.label) {
      SetLabel(g.label);
    } else {
      // The one group without a label can end in two numbers, so the text follows the number that
      // remained.
      SetLabel(AircraftInterface.Number == 70 ? "MILVIZ/B350" : "AEROS/Airbus");
    }
    if (g.speedLimit) SpeedLimitIas = g.speedLimit;
    return;
  }
}

// Clears every field the interfaces fill (the ground-service values stay).
void ClearInterfaceSignals() {
  // A full copy is taken before the record is reset, and the ground-service fields are then put
  // back one by one. A new field of that kind has to be added to the list below, or it is lost
  // here.
  AircraftSignalsRec kept = AircraftSignals;
  AircraftSignals = AircraftSignalsRec{};
  AircraftSignals.GsxBoarding = kept.GsxBoarding;
  AircraftSignals.GsxCatering = kept.GsxCatering;
  AircraftSignals.GsxDeboarding = kept.GsxDeboarding;
  AircraftSignals.GsxRefueling = kept.GsxRefueling;
  AircraftSignals.GsxDeparture = kept.GsxDeparture;
  AircraftSignals.GsxDeicing = kept.GsxDeicing;
  AircraftSignals.GsxFuelHose = kept.GsxFuelHose;
}

// Asks the simulator for the aircraft's .AIR file: one SimConnect pump (the dispatch stores the
// path of the "AircraftLoaded" state), or the 260 bytes of FSUIPC offset 0x3C00.
void RequestAirFile() {
  LogMessage("Looking for .air file");
  if (SimConnectLinkOpen && SimConnectHandle) {
    // FSUIPC is not tried after the pump. If the path has not arrived by then, AirFilePath stays
    // as it was and detection goes on to the probes.
    PumpSimConnect();
    return;
  }
  if (!FsuipcLinkOpen()) return;
  char buffer[kFsuipcAirFileBytes + 1] = {};
  uint32_t result = 0;
  // FSUIPC_Read only queues the request; FSUIPC_Process carries it out and fills buffer, which
  // therefore has to stay alive until then. If either call fails, the stored path is left
  // unchanged.
  if (!vplat::FSUIPC_Read(vplat::kFsuipcAirFile, kFsuipcAirFileBytes, buffer, &result)) return;
  if (!vplat::FSUIPC_Process(&result)) return;
  StoreFsuipcAirFile(buffer);
}

}  // namespace

void StoreFsuipcAirFile(const char* bytes) {
  // The offset holds no terminator of its own when the path fills it: the 260 bytes are terminated
  // before they are used as a path.
  char path[kFsuipcAirFileBytes + 1];
  // Copies all 260 bytes whatever the length of the text, so the caller must supply a block of at
  // least that size and not just a short string.
  std::memcpy(path, bytes, kFsuipcAirFileBytes);
  path[kFsuipcAirFileBytes] = 0;
  std::snprintf(AirFilePath, sizeof AirFilePath, "%s", path);
}

// A lookup without side effects: it neither changes AircraftInterface nor applies the rule's
// extras. The label is emptied first, so an empty path or no match gives 0 and "". The answer can
// depend on the running simulator, because some rules are tied to its generation.
int InterfaceFromAirPath(const char* path, char* label, int size) {
  if (label && size > 0) label[0] = 0;
  if (!path || !path[0]) return 0;
  char upper[kAirFilePathSize + 8];
  std::snprintf(upper, sizeof upper, "%s", path);
  UpperCase(upper);
  const AirRule* r = MatchAirRule(upper);
  if (!r) return 0;
  if (label && size > 0) std::snprintf(label, static_cast<size_t>(size), "%s", r->label);
  return r->number;
}

void DetectGroundService() {
  if (SimulatorKind.Msfs) return;
  // A service once found is kept and not probed again; while State is 0 each call tries afresh, so
  // an add-on that starts later can still be picked up.
  if (GroundService.State == 0) {
    GroundService.Name[0] = 0;
    GroundService.ShortName[0] = 0;
    int32_t v = 0;
    GetLvar("(L:FSDT_GSX_OPERATEJETWAYS_STATE,enum)", nullptr, &v, nullptr);
    // This variable is tested first because it tells the L2 form (State 2) apart; the departure
    // variable is read only when it gives 0, and leads to State 1. RunAircraftInterface compares
    // the two Name texts literally, so they must be changed in both places.
    if (v != 0) {
      std::snprintf(GroundService.Name, sizeof GroundService.Name, "%s", "FSDT/GSX L2");
      std::snprintf(GroundService.ShortName, sizeof GroundService.ShortName, "%s", "GSX");
      GroundService.State = 2;
    } else {
      v = 0;
      GetLvar("(L:FSDT_GSX_DEPARTURE_STATE,enum)", nullptr, &v, nullptr);
      if (v != 0) {
        std::snprintf(GroundService.Name, sizeof GroundService.Name, "%s", "FSDT/GSX");
        std::snprintf(GroundService.ShortName, sizeof GroundService.ShortName, "%s", "GSX");
        GroundService.State = 1;
      }
    }
    if (GroundService.State != 0) LogFormat("%s detected as in use.", GroundService.Name);
  }
  if (GroundService.State == 0) LogMessage("No supported Ground Service is detected as in use.");
}

void DetectSimulation() {
  LogMessage("DetectSimulation()");
  if (SimulatorKind.Msfs) return;
  // Runs ahead of the early returns below, so the ground service is looked for even when the
  // aircraft interface is forced or already known.
  DetectGroundService();

  // A negative setting means automatic detection. Zero is a real override that means "no
  // interface", which is why the test is >= 0.
  const int forced = AircraftConfig.USE_THIS_INTERFACE;
  if (forced >= 0) {
    if (forced == AircraftInterface.Number) return;
    LogFormat("Override Interface %d in use, replacing %d.", forced, AircraftInterface.Number);
    // Forcing 0 over a detected interface stops its reader, so the values it left are cleared;
    // otherwise the getters would go on using stale aircraft values. Moving to another non-zero
    // number leaves the record as it is.
    if (forced == 0 && AircraftInterface.Number != 0) ClearInterfaceSignals();
    AircraftInterface.Number = forced;
    return;
  }
  // An earlier result is kept, so repeated calls do not search again or apply the extras a second
  // time.
  if (AircraftInterface.Number != 0 || AircraftInterface.Xml) return;

  SetLabel("");
  // A path shorter than two characters counts as not yet received.
  if (std::strlen(AirFilePath) < 2) RequestAirFile();
  // Back to the default before the rules and probes run, since either may raise it to 265.
  SpeedLimitIas = 260;
  if (AirFilePath[0]) {
    char upper[kAirFilePathSize + 8];
    std::snprintf(upper, sizeof upper, "%s", AirFilePath);
    UpperCase(upper);
    if (const AirRule* r = MatchAirRule(upper)) {
      AircraftInterface.Number = r->number;
      SetLabel(r->label);
      ApplyExtra(r->extra, upper);
      LogFormat("Using .AIR file to determine interface: %s", AirFilePath);
    }
  }
  if (AircraftInterface.Number == 0) RunProbes();

  int32_t cabinInit = 0;
  GetLvar("(L:Cabin_Init,number)", nullptr, &cabinInit, nullptr);
  if (cabinInit != 0) {
    char message[256];
    if (AircraftInterface.Number != 0) {
      // The value read decides who wins when both kinds are present: 183 or more hands over to the
      // XML interface, 182 keeps the internal one.
      if (cabinInit >= 183) {
        std::snprintf(message, sizeof message, "The %d XML Interface overrides the Internal Aircraft Interface",
                      static_cast<int>(cabinInit));
        // With the number at 0, RunAircraftInterface starts no internal reader beside the XML
        // interface. A speed limit or freighter flag set by the matched rule or probe stays in
        // force.
        AircraftInterface.Number = 0;
        SetLabel("XML");
        AircraftInterface.Xml = 1;
      } else {
        AircraftInterface.Xml = 0;
        std::snprintf(message, sizeof message,
                      "The %d XML Interface does not override the Internal Aircraft Interface, so we suggest the "
                      "XML Interface be removed from the aircraft's panel.cfg",
                      static_cast<int>(cabinInit));
      }
    } else {
      // With no internal interface to compete, any non-zero value is enough, even one below 183.
      std::snprintf(message, sizeof message, "%s", "An XML Interface was detected");
      SetLabel("XML");
      AircraftInterface.Xml = 1;
    }
    LogMessage(message);
  }
  if (AircraftInterface.Xml) ReadXmlInterface();

  if (AircraftInterface.Label[0]) {
    LogFormat("Aircraft interface in use: %s", AircraftInterface.Label);
  } else {
    LogMessage("No aircraft interface detected.");
  }
  if (GroundService.Name[0]) {
    LogFormat("Ground Service interface in use: %s", GroundService.Name);
  } else {
    LogMessage("No ground service interface detected.");
  }
  LogMessage("DetectSimulation() Exited");
}

// The ground service and the aircraft reader are independent, so the service is read even when no
// aircraft interface is in use.
void RunAircraftInterface() {
  if (SimulatorKind.Msfs) return;
  if (std::strcmp(GroundService.Name, "FSDT/GSX") == 0 || std::strcmp(GroundService.Name, "FSDT/GSX L2") == 0)
    RunGroundServiceReader();
  // Cleared on each run before a reader starts, so that nothing in the scratch carries over from
  // the previous run.
  ClearReaderScratch();
  const int n = AircraftInterface.Number;
  // An override can put any non-negative number here, so the range is checked: 1, 68 or 71, for
  // example, runs no reader.
  if (n >= 2 && n <= 70 && n != 68) {
    // Has to precede the reader: its first call zeroes the signal record, which would wipe values
    // the reader had just stored.
    StartSignSync();
    RunInterfaceReader(n);
  }
}

// AirFilePath and the signal record are not touched, so a detection after this uses the stored
// path again if there is one.
void ResetInterfaceDetectionState() {
  AircraftInterface = AircraftInterfaceRec{};
  GroundService = GroundServiceRec{};
  SpeedLimitIas = 260;
  FreighterFlag = 0;
}

}  // namespace vt
