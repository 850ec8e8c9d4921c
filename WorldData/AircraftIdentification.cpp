// Aircraft identification's steps of the world data (the sequence, SA, with the load map and the
// files written back: Cabin/AircraftIdentify.cpp): the simulator's identity and design figures, the
// defaults derived from them, the aircraft file's values over them and the profile's switches.
#include "WorldData/AircraftIdentification.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "WorldData/AircraftWriters.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

// Builds the working picture of the aircraft being flown from simulator variables, calculated
// defaults, the aircraft file and the profile. ReadSimulatorAircraft fills SimAircraft first,
// DerivedDefaults turns those figures into a record of defaults, and MergeWithDefaults lays that
// record under what AircraftConfig already holds. ApplyProfileSwitches has to follow the merge,
// because the merge recalculates the loading switches. LogbookCruiseSpeed stands apart and reads
// only the logbook.
SimAircraftRec SimAircraft;
int IdentificationResult = 0;
int RegistrationFileUsed = 0;
int MapLoadedThisRun = 0;

namespace {

int g_identified = 0;

void Copy(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : ""); }

// The buffer is emptied before the call, so a variable that writes nothing reads as an empty
// string.
void ReadText(const char* variable, char* out, int size) {
  out[0] = 0;
  GetAvar(variable, nullptr, nullptr, out, size);
}

// Compares without regard to case for a to z only, so the result does not depend on the locale.
// Both texts must end together: "Wheel" does not match "Wheels".
bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
  }
  return *a == 0 && *b == 0;
}

// The name of the folder that holds the .AIR file ("" when the path has no folder).
void FolderOfAirFile(char* out, int size) {
  out[0] = 0;
  const char* path = AirFilePath;
  const char* last = nullptr;
  const char* before = nullptr;
  // Remembers the last two separators, since the folder name lies between them:
  // "Airplanes\B738\B738.air" gives "B738". With a single separator the name starts at the
  // beginning of the path.
  for (const char* p = path; *p; ++p) {
    if (*p == '\\' || *p == '/') {
      before = last;
      last = p;
    }
  }
  if (!last) return;
  const char* start = before ? before + 1 : path;
  const int length = static_cast<int>(last - start);
  if (length <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%.*s", length, start);
}

// A field the file gave (not -1) replaces the derived value.
void Take(int32_t& field, int32_t derived) {
  if (field == -1) field = derived;
}

void LogChange(const char* name, int before, int after) {
  if (before != after) LogFormat("%s changed from %d to %d.", name, before, after);
}

}  // namespace

// Reads what the simulator says of the aircraft. false when it gives neither type nor model.
bool ReadSimulatorAircraft() {
  SimAircraftRec& s = SimAircraft;
  // Starts from a fresh record, so an early return leaves nothing of the previous aircraft behind.
  s = SimAircraftRec{};
  char text[kSimTextSize];
  ReadText("(A:ATC ID, string)", text, sizeof text);
  if (SafeNamePart(text, s.Registration, sizeof s.Registration, "registration") < 0) s.Registration[0] = 0;
  ReadText("(A:ATC TYPE, string)", text, sizeof text);
  Copy(s.AtcType, sizeof s.AtcType, text);
  char model[kSimTextSize];
  ReadText("(A:ATC MODEL, string)", model, sizeof model);
  BlanksToUnderscores(model);
  if (!s.AtcType[0] && !model[0]) return false;
  ReadText("(A:TITLE, string)", s.Title, sizeof s.Title);
  if (!model[0]) Copy(model, sizeof model, s.AtcType);
  model[kSimModelSize - 1] = 0;
  if (SafeNamePart(model, s.Model, sizeof s.Model, "aircraft model") < 0) return false;

  s.Retractable = AvarInt("(A:IS GEAR RETRACTABLE,bool)") != 0;
  Copy(s.Undercarriage, sizeof s.Undercarriage, "Wheels");
  if (AvarInt("(A:IS GEAR FLOATS,bool)") != 0) {
    s.WaterCode = 1;
    if (AvarInt("(A:IS GEAR WHEELS,bool)") != 0) {
      Copy(s.Undercarriage, sizeof s.Undercarriage, "Amphibious");
    } else {
      Copy(s.Undercarriage, sizeof s.Undercarriage, "Floats");
      s.WaterCode = 2;
    }
  }

  s.EngineType = AvarInt("(A:ENGINE TYPE,enum)");
  s.Engines = AvarInt("(A:NUMBER OF ENGINES,number)");
  s.MaxGrossWeight = static_cast<int>(AvarReal("(A:MAX GROSS WEIGHT, pounds)"));
  s.EmptyWeight = static_cast<int>(AvarReal("(A:EMPTY WEIGHT, pounds)"));
  // Feet per second become feet per minute and then knots, at 6076 feet to the nautical mile: 400
  // ft/s gives 24000, and 24000 * 60 / 6076 gives 236, as whole division drops the rest.
  const int feetPerMinute = static_cast<int>(AvarReal("(A:DESIGN SPEED VC,feet per second)") * 60.0);
  s.DesignCruiseSpeed = feetPerMinute * 60 / 6076;
  s.MinRunwayTakeoff = AvarInt("(A:ATC SUGGESTED MIN RWY TAKEOFF,feet)");
  s.MinRunwayLanding = AvarInt("(A:ATC SUGGESTED MIN RWY LANDING,feet)");

  double perGallon = AvarReal("(A:FUEL WEIGHT PER GALLON,pounds)");
  if (perGallon > 10.0) perGallon = 6.0;
  s.FuelWeightPerGallon = perGallon;
  s.FuelCapacity = static_cast<int>(AvarReal("(A:FUEL TOTAL CAPACITY,gallons)") * perGallon);
  // The added 1 keeps the burn above zero and makes up for the dropped fraction: 90 pounds per
  // hour is 1.5 a minute, stored as 2, and no flow gives 1.
  s.CruiseBurn = static_cast<int>(AvarReal("(A:ESTIMATED FUEL FLOW,pounds per hour)") / 60.0) + 1;

  char sof[kSimFolderSize];
  FolderOfAirFile(sof, sizeof sof);
  if (SafeNamePart(sof, s.Sof, sizeof s.Sof, "aircraft folder") < 0) s.Sof[0] = 0;
  return true;
}

// The defaults derived from the simulator's figures (the record's "not given" values elsewhere).
AircraftConfigRec DerivedDefaults() {
  const SimAircraftRec& s = SimAircraft;
  AircraftConfigRec d;
  d.CONFIG = -1;
  // Tenths of a percent: a FailurePct of 5 gives 995, which WriteAircraft prints as 99.5.
  d.RELIABILITY = 1000 - ProfileSettings.FailurePct;
  d.FUELRESERVE = 0;
  d.SERVICEAGL = 8000;
  d.GRASSTAXI = 1;
  d.PRESSURIZED = 0;
  d.HYDRAULIC = 0;
  d.RETRACTGEAR = s.Retractable ? 1 : 0;
  d.IFE = 0;
  d.MAXHEADWIND = ProfileSettings.MaxHeadwind;
  d.GPWS = ProfileSettings.EnableGpws;
  d.MAXGROSSWEIGHT = s.MaxGrossWeight;
  d.EMPTYWEIGHT = s.EmptyWeight;
  d.VOLUMECLASS = VolumeClassFromWeight(s.EmptyWeight);
  d.MAXLANDINGWEIGHT = s.MaxGrossWeight;
  d.MAXTAKEOFFWEIGHT = s.MaxGrossWeight;
  // One jump seat per 5000 pounds of empty weight, at least 2, and one passenger seat per 1000:
  // 42000 pounds give 8 and 42, 7000 pounds give 2 and 7.
  d.JUMPSEATS = s.EmptyWeight / 5000 < 2 ? 2 : s.EmptyWeight / 5000;
  d.PAXSEATS = s.EmptyWeight / 1000;
  d.ENGINES = s.Engines;
  d.CRUISESPEED = s.DesignCruiseSpeed;
  const bool jet = s.EngineType == 1;
  if (jet || (s.EngineType == 5 && d.VOLUMECLASS >= 2)) {
    d.PRESSURIZED = 1;
    d.HYDRAULIC = 1;
    d.RETRACTGEAR = 1;
    d.GRASSTAXI = 0;
  }
  if (s.MaxGrossWeight >= 20000) {
    d.HYDRAULIC = 1;
    d.RETRACTGEAR = 1;
    d.GRASSTAXI = 0;
    d.IFE = 1;
  }
  if (s.MaxGrossWeight >= 100000) d.PRESSURIZED = 1;
  // Waits until both the engine and the weight rules have had their chance to set PRESSURIZED.
  if (d.PRESSURIZED == 1) d.SERVICEAGL = 12000;
  // A jet's value replaces the 1 set by weight, and the next line holds classes below 2 to 1: a
  // jet of 150000 pounds gets 2, but 1 in class 1.
  if (jet) d.IFE = s.MaxGrossWeight < 200000 ? 2 : 3;
  if (d.VOLUMECLASS < 2 && d.IFE > 1) d.IFE = 1;
  if (s.DesignCruiseSpeed >= 301) d.MAXHEADWIND = 80;
  d.ROTOR = s.EngineType == 3 ? 1 : 0;
  d.FUELCAPACITY = s.FuelCapacity;
  d.CruiseBurn = s.CruiseBurn;
  d.ClimbBurn = s.CruiseBurn * 2;
  // With a cruise burn of 9 the climb burn is 18 and the descent burn 5; the added 1 keeps a
  // cruise burn of 1 from giving 0.
  d.DescentBurn = s.CruiseBurn / 2 + 1;
  d.FUELTYPE = std::lround(s.FuelWeightPerGallon * 10.0) == 60 ? 60 : 67;
  // MergeWithDefaults falls back on this when SEATBELTSWITCH is none of 0 to 3.
  d.UseSimBeltSwitch = ((d.VOLUMECLASS >= 2 && SimulatorKind.Generation == 10) || AircraftSignals.BELTS != 0) ? 1 : 0;
  return d;
}


// Steps 8 to 10: the file's values over the derived defaults.
void MergeWithDefaults(const AircraftConfigRec& d) {
  AircraftConfigRec& a = AircraftConfig;
  const SimAircraftRec& s = SimAircraft;
  // Fills AircraftConfig in place, before the lines further down that calculate from the merged
  // values. A field filled once is no longer open, so a second merge needs a freshly loaded record
  // to pick up new defaults.
  Take(a.VOLUMECLASS, d.VOLUMECLASS);
  Take(a.MAXGROSSWEIGHT, d.MAXGROSSWEIGHT);
  Take(a.EMPTYWEIGHT, d.EMPTYWEIGHT);
  Take(a.MAXLANDINGWEIGHT, d.MAXLANDINGWEIGHT);
  Take(a.MAXTAKEOFFWEIGHT, d.MAXTAKEOFFWEIGHT);
  Take(a.PAXSEATS, d.PAXSEATS);
  Take(a.JUMPSEATS, d.JUMPSEATS);
  Take(a.ROTOR, d.ROTOR);
  Take(a.PRESSURIZED, d.PRESSURIZED);
  Take(a.IFE, d.IFE);
  Take(a.GPWS, d.GPWS);
  Take(a.ENGINES, d.ENGINES);
  Take(a.GRASSTAXI, d.GRASSTAXI);
  Take(a.HYDRAULIC, d.HYDRAULIC);
  Take(a.RETRACTGEAR, d.RETRACTGEAR);
  Take(a.MAXHEADWIND, d.MAXHEADWIND);
  Take(a.CRUISESPEED, d.CRUISESPEED);
  Take(a.FUELRESERVE, d.FUELRESERVE);
  Take(a.RELIABILITY, d.RELIABILITY);
  Take(a.FUELCAPACITY, d.FUELCAPACITY);
  Take(a.FUELTYPE, d.FUELTYPE);
  Take(a.CruiseBurn, d.CruiseBurn);
  Take(a.ClimbBurn, d.ClimbBurn);
  Take(a.DescentBurn, d.DescentBurn);
  if (a.CruiseBurn < 1) a.CruiseBurn = 1;
  if (a.ClimbBurn < 1) a.ClimbBurn = 1;
  if (a.DescentBurn < 1) a.DescentBurn = 1;
  for (int32_t* inop : {&a.LandingLight_INOP, &a.EngineIce_INOP, &a.Pressurized_INOP, &a.NavLight_INOP,
                        &a.NoSmoking_INOP, &a.Seat_Belts_INOP, &a.BeaconLight_INOP, &a.Flaps_INOP, &a.WingIce_INOP,
                        &a.Barometer_INOP, &a.ParkingBrake_INOP, &a.Exits_INOP, &a.Battery_INOP, &a.Ignition_INOP,
                        &a.Autopilot_INOP, &a.CabinTemp_INOP, &a.GalleyPower_INOP, &a.WindowHeat_INOP})
    Take(*inop, 0);
  // Unlike Take, a 0 counts as not given here.
  if (a.MIN_RUNWAY_TAKEOFF <= 0) a.MIN_RUNWAY_TAKEOFF = s.MinRunwayTakeoff;
  if (a.MIN_RUNWAY_LANDING <= 0) a.MIN_RUNWAY_LANDING = s.MinRunwayLanding;
  // The merged PRESSURIZED decides, so a light aircraft the file calls pressurized gets 12000
  // although its derived value is 8000.
  if (a.SERVICEAGL <= 0) a.SERVICEAGL = a.PRESSURIZED == 1 ? 12000 : d.SERVICEAGL;
  a.SimMinRunwayTakeoff = s.MinRunwayTakeoff;
  a.SimMinRunwayLanding = s.MinRunwayLanding;
  a.SimEngineType = s.EngineType;
  a.FuelWeightPerGallon = s.FuelWeightPerGallon;
  a.FuelDensity = a.FUELTYPE == 60 ? 60 : 67;

  // Performance the file leaves open.
  Take(a.CLIMBSPEED, a.CRUISESPEED / 2);
  Take(a.DESCENTSPEED, a.CRUISESPEED * 3 / 4 > 290 ? 290 : a.CRUISESPEED * 3 / 4);
  Take(a.CLIMBFPM, a.PRESSURIZED == 1 ? 1000 : 700);
  Take(a.CRUISEALT, a.PRESSURIZED == 1 ? 20000 : 10000);

  // Loading switches: the file's values replace the baseline (none).
  const int noLoad = a.NOLOAD >= 2 ? a.NOLOAD : 0;
  // NOLOAD survives only from 2 upwards, the other two switches from 1; a lower value becomes 0.
  const int noLoadFuel = a.NOLOADFUEL >= 1 ? a.NOLOADFUEL : 0;
  const int simLoad = a.SIMLOAD >= 1 ? a.SIMLOAD : 0;
  LogChange("NOLOAD", 0, noLoad);
  LogChange("NOLOADFUEL", 0, noLoadFuel);
  LogChange("SIMLOAD", 0, simLoad);
  a.NOLOAD = noLoad;
  a.NOLOADFUEL = noLoadFuel;
  a.SIMLOAD = simLoad;

  a.FlapDamageLimit = a.FLAP_DAMAGE_SPEED >= 51 ? a.FLAP_DAMAGE_SPEED : 0;
  a.GearDamageLimit = a.GEAR_DAMAGE_SPEED >= 51 ? a.GEAR_DAMAGE_SPEED : 0;
  // The numbers match the words WriteAircraft puts in the file: 1 FSX, 2 FS9, 3 Yes and 0 No. FSX
  // switches the belt signal on only in simulator generation 10, FS9 only in generation 9.
  switch (a.SEATBELTSWITCH) {
    case 0: a.UseSimBeltSwitch = 0; break;
    case 3: a.UseSimBeltSwitch = 1; break;
    case 1: a.UseSimBeltSwitch = SimulatorKind.Generation == 10 ? 1 : 0; break;
    case 2: a.UseSimBeltSwitch = SimulatorKind.Generation == 9 ? 1 : 0; break;
    default: a.UseSimBeltSwitch = d.UseSimBeltSwitch; break;
  }

  // Relies on the merged class and seats: class 2 with 120 seats gets 120 / 50 + 1 = 3 attendants.
  Take(a.ATTENDANTS, a.VOLUMECLASS < 2 ? 0 : a.PAXSEATS / 50 + 1);
  Take(a.COPILOT, a.VOLUMECLASS < 2 ? 0 : 1);
  a.PAXPROMPT = ProfileSettings.PaxPrompt != 0 ? ProfileSettings.PaxPrompt : (a.PAXPROMPT < 0 ? 0 : a.PAXPROMPT);
  LogFormat("PAXPROMPT: %d", a.PAXPROMPT);

  static constexpr int kInspectionRates[] = {600, 700, 800, 900, 1000};
  a.InspectionLandingRate = (a.VOLUMECLASS >= 0 && a.VOLUMECLASS <= 4) ? kInspectionRates[a.VOLUMECLASS] : 1000;
  // A value of 1000 leaves the rate of the size class in force, for instance 800 for class 2.
  if (a.MAX_INSPECTIVE_LANDING_VSPEED != 1000) a.InspectionLandingRate = a.MAX_INSPECTIVE_LANDING_VSPEED;
  a.TaxiMultiplier = (a.TAXI_PPM_MULTIPLIER >= 251 && a.TAXI_PPM_MULTIPLIER <= 3999) ? a.TAXI_PPM_MULTIPLIER : 1000;

  if (!a.ENGINETYPE[0]) SetEngineTypeName(s.EngineType);
  // Wheels in the record gives way to floats reported by the simulator, while other wording from
  // the file stands. It must happen before UndercarriageCode is given the text.
  if (SameText(a.UNDERCARRIAGE, "Wheels") && !SameText(s.Undercarriage, "Wheels"))
    Copy(a.UNDERCARRIAGE, sizeof a.UNDERCARRIAGE, s.Undercarriage);
  UndercarriageCode(a.UNDERCARRIAGE);
  if (!a.TYPE[0]) Copy(a.TYPE, sizeof a.TYPE, s.Model);
  if (!a.NAME[0]) Copy(a.NAME, sizeof a.NAME, s.Title);
  KeepEngineCount(a.ENGINES);
}

// Step 15: the profile's switches over the aircraft's.
void ApplyProfileSwitches() {
  AircraftConfigRec& a = AircraftConfig;
  // The profile can switch these on but not off: a 0 leaves the aircraft's own value, while a 1
  // turns a NOLOAD of 2 into 1.
  if (ProfileSettings.NoLoad == 1 && a.NOLOAD != 1) {
    LogChange("NOLOAD", a.NOLOAD, 1);
    a.NOLOAD = 1;
  }
  if (ProfileSettings.NoLoadFuel == 1 && a.NOLOADFUEL != 1) {
    LogChange("NOLOADFUEL", a.NOLOADFUEL, 1);
    a.NOLOADFUEL = 1;
  }
  if (ProfileSettings.SimLoad == 1 && a.SIMLOAD != 1) {
    LogChange("SIMLOAD", a.SIMLOAD, 1);
    a.SIMLOAD = 1;
  }
  if (ProfileSettings.NoFo == 1) {
    a.NOFO = 1;
    a.COPILOT = 0;
  }
  if (ProfileSettings.NoFa == 1) {
    a.NOFA = 1;
    a.ATTENDANTS = 0;
  }
}

int LogbookCruiseSpeed(const char* type) {
  if (!type || !type[0] || LogCount <= 0) return 0;
  int count = 0;
  long long sum = 0;
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    if (r.Status != 1) continue;
    char t[sizeof r.ACType + 1];
    // ACType may fill its whole field without a terminator, so the copy adds one before the
    // comparison.
    std::memcpy(t, r.ACType, sizeof r.ACType);
    t[sizeof r.ACType] = 0;
    if (!SameText(t, type)) continue;
    ++count;
    sum += r.AvgTAS;
  }
  // Fewer than five flights give 0. Five that sum to 2252 give 450, the fraction dropped.
  return count >= 5 ? static_cast<int>(sum / count) : 0;
}

void MarkAircraftIdentified() { g_identified = 1; }

int AircraftIdentified() { return g_identified; }

int CurrentFlightType() { return FlightType; }

void ResetIdentificationState() {
  SimAircraft = SimAircraftRec{};
  IdentificationResult = 0;
  RegistrationFileUsed = 0;
  MapLoadedThisRun = 0;
  g_identified = 0;
}

}  // namespace vt
