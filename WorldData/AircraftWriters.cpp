// The aircraft file and load map writers. Both files are written beside the old one and renamed
// over it, so a failed write leaves any earlier file as it was.
#include "WorldData/AircraftWriters.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "WorldData/AircraftIdentification.h"

namespace vt {

// Puts the aircraft record and the load map on disk as lines of Key=value text. WriteAircraft
// takes its values mainly from AircraftConfig, AircraftStations and SpeedCalls, WriteMapping from
// MapDraft, so callers fill those records first. Both settle the target path, open a Rewrite on
// it, send the lines and finish with Commit, whose result decides between success and failure.
// Names that become part of a path pass through SafeNamePart. Tanks and exits go through shared
// helpers, which keeps their lines alike in both files.
MapDraftRec MapDraft;
int MappingWritten = 0;

namespace {

constexpr char kAircraftFolder[] = "Valtorine\\Aircraft\\";
constexpr int kNamePartSize = 128;

// Indexed by tank slot, which counts from 1, so entry 0 is only a filler. The order ties each name
// to its slot in TankMarked and TankValue.
constexpr const char* kTankWriteNames[kAircraftTanks + 1] = {"",          "Center1",  "Center2",  "Center3",
                                                             "LeftMain",  "LeftAux",  "LeftTip",  "RightMain",
                                                             "RightAux",  "RightTip", "External1", "External2"};
constexpr const char* kExitKeys[3] = {"Pax_Exitmap", "Cargo_Exitmap", "Other_Exitmap"};

void WriteHeader(Rewrite& out) {
  out.Line("; This file is written by the Valtorine Administrator and should only be hand-edited");
  out.Line("; by those Captains with nerves of steel, and who have first made a backup of the original.");
  out.Line("; Learn more at https://valtorine.example/");
  out.Line(";");
}

// Only 1 reads as Yes; a -1 left in the field is written as No.
const char* YesNoText(int value) { return value == 1 ? "Yes" : "No"; }

void WriteTanks(Rewrite& out, const int32_t* marked, const int32_t* value) {
  for (int slot = 1; slot <= kAircraftTanks; ++slot)
    if (marked[slot]) out.Printf("Tank=%s,%d\n", kTankWriteNames[slot], value[slot]);
}

void WriteExits(Rewrite& out, const ExitMapsRec& exits) {
  if (exits.Known) {
    for (int g = 0; g < 3; ++g) {
      // A group that is switched off keeps its exit numbers but with a minus sign: 1,2,0,0 becomes
      // -1,-2,0,0.
      const int sign = exits.GroupOff[g] ? -1 : 1;
      out.Printf("%s=%d,%d,%d,%d\n", kExitKeys[g], sign * exits.Exit[g][0], sign * exits.Exit[g][1],
                 sign * exits.Exit[g][2], sign * exits.Exit[g][3]);
    }
  }
  if (exits.SpeedSeconds != 0) out.Printf("Exit_Speed_Seconds=%d\n", exits.SpeedSeconds);
}

}  // namespace

int SafeNamePart(const char* text, char* out, int size, const char* what) {
  if (!out || size <= 0) return -1;
  out[0] = 0;
  if (!text) return 1;
  // Looks at the whole text, including what would be cut off below, and leaves the result empty
  // when it refuses.
  if (std::strstr(text, "..")) {
    LogFormat("Name refused for a file name (%s): %.200s", what ? what : "", text);
    return -1;
  }
  int changed = 0;
  int n = 0;
  // Text longer than the buffer is cut to size - 1 characters; the cut alone does not count as a
  // change, so the result is still 1.
  for (const char* p = text; *p && n < size - 1; ++p) {
    char c = *p;
    // Plain char may be signed, which would make bytes above 127 negative and so below 32; the
    // cast keeps accented letters from being taken for control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::strchr("\\/:*?\"<>|", c)) {
      c = '_';
      changed = 1;
    }
    out[n++] = c;
  }
  out[n] = 0;
  if (changed) LogFormat("Name changed for a file name (%s): %.200s -> %.200s", what ? what : "", text, out);
  return changed ? 0 : 1;
}

int WriteAircraft(const char* type, const char* reg, int withStations, const char* folder) {
  if (!type) type = "";
  if (!reg) reg = "";
  char safeType[kNamePartSize];
  char safeReg[kNamePartSize];
  char path[kPathSize];
  // An empty registration passes, since SafeNamePart returns 1 for it, but an empty type is
  // refused because it names the file. A name that was only altered (0) is used in its altered
  // form.
  if (!type[0] || SafeNamePart(type, safeType, sizeof safeType, "aircraft type") < 0 ||
      SafeNamePart(reg, safeReg, sizeof safeReg, "registration") < 0) {
    LogFormat("ERROR: WriteAircraft failed (%s%s%s) (%d)", type, reg[0] ? "_" : "", reg, 0);
    return -1;
  }
  char base[kPathSize];
  if (folder && folder[0]) {
    // A given folder is used as it stands and needs its own final separator, because the file name
    // follows directly.
    std::snprintf(base, sizeof base, "%s", folder);
  } else {
    std::snprintf(base, sizeof base, "%s%s", SimRoot, kAircraftFolder);
  }
  // Type B738 with registration N123 gives B738_N123.cfg, without one B738.cfg.
  int n = reg[0] ? std::snprintf(path, sizeof path, "%s%s_%s.cfg", base, safeType, safeReg)
                 : std::snprintf(path, sizeof path, "%s%s.cfg", base, safeType);
  // snprintf returns the length it wanted, so a path that does not fit is caught here before a
  // shortened name is opened. A base cut short above is caught too, as it leaves no room for the
  // name.
  if (n <= 0 || n >= static_cast<int>(sizeof path)) {
    LogFormat("ERROR: WriteAircraft failed (%s) (%d)", path, 0);
    return -1;
  }
  // The Overrides folder of a fresh installation may not exist yet.
  char parent[kPathSize];
  std::snprintf(parent, sizeof parent, "%s", base);
  size_t len = std::strlen(parent);
  // The final backslash is dropped for the folder check only; path was built with it.
  if (len > 0 && parent[len - 1] == '\\') parent[len - 1] = 0;
  if (parent[0] && !vplat::FolderExists(parent)) vplat::FolderCreateAll(parent);

  const AircraftConfigRec& a = AircraftConfig;
  // Cleared so that the number logged is not left over from an earlier call.
  errno = 0;
  Rewrite out(path);
  if (!out.file) {
    LogFormat("ERROR: WriteAircraft failed (%s) (%d)", path, errno);
    return -1;
  }
  WriteHeader(out);
  static constexpr const char* kClassNames[] = {"Tiny", "Small", "Medium", "Large", "Heavy"};
  // Holds the index inside the table: -1 becomes Tiny and 7 becomes Heavy.
  const int sizeClass = a.VOLUMECLASS < 0 ? 0 : (a.VOLUMECLASS > 4 ? 4 : a.VOLUMECLASS);
  out.Printf("Type=%s\n", a.TYPE[0] ? a.TYPE : type);
  // An aircraft without a name of its own is named by the simulator's title.
  out.Printf("Name=%s\n", a.NAME[0] ? a.NAME : SimAircraft.Title);
  // The registration passed by the caller goes before the one in the record, so the line agrees
  // with the one that named the file.
  const char* writtenReg = reg[0] ? reg : a.REG;
  if (writtenReg[0]) out.Printf("Reg=%s\n", writtenReg);
  // An undecided -1, as DerivedDefaults sets, also comes out as Convertible.
  out.Printf("Config=%s\n", a.CONFIG == 1 ? "Cargo" : a.CONFIG == 2 ? "Passenger" : "Convertible");
  out.Printf("VolumeClass=%s\n", kClassNames[sizeClass]);
  out.Printf("Copilot=%d\n", a.COPILOT);
  if (a.ENGINES > 0) out.Printf("Engines=%d\n", a.ENGINES);
  out.Printf("Min_Runway_Takeoff=%d\n", a.MIN_RUNWAY_TAKEOFF);
  out.Printf("Min_Runway_Landing=%d\n", a.MIN_RUNWAY_LANDING);
  out.Printf("PAXSeats=%d\n", a.PAXSEATS);
  out.Printf("Jumpseats=%d\n", a.JUMPSEATS);
  out.Printf("Attendants=%d\n", a.ATTENDANTS);
  if (a.DEAD_RECKONING_MINUTES > 0) out.Printf("Dead_Reckoning_Minutes=%d\n", a.DEAD_RECKONING_MINUTES);
  out.Printf("Disable_PAX_and_Crew_Number_Reports=%d\n", a.DISABLE_PAX_AND_CREW_NUMBER_REPORTS);
  out.Printf("GPWS=%d\n", a.GPWS);
  out.Printf("IFE=%d\n", a.IFE);
  out.Printf("Autopilot_INOP=%d\n", a.Autopilot_INOP);
  out.Printf("Barometer_INOP=%d\n", a.Barometer_INOP);
  out.Printf("Battery_INOP=%d\n", a.Battery_INOP);
  out.Printf("BeaconLight_INOP=%d\n", a.BeaconLight_INOP);
  out.Printf("CabinTemp_INOP=%d\n", a.CabinTemp_INOP);
  out.Printf("EngineIce_INOP=%d\n", a.EngineIce_INOP);
  out.Printf("Exits_INOP=%d\n", a.Exits_INOP);
  out.Printf("Flaps_INOP=%d\n", a.Flaps_INOP);
  out.Printf("GalleyPower_INOP=%d\n", a.GalleyPower_INOP);
  out.Printf("Ignition_INOP=%d\n", a.Ignition_INOP);
  out.Printf("LandingLight_INOP=%d\n", a.LandingLight_INOP);
  out.Printf("NavLight_INOP=%d\n", a.NavLight_INOP);
  out.Printf("NoSmoking_INOP=%d\n", a.NoSmoking_INOP);
  out.Printf("ParkingBrake_INOP=%d\n", a.ParkingBrake_INOP);
  out.Printf("Pressurized_INOP=%d\n", a.Pressurized_INOP);
  out.Printf("Seat_Belts_INOP=%d\n", a.Seat_Belts_INOP);
  out.Printf("WindowHeat_INOP=%d\n", a.WindowHeat_INOP);
  out.Printf("WingIce_INOP=%d\n", a.WingIce_INOP);
  out.Printf("Max_Inspective_Landing_Vspeed=%d\n", a.MAX_INSPECTIVE_LANDING_VSPEED);
  out.Printf("NoLoad=%d\n", a.NOLOAD);
  out.Printf("NoLoadFuel=%d\n", a.NOLOADFUEL);
  out.Printf("SimLoad=%d\n", a.SIMLOAD);
  out.Printf("NoFO=%d\n", a.NOFO);
  out.Printf("NoFA=%d\n", a.NOFA);
  out.Printf("Extra_Cockpit_Crew=%d\n", a.EXTRA_COCKPIT_CREW);
  out.Printf("SeatBeltSwitch=%s\n", a.SEATBELTSWITCH == 1   ? "FSX"
                                    : a.SEATBELTSWITCH == 2 ? "FS9"
                                    : a.SEATBELTSWITCH == 3 ? "Yes"
                                                            : "No");
  out.Printf("Pressurized=%s\n", YesNoText(a.PRESSURIZED));
  out.Printf("GrassTaxi=%s\n", YesNoText(a.GRASSTAXI));
  out.Printf("Hydraulic=%s\n", YesNoText(a.HYDRAULIC));
  out.Printf("Undercarriage=%s\n", a.UNDERCARRIAGE);
  out.Printf("EngineType=%s\n", a.ENGINETYPE);
  out.Printf("Rotor=%s\n", YesNoText(a.ROTOR));
  out.Printf("RetractGear=%s\n", YesNoText(a.RETRACTGEAR));
  out.Printf("Disable_FO_Takeoff=%d\n", a.DISABLE_FO_TAKEOFF);
  out.Printf("Disable_FO_Cleanup=%d\n", a.DISABLE_FO_CLEANUP);
  out.Printf("Disable_FO_Rollout=%d\n", a.DISABLE_FO_ROLLOUT);
  out.Printf("Disable_FA_Preflight=%d\n", a.DISABLE_FA_PREFLIGHT);
  out.Printf("Disable_FA_Inflight=%d\n", a.DISABLE_FA_INFLIGHT);
  out.Printf("Disable_FA_Postflight=%d\n", a.DISABLE_FA_POSTFLIGHT);
  out.Printf("EmptyWeight=%d\n", a.EMPTYWEIGHT);
  out.Printf("MaxGrossWeight=%d\n", a.MAXGROSSWEIGHT);
  out.Printf("MaxLandingWeight=%d\n", a.MAXLANDINGWEIGHT);
  out.Printf("MaxTakeoffWeight=%d\n", a.MAXTAKEOFFWEIGHT);
  out.Printf("MaxPayload=%d\n", a.MAXPAYLOAD);
  out.Printf("ServiceAGL=%d\n", a.SERVICEAGL);
  out.Printf("MaxHeadwind=%d\n", a.MAXHEADWIND);
  out.Printf("CruiseAlt=%d\n", a.CRUISEALT);
  out.Printf("CruiseSpeed=%d\n", a.CRUISESPEED);
  out.Printf("ClimbSpeed=%d\n", a.CLIMBSPEED);
  out.Printf("DescentSpeed=%d\n", a.DESCENTSPEED);
  out.Printf("ClimbFPM=%d\n", a.CLIMBFPM);
  out.Printf("Reliability=%3.1f\n", a.RELIABILITY / 10.0);
  out.Printf("FuelType=%s\n", a.FUELTYPE == 60 ? "Avgas" : "Jet");
  out.Printf("FuelCapacity=%d\n", a.FUELCAPACITY);
  out.Printf("FuelReserve=%d\n", a.FUELRESERVE);
  // The record holds pounds per minute, the file pounds per hour: a burn of 2 is written as 120.
  out.Printf("ClimbPPH=%d\n", a.ClimbBurn * 60);
  out.Printf("CruisePPH=%d\n", a.CruiseBurn * 60);
  out.Printf("DescentPPH=%d\n", a.DescentBurn * 60);
  if (a.TAXI_PPM_MULTIPLIER != 1000) out.Printf("Taxi_PPM_Multiplier=%d\n", a.TAXI_PPM_MULTIPLIER);
  out.Printf("Preload_Fuel_Pct=%d\n", a.PRELOAD_FUEL_PCT);
  if (a.COMBAT > 0) out.Printf("Combat=%d\n", a.COMBAT);
  // These are the speeds as given, not FlapDamageLimit and GearDamageLimit: 40 is written as 40
  // although its limit is 0.
  out.Printf("Flap_Damage_Speed=%d\n", a.FLAP_DAMAGE_SPEED);
  out.Printf("Gear_Damage_Speed=%d\n", a.GEAR_DAMAGE_SPEED);
  out.Printf("Use_This_Interface=%d\n", a.USE_THIS_INTERFACE);
  if (withStations) {
    const AircraftStationsRec& s = AircraftStations;
    WriteTanks(out, s.TankMarked, s.TankValue);
    for (int i = 0; i < kMaxAircraftStations; ++i) {
      const StationEntry& e = s.Station[i];
      // Unused slots leave gaps in the numbering rather than moving later stations up: slots 0 and
      // 2 are written as Station=1 and Station=3.
      if (!e.Set) continue;
      out.Printf("Station=%d,%d,%d\n", i + 1, e.Payload, e.Weight);
      if (e.Letter) out.Printf("Load=%d,%c,%d,%d,%s\n", i + 1, e.Letter, e.Units, e.UnitWeight, e.Description);
    }
    WriteExits(out, s.Exits);
  }
  for (int k = 0; k < SpeedCalls.SetCount && k < kSpeedCallSets; ++k) {
    const SpeedCallSet& set = SpeedCalls.Set[k];
    for (int i = 0; i < set.Count && i < kSpeedCallEntries; ++i) {
      const int32_t* v = set.Entry[i];
      // A sixth value of 0 is left off, which gives the shorter form of the line.
      if (v[5] == 0) {
        out.Printf("Speedcall=%d,%d,%d,%d,%d,%d\n", set.Number, v[0], v[1], v[2], v[3], v[4]);
      } else {
        out.Printf("Speedcall=%d,%d,%d,%d,%d,%d,%d\n", set.Number, v[0], v[1], v[2], v[3], v[4], v[5]);
      }
    }
  }
  // Written in hundredths. Adding 0.5 rounds instead of cutting: 0.29 times 100 falls just short
  // of 29 as a double and still gives 29.
  if (OptionSettings.ENABLE_ORVO_BRAKES && a.BRAKE_TEMP_WARNING > 0.0)
    out.Printf("Brake_Temp_Warning=%d\n", static_cast<int>(a.BRAKE_TEMP_WARNING * 100.0 + 0.5));
  const int32_t* skid = a.SKID_DIVISOR;
  // Entries 1 to 5 are used, and a single zero among them drops the whole line.
  if (skid[1] && skid[2] && skid[3] && skid[4] && skid[5])
    out.Printf("Skid_Divisor=%d,%d,%d,%d,%d\t\t\t\t  ;(Secret Option - will not be noted if any values are zero.)\n",
               skid[1], skid[2], skid[3], skid[4], skid[5]);
  errno = 0;
  if (out.Commit() != 1) {
    LogFormat("ERROR: WriteAircraft failed (%s) (%d)", path, errno);
    return -1;
  }
  return 1;
}

int WriteMapping(const char* name, int replace, const char* path) {
  char target[kPathSize];
  // A path from the caller wins, and name is then not looked at.
  if (path && path[0]) {
    std::snprintf(target, sizeof target, "%s", path);
  } else {
    char safe[kNamePartSize];
    if (!name || !name[0] || SafeNamePart(name, safe, sizeof safe, "load map name") < 0) return -2;
    int n = std::snprintf(target, sizeof target, "%s%sMaps\\%s.cfg", SimRoot, kAircraftFolder, safe);
    if (n <= 0 || n >= static_cast<int>(sizeof target)) return -2;
  }
  // Comes before the Rewrite, so a refusal leaves the existing file untouched.
  if (!replace && vplat::FileExists(target)) return -1;

  const MapDraftRec& m = MapDraft;
  Rewrite out(target);
  if (!out.file) return -2;
  WriteHeader(out);
  static constexpr const char* kConfigNames[] = {"Convertible", "Cargo", "Passenger"};
  out.Printf("Type=%s\n", m.Type);
  out.Printf("Name=%s\n", m.Name);
  out.Printf("EmptyPayload=%d\n", m.EmptyPayload);
  // The check guards the table index and also leaves an undecided -1 out, where WriteAircraft
  // would write Convertible.
  if (m.Config >= 0 && m.Config <= 2) out.Printf("Config=%s\n", kConfigNames[m.Config]);
  if (m.PaxSeats >= 0) out.Printf("PAXSeats=%d\n", m.PaxSeats);
  if (m.Jumpseats >= 0) out.Printf("Jumpseats=%d\n", m.Jumpseats);
  if (m.Attendants >= 0) out.Printf("Attendants=%d\n", m.Attendants);
  if (m.Reg[0]) out.Printf("Reg=%s\n", m.Reg);
  out.Printf("NoGPWS=%d\n", m.NoGPWS);
  out.Printf("NoFO=%d\n", m.NoFO);
  out.Printf("NoFA=%d\n", m.NoFA);
  out.Printf("NoLoad=%d\n", m.NoLoad);
  out.Printf("NoLoadFuel=%d\n", m.NoLoadFuel);
  out.Printf("SimLoad=%d\n", m.SimLoad);
  out.Printf("PaxPrompt=%d\n", m.PaxPrompt);
  out.Printf("NoCrewPaxReports=%d\n", m.NoCrewPaxReports);
  out.Printf("NoSlickRwy=%d\n", m.NoSlickRwy);
  out.Printf("Baggage_Only=%d\n", m.BaggageOnly);
  WriteTanks(out, m.TankMarked, m.TankValue);
  if (m.AcStations > 0) out.Printf("AC_Stations=%d\n", m.AcStations);
  // With 12 stations reported, only the first 12 slots are written; a count of 0, or one that
  // reaches the table size, means all slots.
  const int last = (m.AcStations > 0 && m.AcStations < kMaxAircraftStations) ? m.AcStations : kMaxAircraftStations;
  for (int i = 0; i < last; ++i) {
    const StationEntry& e = m.Station[i];
    if (!e.Set) continue;  // a station set inactive is left out; the later ones are still written
    out.Printf("Station=%d,%d,%d,%s\n", i + 1, e.Payload, e.Weight, m.StationName[i]);
    // A load needs units as well as a letter here, while WriteAircraft asks for the letter only.
    if (e.Units > 0 && e.Letter) {
      int index = e.SimIndex;
      // Indexes count from 0, so with 12 stations an index of 14 is pulled back to 11.
      if (m.AcStations > 0 && index >= m.AcStations) index = m.AcStations - 1;
      out.Printf("Load=%d,%c,%d,%d,%s,%d\n", i + 1, e.Letter, e.Units, e.UnitWeight, e.Description,
                 index);
    }
  }
  WriteExits(out, m.Exits);
  // The open value is -1, so a payload of 0 is still written.
  if (m.MaxPayload >= 0) out.Printf("Max_Payload=%d\n", m.MaxPayload);
  if (m.PoundsPerPax >= 130 && m.PoundsPerPax <= 250) out.Printf("Pounds_Per_PAX=%d\n", m.PoundsPerPax);
  if (out.Commit() != 1) return -2;
  // Set only after Commit has succeeded, and a later failure does not clear it;
  // ResetAircraftWritersState does.
  MappingWritten = 1;
  return 1;
}

void ResetAircraftWritersState() {
  MapDraft = MapDraftRec{};
  MappingWritten = 0;
}

}  // namespace vt
